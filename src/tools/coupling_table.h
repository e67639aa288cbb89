#pragma once
// The coupling inertia table: the records of the coupling table grouped by
// their series under a three-row header whose equal neighbours merge into
// group titles, and its printout. The grid is kept here as texts and sizes;
// the window shows it and the page canvas prints it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/message_box.h"

namespace tools {

struct CouplingGrid {
  static constexpr int kCols = 16;
  static constexpr int kHeaderRows = 3;
  static constexpr int kFixedCols = 2;
  // Height of a row that keeps the grid's default, in twips.
  static constexpr int kDefaultRowHeight = 300;

  // Cell texts by row; a line break in a cell is "\r".
  std::vector<std::array<std::string, kCols>> Cells;
  // Row heights in twips: kDefaultRowHeight, 450 for the third header row and
  // 0 for the rows that keep groups apart.
  std::vector<int> RowHeights;
  std::array<int, kCols> ColWidths{};
  // Font size of the header cells: 8 outside the Japanese layout, else the
  // program's (0).
  int HeaderFontSize = 0;

  int Rows() const { return static_cast<int>(Cells.size()); }
  // Appends an empty row of the default height.
  void AddRow();
};

// A rectangle of cells shown as one.
struct CellSpan {
  int Row = 0, Col = 0, RowCount = 1, ColCount = 1;
  bool operator==(const CellSpan&) const = default;
};

// The header and one empty data row, with the column widths; the Japanese
// layout keeps the blanks of the last three columns' texts and the program's
// font size in the header.
CouplingGrid NewCouplingGrid(bool japanese);

// Reads the coupling table into the grid from row 3 on: a record of 16
// items a row, an empty zero-height row between groups (a change of the
// first item). Returns 0, -2 for a missing file or -4 on a read error (a
// record cut short); the rows placed before an error stay.
int LoadCouplingTable(const std::string& path, CouplingGrid& grid);

// The cells that merge: equal neighbours across the columns of header rows 0
// and 1, then equal neighbours down a column within the header or within a
// group of data rows. Empty cells never merge.
std::vector<CellSpan> MergedCells(const CouplingGrid& grid);

// Draws the grid on the page of the running print job (platform::Printer())
// in landscape: margins 250 twips left and right and 800 top and bottom, row
// heights x 0.85, column widths and fonts x 0.7 (narrowed further when the
// page is narrower), the header on every page. Above the grid every page
// carries `title`, the date and its number, below it the `notes`. The grid
// itself is never resized. False when there is no page or it failed.
bool PrintCouplingGrid(const CouplingGrid& grid, const std::string& fontName, int fontSize,
                       const std::string& title = {}, const std::vector<std::string>& notes = {});

// The window's rules beyond the grid.
class CouplingTable {
 public:
  // The load step: the header, then the table (a missing or damaged file is
  // reported in a box owned by `window`). False when the file was missing or
  // damaged: the size limits are then not taken.
  bool Load(platform::WindowRef window);

  const CouplingGrid& Grid() const { return grid_; }
  std::string Caption() const;
  std::string Note() const;
  // The notes under the grid, one a line, as the window shows them.
  std::vector<std::string> Notes() const;
  // The print job's document name.
  std::string DocumentName() const;

 private:
  CouplingGrid grid_;
};

}  // namespace tools
