/*
 * Lays out a printed page and draws it on a page canvas. Page keeps each kind of element in its
 * own deque, so the references the Add methods return stay valid. Labels are measured on the
 * measuring canvas in their own font through Measure, which restores that canvas's font
 * afterwards. Auto-size labels resize whenever their caption, font or auto-size setting changes.
 * Draw scales the whole layout by ScaleOn and draws pictures, graph areas, boxes, lines and then
 * labels. Labels take two passes: one to find each size group's size, one to draw.
 */
#include "print/page_model.h"

#include <algorithm>
#include <map>

#include "platform/page_text.h"
#include "runtime/text.h"

namespace printing {
namespace {

// Insets of a label's text: a bordered label keeps its text off the border.
constexpr double kBorderInsetX = 45;
constexpr double kBorderInsetY = 15;
// A right-aligned text keeps off the edge that the next column starts at.
constexpr double kRightInset = 30;
// A text is drawn smaller in steps of a quarter point, down to this size.
constexpr double kFitStep = 0.25;
// From 10 points this allows up to (10 − 4) / 0.25 = 24 steps.
constexpr double kLeastPoints = 4;
// Rounding of the text metrics: a text this much larger still fits.
constexpr double kFitTolerance = 0.5;

// Breaks one word that is wider than the line into pieces that fit.
void BreakWord(const std::string& word, double width,
               const std::function<double(const std::string&)>& measure,
               std::vector<std::string>& lines, std::string& current) {
  // Works per character, not per byte, so a multi-byte character is never split.
  for (std::string_view ch : rt::Characters(word)) {
    std::string next = current + std::string(ch);
    // The first character of a line is always kept even when it alone is wider than the line, so
    // the loop always advances.
    if (!current.empty() && measure(next) > width) {
      lines.push_back(current);
      current = std::string(ch);
    } else {
      current = std::move(next);
    }
  }
}

}  // namespace

std::vector<std::string> WrapText(const std::string& text, double width,
                                  const std::function<double(const std::string&)>& measure) {
  std::vector<std::string> lines;
  for (const std::string& paragraph : platform::PageTextLines(text)) {
    // A width of 0 or less, or a paragraph that fits, keeps the paragraph as one line.
    if (width <= 0 || measure(paragraph) <= width) {
      lines.push_back(paragraph);
      continue;
    }
    std::string current;
    std::size_t pos = 0;
    // `<=` lets the last word after the final blank be handled; pos becomes size + 1 after it. An
    // empty paragraph yields one empty word.
    while (pos <= paragraph.size()) {
      std::size_t end = paragraph.find(' ', pos);
      if (end == std::string::npos) end = paragraph.size();
      const std::string word = paragraph.substr(pos, end - pos);
      const std::string joined = current.empty() ? word : current + " " + word;
      if (measure(joined) <= width) {
        current = joined;
      } else {
        // The line so far is closed when the next word no longer fits on it.
        if (!current.empty()) lines.push_back(current);
        current.clear();
        if (measure(word) <= width)
          current = word;
        else
          BreakWord(word, width, measure, lines, current);
      }
      pos = end + 1;
    }
    // Every paragraph adds at least one line, possibly an empty one.
    lines.push_back(current);
  }
  return lines;
}

std::vector<std::string> FitText(platform::PageCanvas& canvas, const std::string& text,
                                 double width, double height) {
  const auto measure = [&canvas](const std::string& t) { return canvas.TextWidth(t); };
  platform::PageFont font = canvas.Font();
  std::vector<std::string> lines;
  for (;;) {
    lines = WrapText(text, width, measure);
    double tall = 0, wide = 0;
    for (const std::string& line : lines) {
      // An empty line is measured as a blank so it still takes a line's height.
      tall += canvas.TextHeight(line.empty() ? std::string(" ") : line);
      wide = std::max(wide, canvas.TextWidth(line));
    }
    const bool fits = tall <= height + kFitTolerance && wide <= width + kFitTolerance;
    // Stops when the lines fit or when the next step would fall below 4 points; from 4.2 points,
    // 3.95 is too small, so 4.2 is the last size tried. The lines returned may therefore still
    // overflow.
    if (fits || font.points - kFitStep < kLeastPoints) return lines;
    font.points -= kFitStep;
    // The smaller size is left set on the canvas; callers read the size the text fit in from
    // canvas.Font().
    canvas.SetPageFont(font);
  }
}

void Label::SetCaption(std::string text) {
  caption_ = std::move(text);
  // Only an auto-size label changes its rectangle here; others are fitted when drawn.
  if (autoSize_) Fit();
}

void Label::SetAutoSize(bool on) {
  autoSize_ = on;
  if (autoSize_) Fit();
}

void Label::SetFont(double size, bool isBold, bool isItalic) {
  points = size;
  bold = isBold;
  italic = isItalic;
  if (autoSize_) Fit();
}

void Label::Fit() {
  // A label not created by AddLabel has no page to measure on and keeps its rectangle.
  if (!page_) return;
  const double inset = border ? 2 * kBorderInsetX : 0;
  // An empty caption is as wide as its insets; its height is still measured.
  rect.width = caption_.empty() ? inset : page_->TextWidth(*this, caption_) + inset;
  rect.height = page_->TextHeight(*this, caption_) + (border ? 2 * kBorderInsetY : 0);
}

// The page font starts as the measuring canvas's font at construction.
Page::Page(platform::PageCanvas& measure) : measure_(measure), font_(measure.Font()) {}

void Page::SetFont(const std::string& name, double points) {
  font_.name = name;
  // A size of 0 or less keeps the current size and changes only the name.
  if (points > 0) font_.points = points;
  // Only auto-size labels depend on the page font for their rectangle.
  for (Label& l : labels_)
    if (l.autoSize_) l.Fit();
}

platform::PageFont Page::FontOf(const Label& label) const {
  platform::PageFont f = font_;
  // A size of 0 takes the page font size; bold, italic and colour always come from the label.
  if (label.points > 0) f.points = label.points;
  f.bold = label.bold;
  f.italic = label.italic;
  f.colour = label.colour;
  return f;
}

double Page::Measure(const Label& label, const std::function<double()>& measure) const {
  // The canvas's font is saved and restored so measuring leaves it unchanged.
  const platform::PageFont saved = measure_.Font();
  measure_.SetPageFont(FontOf(label));
  const double size = measure();
  measure_.SetPageFont(saved);
  return size;
}

double Page::TextWidth(const Label& label, const std::string& text) const {
  return Measure(label, [&] { return measure_.TextWidth(text); });
}

double Page::TextHeight(const Label& label, const std::string& text) const {
  return Measure(label, [&] { return measure_.TextHeight(text); });
}

Label& Page::AddLabel(Rect rect, Align align) {
  // The back-pointer lets the label measure itself in Fit.
  Label& l = labels_.emplace_back();
  l.page_ = this;
  l.rect = rect;
  l.align = align;
  return l;
}

PageLine& Page::AddLine(double x1, double y1, double x2, double y2, double width,
                        rt::Colour colour) {
  // Not dotted, and visible.
  return lines_.emplace_back(PageLine{x1, y1, x2, y2, width, colour, false, true});
}

PageBox& Page::AddBox(Rect rect, double width, rt::Colour colour) {
  // Not filled, and visible.
  return boxes_.emplace_back(PageBox{rect, width, colour, false, true});
}

PagePicture& Page::AddPicture(Rect rect) {
  PagePicture& p = pictures_.emplace_back();
  p.rect = rect;
  return p;
}

GraphArea& Page::AddGraphArea(Rect rect, double scaleWidth, double scaleHeight) {
  GraphArea& g = graphs_.emplace_back();
  g.rect = rect;
  g.list.SetScale(scaleWidth, scaleHeight);
  return g;
}

double Page::ExtentWidth() const {
  double right = 0;
  for (const Label& l : labels_)
    if (l.visible) right = std::max(right, l.rect.x + l.rect.width);
  for (const PageLine& l : lines_)
    if (l.visible) right = std::max({right, l.x1, l.x2});
  for (const PageBox& b : boxes_)
    if (b.visible) right = std::max(right, b.rect.x + b.rect.width);
  for (const PagePicture& p : pictures_)
    if (p.visible) right = std::max(right, p.rect.x + p.rect.width);
  for (const GraphArea& g : graphs_)
    if (g.visible) right = std::max(right, g.rect.x + g.rect.width);
  return right;
}

double Page::ExtentHeight() const {
  double bottom = 0;
  for (const Label& l : labels_)
    if (l.visible) bottom = std::max(bottom, l.rect.y + l.rect.height);
  for (const PageLine& l : lines_)
    if (l.visible) bottom = std::max({bottom, l.y1, l.y2});
  for (const PageBox& b : boxes_)
    if (b.visible) bottom = std::max(bottom, b.rect.y + b.rect.height);
  for (const PagePicture& p : pictures_)
    if (p.visible) bottom = std::max(bottom, p.rect.y + p.rect.height);
  for (const GraphArea& g : graphs_)
    if (g.visible) bottom = std::max(bottom, g.rect.y + g.rect.height);
  return bottom;
}

double Page::ScaleOn(const platform::PageCanvas& canvas) const {
  double scale = 1;
  const double wide = ExtentWidth(), tall = ExtentHeight();
  // Both axes share the smaller factor, so proportions are kept; an extent of 12000 on a canvas
  // 11000 wide gives 11000 / 12000 ≈ 0.917.
  if (wide > canvas.ScaleWidth() && wide > 0) scale = std::min(scale, canvas.ScaleWidth() / wide);
  if (tall > canvas.ScaleHeight() && tall > 0) scale = std::min(scale, canvas.ScaleHeight() / tall);
  return scale;
}

void Page::Draw(platform::PageCanvas& canvas) const {
  const platform::PageFont saved = canvas.Font();
  const double s = ScaleOn(canvas);
  const auto at = [s](const Rect& r) { return Rect{r.x * s, r.y * s, r.width * s, r.height * s}; };
  for (const PagePicture& p : pictures_) {
    if (!p.visible) continue;
    const Rect r = at(p.rect);
    if (!p.path.empty()) canvas.Picture(p.path, r.x, r.y, r.width, r.height);
    // The border is 15 twips at scale 1.
    if (p.border) canvas.Box(r.x, r.y, r.x + r.width, r.y + r.height, 0, false, {15 * s, false});
  }
  for (const GraphArea& g : graphs_) {
    if (!g.visible) continue;
    const Rect r = at(g.rect);
    gfx::Replay(g.list, canvas, r.x, r.y, r.width, r.height);
  }
  for (const PageBox& b : boxes_) {
    if (!b.visible) continue;
    const Rect r = at(b.rect);
    canvas.Box(r.x, r.y, r.x + r.width, r.y + r.height, b.colour, b.filled, {b.width * s, false});
  }
  for (const PageLine& l : lines_)
    if (l.visible)
      canvas.Line(l.x1 * s, l.y1 * s, l.x2 * s, l.y2 * s, l.colour, {l.width * s, l.dotted});
  // The size of each size group: the smallest any of its texts fits in.
  std::map<int, double> groupPoints;
  // First pass, over visible, grouped, non-auto-size labels with text whose place lies on the
  // paper: FitText shrinks the canvas font as needed, and the smallest size reached is kept for
  // each group.
  for (const Label& l : labels_) {
    TextPlace place;
    if (!l.visible || l.sizeGroup == 0 || l.autoSize_ || l.caption_.empty() ||
        !PlaceOf(canvas, l, s, place))
      continue;
    platform::PageFont font = FontOf(l);
    // The group sizes are recorded already scaled to the paper.
    font.points *= s;
    canvas.SetPageFont(font);
    FitText(canvas, l.caption_, place.r.width - place.insetX - place.rightInset,
            place.r.height - 2 * place.insetY);
    // emplace returns false for a group already seen; that group keeps the smaller of the two
    // sizes.
    const auto [found, fresh] = groupPoints.emplace(l.sizeGroup, canvas.Font().points);
    if (!fresh) found->second = std::min(found->second, canvas.Font().points);
  }
  for (const Label& l : labels_) {
    if (!l.visible) continue;
    const auto group = groupPoints.find(l.sizeGroup);
    // A label outside any recorded group gets 0, meaning its own font at scale.
    DrawLabel(canvas, l, s, group == groupPoints.end() ? 0 : group->second);
  }
  // The canvas gets back the font it had before drawing.
  canvas.SetPageFont(saved);
}

bool Page::PlaceOf(const platform::PageCanvas& canvas, const Label& label, double scale,
                   TextPlace& place) const {
  Rect r{label.rect.x * scale, label.rect.y * scale, label.rect.width * scale,
         label.rect.height * scale};
  place.insetX = label.border ? kBorderInsetX * scale : 0;
  place.insetY = label.border ? kBorderInsetY * scale : 0;
  // The part of the label that lies on the paper is its place.
  r.width = std::min(r.width, canvas.ScaleWidth() - r.x);
  r.height = std::min(r.height, canvas.ScaleHeight() - r.y);
  // A right-aligned text keeps its distance from the right edge.
  place.rightInset =
      label.align == Align::Right ? std::max(place.insetX, kRightInset * scale) : place.insetX;
  place.r = r;
  return r.width > 0 && r.height > 0;
}

void Page::DrawLabel(platform::PageCanvas& canvas, const Label& label, double scale,
                     double points) const {
  Rect r{label.rect.x * scale, label.rect.y * scale, label.rect.width * scale,
         label.rect.height * scale};
  // The border uses the full, unclipped rectangle.
  if (label.border)
    canvas.Box(r.x, r.y, r.x + r.width, r.y + r.height, 0, false, {15 * scale, false});
  if (label.caption_.empty()) return;
  platform::PageFont font = FontOf(label);
  // A group size is already scaled, so it is used as it is.
  font.points = points > 0 ? points : font.points * scale;
  canvas.SetPageFont(font);
  const double insetX = label.border ? kBorderInsetX * scale : 0;
  const double insetY = label.border ? kBorderInsetY * scale : 0;
  std::vector<std::string> lines;
  if (label.autoSize_) {
    // Auto-size text breaks only at its own line breaks.
    lines = WrapText(label.caption_, 0,
                     [&canvas](const std::string& t) { return canvas.TextWidth(t); });
  } else {
    TextPlace place;
    if (!PlaceOf(canvas, label, scale, place)) return;
    // From here on the clipped place is used.
    r = place.r;
    lines =
        FitText(canvas, label.caption_, r.width - insetX - place.rightInset, r.height - 2 * insetY);
  }
  // An auto-size label fits its text by construction; any other keeps its
  // text inside its rectangle.
  if (!label.autoSize_) canvas.PushArea(r.x, r.y, r.width, r.height);
  // Inside the pushed area, positions start at the area's corner, so the origin is 0 except for
  // auto-size labels.
  const double ox = label.autoSize_ ? r.x : 0;
  double y = (label.autoSize_ ? r.y : 0) + insetY;
  for (const std::string& line : lines) {
    const double w = canvas.TextWidth(line);
    double x = insetX;
    if (label.align == Align::Right)
      x = std::max(insetX, r.width - std::max(insetX, kRightInset * scale) - w);
    if (label.align == Align::Center) x = (r.width - w) / 2;
    if (!line.empty()) canvas.TextAt(ox + x, y, line);
    // Empty lines still move down by a line's height.
    y += canvas.TextHeight(line.empty() ? std::string(" ") : line);
  }
  if (!label.autoSize_) canvas.PopArea();
}

}  // namespace printing
