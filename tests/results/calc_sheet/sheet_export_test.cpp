// The text export of the calculation-sheet window, byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "results/calc_sheet/sheet_export.h"
#include "results/calc_sheet/symbol_grid.h"
#include "runtime/text.h"

namespace {

using calc_sheet::SheetExport;

// The file cut into its records (CR LF removed); every record must end in
// CR LF.
std::vector<std::string> Records(const std::string& file) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < file.size()) {
    const auto end = file.find("\r\n", start);
    EXPECT_NE(end, std::string::npos) << "a record without CR LF";
    if (end == std::string::npos) break;
    out.push_back(file.substr(start, end - start));
    start = end + 2;
  }
  return out;
}

// The text filled with blanks to `width` bytes.
std::string Pad(const std::string& text, std::size_t width) {
  return text + std::string(width - text.size(), ' ');
}

// A caption of `n` letters with blanks at the given positions (from 1).
std::string Caption(int n, std::vector<int> blanks) {
  std::string s;
  for (int i = 1; i <= n; ++i) s += static_cast<char>('a' + i % 26);
  for (int b : blanks) s[static_cast<std::size_t>(b - 1)] = ' ';
  return s;
}

std::string Wide(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "漢";
  return s;
}

calc_sheet::MemoryGrid Grid(int rows) {
  calc_sheet::MemoryGrid g;
  g.SetRows(rows);
  g.SetTextMatrix(0, 0, "Symbol");
  g.SetTextMatrix(0, 1, "Meaning");
  g.SetTextMatrix(0, 2, "Value");
  g.SetTextMatrix(0, 3, "Unit");
  return g;
}

TEST(SheetExport, AHeadingOnlyGridGivesRecordsOneToFourThenTheCautions) {
  const calc_sheet::MemoryGrid grid = Grid(1);
  SheetExport e;
  e.title = "Ball screw axis | 0.4 kW";
  e.grid = &grid;
  e.cautions = {"* First caution", "Second", "", ""};
  e.lines = {"line one", std::string(168, '-'), "   Indented"};
  const std::string file = calc_sheet::ExportText(e);
  const auto r = Records(file);
  ASSERT_EQ(r.size(), 9u);
  EXPECT_EQ(file.size(), 9u * 112);  // plain ASCII: the records of 112 bytes
  EXPECT_EQ(r[0], Pad(e.title, 110));
  EXPECT_EQ(r[1], std::string(110, '-'));
  EXPECT_EQ(r[2], Pad("Symbol", 8) + Pad("Meaning", 56) + Pad("Value", 20) + Pad("Unit", 26));
  EXPECT_EQ(r[3], std::string(8, '-') + std::string(56, '-') + std::string(20, '-') +
                      std::string(26, '-'));
  EXPECT_EQ(r[4], Pad("* First caution", 110));
  EXPECT_EQ(r[5], Pad("Second", 110));
  // An empty caution gives no record: the sheet lines follow directly.
  EXPECT_EQ(r[6], Pad("line one", 110));
  EXPECT_EQ(r[7], std::string(110, '-'));
  EXPECT_EQ(r[8], Pad("   Indented", 110));
  // No empty record at the end.
  EXPECT_EQ(file.substr(file.size() - 2), "\r\n");
}

TEST(SheetExport, GridRowsAreCutAtTheirFieldsAndEmptyRowsAreBlank) {
  calc_sheet::MemoryGrid grid = Grid(4);
  const std::string meaning(70, 'm');
  grid.SetTextMatrix(1, 0, "**Irms_long");
  grid.SetTextMatrix(1, 1, meaning);
  grid.SetTextMatrix(1, 2, "1.750");
  grid.SetTextMatrix(1, 3, "A");
  grid.SetTextMatrix(2, 0, "*JM");
  grid.SetTextMatrix(2, 3, "kg·cm²");
  SheetExport e;
  e.grid = &grid;
  const auto r = Records(calc_sheet::ExportText(e));
  ASSERT_EQ(r.size(), 7u);
  EXPECT_EQ(r[4], "**Irms_l" + std::string(56, 'm') + Pad("1.750", 20) + Pad("A", 26));
  // Bytes count: "·" and "²" take two bytes each.
  EXPECT_EQ(r[5], Pad("*JM", 8) + std::string(56, ' ') + std::string(20, ' ') + Pad("kg·cm²", 26));
  EXPECT_EQ(r[5].size(), 110u);
  EXPECT_EQ(r[6], std::string(110, ' '));
}

TEST(SheetExport, LongCaptionsGoOnInFurtherRecords) {
  struct Case {
    const char* name;
    std::string caption;
    std::vector<std::string> records;
  };
  const std::string c200 = Caption(200, {30, 104});
  const std::string c250 = Caption(250, {});
  const std::string c150 = Caption(150, {50});
  const std::string wide = Wide(230);
  const std::vector<Case> cases = {
      {"last blank at 104", c200, {c200.substr(0, 103), c200.substr(104)}},
      {"no blank", c250, {c250.substr(0, 110), c250.substr(110, 110), c250.substr(220)}},
      {"last blank in the first half", c150, {c150.substr(0, 110), c150.substr(110)}},
      // Three bytes each: 36 of them (108 bytes) to a record.
      {"wide characters",
       wide,
       {Wide(36), Wide(36), Wide(36), Wide(36), Wide(36), Wide(36), Wide(14)}},
      {"exactly one record", Caption(110, {}), {Caption(110, {})}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SheetExport e;
    e.cautions = {c.caption, "", "", ""};
    const auto r = Records(calc_sheet::ExportText(e));
    ASSERT_EQ(r.size(), 4 + c.records.size());
    for (std::size_t k = 0; k < c.records.size(); ++k) {
      EXPECT_EQ(rt::TrimRight(r[4 + k]), c.records[k]) << k;
      EXPECT_EQ(r[4 + k].size(), 110u) << k;
    }
  }
}

// A reader that seeks record n at (n - 1) x 112 finds it there, whatever
// characters the records before it hold: each is 110 bytes of text, padded by
// bytes, and a line longer than a record goes on in the next, no character
// cut in two.
TEST(SheetExport, RecordNStartsAtByteNMinusOneTimes112) {
  calc_sheet::MemoryGrid grid = Grid(2);
  grid.SetTextMatrix(1, 0, "*JM");
  grid.SetTextMatrix(1, 1, "Rotor inertia · of the motor");
  grid.SetTextMatrix(1, 2, "0.334");
  grid.SetTextMatrix(1, 3, "kg·cm²");
  std::string micro;  // 2-byte characters, so that byte 110 falls inside one
  for (int i = 0; i < 60; ++i) micro += "µ";
  SheetExport e;
  e.title = "Axis · 2";
  e.grid = &grid;
  e.cautions = {"Feed per pulse in µm/pulse", "", "", ""};
  e.lines = {"    = 0.002384186 [µm/pulse]", "    = 1.879 [kg·cm²]", "a" + micro};
  const std::string file = calc_sheet::ExportText(e);
  ASSERT_EQ(file.size() % 112, 0u);
  std::vector<std::string> texts;
  for (std::size_t at = 0; at < file.size(); at += 112) {
    const std::string record = file.substr(at, 112);
    EXPECT_EQ(record.substr(110), "\r\n") << "record " << at / 112 + 1;
    EXPECT_EQ(record.substr(0, 110).find_first_of("\r\n"), std::string::npos);
    texts.push_back(rt::TrimRight(record.substr(0, 110)));
  }
  ASSERT_EQ(texts.size(), 10u);
  EXPECT_EQ(texts[0], "Axis · 2");
  // The meaning's "·" takes one column, as it shows.
  EXPECT_EQ(texts[4], "*JM     Rotor inertia · of the motor" + std::string(56 - 28, ' ') + "0.334" +
                          std::string(15, ' ') + "kg·cm²");
  EXPECT_EQ(texts[5], "Feed per pulse in µm/pulse");
  EXPECT_EQ(texts[6], "    = 0.002384186 [µm/pulse]");
  EXPECT_EQ(texts[7], "    = 1.879 [kg·cm²]");
  // 110 bytes hold "a" and 54 "µ" (the next would end past byte 110); the
  // count is odd, so the last goes on with the rest, as every cut does.
  EXPECT_EQ(texts[8], "a" + micro.substr(0, 106));
  EXPECT_EQ(texts[9], micro.substr(106));
}

// A reader of the file sees the grid's columns line up: each cell takes its
// columns by the characters it shows, whatever bytes they take ("Δl" is two
// columns of three bytes), and every record still holds 110 bytes. A row
// whose letters need more bytes than that keeps its symbol, value and unit
// whole and gives up the end of its meaning.
TEST(SheetExport, GridColumnsLineUpByTheCharactersShown) {
  struct Row {
    std::string symbol, meaning, value, unit;
    std::string meaningShown;  // as the file holds it
  };
  std::string micro;
  for (int i = 0; i < 56; ++i) micro += "µ";
  const Row rows[] = {
      {"Δl", "Elongation of the belt", "0.012", "mm", "Elongation of the belt"},
      {"Fb", "Thrust at the table", "1.500", "N", "Thrust at the table"},
      {"*JM", "Rotor inertia · of the motor", "0.334", "kg·cm²", "Rotor inertia · of the motor"},
      {"ΔJ", "Wide 漢字", "12.000", "kg·cm²", "Wide 漢字"},
      // 9 + 2 x 23 + 33 + 20 + 2 bytes: 23 "µ" fit, the value and unit stay.
      {"Δl", micro, "1.000", "mm", micro.substr(0, 46)},
  };
  calc_sheet::MemoryGrid grid = Grid(static_cast<int>(std::size(rows)) + 1);
  for (int r = 0; r < static_cast<int>(std::size(rows)); ++r) {
    const Row& row = rows[r];
    grid.SetTextMatrix(r + 1, 0, row.symbol);
    grid.SetTextMatrix(r + 1, 1, row.meaning);
    grid.SetTextMatrix(r + 1, 2, row.value);
    grid.SetTextMatrix(r + 1, 3, row.unit);
  }
  SheetExport e;
  e.grid = &grid;
  const std::string file = calc_sheet::ExportText(e);
  EXPECT_EQ(file.size() % 112, 0u);
  const auto records = Records(file);
  ASSERT_EQ(records.size(), 4 + std::size(rows));
  for (std::size_t r = 0; r < std::size(rows); ++r) {
    const Row& row = rows[r];
    const std::string& record = records[4 + r];
    SCOPED_TRACE(row.symbol + " " + row.meaning);
    EXPECT_EQ(record.size(), 110u);
    // Columns 1-8, 9-64, 65-84 and 85-110, as the heading's.
    EXPECT_EQ(rt::LeftBytes(record, 8), row.symbol + std::string(8 - rt::ByteLen(row.symbol), ' '));
    EXPECT_EQ(rt::TrimRight(rt::MidBytes(record, 9, 56)), row.meaningShown);
    EXPECT_EQ(rt::MidBytes(record, 65, 20), Pad(row.value, 20));
    EXPECT_EQ(rt::TrimRight(rt::MidBytes(record, 85, 0)), row.unit);
  }
}

TEST(SheetExport, PartChrCutsAtTheLastBlankPastTheMiddle) {
  std::string first, rest;
  const std::string c200 = Caption(200, {30, 104});
  calc_sheet::PartChr(c200, 110, first, rest);
  EXPECT_EQ(first, c200.substr(0, 104));  // through the blank: 104 characters, even
  EXPECT_EQ(rest, c200.substr(103));
  // An odd count gives the blank to the rest.
  const std::string c201 = Caption(200, {105});
  calc_sheet::PartChr(c201, 110, first, rest);
  EXPECT_EQ(first, c201.substr(0, 104));
  EXPECT_EQ(rest, c201.substr(104));
  // A cut at the width with an odd number of characters keeps one less.
  const std::string mixed = "漢" + Caption(200, {});
  calc_sheet::PartChr(mixed, 110, first, rest);
  EXPECT_EQ(rt::CharCount(first), 108u);
  EXPECT_EQ(first + rest, mixed);
}

TEST(SheetExport, RulesAndLongSheetLines) {
  const std::string formula = "    = " + Caption(150, {60, 90, 120});
  SheetExport e;
  e.lines = {std::string(20, '-') + "x", std::string(19, '-') + "x", formula};
  const auto r = Records(calc_sheet::ExportText(e));
  ASSERT_EQ(r.size(), 4u + 4u);
  EXPECT_EQ(r[4], std::string(110, '-'));
  EXPECT_EQ(rt::TrimRight(r[5]), std::string(19, '-') + "x");
  // The long line goes on after its last blank within the record, with the
  // line's own indentation.
  EXPECT_EQ(rt::TrimRight(r[6]), formula.substr(0, 95));
  EXPECT_EQ(rt::TrimRight(r[7]), "    " + formula.substr(96));
}

TEST(SheetExport, ControlCharactersNeverBreakARecord) {
  SheetExport e;
  e.title = "A\r\nB";
  const auto r = Records(calc_sheet::ExportText(e));
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(r[0], Pad("A  B", 110));
}

TEST(SheetExport, ProposedName) {
  struct Case {
    const char* last;
    const char* proposed;
  };
  for (const Case& c :
       {Case{"", ""}, Case{"/data/result.dat", "/data/result.TXT"},
        Case{"/data/result.data", "/data/result.data.TXT"},
        Case{"/data/result", "/data/result.TXT"}, Case{"/data/result.TXT", "/data/result.TXT"},
        Case{"/da.ta/result", "/da.ta/result.TXT"}, Case{"/a.b/c", "/a.b/c.TXT"}}) {
    EXPECT_EQ(calc_sheet::ProposedExportName(c.last), c.proposed) << c.last;
  }
}

}  // namespace
