#include "runtime/text.h"

#include <gtest/gtest.h>

#include "runtime/files.h"
#include "support/temp_dir.h"

namespace {

// Two full-width characters and one ASCII letter.
const std::string kWideWide1 =
    "\xE3\x83\xA2\xE3\x83\xBC"
    "A";

TEST(ByteLength, CountsWideCharactersAsTwo) {
  EXPECT_EQ(rt::ByteLen(kWideWide1), 5);
  EXPECT_EQ(rt::ByteLen(""), 0);
  EXPECT_EQ(rt::ByteLen("\xC2\xB5m"), 2);  // micro sign is narrow
  EXPECT_EQ(rt::LeftBytes(kWideWide1, 4), "\xE3\x83\xA2\xE3\x83\xBC");
  EXPECT_EQ(rt::LeftBytes(kWideWide1, 3), "\xE3\x83\xA2");  // never half a character
  EXPECT_EQ(rt::LeftBytes("abc", 10), "abc");
  EXPECT_EQ(rt::MidBytes(kWideWide1, 0, 2), kWideWide1);
  EXPECT_EQ(rt::MidBytes(kWideWide1, 3, 0),
            "\xE3\x83\xBC"
            "A");
  EXPECT_EQ(rt::MidBytes("abcdef", 2, 3), "bcd");
  EXPECT_EQ(rt::CharCount(kWideWide1), 3u);
  EXPECT_EQ(rt::MidChars("abcdef", 2, 2), "bc");
}

// The count aligns every result line of a run; it must split a text exactly
// as the characters of MidChars do, broken sequences included.
TEST(CharacterCount, SplitsAsTheCharactersDo) {
  const struct {
    std::string text;
    std::size_t count;
  } cases[] = {
      {"", 0},
      {"kg\xC2\xB7m\xC2\xB2", 5},   // two-byte middle dot and square
      {"\xF0\x9F\x94\xA7x", 2},     // four-byte character
      {"\xE3\x83", 2},              // a sequence cut at the end
      {"\xE3\x41\x42", 3},          // a lead byte without its followers
      {"\x80\xBF", 2},              // stray continuation bytes
      {"\xF8\x80\x80\x80\x80", 5},  // no UTF-8 lead byte
      {"a\xC2", 2},                 // a two-byte lead at the very end
  };
  for (const auto& c : cases) {
    EXPECT_EQ(rt::CharCount(c.text), c.count) << c.text;
    EXPECT_EQ(rt::CharCount(c.text), rt::Characters(c.text).size()) << c.text;
  }
}

TEST(CaseInsensitive, ReplacesEveryOccurrenceAsWritten) {
  EXPECT_EQ(rt::ReplaceNoCase("Motor and MOTOR and motorway", "motor", "linear motor"),
            "linear motor and linear motor and linear motorway");
  EXPECT_EQ(rt::ReplaceNoCase("aaa", "aa", "b"), "ba");
  EXPECT_EQ(rt::ReplaceNoCase("abc", "", "x"), "abc");
  EXPECT_EQ(rt::Trim("  a b  "), "a b");
}

TEST(DataFolderLookup, FindsAFileInAnyLetterCase) {
  testing_support::TempDir dir;
  dir.Write("MAINFRM.CHR", "1,\"x\"");
  EXPECT_TRUE(rt::FileExists(dir.Path() + "mainfrm.chr"));
  EXPECT_TRUE(rt::FileExists(dir.Path() + "MainFrm.Chr"));
  EXPECT_FALSE(rt::FileExists(dir.Path() + "subfrm.chr"));
  EXPECT_FALSE(rt::FileExists(dir.Path()));  // a folder is not a file
  EXPECT_EQ(rt::WithTrailingSlash("/a"), "/a/");
  EXPECT_EQ(rt::WithTrailingSlash("/a/"), "/a/");
}

}  // namespace
