#pragma once
// The printed page over a QPainter: twips in, device units out. Works on a
// QPrinter (paper or PDF) and on any other paint device (an image in tests).
#include <QFont>
#include <QPainter>

#include "platform/page_canvas.h"

class QPaintDevice;

namespace platform {

class QtPageCanvas final : public PageCanvas {
 public:
  // Starts painting on the device; EndDoc (or the destructor) ends it.
  explicit QtPageCanvas(QPaintDevice* device);
  ~QtPageCanvas() override;
  QtPageCanvas(const QtPageCanvas&) = delete;
  QtPageCanvas& operator=(const QtPageCanvas&) = delete;

  bool IsActive() const { return painter_.isActive(); }

  void SetFont(const std::string& name, double points) override;
  void SetFontBold(bool bold) override;
  double TextWidth(const std::string& text) override;
  double TextHeight(const std::string& text) override;
  double ScaleWidth() const override { return width_; }
  double ScaleHeight() const override { return height_; }
  void Line(double x1, double y1, double x2, double y2, rt::Colour colour) override;
  void Box(double x1, double y1, double x2, double y2, rt::Colour colour, bool filled) override;
  bool Picture(const std::string& path, double x, double y, double width, double height) override;
  void NewPage() override;
  void EndDoc() override;

 protected:
  void DrawText(double x, double y, const std::string& text) override;

 private:
  void Begin();

  QPaintDevice* device_;
  QPainter painter_;
  QFont font_;
  double width_ = 0;
  double height_ = 0;
};

}  // namespace platform
