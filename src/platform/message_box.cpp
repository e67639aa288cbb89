/*
 * Holds the installed user interface; until one is installed, a silent one shows nothing and
 * answers each box with its first button.
 */
#include "platform/message_box.h"

namespace platform {
namespace {

class SilentUi final : public UserInterface {
 public:
  int ShowMessage(WindowRef, const std::string&, int32_t style, const std::string&) override {
    return FirstButtonOf(style);
  }
  int ShowPlainMessage(const std::string&, int32_t style, const std::string&) override {
    return FirstButtonOf(style);
  }
  std::string WindowCaption(WindowRef) override { return {}; }
  void SetBusyCursor(bool) override {}
  void Beep() override {}
};

SilentUi g_silent;
UserInterface* g_ui = nullptr;

}  // namespace

UserInterface& Ui() {
  return g_ui ? *g_ui : g_silent;
}
void InstallUi(UserInterface* ui) {
  g_ui = ui;
}

int FirstButtonOf(int32_t style) {
  // The low four bits carry the button set, and icon and default-button flags are masked off, so
  // MB_YESNO | MB_ICONQUESTION (36) gives IDYES.
  switch (style & 0xF) {
    case MB_OKCANCEL:
      return IDOK;
    case MB_ABORTRETRYIGNORE:
      return IDABORT;
    case MB_YESNOCANCEL:
    case MB_YESNO:
      return IDYES;
    case MB_RETRYCANCEL:
      return IDRETRY;
    default:
      return IDOK;
  }
}

}  // namespace platform
