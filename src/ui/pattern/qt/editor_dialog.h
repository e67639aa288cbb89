#pragma once
// The ground both pattern editors' windows stand on: a fixed tool window over
// its owner, closed once, whose own keys go to the form's KeyDown (Esc is the
// form's alone and never closes the window as a dialog's Esc would; Enter
// presses the button that has the focus and no default button), and whose
// focus moves wait until the event that asked for them is over.
#include <QKeyEvent>
#include <QLineEdit>
#include <string>

#include "app/qt/owned_dialog.h"
#include "app/qt/status_line.h"
#include "platform/qt/qt_keys.h"
#include "ui/pattern/editor_controls.h"
#include "ui/pattern/qt/editor_widgets.h"

class QPushButton;

namespace patternqt {

class EditorDialog : public app::OwnedDialog {
  Q_OBJECT
 public:
  explicit EditorDialog(QWidget* parent = nullptr);

  // The window's own status line: the editor covers the main window's
  // status bar, so its refusals and its guide line are shown here too.
  app::StatusLine* statusLine = nullptr;

 protected:
  // The form's KeyDown of the window and its buttons.
  virtual void FormKeyDown(int key) = 0;
  // The form's close box.
  virtual void CloseBox() = 0;

  // Puts the window's right edge on its owner's right edge, tops together.
  void PlaceAtOwnersRight();
  // Puts the status line across the bottom of the window, `margin` pixels
  // from its edges, and makes the window that much taller. Called once the
  // window has its fixed size.
  void AddStatusLine(int margin);
  // Closes the modal window once; `changed` is what OK reported.
  void Finish(bool changed);
  bool Closing() const { return closing_; }
  void FocusLater(QWidget* target) { focusLater_.Request(target); }
  // A text dragged over the cell (col, row) of the form, or dropped on it:
  // the form takes it or refuses it; a dropped entry is checked as a typed
  // one when the cell is left. True when the event was handled here.
  template <class Form, class Col>
  bool CellDrag(Form& form, Col col, int row, QLineEdit* cell, QEvent* event) {
    return CellDragEvent(
        cell, event, [&](const std::string& t) { return form.CellTakesDrop(col, row, t); },
        [&](const std::string& t) {
          form.CellDrop(col, row, t);
          if (!cell->hasFocus()) FocusLater(cell);
        });
  }
  // A key on one of the window's buttons or lists: the form's KeyDown, then
  // Enter presses the focused button; true when the key is used up (Esc,
  // Enter).
  bool ButtonKey(QKeyEvent* event);

  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  bool closing_ = false;
  DeferredFocus focusLater_{this};
};

// Shows a picture button's face: its picture (and disabled picture) with the
// text as tool tip, or the text when the picture is missing.
void ApplyFace(QPushButton* button, const editors::ButtonFace& face);

// Tab and Shift+Tab move the focus on: they type nothing into the cell.
inline bool IsTabKey(const QKeyEvent* event) {
  return event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
}

// A key in a cell: KeyDown, then KeyPress for the character it types; true
// when the key is used up (Esc, or a character the form swallowed). Tab is
// left to the window, which moves the focus (and so runs the cell's check).
template <typename Form, typename Col>
bool CellKey(Form& form, Col col, int row, const QKeyEvent* event) {
  if (IsTabKey(event)) return false;
  const int key = platform::KeyDownCode(*event);
  form.CellKeyDown(col, row, key);
  int ch = platform::KeyPressChar(*event);
  if (ch == 0) return key == editors::kKeyEsc;
  form.CellKeyPress(col, row, ch);
  return ch == 0;
}

}  // namespace patternqt
