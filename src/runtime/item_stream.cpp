#include "runtime/item_stream.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <mutex>
#include <random>
#include <set>

#include "runtime/files.h"
#include "runtime/number_text.h"
#include "runtime/read_once.h"
#include "runtime/read_once_state.h"
#include "runtime/text.h"

namespace rt {

ItemReader::ItemReader(std::string content) : content_(std::move(content)) {
  if (content_.compare(0, 3, "\xEF\xBB\xBF") == 0) pos_ = 3;
}

void ItemReader::SkipBlanks() {
  while (pos_ < content_.size() && (content_[pos_] == ' ' || content_[pos_] == '\t')) ++pos_;
}

bool ItemReader::AtEnd() {
  std::size_t p = pos_;
  while (p < content_.size()) {
    char c = content_[p];
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '\x1a') return false;
    ++p;
  }
  return true;
}

bool ItemReader::NextView(std::string_view& item) {
  item = {};
  // Blank lines between items are not items.
  for (;;) {
    SkipBlanks();
    if (pos_ >= content_.size()) return false;
    char c = content_[pos_];
    if (c == '\r' || c == '\n') {
      ++pos_;
      continue;
    }
    break;
  }
  if (AtEnd()) return false;
  const std::string_view all(content_);
  if (content_[pos_] == '"') {
    ++pos_;
    std::size_t close = content_.find('"', pos_);
    if (close == std::string::npos) {  // an open quote runs to the end of the line
      std::size_t eol = content_.find_first_of("\r\n", pos_);
      if (eol == std::string::npos) eol = content_.size();
      item = all.substr(pos_, eol - pos_);
      pos_ = eol;
    } else {
      item = all.substr(pos_, close - pos_);
      pos_ = close + 1;
    }
    // Anything between the closing quote and the separator is dropped.
    while (pos_ < content_.size() && content_[pos_] != ',' && content_[pos_] != '\r' &&
           content_[pos_] != '\n')
      ++pos_;
  } else {
    std::size_t end = pos_;
    while (end < content_.size() && content_[end] != ',' && content_[end] != '\r' &&
           content_[end] != '\n')
      ++end;
    item = all.substr(pos_, end - pos_);
    pos_ = end;
    while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.remove_suffix(1);
  }
  // Consume the separator: a comma (with a line end right after it) or a line end.
  if (pos_ < content_.size() && content_[pos_] == ',') {
    ++pos_;
    SkipBlanks();
    if (pos_ < content_.size() && content_[pos_] == '\r') ++pos_;
    if (pos_ < content_.size() && content_[pos_] == '\n') ++pos_;
  } else {
    if (pos_ < content_.size() && content_[pos_] == '\r') ++pos_;
    if (pos_ < content_.size() && content_[pos_] == '\n') ++pos_;
  }
  return true;
}

bool ItemReader::Next(std::string& item) {
  std::string_view view;
  const bool read = NextView(view);
  item.assign(view);
  return read;
}

bool ItemReader::ReadDouble(double& value) {
  // A number is read where it stands in the content, without a copy.
  std::string_view item;
  if (!NextView(item)) return false;
  return ParseFileNumber(item, value);
}

bool ItemReader::ReadI16(int16_t& value) {
  double d;
  return ReadDouble(d) && ToInt16(d, value);
}

bool ItemReader::ReadI32(int32_t& value) {
  double d;
  return ReadDouble(d) && ToInt32(d, value);
}

void ItemReader::SkipLine() {
  std::size_t eol = content_.find('\n', pos_);
  pos_ = eol == std::string::npos ? content_.size() : eol + 1;
}

void ItemWriter::Separate() {
  if (line_started_) out_ += ',';
  line_started_ = true;
}

std::string StorableText(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c == '"') c = '\'';
    if (c == '\r' || c == '\n') c = ' ';
  }
  return out;
}

ItemWriter& ItemWriter::String(std::string_view value) {
  Separate();
  out_ += '"';
  out_ += StorableText(value);
  out_ += '"';
  return *this;
}

ItemWriter& ItemWriter::Number(double value) {
  if (!std::isfinite(value)) {
    ok_ = false;
    return *this;
  }
  Separate();
  out_ += NumberText(value, '.');
  return *this;
}

ItemWriter& ItemWriter::Single(float value) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
  if (!std::isfinite(value) || r.ec != std::errc()) {
    ok_ = false;
    return *this;
  }
  Separate();
  out_.append(buf, r.ptr);
  return *this;
}

ItemWriter& ItemWriter::Int(long long value) {
  Separate();
  out_ += std::to_string(value);
  return *this;
}

ItemWriter& ItemWriter::EndLine() {
  out_ += "\r\n";
  line_started_ = false;
  return *this;
}

namespace {

using Bytes = std::shared_ptr<const std::string>;

detail::ReadOnceState* gReadOnce = nullptr;

// The files read in runs, kept from one run to the next with the stamp each
// had when it was read: a later run takes the bytes from here while the stamp
// is the same, and reads the file anew once it differs.
struct KeptFile {
  FileStamp stamp;
  Bytes content;
};

std::map<std::string, KeptFile>& KeptBetweenRuns() {
  static std::map<std::string, KeptFile> files;
  return files;
}

// A file's times are stamped from a clock that moves in steps (a few
// milliseconds on most disks, two seconds on some), so a file rewritten in the
// step in which it was read, to the same size, would keep its stamp. Only a
// file whose last change lies further back than the coarsest step when it is
// read is kept by its stamp; a newer one is read from the disk by every run
// until it is that old.
constexpr std::int64_t kSettledNs = 2'000'000'000;

bool Settled(const FileStamp& stamp) {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  const std::int64_t nowNs = static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
  return nowNs - std::max(stamp.modifiedNs, stamp.changedNs) > kSettledNs;
}

// The bytes kept for a file, unless the file is larger than `limit` (-4).
int TakeKept(const Bytes& kept, Bytes& content, std::uintmax_t limit) {
  if (kept->size() > limit) {
    content = std::make_shared<const std::string>();
    return -4;
  }
  content = kept;
  return 0;
}

std::function<void(const std::string&)>& ReadObserver() {
  static std::function<void(const std::string&)> observer;
  return observer;
}

int ReadFromDisk(const std::string& path, std::string& content, std::uintmax_t limit);

}  // namespace

namespace detail {

ReadOnceState* ReadOnce() {
  return gReadOnce;
}

}  // namespace detail

ReadOnceScope::ReadOnceScope() {
  if (gReadOnce) return;
  state_ = std::make_unique<detail::ReadOnceState>();
  gReadOnce = state_.get();
}

ReadOnceScope::~ReadOnceScope() {
  if (state_) gReadOnce = nullptr;
}

void ForgetEarlierRuns() {
  KeptBetweenRuns().clear();
}

void SetFileReadObserver(std::function<void(const std::string& path)> observer) {
  ReadObserver() = std::move(observer);
}

namespace {

// ReadWholeFile while a ReadOnceScope lives.
int ReadInRun(const std::string& path, Bytes& content, std::uintmax_t limit) {
  auto& files = gReadOnce->files;
  if (const auto kept = files.find(path); kept != files.end())
    return TakeKept(kept->second, content, limit);
  // A file that a run before this one read, and whose stamp is still the one
  // it had then, has the bytes read then.
  const std::string real = ResolvePath(path);
  FileStamp stamp;
  const bool stamped = StampOfFile(real, stamp);
  auto& between = KeptBetweenRuns();
  if (const auto kept = between.find(real); kept != between.end()) {
    if (stamped && kept->second.stamp == stamp) {
      files.emplace(path, kept->second.content);
      return TakeKept(kept->second.content, content, limit);
    }
    between.erase(kept);
  }
  const bool settled = stamped && Settled(stamp);
  std::string read;
  const int rc = ReadFromDisk(path, read, limit);
  content = std::make_shared<const std::string>(std::move(read));
  if (rc != 0) return rc;
  files.emplace(path, content);
  if (settled) {
    // The runs look at a few dozen files; a bound keeps a long session of
    // other folders from growing the store without end.
    if (between.size() >= 256) between.clear();
    between[real] = KeptFile{stamp, content};
  }
  return 0;
}

}  // namespace

int ReadWholeFile(const std::string& path, std::string& content, std::uintmax_t limit) {
  if (!gReadOnce) return ReadFromDisk(path, content, limit);
  Bytes bytes;
  const int rc = ReadInRun(path, bytes, limit);
  content = *bytes;
  return rc;
}

int ReadWholeFile(const std::string& path, std::shared_ptr<const std::string>& content,
                  std::uintmax_t limit) {
  if (gReadOnce) return ReadInRun(path, content, limit);
  std::string read;
  const int rc = ReadFromDisk(path, read, limit);
  content = std::make_shared<const std::string>(std::move(read));
  return rc;
}

namespace {

int ReadFromDisk(const std::string& path, std::string& content, std::uintmax_t limit) {
  content.clear();
  const std::string real = ResolvePath(path);
  if (!FileExists(real)) {
    // A pipe, a device or a socket is there but is no file that can be read
    // whole (and opening a pipe would wait for a writer): it cannot be
    // opened, which is not the same as not being found.
    struct stat other {};
    if (::stat(real.c_str(), &other) == 0 && !S_ISDIR(other.st_mode)) return -3;
    return -2;
  }
  const int fd = ::open(real.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return -3;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return -3;
  }
  const bool sized = st.st_size >= 0;
  if (sized && static_cast<std::uintmax_t>(st.st_size) > limit) {
    ::close(fd);
    return -4;
  }
  if (sized) content.reserve(static_cast<std::size_t>(std::min<std::uintmax_t>(st.st_size, limit)));
  // Never more than the limit, also from a file that grows while it is read.
  int rc = 0;
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n < 0) rc = -3;
      break;
    }
    if (content.size() + static_cast<std::size_t>(n) > limit) {
      rc = -4;
      break;
    }
    content.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  if (const auto& observer = ReadObserver()) observer(real);
  if (rc != 0) {
    content.clear();
    return rc;
  }
  if (content.compare(0, 3, "\xEF\xBB\xBF") == 0) content.erase(0, 3);
  return 0;
}

}  // namespace

int OpenItemFile(const std::string& path, ItemReader& reader, std::uintmax_t limit) {
  if (Trim(path).empty()) return -1;
  std::string content;
  const int rc = ReadWholeFile(path, content, limit);
  if (rc != 0) return rc;
  reader = ItemReader(std::move(content));
  return 0;
}

bool WriteWholeFile(const std::string& path, const std::string& content) {
  return ReplaceFileSafely(path, content) == 0;
}

namespace {

// The file a path names once every symbolic link on its last part is
// followed; the path itself when it is no link or names nothing yet. Empty
// for a loop of links.
std::string FollowLinks(std::string path) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    std::string to(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
    const ssize_t n = ::readlink(path.c_str(), to.data(), to.size());
    if (n < 0 || static_cast<std::size_t>(n) >= to.size()) return {};
    to.resize(static_cast<std::size_t>(n));
    path = to.front() == '/' ? to : ParentFolder(path) + to;
  }
  return {};
}

WriteCall gWrite = ::write;

// 0 when the whole content is written, else the error that stopped it.
int WriteAll(int fd, const std::string& content) {
  std::size_t done = 0;
  while (done < content.size()) {
    const ssize_t n = gWrite(fd, content.data() + done, content.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno != 0 ? errno : EIO;
    if (n == 0) return EIO;
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

// What a failure while writing is reported as: a full disk (or a used-up
// quota) says so, a folder that takes no file says so, the rest is a write
// that failed.
int WriteFailure(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
      return kDiskFull;
    case EROFS:
    case EACCES:
    case EPERM:
      return kFolderNotWritable;
    default:
      return -7;
  }
}

// The rename is only lasting once the folder is on the disk too. A file
// system that cannot flush a folder still has the new file in place.
void SyncFolder(const std::string& file) {
  std::string folder = ParentFolder(file);
  if (folder.empty()) folder = ".";
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

constexpr char kScratchEnd[] = ".kalve-tmp";

// The scratch files this program is writing now, by full path. A cleaner
// of a folder's leftovers passes them by: one of them may not hold its lock
// yet.
std::mutex gOpenScratchLock;
std::set<std::string> gOpenScratch;

void MarkInUse(const std::string& path) {
  std::lock_guard<std::mutex> hold(gOpenScratchLock);
  gOpenScratch.insert(path);
}

void UnmarkInUse(const std::string& path) {
  std::lock_guard<std::mutex> hold(gOpenScratchLock);
  gOpenScratch.erase(path);
}

bool IsOpenScratch(const std::string& path) {
  std::lock_guard<std::mutex> hold(gOpenScratchLock);
  return gOpenScratch.count(path) != 0;
}

// The process id in a scratch name of ScratchName's form
// (".<pid>-<count>-<12 digits>.kalve-tmp", all hexadecimal); -1 for any
// other name.
long ScratchOwner(const std::string& name) {
  const std::size_t endLength = sizeof kScratchEnd - 1;
  if (name.size() <= endLength + 1 || name[0] != '.' ||
      name.compare(name.size() - endLength, endLength, kScratchEnd) != 0)
    return -1;
  const std::string body = name.substr(1, name.size() - 1 - endLength);
  const std::size_t first = body.find('-');
  const std::size_t second = first == std::string::npos ? first : body.find('-', first + 1);
  if (second == std::string::npos || body.size() - second - 1 != 12) return -1;
  const auto hex = [](const std::string& digits) {
    if (digits.empty() || digits.size() > 16) return false;
    return std::all_of(digits.begin(), digits.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
  };
  const std::string pid = body.substr(0, first);
  if (!hex(pid) || !hex(body.substr(first + 1, second - first - 1)) ||
      !hex(body.substr(second + 1)))
    return -1;
  long value = 0;
  const auto [end, ec] = std::from_chars(pid.data(), pid.data() + pid.size(), value, 16);
  if (ec != std::errc() || end != pid.data() + pid.size() || value <= 0 || value > 0x7FFFFFFF)
    return -1;
  return value;
}

// Whether a process of that id may still be running here. One that this
// user may not signal is running too; only "no such process" says it ended.
bool ProcessMayRun(long pid) {
  if (pid == static_cast<long>(::getpid())) return true;
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}

// A writer still under way holds the lock of its scratch file and writes to
// it; one that has not written for this long has stopped.
constexpr time_t kScratchQuiet = 60;

// A scratch name of its own in `folder`: short, so that a target name of
// the longest length a folder takes still has its scratch file, and hidden,
// so that a file list never offers it. Two writers at once, in one program
// or two, never share one.
std::string ScratchName(const std::string& folder) {
  static std::atomic<unsigned> counter{0};
  static const unsigned long long seed = [] {
    std::random_device device;
    return (static_cast<unsigned long long>(device()) << 32) ^ device();
  }();
  const unsigned n = counter.fetch_add(1);
  const unsigned long long mix =
      seed ^ (static_cast<unsigned long long>(::getpid()) << 20) ^ (n * 0x9E3779B97F4A7C15ull) ^
      static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
  char name[64];
  std::snprintf(name, sizeof name, ".%lx-%x-%012llx%s", static_cast<long>(::getpid()), n,
                mix & 0xFFFFFFFFFFFFull, kScratchEnd);
  return folder + name;
}

}  // namespace

int ReplaceFileSafely(const std::string& path, const std::string& content) {
  if (path.empty()) return -6;
  const std::string target = FollowLinks(path);
  if (target.empty()) return -6;
  struct stat st {};
  const bool exists = ::stat(target.c_str(), &st) == 0;
  if (exists) {
    if (!S_ISREG(st.st_mode)) return -6;
    // The mode bits first: the superuser may write any file, but a file that
    // its owner made read-only is not to be replaced by a save either.
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return -6;
    if (::access(target.c_str(), W_OK) != 0) return errno == EROFS ? kFolderNotWritable : -6;
  }
  // The new content takes the old file's place from a scratch file in the
  // same folder; the folder must take one, whoever the user is.
  const std::string folder = ParentFolder(target);
  struct stat fst {};
  if (::stat(folder.empty() ? "." : folder.c_str(), &fst) != 0 || !S_ISDIR(fst.st_mode)) return -6;
  if ((fst.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return kFolderNotWritable;
  // A name longer than the folder takes can never be created.
  if (NameTooLong(target)) return -6;
  // What saves stopped part-way left here goes first: it may be the room
  // this save needs.
  RemoveDeadScratchFiles(folder);
  ScratchFile scratch(folder, 0666);
  if (!scratch.IsOpen()) {
    const int made = scratch.Error();
    if (made == EACCES || made == EPERM || made == EROFS) return kFolderNotWritable;
    if (made == ENOSPC || made == EDQUOT) return kDiskFull;
    return -6;
  }
  const int fd = scratch.Descriptor();
  int error = 0;
  if (exists) {
    // Keep the owner where this user may, and the mode always.
    if (::fchown(fd, st.st_uid, st.st_gid) != 0) {
    }
    if (::fchmod(fd, st.st_mode & 07777) != 0) error = errno;
  }
  if (error == 0) error = WriteAll(fd, content);
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (const int closed = scratch.Close(); closed != 0 && error == 0) error = closed;
  if (error == 0 && ::rename(scratch.Path().c_str(), target.c_str()) != 0) error = errno;
  // A save that failed leaves no scratch file: it goes with `scratch`.
  if (error != 0) return WriteFailure(error);
  scratch.Keep();
  SyncFolder(target);
  return 0;
}

ScratchFile::ScratchFile(const std::string& folder, mode_t mode) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = ScratchName(folder);
    // Known as in use before it exists, so that no cleaner takes it for a
    // leftover before it is locked.
    MarkInUse(name);
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0) {
      path_ = std::move(name);
      fd_ = fd;
      // The lock tells a cleaner elsewhere that this file is in use. A file
      // system without locks still writes.
      ::flock(fd_, LOCK_EX | LOCK_NB);
      return;
    }
    error_ = errno;
    UnmarkInUse(name);
    if (error_ != EEXIST && error_ != EINTR) return;
  }
}

ScratchFile::~ScratchFile() {
  if (path_.empty()) return;
  // Unnamed before it is unlocked: a cleaner never sees it unheld.
  if (!keep_) ::unlink(path_.c_str());
  if (fd_ >= 0) ::close(fd_);
  UnmarkInUse(path_);
}

int ScratchFile::Close() {
  if (fd_ < 0) return 0;
  const int closed = ::close(fd_);
  fd_ = -1;
  return closed == 0 ? 0 : errno;
}

// A file is left alone unless every sign says its writer has ended: it is
// no scratch file of this program's own in progress, the process named in it
// is gone (a process of this id that runs may be that writer, or another
// program that got the id again: either way the file stays), nobody holds
// its lock (a writer on another machine sharing the folder does), and it has
// not been written for a minute. A file of this program's own id is judged
// by the other signs: it comes from an earlier program that had the same id.
void RemoveDeadScratchFiles(const std::string& folder) {
  const std::string where = folder.empty() ? "." : folder;
  DIR* dir = ::opendir(where.c_str());
  if (!dir) return;
  std::vector<std::string> dead;
  const long self = static_cast<long>(::getpid());
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    const long owner = ScratchOwner(name);
    if (owner < 0) continue;
    if (owner != self && ProcessMayRun(owner)) continue;
    dead.push_back(name);
  }
  ::closedir(dir);

  for (const std::string& name : dead) {
    const std::string path = folder + name;
    if (IsOpenScratch(path)) continue;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st {};
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    const time_t now = ::time(nullptr);
    // A time ahead of this clock (another machine's) counts as now.
    const bool quiet = regular && st.st_mtime <= now && now - st.st_mtime >= kScratchQuiet;
    if (quiet && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      // Still the same file under that name: then it goes.
      struct stat named {};
      if (::lstat(path.c_str(), &named) == 0 && named.st_ino == st.st_ino &&
          named.st_dev == st.st_dev)
        ::unlink(path.c_str());
    }
    ::close(fd);
  }
}

WriteCall SetWriteCallForTesting(WriteCall call) {
  const WriteCall previous = gWrite;
  gWrite = call ? call : ::write;
  return previous;
}

}  // namespace rt
