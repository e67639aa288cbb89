#include <cmath>
#include <optional>
#include <string>

#include "calc/pattern/pattern_common.h"
#include "calc/pattern/pattern_torques.h"
#include "calc/pattern/torque_curve.h"
#include "calc/state/pattern_state.h"
#include "runtime/fault.h"
#include "runtime/number_text.h"
#include "services/globals.h"
#include "services/units_master.h"

namespace MSIZCAL {

using namespace pattern;

namespace {

constexpr double kTorqueConst = 95500;  // 9.55 x 10000: kg cm2, r/min, s to N m

// The case of a row of the kinds other than 1 and 6; the sign of the distance
// is the direction (uphill above 0 on an incline).
std::optional<LoadCase> RowCase(int kind, const MechRecord& r, int k) {
  const auto ku = static_cast<std::size_t>(k);
  return PartCase(kind, r.PosThrust[ku], r.PosMass[ku], Sign(TextValue(r.PosDist[ku])), k);
}

// The vertical kinds: the case by the flags, with the load torque of each
// direction, the standstill torque and the element of the holding flag list.
struct VerticalCase {
  int j = 0;
  int up = 0;
  int down = 0;
  int standstill = 0;
  int element = 0;
};

std::optional<VerticalCase> VerticalRowCase(int force, int mass) {
  if (force == 0 && mass == 0) return VerticalCase{142, 168, 170, 164, 0};
  if (force == 0 && mass == 1) return VerticalCase{143, 169, 171, 165, 1};
  if (force == 1 && mass == 0) return VerticalCase{142, 176, 178, 174, 2};
  if (force == 1 && mass == 1) return VerticalCase{143, 177, 179, 175, 3};
  return std::nullopt;
}

// 0: the row starts from standstill; 1: it runs on from a slower row and
// accelerates; 2: it runs on from a row at least as fast and slows down (or
// keeps the speed). Feed speeds that are not numbers count as a start from
// standstill.
int StartState(const MechRecord& r, int k) {
  if (k == 0 || r.PosRunOn[static_cast<std::size_t>(k - 1)] != 1) return 0;
  double now = 0, before = 0;
  const std::string& a = r.PosSpeed[static_cast<std::size_t>(k)];
  const std::string& b = r.PosSpeed[static_cast<std::size_t>(k - 1)];
  if (IsEmptyText(a) || IsEmptyText(b)) return 0;
  if (!rt::ParseLocaleNumber(a, now) || !rt::ParseLocaleNumber(b, before)) return 0;
  return now > before ? 1 : 2;
}

struct Torque {
  double value = 0;
  std::string text;
};

class RowTorques {
 public:
  RowTorques(const std::string& unitText, bool vertical) : c_(unitText), vertical_(vertical) {}

  Torque Acceleration(int k, int state, int j, int l, bool trailingBlank) const {
    const double J = X(j), Jm = R(27), N = X(70 + k), Np = X(69 + k);
    const double ta = I(70 + k), TL = X(l);
    const std::string sJ = Fmt(R(j), kInertiaCode), sJm = Fmt(Jm, kInertiaCode),
                      sN = Fmt(R(70 + k), kSpeedCode), sNp = Fmt(R(69 + k), kSpeedCode),
                      sta = Fmt(ta, kTimeCode), sTL = Fmt(R(l), kTorqueCode);
    Torque t;
    switch (state) {
      case 0:
        t.value = rt::Div(InertiaDriving(J, Jm) * N, ta * kTorqueConst) + TL;
        t.text = " {((" + InertiaText(sJ, true) + " + " + sJm + ")*" + sN + ")/(" + c_ + sta +
                 ")}" + " + (" + sTL + ")";
        break;
      case 1:
        t.value = rt::Div(InertiaDriving(J, Jm) * (N - Np), ta * kTorqueConst) + TL;
        t.text = " {((" + InertiaText(sJ, true) + " + " + sJm + ")*(" + sN + " - " + sNp + "))/(" +
                 c_ + sta + ")}" + " + (" + sTL + ")";
        break;
      default:
        t.value = TL - rt::Div((Np - N) * InertiaBraking(J, Jm), ta * kTorqueConst);
        t.text = Prefix() + InertiaText(sJ, false) + " + " + sJm + ")*(" + sNp + " - " + sN +
                 "))/(" + c_ + sta + (trailingBlank ? ")} " : ")}") + " + (" + sTL + ")";
        break;
    }
    return t;
  }

  Torque Deceleration(int k, int j, int l) const {
    const double J = X(j), Jm = R(27), N = X(70 + k), td = I(80 + k), TL = X(l);
    Torque t;
    t.value = TL - rt::Div(InertiaBraking(J, Jm) * N, td * kTorqueConst);
    t.text = Prefix() + InertiaText(Fmt(R(j), kInertiaCode), false) + " + " +
             Fmt(Jm, kInertiaCode) + ")*" + Fmt(R(70 + k), kSpeedCode) + ")/(" + c_ +
             Fmt(td, kTimeCode) + ")}" + " + (" + Fmt(R(l), kTorqueCode) + ")";
    return t;
  }

 private:
  std::string Prefix() const { return vertical_ ? " -{((" : "-{(("; }
  std::string c_;
  bool vertical_;
};

// Stores a torque, rounds it into R and checks it at the row's speed.
bool StoreAndCheck(int index, double value, int k) {
  X(index) = value;
  R(index) = QTNMAIN::Round3(value);
  return CheckCurMotorTorque(X(70 + k), X(index), R(70 + k)) != 0;
}

// Replaces a maximum only by a strictly greater value.
bool Raise(double& maximum, double value) {
  if (value > maximum) {
    maximum = value;
    return true;
  }
  return false;
}

int16_t OtherKinds(const MechRecord& r, int kind, double& failSpeed, double& peakRow) {
  const RowTorques torques(UnitConstantText(r.UnitSystem), false);
  int16_t result = 0;
  double accMax = 0, decMax = 0;
  int accRow = 0, decRow = 0;
  for (int k = 0; k <= 9; ++k) {
    const auto ku = static_cast<std::size_t>(k);
    if (I(70 + k) <= 0) {
      // A row without acceleration moves nothing; the rows recorded with the
      // maxima stay, so that the peak row is the row of the peak.
      X(80 + k) = R(80 + k) = X(90 + k) = R(90 + k) = 0;
      continue;
    }
    const int state = StartState(r, k);
    const std::optional<LoadCase> lc = RowCase(kind, r, k);
    const bool runsOn = r.PosRunOn[ku] == 1;
    // A row that fits no load case has no torque of its own.
    Torque acc, dec;
    if (lc) {
      acc = torques.Acceleration(k, state, lc->j, lc->l, false);
      if (!runsOn) dec = torques.Deceleration(k, lc->j, lc->l);
    }
    F(50 + k) = acc.text;
    if (StoreAndCheck(80 + k, acc.value, k)) failSpeed = R(70 + k), result = 1;
    F(60 + k) = dec.text;
    if (StoreAndCheck(90 + k, dec.value, k)) failSpeed = R(70 + k), result = 1;

    // A row that slows down from the row before counts with the decelerations.
    const double a = std::fabs(R(80 + k));
    if (state == 2) {
      if (Raise(decMax, a)) decRow = k;
    } else {
      if (Raise(accMax, a)) accRow = k;
    }
    if (Raise(decMax, std::fabs(R(90 + k)))) decRow = k;
  }
  R(10) = accMax;
  R(11) = decMax;
  if (accMax > decMax) {
    R(32) = accMax;
    peakRow = accRow;
  } else {
    R(32) = decMax;
    peakRow = decRow;
  }
  return result;
}

int16_t VerticalKinds(const MechRecord& r, double& failSpeed, double& peakRow) {
  const RowTorques torques(UnitConstantText(r.UnitSystem), true);
  const PosPatternWork& w = QTNMAIN::gPosPattern;
  int16_t result = 0;
  double posAcc = 0, posDec = 0, negAcc = 0, negDec = 0;
  std::array<double, 4> holding{};
  std::array<int16_t, 4> flags{};
  for (int k = 0; k <= 9; ++k) {
    const auto ku = static_cast<std::size_t>(k);
    const int state = StartState(r, k);
    const std::optional<VerticalCase> vc = VerticalRowCase(r.PosThrust[ku], r.PosMass[ku]);
    const bool runsOn = r.PosRunOn[ku] == 1;
    const double d = I(160 + k);
    if (d != 0) {
      const bool up = d > 0;
      const int accIndex = up ? 180 : 200, decIndex = up ? 190 : 210;
      const int accText = up ? 200 : 220, decText = up ? 210 : 230;
      Torque acc, dec;
      if (vc) {
        const int l = up ? vc->up : vc->down;
        acc = torques.Acceleration(k, state, vc->j, l, up && l == 177);
        if (!runsOn) dec = torques.Deceleration(k, vc->j, l);
      }
      F(accText + k) = acc.text;
      F(decText + k) = dec.text;
      if (StoreAndCheck(accIndex + k, acc.value, k)) failSpeed = R(70 + k), result = 1;
      if (StoreAndCheck(decIndex + k, dec.value, k)) failSpeed = R(70 + k), result = 1;
      double& accMax = up ? posAcc : negAcc;
      double& decMax = up ? posDec : negDec;
      const double a = std::fabs(R(accIndex + k));
      Raise(state == 2 ? decMax : accMax, a);
      Raise(decMax, std::fabs(R(decIndex + k)));
      // The other direction's family is cleared with its texts.
      const int otherAcc = up ? 200 : 180, otherDec = up ? 210 : 190;
      X(otherAcc + k) = R(otherAcc + k) = X(otherDec + k) = R(otherDec + k) = 0;
      F((up ? 220 : 200) + k).clear();
      F((up ? 230 : 210) + k).clear();
    } else {
      for (int base : {180, 190, 200, 210}) X(base + k) = R(base + k) = 0;
    }
    // A row that stands for a dwell holds the load.
    const bool dwell =
        w.gPosDwell[ku] != 0 && !(w.gPosDist[ku] == 0 && w.gPosDecColor[ku] == 16777215);
    if (dwell && vc) {
      double held = std::fabs(R(vc->standstill));
      auto e = static_cast<std::size_t>(vc->element);
      holding[e] = MaxAfterFirst(held, held, flags[e]);
    }
  }
  R(28) = posAcc;
  R(29) = posDec;
  R(30) = negAcc;
  R(31) = negDec;
  double positive = R(28);
  if (positive < R(29)) positive = R(29);
  double negative = R(30);
  if (negative < R(31)) negative = R(31);
  double peak = positive >= negative ? positive : negative;
  const double hold = MaxOfFlagged(holding[0], holding[1], holding[2], holding[3], flags);
  if (peak < hold) peak = hold;
  R(32) = peak;
  peakRow = 0;
  return result;
}

}  // namespace

double MaxAfterFirst(double& value, double& other, int16_t& flag) {
  double result = value;
  if (flag == 1 && other > value) result = other;
  flag = 1;
  return result;
}

double MaxOfFlagged(double& a, double& b, double& c, double& d, std::array<int16_t, 4>& flags) {
  double running = flags[0] == 1 ? a : 0;
  if (flags[1] == 1 && running < b) running = b;
  if (flags[2] == 1 && running < c) running = c;
  if (flags[3] == 1 && running < d) running = d;
  return running;
}

int16_t CalcPositioningTorques(double& failSpeed, double& peakRow) {
  const MechRecord& r = Record();
  const int kind = QTNMAIN::gMechKind;
  if (kind == 1 || kind == 6) return VerticalKinds(r, failSpeed, peakRow);
  return OtherKinds(r, kind, failSpeed, peakRow);
}

}  // namespace MSIZCAL
