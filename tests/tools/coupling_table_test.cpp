// The coupling inertia table: the header, the rows of the table grouped by
// series, the merging of equal cells and the printout.
#include "tools/coupling_table.h"
#include "services/lang_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/desktop.h"
#include "platform/print_service.h"
#include "support/fake_owner.h"
#include "support/recording_canvas.h"
#include "tools/tool_folder_env.h"

namespace {

using tools::CellSpan;
using tools::CouplingGrid;

std::string Record(const std::string& key, const std::string& model,
                   const std::string& rest = "x") {
  std::string s = "\"" + key + "\",\"" + model + "\"";
  for (int i = 2; i < 16; ++i) s += ",\"" + rest + "\"";
  return s + "\r\n";
}

class CouplingTableTest : public testing_support::ToolFolderEnv {
 protected:
  const CouplingGrid& Open(const std::string* content) {
    if (content)
      OwnFolder({{"MIKIPULI.TBL", *content}});
    else
      OwnFolder({});
    loaded = table.Load(testing_support::AnOwner());
    return table.Grid();
  }
  static bool Has(const std::vector<CellSpan>& spans, CellSpan s) {
    return std::find(spans.begin(), spans.end(), s) != spans.end();
  }
  tools::CouplingTable table;
  bool loaded = false;
};

TEST_F(CouplingTableTest, GroupsAreKeptApartByRowsOfNoHeight) {
  const std::string content = Record("A", "A1") + Record("A", "A2") + Record("B", "B1");
  const CouplingGrid& g = Open(&content);
  EXPECT_TRUE(loaded);
  ASSERT_EQ(g.Rows(), 7);
  EXPECT_EQ(g.Cells[3][1], "A1");
  EXPECT_EQ(g.Cells[4][1], "A2");
  EXPECT_EQ(g.Cells[5][1], "");
  EXPECT_EQ(g.RowHeights[5], 0);
  EXPECT_EQ(g.Cells[6][1], "B1");
  EXPECT_EQ(g.RowHeights[6], CouplingGrid::kDefaultRowHeight);
  EXPECT_EQ(g.RowHeights[2], 450);
  EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(CouplingTableTest, EqualNeighboursMergeOnlyWithinAGroup) {
  const std::string content = Record("A", "A1", "7") + Record("A", "A2", "7") +
                              Record("B", "B1", "7") + Record("B", "B2", "8");
  const CouplingGrid& g = Open(&content);
  const std::vector<CellSpan> spans = tools::MergedCells(g);
  EXPECT_TRUE(Has(spans, {3, 0, 2, 1}));   // the key of group A
  EXPECT_TRUE(Has(spans, {3, 5, 2, 1}));   // "7" in both A rows
  EXPECT_FALSE(Has(spans, {3, 5, 3, 1}));  // not into the separator
  EXPECT_TRUE(Has(spans, {6, 0, 2, 1}));
  for (const CellSpan& s : spans) {
    if (s.Row < 3) continue;
    EXPECT_EQ(s.ColCount, 1);
    EXPECT_FALSE(s.Row <= 5 && s.Row + s.RowCount > 5) << s.Row << "," << s.Col;
    EXPECT_FALSE(s.Row == 6 && s.Col == 5);  // 7 over 8 stays two cells
  }
}

TEST_F(CouplingTableTest, TheHeaderShowsEachGroupTitleAsOneCell) {
  const CouplingGrid& g = Open(nullptr);  // no table: a box, the header and one empty row
  EXPECT_FALSE(loaded);
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, Text(3021) + "\r\n" + folder.Path() + "MIKIPULI.TBL");
  ASSERT_EQ(g.Rows(), 4);
  const std::vector<CellSpan> spans = tools::MergedCells(g);
  EXPECT_TRUE(Has(spans, {0, 2, 1, 5}));   // Size and torque
  EXPECT_TRUE(Has(spans, {0, 7, 1, 9}));   // Inertia and mounting
  EXPECT_TRUE(Has(spans, {1, 7, 1, 3}));   // inertia at the smallest bore
  EXPECT_TRUE(Has(spans, {1, 10, 1, 3}));  // and at the largest
  EXPECT_TRUE(Has(spans, {0, 0, 3, 1}));
  EXPECT_TRUE(Has(spans, {0, 1, 3, 1}));
  EXPECT_TRUE(Has(spans, {1, 2, 2, 1}));
  EXPECT_TRUE(Has(spans, {1, 15, 2, 1}));
  EXPECT_EQ(g.Cells[0][0], Text(1510) + "\r" + Text(1484) + "\r" + Text(1498));
  EXPECT_EQ(g.Cells[2][8], Text(1493) + "\r" + Text(1503));
  EXPECT_EQ(g.Cells[2][7], Text(1492) + "\r");
  // Outside the Japanese layout the last three columns break at every blank.
  EXPECT_EQ(g.Cells[1][13].find(' '), std::string::npos);
  EXPECT_EQ(g.HeaderFontSize, 8);
  const CouplingGrid jp = tools::NewCouplingGrid(true);
  EXPECT_EQ(jp.Cells[1][13], Text(1495) + "\r" + Text(1500));
  EXPECT_EQ(jp.HeaderFontSize, 0);
}

TEST_F(CouplingTableTest, EmptyAndDamagedTables) {
  const std::string empty;
  EXPECT_EQ(Open(&empty).Rows(), 4);
  EXPECT_TRUE(loaded);
  EXPECT_TRUE(ui.boxes.empty());
  // A record cut short: the rows before it stay, and the file is reported.
  std::string cut = Record("A", "A1") + "\"A\",\"A2\",\"1\"\r\n";
  const CouplingGrid& g = Open(&cut);
  EXPECT_FALSE(loaded);
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text,
            Text(3018) + "\r\n" + folder.Path() + "MIKIPULI.TBL\r\n" + Text(app::kDamagedFileText));
  EXPECT_EQ(g.Rows(), 4);
  EXPECT_EQ(g.Cells[3][1], "A1");
}

TEST_F(CouplingTableTest, DecimalsTakeTheUsersSeparator) {
  rt::SetDecimalSeparator(',');
  const std::string content = Record("A", "A1", "0.25");
  EXPECT_EQ(Open(&content).Cells[3][4], "0,25");
}

TEST_F(CouplingTableTest, ThePrintoutRepeatsTheHeaderOnEveryPageAndLeavesTheGridAlone) {
  std::string content;
  for (int i = 0; i < 60; ++i)
    content += Record(i < 30 ? "A" : "B", "M" + std::to_string(i), std::to_string(i));
  const CouplingGrid& g = Open(&content);
  const CouplingGrid before = g;
  testing_support::FakePrintService service;
  const platform::JobResult result = platform::Printing().RunJob(
      table.DocumentName(),
      [&](platform::PageCanvas&) {
        return tools::PrintCouplingGrid(g, "", 9, table.Caption(), table.Notes());
      },
      platform::PageOrientation::Landscape);
  ASSERT_EQ(result, platform::JobResult::Printed);
  ASSERT_EQ(service.jobs.size(), 1u);
  const auto& pages = service.jobs[0].pages;
  ASSERT_GE(pages.size(), 2u);
  // The document is named as the table is, with no program code in it.
  EXPECT_EQ(service.jobs[0].title, Text(1546));
  ASSERT_EQ(table.Notes(), (std::vector<std::string>{Text(1533), Text(1534)}));
  for (std::size_t p = 0; p < pages.size(); ++p) {
    const platform::RecordedPage& page = pages[p];
    EXPECT_EQ(page.orientation, platform::PageOrientation::Landscape);
    const std::vector<testing_support::PlacedText> texts = testing_support::TextsOf(page);
    EXPECT_NE(testing_support::FindText(texts, Text(1485)), nullptr) << testing_support::Dump(page);
    // Above the grid the title, the date and the page's number, as the other
    // printouts carry them; below it the table's two notes.
    const std::string number = "Page. " + std::to_string(p + 1);
    double gridBottom = 0;
    for (const testing_support::PlacedText& t : texts) {
      EXPECT_GE(t.x, 250) << t.text;
      EXPECT_LE(t.y, testing_support::kPageWidth - 800)
          << t.text;  // landscape: height is the width
      const bool head = t.text == Text(1481) || t.text == number ||
                        t.text == platform::DesktopServices().ShortDate();
      const bool note = t.text == Text(1533) || t.text == Text(1534);
      if (head) {
        EXPECT_LT(t.y, 800) << t.text;
      } else {
        EXPECT_GE(t.y, 800) << t.text;
      }
      if (!head && !note) gridBottom = std::max(gridBottom, t.y);
    }
    for (const std::string& text : {Text(1481), number, Text(1533), Text(1534)})
      EXPECT_NE(testing_support::FindText(texts, text), nullptr) << text;
    EXPECT_GT(testing_support::FindText(texts, Text(1533))->y, gridBottom);
  }
  EXPECT_NE(testing_support::FindText(testing_support::TextsOf(pages.front()), "M0"), nullptr);
  EXPECT_NE(testing_support::FindText(testing_support::TextsOf(pages.back()), "M59"), nullptr);
  EXPECT_EQ(g.RowHeights, before.RowHeights);
  EXPECT_EQ(g.ColWidths, before.ColWidths);
}

TEST_F(CouplingTableTest, ShippedTableGroupsItsSeries) {
  const CouplingGrid& g = Open(nullptr);
  (void)g;
  OwnFolder({});
  std::filesystem::copy_file(std::string(KALVE_SYSDATA) + "/MIKIPULI.TBL",
                             folder.Path() + "MIKIPULI.TBL");
  ui.boxes.clear();
  ASSERT_TRUE(table.Load(testing_support::AnOwner()));
  EXPECT_TRUE(ui.boxes.empty());
  const CouplingGrid& shipped = table.Grid();
  int separators = 0;
  for (int r = 3; r < shipped.Rows(); ++r) separators += shipped.RowHeights[r] == 0;
  EXPECT_GE(separators, 2);
  // The inertia of each size, smallest bore against largest: less material,
  // less inertia, and GD2 is four times J.
  for (int r = 3; r < shipped.Rows(); ++r) {
    if (shipped.RowHeights[r] == 0) continue;
    const double j0 = std::stod(shipped.Cells[r][7]), j1 = std::stod(shipped.Cells[r][10]);
    EXPECT_GT(j0, j1) << shipped.Cells[r][1];
    EXPECT_NEAR(std::stod(shipped.Cells[r][8]), 4 * j0, 1e-3) << shipped.Cells[r][1];
  }
}

}  // namespace
