/*
 * Fills the density list from the density table and keeps the longest name and metric density so
 * the printout can size its columns. It reports an empty or unreadable table once, on the first
 * activation, moves the selection on Enter and prints the list. Load must run before Activate and
 * PrintList: it sets RowCount, mRows and the two longest texts they read, and re-arms the
 * first-activation flag. PrintList draws through the project manager's printer text calls and
 * gives the inch column the metric column's width.
 */
#include "tools/density_list.h"

#include <cmath>
#include <exception>

#include "app/prj_manager.h"
#include "platform/page_canvas.h"
#include "runtime/number_text.h"
#include "runtime/text.h"
#include "services/com_dialogs.h"
#include "services/globals.h"
#include "tools/tool_printout.h"
#include "tools/tool_services.h"

namespace tools {
namespace {

// Longer by characters: what a column must make room for.
void KeepLonger(std::string& longest, const std::string& text) {
  // The comparison counts characters through rt::CharCount, not the string's size.
  if (rt::CharCount(text) > rt::CharCount(longest)) longest = text;
}

}  // namespace

DensityList::DensityList(controls::ListViewPort& list) : lstCAL(list) {}

std::string DensityList::Caption() const {
  return Text(1061);
}

std::vector<std::string> DensityList::Headers() const {
  return {Text(1062), Text(1063), Text(1064)};
}

void DensityList::Load() {
  // The header texts seed the longest texts, so a column is never narrower than its heading.
  LongestName = Text(1062);
  LongestDensity = Text(1063);
  lstCAL.Clear();
  RowCount = FileCtrls::ReadDensityTable(DataPath() + "DENCTBL.DAT", mRows);
  // The reader's result is either a count or a failure code below 1. The vector is cut to that
  // count, so a failure shows no rows while RowCount keeps the code for Activate's message.
  mRows.resize(RowCount > 0 ? static_cast<std::size_t>(RowCount) : 0);
  for (const DensityEntry& row : mRows) {
    lstCAL.AddItem(row.ListName, {row.DensityMetric, row.DensityInch});
    KeepLonger(LongestName, row.ListName);
    // Only the metric density is measured; PrintList reuses its width for the inch column.
    KeepLonger(LongestDensity, row.DensityMetric);
  }
  FirstActivate = true;
}

bool DensityList::Activate(platform::WindowRef window, const std::function<void()>& place) {
  if (!FirstActivate) return false;
  FirstActivate = false;
  if (place) place();
  // A count of 0 is reported as well as a negative failure code, and the code is passed on to pick
  // the text.
  if (RowCount <= 0)
    ComDialogs::ShowMessage(window, app::DataFileFailureText(DataPath() + "DENCTBL.DAT", RowCount),
                            platform::MB_OK | platform::MB_ICONEXCLAMATION, Caption());
  return true;
}

bool DensityList::ListEnter() {
  const int32_t count = lstCAL.ItemCount();
  const int32_t item = lstCAL.SelectedIndex();
  // With three items, 1 goes to 2, 2 to 3 and 3 back to 1. A selected index of 0 or below leaves
  // Enter unconsumed.
  if (count <= 0 || item <= 0) return false;
  lstCAL.SetSelectedIndex(item >= count ? 1 : item + 1);
  return true;
}

bool DensityList::PrintList() {
  platform::PageCanvas* page = platform::Printer();
  CPrjManager* manager = QTNMAIN::gPrjManager;
  if (!page || !manager) return false;
  try {
    manager->SetPrinterFont(false);
    // Each width is rounded to a whole number by rt::CLng before the widths are summed.
    const auto whole = [](double twips) { return static_cast<double>(rt::CLng(twips)); };
    // Six "W" give both the left margin and the top of the first line.
    const double m = whole(page->TextWidth("WWWWWW"));
    const double w1 = whole(page->TextWidth(LongestName + "WWWWW"));
    const double w2 = whole(page->TextWidth(LongestDensity + "WWWWW"));
    const double h = page->TextHeight("Hg") * 1.1;
    const auto x = [](double v) { return rt::CLng(v); };
    // Each density column is drawn with alignment code 3 at its middle. With m 600, w1 1500 and w2
    // 1000, centre2 is 2600 and centre3 is 3600.
    const int32_t centre2 = x(m + w1 + w2 / 2);
    const int32_t centre3 = x(m + w1 + w2 + w2 / 2);
    const std::vector<std::string> headers = Headers();
    double y = m;
    int pageNo = 1;
    // Every page under the list's title, the date and its number, then the
    // column heading.
    const auto heading = [&] {
      y = DrawPageHead(*page, Caption(), pageNo, m, page->ScaleWidth() - m, y);
      manager->PrtDrawText(x(m), x(y), headers[0], 0);
      manager->PrtDrawText(centre2, x(y), headers[1], 3);
      manager->PrtDrawText(centre3, x(y), headers[2], 3);
      y += std::floor(1.5 * h);
    };
    heading();
    const double firstRow = y;
    for (const DensityEntry& row : mRows) {
      // The y > firstRow test draws a row that does not fit below a fresh heading on that page,
      // instead of starting another empty page.
      if (y + h > page->ScaleHeight() && y > firstRow) {
        page->NewPage();
        ++pageNo;
        y = m;
        heading();
      }
      manager->PrtDrawText(x(m), x(y), row.ListName, 0);
      manager->PrtDrawText(centre2, x(y), row.DensityMetric, 3);
      manager->PrtDrawText(centre3, x(y), row.DensityInch, 3);
      y += h;
    }
    return true;
  } catch (const std::exception&) {
    // Any std::exception thrown by the print calls ends the printout with False.
    return false;
  }
}

}  // namespace tools
