/*
 * Gives the installed help viewer or, while none is installed, one whose ShowPage shows nothing
 * and returns false. Installing null restores that fallback.
 */
#include "platform/help_viewer.h"

namespace platform {
namespace {

class NoHelpViewer final : public HelpViewer {
 public:
  bool ShowPage(WindowRef, const std::string&) override { return false; }
};

NoHelpViewer g_none;
HelpViewer* g_viewer = nullptr;

}  // namespace

HelpViewer& Help() {
  return g_viewer ? *g_viewer : g_none;
}
void InstallHelpViewer(HelpViewer* viewer) {
  g_viewer = viewer;
}

}  // namespace platform
