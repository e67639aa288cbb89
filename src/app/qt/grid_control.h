#pragma once
// A grid port over a QTableWidget. The fixed row 0 and column 0 are the
// table's headers, so that they stay in place while the cells scroll; the
// corner cell is a label over the header corner. Merging: equal neighbours of
// row 0 merge into one header when its switch is on, equal neighbours of a
// data column into one cell (a span) when its column switch is on. The spans
// are laid when the grid is shown again after a rebuild, or on Refresh.
// Sizes are twips, 15 to a pixel; carriage returns in a text break its line.
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <vector>

#include "platform/controls.h"

namespace uiqt {

// A header that draws equal neighbouring labels as one when merging is on.
class MergingHeader final : public QHeaderView {
  Q_OBJECT
 public:
  using QHeaderView::QHeaderView;
  void SetMerging(bool on);
  bool Merging() const { return merging_; }

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

 private:
  QString Label(int logicalIndex) const;
  bool merging_ = false;
};

class GridControl final : public controls::GridControlPort {
 public:
  explicit GridControl(QTableWidget* table);
  QTableWidget* Table() const { return table_; }

  void Clear() override;
  void SetRows(int32_t rows) override;
  int32_t Rows() const override;
  void SetCols(int32_t cols) override;
  int32_t Cols() const override;
  void SetTextMatrix(int32_t row, int32_t col, const std::string& text) override;
  std::string TextMatrix(int32_t row, int32_t col) const override;
  void SetRowHeight(int32_t row, int32_t twips) override;
  int32_t RowHeight(int32_t row) const override;
  void SetColWidth(int32_t col, int32_t twips) override;
  int32_t ColWidth(int32_t col) const override;
  void SetColAlignment(int32_t col, Align align) override;
  void SetMergeCells(bool on) override;
  void SetMergeRow(int32_t row, bool on) override;
  void SetMergeCol(int32_t col, bool on) override;
  void SetWordWrap(bool on) override;
  void SetCurrentCell(int32_t row, int32_t col) override;
  void SetVisible(bool visible) override;
  bool Visible() const override;
  void SetEnabled(bool enabled) override;
  bool Enabled() const override;

  // Lays the spans of the merged cells anew.
  void Refresh();

 private:
  // The widget item that shows a cell: a header item for row 0 and column 0.
  QTableWidgetItem* Item(int32_t row, int32_t col);
  Qt::Alignment AlignmentOf(int32_t col) const;
  void PlaceCorner();

  QTableWidget* table_;
  MergingHeader* top_;
  QLabel* corner_;
  // Every cell's text as written, row by row; the widgets show a copy.
  std::vector<std::vector<std::string>> texts_;
  std::vector<Align> align_;
  std::vector<bool> mergeRow_;
  std::vector<bool> mergeCol_;
  bool merge_ = false;
  int32_t row0Height_ = 240;
  int32_t col0Width_ = 960;
};

}  // namespace uiqt
