// Qt's keys in the codes the windows' rules take: a key is never read as
// another ("." is not Delete), and a key types the character the rules see.
#include "platform/qt/qt_keys.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QString>
#include <set>

#include "platform/keys.h"

namespace {

// Builds a key press as Qt delivers it. The text is what Qt reports as typed, empty for keys that
// type nothing, so each table row can build its event inline.
QKeyEvent Key(int key, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  return QKeyEvent(QEvent::KeyPress, key, mods, text);
}

// Several rows share a Qt key value and differ only in KeypadModifier: the point, comma, minus and
// 7. For those keys the keypad flag alone chooses the code, e.g. Key_7 with "7" gives k0 + 7, but
// with KeypadModifier it gives kNumpad0 + 7.
TEST(QtKeys, EachKeyHasItsOwnCode) {
  struct Case {
    const char* what;
    int key;
    QString text;
    Qt::KeyboardModifiers mods;
    // The code KeyDownCode must return. Letters count from kA, so Q, the seventeenth letter, is kA
    // + 16 with or without Shift.
    int code;
  };
  const Case cases[] = {
      {"Delete", Qt::Key_Delete, QString(QChar(0x7F)), Qt::NoModifier, keys::kDelete},
      {"the point", Qt::Key_Period, ".", Qt::NoModifier, keys::kPeriod},
      {"the keypad's point", Qt::Key_Period, ".", Qt::KeypadModifier, keys::kDecimal},
      {"the keypad's comma", Qt::Key_Comma, ",", Qt::KeypadModifier, keys::kDecimal},
      {"the comma", Qt::Key_Comma, ",", Qt::NoModifier, keys::kComma},
      {"the minus", Qt::Key_Minus, "-", Qt::NoModifier, keys::kMinus},
      {"the keypad's minus", Qt::Key_Minus, "-", Qt::KeypadModifier, keys::kSubtract},
      {"Esc", Qt::Key_Escape, QString(QChar(0x1B)), Qt::NoModifier, keys::kEscape},
      {"Enter", Qt::Key_Return, "\r", Qt::NoModifier, keys::kReturn},
      {"the keypad's Enter", Qt::Key_Enter, "\r", Qt::KeypadModifier, keys::kReturn},
      {"Backspace", Qt::Key_Backspace, "\b", Qt::NoModifier, keys::kBack},
      {"Tab", Qt::Key_Tab, "\t", Qt::NoModifier, keys::kTab},
      {"Insert", Qt::Key_Insert, {}, Qt::NoModifier, keys::kInsert},
      {"Home", Qt::Key_Home, {}, Qt::NoModifier, keys::kHome},
      {"Left", Qt::Key_Left, {}, Qt::NoModifier, keys::kLeft},
      {"Down", Qt::Key_Down, {}, Qt::NoModifier, keys::kDown},
      {"F1", Qt::Key_F1, {}, Qt::NoModifier, keys::kF1},
      {"F5", Qt::Key_F5, {}, Qt::NoModifier, keys::kF5},
      {"F9", Qt::Key_F9, {}, Qt::NoModifier, keys::kF9},
      {"the digit 7", Qt::Key_7, "7", Qt::NoModifier, keys::k0 + 7},
      {"the keypad's 7", Qt::Key_7, "7", Qt::KeypadModifier, keys::kNumpad0 + 7},
      {"the letter q", Qt::Key_Q, "q", Qt::NoModifier, keys::kA + 16},
      {"the letter Q", Qt::Key_Q, "Q", Qt::ShiftModifier, keys::kA + 16},
      {"the colon", Qt::Key_Colon, ":", Qt::ShiftModifier, keys::kSemicolon},
      {"the quote", Qt::Key_Apostrophe, "'", Qt::NoModifier, keys::kQuote},
      {"the space", Qt::Key_Space, " ", Qt::NoModifier, keys::kSpace},
      {"Shift alone", Qt::Key_Shift, {}, Qt::ShiftModifier, keys::kShift},
      {"a key the rules do not know", Qt::Key_Launch0, {}, Qt::NoModifier, keys::kNone},
  };
  for (const Case& c : cases) {
    // All rows share one expectation, so the trace names the failing row.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(platform::KeyDownCode(Key(c.key, c.text, c.mods)), c.code);
  }
}

// No key that types a printable character has the code of a key that types
// none: Delete, Esc, Enter, Backspace, Tab, Insert, the arrows and the
// function keys are reached only by themselves.
TEST(QtKeys, NoCharacterKeyTakesTheCodeOfAControlKey) {
  // Codes of keys that type no printable character; a set, so count() checks membership.
  std::set<int> control = {keys::kBack,   keys::kTab,    keys::kReturn,  keys::kEscape,
                           keys::kInsert, keys::kDelete, keys::kPageUp,  keys::kPageDown,
                           keys::kEnd,    keys::kHome,   keys::kLeft,    keys::kUp,
                           keys::kRight,  keys::kDown,   keys::kShift,   keys::kControl,
                           keys::kMenu,   keys::kPause,  keys::kCapital, keys::kSnapshot,
                           keys::kHelp,   keys::kClear,  keys::kNumLock, keys::kScroll};
  // Adds the 24 codes from kF1 to kF1 + 23.
  for (int f = 0; f < 24; ++f) control.insert(keys::kF1 + f);
  // Every printable ASCII character, from the space (0x20) up to but not including 0x7F.
  for (char16_t ch = 0x20; ch < 0x7F; ++ch) {
    // Qt names a printable key by its character (upper case for letters).
    const QChar c(ch);
    // A letter is folded to upper case: 'q' (0x71) gives 0x51, which is Qt::Key_Q. Any other
    // character keeps its own value, e.g. '.' stays 0x2E.
    const int key = c.isLetter() ? c.toUpper().unicode() : ch;
    // Each character is tried plain and with KeypadModifier, so keypad codes such as kDecimal must
    // also avoid the control codes.
    for (Qt::KeyboardModifiers mods :
         {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::KeypadModifier)}) {
      const int code = platform::KeyDownCode(Key(key, QString(c), mods));
      // A printable key must map to some code, never kNone. The cast lets the failure message
      // print the character.
      EXPECT_NE(code, keys::kNone) << "'" << static_cast<char>(ch) << "'";
      EXPECT_EQ(control.count(code), 0u) << "'" << static_cast<char>(ch) << "' gives " << code;
    }
  }
}

// Checks KeyPressChar. Delete, Esc and Tab give 0 even though Qt gives them text. Enter and
// Backspace give kCharEnter and kCharBack even with empty text, so the result follows the key as
// well as the text. A character outside ASCII comes through as its value: 0xB5 with Key_unknown
// gives 0xB5.
TEST(QtKeys, AKeyTypesItsCharacterAndControlKeysTypeNothing) {
  struct Case {
    const char* what;
    int key;
    QString text;
    int ch;
  };
  const Case cases[] = {
      {"the point types 46", Qt::Key_Period, ".", '.'},
      {"Delete types nothing", Qt::Key_Delete, QString(QChar(0x7F)), 0},
      {"Esc types nothing", Qt::Key_Escape, QString(QChar(0x1B)), 0},
      {"Tab types nothing", Qt::Key_Tab, "\t", 0},
      {"Enter", Qt::Key_Return, "\r", keys::kCharEnter},
      {"the keypad's Enter", Qt::Key_Enter, {}, keys::kCharEnter},
      {"Backspace", Qt::Key_Backspace, {}, keys::kCharBack},
      {"a letter", Qt::Key_A, "a", 'a'},
      {"an arrow", Qt::Key_Left, {}, 0},
      {"a character outside ASCII", Qt::Key_unknown, QString(QChar(0x00B5)), 0xB5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Built without modifiers, so only key and text decide.
    EXPECT_EQ(platform::KeyPressChar(Key(c.key, c.text)), c.ch);
  }
}

// Qt's flags become the rules' mask bits: Shift|Alt gives both masks ORed together. KeypadModifier
// adds no bit, so Control|Keypad gives kCtrlMask alone.
TEST(QtKeys, TheShiftStateNamesEachModifier) {
  EXPECT_EQ(platform::ShiftState(Qt::NoModifier), 0);
  EXPECT_EQ(platform::ShiftState(Qt::ShiftModifier | Qt::AltModifier),
            keys::kShiftMask | keys::kAltMask);
  EXPECT_EQ(platform::ShiftState(Qt::ControlModifier | Qt::KeypadModifier), keys::kCtrlMask);
}

}  // namespace
