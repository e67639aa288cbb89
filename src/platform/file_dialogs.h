#pragma once
// Open and save boxes. The core fills a dialog record the way a form sets up
// its common-dialog control and hands it to the installed service; the Qt
// layer shows a file dialog, tests answer from a script.
#include <cstdint>
#include <string>

#include "platform/message_box.h"

namespace platform {

// Common-dialog flags the program sets.
enum : int32_t {
  OFN_READONLY = 0x1,
  OFN_OVERWRITEPROMPT = 0x2,
  OFN_HIDEREADONLY = 0x4,
  OFN_PATHMUSTEXIST = 0x800,
  OFN_FILEMUSTEXIST = 0x1000,
  OFN_EXPLORER = 0x80000,
  OFN_LONGNAMES = 0x200000,
};

struct FileDialog {
  std::string DialogTitle;
  // In: the name proposed; out: the full path chosen.
  std::string FileName;
  // Pairs of description and patterns, all separated by "|":
  // "User data (*.KDF)|*.KDF|All files (*.*)|*.*". Patterns of one pair are
  // separated by ";".
  std::string Filter;
  int32_t FilterIndex = 1;  // from 1
  std::string InitDir;
  std::string DefaultExt;  // without the dot
  int32_t Flags = 0;
};

class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  // Modal boxes centred on the owner; True when a file was confirmed, False
  // when the user cancelled or the box could not be shown.
  virtual bool ShowOpen(WindowRef owner, FileDialog& dialog) = 0;
  virtual bool ShowSave(WindowRef owner, FileDialog& dialog) = 0;
};

// The service in use; until one is installed every box counts as cancelled.
FileDialogs& Dialogs();
void InstallFileDialogs(FileDialogs* dialogs);

}  // namespace platform
