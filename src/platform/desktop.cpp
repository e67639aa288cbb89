#include "platform/desktop.h"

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

Desktop& DesktopServices() {
  return g_desktop ? *g_desktop : g_none;
}
void InstallDesktop(Desktop* desktop) {
  g_desktop = desktop;
}

}  // namespace platform
