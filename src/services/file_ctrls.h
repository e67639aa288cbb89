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

// The help's contents page, in the data folder.
inline constexpr const char* kHelpContentsPage = "help/index.html";

// The help of the data folder (`FileName` names it as the help file; the
// pages live in the help folder). Only the table of contents opens anything:
// the program's help window on the contents page. A missing page or a
// program without a help window is reported in a box on the owner; the other
// commands have nothing to do here. True when the help window shows it.
bool ShowHtmlHelp(platform::WindowRef owner, const std::string& FileName, int32_t Command,
                  intptr_t Data);

// True when the path names an existing ordinary file.
bool FileExists(const std::string& Path);
// True when the trimmed name ends in the extension, letter case ignored.
bool HasExtension(const std::string& FileName, const std::string& Extension);
// The ";"-separated extensions as a sentence names them: ".KDF;.QTN" is
// ".KDF or .QTN", three are ".A, .B or .C"; empty entries are left out.
std::string ExtensionListText(const std::string& Extensions);
// True when the name ends in one of the ";"-separated extensions; otherwise
// shows the refusal box of an open (SaveMode False) or a save, naming the
// extensions as ExtensionListText does, and gives False.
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
