#pragma once
// File names of the data folder are matched without regard to letter case, as
// the program spells one file in several cases.
#include <cstdint>
#include <string>
#include <string_view>

namespace rt {

// The path as it exists on disk: the given one when it exists, otherwise the
// entry of its folder whose name matches the last component in any letter
// case; the given path unchanged when nothing matches.
std::string ResolvePath(const std::string& path);

// True for an existing ordinary file (after case-insensitive lookup).
bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);

// What tells that a file changed without reading it: its size, its times of
// last modification and of last status change to the nanosecond, and where it
// lies on the disk (a file moved into its place is another file). The status
// change time cannot be set back, so a rewrite that restores the modification
// time still shows.
struct FileStamp {
  std::uintmax_t size = 0;
  std::int64_t modifiedNs = 0;
  std::int64_t changedNs = 0;
  std::uintmax_t device = 0;
  std::uintmax_t inode = 0;
  bool operator==(const FileStamp&) const = default;
};

// The stamp of the ordinary file at `path` as it is on the disk (no lookup in
// another letter case); False when there is no such file.
bool StampOfFile(const std::string& path, FileStamp& stamp);

// True for a name that stays inside the folder it is joined onto: not empty,
// not "." or "..", and without a folder separator ("/" or "\\") or a
// control character.
bool IsPlainFileName(std::string_view name);

// The folder of a path including its final "/", and the file name part.
std::string ParentFolder(const std::string& path);
std::string FileNamePart(const std::string& path);

// True for a path the system refuses for its length alone: the whole path,
// or one of its parts, is longer than a path or a name may be, or the file
// name is longer than its folder takes (by bytes).
bool NameTooLong(const std::string& path);

// Adds a final "/" unless the text already ends in one.
std::string WithTrailingSlash(std::string folder);

// The current working folder, the running program's folder (both ending in "/").
std::string CurrentFolder();
std::string ProgramFolder();

}  // namespace rt
