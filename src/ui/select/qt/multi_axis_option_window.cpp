/*
 * Runs the multi-axis option dialog: a menu, a setup frame and a result frame across the top, an
 * eight-row axis table, a row editor under it, four buttons and a status line. Build creates and
 * places every widget in fixed pixels, and Wire connects them to `logic`, which holds all of the
 * dialog's state. Most user actions run through Act, which calls into `logic` and then Sync, and
 * Sync copies `logic`'s captions, lists, texts and row flags back onto the widgets. The
 * constructor calls Build, Load, ApplyCaptions, Wire and Sync in that order. `unloaded_` makes
 * sure `logic` is unloaded once, either from done or from the destructor.
 */
#include "ui/select/qt/multi_axis_option_window.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QTimer>

#include "app/prj_manager.h"
#include "app/qt/entry_drop.h"
#include "app/qt/prj_widgets.h"
#include "platform/qt/qt_user_interface.h"
#include "services/globals.h"
#include "services/project.h"

namespace uiselect {
namespace {

// Places in pixels (15 twips across).
constexpr int kMargin = 8;
// The setup frame starts at kMargin and the result frame starts at 2*kMargin+300 = 316. The result
// frame then ends at 316+396 = 712, the same right edge as the table (8+704).
constexpr int kSetupWidth = 300;
constexpr int kResultWidth = 396;
// The top frames: headings, cells and, under the result, a line that says
// how much the unit takes itself.
constexpr int kTopFrameHeight = 102;
constexpr int kTableWidth = 704;
constexpr int kRowHeight = 24;
// The space at the top of the table frame for the column headings, so the first row starts at y =
// 56 inside the frame.
constexpr int kTableHead = 56;
constexpr int kEditorHeight = 76;
constexpr int kButtonWidth = 100;
constexpr int kButtonHeight = 40;
// Columns of the axis table and the row editor: left and width.
constexpr int kColLeft[7] = {8, 72, 196, 340, 428, 510, 598};
// The last column ends at 598+96 = 694, which leaves it inside the 704-pixel table frame.
constexpr int kColWidth[7] = {62, 122, 142, 86, 80, 86, 96};

// A boxed cell with a filled background. The fill is what lets Sync's Window palette colour show
// as the selected-row highlight.
QLabel* CellLabel(QWidget* parent, const QString& name, Qt::Alignment align) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  l->setFrameStyle(QFrame::Box | QFrame::Plain);
  l->setAlignment(align | Qt::AlignVCenter);
  l->setAutoFillBackground(true);
  return l;
}

// Moved down 4 pixels so the unit text sits level with the 26-pixel box it follows.
QLabel* UnitMark(QWidget* parent, const char* text, int x, int y) {
  auto* l = new QLabel(QString::fromLatin1(text), parent);
  l->move(x, y + 4);
  return l;
}

// Puts a ComboModel on a box with the box's signals blocked. The items are rebuilt only when the
// count or any text differs, and they are compared by text alone. The index, enabled state and
// visibility are set on every call.
void SetCombo(QComboBox* box, const ComboModel& m) {
  const QSignalBlocker block(box);
  bool same = box->count() == m.ListCount();
  for (int i = 0; same && i < m.ListCount(); ++i)
    same = box->itemText(i) == platform::ToQ(m.items[static_cast<std::size_t>(i)]);
  if (!same) {
    box->clear();
    for (int i = 0; i < m.ListCount(); ++i)
      box->addItem(platform::ToQ(m.items[static_cast<std::size_t>(i)]),
                   m.data[static_cast<std::size_t>(i)]);
  }
  box->setCurrentIndex(m.ListIndex());
  box->setEnabled(m.enabled);
  box->setVisible(m.visible);
}

// Leaves an edit that already shows the text untouched, so the cursor and selection of a field
// being typed in are kept.
void SetEdit(QLineEdit* edit, const std::string& text) {
  const QString t = platform::ToQ(text);
  if (edit->text() == t) return;
  const QSignalBlocker block(edit);
  edit->setText(t);
}

}  // namespace

// ApplyCaptions runs after Load and reads the captions `logic` holds at that point. Sync comes
// last, so the first thing shown is the loaded state.
frmV5MOP::frmV5MOP(QWidget* parent) : OwnedDialog(parent), logic(*app::Project(), *this) {
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::CustomizeWindowHint);
  setObjectName(QStringLiteral("frmV5MOP"));
  Build();
  logic.Load();
  ApplyCaptions();
  Wire();
  Sync();
}

// Only when done never ran. That way `logic` sees exactly one Unload, and here it is told the
// window was not visible.
frmV5MOP::~frmV5MOP() {
  if (!unloaded_) logic.Unload(false);
}

void frmV5MOP::Build() {
  menuBar = new QMenuBar(this);
  menuBar->setObjectName(QStringLiteral("menuBar"));
  mnuMain = menuBar->addMenu(QString());
  mnuMain->setObjectName(QStringLiteral("mnuMain_0"));
  for (int i = 0; i < 5; ++i) {
    QAction* a = mnuMain->addAction(QString());
    a->setObjectName(QStringLiteral("mnuSub1_%1").arg(i));
    mnuSub1[static_cast<std::size_t>(i)] = a;
  }
  // The menu bar is at least 22 pixels high, and the top frames start 6 pixels below it.
  const int menuHeight = std::max(menuBar->sizeHint().height(), 22);
  const int top = menuHeight + 6;

  fraKOSEI = new QGroupBox(this);
  fraKOSEI->setObjectName(QStringLiteral("fraKOSEI"));
  fraKOSEI->setGeometry(kMargin, top, kSetupWidth, kTopFrameHeight);
  for (int i = 0; i < 3; ++i) {
    auto* l = new QLabel(fraKOSEI);
    l->setObjectName(QStringLiteral("lblKOSEI_%1").arg(i));
    l->setAlignment(Qt::AlignCenter);
    // The three headings sit at x = 10, 105 and 200, above the axis list, the voltage box and the
    // cycle cell.
    l->setGeometry(10 + 95 * i, 20, 90, 20);
    lblKOSEI[static_cast<std::size_t>(i)] = l;
  }
  cmbJIKU = new QComboBox(fraKOSEI);
  cmbJIKU->setObjectName(QStringLiteral("cmbJIKU"));
  cmbJIKU->setGeometry(10, 44, 90, 26);
  cmbPwrSp = new QComboBox(fraKOSEI);
  cmbPwrSp->setObjectName(QStringLiteral("cmbPwrSp"));
  // This box has the same place as cmbJIKU. Sync hides cmbJIKU whenever cmbPwrSp is visible, so
  // only one of the two shows in that slot.
  cmbPwrSp->setGeometry(10, 44, 90, 26);
  txtDEN = new QLineEdit(fraKOSEI);
  txtDEN->setObjectName(QStringLiteral("txtDEN"));
  txtDEN->setMaxLength(3);
  txtDEN->setAlignment(Qt::AlignCenter);
  txtDEN->setGeometry(105, 44, 66, 26);
  UnitMark(fraKOSEI, "V", 175, 44);
  lblCYTIM = CellLabel(fraKOSEI, QStringLiteral("lblCYTIM"), Qt::AlignRight);
  lblCYTIM->setGeometry(200, 44, 76, 26);
  UnitMark(fraKOSEI, "s", 280, 44);

  fraKEKKA = new QGroupBox(this);
  fraKEKKA->setObjectName(QStringLiteral("fraKEKKA"));
  fraKEKKA->setGeometry(kMargin * 2 + kSetupWidth, top, kResultWidth, kTopFrameHeight);
  const int resultLeft[3] = {10, 125, 276};
  const int resultWidth[3] = {110, 146, 112};
  for (int i = 0; i < 3; ++i) {
    auto* l = new QLabel(fraKEKKA);
    l->setObjectName(QStringLiteral("lblKEKKA_%1").arg(i));
    l->setAlignment(Qt::AlignCenter);
    l->setGeometry(resultLeft[i], 20, resultWidth[i], 20);
    lblKEKKA[static_cast<std::size_t>(i)] = l;
  }
  lblUMU = CellLabel(fraKEKKA, QStringLiteral("lblUMU"), Qt::AlignHCenter);
  lblUMU->setGeometry(resultLeft[0], 44, resultWidth[0], 26);
  lblRBPOW = CellLabel(fraKEKKA, QStringLiteral("lblRBPOW"), Qt::AlignRight);
  // 12 pixels narrower, which leaves room for the W mark at 125+146-10 = 261.
  lblRBPOW->setGeometry(resultLeft[1], 44, resultWidth[1] - 12, 26);
  UnitMark(fraKEKKA, "W", resultLeft[1] + resultWidth[1] - 10, 44);
  lblQSZC = CellLabel(fraKEKKA, QStringLiteral("lblQSZC"), Qt::AlignHCenter);
  lblQSZC->setGeometry(resultLeft[2], 44, resultWidth[2], 26);
  lblABSORB = new QLabel(fraKEKKA);
  lblABSORB->setObjectName(QStringLiteral("lblABSORB"));
  // Spans all three result cells: from x = 10 to 276+112 = 388, a width of 378.
  lblABSORB->setGeometry(resultLeft[0], 74, resultLeft[2] + resultWidth[2] - resultLeft[0], 20);

  const int tableTop = top + kTopFrameHeight + 6;
  fraHYOJI = new QGroupBox(this);
  fraHYOJI->setObjectName(QStringLiteral("fraHYOJI"));
  // Height 56 + 8*24 + 8 = 256, which holds the headings, eight rows and a bottom margin.
  fraHYOJI->setGeometry(kMargin, tableTop, kTableWidth, kTableHead + 8 * kRowHeight + 8);
  for (int c = 0; c < 7; ++c) {
    auto* l = new QLabel(fraHYOJI);
    l->setObjectName(QStringLiteral("lblHYOJI_%1").arg(c));
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    l->setGeometry(kColLeft[c], 18, kColWidth[c], kTableHead - 20);
    lblHYOJI[static_cast<std::size_t>(c)] = l;
  }
  rowButtons = new QButtonGroup(this);
  // Each row is a radio button whose group id is its row index, plus six cell labels stored at
  // index i in the six label arrays.
  for (int i = 0; i < 8; ++i) {
    const auto r = static_cast<std::size_t>(i);
    const int y = kTableHead + i * kRowHeight;
    optJIKU[r] = new QRadioButton(fraHYOJI);
    optJIKU[r]->setObjectName(QStringLiteral("optJIKU_%1").arg(i));
    optJIKU[r]->setGeometry(kColLeft[0], y, kColWidth[0], kRowHeight);
    rowButtons->addButton(optJIKU[r], i);
    const std::array<std::pair<std::array<QLabel*, 8>*, const char*>, 6> arrays = {
        std::pair{&lblMOTA, "lblMOTA"},   std::pair{&lblAMP, "lblAMP"},
        std::pair{&lblENE, "lblENE"},     std::pair{&lblPEAK, "lblPEAK"},
        std::pair{&lblCYCLE, "lblCYCLE"}, std::pair{&lblGROUP, "lblGROUP"}};
    for (std::size_t c = 0; c < 6; ++c) {
      // Cell c goes under table column c+1. Motor and drive unit are left-aligned, the three
      // numbers are right-aligned and the group is centred.
      const Qt::Alignment align = c < 2 ? Qt::AlignLeft : c < 5 ? Qt::AlignRight : Qt::AlignHCenter;
      QLabel* l = CellLabel(fraHYOJI, QStringLiteral("%1_%2").arg(arrays[c].second).arg(i), align);
      l->setGeometry(kColLeft[c + 1], y, kColWidth[c + 1], kRowHeight);
      (*arrays[c].first)[r] = l;
    }
  }

  const int editorTop = fraHYOJI->geometry().bottom() + 6;
  fraHENSY = new QGroupBox(this);
  fraHENSY->setObjectName(QStringLiteral("fraHENSY"));
  fraHENSY->setGeometry(kMargin, editorTop, kTableWidth, kEditorHeight);
  cmdFileRead = new QPushButton(fraHENSY);
  cmdFileRead->setObjectName(QStringLiteral("cmdFileRead"));
  cmdFileRead->setGeometry(kColLeft[0], 22, kColWidth[0], 44);
  const int y = 32;
  cmbMOTA = new QComboBox(fraHENSY);
  cmbMOTA->setObjectName(QStringLiteral("cmbMOTA"));
  cmbMOTA->setGeometry(kColLeft[1], y, kColWidth[1], 26);
  cmbAMP = new QComboBox(fraHENSY);
  cmbAMP->setObjectName(QStringLiteral("cmbAMP"));
  cmbAMP->setGeometry(kColLeft[2], y, kColWidth[2], 26);
  // Each entry holds the member to fill, the object name, the maximum length and the unit mark.
  const std::array<std::tuple<QLineEdit**, const char*, int, const char*>, 3> edits = {
      std::tuple{&txtENE, "txtENE", 7, "J"}, std::tuple{&txtPEAK, "txtPEAK", 5, "%"},
      std::tuple{&txtCYCLE, "txtCYCLE", 7, "s"}};
  for (std::size_t i = 0; i < 3; ++i) {
    auto* e = new QLineEdit(fraHENSY);
    e->setObjectName(QString::fromLatin1(std::get<1>(edits[i])));
    e->setMaxLength(std::get<2>(edits[i]));
    e->setAlignment(Qt::AlignRight);
    // The box is 14 pixels narrower than its column, and the unit mark starts 12 pixels before the
    // column's right edge.
    e->setGeometry(kColLeft[3 + i], y, kColWidth[3 + i] - 14, 26);
    UnitMark(fraHENSY, std::get<3>(edits[i]), kColLeft[3 + i] + kColWidth[3 + i] - 12, y);
    *std::get<0>(edits[i]) = e;
  }
  cmbGROUP = new QComboBox(fraHENSY);
  cmbGROUP->setObjectName(QStringLiteral("cmbGROUP"));
  cmbGROUP->setGeometry(kColLeft[6], y, kColWidth[6], 26);

  const int buttonsTop = fraHENSY->geometry().bottom() + 8;
  const std::array<std::pair<QPushButton**, const char*>, 4> buttons = {
      std::pair{&cmdKAICAL, "cmdKAICAL"}, std::pair{&cmdCLEAR, "cmdCLEAR"},
      std::pair{&cmdINDAT, "cmdINDAT"}, std::pair{&cmdCLOSE, "cmdCLOSE"}};
  for (std::size_t i = 0; i < 4; ++i) {
    auto* b = new QPushButton(this);
    b->setObjectName(QString::fromLatin1(buttons[i].second));
    // The buttons are right-aligned, 106 pixels apart. For i = 3, x = 8+704-106+6 = 612, so
    // cmdCLOSE ends at 712 like the table. For i = 0, x = 294.
    const int x = kMargin + kTableWidth - static_cast<int>(4 - i) * (kButtonWidth + 6) + 6;
    b->setGeometry(x, buttonsTop, kButtonWidth, kButtonHeight);
    *buttons[i].first = b;
  }
  statusLine = new app::StatusLine(this);
  statusLine->setGeometry(kMargin, buttonsTop + kButtonHeight + 6, kTableWidth, kButtonHeight);
  // None of the buttons is a default, so Enter in a field does not press a button; eventFilter
  // handles Enter in the fields.
  for (QPushButton* b : {cmdKAICAL, cmdCLEAR, cmdINDAT, cmdCLOSE, cmdFileRead}) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }

  // The window fits its table, its buttons and its status line.
  setFixedSize(fraHYOJI->geometry().right() + 1 + kMargin,
               statusLine->geometry().bottom() + 1 + 10);
  // The menu bar is set after setFixedSize so it spans the final width.
  menuBar->setGeometry(0, 0, width(), menuHeight);

  // A number dropped on a box replaces its value, or the box refuses it.
  for (QLineEdit* e : {txtDEN, txtENE, txtPEAK, txtCYCLE}) app::TakeDropsAsEntries(e);
  // These are the fields whose Enter key and focus-in eventFilter handles.
  for (QWidget* w : {static_cast<QWidget*>(cmbJIKU), static_cast<QWidget*>(cmbPwrSp),
                     static_cast<QWidget*>(txtDEN), static_cast<QWidget*>(cmbMOTA),
                     static_cast<QWidget*>(cmbAMP), static_cast<QWidget*>(txtENE),
                     static_cast<QWidget*>(txtPEAK), static_cast<QWidget*>(txtCYCLE),
                     static_cast<QWidget*>(cmbGROUP)})
    w->installEventFilter(this);
}

void frmV5MOP::ApplyCaptions() {
  // `gPrjManager` is dereferenced here without a check.
  CPrjManager& m = *QTNMAIN::gPrjManager;
  app::SetFormFont(m, this, false);
  const OptionCaptions& c = logic.captions;
  mnuMain->setTitle(platform::ToQ(c.menu));
  for (std::size_t i = 0; i < 5; ++i) mnuSub1[i]->setText(platform::ToQ(c.mnuSub1[i]));
  fraKOSEI->setTitle(platform::ToQ(c.fraKOSEI));
  fraKEKKA->setTitle(platform::ToQ(c.fraKEKKA));
  fraHYOJI->setTitle(platform::ToQ(c.fraHYOJI));
  fraHENSY->setTitle(platform::ToQ(c.fraHENSY));
  for (std::size_t i = 0; i < 3; ++i) {
    lblKOSEI[i]->setText(platform::ToQ(c.lblKOSEI[i]));
    lblKEKKA[i]->setText(platform::ToQ(c.lblKEKKA[i]));
  }
  for (std::size_t i = 0; i < 7; ++i) lblHYOJI[i]->setText(platform::ToQ(c.lblHYOJI[i]));
  // The cycle shown is the axes' longest; the tip says what the power is
  // divided by.
  for (QLabel* l : {lblKOSEI[2], lblCYTIM}) l->setToolTip(platform::ToQ(logic.cycleTip));
  for (std::size_t i = 0; i < 8; ++i) optJIKU[i]->setText(platform::ToQ(c.optJIKU[i]));
  const std::array<std::pair<QPushButton*, const OptionButton*>, 5> buttons = {
      std::pair{cmdKAICAL, &logic.cmdKAICAL}, std::pair{cmdCLEAR, &logic.cmdCLEAR},
      std::pair{cmdINDAT, &logic.cmdINDAT}, std::pair{cmdCLOSE, &logic.cmdCLOSE},
      std::pair{cmdFileRead, &logic.cmdFileRead}};
  // Each button takes its text and its normal and disabled pictures from the matching OptionButton
  // in `logic`.
  for (const auto& [button, caption] : buttons)
    app::SetButtonCaption(m, button, caption->text, caption->picture, caption->disabledPicture);
}

void frmV5MOP::Wire() {
  // Menu items 0 to 3 run through Act, so the screen is brought up to date after each one.
  connect(mnuSub1[0], &QAction::triggered, this,
          [this] { Act([this] { logic.mnuSub1_Click(0); }); });
  connect(mnuSub1[1], &QAction::triggered, this,
          [this] { Act([this] { logic.mnuSub1_Click(1); }); });
  connect(mnuSub1[2], &QAction::triggered, this,
          [this] { Act([this] { logic.mnuSub1_Click(2); }); });
  connect(mnuSub1[3], &QAction::triggered, this,
          [this] { Act([this] { logic.mnuSub1_Click(3); }); });
  // Item 4 hands over to `logic` and then to reject. Reject asks QueryUnload before the dialog
  // closes.
  connect(mnuSub1[4], &QAction::triggered, this, [this] {
    logic.mnuSub1_Click(4);
    reject();
  });
  connect(cmdCLOSE, &QPushButton::clicked, this, [this] { reject(); });
  connect(cmdFileRead, &QPushButton::clicked, this,
          [this] { Act([this] { logic.cmdFileRead_Click(); }); });
  connect(cmdKAICAL, &QPushButton::clicked, this,
          [this] { Act([this] { logic.cmdKAICAL_Click(); }); });
  connect(cmdCLEAR, &QPushButton::clicked, this,
          [this] { Act([this] { logic.cmdCLEAR_Click(); }); });
  connect(cmdINDAT, &QPushButton::clicked, this,
          [this] { Act([this] { logic.cmdINDAT_Click(); }); });
  connect(rowButtons, &QButtonGroup::idClicked, this,
          [this](int id) { Act([this, id] { logic.optJIKU_Click(static_cast<int16_t>(id)); }); });
  connect(cmbJIKU, &QComboBox::activated, this,
          [this](int i) { Act([this, i] { logic.cmbJIKU_Click(i); }); });
  connect(cmbPwrSp, &QComboBox::activated, this,
          [this](int i) { Act([this, i] { logic.cmbPwrSp_Click(i); }); });
  // These three pass the chosen index straight to `logic`, with no Sync afterwards.
  connect(cmbMOTA, &QComboBox::activated, this, [this](int i) { logic.SelectMotor(i); });
  connect(cmbAMP, &QComboBox::activated, this, [this](int i) { logic.SelectDriveUnit(i); });
  connect(cmbGROUP, &QComboBox::activated, this, [this](int i) { logic.SelectGroup(i); });
  const std::array<std::pair<QLineEdit*, OptionField>, 4> edits = {
      std::pair{txtDEN, OptionField::txtDEN}, std::pair{txtENE, OptionField::txtENE},
      std::pair{txtPEAK, OptionField::txtPEAK}, std::pair{txtCYCLE, OptionField::txtCYCLE}};
  // Only the voltage goes through Act, so its Sync refreshes the results beside it. The other
  // fields just store their text in `logic`. `t` is captured by reference, which holds because Act
  // runs the call at once.
  for (const auto& [edit, field] : edits)
    connect(edit, &QLineEdit::textEdited, this, [this, field](const QString& t) {
      // A typed voltage voids the result shown beside it.
      if (field == OptionField::txtDEN)
        Act([this, field, &t] { logic.SetFieldText(field, t.toStdString()); });
      else
        logic.SetFieldText(field, t.toStdString());
    });
}

// Every change made through Act is followed at once by a full Sync.
template <class F>
void frmV5MOP::Act(F&& f) {
  f();
  Sync();
}

// Copies all of `logic`'s visible state onto the widgets. Widgets whose text is unchanged are left
// as they are, and the signals of the boxes and the radio buttons are blocked while they are set.
void frmV5MOP::Sync() {
  const MultiAxisOptionForm& m = logic;
  setWindowTitle(platform::ToQ(m.captions.window));
  SetCombo(cmbJIKU, m.cmbJIKU);
  SetCombo(cmbPwrSp, m.cmbPwrSp);
  // This must come after SetCombo(cmbJIKU), which has just set cmbJIKU's own visibility.
  if (m.cmbPwrSp.visible) cmbJIKU->setVisible(false);
  SetCombo(cmbMOTA, m.cmbMOTA);
  SetCombo(cmbAMP, m.cmbAMP);
  SetCombo(cmbGROUP, m.cmbGROUP);
  SetEdit(txtDEN, m.txtDEN);
  SetEdit(txtENE, m.txtENE);
  SetEdit(txtPEAK, m.txtPEAK);
  SetEdit(txtCYCLE, m.txtCYCLE);
  lblCYTIM->setText(platform::ToQ(m.lblCYTIM));
  lblUMU->setText(platform::ToQ(m.lblUMU));
  lblRBPOW->setText(platform::ToQ(m.lblRBPOW));
  lblQSZC->setText(platform::ToQ(m.lblQSZC));
  lblABSORB->setText(platform::ToQ(m.lblABSORB));

  // The selected row's cells are painted in the tooltip base colour and the other rows in the
  // window colour.
  const QColor selected = palette().color(QPalette::ToolTipBase);
  const QColor normal = palette().color(QPalette::Window);
  for (std::size_t i = 0; i < 8; ++i) {
    const bool visible = m.rowVisible[i];
    {
      const QSignalBlocker block(optJIKU[i]);
      // Only the row `logic` marks gets checked. In the exclusive button group, checking it clears
      // the others, and blocking keeps the change from coming back as a click.
      if (m.optJIKU[i] != 0) optJIKU[i]->setChecked(true);
    }
    optJIKU[i]->setVisible(visible);
    const std::array<QLabel*, 6> row = {lblMOTA[i], lblAMP[i],   lblENE[i],
                                        lblPEAK[i], lblCYCLE[i], lblGROUP[i]};
    for (std::size_t c = 0; c < 6; ++c) {
      row[c]->setText(platform::ToQ(m.rowLabels[i][c]));
      row[c]->setVisible(visible);
      QPalette p = row[c]->palette();
      p.setColor(QPalette::Window, static_cast<int>(i) == m.mSelRow ? selected : normal);
      row[c]->setPalette(p);
    }
  }
  cmdCLEAR->setEnabled(m.cmdCLEAR.enabled);
  mnuSub1[3]->setEnabled(m.mnuPrintEnabled);
}

platform::WindowRef frmV5MOP::Window() {
  return platform::ToRef(this);
}

// Maps a field to its widget. None and any unlisted value give nullptr.
QWidget* frmV5MOP::WidgetOf(OptionField field) const {
  switch (field) {
    case OptionField::cmbJIKU:
      return cmbJIKU;
    case OptionField::cmbPwrSp:
      return cmbPwrSp;
    case OptionField::txtDEN:
      return txtDEN;
    case OptionField::cmbMOTA:
      return cmbMOTA;
    case OptionField::cmbAMP:
      return cmbAMP;
    case OptionField::txtENE:
      return txtENE;
    case OptionField::txtPEAK:
      return txtPEAK;
    case OptionField::txtCYCLE:
      return txtCYCLE;
    case OptionField::cmbGROUP:
      return cmbGROUP;
    case OptionField::None:
      break;
  }
  return nullptr;
}

// The reverse of WidgetOf, found by trying each field in turn. Any other object gives None.
OptionField frmV5MOP::FieldOf(QObject* object) const {
  for (const OptionField f : {OptionField::cmbJIKU, OptionField::cmbPwrSp, OptionField::txtDEN,
                              OptionField::cmbMOTA, OptionField::cmbAMP, OptionField::txtENE,
                              OptionField::txtPEAK, OptionField::txtCYCLE, OptionField::cmbGROUP})
    if (WidgetOf(f) == object) return f;
  return OptionField::None;
}

// A hidden or disabled widget is not focused.
void frmV5MOP::SetFocus(OptionField field) {
  QWidget* w = WidgetOf(field);
  if (!w || !w->isVisible() || !w->isEnabled()) return;
  // After the event that asked for it has run its course.
  QTimer::singleShot(0, w, [w] { w->setFocus(Qt::OtherFocusReason); });
}

void frmV5MOP::CentreOnOwner() {
  PlaceOverOwner();
}

void frmV5MOP::LetPendingPaint() {
  Sync();
  repaint();
}

// Enter in a watched field goes to `logic.EnterPressed` followed by a Sync, and returning true
// keeps the key from the dialog. cmbPwrSp is reported as cmbJIKU because the two share one slot. A
// line edit selects all of its text once focus-in has finished, so the click that gave the focus
// does not undo the selection.
bool frmV5MOP::eventFilter(QObject* watched, QEvent* event) {
  const OptionField field = FieldOf(watched);
  if (field != OptionField::None && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      Act([this, field] {
        logic.EnterPressed(field == OptionField::cmbPwrSp ? OptionField::cmbJIKU : field);
      });
      return true;
    }
  }
  if (event->type() == QEvent::FocusIn)
    if (auto* edit = qobject_cast<QLineEdit*>(watched))
      QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
  return OwnedDialog::eventFilter(watched, event);
}

// Draws a dark line and then a light line just under the menu bar, which together give an etched
// divider.
void frmV5MOP::paintEvent(QPaintEvent* event) {
  OwnedDialog::paintEvent(event);
  QPainter p(this);
  const int y = menuBar->geometry().bottom() + 1;
  p.setPen(palette().color(QPalette::Dark));
  p.drawLine(0, y, width(), y);
  p.setPen(palette().color(QPalette::Light));
  p.drawLine(0, y + 1, width(), y + 1);
}

// Lets `logic` react to the activation and then shows what it set.
void frmV5MOP::Activated() {
  logic.Activate();
  Sync();
}

// When QueryUnload refuses, the dialog stays open and Sync shows whatever `logic` changed while
// asking.
void frmV5MOP::reject() {
  // Esc, the close box, cmdCLOSE and the menu's Close: unsaved work is asked for first.
  if (!logic.QueryUnload()) {
    Sync();
    return;
  }
  done(QDialog::Rejected);
}

// The close request is always ignored here. Reject then decides whether the dialog really closes,
// and it is asked only while the window is visible.
void frmV5MOP::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (isVisible()) reject();
}

// Unloads `logic` on the first call only and passes it whether the window is still visible. The
// destructor then skips its own Unload.
void frmV5MOP::done(int result) {
  if (!unloaded_) {
    unloaded_ = true;
    logic.Unload(isVisible());
  }
  OwnedDialog::done(result);
}

}  // namespace uiselect
