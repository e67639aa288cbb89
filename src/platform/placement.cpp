/*
 * Computes window and printed-text positions from plain rectangles. Windows get a candidate corner
 * that KeepOnScreen then pulls inside the screen. Printed texts split an alignment code into
 * anchors with Anchors and round to whole numbers with RoundEven.
 */
#include "platform/placement.h"

#include <cmath>

namespace platform {
namespace {

// Whole numbers as the printer's position takes them: to nearest, ties to even.
int32_t RoundEven(double v) {
  // In the default rounding mode std::nearbyint takes halves to even: 2.5 gives 2, 3.5 gives 4.
  return static_cast<int32_t>(std::nearbyint(v));
}

Point KeepOnScreen(Point p, int32_t w, int32_t h, const Rect& screen) {
  // Right and bottom are checked first, so a window larger than the screen ends at the screen's
  // left or top edge.
  if (p.x + w > screen.left + screen.width) p.x = screen.left + screen.width - w;
  if (p.y + h > screen.top + screen.height) p.y = screen.top + screen.height - h;
  if (p.x < screen.left) p.x = screen.left;
  if (p.y < screen.top) p.y = screen.top;
  return p;
}

// Codes outside 0 to 8 place the text like code 0.
void Anchors(int32_t alignment, int& horizontal, int& vertical) {
  if (alignment < 0 || alignment > 8) alignment = 0;
  // Code 5 gives horizontal 1 (centre) and vertical 2 (bottom).
  horizontal = alignment / 3;
  vertical = alignment % 3;
}

}  // namespace

Point CentreOnOwner(const Rect& owner, int32_t w, int32_t h, const Rect& screen) {
  // Halves truncate: an owner at left 100, width 400, and a box width of 101 give 100 + 200 − 50 =
  // 250.
  Point p{owner.left + owner.width / 2 - w / 2, owner.top + owner.height / 2 - h / 2};
  return KeepOnScreen(p, w, h, screen);
}

Point MoveWindowPlace(const Rect& owner, const Rect& own, int16_t moveStatus, int32_t innerHeightPx,
                      const Rect& screen) {
  Point p;
  switch (moveStatus) {
    case 1:
      p = {owner.left, owner.top + (owner.height - own.height) / 2};
      break;
    case 2:
      // own.height / 15 truncates before innerHeightPx and 5 are taken off, and the result is
      // scaled back by 15: a height of 3000 and an inner height of 150 give top + 675.
      p = {owner.left + owner.width - own.width,
           owner.top + 15 * (own.height / 15 - innerHeightPx - 5)};
      break;
    case 3:
      p = {owner.left + owner.width - own.width, owner.top};
      break;
    default:
      p = {owner.left + (owner.width - own.width) / 2, owner.top + (owner.height - own.height) / 2};
      break;
  }
  return KeepOnScreen(p, own.width, own.height, screen);
}

Point PrtTextOrigin(int32_t X, int32_t Y, double w, double h, int32_t Alignment) {
  int horizontal = 0, vertical = 0;
  Anchors(Alignment, horizontal, vertical);
  double x = X, y = Y;
  if (horizontal == 1) x = X - w / 2;
  if (horizontal == 2) x = X - w;
  if (vertical == 1) y = Y - h / 2;
  if (vertical == 2) y = Y - h;
  return {RoundEven(x), RoundEven(y)};
}

Point PrtTextRectOrigin(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, double w, double h,
                        int32_t Alignment) {
  int horizontal = 0, vertical = 0;
  Anchors(Alignment, horizontal, vertical);
  const int32_t tw = RoundEven(w), th = RoundEven(h);
  const int32_t freeWidth = X2 - X1 - tw;
  const int32_t freeHeight = Y2 - Y1 - th;
  // The 1 % margin applies only when the text fits: X1 0, X2 1000 and w 600 leave 400 free and a
  // margin of 4, so right alignment gives x 396.
  const int32_t hMargin = tw < X2 - X1 ? RoundEven(freeWidth * 0.01) : 0;
  const int32_t vMargin = th < Y2 - Y1 ? RoundEven(freeHeight * 0.01) : 0;
  Point p;
  if (horizontal == 1)
    p.x = X1 + RoundEven(freeWidth / 2.0);
  else if (horizontal == 2)
    p.x = X2 - tw - hMargin;
  else
    p.x = X1 + hMargin;
  if (vertical == 1)
    p.y = Y1 + RoundEven(freeHeight / 2.0);
  else if (vertical == 2)
    p.y = Y2 - th - vMargin;
  else
    p.y = Y1 + vMargin;
  return p;
}

}  // namespace platform
