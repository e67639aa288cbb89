#pragma once
// Helpers the pattern-torque and effective-torque steps share: the record
// under calculation, short names for the arrays, and the texts of numbers.
#include <cstdint>
#include <optional>
#include <string>

#include "calc/state/calc_arrays.h"
#include "calc/state/calc_context.h"
#include "calc/state/row_texts.h"
#include "data/mech_record.h"

namespace MSIZCAL::pattern {

// The record of the current kind; a calculation without one is a fault.
const MechRecord& Record();

using arrays::F;
using arrays::I;
using arrays::R;
using arrays::X;

inline std::string Fmt(double value, const char* code) {
  return FormatCalcValue(value, code);
}

// Quantity codes of the formula texts.
inline constexpr const char* kTorque = "&HF006";
inline constexpr const char* kInertia = "&HF017";
inline constexpr const char* kTime = "&HF003";
inline constexpr const char* kSpeed = "&HF00A";
inline constexpr const char* kEfficiency = "&H0300";

// The unit constant of the torque texts by unit system: the values are always
// computed with 95500, the texts show the record's units.
std::string UnitConstantText(int16_t unitSystem);

// The holding torques the effective torque counts while the load stands: of
// kinds 0 and 2 against the external force, of kind 3 against the roll's
// tension. Each writes R[303] and its text F[278] (in the record's units) and
// returns the unrounded torque.
double AxisHoldingTorque();
double RollHoldingTorque();

// A record text read as a number; empty or not a number gives 0.
double TextValue(const std::string& text);

// Direction of travel: +1, -1, or 0 when it cannot be told.
inline int Sign(double v) {
  return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

// Load inertia j and load torque l (result indexes) of a row or part.
struct LoadCase {
  int j = 0;
  int l = 0;
};

// The case of a row or part of the kinds other than 1 and 6 by its force and
// workpiece flags; `direction` is the sign of its travel (kind 7 on an
// incline). None for flags or a direction that fit no case and for kinds
// without a rule.
std::optional<LoadCase> PartCase(int kind, int force, int mass, int direction, int k);

// The efficiency between the load and the motor that the torques of the
// pattern apply to the load inertia: the mechanism's I[10] times the gear
// head's R[68] (1 without gear head), as the load torques take them.
double LoadEfficiency();
// Its text "e*g" (the gear head's 1.000 without one, as the load torques
// show it), in brackets where it divides: J/(e*g).
std::string LoadEfficiencyText(bool divides);

// (J / e + Jm) with the efficiency dividing, (J * e + Jm) with it multiplying.
double InertiaDriving(double j, double e, double jm);
double InertiaBraking(double j, double e, double jm);

}  // namespace MSIZCAL::pattern
