/*
 * Checks that the settings store keeps two INI files. The machine-wide root is read from one file
 * and refuses writes. The per-user root is written to the other file and read back by a second
 * store on the same paths. The default constructor takes both paths from environment variables.
 */
#include "platform/qt/qt_settings_store.h"

#include <gtest/gtest.h>
#include <QFile>

#include "app/prj_manager.h"
#include "support/temp_dir.h"

namespace {

using platform::SettingsRoot;

TEST(QtSettingsStore, MachineFileIsReadOnlyAndUserFileKeepsTheRecentList) {
  testing_support::TempDir dir;
  dir.Write("machine.ini", "[Software]\nVANTORELIX\\KALVE402R\\CurrentVersion\\Language=US\n");
  platform::QtSettingsStore store(QString::fromStdString(dir.Path() + "machine.ini"),
                                  QString::fromStdString(dir.Path() + "user/kalve.ini"));
  EXPECT_EQ(store.ReadString(SettingsRoot::MachineWide, app::kSettingsKey, "Language"), "US");
  // A name missing from the file reads back as false, not as an empty value.
  EXPECT_FALSE(store.ReadString(SettingsRoot::MachineWide, app::kSettingsKey, "Unit"));
  // Writing to the machine-wide root fails.
  EXPECT_FALSE(store.WriteString(SettingsRoot::MachineWide, app::kSettingsKey, "Unit", "1"));
  EXPECT_FALSE(store.ReadString(SettingsRoot::PerUser, app::kRecentKey, "File0"));

  // The comma and space must come back unchanged.
  EXPECT_TRUE(store.WriteString(SettingsRoot::PerUser, app::kRecentKey, "File0", "/a, b.KDF"));
  EXPECT_TRUE(store.WriteDword(SettingsRoot::PerUser, app::kRecentKey, "MaxCount", 1));
  // A new store on the same paths sees the values, so the writes reached the file.
  platform::QtSettingsStore again(QString::fromStdString(dir.Path() + "machine.ini"),
                                  QString::fromStdString(dir.Path() + "user/kalve.ini"));
  EXPECT_EQ(again.ReadString(SettingsRoot::PerUser, app::kRecentKey, "File0"), "/a, b.KDF");
  EXPECT_EQ(again.ReadDword(SettingsRoot::PerUser, app::kRecentKey, "MaxCount"), 1u);
}

TEST(QtSettingsStore, EnvironmentPointsBothFiles) {
  testing_support::TempDir dir;
  qputenv("KALVE_MACHINE_SETTINGS", QByteArray::fromStdString(dir.Path() + "m.ini"));
  qputenv("KALVE_USER_SETTINGS", QByteArray::fromStdString(dir.Path() + "u.ini"));
  platform::QtSettingsStore store;
  EXPECT_EQ(store.machineFile().toStdString(), dir.Path() + "m.ini");
  EXPECT_EQ(store.userFile().toStdString(), dir.Path() + "u.ini");
  // Unset so that later tests in the process do not pick up these paths.
  qunsetenv("KALVE_MACHINE_SETTINGS");
  qunsetenv("KALVE_USER_SETTINGS");
}

}  // namespace
