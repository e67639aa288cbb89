#pragma once
// A printed page as the core draws it: coordinates in twips (1440 per inch)
// from the page's printable top-left corner, a current position, and text
// measured in the current font. The Qt layer draws on a QPainter over a
// printer or a PDF; a recording canvas keeps the calls instead (a print job
// records its pages first and sends them to the printer only once they are
// all drawn, see print_service.h).
#include <cstdint>
#include <string>

#include "runtime/colour.h"

namespace platform {

enum class PageOrientation { Portrait, Landscape };

// A font of the page: family name (empty: the device's default family), size
// in points, bold, italic, and the colour texts are drawn in.
struct PageFont {
  std::string name;
  double points = 9;
  bool bold = false;
  bool italic = false;
  rt::Colour colour = 0;

  bool operator==(const PageFont&) const = default;
};

// How a line or a box border is drawn: its width in twips (0: the thinnest
// line the device draws) and whether it is dotted.
struct Stroke {
  double width = 0;
  bool dotted = false;

  bool operator==(const Stroke&) const = default;
};

class PageCanvas {
 public:
  virtual ~PageCanvas() = default;

  // The current font. A name that is empty keeps the family; a size of 0 or
  // less keeps the size.
  void SetFont(const std::string& name, double points) {
    if (!name.empty()) font_.name = name;
    if (points > 0) font_.points = points;
    ApplyFont(font_);
  }
  void SetFontBold(bool bold) {
    font_.bold = bold;
    ApplyFont(font_);
  }
  void SetFontItalic(bool italic) {
    font_.italic = italic;
    ApplyFont(font_);
  }
  void SetTextColour(rt::Colour colour) {
    font_.colour = colour;
    ApplyFont(font_);
  }
  void SetPageFont(const PageFont& font) {
    font_ = font;
    ApplyFont(font_);
  }
  const PageFont& Font() const { return font_; }

  // Size of a text in the current font, in twips; a text of several lines
  // (separated by line feeds) is as wide as its widest line.
  virtual double TextWidth(const std::string& text) = 0;
  virtual double TextHeight(const std::string& text) = 0;
  // Printable size of the current page in twips.
  virtual double ScaleWidth() const = 0;
  virtual double ScaleHeight() const = 0;

  double CurrentX() const { return x_; }
  double CurrentY() const { return y_; }
  void SetCurrentX(double x) { x_ = x; }
  void SetCurrentY(double y) { y_ = y; }

  // Prints a text with its top-left corner at the current position. With
  // `endLine` the position then goes to the start of the next line, as a
  // printer's Print does; without, it stays on the line right of the text. A
  // text that would run past the bottom of the page goes to the top of a new
  // page, at the same x.
  void Print(const std::string& text, bool endLine = true) {
    const double h = TextHeight(text);
    if (y_ > 0 && y_ + h > ScaleHeight()) {
      const double x = x_;
      NewPage();
      x_ = x;
    }
    DrawText(x_, y_, text);
    if (endLine) {
      x_ = 0;
      y_ += h;
    } else {
      x_ += TextWidth(text);
    }
  }
  // Draws a text with its top-left corner at (x, y); the current position
  // stays, and no page is started, whatever the text's place.
  void TextAt(double x, double y, const std::string& text) { DrawText(x, y, text); }

  virtual void Line(double x1, double y1, double x2, double y2, rt::Colour colour,
                    Stroke stroke = {}) = 0;
  virtual void Box(double x1, double y1, double x2, double y2, rt::Colour colour, bool filled,
                   Stroke stroke = {}) = 0;
  // Draws a picture file scaled into the rectangle; False when it cannot be read.
  virtual bool Picture(const std::string& path, double x, double y, double width,
                       double height) = 0;

  // Draws into a part of the page: until the matching PopArea, (0, 0) is the
  // top-left corner of the rectangle (x, y, width, height) and nothing shows
  // outside it. Areas nest; the current position is not touched.
  virtual void PushArea(double x, double y, double width, double height) = 0;
  virtual void PopArea() = 0;

  // The orientation of the pages that follow: it applies from the next
  // NewPage on, and to the current page while nothing is drawn on it.
  virtual void SetOrientation(PageOrientation orientation) = 0;
  // Ends the page; the position goes to the top left of the next one.
  virtual void NewPage() = 0;
  // Ends the document: its pages go to the printer.
  virtual void EndDoc() = 0;
  // Abandons the document: nothing of it is printed.
  virtual void AbortDoc() = 0;

 protected:
  // Draws a text with its top-left corner at (x, y).
  virtual void DrawText(double x, double y, const std::string& text) = 0;
  // Makes the font the one that texts are drawn and measured in.
  virtual void ApplyFont(const PageFont& font) = 0;
  void ResetPosition() {
    x_ = 0;
    y_ = 0;
  }

 private:
  PageFont font_;
  double x_ = 0;
  double y_ = 0;
};

// The page being printed (the printer the core writes to), or nullptr when
// no print job is open.
PageCanvas* Printer();
void InstallPrinter(PageCanvas* canvas);

}  // namespace platform
