/*
 * Tests the shared calculation state in the MSIZCAL and QTNMAIN globals: clearing a run, storing
 * rounded results, parsing ratio texts, and how ShowErrMsg turns an error number into status text,
 * message slots and an advice box. The advice depends on the run's stage, or on the failed check
 * the run kept. The CalcErrors fixture writes three message files into a temporary folder and
 * points the data folder and project manager at it. It then installs a recording window and clears
 * the run. Because every value here is global, each test sets exactly the stage, error flag and
 * check it depends on.
 */
#include "calc/state/calc_context.h"

#include <gtest/gtest.h>

#include <map>

#include "app/prj_manager.h"
#include "data/setup_state.h"
#include "runtime/fault.h"
#include "services/globals.h"
#include "services/main_window_port.h"
#include "support/fake_main_window.h"
#include "support/fake_settings.h"
#include "support/fake_ui.h"
#include "support/session_test.h"
#include "support/temp_dir.h"

namespace {

using testing_support::TempDir;

// One slot of every array and every scalar is set to a nonzero value, so a clear that skipped any
// of them would show. The window is installed before the clear because the clear sets label
// colours through it, and it is removed afterwards so later tests see no window.
TEST(CalcContext, ClearLeavesOnlyGravity) {
  testing_support::RecordingMainWindow window;
  app::InstallMainWindow(&window);
  MSIZCAL::gCalcResults[5] = 1;
  MSIZCAL::gCalcRaw[756] = 2;
  MSIZCAL::gCalcInputs[190] = 3;
  MSIZCAL::gCalcFormulas[760] = "x";
  MSIZCAL::gCalcMessages[6] = "old";
  MSIZCAL::gFormulaStep = 12;
  MSIZCAL::gJudgePower = 1;
  MSIZCAL::gCurrentOver = -1;
  MSIZCAL::gCalcDone = 1;
  MSIZCAL::gTravelFormula = "t";
  MSIZCAL::ClearCalcResults();
  app::InstallMainWindow(nullptr);
  // Result 59 is the one slot the clear restores to a value, 9.8, rather than to zero. The raw
  // slots below kResultCount all come back as zero.
  for (int i = 0; i < MSIZCAL::kResultCount; ++i) {
    EXPECT_EQ(MSIZCAL::gCalcResults[i], i == 59 ? 9.8 : 0.0) << i;
    EXPECT_EQ(MSIZCAL::gCalcRaw[i], 0.0) << i;
  }
  EXPECT_EQ(MSIZCAL::gCalcInputs[190], 0.0);
  EXPECT_EQ(MSIZCAL::gCalcFormulas[760], "");
  EXPECT_EQ(MSIZCAL::gCalcMessages[6], "");
  EXPECT_EQ(MSIZCAL::gFormulaStep, 0);
  EXPECT_EQ(MSIZCAL::gJudgePower, 0);
  EXPECT_EQ(MSIZCAL::gCurrentOver, 0);
  EXPECT_EQ(MSIZCAL::gCalcDone, 0);
  EXPECT_EQ(MSIZCAL::gTravelFormula, "");
  // Labels 6, 10 and 14 are the only ones the clear touches, and each is set to colour 0.
  EXPECT_EQ(window.labelColours, (std::map<int, rt::Colour>{{6, 0}, {10, 0}, {14, 0}}));
}

// Only the result slot is rounded to three decimals; the raw slot keeps what the caller stored.
// For example, 1.23456 becomes 1.235, and -0.0005 becomes -0.001, so a half rounds away from zero.
// Index 757 is out of range and raises a RuntimeFault instead of writing.
TEST(CalcContext, StoreRoundsIntoTheResultOnly) {
  MSIZCAL::gCalcRaw[7] = 1.23456;
  QTNMAIN::StoreCalcResult(7, 1.23456);
  EXPECT_DOUBLE_EQ(MSIZCAL::gCalcResults[7], 1.235);
  EXPECT_DOUBLE_EQ(MSIZCAL::gCalcRaw[7], 1.23456);
  QTNMAIN::StoreCalcResult(8, -0.0005);
  EXPECT_DOUBLE_EQ(MSIZCAL::gCalcResults[8], -0.001);
  EXPECT_THROW(QTNMAIN::StoreCalcResult(757, 1), rt::RuntimeFault);
}

// ParseRatioText returns both the value and its three-decimal rounding, so "1/3" gives 0.3333… and
// 0.333. It also trims the caller's string in place. A bare number and a zero numerator are both
// accepted.
TEST(CalcContext, RatioTexts) {
  struct {
    std::string text;
    double value;
    double rounded;
    std::string trimmed;
  } cases[] = {{" 1/4 ", 0.25, 0.25, "1/4"},
               {"1/3", 1.0 / 3.0, 0.333, "1/3"},
               {"12", 12, 12, "12"},
               {"0/4", 0, 0, "0/4"}};
  for (auto c : cases) {
    double v = -1, r = -1;
    MSIZCAL::ParseRatioText(c.text, v, r);
    EXPECT_DOUBLE_EQ(v, c.value) << c.text;
    EXPECT_DOUBLE_EQ(r, c.rounded) << c.text;
    EXPECT_EQ(c.text, c.trimmed);
  }
  // Two slashes, a missing denominator, a zero denominator (including 0/0) and text that is not a
  // number each throw.
  for (std::string bad : {"1/2/3", "1/", "0/0", "3/0", "abc"}) {
    double v, r;
    EXPECT_THROW(MSIZCAL::ParseRatioText(bad, v, r), rt::RuntimeFault) << bad;
  }
}

class CalcErrors : public testing_support::SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    std::string err;
    for (int i = 1; i <= 280; ++i) err += std::to_string(i) + ",\"E" + std::to_string(i) + "\"\r\n";
    dir.Write("ERRMESG.CHR", err);
    dir.Write("MESGCHR.CHR", "34,\"Advice\"\r\n");
    dir.Write("MAINFRM.CHR", "1,\"Sizing\"\r\n");
    QTNMAIN::gDataDir = dir.Path();
    app::DataFolderProbe probe;
    // Nothing is ever written under root, so the only data folder with files in it is current, the
    // temporary folder holding the three message files.
    probe.root = dir.Path() + "none";
    probe.current = dir.Path();
    manager = std::make_unique<CPrjManager>(probe);
    QTNMAIN::gPrjManager = manager.get();
    app::InstallMainWindow(&window);
    // The clear runs after the window is installed, so its label colours land in this test's
    // window.
    MSIZCAL::ClearCalcResults();
  }
  testing_support::FakeSettings settings;
  testing_support::FakeUi ui;
  TempDir dir;
  testing_support::RecordingMainWindow window;
  std::unique_ptr<CPrjManager> manager;
};

// While gCalcError is set, error 7 writes its text to the status line and to message slot 0 and
// opens no box.
TEST_F(CalcErrors, ErrorSevenShowsOnlyTheStatusText) {
  MSIZCAL::gCalcError = 1;
  QTNMAIN::ShowErrMsg(7);
  EXPECT_EQ(window.status, "E7");
  EXPECT_EQ(MSIZCAL::gCalcMessages[0], "E7");
  EXPECT_TRUE(ui.boxes.empty());
  MSIZCAL::gCalcError = 0;
  // With the error flag cleared, a later error leaves slot 0 holding the text from the run that
  // was in error.
  QTNMAIN::ShowErrMsg(3);
  EXPECT_EQ(MSIZCAL::gCalcMessages[0], "E7");  // kept only while the run is in error
}

// Each case empties the boxes and message slots, then sets the stage. It expects exactly one plain
// box titled with MESGCHR message 34, whose advice lines fill slots 1 onward. Error 10 gives
// different advice at stage 8 than at stage 1.
TEST_F(CalcErrors, AdviceBoxesByErrorAndStage) {
  struct {
    int16_t n;
    int16_t stage;
    std::vector<std::string> lines;
  } cases[] = {
      {10, 8, {"E237", "E73", "E74"}},
      {6, 8, {"E30", "E73", "E74", "E33", "E34"}},
      {10, 1, {"E42", "E43", "E44", "E45"}},
      {24, 0, {"E63", "E64", "E65"}},
  };
  for (const auto& c : cases) {
    ui.boxes.clear();
    MSIZCAL::gCalcMessages.fill("");
    MSIZCAL::gCalcStage = c.stage;
    QTNMAIN::ShowErrMsg(c.n);
    ASSERT_EQ(ui.boxes.size(), 1u) << c.n;
    EXPECT_TRUE(ui.boxes[0].plain);
    EXPECT_EQ(ui.boxes[0].title, "Advice");
    for (std::size_t i = 0; i < c.lines.size(); ++i)
      EXPECT_EQ(MSIZCAL::gCalcMessages[i + 1], c.lines[i]) << c.n << " line " << i;
  }
  // Stage 10 at stage 5 with no holding torque: nothing.
  ui.boxes.clear();
  MSIZCAL::gCalcStage = 5;
  QTNMAIN::ShowErrMsg(10);
  EXPECT_TRUE(ui.boxes.empty());
  // The multi-axis line takes its own advice.
  QTNMAIN::gMechKind = 2;
  QTNMAIN::gMultiAxisV5M[2] = -1;
  // With gMechKind 2 and gMultiAxisV5M[2] at -1, error 24 now starts with E97 instead of the E63
  // it gave at stage 0. Neither global is reset afterwards.
  QTNMAIN::ShowErrMsg(24);
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(MSIZCAL::gCalcMessages[1], "E97");
}

// Error 10 of a run that kept the check turning its last motor away: the
// advice of that check, at any stage; the stage's own advice only without one.
TEST_F(CalcErrors, ErrorTenTakesTheAdviceOfTheCheckTheRunKept) {
  using MSIZCAL::FailedCheck;
  struct {
    FailedCheck check;
    int16_t stage;
    std::vector<std::string> lines;
  } cases[] = {
      {FailedCheck::LoadTorque, 1, {"E42", "E43", "E44", "E45"}},
      {FailedCheck::NoAmplifier, 8, {"E279", "E280"}},
      {FailedCheck::HoldingTorque, 8, {"E276", "E63", "E64", "E65"}},
      {FailedCheck::RmsCurrent, 6, {"E277", "E242", "E244", "E245"}},
      {FailedCheck::MeanPower, 8, {"E237", "E73", "E74"}},
      {FailedCheck::EffectiveTorque, 5, {"E54", "E55", "E56"}},
      {FailedCheck::NoCandidate, 1, {"E274", "E275"}},
  };
  // The error flag stays set for every case, which keeps the status text "E10" after each call.
  MSIZCAL::gCalcError = 1;
  for (const auto& c : cases) {
    ui.boxes.clear();
    MSIZCAL::gCalcMessages.fill("");
    MSIZCAL::gCalcStage = c.stage;
    // The kept check decides the advice whatever the stage. For example, EffectiveTorque at stage
    // 5 gives E54 to E56, where stage 5 with no check gives no box at all.
    MSIZCAL::gFailedCheck = c.check;
    QTNMAIN::ShowErrMsg(10);
    ASSERT_EQ(ui.boxes.size(), 1u) << c.lines[0];
    std::string box;
    // The box text is the advice lines, each followed by a newline; the same lines fill slots 1
    // onward.
    for (const std::string& line : c.lines) box += line + "\n";
    EXPECT_EQ(ui.boxes[0].text, box);
    for (std::size_t i = 0; i < c.lines.size(); ++i)
      EXPECT_EQ(MSIZCAL::gCalcMessages[i + 1], c.lines[i]) << c.lines[0] << " line " << i;
    // The run reports that no motor fits; its cause is the check's first line.
    EXPECT_EQ(window.status, "E10");
    // FailedCheckCause returns the first advice line of the kept check, such as E279 for
    // NoAmplifier.
    EXPECT_EQ(QTNMAIN::FailedCheckCause(), c.lines[0]);
  }
  // A run that starts again keeps no check.
  MSIZCAL::ClearCalcResults();
  EXPECT_EQ(MSIZCAL::gFailedCheck, FailedCheck::None);
  EXPECT_EQ(QTNMAIN::FailedCheckCause(), "");
}

}  // namespace
