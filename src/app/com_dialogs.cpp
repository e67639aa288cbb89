/*
 * Passes a message box to the installed interface, adding the foreground flag to its style.
 */
#include "app/com_dialogs.h"

namespace ComDialogs {

int ShowMessage(platform::WindowRef owner, const std::string& text, int32_t style,
                const std::string& title) {
  return platform::Ui().ShowMessage(owner, text, style | platform::MB_SETFOREGROUND, title);
}

}  // namespace ComDialogs
