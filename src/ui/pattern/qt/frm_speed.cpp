/*
 * Builds the speed-pattern window: a QTableWidget whose cells hold the row numbers, initial-speed
 * labels, line edits and check boxes at their twip positions, a graph with its scale labels, and
 * the buttons. editors::SpeedForm holds every rule; it gets the user's edits, clicks, keys and
 * focus moves, and answers through SpeedWindowPort and SpdGridObserver calls that refresh the
 * widgets from its state. The constructor hooks both interfaces before Build and the destructor
 * unhooks them. Load pushes every cell, box and initial speed once, then the form state.
 */
#include "ui/pattern/qt/frm_speed.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <algorithm>

#include "app/prj_manager.h"
#include "app/qt/prj_widgets.h"
#include "platform/qt/qt_user_interface.h"
#include "results/qt/graph_view.h"
#include "services/globals.h"
#include "ui/pattern/qt/row_menu_widgets.h"

namespace patternqt {

using editors::kSpdRows;
using editors::SpdBox;
using editors::SpdCol;

namespace {

// The window is laid out in twips; on screen 15 twips are one pixel.
constexpr int Px(int twips) {
  // Rounds to the nearest pixel: 330 twips give 337/15 = 22 px, and 1110 give 1117/15 = 74 px.
  return (twips + 7) / 15;
}
// Each edge is converted on its own, so widths are rounded too, not derived from rounded edges.
QRect T(int left, int top, int width, int height) {
  return {Px(left), Px(top), Px(width), Px(height)};
}

// The ruled table: the number, initial-speed, end-speed and time columns,
// then the workpiece and force columns. Row 0 of the grid holds the heads.
constexpr std::array<int, 7> kRuleX{850, 1320, 2805, 4320, 5600, 6300, 7000};
// Six columns lie between the seven rules. These constants are the grid's column indices.
constexpr int kColNo = 0;
constexpr int kColIni = 1;
constexpr int kColEnd = 2;
constexpr int kColTime = 3;
constexpr int kColMass = 4;
constexpr int kColRepu = 5;
constexpr int kTableTop = 50;
// The head row is Px(1110) - Px(50) = 74 - 3 = 71 px tall. Each data row is Px(330) = 22 px.
constexpr int kRowsTop = 1110;
constexpr int kRowPitch = 330;

int ColWidth(int col) {
  // Taking the difference of rounded rules lets the columns tile without drift. Column 0 is
  // Px(1320) - Px(850) = 88 - 57 = 31 px.
  return Px(kRuleX[static_cast<std::size_t>(col) + 1]) - Px(kRuleX[static_cast<std::size_t>(col)]);
}

// A place inside a grid cell, given as the window's twips: the widget keeps
// the left, width and height it has in the window's design.
QRect InCell(int col, int cellTop, int left, int top, int width, int height) {
  // Both the rule and the cell top are rounded before subtracting. For the number label of row 0,
  // x = Px(900) - Px(850) = 60 - 57 = 3 px and y = Px(1140) - Px(1110) = 76 - 74 = 2 px.
  return {Px(left) - Px(kRuleX[static_cast<std::size_t>(col)]), Px(top) - Px(cellTop), Px(width),
          Px(height)};
}

QLabel* NewLabel(QWidget* parent, const QString& name, QRect place, Qt::Alignment align) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  l->setGeometry(place);
  l->setAlignment(align);
  return l;
}

QString Indexed(const char* name, int i) {
  // Indexed("lblNO", 3) gives "lblNO_3".
  return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i);
}

}  // namespace

frmSPEED::frmSPEED(QWidget* parent) : EditorDialog(parent) {
  setObjectName(QStringLiteral("frmSPEED"));
  // Hooked before Build, so the form can reach the window and the grid observer from the start.
  model_.SetWindow(this);
  model_.Grid().SetObserver(this);
  Build();
  // The signal is application-wide; FocusChanged keeps only moves to or from this window's cells.
  connect(qApp, &QApplication::focusChanged, this, &frmSPEED::FocusChanged);
}

frmSPEED::~frmSPEED() {
  // Unhooked so the form makes no further calls into this window as it is destroyed.
  model_.Grid().SetObserver(nullptr);
  model_.SetWindow(nullptr);
}

void frmSPEED::Build() {
  // All 13 labels start with no geometry. Build, BuildHeads and BuildGraphArea place the ones
  // used, and the heads are reparented into the grid.
  for (std::size_t i = 0; i < lblSPEED.size(); ++i)
    lblSPEED[i] =
        NewLabel(this, Indexed("lblSPEED", static_cast<int>(i)), QRect(), Qt::AlignCenter);
  BuildGrid();
  BuildHeads();

  lblSmCmt = NewLabel(this, QStringLiteral("lblSmCmt"), T(45, 4440, 7755, 390),
                      Qt::AlignLeft | Qt::AlignVCenter);
  lblSmCmt->setWordWrap(true);
  MakeRed(lblSmCmt);
  cmdCLR = NewPictureButton(this, "cmdCLR", T(4835, 4830, 1500, 345));
  // Label 10's place here is a starting point; SizeLabels later sets its x and width from its
  // text.
  lblSPEED[10]->setGeometry(T(60, 4860, 825, 300));
  lblSPEED[10]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  cmbSPGRA = new QComboBox(this);
  cmbSPGRA->setObjectName(QStringLiteral("cmbSPGRA"));
  cmbSPGRA->setGeometry(T(950, 4860, 1500, 300));
  BuildGraphArea();
  cmdGRA = NewPictureButton(this, "cmdGRA", T(6500, 5595, 1125, 600));
  cmdOK[0] = NewPictureButton(this, "cmdOK_0", T(6500, 6315, 1125, 600));
  cmdOK[1] = NewPictureButton(this, "cmdOK_1", T(6500, 7035, 1125, 600));

  mnuFile = BuildRowMenuOf(this, model_);

  // activated fires only on the user's choice, not when FillList sets the index in FormChanged, so
  // the form's own updates are not sent back to it.
  connect(cmbENDSP, qOverload<int>(&QComboBox::activated), this,
          [this](int i) { model_.SpeedUnitChangedByUser(i); });
  connect(cmbSPGRA, qOverload<int>(&QComboBox::activated), this,
          [this](int i) { model_.GraphUnitChangedByUser(i); });
  connect(cmdCLR, &QPushButton::clicked, this, [this] { model_.ClearClick(); });
  connect(cmdGRA, &QPushButton::clicked, this, [this] { model_.GraphClick(); });
  connect(cmdOK[0], &QPushButton::clicked, this, [this] { model_.OkClick(); });
  connect(cmdOK[1], &QPushButton::clicked, this, [this] { model_.CancelClick(); });
  // These widgets' keys reach eventFilter, which hands them to ButtonKey.
  for (QWidget* w : {static_cast<QWidget*>(cmdCLR), static_cast<QWidget*>(cmdGRA),
                     static_cast<QWidget*>(cmdOK[0]), static_cast<QWidget*>(cmdOK[1]),
                     static_cast<QWidget*>(PicGra), static_cast<QWidget*>(cmbENDSP),
                     static_cast<QWidget*>(cmbSPGRA)})
    w->installEventFilter(this);

  // Tab goes through the window as it stands: the speed unit over its
  // column, each row from left to right, then the controls below the table.
  std::vector<QWidget*> order{cmbENDSP};
  for (int r = 0; r < kSpdRows; ++r)
    order.insert(order.end(), {Cell(SpdCol::End, r), Cell(SpdCol::Time, r), Box(SpdBox::Mass, r),
                               Box(SpdBox::Repu, r)});
  order.insert(order.end(), {cmbSPGRA, cmdCLR, cmdGRA, cmdOK[0], cmdOK[1]});
  ChainTabOrder(order);

  FixSize(7890, 8175);
  AddStatusLine(Px(60));
}

void frmSPEED::BuildGrid() {
  std::vector<int> widths;
  for (int c = 0; c + 1 < static_cast<int>(kRuleX.size()); ++c) widths.push_back(ColWidth(c));
  const int rowHeight = Px(kRowPitch);
  // One extra row at the top holds the heads.
  grid = NewGrid(this, kSpdRows + 1, widths, rowHeight);
  const int headHeight = Px(kRowsTop) - Px(kTableTop);
  grid->setRowHeight(0, headHeight);
  // The frame's line is the table's outer rule.
  grid->setGeometry(Px(kRuleX[0]) - 1, Px(kTableTop) - 1, Px(kRuleX[6]) - Px(kRuleX[0]) + 2,
                    headHeight + kSpdRows * rowHeight + 2);

  // A widget at its design place inside a cell of the grid.
  auto placed = [this](int row, int col, QWidget* child, QRect place) {
    QWidget* holder = grid->cellWidget(row, col);
    if (!holder) {
      holder = new QWidget(grid);
      grid->setCellWidget(row, col, holder);
    }
    child->setParent(holder);
    child->setGeometry(place);
    return child;
  };
  for (int r = 0; r < kSpdRows; ++r) {
    const auto ri = static_cast<std::size_t>(r);
    // Row r's top in twips: row 2 starts at 1110 + 660 = 1770.
    const int top = kRowsTop + kRowPitch * r;
    auto* no = new RowNumberLabel;
    no->setObjectName(Indexed("lblNO", r));
    no->setAlignment(Qt::AlignCenter);
    connect(no, &RowNumberLabel::clicked, this, [this, r] { model_.RowNumberClick(r); });
    lblNO[ri] = no;
    placed(r + 1, kColNo, lblNO[ri], InCell(kColNo, top, 900, top + 30, 360, 270));
    lblIniSPD[ri] =
        NewLabel(nullptr, Indexed("lblIniSPD", r), QRect(), Qt::AlignRight | Qt::AlignVCenter);
    placed(r + 1, kColIni, lblIniSPD[ri], InCell(kColIni, top, 1450, top + 30, 1200, 260));

    // Created without a parent; placed reparents each cell into its holder.
    QLineEdit* end = NewCell(nullptr, Indexed("TxtEndSPD", r));
    // These limits are the starting ones; CellChanged later sets the form's limit or the stored
    // text's length.
    end->setMaxLength(13);
    placed(r + 1, kColEnd, end, InCell(kColEnd, top, 2950, top, 1200, 285));
    QLineEdit* time = NewCell(nullptr, Indexed("TxtTime", r));
    time->setMaxLength(8);
    placed(r + 1, kColTime, time, InCell(kColTime, top, 4500, top, 915, 285));
    // Stored before the loop below, because Cell reads these arrays.
    TxtEndSPD[ri] = end;
    TxtTime[ri] = time;
    for (int c = 0; c < editors::kSpdCols; ++c) {
      const auto col = static_cast<SpdCol>(c);
      QLineEdit* e = Cell(col, r);
      ColourCell(e, rt::kSysWindowBackground);
      e->installEventFilter(this);
      // Each lambda keeps its own edit, column and row.
      connect(e, &QLineEdit::textEdited, this, [this, e, col, r](const QString& t) {
        model_.CellTextEdited(col, r, t.toStdString());
        // A text put into a cell without a key (a paste by the middle
        // button) is an entry like a typed one: the cell takes the focus,
        // so that leaving it checks the entry.
        if (!e->hasFocus()) FocusLater(e);
      });
    }

    QWidget* holder = nullptr;
    // NewCentredBox returns the holder through its last argument, and the holder becomes the cell
    // widget directly.
    ChkMass[ri] = NewCentredBox(grid, Indexed("ChkMass", r), &holder);
    grid->setCellWidget(r + 1, kColMass, holder);
    ChkRepu[ri] = NewCentredBox(grid, Indexed("ChkRepu", r), &holder);
    grid->setCellWidget(r + 1, kColRepu, holder);
    for (int b = 0; b < editors::kSpdBoxes; ++b) {
      const auto which = static_cast<SpdBox>(b);
      QCheckBox* box = Box(which, r);
      box->installEventFilter(this);
      // clicked comes only from the user, and BoxChanged blocks signals anyway, so only user
      // toggles reach the form.
      connect(box, &QCheckBox::clicked, this,
              [this, which, r](bool on) { model_.BoxChangedByUser(which, r, on ? 1 : 0); });
    }
  }
}

void frmSPEED::BuildHeads() {
  // The heads stand in the grid's first row, at their design places.
  auto head = [this](int col, QWidget* w, QRect place) {
    QWidget* holder = grid->cellWidget(0, col);
    if (!holder) {
      holder = new QWidget(grid);
      grid->setCellWidget(0, col, holder);
    }
    w->setParent(holder);
    w->setGeometry(place);
  };
  const Qt::Alignment top = Qt::AlignHCenter | Qt::AlignTop;
  // Label 0 spans the number column from 480 twips down.
  head(kColNo, lblSPEED[0], QRect(0, Px(480 - kTableTop), ColWidth(kColNo) - 1, Px(450)));
  lblSPEED[0]->setAlignment(top);
  // Labels 1 to 3 head the initial-speed, end-speed and time columns from the table's top.
  for (int i = 1; i <= 3; ++i) {
    head(i, lblSPEED[static_cast<std::size_t>(i)],
         QRect(0, Px(120 - kTableTop), ColWidth(i) - 1, Px(330)));
    lblSPEED[static_cast<std::size_t>(i)]->setAlignment(top);
  }
  // Labels 7 and 8 give a second head line under labels 1 and 2.
  head(kColIni, lblSPEED[7], QRect(0, Px(480 - kTableTop), ColWidth(kColIni) - 1, Px(260)));
  head(kColEnd, lblSPEED[8], QRect(0, Px(480 - kTableTop), ColWidth(kColEnd) - 1, Px(260)));
  lblINISP = NewLabel(nullptr, QStringLiteral("lblINISP"), QRect(), Qt::AlignCenter);
  // lblINISP and the end-speed unit list form the head row's unit line, at 800 and 720 twips.
  head(kColIni, lblINISP, InCell(kColIni, kTableTop, 1515, 800, 1065, 260));
  cmbENDSP = new QComboBox;
  cmbENDSP->setObjectName(QStringLiteral("cmbENDSP"));
  head(kColEnd, cmbENDSP, InCell(kColEnd, kTableTop, 2950, 720, 1200, 300));
  head(kColTime, lblSPEED[4], QRect(0, Px(800 - kTableTop), ColWidth(kColTime) - 1, Px(260)));
  for (int i : {5, 6}) {
    const int col = i == 5 ? kColMass : kColRepu;
    QLabel* l = lblSPEED[static_cast<std::size_t>(i)];
    // Labels 5 and 6 wrap within their narrow columns, inset by 1 px on each side.
    head(col, l, QRect(1, Px(120 - kTableTop), ColWidth(col) - 3, Px(kRowsTop - 150)));
    l->setAlignment(top);
    l->setWordWrap(true);
  }
}

void frmSPEED::BuildGraphArea() {
  const QRect pic = T(950, 5190, 5385, 2625);
  // The graph view draws the form's graph list directly, so update() is enough to repaint it.
  PicGra = new resultsqt::GraphView(model_.Graph().list, this);
  PicGra->setObjectName(QStringLiteral("PicGra"));
  PicGra->setGeometry(pic);
  // The speed scale left of the picture, top to bottom; the time scale
  // under it, each label ending just right of its tick.
  for (int i = 0; i < 5; ++i) {
    // Label i sits at pic.top - 8 + 44·i px. With a picture height of Px(2625) = 175 px, the fifth
    // label lands near the bottom.
    lblHscal[static_cast<std::size_t>(i)] = NewLabel(
        this, Indexed("lblHscal", i),
        QRect(Px(60), pic.top() - Px(120) + Px(660) * i, pic.left() - Px(60) - Px(90), Px(225)),
        Qt::AlignRight | Qt::AlignVCenter);
  }
  for (int i = 0; i < 6; ++i) {
    // Ticks fall at fifths of the width: with a width of 359 px, tick 1 is 71 px in. Each label's
    // right edge is tick - 32 + 41 = tick + 9 px.
    const int tick = pic.left() + (pic.width() * i) / 5;
    lblWScal[static_cast<std::size_t>(i)] =
        NewLabel(this, Indexed("lblWScal", i), QRect(tick - Px(480), Px(7830), Px(615), Px(225)),
                 Qt::AlignRight | Qt::AlignVCenter);
  }
  // Labels 11 and 12 follow the time scale. SizeLabels fits their widths to their texts.
  lblSPEED[11]->setGeometry(T(6720, 7830, 600, 225));
  lblSPEED[11]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  lblSPEED[12]->setGeometry(T(7325, 7830, 500, 225));
  lblSPEED[12]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void frmSPEED::Load() {
  if (QTNMAIN::gPrjManager) app::SetFormFont(*QTNMAIN::gPrjManager, this, false);
  model_.Load();
  ApplyButtonFaces();
  for (int r = 0; r < kSpdRows; ++r) {
    // Every cell, box and initial speed is pushed once, so the widgets start from the loaded grid.
    for (int c = 0; c < editors::kSpdCols; ++c) CellChanged(static_cast<SpdCol>(c), r);
    for (int b = 0; b < editors::kSpdBoxes; ++b) BoxChanged(static_cast<SpdBox>(b), r);
    IniChanged(r);
  }
  FormChanged();
  StateChanged();
}

void frmSPEED::ApplyButtonFaces() {
  const editors::SpeedFormState& s = model_.State();
  ApplyFace(cmdCLR, s.clear);
  ApplyFace(cmdGRA, s.graph);
  ApplyFace(cmdOK[0], s.ok);
  ApplyFace(cmdOK[1], s.cancel);
  // FitIcon runs after ApplyFace has set each button's picture.
  for (QPushButton* b : {cmdCLR, cmdGRA, cmdOK[0], cmdOK[1]}) FitIcon(b);
}

// lblSPEED(10) ends at the graph-unit list; lblSPEED(11) takes the width of
// its caption and lblSPEED(12) follows it.
void frmSPEED::SizeLabels() {
  QLabel* unit = lblSPEED[10];
  // Label 10 ends 4 px left of the list, and its width is capped at that edge so x never goes
  // negative. With the list at 63 px and a hint of 80 px, the width is 59 and x is 0.
  const int right = cmbSPGRA->x() - 4;
  const int w = std::min(right, unit->sizeHint().width());
  unit->setGeometry(right - w, unit->y(), w, unit->height());
  QLabel* time = lblSPEED[11];
  time->resize(time->sizeHint().width(), time->height());
  QLabel* after = lblSPEED[12];
  // Label 12 starts 3 px after label 11's text-fitted width.
  after->setGeometry(time->x() + time->width() + 3, after->y(), after->sizeHint().width(),
                     after->height());
}

QLineEdit* frmSPEED::Cell(SpdCol col, int row) const {
  const auto ri = static_cast<std::size_t>(row);
  // Any column other than End gives the time edit.
  return col == SpdCol::End ? TxtEndSPD[ri] : TxtTime[ri];
}

QCheckBox* frmSPEED::Box(SpdBox box, int row) const {
  const auto ri = static_cast<std::size_t>(row);
  return box == SpdBox::Mass ? ChkMass[ri] : ChkRepu[ri];
}

platform::WindowRef frmSPEED::Ref() {
  return platform::ToRef(this);
}

void frmSPEED::FormChanged() {
  const editors::SpeedFormState& s = model_.State();
  setWindowTitle(Q(s.caption));
  // All 13 labels are filled from the state, so s.lblSPEED must hold at least 13 texts.
  for (std::size_t i = 0; i < lblSPEED.size(); ++i) lblSPEED[i]->setText(Q(s.lblSPEED[i]));
  lblINISP->setText(Q(s.lblINISP));
  lblSmCmt->setText(Q(s.lblSmCmt));
  grid->setColumnHidden(kColMass, !s.massColumnVisible);
  grid->setColumnHidden(kColRepu, !s.repuColumnVisible);
  // A hidden column leaves no empty room at the table's right.
  FitGridToColumns();
  // Both lists take the same unit items, each with its own selected index.
  FillList(cmbENDSP, s.unitItems, s.speedIndex);
  FillList(cmbSPGRA, s.unitItems, s.graphIndex);
  cmbENDSP->setEnabled(s.speedListEnabled);
  cmdCLR->setEnabled(s.clearEnabled);
  cmdGRA->setEnabled(s.graphEnabled);
  cmdOK[0]->setEnabled(s.okEnabled);
  for (int r = 0; r < kSpdRows; ++r)
    lblNO[static_cast<std::size_t>(r)]->setText(Q(s.rowNumbers[static_cast<std::size_t>(r)]));
  ShowRowMenuState(*mnuFile, s.menuCaptions, s.menuEnabled);
  ColourRowNumbers(lblNO, model_.Menu().RedRow());
  // Runs after the texts are set, because the sizes come from the labels' size hints.
  SizeLabels();
}

void frmSPEED::CellChanged(SpdCol col, int row) {
  QLineEdit* e = Cell(col, row);
  const editors::SpdCell& c = model_.Grid().Cell(col, row);
  const QString text = Q(c.text);
  // A longer text than the cell takes (the stored one) is shown whole.
  const int maxLength = std::max(c.maxLength, static_cast<int>(text.size()));
  // Only differing values are set, so the cursor and selection of a focused cell are not reset.
  if (e->maxLength() != maxLength) e->setMaxLength(maxLength);
  if (e->text() != text) e->setText(text);
  e->setEnabled(c.enabled);
}

void frmSPEED::IniChanged(int row) {
  lblIniSPD[static_cast<std::size_t>(row)]->setText(Q(model_.Grid().IniText(row)));
}

void frmSPEED::BoxChanged(SpdBox box, int row) {
  QCheckBox* b = Box(box, row);
  const editors::GridBox& g = model_.Grid().Box(box, row);
  // The box's signals are blocked while the model's value is applied, so the update is not
  // reported back as the user's.
  const QSignalBlocker block(b);
  b->setChecked(g.value != 0);
  b->setEnabled(g.enabled);
  b->setVisible(g.visible);
}

void frmSPEED::Requested(const editors::SpdRequest& request) {
  using Kind = editors::SpdRequest::Kind;
  switch (request.kind) {
    case Kind::Focus:
      // Focus is moved later, as the form's callbacks come from within event handling. Status
      // requests are not shown by this window.
      FocusLater(Cell(request.focus.col, request.focus.row));
      break;
    case Kind::Beep:
      platform::Ui().Beep();
      break;
    case Kind::ClearGraph:
      // Empties both scales and repaints the picture from the form's graph list.
      for (QLabel* l : lblWScal) l->clear();
      for (QLabel* l : lblHscal) l->clear();
      PicGra->update();
      break;
    case Kind::Status:
      break;
  }
}

void frmSPEED::StateChanged() {
  cmbSPGRA->setEnabled(model_.Grid().GraphUnitListEnabled());
}

void frmSPEED::PlaceOverOwner() {
  PlaceAtOwnersRight();
}

void frmSPEED::Unload() {
  // Closes the window, handing Finish the form's result update.
  Finish(model_.ResultUpdate());
}

void frmSPEED::GraphChanged() {
  const GRAPH::RecordedHost& g = model_.Graph();
  // Needs at least six time labels and five value labels in the graph.
  for (std::size_t i = 0; i < lblWScal.size(); ++i) lblWScal[i]->setText(Q(g.timeLabels[i]));
  for (std::size_t i = 0; i < lblHscal.size(); ++i) lblHscal[i]->setText(Q(g.valueLabels[i]));
  PicGra->update();
}

void frmSPEED::PopupRowMenu() {
  ExecRowMenu(*mnuFile);
}

bool frmSPEED::CancelHasFocus() {
  return QApplication::focusWidget() == cmdOK[1];
}

void frmSPEED::Activated() {
  model_.Activate();
}

bool frmSPEED::FindCell(const QObject* o, SpdCol& col, int& row) const {
  // Linear search over all rows and columns. On a miss, col and row are left untouched.
  for (int r = 0; r < kSpdRows; ++r)
    for (int c = 0; c < editors::kSpdCols; ++c)
      if (Cell(static_cast<SpdCol>(c), r) == o) {
        col = static_cast<SpdCol>(c);
        row = r;
        return true;
      }
  return false;
}

bool frmSPEED::FindBox(const QObject* o, SpdBox& box, int& row) const {
  for (int r = 0; r < kSpdRows; ++r)
    for (int b = 0; b < editors::kSpdBoxes; ++b)
      if (Box(static_cast<SpdBox>(b), r) == o) {
        box = static_cast<SpdBox>(b);
        row = r;
        return true;
      }
  return false;
}

void frmSPEED::FocusChanged(QWidget* old, QWidget* now) {
  // Focus moves while the window closes or is hidden are ignored.
  if (Closing() || !isVisible()) return;
  SpdCol col;
  int row = 0;
  // The lost focus is reported before the gained one. The form is told whether focus went to
  // Cancel, so it can treat the entry differently.
  if (old && FindCell(old, col, row)) model_.CellLostFocus(col, row, now == cmdOK[1]);
  if (now && FindCell(now, col, row)) {
    model_.CellGotFocus(col, row);
    const editors::SpdCell& c = model_.Grid().Cell(col, row);
    // The selection comes from the form, which may set it when the cell gets focus.
    Cell(col, row)->setSelection(c.selStart, c.selLength);
  }
}

void frmSPEED::FitGridToColumns() {
  int width = 0;
  for (int c = 0; c < grid->columnCount(); ++c)
    if (!grid->isColumnHidden(c)) width += grid->columnWidth(c);
  // The sum of the visible columns plus 2 px for the frame.
  grid->resize(width + 2, grid->height());
}

bool frmSPEED::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(event);
    const int key = platform::KeyDownCode(*k);
    SpdCol col;
    SpdBox box;
    int row = 0;
    // A cell's keys go to CellKey, which decides whether each key is consumed.
    if (FindCell(watched, col, row)) return CellKey(model_, col, row, k);
    if (FindBox(watched, box, row)) {
      model_.BoxKeyDown(box, row, key);
      // Only Esc and Enter are consumed; other keys go on to the check box.
      return key == editors::kKeyEsc || key == editors::kKeyEnter;
    }
    if (watched == cmdCLR || watched == cmdGRA || watched == cmdOK[0] || watched == cmdOK[1] ||
        watched == PicGra || watched == cmbENDSP || watched == cmbSPGRA)
      return ButtonKey(k);
  }
  SpdCol col;
  int row = 0;
  if (FindCell(watched, col, row)) {
    QLineEdit* e = Cell(col, row);
    // Non-key events on a cell, drags among them, go first to CellDrag, which may consume them.
    if (CellDrag(model_, col, row, e, event)) return true;
  }
  return EditorDialog::eventFilter(watched, event);
}

}  // namespace patternqt
