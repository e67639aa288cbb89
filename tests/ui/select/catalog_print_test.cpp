// The catalog printout on the shipped data folder: what the pages carry, the
// controls while and after it runs, and a printout that fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/desktop.h"
#include "services/lang_texts.h"
#include "support/catalog_env.h"
#include "support/fake_catalog_view.h"
#include "support/fake_ui.h"
#include "support/recording_canvas.h"
#include "ui/select/catalog_form.h"
#include "ui/select/catalog_print.h"

namespace {

using testing_support::FakeCatalogView;
using testing_support::FakeGrid;
using testing_support::FindText;
using testing_support::TextsOf;
using uiselect::CatalogFormView;

class CatalogPrint : public testing_support::CatalogEnv {
 protected:
  void Open(const std::string& series = "", const std::string& rpm = "") {
    form.Load();
    form.Activate();
    if (!series.empty()) {
      view.SelectSeries(TypeOf(series, rpm));
      form.SeriesClicked();
    }
  }
  void Print() { uiselect::PrintCatalog(view, grid); }
  const std::vector<platform::RecordedPage>& Pages() const { return printer.jobs.at(0).pages; }
  int32_t VisibleRows() const {
    int32_t n = 0;
    for (int32_t r = 1; r < grid.Rows(); ++r) n += grid.RowHeight(r) != 0;
    return n;
  }
  // The horizontal rules of a page: lines from the frame's left to its right.
  static std::vector<double> RuleYs(const platform::RecordedPage& page) {
    std::vector<double> ys;
    for (const auto& l : testing_support::LinesOf(page))
      if (l.y1 == l.y2) ys.push_back(l.y1);
    return ys;
  }
  void ExpectControlsBack(bool listUsable, bool gearView = true) {
    EXPECT_TRUE(view.buttonEnabled[CatalogFormView::kPrintButton]);
    EXPECT_TRUE(view.viewEnabled[CatalogFormView::kMotorView]);
    EXPECT_EQ(view.viewEnabled[CatalogFormView::kGearView], gearView);
    EXPECT_EQ(view.listUsable, listUsable);
  }

  testing_support::FakeUi ui;
  testing_support::FakePrintService printer;
  FakeCatalogView view;
  FakeGrid grid;
  uiselect::CatalogForm form{view, grid};
};

TEST_F(CatalogPrint, MotorViewIsOneLandscapePageOfTheVisibleRows) {
  Start();
  Open("RW-ZL", "3000");
  ASSERT_TRUE(view.noteVisible);
  ASSERT_LT(VisibleRows(), grid.Rows() - 1) << "a row the viewer hides";
  Print();
  ASSERT_EQ(printer.jobs.size(), 1u);
  ASSERT_EQ(Pages().size(), 1u);
  const platform::RecordedPage& page = Pages()[0];
  EXPECT_EQ(page.orientation, platform::PageOrientation::Landscape);
  const auto texts = TextsOf(page);
  // Title with the series type beside it, the note, the status text.
  const auto* title = FindText(texts, view.title);
  const auto* item = FindText(texts, view.SeriesText(view.SeriesIndex()));
  const auto* note = FindText(texts, "   " + view.note);
  const auto* statusLine = FindText(texts, "   " + view.status);
  ASSERT_TRUE(title && item && note && statusLine) << testing_support::Dump(page);
  EXPECT_GT(item->x, title->x);
  EXPECT_LT(title->y, note->y);
  EXPECT_LT(note->y, statusLine->y);
  // The printer font is two thirds of the form's.
  EXPECT_NEAR(title->font.points * 1.5, 9, 1e-9);
  // A rule above every visible row; hidden rows print nothing.
  EXPECT_EQ(RuleYs(page).size(), static_cast<std::size_t>(VisibleRows()));
  for (int32_t r = 1; r < grid.Rows(); ++r)
    if (grid.RowHeight(r) == 0 && !grid.TextMatrix(r, 0).empty()) {
      EXPECT_EQ(FindText(texts, " " + grid.TextMatrix(r, 0)), nullptr) << r;
    }
  // The frame holds the title row and the visible rows, one line each.
  const auto boxes = testing_support::BoxesOf(page);
  ASSERT_EQ(boxes.size(), 1u);
  const double line = 2 * printer.metrics.TextHeight(title->font, "Hg");
  EXPECT_NEAR(boxes[0].y2 - boxes[0].y1, (VisibleRows() + 1) * line, 1);
  EXPECT_EQ(boxes[0].stroke.width, 20);
  // Every model's name is printed.
  for (int32_t c = 1; c < grid.Cols(); ++c)
    EXPECT_NE(FindText(texts, grid.TextMatrix(1, c)), nullptr) << grid.TextMatrix(1, c);
  ExpectControlsBack(true);
  EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(CatalogPrint, SplitLinearTextPrintsAsTwoLines) {
  Start(KALVE_SYSDATA, 11);
  Open();
  ASSERT_EQ(grid.TextMatrix(4, 1), "QS-VL-10A\r20A");
  Print();
  ASSERT_FALSE(printer.jobs.empty());
  const platform::RecordedPage& page = Pages()[0];
  const auto texts = TextsOf(page);
  const auto* first = FindText(texts, "QS-VL-10A");
  const auto* second = FindText(texts, "20A");
  ASSERT_TRUE(first && second) << testing_support::Dump(page);
  EXPECT_GT(second->y, first->y);
  EXPECT_NEAR(second->x + printer.metrics.TextWidth(second->font, "20A") / 2,
              first->x + printer.metrics.TextWidth(first->font, "QS-VL-10A") / 2, 1);
  // The row below starts one second-line step lower; the frame holds it once.
  const double hg = printer.metrics.TextHeight(first->font, "Hg");
  const double line = std::floor(2 * hg), step = std::floor(1.5 * hg);
  std::vector<double> ys = RuleYs(page);
  ASSERT_GE(ys.size(), 5u);
  std::size_t at = 0;  // the rule above row 4
  for (int32_t r = 1; r < 4; ++r) at += grid.RowHeight(r) != 0;
  ASSERT_LT(at + 2, ys.size());
  EXPECT_NEAR(ys[at + 1] - ys[at], line + step, 1e-9);
  EXPECT_NEAR(ys[at + 2] - ys[at + 1], line, 1e-9);
  const auto box = testing_support::BoxesOf(page).at(0);
  EXPECT_NEAR(box.y2 - box.y1, (VisibleRows() + 1) * line + step, 1e-9);
  // The gear view stays off in the linear catalog.
  ExpectControlsBack(true, false);
}

TEST_F(CatalogPrint, GearViewPrintsTwoKindsAPageUnderTheirHeadings) {
  Start();
  Open();
  view.view = CatalogFormView::kGearView;
  form.ViewClicked();
  const int32_t kinds = (grid.Cols() - 1) / 10;
  ASSERT_GE(kinds, 1);
  Print();
  ASSERT_EQ(printer.jobs.size(), 1u);
  const std::vector<uiselect::CatalogPage> plan =
      uiselect::PlanCatalogPages(grid, uiselect::ReadPrintView(view));
  ASSERT_EQ(Pages().size(), plan.size());
  for (std::size_t i = 0; i < plan.size(); ++i) {
    const auto texts = TextsOf(Pages()[i]);
    EXPECT_NE(FindText(texts, view.title + " " + plan[i].label), nullptr)
        << testing_support::Dump(Pages()[i]);
    // The series-type list is not printed in the gear view.
    EXPECT_EQ(FindText(texts, view.SeriesText(view.SeriesIndex())), nullptr);
    // The heading of each kind once, over its ten columns.
    for (int32_t k = (plan[i].firstCol - 1) / 10; k * 10 < plan[i].firstCol - 1 + plan[i].colCount;
         ++k) {
      const std::string heading = grid.TextMatrix(0, 10 * k + 1);
      EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                              [&](const auto& t) { return t.text == heading; }),
                1)
          << heading;
    }
    // The models of the page's rows.
    EXPECT_NE(FindText(texts, " " + grid.TextMatrix(plan[i].firstRow, 0)), nullptr);
  }
  // The list stays greyed in the gear view; the other controls are back.
  ExpectControlsBack(false);
}

// The title line holds the viewer's title, with the label "[n/m]" behind it
// on a view of several pages, and in the motor view the series type: no
// date and no page number, on one page or several.
TEST_F(CatalogPrint, TheTitleLineCarriesTheLabelOfSeveralPagesAndNoDateOrNumber) {
  Start();
  const std::string date = platform::DesktopServices().ShortDate();
  for (const int gear : {0, 1}) {
    SCOPED_TRACE(gear ? "gear view" : "motor view");
    printer.jobs.clear();
    Open();
    view.view = gear ? CatalogFormView::kGearView : CatalogFormView::kMotorView;
    form.ViewClicked();
    Print();
    ASSERT_EQ(printer.jobs.size(), 1u);
    const std::size_t pages = Pages().size();
    ASSERT_EQ(pages > 1, gear == 1) << "the gear view takes several pages, the motor view one";
    for (std::size_t i = 0; i < pages; ++i) {
      const auto texts = TextsOf(Pages()[i]);
      const std::string label =
          pages > 1 ? "[" + std::to_string(i + 1) + "/" + std::to_string(pages) + "]" : "";
      const auto* title = FindText(texts, view.title + (label.empty() ? "" : " " + label));
      ASSERT_NE(title, nullptr) << testing_support::Dump(Pages()[i]);
      std::vector<std::string> expected{title->text};
      if (!gear) expected.push_back(view.SeriesText(view.SeriesIndex()));
      const double hg = printer.metrics.TextHeight(title->font, "Hg");
      std::vector<std::string> line;
      for (const auto& t : texts)
        if (std::abs(t.y - title->y) < hg / 2) line.push_back(t.text);
      EXPECT_EQ(line, expected) << testing_support::Dump(Pages()[i]);
      for (const auto& t : texts) {
        EXPECT_EQ(t.text.find("Page."), std::string::npos) << t.text;
        if (!date.empty()) {
          EXPECT_EQ(t.text.find(date), std::string::npos) << t.text;
        }
      }
    }
  }
}

TEST_F(CatalogPrint, OddNumberOfGearKindsPrintsTheColumnsThereAre) {
  // Three kinds: the second page holds the third kind's ten columns.
  FakeGrid g;
  g.SetRows(4);
  g.SetCols(31);
  for (int32_t c = 1; c <= 30; ++c)
    g.SetTextMatrix(0, c, "kind " + std::to_string((c - 1) / 10 + 1));
  for (int32_t r = 1; r <= 3; ++r) {
    g.SetTextMatrix(r, 0, "M" + std::to_string(r));
    for (int32_t c = 1; c <= 30; ++c)
      g.SetTextMatrix(r, c, std::to_string(r) + "/" + std::to_string(c));
  }
  uiselect::CatalogPrintView v;
  v.gearView = true;
  v.title = "Gears";
  testing_support::RecordingCanvas canvas;
  uiselect::DrawCatalogPages(canvas, g, v);
  canvas.EndDoc();
  ASSERT_EQ(canvas.Pages().size(), 2u);
  const auto second = TextsOf(canvas.Pages()[1]);
  EXPECT_NE(FindText(second, "Gears [2/2]"), nullptr);
  EXPECT_NE(FindText(second, "kind 3"), nullptr);
  EXPECT_NE(FindText(second, "3/30"), nullptr);
  EXPECT_EQ(FindText(second, "3/20"), nullptr);
  // Frame, then one column rule per printed column: ten.
  EXPECT_EQ(testing_support::LinesOf(canvas.Pages()[1]).size(), 10u + 3u);
}

// A kind's ten columns are for the most ratios a kind may have: a page
// prints the columns its rows fill, and a kind that none of them fills as one
// column under its heading.
TEST_F(CatalogPrint, AGearPagePrintsOnlyTheColumnsItsRowsFill) {
  FakeGrid g;
  g.SetRows(3);
  g.SetCols(21);
  for (int32_t c = 1; c <= 20; ++c)
    g.SetTextMatrix(0, c, "kind " + std::to_string((c - 1) / 10 + 1));
  for (int32_t r = 1; r <= 2; ++r) {
    g.SetTextMatrix(r, 0, "M" + std::to_string(r));
    for (int32_t c = 1; c <= 4 - r; ++c) g.SetTextMatrix(r, c, "1/" + std::to_string(5 * c));
  }
  uiselect::CatalogPrintView v;
  v.gearView = true;
  v.title = "Gears";
  testing_support::RecordingCanvas canvas;
  uiselect::DrawCatalogPages(canvas, g, v);
  canvas.EndDoc();
  ASSERT_EQ(canvas.Pages().size(), 1u);
  const auto& page = canvas.Pages()[0];
  // Three columns of kind 1 and one of kind 2, each with its rule, and the
  // rules between the two rows.
  EXPECT_EQ(testing_support::LinesOf(page).size(), 4u + 2u);
  const auto texts = TextsOf(page);
  const auto* heading = FindText(texts, "kind 2");
  ASSERT_NE(heading, nullptr);
  // The heading stands within the frame.
  const auto frame = testing_support::BoxesOf(page).at(0);
  EXPECT_LE(heading->x + canvas.metrics.TextWidth(canvas.Font(), "kind 2"), frame.x2);
}

TEST_F(CatalogPrint, CancelledPrinterChoicePrintsNothingAndLeavesTheControls) {
  Start();
  Open();
  printer.answers.push_back(platform::PrinterChoice::Cancelled);
  Print();
  EXPECT_EQ(printer.choices.size(), 1u);
  EXPECT_TRUE(printer.jobs.empty());
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_EQ(view.paints, 0);
  ExpectControlsBack(true);
}

TEST_F(CatalogPrint, NoChosenSeriesTypeAsksForNoPrinter) {
  Start();
  Open();
  view.SelectSeries(-1);
  Print();
  view.SelectSeries(view.SeriesCount());
  Print();
  EXPECT_TRUE(printer.choices.empty());
}

TEST_F(CatalogPrint, PrinterThatRefusesTheJobIsReportedAndTheControlsComeBack) {
  Start();
  Open();
  printer.failOutput = true;
  Print();
  EXPECT_TRUE(printer.jobs.empty());
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, QTNMAIN::GetMsgText(506));
  EXPECT_EQ(ui.boxes[0].title, QTNMAIN::GetMsgText(435));
  EXPECT_EQ(ui.boxes[0].owner, view.Window());
  EXPECT_EQ(ui.boxes[0].style & platform::MB_ICONINFORMATION, platform::MB_ICONINFORMATION);
  EXPECT_EQ(view.paints, 1);
  ExpectControlsBack(true);
  // The next printout prints whole.
  Print();
  EXPECT_EQ(printer.jobs.size(), 1u);
}

// A grid whose cells cannot be read past the title row: the drawing fails
// halfway through the first page.
class BrokenGrid final : public FakeGrid {
 public:
  std::string TextMatrix(int32_t row, int32_t col) const override {
    if (row > 2) throw std::runtime_error("cell");
    return FakeGrid::TextMatrix(row, col);
  }
};

TEST_F(CatalogPrint, FailureWhileDrawingAbandonsTheDocument) {
  Start();
  Open();
  BrokenGrid broken;
  broken.SetRows(5);
  broken.SetCols(3);
  uiselect::PrintCatalog(view, broken);
  EXPECT_TRUE(printer.jobs.empty());
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, QTNMAIN::GetMsgText(506));
  ExpectControlsBack(true);
}

}  // namespace
