/*
 * Translates Qt key events into the codes of platform/keys.h. A key-down code is found by trying
 * the keypad table (for keypad keys only), then the character keys, then the control keys. It also
 * gives the typed character for key-press handling and a mask of the modifiers. Qt reports a
 * character key by the character it produces, so the tables fold shifted characters back to their
 * key's code.
 */
#include "platform/qt/qt_keys.h"

#include <QKeyEvent>

#include "platform/keys.h"

namespace platform {

namespace {

int KeypadCode(int key) {
  // Keypad digits map in order from kNumpad0, taking both numberings as consecutive: Key_7 gives
  // kNumpad0 + 7.
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return keys::kNumpad0 + (key - Qt::Key_0);
  switch (key) {
    case Qt::Key_Asterisk:
      return keys::kMultiply;
    case Qt::Key_Plus:
      return keys::kAdd;
    case Qt::Key_Minus:
      return keys::kSubtract;
    case Qt::Key_Slash:
      return keys::kDivide;
    case Qt::Key_Period:
    case Qt::Key_Comma:  // the keypad's decimal key types the locale's separator
      return keys::kDecimal;
    default:
      return keys::kNone;  // not a key of the keypad's own (Enter, the arrows)
  }
}

// A key that types a character: Qt names it by that character, the rules by
// the key, so both characters of a key of the US layout give its one code.
int CharacterKeyCode(int key) {
  // Letters give one code whatever the case, since Qt reports Key_A for both a and A; Key_C gives
  // kA + 2.
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return keys::kA + (key - Qt::Key_A);
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return keys::k0 + (key - Qt::Key_0);
  switch (key) {
    // The shifted digit row of the US layout, ")" over 0 through "(" over 9, maps back to its
    // digit: "@" gives k0 + 2.
    case Qt::Key_ParenRight:
      return keys::k0;
    case Qt::Key_Exclam:
      return keys::k0 + 1;
    case Qt::Key_At:
      return keys::k0 + 2;
    case Qt::Key_NumberSign:
      return keys::k0 + 3;
    case Qt::Key_Dollar:
      return keys::k0 + 4;
    case Qt::Key_Percent:
      return keys::k0 + 5;
    case Qt::Key_AsciiCircum:
      return keys::k0 + 6;
    case Qt::Key_Ampersand:
      return keys::k0 + 7;
    case Qt::Key_Asterisk:
      return keys::k0 + 8;
    case Qt::Key_ParenLeft:
      return keys::k0 + 9;
    case Qt::Key_Space:
      return keys::kSpace;
    case Qt::Key_Semicolon:
    case Qt::Key_Colon:
      return keys::kSemicolon;
    case Qt::Key_Equal:
    case Qt::Key_Plus:
      return keys::kPlus;
    case Qt::Key_Comma:
    case Qt::Key_Less:
      return keys::kComma;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
      return keys::kMinus;
    case Qt::Key_Period:
    case Qt::Key_Greater:
      return keys::kPeriod;
    case Qt::Key_Slash:
    case Qt::Key_Question:
      return keys::kSlash;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde:
      return keys::kGrave;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft:
      return keys::kLeftBracket;
    case Qt::Key_Backslash:
    case Qt::Key_Bar:
      return keys::kBackslash;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight:
      return keys::kRightBracket;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl:
      return keys::kQuote;
    default:
      return keys::kNone;
  }
}

int ControlKeyCode(int key) {
  // Function keys F1 to F24 map in order from kF1: F5 gives kF1 + 4.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return keys::kF1 + (key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Backspace:
      return keys::kBack;
    case Qt::Key_Tab:
    // Shift+Tab arrives as Backtab and still reports Tab; the Shift key shows only in the separate
    // mask.
    case Qt::Key_Backtab:
      return keys::kTab;
    case Qt::Key_Clear:
      return keys::kClear;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return keys::kReturn;
    case Qt::Key_Shift:
      return keys::kShift;
    case Qt::Key_Control:
      return keys::kControl;
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
      return keys::kMenu;
    case Qt::Key_Pause:
      return keys::kPause;
    case Qt::Key_CapsLock:
      return keys::kCapital;
    case Qt::Key_Escape:
      return keys::kEscape;
    case Qt::Key_PageUp:
      return keys::kPageUp;
    case Qt::Key_PageDown:
      return keys::kPageDown;
    case Qt::Key_End:
      return keys::kEnd;
    case Qt::Key_Home:
      return keys::kHome;
    case Qt::Key_Left:
      return keys::kLeft;
    case Qt::Key_Up:
      return keys::kUp;
    case Qt::Key_Right:
      return keys::kRight;
    case Qt::Key_Down:
      return keys::kDown;
    case Qt::Key_Print:
      return keys::kSnapshot;
    case Qt::Key_Insert:
      return keys::kInsert;
    case Qt::Key_Delete:
      return keys::kDelete;
    case Qt::Key_Help:
      return keys::kHelp;
    case Qt::Key_NumLock:
      return keys::kNumLock;
    case Qt::Key_ScrollLock:
      return keys::kScroll;
    default:
      return keys::kNone;
  }
}

}  // namespace

int KeyDownCode(const QKeyEvent& event) {
  const int key = event.key();
  // The keypad table is tried only when Qt marks the key as coming from the keypad. It falls
  // through for keypad keys it has no code for, such as Enter, so those get the main keys' codes.
  if (event.modifiers() & Qt::KeypadModifier) {
    if (const int code = KeypadCode(key); code != keys::kNone) return code;
  }
  if (const int code = CharacterKeyCode(key); code != keys::kNone) return code;
  return ControlKeyCode(key);
}

int KeyPressChar(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return keys::kCharEnter;
    case Qt::Key_Backspace:
      return keys::kCharBack;
    case Qt::Key_Escape:
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      // These keys are ruled out before their text is read, since Qt may fill that text with a
      // control character for them.
      return 0;
    default:
      break;
  }
  const QString text = event.text();
  if (text.isEmpty()) return 0;
  // Only the first code point counts. It is taken as UCS-4, so a character beyond the 16-bit range
  // arrives whole rather than as a surrogate half.
  const char32_t ch = text.toUcs4().value(0);
  // Delete and Esc type control characters on some platforms; they type
  // nothing into a box.
  if (ch == 0x7F || ch == 0x1B) return 0;
  return static_cast<int>(ch);
}

int ShiftState(Qt::KeyboardModifiers modifiers) {
  int shift = 0;
  if (modifiers & Qt::ShiftModifier) shift |= keys::kShiftMask;
  if (modifiers & Qt::ControlModifier) shift |= keys::kCtrlMask;
  if (modifiers & Qt::AltModifier) shift |= keys::kAltMask;
  // Other modifiers, such as Meta and the keypad flag, add nothing to the mask.
  return shift;
}

}  // namespace platform
