// The twenty cases that solve one row of a positioning pattern. A case
// number is 6g + k: g says how the row starts and ends (g 0 from rest to rest,
// 1 from the previous row's speed to rest, 2 from rest running on, 3 from the
// previous speed running on), k which values the user gave. Every case works
// in length units per second; speeds come back in the rows' unit.
#include "calc/load/travel_speed.h"
#include "calc/state/pattern_state.h"
#include "runtime/fault.h"
#include "services/units_master.h"
#include "ui/pattern/pos_solver.h"

namespace editors {

namespace {

using QTNMAIN::Round3;
using rt::Div;

constexpr int kMaxTrials = 10000;

double TimeOf(int16_t i) {
  return rt::At(QTNMAIN::gPosPattern.gPosTime, i);
}

double AccOf(int16_t i) {
  return rt::At(QTNMAIN::gPosPattern.gPosAccTime, i);
}

}  // namespace

int PosSolver::CaseError(int16_t i, PosCol focus, int16_t n) {
  grid_.RequestFocus(FocusTarget::Cell(focus, i));
  grid_.ShowError(n);
  return 1;
}

double PosSolver::PerSecond(double speed) const {
  return SpeedPerSecond(speed, QTNMAIN::gPosPattern.gPosSpeedUnit, LengthPerBigUnit());
}

double PosSolver::Display(double perSecond, double current) const {
  return DisplaySpeed(perSecond, QTNMAIN::gPosPattern.gPosSpeedUnit, LengthPerBigUnit(), current);
}

double PosSolver::SearchBound(double N0) const {
  // The travel per revolution is metric; rows shown in inches search in
  // inches per second.
  const double vmax = Round3(MSIZCAL::GuideTravelPerRevCur()) * N0 / 60;
  return vmax / CurrentPosUnits().RowLengthToMetric();
}

// --- k = 2: time and speed given; equal ramps ---------------------------------

int PosSolver::Pattern2(int16_t& i, double& SettedTs, double& MoveDstan, double& SendSpeed,
                        double& tsa) {
  const double diff = TimeOf(i) - SettedTs - Div(MoveDstan, SendSpeed);
  if (diff <= 0) return CaseError(i, PosCol::Dstan, 201);
  tsa = Round3(diff);
  return 0;
}

int PosSolver::Pattern8(int16_t& i, double& SettedTs, double& MoveDstan, double& SendSpeed,
                        double& SendSpeed1, double& tsa) {
  const double T = TimeOf(i);
  const double n = 2 * MoveDstan - (T - SettedTs) * 2 * SendSpeed;
  const double d = SendSpeed1 - 2 * SendSpeed;
  if (d != 0) {
    tsa = Round3(n / d);
  } else if (n == 0) {
    // Any ramp covers the distance: take a tenth of the motion time.
    tsa = Round3(T - SettedTs) * (1.0 / 10);
  } else {
    return CaseError(i, PosCol::Send, 125);
  }
  return 0;
}

int PosSolver::Pattern14(int16_t& i, double& MoveDstan, double& SendSpeed, double& tsa) {
  const double T = TimeOf(i);
  tsa = Round3(Div((T * SendSpeed - MoveDstan) * 2, SendSpeed));
  if (T < tsa) return CaseError(i, PosCol::Posi, 152);
  return 0;
}

int PosSolver::Pattern20(int16_t& i, double& MoveDstan, double& SendSpeed, double& SendSpeed1,
                         double& tsa) {
  if (SendSpeed == SendSpeed1) return CaseError(i, PosCol::Send, 202);
  const double T = TimeOf(i);
  tsa = Round3((2 * MoveDstan - 2 * SendSpeed * T) / (SendSpeed1 - SendSpeed));
  if (T < tsa) return CaseError(i, PosCol::Posi, 152);
  return 0;
}

// --- k = 3: time and ramps given; the speed -------------------------------------

int PosSolver::Pattern3(int16_t& i, double& SettedTs, double& MoveDstan, double& DownTime,
                        double& v0) {
  const double T = TimeOf(i);
  const double ta = AccOf(i);
  const double c = Round3(T - SettedTs - ta - DownTime + ta / 2 + DownTime / 2);
  if (c < 0) return CaseError(i, PosCol::Dstan, 151);
  v0 = c > 0 ? Display(MoveDstan / c, v0) : Display(Div(2 * MoveDstan, ta), v0);
  return 0;
}

int PosSolver::Pattern9(int16_t& i, double& SettedTs, double& MoveDstan, double& DownTime,
                        double& SendSpeed1, double& v0) {
  const double ta = AccOf(i);
  const double tc = TimeOf(i) - SettedTs - ta - DownTime;
  if (tc < 0) return CaseError(i, PosCol::Posi, 151);
  v0 = Display(Div(2 * MoveDstan - ta * SendSpeed1, ta + DownTime + 2 * tc), v0);
  return 0;
}

int PosSolver::Pattern15(int16_t& i, double& MoveDstan, double& v0) {
  const double T = TimeOf(i);
  const double ta = AccOf(i);
  if (T < ta) return CaseError(i, PosCol::Posi, 152);
  v0 = Display(Div(MoveDstan, T - ta / 2), v0);
  return 0;
}

int PosSolver::Pattern21(int16_t& i, double& MoveDstan, double& SendSpeed1, double& v0) {
  const double T = TimeOf(i);
  const double ta = AccOf(i);
  if (T < ta) return CaseError(i, PosCol::Posi, 152);
  v0 = Display(Div(2 * MoveDstan - ta * SendSpeed1, 2 * T - ta), v0);
  return 0;
}

// --- k = 4: only the time given; speed and ramps by a search ---------------------

int PosSolver::Pattern4(int16_t& i, double& SettedTs, double& MoveDstan, double& N0, double& tsa,
                        double& v0) {
  return Search1(i, TimeOf(i), SettedTs, MoveDstan, SearchBound(N0), tsa, v0);
}

int PosSolver::Pattern10(int16_t& i, double& SettedTs, double& MoveDstan, double& SendSpeed1,
                         double& N0, double& tsa, double& v0) {
  return Search3(i, TimeOf(i), SettedTs, MoveDstan, SendSpeed1, SearchBound(N0), tsa, v0);
}

int PosSolver::Pattern16(int16_t& i, double& MoveDstan, double& N0, double& tsa, double& v0) {
  return Search2(i, TimeOf(i), MoveDstan, SearchBound(N0), tsa, v0);
}

int PosSolver::Pattern22(int16_t& i, double& /*SettedTs*/, double& MoveDstan, double& SendSpeed1,
                         double& N0, double& tsa, double& v0) {
  return Search4(i, TimeOf(i), MoveDstan, SendSpeed1, SearchBound(N0), tsa, v0);
}

// --- k = 5: speed and ramps given; the time --------------------------------------

int PosSolver::Pattern5(int16_t& i, double& SettedTs, double& MoveDstan, double& SendSpeed,
                        double& DownTime, double& tf) {
  const double ta = AccOf(i);
  const double v = SendSpeed;
  const double tc = Div(MoveDstan - ta * v / 2 - v * DownTime / 2, v);
  if (tc < 0) return CaseError(i, PosCol::Dstan, 151);
  tf = Round3(tc + ta + DownTime + SettedTs);
  return 0;
}

int PosSolver::Pattern11(int16_t& i, double& SettedTs, double& MoveDstan, double& SendSpeed,
                         double& DownTime, double& SendSpeed1, double& tf) {
  const double ta = AccOf(i);
  const double v = SendSpeed;
  const double tc = Div(MoveDstan - (v + SendSpeed1) * ta / 2 - v * DownTime / 2, v);
  if (tc < 0) return CaseError(i, PosCol::Dstan, 151);
  tf = Round3(tc + ta + DownTime + SettedTs);
  return 0;
}

int PosSolver::Pattern17(int16_t& i, double& MoveDstan, double& SendSpeed, double& tf) {
  const double ta = AccOf(i);
  const double tc = Div(MoveDstan - ta * SendSpeed / 2, SendSpeed);
  if (tc < 0) return CaseError(i, PosCol::Dstan, 152);
  tf = Round3(tc + ta);
  return 0;
}

int PosSolver::Pattern23(int16_t& i, double& MoveDstan, double& SendSpeed, double& SendSpeed1,
                         double& tf) {
  const double ta = AccOf(i);
  const double v = SendSpeed, vp = SendSpeed1;
  const double tc = Div(MoveDstan - ta * vp - (v - vp) * ta / 2, v);
  if (tc < 0) return CaseError(i, PosCol::Dstan, 152);
  tf = Round3(tc + ta);
  return 0;
}

// --- k = 6: only the speed given; ramps and time by the factor rule -------------

template <typename Rest, typename Time>
int PosSolver::FactorRule(int16_t i, double base, Rest rest, Time time, double& tsa, double& tf) {
  trials_.clear();
  SearchFactor f;
  for (int j = 1; j <= kMaxTrials; ++j) {
    if (f.AtZero()) return CaseError(i, PosCol::Dstan, 125);
    tsa = f.Value() * base;
    Record(f, tsa);
    const double tc = rest(tsa);
    if (tc >= 0) {
      tf = Round3(time(tsa, tc));
      return 0;
    }
    if (f.KNotAboveStep()) f.TenthStep();
    f.Down();
    if (f.StepGone()) return CaseError(i, PosCol::Dstan, 204);
  }
  return CaseError(i, PosCol::Dstan, 204);
}

int PosSolver::Pattern6(int16_t& i, double& SettedTs, double& MoveDstan, double& SendSpeed,
                        double& tsa, double& tf) {
  const double D = MoveDstan, v = SendSpeed, ts = SettedTs;
  return FactorRule(
      i, Div(D, v) * (1.0 / 9), [&](double a) { return Div(D - a * v / 2 - a * v / 2, v); },
      [&](double a, double tc) { return a + tc + a + ts; }, tsa, tf);
}

int PosSolver::Pattern12(int16_t& i, double& SettedTs, double& MoveDstan, double& SendSpeed,
                         double& SendSpeed1, double& tsa, double& tf) {
  const double D = MoveDstan, v = SendSpeed, vp = SendSpeed1, ts = SettedTs;
  return FactorRule(
      i, Div(2 * D, 18 * v + vp),
      [&](double a) { return Div(D - a * vp - (v - vp) * a / 2 - a * v / 2, v); },
      [&](double a, double tc) { return a + tc + a + ts; }, tsa, tf);
}

int PosSolver::Pattern18(int16_t& i, double& /*SettedTs*/, double& MoveDstan, double& SendSpeed,
                         double& tsa, double& tf) {
  const double D = MoveDstan, v = SendSpeed;
  return FactorRule(
      i, Div(D, v) * (2.0 / 19), [&](double a) { return Div(D - a * v / 2, v); },
      [&](double a, double tc) { return a + tc; }, tsa, tf);
}

int PosSolver::Pattern24(int16_t& i, double& /*SettedTs*/, double& MoveDstan, double& SendSpeed,
                         double& SendSpeed1, double& tsa, double& tf) {
  const double D = MoveDstan, v = SendSpeed, vp = SendSpeed1;
  return FactorRule(
      i, Div(2 * D, 19 * v + vp), [&](double a) { return Div(D - a * vp - (v - vp) * a / 2, v); },
      [&](double a, double tc) { return a + tc; }, tsa, tf);
}

// --- The searches ----------------------------------------------------------------

bool PosSolver::StepAfter(Verdict t, SearchFactor& f, bool& fast, bool& slow) {
  if (t == Verdict::TooFast) {
    fast = true;
    if (slow) f.HalveStep();
    if (f.KNotAboveStep()) f.TenthStep();
    f.Down();
    return !f.StepGone();
  }
  slow = true;
  if (fast) f.HalveStep();
  f.Up();
  return true;
}

// A stopping row from rest: the ramps x = (T - ts) - D / (K Vmax) must be
// positive and both must fit into T - ts.
int PosSolver::Search1(int16_t i, double T, double ts, double D, double Vmax, double& tsa,
                       double& v0) {
  trials_.clear();
  if (T <= ts) return CaseError(i, PosCol::Posi, 203);
  SearchFactor f;
  bool fast = false, slow = false;
  for (int j = 1; j <= kMaxTrials; ++j) {
    if (f.AtZero()) return CaseError(i, PosCol::Dstan, 125);
    const double speed = f.Value() * Vmax;
    const double x = Round3((T - ts) - Div(D, speed));
    tsa = x;
    Record(f, x);
    if (x > 0 && 2 * x + ts <= T) {
      v0 = Display(speed, v0);
      return 0;
    }
    if (!StepAfter(x > 0 ? Verdict::TooFast : Verdict::TooSlow, f, fast, slow))
      return CaseError(i, PosCol::Dstan, 204);
  }
  return CaseError(i, PosCol::Dstan, 204);
}

// A run-on row from rest: one ramp x = 2 (K Vmax T - D) / (K Vmax) within T.
int PosSolver::Search2(int16_t i, double T, double D, double Vmax, double& tsa, double& v0) {
  trials_.clear();
  SearchFactor f;
  bool fast = false, slow = false;
  for (int j = 1; j <= kMaxTrials; ++j) {
    if (f.AtZero()) return CaseError(i, PosCol::Dstan, 125);
    const double speed = f.Value() * Vmax;
    const double x = Round3(Div(2 * (speed * T - D), speed));
    tsa = x;
    Record(f, x);
    if (x > 0 && x <= T) {
      v0 = Display(speed, v0);
      return 0;
    }
    if (!StepAfter(x > T ? Verdict::TooFast : Verdict::TooSlow, f, fast, slow))
      return CaseError(i, PosCol::Dstan, 204);
  }
  return CaseError(i, PosCol::Dstan, 204);
}

// A stopping row that starts at vp, with equal ramps.
int PosSolver::Search3(int16_t i, double T, double ts, double D, double vp, double Vmax,
                       double& tsa, double& v0) {
  trials_.clear();
  if (T <= ts) return CaseError(i, PosCol::Posi, 203);
  if (2 * D - (T - ts) * 2 * Vmax == 0 && vp - 2 * Vmax == 0) {
    tsa = (T - ts) / 10;
    v0 = Display(Vmax, v0);
    return 0;
  }
  SearchFactor f;
  bool fast = false, slow = false;
  int direction = 0;
  double first = 0;
  bool firstFast = false;
  for (int j = 1; j <= kMaxTrials; ++j) {
    if (f.AtZero()) return CaseError(i, PosCol::Dstan, 125);
    double d = vp - 2 * f.Value() * Vmax;
    if (d == 0) {
      if (fast) f.HalveStep();
      f.Up();
      d = vp - 2 * f.Value() * Vmax;
      // The step is gone and K cannot leave the point where the ramp has no
      // solution: the search has failed, not the program.
      if (d == 0) return CaseError(i, PosCol::Dstan, 204);
    }
    const double speed = f.Value() * Vmax;
    const double x = Round3(Div(2 * D - 2 * speed * (T - ts), d));
    tsa = x;
    Record(f, x);
    if (j == 1) {
      first = x;
      firstFast = x > 0;
    }
    if (j == 2) {
      const double w = Round3(2 * D / d);
      // The ramp moved the wrong way as K fell: walk K in one direction only.
      if ((firstFast && x > first) || (!firstFast && x < first))
        direction = 2 * w + ts <= T ? -1 : 1;
    }
    if (x > 0 && 2 * x + ts <= T) {
      v0 = Display(speed, v0);
      return 0;
    }
    if (direction == 0) {
      if (!StepAfter(x > 0 ? Verdict::TooFast : Verdict::TooSlow, f, fast, slow))
        return CaseError(i, PosCol::Dstan, 204);
    } else if (direction < 0) {
      if (f.KNotAboveStep()) f.TenthStep();
      f.Down();
      if (f.StepGone()) return CaseError(i, PosCol::Dstan, 204);
    } else {
      f.Up();
    }
  }
  return CaseError(i, PosCol::Dstan, 204);
}

// A run-on row that starts at vp: one ramp from vp to K Vmax within T.
int PosSolver::Search4(int16_t i, double T, double D, double vp, double Vmax, double& tsa,
                       double& v0) {
  trials_.clear();
  SearchFactor f;
  // The ramp at K; false when the step is gone at the speed vp, where K would
  // stay on a zero divisor.
  auto ramp = [&](double& d, double& x) {
    d = vp - f.Value() * Vmax;
    if (d == 0) {
      f.Up();
      d = vp - f.Value() * Vmax;
      if (d == 0) return false;
    }
    x = Round3((2 * D - 2 * f.Value() * Vmax * T) / d);
    return true;
  };
  double d = 0, x = 0;
  if (!ramp(d, x)) return CaseError(i, PosCol::Dstan, 204);
  tsa = x;
  Record(f, x);
  const double speed = f.Value() * Vmax;
  if (speed != vp) {
    if (x > 0 && x <= T) {
      v0 = Display(speed, v0);
      return 0;
    }
    // Above vp a long ramp means too fast; below vp it means too slow.
    const bool lower = (speed > vp) == (x > T);
    if (lower)
      f.Down();
    else
      f.Up();
  }
  // A straight fall from vp to rest within T covers less than D: only a
  // rising speed can help, after the 38 falling trials.
  const double w = Round3(Div(2 * D, vp));
  const bool mayRise = T < w;
  const int last = mayRise ? kMaxTrials + 38 : 38;
  for (int j = 1; j <= last; ++j) {
    if (f.AtZero()) return CaseError(i, PosCol::Dstan, 125);
    if (!ramp(d, x)) return CaseError(i, PosCol::Dstan, 204);
    tsa = x;
    Record(f, x);
    if (x > 0 && x <= T) {
      v0 = Display(f.Value() * Vmax, v0);
      return 0;
    }
    if (mayRise && j >= 39) {
      if (j == 39) f.Reset();
      f.Up();
    } else {
      if (f.KNotAboveStep()) f.TenthStep();
      f.Down();
    }
  }
  return CaseError(i, PosCol::Dstan, 204);
}

}  // namespace editors
