#include "services/com_dialogs.h"

#include "runtime/files.h"
#include "runtime/text.h"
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

namespace {

// The first extension of a ";"-separated list, with its dot; empty when the
// list names none.
std::string FirstExtension(const std::string& extensions) {
  const std::string first = rt::Trim(extensions.substr(0, extensions.find(';')));
  return first.size() > 1 && first.front() == '.' ? first : std::string();
}

// True when the file-name part of a path has an extension at all.
bool HasAnyExtension(const std::string& path) {
  const std::string name = rt::FileNamePart(rt::Trim(path));
  return name.find('.') != std::string::npos;
}

}  // namespace

bool ShowSaveChecked(platform::WindowRef owner, platform::FileDialog& dialog,
                     const std::string& extensions) {
  // A name typed without an extension gets the one the box saves (the box
  // adds it itself where it can, before it asks about replacing a file).
  const std::string first = FirstExtension(extensions);
  if (dialog.DefaultExt.empty() && !first.empty()) dialog.DefaultExt = first.substr(1);
  for (;;) {
    if (!ShowSave(owner, dialog)) return false;
    if (!first.empty() && !rt::Trim(dialog.FileName).empty() && !HasAnyExtension(dialog.FileName)) {
      dialog.FileName = rt::Trim(dialog.FileName) + first;
      // A file of the completed name is not replaced unasked: the box comes
      // back with that name, and asks as it asks for any file there.
      if ((dialog.Flags & platform::OFN_OVERWRITEPROMPT) != 0 && rt::FileExists(dialog.FileName))
        continue;
    }
    if (FileCtrls::CheckFileExtension(owner, dialog.FileName, extensions, true)) return true;
  }
}

}  // namespace ComDialogs
