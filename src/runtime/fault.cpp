/*
 * Throws every run-time fault as a RuntimeFault carrying its number, with a stock message when the
 * caller gives none, and routes division by zero and unparsable number texts through it.
 */
#include "runtime/fault.h"

#include "runtime/number_text.h"

namespace rt {

void Raise(int number, const std::string& what) {
  std::string text = what;
  if (text.empty()) {
    switch (number) {
      case kOverflow:
        text = "Overflow";
        break;
      case kSubscriptOutOfRange:
        text = "Subscript out of range";
        break;
      case kDivisionByZero:
        text = "Division by zero";
        break;
      case kTypeMismatch:
        text = "Type mismatch";
        break;
      case kFileNotFound:
        text = "File not found";
        break;
      case kInputPastEnd:
        text = "Input past end of file";
        break;
      default:
        // An unlisted number, 91 say, reads "Run-time error 91".
        text = "Run-time error " + std::to_string(number);
        break;
    }
  }
  throw RuntimeFault(number, text);
}

double Div(double a, double b) {
  if (b == 0.0) Raise(kDivisionByZero);
  return a / b;
}

double ToNumber(const std::string& text) {
  double v = 0;
  // The message quotes the rejected text, so it never falls back to the stock one.
  if (!ParseLocaleNumber(text, v)) Raise(kTypeMismatch, "Type mismatch: \"" + text + "\"");
  return v;
}

}  // namespace rt
