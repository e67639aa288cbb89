#include "app/qt/owned_dialog.h"

#include <QEvent>
#include <QLayout>

#include "app/prj_manager.h"
#include "app/qt/prj_widgets.h"
#include "services/globals.h"

namespace app {

OwnedDialog::OwnedDialog(QWidget* parent) : QDialog(parent) {
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
}

void OwnedDialog::PlaceOverOwner() {
  if (QTNMAIN::gPrjManager && ownerForm) app::ShowMoveWindow(ownerForm, this, 0);
}

void OwnedDialog::FixSize(int widthTwips, int heightTwips) {
  if (layout()) layout()->activate();
  const QSize need = sizeHint().expandedTo(QSize(widthTwips / 15, heightTwips / 15));
  setFixedSize(need);
}

bool OwnedDialog::event(QEvent* e) {
  if (e->type() == QEvent::Show || e->type() == QEvent::WindowActivate) Activated();
  return QDialog::event(e);
}

}  // namespace app
