/*
 * Adapts a QTableWidget to a grid whose row 0 and column 0 are fixed. Row 0 becomes the horizontal
 * header, which is a MergingHeader, and column 0 becomes the vertical header. Cell (0,0) is a
 * label laid over the header corner. texts_ holds every text as written and is what Rows, Cols and
 * TextMatrix read; the widget items show copies in which carriage returns become line breaks. A
 * grid row or column maps to table index minus one, and twips are rounded to pixels at 15 per
 * pixel. Spans for merged cells are laid only by Refresh, and SetRows and SetCols drop them.
 */
#include "app/qt/grid_control.h"

#include <QPainter>
#include <QStyleOptionHeader>
#include <algorithm>

namespace uiqt {
namespace {

constexpr int kTwipsPerPixel = 15;

int Pixels(int32_t twips) {
  // Rounds to the nearest pixel: 240 twips gives (240+7)/15 = 16, 7 twips gives 0 and 8 twips
  // gives 1.
  return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

QString Shown(const std::string& text) {
  QString s = QString::fromStdString(text);
  // The CRLF pair must be replaced before lone CRs, or "\r\n" would become two line breaks.
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return s;
}

}  // namespace

void MergingHeader::SetMerging(bool on) {
  // Repaints only on a real change.
  if (merging_ == on) return;
  merging_ = on;
  viewport()->update();
}

QString MergingHeader::Label(int logicalIndex) const {
  // The label comes from the model's header data for this section, and is empty when there is no
  // model.
  return model() ? model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString()
                 : QString();
}

// Walks outward from the section across visible neighbours with the same label to find the group.
// It then draws the whole group's header clipped to this section's rect, so the slices line up as
// one header. For labels A, A, B, sections 0 and 1 each draw the rect spanning both.
void MergingHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
  const QString text = Label(logicalIndex);
  int first = logicalIndex;
  int last = logicalIndex;
  // Empty labels never merge, so blank header sections stay separate.
  if (merging_ && !text.isEmpty()) {
    while (first > 0 && !isSectionHidden(first - 1) && Label(first - 1) == text) --first;
    while (last + 1 < count() && !isSectionHidden(last + 1) && Label(last + 1) == text) ++last;
  }
  if (first == last) {
    QHeaderView::paintSection(painter, rect, logicalIndex);
    return;
  }
  // One header over the group: each section draws its share of it.
  QStyleOptionHeader opt;
  initStyleOption(&opt);
  opt.rect = rect;
  if (orientation() == Qt::Horizontal) {
    opt.rect.setLeft(sectionViewportPosition(first));
    // The right edge is the last pixel of the last section, which is why one is subtracted.
    opt.rect.setRight(sectionViewportPosition(last) + sectionSize(last) - 1);
  } else {
    opt.rect.setTop(sectionViewportPosition(first));
    opt.rect.setBottom(sectionViewportPosition(last) + sectionSize(last) - 1);
  }
  opt.section = logicalIndex;
  opt.text = text;
  opt.textAlignment = Qt::AlignCenter;
  opt.position = QStyleOptionHeader::Middle;
  painter->save();
  // Clips to this section so the group drawing does not paint over neighbours; save and restore
  // keep the clip from leaking into later sections.
  painter->setClipRect(rect);
  style()->drawControl(QStyle::CE_Header, &opt, painter, this);
  painter->restore();
}

// The headers are not clickable and the minimum section size of 1 lets small twip sizes reach
// their pixel value. Cells are read-only with single-cell selection, and the corner button is off
// because corner_ covers it.
GridControl::GridControl(QTableWidget* table)
    : table_(table), top_(new MergingHeader(Qt::Horizontal, table)), corner_(new QLabel(table)) {
  table_->setHorizontalHeader(top_);
  top_->setSectionsClickable(false);
  top_->setSectionResizeMode(QHeaderView::Interactive);
  top_->setDefaultAlignment(Qt::AlignCenter);
  top_->setMinimumSectionSize(1);
  QHeaderView* side = table_->verticalHeader();
  side->setSectionsClickable(false);
  side->setSectionResizeMode(QHeaderView::Fixed);
  side->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  side->setMinimumSectionSize(1);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setSelectionBehavior(QAbstractItemView::SelectItems);
  table_->setCornerButtonEnabled(false);
  table_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  table_->setWordWrap(false);
  corner_->setObjectName(QStringLiteral("gridCorner"));
  corner_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  corner_->setIndent(4);
  corner_->setAutoFillBackground(true);
  corner_->setBackgroundRole(QPalette::Button);
  // texts_ always keeps at least one row, because Cols reads texts_[0]; SetRows keeps this by
  // clamping to 1.
  texts_.assign(1, std::vector<std::string>(1));
  align_.assign(1, Align::LeftCenter);
  mergeRow_.assign(1, false);
  mergeCol_.assign(1, false);
  // A 1x1 grid has only its corner, so the table starts with no rows or columns.
  table_->setRowCount(0);
  table_->setColumnCount(0);
  PlaceCorner();
}

// Lays the label inside the frame, sized to the vertical header's width and the horizontal
// header's height, and raises it above the headers. It must run again whenever those sizes or the
// corner text change.
void GridControl::PlaceCorner() {
  const int frame = table_->frameWidth();
  corner_->setGeometry(frame, frame, table_->verticalHeader()->width(),
                       table_->horizontalHeader()->height());
  corner_->setText(Shown(texts_[0][0]));
  corner_->raise();
}

// Creates the item on first use. It is not called for (0,0): SetTextMatrix handles the corner
// before calling.
QTableWidgetItem* GridControl::Item(int32_t row, int32_t col) {
  if (row == 0) {
    QTableWidgetItem* h = table_->horizontalHeaderItem(col - 1);
    if (!h) {
      h = new QTableWidgetItem();
      table_->setHorizontalHeaderItem(col - 1, h);
    }
    return h;
  }
  if (col == 0) {
    QTableWidgetItem* h = table_->verticalHeaderItem(row - 1);
    if (!h) {
      h = new QTableWidgetItem();
      h->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      table_->setVerticalHeaderItem(row - 1, h);
    }
    return h;
  }
  QTableWidgetItem* item = table_->item(row - 1, col - 1);
  if (!item) {
    item = new QTableWidgetItem();
    // A new data item takes its column's alignment; SetColAlignment updates items that already
    // exist.
    item->setTextAlignment(AlignmentOf(col));
    table_->setItem(row - 1, col - 1, item);
  }
  return item;
}

Qt::Alignment GridControl::AlignmentOf(int32_t col) const {
  // A column beyond align_ falls back to left alignment.
  const Align a = col < static_cast<int32_t>(align_.size()) ? align_[static_cast<std::size_t>(col)]
                                                            : Align::LeftCenter;
  // Any Align other than CenterCenter or RightCenter maps to left; text is always centred
  // vertically.
  const Qt::Alignment across = a == Align::CenterCenter  ? Qt::AlignHCenter
                               : a == Align::RightCenter ? Qt::AlignRight
                                                         : Qt::AlignLeft;
  return across | Qt::AlignVCenter;
}

// Empties every stored and shown text but keeps counts, sizes, alignments and merge switches.
// Items are blanked, not deleted.
void GridControl::Clear() {
  for (auto& row : texts_) std::fill(row.begin(), row.end(), std::string());
  table_->clearSpans();
  for (int r = 0; r < table_->rowCount(); ++r) {
    if (QTableWidgetItem* h = table_->verticalHeaderItem(r)) h->setText(QString());
    for (int c = 0; c < table_->columnCount(); ++c)
      if (QTableWidgetItem* i = table_->item(r, c)) i->setText(QString());
  }
  for (int c = 0; c < table_->columnCount(); ++c)
    if (QTableWidgetItem* h = table_->horizontalHeaderItem(c)) h->setText(QString());
  // Shows the now-empty corner text.
  PlaceCorner();
}

void GridControl::SetRows(int32_t rows) {
  // Row 0 is the header row, so the grid never has fewer than one row.
  rows = std::max(rows, 1);
  const int old = table_->rowCount();
  // New rows get as many columns as row 0 has.
  texts_.resize(static_cast<std::size_t>(rows), std::vector<std::string>(texts_[0].size()));
  mergeRow_.resize(static_cast<std::size_t>(rows), false);
  // Old spans may refer to rows being removed; Refresh lays them again.
  table_->clearSpans();
  table_->setRowCount(rows - 1);
  // New rows come empty at the default height.
  for (int r = old; r < rows - 1; ++r) {
    table_->setRowHidden(r, false);
    table_->verticalHeader()->resizeSection(r, Pixels(240));
  }
}

int32_t GridControl::Rows() const {
  return static_cast<int32_t>(texts_.size());
}

void GridControl::SetCols(int32_t cols) {
  cols = std::max(cols, 1);
  const int old = table_->columnCount();
  for (auto& row : texts_) row.resize(static_cast<std::size_t>(cols));
  align_.resize(static_cast<std::size_t>(cols), Align::LeftCenter);
  mergeCol_.resize(static_cast<std::size_t>(cols), false);
  table_->clearSpans();
  table_->setColumnCount(cols - 1);
  // Each added column gets 960 twips, which is (960+7)/15 = 64 pixels.
  for (int c = old; c < cols - 1; ++c) table_->setColumnWidth(c, Pixels(960));
}

int32_t GridControl::Cols() const {
  // SetCols resizes every row, so row 0's length is the column count.
  return static_cast<int32_t>(texts_[0].size());
}

void GridControl::SetTextMatrix(int32_t row, int32_t col, const std::string& text) {
  // Out-of-range cells are ignored.
  if (row < 0 || col < 0 || row >= Rows() || col >= Cols()) return;
  // The raw text is stored; merging in Refresh compares these raw texts, and no spans are laid
  // here.
  texts_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = text;
  if (row == 0 && col == 0) {
    corner_->setText(Shown(text));
    return;
  }
  // A text wider than its column shows whole in its tool tip.
  QTableWidgetItem* item = Item(row, col);
  item->setText(Shown(text));
  item->setToolTip(Shown(text));
}

// Returns the text as written, carriage returns included, or an empty string out of range.
std::string GridControl::TextMatrix(int32_t row, int32_t col) const {
  if (row < 0 || col < 0 || row >= Rows() || col >= Cols()) return std::string();
  return texts_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

void GridControl::SetRowHeight(int32_t row, int32_t twips) {
  if (row < 0 || row >= Rows()) return;
  if (row == 0) {
    // The twips are stored so that RowHeight(0) returns exactly what was set.
    row0Height_ = twips;
    table_->horizontalHeader()->setFixedHeight(Pixels(twips));
    PlaceCorner();
    return;
  }
  const int r = row - 1;
  // A height of zero or less hides a data row; a hidden row also breaks vertical merges in
  // Refresh.
  table_->setRowHidden(r, twips <= 0);
  if (twips > 0) table_->verticalHeader()->resizeSection(r, Pixels(twips));
}

int32_t GridControl::RowHeight(int32_t row) const {
  if (row < 0 || row >= Rows()) return 0;
  if (row == 0) return row0Height_;
  if (table_->isRowHidden(row - 1)) return 0;
  // The result is rebuilt from pixels, so it comes back as a multiple of 15: 250 twips gives 17
  // pixels and reads back as 255.
  return table_->rowHeight(row - 1) * kTwipsPerPixel;
}

void GridControl::SetColWidth(int32_t col, int32_t twips) {
  if (col < 0 || col >= Cols()) return;
  if (col == 0) {
    // As with row 0, the exact twips are kept for ColWidth(0).
    col0Width_ = twips;
    table_->verticalHeader()->setFixedWidth(Pixels(twips));
    PlaceCorner();
    return;
  }
  table_->setColumnWidth(col - 1, Pixels(twips));
}

int32_t GridControl::ColWidth(int32_t col) const {
  if (col < 0 || col >= Cols()) return 0;
  if (col == 0) return col0Width_;
  return table_->columnWidth(col - 1) * kTwipsPerPixel;
}

void GridControl::SetColAlignment(int32_t col, Align align) {
  if (col < 0 || col >= Cols()) return;
  align_[static_cast<std::size_t>(col)] = align;
  if (col == 0) {
    // The corner label can only be centred or left-aligned; RightCenter shows as left.
    corner_->setAlignment((align == Align::CenterCenter ? Qt::AlignHCenter : Qt::AlignLeft) |
                          Qt::AlignVCenter);
    return;
  }
  // Only data items in the column are updated; header items keep their own alignment.
  for (int r = 0; r < table_->rowCount(); ++r)
    if (QTableWidgetItem* i = table_->item(r, col - 1)) i->setTextAlignment(AlignmentOf(col));
}

void GridControl::SetMergeCells(bool on) {
  // Only stored; it takes effect at the next Refresh.
  merge_ = on;
}

void GridControl::SetMergeRow(int32_t row, bool on) {
  if (row >= 0 && row < Rows()) mergeRow_[static_cast<std::size_t>(row)] = on;
}

void GridControl::SetMergeCol(int32_t col, bool on) {
  if (col >= 0 && col < Cols()) mergeCol_[static_cast<std::size_t>(col)] = on;
}

void GridControl::SetWordWrap(bool on) {
  table_->setWordWrap(on);
}

void GridControl::SetCurrentCell(int32_t row, int32_t col) {
  // Only data cells can be current; the fixed row and column are headers.
  if (row >= 1 && col >= 1 && row < Rows() && col < Cols())
    table_->setCurrentCell(row - 1, col - 1);
}

void GridControl::SetVisible(bool visible) {
  // Lays the spans from the current texts before the grid appears.
  if (visible) Refresh();
  table_->setVisible(visible);
}

bool GridControl::Visible() const {
  // Reports whether the table would be visible with its parent shown, so it reads true before the
  // window itself is shown.
  return table_->isVisibleTo(table_->parentWidget());
}

void GridControl::SetEnabled(bool enabled) {
  table_->setEnabled(enabled);
}

bool GridControl::Enabled() const {
  return table_->isEnabled();
}

void GridControl::Refresh() {
  table_->clearSpans();
  // Header merging needs both the global switch and row 0's switch.
  top_->SetMerging(merge_ && mergeRow_[0]);
  if (merge_) {
    // Equal neighbours of a data row whose switch is on merge across; equal
    // neighbours of a data column whose switch is on merge down. A cell goes
    // into one span at most.
    const int32_t rows = Rows();
    const int32_t cols = Cols();
    // Marks cells already put into a horizontal span so that the column pass leaves them out.
    std::vector<std::vector<bool>> taken(static_cast<std::size_t>(rows),
                                         std::vector<bool>(static_cast<std::size_t>(cols)));
    const auto at = [this](int32_t r, int32_t c) -> const std::string& {
      return texts_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
    };
    // For row texts x, A, A, B, columns 1 and 2 become one span of 2 and the scan resumes at
    // column 3. Equal empty texts also merge here, unlike in the header.
    for (int32_t r = 1; r < rows; ++r) {
      if (!mergeRow_[static_cast<std::size_t>(r)]) continue;
      for (int32_t c = 1; c < cols;) {
        int32_t end = c + 1;
        while (end < cols && at(r, end) == at(r, c)) ++end;
        // A run of one cell gets no span.
        if (end - c > 1) {
          table_->setSpan(r - 1, c - 1, 1, end - c);
          for (int32_t k = c; k < end; ++k)
            taken[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)] = true;
        }
        c = end;
      }
    }
    // A downward run stops at a different text, at a cell taken by a row span, or at a hidden row.
    // For rows 1 to 4 reading A, A, A, B with row 3 hidden, rows 1 and 2 span and row 3 stays
    // alone.
    for (int32_t c = 1; c < cols; ++c) {
      if (!mergeCol_[static_cast<std::size_t>(c)]) continue;
      for (int32_t r = 1; r < rows;) {
        int32_t end = r + 1;
        while (end < rows && at(end, c) == at(r, c) &&
               !taken[static_cast<std::size_t>(end)][static_cast<std::size_t>(c)] &&
               !table_->isRowHidden(end - 1))
          ++end;
        // A run whose first cell already sits in a horizontal span gets no vertical span.
        if (end - r > 1 && !taken[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)])
          table_->setSpan(r - 1, c - 1, end - r, 1);
        r = end;
      }
    }
  }
  // Header sizes may have changed since the last placement.
  PlaceCorner();
}

}  // namespace uiqt
