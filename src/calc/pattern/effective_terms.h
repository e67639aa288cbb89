#pragma once
// Pieces that both effective-torque steps share: the two square sums and the
// forms of the formula terms.
#include <array>
#include <cmath>
#include <string>

#include "calc/pattern/effective_torque.h"
#include "calc/pattern/pattern_common.h"
#include "runtime/fault.h"

namespace MSIZCAL::pattern {

inline constexpr const char* kOpening = "SQRT{{";
inline constexpr const char* kIndent = "      ";

struct SquareSums {
  double all = 0;
  double positive = 0;
  // A part of torque T over a time: its T^2 x time reaches the positive sum
  // only when `test` (as a rule T itself) is above 0.
  void Add(double torque, double time) { AddTerm(torque * torque * time, torque); }
  void AddTerm(double term, double test) {
    all = all + term;
    AddIfPositive(positive, test, term);
  }
};

// sqrt(sum / cycle) into X and R; a cycle time of 0 or a negative sum (from
// negative running times) is an arithmetic fault of the run.
inline void StoreRms(int index, double sum, double cycle) {
  const double q = rt::Div(sum, cycle);
  if (q < 0) rt::Raise(5, "Invalid procedure call: square root of a negative number");
  X(index) = std::sqrt(q);
  QTNMAIN::StoreCalcResult(static_cast<int16_t>(index), X(index));
}

// The torque that kind 10 holds against the external torque.
double Kind10HoldingTorque();

// "((T)^2)*time"
inline std::string Term(double torque, double time) {
  return "((" + Fmt(torque, kTorqueCode) + ")^2)*" + Fmt(time, kTimeCode);
}
// "((T)^2)*(dwell + settling)": a torque held over the dwell and the settling time.
inline std::string HoldTerm(double torque, double dwell, double settle) {
  return "((" + Fmt(torque, kTorqueCode) + ")^2)*(" + Fmt(dwell, kTimeCode) + " + " +
         Fmt(settle, kTimeCode) + ")";
}
// "(T)^2*time"
inline std::string RowTerm(double torque, double time) {
  return "(" + Fmt(torque, kTorqueCode) + ")^2*" + Fmt(time, kTimeCode);
}
inline void Append(std::string& piece, const std::string& term) {
  piece = piece + PlusIfNotEmpty(piece) + term;
}
inline std::string ClosingLine() {
  return std::string("     }/") + Fmt(I(15), kTimeCode) + "}";
}

// One line per row (or per group of segments): the first carries the
// opening, the others the indent, each joined to the next by " + ".
inline void FinishLines(std::array<std::string, 10>& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    const std::string next = i + 1 < lines.size() ? PlusIfNotEmpty(lines[i + 1]) : "";
    lines[i] = (i == 0 ? kOpening : kIndent) + lines[i] + next;
  }
}

}  // namespace MSIZCAL::pattern
