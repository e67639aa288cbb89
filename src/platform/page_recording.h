#pragma once
// A page canvas that keeps what it is asked to draw, page by page, so that a
// print job can be drawn whole before any of it reaches a printer, replayed
// on the real device once it succeeded, and read back by tests.
#include <string>
#include <variant>
#include <vector>

#include "platform/page_canvas.h"

namespace platform {

// Text sizes and picture checks of the device that a recording will be
// replayed on, so that a layout measured while recording holds on paper.
class PageMetrics {
 public:
  virtual ~PageMetrics() = default;
  virtual double TextWidth(const PageFont& font, const std::string& text) = 0;
  virtual double TextHeight(const PageFont& font, const std::string& text) = 0;
  virtual bool CanReadPicture(const std::string& path) = 0;
};

// Metrics without a font engine: a character is half the font size wide, a
// line 1.2 times the font size high, a picture readable when its file exists.
class PlainMetrics : public PageMetrics {
 public:
  double TextWidth(const PageFont& font, const std::string& text) override;
  double TextHeight(const PageFont& font, const std::string& text) override;
  bool CanReadPicture(const std::string& path) override;
};

// An absolute rectangle of the page in twips.
struct PageRect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
};

// Where a recorded call drew: the offset of its area from the page's corner
// and the part of the page its area lets show (the whole page outside areas).
struct OpPlace {
  double offsetX = 0;
  double offsetY = 0;
  PageRect clip;
};

namespace rec {
struct Text {
  double x, y;
  std::string text;
  PageFont font;
  OpPlace place;
};
struct Line {
  double x1, y1, x2, y2;
  rt::Colour colour;
  Stroke stroke;
  OpPlace place;
};
struct Box {
  double x1, y1, x2, y2;
  rt::Colour colour;
  bool filled;
  Stroke stroke;
  OpPlace place;
};
struct Picture {
  std::string path;
  double x, y, width, height;
  OpPlace place;
};
struct PushArea {
  double x, y, width, height;
};
struct PopArea {};
}  // namespace rec

using PageOp =
    std::variant<rec::Text, rec::Line, rec::Box, rec::Picture, rec::PushArea, rec::PopArea>;

struct RecordedPage {
  PageOrientation orientation = PageOrientation::Portrait;
  std::vector<PageOp> ops;
};

class RecordingCanvas : public PageCanvas {
 public:
  // `width` and `height`: the printable size of a portrait page in twips.
  RecordingCanvas(PageMetrics& metrics, double width, double height,
                  PageOrientation first = PageOrientation::Portrait);

  double TextWidth(const std::string& text) override;
  double TextHeight(const std::string& text) override;
  double ScaleWidth() const override;
  double ScaleHeight() const override;
  void Line(double x1, double y1, double x2, double y2, rt::Colour colour,
            Stroke stroke = {}) override;
  void Box(double x1, double y1, double x2, double y2, rt::Colour colour, bool filled,
           Stroke stroke = {}) override;
  bool Picture(const std::string& path, double x, double y, double width, double height) override;
  void PushArea(double x, double y, double width, double height) override;
  void PopArea() override;
  void SetOrientation(PageOrientation orientation) override;
  void NewPage() override;
  void EndDoc() override;
  void AbortDoc() override;

  const std::vector<RecordedPage>& Pages() const { return pages_; }
  bool Ended() const { return ended_; }
  bool Aborted() const { return aborted_; }

 protected:
  void DrawText(double x, double y, const std::string& text) override;
  void ApplyFont(const PageFont&) override {}

 private:
  struct Area {
    double offsetX, offsetY;
    PageRect clip;
  };
  OpPlace Place() const;
  std::vector<PageOp>& Ops() { return pages_.back().ops; }

  PageMetrics& metrics_;
  double width_;
  double height_;
  PageOrientation next_;
  std::vector<RecordedPage> pages_;
  std::vector<Area> areas_;
  bool ended_ = false;
  bool aborted_ = false;
};

// Draws recorded pages on another canvas, page after page, and ends its
// document.
void Replay(const std::vector<RecordedPage>& pages, PageCanvas& target);

}  // namespace platform
