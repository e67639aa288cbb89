/*
 * Serves the installed desktop or, while none is installed, a fallback that opens nothing and
 * reports an empty documents folder. ShortDate, unless overridden, formats the local time with
 * strftime's "%x".
 */
#include "platform/desktop.h"

#include <ctime>

namespace platform {
namespace {

class NoDesktop final : public Desktop {
 public:
  bool OpenFile(const std::string&) override { return false; }
  bool OpenUrl(const std::string&) override { return false; }
  std::string DocumentsFolder() override { return {}; }
};

NoDesktop g_none;
Desktop* g_desktop = nullptr;

}  // namespace

std::string Desktop::ShortDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // The result is empty when the local time can't be broken down. It is also empty when the date
  // does not fit the 64-character buffer, because strftime then returns 0.
  if (!localtime_r(&now, &local)) return {};
  char text[64];
  const std::size_t n = std::strftime(text, sizeof text, "%x", &local);
  return std::string(text, n);
}

Desktop& DesktopServices() {
  return g_desktop ? *g_desktop : g_none;
}
void InstallDesktop(Desktop* desktop) {
  g_desktop = desktop;
}

}  // namespace platform
