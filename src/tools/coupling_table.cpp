/*
 * Builds, fills and prints a sixteen-column coupling table grid. NewCouplingGrid writes three
 * header rows of language texts. LoadCouplingTable appends the data records of a file, with
 * zero-height rows between groups that share a first item. MergedCells finds the runs of equal
 * text that print as one cell. PrintCouplingGrid scales the grid to the page, splits the data rows
 * over pages under a repeated header and prints the notes below; CouplingTable::Load ties these to
 * the data file.
 */
#include "tools/coupling_table.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>

#include "platform/page_canvas.h"
#include "runtime/item_stream.h"
#include "runtime/number_text.h"
#include "runtime/text.h"
#include "services/globals.h"
#include "services/lang_texts.h"
#include "services/project.h"
#include "tools/tool_printout.h"
#include "tools/tool_services.h"

namespace tools {
namespace {

// Column widths in the grid's own units; printing scales them by 0.7 and narrows them further on a
// narrow page.
constexpr std::array<int, CouplingGrid::kCols> kWidths = {
    1100, 1700, 1400, 1400, 1400, 1400, 1300, 1500, 1500, 1500, 1500, 1500, 1500, 1200, 1200, 1200};

// Joins the texts with carriage returns, one line each. A -1 gives an empty line, so Lines({1492,
// -1}) ends in a line break.
std::string Lines(std::initializer_list<int> texts) {
  std::string s;
  bool first = true;
  for (int n : texts) {
    if (!first) s += "\r";
    s += n >= 0 ? Text(n) : std::string();
    first = false;
  }
  return s;
}

// Every CR or LF starts a new line, so a CR LF pair gives an empty line between them; an empty
// text gives one empty line.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> out(1);
  for (char c : text) {
    if (c == '\r' || c == '\n')
      out.emplace_back();
    else
      out.back() += c;
  }
  return out;
}

// The lines broken between their words so that each is at most `room` wide
// where its words allow.
std::vector<std::string> WrapLines(const std::vector<std::string>& lines, double room,
                                   const std::function<double(const std::string&)>& width) {
  std::vector<std::string> out;
  for (const std::string& line : lines) {
    std::string current;
    std::size_t from = 0;
    while (from <= line.size()) {
      const std::size_t blank = std::min(line.find(' ', from), line.size());
      const std::string word = line.substr(from, blank - from);
      from = blank + 1;
      // A run of blanks yields empty words, which are skipped. The first word of a line is never
      // broken, so a word wider than room stands alone and overflows.
      if (word.empty()) continue;
      const std::string longer = current.empty() ? word : current + " " + word;
      // Example: with room 100, where ab cd measures 85 and ab cd ef measures 130, the words ab,
      // cd and ef give the lines ab cd and ef.
      if (!current.empty() && width(longer) > room) {
        out.push_back(current);
        current = word;
      } else {
        current = longer;
      }
    }
    // Each input line gives at least one output line, an empty one included.
    out.push_back(current);
  }
  return out;
}

}  // namespace

void CouplingGrid::AddRow() {
  Cells.emplace_back();
  RowHeights.push_back(kDefaultRowHeight);
}

// Four rows: header rows 0 to 2, plus row 3, which LoadCouplingTable fills with the first data
// record without adding a row.
CouplingGrid NewCouplingGrid(bool japanese) {
  CouplingGrid g;
  for (int r = 0; r < 4; ++r) g.AddRow();
  g.RowHeights[2] = 450;
  g.ColWidths = kWidths;
  auto set = [&g](int row, int col, const std::string& text) {
    g.Cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = text;
  };
  const auto all = [&set](int col, const std::string& text) {
    for (int r = 0; r < 3; ++r) set(r, col, text);
  };
  all(0, Lines({1510, 1484, 1498}));
  all(1, Text(1485));
  // Rows 1 and 2 of the columns below one group title of row 0.
  const auto lower = [&set](int col, const std::string& text) {
    set(1, col, text);
    set(2, col, text);
  };
  // Row 0 repeats one group title over columns 2-6 and another over 7-15, and row 1 repeats over
  // 7-9 and 10-12; MergedCells joins each repeat into one wide cell.
  for (int c = 2; c <= 6; ++c) set(0, c, Text(1482));
  lower(2, Lines({1486, 1499}));
  lower(3, Lines({1535, 1499}));
  lower(4, Lines({1487, 1500}));
  lower(5, Lines({1488, 1500}));
  lower(6, Lines({1489, 1501}));
  for (int c = 7; c <= 15; ++c) set(0, c, Text(1483));
  for (int c = 7; c <= 9; ++c) set(1, c, Text(1490));
  for (int c = 10; c <= 12; ++c) set(1, c, Text(1491));
  for (int c : {7, 10}) set(2, c, Lines({1492, -1}));
  // Lines({1493, -1}) ends in a line break, so text 1503 becomes the second line.
  for (int c : {8, 11}) set(2, c, Lines({1493, -1}) + Text(1503));
  for (int c : {9, 12}) set(2, c, Text(1494));
  lower(13, Lines({1495, 1500}));
  lower(14, Lines({1496, 1501}));
  lower(15, Lines({1497, 1501}));
  // Outside Japanese, every blank in the row 1 and 2 headers of columns 13-15 becomes a line
  // break, and the header prints from size 8 before scaling.
  if (!japanese) {
    for (int r = 1; r <= 2; ++r)
      for (int c = 13; c <= 15; ++c)
        std::replace(g.Cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)].begin(),
                     g.Cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)].end(), ' ',
                     '\r');
    g.HeaderFontSize = 8;
  }
  return g;
}

// Returns 0 on success and -2 when the open reports -1 or -2. It returns -4 for any other open
// failure or for a record that ends before its 16th item, and rows added before that stay in the
// grid. An empty file returns 0 and leaves row 3 empty.
int LoadCouplingTable(const std::string& path, CouplingGrid& grid) {
  rt::ItemReader in;
  const int rc = rt::OpenItemFile(path, in);
  if (rc == -1 || rc == -2) return -2;
  if (rc != 0) return -4;
  int r = CouplingGrid::kHeaderRows;
  std::string previous;
  while (!in.AtEnd()) {
    std::array<std::string, CouplingGrid::kCols> items;
    for (std::string& item : items)
      if (!in.Next(item)) return -4;
    // A new first item opens a group after a zero-height row: first items A, A, B fill rows 3 and
    // 4, put a separator at 5 and B at 6.
    if (items[0] != previous && r != CouplingGrid::kHeaderRows) {
      grid.AddRow();
      grid.RowHeights.back() = 0;
      ++r;
    }
    // The first record fills the row NewCouplingGrid left ready; each later record adds its own.
    if (r != CouplingGrid::kHeaderRows) grid.AddRow();
    for (std::size_t c = 0; c < items.size(); ++c)
      grid.Cells[static_cast<std::size_t>(r)][c] = FileCtrls::ToLocalDecimal(items[c]);
    ++r;
    previous = items[0];
  }
  return 0;
}

// Merges runs of equal, non-empty text: first across columns in header rows 0 and 1, then down
// each column for the cells no wide span has taken.
std::vector<CellSpan> MergedCells(const CouplingGrid& g) {
  const int rows = g.Rows();
  constexpr int cols = CouplingGrid::kCols;
  std::vector<std::array<bool, cols>> taken(static_cast<std::size_t>(rows));
  const auto text = [&g](int r, int c) -> const std::string& {
    return g.Cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
  };
  std::vector<CellSpan> spans;
  // Group titles across the columns of the first two header rows.
  for (int r = 0; r < 2 && r < rows; ++r) {
    for (int c = 0; c < cols;) {
      int e = c + 1;
      while (e < cols && !text(r, c).empty() && text(r, e) == text(r, c)) ++e;
      // A run of one cell makes no span.
      if (e - c > 1) {
        spans.push_back({r, c, 1, e - c});
        for (int k = c; k < e; ++k)
          taken[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)] = true;
      }
      c = e;
    }
  }
  // Down a column: within the header, and within each group of data rows
  // (the zero-height rows end a group).
  const auto block = [&g](int r) {
    // Header, separator and data rows are separate blocks. A vertical run never crosses from
    // header into data, and a zero-height row never joins a run, so data groups never merge with
    // each other.
    if (r < CouplingGrid::kHeaderRows) return -1;
    return g.RowHeights[static_cast<std::size_t>(r)] == 0 ? -2 : 0;
  };
  for (int c = 0; c < cols; ++c) {
    for (int r = 0; r < rows;) {
      const auto free = [&](int k) {
        return !taken[static_cast<std::size_t>(k)][static_cast<std::size_t>(c)] && block(k) != -2 &&
               !text(k, c).empty();
      };
      if (!free(r)) {
        ++r;
        continue;
      }
      int e = r + 1;
      while (e < rows && free(e) && block(e) == block(r) && text(e, c) == text(r, c)) ++e;
      if (e - r > 1) spans.push_back({r, c, e - r, 1});
      r = e;
    }
  }
  return spans;
}

// Returns false when there is no printer or drawing throws; otherwise it prints every page and
// returns true.
bool PrintCouplingGrid(const CouplingGrid& g, const std::string& fontName, int fontSize,
                       const std::string& title, const std::vector<std::string>& notes) {
  platform::PageCanvas* page = platform::Printer();
  if (!page) return false;
  try {
    constexpr double kSide = 250, kTopBottom = 800, kHeadTop = 250;
    // Room left beside a cell's text, and the smallest size a cell's text
    // shrinks to (points).
    constexpr double kCellPad = 20, kSmallestFont = 4;
    const auto whole = [](double v) { return static_cast<double>(rt::CLng(v)); };
    std::vector<double> w(CouplingGrid::kCols), h(static_cast<std::size_t>(g.Rows()));
    double total = 0;
    for (int c = 0; c < CouplingGrid::kCols; ++c)
      total += w[static_cast<std::size_t>(c)] =
          whole(g.ColWidths[static_cast<std::size_t>(c)] * 0.7);
    for (int r = 0; r < g.Rows(); ++r)
      h[static_cast<std::size_t>(r)] = whole(g.RowHeights[static_cast<std::size_t>(r)] * 0.85);
    // A page narrower than the scaled grid narrows the columns further.
    const double room = page->ScaleWidth() - 2 * kSide;
    const double fit = total > room && room > 0 ? room / total : 1.0;
    std::vector<double> x(CouplingGrid::kCols + 1, kSide);
    for (int c = 0; c < CouplingGrid::kCols; ++c)
      x[static_cast<std::size_t>(c) + 1] =
          x[static_cast<std::size_t>(c)] + w[static_cast<std::size_t>(c)] * fit;
    const double gridFont = fontSize * 0.7 * fit;
    // A header size of 8 becomes round(5.6) = 6, times fit, and never goes below 1.
    const double headerFont =
        g.HeaderFontSize > 0 ? std::max(1.0, std::round(g.HeaderFontSize * 0.7) * fit) : gridFont;
    const std::vector<CellSpan> merged = MergedCells(g);
    const auto spanOf = [&merged](int r, int c) -> const CellSpan* {
      for (const CellSpan& s : merged)
        if (r >= s.Row && r < s.Row + s.RowCount && c >= s.Col && c < s.Col + s.ColCount) return &s;
      return nullptr;
    };

    // The notes under the grid, in the size of the grid's text.
    page->SetFont(fontName, gridFont);
    const double noteLine = page->TextHeight("Hg");
    // Half a line more than the notes need is kept free at the bottom of every page.
    const double notesHeight =
        notes.empty() ? 0 : noteLine * (static_cast<double>(notes.size()) + 0.5);

    // The rows of each page: the header, then as many data rows as fit.
    const double bottom = page->ScaleHeight() - kTopBottom - notesHeight;
    double headerHeight = 0;
    for (int r = 0; r < CouplingGrid::kHeaderRows; ++r)
      headerHeight += h[static_cast<std::size_t>(r)];
    std::vector<std::pair<int, int>> pages;  // first and end data row
    int first = CouplingGrid::kHeaderRows;
    double y = kTopBottom + headerHeight;
    for (int r = CouplingGrid::kHeaderRows; r < g.Rows(); ++r) {
      // A page always takes at least one data row, even one taller than the room left.
      if (y + h[static_cast<std::size_t>(r)] > bottom && r > first) {
        pages.emplace_back(first, r);
        first = r;
        y = kTopBottom + headerHeight;
      }
      y += h[static_cast<std::size_t>(r)];
    }
    pages.emplace_back(first, g.Rows());

    for (std::size_t p = 0; p < pages.size(); ++p) {
      if (p > 0) page->NewPage();
      // The page head uses the unscaled font size.
      page->SetFont(fontName, fontSize);
      DrawPageHead(*page, title, static_cast<int>(p) + 1, kSide, page->ScaleWidth() - kSide,
                   kHeadTop);
      // The rows of this page and where each starts.
      std::vector<int> rows = {0, 1, 2};
      // Header rows 0 to 2 repeat on every page; rows not on this page keep a top of -1.
      for (int r = pages[p].first; r < pages[p].second; ++r) rows.push_back(r);
      std::vector<double> top(static_cast<std::size_t>(g.Rows()), -1);
      double yy = kTopBottom;
      for (int r : rows) {
        top[static_cast<std::size_t>(r)] = yy;
        yy += h[static_cast<std::size_t>(r)];
      }
      const auto onPage = [&](int r) { return top[static_cast<std::size_t>(r)] >= 0; };
      for (int r : rows) {
        // Zero-height separator rows draw nothing.
        if (h[static_cast<std::size_t>(r)] <= 0) continue;
        for (int c = 0; c < CouplingGrid::kCols; ++c) {
          int r0 = r, c0 = c, r1 = r + 1, c1 = c + 1;
          // A span crossing a page break is cut to its rows on this page and drawn again from its
          // first row on the next page; its other cells are skipped.
          if (const CellSpan* s = spanOf(r, c)) {
            // Drawn once, from its first cell on this page.
            r0 = s->Row;
            while (!onPage(r0)) ++r0;
            if (r0 != r || s->Col != c) continue;
            c0 = s->Col;
            c1 = s->Col + s->ColCount;
            r1 = r0;
            while (r1 < s->Row + s->RowCount && onPage(r1)) ++r1;
          }
          const double x0 = x[static_cast<std::size_t>(c0)], x1 = x[static_cast<std::size_t>(c1)];
          const double y0 = top[static_cast<std::size_t>(r0)];
          const double y1 =
              top[static_cast<std::size_t>(r1 - 1)] + h[static_cast<std::size_t>(r1 - 1)];
          page->Box(x0, y0, x1, y1, 0, false);
          // A text wider than its cell breaks between its words where the
          // cell has room for more lines, and is printed smaller where it has
          // not, rather than over the cell's rules.
          const double inside = x1 - x0 - 2 * kCellPad;
          std::vector<std::string> lines;
          const auto fits = [&] {
            lines = WrapLines(
                SplitLines(g.Cells[static_cast<std::size_t>(r0)][static_cast<std::size_t>(c0)]),
                inside, [page](const std::string& t) { return page->TextWidth(t); });
            if (page->TextHeight("Hg") * static_cast<double>(lines.size()) > y1 - y0) return false;
            for (const std::string& line : lines)
              if (page->TextWidth(line) > inside) return false;
            return true;
          };
          double size = r0 < CouplingGrid::kHeaderRows ? headerFont : gridFont;
          page->SetFont(fontName, size);
          while (!fits() && size > kSmallestFont) page->SetFont(fontName, size -= 0.5);
          double lineH = page->TextHeight("Hg");
          // The lines are centred as a block vertically, and each line is centred horizontally.
          double ty = (y0 + y1 - lineH * static_cast<double>(lines.size())) / 2;
          for (const std::string& line : lines) {
            page->TextAt(whole((x0 + x1 - page->TextWidth(line)) / 2), whole(ty), line);
            ty += lineH;
          }
        }
      }
      page->SetFont(fontName, gridFont);
      // The notes start half a line below the last row on this page.
      double noteY = yy + noteLine / 2;
      for (const std::string& note : notes) {
        page->TextAt(kSide, whole(noteY), note);
        noteY += noteLine;
      }
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool CouplingTable::Load(platform::WindowRef window) {
  // The Japanese header layout is used only when a project is open and its language is JP.
  grid_ = NewCouplingGrid(app::Project() && app::Project()->Language() == "JP");
  const int rc = LoadCouplingTable(DataPath() + "MIKIPULI.TBL", grid_);
  // Any failure code is reported against the file; the grid then holds the header plus whatever
  // rows were read.
  if (rc != 0) app::ErrorFileMessage(window, static_cast<int16_t>(rc), DataPath() + "MIKIPULI.TBL");
  return rc == 0;
}

std::string CouplingTable::Caption() const {
  return Text(1481);
}
std::string CouplingTable::Note() const {
  // The window gets both notes as one text on two lines; Notes gives them separately for the
  // printout.
  return Text(1533) + "\r" + Text(1534);
}
std::vector<std::string> CouplingTable::Notes() const {
  return {Text(1533), Text(1534)};
}
std::string CouplingTable::DocumentName() const {
  return Text(1546);
}

}  // namespace tools
