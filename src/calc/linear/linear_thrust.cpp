#include "calc/linear/linear_thrust.h"

#include <cmath>
#include <string>

#include "calc/linear/linear_steps.h"
#include "calc/state/pattern_state.h"
#include "calc/state/quantity_codes.h"
#include "calc/state/step_access.h"
#include "runtime/index.h"

namespace MSIZCAL {

using namespace steps;

namespace {

using rt::U;

// The unrounded force of row k by its workpiece and external-force flags. A
// standing speed segment without external force pushes against nothing.
double RowForce(const MechRecord& r, int k) {
  const bool speed = r.PatternKind != 0;
  const int16_t mass = speed ? r.SpdMass[U(k)] : r.PosMass[U(k)];
  const bool force = (speed ? r.SpdThrust[U(k)] : r.PosThrust[U(k)]) != 0;
  if (speed && !force && QTNMAIN::gSpdPattern.gSpdStart[U(k)] == 0 &&
      QTNMAIN::gSpdPattern.gSpdEnd[U(k)] == 0)
    return 0;
  if (mass == 0) return force ? X(365) : X(364);
  return force ? X(429) : X(428);
}

// Four lines of three columns: acceleration, constant speed, deceleration.
struct RmsText {
  std::array<std::array<std::string, 3>, 4> cols;
  RmsText() {
    for (auto& line : cols) {
      line[0] = std::string(6, ' ');
      line[1] = std::string(4, ' ');
      line[2] = std::string(4, ' ');
    }
    cols[0][0] = "SQRT{{";
  }
};

std::string SquareTerm(const std::string& value, const std::string& time) {
  return "((" + value + ")^2)*" + time + "+";
}

}  // namespace

void CalcFrmsLinear(std::array<double, 11>& t) {
  const MechRecord& r = Record();
  const bool positioning = r.PatternKind == 0;
  const int accBase = positioning ? 70 : 121, decBase = positioning ? 80 : 131;
  const double p5 = LinParam(5);
  const std::string cycle = Fmt(I(15), kTimeCode);
  RmsText text;
  for (int i = 371; i <= 382; ++i) F(i).clear();

  // Every part of a row counts: a row that starts without acceleration
  // thrust still runs and brakes, and a speed segment that crosses zero has
  // both an acceleration and a deceleration part.
  double sum = 0;
  std::array<int, 3> count{};
  int closing = 0;
  for (int k = 0; k <= gLinLastRow && k <= 9; ++k) {
    const double fc = RowForce(r, k);
    const double tk = t[U(k)];
    const std::string accTerm =
        SquareTerm(Fmt(R(386 + k), kForceCode), Fmt(I(accBase + k), kTimeCode));
    const std::string decTerm =
        SquareTerm(Fmt(R(397 + k), kForceCode), Fmt(I(decBase + k), kTimeCode));
    if (positioning) {
      sum += X(386 + k) * X(386 + k) * I(accBase + k);
      sum += std::pow(rt::Div(fc, p5), 2) * tk;
      sum += X(397 + k) * X(397 + k) * I(decBase + k);
      // A row that pushes against the external force keeps pushing while it
      // settles and dwells, with the force a standing speed segment holds.
      const bool holds =
          r.PosThrust[U(k)] != 0 && r.PosRunOn[U(k)] != 1 && I(50 + k) > 0 && LinParam(2) != 0;
      const double held = holds ? I(90 + k) + R(3) : 0.0;
      sum += fc * fc * held;
      const int line = k / 3 < 3 ? k / 3 : 3;
      auto& cols = text.cols[U(line)];
      const bool accelerates = R(386 + k) != 0;
      if (accelerates) cols[0] += accTerm;
      if (accelerates || tk != 0)
        cols[1] += SquareTerm(Fmt(fc, kForceCode) + "/" + FormatCalcValue(p5, "&H1000"),
                              Fmt(tk, kTimeCode));
      if (held != 0) cols[1] += SquareTerm(Fmt(fc, kForceCode), Fmt(held, kTimeCode));
      if (accelerates || R(397 + k) != 0) cols[2] += decTerm;
      closing = line;
      continue;
    }
    // Each column of the speed pattern fills its own lines, three terms a line.
    const auto place = [&](int col, const std::string& term) {
      const int line = count[U(col)] / 3 < 3 ? count[U(col)] / 3 : 3;
      text.cols[U(line)][U(col)] += term;
      ++count[U(col)];
    };
    if (R(386 + k) != 0) {
      sum += X(386 + k) * X(386 + k) * I(accBase + k);
      place(0, accTerm);
    }
    if (tk != 0) {
      const bool moving =
          QTNMAIN::gSpdPattern.gSpdStart[U(k)] != 0 || QTNMAIN::gSpdPattern.gSpdEnd[U(k)] != 0;
      if (moving) {
        sum += std::pow(rt::Div(fc, p5), 2) * tk;
        place(1, SquareTerm(Fmt(fc, kForceCode) + "/" + rt::NumberText(p5), Fmt(tk, kTimeCode)));
      } else {
        sum += fc * fc * tk;
        place(1, SquareTerm(Fmt(fc, kForceCode), Fmt(tk, kTimeCode)));
      }
    }
    if (R(397 + k) != 0) {
      sum += X(397 + k) * X(397 + k) * I(decBase + k);
      place(2, decTerm);
    }
  }
  if (!positioning) closing = count[2] / 3 < 3 ? count[2] / 3 : 3;

  WriteResult(410, std::sqrt(rt::Div(sum, I(15))));

  std::string& last = text.cols[U(closing)][2];
  last.pop_back();
  last += "}/" + cycle + "}";
  for (int line = 0; line <= 3; ++line) {
    const auto& cols = text.cols[U(line)];
    if (rt::Trim(cols[0]).empty() && rt::Trim(cols[1]).empty() && rt::Trim(cols[2]).empty())
      continue;
    F(371 + line) = rt::Trim(cols[0]);
    F(375 + line) = rt::Trim(cols[1]);
    F(379 + line) = rt::Trim(cols[2]);
  }
}

namespace {

// The regenerating parts of one pattern: their sums, total time and the
// largest single part with its duration (an equal later part keeps the first).
struct RegenSums {
  double acc = 0, dec = 0, run = 0, time = 0, peak = 0, peakTime = 0;
  void Book(double energy, double t, double& into) {
    if (energy >= 0) return;
    into += energy;
    time += t;
    if (std::fabs(energy) > peak) {
      peak = std::fabs(energy);
      peakTime = t;
    }
  }
};

// The texts of force x length in kgf·m or ft·lbf give the energy in J.
std::string EnergyInJoule(const MechRecord& r, const std::string& text) {
  switch (r.UnitSystem) {
    case 1:
      return "(" + text + ")*9.8";
    case 2:
      return "(" + text + ")/0.738";
    default:
      return text;
  }
}

}  // namespace

int16_t CalcLinearRegenEnergy() {
  const MechRecord& r = Record();
  const bool positioning = r.PatternKind == 0;
  const int accBase = positioning ? 70 : 121, decBase = positioning ? 80 : 131;
  for (int k = 0; k <= 9; ++k) {
    WriteResult(411 + k, 0);
    WriteResult(734 + k, 0);
    WriteResult(746 + k, 0);
    F(396 + k).clear();
    F(712 + k).clear();
    F(724 + k).clear();
  }
  RegenSums g;
  for (int k = 0; k <= gLinLastRow && k <= 9; ++k) {
    const double v = LinRowSpeed(k, true);
    const bool runOn = positioning && k > 0 && r.PosRunOn[U(k - 1)] == 1;
    const double vPrev = runOn ? LinRowSpeed(k - 1, false) : 0.0;
    const bool slowing = runOn && rt::ToNumber(rt::Trim(r.PosSpeed[U(k)])) <
                                      rt::ToNumber(rt::Trim(r.PosSpeed[U(k - 1)]));

    // A speed segment's parts run between its own speeds: a ramp from one
    // speed to another does not start from standstill.
    const LinSegmentSpeeds seg = positioning ? LinSegmentSpeeds{} : LinSegSpeeds(k);
    const double accFrom = positioning ? vPrev : seg.accFrom;
    const double accTo = positioning ? v : seg.accTo;
    const double decFrom = positioning ? v : seg.decFrom;
    const double decTo = positioning ? 0.0 : seg.decTo;
    const double run = positioning ? v : seg.top;

    const double ta = I(accBase + k);
    if (ta != 0) {
      // A run-on row that slows down brakes in its acceleration part.
      const bool average = slowing || accFrom != 0;
      const double e = ta * R(386 + k) * (accFrom + accTo) / 2;
      WriteResult(734 + k, e);
      g.Book(e, ta, slowing ? g.dec : g.acc);
      const std::string head = Fmt(R(386 + k), kForceCode) + "*" + Fmt(ta, kTimeCode) + "*";
      const std::string toText = Fmt(accTo, kLinSpeedCode);
      F(712 + k) = EnergyInJoule(
          r, average ? head + "((" + Fmt(accFrom, kLinSpeedCode) + "+" + toText + ")/2)"
                     : head + "(" + toText + "/2)");
    }
    const double td = I(decBase + k);
    if (td != 0) {
      const double e = td * R(397 + k) * (decFrom + decTo) / 2;
      WriteResult(411 + k, e);
      g.Book(e, td, g.dec);
      const std::string head = Fmt(R(397 + k), kForceCode) + "*" + Fmt(td, kTimeCode) + "*";
      F(396 + k) = EnergyInJoule(r, decTo != 0 ? head + "((" + Fmt(decFrom, kLinSpeedCode) + "+" +
                                                     Fmt(decTo, kLinSpeedCode) + ")/2)"
                                               : head + "(" + Fmt(decFrom, kLinSpeedCode) + "/2)");
    }
    const double tr = R(100 + k);
    if (tr != 0) {
      const double force = gLinRowForce[U(k)];
      const double e = force * tr * run;
      WriteResult(746 + k, e);
      g.Book(e, tr, g.run);
      F(724 + k) = EnergyInJoule(
          r, Fmt(force, kForceCode) + "*" + Fmt(tr, kTimeCode) + "*" + Fmt(run, kLinSpeedCode));
    }
  }
  WriteResult(421, g.dec);
  WriteResult(744, g.acc);
  WriteResult(756, g.run);
  F(406) = rt::NumberText(R(421));
  F(722) = rt::NumberText(R(744));
  F(734) = rt::NumberText(R(756));
  if (g.peak != 0) {
    X(18) = X(744) + X(421) + X(756);
    R(18) = std::fabs(QTNMAIN::Round3(X(18)));
    WriteResult(42, g.time);
    WriteResult(43, g.peak);
    WriteResult(44, g.peakTime);
  }
  return -1;
}

void CalcLinearRegenPower(const double& regenPercent, const double& ec) {
  // The duration is tested and divided unrounded: a part shorter than the
  // shown precision still has a power, and none without a regenerating part.
  double power = 0;
  if (X(44) > 0) power = (regenPercent / 100 * X(43) - ec) / X(44);
  if (power < 0) power = 0;
  WriteResult(21, power);
  F(36) = "(" + Fmt(regenPercent / 100, kFactorCode) + "*" + Fmt(R(43), kEnergyCode) + "-" +
          Fmt(ec, kEnergyCode) + ")/" + Fmt(R(44), kTimeCode);
}

}  // namespace MSIZCAL
