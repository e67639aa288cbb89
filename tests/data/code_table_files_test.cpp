// Reading the code tables of user files.
#include <gtest/gtest.h>

#include "data/code_table_files.h"
#include "services/globals.h"
#include "support/temp_dir.h"

namespace {

using QTNMAIN::CodeTableSet;

// Builds n CSV rows of a quoted name, its index, the index plus one, then zeros up to items
// fields, each ended by CRLF; for example, Rows(1, 4) gives "row0" in quotes followed by ,0,1,0
// and CRLF.
std::string Rows(int n, int items) {
  std::string out;
  for (int i = 0; i < n; ++i) {
    out += "\"row" + std::to_string(i) + "\"," + std::to_string(i) + "," + std::to_string(i + 1);
    for (int k = 3; k < items; ++k) out += ",0";
    out += "\r\n";
  }
  return out;
}

// Kind 11 selects the _LM table, direct drive 1 selects _DD, and -1 gives the plain name.
TEST(CodeTableFiles, TheOutputTableFollowsKindAndDirectDrive) {
  EXPECT_EQ(QTNMAIN::VolCompFileNameFor(11, 1), "VOLCOMP_LM.ADT");
  EXPECT_EQ(QTNMAIN::VolCompFileNameFor(0, 1), "VOLCOMP_DD.ADT");
  EXPECT_EQ(QTNMAIN::VolCompFileNameFor(0, -1), "VOLCOMP.ADT");
}

TEST(CodeTableFiles, ShippedTablesRead) {
  CodeTableSet set;
  std::string error;
  const std::string d = std::string(KALVE_SYSDATA) + "/";
  // The table sizes depend on the kind and on the direct-drive argument, so each call checks the
  // counts it produces.
  EXPECT_TRUE(QTNMAIN::ReadCodeTables(d, 0, 0, set, error)) << error;
  EXPECT_EQ(set.VolCount, 33);
  EXPECT_EQ(set.AmpCount, 22);
  EXPECT_EQ(set.MotCount, 22);
  EXPECT_TRUE(QTNMAIN::ReadCodeTables(d, 0, 1, set, error)) << error;
  EXPECT_EQ(set.VolCount, 6);
  // The linear motor's thrust classes, one code each.
  EXPECT_TRUE(QTNMAIN::ReadCodeTables(d, 11, 0, set, error)) << error;
  EXPECT_EQ(set.VolCount, 4);
}

// The rows parsed from a table are given again only for the same bytes: a
// table rewritten with other rows of the very same length reads as written.
TEST(CodeTableFiles, ATableRewrittenOnTheDiskReadsAsWritten) {
  testing_support::TempDir dir;
  dir.Write("VOLCOMP.ADT", Rows(3, 4));
  dir.Write("AMPCOMP.ADT", Rows(3, 5));
  dir.Write("MOTCOMP.MDT", Rows(3, 3));
  CodeTableSet set;
  std::string error;
  ASSERT_TRUE(QTNMAIN::ReadCodeTables(dir.Path(), 0, 0, set, error)) << error;
  EXPECT_EQ(set.Amp[1].Name, "row1");
  EXPECT_EQ(set.Amp[1].MemCode, 1);
  std::string other = Rows(3, 5);
  // The eight replaced characters become eight new ones, so the file length stays the same and
  // only its content tells the new rows apart.
  other.replace(other.find("\"row1\",1"), 8, "\"ROW1\",7");
  dir.Write("AMPCOMP.ADT", other);
  ASSERT_TRUE(QTNMAIN::ReadCodeTables(dir.Path(), 0, 0, set, error)) << error;
  EXPECT_EQ(set.Amp[1].Name, "ROW1");
  EXPECT_EQ(set.Amp[1].MemCode, 7);
  EXPECT_EQ(set.Vol[2].Name, "row2");
  EXPECT_EQ(set.AmpCount, 3);
}

TEST(CodeTableFiles, FullTablesReadAndOneRowMoreFails) {
  testing_support::TempDir dir;
  dir.Write("VOLCOMP.ADT", Rows(51, 4));
  dir.Write("AMPCOMP.ADT", Rows(52, 5));
  dir.Write("MOTCOMP.MDT", Rows(61, 3));
  CodeTableSet set;
  std::string error;
  // The 52-row amplifier table makes the call fail and leaves its own count at 0, while the 51 and
  // 61 rows of the other tables still count.
  EXPECT_FALSE(QTNMAIN::ReadCodeTables(dir.Path(), 0, 0, set, error));
  EXPECT_EQ(set.VolCount, 51);
  EXPECT_EQ(set.AmpCount, 0);
  EXPECT_EQ(set.MotCount, 61);
  EXPECT_NE(error.find("AMPCOMP.ADT"), std::string::npos);
}

TEST(CodeTableFiles, AFailedReadLeavesNoStaleRowsAndReportsEveryFailure) {
  testing_support::TempDir dir;
  // IndexFileRead reads from gDataDir, so it is cleared at the end to keep the removed temporary
  // directory out of later tests.
  QTNMAIN::gDataDir = dir.Path();
  dir.Write("VOLCOMP.ADT", Rows(5, 4));
  dir.Write("AMPCOMP.ADT", Rows(5, 5));
  dir.Write("MOTCOMP.MDT", Rows(5, 3));
  std::string error;
  QTNMAIN::IndexFileRead(0, 0, error);
  ASSERT_TRUE(error.empty()) << error;
  ASSERT_EQ(QTNMAIN::gVolCompCount, 5);

  // A shorter table whose third row is damaged, and a missing motor table.
  dir.Write("VOLCOMP.ADT", Rows(2, 4) + "\"bad\",x,1,0\r\n");
  // An empty motor table yields no rows but adds no error text.
  dir.Write("MOTCOMP.MDT", "");
  std::filesystem::remove(dir.Path() + "AMPCOMP.ADT");
  QTNMAIN::IndexFileRead(0, 0, error);
  // After the failure, the entries beyond the new count are blanked too, so entry 4 from the
  // earlier five-row read is gone.
  EXPECT_EQ(QTNMAIN::gVolCompCount, 0);
  EXPECT_EQ(QTNMAIN::gVolCompTable[0].Name, "");
  EXPECT_EQ(QTNMAIN::gVolCompTable[4].Name, "");
  EXPECT_EQ(QTNMAIN::gAmpCompCount, 0);
  EXPECT_EQ(QTNMAIN::gMotCompCount, 0);
  EXPECT_NE(error.find("VOLCOMP.ADT"), std::string::npos);
  EXPECT_NE(error.find("AMPCOMP.ADT"), std::string::npos);
  EXPECT_EQ(error.find("MOTCOMP.MDT"), std::string::npos);  // empty is no failure
  QTNMAIN::gDataDir.clear();
}

}  // namespace
