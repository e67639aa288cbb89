/*
 * Registry-style reads and writes passed on to platform::Settings(). Each read first resets its
 * output (an empty string or 0), so a failed read leaves a defined value. A string read is cut at
 * its first NUL and trimmed. Each write may flush the root afterwards.
 */
#include "app/registry.h"

#include "runtime/text.h"

namespace Windows {

namespace {
constexpr std::size_t kBufferBytes = 512;
}

bool RegGetString(SettingsRoot root, const std::string& subkey, const std::string& name,
                  std::string& value) {
  value.clear();
  auto v = platform::Settings().ReadString(root, subkey, name);
  // One byte is kept for the terminator: 511 characters pass, while 512 fail and leave value
  // empty.
  if (!v || v->size() + 1 > kBufferBytes) return false;
  std::string text = *v;
  auto nul = text.find('\0');
  // Text after an embedded NUL is dropped, as a NUL-terminated read would drop it.
  if (nul != std::string::npos) text.resize(nul);
  value = rt::Trim(text);
  return true;
}

bool RegGetDword(SettingsRoot root, const std::string& subkey, const std::string& name,
                 int32_t& value) {
  value = 0;
  auto v = platform::Settings().ReadDword(root, subkey, name);
  if (!v) return false;
  // The unsigned value is reinterpreted, so 4294967295 comes back as -1.
  value = static_cast<int32_t>(*v);
  return true;
}

bool RegSetString(SettingsRoot root, const std::string& subkey, const std::string& name,
                  const std::string& value, bool Flush) {
  bool ok = platform::Settings().WriteString(root, subkey, name, value);
  // The flush runs even after a failed write; only the write's result is returned.
  if (Flush) platform::Settings().Flush(root);
  return ok;
}

bool RegSetDword(SettingsRoot root, const std::string& subkey, const std::string& name,
                 int32_t value, bool Flush) {
  bool ok = platform::Settings().WriteDword(root, subkey, name, static_cast<uint32_t>(value));
  if (Flush) platform::Settings().Flush(root);
  return ok;
}

}  // namespace Windows
