/*
 * The calculation-sheet window's Qt side: it builds the controls, hands Load, the grid toggle and
 * the export to calc_sheet::CalcSheetWindow (logic), and places every control from the layout
 * calc_sheet computes. Load fills the texts, list and status line from logic, relays out, and when
 * the sheet rendered derives the smallest outer size in twips. resizeEvent relays out on every
 * size change, showEvent reapplies the minimum once the real frame is known, and the first
 * Activated brings the window into view and posts any failure box.
 */
#include "results/qt/calc_sheet_form.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>

#include "app/prj_manager.h"
#include "app/qt/prj_widgets.h"
#include "platform/qt/qt_user_interface.h"
#include "services/com_dialogs.h"
#include "services/globals.h"

namespace results {
namespace {

// The layout is designed in twips; dividing by 15 gives pixels, as in 7500 twips to 500 pixels.
constexpr int kTwipsPerPixel = 15;
constexpr int kStatusHeight = 18;  // 270 twips
// The smallest height, in pixels, that a caution label keeps even when its text is short or empty.
constexpr int kCautionHeight = 13;

// A layout box can come out negative in a small window, so width and height are clamped at zero
// for setGeometry.
void Place(QWidget* w, const calc_sheet::Box& b) {
  w->setGeometry(b.left, b.top, std::max(0, b.width), std::max(0, b.height));
}

Qt::Alignment ToQt(controls::GridPort::Align a) {
  switch (a) {
    case controls::GridPort::Align::RightCenter:
      return Qt::AlignRight | Qt::AlignVCenter;
    case controls::GridPort::Align::CenterCenter:
      return Qt::AlignCenter;
    // Every alignment other than right or centre shows as left, vertically centred.
    default:
      return Qt::AlignLeft | Qt::AlignVCenter;
  }
}

// The sheet's columns line up only in a fixed-pitch font: the configured one
// when it is, otherwise the desktop's.
QFont FixedPitchFont(const QFont& base, const std::string& name) {
  QFont font = base;
  if (!name.empty()) font.setFamily(QString::fromStdString(name));
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  // QFontInfo reports the font actually matched, so a configured family that is not fixed-pitch
  // falls through to the desktop's fixed font at the base point size.
  if (QFontInfo(font).fixedPitch()) return font;
  QFont fallback = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fallback.setPointSize(base.pointSize());
  return fallback;
}

}  // namespace

frmCAL::frmCAL(QWidget* parent) : app::OwnedDialog(parent) {
  setObjectName(QStringLiteral("frmCAL"));
  // A sizable tool window without minimise and maximise buttons.
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::CustomizeWindowHint);
  setSizeGripEnabled(false);

  lblCAL = new QLabel(this);
  lblCAL->setObjectName(QStringLiteral("lblCAL"));
  lstCAL = new QListWidget(this);
  lstCAL->setObjectName(QStringLiteral("lstCAL"));
  // Long sheet lines scroll sideways instead of being cut with an ellipsis.
  lstCAL->setTextElideMode(Qt::ElideNone);
  lstCAL->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  GridMark = new QTableWidget(this);
  GridMark->setObjectName(QStringLiteral("GridMark"));
  GridMark->setEditTriggers(QAbstractItemView::NoEditTriggers);
  GridMark->verticalHeader()->hide();
  GridMark->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  GridMark->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  GridMark->setWordWrap(false);
  // Left to itself the grid keeps Tab for moving among its cells and wraps
  // round: the keyboard could never leave it. The arrows move in it; Tab
  // goes on to the buttons.
  GridMark->setTabKeyNavigation(false);
  GridMark->hide();
  for (int k = 0; k < 4; ++k) {
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("lblCAU%1").arg(k));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->hide();
    lblCAU[static_cast<std::size_t>(k)] = label;
  }
  auto button = [this](const char* name) {
    auto* b = new QPushButton(this);
    b->setObjectName(QString::fromLatin1(name));
    // Enter does not press a focused button.
    b->setAutoDefault(false);
    return b;
  };
  cmdCalMark = button("cmdCalMark");
  cmdQUIT = button("cmdQUIT");
  cmdFileOut = button("cmdFileOut");
  pnlSTARTUS = new QStatusBar(this);
  pnlSTARTUS->setObjectName(QStringLiteral("pnlSTARTUS"));
  pnlSTARTUS->setSizeGripEnabled(true);

  connect(cmdQUIT, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmdCalMark, &QPushButton::clicked, this, &frmCAL::DspCalMark);
  connect(cmdFileOut, &QPushButton::clicked, this, &frmCAL::FileOutput);

  layout_ = calc_sheet::DesignLayout();
  // The window starts at the design's inner size, with the status line's height added below it.
  resize(layout_.innerWidth, layout_.innerHeight + StatusHeight());
}

int frmCAL::StatusHeight() const {
  return kStatusHeight;
}

void frmCAL::Load() {
  CPrjManager* m = QTNMAIN::gPrjManager;
  if (m) app::SetFormFont(*m, this, false);
  lstCAL->setFont(FixedPitchFont(lstCAL->font(), m ? m->FixFontName() : std::string()));
  setWindowTitle(platform::ToQ(calc_sheet::CalcSheetWindow::Text(1051)));
  lblCAL->setText(platform::ToQ(calc_sheet::CalcSheetWindow::Text(1052)));
  if (m) {
    app::SetButtonCaption(*m, cmdQUIT, 1053, "60048", "");
    app::SetButtonCaption(*m, cmdCalMark, 1361, "60107", "");
    app::SetButtonCaption(*m, cmdFileOut, 1523, "60202", "");
  }

  // The busy cursor covers logic.Load, which builds the whole sheet.
  platform::Ui().SetBusyCursor(true);
  logic.Load();
  platform::Ui().SetBusyCursor(false);

  // Exactly four caution texts are read, one per label, whether or not all four are shown later.
  for (std::size_t k = 0; k < 4; ++k) lblCAU[k]->setText(platform::ToQ(logic.Cautions()[k]));
  lstCAL->clear();
  for (const std::string& line : logic.Lines()) lstCAL->addItem(platform::ToQ(line));
  pnlSTARTUS->showMessage(platform::ToQ(logic.StatusText()));
  Relayout();
  if (logic.Rendered()) {
    // Before the window is shown it has no real frame, so the widget geometry stands in and the
    // frame extras come out as zero.
    const QRect outer = isVisible() ? frameGeometry() : geometry();
    const int outerW = outer.width() * kTwipsPerPixel, outerH = outer.height() * kTwipsPerPixel;
    const calc_sheet::MinimumSize min =
        calc_sheet::ComputeMinimumSize(layout_, StatusHeight(), outerW, outerH);
    // The caution lines wrap onto more lines in the narrowest window; the
    // smallest height leaves room for them as they are there.
    calc_sheet::SheetLayout narrow = layout_;
    // Turns the minimum outer width into an inner pixel width: 6000 twips is 400 pixels, less a
    // frame 8 pixels wider than the widget, gives 392.
    const int narrowWidth = min.width / kTwipsPerPixel - (outer.width() - width());
    CautionHeights(narrow, narrowWidth);
    mMinWidth = min.width;
    // The height is computed again with the taller caution boxes of the narrow window, so the
    // wrapped lines still fit at the smallest size.
    mMinHeight = calc_sheet::ComputeMinimumSize(narrow, StatusHeight(), outerW, outerH).height;
    ApplyMinimumSize();
  }
  SetCalMark();
}

void frmCAL::SetCalMark() {
  const calc_sheet::MemoryGrid& grid = logic.Grid();
  const int cols = calc_sheet::kGridCols;
  GridMark->clear();
  GridMark->setColumnCount(cols);
  // Row 0 of the memory grid holds the headings, so grid row r becomes table row r - 1; an empty
  // grid gives zero rows, not minus one.
  GridMark->setRowCount(std::max(0, grid.Rows() - 1));
  QStringList headings;
  for (int c = 0; c < cols; ++c) headings << platform::ToQ(grid.TextMatrix(0, c));
  GridMark->setHorizontalHeaderLabels(headings);
  for (int c = 0; c < cols; ++c)
    if (grid.ColWidth(c) > 0) GridMark->setColumnWidth(c, grid.ColWidth(c) / kTwipsPerPixel);
  GridMark->verticalHeader()->setDefaultSectionSize(GridMark->fontMetrics().height() + 4);
  for (int r = 1; r < grid.Rows(); ++r) {
    for (int c = 0; c < cols; ++c) {
      auto* item = new QTableWidgetItem(platform::ToQ(grid.TextMatrix(r, c)));
      item->setTextAlignment(ToQt(grid.ColAlignment(c)));
      GridMark->setItem(r - 1, c, item);
    }
  }
}

void frmCAL::DspCalMark() {
  logic.DspCalMark();
  // Showing or hiding the grid changes which controls are placed, so the layout is redone at once.
  Relayout();
}

void frmCAL::FileOutput() {
  logic.FileOutput(platform::ToRef(this));
}

void frmCAL::Relayout() {
  // The layout is rebuilt from the present size each time, its inner height excluding the status
  // line at the bottom.
  layout_.innerWidth = width();
  layout_.innerHeight = height() - StatusHeight();
  // The caution heights are set before ApplyResize, so that it works with the heights the wrapped
  // texts need at this width.
  CautionHeights(layout_, layout_.innerWidth);
  const bool shown = logic.MarkShown();
  calc_sheet::ApplyResize(layout_, shown, logic.AutomaticOutput());
  Place(lblCAL, layout_.lblCAL);
  Place(lstCAL, layout_.lstCAL);
  Place(cmdQUIT, layout_.cmdQUIT);
  Place(cmdCalMark, layout_.cmdCalMark);
  Place(cmdFileOut, layout_.cmdFileOut);
  GridMark->setVisible(shown);
  if (shown) Place(GridMark, layout_.GridMark);
  // With automatic output the fourth caution line is shown too; otherwise only three appear, even
  // when the grid is shown.
  const int cautions = logic.AutomaticOutput() ? 4 : 3;
  for (std::size_t k = 0; k < 4; ++k) {
    lblCAU[k]->setVisible(shown && static_cast<int>(k) < cautions);
    if (shown) Place(lblCAU[k], layout_.lblCAU[k]);
  }
  pnlSTARTUS->setGeometry(0, height() - StatusHeight(), width(), StatusHeight());
}

void frmCAL::CautionHeights(calc_sheet::SheetLayout& layout, int innerWidth) const {
  // A caution line grows with its wrapped text at the width it gets.
  for (std::size_t k = 0; k < 4; ++k) {
    calc_sheet::Box& box = layout.lblCAU[k];
    // The text gets the inner width less the label's left margin on both sides: 500 pixels with a
    // left of 8 gives 484.
    const int w = innerWidth - 2 * box.left;
    box.height = std::max(kCautionHeight, lblCAU[k]->heightForWidth(std::max(1, w)));
  }
}

void frmCAL::ApplyMinimumSize() {
  // Nothing is set until Load has computed a minimum; both are zero before that.
  if (mMinWidth <= 0 && mMinHeight <= 0) return;
  // The rule gives the outer frame; the widget is sized inside it.
  const QRect frame = isVisible() ? frameGeometry() : geometry();
  const int extraW = frame.width() - width();
  const int extraH = frame.height() - height();
  // The minimum is kept for the outer frame, but setMinimumSize sizes the widget: 7500 twips is
  // 500 pixels, and a frame 16 pixels wider leaves 484.
  setMinimumSize(std::max(0, mMinWidth / kTwipsPerPixel - extraW),
                 std::max(0, mMinHeight / kTwipsPerPixel - extraH));
}

void frmCAL::resizeEvent(QResizeEvent* event) {
  app::OwnedDialog::resizeEvent(event);
  Relayout();
}

void frmCAL::showEvent(QShowEvent* event) {
  app::OwnedDialog::showEvent(event);
  // Once the window is shown the real frame is known, so the minimum is converted again with the
  // true frame extras.
  ApplyMinimumSize();
}

void frmCAL::Activated() {
  // Only the first activation places the window and reports a failure; later ones return here.
  if (!mFirstActivate) return;
  mFirstActivate = false;
  platform::Ui().SetBusyCursor(false);
  // Always into view, over the owner, even when the sheet failed: a modal
  // window left off screen would leave the program looking frozen.
  if (ownerForm) {
    PlaceOverOwner();
  } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect s = screen->availableGeometry();
    const QRect f = frameGeometry();
    move(s.x() + (s.width() - f.width()) / 2, s.y() + (s.height() - f.height()) / 2);
  }
  if (!logic.FailureText().empty())
    QTimer::singleShot(0, this, [this] {
      ComDialogs::ShowMessage(platform::ToRef(this), logic.FailureText(), logic.FailureStyle(),
                              logic.FailureTitle());
    });
}

}  // namespace results
