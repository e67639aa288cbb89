/*
 * Computes, for each of the ten rows or segments, the time spent at constant speed into X(100+k)
 * and its text into F(70+k), and sums a cycle time into I(15). It then hands the times to the
 * effective torque or thrust routine for the mechanism and pattern kind, and tidies the formula
 * lines that routine leaves. The remaining functions give the load ratio, a check for negative
 * running times and the cycle time alone.
 */
#include "calc/pattern/run_time.h"

#include <array>

#include "calc/linear/linear_thrust.h"
#include "calc/pattern/effective_torque.h"
#include "calc/pattern/pattern_common.h"
#include "runtime/fault.h"
#include "services/globals.h"

namespace MSIZCAL {

using namespace pattern;

namespace {

// Keeps the indentation of a formula line and drops every other blank.
std::string SqueezeBlanks(const std::string& line) {
  // The leading blanks are kept and all others are dropped, so "  a + b" becomes "  a+b".
  std::size_t lead = 0;
  while (lead < line.size() && line[lead] == ' ') ++lead;
  std::string out(lead, ' ');
  for (std::size_t i = lead; i < line.size(); ++i)
    if (line[i] != ' ') out += line[i];
  return out;
}

}  // namespace

void CalcRunTimeAndTrms() {
  const MechRecord& r = Record();
  std::array<double, 11> t{};
  double cycle = 0;
  for (int k = 0; k <= 9; ++k) {
    const auto ku = static_cast<std::size_t>(k);
    std::string text;
    if (r.PatternKind == 0) {
      if (I(60 + k) > 0) {
        // The constant-speed time is the row time less its acceleration and deceleration times.
        // For example, 1.0 - 0.2 - 0.3 = 0.5, less the settling time R(3) when the row stops; a
        // result below 0 is what RunTimeError reports.
        t[ku] = I(60 + k) - I(70 + k) - I(80 + k);
        text = Fmt(I(60 + k), kTimeCode) + " - " + Fmt(I(70 + k), kTimeCode) + " - " +
               Fmt(I(80 + k), kTimeCode);
        // A row that runs on into the next does not settle.
        if (r.PosRunOn[ku] == 0) {
          t[ku] = t[ku] - R(3);
          text += " - " + Fmt(R(3), kTimeCode);
        }
        // A timed row adds its time and its dwell I(90+k); a row with no time adds only its dwell,
        // and only if its distance is zero.
        cycle = cycle + I(60 + k) + I(90 + k);
      } else if (IsZeroDistance(r.PosDist[ku])) {
        // A row that only dwells.
        cycle = cycle + I(90 + k);
      }
    } else if (!r.SpdTime[ku].empty()) {
      t[ku] = I(141 + k);
      text = Fmt(I(141 + k), kTimeCode);
      cycle = cycle + rt::ToNumber(r.SpdTime[ku]);
    }
    X(100 + k) = t[ku];
    QTNMAIN::StoreCalcResult(static_cast<int16_t>(100 + k), t[ku]);
    F(70 + k) = text;
  }
  I(15) = cycle;
  // The lines are cleared before the routine runs because each routine fills only some of them, so
  // nothing from an earlier pattern stays.
  for (int i = 290; i <= 314; ++i) F(i).clear();
  for (int k = 0; k <= 9; ++k) R(722 + k) = t[static_cast<std::size_t>(k)];
  if (QTNMAIN::gMechKind == 11)
    CalcFrmsLinear(t);
  else if (r.PatternKind == 0)
    CalcTrmsPosPtn(t);
  else
    CalcTrmsSpeedPtn(t);
  for (int i = 290; i <= 314; ++i)
    if (!F(i).empty()) F(i) = SqueezeBlanks(F(i));
  gFormulaStep = 11;
}

void CalcLoadRatio(double rated) {
  QTNMAIN::StoreCalcResult(14, rt::Div(X(35), rated) * 100);
  F(28) = "(" + Fmt(R(35), kTorqueCode) + "/" + Fmt(rated, kTorqueCode) + ")*100";
  gFormulaStep = 12;
}

int16_t RunTimeError() {
  for (int k = 0; k <= 9; ++k)
    if (R(100 + k) < 0) return 25;
  return 0;
}

void CalcCycleTime() {
  const MechRecord& r = Record();
  double sum = 0;
  for (int k = 0; k <= 9; ++k) {
    if (r.PatternKind != 0)
      sum = sum + I(141 + k) + I(121 + k) + I(131 + k);
    else
      sum = sum + I(60 + k) + I(90 + k);
  }
  I(15) = sum;
}

}  // namespace MSIZCAL
