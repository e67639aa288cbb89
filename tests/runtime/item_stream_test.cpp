#include "runtime/item_stream.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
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

}  // namespace
