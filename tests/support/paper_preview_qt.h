#pragma once
// Printed pages as they come out on paper: a printer that keeps its jobs,
// laid out with the metrics of the Qt printer and the printable area of a
// real paper size with the print service's quarter-inch margins, the pages
// drawn on sheets of that paper for a look, and the checks a reviewer makes
// on them (nothing blank, nothing in the margins, every text whole in its
// place).
#include <QColor>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/page_recording.h"
#include "platform/print_service.h"
#include "platform/qt/qt_page_canvas.h"

namespace testing_support {

// The print service's margins.
inline constexpr double kMarginInches = 0.25;
// Sheets are drawn at this resolution.
inline constexpr int kSheetDpi = 150;

// The printable area of a portrait page of `size` in twips.
inline QSizeF PrintableTwips(QPageSize::PageSizeId size) {
  const QPageLayout layout(QPageSize(size), QPageLayout::Portrait,
                           QMarginsF(kMarginInches, kMarginInches, kMarginInches, kMarginInches),
                           QPageLayout::Inch);
  const QRectF paint = layout.paintRect(QPageLayout::Point);
  return {paint.width() * 20, paint.height() * 20};
}

// A page drawn on a sheet of `size` paper: white paper, the printable area
// a quarter inch in from every edge.
inline QImage PaperSheet(const platform::RecordedPage& page, QPageSize::PageSizeId size) {
  const QSizeF inches = QPageSize(size).size(QPageSize::Inch);
  const bool landscape = page.orientation == platform::PageOrientation::Landscape;
  const double paperW = landscape ? inches.height() : inches.width();
  const double paperH = landscape ? inches.width() : inches.height();
  const auto px = [](double in) { return static_cast<int>(in * kSheetDpi + 0.5); };
  const int dotsPerMetre = static_cast<int>(kSheetDpi / 0.0254 + 0.5);
  QImage printable(px(paperW - 2 * kMarginInches), px(paperH - 2 * kMarginInches),
                   QImage::Format_RGB32);
  printable.setDotsPerMeterX(dotsPerMetre);
  printable.setDotsPerMeterY(dotsPerMetre);
  printable.fill(Qt::white);
  {
    platform::QtPageCanvas canvas(&printable);
    platform::Replay({page}, canvas);
  }
  QImage sheet(px(paperW), px(paperH), QImage::Format_RGB32);
  sheet.setDotsPerMeterX(dotsPerMetre);
  sheet.setDotsPerMeterY(dotsPerMetre);
  sheet.fill(Qt::white);
  QPainter painter(&sheet);
  painter.drawImage(QPointF(kMarginInches * kSheetDpi, kMarginInches * kSheetDpi), printable);
  return sheet;
}

inline bool IsDark(const QColor& c) {
  return c.lightness() < 160;
}

// Dark pixels of a sheet, all of them or those within `band` pixels of its
// edges.
inline int DarkPixels(const QImage& sheet, int band = -1) {
  int dark = 0;
  for (int y = 0; y < sheet.height(); ++y)
    for (int x = 0; x < sheet.width(); ++x) {
      const bool edge = band < 0 || x < band || y < band || x >= sheet.width() - band ||
                        y >= sheet.height() - band;
      if (edge && IsDark(sheet.pixelColor(x, y))) ++dark;
    }
  return dark;
}

// The texts of recorded pages that do not lie whole in their place: inside
// the area they were drawn in (a label's rectangle) and on the printable
// area, measured with the metrics they were laid out with. Each as
// "page n: text".
inline std::vector<std::string> TextsOutOfPlace(const std::vector<platform::RecordedPage>& pages,
                                                platform::PageMetrics& metrics, QSizeF printable) {
  constexpr double kTolerance = 1;  // twips of rounding
  std::vector<std::string> out;
  for (std::size_t p = 0; p < pages.size(); ++p) {
    const bool landscape = pages[p].orientation == platform::PageOrientation::Landscape;
    const double pageW = landscape ? printable.height() : printable.width();
    const double pageH = landscape ? printable.width() : printable.height();
    for (const platform::PageOp& op : pages[p].ops) {
      const auto* t = std::get_if<platform::rec::Text>(&op);
      if (!t || t->text.find_first_not_of(' ') == std::string::npos) continue;
      const double x = t->place.offsetX + t->x, y = t->place.offsetY + t->y;
      const double w = metrics.TextWidth(t->font, t->text);
      const double h = metrics.TextHeight(t->font, t->text);
      const platform::PageRect& c = t->place.clip;
      const double left = std::max(0.0, c.x), top = std::max(0.0, c.y);
      const double right = std::min(pageW, c.x + c.width);
      const double bottom = std::min(pageH, c.y + c.height);
      if (x < left - kTolerance || y < top - kTolerance || x + w > right + kTolerance ||
          y + h > bottom + kTolerance)
        out.push_back("page " + std::to_string(p + 1) + ": " + t->text);
    }
  }
  return out;
}

// The texts of a recorded page from its top down (those of one line from the
// left), empty ones left out.
inline std::vector<std::string> TopDownTexts(const platform::RecordedPage& page) {
  struct Placed {
    double x, y;
    std::string text;
  };
  std::vector<Placed> all;
  for (const platform::PageOp& op : page.ops)
    if (const auto* t = std::get_if<platform::rec::Text>(&op))
      if (t->text.find_first_not_of(' ') != std::string::npos)
        all.push_back({t->place.offsetX + t->x, t->place.offsetY + t->y, t->text});
  std::stable_sort(all.begin(), all.end(), [](const Placed& a, const Placed& b) {
    return a.y != b.y ? a.y < b.y : a.x < b.x;
  });
  std::vector<std::string> texts;
  for (const Placed& p : all) texts.push_back(p.text);
  return texts;
}

// A printer whose jobs are kept, laid out with the metrics of the Qt printer
// on the printable area of `size` paper: what a preview shows. Installed while
// it lives.
class PaperPreview final : public platform::PrintService {
 public:
  explicit PaperPreview(QPageSize::PageSizeId size = QPageSize::A4) : size_(size) {
    platform::InstallPrintService(this);
  }
  ~PaperPreview() override { platform::InstallPrintService(nullptr); }
  PaperPreview(const PaperPreview&) = delete;
  PaperPreview& operator=(const PaperPreview&) = delete;

  platform::PrinterChoice ChoosePrinter(platform::WindowRef, int32_t) override {
    return platform::PrinterChoice::Confirmed;
  }
  std::string PrinterName() const override { return "Preview"; }

  std::vector<platform::RecordedPage> pages;
  std::vector<std::string> titles;
  platform::QtPageMetrics metrics;

  QPageSize::PageSizeId Size() const { return size_; }
  QSizeF Printable() const { return PrintableTwips(size_); }
  std::vector<QImage> Sheets() const {
    std::vector<QImage> sheets;
    for (const auto& page : pages) sheets.push_back(PaperSheet(page, size_));
    return sheets;
  }
  std::vector<std::string> OutOfPlace() { return TextsOutOfPlace(pages, metrics, Printable()); }

 protected:
  platform::PageMetrics& Metrics() override { return metrics; }
  void PageSize(double& width, double& height) override {
    const QSizeF printable = Printable();
    width = printable.width();
    height = printable.height();
  }
  bool Output(const std::string& title, const std::vector<platform::RecordedPage>& p) override {
    titles.push_back(title);
    pages.insert(pages.end(), p.begin(), p.end());
    return true;
  }

 private:
  QPageSize::PageSizeId size_;
};

}  // namespace testing_support
