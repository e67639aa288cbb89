#pragma once
// Reading a file once for a run: while a ReadOnceScope lives, rt::ReadWholeFile
// (runtime/item_stream.h) takes a file it has read before, by the same path,
// from memory.
#include <functional>
#include <map>
#include <string>

namespace rt {

// A run that looks at the same catalog file for every candidate reads it from
// the disk once and sees one state of it throughout. Only a file that was read
// is kept: a failure is told again as it happens. Scopes nest; the outermost
// one keeps the files until it ends.
class ReadOnceScope {
 public:
  ReadOnceScope();
  ~ReadOnceScope();
  ReadOnceScope(const ReadOnceScope&) = delete;
  ReadOnceScope& operator=(const ReadOnceScope&) = delete;

 private:
  std::map<std::string, std::string> files_;
  bool outermost_;
};

// Told the path, as found on the disk, of every file ReadWholeFile reads from
// the disk (none for one a ReadOnceScope keeps); an empty function ends it.
// For tests.
void SetFileReadObserver(std::function<void(const std::string& path)> observer);

}  // namespace rt
