#pragma once
// A printed page as a fixed layout in twips: labels, lines, boxes, pictures
// and graph areas, filled by the page's own code and then drawn on the page
// canvas as vectors. See README.md in this folder for how a page is added.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/display_list.h"
#include "platform/page_canvas.h"
#include "platform/page_recording.h"
#include "runtime/colour.h"

namespace printing {

enum class Align { Left = 0, Right = 1, Center = 2 };

// A rectangle of the page in twips: left, top, width, height.
using Rect = platform::PageRect;

// A container of the layout (a picture box of the page): the places of the
// controls inside it are relative to its corner.
struct Frame {
  double x = 0;
  double y = 0;
  Rect At(double left, double top, double width, double height) const {
    return {x + left, y + top, width, height};
  }
  Frame Inner(double left, double top) const { return {x + left, y + top}; }
};

class Page;

// A label: its text in the page font (or a size and style of its own), kept
// inside its rectangle and broken into lines at blanks to fit its width; a
// text that does not fit the rectangle even so is drawn smaller, never cut.
// An auto-size label instead takes the size of its text, line breaks
// included.
class Label {
 public:
  Rect rect;
  Align align = Align::Left;
  bool border = false;
  bool visible = true;
  double points = 0;  // 0: the page's font size
  bool bold = false;
  bool italic = false;
  rt::Colour colour = 0;
  // Labels of one size group (not 0) are drawn in one size: the size in
  // which the text that needs the most room fits its label.
  int sizeGroup = 0;

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string text);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool on);
  void SetFont(double size, bool isBold = false, bool isItalic = false);
  double Left() const { return rect.x; }
  double Width() const { return rect.width; }
  void MoveLeft(double x) { rect.x = x; }

 private:
  friend class Page;
  void Fit();

  Page* page_ = nullptr;
  std::string caption_;
  bool autoSize_ = false;
};

// A line; its width in twips (a line n pixels wide on screen is 15 n twips).
struct PageLine {
  double x1 = 0;
  double y1 = 0;
  double x2 = 0;
  double y2 = 0;
  double width = 15;
  rt::Colour colour = 0;
  bool dotted = false;
  bool visible = true;
};

// A frame (a shape of the layout); filled when `filled`.
struct PageBox {
  Rect rect;
  double width = 15;
  rt::Colour colour = 0;
  bool filled = false;
  bool visible = true;
};

// A picture file stretched onto its rectangle; an empty path, or a file that
// cannot be read, leaves the rectangle empty.
struct PagePicture {
  Rect rect;
  std::string path;
  bool border = false;
  bool visible = true;
};

// A drawing area: its display list is replayed into the rectangle.
struct GraphArea {
  Rect rect;
  gfx::DisplayList list;
  bool visible = true;
};

class Page {
 public:
  // Texts are measured on `measure`, the canvas the page will be printed on
  // (or one with the same metrics).
  explicit Page(platform::PageCanvas& measure);
  Page(const Page&) = delete;
  Page& operator=(const Page&) = delete;

  // The page font: labels without a size of their own use it.
  void SetFont(const std::string& name, double points);
  platform::PageFont FontOf(const Label& label) const;
  double TextWidth(const Label& label, const std::string& text) const;
  double TextHeight(const Label& label, const std::string& text) const;

  platform::PageOrientation Orientation() const { return orientation_; }
  void SetOrientation(platform::PageOrientation o) { orientation_ = o; }

  Label& AddLabel(Rect rect, Align align = Align::Left);
  PageLine& AddLine(double x1, double y1, double x2, double y2, double width = 15,
                    rt::Colour colour = 0);
  PageBox& AddBox(Rect rect, double width = 15, rt::Colour colour = 0);
  PagePicture& AddPicture(Rect rect);
  GraphArea& AddGraphArea(Rect rect, double scaleWidth, double scaleHeight);

  // The size the layout takes from the page's corner: the right and the
  // bottom edge of its visible elements.
  double ExtentWidth() const;
  double ExtentHeight() const;
  // The scale the page is drawn at on `canvas`: 1, or less for a layout
  // larger than the printable area, which is drawn smaller as a whole so
  // that all of it lies on the paper.
  double ScaleOn(const platform::PageCanvas& canvas) const;

  // Draws every visible element: pictures and graph areas first, then boxes,
  // lines and last the labels.
  void Draw(platform::PageCanvas& canvas) const;

 private:
  // Runs `measure` on the measuring canvas set to the label's font.
  double Measure(const Label& label, const std::function<double()>& measure) const;
  // The place a label's text is fitted to, drawn at `scale`: its rectangle on
  // the paper less the insets. False when none of it lies on the paper.
  struct TextPlace {
    Rect r;
    double insetX = 0, insetY = 0, rightInset = 0;
  };
  bool PlaceOf(const platform::PageCanvas& canvas, const Label& label, double scale,
               TextPlace& place) const;
  // `points` (when above 0) is the size of the label's size group.
  void DrawLabel(platform::PageCanvas& canvas, const Label& label, double scale,
                 double points = 0) const;

  platform::PageCanvas& measure_;
  platform::PageFont font_;
  platform::PageOrientation orientation_ = platform::PageOrientation::Portrait;
  std::deque<Label> labels_;
  std::deque<PageLine> lines_;
  std::deque<PageBox> boxes_;
  std::deque<PagePicture> pictures_;
  std::deque<GraphArea> graphs_;
};

// The lines a text takes in a width: its own line breaks, and breaks at
// blanks (or inside a word longer than the width) wherever a line would run
// past it. A width of 0 or less breaks at the text's own line breaks only.
std::vector<std::string> WrapText(const std::string& text, double width,
                                  const std::function<double(const std::string&)>& measure);

// The lines of a text in a place of `width` x `height` twips: wrapped as
// WrapText does in the canvas's current font or, when they need more room
// than the place has, in the largest smaller size of that font whose lines
// fit (down to a legible least size). The canvas keeps the font the lines fit
// in.
std::vector<std::string> FitText(platform::PageCanvas& canvas, const std::string& text,
                                 double width, double height);

}  // namespace printing
