/*
 * Helpers used by both the pattern-torque and the effective-torque steps. They fetch the current
 * record and compute the holding torques of kinds 0, 2 and 3, each of which writes R[303] and its
 * text F[278]. They also give the unit-constant text of torque formulas and pick the inertia and
 * load-torque result indexes a row uses through PartCase. The inertia functions and InertiaText
 * split the load inertia into the part behind the gear head's efficiency and the gear head's and
 * brake's own inertia, in numbers and in text alike.
 */
#include "calc/pattern/pattern_common.h"

#include "runtime/fault.h"
#include "runtime/number_text.h"
#include "runtime/text.h"
#include "services/comfjpn.h"
#include "services/units_master.h"

namespace MSIZCAL::pattern {

const MechRecord& Record() {
  const MechRecord* r = QTNMAIN::CurrentRecord();
  if (r == nullptr) rt::Raise(rt::kSubscriptOutOfRange, "No mechanism kind is current");
  return *r;
}

namespace {

// The divisor that turns force x length into the shown torque: mm to m for
// N·m, mm to cm for kgf·cm, in to ft for lbf·ft; twice that, as the texts
// take a diameter or the travel over 2·pi.
std::string HoldingDivisor() {
  // This only changes the text. Both holding torques always divide by 2000 in the arithmetic.
  switch (Record().UnitSystem) {
    case 1:
      return "20";
    case 2:
      return "24";
    default:
      return "2000";
  }
}

}  // namespace

double AxisHoldingTorque() {
  // th = X[0]/2000 × I[2] / 3.1416 / I[10] / R[68]. Example: X[0] = 10, I[2] = 100 and both
  // efficiencies 1 give about 0.159. R[303] gets it rounded; the caller gets the unrounded value.
  const double th = X(0) / 2000 * I(2) * (1 / 3.1416) * rt::Div(1, I(10)) * rt::Div(1, R(68));
  R(303) = QTNMAIN::Round3(th);
  F(278) = Fmt(I(2), "&HF005") + " * (" + Fmt(R(0), "&HF00D") + "/" + HoldingDivisor() +
           ") * (1/3.1416) * (1/" + Fmt(I(10), kEfficiencyPlainCode) + ") * (1/" +
           Fmt(R(68), kEfficiencyPlainCode) + ")";
  return th;
}

double RollHoldingTorque() {
  // The roll's torque is I[20]/2000 × I[19] × X[22] × X[23] / I[10]. The gear head efficiency
  // R[68] does not enter it.
  const double th = I(20) / 2000 * I(19) * X(22) * X(23) * rt::Div(1, I(10));
  R(303) = QTNMAIN::Round3(th);
  F(278) = Fmt(I(19), "&HF005") + " * (" + Fmt(I(20), "&HF001") + "/" + HoldingDivisor() + ") * (" +
           gRatioText + ") * " + gGearRatioText + " * (1/" + Fmt(I(10), kEfficiencyPlainCode) + ")";
  return th;
}

std::string UnitConstantText(int16_t unitSystem) {
  switch (unitSystem) {
    case 0:
      return rt::Format(9.55, "0.00") + "*10000*";
    case 1:
      return rt::Format(3.75, "0.00") + "*10000*";
    case 2:
      return rt::Format(307.241, "0.000") + "*";
    default:
      return "";
  }
}

double TextValue(const std::string& text) {
  return COMFJPN::ValJ(text);
}

// Kinds 0 and 2 pick the case by both flags. Inclined kind 7 picks it by the workpiece flag and
// the direction's sign, and a direction of 0 gives none. Level kind 7 falls through to the
// workpiece rule of kinds 4 and 5. Kind 10's load torque index is 330 + k.
std::optional<LoadCase> PartCase(int kind, int force, int mass, int direction, int k) {
  switch (kind) {
    case 0:
    case 2:
      if (force == 0 && mass == 0) return LoadCase{142, 144};
      if (force == 1 && mass == 0) return LoadCase{142, 145};
      if (force == 0 && mass == 1) return LoadCase{143, 146};
      if (force == 1 && mass == 1) return LoadCase{143, 147};
      return std::nullopt;
    case 3:
      return LoadCase{7, 9};
    case 7:
      if (I(100) != 0) {
        if (mass == 0 && direction > 0) return LoadCase{142, 145};
        if (mass == 0 && direction < 0) return LoadCase{142, 144};
        if (mass == 1 && direction > 0) return LoadCase{143, 147};
        if (mass == 1 && direction < 0) return LoadCase{143, 146};
        return std::nullopt;
      }
      [[fallthrough]];
    case 4:
    case 5:
      if (mass == 0) return LoadCase{142, 172};
      if (mass == 1) return LoadCase{143, 173};
      return std::nullopt;
    case 10:
      return LoadCase{7, 330 + k};
    default:
      return std::nullopt;
  }
}

namespace {

// The gear head's and the brake's own inertia where the gear head's
// efficiency changes anything, else 0.
double OwnInertiaBehindGear() {
  const double own = R(57) + R(58);
  // The own inertias are separated only when the gear head efficiency R[68] differs from 1.
  return R(68) != 1 ? own : 0;
}

}  // namespace

double InertiaDriving(double j, double jm) {
  const double e = I(10) * R(68), own = OwnInertiaBehindGear();
  if (own == 0) return rt::Div(j, e) + jm;
  // Example: j = 10, own = 2, I[10] = 0.9, R[68] = 0.8, jm = 1 gives 8/0.72 + 2/0.9 + 1 ≈ 14.33.
  return rt::Div(j - own, e) + rt::Div(own, I(10)) + jm;
}

double InertiaBraking(double j, double jm) {
  const double e = I(10) * R(68), own = OwnInertiaBehindGear();
  if (own == 0) return j * e + jm;
  return (j - own) * e + own * I(10) + jm;
}

std::string InertiaText(const std::string& jText, bool driving) {
  const std::string e = Fmt(I(10), kEfficiencyPlainCode),
                    both = e + "*" + Fmt(R(68), kEfficiencyPlainCode);
  const double own = OwnInertiaBehindGear();
  // Follows the same split as InertiaDriving and InertiaBraking, so the text matches the number.
  if (own == 0) return jText + (driving ? "/(" + both + ")" : "*" + both);
  const std::string o = Fmt(own, kInertiaCode);
  const std::string beyond = "(" + jText + " - " + o + ")";
  return driving ? beyond + "/(" + both + ") + " + o + "/" + e
                 : beyond + "*" + both + " + " + o + "*" + e;
}

}  // namespace MSIZCAL::pattern
