#include "runtime/item_stream.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <thread>
#include <vector>

#include "support/temp_dir.h"

namespace {

std::vector<std::string> AllItems(const std::string& content) {
  rt::ItemReader r(content);
  std::vector<std::string> out;
  std::string item;
  while (r.Next(item)) out.push_back(item);
  return out;
}

TEST(ItemReader, CommasAndLineEndsSeparateItemsAlike) {
  using V = std::vector<std::string>;
  EXPECT_EQ(AllItems("1,\"a, b\"\r\n2,\"c\"\r\n"), (V{"1", "a, b", "2", "c"}));
  EXPECT_EQ(AllItems("1\n\"a\"\n2\n\"c\""), (V{"1", "a", "2", "c"}));
  EXPECT_EQ(AllItems("  7 ,  plain text  ,\"\"\r\n"), (V{"7", "plain text", ""}));
  EXPECT_EQ(AllItems("1,,3"), (V{"1", "", "3"}));
  EXPECT_EQ(AllItems("1,\r\n2"), (V{"1", "2"}));
  EXPECT_EQ(AllItems("\r\n\r\n1\r\n\r\n"), (V{"1"}));
  EXPECT_EQ(AllItems("\"quoted\"junk,2"), (V{"quoted", "2"}));
  EXPECT_EQ(AllItems(""), V{});
}

TEST(ItemReader, NumbersFailOnTextsThatAreNotNumbers) {
  rt::ItemReader r("12,abc,40000,1.5,2.5");
  int16_t i = 0;
  EXPECT_TRUE(r.ReadI16(i));
  EXPECT_EQ(i, 12);
  EXPECT_FALSE(r.ReadI16(i));  // abc
  EXPECT_FALSE(r.ReadI16(i));  // does not fit 16 bits
  double d = 0;
  EXPECT_TRUE(r.ReadDouble(d));
  EXPECT_DOUBLE_EQ(d, 1.5);
  EXPECT_TRUE(r.ReadI16(i));
  EXPECT_EQ(i, 2);             // halves to even
  EXPECT_FALSE(r.ReadI16(i));  // past the end
  EXPECT_TRUE(r.AtEnd());
}

TEST(ItemWriter, WritesWhatTheReaderTakesBack) {
  rt::ItemWriter w;
  w.String("a, b").Number(1.25).Int(-3).EndLine().String("").EndLine();
  EXPECT_EQ(w.Text(), "\"a, b\",1.25,-3\r\n\"\"\r\n");
  EXPECT_EQ(AllItems(w.Text()), (std::vector<std::string>{"a, b", "1.25", "-3", ""}));
}

TEST(ItemWriter, NoTextItemCanMoveTheItemsAfterIt) {
  rt::ItemWriter w;
  w.String("Lead 1/2\", 2 axes")
      .String("two\r\nlines")
      .String("\xE5\x85\xA8\xE8\xA7\x92\xEF\xBC\x8C text")  // double-width, full-width comma
      .Int(7)
      .EndLine()
      .String("\"")
      .EndLine();
  EXPECT_EQ(AllItems(w.Text()),
            (std::vector<std::string>{"Lead 1/2', 2 axes", "two  lines",
                                      "\xE5\x85\xA8\xE8\xA7\x92\xEF\xBC\x8C text", "7", "'"}));
  EXPECT_TRUE(w.Ok());
}

TEST(ItemWriter, ANumberWithoutATextSpoilsTheContent) {
  rt::ItemWriter w;
  w.Single(0.1f).Number(-2.5);
  EXPECT_EQ(w.Text(), "0.1,-2.5");
  EXPECT_TRUE(w.Ok());
  rt::ItemWriter nan, inf;
  nan.Number(std::nan(""));
  inf.Single(INFINITY);
  EXPECT_FALSE(nan.Ok());
  EXPECT_FALSE(inf.Ok());
}

TEST(WholeFile, ReportsMissingFilesAndStripsTheMark) {
  testing_support::TempDir dir;
  std::string content;
  EXPECT_EQ(rt::ReadWholeFile(dir.Path() + "none.dat", content), -2);
  dir.Write("Data.DAT",
            "\xEF\xBB\xBF"
            "1,2");
  EXPECT_EQ(rt::ReadWholeFile(dir.Path() + "data.dat", content), 0);  // any letter case
  EXPECT_EQ(content, "1,2");
  EXPECT_TRUE(rt::WriteWholeFile(dir.Path() + "out.txt", "x\r\n"));
  EXPECT_FALSE(rt::WriteWholeFile(dir.Path() + "no/such/folder/out.txt", "x"));
}

TEST(WholeFile, AFileAboveTheLimitIsRefusedBeforeItIsRead) {
  testing_support::TempDir dir;
  const std::string path = dir.Write("huge.kdf", "");
  std::filesystem::resize_file(path, rt::kUserFileLimit + 1);  // sparse: nothing to read
  std::string content = "stale";
  EXPECT_EQ(rt::ReadWholeFile(path, content, rt::kUserFileLimit), -4);
  EXPECT_EQ(content, "");
  rt::ItemReader in;
  EXPECT_EQ(rt::OpenItemFile(path, in, rt::kUserFileLimit), -4);
  dir.Write("small.kdf", "1,2");
  EXPECT_EQ(rt::ReadWholeFile(dir.Path() + "small.kdf", content, 3), 0);
  EXPECT_EQ(rt::ReadWholeFile(dir.Path() + "small.kdf", content, 2), -4);
}

// A pipe (or a device) of that name is there but cannot be opened as a file:
// "cannot be opened", not "not found", and the read never waits for a writer.
TEST(ReadWholeFile, APipeIsThereButCannotBeOpened) {
  testing_support::TempDir dir;
  const std::string pipe = dir.Path() + "axis.KDF";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  std::string content = "stale";
  EXPECT_EQ(rt::ReadWholeFile(pipe, content), -3);
  EXPECT_EQ(content, "");
  rt::ItemReader in;
  EXPECT_EQ(rt::OpenItemFile(pipe, in), -3);
  EXPECT_EQ(rt::ReadWholeFile("/dev/null", content), -3);
  // A folder and a missing name are not found.
  EXPECT_EQ(rt::ReadWholeFile(dir.Path(), content), -2);
  EXPECT_EQ(rt::ReadWholeFile(dir.Path() + "missing.KDF", content), -2);
}

namespace fs = std::filesystem;

class ReplaceFile : public ::testing::Test {
 protected:
  static std::string Bytes(const std::string& path) {
    std::string content;
    rt::ReadWholeFile(path, content);
    return content;
  }
  static mode_t Mode(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 07777;
  }
  bool NoTemporaryLeft() const {
    for (const auto& e : fs::recursive_directory_iterator(dir.Path()))
      if (e.path().string().find(".kalve-tmp") != std::string::npos) return false;
    return true;
  }
  testing_support::TempDir dir;
};

TEST_F(ReplaceFile, AReadOnlyTargetIsRefusedAndKept) {
  // The mode decides, not whether the file can be opened: the superuser could.
  const std::string path = dir.Write("plan.kdf", "previous");
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  EXPECT_EQ(rt::ReplaceFileSafely(path, "new"), -6);
  EXPECT_EQ(Bytes(path), "previous");
  EXPECT_EQ(Mode(path), 0444u);
  // Through a link as well.
  fs::create_symlink("plan.kdf", dir.Path() + "link.kdf");
  EXPECT_EQ(rt::ReplaceFileSafely(dir.Path() + "link.kdf", "new"), -6);
  EXPECT_EQ(Bytes(path), "previous");
  EXPECT_TRUE(NoTemporaryLeft());
}

TEST_F(ReplaceFile, ALinkIsWrittenThroughAndTheTargetKeepsItsMode) {
  const std::string target = dir.Write("real/plan.kdf", "old");
  ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
  fs::create_symlink("real/plan.kdf", dir.Path() + "link.kdf");           // relative
  fs::create_symlink(dir.Path() + "link.kdf", dir.Path() + "chain.kdf");  // to a link
  EXPECT_EQ(rt::ReplaceFileSafely(dir.Path() + "link.kdf", "first"), 0);
  EXPECT_EQ(rt::ReplaceFileSafely(dir.Path() + "chain.kdf", "second"), 0);
  EXPECT_TRUE(fs::is_symlink(dir.Path() + "link.kdf"));
  EXPECT_TRUE(fs::is_symlink(dir.Path() + "chain.kdf"));
  EXPECT_EQ(Bytes(target), "second");
  EXPECT_EQ(Mode(target), 0640u);
  EXPECT_TRUE(NoTemporaryLeft());
}

TEST_F(ReplaceFile, NewFilesFoldersAndLoops) {
  EXPECT_EQ(rt::ReplaceFileSafely(dir.Path() + "new.kdf", "n"), 0);
  EXPECT_EQ(Bytes(dir.Path() + "new.kdf"), "n");
  fs::create_directory(dir.Path() + "folder.kdf");
  EXPECT_EQ(rt::ReplaceFileSafely(dir.Path() + "folder.kdf", "n"), -6);
  fs::create_symlink("b.kdf", dir.Path() + "a.kdf");
  fs::create_symlink("a.kdf", dir.Path() + "b.kdf");
  EXPECT_EQ(rt::ReplaceFileSafely(dir.Path() + "a.kdf", "n"), -6);
  // A link to a file not there yet makes the file, as saving through it should.
  fs::create_symlink("later.kdf", dir.Path() + "pending.kdf");
  EXPECT_EQ(rt::ReplaceFileSafely(dir.Path() + "pending.kdf", "n"), 0);
  EXPECT_EQ(Bytes(dir.Path() + "later.kdf"), "n");
  EXPECT_TRUE(fs::is_symlink(dir.Path() + "pending.kdf"));
  EXPECT_TRUE(NoTemporaryLeft());
}

// Two saves of one file at the same time (two windows, or two programs)
// each tell the truth: both succeed, and the file holds one of them whole.
TEST_F(ReplaceFile, TwoSavesOfOneFileAtOnceBothSucceedAndOneStandsWhole) {
  const std::string path = dir.Write("shared.kdf", "old");
  const std::string a(4096, 'a'), b(4096, 'b');
  std::atomic<bool> go{false};
  std::vector<int> failures[2];
  auto saver = [&](int who, const std::string& content) {
    while (!go) std::this_thread::yield();
    for (int i = 0; i < 200; ++i)
      if (const int rc = rt::ReplaceFileSafely(path, content); rc != 0) failures[who].push_back(rc);
  };
  std::thread first(saver, 0, a), second(saver, 1, b);
  go = true;
  first.join();
  second.join();
  EXPECT_TRUE(failures[0].empty()) << failures[0].size() << " saves reported failed, first "
                                   << (failures[0].empty() ? 0 : failures[0].front());
  EXPECT_TRUE(failures[1].empty()) << failures[1].size() << " saves reported failed";
  const std::string last = Bytes(path);
  EXPECT_TRUE(last == a || last == b);
  EXPECT_TRUE(NoTemporaryLeft());
}

// A name as long as a folder takes one saves, new and again over itself; a
// longer one cannot be created.
TEST_F(ReplaceFile, ANameOfTheLongestLengthSaves) {
  const std::string longest = dir.Path() + std::string(251, 'n') + ".KDF";
  EXPECT_EQ(rt::ReplaceFileSafely(longest, "first"), 0);
  EXPECT_EQ(rt::ReplaceFileSafely(longest, "second"), 0);
  EXPECT_EQ(Bytes(longest), "second");
  const std::string tooLong = dir.Path() + std::string(252, 'n') + ".KDF";
  EXPECT_EQ(rt::ReplaceFileSafely(tooLong, "x"), -6);
  EXPECT_TRUE(NoTemporaryLeft());
}

// A folder that takes no new file (by its mode, whoever the user is) is
// reported as such, for a new file and for one that is there and writable,
// which is kept.
TEST_F(ReplaceFile, AFolderThatTakesNoFileIsReportedAsNotWritable) {
  const std::string there = dir.Write("locked/plan.kdf", "previous");
  const std::string folder = dir.Path() + "locked";
  ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
  EXPECT_EQ(rt::ReplaceFileSafely(there, "new"), rt::kFolderNotWritable);
  EXPECT_EQ(rt::ReplaceFileSafely(folder + "/new.kdf", "new"), rt::kFolderNotWritable);
  ::chmod(folder.c_str(), 0755);
  EXPECT_EQ(Bytes(there), "previous");
  EXPECT_FALSE(fs::exists(folder + "/new.kdf"));
  EXPECT_TRUE(NoTemporaryLeft());
  EXPECT_EQ(rt::ReplaceFileSafely(there, "new"), 0);
}

// A scratch file's name as a save of process `pid` gives it.
std::string ScratchOf(long pid, unsigned n = 0) {
  char name[64];
  std::snprintf(name, sizeof name, ".%lx-%x-%012llx.kalve-tmp", pid, n, 0xABCDEF012345ull);
  return name;
}

// The id of a process that has ended.
long EndedProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

// Sets a file's time of last writing an hour back: a save that stopped then.
void LastWrittenAnHourAgo(const std::string& path) {
  struct timespec times[2];
  times[0].tv_sec = times[1].tv_sec = ::time(nullptr) - 3600;
  times[0].tv_nsec = times[1].tv_nsec = 0;
  ::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW);
}

// A save killed while it wrote leaves its scratch file; the next save into
// that folder, once the killed one has been quiet a while, removes it and
// leaves nothing of its own.
TEST_F(ReplaceFile, TheScratchFileOfAKilledSaveGoesWithTheNextSave) {
  const std::string path = dir.Write("plan.kdf", "previous");
  const pid_t child = ::fork();
  if (child == 0) {
    // Half the bytes, then the program is killed.
    rt::SetWriteCallForTesting([](int fd, const void* data, std::size_t size) -> ssize_t {
      const ssize_t n = ::write(fd, data, size / 2);
      ::kill(::getpid(), SIGKILL);
      return n;
    });
    rt::ReplaceFileSafely(path, std::string(1 << 20, 'x'));
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  const std::string left = dir.Path() + ScratchOf(child).substr(0, ScratchOf(child).find('-') + 1);
  std::vector<std::string> leftovers;
  for (const auto& e : fs::directory_iterator(dir.Path()))
    if (e.path().filename().string().find(".kalve-tmp") != std::string::npos)
      leftovers.push_back(e.path().string());
  ASSERT_EQ(leftovers.size(), 1u);
  EXPECT_EQ(leftovers[0].rfind(left, 0), 0u) << leftovers[0];
  EXPECT_EQ(Bytes(path), "previous");

  LastWrittenAnHourAgo(leftovers[0]);
  EXPECT_EQ(rt::ReplaceFileSafely(path, "new"), 0);
  EXPECT_EQ(Bytes(path), "new");
  EXPECT_TRUE(NoTemporaryLeft());
}

// A save removes a leftover only when every sign says its save has ended;
// whatever may belong to a save under way, here or elsewhere, stays.
TEST_F(ReplaceFile, OnlyTheLeftoversOfSavesThatEndedAreRemoved) {
  const long ended = EndedProcess();
  const long running = static_cast<long>(::getppid());
  const long self = static_cast<long>(::getpid());
  enum class Kind { File, Folder, Link };
  const struct Case {
    const char* what;
    std::string name;
    bool old;     // last written an hour ago
    bool locked;  // held open and locked, as a save in progress holds it
    Kind kind;
    bool stays;
  } cases[] = {
      {"a save that ended", ScratchOf(ended, 1), true, false, Kind::File, false},
      {"an earlier program of this id", ScratchOf(self, 0x7fff), true, false, Kind::File, false},
      {"written a moment ago", ScratchOf(ended, 2), false, false, Kind::File, true},
      {"its process runs", ScratchOf(running, 3), true, false, Kind::File, true},
      {"this program's save under way", ScratchOf(self, 0x7ffe), true, true, Kind::File, true},
      {"locked by a save elsewhere", ScratchOf(ended, 4), true, true, Kind::File, true},
      {"a folder of that name", ScratchOf(ended, 5), true, false, Kind::Folder, true},
      {"a link of that name", ScratchOf(ended, 6), true, false, Kind::Link, true},
      {"not hidden", ScratchOf(ended, 7).substr(1), true, false, Kind::File, true},
      {"another ending", ScratchOf(ended, 8) + "~", true, false, Kind::File, true},
      {"a short last part", "." + std::to_string(ended) + "-1-abc.kalve-tmp", true, false,
       Kind::File, true},
      {"no process id", ".-1-abcdef012345.kalve-tmp", true, false, Kind::File, true},
  };
  const std::string linked = dir.Write("linked.txt", "kept");
  std::vector<int> held;
  for (const Case& c : cases) {
    const std::string path = dir.Path() + c.name;
    if (c.kind == Kind::Folder)
      fs::create_directory(path);
    else if (c.kind == Kind::Link)
      fs::create_symlink(linked, path);
    else
      dir.Write(c.name, "part of a save");
    if (c.locked) {
      const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
      ASSERT_GE(fd, 0);
      ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
      held.push_back(fd);
    }
    if (c.old) LastWrittenAnHourAgo(path);
  }

  EXPECT_EQ(rt::ReplaceFileSafely(dir.Path() + "plan.kdf", "new"), 0);
  for (const Case& c : cases)
    EXPECT_EQ(fs::exists(fs::symlink_status(dir.Path() + c.name)), c.stays) << c.what;
  EXPECT_EQ(Bytes(linked), "kept");
  for (const int fd : held) ::close(fd);
}

// A scratch file that another writer fills by its name (a printer painting a
// PDF) is the program's own while it lives: a cleaner passes it by however
// old it looks, and it goes with its holder unless it took another name.
TEST_F(ReplaceFile, AScratchFileIsHeldWhileItLivesAndGoesWithIt) {
  std::string path;
  {
    rt::ScratchFile scratch(dir.Path(), 0600);
    ASSERT_TRUE(scratch.IsOpen()) << scratch.Error();
    path = scratch.Path();
    EXPECT_EQ(path.rfind(dir.Path(), 0), 0u);
    EXPECT_EQ(Mode(path), 0600u);
    ASSERT_EQ(::write(scratch.Descriptor(), "%PDF-", 5), 5);
    LastWrittenAnHourAgo(path);
    rt::RemoveDeadScratchFiles(dir.Path());
    EXPECT_EQ(Bytes(path), "%PDF-");
  }
  EXPECT_FALSE(fs::exists(path));
  {
    rt::ScratchFile scratch(dir.Path(), 0644);
    ASSERT_EQ(scratch.Close(), 0);
    ASSERT_EQ(::rename(scratch.Path().c_str(), (dir.Path() + "kept.pdf").c_str()), 0);
    scratch.Keep();
  }
  EXPECT_TRUE(fs::exists(dir.Path() + "kept.pdf"));
  EXPECT_TRUE(NoTemporaryLeft());
  // A folder that takes no file says why.
  rt::ScratchFile nowhere(dir.Path() + "no/such/", 0600);
  EXPECT_FALSE(nowhere.IsOpen());
  EXPECT_EQ(nowhere.Error(), ENOENT);
}

// A writer killed while it filled its scratch file leaves it; once it has
// been quiet a while the next cleaning of that folder removes it.
TEST_F(ReplaceFile, TheScratchFileOfAKilledWriterIsCleared) {
  const pid_t child = ::fork();
  if (child == 0) {
    rt::ScratchFile scratch(dir.Path(), 0600);
    if (::write(scratch.Descriptor(), "%PDF-1.4 half", 13) != 13) ::_exit(1);
    ::kill(::getpid(), SIGKILL);
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  std::vector<std::string> leftovers;
  for (const auto& e : fs::directory_iterator(dir.Path())) leftovers.push_back(e.path().string());
  ASSERT_EQ(leftovers.size(), 1u);
  const std::string mark = ScratchOf(child);
  EXPECT_EQ(leftovers[0].rfind(dir.Path() + mark.substr(0, mark.find('-') + 1), 0), 0u)
      << leftovers[0];
  // Just written: it may still be some writer's.
  rt::RemoveDeadScratchFiles(dir.Path());
  EXPECT_TRUE(fs::exists(leftovers[0]));
  LastWrittenAnHourAgo(leftovers[0]);
  rt::RemoveDeadScratchFiles(dir.Path());
  EXPECT_TRUE(NoTemporaryLeft());
}

// Writing played out on a full disk, or on a disk that fails.
ssize_t NoRoom(int, const void*, std::size_t) {
  errno = ENOSPC;
  return -1;
}
ssize_t NoQuota(int, const void*, std::size_t) {
  errno = EDQUOT;
  return -1;
}
ssize_t Broken(int, const void*, std::size_t) {
  errno = EIO;
  return -1;
}

// A disk without room (or a used-up quota) is reported as such, not as a
// write that failed for no reason; the file there stays and no scratch file
// is left.
TEST_F(ReplaceFile, AFullDiskIsReportedAsSuchAndTheFileIsKept) {
  const std::string path = dir.Write("plan.kdf", "previous");
  const struct {
    rt::WriteCall call;
    int result;
  } cases[] = {{NoRoom, rt::kDiskFull}, {NoQuota, rt::kDiskFull}, {Broken, -7}};
  for (const auto& c : cases) {
    rt::SetWriteCallForTesting(c.call);
    EXPECT_EQ(rt::ReplaceFileSafely(path, "new"), c.result);
    EXPECT_EQ(rt::ReplaceFileSafely(dir.Path() + "other.kdf", "new"), c.result);
    rt::SetWriteCallForTesting(nullptr);
    EXPECT_EQ(Bytes(path), "previous");
    EXPECT_FALSE(fs::exists(dir.Path() + "other.kdf"));
    EXPECT_TRUE(NoTemporaryLeft());
  }
  EXPECT_EQ(rt::ReplaceFileSafely(path, "new"), 0);
  EXPECT_EQ(Bytes(path), "new");
}

}  // namespace
