#include "calc/linear/linear_steps.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "calc/state/formula_utils.h"
#include "calc/state/quantity_codes.h"
#include "calc/state/step_access.h"
#include "runtime/index.h"

namespace MSIZCAL {

int16_t gLinLastRow = -1;
std::array<double, 10> gLinRowForce{};

// Brings both globals back to their empty state, so no row forces from an earlier run carry over.
void ResetLinearSteps() {
  gLinLastRow = -1;
  gLinRowForce.fill(0);
}

using namespace steps;

namespace {

using rt::U;

// A row takes part in the mass ratio and the row forces when its distance
// (positioning) or end-speed (speed pattern) text is given.
bool RowPresent(const MechRecord& r, int k) {
  const std::string& text = r.PatternKind == 0 ? r.PosDist[U(k)] : r.SpdEnd[U(k)];
  return !rt::Trim(text).empty();
}

int16_t MassFlag(const MechRecord& r, int k) {
  return r.PatternKind == 0 ? r.PosMass[U(k)] : r.SpdMass[U(k)];
}

int16_t ForceFlag(const MechRecord& r, int k) {
  return r.PatternKind == 0 ? r.PosThrust[U(k)] : r.SpdThrust[U(k)];
}

std::string Paren(double value, const std::string& code) {
  std::string text = Fmt(value, code);
  return ParenIfNegative(text);
}

// The speed of a positioning row's predecessor when that row runs on into
// it, else 0: the speed the row starts from.
double RunOnStartSpeed(const MechRecord& r, int k) {
  if (r.PatternKind == 0 && k > 0 && r.PosRunOn[U(k - 1)] == 1) return LinRowSpeed(k - 1, false);
  return 0;
}

}  // namespace

void SetLinLastRow() {
  const MechRecord& r = Record();
  // Starts at 9 for the case where all ten rows are filled. The first empty row k sets k - 1, so
  // an empty row 0 gives -1 and every later row loop runs zero times.
  gLinLastRow = 9;
  for (int k = 0; k <= 9; ++k) {
    const std::string& text = r.PatternKind == 0 ? r.PosDist[U(k)] : r.SpdStart[U(k)];
    if (rt::Trim(text).empty()) {
      gLinLastRow = static_cast<int16_t>(k - 1);
      return;
    }
  }
}

double LinParam(int n) {
  return rt::ToNumber(rt::Trim(rt::At(Record().ParamText, n)));
}

double LinRowSpeed(int k, bool fallSubstitute) {
  const MechRecord& r = Record();
  // I(50 + k) is divided by 1000 and by 60: 60000 gives 1 m/s.
  if (r.PatternKind == 0) return I(50 + k) / 1000 / 60;
  double v = I(101 + k);
  // A negative rise speed takes I(111 + k) only when fallSubstitute is set.
  if (fallSubstitute && v < 0) v = I(111 + k);
  v = v / 1000 / 60;
  // Unit system 2 scales by 25.4 * 12 / 1000 = 0.3048, so 1 becomes 0.3048.
  if (r.UnitSystem == 2) v = v / 1000 * 25.4 * 12;
  return v;
}

LinSegmentSpeeds LinSegSpeeds(int k) {
  // The record's speed texts are metric in every unit system (mm/min after
  // the unit's factor); the working texts of the split hold the speed change
  // of a segment, not the speeds it runs at, and inch units.
  const MechRecord& r = Record();
  auto metric = [&](const std::string& text) {
    const std::string t = rt::Trim(text);
    return t.empty() ? 0.0 : ScaleByUnitCode(rt::ToNumber(t), r.SpdSpeedUnit) / 60000;
  };
  const double s = metric(r.SpdStart[U(k)]), e = metric(r.SpdEnd[U(k)]);
  // Only two nonzero speeds of the same sign keep one direction; otherwise acceleration starts at
  // 0 and deceleration ends at 0. Example: texts scaling to 6000 and -3000 give s 0.1, e -0.05,
  // then accTo 0.05, accFrom 0, decFrom 0.1, decTo 0, top 0.1.
  const bool oneWay = s * e > 0;
  LinSegmentSpeeds v;
  v.accTo = std::fabs(e);
  v.accFrom = oneWay ? std::fabs(s) : 0;
  v.decFrom = std::fabs(s);
  v.decTo = oneWay ? std::fabs(e) : 0;
  v.top = std::max(std::fabs(s), std::fabs(e));
  return v;
}

int16_t ChkLinearSpeed(int16_t maxSpeed) {
  for (int k = 0; k <= 9; ++k) {
    // All ten slots are cleared first, so rows past gLinLastRow and rows after a failing one read
    // 0.
    R(341 + k) = 0;
    X(341 + k) = 0;
    F(315 + k).clear();
  }
  for (int k = 0; k <= gLinLastRow; ++k) {
    // A speed segment is judged at the highest speed it reaches.
    const double v = Record().PatternKind == 0 ? LinRowSpeed(k, true) : LinSegSpeeds(k).top;
    R(341 + k) = v;
    X(341 + k) = v;
    F(315 + k) = Fmt(v, kLinSpeedCode);
    // The check stops at the first row above maxSpeed; a speed equal to it passes.
    if (v > maxSpeed) return 0;
  }
  return -1;
}

int16_t CalcLinearMassRatio(const MotorRecord& motor) {
  const MechRecord& r = Record();
  const double p0 = LinParam(0), p1 = LinParam(1), m = motor.MotorInertia;
  // r0 leaves the workpiece mass p1 out, and r1 includes it.
  const double r0 = rt::Div(p0, m), r1 = rt::Div(p0 + p1, m);
  // One present row with the workpiece makes the ratio with workpiece the one
  // that is judged.
  for (int k = 0; k <= 9; ++k) {
    if (!RowPresent(r, k)) continue;
    const int16_t flag = MassFlag(r, k);
    // A row with flag 0 sets the judged values, but the loop goes on, so a later row with flag 1
    // replaces them. Other flags, or no present row, leave R(745) and R(361) unchanged.
    if (flag == 0) {
      R(745) = QTNMAIN::Round3(p0);
      R(361) = QTNMAIN::Round3(r0);
    } else if (flag == 1) {
      R(745) = QTNMAIN::Round3(p0 + p1);
      R(361) = QTNMAIN::Round3(r1);
      break;
    }
  }
  WriteResult(359, r0);
  F(325) = Fmt(p0, kMassCode) + " / " + Fmt(m, kMassCode);
  WriteResult(360, r1);
  F(723) = "(" + Fmt(p0, kMassCode) + " + " + Fmt(p1, kMassCode) + ")" + " / " + Fmt(m, kMassCode);
  // The rounded judged ratio is compared, so a ratio equal to AllowInertiaRatio passes.
  return R(361) > motor.AllowInertiaRatio ? 0 : -1;
}

int16_t CalcLinearMass(const MotorRecord& motor) {
  const double p0 = LinParam(0), p1 = LinParam(1), m = motor.MotorInertia;
  WriteResult(362, m + p0);
  F(326) = Fmt(p0, kMassCode) + " + " + Fmt(m, kMassCode);
  WriteResult(363, p1 + p0 + m);
  F(327) = Fmt(p0, kMassCode) + " + " + Fmt(p1, kMassCode) + " + " + Fmt(m, kMassCode);
  return -1;
}

int16_t CalcLinearForce(const MotorRecord& motor) {
  const MechRecord& r = Record();
  gLinRowForce.fill(0);
  const double fa = motor.AttractTerm, g = R(59);
  const double p2 = LinParam(2), p3 = LinParam(3), p4 = LinParam(4);
  // Example: g 9.8, R(362) 10, fa 0, p4 0.1 give base0 9.8; with p3 5 and p2 2, R(364) is 14.8 and
  // R(365) 16.8.
  const double base0 = (g * R(362) + fa) * p4, base1 = (g * R(363) + fa) * p4;
  WriteResult(364, base0 + p3);
  WriteResult(365, base0 + p2 + p3);
  WriteResult(428, base1 + p3);
  WriteResult(429, base1 + p2 + p3);

  // The gravitational and inch texts show the mass without g: their mass unit
  // weighs one force unit (kg and kgf, lb and lbf).
  const std::string gText = r.UnitSystem == 0 ? "*" + Fmt(g, kAccelCode) : std::string();
  const auto bracket = [&](double m) {
    return Fmt(p4, kPlainCode) + "*(" + Fmt(m, kMassCode) + gText + "+" + Fmt(fa, kForceCode) + ")";
  };
  const std::string tail = "+" + Fmt(p3, kForceCode);
  const std::string ext = "+" + Paren(p2, kForceCode);
  F(328) = bracket(R(362)) + tail;
  F(329) = bracket(R(362)) + ext + tail;
  F(408) = bracket(R(363)) + tail;
  F(409) = bracket(R(363)) + ext + tail;

  for (int k = 0; k <= 9; ++k) {
    if (!RowPresent(r, k)) continue;
    const bool force = ForceFlag(r, k) != 0;
    const int16_t mass = MassFlag(r, k);
    // Mass flag 0 takes the pair without the workpiece, flag 1 the pair with it, and the force
    // flag picks the case that adds p2. Any other mass flag leaves the row at 0.
    if (mass == 0)
      gLinRowForce[U(k)] = force ? R(365) : R(364);
    else if (mass == 1)
      gLinRowForce[U(k)] = force ? R(429) : R(428);
  }
  // The maximum runs over all ten entries, with absent rows counting as 0.
  gMaxLoadTorque = gLinRowForce[0];
  for (double f : gLinRowForce)
    if (f > gMaxLoadTorque) gMaxLoadTorque = f;
  return -1;
}

int16_t CalcLinearAccel(int16_t variant, const MotorRecord& /*motor*/, int resultBase,
                        int textBase) {
  const MechRecord& r = Record();
  // Time inputs start at 70 or 80 for positioning and at 121 or 131 for speed segments, one per
  // row k.
  const int timeBase = r.PatternKind == 0 ? (variant == 0 ? 70 : 80) : (variant == 0 ? 121 : 131);
  for (int i = 0; i <= 9; ++i) {
    WriteResult(resultBase + i, 0);
    F(textBase + i).clear();
  }
  for (int k = 0; k <= gLinLastRow; ++k) {
    const double t = I(timeBase + k);
    double start = 0, end = 0;
    if (r.PatternKind != 0) {
      const LinSegmentSpeeds v = LinSegSpeeds(k);
      start = variant == 0 ? v.accFrom : v.decFrom;
      end = variant == 0 ? v.accTo : v.decTo;
    } else if (variant == 0) {
      start = RunOnStartSpeed(r, k);
      end = LinRowSpeed(k, false);
    } else {
      start = LinRowSpeed(k, true);
    }
    // A zero time gives 0 and no text. Example: end 1 m/s, start 0, t 0.2 s give 5.
    const double a = t == 0 ? 0.0 : std::fabs((end - start) / t);
    WriteResult(resultBase + k, a);
    if (a != 0)
      F(textBase + k) = "|(" + Fmt(end, kLinSpeedCode) + "-" + Fmt(start, kLinSpeedCode) + ")/" +
                        Fmt(t, kTimeCode) + "|";
  }
  return -1;
}

int16_t CalcLinearThrust(int16_t variant, const MotorRecord& /*motor*/,
                         const std::array<int16_t, 11>& massFlags,
                         const std::array<int16_t, 11>& forceFlags, int accelBase, int thrustBase,
                         int textBase, int peakIndex) {
  const MechRecord& r = Record();
  const double p5 = LinParam(5);
  for (int i = 0; i <= 9; ++i) {
    WriteResult(thrustBase + i, 0);
    F(textBase + i).clear();
  }
  WriteResult(peakIndex, 0);
  double peak = 0;
  for (int k = 0; k <= gLinLastRow; ++k) {
    const bool workpiece = massFlags[U(k)] != 0, force = forceFlags[U(k)] != 0;
    // Masses and forces come from X, the unrounded values.
    double m = workpiece ? X(363) : X(362);
    const double f = workpiece ? (force ? X(429) : X(428)) : (force ? X(365) : X(364));
    int16_t d = variant;
    // A row entered from a running predecessor brakes when it is slower.
    if (r.PatternKind == 0 && k > 0 && r.PosRunOn[U(k - 1)] == 1) {
      const double here = rt::ToNumber(rt::Trim(r.PosSpeed[U(k)]));
      const double before = rt::ToNumber(rt::Trim(r.PosSpeed[U(k - 1)]));
      // Equal speeds keep the variant as passed in.
      if (here > before)
        d = 0;
      else if (here < before)
        d = 1;
    }
    // Variant 1 always negates the mass; variant 0 negates it only for a braking run-on row.
    if (variant == 1 || d == 1) m = -m;
    const double a = X(accelBase + k);
    // Example: m 10, a 2, f 5, p5 1 give 25 when accelerating and -20 + 5 = -15 when braking,
    // whose magnitude 15 enters the peak.
    const double thrust = rt::Div(m * a + f, p5);
    if (std::fabs(thrust) > peak) peak = std::fabs(thrust);
    // Rows without acceleration still count towards the peak through f / p5, but keep the cleared
    // result and get no text.
    if (a == 0) continue;
    WriteResult(thrustBase + k, thrust);
    std::string accel = Fmt(R(accelBase + k), kAccelCode);
    // Outside unit system 0 the text divides the acceleration by g, matching the mass shown
    // without g.
    if (r.UnitSystem != 0) accel = "(" + accel + "/" + Fmt(R(59), kAccelCode) + ")";
    F(textBase + k) = "(" + Fmt(m, kMassCode) + "*" + accel + "+" + Paren(f, kForceCode) + ")/" +
                      Fmt(p5, kPlainCode);
  }
  WriteResult(peakIndex, peak);
  return -1;
}

int16_t CalcLinearThrustRatio(const MotorRecord& motor) {
  // CalcLinearForce must have set gMaxLoadTorque first. Example: p 150 against RatedTorque 100
  // gives 150.
  const double p = QTNMAIN::MaxResult408();
  WriteResult(409, rt::Div(p, motor.RatedTorque) * 100);
  F(370) = "(" + Fmt(p, kForceCode) + "/" + Fmt(motor.RatedTorque, kForceCode) + ")*100";
  return -1;
}

}  // namespace MSIZCAL

namespace QTNMAIN {

double MaxResult408() {
  const double r408 = MSIZCAL::gCalcResults[408];
  // The stored result 408 and gMaxLoadTorque are compared directly, and the larger is returned.
  return r408 < MSIZCAL::gMaxLoadTorque ? MSIZCAL::gMaxLoadTorque : r408;
}

}  // namespace QTNMAIN
