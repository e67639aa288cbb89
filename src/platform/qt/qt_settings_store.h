#pragma once
// Settings in INI files. The machine-wide file lives in the system's
// configuration folder (or where KALVE_MACHINE_SETTINGS points) and is never
// written; the per-user file lives in the user's configuration folder (or where
// KALVE_USER_SETTINGS points).
#include <QString>

#include "platform/settings_store.h"

namespace platform {

class QtSettingsStore final : public SettingsStore {
 public:
  QtSettingsStore();
  QtSettingsStore(QString machineFile, QString userFile);

  std::optional<std::string> ReadString(SettingsRoot root, const std::string& key,
                                        const std::string& name) override;
  std::optional<uint32_t> ReadDword(SettingsRoot root, const std::string& key,
                                    const std::string& name) override;
  bool WriteString(SettingsRoot root, const std::string& key, const std::string& name,
                   const std::string& value) override;
  bool WriteDword(SettingsRoot root, const std::string& key, const std::string& name,
                  uint32_t value) override;
  void Flush(SettingsRoot root) override;

  const QString& machineFile() const { return machineFile_; }
  const QString& userFile() const { return userFile_; }

 private:
  QString FileOf(SettingsRoot root) const;
  QString machineFile_;
  QString userFile_;
};

}  // namespace platform
