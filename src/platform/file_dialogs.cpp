/*
 * Hands out the installed open/save service or, while none is installed, one that returns false
 * for every box and leaves the dialog record untouched, so callers see a cancel.
 */
#include "platform/file_dialogs.h"

namespace platform {
namespace {

class CancellingDialogs final : public FileDialogs {
 public:
  bool ShowOpen(WindowRef, FileDialog&) override { return false; }
  bool ShowSave(WindowRef, FileDialog&) override { return false; }
};

CancellingDialogs g_cancelling;
FileDialogs* g_dialogs = nullptr;

}  // namespace

FileDialogs& Dialogs() {
  return g_dialogs ? *g_dialogs : g_cancelling;
}
void InstallFileDialogs(FileDialogs* dialogs) {
  g_dialogs = dialogs;
}

}  // namespace platform
