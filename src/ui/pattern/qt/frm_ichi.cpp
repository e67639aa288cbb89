/*
 * A window for editing a positioning pattern. Build lays out labels, three lists, a grid of entry
 * cells and check boxes, picture buttons and a graph preview at fixed places. User actions on them
 * go to `model_`. The model answers through FormChanged, GraphChanged, CellChanged, BoxChanged,
 * StateChanged and Requested, which copy its state into the widgets. Focus changes arrive through
 * the application's focusChanged signal, and keys, drags and clicks arrive through eventFilter;
 * both are mapped to a cell or box by searching the widget arrays. Focus moves the model asks for
 * are passed to FocusLater rather than made at once.
 */
#include "ui/pattern/qt/frm_ichi.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

#include "app/prj_manager.h"
#include "app/qt/prj_widgets.h"
#include "platform/qt/qt_user_interface.h"
#include "results/qt/graph_view.h"
#include "services/globals.h"
#include "services/launchers.h"
#include "ui/pattern/qt/editor_widgets.h"
#include "ui/pattern/qt/row_menu_widgets.h"

namespace patternqt {

using editors::PosBox;
using editors::PosCol;

namespace {

// Table columns: number, run-on, the six cells, workpiece, force.
constexpr int kColNo = 0;
constexpr int kColChang = 1;
constexpr int kFirstCellCol = 2;
constexpr int kColMass = 8;
constexpr int kColRepu = 9;
// Widths of the ten grid columns in column order; they sum to 612, so ColumnX(10) is 11 + 612 =
// 623, the right edge of the last column.
constexpr std::array<int, 10> kColWidth{30, 44, 96, 66, 90, 66, 66, 66, 44, 44};
constexpr int kRowHeight = 24;
constexpr int kLeft = 10;
constexpr int kGridTop = 92;

// In PosCol order, since the cell loop casts its index to PosCol; each name gets the row appended,
// as in "TxtSend_4".
const char* const kCellNames[] = {"TxtDstan", "TxtPosi", "TxtSend", "TxtUp", "TxtDown", "TxtDwell"};
const char* const kBoxNames[] = {"ChkChang", "ChkMass", "ChkRepu"};

// Box 0 goes to the run-on column and box 1 to the workpiece column; 2, or any other value, goes
// to the force column.
int BoxColumn(int box) {
  return box == 0 ? kColChang : box == 1 ? kColMass : kColRepu;
}

// The left edge of a table column in the window.
int ColumnX(int col) {
  // Starts one pixel inside the grid's frame; for example ColumnX(2) = 11 + 30 + 44 = 85.
  int x = kLeft + 1;
  for (int c = 0; c < col; ++c) x += kColWidth[static_cast<std::size_t>(c)];
  return x;
}

}  // namespace

frmICHI::frmICHI(QWidget* parent) : EditorDialog(parent) {
  setObjectName(QStringLiteral("frmICHI"));
  model_.SetWindow(this);
  model_.Grid().SetObserver(this);
  Build();
  // The signal is application-wide, so FocusChanged sees every focus move and picks out this
  // window's cells and boxes itself.
  connect(qApp, &QApplication::focusChanged, this, &frmICHI::FocusChanged);
}

frmICHI::~frmICHI() {
  // The grid is told first, so it holds no pointer to this window once it is gone.
  model_.Grid().SetObserver(nullptr);
  model_.SetWindow(nullptr);
}

void frmICHI::Build() {
  auto label = [this](const char* name, QRect r, Qt::Alignment align = Qt::AlignLeft) {
    auto* l = new QLabel(this);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(r);
    l->setAlignment(align | Qt::AlignVCenter);
    return l;
  };
  // All 23 labels are made here without a place; each is placed below, and their texts come from
  // the model in FormChanged.
  for (int i = 0; i < 23; ++i) {
    lblICHI[static_cast<std::size_t>(i)] =
        label(QStringLiteral("lblICHI_%1").arg(i).toLatin1().constData(), QRect());
  }
  // The top line: response level and settling time.
  lblICHI[2]->setGeometry(kLeft, 10, 120, 22);
  MakeRed(lblICHI[2]);
  cmbRESP = new QComboBox(this);
  cmbRESP->setObjectName(QStringLiteral("cmbRESP"));
  cmbRESP->setGeometry(kLeft + 124, 10, 130, 22);
  lblICHI[0]->setGeometry(kLeft + 270, 10, 96, 22);
  lblts = label("lblts", QRect(kLeft + 368, 10, 74, 22), Qt::AlignHCenter);
  lblts->setFrameShape(QFrame::Box);
  lblICHI[1]->setGeometry(kLeft + 446, 10, 30, 22);

  // The heads: the two red hints, then each column's name and unit.
  lblICHI[3]->setGeometry(kLeft, 36, ColumnX(kFirstCellCol + 1) - kLeft - 4, 18);
  // The first hint ends 4 pixels before the second cell column (width 181 - 10 - 4 = 167) and is
  // right-aligned against it; the second runs from there to the grid's right end (623 - 181 =
  // 442).
  lblICHI[3]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  MakeRed(lblICHI[3]);
  lblICHI[4]->setGeometry(ColumnX(kFirstCellCol + 1), 36, ColumnX(10) - ColumnX(kFirstCellCol + 1),
                          18);
  MakeRed(lblICHI[4]);
  // Sums the widths of `span` columns from `col`; every call uses a span of 1. A y of 56 is the
  // name row and 72 the unit row.
  auto head = [&](int index, int col, int span, int y) {
    QLabel* l = lblICHI[static_cast<std::size_t>(index)];
    int w = 0;
    for (int c = col; c < col + span; ++c) w += kColWidth[static_cast<std::size_t>(c)];
    l->setGeometry(ColumnX(col), y, w, 18);
    l->setAlignment(Qt::AlignCenter);
  };
  head(5, kColNo, 1, 56);
  head(6, kColChang, 1, 56);
  head(7, kFirstCellCol, 1, 56);
  head(8, kFirstCellCol, 1, 72);
  head(9, kFirstCellCol + 1, 1, 56);
  head(10, kFirstCellCol + 1, 1, 72);
  head(11, kFirstCellCol + 2, 1, 56);
  cmbSPTAB = new QComboBox(this);
  cmbSPTAB->setObjectName(QStringLiteral("cmbSPTAB"));
  // Sits in the unit row of the third cell column (column 4, 90 wide), taking the place of that
  // column's unit label.
  cmbSPTAB->setGeometry(ColumnX(kFirstCellCol + 2), 71, kColWidth[kFirstCellCol + 2], 20);
  head(12, kFirstCellCol + 3, 1, 56);
  head(13, kFirstCellCol + 3, 1, 72);
  head(14, kFirstCellCol + 4, 1, 56);
  head(15, kFirstCellCol + 4, 1, 72);
  head(16, kFirstCellCol + 5, 1, 56);
  head(17, kFirstCellCol + 5, 1, 72);
  head(18, kColMass, 1, 56);
  head(19, kColRepu, 1, 56);

  BuildGrid();

  // The first pixel row under a grid of 10 rows of 24 plus its frame: 92 + 240 + 4 = 336.
  const int below = kGridTop + 10 * kRowHeight + 4;
  lblSmCmt = label("lblSmCmt", QRect(kLeft, below + 2, 620, 18));
  lblStCmt = label("lblStCmt", QRect(kLeft, below + 20, 620, 18));
  MakeRed(lblSmCmt);
  MakeRed(lblStCmt);

  // The button row starts at 380; its buttons are 48 by 42.
  const int bar = below + 44;
  lblICHI[20]->setGeometry(kLeft, bar + 10, 60, 22);
  cmbSPGRA = new QComboBox(this);
  cmbSPGRA->setObjectName(QStringLiteral("cmbSPGRA"));
  cmbSPGRA->setGeometry(kLeft + 64, bar + 10, 100, 22);
  auto button = [this](const char* name, int x, int y) {
    return NewPictureButton(this, name, QRect(x, y, 48, 42));
  };
  cmdCLR = button("cmdCLR", 300, bar);
  cmdCALC = button("cmdCALC", 356, bar);
  cmdGRA = button("cmdGRA", 412, bar);
  cmdOK[0] = button("cmdOK_0", 508, bar);
  cmdOK[1] = button("cmdOK_1", 564, bar);

  // The preview: the speed scale on the left, the time scale below.
  const int graphTop = bar + 56;
  constexpr int kGraphLeft = kLeft + 64;
  constexpr int kGraphWidth = 520;
  constexpr int kGraphHeight = 150;
  PicGra = new resultsqt::GraphView(model_.Graph().list, this);
  PicGra->setObjectName(QStringLiteral("PicGra"));
  PicGra->setGeometry(kGraphLeft, graphTop, kGraphWidth, kGraphHeight);
  // Value labels at quarters of the height (offsets 0, 37, 75, 112, 150, as the product is divided
  // after multiplying), moved up 9 pixels to centre their 18 pixels on each line.
  for (int i = 0; i < 5; ++i) {
    const int y = graphTop + i * kGraphHeight / 4 - 9;
    lblHscal[static_cast<std::size_t>(i)] =
        label(QStringLiteral("lblHscal_%1").arg(i).toLatin1().constData(),
              QRect(kLeft, y, kGraphLeft - kLeft - 4, 18), Qt::AlignRight);
  }
  for (int i = 0; i < 6; ++i) {
    // Time labels at fifths of the width (0, 104 … 520), each 60 wide and moved left 30 to centre
    // on its mark.
    const int x = kGraphLeft + i * kGraphWidth / 5 - 30;
    lblWScal[static_cast<std::size_t>(i)] =
        label(QStringLiteral("lblWScal_%1").arg(i).toLatin1().constData(),
              QRect(x, graphTop + kGraphHeight + 2, 60, 16), Qt::AlignHCenter);
  }
  lblICHI[21]->setGeometry(kGraphLeft, graphTop + kGraphHeight + 18, kGraphWidth - 40, 18);
  lblICHI[21]->setAlignment(Qt::AlignCenter);
  lblICHI[22]->setGeometry(kGraphLeft + kGraphWidth - 36, graphTop + kGraphHeight + 18, 40, 18);

  mnuFile = BuildRowMenuOf(this, model_);

  // activated fires only on a user's choice, not on setCurrentIndex, so FillList's updates never
  // reach the model.
  connect(cmbRESP, qOverload<int>(&QComboBox::activated), this, [this](int i) {
    model_.RespChangedByUser(i);
    TakeFormFocus();
  });
  cmbRESP->installEventFilter(this);
  connect(cmbSPTAB, qOverload<int>(&QComboBox::activated), this,
          [this](int i) { model_.SpeedUnitChangedByUser(i); });
  // A list index is turned back into a unit with the same GraphListUnits list FormChanged built
  // the items from; an index outside it is dropped.
  connect(cmbSPGRA, qOverload<int>(&QComboBox::activated), this, [this](int i) {
    const std::vector<int> units = editors::GraphListUnits(model_.State());
    if (i >= 0 && i < static_cast<int>(units.size()))
      model_.GraphUnitChangedByUser(units[static_cast<std::size_t>(i)]);
  });
  cmbSPTAB->installEventFilter(this);
  cmbSPGRA->installEventFilter(this);
  connect(cmdCLR, &QPushButton::clicked, this, [this] { model_.ClearClick(); });
  connect(cmdCALC, &QPushButton::clicked, this, [this] {
    model_.CalcClick();
    TakeFormFocus();
  });
  connect(cmdGRA, &QPushButton::clicked, this, [this] { model_.GraphClick(); });
  connect(cmdOK[0], &QPushButton::clicked, this, [this] { model_.OkClick(); });
  connect(cmdOK[1], &QPushButton::clicked, this, [this] { model_.CancelClick(); });
  for (QPushButton* b : {cmdCLR, cmdCALC, cmdGRA}) b->installEventFilter(this);

  // Tab goes through the window as it stands: the top line, the speed unit
  // over its column, each row from left to right, then the controls below.
  std::vector<QWidget*> order{cmbRESP, cmbSPTAB};
  // Each row: the run-on box, the six cells in column order, then the workpiece and force boxes.
  for (std::size_t r = 0; r < cells.size(); ++r) {
    order.push_back(boxes[r][static_cast<std::size_t>(PosBox::Chang)]);
    order.insert(order.end(), cells[r].begin(), cells[r].end());
    order.push_back(boxes[r][static_cast<std::size_t>(PosBox::Mass)]);
    order.push_back(boxes[r][static_cast<std::size_t>(PosBox::Repu)]);
  }
  order.insert(order.end(), {cmbSPGRA, cmdCLR, cmdCALC, cmdGRA, cmdOK[0], cmdOK[1]});
  ChainTabOrder(order);

  // Width 10 * 2 + 623 - 10 + 2 = 635, height 436 + 150 + 42 = 628 with graphTop at 380 + 56.
  setFixedSize(kLeft * 2 + ColumnX(10) - kLeft + 2, graphTop + kGraphHeight + 42);
  AddStatusLine(kLeft);
}

void frmICHI::BuildGrid() {
  grid = NewGrid(this, editors::kPosRows, std::vector<int>(kColWidth.begin(), kColWidth.end()),
                 kRowHeight);
  // 614 wide: the 612 of the columns plus one pixel of frame on each side.
  grid->setGeometry(kLeft, kGridTop, ColumnX(10) - kLeft + 1, editors::kPosRows * kRowHeight + 2);

  for (int r = 0; r < editors::kPosRows; ++r) {
    const auto ri = static_cast<std::size_t>(r);
    auto* no = new RowNumberLabel(grid);
    no->setObjectName(QStringLiteral("lblNO_%1").arg(r));
    no->setAlignment(Qt::AlignCenter);
    no->setCursor(Qt::PointingHandCursor);
    // Captures the row by value, so each label reports its own row.
    connect(no, &RowNumberLabel::clicked, this, [this, r] { model_.RowNumberClick(r); });
    lblNO[ri] = no;
    grid->setCellWidget(r, kColNo, no);
    for (int c = 0; c < editors::kPosCols; ++c) {
      auto* e = NewCell(grid, QStringLiteral("%1_%2").arg(QLatin1String(kCellNames[c])).arg(r));
      e->installEventFilter(this);
      const auto col = static_cast<PosCol>(c);
      // textEdited fires for user edits only, so the setText in CellChanged does not come back to
      // the model as an entry.
      connect(e, &QLineEdit::textEdited, this, [this, e, col, r](const QString& t) {
        model_.CellTextEdited(col, r, t.toStdString());
        // A text put into a cell without a key (a paste by the middle
        // button) is an entry like a typed one: the cell takes the focus,
        // so that leaving it checks the entry.
        if (!e->hasFocus()) FocusLater(e);
      });
      cells[ri][static_cast<std::size_t>(c)] = e;
      grid->setCellWidget(r, kFirstCellCol + c, e);
    }
    for (int b = 0; b < editors::kPosBoxes; ++b) {
      QWidget* holder = nullptr;
      QCheckBox* box = NewCentredBox(
          grid, QStringLiteral("%1_%2").arg(QLatin1String(kBoxNames[b])).arg(r), &holder);
      box->installEventFilter(this);
      const auto which = static_cast<PosBox>(b);
      // clicked, unlike toggled, is not sent by setChecked, so BoxChanged's updates are not
      // reported as user changes.
      connect(box, &QCheckBox::clicked, this,
              [this, which, r](bool on) { model_.BoxChangedByUser(which, r, on ? 1 : 0); });
      boxes[ri][static_cast<std::size_t>(b)] = box;
      grid->setCellWidget(r, BoxColumn(b), holder);
    }
  }
}

// The model loads first; then every cell and box is copied from it, since loading is not taken to
// have reported each one.
void frmICHI::Load() {
  if (QTNMAIN::gPrjManager) app::SetFormFont(*QTNMAIN::gPrjManager, this, false);
  model_.Load();
  ApplyButtonFaces();
  for (int r = 0; r < editors::kPosRows; ++r) {
    for (int c = 0; c < editors::kPosCols; ++c) CellChanged(static_cast<PosCol>(c), r);
    for (int b = 0; b < editors::kPosBoxes; ++b) BoxChanged(static_cast<PosBox>(b), r);
  }
  StateChanged();
}

void frmICHI::ApplyButtonFaces() {
  const editors::IchiFormState& s = model_.State();
  ApplyFace(cmdCLR, s.clear);
  ApplyFace(cmdCALC, s.calc);
  ApplyFace(cmdGRA, s.graph);
  ApplyFace(cmdOK[0], s.ok);
  ApplyFace(cmdOK[1], s.cancel);
}

platform::WindowRef frmICHI::Ref() {
  return platform::ToRef(this);
}

void frmICHI::FormChanged() {
  const editors::IchiFormState& s = model_.State();
  setWindowTitle(Q(s.caption));
  // The model's label list must hold at least as many texts as there are labels.
  for (std::size_t i = 0; i < lblICHI.size(); ++i) lblICHI[i]->setText(Q(s.lblICHI[i]));
  lblICHI[18]->setVisible(s.massHeadVisible);
  lblICHI[19]->setVisible(s.repuHeadVisible);
  // Hiding a column hides the boxes it holds as well as their heads.
  grid->setColumnHidden(kColMass, !s.massHeadVisible);
  grid->setColumnHidden(kColRepu, !s.repuHeadVisible);
  lblSmCmt->setText(Q(s.lblSmCmt));
  lblStCmt->setText(Q(s.lblStCmt));
  lblts->setText(Q(s.lblts));
  FillList(cmbRESP, s.respItems, s.respIndex);
  FillList(cmbSPTAB, s.unitItems, s.speedIndex);
  // The preview lists the units it offers.
  std::vector<std::string> graphItems;
  // Stays -1 when the chosen unit is not offered, which leaves the preview list with no current
  // item.
  int graphAt = -1;
  for (const int unit : editors::GraphListUnits(s)) {
    if (unit == s.graphIndex) graphAt = static_cast<int>(graphItems.size());
    // at throws if a listed unit has no name in unitItems.
    graphItems.push_back(s.unitItems.at(static_cast<std::size_t>(unit)));
  }
  FillList(cmbSPGRA, graphItems, graphAt);
  cmbRESP->setEnabled(s.respListEnabled);
  cmbSPTAB->setEnabled(s.speedListEnabled);
  cmdCLR->setEnabled(s.clearEnabled);
  cmdCALC->setEnabled(s.calcEnabled);
  cmdOK[0]->setEnabled(s.okEnabled);
  for (int r = 0; r < editors::kPosRows; ++r)
    lblNO[static_cast<std::size_t>(r)]->setText(Q(s.rowNumbers[static_cast<std::size_t>(r)]));
  ShowRowMenuState(*mnuFile, s.menuCaptions, s.menuEnabled);
  ColourRowNumbers(lblNO, model_.Menu().RedRow());
}

void frmICHI::GraphChanged() {
  const GRAPH::RecordedHost& g = model_.Graph();
  for (std::size_t i = 0; i < lblWScal.size(); ++i) lblWScal[i]->setText(Q(g.timeLabels[i]));
  for (std::size_t i = 0; i < lblHscal.size(); ++i) lblHscal[i]->setText(Q(g.valueLabels[i]));
  PicGra->update();
}

void frmICHI::PopupRowMenu() {
  ExecRowMenu(*mnuFile);
}

void frmICHI::CellChanged(PosCol col, int row) {
  QLineEdit* e = cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
  const editors::GridCell& c = model_.Grid().Cell(col, row);
  const QString text = Q(c.text);
  // A text longer than the typing limit (a solved or switched value) is shown
  // whole: the limit must not cut it.
  const int limit = std::max(c.maxLength, int(text.size()));
  if (e->maxLength() != limit) e->setMaxLength(limit);
  // Set only when it differs, so an unchanged cell keeps its cursor and selection and FitCell does
  // not refit.
  if (e->text() != text) e->setText(text);
  e->setEnabled(c.enabled);
  ColourCell(e, static_cast<rt::Colour>(c.backColour));
}

void frmICHI::BoxChanged(PosBox box, int row) {
  QCheckBox* b = boxes[static_cast<std::size_t>(row)][static_cast<std::size_t>(box)];
  const editors::GridBox& g = model_.Grid().Box(box, row);
  // Keeps toggled from firing while the box is set to the model's value.
  const QSignalBlocker block(b);
  b->setChecked(g.value != 0);
  b->setEnabled(g.enabled);
  b->setVisible(g.visible);
}

void frmICHI::Requested(const editors::GridRequest& request) {
  using Kind = editors::GridRequest::Kind;
  switch (request.kind) {
    case Kind::Focus: {
      const editors::FocusTarget& t = request.focus;
      const auto ri = static_cast<std::size_t>(t.row);
      if (t.kind == editors::FocusTarget::Kind::Cell)
        FocusLater(cells[ri][static_cast<std::size_t>(t.column)]);
      else if (t.kind == editors::FocusTarget::Kind::Box)
        FocusLater(boxes[ri][static_cast<std::size_t>(t.column)]);
      else
        FocusLater(cmdCALC);
      break;
    }
    case Kind::Beep:
      platform::Ui().Beep();
      break;
    case Kind::ClearGraph:
      PicGra->update();
      break;
    case Kind::Status:
      // Nothing in this window shows a status here.
      break;
  }
}

void frmICHI::StateChanged() {
  cmdGRA->setEnabled(model_.Grid().GraphButtonEnabled());
  cmbSPGRA->setEnabled(model_.Grid().GraphUnitListEnabled());
}

void frmICHI::PlaceOverOwner() {
  PlaceAtOwnersRight();
}

void frmICHI::Unload() {
  Finish(model_.ResultUpdate());
}

void frmICHI::ShowPaternForm() {
  FormCtrls::Launch().ShowPaternForm(platform::ToRef(this));
}

void frmICHI::Activated() {
  model_.Activate();
}

void frmICHI::TakeFormFocus() {
  // Only a request for the response list moves the focus.
  if (model_.TakeFocusRequest() == editors::IchiFocus::RespList) FocusLater(cmbRESP);
}

// A linear search over all cells; on false, `col` and `row` are left as they were, so callers use
// them only after true.
bool frmICHI::FindCell(QObject* o, PosCol& col, int& row) const {
  for (int r = 0; r < editors::kPosRows; ++r)
    for (int c = 0; c < editors::kPosCols; ++c)
      if (cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] == o) {
        col = static_cast<PosCol>(c);
        row = r;
        return true;
      }
  return false;
}

void frmICHI::FocusChanged(QWidget* old, QWidget* now) {
  // Focus moves while the window closes or is hidden are not passed to the model.
  if (Closing() || !isVisible()) return;
  PosCol col;
  int row = 0;
  // The model is told whether the focus went to the cancel button, the one case where leaving a
  // cell is reported differently.
  if (old && FindCell(old, col, row)) model_.CellLostFocus(col, row, now == cmdOK[1]);
  if (now && FindCell(now, col, row)) {
    model_.CellGotFocus(col, row);
    QLineEdit* e = cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
    // Selects from the start the first 11 characters in the distance and send columns and the
    // first 7 in the others.
    e->setSelection(0, col == PosCol::Dstan || col == PosCol::Send ? 11 : 7);
  }
  // A box reports only gaining the focus; a box losing it is not passed on.
  for (int r = 0; r < editors::kPosRows; ++r)
    for (int b = 0; b < editors::kPosBoxes; ++b)
      if (now == boxes[static_cast<std::size_t>(r)][static_cast<std::size_t>(b)])
        model_.BoxGotFocus(static_cast<PosBox>(b), r);
}

bool frmICHI::eventFilter(QObject* watched, QEvent* event) {
  PosCol col;
  int row = 0;
  const bool cell = FindCell(watched, col, row);
  if (event->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(event);
    const int key = platform::KeyDownCode(*k);
    // Keys in a cell are wholly decided by CellKey, including whether the cell still sees them.
    if (cell) return CellKey(model_, col, row, k);
    if (watched == cmbRESP) {
      model_.RespKeyDown(key);
      // Enter reaches the model both as a key down and as a key press, then is kept from the list
      // and the window.
      if (key == editors::kKeyEnter) {
        int ch = editors::kKeyEnter;
        model_.RespKeyPress(ch);
        return true;
      }
      // Esc has had its meaning: it must not reach the window a second time.
      return key == editors::kKeyEsc;
    }
    for (auto& rowBoxes : boxes)
      for (std::size_t b = 0; b < rowBoxes.size(); ++b)
        if (rowBoxes[b] == watched) {
          model_.BoxKeyDown(static_cast<PosBox>(b), 0, key);
          // Esc and Enter are taken here; other keys still reach the box.
          return key == editors::kKeyEsc || key == editors::kKeyEnter;
        }
    // These buttons and the two unit lists have their keys decided by ButtonKey.
    if (watched == cmdCALC || watched == cmdCLR || watched == cmdGRA || watched == cmbSPTAB ||
        watched == cmbSPGRA)
      return ButtonKey(k);
  }
  if (cell) {
    QLineEdit* e = cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
    // Drag and drop is checked before the right-click test, and a handled drag ends the filter
    // here.
    if (CellDrag(model_, col, row, e, event)) return true;
  }
  // A right press goes to the model as a mouse down and is kept from the line edit.
  if (cell && event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
    model_.CellMouseDown(col, row, editors::kRightButton);
    return true;
  }
  // Anything not taken above goes to the dialog's own filter.
  return EditorDialog::eventFilter(watched, event);
}

}  // namespace patternqt
