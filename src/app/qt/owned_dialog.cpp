#include "app/qt/owned_dialog.h"

#include <QEvent>
#include <QLayout>

#include "app/prj_manager.h"
#include "app/qt/button_keys.h"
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

void OwnedDialog::keyPressEvent(QKeyEvent* event) {
  // A focused button leaves Enter unused (it is no default button): Enter
  // presses it here, as Space does. Enter anywhere else keeps to the dialog's
  // rule, its default button if it has one.
  if (!PressFocusedButton(this, event)) QDialog::keyPressEvent(event);
}

}  // namespace app
