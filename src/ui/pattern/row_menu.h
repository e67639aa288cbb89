#pragma once
// The row menu of both pattern editors, without widgets: a click on a row
// number opens a pop-up menu of four row commands (insert, delete, copy,
// paste). This holds what both editors share of it: the menu row, the copied
// row, which commands are offered, and the row-number label shown red while
// the menu is open. The commands themselves are each editor's own.
#include <array>
#include <cstdint>
#include <functional>

namespace editors {

// The items of the menu, in their order: LineInsert, LineDel, LineCopy,
// LinePaste.
enum class RowCommand : int { Insert = 0, Del, Copy, Paste };
inline constexpr int kRowCommands = 4;
// Language texts of the four items.
inline constexpr std::array<int32_t, kRowCommands> kRowCommandTexts{1461, 1462, 1463, 1464};

class RowMenu {
 public:
  // No copy pending, menu and copied row 0 (the window's load).
  void Reset();

  // A click on the row number of `row`: the menu row becomes `row`, its label
  // is red while `popup` shows the menu (and runs the chosen command), and
  // black again afterwards. `changed` runs whenever the label's colour changes.
  void Open(int row, const std::function<void()>& popup, const std::function<void()>& changed);

  int MenuRow() const { return menuRow_; }
  int CopyRow() const { return copyRow_; }
  bool CopyPending() const { return copyPending_; }
  // The row whose label is red, -1 when the menu is closed.
  int RedRow() const { return redRow_; }

  // LineCopy: marks the menu row; from now on only paste is offered, until
  // Esc. A paste does not end it.
  void Copy();
  // The Esc key of the editor ends a pending copy; the copied row number stays
  // but is not used before the next copy. True when the key was Esc.
  bool EscChk(int key);

  bool Enabled(RowCommand command) const;
  std::array<bool, kRowCommands> EnabledItems() const;

 private:
  int menuRow_ = 0;
  int copyRow_ = 0;
  bool copyPending_ = false;
  int redRow_ = -1;
};

}  // namespace editors
