/*
 * FakeSettings installs itself as the settings store for its lifetime and keeps every value as
 * text under a (root, key, name) triple. Tests seed values with Put, which skips the write rules
 * and counters, and inspect them with Get. The store's own reads and writes use the same map, so
 * seeded and written values are interchangeable.
 */
#pragma once
// A settings store in memory that records writes and flushes. The machine-wide
// root refuses writes like the real one.
#include <map>
#include <string>
#include <tuple>

#include "platform/settings_store.h"

namespace testing_support {

class FakeSettings final : public platform::SettingsStore {
 public:
  using Key = std::tuple<platform::SettingsRoot, std::string, std::string>;

  FakeSettings() { platform::InstallSettings(this); }
  // The destructor installs null, so destroying one fake while another is live leaves no store
  // installed.
  ~FakeSettings() override { platform::InstallSettings(nullptr); }

  void Put(platform::SettingsRoot root, const std::string& key, const std::string& name,
           const std::string& value) {
    values[{root, key, name}] = value;
  }
  const std::string* Get(platform::SettingsRoot root, const std::string& key,
                         const std::string& name) const {
    auto it = values.find({root, key, name});
    return it == values.end() ? nullptr : &it->second;
  }

  std::optional<std::string> ReadString(platform::SettingsRoot root, const std::string& key,
                                        const std::string& name) override {
    auto* v = Get(root, key, name);
    return v ? std::optional<std::string>(*v) : std::nullopt;
  }
  std::optional<uint32_t> ReadDword(platform::SettingsRoot root, const std::string& key,
                                    const std::string& name) override {
    auto* v = Get(root, key, name);
    if (!v) return std::nullopt;
    // Numbers are kept as signed text. WriteDword(4294967295) stores "-1", and reading it back,
    // std::stol gives -1, which the cast turns into 4294967295 again. Text that is not a number
    // makes std::stol throw.
    return static_cast<uint32_t>(std::stol(*v));
  }
  bool WriteString(platform::SettingsRoot root, const std::string& key, const std::string& name,
                   const std::string& value) override {
    // A refused write is neither counted nor stored.
    if (root == platform::SettingsRoot::MachineWide) return false;
    ++writes;
    values[{root, key, name}] = value;
    return true;
  }
  bool WriteDword(platform::SettingsRoot root, const std::string& key, const std::string& name,
                  uint32_t value) override {
    return WriteString(root, key, name, std::to_string(static_cast<int32_t>(value)));
  }
  void Flush(platform::SettingsRoot) override { ++flushes; }

  std::map<Key, std::string> values;
  int writes = 0;
  int flushes = 0;
};

}  // namespace testing_support
