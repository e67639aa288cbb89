// The material density list: its rows, its keys and its printout.
#include "tools/density_list.h"
#include "services/lang_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/desktop.h"
#include "platform/page_canvas.h"
#include "runtime/number_text.h"
#include "runtime/text.h"
#include "support/fake_setup_controls.h"
#include "support/fake_ui.h"
#include "support/recording_canvas.h"
#include "support/shipped_manager.h"
#include "support/temp_dir.h"

namespace {

// What a printout put on its pages, with fixed metrics (100 twips a
// character, 240 a line): every text with the page it is on.
struct Printed {
  // One text as the recording canvas placed it: the index of its page, its position in twips and
  // the string itself.
  struct Text {
    int page;
    double x, y;
    std::string text;
  };
  std::vector<Text> texts;
  int page = 0;  // the last page's index
  double points = 0;
  // Matches the 15000-twip height of the canvas that Print builds; the long-list test checks every
  // line's bottom, y plus the 240 line height, against it.
  double ScaleHeight() const { return 15000; }
};

class DensityListTest : public ::testing::Test {
 protected:
  // The four shipped files are copied before any test body runs; the manager is built later, in
  // Load, from the same folder.
  DensityListTest() {
    for (const char* f : {"MAINFRM.CHR", "SUBFRM.CHR", "ERRMESG.CHR", "MESGCHR.CHR"})
      std::filesystem::copy_file(std::string(KALVE_SYSDATA) + "/" + f, folder.Path() + f);
  }
  // An empty table writes no DENCTBL.DAT, so the list then reads whatever is already in the
  // folder: the shipped copy in the first test, nothing in the empty-table test. The manager is
  // made before list.Load is called.
  void Load(const std::string& table) {
    if (!table.empty()) folder.Write("DENCTBL.DAT", table);
    manager = std::make_unique<testing_support::ShippedManager>(folder.Path());
    list.Load();
  }
  // Print already uninstalls its canvas; this also clears the printer after a test that never
  // reached that step.
  void TearDown() override { platform::InstallPrinter(nullptr); }
  // Installs a local recording canvas of 11000 by 15000 twips with fixed metrics, runs PrintList
  // and flattens the texts of every page in order, each tagged with its page index.
  Printed Print() {
    testing_support::RecordingCanvas page(11000, 15000);
    page.metrics.charWidth = 100;
    page.metrics.lineHeight = 240;
    platform::InstallPrinter(&page);
    EXPECT_TRUE(list.PrintList());
    platform::InstallPrinter(nullptr);
    Printed p;
    // Three recorded pages give 2 here.
    p.page = static_cast<int>(page.Pages().size()) - 1;
    p.points = page.Font().points;
    for (std::size_t i = 0; i < page.Pages().size(); ++i)
      for (const auto& t : testing_support::TextsOf(page.Pages()[i]))
        p.texts.push_back({static_cast<int>(i), t.x, t.y, t.text});
    return p;
  }
  // Valid only after Load, since the manager is null until then.
  std::string Text(int n) { return (*manager)->Langs(n); }

  testing_support::TempDir folder;
  testing_support::FakeUi ui;
  testing_support::FakeListView view;
  // The view is declared just above, so it is constructed before the list that is given it.
  tools::DensityList list{view};
  std::unique_ptr<testing_support::ShippedManager> manager;
};

TEST_F(DensityListTest, ShowsTheShippedTableInBothUnits) {
  std::filesystem::copy_file(std::string(KALVE_SYSDATA) + "/DENCTBL.DAT",
                             folder.Path() + "DENCTBL.DAT");
  Load("");
  EXPECT_EQ(list.Caption(), Text(1061));
  EXPECT_EQ(list.Headers(), (std::vector<std::string>{Text(1062), Text(1063), Text(1064)}));
  ASSERT_GE(view.rows.size(), 10u);
  EXPECT_EQ(view.rows[0], (std::vector<std::string>{"Steel", "0.00785", "0.2836"}));
  EXPECT_TRUE(list.PrintEnabled());
  // Only the first activation returns true.
  EXPECT_TRUE(list.Activate(nullptr));
  EXPECT_FALSE(list.Activate(nullptr));
  EXPECT_TRUE(ui.boxes.empty());
  // Every metric density agrees with its inch density (1 kg/cm3 = 36.127 lb/in3).
  for (const auto& row : view.rows)
    EXPECT_NEAR(rt::Val(row[2]) / (rt::Val(row[1]) * 36.127), 1, 0.01) << row[0];
}

TEST_F(DensityListTest, EnterMovesOnAndWraps) {
  Load("\"A\",\"1\",\"2\",\"a\"\r\n\"B\",\"3\",\"4\",\"b\"\r\n");
  // The selection is counted from 1 here: with two rows, 1 moves to 2 and 2 wraps back to 1.
  EXPECT_FALSE(list.ListEnter());  // nothing selected
  view.selected = 1;
  EXPECT_TRUE(list.ListEnter());
  EXPECT_EQ(view.selected, 2);
  EXPECT_TRUE(list.ListEnter());
  EXPECT_EQ(view.selected, 1);
}

TEST_F(DensityListTest, AnEmptyTableIsReportedOnceAndCannotPrint) {
  Load("");
  EXPECT_TRUE(view.rows.empty());
  EXPECT_FALSE(list.PrintEnabled());
  // Two activations on an empty table still raise just one box.
  list.Activate(reinterpret_cast<platform::WindowRef>(this));
  list.Activate(reinterpret_cast<platform::WindowRef>(this));
  ASSERT_EQ(ui.boxes.size(), 1u);
  // The box names the table and what is wrong with it.
  EXPECT_EQ(ui.boxes[0].text, Text(3018) + "\r\n" + folder.Path() + "DENCTBL.DAT\r\n" + Text(3021));
  EXPECT_EQ(ui.boxes[0].title, Text(1061));
  // The low four bits of the style hold the button set.
  EXPECT_EQ(ui.boxes[0].style & 0xF, platform::MB_OK);
}

TEST_F(DensityListTest, PrintedColumnsFitTheirLongestTexts) {
  // A long name widens column 1; a long metric density both density columns;
  // a long inch density neither.
  Load(
      "\"A material with a very long name\",\"0.000012345678901234\",\"1\",\"x\"\r\n"
      "\"B\",\"2\",\"0.123456789012345678901234567890\",\"y\"\r\n");
  const std::string name = "A material with a very long name";
  const std::string density = "0.000012345678901234";
  EXPECT_EQ(list.Longest(1), name);
  EXPECT_EQ(list.Longest(2), density);
  const Printed p = Print();
  EXPECT_EQ(p.points, 9);
  // m is the 600-twip margin and h the 264-twip row spacing, 1.1 times the 240 line height.
  const double m = 600, h = 264;
  // A column is its longest text plus five characters at 100 twips each: the 32-character name
  // gives 3700, the 20-character density 2500.
  const double w1 = 100.0 * static_cast<double>(name.size() + 5);
  const double w2 = 100.0 * static_cast<double>(density.size() + 5);
  // A text is centred by starting half its width, 50 twips a character, left of the centre.
  const auto centred = [](double centre, const std::string& t) {
    return centre - 50.0 * static_cast<double>(rt::CharCount(t));
  };
  // The page's head (title, date, number), then the heading a line below.
  const std::string date = platform::DesktopServices().ShortDate();
  // The head is the title and the page number, plus the date when there is one.
  const std::size_t head = date.empty() ? 2 : 3;
  // Nine texts follow the head: three headings and two rows of three.
  ASSERT_EQ(p.texts.size(), head + 9);
  EXPECT_EQ(p.texts[0].text, Text(1061));
  EXPECT_EQ(p.texts[0].x, m);
  EXPECT_EQ(p.texts[0].y, m);
  EXPECT_EQ(p.texts[1].text, "Page. 1");
  EXPECT_EQ(p.texts[1].y, m);
  // "Page. 1" is 7 characters, 700 twips, so it starts at 9700 and ends at 10400.
  EXPECT_EQ(p.texts[1].x + 100.0 * 7, 11000 - m);  // at the right margin
  if (!date.empty()) {
    EXPECT_EQ(p.texts[2].text, date);
    EXPECT_EQ(p.texts[2].y, m);
    EXPECT_LT(p.texts[2].x + 100.0 * static_cast<double>(date.size()), p.texts[1].x);
  }
  // The heading sits two rows below the head: 600 + 528 = 1128.
  const double top = m + std::floor(2 * h);
  const auto& t = [&](std::size_t i) { return p.texts[head + i]; };
  EXPECT_EQ(t(0).text, Text(1062));
  EXPECT_EQ(t(0).x, m);
  EXPECT_EQ(t(0).y, top);
  // Centred in the metric column: 600 + 3700 + 1250 = 5550.
  EXPECT_EQ(t(1).x, centred(m + w1 + w2 / 2, Text(1063)));
  EXPECT_EQ(t(2).x, centred(m + w1 + w2 + w2 / 2, Text(1064)));
  EXPECT_EQ(t(3).text, name);
  // The first row is 1.5 rows under the heading: 1128 + 396 = 1524.
  EXPECT_EQ(t(3).y, top + std::floor(1.5 * h));
  EXPECT_EQ(t(4).x, centred(m + w1 + w2 / 2, density));
  EXPECT_EQ(t(7).text, "2");
  // The second row is one row further, at 1788.
  EXPECT_EQ(t(8).y, std::round(top + std::floor(1.5 * h) + h));
}

TEST_F(DensityListTest, ALongListGoesOnOverNewPagesUnderTheHeading) {
  std::string table;
  // 150 rows with metric densities 0.00100 to 0.00249 and inch densities 0.0300 to 0.0449.
  for (int i = 0; i < 150; ++i)
    table += "\"Material " + std::to_string(i) + "\",\"0.00" + std::to_string(100 + i) +
             "\",\"0.0" + std::to_string(300 + i) + "\",\"m\"\r\n";
  Load(table);
  const Printed p = Print();
  EXPECT_GE(p.page, 2);
  int rows = 0;
  for (int pg = 0; pg <= p.page; ++pg) {
    std::vector<Printed::Text> on;
    std::copy_if(p.texts.begin(), p.texts.end(), std::back_inserter(on),
                 [&](const Printed::Text& t) { return t.page == pg; });
    ASSERT_FALSE(on.empty());
    // Each page under the list's title, its number and the heading.
    EXPECT_EQ(on[0].text, Text(1061)) << "page " << pg;
    const auto number = std::find_if(on.begin(), on.end(), [&](const Printed::Text& t) {
      return t.text == "Page. " + std::to_string(pg + 1);
    });
    ASSERT_NE(number, on.end()) << "page " << pg;
    EXPECT_EQ(number->y, on[0].y);
    const auto heading = std::find_if(on.begin(), on.end(),
                                      [&](const Printed::Text& t) { return t.text == Text(1062); });
    ASSERT_NE(heading, on.end()) << "page " << pg;
    EXPECT_GT(heading->y, on[0].y);
    for (const auto& t : on) EXPECT_LE(t.y + 240, p.ScaleHeight()) << t.text;
    const std::size_t head = platform::DesktopServices().ShortDate().empty() ? 2 : 3;
    // Each page holds its head, the three headings and three texts a row, hence the minus one for
    // the headings.
    rows += static_cast<int>((on.size() - head) / 3) - 1;
  }
  EXPECT_EQ(rows, 150);
  // The last text printed is the inch density of row 149.
  EXPECT_EQ(p.texts.back().text, "0.0449");
}

TEST_F(DensityListTest, NoPrintJobNoPrint) {
  Load("\"A\",\"1\",\"2\",\"a\"\r\n");
  // No printer is installed in this test, so PrintList returns false.
  EXPECT_FALSE(list.PrintList());
}

}  // namespace
