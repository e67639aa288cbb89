/*
 * Shows a load-inertia calculation text in a list, one text line per list line in a fixed-pitch
 * font, under a caption and above a centred Quit button and a status bar. The owner sets StrCalc
 * between construction and showing. Only the first activation splits StrCalc into list lines; an
 * empty StrCalc leaves the lines InitForm made for an empty text. Arrange lays everything out from
 * the window's size, at construction and on each resize.
 */
#include "tools/qt/calc_list_form.h"

#include <QFont>
#include <QFontDatabase>
#include <QResizeEvent>

#include "app/prj_manager.h"
#include "app/qt/prj_widgets.h"
#include "platform/qt/qt_user_interface.h"
#include "runtime/text.h"
#include "services/globals.h"
#include "services/lang_texts.h"
#include "tools/inertia_calc_list.h"

namespace tools {
namespace {

constexpr int kGap = 8;  // pixels between the list, the button and the bottom

}  // namespace

frmINACAL::frmINACAL(QWidget* parent) : OwnedDialog(parent) {
  setObjectName(QStringLiteral("frmINACAL"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::CustomizeWindowHint);
  lblCAL = new QLabel(this);
  lblCAL->setObjectName(QStringLiteral("lblCAL"));
  lstCAL = new QListWidget(this);
  lstCAL->setObjectName(QStringLiteral("lstCAL"));
  lstCAL->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  cmdQUIT = new QPushButton(this);
  cmdQUIT->setObjectName(QStringLiteral("cmdQUIT"));
  cmdQUIT->setAutoDefault(false);
  pnlSTARTUS = new QStatusBar(this);
  pnlSTARTUS->setObjectName(QStringLiteral("pnlSTARTUS"));
  pnlSTARTUS->setSizeGripEnabled(true);
  connect(cmdQUIT, &QPushButton::clicked, this, &QDialog::accept);

  StrCalc.clear();
  InitForm();
  mFirstActivate = true;
  resize(760, 460);
  lblCAL->setGeometry(15, 5, 700, 19);
  lstCAL->move(0, 28);
  cmdQUIT->resize(100, 28);
  pnlSTARTUS->setFixedHeight(22);
  // The user may shrink the window to a third of its opening width, 760 / 3 = 253 px, and to 22 +
  // 2·28 + 2·28 = 134 px high: room for the status bar, the list's top margin and two button
  // heights.
  mMinWidth = width() / 3;
  mMinHeight = pnlSTARTUS->height() + 2 * lstCAL->y() + 2 * cmdQUIT->height();
  setMinimumSize(mMinWidth, mMinHeight);
  Arrange();
}

void frmINACAL::InitForm() {
  CPrjManager* m = QTNMAIN::gPrjManager;
  if (m) app::SetFormFont(*m, this, false);
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  if (m && !rt::Trim(m->FixFontName()).empty())
    fixed.setFamily(platform::ToQ(rt::Trim(m->FixFontName())));
  // A form font set in pixels reports a point size of -1, so the list falls back to 9 points.
  fixed.setPointSize(font().pointSize() > 0 ? font().pointSize() : 9);
  fixed.setStyleHint(QFont::Monospace);
  lstCAL->setFont(fixed);
  lstCAL->clear();
  for (const std::string& line : InertiaCalcViewLines("")) lstCAL->addItem(platform::ToQ(line));
  // Without a project manager the list is still filled, but the title, caption and button stay
  // blank.
  if (!m) return;
  setWindowTitle(platform::ToQ(app::Text(1051)));
  lblCAL->setText(platform::ToQ(app::Text(1052)));
  app::SetButtonCaption(*m, cmdQUIT, 1053, "60048", "");
}

void frmINACAL::ShowCalcText() {
  if (StrCalc.empty()) return;
  lstCAL->clear();
  for (const std::string& line : InertiaCalcViewLines(StrCalc))
    lstCAL->addItem(platform::ToQ(line));
  lstCAL->setCurrentRow(0);
}

void frmINACAL::Activated() {
  // Later activations leave the list and the window's position as the user left them.
  if (!mFirstActivate) return;
  mFirstActivate = false;
  ShowCalcText();
  PlaceOverOwner();
}

void frmINACAL::resizeEvent(QResizeEvent* event) {
  OwnedDialog::resizeEvent(event);
  Arrange();
}

void frmINACAL::Arrange() {
  const int w = width(), bottom = height() - pnlSTARTUS->height();
  pnlSTARTUS->setGeometry(0, bottom, w, pnlSTARTUS->height());
  lblCAL->setGeometry(lblCAL->x(), lblCAL->y(), w - lblCAL->x(), lblCAL->height());
  cmdQUIT->move((w - cmdQUIT->width()) / 2, bottom - kGap - cmdQUIT->height());
  // The list runs from its fixed top down to kGap above the button, so it shrinks with the window.
  lstCAL->setGeometry(0, lstCAL->y(), w, cmdQUIT->y() - kGap - lstCAL->y());
}

}  // namespace tools
