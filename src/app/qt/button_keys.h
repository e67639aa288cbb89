#pragma once
// Enter on a window's buttons. The program's buttons are no default buttons
// (Enter in a list or a table must not press one behind the user's back), so
// Qt leaves Enter on a focused button unused; here it presses that button, as
// Space does.
class QKeyEvent;
class QWidget;

namespace app {

// Enter on the focused, enabled button of `window` presses it; true when the
// key was that and is used up. Any other key is left to the caller.
bool PressFocusedButton(QWidget* window, QKeyEvent* event);

}  // namespace app
