#pragma once
// The item stream of data and user files: items separated by commas or line
// ends, strings in double quotes. A reader that runs out of items reports a
// read error, so a truncated file never passes as a short one.
#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace rt {

class ItemReader {
 public:
  ItemReader() = default;
  explicit ItemReader(std::string content);

  // True when only blanks and line ends remain.
  bool AtEnd();

  // The next item as text (quotes removed, unquoted items trimmed). False at
  // the end of the content.
  bool Next(std::string& item);
  bool ReadString(std::string& value) { return Next(value); }
  // Numeric items use "." as the decimal point; false on a text that is not a
  // number or does not fit the type.
  bool ReadDouble(double& value);
  bool ReadI16(int16_t& value);
  bool ReadI32(int32_t& value);

  // Drops the rest of the current line.
  void SkipLine();

 private:
  void SkipBlanks();
  // The next item as Next gives it, as a view of the content that lasts
  // until the reader changes.
  bool NextView(std::string_view& item);
  std::string content_;
  std::size_t pos_ = 0;
};

// Writes items the way readers take them back: strings quoted, numbers plain
// with "." as the decimal point, items separated by commas, lines ending CRLF.
// A text item has no escape: a double quote or a line end inside it would end
// it early and move every later item of the file, so every writer stores a
// quote as an apostrophe and a line end as a blank (StorableText). A number
// without a text (not finite) leaves no usable content: Ok() is then false.
class ItemWriter {
 public:
  ItemWriter& String(std::string_view value);
  ItemWriter& Number(double value);
  // A single-precision value as the shortest fixed text that reads back as it.
  ItemWriter& Single(float value);
  ItemWriter& Int(long long value);
  ItemWriter& EndLine();
  bool Ok() const { return ok_; }
  const std::string& Text() const { return out_; }

 private:
  void Separate();
  std::string out_;
  bool line_started_ = false;
  bool ok_ = true;
};

// The text as a text item stores it.
std::string StorableText(std::string_view text);

// No limit on the size of a file read whole.
inline constexpr std::uintmax_t kNoSizeLimit = UINTMAX_MAX;
// Far above any user file the program writes (a few kilobytes): a larger file
// is not one of them and is refused before it is read.
inline constexpr std::uintmax_t kUserFileLimit = 16u * 1024u * 1024u;

// Reads a whole file; strips a UTF-8 byte-order mark. Result codes as the
// table readers use them: 0 read, -2 no such file (or a folder), -3 cannot
// open (also a pipe, device or socket of that name), -4 the file
// is larger than `limit` bytes (told before anything is read).
int ReadWholeFile(const std::string& path, std::string& content,
                  std::uintmax_t limit = kNoSizeLimit);
// The same bytes, shared with what a ReadOnceScope keeps (runtime/read_once.h):
// a file that is unchanged from one run to the next comes back as the very
// same bytes, which a reader that keeps what it made of them can tell at once.
// After a failure they are empty.
int ReadWholeFile(const std::string& path, std::shared_ptr<const std::string>& content,
                  std::uintmax_t limit = kNoSizeLimit);
// Opens a data file as an item stream, with the result codes every table
// reader shares: 0 opened, -1 the path is empty (blanks ignored), -2 no such
// file, -3 cannot open, -4 larger than `limit` bytes.
int OpenItemFile(const std::string& path, ItemReader& reader, std::uintmax_t limit = kNoSizeLimit);

// Writes a whole file through ReplaceFileSafely; false when it cannot be written.
bool WriteWholeFile(const std::string& path, const std::string& content);

// The result of a save into a folder that takes no new file (no write
// permission in its mode, whoever the user is, or a read-only file system).
inline constexpr int kFolderNotWritable = -9;
// The result of a save that the disk had no room for (or the user's disk
// quota was used up).
inline constexpr int kDiskFull = -10;

// The one way the program replaces a file, used by every writer. A failure
// never damages the file already there: the content goes to a scratch file
// beside it, is flushed to the disk, and then takes the old file's place, so
// that after a power cut the folder holds either the old or the new file.
// Every save has a scratch file of its own, so saves of one file at the same
// time each report what happened to them, and the last one stands.
// A symbolic link is written through to the file it names, which keeps its
// mode and owner; a file that is read-only (no write permission in its mode,
// whoever the user is, or none for this user) is refused and kept.
// A save that was stopped part-way (the program killed) leaves its scratch
// file; the next save into that folder removes such leftovers once it is
// sure their saves have ended, never the scratch file of a save under way.
// Result: 0 written, -6 the file cannot be created (read-only, a folder, no
// such folder), -7 a failure while writing, kDiskFull no room on the disk,
// kFolderNotWritable the folder takes no scratch file.
int ReplaceFileSafely(const std::string& path, const std::string& content);

// A scratch file of the program's own in `folder` (a path ending in "/"),
// for a writer that fills it by its name (a printer painting a PDF): made
// empty with `mode`, held (locked, and known to the program as in use)
// while the object lives, and removed with it. Its name has the form of a
// save's scratch file, so what a writer killed while it filled one leaves
// behind is cleared as the leftovers of killed saves are
// (RemoveDeadScratchFiles).
class ScratchFile {
 public:
  ScratchFile(const std::string& folder, mode_t mode);
  ~ScratchFile();
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  // False when the folder took no file; Error() then says why (an errno).
  bool IsOpen() const { return fd_ >= 0; }
  int Error() const { return error_; }
  const std::string& Path() const { return path_; }
  int Descriptor() const { return fd_; }
  // Closes the file (which ends its lock) and gives the error of closing it
  // (an errno), or 0; it is still removed with the object.
  int Close();
  // The file has taken another name: the object no longer removes it.
  void Keep() { keep_ = true; }

 private:
  std::string path_;
  int fd_ = -1;
  int error_ = 0;
  bool keep_ = false;
};

// Removes from `folder` (a path ending in "/", or "" for the working
// folder) the scratch files that saves and other writers of the program
// left behind when they were stopped part-way (the program killed, the
// machine off), once every sign says that their writer has ended; never
// one that may still be written.
void RemoveDeadScratchFiles(const std::string& folder);

// Tests only: the call that writes the scratch file's bytes (::write until
// replaced; nullptr puts it back), so that a full disk can be played.
// Returns the call installed before.
using WriteCall = ssize_t (*)(int fd, const void* data, std::size_t size);
WriteCall SetWriteCallForTesting(WriteCall call);

}  // namespace rt
