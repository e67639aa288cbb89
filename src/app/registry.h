#pragma once
// Registry-style access to the settings store.
#include <cstdint>
#include <string>

#include "platform/settings_store.h"

namespace Windows {

using platform::SettingsRoot;
inline constexpr SettingsRoot HKEY_LOCAL_MACHINE = SettingsRoot::MachineWide;
inline constexpr SettingsRoot HKEY_CURRENT_USER = SettingsRoot::PerUser;

// A value longer than the 512-byte buffer (terminator included) counts as
// unreadable; a value read is trimmed of blanks.
bool RegGetString(SettingsRoot root, const std::string& subkey, const std::string& name,
                  std::string& value);
bool RegGetDword(SettingsRoot root, const std::string& subkey, const std::string& name,
                 int32_t& value);
bool RegSetString(SettingsRoot root, const std::string& subkey, const std::string& name,
                  const std::string& value, bool Flush);
bool RegSetDword(SettingsRoot root, const std::string& subkey, const std::string& name,
                 int32_t value, bool Flush);

}  // namespace Windows
