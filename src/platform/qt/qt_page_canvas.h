#pragma once
// The printed page over a QPainter: twips in, device units out. Works on a
// QPrinter (paper or PDF) and on any other paint device (an image in tests).
#include <QFont>
#include <QPainter>

#include "platform/page_recording.h"

class QPaintDevice;

namespace platform {

// The Qt font of a page font. Sizes are in twips, so that text metrics do not
// depend on any screen or printer resolution.
QFont PageQFont(const PageFont& font);

// Text sizes as the Qt page canvas measures them, for recordings that will be
// replayed on it.
class QtPageMetrics final : public PageMetrics {
 public:
  double TextWidth(const PageFont& font, const std::string& text) override;
  double TextHeight(const PageFont& font, const std::string& text) override;
  bool CanReadPicture(const std::string& path) override;
};

class QtPageCanvas final : public PageCanvas {
 public:
  // Starts painting on the device; EndDoc (or the destructor) ends it.
  explicit QtPageCanvas(QPaintDevice* device);
  ~QtPageCanvas() override;
  QtPageCanvas(const QtPageCanvas&) = delete;
  QtPageCanvas& operator=(const QtPageCanvas&) = delete;

  bool IsActive() const { return painter_.isActive(); }

  double TextWidth(const std::string& text) override;
  double TextHeight(const std::string& text) override;
  double ScaleWidth() const override { return width_; }
  double ScaleHeight() const override { return height_; }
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

 protected:
  void DrawText(double x, double y, const std::string& text) override;
  void ApplyFont(const PageFont& font) override;

 private:
  void Begin();
  void Measure();
  // Applies a pending orientation to the device, for the page that starts.
  void TakeOrientation();
  QPen PenOf(rt::Colour colour, const Stroke& stroke) const;

  QPaintDevice* device_;
  QPainter painter_;
  QFont font_;
  QColor textColour_ = Qt::black;
  double width_ = 0;
  double height_ = 0;
  int areas_ = 0;
  bool drawn_ = false;
  bool orientationPending_ = false;
  PageOrientation orientation_ = PageOrientation::Portrait;
};

}  // namespace platform
