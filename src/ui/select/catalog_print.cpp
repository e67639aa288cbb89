// The catalog printout: the viewer's grid as a ruled table on landscape
// pages, under the viewer's title, note and status texts.
#include "ui/select/catalog_print.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "app/prj_manager.h"
#include "platform/page_canvas.h"
#include "platform/placement.h"
#include "platform/print_service.h"
#include "print/printer_choice.h"
#include "services/com_dialogs.h"
#include "services/globals.h"
#include "services/lang_texts.h"
#include "services/project.h"

namespace uiselect {
namespace {

// Line widths of the frame and of the rules inside it: 4 and 2 dots of a
// 300-dpi printer (a screen's 15 twips a pixel would make a heavy grid).
constexpr platform::Stroke kFrame{20};
constexpr platform::Stroke kRule{10};

double Whole(double twips) {
  return std::floor(twips);
}

std::string FirstLine(const std::string& text) {
  return text.substr(0, text.find('\r'));
}

class PageDrawer {
 public:
  PageDrawer(platform::PageCanvas& canvas, const controls::GridControlPort& grid,
             const CatalogPrintView& view, const CatalogPage& page)
      : c_(canvas), grid_(grid), view_(view), page_(page) {}

  void Draw() {
    Measure();
    double y = widths_[0];
    // Title, the note when the viewer shows it, and the status text.
    TextLeft(widths_[0], y, view_.title + (page_.label.empty() ? "" : " ") + page_.label);
    if (!view_.gearView) TextLeft(widths_[0] + widths_[1], y, view_.seriesItem);
    y += lineH_;
    if (view_.noteVisible) {
      TextLeft(widths_[0], y, "   " + view_.note);
      y += lineH_;
    }
    TextLeft(widths_[0], y, "   " + view_.status);
    y += lineH_;

    const std::vector<int32_t> rows = PrintedRows();
    const int32_t last = page_.colCount;  // the page's last position
    double right = widths_[0];
    for (int32_t p = 0; p <= last; ++p) right += widths_[p + 1];
    const double bottom =
        y + extra_ + static_cast<double>(rows.size()) * lineH_;  // rows holds the header too
    c_.Box(widths_[0], y, right, bottom, 0, false, kFrame);

    double x = widths_[0] + widths_[1];
    for (int32_t p = 1; p <= last; ++p) {
      // In the gear view the kinds' headings span their ten columns; a column
      // no row of the page fills is not printed.
      const bool underHeading = view_.gearView && p != 1 && p != 11;
      if (widths_[static_cast<std::size_t>(p) + 1] > 0)
        c_.Line(x, underHeading ? y + lineH_ : y, x, bottom, 0, p == 1 ? kFrame : kRule);
      x += widths_[static_cast<std::size_t>(p) + 1];
    }

    for (const int32_t r : rows) {
      if (r != 0) c_.Line(widths_[0], y, right, y, 0, kRule);
      bool second = false;
      double left = widths_[0];
      double headingLeft = left;
      for (int32_t p = 0; p <= last; ++p) {
        const double w = widths_[p + 1];
        const std::string text = grid_.TextMatrix(r, GridCol(p));
        if (p == 0) {
          TextInRect(left, y, left + w, y + lineH_, " " + text, kLeftMiddle);
        } else if (r == 0 && view_.gearView) {
          if (p == 1 || p == 11) headingLeft = left;
          if (p == 10 || p == last) TextInRect(headingLeft, y, left + w, y + lineH_, text, kCentre);
        } else {
          const std::size_t cr = text.find('\r');
          TextInRect(left, y, left + w, y + lineH_, FirstLine(text), kCentre);
          if (cr != std::string::npos) {
            TextInRect(left, y + step_, left + w, y + 2 * step_, text.substr(cr + 1), kCentre);
            second = true;
          }
        }
        left += w;
      }
      y += lineH_ + (second ? step_ : 0);
    }
  }

 private:
  static constexpr int32_t kLeftMiddle = 1;
  static constexpr int32_t kCentre = 4;

  int32_t GridCol(int32_t position) const {
    return position == 0 ? 0 : page_.firstCol + position - 1;
  }

  // The header row and the page's rows; rows the viewer hides are left out.
  std::vector<int32_t> PrintedRows() const {
    std::vector<int32_t> rows{0};
    for (int32_t r = page_.firstRow; r < page_.firstRow + page_.rowCount; ++r)
      if (view_.gearView || grid_.RowHeight(r) != 0) rows.push_back(r);
    return rows;
  }

  void Measure() {
    widths_.assign(static_cast<std::size_t>(page_.colCount) + 2, 0);
    widths_[0] = Whole(c_.TextWidth("WWWW"));
    bool twoLines = false;
    for (const int32_t r : PrintedRows())
      for (int32_t p = 0; p <= page_.colCount; ++p) {
        const std::string text = grid_.TextMatrix(r, GridCol(p));
        double w = 0;
        if (r == 0) {
          if (!view_.gearView || p == 0) w = Whole(c_.TextWidth(text + "WWW"));
        } else {
          w = Whole(c_.TextWidth(FirstLine(text) + "WW"));
          if (text.find('\r') != std::string::npos) twoLines = true;
        }
        double& keep = widths_[static_cast<std::size_t>(p) + 1];
        keep = std::max(keep, w);
      }
    if (view_.gearView) FitGearKinds();
    const double hg = c_.TextHeight("Hg");
    lineH_ = Whole(2 * hg);
    step_ = Whole(1.5 * hg);
    extra_ = twoLines ? step_ : 0;
  }

  // The gear view's kinds take ten columns each, for the most ratios a kind
  // may have; most models fill a few. A column that no row of the page fills
  // is left out, a kind none of whose columns is filled keeps its first, and
  // every kind is as wide as its heading.
  void FitGearKinds() {
    const std::vector<int32_t> rows = PrintedRows();
    const auto filled = [&](int32_t p) {
      for (const int32_t r : rows)
        if (r != 0 && !grid_.TextMatrix(r, GridCol(p)).empty()) return true;
      return false;
    };
    for (int32_t first = 1; first <= page_.colCount; first += 10) {
      const int32_t last = std::min(first + 9, page_.colCount);
      double kindWidth = 0;
      int32_t lastShown = first;
      for (int32_t p = first; p <= last; ++p) {
        double& w = widths_[static_cast<std::size_t>(p) + 1];
        if (!filled(p) && p != first) w = 0;
        if (w > 0) lastShown = p;
        kindWidth += w;
      }
      const double heading = Whole(c_.TextWidth(grid_.TextMatrix(0, GridCol(first)) + "WW"));
      if (kindWidth < heading)
        widths_[static_cast<std::size_t>(lastShown) + 1] += heading - kindWidth;
    }
  }

  // A text left-aligned at x, centred on the middle of the line starting at y.
  void TextLeft(double x, double y, const std::string& text) {
    TextInRect(x, y, x, y + lineH_, text, kLeftMiddle);
  }

  void TextInRect(double x1, double y1, double x2, double y2, const std::string& text,
                  int32_t alignment) {
    if (text.empty()) return;
    const auto i = [](double v) { return static_cast<int32_t>(std::lround(v)); };
    // x2 below the text's width keeps the left edge (no margin).
    const platform::Point at =
        platform::PrtTextRectOrigin(i(x1), i(y1), i(std::max(x2, x1)), i(y2), c_.TextWidth(text),
                                    c_.TextHeight(text), alignment);
    c_.TextAt(at.x, at.y, text);
  }

  platform::PageCanvas& c_;
  const controls::GridControlPort& grid_;
  const CatalogPrintView& view_;
  const CatalogPage& page_;
  std::vector<double> widths_;
  double lineH_ = 0;
  double step_ = 0;
  double extra_ = 0;
};

void RestoreControls(CatalogFormView& view) {
  view.SetViewEnabled(CatalogFormView::kMotorView, true);
  view.SetViewEnabled(CatalogFormView::kGearView, QTNMAIN::gMechKind != 11);
  if (view.SelectedView() == CatalogFormView::kMotorView) view.SetSeriesListUsable(true);
  view.SetButtonEnabled(CatalogFormView::kPrintButton, true);
}

}  // namespace

void DrawCatalogPages(platform::PageCanvas& canvas, const controls::GridControlPort& grid,
                      const CatalogPrintView& view) {
  const std::vector<CatalogPage> pages = PlanCatalogPages(grid, view);
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (i > 0) canvas.NewPage();
    canvas.SetOrientation(platform::PageOrientation::Landscape);
    PageDrawer(canvas, grid, view, pages[i]).Draw();
  }
}

CatalogPrintView ReadPrintView(const CatalogFormView& view) {
  CatalogPrintView v;
  v.gearView = view.SelectedView() == CatalogFormView::kGearView;
  v.linear = QTNMAIN::gMechKind == 11;
  v.japanese = app::Project() && app::Project()->Language() == "JP";
  v.title = view.Title();
  v.seriesItem = view.SeriesText(view.SeriesIndex());
  v.note = view.Note();
  v.noteVisible = view.NoteVisible();
  v.status = view.StatusText();
  return v;
}

void PrintCatalog(CatalogFormView& view, const controls::GridControlPort& grid) {
  const int32_t item = view.SeriesIndex();
  if (item < 0 || item >= view.SeriesCount()) return;
  if (!QTNMAIN::SelectPrinter(view.Window())) return;

  view.SetButtonEnabled(CatalogFormView::kPrintButton, false);
  view.SetSeriesListUsable(false);
  view.SetViewEnabled(CatalogFormView::kMotorView, false);
  view.SetViewEnabled(CatalogFormView::kGearView, false);
  view.LetPendingPaint();

  const CatalogPrintView what = ReadPrintView(view);
  platform::JobResult result = platform::JobResult::Failed;
  try {
    result = platform::Printing().RunJob(
        view.Title(),
        [&](platform::PageCanvas& canvas) {
          if (QTNMAIN::gPrjManager) QTNMAIN::gPrjManager->SetPrinterFont(false);
          canvas.SetFont("", canvas.Font().points / 1.5);
          canvas.SetOrientation(platform::PageOrientation::Landscape);
          DrawCatalogPages(canvas, grid, what);
          return true;
        },
        platform::PageOrientation::Landscape);
  } catch (const std::exception&) {
    result = platform::JobResult::Failed;
  }
  RestoreControls(view);
  if (result != platform::JobResult::Printed) QTNMAIN::ShowPrintFailure(view.Window());
}

}  // namespace uiselect
