#pragma once
// The settings store that stands in for the system registry. The machine-wide
// root holds the installation's settings and is only read; the per-user root
// holds the recent-file list. Keys are backslash paths as the program names them.
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

enum class SettingsRoot { MachineWide, PerUser };

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // nullopt when the key or value does not exist or cannot be read.
  virtual std::optional<std::string> ReadString(SettingsRoot root, const std::string& key,
                                                const std::string& name) = 0;
  virtual std::optional<uint32_t> ReadDword(SettingsRoot root, const std::string& key,
                                            const std::string& name) = 0;
  // False when the value cannot be written (always for the machine-wide root).
  virtual bool WriteString(SettingsRoot root, const std::string& key, const std::string& name,
                           const std::string& value) = 0;
  virtual bool WriteDword(SettingsRoot root, const std::string& key, const std::string& name,
                          uint32_t value) = 0;
  virtual void Flush(SettingsRoot root) = 0;
};

// The store in use. Until one is installed, an empty store that reads nothing
// and writes nothing.
SettingsStore& Settings();
void InstallSettings(SettingsStore* store);

}  // namespace platform
