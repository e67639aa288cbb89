/*
 * Tests the readers of the tool tables: calculation item sets, densities, friction and efficiency
 * ranges, inertia calculation layouts and option symbols, fed from temporary files and from the
 * shipped system data. Each reader fills a vector and returns a count or a negative code. The
 * tests pin down that an empty or failed read leaves a single empty row, that a blank path gives
 * -1, a missing file -2 and a damaged table -4, and which fields are trimmed. The shipped friction
 * and efficiency tables must keep every named range inside zero to one.
 */
#include "data/tool_tables.h"

#include <gtest/gtest.h>

#include "runtime/number_text.h"
#include "support/temp_dir.h"

namespace {

using testing_support::TempDir;

// Whatever size the vector had before (five item sets, three option rows), an empty file leaves it
// with one empty row where the size is checked. Every reader returns 0 here except the option
// symbol table, which treats an empty file as damaged and returns -4.
TEST(ToolTables, EmptyFilesGiveNoRowsButOneEmptyRow) {
  TempDir dir;
  const std::string empty = dir.Write("empty.dat", "");
  std::vector<CalcItemDef> calw(5);
  EXPECT_EQ(FileCtrls::ReadCalwSetTable(empty, calw), 0);
  EXPECT_EQ(calw.size(), 1u);
  std::vector<DensityEntry> dens;
  EXPECT_EQ(FileCtrls::ReadDensityTable(empty, dens), 0);
  std::vector<CoefRange> coef;
  EXPECT_EQ(FileCtrls::ReadToolTable(empty, coef), 0);
  std::vector<CalcLayoutRow> layout;
  EXPECT_EQ(FileCtrls::ReadInertiaCalcLayout(empty, layout), 0);
  EXPECT_EQ(layout.size(), 1u);
  std::vector<OptionItemRow> options(3);
  EXPECT_EQ(FileCtrls::ReadOptionSymbolTable(empty, options), -4);
  EXPECT_EQ(options.size(), 1u);
}

TEST(ToolTables, FailuresLeaveOneEmptyRow) {
  TempDir dir;
  std::vector<CoefRange> coef;
  // A path of only a space is refused with -1 before any file is looked for; a file missing from
  // the folder gives -2.
  EXPECT_EQ(FileCtrls::ReadToolTable(" ", coef), -1);
  EXPECT_EQ(FileCtrls::ReadToolTable(dir.Path() + "FRICTBL.DAT", coef), -2);
  // Ends inside a row, and a number that is not one.
  EXPECT_EQ(
      FileCtrls::ReadToolTable(dir.Write("a.dat", "\"Steel\",0.1,0.2\r\n\"Brass\",0.3"), coef), -4);
  // The good "Steel" row read before the broken one is not kept: a damaged table is dropped whole,
  // down to one row with an empty name.
  EXPECT_EQ(coef.size(), 1u);
  EXPECT_EQ(coef[0].Name, "");
  // "low" fails as a number even though the row is otherwise complete, so the result is -4 again.
  EXPECT_EQ(FileCtrls::ReadToolTable(dir.Write("b.dat", "\"Steel\",low,0.2\r\n"), coef), -4);
  std::vector<CalcLayoutRow> layout;
  EXPECT_EQ(
      FileCtrls::ReadInertiaCalcLayout(dir.Write("c.pdt", "\"h\",\"l\",99999,\"&H0\",0,1"), layout),
      -4);  // 99999 does not fit 16 bits
}

// A friction coefficient or an efficiency lies from 0 to 1: a bound outside
// (far beyond what the picker's thousandths can count, too), or a range
// upside down, makes the table a damaged one, read as an error.
TEST(ToolTables, ABoundOutsideZeroToOneIsADamagedTable) {
  TempDir dir;
  std::vector<CoefRange> coef;
  for (const char* row : {"\"Steel\",0.1,2147483.648", "\"Steel\",0.1,1.001", "\"Steel\",-0.1,0.2",
                          "\"Steel\",0.3,0.2", "\"Steel\",0.1,inf", "\"Steel\",nan,0.2"}) {
    const std::string text = std::string("\"Ball screw\",0.9,0.95\r\n") + row + "\r\n";
    // The good "Ball screw" row ahead of each bad one shows that one bad bound discards the whole
    // table, not just its own row.
    EXPECT_EQ(FileCtrls::ReadToolTable(dir.Write("bad.dat", text), coef), -4) << row;
    EXPECT_EQ(coef.size(), 1u) << row;
  }
  // The bounds themselves, and an empty place, are good.
  EXPECT_EQ(FileCtrls::ReadToolTable(
                dir.Write("good.dat", "\"Dry\",0,1\r\n\"\",0,0\r\n\"Fixed\",1,1\r\n"), coef),
            3);
}

// Tool table names lose their surrounding spaces, while layout headings and labels keep them as
// written.
TEST(ToolTables, RowsAreTrimmedOrKeptAsThePartSays) {
  TempDir dir;
  std::vector<CoefRange> coef;
  EXPECT_EQ(FileCtrls::ReadToolTable(
                dir.Write("f.dat", "\" Steel on steel \",0.15,0.25\r\n\"Ball screw\",0.9,0.95\r\n"),
                coef),
            2);
  // Two rows read leave three elements, one more than the returned count.
  ASSERT_EQ(coef.size(), 3u);
  EXPECT_EQ(coef[0].Name, "Steel on steel");
  EXPECT_DOUBLE_EQ(coef[1].Max, 0.95);
  std::vector<CalcLayoutRow> layout;
  EXPECT_EQ(FileCtrls::ReadInertiaCalcLayout(
                dir.Write("l.pdt", "\" Head \",\" Mass \",9999,\"&HF00B\",9999,3\r\n"), layout),
            1);
  EXPECT_EQ(layout[0].Heading, " Head ");
  EXPECT_EQ(layout[0].Label, " Mass ");
  // The sixth field of a layout row is its line index, 3 here.
  EXPECT_EQ(layout[0].LineIndex, 3);
}

// With ',' as the decimal separator, the stored density text follows it, so "0.00785" is kept as
// "0,00785". The nameless "gap" row between named rows is dropped from the vector and not counted.
TEST(ToolTables, DensityRowsWithoutANameAreNotCounted) {
  TempDir dir;
  rt::SetDecimalSeparator(',');
  std::vector<DensityEntry> dens;
  EXPECT_EQ(FileCtrls::ReadDensityTable(
                dir.Write("d.dat",
                          "\"Steel\",\"0.00785\",\"0.2836\",\"Steel\"\r\n"
                          "\"\",\"1\",\"1\",\"gap\"\r\n"
                          "\" Aluminium \",\"0.0027\",\"0.0975\",\"Aluminium\"\r\n"
                          "\"\",\"2\",\"2\",\"last\"\r\n"),
                dens),
            2);
  // Restores the point separator so later tests parse numbers as before.
  rt::SetDecimalSeparator('.');
  ASSERT_EQ(dens.size(), 3u);
  EXPECT_EQ(dens[0].DensityMetric, "0,00785");
  EXPECT_EQ(dens[1].ListName, "Aluminium");
  EXPECT_EQ(dens[2].DialogName, "last");  // the trailing nameless row stays after the count
}

// The return value is the last row's index, not a count: one row gives 0 and twenty rows give 19.
// The symbol keeps its spaces.
TEST(ToolTables, OptionSymbolTableReturnsItsLastIndex) {
  TempDir dir;
  std::string row = "\" Tp \",\"Pulse\",\"12\",\"&H0000\",0,3,3,3,3,3,3,3,3,3,3,3,3\r\n";
  std::vector<OptionItemRow> options;
  EXPECT_EQ(FileCtrls::ReadOptionSymbolTable(dir.Write("one.pdt", row), options), 0);
  EXPECT_EQ(options.size(), 1u);
  std::string twenty;
  for (int i = 0; i < 20; ++i) twenty += row;
  EXPECT_EQ(FileCtrls::ReadOptionSymbolTable(dir.Write("twenty.pdt", twenty), options), 19);
  EXPECT_EQ(options.size(), 20u);
  EXPECT_EQ(options[19].Symbol, " Tp ");
  EXPECT_EQ(options[19].PrintFlags[11], 3);
}

}  // namespace

namespace {

TEST(ShippedToolTables, LoadWithTheirEngineeringValues) {
  // KALVE_SYSDATA is the folder of the shipped system data, supplied to the build.
  const std::string dir = std::string(KALVE_SYSDATA) + "/";
  std::vector<DensityEntry> dens;
  ASSERT_GT(FileCtrls::ReadDensityTable(dir + "DENCTBL.DAT", dens), 0);
  EXPECT_EQ(dens[0].ListName, "Steel");
  EXPECT_EQ(dens[0].DensityMetric, "0.00785");
  std::vector<CoefRange> coef;
  for (const char* name : {"FRICTBL.DAT", "EFFCTBL.DAT"}) {
    int16_t n = FileCtrls::ReadToolTable(dir + name, coef);
    ASSERT_GT(n, 0) << name;
    // Only the first n rows, n being the returned count, are real table rows.
    for (int i = 0; i < n; ++i) {
      // A row of no name and no range leaves its place in the picker empty.
      if (coef[i].Name.empty() && coef[i].Min == 0 && coef[i].Max == 0) continue;
      EXPECT_GT(coef[i].Min, 0) << coef[i].Name;
      EXPECT_LE(coef[i].Min, coef[i].Max) << coef[i].Name;
      EXPECT_LE(coef[i].Max, 1.0) << coef[i].Name;
    }
  }
}

}  // namespace
