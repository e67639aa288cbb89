/*
 * Tests the FileCtrls catalog readers for migration tables, amplifier data and index files, motor
 * index and data files, and regenerative option files, along with catalog::MapMigration. A reader
 * returns the number of rows read, or -1 for a blank name, -2 for no file and -4 for damage. The
 * output vector ends with one empty element after the rows, and a failure leaves only that
 * element. While masters are installed through catalog::InstallMasters, unchanged files are reused
 * and changed ones are read again; each test that installs masters removes them at its end. Motor
 * rows depend on gMechKind, which KindGuard sets for a scope.
 */
#include "data/catalog_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "data/catalog_fixture.h"
#include "data/catalogs.h"
#include "data/mot_master.h"
#include "runtime/files.h"
#include "runtime/read_once.h"
#include "services/globals.h"
#include "support/temp_dir.h"

using namespace catalog_fixture;
using testing_support::TempDir;

namespace {

// KindGuard sets gMechKind and restores the previous value when the scope ends, including when an
// exception unwinds through it.
class KindGuard {
 public:
  explicit KindGuard(int16_t kind) : saved_(QTNMAIN::gMechKind) { QTNMAIN::gMechKind = kind; }
  ~KindGuard() { QTNMAIN::gMechKind = saved_; }

 private:
  int16_t saved_;
};

// Every failure shrinks the vector to one empty element, and an empty file does too, returning 0.
TEST(CatalogFiles, ResultCodesLeaveOneEmptyElement) {
  TempDir dir;
  std::vector<MigrationRow> rows(5);
  EXPECT_EQ(FileCtrls::ReadMigrationTable("   ", rows), -1);
  EXPECT_EQ(rows.size(), 1u);
  rows.resize(5);
  EXPECT_EQ(FileCtrls::ReadMigrationTable(dir.Path() + "NONE.MDT", rows), -2);
  EXPECT_EQ(rows.size(), 1u);
  EXPECT_EQ(FileCtrls::ReadMigrationTable(dir.Write("EMPTY.MDT", ""), rows), 0);
  EXPECT_EQ(rows.size(), 1u);
  // Items are read three to a row, whatever the lines, so "b",6 and the 7 on the next line form
  // one row.
  EXPECT_EQ(
      FileCtrls::ReadMigrationTable(dir.Write("M.MDT", "\"a\",5,9\r\n\"b\",6\r\n7\r\n"), rows), 2);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1].Name, "b");
  // The third element is the empty end marker.
  EXPECT_EQ(rows[1].NewCode, 7);  // line ends carry no meaning
  EXPECT_EQ(rows[2].Name, "");
}

TEST(CatalogFiles, TruncatedOrDamagedFileDiscardsEverything) {
  TempDir dir;
  std::vector<CombRecord> rows;
  std::string good = AmpRow("A-10", 0.1);
  std::string cut = AmpRow("A-20", 0.2);
  // Cutting at the last comma drops the record's final item, so even the good row before it is
  // discarded.
  cut = cut.substr(0, cut.rfind(','));  // the last record lacks its last item
  EXPECT_EQ(FileCtrls::ReadAmpDataFile(dir.Write("T.ADT", good + cut), rows), -4);
  EXPECT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].Model, "");
  std::string bad = good;
  // A single item that is not a number damages the whole file.
  bad.replace(bad.find("0.1"), 3, "x.1");
  EXPECT_EQ(FileCtrls::ReadAmpDataFile(dir.Write("B.ADT", good + bad), rows), -4);
  EXPECT_EQ(FileCtrls::ReadAmpDataFile(dir.Write("G.ADT", good + good), rows), 2);
  EXPECT_EQ(rows[0].Options[0], "QS-ZC30");
  EXPECT_DOUBLE_EQ(rows[1].Capacitance, 0.00047);
}

// While catalogs are installed the rows of a file read before are kept; a
// file rewritten in place, even to a damaged one, is read anew, and a name
// found in another case follows the file when it goes.
TEST(CatalogFiles, AFileRewrittenWhileTheCatalogsStandIsReadAnew) {
  TempDir dir;
  CMotMaster master;
  catalog::InstallMasters({&master, nullptr, nullptr});
  std::vector<CombRecord> rows;
  const std::string one = AmpRow("A-10", 0.1), two = AmpRow("A-20", 0.2);
  const std::string path = dir.Write("K.ADT", one);
  // The second read of the unchanged file returns the same single row.
  EXPECT_EQ(FileCtrls::ReadAmpDataFile(path, rows), 1);
  EXPECT_EQ(FileCtrls::ReadAmpDataFile(path, rows), 1);
  // A rewrite that adds a row is seen at once, and a rewrite to a truncated file gives -4 instead
  // of the rows read before.
  dir.Write("K.ADT", one + two);
  ASSERT_EQ(FileCtrls::ReadAmpDataFile(path, rows), 2);
  EXPECT_EQ(rows[1].Model, "A-20");
  dir.Write("K.ADT", one + two.substr(0, two.rfind(',')));
  EXPECT_EQ(FileCtrls::ReadAmpDataFile(path, rows), -4);
  EXPECT_EQ(rows.size(), 1u);
  // The calculation asks for names in another case than the folder's.
  dir.Write("UPPER.ADT", one);
  // ResolvePath maps a name given in another case to the spelling on disk, and it follows the file
  // when that file is replaced by one spelled differently.
  EXPECT_EQ(rt::ResolvePath(dir.Path() + "upper.adt"), dir.Path() + "UPPER.ADT");
  std::filesystem::remove(dir.Path() + "UPPER.ADT");
  dir.Write("Upper.ADT", one + two);
  EXPECT_EQ(rt::ResolvePath(dir.Path() + "upper.adt"), dir.Path() + "Upper.ADT");
  EXPECT_EQ(FileCtrls::ReadAmpDataFile(rt::ResolvePath(dir.Path() + "upper.adt"), rows), 2);
  catalog::InstallMasters({});
}

// A motor file's rows are shared by every load of its series while its bytes
// are unchanged; a file rewritten to the same size gives its new rows, also to
// a run.
TEST(CatalogFiles, MotorRowsAreSharedUntilTheFileChanges) {
  TempDir dir;
  CMotMaster master;
  catalog::InstallMasters({&master, nullptr, nullptr});
  const std::string path = dir.Write("M.MDT", MotorRow("M-10", 0.1, 0.32));
  // SharedRows exposes Rows(); equal addresses show that two loads of an unchanged file share one
  // row store.
  SharedRows<MotorRecord> first, again;
  ASSERT_EQ(FileCtrls::ReadMotDataFile(path, first, 0), 1);
  ASSERT_EQ(FileCtrls::ReadMotDataFile(path, again, 0), 1);
  EXPECT_EQ(&first.Rows(), &again.Rows());
  // M-20 has the same length as M-10, so the file changes without changing its size.
  dir.Write("M.MDT", MotorRow("M-20", 0.1, 0.32));
  {
    rt::ReadOnceScope run;
    ASSERT_EQ(FileCtrls::ReadMotDataFile(path, again, 0), 1);
  }
  // Rows handed out before the rewrite keep M-10, while the read made inside the ReadOnceScope
  // sees M-20.
  EXPECT_EQ(again[0].ModelName, "M-20");
  EXPECT_EQ(first[0].ModelName, "M-10");
  catalog::InstallMasters({});
}

TEST(CatalogFiles, IndexIsOrderedByDisplayPosition) {
  struct Case {
    std::vector<int> dsp;
    std::vector<int> expectedIds;  // Id at positions 0..count (the last is the empty element)
  };
  const Case cases[] = {
      {{2, 0, 1}, {11, 12, 10, 0}},
      {{0, 1, 3}, {10, 11, 12, 0}},         // stops at 2: position 2 keeps the third row
      {{0, 1, 1, 2}, {10, 11, 13, 13, 0}},  // the duplicate is dropped, the 2 stands twice
  };
  for (const Case& c : cases) {
    TempDir dir;
    std::string text;
    // Row i gets the display position dsp[i] and the Id 10 + i.
    for (std::size_t i = 0; i < c.dsp.size(); ++i)
      text += AmpIndexRow(c.dsp[i], 10 + static_cast<int>(i), "S" + std::to_string(i), "F");
    std::vector<AmpSeriesRecord> rows;
    // The count is the number of rows in the file; the vector holds positions 0 to count, with the
    // empty element last.
    ASSERT_EQ(FileCtrls::ReadAmpIndexFile(dir.Write("AMPINDX.ADT", text), rows),
              static_cast<int16_t>(c.dsp.size()));
    ASSERT_EQ(rows.size(), c.expectedIds.size());
    for (std::size_t p = 0; p < rows.size(); ++p) EXPECT_EQ(rows[p].Id, c.expectedIds[p]) << p;
  }
}

TEST(CatalogFiles, ADisplayPositionOutsideTheIndexIsADamagedFile) {
  // Every lookup indexes the rows by the position a row carries; up to count
  // (the empty last element) stays inside the array.
  struct Case {
    std::vector<int> dsp;
    int16_t expected;
  } cases[] = {{{0, 200}, -4}, {{-1, 0}, -4}, {{0, 3}, -4}, {{0, 2}, 2}};
  for (const Case& c : cases) {
    TempDir dir;
    std::string amp, mot;
    for (std::size_t i = 0; i < c.dsp.size(); ++i) {
      amp += AmpIndexRow(c.dsp[i], static_cast<int>(i), "S", "F");
      mot += MotIndexRow(c.dsp[i], static_cast<int>(i), "M", "F", {"3000"});
    }
    std::vector<AmpSeriesRecord> ampRows;
    std::vector<MotSeriesRecord> motRows;
    EXPECT_EQ(FileCtrls::ReadAmpIndexFile(dir.Write("AMPINDX.ADT", amp), ampRows), c.expected);
    EXPECT_EQ(FileCtrls::ReadMotIndexFile(dir.Write("MOTINDX.MDT", mot), motRows), c.expected);
    if (c.expected < 0) {
      EXPECT_EQ(ampRows.size(), 1u);
      EXPECT_EQ(motRows.size(), 1u);
    }
  }
}

// Each file-name item is checked in turn: the series file and the picture in the amplifier index,
// the data file in the motor index, and the option in amplifier data. Names of "..", names with a
// slash or backslash, and absolute paths each make the file -4.
TEST(CatalogFiles, ANameThatLeavesTheDataFolderIsADamagedEntry) {
  const char* names[] = {"..", "../QSV8", "sub/QSV8", "..\\QSV8", "/etc/passwd"};
  for (const char* name : names) {
    TempDir dir;
    std::vector<AmpSeriesRecord> amp;
    std::vector<MotSeriesRecord> mot;
    std::vector<CombRecord> comb;
    EXPECT_EQ(FileCtrls::ReadAmpIndexFile(dir.Write("A.ADT", AmpIndexRow(0, 1, "S", name)), amp),
              -4)
        << name;
    std::string picture = AmpIndexRow(0, 1, "S", "QSV8");
    // "PIC" with its quotes is five characters, and the name replaces it quoted by Q.
    picture.replace(picture.find("\"PIC\""), 5, Q(name));
    EXPECT_EQ(FileCtrls::ReadAmpIndexFile(dir.Write("P.ADT", picture), amp), -4) << name;
    EXPECT_EQ(FileCtrls::ReadMotIndexFile(
                  dir.Write("M.MDT", MotIndexRow(0, 1, "M", name, {"3000"})), mot),
              -4)
        << name;
    std::string option = AmpRow("A-10", 0.1);
    // "QSZC" with its quotes is six characters long.
    option.replace(option.find("\"QSZC\""), 6, Q(name));
    EXPECT_EQ(FileCtrls::ReadAmpDataFile(dir.Write("C.ADT", option), comb), -4) << name;
  }
  // No file at all ("" or "0") and names with dots are entries as usual.
  TempDir dir;
  std::vector<AmpSeriesRecord> amp;
  EXPECT_EQ(FileCtrls::ReadAmpIndexFile(
                dir.Write("A.ADT", AmpIndexRow(0, 1, "S", "") + AmpIndexRow(1, 2, "S", "0") +
                                       AmpIndexRow(2, 3, "S", "QS.V8")),
                amp),
            3);
}

TEST(CatalogFiles, ALongTableIsReadInOnePass) {
  // 32,000 regenerative options: the rows grow geometrically, not ten at a
  // time, so the read stays linear in the size of the file.
  TempDir dir;
  std::string text;
  for (int i = 0; i < 32000; ++i) text += "\"RB-" + std::to_string(i) + "\",100,300,3\r\n";
  std::vector<RegenOptionRecord> rows;
  ASSERT_EQ(FileCtrls::ReadRegenOptionFile(dir.Write("BIG.RDT", text), rows), 32000);
  // The 32000 rows are followed by the empty end element.
  ASSERT_EQ(rows.size(), 32001u);
  EXPECT_EQ(rows[31999].Name, "RB-31999");
  EXPECT_EQ(rows[31999].TimeConst, 3);
  EXPECT_EQ(rows[32000].Name, "");
}

TEST(CatalogFiles, MotorIndexLayoutFollowsTheExactNameEnding) {
  TempDir dir;
  std::string rotary = MotIndexRow(0, 4, "RW-ZL", "RWZL", {"3000"}, 1, "1");
  std::vector<MotSeriesRecord> rows;
  // The lowercase "_lm.mdt" is not the linear ending, so this 54-item row reads with the rotary
  // layout and keeps its UpFlag and DDFlag.
  ASSERT_EQ(FileCtrls::ReadMotIndexFile(dir.Write("MOTINDX_lm.mdt", rotary), rows), 1);
  EXPECT_EQ(rows[0].UpFlag, "1");
  EXPECT_EQ(rows[0].DDFlag, 1);
  // The same 54 items under the linear name are read with 57 items a row.
  EXPECT_EQ(FileCtrls::ReadMotIndexFile(dir.Write("MOTINDX_LM.MDT", rotary), rows), -4);
  // The 37 listed items plus 20 empty ones make the 57 items of a linear row.
  std::string linear =
      Join({"0", "3",      Q("LM-A"),  "0",   Q("natural"), Q("liquid"), Q(""), Q(""),
            "0", Q("LMA"), Q("2 m/s"), Q(""), Q(""),        Q(""),       Q(""), Q(""),
            "0", "0",      "0",        "0",   "0",          "0",         "1",   Q(""),
            "0", Q(""),    "0",        Q(""), "0",          Q(""),       "0",   Q(""),
            "0", "0",      "0",        "10",  Q("PIC")}) +
      "," + Join(Repeat(Q(""), 20));
  ASSERT_EQ(FileCtrls::ReadMotIndexFile(dir.Write("X_LM.MDT", linear), rows), 1);
  EXPECT_EQ(rows[0].CoolNames[1], "liquid");
  EXPECT_EQ(rows[0].DatFil, "LMA");
  EXPECT_EQ(rows[0].RpmEntries[0], "2 m/s");
  EXPECT_EQ(rows[0].AllowInertiaRatio, 10);
  // Linear rows leave UpFlag empty.
  EXPECT_EQ(rows[0].UpFlag, "");
}

TEST(CatalogFiles, MotorRowsFollowKindAndFileName) {
  TempDir dir;
  std::vector<MotorRecord> rows;
  // The effective-load limit is carried only by three files, named in any case.
  ASSERT_EQ(
      FileCtrls::ReadMotDataFile(dir.Write("rmzwv6.mdt", MotorRow("A", 0.4, 1.27, false, "80")),
                                 rows, QTNMAIN::gMechKind),
      1);
  EXPECT_DOUBLE_EQ(rows[0].EffLoadLimit, 80.0);
  EXPECT_DOUBLE_EQ(rows[0].CurrentConst, 1.5);
  // A row with the effective-load item is damage in a file that is not one of the three, while the
  // same rows without it read with the limit set to 100.
  EXPECT_EQ(
      FileCtrls::ReadMotDataFile(dir.Write("RWZL3.MDT", MotorRow("A", 0.4, 1.27, false, "80")),
                                 rows, QTNMAIN::gMechKind),
      -4);
  ASSERT_EQ(FileCtrls::ReadMotDataFile(
                dir.Write("RWZL3.MDT", MotorRow("A", 0.4, 1.27) + MotorRow("B", 0.75, 2.39)), rows,
                QTNMAIN::gMechKind),
            2);
  EXPECT_DOUBLE_EQ(rows[1].EffLoadLimit, 100.0);
  EXPECT_EQ(rows[1].LimitSpeedAtMaxCurrent, 7);
  EXPECT_DOUBLE_EQ(rows[1].BrakeAvail[1], 1.0);
  EXPECT_EQ(rows[1].GearRates[30].RateText, "");
  {
    KindGuard linear(11);
    // Under kind 11, the rotary file that read two rows a moment ago is damage.
    EXPECT_EQ(FileCtrls::ReadMotDataFile(dir.Path() + "RWZL3.MDT", rows, QTNMAIN::gMechKind), -4);
    ASSERT_EQ(FileCtrls::ReadMotDataFile(dir.Write("LM.MDT", MotorRow("L", 0.1, 30, true)), rows,
                                         QTNMAIN::gMechKind),
              1);
    // Linear rows leave the current constant and the speed limit at zero.
    EXPECT_EQ(rows[0].CurrentConst, 0);
    EXPECT_EQ(rows[0].LimitSpeedAtMaxCurrent, 0);
    EXPECT_DOUBLE_EQ(rows[0].MotorInertia, 0.42);
    EXPECT_DOUBLE_EQ(rows[0].CatalogValue4, 4.0);
  }
}

TEST(CatalogFiles, ListsAlwaysEndInsideTheArray) {
  TempDir dir;
  // A full list of 50 outputs fills indexes 0 to 49 and leaves index 50 at zero, and the other
  // lists also end on an empty entry inside their arrays.
  std::vector<std::string> full(50, "0.5");
  std::vector<AmpSeriesRecord> rows;
  ASSERT_EQ(
      FileCtrls::ReadAmpIndexFile(dir.Write("A.ADT", AmpIndexRow(0, 1, "S", "F", full)), rows), 1);
  EXPECT_DOUBLE_EQ(rows[0].Outputs[49], 0.5);
  EXPECT_DOUBLE_EQ(rows[0].Outputs[50], 0.0);
  EXPECT_EQ(rows[0].MotorSeries[14], "");
  EXPECT_EQ(rows[0].Preview[20], "");
}

TEST(CatalogFiles, MigrationKeepsTheHighByte) {
  // Each row gives a name, the code it matches, and its new code; the third element is the empty
  // end marker.
  std::vector<MigrationRow> rows = {{"a", 5, 9}, {"b", 6, 300}, {}};
  struct Case {
    int16_t count;
    int16_t code;
    int16_t expected;
  };
  // The high byte of the code is kept and the low byte is replaced by the new code of the row
  // matching it, so 0x0205 becomes 0x0209. A new code above 255 keeps only its low byte (300 gives
  // 44). With no matching row, or with a count of zero or less, the low byte becomes 0, and a
  // negative code keeps its high byte too.
  const Case cases[] = {
      {2, 517, 521},                                  // &H0205 -> &H0209
      {2, 0x0305, 0x0309}, {2, 0x0206, 0x0200 + 44},  // only the low byte of 300
      {2, 0x0307, 0x0300},                            // no row for 7
      {0, 0x0305, 0x0300},                            // no table
      {-2, 517, 512},      {2, static_cast<int16_t>(0xFF05), static_cast<int16_t>(0xFF09)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(catalog::MapMigration(rows, c.count, c.code), c.expected) << c.code;
}

}  // namespace
