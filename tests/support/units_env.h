#pragma once
// A project manager on the shipped data folder with its texts, unit tables and
// mechanism table loaded, a main window that records what the core shows, and
// the shared records reset around each test.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/globals.h"
#include "app/prj_manager.h"
#include "data/mech_record.h"
#include "runtime/number_text.h"
#include "support/fake_settings.h"
#include "support/fake_ui.h"

namespace testing_support {

struct RecordingWindow : app::MainWindowPort {
  std::string status;
  rt::Colour statusBack = 0;
  std::string ichi0;
  void PrjManager_OnStatusMessage(const std::string& t, rt::Colour b, rt::Colour) override {
    status = t;
    statusBack = b;
  }
  void SetIchiLabelCaption(int index, const std::string& caption) override {
    if (index == 0) ichi0 = caption;
  }
};

class UnitsEnv : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::SetDecimalSeparator('.');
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
    QTNMAIN::gMechKind = -1;
  }
  void TearDown() override {
    QTNMAIN::gMechKind = -1;
    QTNMAIN::gPrjManager = nullptr;
    app::InstallMainWindow(nullptr);
    rt::SetDecimalSeparator('.');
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
  RecordingWindow window;
  std::unique_ptr<CPrjManager> manager;
};

}  // namespace testing_support
