#pragma once
// A drawing kept as a list of primitives, so that one drawing serves the
// screen and the printed page alike: graphs, editor previews and the graph
// areas of printed pages are drawn once into a list, and the list is replayed
// wherever it is shown. Coordinates are the logical units of the drawing area
// (a scale W x H, origin top left, y growing downward, never rounded); lines
// and texts may run past the area, and every replay clips them to it.
#include <string>
#include <variant>
#include <vector>

#include "runtime/colour.h"

namespace platform {
class PageCanvas;
}

namespace gfx {

enum class LineStyle { Solid, Dotted };

struct LineItem {
  double x1 = 0;
  double y1 = 0;
  double x2 = 0;
  double y2 = 0;
  rt::Colour colour = 0;
  LineStyle style = LineStyle::Solid;
  int width = 1;  // 1 or 2: a thin or a thick line
};

// A text with its top-left corner at (x, y), in the replay's font of the given
// size in points.
struct TextItem {
  double x = 0;
  double y = 0;
  std::string text;
  rt::Colour colour = 0;
  double points = 8;
};

using Item = std::variant<LineItem, TextItem>;

class DisplayList {
 public:
  DisplayList() = default;
  DisplayList(double width, double height) : width_(width), height_(height) {}

  // The logical size of the drawing area (its scale width and height).
  void SetScale(double width, double height) {
    width_ = width;
    height_ = height;
  }
  double Width() const { return width_; }
  double Height() const { return height_; }

  // Forgets every primitive; the scale stays.
  void Clear() { items_.clear(); }
  void Line(double x1, double y1, double x2, double y2, rt::Colour colour,
            LineStyle style = LineStyle::Solid, int width = 1) {
    items_.emplace_back(LineItem{x1, y1, x2, y2, colour, style, width});
  }
  void Text(double x, double y, std::string text, rt::Colour colour = 0, double points = 8) {
    items_.emplace_back(TextItem{x, y, std::move(text), colour, points});
  }

  const std::vector<Item>& Items() const { return items_; }
  bool Empty() const { return items_.empty(); }

 private:
  double width_ = 1;
  double height_ = 1;
  std::vector<Item> items_;
};

// Line widths of a replay on paper, in twips.
inline constexpr double kThinLineTwips = 15;
inline constexpr double kThickLineTwips = 30;

// Replays the list into the rectangle (x, y, width, height) of a page, in
// twips: the logical area is stretched onto the rectangle and clipped to it.
// Lines of width 1 are 15 twips wide, of width 2 30 twips. Texts use the
// canvas's current font name at their own size.
void Replay(const DisplayList& list, platform::PageCanvas& page, double x, double y, double width,
            double height);

}  // namespace gfx
