/*
 * Builds the density list window around a three-column tree and leaves its rows, caption, headers
 * and printing to DensityList, which reaches the tree through the list_ adapter. The constructor
 * lays out the fixed 520 by 272 window and captions it. It calls logic.Load before it asks
 * PrintEnabled, so the Print button follows what was loaded. Enter in the list goes to
 * logic.ListEnter, and window placement is left to logic.Activate.
 */
#include "tools/qt/density_list_form.h"

#include <QHeaderView>
#include <QKeyEvent>

#include "app/prj_manager.h"
#include "app/qt/prj_widgets.h"
#include "platform/qt/qt_user_interface.h"
#include "services/globals.h"
#include "tools/qt/tool_printing.h"

namespace tools {

// The tree is created first, list_ wraps it and logic is built over list_. The members are
// declared in that same order, which these initializers depend on.
frmLIST::frmLIST(QWidget* parent)
    : OwnedDialog(parent), lstCAL(new QTreeWidget(this)), list_(lstCAL, 0), logic(list_) {
  setObjectName(QStringLiteral("frmLIST"));
  lstCAL->setObjectName(QStringLiteral("lstCAL"));
  lstCAL->setColumnCount(3);
  lstCAL->setRootIsDecorated(false);
  lstCAL->setUniformRowHeights(true);
  lstCAL->setSelectionMode(QAbstractItemView::SingleSelection);
  lstCAL->setAllColumnsShowFocus(true);
  lstCAL->setEditTriggers(QAbstractItemView::NoEditTriggers);
  cmdPRINT = new QPushButton(this);
  cmdPRINT->setObjectName(QStringLiteral("cmdPRINT"));
  cmdPRINT->setAutoDefault(false);
  cmdQUIT = new QPushButton(this);
  cmdQUIT->setObjectName(QStringLiteral("cmdQUIT"));
  cmdQUIT->setAutoDefault(false);
  lstCAL->setGeometry(0, 0, 520, 230);
  cmdPRINT->setGeometry(130, 238, 100, 28);
  cmdQUIT->setGeometry(290, 238, 100, 28);
  lstCAL->setColumnWidth(0, 230);
  lstCAL->setColumnWidth(1, 135);

  // Without a project manager the form keeps its default font and the two buttons get no caption.
  CPrjManager* m = QTNMAIN::gPrjManager;
  if (m) {
    app::SetFormFont(*m, this, false);
    app::SetButtonCaption(*m, cmdPRINT, 1065, "60067", "");
    app::SetButtonCaption(*m, cmdQUIT, 1066, "60048", "");
  }
  setWindowTitle(platform::ToQ(logic.Caption()));
  QStringList headers;
  for (const std::string& h : logic.Headers()) headers << platform::ToQ(h);
  lstCAL->setHeaderLabels(headers);
  logic.Load();
  cmdPRINT->setEnabled(logic.PrintEnabled());

  connect(cmdPRINT, &QPushButton::clicked, this, &frmLIST::PrintClicked);
  connect(cmdQUIT, &QPushButton::clicked, this, &frmLIST::CloseForm);
  lstCAL->installEventFilter(this);
  setFixedSize(520, 272);
}

void frmLIST::CloseForm() {
  reject();
}

void frmLIST::Activated() {
  // Placement over the owner is handed over as a callback, so logic.Activate decides whether the
  // window moves.
  logic.Activate(platform::ToRef(this), [this] { PlaceOverOwner(); });
}

bool frmLIST::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lstCAL && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // On Return or Enter, ListEnter's answer decides whether the key is consumed. Other keys, and
    // events on other objects, go to the base filter.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) return logic.ListEnter();
  }
  return OwnedDialog::eventFilter(watched, event);
}

void frmLIST::PrintClicked() {
  PrintToolList(this, cmdPRINT, logic.Caption(), [this] { return logic.PrintList(); });
}

}  // namespace tools
