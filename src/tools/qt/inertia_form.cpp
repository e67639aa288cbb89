/*
 * Builds the inertia calculator window and hands its logic object *this together with two list
 * adapters. One adapter covers the four-column input list lstINADAT and the other the three-column
 * density list lstHIJUU. Widget signals and filtered keys go into logic, through calls such as
 * RowSelected, Set, Calculate and DensityClicked. The methods further down change the widgets on
 * request: captions, labels, the entry, button states, the density area and the focus. They also
 * open the density-list and calc-list windows. The density area under the entry shows the list
 * with a heading, a wrapped note, or nothing.
 */
#include "tools/qt/inertia_form.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <algorithm>

#include "app/prj_manager.h"
#include "app/qt/entry_drop.h"
#include "app/qt/prj_widgets.h"
#include "platform/qt/qt_user_interface.h"
#include "services/file_ctrls.h"
#include "services/globals.h"
#include "services/launchers.h"

namespace tools {
namespace {

// Places in twips of the design, shown at 15 twips a pixel.
QRect At(int x, int y, int w, int h) {
  // Integer division truncates. For example, At(75, 300, 5775, 1500) gives x 5, y 20, width 385
  // and height 100 pixels.
  return {x / 15, y / 15, w / 15, h / 15};
}

// Picture buttons get a little more height than the design's text buttons,
// so that their pictures fit.
QRect ButtonAt(int x, int y) {
  // Every picture button is 100 by 28 pixels, whatever its position.
  return {x / 15, y / 15, 100, 28};
}

// Builds a flat list: no tree decoration, whole-row selection, no editing and columns the user
// cannot move. The last column does not stretch, so the widths set later hold.
QTreeWidget* MakeList(QWidget* parent, int columns, const char* name) {
  auto* list = new QTreeWidget(parent);
  list->setObjectName(QLatin1String(name));
  list->setColumnCount(columns);
  list->setRootIsDecorated(false);
  list->setUniformRowHeights(true);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  list->setAllColumnsShowFocus(true);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->header()->setStretchLastSection(false);
  list->header()->setSectionsMovable(false);
  return list;
}

bool IsEnter(const QKeyEvent* key) {
  return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

}  // namespace

// The lists are created before the adapters that wrap them, and the adapters before logic, which
// is given both.
frmINASYA::frmINASYA(QWidget* parent)
    : OwnedDialog(parent),
      lstINADAT(MakeList(this, 4, "lstINADAT")),
      lstHIJUU(MakeList(this, 3, "lstHIJUU")),
      inputList_(lstINADAT, 0),
      densityList_(lstHIJUU, 0),
      logic(*this, inputList_, densityList_) {
  setObjectName(QStringLiteral("frmINASYA"));
  const char* labelNames[] = {"lblINA0", "lblINA1", "lblINA2", "lblINA3"};
  for (std::size_t i = 0; i < lblINA.size(); ++i) {
    lblINA[i] = new QLabel(this);
    lblINA[i]->setObjectName(QLatin1String(labelNames[i]));
  }
  txtIDATSET = new QLineEdit(this);
  txtIDATSET->setObjectName(QStringLiteral("txtIDATSET"));
  txtIDATSET->setMaxLength(15);
  txtIDATSET->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  app::TakeDropsAsEntries(txtIDATSET);
  lblSETU = new QLabel(this);
  lblSETU->setObjectName(QStringLiteral("lblSETU"));
  picINE = new app::PictureBox(this);
  picINE->setObjectName(QStringLiteral("picINE"));
  picINE->setAutoFillBackground(true);
  QPalette black = picINE->palette();
  black.setColor(QPalette::Window, Qt::black);
  picINE->setPalette(black);
  pnlRESVIEW = new QFrame(this);
  pnlRESVIEW->setObjectName(QStringLiteral("pnlRESVIEW"));
  pnlRESVIEW->setFrameShape(QFrame::Panel);
  pnlRESVIEW->setFrameShadow(QFrame::Sunken);
  // Moved into the sunken result panel, so its geometry below is relative to that panel.
  lblINA[2]->setParent(pnlRESVIEW);
  const auto button = [this](const char* name) {
    auto* b = new QPushButton(this);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    // With no default or auto-default button, Enter never clicks a button. The event filter
    // decides what Enter does.
    b->setDefault(false);
    return b;
  };
  cmdIDATSET = button("cmdIDATSET");
  cmdINACAL = button("cmdINACAL");
  cmdCALLIST = button("cmdCALLIST");
  cmdINPUT = button("cmdINPUT");
  cmdQUIT = button("cmdQUIT");
  statusLine = new app::StatusLine(this);

  lblINA[0]->setGeometry(At(150, 75, 5700, 270));
  lstINADAT->setGeometry(At(75, 300, 5775, 1500));
  lblINA[1]->setGeometry(At(75, 1935, 2775, 270));
  lblINA[1]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  txtIDATSET->setGeometry(At(3000, 1875, 1350, 345));
  lblSETU->setGeometry(At(4500, 1935, 1200, 270));
  cmdIDATSET->setGeometry(ButtonAt(4275, 2400));
  lblINA[3]->setGeometry(At(150, 2400, 3975, 270));
  lstHIJUU->setGeometry(At(75, 2625, 4050, 1425));
  picINE->setGeometry(At(5925, 75, 4350, 3450));
  cmdINACAL->setGeometry(ButtonAt(4275, 3675));
  cmdCALLIST->setGeometry(ButtonAt(8400, 3675));
  pnlRESVIEW->setGeometry(At(75, 4200, 5850, 420));
  // Inset 4 pixels sideways and 2 pixels vertically inside the panel's frame.
  lblINA[2]->setGeometry(4, 2, pnlRESVIEW->width() - 8, pnlRESVIEW->height() - 4);
  cmdINPUT->setGeometry(ButtonAt(6600, 4200));
  cmdQUIT->setGeometry(ButtonAt(8400, 4200));
  // Below the design's last row, two lines high.
  statusLine->setGeometry(0, 318, 690, std::max(34, statusLine->minimumHeight()));
  lstINADAT->setColumnWidth(0, 170);
  lstINADAT->setColumnWidth(1, 45);
  lstINADAT->setColumnWidth(2, 95);
  lstINADAT->setColumnWidth(3, 60);
  lstHIJUU->setColumnWidth(0, 130);
  lstHIJUU->setColumnWidth(1, 70);
  lstHIJUU->setColumnWidth(2, 60);

  // Load runs before the captions are applied and before the density headers are read from logic.
  logic.Load();
  if (CPrjManager* m = QTNMAIN::gPrjManager) {
    app::SetFormFont(*m, this, false);
    app::SetButtonCaption(*m, cmdIDATSET, 1042, "60076", "");
    app::SetButtonCaption(*m, cmdINACAL, 1043, "60078", "");
    app::SetButtonCaption(*m, cmdCALLIST, 1044, "60080", "60082");
    app::SetButtonCaption(*m, cmdINPUT, 1045, "60071", "60073");
    app::SetButtonCaption(*m, cmdQUIT, 1046, "60048", "");
  }
  lstINADAT->setHeaderLabels({QString(), QString(), QString(), QString()});
  QStringList densityHeaders;
  for (const std::string& h : logic.DensityHeaders()) densityHeaders << platform::ToQ(h);
  lstHIJUU->setHeaderLabels(densityHeaders);
  // The list's own palette, so that a usable density list can look like it.
  lstHIJUU->setPalette(lstINADAT->palette());

  // A click on the row that is already current changes no current item, so itemClicked is
  // connected as well. A click on a new row therefore calls RowSelected twice.
  connect(lstINADAT, &QTreeWidget::currentItemChanged, this, [this] { logic.RowSelected(); });
  connect(lstINADAT, &QTreeWidget::itemClicked, this, [this] { logic.RowSelected(); });
  connect(lstHIJUU, &QTreeWidget::currentItemChanged, this, [this] { logic.DensityClicked(); });
  connect(lstHIJUU, &QTreeWidget::itemClicked, this, [this] { logic.DensityClicked(); });
  connect(lstHIJUU, &QTreeWidget::itemDoubleClicked, this,
          [this] { logic.DensityDoubleClicked(); });
  connect(cmdIDATSET, &QPushButton::clicked, this, [this] { logic.Set(); });
  connect(cmdINACAL, &QPushButton::clicked, this, [this] { logic.Calculate(); });
  connect(cmdCALLIST, &QPushButton::clicked, this, [this] { logic.CalcList(); });
  connect(cmdINPUT, &QPushButton::clicked, this, [this] { logic.Input(); });
  connect(cmdQUIT, &QPushButton::clicked, this, &QDialog::reject);
  lstINADAT->installEventFilter(this);
  lstHIJUU->installEventFilter(this);
  txtIDATSET->installEventFilter(this);
  setFixedSize(690, statusLine->geometry().bottom() + 1);
}

void frmINASYA::Activated() {
  // The window is placed over its owner only when Activate reports true.
  if (logic.Activate()) PlaceOverOwner();
}

bool frmINASYA::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Enter in the entry is consumed and does what the Set button does.
    if (watched == txtIDATSET && IsEnter(key)) {
      logic.Set();
      return true;
    }
    if (watched == lstINADAT && IsEnter(key)) return logic.InputListEnter();
    // Space or Enter takes the material the list stands on: the list opens
    // on the first, which no arrow key moves to.
    if (watched == lstHIJUU && (IsEnter(key) || key->key() == Qt::Key_Space)) {
      logic.DensityClicked();
      return true;
    }
    // Any key producing a single character in either list goes to ListCharacter, along with
    // whether the entry can take input now. Its answer decides whether the key is consumed. Space
    // on the density list is already taken above.
    if ((watched == lstINADAT || watched == lstHIJUU) && key->text().size() == 1)
      return logic.ListCharacter(key->text().toStdString(),
                                 txtIDATSET->isEnabled() && txtIDATSET->isVisible());
  }
  if (watched == txtIDATSET && event->type() == QEvent::FocusIn) {
    // After the focus event the line edit places the caret itself; the
    // selection is made once it has.
    const bool selectAll = logic.EntryFocused();
    QTimer::singleShot(0, txtIDATSET, [edit = txtIDATSET, selectAll] {
      if (selectAll)
        edit->selectAll();
      else
        edit->setCursorPosition(static_cast<int>(edit->text().size()));
    });
  }
  return OwnedDialog::eventFilter(watched, event);
}

void frmINASYA::SetCaption(const std::string& text) {
  setWindowTitle(platform::ToQ(text));
}

void frmINASYA::SetPicture(const std::string& path) {
  FileCtrls::LoadPictureFile(picINE, path);
}

void frmINASYA::SetLabel(int index, const std::string& text) {
  // An index outside the four labels is ignored.
  if (index >= 0 && index < static_cast<int>(lblINA.size()))
    lblINA[static_cast<std::size_t>(index)]->setText(platform::ToQ(text));
}

void frmINASYA::SetUnitLabel(const std::string& text) {
  lblSETU->setText(platform::ToQ(text));
}

void frmINASYA::SetEntry(const std::string& text) {
  txtIDATSET->setText(platform::ToQ(text));
}

std::string frmINASYA::Entry() const {
  return txtIDATSET->text().toStdString();
}

// Quit has no case here. Any value without a case yields null, which SetButtonEnabled ignores and
// ButtonEnabled reports as disabled.
QPushButton* frmINASYA::ButtonOf(Button button) const {
  switch (button) {
    case kSetButton:
      return cmdIDATSET;
    case kCalcButton:
      return cmdINACAL;
    case kListButton:
      return cmdCALLIST;
    case kInputButton:
      return cmdINPUT;
  }
  return nullptr;
}

void frmINASYA::SetButtonEnabled(Button button, bool enabled) {
  if (QPushButton* b = ButtonOf(button)) b->setEnabled(enabled);
}

bool frmINASYA::ButtonEnabled(Button button) const {
  const QPushButton* b = ButtonOf(button);
  return b && b->isEnabled();
}

// The list is hidden while its heading and columns are fitted, and shown again only once fitted.
// The heading takes one line the width of the list.
void frmINASYA::ShowDensityList(const std::string& heading) {
  lstHIJUU->hide();
  QLabel* label = lblINA[3];
  label->setWordWrap(false);
  label->setGeometry(label->x(), label->y(), lstHIJUU->width(), lblINA[1]->height());
  label->setText(platform::ToQ(heading));
  FitDensityList();
  lstHIJUU->show();
  label->show();
}

void frmINASYA::FitDensityList() {
  QTreeWidget* list = lstHIJUU;
  // An empty list keeps the sizes it had, since row 0 has no height to measure.
  if (list->topLevelItemCount() == 0) return;
  // Whole rows only, within the design's height: a row cut at the list's
  // bottom edge would hide its material.
  const int frame = 2 * list->frameWidth();
  const int header = list->isHeaderHidden() ? 0 : list->header()->sizeHint().height();
  const int row = std::max(1, list->sizeHintForRow(0));
  // The design gives 1425 / 15 = 95 pixels. With a frame of 4, a header of 22 and rows of 18, (95
  // - 4 - 22) / 18 = 3 rows, so the list becomes 4 + 22 + 54 = 80 pixels high.
  const int rows = std::max(1, (At(75, 2625, 4050, 1425).height() - frame - header) / row);
  list->setFixedHeight(frame + header + rows * row);
  // The density and its unit as wide as their texts, the material the rest;
  // no scroll bar sideways.
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  const QFontMetrics metrics(list->font());
  const int pad =
      2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1) + 4;
  // Each column starts at its header text's width and widens to its longest cell.
  int widest[3] = {0, 0, 0};
  for (int c = 0; c < 3; ++c)
    widest[c] = list->header()->fontMetrics().horizontalAdvance(list->headerItem()->text(c));
  for (int i = 0; i < list->topLevelItemCount(); ++i)
    for (int c = 0; c < 3; ++c)
      widest[c] = std::max(widest[c], metrics.horizontalAdvance(list->topLevelItem(i)->text(c)));
  const int inner = list->width() - frame - list->verticalScrollBar()->sizeHint().width();
  list->setColumnWidth(1, widest[1] + pad);
  list->setColumnWidth(2, widest[2] + pad);
  // On a list 270 pixels wide, with a frame of 4 and a scroll bar of 16, inner is 250. With widest
  // 40 and 30 and a pad of 10, columns 1 and 2 get 50 and 40. Column 0 gets at least 250 - 40 - 30
  // - 20 = 160, so the three columns fill 250 exactly.
  list->setColumnWidth(0, std::max(widest[0] + pad, inner - widest[1] - widest[2] - 2 * pad));
}

void frmINASYA::ShowDensityNote(const std::string& note) {
  lstHIJUU->hide();
  QLabel* label = lblINA[3];
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The note wraps from the top left, in two thirds of the list's width and four times the entry
  // label's height.
  label->setGeometry(label->x(), label->y(), lstHIJUU->width() * 2 / 3, 4 * lblINA[1]->height());
  label->setText(platform::ToQ(note));
  label->show();
}

void frmINASYA::HideDensityArea() {
  lstHIJUU->hide();
  lblINA[3]->hide();
}

void frmINASYA::SetDensityListUsable(bool usable) {
  QPalette palette = lstINADAT->palette();
  // When the list is not usable, its base takes the window colour so it looks inactive. When
  // usable, it takes the input list's palette unchanged.
  if (!usable) palette.setColor(QPalette::Base, this->palette().color(QPalette::Window));
  lstHIJUU->setPalette(palette);
  lstHIJUU->setEnabled(usable);
}

bool frmINASYA::DensityListVisible() const {
  // isHidden reflects only the list's own hide calls, so the answer is true even before the window
  // itself is shown.
  return !lstHIJUU->isHidden();
}

void frmINASYA::FocusInputList() {
  lstINADAT->setFocus();
}

void frmINASYA::FocusEntry() {
  txtIDATSET->setFocus();
  // The caret is placed at the end of the text, without selecting it.
  txtIDATSET->setCursorPosition(static_cast<int>(txtIDATSET->text().size()));
}

void frmINASYA::OpenDensityListForm() {
  FormCtrls::Launch().ShowDensityListForm(platform::ToRef(this));
}

void frmINASYA::OpenCalcListForm(const std::string& text) {
  FormCtrls::Launch().ShowInertiaCalcForm(platform::ToRef(this), text);
}

void frmINASYA::Close() {
  // Closing through logic accepts the dialog, whereas Quit rejects it.
  accept();
}

}  // namespace tools
