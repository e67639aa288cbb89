/*
 * Draws printed pages through a QPainter on any paint device in twips. Measure scales the painter
 * from twips to device dots and gives the page size in twips, and each drawing call does nothing
 * while the painter is inactive. Fonts are sized with twips as pixels, so QtPageMetrics measures
 * text as the canvas draws it. Clip areas nest on the painter's save stack, and a new page or the
 * document's end unwinds them.
 */
#include "platform/qt/qt_page_canvas.h"

#include <QFontMetricsF>
#include <QImage>
#include <QImageReader>
#include <QPagedPaintDevice>
#include <QPaintDevice>
#include <QPrinter>
#include <algorithm>
#include <cmath>

#include "platform/page_text.h"
#include "platform/qt/qt_user_interface.h"
#include "runtime/files.h"

namespace platform {
namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr double kTwipsPerPoint = 20.0;

QStringList Lines(const std::string& text) {
  QStringList lines;
  for (const std::string& line : PageTextLines(text)) lines << ToQ(line);
  return lines;
}

double WidthOf(const QFont& font, const std::string& text) {
  const QFontMetricsF metrics(font);
  double width = 0;
  // Text spanning several lines is as wide as its widest line.
  for (const QString& line : Lines(text)) width = std::max(width, metrics.horizontalAdvance(line));
  return width;
}

double HeightOf(const QFont& font, const std::string& text) {
  const QFontMetricsF metrics(font);
  // The height is the font's line height times the line count: three lines of height 280 give 840.
  return metrics.height() * static_cast<double>(Lines(text).size());
}

}  // namespace

QFont PageQFont(const PageFont& font) {
  QFont f;
  if (!font.name.empty()) f.setFamily(ToQ(font.name));
  // The pixel size is set in twips to match the painter's twips scale, so 12 points gives 240. It
  // is kept at least 1, so a zero or tiny size still makes a valid font.
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(font.points * kTwipsPerPoint))));
  f.setBold(font.bold);
  f.setItalic(font.italic);
  // Hinting is off so that glyph sizes do not snap to a device's pixel grid, which keeps
  // measurements independent of the device.
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

double QtPageMetrics::TextWidth(const PageFont& font, const std::string& text) {
  return WidthOf(PageQFont(font), text);
}

double QtPageMetrics::TextHeight(const PageFont& font, const std::string& text) {
  return HeightOf(PageQFont(font), text);
}

bool QtPageMetrics::CanReadPicture(const std::string& path) {
  QImageReader reader(ToQ(rt::ResolvePath(path)));
  return reader.canRead();
}

QtPageCanvas::QtPageCanvas(QPaintDevice* device) : device_(device), font_(PageQFont(Font())) {
  Begin();
}

QtPageCanvas::~QtPageCanvas() {
  if (painter_.isActive()) painter_.end();
}

void QtPageCanvas::Begin() {
  // A null device, or one the painter cannot begin on, leaves the canvas inactive, and every
  // drawing call then returns without effect.
  if (!device_ || !painter_.begin(device_)) return;
  Measure();
  painter_.setFont(font_);
  painter_.setPen(Qt::black);
}

void QtPageCanvas::Measure() {
  // The scale is dots per twip. At 600 dpi, sx is 600/1440 ≈ 0.4167, so a device 4800 dots wide
  // measures 4800/0.4167 = 11520 twips (8 inches).
  const double sx = device_->logicalDpiX() / kTwipsPerInch;
  const double sy = device_->logicalDpiY() / kTwipsPerInch;
  // The transform is reset before scaling, so a repeated Measure after a new page or an
  // orientation change does not compound the scale.
  painter_.resetTransform();
  painter_.scale(sx, sy);
  width_ = device_->width() / sx;
  height_ = device_->height() / sy;
}

void QtPageCanvas::ApplyFont(const PageFont& font) {
  font_ = PageQFont(font);
  textColour_ = ToQColor(font.colour);
  if (painter_.isActive()) painter_.setFont(font_);
}

double QtPageCanvas::TextWidth(const std::string& text) {
  return WidthOf(font_, text);
}

double QtPageCanvas::TextHeight(const std::string& text) {
  return HeightOf(font_, text);
}

void QtPageCanvas::DrawText(double x, double y, const std::string& text) {
  if (!painter_.isActive()) return;
  drawn_ = true;
  const QFontMetricsF metrics(font_);
  double baseline = y + metrics.ascent();
  // An area's end restores the painter's font and pen to what they were when
  // it began: set both for every text.
  painter_.setFont(font_);
  painter_.setPen(textColour_);
  for (const QString& line : Lines(text)) {
    painter_.drawText(QPointF(x, baseline), line);
    baseline += metrics.height();
  }
}

QPen QtPageCanvas::PenOf(rt::Colour colour, const Stroke& stroke) const {
  // A non-positive width gives width 0, which is Qt's cosmetic one-pixel pen. Flat caps make lines
  // stop exactly at their end points.
  QPen pen(ToQColor(colour), stroke.width > 0 ? stroke.width : 0);
  pen.setStyle(stroke.dotted ? Qt::DotLine : Qt::SolidLine);
  pen.setCapStyle(Qt::FlatCap);
  return pen;
}

void QtPageCanvas::Line(double x1, double y1, double x2, double y2, rt::Colour colour,
                        Stroke stroke) {
  if (!painter_.isActive()) return;
  drawn_ = true;
  painter_.setPen(PenOf(colour, stroke));
  painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void QtPageCanvas::Box(double x1, double y1, double x2, double y2, rt::Colour colour, bool filled,
                       Stroke stroke) {
  if (!painter_.isActive()) return;
  drawn_ = true;
  const QRectF r = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
  if (filled) {
    painter_.fillRect(r, ToQColor(colour));
  } else {
    painter_.setPen(PenOf(colour, stroke));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(r);
  }
}

bool QtPageCanvas::Picture(const std::string& path, double x, double y, double width,
                           double height) {
  QImage image;
  if (!painter_.isActive() || !image.load(ToQ(rt::ResolvePath(path)))) return false;
  drawn_ = true;
  painter_.drawImage(QRectF(x, y, width, height), image);
  return true;
}

void QtPageCanvas::PushArea(double x, double y, double width, double height) {
  if (!painter_.isActive()) return;
  painter_.save();
  painter_.translate(x, y);
  painter_.setClipRect(QRectF(0, 0, width, height), Qt::IntersectClip);
  ++areas_;
}

void QtPageCanvas::PopArea() {
  if (!painter_.isActive() || areas_ == 0) return;
  painter_.restore();
  --areas_;
}

void QtPageCanvas::SetOrientation(PageOrientation orientation) {
  orientation_ = orientation;
  orientationPending_ = true;
  // Before anything is drawn on the current page, the orientation applies at once; after that, it
  // waits for NewPage.
  if (!drawn_) TakeOrientation();
}

void QtPageCanvas::TakeOrientation() {
  if (!orientationPending_) return;
  orientationPending_ = false;
  auto* paged = dynamic_cast<QPagedPaintDevice*>(device_);
  if (!paged) return;
  paged->setPageOrientation(orientation_ == PageOrientation::Landscape ? QPageLayout::Landscape
                                                                       : QPageLayout::Portrait);
  // The page's size in twips changes with its orientation, so the width and height are measured
  // again.
  if (painter_.isActive()) Measure();
}

void QtPageCanvas::NewPage() {
  while (areas_ > 0) PopArea();
  if (auto* paged = dynamic_cast<QPagedPaintDevice*>(device_)) {
    TakeOrientation();
    paged->newPage();
    if (painter_.isActive()) Measure();
  }
  drawn_ = false;
  ResetPosition();
}

void QtPageCanvas::EndDoc() {
  while (areas_ > 0) PopArea();
  if (painter_.isActive()) painter_.end();
}

void QtPageCanvas::AbortDoc() {
  areas_ = 0;
  if (auto* printer = dynamic_cast<QPrinter*>(device_)) printer->abort();
  if (painter_.isActive()) painter_.end();
}

}  // namespace platform
