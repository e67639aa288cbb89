#pragma once
// The symbol grid of the calculation-sheet window: every symbol of the sheet
// with its meaning, value and unit, as the calculation arrays and the current
// record hold them. Three blocks from row 1: the parameters of the current
// mechanism kind, the results, and the option items of the printed reports.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/controls.h"

namespace calc_sheet {

inline constexpr int kGridCols = 4;

// Whether the amplifier of mechanism kind `kind` belongs to a multi-axis line
// (its flag is set in any of the three line tables).
bool OnMultiAxisLine(int kind);

// Where filling the grid stopped early: a table that is missing or damaged,
// a table line beyond the kind's parameters, an index outside its array.
struct SymbolGridOutcome {
  bool complete = true;
  std::string file;  // the table that let the grid down
  int line = 0;      // its line (from 1); 0 when the file could not be read
  std::string reason;

  // The status-bar text that names the file; empty when complete.
  std::string Message() const;
};

// The three blocks of symbols as the grid and the detailed report list them.
enum class SymbolBlock { Parameter, Result, Option };

// One row that is shown: `index` is the table line of a parameter, the result
// index of a result (9999 the gear ratio) or the option item's position. The
// symbol has its inertia letters for the record's unit system but no marker;
// the value is formatted, not aligned.
struct SymbolRow {
  SymbolBlock block = SymbolBlock::Parameter;
  int index = 0;
  std::string symbol;
  std::string meaning;
  std::string value;
  std::string unit;
};

// Lists the rows of the current record: `beforeLine` before each table line
// and option item (shown or not), `row` for each row shown. Stops at the first
// failure, the rows before it listed.
SymbolGridOutcome ListSymbolRows(const std::function<void()>& beforeLine,
                                 const std::function<void(const SymbolRow&)>& row);

// Fills the grid (SetCalMark): headings, widths and alignments, the three
// blocks, then the row count. On a failure the rows written so far stay and
// the grid keeps the rows it had grown to.
SymbolGridOutcome FillSymbolGrid(controls::GridPort& grid);

// A grid held in memory: the calculation-sheet window fills it, mirrors it on
// screen and exports it.
class MemoryGrid final : public controls::GridPort {
 public:
  void SetCols(int32_t cols) override;
  int32_t Cols() const override { return cols_; }
  void SetRows(int32_t rows) override;
  int32_t Rows() const override { return static_cast<int32_t>(cells_.size()); }
  void SetColWidth(int32_t col, int32_t twips) override;
  void SetColAlignment(int32_t col, Align align) override;
  void SetTextMatrix(int32_t row, int32_t col, const std::string& text) override;
  std::string TextMatrix(int32_t row, int32_t col) const override;

  int32_t ColWidth(int32_t col) const;
  Align ColAlignment(int32_t col) const;

 private:
  int32_t cols_ = kGridCols;
  std::vector<std::array<std::string, kGridCols>> cells_;
  std::array<int32_t, kGridCols> widths_{};
  std::array<Align, kGridCols> aligns_{};
};

}  // namespace calc_sheet
