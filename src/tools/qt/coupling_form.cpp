/*
 * Shows the coupling table from logic in a read-only grid whose header rows and first columns stay
 * in place while the rest scrolls, with a note below and Print and Close buttons. FillGrid copies
 * logic.Grid() into the table, widens columns and the last header row until the header text fits,
 * and merges cells. It then lays three QTableView panes over the grid; they share its model and
 * selection and copy its sizes and spans. PlacePanes fits the panes to the grid's viewport after
 * every fill and resize. Closing is refused while the Print button is disabled.
 */
#include "tools/qt/coupling_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

#include "app/prj_manager.h"
#include "app/qt/prj_widgets.h"
#include "platform/page_canvas.h"
#include "platform/qt/qt_user_interface.h"
#include "services/globals.h"
#include "tools/qt/tool_layout.h"
#include "tools/qt/tool_printing.h"

namespace tools {
namespace {

// Each CR becomes LF, the line break that Qt's cells and labels draw.
QString CellText(const std::string& text) {
  QString s = platform::ToQ(text);
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return s;
}

using HeaderFit = frmMIKI::HeaderFit;

void ApplySizes(QTableView* view, const CouplingGrid& g, const HeaderFit& fit) {
  // Zero minimums let small design sizes stand, instead of rising to the style's minimum section
  // size.
  view->horizontalHeader()->setMinimumSectionSize(0);
  view->verticalHeader()->setMinimumSectionSize(0);
  for (int c = 0; c < CouplingGrid::kCols; ++c)
    view->setColumnWidth(c, g.ColWidths[static_cast<std::size_t>(c)] / 15 +
                                fit.columns[static_cast<std::size_t>(c)]);
  for (int r = 0; r < g.Rows(); ++r) {
    const int h = g.RowHeights[static_cast<std::size_t>(r)];
    // Only the last header row grows by fit.lastRow; a row whose design height is 0 is hidden.
    view->setRowHeight(r, h / 15 + (r == CouplingGrid::kHeaderRows - 1 ? fit.lastRow : 0));
    view->setRowHidden(r, h == 0);
  }
}

// What the header needs beyond the design: a column as wide as the longest
// word of its own header cells, then the last header row as high as the
// tallest cell over the columns and rows it merges.
HeaderFit FitHeader(const QTableWidget& grid, const CouplingGrid& g,
                    const std::vector<CellSpan>& spans) {
  // The room a cell keeps beside its text: with a focus-frame margin of 2 it is 2·(2 + 1) + 2 = 8
  // px.
  const int margin =
      2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1) + 2;
  struct Cell {
    const QTableWidgetItem* item;
    CellSpan span;
  };
  // Each header cell with text is measured once. Where a span starts at a cell, the cell is
  // measured with that span; otherwise it counts as a 1×1 cell. A cell that another span covers is
  // not measured at all.
  std::vector<Cell> cells;
  for (int r = 0; r < CouplingGrid::kHeaderRows; ++r)
    for (int c = 0; c < CouplingGrid::kCols; ++c) {
      const QTableWidgetItem* item = grid.item(r, c);
      if (!item || item->text().isEmpty()) continue;
      CellSpan cell{r, c, 1, 1};
      bool covered = false;
      for (const CellSpan& s : spans) {
        if (s.Row == r && s.Col == c)
          cell = s;
        else if (r >= s.Row && r < s.Row + s.RowCount && c >= s.Col && c < s.Col + s.ColCount)
          covered = true;
      }
      if (!covered) cells.push_back({item, cell});
    }
  HeaderFit fit;
  for (const Cell& cell : cells) {
    // Only an unmerged cell widens its column, so that its longest word fits unbroken. A 90 px
    // word with a margin of 8 in a column designed at 80 px asks for 90 + 8 − 80 = 18 px more; a
    // smaller need leaves the running value.
    if (cell.span.ColCount != 1) continue;
    const QFontMetrics metrics(cell.item->font());
    int widest = 0;
    for (const QString& word :
         cell.item->text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
      widest = std::max(
          widest, metrics.boundingRect(QRect(0, 0, 1000, 100), Qt::AlignCenter, word).width());
    const auto c = static_cast<std::size_t>(cell.span.Col);
    fit.columns[c] = std::max(fit.columns[c], widest + margin - g.ColWidths[c] / 15);
  }
  // With the columns widened, every cell is wrapped in its full width less the margin. The last
  // header row grows by the largest shortfall against the design height of the rows the cell
  // covers, plus 4: text 40 px high over rows of 20 and 10 px adds 40 + 4 − 30 = 14 px.
  for (const Cell& cell : cells) {
    int width = 0, height = 0;
    for (int k = cell.span.Col; k < cell.span.Col + cell.span.ColCount; ++k) {
      const auto c = static_cast<std::size_t>(k);
      width += g.ColWidths[c] / 15 + fit.columns[c];
    }
    for (int k = cell.span.Row; k < cell.span.Row + cell.span.RowCount; ++k)
      height += g.RowHeights[static_cast<std::size_t>(k)] / 15;
    const QRect needed = QFontMetrics(cell.item->font())
                             .boundingRect(QRect(0, 0, width - margin, 1000),
                                           Qt::AlignCenter | Qt::TextWordWrap, cell.item->text());
    fit.lastRow = std::max(fit.lastRow, needed.height() + 4 - height);
  }
  return fit;
}

}  // namespace

frmMIKI::frmMIKI(QWidget* parent) : OwnedDialog(parent) {
  setObjectName(QStringLiteral("frmMIKI"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::CustomizeWindowHint);
  cmdPRINT = new QPushButton(this);
  cmdPRINT->setObjectName(QStringLiteral("cmdPRINT"));
  cmdPRINT->setAutoDefault(false);
  cmdPRINT->setGeometry(ButtonAt(8160, 120));
  cmdCLOSE = new QPushButton(this);
  cmdCLOSE->setObjectName(QStringLiteral("cmdCLOSE"));
  cmdCLOSE->setAutoDefault(false);
  cmdCLOSE->setGeometry(ButtonAt(9780, 120));
  flxGrid = new QTableWidget(this);
  flxGrid->setObjectName(QStringLiteral("flxGrid"));
  flxGrid->setGeometry(At(0, 585, 11355, 6195));
  flxGrid->horizontalHeader()->hide();
  flxGrid->verticalHeader()->hide();
  flxGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  flxGrid->setSelectionMode(QAbstractItemView::SingleSelection);
  flxGrid->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  flxGrid->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  flxGrid->setWordWrap(true);
  // Left to itself the grid keeps Tab for moving among its cells and wraps
  // round: the keyboard could never leave it. The arrows move in it; Tab
  // goes on to the buttons.
  flxGrid->setTabKeyNavigation(false);
  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setGeometry(At(100, 6840, 11085, 495));
  Label1->setWordWrap(true);

  if (CPrjManager* m = QTNMAIN::gPrjManager) {
    app::SetFormFont(*m, this, false);
    app::SetButtonCaption(*m, cmdPRINT, 1065, "60067", "");
    app::SetButtonCaption(*m, cmdCLOSE, 1066, "60048", "");
  }
  setWindowTitle(platform::ToQ(logic.Caption()));
  // Load is given this window and reports whether a table came; FillGrid below runs either way, on
  // whatever logic.Grid() then holds.
  const bool loaded = logic.Load(platform::ToRef(this));
  FillGrid();
  resize(11370 / 15, 7305 / 15);
  // initW_ and initH_ are the room the window keeps around the grid at the design size;
  // resizeEvent gives the grid the window size less this room.
  initW_ = width() - flxGrid->width();
  initH_ = height() - flxGrid->height();
  // Only a loaded table widens the window to fit its columns. Defw is set first, as the floor
  // OpeningWidth keeps, and the widened size then becomes the minimum.
  if (loaded) {
    Defw = width();
    const QScreen* shown = parent ? parent->screen() : screen();
    if (shown) resize(OpeningWidth(shown->availableGeometry().width()), height());
    Defw = width();
    Defh = height();
    setMinimumSize(Defw, Defh);
    Label1->setText(CellText(logic.Note()));
  }
  connect(cmdPRINT, &QPushButton::clicked, this, &frmMIKI::PrintClicked);
  connect(cmdCLOSE, &QPushButton::clicked, this, &frmMIKI::reject);
}

int frmMIKI::OpeningWidth(int available) const {
  int table = 2 * flxGrid->frameWidth() + flxGrid->verticalScrollBar()->sizeHint().width();
  for (int c = 0; c < flxGrid->columnCount(); ++c) table += flxGrid->columnWidth(c);
  // With 900 px of columns, a frame of 1, a 17 px bar and initW_ of 1, the width is 900 + 2 + 17 +
  // 1 = 920 px. It is then capped at the screen width and raised to at least Defw (758 at the
  // design size).
  return std::max(Defw, std::min(table + initW_, available));
}

void frmMIKI::FillGrid() {
  const CouplingGrid& g = logic.Grid();
  flxGrid->clear();
  flxGrid->setColumnCount(CouplingGrid::kCols);
  flxGrid->setRowCount(g.Rows());
  const int programSize = flxGrid->font().pointSize();
  for (int r = 0; r < g.Rows(); ++r) {
    for (int c = 0; c < CouplingGrid::kCols; ++c) {
      auto* item = new QTableWidgetItem(
          CellText(g.Cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]));
      item->setTextAlignment(Qt::AlignCenter);
      if (r < CouplingGrid::kHeaderRows) {
        QFont f = flxGrid->font();
        // A header font size of 0 or less means the grid's own point size.
        f.setPointSize(g.HeaderFontSize > 0 ? g.HeaderFontSize : programSize);
        item->setFont(f);
        item->setBackground(palette().color(QPalette::Button));
      }
      flxGrid->setItem(r, c, item);
    }
  }
  const std::vector<CellSpan> spans = MergedCells(g);
  // FitHeader needs the items and their fonts in place; ApplySizes then adds its result.
  headerFit_ = FitHeader(*flxGrid, g, spans);
  ApplySizes(flxGrid, g, headerFit_);
  for (const CellSpan& s : spans) flxGrid->setSpan(s.Row, s.Col, s.RowCount, s.ColCount);

  // The panes show the same cells and are laid over the grid.
  for (std::size_t p = 0; p < panes_.size(); ++p) {
    if (!panes_[p]) {
      panes_[p] = new QTableView(flxGrid);
      panes_[p]->setObjectName(QStringLiteral("flxFixed%1").arg(p));
      // A shared model and selection model make the panes show the grid's cells, and a click in a
      // pane selects the same cell in the grid.
      panes_[p]->setModel(flxGrid->model());
      panes_[p]->setSelectionModel(flxGrid->selectionModel());
      panes_[p]->horizontalHeader()->hide();
      panes_[p]->verticalHeader()->hide();
      // The panes never take focus or scroll by themselves; the connections below move them with
      // the grid.
      panes_[p]->setFocusPolicy(Qt::NoFocus);
      panes_[p]->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      panes_[p]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      panes_[p]->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
      panes_[p]->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
      panes_[p]->setFrameShape(QFrame::NoFrame);
      panes_[p]->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    QTableView* pane = panes_[p];
    pane->clearSpans();
    ApplySizes(pane, g, headerFit_);
    for (const CellSpan& s : spans) pane->setSpan(s.Row, s.Col, s.RowCount, s.ColCount);
  }
  // 0: the header rows (scroll sideways with the grid), 1: the model columns
  // (scroll up and down with it), 2: their corner.
  for (int r = CouplingGrid::kHeaderRows; r < g.Rows(); ++r) {
    panes_[0]->setRowHidden(r, true);
    panes_[2]->setRowHidden(r, true);
  }
  for (int c = CouplingGrid::kFixedCols; c < CouplingGrid::kCols; ++c) {
    panes_[1]->setColumnHidden(c, true);
    panes_[2]->setColumnHidden(c, true);
  }
  for (int r = 0; r < CouplingGrid::kHeaderRows; ++r) panes_[1]->setRowHidden(r, true);
  // UniqueConnection keeps a later fill from adding a second connection. The corner pane is never
  // scrolled.
  connect(flxGrid->horizontalScrollBar(), &QScrollBar::valueChanged,
          panes_[0]->horizontalScrollBar(), &QScrollBar::setValue, Qt::UniqueConnection);
  // The model columns show the data rows only: the grid's scroll position,
  // which starts with the header rows at its top, is theirs too.
  connect(flxGrid->verticalScrollBar(), &QScrollBar::valueChanged, panes_[1]->verticalScrollBar(),
          &QScrollBar::setValue, Qt::UniqueConnection);
  PlacePanes();
}

void frmMIKI::PlacePanes() {
  // Resize events may arrive before FillGrid has made the panes.
  if (!panes_[0]) return;
  const QRect vp = flxGrid->viewport()->geometry();
  int header = 0, fixed = 0;
  for (int r = 0; r < CouplingGrid::kHeaderRows; ++r) header += flxGrid->rowHeight(r);
  for (int c = 0; c < CouplingGrid::kFixedCols; ++c) fixed += flxGrid->columnWidth(c);
  // Each pane is clipped to the viewport: header rows 60 px high in a viewport 40 px high give a
  // 40 px header pane and a 0 px column pane.
  panes_[0]->setGeometry(vp.x(), vp.y(), vp.width(), std::min(header, vp.height()));
  panes_[1]->setGeometry(vp.x(), vp.y() + header, std::min(fixed, vp.width()),
                         std::max(0, vp.height() - header));
  panes_[2]->setGeometry(vp.x(), vp.y(), std::min(fixed, vp.width()),
                         std::min(header, vp.height()));
  for (QTableView* p : panes_) p->raise();
}

void frmMIKI::Activated() {
  // Each activation pops one application override cursor, if one is set.
  QApplication::restoreOverrideCursor();
  PlaceOverOwner();
}

void frmMIKI::resizeEvent(QResizeEvent* event) {
  OwnedDialog::resizeEvent(event);
  if (!flxGrid) return;
  // The grid follows the window's size, and Label1 keeps to the bottom edge.
  flxGrid->resize(width() - initW_, height() - initH_);
  Label1->move(Label1->x(), height() - Label1->height());
  PlacePanes();
}

void frmMIKI::PrintClicked() {
  CPrjManager* m = QTNMAIN::gPrjManager;
  const std::string font = m ? m->FontName() : std::string();
  const int size = m ? std::stoi(m->FontSize()) : 9;
  // Close is off for the length of the print; reject and closeEvent check the Print button.
  cmdCLOSE->setEnabled(false);
  PrintToolList(
      this, cmdPRINT, logic.DocumentName(),
      [this, &font, size] {
        return PrintCouplingGrid(logic.Grid(), font, size, logic.Caption(), logic.Notes());
      },
      platform::PageOrientation::Landscape);
  cmdCLOSE->setEnabled(true);
}

void frmMIKI::closeEvent(QCloseEvent* event) {
  // The close box is refused while the Print button is disabled.
  if (!cmdPRINT->isEnabled()) {
    event->ignore();
    return;
  }
  OwnedDialog::closeEvent(event);
}

void frmMIKI::reject() {
  if (!cmdPRINT->isEnabled()) return;  // a print is running
  OwnedDialog::reject();
}

}  // namespace tools
