/*
 * Holds the program-wide settings store. Until InstallSettings is given a non-null store,
 * Settings() returns a store whose reads give nullopt and whose writes return false. The installed
 * store is only pointed to, never deleted here.
 */
#include "platform/settings_store.h"

namespace platform {
namespace {

class EmptyStore final : public SettingsStore {
 public:
  std::optional<std::string> ReadString(SettingsRoot, const std::string&,
                                        const std::string&) override {
    return std::nullopt;
  }
  std::optional<uint32_t> ReadDword(SettingsRoot, const std::string&, const std::string&) override {
    return std::nullopt;
  }
  bool WriteString(SettingsRoot, const std::string&, const std::string&,
                   const std::string&) override {
    return false;
  }
  bool WriteDword(SettingsRoot, const std::string&, const std::string&, uint32_t) override {
    return false;
  }
  void Flush(SettingsRoot) override {}
};

EmptyStore g_empty;
SettingsStore* g_store = nullptr;

}  // namespace

SettingsStore& Settings() {
  return g_store ? *g_store : g_empty;
}
// Passing nullptr returns to the empty store.
void InstallSettings(SettingsStore* store) {
  g_store = store;
}

}  // namespace platform
