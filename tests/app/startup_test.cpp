// Start-up loading over a copy of the data folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/prj_manager.h"
#include "data/tool_tables.h"
#include "services/globals.h"
#include "support/fake_settings.h"
#include "support/fake_ui.h"
#include "support/session_test.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

class StartupTest : public testing_support::SessionTest,
                    public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    // The tests work on a copy of the shipped data in a temporary folder, registered machine-wide
    // as SystemFilePath, so removing or rewriting files leaves the shipped folder untouched.
    fs::copy(KALVE_SYSDATA, dir.Path() + "data", fs::copy_options::recursive);
    folder = dir.Path() + "data/";
    settings.Put(platform::SettingsRoot::MachineWide, app::kSettingsKey, "SystemFilePath", folder);
  }
  bool Start() {
    // Each Start builds a new manager and points gPrjManager at it. gMechKind is set to 3 so the
    // tests can see it reset to -1 by the start.
    manager = std::make_unique<CPrjManager>();
    QTNMAIN::gPrjManager = manager.get();
    QTNMAIN::gMechKind = 3;
    return manager->initPublicData(4);
  }

  testing_support::TempDir dir;
  testing_support::FakeSettings settings;
  testing_support::FakeUi ui;
  std::string folder;
  std::unique_ptr<CPrjManager> manager;
};

TEST_F(StartupTest, AllDataFilesPresent) {
  EXPECT_TRUE(Start());
  EXPECT_EQ(QTNMAIN::gMechKind, -1);
  EXPECT_EQ(QTNMAIN::gDataDir, folder);
  // With every file present the user table holds 12 entries and the recent list allows 4.
  EXPECT_EQ(manager->User().count(), 12);
  EXPECT_GE(QTNMAIN::gOptionItems.size(), 2u);
  EXPECT_EQ(manager->RecentMax(), 4);
}

// Runs once for each of the nine required files: removing any one of them makes initPublicData
// return false.
TEST_P(StartupTest, AnyRequiredLoadMissingFailsTheStart) {
  fs::remove(folder + GetParam());
  EXPECT_FALSE(Start());
  // The loads after a failure still ran.
  EXPECT_EQ(QTNMAIN::gMechKind, -1);
  // PRISYMOPE.PDT fills gOptionItems, so its removal is the one case where fewer than two items
  // may remain.
  if (std::string(GetParam()) != "PRISYMOPE.PDT") {
    EXPECT_GE(QTNMAIN::gOptionItems.size(), 2u);
  }
}

INSTANTIATE_TEST_SUITE_P(NineLoads, StartupTest,
                         ::testing::Values("MAINFRM.CHR", "SUBFRM.CHR", "ERRMESG.CHR",
                                           "MESGCHR.CHR", "MECHSET.TBL", "UNITCNV.DAT",
                                           "AMPINDX.ADT", "MOTINDX.MDT", "PRISYMOPE.PDT"));

TEST_F(StartupTest, AnOptionTableOfOneRowDoesNotCount) {
  // One row of the option table fails the start, while two copies of that row pass, so at least
  // two rows are needed.
  std::string one = "\"tc\",\"Cycle time\",\"15\",\"&H0003\",0,3,3,3,3,3,3,3,3,0,0,3,3\r\n";
  dir.Write("data/PRISYMOPE.PDT", one);
  EXPECT_FALSE(Start());
  dir.Write("data/PRISYMOPE.PDT", one + one);
  EXPECT_TRUE(Start());
}

TEST_F(StartupTest, NoRecentFilesIsNoFailure) {
  EXPECT_TRUE(Start());
  EXPECT_EQ(manager->RecentCount(), 0);
}

TEST_F(StartupTest, ReloadingTheIndexesReportsAMissingMotorIndex) {
  ASSERT_TRUE(Start());
  // A reload without the motor index returns false, yet the amplifier index it reloads alongside
  // stays filled.
  EXPECT_TRUE(manager->IdxFlLdCl(0));
  fs::remove(folder + "MOTINDX.MDT");
  EXPECT_FALSE(manager->IdxFlLdCl(0));
  EXPECT_GT(manager->AmpIndex().count(), 0);
}

}  // namespace
