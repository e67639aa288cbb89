/*
 * Presses the focused push button of a window on Return or Enter if it is enabled and visible, and
 * consumes the key; a held key clicks only once, and any other key is left to the caller.
 */
#include "app/qt/button_keys.h"

#include <QKeyEvent>
#include <QPushButton>

namespace app {

bool PressFocusedButton(QWidget* window, QKeyEvent* event) {
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return false;
  auto* button = qobject_cast<QPushButton*>(window->focusWidget());
  if (!button || !button->isEnabled() || !button->isVisible()) return false;
  // A held key presses once.
  if (!event->isAutoRepeat()) button->click();
  event->accept();
  return true;
}

}  // namespace app
