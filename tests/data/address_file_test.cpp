// The inquiry sheet's address files: what is written reads back whole, the
// reader takes items whatever the lines, and a damaged or truncated file is
// a read error that leaves no part of a sheet behind.
#include "data/address_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "runtime/item_stream.h"
#include "support/temp_dir.h"

namespace {

using testing_support::TempDir;

// Every field carries a comma, so the writer must quote each one. Coment[4] is set but is not
// among the fifteen written texts, so it is absent after a round trip.
FaxSheetData Sample() {
  FaxSheetData s;
  for (int16_t n = 1; n <= kFaxFieldCount; ++n)
    FaxField(s, n) = "text " + std::to_string(n) + ", with a comma";
  s.FaxNo1 = "+49 30 1234-567";
  s.Name1 = "Jörg Müller";
  s.Coment[2] = "";
  s.Coment[4] = "never written";
  s.ContNo = "KTX-P52Q118";
  return s;
}

// Reading in binary keeps the CR LF line ends exactly as written.
std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(AddressFile, AWrittenFileReadsBackTheSameFifteenTexts) {
  TempDir dir;
  const std::string path = dir.Path() + "sheet.ADD";
  FaxSheetData sheet = Sample();
  // The blanks around the path are trimmed by the writer; 0 means the file was written.
  ASSERT_EQ(FileCtrls::WriteAddFile("  " + path + " ", sheet), 0);
  // Seven lines of quoted items, each ending in CR LF.
  const std::string text = Slurp(path);
  // The first line holds fields 1 to 4, each quoted, with the commas kept inside the quotes.
  EXPECT_EQ(
      text.substr(0, text.find("\r\n")),
      "\"+49 30 1234-567\",\"text 2, with a comma\",\"text 3, with a comma\",\"Jörg Müller\"");
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 7);
  EXPECT_NE(text.find("\r\n\"\"\r\n"), std::string::npos);  // the empty comment
  EXPECT_EQ(text.find("never written"), std::string::npos);

  FaxSheetData back;
  ASSERT_EQ(FileCtrls::ReadAddFile(path, back), 0);
  // The sheet equals the one read back only once the never-written comment is cleared.
  sheet.Coment[4].clear();
  EXPECT_EQ(back, sheet);
}

// What the readers of the sheet's files could not take back is written so
// that they can: a quote as an apostrophe, a control character as a blank.
TEST(AddressFile, TextsAreWrittenSoThatTheyReadBack) {
  TempDir dir;
  const std::string path = dir.Path() + "odd.ADD";
  FaxSheetData sheet;
  sheet.Title = "a \"quoted\" title";
  sheet.Company1 = std::string("tab\there, bell\x07");
  ASSERT_EQ(FileCtrls::WriteAddFile(path, sheet), 0);
  FaxSheetData back;
  ASSERT_EQ(FileCtrls::ReadAddFile(path, back), 0);
  EXPECT_EQ(back.Title, "a 'quoted' title");
  // The tab survives unchanged; only the bell becomes a blank.
  EXPECT_EQ(back.Company1, "tab\there, bell ");
}

// The fifteen items are taken in order on any layout shown here. That covers one line, one item
// per line, LF-only line ends, unquoted items with blanks trimmed, and empty lines. A leading
// UTF-8 byte-order mark is skipped, and anything after the fifteenth item is ignored, even
// unreadable bytes.
TEST(AddressFile, ItemsAreReadWhateverTheLines) {
  TempDir dir;
  const std::string seven =
      "\"1\",\"2\",\"3\",\"4\"\r\n\"5\",\"6\",\"7\",\"8\",\"9\",\"10\"\r\n\"11\"\r\n\"12\"\r\n"
      "\"13\"\r\n\"14\"\r\n\"15\"\r\n";
  FaxSheetData expected;
  for (int16_t n = 1; n <= kFaxFieldCount; ++n) FaxField(expected, n) = std::to_string(n);
  struct Case {
    const char* what;
    std::string content;
  };
  const Case cases[] = {
      {"seven lines", seven},
      {"one line",
       "\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\",\"9\",\"10\",\"11\",\"12\","
       "\"13\",\"14\",\"15\""},
      {"one item a line, LF only", "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14\n15\n"},
      {"bare items and blanks", " 1 , 2,3,4\r\n5,6,7,8,9,10\r\n\r\n11\r\n12\r\n13\r\n14\r\n15"},
      {"lines after the seventh", seven + "\"extra\",\"items\"\r\n\"more\"\r\n"},
      {"garbage after the fifteenth item", seven + "\"open\x01\xff"},
      {"a byte-order mark", "\xEF\xBB\xBF" + seven},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FaxSheetData read;
    // dir.Write returns the path of the file it wrote, which the reader opens directly.
    ASSERT_EQ(FileCtrls::ReadAddFile(dir.Write("case.ADD", c.content), read), 0);
    EXPECT_EQ(read, expected);
  }
}

TEST(AddressFile, ADamagedOrTruncatedFileIsAReadErrorAndLeavesNoSheet) {
  TempDir dir;
  const std::string good =
      "\"1\",\"2\",\"3\",\"4\"\r\n\"5\",\"6\",\"7\",\"8\",\"9\",\"10\"\r\n\"11\"\r\n\"12\"\r\n"
      "\"13\"\r\n\"14\"\r\n\"15\"\r\n";
  struct Case {
    const char* what;
    std::string content;
  };
  const Case cases[] = {
      {"empty", ""},
      {"blank lines only", "\r\n\r\n  \r\n"},
      {"the first two lines", good.substr(0, good.find("\"11\""))},
      {"fourteen items", good.substr(0, good.find("\"15\""))},
      {"an open quote", "\"1\",\"2\",\"3\",\"4\"\r\n\"5,\"6\",\"7\",\"8\",\"9\",\"10\"\r\n" +
                            good.substr(good.find("\"11\""))},
      {"a quote inside a bare item",
       "1,2,3,4\r\n5,6\"x,7,8,9,10\r\n11\r\n12\r\n13\r\n14\r\n15\r\n"},
      {"text after a closing quote",
       "\"1\"x,\"2\",\"3\",\"4\"\r\n" + good.substr(good.find("\"5\""))},
      {"a control character", "\"1\",\"2\x01\",\"3\",\"4\"\r\n" + good.substr(good.find("\"5\""))},
      {"a zero byte",
       std::string("\"1\",\"2") + '\0' + "\",\"3\",\"4\"\r\n" + good.substr(good.find("\"5\""))},
      {"not UTF-8", "\"1\",\"M\xfcller\",\"3\",\"4\"\r\n" + good.substr(good.find("\"5\""))},
      {"an overlong form", "\"1\",\"\xc0\xaf\",\"3\",\"4\"\r\n" + good.substr(good.find("\"5\""))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // read starts as the full sample, so an empty sheet after a -4 shows that a failed read clears
    // the whole sheet and leaves no partial fields.
    FaxSheetData read = Sample();
    EXPECT_EQ(FileCtrls::ReadAddFile(dir.Write("bad.ADD", c.content), read), -4);
    EXPECT_EQ(read, FaxSheetData{});
  }
  // Every cut of a written file before the end of its last text.
  FaxSheetData sheet = Sample();
  const std::string path = dir.Path() + "whole.ADD";
  ASSERT_EQ(FileCtrls::WriteAddFile(path, sheet), 0);
  const std::string whole = Slurp(path);
  const std::size_t lastQuote = whole.rfind('"');
  // Cuts run from the empty file up to the byte just before the last quote, so even a file missing
  // only the closing quote of item fifteen must fail.
  for (std::size_t cut = 0; cut < lastQuote + 1; ++cut) {
    FaxSheetData read;
    ASSERT_EQ(FileCtrls::ReadAddFile(dir.Write("cut.ADD", whole.substr(0, cut)), read), -4)
        << "cut at " << cut;
  }
}

// Files of the program's other kinds renamed .ADD are not address files,
// although fifteen items of theirs would read: their items stand in lines
// an address file never has.
TEST(AddressFile, AnotherKindOfFileRenamedIsRefusedAsDamaged) {
  TempDir dir;
  std::string machine, option;
  // Both inputs are real files of other kinds, read whole; 0 means each was read.
  ASSERT_EQ(rt::ReadWholeFile(std::string(KALVE_SYSDATA) + "/INIDT0.KDF", machine), 0);
  ASSERT_EQ(rt::ReadWholeFile(std::string(KALVE_FIXTURES) + "/qso/v5m.QSO", option), 0);
  struct Case {
    const char* what;
    std::string content;
  };
  const Case cases[] = {
      {"a machine file", machine},
      {"an option file", option},
      {"five items on the first line",
       "\"1\",\"2\",\"3\",\"4\",\"5\"\r\n\"6\",\"7\",\"8\",\"9\",\"10\"\r\n\"11\"\r\n\"12\"\r\n"
       "\"13\"\r\n\"14\"\r\n\"15\"\r\n"},
      {"two a line", "1,2\r\n3,4\r\n5,6\r\n7,8\r\n9,10\r\n11,12\r\n13,14\r\n15\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FaxSheetData read = Sample();
    EXPECT_EQ(FileCtrls::ReadAddFile(dir.Write("renamed.ADD", c.content), read), -4);
    EXPECT_EQ(read, FaxSheetData{});
  }
}

// A blank name gives -1 and a missing file or a folder gives -2, and a read that fails either way
// also clears the sheet. A write into a folder that does not exist gives -6.
TEST(AddressFile, FileErrorsHaveTheirCodes) {
  TempDir dir;
  FaxSheetData read = Sample();
  EXPECT_EQ(FileCtrls::ReadAddFile("   ", read), -1);
  EXPECT_EQ(read, FaxSheetData{});
  read = Sample();
  EXPECT_EQ(FileCtrls::ReadAddFile(dir.Path() + "missing.ADD", read), -2);
  EXPECT_EQ(read, FaxSheetData{});
  EXPECT_EQ(FileCtrls::ReadAddFile(dir.Path(), read), -2);  // a folder

  EXPECT_EQ(FileCtrls::WriteAddFile(" ", Sample()), -1);
  EXPECT_EQ(FileCtrls::WriteAddFile(dir.Path() + "no/such/folder/x.ADD", Sample()), -6);
}

// The file is made read-only. The save then fails with -6 and the old bytes remain exactly as they
// were.
TEST(AddressFile, AFailedSaveKeepsTheOldFile) {
  TempDir dir;
  const std::string path = dir.Write("kept.ADD", "old content");
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  EXPECT_EQ(FileCtrls::WriteAddFile(path, Sample()), -6);
  EXPECT_EQ(Slurp(path), "old content");
  ::chmod(path.c_str(), 0644);
}

}  // namespace
