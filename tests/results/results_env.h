/*
 * Sets up a project manager over the shipped data folder and makes a ResultPanel its main window,
 * so result code can be run and its output read back from the panel. SetUp keeps a fixed order:
 * base session, point as decimal separator, language setting, the panel, then the manager, which
 * is published globally before its public data and unit names load. Reset clears the calculation
 * and judgement globals both before a test and after it. Tests fill results with SetR and compare
 * the panel's captions against Shown, Text and Msg.
 */
#pragma once
// The project manager on the shipped data folder with a result panel that
// keeps every caption and colour written to it, a current record of a chosen
// kind and the run state of a finished run set by hand.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/prj_manager.h"
#include "calc/state/calc_context.h"
#include "calc/state/run_results.h"
#include "calc/winding/winding_steps.h"
#include "data/catalog_globals.h"
#include "data/mech_record.h"
#include "data/setup_state.h"
#include "results/result_presentation.h"
#include "runtime/number_text.h"
#include "services/globals.h"
#include "services/lang_texts.h"
#include "services/units_master.h"
#include "support/fake_settings.h"
#include "support/fake_ui.h"
#include "support/session_test.h"
#include "ui/main/main_state.h"

namespace testing_support {

// The result panel of the main window: 25 labels, their colours and the two
// comments, and the refreshes and button states asked for.
struct ResultPanel : app::MainWindowPort {
  // Label numbers must lie in 0..24: Index only casts, and std::array's operator[] does not check.
  std::array<std::string, 25> caption{};
  std::array<rt::Colour, 25> colour{};
  // Starting as "untouched" lets a test tell whether SetResultCommentCaptions was ever called.
  std::string ampComment = "untouched", motComment = "untouched";
  // Each refresh mode is appended in call order, so a test can check both how many refreshes
  // happened and their sequence.
  std::vector<int16_t> refreshes;
  std::vector<bool> calcButton;

  std::string ResultLabelCaption(int i) const override { return caption[Index(i)]; }
  void SetResultLabelCaption(int i, const std::string& c) override { caption[Index(i)] = c; }
  void SetResultLabelForeColor(int i, rt::Colour c) override { colour[Index(i)] = c; }
  rt::Colour ResultLabelForeColor(int i) const override { return colour[Index(i)]; }
  void SetResultCommentCaptions(const std::string& amp, const std::string& mot) override {
    ampComment = amp;
    motComment = mot;
  }
  void UpdateResultValue(int16_t mode) override { refreshes.push_back(mode); }
  void PrjManager_OnStatusMessage(const std::string&, rt::Colour, rt::Colour) override {}
  void SetStatusFontSize(int) override {}
  void SetIchiLabelCaption(int, const std::string&) override {}
  void SetSeriesNoteCaption(const std::string&) override {}
  void SetAmpCommentStyle(rt::Colour, bool) override {}
  void SetMotCommentStyle(rt::Colour, bool) override {}
  bool DirectDriveTicked() const override { return false; }
  std::string SeriesLabelCaption(int) const override { return {}; }
  void EnabledCalcButton(bool enabled) override { calcButton.push_back(enabled); }
  // Sets all 25 captions to one text, so a test can see which labels the code under test rewrote.
  void Fill(const std::string& text) { caption.fill(text); }

 private:
  static std::size_t Index(int i) { return static_cast<std::size_t>(i); }
};

class ResultsEnv : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    rt::SetDecimalSeparator('.');
    // Written before the manager is built, so the setting is already in place when the manager
    // starts.
    settings.Put(platform::SettingsRoot::MachineWide, app::kSettingsKey, "Language", "US");
    app::InstallMainWindow(&panel);
    app::DataFolderProbe probe;
    probe.root = KALVE_SYSDATA;
    manager = std::make_unique<CPrjManager>(probe);
    // Set before initPublicData and cleared in TearDown while the manager still exists, so the
    // global never outlives the object it points to.
    QTNMAIN::gPrjManager = manager.get();
    // A failed ASSERT here stops SetUp, and gtest then skips the test body.
    ASSERT_TRUE(manager->initPublicData(4));
    std::string error;
    ASSERT_TRUE(QTNMAIN::LoadUnitNameFiles(manager->DataPath(), error)) << error;
    // Every mechanism record is replaced, so nothing a previous test stored carries over.
    for (auto& r : QTNMAIN::gMechData) r = FileCtrls::NewMechRecord();
    Reset();
    MakeCurrent(0);
  }
  void TearDown() override {
    Reset();
    // Set to -1 only after Reset, leaving no record current between tests.
    QTNMAIN::gMechKind = -1;
    QTNMAIN::gPrjManager = nullptr;
    app::InstallMainWindow(nullptr);
    SessionTest::TearDown();
  }

  // Reset runs in both SetUp and TearDown; it also restores the power unit texts to " W" and "
  // kW".
  static void Reset() {
    MSIZCAL::ClearCalcResults();
    MSIZCAL::gSelMotorName.clear();
    MSIZCAL::gSelAmpName.clear();
    MSIZCAL::gSelOutput = 0;
    MSIZCAL::gSelRegenOption.clear();
    MSIZCAL::gRegenOptionUsed = 0;
    MSIZCAL::gGearText.clear();
    MSIZCAL::gGearRatioText.clear();
    MSIZCAL::gWorkpieceLoaded = 0;
    MSIZCAL::gCalcError = 0;
    MSIZCAL::gCalcStage = 0;
    MSIZCAL::gCurrentOver = 0;
    MSIZCAL::gJudgeInertia = 0;
    MSIZCAL::gJudgeNG = 0;
    MSIZCAL::gJudgeWarn = 0;
    MSIZCAL::gJudgeCurrentNG = 0;
    MSIZCAL::gJudgePower = 0;
    QTNMAIN::gWindLimitOver1 = 0;
    QTNMAIN::gWindLimitOver2 = 0;
    QTNMAIN::gJudgeAny = 0;
    QTNMAIN::gAmpNamePrefix.clear();
    QTNMAIN::gResultShown = 0;
    QTNMAIN::gOutPowerAuto = 0;
    QTNMAIN::gMultiAxisV5M.fill(0);
    QTNMAIN::gMultiAxisV6W.fill(0);
    QTNMAIN::gMultiAxisV8W.fill(0);
    QTNMAIN::gMotSeries = MotSeriesRecord{};
    QTNMAIN::gMotIndexRec = MotSeriesRecord{};
    QTNMAIN::gAmpSeries = AmpSeriesRecord{};
    QTNMAIN::gPowerUnitSmall = " W";
    QTNMAIN::gPowerUnitLarge = " kW";
  }

  // Makes `kind` current with a record that names amplifier series `ampId`
  // (variant 1) and motor series `motorId`.
  void MakeCurrent(int16_t kind, int16_t ampId = 0, int16_t motorId = 0) {
    QTNMAIN::gMechKind = kind;
    MechRecord& r = Record();
    r.MechKind = kind;
    // The high byte holds variant 1 and the low byte holds the id plus one: ampId 0 gives 257
    // (0x0101), and ampId 3 gives 260.
    r.AmpCode = static_cast<int16_t>((1 << 8) + ampId + 1);
    r.MotorCode = static_cast<int16_t>((1 << 8) + motorId + 1);
  }
  // gMechKind must be a valid index; after TearDown it is -1, so Record may only be called from
  // SetUp through the end of the test.
  MechRecord& Record() { return QTNMAIN::gMechData[static_cast<std::size_t>(QTNMAIN::gMechKind)]; }

  static void SetR(int index, double value) {
    // The index is not checked against the size of gCalcResults.
    MSIZCAL::gCalcResults[static_cast<std::size_t>(index)] = value;
  }
  std::string Text(int32_t n) { return manager->Langs(n); }
  static std::string Msg(int16_t n) { return QTNMAIN::GetMsgText(n); }
  // A value and its bracketed unit as the panel shows them.
  static std::pair<std::string, std::string> Shown(double value, const char* code) {
    std::string text, unit;
    // Uses the same "SEL" form and 0 flag for every test, then wraps the unit in brackets, so a
    // unit "W" becomes "[W]".
    QTNMAIN::FormatResultValue(value, code, text, unit, "SEL", 0);
    return {text, "[" + unit + "]"};
  }

  FakeSettings settings;
  FakeUi ui;
  ResultPanel panel;
  std::unique_ptr<CPrjManager> manager;
};

}  // namespace testing_support
