/*
 * Stands in for real printing in tests. FixedMetrics measures text by counting characters and
 * lines instead of using font data, so layouts come out the same on any machine. The free helpers
 * pick one kind of drawing op out of a recorded page, in the order the ops were recorded.
 * FakePrintService logs each printer choice and answers it from a queue. It keeps each job, unless
 * it was told to fail the next one.
 */
#include "support/recording_canvas.h"

#include <algorithm>
#include <type_traits>

#include "platform/page_text.h"
#include "runtime/files.h"
#include "runtime/text.h"

namespace testing_support {

double FixedMetrics::TextWidth(const platform::PageFont& font, const std::string& text) {
  // A zero or negative charWidth falls back to ten per point. At 12 points with no charWidth,
  // lines of 2 and 3 characters give 3 × 120 = 360.
  const double perChar = charWidth > 0 ? charWidth : font.points * 10;
  double widest = 0;
  for (const std::string& line : platform::PageTextLines(text))
    widest = std::max(widest, static_cast<double>(rt::CharCount(line)));
  return widest * perChar;
}

double FixedMetrics::TextHeight(const platform::PageFont& font, const std::string& text) {
  // Two lines at 10 points with no lineHeight give 2 × 240 = 480.
  const double perLine = lineHeight > 0 ? lineHeight : font.points * 24;
  return static_cast<double>(platform::PageTextLines(text).size()) * perLine;
}

bool FixedMetrics::CanReadPicture(const std::string& path) {
  return rt::FileExists(path);
}

namespace {

// Each matching op is copied out, so the result does not depend on the page living on.
template <typename T>
std::vector<T> OpsOf(const platform::RecordedPage& page) {
  std::vector<T> out;
  for (const platform::PageOp& op : page.ops)
    if (const T* o = std::get_if<T>(&op)) out.push_back(*o);
  return out;
}

}  // namespace

// The position is the place's offset plus the op's own x and y.
std::vector<PlacedText> TextsOf(const platform::RecordedPage& page) {
  std::vector<PlacedText> out;
  for (const platform::rec::Text& t : OpsOf<platform::rec::Text>(page))
    out.push_back({t.place.offsetX + t.x, t.place.offsetY + t.y, t.text, t.font, t.place.clip});
  return out;
}

std::vector<platform::rec::Line> LinesOf(const platform::RecordedPage& page) {
  return OpsOf<platform::rec::Line>(page);
}

std::vector<platform::rec::Box> BoxesOf(const platform::RecordedPage& page) {
  return OpsOf<platform::rec::Box>(page);
}

std::vector<platform::rec::Picture> PicturesOf(const platform::RecordedPage& page) {
  return OpsOf<platform::rec::Picture>(page);
}

// The first exact match wins; returns null when none matches.
const PlacedText* FindText(const std::vector<PlacedText>& texts, const std::string& text) {
  for (const PlacedText& t : texts)
    if (t.text == text) return &t;
  return nullptr;
}

std::string Dump(const platform::RecordedPage& page) {
  std::string all;
  for (const PlacedText& t : TextsOf(page)) all += t.text + "\n";
  return all;
}

platform::PrinterChoice FakePrintService::ChoosePrinter(platform::WindowRef owner, int32_t flags) {
  choices.push_back({owner, flags});
  // Queued answers are used front first; once the queue is empty, each choice is confirmed.
  if (answers.empty()) return platform::PrinterChoice::Confirmed;
  const platform::PrinterChoice a = answers.front();
  answers.pop_front();
  return a;
}

bool FakePrintService::Output(const std::string& title,
                              const std::vector<platform::RecordedPage>& pages) {
  // Failure happens once: the flag is cleared, so the next job is kept.
  if (failOutput) {
    failOutput = false;
    SetFailedFile(failFile, failCause, failFolder);
    return false;
  }
  jobs.push_back({title, pages});
  return true;
}

}  // namespace testing_support
