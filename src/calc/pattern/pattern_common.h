#pragma once
// Helpers the pattern-torque and effective-torque steps share: the record
// under calculation, short names for the arrays, and the texts of numbers.
#include <cstdint>
#include <optional>
#include <string>

#include "calc/state/calc_arrays.h"
#include "calc/state/calc_context.h"
#include "calc/state/quantity_codes.h"
#include "calc/state/row_texts.h"
#include "data/mech_record.h"

namespace MSIZCAL::pattern {

// The record of the current kind; a calculation without one is a fault.
const MechRecord& Record();

using arrays::F;
using arrays::I;
using arrays::R;
using arrays::X;

inline std::string Fmt(double value, const std::string& code) {
  return FormatCalcValue(value, code);
}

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

// The inertia the motor moves, J / e + Jm while it drives the load and
// J * e + Jm while the load gives its energy back, for the load inertia j at
// the motor shaft and the motor's jm. The efficiency e is the mechanism's
// I[10] times the gear head's R[68] (1 without gear head), as the load
// torques take them; the gear head's and the brake's own inertia (R[57],
// R[58]), which turn with the motor shaft, pass the mechanism's alone.
double InertiaDriving(double j, double jm);
double InertiaBraking(double j, double jm);
// The load part of that term with the text jText of j: "J/(e*g)" or "J*e*g"
// (the gear head's 1.000 without one, as the load torques show it), and with
// a gear head behind the own inertias Jo "(J - Jo)/(e*g) + Jo/e" or
// "(J - Jo)*e*g + Jo*e".
std::string InertiaText(const std::string& jText, bool driving);

}  // namespace MSIZCAL::pattern
