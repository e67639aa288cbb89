// The judgement warnings: for each flag and mode the box or the printed
// block, the judgement label's colour and the record's colour field.
#include <gtest/gtest.h>

#include <functional>

#include "platform/page_canvas.h"
#include "results/judgement_warnings.h"
#include "results_env.h"
#include "support/recording_canvas.h"

namespace {

using testing_support::ResultsEnv;

// The record's colour fields hold this value as decimal text, so "255" below is
// `std::to_string(kRed)`.
constexpr rt::Colour kRed = 255;

// Each test prints into a recording canvas installed as the printer. It is removed in TearDown
// before the base fixture goes, so a test that uninstalls it itself leaves nothing behind.
class JudgementWarnings : public ResultsEnv {
 protected:
  void SetUp() override {
    ResultsEnv::SetUp();
    platform::InstallPrinter(&printer);
  }
  void TearDown() override {
    platform::InstallPrinter(nullptr);
    ResultsEnv::TearDown();
  }
  // Reads only the last page, so each case starts a new page first and earlier blocks are not
  // counted. Every printed line must sit at x 900.
  std::vector<std::string> Printed() {
    std::vector<std::string> out;
    for (const auto& t : testing_support::TextsOf(printer.Pages().back())) {
      EXPECT_EQ(t.x, 900) << t.text;
      out.push_back(t.text);
    }
    return out;
  }
  // Joins the messages with "\n" between them and none at either end: {973, 974} gives Msg(973) +
  // "\n" + Msg(974), and an empty list gives "".
  std::string Lines(std::initializer_list<int16_t> numbers) {
    std::string text;
    for (int16_t n : numbers) text += (text.empty() ? "" : "\n") + Msg(n);
    return text;
  }

  testing_support::RecordingCanvas printer;
};

// One warning: how to raise its flag, its label and record field, and what
// it shows.
struct Warning {
  const char* name;
  std::function<void(const std::string&)> show;
  std::function<void(int16_t)> flag;
  // Index into `panel.colour`; the power warning has no label, so it matches none of 7, 11, 15 and
  // 19.
  int label;  // -1: none
  // Pointer to the record's colour string, or nullptr when the warning writes no field.
  std::string MechRecord::*field;
  // True when, in display mode, the label and field follow the flag: red and "255" when it is set,
  // 0 and "0" when it is clear.
  bool resetsInDsp;
  // True when printing copies the label's colour into the field whatever the flag.
  bool keepsLabelColour;
  // Lines printed when the flag is set, the starred title included.
  std::size_t printedLines;
};

// Five warnings, three modes and two flags make 30 cases. The comparison with "dsp" is exact, so
// "DSP" is expected to behave like "prt".
TEST_F(JudgementWarnings, EachFlagAndModeGivesItsBoxBlockAndColours) {
  const Warning warnings[] = {
      {"inertia", QTNMAIN::ShowInertiaWarning, [](int16_t f) { MSIZCAL::gJudgeInertia = f; }, 7,
       &MechRecord::ResultInertiaColor, true, true, 6},
      {"torque ratio", QTNMAIN::ShowTorqueRatioWarning, [](int16_t f) { MSIZCAL::gJudgeNG = f; },
       11, &MechRecord::ResultPeakColor, true, true, 5},
      {"load", QTNMAIN::ShowLoadWarning, [](int16_t f) { MSIZCAL::gJudgeWarn = f; }, 15,
       &MechRecord::ResultRmsColor, true, true, 4},
      {"current", QTNMAIN::ShowCurrentWarning, [](int16_t f) { MSIZCAL::gJudgeCurrentNG = f; }, 19,
       &MechRecord::ResultCurrentColor, true, false, 5},
      {"power", QTNMAIN::ShowPowerWarning, [](int16_t f) { MSIZCAL::gJudgePower = f; }, -1, nullptr,
       false, false, 4},
  };
  for (const Warning& w : warnings) {
    for (const char* mode : {"dsp", "prt", "DSP"}) {
      for (int16_t flag : {0, 1}) {
        SCOPED_TRACE(std::string(w.name) + " " + mode + " flag " + std::to_string(flag));
        Reset();
        ui.boxes.clear();
        printer.NewPage();
        // An earlier run left every label red; the fields hold something else.
        panel.colour.fill(kRed);
        for (auto field : {&MechRecord::ResultInertiaColor, &MechRecord::ResultPeakColor,
                           &MechRecord::ResultRmsColor, &MechRecord::ResultCurrentColor})
          Record().*field = "stale";
        w.flag(flag);
        w.show(mode);

        const bool display = std::string(mode) == "dsp";
        EXPECT_EQ(ui.boxes.size(), display && flag ? 1u : 0u);
        EXPECT_EQ(Printed().size(), !display && flag ? w.printedLines : 0u);
        // Only the warning's own label in "dsp" mode may change; all the others stay red. For
        // example, load with flag 0 in "dsp" turns label 15 to 0.
        for (int label : {7, 11, 15, 19}) {
          rt::Colour expected = kRed;
          if (label == w.label && display) expected = flag ? kRed : 0;
          if (label == w.label && display && !w.resetsInDsp) expected = kRed;
          EXPECT_EQ(panel.colour[static_cast<std::size_t>(label)], expected) << label;
        }
        if (!w.field) continue;
        std::string field = "stale";
        // For example, load in "prt" with flag 0 still gets "255", copied from its label, which
        // this case left red. Current, with `keepsLabelColour` false, stays "stale" when printed.
        if (display && w.resetsInDsp) field = flag ? "255" : "0";
        if (!display && w.keepsLabelColour) field = "255";
        EXPECT_EQ(Record().*w.field, field);
      }
    }
  }
}

TEST_F(JudgementWarnings, TheBoxAndTheBlockCarryTheSameTexts) {
  MSIZCAL::gJudgeNG = 1;
  QTNMAIN::ShowTorqueRatioWarning("dsp");
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, Lines({967, 968, 969, 970}));
  EXPECT_EQ(ui.boxes[0].title, Msg(966));
  EXPECT_EQ(ui.boxes[0].style, platform::MB_OK | platform::MB_ICONEXCLAMATION);
  EXPECT_TRUE(ui.boxes[0].plain);

  // A known starting height checks that the title line is printed exactly where the report had
  // reached.
  printer.SetCurrentY(3000);
  QTNMAIN::ShowTorqueRatioWarning("prt");
  const auto texts = testing_support::TextsOf(printer.Pages().back());
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_EQ(texts[0].text, "***** " + Msg(966) + " *****");
  EXPECT_EQ(texts[0].y, 3000);
  // The four body lines are messages 967 to 970, each printed lower than the one before.
  for (std::size_t i = 1; i < 5; ++i) {
    EXPECT_EQ(texts[i].text, Msg(static_cast<int16_t>(966 + i)));
    EXPECT_GT(texts[i].y, texts[i - 1].y);
  }
  // The next line of the report starts below the block, at the left edge.
  EXPECT_GT(printer.CurrentY(), texts[4].y);
  EXPECT_EQ(printer.CurrentX(), 0);

  ui.boxes.clear();
  MSIZCAL::gJudgeInertia = 1;
  QTNMAIN::ShowInertiaWarning("dsp");
  ASSERT_EQ(ui.boxes.size(), 1u);
  // The inertia box takes two lines from one range and three from another, not one run of numbers.
  EXPECT_EQ(ui.boxes[0].text, Lines({960, 961, 947, 948, 949}));
  EXPECT_EQ(ui.boxes[0].title, Msg(929));

  ui.boxes.clear();
  MSIZCAL::gJudgeCurrentNG = 1;
  MSIZCAL::gJudgePower = 1;
  QTNMAIN::ShowCurrentWarning("dsp");
  QTNMAIN::ShowPowerWarning("dsp");
  ASSERT_EQ(ui.boxes.size(), 2u);
  // The current and power boxes read the second numbering through `Text`, not `Msg`.
  EXPECT_EQ(ui.boxes[0].text,
            Text(2242) + "\n" + Text(2243) + "\n" + Text(2244) + "\n" + Text(2245));
  EXPECT_EQ(ui.boxes[0].title, Text(2241));
  EXPECT_EQ(ui.boxes[1].text, Text(2238) + "\n" + Text(2073) + "\n" + Text(2074));
  EXPECT_EQ(ui.boxes[1].title, Text(2239));
}

// With no printer, nothing is printed and no box is shown, yet the field still takes the red of
// label 11.
TEST_F(JudgementWarnings, WithoutAPrinterTheBlockIsLeftOut) {
  platform::InstallPrinter(nullptr);
  MSIZCAL::gJudgeNG = 1;
  panel.colour[11] = kRed;
  QTNMAIN::ShowTorqueRatioWarning("prt");
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_EQ(Record().ResultPeakColor, "255");
}

TEST_F(JudgementWarnings, TheLoadWarningNamesItsCauseByCodeAndOutputMode) {
  struct Case {
    int16_t code;
    int16_t automatic;
    int16_t first;  // 0: no first line
  };
  // Codes 3 and 4 give the same first line in both modes. Code 5 when manual and code -1 when
  // automatic give none, but the box still shows with 973 and 974.
  for (const Case& c :
       {Case{1, 1, 972}, Case{2, 1, 996}, Case{3, 1, 1113}, Case{4, 1, 1127}, Case{1, 0, 997},
        Case{2, 0, 998}, Case{3, 0, 1113}, Case{4, 0, 1127}, Case{5, 0, 0}, Case{-1, 1, 0}}) {
    SCOPED_TRACE(std::to_string(c.code) + (c.automatic ? " automatic" : " manual"));
    ui.boxes.clear();
    QTNMAIN::gOutPowerAuto = c.automatic;
    MSIZCAL::gJudgeWarn = c.code;
    QTNMAIN::ShowLoadWarning("dsp");
    ASSERT_EQ(ui.boxes.size(), 1u);
    const std::string rest = Lines({973, 974});
    EXPECT_EQ(ui.boxes[0].text, c.first ? Msg(c.first) + "\n" + rest : rest);
    EXPECT_EQ(ui.boxes[0].title, Msg(971));
    // The message compared must not be empty, so a matching box cannot pass on blank texts.
    EXPECT_FALSE(Msg(c.first ? c.first : 971).empty());
  }
}

TEST_F(JudgementWarnings, TheWindingWarningReddensTheLabelOfEachLimitExceeded) {
  struct Case {
    int16_t kind;
    int16_t over1, over2;
    rt::Colour label11, label15;
    int16_t lastLine;
  };
  // Limit 1 reddens label 11 and limit 2 label 15. The box ends with 1081 whenever limit 2 is
  // over, else with 1080, and it does not appear when neither is over.
  for (const Case& c : {Case{8, 0, 0, 0, 0, 0}, Case{8, 1, 0, kRed, 0, 1080},
                        Case{9, 0, 1, 0, kRed, 1081}, Case{9, 1, 1, kRed, kRed, 1081}}) {
    SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.over1) + std::to_string(c.over2));
    Reset();
    MakeCurrent(c.kind);
    ui.boxes.clear();
    panel.colour.fill(kRed);
    QTNMAIN::gWindLimitOver1 = c.over1;
    QTNMAIN::gWindLimitOver2 = c.over2;
    QTNMAIN::ShowOver100Warning("dsp");
    EXPECT_EQ(panel.colour[11], c.label11);
    EXPECT_EQ(panel.colour[15], c.label15);
    EXPECT_EQ(panel.colour[7], kRed);
    // Each field holds its label's colour as decimal text, "0" or "255".
    EXPECT_EQ(Record().ResultPeakColor, std::to_string(c.label11));
    EXPECT_EQ(Record().ResultRmsColor, std::to_string(c.label15));
    ASSERT_EQ(ui.boxes.size(), c.lastLine ? 1u : 0u);
    if (c.lastLine) {
      EXPECT_EQ(ui.boxes[0].text, Lines({1096, 1079, c.lastLine}));
      EXPECT_EQ(ui.boxes[0].title, Msg(1095));
    }
  }
  // Printing changes no colour and keeps both.
  Reset();
  MakeCurrent(9);
  panel.colour.fill(kRed);
  // When printing, label 15 at 0 must stay 0 and its field must read "0", although limit 2 is
  // over.
  panel.colour[15] = 0;
  QTNMAIN::gWindLimitOver2 = 1;
  printer.NewPage();
  QTNMAIN::ShowOver100Warning("prt");
  EXPECT_EQ(Printed().size(), 4u);
  EXPECT_EQ(Record().ResultPeakColor, "255");
  EXPECT_EQ(Record().ResultRmsColor, "0");
  EXPECT_EQ(panel.colour[15], 0u);
}

TEST_F(JudgementWarnings, ARedCurrentLabelDoesNotOutliveItsRun) {
  // An earlier run found the current over its limit.
  MSIZCAL::gJudgeCurrentNG = 1;
  QTNMAIN::ShowCurrentWarning("dsp");
  EXPECT_EQ(panel.colour[19], kRed);
  EXPECT_EQ(Record().ResultCurrentColor, "255");
  // The next run's current passes.
  MSIZCAL::gJudgeCurrentNG = 0;
  // A passing run clears both the label and the field that an earlier failing run set red.
  QTNMAIN::ShowCurrentWarning("dsp");
  EXPECT_EQ(panel.colour[19], 0u);
  EXPECT_EQ(Record().ResultCurrentColor, "0");
}

TEST_F(JudgementWarnings, TheRunWarningsFollowTheKindAndTheOutputMode) {
  struct Case {
    int16_t kind;
    bool manual;
    std::vector<int16_t> titles;  // second numbering; 2241 and 2239 first
  };
  // Kind 0 shows inertia, torque ratio and load boxes, and a manual run adds current and power.
  // Kinds 8 and 9 show only the winding box, whether the run is manual or automatic.
  for (const Case& c : {Case{0, false, {929, 966, 971}}, Case{0, true, {929, 966, 971, 2241, 2239}},
                        Case{8, true, {1095}}, Case{9, false, {1095}}}) {
    SCOPED_TRACE(std::to_string(c.kind) + (c.manual ? " manual" : " automatic"));
    Reset();
    MakeCurrent(c.kind);
    ui.boxes.clear();
    MSIZCAL::gJudgeInertia = MSIZCAL::gJudgeNG = MSIZCAL::gJudgeWarn = 1;
    MSIZCAL::gJudgeCurrentNG = MSIZCAL::gJudgePower = 1;
    QTNMAIN::gWindLimitOver1 = QTNMAIN::gWindLimitOver2 = 1;
    QTNMAIN::ShowRunWarnings(c.manual);
    ASSERT_EQ(ui.boxes.size(), c.titles.size());
    for (std::size_t i = 0; i < c.titles.size(); ++i)
      EXPECT_EQ(ui.boxes[i].title, c.titles[i] > 2000 ? Text(c.titles[i]) : Msg(c.titles[i]));
  }
}

}  // namespace
