#include "ui/select/qt/catalog_window.h"

#include <algorithm>

#include <QButtonGroup>
#include <QFontMetrics>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QStyle>

#include "app/prj_manager.h"
#include "app/qt/prj_widgets.h"
#include "platform/qt/qt_user_interface.h"
#include "services/globals.h"
#include "services/project.h"
#include "ui/select/catalog_print.h"

namespace uiselect {
namespace {

// Heights of the bars and places of the top panel's controls, in pixels (the
// window's units: 15 twips across).
constexpr int kTopPanel = 30;
constexpr int kTitlePanel = 18;
constexpr int kButtonWidth = 96;
constexpr int kButtonHeight = 28;
// Inner size at opening: the design width, and a height of 8400 twips less
// the caption.
constexpr int kOpenWidth = 760;
constexpr int kOpenHeight = 530;

}  // namespace

void SeriesComboList::Clear() {
  const QSignalBlocker block(box_);
  box_->clear();
}

void SeriesComboList::AddItem(const std::string& text, int32_t itemData) {
  const QSignalBlocker block(box_);
  box_->addItem(platform::ToQ(text), itemData);
}

void SeriesComboList::SetListIndex(int32_t index) {
  const QSignalBlocker block(box_);
  box_->setCurrentIndex(index);
}

int32_t SeriesComboList::ListCount() const {
  return box_->count();
}

frmCATL::frmCATL(QWidget* parent)
    : OwnedDialog(parent),
      pnlTOP(new QWidget(this)),
      cmbMOTAS(new QComboBox(pnlTOP)),
      cmdPRINT(new QPushButton(pnlTOP)),
      cmdCLOSE(new QPushButton(pnlTOP)),
      pnlTITLE(new QWidget(this)),
      lblTIT(new QLabel(pnlTITLE)),
      gridCAT(new QTableWidget(this)),
      lblStatus(new QLabel(this)),
      pnlSTARTUS(new QStatusBar(this)),
      pnlSTARTUSPanel(new QLabel(pnlSTARTUS)),
      grid_(gridCAT),
      series_(cmbMOTAS),
      logic(*this, grid_) {
  // A sizable tool window without minimise and maximise buttons.
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::CustomizeWindowHint);
  setSizeGripEnabled(false);
  setObjectName(QStringLiteral("frmCATL"));
  pnlTOP->setObjectName(QStringLiteral("pnlTOP"));
  for (int i = 0; i < 2; ++i) {
    optVIEWMODE[static_cast<std::size_t>(i)] = new QRadioButton(pnlTOP);
    optVIEWMODE[static_cast<std::size_t>(i)]->setObjectName(
        QStringLiteral("optVIEWMODE_%1").arg(i));
  }
  auto* group = new QButtonGroup(this);
  group->addButton(optVIEWMODE[0], 0);
  group->addButton(optVIEWMODE[1], 1);
  optVIEWMODE[0]->setChecked(true);
  cmbMOTAS->setObjectName(QStringLiteral("cmbMOTAS"));
  cmbMOTAS->setEditable(false);
  cmdPRINT->setObjectName(QStringLiteral("cmdPRINT"));
  cmdCLOSE->setObjectName(QStringLiteral("cmdCLOSE"));
  for (QPushButton* b : {cmdPRINT, cmdCLOSE}) b->setAutoDefault(false);
  pnlTITLE->setObjectName(QStringLiteral("pnlTITLE"));
  pnlTITLE->setAutoFillBackground(true);
  QPalette white = pnlTITLE->palette();
  white.setColor(QPalette::Window, Qt::white);
  pnlTITLE->setPalette(white);
  lblTIT->setObjectName(QStringLiteral("lblTIT"));
  lblTIT->setAlignment(Qt::AlignCenter);
  gridCAT->setObjectName(QStringLiteral("gridCAT"));
  // Left to itself the grid keeps Tab for moving among its cells and wraps
  // round: the keyboard could never leave it. The arrows move in it; Tab
  // goes on to the window's next control.
  gridCAT->setTabKeyNavigation(false);
  lblStatus->setObjectName(QStringLiteral("lblStatus"));
  lblStatus->setVisible(false);
  pnlSTARTUS->setObjectName(QStringLiteral("pnlSTARTUS"));
  pnlSTARTUS->setSizeGripEnabled(true);
  pnlSTARTUS->addWidget(pnlSTARTUSPanel, 1);
  // A note longer than the window is wide goes on in a second line.
  pnlSTARTUSPanel->setWordWrap(true);

  optVIEWMODE[1]->move(10, 6);
  optVIEWMODE[0]->move(140, 6);
  cmbMOTAS->setGeometry(336, 3, 200, 24);
  cmdPRINT->setGeometry(544, 1, kButtonWidth, kButtonHeight);
  cmdCLOSE->setGeometry(650, 1, kButtonWidth, kButtonHeight);
  lblStatus->move(app::Project() && app::Project()->Language() == "US" ? 4 : 10, 0);

  // Tab goes through the window as it stands: the view choice (one stop; the
  // arrows move between the two views), the series list and the buttons
  // along the top, then the grid.
  setTabOrder(optVIEWMODE[1], optVIEWMODE[0]);
  setTabOrder(optVIEWMODE[0], cmbMOTAS);
  setTabOrder(cmbMOTAS, cmdPRINT);
  setTabOrder(cmdPRINT, cmdCLOSE);
  setTabOrder(cmdCLOSE, gridCAT);

  connect(cmbMOTAS, &QComboBox::activated, this, [this] { logic.SeriesClicked(); });
  for (QRadioButton* b : optVIEWMODE)
    connect(b, &QRadioButton::toggled, this, [this](bool on) {
      if (!on) return;
      logic.ViewClicked();
      FitGearColumns();
    });
  connect(cmdCLOSE, &QPushButton::clicked, this, [this] { reject(); });
  connect(cmdPRINT, &QPushButton::clicked, this, &frmCATL::PrintClicked);

  singleLineStatus_ = pnlSTARTUS->sizeHint().height();
  resize(kOpenWidth, kOpenHeight);
  logic.Load();
  // The smallest size: a third of the width, and the bars with the top panel
  // twice.
  setMinimumSize(width() / 3, singleLineStatus_ + 2 * kTopPanel + kTitlePanel);
  LayOut();
}

frmCATL::~frmCATL() {
  if (!unloaded_) logic.Unload();
}

void frmCATL::done(int result) {
  if (!unloaded_) {
    unloaded_ = true;
    logic.Unload();
  }
  OwnedDialog::done(result);
}

void frmCATL::Activated() {
  logic.Activate();
}

void frmCATL::resizeEvent(QResizeEvent* event) {
  OwnedDialog::resizeEvent(event);
  LayOut();
}

int frmCATL::StatusBarHeight() const {
  // One line at least, or as many as the note needs at the window's width
  // beside the size grip.
  const int grip = style()->pixelMetric(QStyle::PM_SizeGripSize, nullptr, this);
  const int lines = pnlSTARTUSPanel->heightForWidth(std::max(width() - grip - 12, 1));
  return std::max(singleLineStatus_, lines + singleLineStatus_ - fontMetrics().height());
}

void frmCATL::LayOut() {
  const int statusHeight = StatusBarHeight();
  const CatalogLayout l = LayOutCatalog(width(), height(), kTopPanel, kTitlePanel, statusHeight);
  pnlTOP->setGeometry(0, 0, width(), kTopPanel);
  pnlTITLE->setGeometry(0, kTopPanel, width(), kTitlePanel);
  // The title takes the panel's inner width.
  lblTIT->setGeometry(0, 0, pnlTITLE->width(), kTitlePanel);
  gridCAT->setGeometry(0, l.gridTop, l.gridWidth, l.gridHeight);
  lblStatus->setGeometry(lblStatus->x(), l.noteTop, width() - lblStatus->x(), statusHeight - 2);
  pnlSTARTUS->setGeometry(0, height() - statusHeight, width(), statusHeight);
}

QPushButton* frmCATL::ButtonOf(Button button) const {
  return button == kPrintButton ? cmdPRINT : cmdCLOSE;
}

void frmCATL::SetCaption(const std::string& text) {
  setWindowTitle(platform::ToQ(text));
}

void frmCATL::ApplyFormFont() {
  if (QTNMAIN::gPrjManager) app::SetFormFont(*QTNMAIN::gPrjManager, this, false);
}

void frmCATL::SetButtonCaption(Button button, int32_t textNo, const std::string& picture) {
  if (QTNMAIN::gPrjManager)
    app::SetButtonCaption(*QTNMAIN::gPrjManager, ButtonOf(button), textNo, picture, "");
}

void frmCATL::SetButtonEnabled(Button button, bool enabled) {
  ButtonOf(button)->setEnabled(enabled);
}

void frmCATL::SetViewCaption(ViewMode mode, const std::string& text) {
  optVIEWMODE[static_cast<std::size_t>(mode)]->setText(platform::ToQ(text));
  optVIEWMODE[static_cast<std::size_t>(mode)]->adjustSize();
}

void frmCATL::SetViewEnabled(ViewMode mode, bool enabled) {
  optVIEWMODE[static_cast<std::size_t>(mode)]->setEnabled(enabled);
}

bool frmCATL::ViewEnabled(ViewMode mode) const {
  return optVIEWMODE[static_cast<std::size_t>(mode)]->isEnabled();
}

CatalogFormView::ViewMode frmCATL::SelectedView() const {
  return optVIEWMODE[1]->isChecked() ? kGearView : kMotorView;
}

int32_t frmCATL::SeriesIndex() const {
  return cmbMOTAS->currentIndex();
}

int32_t frmCATL::SeriesCount() const {
  return cmbMOTAS->count();
}

std::string frmCATL::SeriesText(int32_t index) const {
  return index >= 0 && index < cmbMOTAS->count() ? cmbMOTAS->itemText(index).toStdString()
                                                 : std::string();
}

void frmCATL::SelectSeries(int32_t index) {
  series_.SetListIndex(index);
}

void frmCATL::SetSeriesListUsable(bool usable) {
  cmbMOTAS->setEnabled(usable);
  // On the title panel's white while it can be used, on the window's colour
  // while not.
  QPalette p = cmbMOTAS->palette();
  p.setColor(QPalette::Base, usable ? QColor(Qt::white) : palette().color(QPalette::Window));
  cmbMOTAS->setPalette(p);
}

bool frmCATL::SeriesListUsable() const {
  return cmbMOTAS->isEnabled();
}

void frmCATL::SetTitle(const std::string& text) {
  lblTIT->setText(platform::ToQ(text));
}

std::string frmCATL::Title() const {
  return lblTIT->text().toStdString();
}

void frmCATL::SetNote(const std::string& text) {
  lblStatus->setText(platform::ToQ(text));
}

void frmCATL::SetNoteVisible(bool visible) {
  lblStatus->setVisible(visible);
}

std::string frmCATL::Note() const {
  return lblStatus->text().toStdString();
}

bool frmCATL::NoteVisible() const {
  return lblStatus->isVisibleTo(this);
}

void frmCATL::SetStatusText(const std::string& text) {
  pnlSTARTUSPanel->setText(platform::ToQ(text));
  LayOut();
}

std::string frmCATL::StatusText() const {
  return pnlSTARTUSPanel->text().toStdString();
}

void frmCATL::CentreOnOwner() {
  PlaceOverOwner();
}

void frmCATL::LetPendingPaint() {
  repaint();
}

void frmCATL::FitGearColumns() {
  if (SelectedView() != kGearView) return;
  // A ratio with its code and note is read whole: its column grows to it.
  const QFontMetrics metrics(gridCAT->font());
  const int padding = 2 * metrics.horizontalAdvance(QLatin1Char('W'));
  for (int32_t c = 1; c < grid_.Cols(); ++c) {
    int wanted = 0;
    for (int32_t r = 1; r < grid_.Rows(); ++r)
      wanted = std::max(wanted, metrics.horizontalAdvance(platform::ToQ(grid_.TextMatrix(r, c))));
    if (wanted > 0 && wanted + padding > gridCAT->columnWidth(c - 1))
      gridCAT->setColumnWidth(c - 1, wanted + padding);
  }
}

void frmCATL::PrintClicked() {
  PrintCatalog(*this, grid_);
}

}  // namespace uiselect
