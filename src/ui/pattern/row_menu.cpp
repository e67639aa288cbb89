/*
 * Keeps the row menu's state without widgets: the menu row, the copied row, the pending copy and
 * the red row. Open wraps popup between two changed calls. Copy and EscChk switch the pending
 * copy, which decides the items offered.
 */
#include "ui/pattern/row_menu.h"

namespace editors {

namespace {
constexpr int kEsc = 27;
}

void RowMenu::Reset() {
  menuRow_ = 0;
  copyRow_ = 0;
  copyPending_ = false;
  redRow_ = -1;
}

void RowMenu::Open(int row, const std::function<void()>& popup,
                   const std::function<void()>& changed) {
  menuRow_ = row;
  redRow_ = row;
  if (changed) changed();
  // The label turns black again however the menu ends.
  struct Black {
    RowMenu& menu;
    const std::function<void()>& changed;
    ~Black() {
      menu.redRow_ = -1;
      if (changed) changed();
    }
  } black{*this, changed};
  if (popup) popup();
}

void RowMenu::Copy() {
  copyRow_ = menuRow_;
  copyPending_ = true;
}

bool RowMenu::EscChk(int key) {
  if (key != kEsc) return false;
  copyPending_ = false;
  return true;
}

bool RowMenu::Enabled(RowCommand command) const {
  return command == RowCommand::Paste ? copyPending_ : !copyPending_;
}

std::array<bool, kRowCommands> RowMenu::EnabledItems() const {
  // After Copy this gives {false, false, false, true}: only Paste is offered.
  return {!copyPending_, !copyPending_, !copyPending_, copyPending_};
}

}  // namespace editors
