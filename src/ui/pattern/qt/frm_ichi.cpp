#include "ui/pattern/qt/frm_ichi.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTimer>

#include "app/globals.h"
#include "app/prj_manager.h"
#include "app/qt/prj_widgets.h"
#include "platform/qt/qt_user_interface.h"
#include "results/qt/graph_view.h"
#include "ui/pattern/qt/pattern_launchers.h"
#include "ui/pattern/qt/row_menu_widgets.h"

namespace patternqt {

using editors::PosBox;
using editors::PosCol;

namespace {

QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

// Table columns: number, run-on, the six cells, workpiece, force.
constexpr int kColNo = 0;
constexpr int kColChang = 1;
constexpr int kFirstCellCol = 2;
constexpr int kColMass = 8;
constexpr int kColRepu = 9;
constexpr std::array<int, 10> kColWidth{30, 44, 96, 66, 90, 66, 66, 66, 44, 44};
constexpr int kRowHeight = 24;
constexpr int kLeft = 10;
constexpr int kGridTop = 92;

const char* const kCellNames[] = {"TxtDstan", "TxtPosi", "TxtSend", "TxtUp", "TxtDown", "TxtDwell"};
const char* const kBoxNames[] = {"ChkChang", "ChkMass", "ChkRepu"};

int BoxColumn(int box) {
  return box == 0 ? kColChang : box == 1 ? kColMass : kColRepu;
}

// The left edge of a table column in the window.
int ColumnX(int col) {
  int x = kLeft + 1;
  for (int c = 0; c < col; ++c) x += kColWidth[static_cast<std::size_t>(c)];
  return x;
}

// The key code of a key for the cell rules.
int KeyCode(const QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Delete:
      return editors::kKeyDelete;
    case Qt::Key_Escape:
      return editors::kKeyEsc;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return editors::kKeyEnter;
    default:
      return e->key() & 0xFFFF;
  }
}

// The character a key types, 0 for none.
int TypedChar(const QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return editors::kKeyEnter;
  if (e->key() == Qt::Key_Escape) return 0;
  const QString t = e->text();
  if (t.isEmpty()) return 0;
  return t.at(0).unicode();
}

}  // namespace

frmICHI::frmICHI(QWidget* parent) : app::OwnedDialog(parent) {
  setObjectName(QStringLiteral("frmICHI"));
  // A tool window: no minimise or maximise box and no task-bar entry.
  setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
  model_.SetWindow(this);
  model_.Grid().SetObserver(this);
  Build();
  connect(qApp, &QApplication::focusChanged, this, &frmICHI::FocusChanged);
}

frmICHI::~frmICHI() {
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
  auto red = [](QLabel* l) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(255, 0, 0));
    l->setPalette(p);
  };
  for (int i = 0; i < 23; ++i) {
    lblICHI[static_cast<std::size_t>(i)] =
        label(QStringLiteral("lblICHI_%1").arg(i).toLatin1().constData(), QRect());
  }
  // The top line: response level and settling time.
  lblICHI[2]->setGeometry(kLeft, 10, 120, 22);
  red(lblICHI[2]);
  cmbRESP = new QComboBox(this);
  cmbRESP->setObjectName(QStringLiteral("cmbRESP"));
  cmbRESP->setGeometry(kLeft + 124, 10, 130, 22);
  lblICHI[0]->setGeometry(kLeft + 270, 10, 96, 22);
  lblts = label("lblts", QRect(kLeft + 368, 10, 74, 22), Qt::AlignHCenter);
  lblts->setFrameShape(QFrame::Box);
  lblICHI[1]->setGeometry(kLeft + 446, 10, 30, 22);

  // The heads: the two red hints, then each column's name and unit.
  lblICHI[3]->setGeometry(kLeft, 36, ColumnX(kFirstCellCol + 1) - kLeft - 4, 18);
  lblICHI[3]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  red(lblICHI[3]);
  lblICHI[4]->setGeometry(ColumnX(kFirstCellCol + 1), 36, ColumnX(10) - ColumnX(kFirstCellCol + 1),
                          18);
  red(lblICHI[4]);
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

  const int below = kGridTop + 10 * kRowHeight + 4;
  lblSmCmt = label("lblSmCmt", QRect(kLeft, below + 2, 620, 18));
  lblStCmt = label("lblStCmt", QRect(kLeft, below + 20, 620, 18));
  red(lblSmCmt);
  red(lblStCmt);

  const int bar = below + 44;
  lblICHI[20]->setGeometry(kLeft, bar + 10, 60, 22);
  cmbSPGRA = new QComboBox(this);
  cmbSPGRA->setObjectName(QStringLiteral("cmbSPGRA"));
  cmbSPGRA->setGeometry(kLeft + 64, bar + 10, 100, 22);
  auto button = [this](const char* name, int x, int y) {
    auto* b = new QPushButton(this);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(x, y, 48, 42);
    b->setAutoDefault(false);
    b->setDefault(false);
    b->setFocusPolicy(Qt::StrongFocus);
    return b;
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
  for (int i = 0; i < 5; ++i) {
    const int y = graphTop + i * kGraphHeight / 4 - 9;
    lblHscal[static_cast<std::size_t>(i)] =
        label(QStringLiteral("lblHscal_%1").arg(i).toLatin1().constData(),
              QRect(kLeft, y, kGraphLeft - kLeft - 4, 18), Qt::AlignRight);
  }
  for (int i = 0; i < 6; ++i) {
    const int x = kGraphLeft + i * kGraphWidth / 5 - 30;
    lblWScal[static_cast<std::size_t>(i)] =
        label(QStringLiteral("lblWScal_%1").arg(i).toLatin1().constData(),
              QRect(x, graphTop + kGraphHeight + 2, 60, 16), Qt::AlignHCenter);
  }
  lblICHI[21]->setGeometry(kGraphLeft, graphTop + kGraphHeight + 18, kGraphWidth - 40, 18);
  lblICHI[21]->setAlignment(Qt::AlignCenter);
  lblICHI[22]->setGeometry(kGraphLeft + kGraphWidth - 36, graphTop + kGraphHeight + 18, 40, 18);

  mnuFile = BuildRowMenu(this, [this](editors::RowCommand c) {
    switch (c) {
      case editors::RowCommand::Insert:
        model_.LineInsertClick();
        break;
      case editors::RowCommand::Del:
        model_.LineDelClick();
        break;
      case editors::RowCommand::Copy:
        model_.LineCopyClick();
        break;
      case editors::RowCommand::Paste:
        model_.LinePasteClick();
        break;
    }
  });

  connect(cmbRESP, qOverload<int>(&QComboBox::activated), this, [this](int i) {
    model_.RespChangedByUser(i);
    TakeFormFocus();
  });
  cmbRESP->installEventFilter(this);
  connect(cmbSPTAB, qOverload<int>(&QComboBox::activated), this,
          [this](int i) { model_.SpeedUnitChangedByUser(i); });
  connect(cmbSPGRA, qOverload<int>(&QComboBox::activated), this,
          [this](int i) { model_.GraphUnitChangedByUser(i); });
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

  setFixedSize(kLeft * 2 + ColumnX(10) - kLeft + 2, graphTop + kGraphHeight + 42);
}

void frmICHI::BuildGrid() {
  grid = new QTableWidget(editors::kPosRows, 10, this);
  grid->setObjectName(QStringLiteral("grid"));
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setSelectionMode(QAbstractItemView::NoSelection);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setFocusPolicy(Qt::NoFocus);
  for (int c = 0; c < 10; ++c) grid->setColumnWidth(c, kColWidth[static_cast<std::size_t>(c)]);
  for (int r = 0; r < editors::kPosRows; ++r) grid->setRowHeight(r, kRowHeight);
  grid->setGeometry(kLeft, kGridTop, ColumnX(10) - kLeft + 1, editors::kPosRows * kRowHeight + 2);

  for (int r = 0; r < editors::kPosRows; ++r) {
    const auto ri = static_cast<std::size_t>(r);
    auto* no = new RowNumberLabel(grid);
    no->setObjectName(QStringLiteral("lblNO_%1").arg(r));
    no->setAlignment(Qt::AlignCenter);
    no->setCursor(Qt::PointingHandCursor);
    connect(no, &RowNumberLabel::clicked, this, [this, r] { model_.RowNumberClick(r); });
    lblNO[ri] = no;
    grid->setCellWidget(r, kColNo, no);
    for (int c = 0; c < editors::kPosCols; ++c) {
      auto* e = new QLineEdit(grid);
      e->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(kCellNames[c])).arg(r));
      e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      e->setFrame(false);
      e->setContextMenuPolicy(Qt::NoContextMenu);
      e->setAutoFillBackground(true);
      e->installEventFilter(this);
      const auto col = static_cast<PosCol>(c);
      connect(e, &QLineEdit::textEdited, this,
              [this, col, r](const QString& t) { model_.CellTextEdited(col, r, t.toStdString()); });
      cells[ri][static_cast<std::size_t>(c)] = e;
      grid->setCellWidget(r, kFirstCellCol + c, e);
    }
    for (int b = 0; b < editors::kPosBoxes; ++b) {
      // A box centred in its cell; the holder lets the table draw the grid.
      auto* holder = new QWidget(grid);
      auto* layout = new QHBoxLayout(holder);
      layout->setContentsMargins(0, 0, 0, 0);
      layout->setAlignment(Qt::AlignCenter);
      auto* box = new QCheckBox(holder);
      box->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(kBoxNames[b])).arg(r));
      layout->addWidget(box);
      box->installEventFilter(this);
      const auto which = static_cast<PosBox>(b);
      connect(box, &QCheckBox::clicked, this,
              [this, which, r](bool on) { model_.BoxChangedByUser(which, r, on ? 1 : 0); });
      boxes[ri][static_cast<std::size_t>(b)] = box;
      grid->setCellWidget(r, BoxColumn(b), holder);
    }
  }
}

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
  if (!QTNMAIN::gPrjManager) return;
  const editors::IchiFormState& s = model_.State();
  auto face = [](QPushButton* b, const editors::ButtonFace& f) {
    app::SetButtonCaption(*QTNMAIN::gPrjManager, b, f.text, f.picture, f.disabledPicture);
  };
  face(cmdCLR, s.clear);
  face(cmdCALC, s.calc);
  face(cmdGRA, s.graph);
  face(cmdOK[0], s.ok);
  face(cmdOK[1], s.cancel);
}

platform::WindowRef frmICHI::Ref() {
  return platform::ToRef(this);
}

void frmICHI::FormChanged() {
  const editors::IchiFormState& s = model_.State();
  setWindowTitle(Q(s.caption));
  for (std::size_t i = 0; i < lblICHI.size(); ++i) lblICHI[i]->setText(Q(s.lblICHI[i]));
  lblICHI[18]->setVisible(s.massHeadVisible);
  lblICHI[19]->setVisible(s.repuHeadVisible);
  grid->setColumnHidden(kColMass, !s.massHeadVisible);
  grid->setColumnHidden(kColRepu, !s.repuHeadVisible);
  lblSmCmt->setText(Q(s.lblSmCmt));
  lblStCmt->setText(Q(s.lblStCmt));
  lblts->setText(Q(s.lblts));
  auto fill = [](QComboBox* box, const std::vector<std::string>& items, int index) {
    const QSignalBlocker block(box);
    if (box->count() != static_cast<int>(items.size())) {
      box->clear();
      for (const std::string& t : items) box->addItem(Q(t));
    }
    box->setCurrentIndex(index);
  };
  fill(cmbRESP, s.respItems, s.respIndex);
  fill(cmbSPTAB, s.unitItems, s.speedIndex);
  fill(cmbSPGRA, s.unitItems, s.graphIndex);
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
  if (e->text() != text) e->setText(text);
  e->setEnabled(c.enabled);
  // A disabled cell keeps the colour of its state.
  QPalette p = e->palette();
  const QColor back = platform::ToQColor(static_cast<rt::Colour>(c.backColour));
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    p.setColor(g, QPalette::Base, back);
    p.setColor(g, QPalette::Window, back);
  }
  p.setColor(QPalette::Disabled, QPalette::Text, QColor(60, 60, 60));
  e->setPalette(p);
}

void frmICHI::BoxChanged(PosBox box, int row) {
  QCheckBox* b = boxes[static_cast<std::size_t>(row)][static_cast<std::size_t>(box)];
  const editors::GridBox& g = model_.Grid().Box(box, row);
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
      break;
  }
}

void frmICHI::StateChanged() {
  cmdGRA->setEnabled(model_.Grid().GraphButtonEnabled());
  cmbSPGRA->setEnabled(model_.Grid().GraphUnitListEnabled());
}

void frmICHI::PlaceOverOwner() {
  if (ownerForm) app::ShowMoveWindow(ownerForm, this, 3);
}

void frmICHI::Unload() {
  if (closing_) return;
  closing_ = true;
  done(model_.ResultUpdate() ? QDialog::Accepted : QDialog::Rejected);
}

void frmICHI::ShowPaternForm() {
  FormCtrls::ShowPaternForm(this);
}

void frmICHI::Activated() {
  model_.Activate();
}

// Focus moves are carried out once the event that asked for them is over, as
// the window would do after its handler returns.
void frmICHI::FocusLater(QWidget* target) {
  pendingFocus_ = target;
  QTimer::singleShot(0, this, [this] {
    if (pendingFocus_ && pendingFocus_->isEnabled() && pendingFocus_->isVisible())
      pendingFocus_->setFocus(Qt::OtherFocusReason);
    pendingFocus_ = nullptr;
  });
}

void frmICHI::TakeFormFocus() {
  if (model_.TakeFocusRequest() == editors::IchiFocus::RespList) FocusLater(cmbRESP);
}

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
  if (closing_ || !isVisible()) return;
  PosCol col;
  int row = 0;
  if (old && FindCell(old, col, row)) model_.CellLostFocus(col, row, now == cmdOK[1]);
  if (now && FindCell(now, col, row)) {
    model_.CellGotFocus(col, row);
    QLineEdit* e = cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
    e->setSelection(0, col == PosCol::Dstan || col == PosCol::Send ? 11 : 7);
  }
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
    const int key = KeyCode(k);
    if (cell) {
      model_.CellKeyDown(col, row, key);
      int ch = TypedChar(k);
      if (ch == 0) return key == editors::kKeyEsc;
      model_.CellKeyPress(col, row, ch);
      return ch == 0;
    }
    if (watched == cmbRESP) {
      model_.RespKeyDown(key);
      if (key == editors::kKeyEnter) {
        int ch = editors::kKeyEnter;
        model_.RespKeyPress(ch);
        return true;
      }
      return false;
    }
    for (auto& rowBoxes : boxes)
      for (std::size_t b = 0; b < rowBoxes.size(); ++b)
        if (rowBoxes[b] == watched) {
          model_.BoxKeyDown(static_cast<PosBox>(b), 0, key);
          return key == editors::kKeyEsc || key == editors::kKeyEnter;
        }
    if (watched == cmdCALC || watched == cmdCLR || watched == cmdGRA || watched == cmbSPTAB ||
        watched == cmbSPGRA) {
      model_.FormKeyDown(key);
      return key == editors::kKeyEsc || key == editors::kKeyEnter;
    }
  }
  if (cell && event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
    model_.CellMouseDown(col, row, editors::kRightButton);
    return true;
  }
  return app::OwnedDialog::eventFilter(watched, event);
}

void frmICHI::keyPressEvent(QKeyEvent* event) {
  // Esc and Enter neither cancel nor press a default button here.
  const int key = KeyCode(event);
  model_.FormKeyDown(key);
  if (key == editors::kKeyEsc || key == editors::kKeyEnter) {
    event->accept();
    return;
  }
  app::OwnedDialog::keyPressEvent(event);
}

void frmICHI::closeEvent(QCloseEvent* event) {
  if (!closing_) model_.CloseBox();
  closing_ = true;
  event->accept();
  app::OwnedDialog::closeEvent(event);
}

}  // namespace patternqt
