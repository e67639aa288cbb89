#pragma once
// File names of the data folder are matched without regard to letter case, as
// the program spells one file in several cases.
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

// True for a name that stays inside the folder it is joined onto: not empty,
// not "." or "..", and without a folder separator ("/" or "\\") or a
// control character.
bool IsPlainFileName(std::string_view name);

// The folder of a path including its final "/", and the file name part.
std::string ParentFolder(const std::string& path);
std::string FileNamePart(const std::string& path);

// Adds a final "/" unless the text already ends in one.
std::string WithTrailingSlash(std::string folder);

// The current working folder, the running program's folder (both ending in "/").
std::string CurrentFolder();
std::string ProgramFolder();

}  // namespace rt
