#pragma once
// Reading a file once for a run: while a ReadOnceScope lives, rt::ReadWholeFile
// (runtime/item_stream.h) takes a file it has read before, by the same path,
// from memory; and a file that an earlier run read is taken from memory while
// its stamp (rt::FileStamp: size, times to the nanosecond, place on the disk)
// is the one it had then.
#include <functional>
#include <memory>
#include <string>

namespace rt {

namespace detail {
struct ReadOnceState;
}  // namespace detail

// A run that looks at the same catalog file for every candidate reads it from
// the disk once and sees one state of it throughout; the next run looks at
// each file's stamp once and reads only a file that changed. Only a file that
// was read is kept: a failure is told again as it happens. Whether a file is
// there, and the name it has on the disk (rt::FileExists, rt::ResolvePath),
// is looked up once as well, so that the run sees one state of the folder.
// Scopes nest; the outermost one keeps the files until it ends.
class ReadOnceScope {
 public:
  ReadOnceScope();
  ~ReadOnceScope();
  ReadOnceScope(const ReadOnceScope&) = delete;
  ReadOnceScope& operator=(const ReadOnceScope&) = delete;

 private:
  std::unique_ptr<detail::ReadOnceState> state_;
};

// Forgets the files kept from earlier runs: the next run reads each file from
// the disk again. Part of a fresh session.
void ForgetEarlierRuns();

// Told the path, as found on the disk, of every file ReadWholeFile reads from
// the disk (none for one a ReadOnceScope keeps, nor for one taken unchanged
// from an earlier run); an empty function ends it. For tests.
void SetFileReadObserver(std::function<void(const std::string& path)> observer);

}  // namespace rt
