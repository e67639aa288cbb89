#pragma once
// A fresh session with a project manager on the shipped data folder, its
// texts, unit tables and mechanism table loaded, and a main window that
// records what the core shows.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/prj_manager.h"
#include "data/mech_record.h"
#include "runtime/number_text.h"
#include "services/globals.h"
#include "support/fake_main_window.h"
#include "support/fake_settings.h"
#include "support/fake_ui.h"
#include "support/session_test.h"

namespace testing_support {

class UnitsEnv : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    app::InstallMainWindow(&window);
    app::DataFolderProbe probe;
    probe.root = KALVE_SYSDATA;
    manager = std::make_unique<CPrjManager>(probe);
    const std::string d = manager->DataPath();
    manager->LangList().loadLangFile(d + "SUBFRM.CHR", 1000);
    manager->LangList().loadLangFile(d + "ERRMESG.CHR", 2000);
    manager->LangList().loadLangFile(d + "MESGCHR.CHR", 3000);
    QTNMAIN::gPrjManager = manager.get();
    QTNMAIN::gDataDir = d;
    ASSERT_TRUE(manager->Units().loadUnitsFiles(d));
    std::string error;
    ASSERT_TRUE(QTNMAIN::LoadUnitNameFiles(d, error)) << error;
    ASSERT_TRUE(manager->User().loadMechFile(d));
    for (auto& r : QTNMAIN::gMechData) r = FileCtrls::NewMechRecord();
  }
  // Makes `kind` current in unit system `system`.
  MechRecord& Use(int16_t kind, int16_t system) {
    QTNMAIN::gMechKind = kind;
    MechRecord& r = QTNMAIN::gMechData[static_cast<std::size_t>(kind)];
    r.MechKind = kind;
    r.UnitSystem = system;
    return r;
  }
  CUnitsMaster& Units() { return manager->Units(); }

  FakeSettings settings;
  FakeUi ui;
  RecordingMainWindow window;
  std::unique_ptr<CPrjManager> manager;
};

}  // namespace testing_support
