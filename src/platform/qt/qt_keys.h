#pragma once
// Qt's key events in the numberings the windows' rules take (platform/keys.h).
// Every window hands its keys on through these two, never Qt's own values:
// Qt numbers a key by the character it types ("." is 46, the code of Delete).
#include <Qt>

class QKeyEvent;

namespace platform {

// The code of the key (keys::kDelete, keys::kPeriod, ...); keys::kNone for a
// key without one. A key of the keypad has the keypad's code.
int KeyDownCode(const QKeyEvent& event);
// The character the key types: keys::kCharEnter for either Enter key,
// keys::kCharBack for Backspace, else the character of its text; 0 for a key
// that types nothing into a box (Esc, Delete, Tab, the arrows, a lone
// modifier).
int KeyPressChar(const QKeyEvent& event);
// The shift state of a key event (keys::kShiftMask, kCtrlMask, kAltMask).
int ShiftState(Qt::KeyboardModifiers modifiers);

}  // namespace platform
