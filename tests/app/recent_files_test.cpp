/*
 * Checks how CPrjManager reads, rewrites and shows its list of recently used data files. It uses a
 * fake per-user settings store and a temporary folder of real files. Tests store entries under
 * app::kRecentKey before a manager is built. Each manager then loads the list afresh, and tests
 * read back either its own list or the values it wrote to the store.
 */
#include <gtest/gtest.h>

#include "app/prj_manager.h"
#include "support/fake_settings.h"
#include "support/temp_dir.h"

namespace {

using platform::SettingsRoot;
using testing_support::FakeSettings;
using testing_support::TempDir;

// Keeps the last caption it was given; the starting text lets a test see that no caption was set.
struct Menu : controls::CaptionTarget {
  std::string caption = "unchanged";
  std::string Caption() const override { return caption; }
  void SetCaption(const std::string& c) override { caption = c; }
};

class RecentFiles : public ::testing::Test {
 protected:
  void Stored(const std::string& name, const std::string& value) {
    settings.Put(SettingsRoot::PerUser, app::kRecentKey, name, value);
  }
  const std::string* Written(const std::string& name) const {
    return settings.Get(SettingsRoot::PerUser, app::kRecentKey, name);
  }
  // The probe's root is a path in the temp folder that no test creates, and its current folder is
  // the temp folder itself; the write and capacity checks below count on the default of 4.
  std::unique_ptr<CPrjManager> Manager(int16_t capacity = 4) {
    app::DataFolderProbe probe;
    probe.root = files.Path() + "none";
    probe.current = files.Path();
    auto m = std::make_unique<CPrjManager>(probe);
    m->LoadLastKdfFiles(capacity);
    return m;
  }
  std::string File(const std::string& name) { return files.Write(name, "data"); }
  std::vector<std::string> List(const CPrjManager& m) {
    std::vector<std::string> out;
    for (int16_t i = 0; i < m.RecentCount(); ++i) out.push_back(m.LastKdfFiles(i));
    return out;
  }
  FakeSettings settings;
  TempDir files;
};

TEST_F(RecentFiles, ReadingIsCappedAndStopsAtAMissingFile) {
  // Nine stored entries with a stored count of 9 still load only 4, the capacity.
  for (int i = 0; i < 9; ++i) Stored("File" + std::to_string(i), "/f" + std::to_string(i));
  Stored("MaxCount", "9");
  EXPECT_EQ(Manager()->RecentCount(), 4);
  // With File2 gone the read ends at index 2, so only the first two load even though the stored
  // count is 4.
  settings.values.erase({SettingsRoot::PerUser, app::kRecentKey, "File2"});
  Stored("MaxCount", "4");
  auto m = Manager();
  EXPECT_EQ(List(*m), (std::vector<std::string>{"/f0", "/f1"}));
  EXPECT_EQ(m->LastKdfFiles(2), "");
  EXPECT_EQ(m->LastKdfFiles(-1), "");
  Stored("MaxCount", "0");
  EXPECT_EQ(Manager()->RecentCount(), 0);
}

TEST_F(RecentFiles, AddingToAnEmptyListWritesEveryValue) {
  auto m = Manager();
  const std::string a = File("a.KDF");
  m->SetLastKdfFile(a, "Axis A");
  // One add writes a count of 1 but still writes empty values into every slot up to the capacity,
  // and saves the store once.
  EXPECT_EQ(*Written("MaxCount"), "1");
  EXPECT_EQ(*Written("File0"), a);
  EXPECT_EQ(*Written("Desc0"), "Axis A");
  for (int i = 1; i < 4; ++i) {
    EXPECT_EQ(*Written("File" + std::to_string(i)), "");
    EXPECT_EQ(*Written("Desc" + std::to_string(i)), "");
  }
  EXPECT_EQ(settings.flushes, 1);
}

TEST_F(RecentFiles, ReopeningMovesAFileToTheTop) {
  auto m = Manager();
  std::vector<std::string> f;
  for (const char* n : {"d.KDF", "c.KDF", "b.KDF", "a.KDF"}) {
    f.push_back(File(n));
    m->SetLastKdfFile(f.back(), "");
  }
  // Now a, b, c, d; saving c (entry 2) gives c, a, b, d.
  m->SetLastKdfFile(f[1], "new desc");
  EXPECT_EQ(List(*m), (std::vector<std::string>{f[1], f[3], f[2], f[0]}));
  EXPECT_EQ(*Written("Desc0"), "new desc");
  // A new file drops the last of a full list.
  const std::string e = File("e.KDF");
  m->SetLastKdfFile(e, "");
  EXPECT_EQ(List(*m), (std::vector<std::string>{e, f[1], f[3], f[2]}));
  EXPECT_EQ(*Written("MaxCount"), "4");
  // Another letter case is another file; a path that names no file is ignored.
  std::string upper = e;
  // The index size minus 5 is the first letter of the five-character name e.KDF, so only that
  // letter becomes upper case.
  upper.replace(upper.size() - 5, 1, "E");
  File("E.KDF");
  m->SetLastKdfFile(upper, "");
  // The upper-case name is a separate entry placed first, pushing the lower-case one to second.
  EXPECT_EQ(List(*m)[1], e);
  m->SetLastKdfFile(files.Path() + "missing.KDF", "");
  EXPECT_EQ(List(*m)[0], upper);
}

TEST_F(RecentFiles, MenuCaptions) {
  Stored("MaxCount", "3");
  Stored("File0", "/data/axis.KDF");
  Stored("Desc0", "Conveyor");
  Stored("File1", "/data/plain.KDF");
  Stored("File2", "");
  auto m = Manager();
  Menu menu;
  // A stored description follows the path in brackets; without one the caption is the path alone.
  EXPECT_TRUE(m->MakeLastKdfMenus(0, menu));
  EXPECT_EQ(menu.caption, "/data/axis.KDF (Conveyor)");
  EXPECT_TRUE(m->MakeLastKdfMenus(1, menu));
  EXPECT_EQ(menu.caption, "/data/plain.KDF");
  menu.caption = "unchanged";
  EXPECT_FALSE(m->MakeLastKdfMenus(2, menu));  // an empty path counts but has no caption
  EXPECT_FALSE(m->MakeLastKdfMenus(3, menu));
  EXPECT_EQ(menu.caption, "unchanged");
}

}  // namespace
