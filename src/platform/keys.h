#pragma once
// The key codes the windows' rules take. A KeyDown event names the key by its
// code (the same code whatever the key types: "." and ">" are one key), a
// KeyPress event by the character it types. The two numberings overlap ("."
// types 46, and 46 is also the code of the Delete key), so a key is never
// handed on by one numbering where the other is meant.
namespace keys {

// Codes of keys (KeyDown).
inline constexpr int kNone = 0;  // a key without a code of its own
inline constexpr int kBack = 8;
inline constexpr int kTab = 9;
inline constexpr int kClear = 12;
inline constexpr int kReturn = 13;
inline constexpr int kShift = 16;
inline constexpr int kControl = 17;
inline constexpr int kMenu = 18;  // Alt
inline constexpr int kPause = 19;
inline constexpr int kCapital = 20;
inline constexpr int kEscape = 27;
inline constexpr int kSpace = 32;
inline constexpr int kPageUp = 33;
inline constexpr int kPageDown = 34;
inline constexpr int kEnd = 35;
inline constexpr int kHome = 36;
inline constexpr int kLeft = 37;
inline constexpr int kUp = 38;
inline constexpr int kRight = 39;
inline constexpr int kDown = 40;
inline constexpr int kPrint = 42;
inline constexpr int kSnapshot = 44;
inline constexpr int kInsert = 45;
inline constexpr int kDelete = 46;
inline constexpr int kHelp = 47;
inline constexpr int k0 = 48;        // the digit keys 0 to 9: 48 to 57
inline constexpr int kA = 65;        // the letter keys A to Z: 65 to 90
inline constexpr int kNumpad0 = 96;  // the keypad's digits 0 to 9: 96 to 105
inline constexpr int kMultiply = 106;
inline constexpr int kAdd = 107;
inline constexpr int kSeparator = 108;
inline constexpr int kSubtract = 109;
inline constexpr int kDecimal = 110;
inline constexpr int kDivide = 111;
inline constexpr int kF1 = 112;  // the function keys F1 to F24: 112 to 135
inline constexpr int kF5 = 116;
inline constexpr int kF9 = 120;
inline constexpr int kNumLock = 144;
inline constexpr int kScroll = 145;
inline constexpr int kSemicolon = 186;     // ; :
inline constexpr int kPlus = 187;          // = +
inline constexpr int kComma = 188;         // , <
inline constexpr int kMinus = 189;         // - _
inline constexpr int kPeriod = 190;        // . >
inline constexpr int kSlash = 191;         // / ?
inline constexpr int kGrave = 192;         // ` ~
inline constexpr int kLeftBracket = 219;   // [ {
inline constexpr int kBackslash = 220;     // \ |
inline constexpr int kRightBracket = 221;  // ] }
inline constexpr int kQuote = 222;         // ' "

// Characters of typed keys (KeyPress).
inline constexpr int kCharBack = 8;
inline constexpr int kCharEnter = 13;

// The shift state of a KeyDown event.
inline constexpr int kShiftMask = 1;
inline constexpr int kCtrlMask = 2;
inline constexpr int kAltMask = 4;

}  // namespace keys
