#pragma once
// Number texts as the program shows, reads and stores them.
#include <cstdint>
#include <string>
#include <string_view>

namespace rt {

// The user's decimal separator. The program takes it from the desktop's locale at
// start; tests inject a fixed one.
char DecimalSeparator();
void SetDecimalSeparator(char sep);
// The separator the program takes from a desktop whose locale writes
// `desktops` (UTF-8): "." or ",", the two that the number rules and the files'
// conversions know. Any other (U+066B "٫" of Arabic and Persian desktops, a
// text of several characters, none) gives ".", so that numbers show, type,
// read and save there as on a point desktop.
char DesktopDecimalSeparator(std::string_view desktops);
// Back to the separator the tests fix, ".".
void ResetNumberText();

// Formats a value by a pattern: "0" a digit always written, "#" a digit written
// only when significant, "." the decimal separator (written even when no digit
// follows), "," in the integer part groups thousands, "E-"/"E+" a scientific
// exponent; other characters are copied. Rounds at the pattern's last digit,
// halves away from zero, on the value's 15 significant digits.
std::string Format(double value, std::string_view pattern);

// Rounds to an integer, halves to even.
double RoundHalfEven(double value);
// The one conversion of a value into an integer: rounds halves to even and
// gives false, leaving `out` alone, for a value that is not finite or does not
// fit the type. A value read from a file goes through here, so that a damaged
// number is reported as a read failure instead of wrapping or worse.
bool ToInt16(double value, int16_t& out);
bool ToInt32(double value, int32_t& out);
// The same inside a calculation: out of range raises an overflow fault.
int16_t CInt(double value);
int32_t CLng(double value);

// Rounds at `digits` decimals, halves away from zero, on 15 significant digits;
// a count below 0 rounds to a whole number. A value whose 15 digits round
// beyond the largest double (within about 1e-15 of it) and an infinite value
// give infinity with their sign; NaN gives 0.
double RoundAt(double value, int digits);

// Whole-text number in the user's locale: blanks around, a sign, digits, the
// user's decimal separator and an exponent. Nothing else is accepted.
bool ParseLocaleNumber(std::string_view text, double& value);
bool IsNumeric(std::string_view text);

// Whole-text number with "." as the decimal point, as data files carry it; also
// "&H" hexadecimal and "#TRUE#"/"#FALSE#". An empty text is 0.
bool ParseFileNumber(std::string_view text, double& value);

// The 16-bit pattern of a code that a file writes as "&H" hexadecimal or as a
// decimal number from -32768 to 65535; false for a text that is no such code.
bool ParseCode16(std::string_view text, uint16_t& code);

// The leading number of a text with "." as the decimal point, blanks ignored;
// 0 when the text does not start with one.
double Val(std::string_view text);
// The same with the user's decimal separator, for the texts records keep.
double LocaleVal(std::string_view text);

// The plain text of a value: up to 15 significant digits, no trailing zeros,
// with the given decimal separator (the user's when 0).
std::string NumberText(double value, char sep = 0);

}  // namespace rt
