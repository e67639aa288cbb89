#include "ui/pattern/qt/editor_dialog.h"

#include <QCloseEvent>
#include <QPushButton>

#include "app/prj_manager.h"
#include "app/qt/button_keys.h"
#include "app/qt/prj_widgets.h"
#include "services/globals.h"

namespace patternqt {

EditorDialog::EditorDialog(QWidget* parent) : app::OwnedDialog(parent) {
  // A tool window: no minimise or maximise box and no task-bar entry.
  setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
}

void EditorDialog::PlaceAtOwnersRight() {
  if (ownerForm) app::ShowMoveWindow(ownerForm, this, 3);
}

void EditorDialog::AddStatusLine(int margin) {
  statusLine = new app::StatusLine(this);
  const int top = height();
  const int lineHeight = statusLine->minimumHeight();
  statusLine->setGeometry(margin, top, width() - 2 * margin, lineHeight);
  setFixedSize(width(), top + lineHeight + margin);
}

void EditorDialog::Finish(bool changed) {
  if (closing_) return;
  closing_ = true;
  done(changed ? QDialog::Accepted : QDialog::Rejected);
}

bool EditorDialog::ButtonKey(QKeyEvent* event) {
  const int key = platform::KeyDownCode(*event);
  FormKeyDown(key);
  // Enter on a button presses it, as in every dialog of the program; on a
  // list or the window itself it presses nothing.
  if (key == editors::kKeyEnter && !closing_) app::PressFocusedButton(this, event);
  return key == editors::kKeyEsc || key == editors::kKeyEnter;
}

void EditorDialog::keyPressEvent(QKeyEvent* event) {
  if (ButtonKey(event)) {
    event->accept();
    return;
  }
  app::OwnedDialog::keyPressEvent(event);
}

void EditorDialog::closeEvent(QCloseEvent* event) {
  if (!closing_) CloseBox();
  closing_ = true;
  event->accept();
  app::OwnedDialog::closeEvent(event);
}

void ApplyFace(QPushButton* button, const editors::ButtonFace& face) {
  if (!QTNMAIN::gPrjManager) return;
  app::SetButtonCaption(*QTNMAIN::gPrjManager, button, face.text, face.picture,
                        face.disabledPicture);
}

}  // namespace patternqt
