#pragma once
// One exception type for the run-time faults that a calculation expects and
// traps (division by zero, a text that is not a number, an index out of range,
// a missing file). Nothing else throws across a module boundary.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace rt {

enum FaultNumber : int {
  // A call that the state of its target forbids (a focus moved to a
  // disabled control, say).
  kInvalidProcedureCall = 5,
  kOverflow = 6,
  kSubscriptOutOfRange = 9,
  kDivisionByZero = 11,
  kTypeMismatch = 13,
  kFileNotFound = 53,
  kInputPastEnd = 62,
  // A service the program installs at start-up is missing: a fault of the
  // program's wiring, never of the user's data.
  kObjectNotSet = 91,
};

class RuntimeFault : public std::runtime_error {
 public:
  RuntimeFault(int number, const std::string& what) : std::runtime_error(what), number_(number) {}
  int Number() const { return number_; }

 private:
  int number_;
};

[[noreturn]] void Raise(int number, const std::string& what = {});

// a / b, raising division by zero when b is 0.
double Div(double a, double b);

// The number of a text in the user's locale, raising a type mismatch when the
// whole text is not a number.
double ToNumber(const std::string& text);

// Bounds-checked element access of any sized container.
template <typename C>
auto At(C& c, std::ptrdiff_t i) -> decltype(c[0]) {
  if (i < 0 || static_cast<std::size_t>(i) >= c.size()) Raise(kSubscriptOutOfRange);
  return c[static_cast<std::size_t>(i)];
}

}  // namespace rt
