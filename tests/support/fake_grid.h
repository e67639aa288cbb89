/*
 * Stands in for a grid control by keeping a table of cell texts, with heights and merge flags for
 * each row and widths, alignments and merge flags for each column, all public for a test to read.
 * SetRows and SetCols keep these sizes in step: new rows are made as wide as the current column
 * count, and SetCols widens or trims every existing row, so the two calls may come in either
 * order. Every indexed accessor goes through at(), so a row or column outside the grid throws
 * std::out_of_range instead of growing the table.
 */
#pragma once
// A grid that keeps what the core writes into it, for tests of the catalog
// grids and their window model.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/controls.h"

namespace testing_support {

class FakeGrid : public controls::GridControlPort {
 public:
  // The height and width that new rows and columns take until the code under test sets them. A row
  // whose height is set to 0 counts as hidden.
  static constexpr int32_t kDefaultHeight = 240;
  static constexpr int32_t kDefaultWidth = 960;

  // Empties the texts only; the sizes, heights, widths, alignments and merge flags all stay.
  void Clear() override {
    for (auto& row : cells)
      for (auto& cell : row) cell.clear();
  }
  // Example: after SetCols(3) on an empty grid, SetRows(2) adds two rows of three empty cells,
  // each 240 high. Shrinking drops the last rows together with their heights and merge flags.
  void SetRows(int32_t rows) override {
    cells.resize(static_cast<std::size_t>(rows), std::vector<std::string>(Width()));
    heights.resize(static_cast<std::size_t>(rows), kDefaultHeight);
    mergeRow.resize(static_cast<std::size_t>(rows), false);
  }
  int32_t Rows() const override { return static_cast<int32_t>(cells.size()); }
  void SetCols(int32_t cols) override {
    cols_ = static_cast<std::size_t>(cols);
    for (auto& row : cells) row.resize(cols_);
    widths.resize(cols_, kDefaultWidth);
    align.resize(cols_, Align::LeftCenter);
    mergeCol.resize(cols_, false);
  }
  int32_t Cols() const override { return static_cast<int32_t>(cols_); }
  // Every write is counted, even one that puts back the same text, so a test can see whether the
  // grid was filled again.
  void SetTextMatrix(int32_t row, int32_t col, const std::string& text) override {
    At(row, col) = text;
    ++writes;
  }
  std::string TextMatrix(int32_t row, int32_t col) const override {
    return cells.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(col));
  }
  void SetRowHeight(int32_t row, int32_t twips) override {
    heights.at(static_cast<std::size_t>(row)) = twips;
  }
  int32_t RowHeight(int32_t row) const override {
    return heights.at(static_cast<std::size_t>(row));
  }
  void SetColWidth(int32_t col, int32_t twips) override {
    widths.at(static_cast<std::size_t>(col)) = twips;
  }
  int32_t ColWidth(int32_t col) const override { return widths.at(static_cast<std::size_t>(col)); }
  void SetColAlignment(int32_t col, Align a) override {
    align.at(static_cast<std::size_t>(col)) = a;
  }
  void SetMergeCells(bool on) override { merge = on; }
  void SetMergeRow(int32_t row, bool on) override {
    mergeRow.at(static_cast<std::size_t>(row)) = on;
  }
  void SetMergeCol(int32_t col, bool on) override {
    mergeCol.at(static_cast<std::size_t>(col)) = on;
  }
  void SetWordWrap(bool on) override { wordWrap = on; }
  void SetCurrentCell(int32_t row, int32_t col) override {
    currentRow = row;
    currentCol = col;
  }
  void SetVisible(bool v) override { visible = v; }
  bool Visible() const override { return visible; }
  void SetEnabled(bool e) override { enabled = e; }
  bool Enabled() const override { return enabled; }

  // The texts of one row or one column.
  std::vector<std::string> Row(int32_t row) const {
    return cells.at(static_cast<std::size_t>(row));
  }
  std::vector<std::string> Col(int32_t col) const {
    std::vector<std::string> out;
    for (const auto& row : cells) out.push_back(row.at(static_cast<std::size_t>(col)));
    return out;
  }
  // A row counts as hidden only when its height is exactly 0, as SetRowHeight(row, 0) leaves it.
  bool Hidden(int32_t row) const { return RowHeight(row) == 0; }

  std::vector<std::vector<std::string>> cells;
  std::vector<int32_t> heights;
  std::vector<int32_t> widths;
  std::vector<Align> align;
  std::vector<bool> mergeRow;
  std::vector<bool> mergeCol;
  bool merge = false;
  bool wordWrap = false;
  bool visible = true;
  bool enabled = true;
  int32_t currentRow = 0;
  int32_t currentCol = 0;
  int writes = 0;

 private:
  // The column count is kept apart from cells because a grid with no rows still has one, and
  // SetRows needs it to size new rows.
  std::size_t Width() const { return cols_; }
  std::string& At(int32_t row, int32_t col) {
    return cells.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(col));
  }
  std::size_t cols_ = 0;
};

}  // namespace testing_support
