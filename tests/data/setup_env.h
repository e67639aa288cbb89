#pragma once
// The project manager on the shipped data folder with the default machines of
// File > New, the setup panel's controls as recording stand-ins, and the main
// window's rebuild of its setup panel.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/globals.h"
#include "app/prj_manager.h"
#include "calc/load/travel_speed.h"
#include "calc/state/calc_context.h"
#include "data/catalog_links.h"
#include "data/mech_record.h"
#include "data/motor_options.h"
#include "data/setup_state.h"
#include "runtime/number_text.h"
#include "support/fake_settings.h"
#include "support/fake_setup_controls.h"
#include "support/fake_ui.h"

namespace testing_support {

struct PanelWindow : app::MainWindowPort {
  std::string status;
  rt::Colour statusBack = 0;
  std::string seriesNote = "untouched";
  int ampStyleCalls = 0;
  rt::Colour ampColour = 0;
  bool ampBold = false;
  int motStyleCalls = 0;
  rt::Colour motColour = 0;
  bool motBold = false;
  void PrjManager_OnStatusMessage(const std::string& t, rt::Colour b, rt::Colour) override {
    status = t;
    statusBack = b;
  }
  void SetSeriesNoteCaption(const std::string& c) override { seriesNote = c; }
  void SetAmpCommentStyle(rt::Colour c, bool bold) override {
    ++ampStyleCalls;
    ampColour = c;
    ampBold = bold;
  }
  void SetMotCommentStyle(rt::Colour c, bool bold) override {
    ++motStyleCalls;
    motColour = c;
    motBold = bold;
  }
};

class SetupEnv : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::SetDecimalSeparator('.');
    app::InstallMainWindow(&window);
    app::DataFolderProbe probe;
    probe.root = KALVE_SYSDATA;
    manager = std::make_unique<CPrjManager>(probe);
    QTNMAIN::gPrjManager = manager.get();
    QTNMAIN::gDataDir = manager->DataPath();
    ASSERT_TRUE(manager->initPublicData(4));
    std::string error;
    ASSERT_TRUE(QTNMAIN::LoadUnitNameFiles(manager->DataPath(), error)) << error;
    ResetShared();
    int16_t first = -1;
    ASSERT_TRUE(User().NewUserData(nullptr, manager->DataPath(), first));
  }
  void TearDown() override {
    ResetShared();
    catalog::InstallCurrentRecordSource({});
    MSIZCAL::InstallGearEntryServices({});
    CUserMaster::InstallPrepareChosenMotor({});
    QTNMAIN::gPrjManager = nullptr;
    app::InstallMainWindow(nullptr);
  }
  static void ResetShared() {
    QTNMAIN::gMechKind = -1;
    QTNMAIN::gOutPowerAuto = 0;
    QTNMAIN::gSelMotPower = 0;
    QTNMAIN::gResultShown = 0;
    QTNMAIN::gAmp100V = 0;
    QTNMAIN::gGearNote.clear();
    QTNMAIN::gMultiAxisV5M.fill(0);
    QTNMAIN::gMultiAxisV6W.fill(0);
    QTNMAIN::gMultiAxisV8W.fill(0);
    MSIZCAL::gCurrentOver = 0;
    MSIZCAL::gCalcDone = 0;
    MSIZCAL::gJudgeCurrentNG = 0;
    MSIZCAL::gJudgePower = 0;
  }

  CUserMaster& User() { return manager->User(); }
  MechRecord& Record(int16_t m) { return QTNMAIN::gMechData[static_cast<std::size_t>(m)]; }

  // The main window's rebuild of its setup panel for `machine`, then the
  // take-over of the choices as its controls show them.
  bool Show(int16_t machine) {
    User().UpdateMachineList(machine, mach);
    User().UpdateCupGenList(machine, cupGen);
    User().UpdateCtrlModeList(machine, ctrlMode);
    output.Clear();
    manager->MotIndex().SetOutPowerList(output, " W", " kW", 0);
    User().UpdateMotorOutPower(machine, autoOpt, manOpt, output, dd);
    return TakeOver();
  }
  bool TakeOver() {
    const bool automatic = autoOpt.Value() != 0 && autoOpt.Enabled();
    std::string text = automatic ? "Auto" : "";
    double value = 0;
    if (!automatic && manOpt.Value() != 0 && manOpt.Enabled()) {
      text = "Manual";
      if (output.ListIndex() >= 0) {
        text += " " + output.ItemText(output.ListIndex());
        value = manager->MotIndex().MotOutPowers(static_cast<int16_t>(output.ListIndex()));
      }
    }
    const bool changed = User().UpdateMechViewStatus(mach, cupGen, ctrlMode, automatic, text, value,
                                                     picture, comment, dd.Value());
    if (changed) User().SetMechListView(list);
    return changed;
  }
  // Selects the entry whose item data is `data`.
  static void Choose(FakeCombo& box, int32_t data) {
    for (int32_t i = 0; i < box.ListCount(); ++i)
      if (box.ItemData(i) == data) box.index = i;
  }
  std::string Text(int32_t n) const { return manager->Langs(n); }

  FakeSettings settings;
  FakeUi ui;
  PanelWindow window;
  std::unique_ptr<CPrjManager> manager;
  FakeCombo mach, cupGen, ctrlMode, output;
  FakeToggle autoOpt, manOpt, dd;
  FakeListView list;
  std::string picture, comment;
};

}  // namespace testing_support
