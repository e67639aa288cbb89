/*
 * Replays a display list onto a page canvas. Logical coordinates are scaled to the target
 * rectangle inside a pushed area, and the canvas font is restored after the texts. The area is
 * pushed and popped only when the list has a nonzero size.
 */
#include "platform/display_list.h"

#include <cmath>
#include <type_traits>

#include "platform/page_canvas.h"

namespace gfx {

void Replay(const DisplayList& list, platform::PageCanvas& page, double x, double y, double width,
            double height) {
  const double w = list.Width();
  // The absolute height keeps the vertical factor positive for a negative scale height. Example: a
  // list 100 wide shown 2000 twips wide gives sx = 20, so x = 50 lands at 1000.
  const double h = std::fabs(list.Height());
  if (w == 0 || h == 0) return;
  const double sx = width / w;
  const double sy = height / h;
  page.PushArea(x, y, width, height);
  const platform::PageFont font = page.Font();
  for (const Item& item : list.Items()) {
    std::visit(
        [&](const auto& i) {
          using T = std::decay_t<decltype(i)>;
          if constexpr (std::is_same_v<T, LineItem>) {
            platform::Stroke stroke;
            // Any width of 2 or more draws 30 twips wide; every other width draws 15.
            stroke.width = i.width >= 2 ? kThickLineTwips : kThinLineTwips;
            stroke.dotted = i.style == LineStyle::Dotted;
            page.Line(i.x1 * sx, i.y1 * sy, i.x2 * sx, i.y2 * sy, i.colour, stroke);
          } else {
            // Each text starts from the saved font, keeping its name, with the size and colour
            // taken from the item and bold and italic switched off.
            platform::PageFont f = font;
            f.points = i.points;
            f.bold = false;
            f.italic = false;
            f.colour = i.colour;
            page.SetPageFont(f);
            page.TextAt(i.x * sx, i.y * sy, i.text);
          }
        },
        item);
  }
  page.SetPageFont(font);
  page.PopArea();
}

}  // namespace gfx
