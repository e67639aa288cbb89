#pragma once
// A project manager on the shipped data folder with its texts, mechanism
// table, machine items and catalog indexes loaded, for the user data file and
// the records manager, on a fresh session.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/prj_manager.h"
#include "calc/state/calc_context.h"
#include "data/code_table_files.h"
#include "data/mech_record.h"
#include "data/setup_state.h"
#include "runtime/item_stream.h"
#include "runtime/number_text.h"
#include "services/globals.h"
#include "support/fake_settings.h"
#include "support/fake_ui.h"
#include "support/session_test.h"
#include "support/temp_dir.h"

namespace testing_support {

// The records manager with the current machine settable, as the setup panel
// sets it.
class TestUserMaster : public CUserMaster {
 public:
  void SelectMachine(int16_t m) { mCurMach = m; }
};

class RecordsEnv : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    settings.Put(platform::SettingsRoot::MachineWide, app::kSettingsKey, "Language", language);
    app::DataFolderProbe probe;
    probe.root = KALVE_SYSDATA;
    manager = std::make_unique<CPrjManager>(probe);
    QTNMAIN::gPrjManager = manager.get();
    QTNMAIN::gDataDir = manager->DataPath();
    ASSERT_TRUE(manager->initPublicData(4));
    for (auto& r : QTNMAIN::gMechData) r = FileCtrls::NewMechRecord();
    user.loadMechFile(manager->DataPath());
    user.InitStatusCaptions();
  }
  static std::string Sysdata(const std::string& name) {
    return std::string(KALVE_SYSDATA) + "/" + name;
  }
  static std::string Fixture(const std::string& name) {
    return std::string(KALVE_FIXTURES) + "/kdf/" + name;
  }
  static std::string Bytes(const std::string& path) {
    std::string content;
    rt::ReadWholeFile(path, content);
    return content;
  }

  std::string language = "US";
  FakeSettings settings;
  FakeUi ui;
  std::unique_ptr<CPrjManager> manager;
  TestUserMaster user;
  TempDir dir;
};

}  // namespace testing_support
