#include "runtime/read_once.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <thread>

#include "runtime/files.h"
#include "runtime/item_stream.h"
#include "support/temp_dir.h"

namespace {

using testing_support::TempDir;

// One run: every file read in one scope, with the files the run read from
// the disk counted.
class Runs : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::ForgetEarlierRuns();
    rt::SetFileReadObserver([this](const std::string& path) { ++fromDisk[path]; });
  }
  void TearDown() override {
    rt::SetFileReadObserver({});
    rt::ForgetEarlierRuns();
  }

  std::map<std::string, std::string> Run(const std::vector<std::string>& paths) {
    fromDisk.clear();
    rt::ReadOnceScope run;
    std::map<std::string, std::string> read;
    for (const std::string& path : paths) EXPECT_EQ(rt::ReadWholeFile(path, read[path]), 0) << path;
    return read;
  }

  static timespec Modified(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mtim;
  }
  static void SetModified(const std::string& path, const timespec& when) {
    const timespec times[2] = {when, when};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  }

  TempDir dir;
  std::map<std::string, int> fromDisk;
};

// A file is kept from one run to the next by its stamp once it is older than
// the steps of the disk's clock. A file rewritten to the same size keeps its
// size and can be given its old modification time back, and another file can
// be moved into its place: each is read anew.
TEST_F(Runs, AFileUnchangedSinceAnEarlierRunIsTakenFromItAndAChangedOneIsReadAnew) {
  const std::string same = dir.Write("same.dat", "1,2,3");
  const std::string rewritten = dir.Write("rewritten.dat", "4,5,6");
  const std::string replaced = dir.Write("replaced.dat", "7,8,9");
  std::this_thread::sleep_for(std::chrono::milliseconds(2100));
  const std::vector<std::string> all{same, rewritten, replaced};
  Run(all);
  EXPECT_EQ(fromDisk.size(), 3u);

  const timespec before = Modified(rewritten);
  dir.Write("rewritten.dat", "6,5,4");
  SetModified(rewritten, before);
  const std::string moved = dir.Write("moved.tmp", "9,8,7");
  SetModified(moved, Modified(replaced));
  ASSERT_EQ(std::rename(moved.c_str(), replaced.c_str()), 0);

  const auto read = Run(all);
  EXPECT_EQ(read.at(same), "1,2,3");
  EXPECT_EQ(read.at(rewritten), "6,5,4");
  EXPECT_EQ(read.at(replaced), "9,8,7");
  EXPECT_EQ(fromDisk, (std::map<std::string, int>{{rewritten, 1}, {replaced, 1}}));
}

// A file rewritten within the step of the disk's clock in which a run read
// it, to the same size, could keep its stamp: a file changed less than the
// coarsest step before a run reads it is read from the disk by every run,
// changed or not. (This one is stamped an hour ahead, so that the test does
// not hang on its own speed.)
TEST_F(Runs, AFileYoungerThanTheClockStepIsReadByEveryRun) {
  const std::string path = dir.Write("young.dat", "1,2,3");
  timespec ahead{};
  clock_gettime(CLOCK_REALTIME, &ahead);
  ahead.tv_sec += 3600;
  SetModified(path, ahead);
  EXPECT_EQ(Run({path}).at(path), "1,2,3");
  EXPECT_EQ(Run({path}).at(path), "1,2,3");
  EXPECT_EQ(fromDisk.at(path), 1);
  dir.Write("young.dat", "3,2,1");
  SetModified(path, ahead);
  EXPECT_EQ(Run({path}).at(path), "3,2,1");
  EXPECT_EQ(fromDisk.at(path), 1);
}

// A run sees the folder in one state: a file there when the run first looked
// stays there for it, and is gone for the next run.
TEST_F(Runs, ARunSeesTheFolderInOneState) {
  const std::string path = dir.Write("There.dat", "1");
  {
    rt::ReadOnceScope run;
    EXPECT_TRUE(rt::FileExists(dir.Path() + "there.dat"));
    EXPECT_EQ(rt::ResolvePath(dir.Path() + "there.dat"), path);
    std::filesystem::remove(path);
    EXPECT_TRUE(rt::FileExists(dir.Path() + "there.dat"));
    EXPECT_EQ(rt::ResolvePath(dir.Path() + "there.dat"), path);
  }
  EXPECT_FALSE(rt::FileExists(dir.Path() + "there.dat"));
}

}  // namespace
