/*
 * Works out the torque of the acceleration and deceleration parts of each of the ten segments of a
 * speed pattern. Each uses the segment's start speed X(70+k), end speed X(150+k) and part times
 * I(121+k) and I(131+k). Each torque is stored in X, with a rounded copy in R and a formula in F,
 * and is checked against the motor torque curve; any failure sets the result to 1 and failSpeed to
 * that part's speed. Other kinds then set R(10), R(11) and the peak R(32) with its segment. Kinds
 * 1 and 6 keep four direction families plus standstill holding torques, and they report segment 0.
 */
#include <cmath>
#include <optional>
#include <string>

#include "calc/pattern/pattern_common.h"
#include "calc/pattern/pattern_torques.h"
#include "calc/pattern/torque_curve.h"
#include "calc/state/pattern_state.h"
#include "runtime/fault.h"
#include "services/globals.h"
#include "services/units_master.h"

namespace MSIZCAL {

using namespace pattern;

namespace {

constexpr double kTorqueConst = 95500;

// Kinds 1 and 6: the inertia by the workpiece, the load torque by the case
// and the direction.
std::optional<LoadCase> VerticalPartCase(int force, int mass, int direction) {
  // A part with no direction fits no case, so its torque stays 0 and its text empty.
  if (direction == 0) return std::nullopt;
  const bool up = direction > 0;
  if (force == 0 && mass == 0) return LoadCase{142, up ? 168 : 170};
  if (force == 0 && mass == 1) return LoadCase{143, up ? 169 : 171};
  if (force == 1 && mass == 0) return LoadCase{142, up ? 176 : 178};
  if (force == 1 && mass == 1) return LoadCase{143, up ? 177 : 179};
  return std::nullopt;
}

struct Torque {
  double value = 0;
  std::string text;
};

// The torque of one part from n1 to n2 over time t, with its text.
Torque PartTorque(bool accelerating, bool vertical, const LoadCase& lc, double n1, double n2,
                  double t, const std::string& unitText) {
  const double J = X(lc.j), Jm = R(27), TL = X(lc.l);
  // Only the size of the change counts. Acceleration adds the inertia term to the load torque TL,
  // and deceleration subtracts it.
  const double dn = std::fabs(n1 - n2);
  Torque r;
  if (accelerating)
    r.value = rt::Div(dn * InertiaDriving(J, Jm), t * kTorqueConst) + TL;
  else
    r.value = TL - rt::Div(dn * InertiaBraking(J, Jm), t * kTorqueConst);
  const char* open = accelerating ? " {((" : (vertical ? " -{((" : "-{((");
  r.text = std::string(open) + InertiaText(Fmt(R(lc.j), kInertiaCode), accelerating) + " + " +
           Fmt(Jm, kInertiaCode) + ")*ABS((" + Fmt(QTNMAIN::Round3(n1), kSpeedCode) + ")-(" +
           Fmt(QTNMAIN::Round3(n2), kSpeedCode) + ")))/(" + unitText + Fmt(t, kTimeCode) + ")}" +
           "+(" + Fmt(R(lc.l), kTorqueCode) + ")";
  return r;
}

bool StoreAndCheck(int index, double value, int speedIndex) {
  X(index) = value;
  R(index) = QTNMAIN::Round3(value);
  // The check runs at the speed stored at speedIndex, and any nonzero answer from
  // CheckCurMotorTorque counts as a failure.
  return CheckCurMotorTorque(X(speedIndex), X(index), R(speedIndex)) != 0;
}

bool Raise(double& maximum, double value) {
  if (value > maximum) {
    maximum = value;
    return true;
  }
  return false;
}

}  // namespace

int16_t CalcSpeedPatternTorques(double& failSpeed, double& peakRow) {
  const MechRecord& r = Record();
  const SpdPatternWork& w = QTNMAIN::gSpdPattern;
  const int kind = QTNMAIN::gMechKind;
  const bool vertical = kind == 1 || kind == 6;
  const std::string unitText = UnitConstantText(r.UnitSystem);
  int16_t result = 0;
  double accMax = 0, decMax = 0;
  int accRow = 0, decRow = 0;
  std::array<double, 4> maxima{};  // kinds 1, 6: 180, 190, 200, 210 families
  std::array<double, 4> holding{};
  std::array<int16_t, 4> flags{};

  for (int k = 0; k <= 9; ++k) {
    const auto ku = static_cast<std::size_t>(k);
    const int force = r.SpdThrust[ku], mass = r.SpdMass[ku];
    double n1 = X(70 + k), n2 = X(150 + k);
    // A segment that reverses brakes to 0 and then accelerates from 0.
    const bool crossing = (n1 > 0 && n2 < 0) || (n1 < 0 && n2 > 0);
    const bool hasAcc = !w.gSpdAccTimeText[ku].empty();
    const bool hasDec = !w.gSpdDecTimeText[ku].empty();

    if (!vertical) {
      if (hasAcc) {
        const int dir = Sign(TextValue(r.SpdEnd[ku]));
        Torque a;
        if (auto lc = PartCase(kind, force, mass, dir, k))
          a = PartTorque(true, false, *lc, crossing ? 0 : n1, n2, I(121 + k), unitText);
        F(50 + k) = a.text;
        // Acceleration is checked at the speed it reaches, X(150+k); deceleration below is checked
        // at the speed it starts from, X(70+k).
        if (StoreAndCheck(80 + k, a.value, 150 + k)) failSpeed = R(150 + k), result = 1;
        if (Raise(accMax, std::fabs(R(80 + k)))) accRow = k;
      } else {
        // Zeroing the parts a segment lacks keeps values left from an earlier calculation out of
        // the maxima and the effective torque.
        X(80 + k) = R(80 + k) = 0;
      }
      if (hasDec) {
        const int dir = Sign(TextValue(r.SpdStart[ku]));
        Torque b;
        if (auto lc = PartCase(kind, force, mass, dir, k))
          b = PartTorque(false, false, *lc, n1, crossing ? 0 : n2, I(131 + k), unitText);
        F(60 + k) = b.text;
        if (StoreAndCheck(90 + k, b.value, 70 + k)) failSpeed = R(70 + k), result = 1;
        if (Raise(decMax, std::fabs(R(90 + k)))) decRow = k;
      } else {
        X(90 + k) = R(90 + k) = 0;
      }
      continue;
    }

    // Kinds 1 and 6: each part lands in the family of its own direction.
    if (hasAcc) {
      const int dir = Sign(w.gSpdEnd[ku]);
      Torque a;
      if (auto lc = VerticalPartCase(force, mass, dir))
        a = PartTorque(true, true, *lc, crossing ? 0 : n1, n2, I(121 + k), unitText);
      const bool up = dir > 0;
      if (dir != 0) F((up ? 200 : 220) + k) = a.text;
      // The torque goes to the family of its direction and 0 to the other. A direction of 0 stores
      // 0 in both and writes no text.
      if (StoreAndCheck(180 + k, up ? a.value : 0, 150 + k)) failSpeed = R(150 + k), result = 1;
      if (StoreAndCheck(200 + k, up ? 0 : a.value, 150 + k)) failSpeed = R(150 + k), result = 1;
      Raise(maxima[0], std::fabs(R(180 + k)));
      Raise(maxima[2], std::fabs(R(200 + k)));
    } else {
      X(180 + k) = R(180 + k) = X(200 + k) = R(200 + k) = 0;
    }
    if (hasDec) {
      const int dir = Sign(w.gSpdStart[ku]);
      Torque b;
      if (auto lc = VerticalPartCase(force, mass, dir))
        b = PartTorque(false, true, *lc, n1, crossing ? 0 : n2, I(131 + k), unitText);
      const bool up = dir > 0;
      if (dir != 0) F((up ? 210 : 230) + k) = b.text;
      if (StoreAndCheck(190 + k, up ? b.value : 0, 70 + k)) failSpeed = R(70 + k), result = 1;
      if (StoreAndCheck(210 + k, up ? 0 : b.value, 70 + k)) failSpeed = R(70 + k), result = 1;
      Raise(maxima[1], std::fabs(R(190 + k)));
      Raise(maxima[3], std::fabs(R(210 + k)));
    } else {
      X(190 + k) = R(190 + k) = X(210 + k) = R(210 + k) = 0;
    }
    // A standstill segment holds the load.
    const bool standstill =
        w.gSpdTime[ku] != 0 && IsZeroDistance(r.SpdStart[ku]) && IsZeroDistance(r.SpdEnd[ku]);
    // A segment counts as standing when it has a time and both its start and end distances are
    // zero.
    if (standstill) {
      int element = -1, standIndex = 0;
      if (force == 0 && mass == 0) element = 0, standIndex = 164;
      if (force == 0 && mass == 1) element = 1, standIndex = 165;
      if (force == 1 && mass == 0) element = 2, standIndex = 174;
      if (force == 1 && mass == 1) element = 3, standIndex = 175;
      if (element >= 0) {
        double held = std::fabs(R(standIndex));
        const auto e = static_cast<std::size_t>(element);
        // With the same value passed twice, MaxAfterFirst returns held and sets flags[e], so the
        // flag marks that case e occurred at least once.
        holding[e] = MaxAfterFirst(held, held, flags[e]);
      }
    }
  }

  if (!vertical) {
    R(10) = accMax;
    R(11) = decMax;
    // On a tie the deceleration maximum and its segment are reported.
    if (R(10) > R(11)) {
      R(32) = R(10);
      peakRow = accRow;
    } else {
      R(32) = R(11);
      peakRow = decRow;
    }
    return result;
  }
  R(28) = maxima[0];
  R(29) = maxima[1];
  R(30) = maxima[2];
  R(31) = maxima[3];
  const double p = R(28) >= R(29) ? R(28) : R(29);
  const double n = R(30) >= R(31) ? R(30) : R(31);
  double peak = p >= n ? p : n;
  // Only cases flagged by a standstill segment count, so an unused case's standstill torque cannot
  // raise the peak.
  const double h = MaxOfFlagged(holding[0], holding[1], holding[2], holding[3], flags);
  if (peak < h) peak = h;
  R(32) = peak;
  peakRow = 0;
  return result;
}

}  // namespace MSIZCAL
