#include "services/com_dialogs.h"

#include "services/file_ctrls.h"

namespace ComDialogs {

int ShowMessage(platform::WindowRef owner, const std::string& text, int32_t style,
                const std::string& title) {
  return platform::Ui().ShowMessage(owner, text, style | platform::MB_SETFOREGROUND, title);
}

bool ShowOpen(platform::WindowRef owner, platform::FileDialog& dialog) {
  return platform::Dialogs().ShowOpen(owner, dialog);
}

bool ShowSave(platform::WindowRef owner, platform::FileDialog& dialog) {
  return platform::Dialogs().ShowSave(owner, dialog);
}

bool ShowOpenChecked(platform::WindowRef owner, platform::FileDialog& dialog,
                     const std::string& extensions) {
  do {
    if (!ShowOpen(owner, dialog)) return false;
  } while (!FileCtrls::CheckFileExtension(owner, dialog.FileName, extensions, false));
  return true;
}

bool ShowSaveChecked(platform::WindowRef owner, platform::FileDialog& dialog,
                     const std::string& extensions) {
  do {
    if (!ShowSave(owner, dialog)) return false;
  } while (!FileCtrls::CheckFileExtension(owner, dialog.FileName, extensions, true));
  return true;
}

}  // namespace ComDialogs
