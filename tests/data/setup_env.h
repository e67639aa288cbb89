#pragma once
// The project manager on the shipped data folder with the default machines of
// File > New, the setup panel's controls as recording stand-ins, and the main
// window's rebuild of its setup panel.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/prj_manager.h"
#include "calc/load/travel_speed.h"
#include "calc/state/calc_context.h"
#include "data/catalog_links.h"
#include "data/mech_record.h"
#include "data/motor_options.h"
#include "data/setup_state.h"
#include "runtime/number_text.h"
#include "services/globals.h"
#include "support/fake_main_window.h"
#include "support/fake_settings.h"
#include "support/fake_setup_controls.h"
#include "support/fake_ui.h"
#include "support/session_test.h"

namespace testing_support {

class SetupEnv : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    app::InstallMainWindow(&window);
    app::DataFolderProbe probe;
    probe.root = KALVE_SYSDATA;
    manager = std::make_unique<CPrjManager>(probe);
    QTNMAIN::gPrjManager = manager.get();
    QTNMAIN::gDataDir = manager->DataPath();
    ASSERT_TRUE(manager->initPublicData(4));
    std::string error;
    ASSERT_TRUE(QTNMAIN::LoadUnitNameFiles(manager->DataPath(), error)) << error;
    int16_t first = -1;
    ASSERT_TRUE(User().NewUserData(nullptr, manager->DataPath(), first));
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
  RecordingMainWindow window;
  std::unique_ptr<CPrjManager> manager;
  FakeCombo mach, cupGen, ctrlMode, output;
  FakeToggle autoOpt, manOpt, dd;
  FakeListView list;
  std::string picture, comment;
};

}  // namespace testing_support
