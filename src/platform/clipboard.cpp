/*
 * Falls back to a clipboard that drops text and always reads empty until a service is installed.
 * Installing null restores that fallback, and the installed object is never deleted here.
 */
#include "platform/clipboard.h"

namespace platform {
namespace {

class NoClipboard final : public Clipboard {
 public:
  void SetText(const std::string&) override {}
  std::string Text() override { return {}; }
};

NoClipboard g_none;
Clipboard* g_clipboard = nullptr;

}  // namespace

Clipboard& ClipboardService() {
  return g_clipboard ? *g_clipboard : g_none;
}
void InstallClipboard(Clipboard* clipboard) {
  g_clipboard = clipboard;
}

}  // namespace platform
