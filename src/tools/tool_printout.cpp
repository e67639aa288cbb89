/*
 * Draws a printed page's head line and returns the y where the body starts.
 */
#include "tools/tool_printout.h"

#include <cmath>

#include "platform/desktop.h"
#include "print/print_pages.h"

namespace tools {

double DrawPageHead(platform::PageCanvas& page, const std::string& title, int pageNo, double left,
                    double right, double top) {
  // The line height is that of "Hg", which has both ascender and descender, plus 10%; the head
  // takes two such lines, floored.
  const double line = page.TextHeight("Hg") * 1.1;
  // The title in bold, as the headings of the other printouts.
  const platform::PageFont font = page.Font();
  platform::PageFont bold = font;
  bold.bold = true;
  page.SetPageFont(bold);
  page.TextAt(left, top, title);
  page.SetPageFont(font);
  const std::string number = printing::PageNumberText(static_cast<int16_t>(pageNo));
  const std::string date = platform::DesktopServices().ShortDate();
  const double numberX = std::round(right - page.TextWidth(number));
  page.TextAt(numberX, top, number);
  // The date ends one "WWW" width before the page number, which leaves a gap between them; an
  // empty date leaves only the number.
  if (!date.empty()) page.TextAt(std::round(numberX - page.TextWidth(date + "WWW")), top, date);
  return top + std::floor(2 * line);
}

}  // namespace tools
