#include "runtime/item_stream.h"

#include <gtest/gtest.h>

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

}  // namespace
