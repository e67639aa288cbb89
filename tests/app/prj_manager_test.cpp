/*
 * Tests how CPrjManager chooses its data folder and reads its settings, all when it is
 * constructed. The fixture gives it three temporary folders (root, working, program) through a
 * probe and writes settings under the machine-wide key. Each case builds a new manager, so a file
 * or setting written before construction decides what that manager sees.
 */
#include "app/prj_manager.h"

#include <gtest/gtest.h>

#include "support/fake_settings.h"
#include "support/temp_dir.h"

namespace {

using platform::SettingsRoot;
using testing_support::FakeSettings;
using testing_support::TempDir;

class ProjectManager : public ::testing::Test {
 protected:
  app::DataFolderProbe Probe() const {
    app::DataFolderProbe p;
    p.root = root.Path();
    p.current = current.Path();
    p.program = program.Path();
    return p;
  }
  // Every setting goes under the program's machine-wide key, where the manager reads them.
  void Setting(const std::string& name, const std::string& value) {
    settings.Put(SettingsRoot::MachineWide, app::kSettingsKey, name, value);
  }
  FakeSettings settings;
  TempDir root, current, program;
};

// The first folder holding MAINFRM.CHR wins, root before working folder before program folder; the
// root's file is found even in lower case.
TEST_F(ProjectManager, DataFolderProbeOrder) {
  // Nowhere: the program's folder, and the start cannot read its texts.
  {
    CPrjManager m(Probe());
    EXPECT_EQ(m.DataPath(), program.Path());
    EXPECT_FALSE(m.MainFrmLoaded());
  }
  // Only in the working folder.
  current.Write("MAINFRM.CHR", "1,\"cwd\"\r\n");
  program.Write("MAINFRM.CHR", "1,\"program\"\r\n");
  {
    CPrjManager m(Probe());
    EXPECT_EQ(m.DataPath(), current.Path());
    EXPECT_TRUE(m.MainFrmLoaded());
    EXPECT_EQ(m.Langs(1), "cwd");
  }
  // The root folder wins over both.
  root.Write("mainfrm.chr", "1,\"root\"\r\n");
  {
    CPrjManager m(Probe());
    EXPECT_EQ(m.DataPath(), root.Path());
    EXPECT_EQ(m.Langs(1), "root");
  }
}

// With nothing set, the text settings read empty and the font sizes fall back to 9, 10 and 8.
TEST_F(ProjectManager, WithoutSettingsEverythingIsEmpty) {
  CPrjManager m(Probe());
  EXPECT_EQ(m.Language(), "");
  EXPECT_EQ(m.UserCompany(), "");
  EXPECT_EQ(m.UserName(), "");
  EXPECT_EQ(m.FontName(), "");
  EXPECT_EQ(m.FixFontName(), "");
  EXPECT_EQ(m.Unit(), "");
  EXPECT_EQ(m.FontSize(), "9");
  EXPECT_EQ(m.BigFont(), "10");
  EXPECT_EQ(m.SmallFont(), "8");
}

// Values are trimmed, so " US " reads as "US"; the fixed font follows the system font when none is
// set for it.
TEST_F(ProjectManager, SettingsAreReadAndTrimmed) {
  Setting("Language", " US ");
  Setting("UserCorp", "Acme Machines");
  Setting("UserName", "R. Engineer");
  Setting("SystemFontName", "DejaVu Sans");
  Setting("Unit", "1");
  CPrjManager m(Probe());
  EXPECT_EQ(m.Language(), "US");
  EXPECT_EQ(m.UserCompany(), "Acme Machines");
  EXPECT_EQ(m.UserName(), "R. Engineer");
  EXPECT_EQ(m.FontName(), "DejaVu Sans");
  EXPECT_EQ(m.FixFontName(), "DejaVu Sans");
  EXPECT_EQ(m.Unit(), "1");
}

// "." and "" fall back to the search, which finds the working folder; any other value is used as
// the folder, with one "/" added if missing.
TEST_F(ProjectManager, SystemFilePathReplacesTheSearchUnlessEmptyOrDot) {
  current.Write("MAINFRM.CHR", "1,\"cwd\"\r\n");
  TempDir data;
  data.Write("MAINFRM.CHR", "1,\"configured\"\r\n");
  std::string without_slash = data.Path();
  without_slash.pop_back();
  struct {
    std::string setting;
    std::string expected;
  } cases[] = {{".", current.Path()},
               {"", current.Path()},
               {without_slash, data.Path()},  // a final "/" is added once
               {data.Path(), data.Path()}};
  for (const auto& c : cases) {
    Setting("SystemFilePath", c.setting);
    CPrjManager m(Probe());
    EXPECT_EQ(m.DataPath(), c.expected) << "setting '" << c.setting << "'";
    EXPECT_TRUE(m.MainFrmLoaded());
  }
}

// A 600-character value reads as if it were absent, while 511 characters are kept whole.
TEST_F(ProjectManager, OverlongSettingReadsAsMissing) {
  Setting("UserName", std::string(600, 'x'));
  Setting("UserCorp", std::string(511, 'y'));
  CPrjManager m(Probe());
  EXPECT_EQ(m.UserName(), "");
  EXPECT_EQ(m.UserCompany().size(), 511u);
}

}  // namespace
