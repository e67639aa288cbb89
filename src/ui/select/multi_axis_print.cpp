#include "ui/select/multi_axis_print.h"

#include <cmath>

#include "app/prj_manager.h"
#include "platform/print_service.h"
#include "print/print_pages.h"
#include "print/printer_choice.h"
#include "runtime/number_text.h"
#include "runtime/text.h"
#include "services/com_dialogs.h"
#include "services/lang_texts.h"
#include "ui/select/multi_axis_option_form.h"

namespace uiselect {
namespace {

using printing::Align;

// A cell of the sheet: single border, centred text. A text too wide for its
// cell is set smaller (down to 6 pt) rather than broken over the border.
printing::Label& Cell(printing::Page& page, double x, double y, double w, double h,
                      const std::string& text) {
  printing::Label& l = page.AddLabel({x, y, w, h}, Align::Center);
  l.border = true;
  l.SetCaption(text);
  const double room = w - 120;
  for (double points = page.FontOf(l).points; points > 6 && page.TextWidth(l, text) > room;) {
    points -= 0.5;
    l.SetFont(points);
  }
  return l;
}

printing::Label& Heading(printing::Page& page, double x, double y, double w, double h,
                         const std::string& text) {
  printing::Label& l = page.AddLabel({x, y, w, h});
  l.SetCaption(text);
  return l;
}

std::string WithUnit(const std::string& text, const char* unit) {
  return text.empty() ? std::string() : text + unit;
}

constexpr double kRowTops[8] = {3300, 3690, 4080, 4440, 4800, 5160, 5520, 5880};
constexpr double kColLeft[7] = {1080, 1920, 3360, 4920, 6360, 7800, 9240};
constexpr double kColWidth[7] = {855, 1455, 1575, 1455, 1455, 1455, 1455};

}  // namespace

void FillOptionPage(printing::Page& page, const MultiAxisOptionForm& form) {
  const platform::PageFont font = printing::PrintFont(false);
  page.SetFont(font.name, font.points);
  const OptionCaptions& c = form.captions;

  page.AddBox({720, 480, 11040 - 720, 6600 - 480}, 30);
  page.AddLine(720, 1080, 11040, 1080, 30);

  std::string title = rt::Trim(c.window);
  if (const auto bar = title.find('|'); bar != std::string::npos)
    title = rt::Trim(title.substr(0, bar));
  page.AddLabel({3000, 720, 5415, 375}, Align::Center).SetCaption(title);

  Heading(page, 1080, 1200, 2055, 255, c.fraKOSEI);
  // Headings reach down to the cells below them: one border line between.
  Cell(page, 1080, 1560, 1080, 1890 - 1560, c.lblKOSEI[0]);
  Cell(page, 2160, 1560, 960, 1890 - 1560, c.lblKOSEI[1]);
  Cell(page, 3120, 1560, 960, 1890 - 1560, c.lblKOSEI[2]);
  Cell(page, 1080, 1890, 1080, 375,
       form.cmbPwrSp.visible ? form.cmbPwrSp.Text() : form.cmbJIKU.Text());
  Cell(page, 2160, 1890, 960, 375, WithUnit(form.txtDEN, " V"));
  Cell(page, 3120, 1890, 960, 375, WithUnit(form.lblCYTIM, " s"));

  Heading(page, 7320, 1200, 2655, 255, c.fraKEKKA);
  Cell(page, 7320, 1560, 1080, 1920 - 1560, c.lblKEKKA[0]);
  Cell(page, 8400, 1560, 1080, 1920 - 1560, c.lblKEKKA[1]);
  Cell(page, 9480, 1560, 1200, 1920 - 1560, c.lblKEKKA[2]);
  Cell(page, 7320, 1920, 1080, 375, form.lblUMU);
  Cell(page, 8400, 1920, 1080, 375, WithUnit(form.lblRBPOW, " W"));
  Cell(page, 9480, 1920, 1200, 375, form.lblQSZC);
  // What the unit takes itself, under a result of "not needed".
  if (!form.lblABSORB.empty())
    page.AddLabel({4320, 2310, 10680 - 4320, 270}, Align::Right).SetCaption(form.lblABSORB);

  Heading(page, 1080, 2400, 1575, 270, c.fraHYOJI);
  const char* units[7] = {"", "", "", " (J)", " (%)", " (s)", ""};
  for (std::size_t i = 0; i < 7; ++i)
    Cell(page, kColLeft[i], 2760, kColWidth[i], kRowTops[0] - 2760, c.lblHYOJI[i] + units[i]);

  // A V5M page always prints its eight rows, also when the unit has fewer
  // axes (the rows beyond them print as empty cells); the two- and three-axis
  // units as many as their axis count.
  int rows = 8;
  if (form.Line() == AxisLine::V6W || form.Line() == AxisLine::V8W) {
    double n = 0;
    rows = rt::ParseLocaleNumber(rt::Trim(form.cmbJIKU.Text()), n) && n >= 0 && n <= 8
               ? static_cast<int>(rt::RoundHalfEven(n))
               : 0;
  }
  for (int i = 0; i < rows; ++i) {
    const auto r = static_cast<std::size_t>(i);
    // Each row reaches down to the next, so that neighbouring borders fall on one line.
    const double height = r + 1 < 8 ? kRowTops[r + 1] - kRowTops[r] : 405;
    Cell(page, kColLeft[0], kRowTops[r], kColWidth[0], height, c.optJIKU[r]);
    for (std::size_t col = 0; col < 6; ++col)
      Cell(page, kColLeft[col + 1], kRowTops[r], kColWidth[col + 1], height,
           form.rowLabels[r][col]);
  }
}

void MultiAxisOptionForm::PrintResult() {
  if (!QTNMAIN::SelectPrinter(Owner())) return;
  mnuPrintEnabled = false;
  view_.LetPendingPaint();
  platform::JobResult result = platform::JobResult::Failed;
  try {
    if (QTNMAIN::gPrjManager) QTNMAIN::gPrjManager->SetPrinterFont(false);
    result = platform::Printing().RunJob(captions.window, [this](platform::PageCanvas& canvas) {
      printing::Page page(canvas);
      FillOptionPage(page, *this);
      page.Draw(canvas);
      return true;
    });
  } catch (const std::exception&) {
    result = platform::JobResult::Failed;
  }
  mnuPrintEnabled = true;
  if (result != platform::JobResult::Printed) QTNMAIN::ShowPrintFailure(Owner());
}

}  // namespace uiselect
