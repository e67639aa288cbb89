#pragma once
// Places of the tools' controls in twips of their design, shown at 15 twips a
// pixel.
#include <QRect>

namespace tools {

inline QRect At(int x, int y, int w, int h) {
  return {x / 15, y / 15, w / 15, h / 15};
}
// Picture buttons get a little more height than the design's text buttons,
// so that their pictures fit.
inline QRect ButtonAt(int x, int y) {
  return {x / 15, y / 15, 100, 28};
}

}  // namespace tools
