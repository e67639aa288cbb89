#pragma once
// A printed page as the core draws it: coordinates in twips (1440 per inch)
// from the page's printable top-left corner, a current position, and text
// measured in the current font. The Qt layer draws on a QPainter over a
// printer or a PDF; tests may record the calls instead.
#include <cstdint>
#include <string>

#include "runtime/colour.h"

namespace platform {

class PageCanvas {
 public:
  virtual ~PageCanvas() = default;
  virtual void SetFont(const std::string& name, double points) = 0;
  virtual void SetFontBold(bool /*bold*/) {}
  // Size of a text in the current font, in twips.
  virtual double TextWidth(const std::string& text) = 0;
  virtual double TextHeight(const std::string& text) = 0;
  // Printable page size in twips.
  virtual double ScaleWidth() const = 0;
  virtual double ScaleHeight() const = 0;

  double CurrentX() const { return x_; }
  double CurrentY() const { return y_; }
  void SetCurrentX(double x) { x_ = x; }
  void SetCurrentY(double y) { y_ = y; }

  // Prints a text with its top-left corner at the current position; then the
  // position goes to the start of the next line, as a printer's Print does.
  void Print(const std::string& text) {
    const double h = TextHeight(text);
    DrawText(x_, y_, text);
    x_ = 0;
    y_ += h;
  }
  virtual void Line(double x1, double y1, double x2, double y2, rt::Colour colour) = 0;
  virtual void Box(double x1, double y1, double x2, double y2, rt::Colour colour, bool filled) = 0;
  // Draws a picture file scaled into the rectangle; False when it cannot be read.
  virtual bool Picture(const std::string& path, double x, double y, double width,
                       double height) = 0;
  virtual void NewPage() = 0;
  virtual void EndDoc() = 0;

 protected:
  // Draws a text with its top-left corner at (x, y).
  virtual void DrawText(double x, double y, const std::string& text) = 0;

 private:
  double x_ = 0;
  double y_ = 0;
};

// The page being printed (the printer the core writes to), or nullptr when
// no print job is open.
PageCanvas* Printer();
void InstallPrinter(PageCanvas* canvas);

}  // namespace platform
