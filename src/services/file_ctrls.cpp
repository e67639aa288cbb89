/*
 * Opens the help contents page in the platform help window, checks that a file exists, and matches
 * file names against extension lists. CheckFileExtension walks the trimmed ";"-separated list with
 * HasExtension; when nothing matches, it shows a refusal box that names the list as
 * ExtensionListText words it. CaptionWithFile and CutAt are plain text helpers.
 */
#include "services/file_ctrls.h"
#include "services/lang_texts.h"

#include <algorithm>
#include <vector>

#include "platform/help_viewer.h"
#include "runtime/files.h"
#include "runtime/text.h"
#include "services/com_dialogs.h"
#include "services/globals.h"
#include "services/project.h"

namespace {

using app::Text;

}  // namespace

namespace FileCtrls {

bool ShowHtmlHelp(platform::WindowRef owner, const std::string& /*FileName*/, int32_t Command,
                  intptr_t /*Data*/) {
  // Any other command returns false and shows nothing.
  if (Command != HH_DISPLAY_TOC) return false;
  // The help ships as pages of HTML in the data folder's help folder; its
  // contents page stands for the help file's table of contents.
  const std::string folder = app::Project() ? app::Project()->DataPath() : "";
  // The page name is appended straight to the data path; with no project, it is resolved from an
  // empty folder.
  const std::string path = rt::ResolvePath(folder + kHelpContentsPage);
  if (!rt::FileExists(path)) {
    ComDialogs::ShowMessage(owner, Text(3901) + "\r" + path, platform::MB_ICONEXCLAMATION, Text(1));
    return false;
  }
  if (!platform::Help().ShowPage(owner, path)) {
    ComDialogs::ShowMessage(owner, Text(3902) + "\r" + path, platform::MB_ICONEXCLAMATION, Text(1));
    return false;
  }
  return true;
}

bool FileExists(const std::string& Path) {
  return !Path.empty() && rt::FileExists(Path);
}

bool HasExtension(const std::string& FileName, const std::string& Extension) {
  // An empty extension matches every name, so a list with an empty entry, such as ".KDF;", accepts
  // any file.
  if (Extension.empty()) return true;
  const std::string name = rt::Trim(FileName);
  // The extension is compared as a plain suffix, so an entry written without a dot, such as "KDF",
  // also matches "MYKDF".
  if (name.size() < Extension.size()) return false;
  return rt::EqualsNoCase(name.substr(name.size() - Extension.size()), Extension);
}

bool CheckFileExtension(platform::WindowRef ownerForm, const std::string& FileName,
                        const std::string& Extensions, bool SaveMode) {
  std::string list = rt::Trim(Extensions);
  if (list.empty()) return true;
  bool more = true;
  while (more) {
    const std::size_t semicolon = list.find(';');
    std::string candidate;
    if (semicolon != std::string::npos) {
      candidate = rt::Trim(list.substr(0, semicolon));
      list = rt::Trim(list.substr(semicolon + 1));
    } else {
      candidate = list;
      more = false;
    }
    if (HasExtension(FileName, candidate)) return true;
  }
  // The refusal texts end in the list's first character (its ".").
  const std::string listed = ExtensionListText(Extensions);
  // For ".KDF;.QTN" the box shows "KDF or .QTN" between its two texts.
  const std::string shown = listed.empty() ? std::string() : listed.substr(1);
  // Each mode uses three consecutive texts, the start and end of the message and then the title:
  // 3028 to 3030 for a save, 3031 to 3033 for an open.
  const int32_t first = SaveMode ? 3028 : 3031;
  ComDialogs::ShowMessage(ownerForm, Text(first) + shown + Text(first + 1), 65600, Text(first + 2));
  return false;
}

std::string ExtensionListText(const std::string& Extensions) {
  std::vector<std::string> names;
  std::size_t from = 0;
  while (from <= Extensions.size()) {
    // When no ";" is left, the end of the text stands in for it, so the last entry is still taken
    // and `from` then passes the end to stop the loop; a trailing ";" gives an empty entry, which
    // is dropped.
    const std::size_t semicolon = std::min(Extensions.find(';', from), Extensions.size());
    const std::string name = rt::Trim(Extensions.substr(from, semicolon - from));
    if (!name.empty()) names.push_back(name);
    from = semicolon + 1;
  }
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? " or " : ", ";
    text += names[i];
  }
  return text;
}

std::string CutAt(const std::string& Text, const std::string& Separator) {
  // An empty separator is found at 0, so the result is an empty text.
  const std::size_t at = rt::FindNoCase(Text, Separator);
  return at == std::string::npos ? Text : Text.substr(0, at);
}

}  // namespace FileCtrls

namespace QTNMAIN {

std::string CaptionWithFile(const std::string& Caption, const std::string& FileName) {
  std::string head = Caption;
  const std::size_t bar = Caption.find('|');
  // Only the first "|" counts and the part before it is trimmed, so calling this on its own result
  // replaces the file name instead of adding a second one.
  if (bar != std::string::npos) head = rt::Trim(Caption.substr(0, bar));
  return head + " | " + FileName;
}

}  // namespace QTNMAIN
