/*
 * Judges a mechanism record's inputs before a run and converts the positioning acceleration
 * between the stored metric text and the inch display. CheckCalculateInputs picks a check by kind,
 * and each check stops at its first failure. ShownAcceleration and PatternSolvedWithAcceleration
 * both use AccelerationInInches, so the box's text and the solved value are compared in one unit.
 */
#include "ui/main/calculate_checks.h"

#include <string>

#include "calc/state/calc_errors.h"
#include "data/mech_record.h"
#include "runtime/number_text.h"
#include "runtime/text.h"
#include "services/units_master.h"

namespace uimain {

namespace {

constexpr int32_t kNotANumber = 2002;
constexpr int32_t kBothZero = 2163;        // kind 10: parameters 1 and 4 both 0
constexpr int32_t kFirstPairOrder = 2174;  // winding: p[1] >= p[0], then 2175, 2176
constexpr int32_t kNoTorqueControl = 2191;
// Amplifier series Id 2 in its normal variant: no torque control.
constexpr int16_t kPositioningOnlyAmpCode = 259;

// The parameter texts read as numbers; false when one is not a number.
template <std::size_t N>
bool Numbers(const MechRecord& r, const int (&index)[N], double (&value)[N]) {
  // Every listed text must parse; the first one that does not stops the loop and leaves the later
  // values unset.
  for (std::size_t i = 0; i < N; ++i)
    if (!rt::ParseLocaleNumber(r.ParamText[static_cast<std::size_t>(index[i])], value[i]))
      return false;
  return true;
}

CalculateInputCheck Fail(int32_t number, bool calcError = false) {
  return CalculateInputCheck{number, calcError};
}

CalculateInputCheck CheckSpeedAxis(const MechRecord& r) {
  double p[2];
  if (!Numbers(r, {1, 4}, p)) return Fail(kNotANumber);
  if (p[0] == 0 && p[1] == 0) return Fail(kBothZero);
  // Each of the ten speed segments is checked only when its start and end texts are both
  // non-blank; a half-filled segment is skipped.
  for (std::size_t k = 0; k < 10; ++k) {
    const std::string start = rt::Trim(r.SpdStart[k]), end = rt::Trim(r.SpdEnd[k]);
    if (start.empty() || end.empty()) continue;
    double s = 0, e = 0;
    if (!rt::ParseLocaleNumber(start, s) || !rt::ParseLocaleNumber(end, e))
      return Fail(kNotANumber);
    // A segment whose SpdMass is 1 and that starts and ends at speed 0 reports a calculation error
    // instead of a text number.
    if (r.SpdMass[k] == 1 && s == 0 && e == 0) return Fail(MSIZCAL::kErrStandstillWorkpiece, true);
  }
  return {};
}

CalculateInputCheck CheckWinding(const MechRecord& r) {
  double p[6];
  if (!Numbers(r, {0, 1, 2, 3, 4, 5}, p)) return Fail(kNotANumber);
  for (int pair = 0; pair < 3; ++pair)
    if (p[2 * pair + 1] >= p[2 * pair]) return Fail(kFirstPairOrder + pair);
  if (r.AmpCode == kPositioningOnlyAmpCode) return Fail(kNoTorqueControl);
  return {};
}

}  // namespace

CalculateInputCheck CheckCalculateInputs(const MechRecord& record, int16_t kind) {
  if (kind == 10) return CheckSpeedAxis(record);
  if (kind == 8 || kind == 9) return CheckWinding(record);
  return {};
}

bool AccelerationInInches(const MechRecord& record, int16_t kind) {
  return record.UnitSystem == 2 && kind != 4;
}

std::string ShownAcceleration(const MechRecord& record, int16_t kind) {
  if (!AccelerationInInches(record, kind)) return record.PosAccuracy;
  std::string text = rt::Format(rt::LocaleVal(record.PosAccuracy) / 25.4, "#####0.000");
  QTNMAIN::RightAlign(11, text);
  return text;
}

bool PatternSolvedWithAcceleration(const MechRecord& record, int16_t kind,
                                   const std::string& shown) {
  double value = 0;
  if (!rt::ParseLocaleNumber(rt::Trim(shown), value)) return false;
  double solved = QTNMAIN::SolvedAcceleration(record);
  if (AccelerationInInches(record, kind)) solved /= 25.4;
  // Both values are formatted to three decimals before the comparison, so 1.2344 shown and 1.2341
  // solved are equal at 1.234.
  return rt::Format(value, "0.000") == rt::Format(solved, "0.000");
}

}  // namespace uimain
