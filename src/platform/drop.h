#pragma once
// What a drag and drop hands a drop target: the list of local files it
// carries. Anything else dropped (text, a web address) carries no file list.
#include <string>
#include <vector>

namespace platform {

struct DropData {
  // The local files, in the order they were dropped; empty when the data
  // carried none.
  std::vector<std::string> files;
  bool HasFiles() const { return !files.empty(); }
};

}  // namespace platform
