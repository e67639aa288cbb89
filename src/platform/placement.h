#pragma once
// Where windows, boxes and printed texts go. Plain arithmetic so that the
// rules can be checked without a display; the window layer measures and moves.
#include <cstdint>

namespace platform {

struct Rect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t width = 0;
  int32_t height = 0;
};

struct Point {
  int32_t x = 0;
  int32_t y = 0;
};

// A box of w x h pixels centred on its owner (halves truncated), then kept on
// the screen: pushed back from the right and bottom edges, then from the left
// and top ones.
Point CentreOnOwner(const Rect& owner, int32_t w, int32_t h, const Rect& screen);

// The place of a dialog relative to its owner, all in twips; `innerHeightPx`
// is the dialog's inner height in pixels (used by status 2 only). Kept on the
// screen like a box.
Point MoveWindowPlace(const Rect& owner, const Rect& own, int16_t moveStatus, int32_t innerHeightPx,
                      const Rect& screen);

// The top-left corner of a printed text of size w x h anchored at (X, Y) by an
// alignment code 0 to 8 (code / 3 horizontal, code % 3 vertical).
Point PrtTextOrigin(int32_t X, int32_t Y, double w, double h, int32_t Alignment);
// The same inside a rectangle, with a margin of 1 % of the free space.
Point PrtTextRectOrigin(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, double w, double h,
                        int32_t Alignment);

}  // namespace platform
