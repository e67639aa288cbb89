#include "platform/qt/qt_page_canvas.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPaintDevice>
#include <algorithm>
#include <cmath>

#include "platform/qt/qt_user_interface.h"

namespace platform {
namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr double kTwipsPerPoint = 20.0;

QStringList Lines(const std::string& text) {
  QString q = ToQText(text);
  return q.split(QLatin1Char('\n'));
}

}  // namespace

QtPageCanvas::QtPageCanvas(QPaintDevice* device) : device_(device) {
  // Fonts are sized in twips, so the metrics do not depend on any screen.
  font_.setPixelSize(static_cast<int>(9 * kTwipsPerPoint));
  font_.setHintingPreference(QFont::PreferNoHinting);
  Begin();
}

QtPageCanvas::~QtPageCanvas() {
  if (painter_.isActive()) painter_.end();
}

void QtPageCanvas::Begin() {
  if (!device_ || !painter_.begin(device_)) return;
  const double sx = device_->logicalDpiX() / kTwipsPerInch;
  const double sy = device_->logicalDpiY() / kTwipsPerInch;
  painter_.scale(sx, sy);
  width_ = device_->width() / sx;
  height_ = device_->height() / sy;
  painter_.setFont(font_);
  painter_.setPen(Qt::black);
}

void QtPageCanvas::SetFont(const std::string& name, double points) {
  if (!name.empty()) font_.setFamily(ToQ(name));
  if (points > 0)
    font_.setPixelSize(std::max(1, static_cast<int>(std::lround(points * kTwipsPerPoint))));
  if (painter_.isActive()) painter_.setFont(font_);
}

void QtPageCanvas::SetFontBold(bool bold) {
  font_.setBold(bold);
  if (painter_.isActive()) painter_.setFont(font_);
}

double QtPageCanvas::TextWidth(const std::string& text) {
  const QFontMetricsF metrics(font_);
  double width = 0;
  for (const QString& line : Lines(text)) width = std::max(width, metrics.horizontalAdvance(line));
  return width;
}

double QtPageCanvas::TextHeight(const std::string& text) {
  const QFontMetricsF metrics(font_);
  return metrics.height() * static_cast<double>(Lines(text).size());
}

void QtPageCanvas::DrawText(double x, double y, const std::string& text) {
  if (!painter_.isActive()) return;
  const QFontMetricsF metrics(font_);
  double baseline = y + metrics.ascent();
  for (const QString& line : Lines(text)) {
    painter_.drawText(QPointF(x, baseline), line);
    baseline += metrics.height();
  }
}

void QtPageCanvas::Line(double x1, double y1, double x2, double y2, rt::Colour colour) {
  if (!painter_.isActive()) return;
  painter_.setPen(QPen(ToQColor(colour), 0));
  painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
  painter_.setPen(Qt::black);
}

void QtPageCanvas::Box(double x1, double y1, double x2, double y2, rt::Colour colour, bool filled) {
  if (!painter_.isActive()) return;
  const QRectF r = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
  if (filled)
    painter_.fillRect(r, ToQColor(colour));
  else {
    painter_.setPen(QPen(ToQColor(colour), 0));
    painter_.drawRect(r);
    painter_.setPen(Qt::black);
  }
}

bool QtPageCanvas::Picture(const std::string& path, double x, double y, double width,
                           double height) {
  QImage image;
  if (!painter_.isActive() || !image.load(ToQ(path))) return false;
  painter_.drawImage(QRectF(x, y, width, height), image);
  return true;
}

void QtPageCanvas::NewPage() {
  if (auto* paged = dynamic_cast<QPagedPaintDevice*>(device_)) paged->newPage();
  SetCurrentX(0);
  SetCurrentY(0);
}

void QtPageCanvas::EndDoc() {
  if (painter_.isActive()) painter_.end();
}

}  // namespace platform
