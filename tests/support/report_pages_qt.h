#pragma once
// The calculation sheet of a printed detailed report as it lies on its pages:
// the page breaks that split an item where a reader loses its thread.
#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "platform/page_recording.h"

namespace testing_support {

// A line of the sheet where it lies on the page.
struct SheetLine {
  double x = 0, y = 0;
  std::string text;
};

// The sheet's lines of each page of the report's second section (the pages
// that carry `sheetHeading`): after the page's heading rule, up to the first
// line left of the caption column; in blocks split at the empty line that
// stands between items.
inline std::vector<std::vector<std::vector<SheetLine>>> SheetBlocks(
    const std::vector<platform::RecordedPage>& pages, platform::PageMetrics& metrics,
    const std::string& sheetHeading) {
  std::vector<std::vector<std::vector<SheetLine>>> sheet;
  for (const platform::RecordedPage& page : pages) {
    std::vector<std::pair<SheetLine, double>> texts;  // with the line's height
    for (const platform::PageOp& op : page.ops)
      if (const auto* t = std::get_if<platform::rec::Text>(&op))
        if (t->text.find_first_not_of(' ') != std::string::npos)
          texts.push_back({{t->place.offsetX + t->x, t->place.offsetY + t->y, t->text},
                           metrics.TextHeight(t->font, t->text)});
    std::stable_sort(texts.begin(), texts.end(), [](const auto& a, const auto& b) {
      return a.first.y != b.first.y ? a.first.y < b.first.y : a.first.x < b.first.x;
    });
    std::size_t start = 0;
    bool second = false;
    for (std::size_t i = 0; i < texts.size() && i < 16; ++i) {
      if (texts[i].first.text == sheetHeading) second = true;
      if (second && texts[i].first.text.rfind("=====", 0) == 0) start = i + 1;
    }
    if (!second) continue;
    std::vector<std::vector<SheetLine>> blocks;
    double last = -1;
    for (std::size_t i = start; i < texts.size(); ++i) {
      const SheetLine& t = texts[i].first;
      if (t.x < 1050) break;  // the messages and warnings after the sheet
      if (blocks.empty() || (last >= 0 && t.y - last > 1.5 * texts[i].second))
        blocks.emplace_back();
      if (t.y != last) blocks.back().push_back(t);
      last = t.y;
    }
    sheet.push_back(std::move(blocks));
  }
  return sheet;
}

// The breaks that leave an item's caption without its formula and first
// filled-in line at the foot of a page, a line of an item alone at the head
// of the next, or a working line ("= ...", a filled-in line or a result)
// at the head of a page apart from the line it goes on from; `inside`
// counts the breaks that fall inside an item.
inline std::vector<std::string> BadSheetBreaks(const std::vector<platform::RecordedPage>& pages,
                                               platform::PageMetrics& metrics,
                                               const std::string& sheetHeading, int& inside) {
  static const std::regex caption(R"(^[ 0-9][0-9]\.)");
  const auto sheet = SheetBlocks(pages, metrics, sheetHeading);
  std::vector<std::string> bad;
  for (std::size_t p = 0; p + 1 < sheet.size(); ++p) {
    if (sheet[p].empty() || sheet[p + 1].empty()) continue;
    const std::vector<SheetLine>& end = sheet[p].back();
    const std::vector<SheetLine>& next = sheet[p + 1].front();
    // The next page goes on with the item this page ends with: it starts in
    // the formula or continuation column, not with a caption.
    if (next.front().x < 1390) continue;
    ++inside;
    const std::string where = "sheet page " + std::to_string(p + 1) + " ends with \"" +
                              end.back().text + "\", the next starts with \"" + next.front().text +
                              "\"";
    if (std::regex_search(end.front().text, caption) && end.front().x < 1390 && end.size() < 3)
      bad.push_back(where + ": a caption without its formula");
    if (next.size() < 2) bad.push_back(where + ": a line alone");
    const std::size_t first = next.front().text.find_first_not_of(' ');
    if (first != std::string::npos && next.front().text[first] == '=')
      bad.push_back(where + ": a working line parted from the line above it");
  }
  return bad;
}

}  // namespace testing_support
