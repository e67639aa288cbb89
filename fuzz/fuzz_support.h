#pragma once
// What the fuzz targets share: a scratch folder of their own for the files a
// reader is given, a mirror of the shipped data folder in which one file is
// replaced by the input, the shipped project manager for the readers that
// translate through it, and a check that stops the run on a broken promise.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// The input as text.
std::string_view Text(const uint8_t* data, std::size_t size);

// A folder of this process, removed when it ends; ends in "/".
const std::string& Scratch();
// Writes a file of the scratch folder and gives its path.
std::string WriteScratch(const std::string& name, std::string_view content);

// A folder of the scratch folder (ending in "/") that shows every file of the
// shipped data folder through a link, except the `replaced` ones, which link
// to its file "input" that the target writes (WriteScratch(name + "/input")).
std::string MirrorOfSysdata(const std::string& name, const std::vector<std::string>& replaced);
// The shipped data folder, ending in "/".
std::string Sysdata();

// Starts a session (ResetSession) and creates the project manager on the
// shipped data folder once, with the language texts, tables and catalog
// indexes loaded, as the program starts.
void StartShippedManager();

// Stops the run with a message when a promise of the code does not hold.
void Require(bool holds, const char* what);

// The items of a file as the readers take them.
std::vector<std::string> ItemsOf(const std::string& path);

// Written, read and written again, a file holds the same items in the same
// places; only the items at `translated` (codes that pass through a
// translation table each way) may differ.
void RequireSameItems(const std::vector<std::string>& first, const std::vector<std::string>& second,
                      std::initializer_list<std::size_t> translated = {});

// The number fields of a record read from a file and of the same record
// saved and read again: a field that was no number when read is none after.
void RequireNoNumberMade(const std::vector<std::string*>& read,
                         const std::vector<std::string*>& readAgain);

// Runs `run` once with each decimal separator a desktop can give the program
// ("." and ","), and leaves ".".
void ForEachDesktop(const std::function<void()>& run);

}  // namespace fuzz
