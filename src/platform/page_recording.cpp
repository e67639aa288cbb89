/*
 * Records page calls as per-page lists of operations and plays them back on another canvas. Text
 * sizes and picture checks come from a PageMetrics, so a layout measured while recording matches
 * the device it is replayed on. Each drawing call is stored with the area offset and clip then in
 * force. Area pushes and pops are stored too, and Replay rebuilds them on the target.
 */
#include "platform/page_recording.h"

#include <algorithm>
#include <type_traits>

#include "platform/page_text.h"
#include "runtime/files.h"
#include "runtime/text.h"

namespace platform {

double PlainMetrics::TextWidth(const PageFont& font, const std::string& text) {
  double widest = 0;
  for (const std::string& line : PageTextLines(text))
    widest = std::max(widest, static_cast<double>(rt::CharCount(line)));
  // Counts each line with rt::CharCount and keeps the widest; at 9 points a character is 90 twips,
  // half of 9 × 20.
  return widest * font.points * 10;
}

double PlainMetrics::TextHeight(const PageFont& font, const std::string& text) {
  // Each line is points × 24 twips (1.2 × points × 20), so two lines at 9 points make 432.
  return static_cast<double>(PageTextLines(text).size()) * font.points * 24;
}

bool PlainMetrics::CanReadPicture(const std::string& path) {
  return rt::FileExists(path);
}

RecordingCanvas::RecordingCanvas(PageMetrics& metrics, double width, double height,
                                 PageOrientation first)
    : metrics_(metrics), width_(width), height_(height), next_(first) {
  // The first page exists from the start, so pages_.back() and Ops() always refer to a page.
  pages_.push_back({first, {}});
}

double RecordingCanvas::TextWidth(const std::string& text) {
  return metrics_.TextWidth(Font(), text);
}

double RecordingCanvas::TextHeight(const std::string& text) {
  return metrics_.TextHeight(Font(), text);
}

double RecordingCanvas::ScaleWidth() const {
  return pages_.back().orientation == PageOrientation::Portrait ? width_ : height_;
}

double RecordingCanvas::ScaleHeight() const {
  return pages_.back().orientation == PageOrientation::Portrait ? height_ : width_;
}

OpPlace RecordingCanvas::Place() const {
  if (areas_.empty()) return {0, 0, {0, 0, ScaleWidth(), ScaleHeight()}};
  const Area& a = areas_.back();
  return {a.offsetX, a.offsetY, a.clip};
}

void RecordingCanvas::DrawText(double x, double y, const std::string& text) {
  Ops().push_back(rec::Text{x, y, text, Font(), Place()});
}

void RecordingCanvas::Line(double x1, double y1, double x2, double y2, rt::Colour colour,
                           Stroke stroke) {
  Ops().push_back(rec::Line{x1, y1, x2, y2, colour, stroke, Place()});
}

void RecordingCanvas::Box(double x1, double y1, double x2, double y2, rt::Colour colour,
                          bool filled, Stroke stroke) {
  Ops().push_back(rec::Box{x1, y1, x2, y2, colour, filled, stroke, Place()});
}

bool RecordingCanvas::Picture(const std::string& path, double x, double y, double width,
                              double height) {
  if (!metrics_.CanReadPicture(path)) return false;
  Ops().push_back(rec::Picture{path, x, y, width, height, Place()});
  return true;
}

void RecordingCanvas::PushArea(double x, double y, double width, double height) {
  const OpPlace outer = Place();
  Area a;
  a.offsetX = outer.offsetX + x;
  a.offsetY = outer.offsetY + y;
  // The clip is the area's own rectangle in page coordinates, cut down to the outer clip, with
  // sizes held at 0 rather than going negative: an outer clip 1000 wide and an area at x 800,
  // width 500 give a clip at x 800, width 200.
  const double left = std::max(outer.clip.x, a.offsetX);
  const double top = std::max(outer.clip.y, a.offsetY);
  const double right = std::min(outer.clip.x + outer.clip.width, a.offsetX + width);
  const double bottom = std::min(outer.clip.y + outer.clip.height, a.offsetY + height);
  a.clip = {left, top, std::max(0.0, right - left), std::max(0.0, bottom - top)};
  areas_.push_back(a);
  Ops().push_back(rec::PushArea{x, y, width, height});
}

void RecordingCanvas::PopArea() {
  // An unmatched PopArea is neither applied nor recorded.
  if (areas_.empty()) return;
  areas_.pop_back();
  Ops().push_back(rec::PopArea{});
}

void RecordingCanvas::SetOrientation(PageOrientation orientation) {
  next_ = orientation;
  // The current page takes the orientation only while nothing is recorded on it; otherwise it
  // waits for NewPage.
  if (Ops().empty()) pages_.back().orientation = orientation;
}

void RecordingCanvas::NewPage() {
  // Areas belong to the page they were opened on.
  while (!areas_.empty()) PopArea();
  pages_.push_back({next_, {}});
  ResetPosition();
}

void RecordingCanvas::EndDoc() {
  while (!areas_.empty()) PopArea();
  ended_ = true;
}

void RecordingCanvas::AbortDoc() {
  // Unlike EndDoc, open areas are dropped without recording their pops.
  areas_.clear();
  aborted_ = true;
}

void Replay(const std::vector<RecordedPage>& pages, PageCanvas& target) {
  bool first = true;
  for (const RecordedPage& page : pages) {
    // Setting the orientation before NewPage makes it apply to the page that starts; on the first
    // page nothing is drawn yet, so it applies there too.
    target.SetOrientation(page.orientation);
    if (!first) target.NewPage();
    first = false;
    for (const PageOp& op : page.ops) {
      std::visit(
          [&target](const auto& o) {
            using T = std::decay_t<decltype(o)>;
            if constexpr (std::is_same_v<T, rec::Text>) {
              // TextAt uses the recorded coordinates without moving the target's position or
              // starting pages, and the font is set only when it differs.
              if (!(target.Font() == o.font)) target.SetPageFont(o.font);
              target.TextAt(o.x, o.y, o.text);
            } else if constexpr (std::is_same_v<T, rec::Line>) {
              target.Line(o.x1, o.y1, o.x2, o.y2, o.colour, o.stroke);
            } else if constexpr (std::is_same_v<T, rec::Box>) {
              target.Box(o.x1, o.y1, o.x2, o.y2, o.colour, o.filled, o.stroke);
            } else if constexpr (std::is_same_v<T, rec::Picture>) {
              target.Picture(o.path, o.x, o.y, o.width, o.height);
            } else if constexpr (std::is_same_v<T, rec::PushArea>) {
              target.PushArea(o.x, o.y, o.width, o.height);
            } else {
              target.PopArea();
            }
          },
          op);
    }
  }
  // The target's document is ended even when there are no pages.
  target.EndDoc();
}

}  // namespace platform
