#pragma once
// Small file routines that many windows share: existence and extension
// checks, cutting a text at a separator, the help file, a file name in a
// window caption.
#include <cstdint>
#include <string>

#include "platform/message_box.h"

namespace FileCtrls {

// Help commands in use.
enum : int32_t {
  HH_DISPLAY_TOC = 1,
  HH_CLOSE_ALL = 18,
  HH_INITIALIZE = 28,
  HH_UNINITIALIZE = 29,
};

// Help file `FileName` of the data folder. Only the table of contents opens
// anything: the desktop's viewer for the file. A missing file or a desktop
// without a viewer is reported in a box on the owner; the other commands
// have nothing to do here. True when the viewer was started.
bool ShowHtmlHelp(platform::WindowRef owner, const std::string& FileName, int32_t Command,
                  intptr_t Data);

// True when the path names an existing ordinary file.
bool FileExists(const std::string& Path);
// True when the trimmed name ends in the extension, letter case ignored.
bool HasExtension(const std::string& FileName, const std::string& Extension);
// True when the name ends in one of the ";"-separated extensions; otherwise
// shows the refusal box of an open (SaveMode False) or a save and gives False.
bool CheckFileExtension(platform::WindowRef ownerForm, const std::string& FileName,
                        const std::string& Extensions, bool SaveMode);
// The text before the first separator (letter case ignored), or the whole text.
std::string CutAt(const std::string& Text, const std::string& Separator);

}  // namespace FileCtrls

namespace QTNMAIN {

// A window caption that shows a file: the caption up to its first "|", then
// " | " and the file name.
std::string CaptionWithFile(const std::string& Caption, const std::string& FileName);

}  // namespace QTNMAIN
