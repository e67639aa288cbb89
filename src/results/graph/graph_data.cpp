// The graph data from the last result: the feed speed and the motor torques
// of every positioning row, or the speed and torque of every speed-pattern
// part, in the display units of the record's unit system.
#include <cmath>

#include "calc/load/calc_inputs.h"
#include "calc/state/calc_context.h"
#include "calc/state/pattern_state.h"
#include "data/mech_record.h"
#include "results/graph/graph.h"
#include "results/graph/graph_internal.h"
#include "results/graph_state.h"
#include "runtime/fault.h"
#include "runtime/text.h"
#include "services/globals.h"

namespace GRAPH {

std::array<std::array<double, 5>, 11> gGraphTorqueRows{};
std::array<double, 21> gGraphTorque{};

namespace {

double R(int n) {
  return rt::At(MSIZCAL::gCalcResults, n);
}
double AbsR(int n) {
  return std::abs(R(n));
}
double I(int n) {
  return rt::At(MSIZCAL::gCalcInputs, n);
}

enum class Build { Window, Print };

// The torques of one positioning row, before conversion. A column that the
// rule does not write stays unset.
struct RowTorques {
  bool speed = true;  // the row's speed is written
  std::array<bool, 4> set{};
  std::array<double, 4> value{};
  void Set(int c, double v) {
    set[static_cast<std::size_t>(c)] = true;
    value[static_cast<std::size_t>(c)] = v;
  }
};

// (force, workpiece) flags: the constant-speed torque of kinds 0 and 2.
int ConstIndex02(int force, int work) {
  return 144 + 2 * work + force;
}
// Kind 11: (0,0) 364, (1,0) 365, (0,1) 428, (1,1) 429.
int ConstIndex11(int force, int work) {
  return (work ? 428 : 364) + force;
}

RowTorques MovingRowInTravel(int kind, int r, int force, int work, const std::string& distText) {
  RowTorques t;
  // Every kind but 1 and 6 takes its ramp torques from one pair of rows.
  if (kind != 1 && kind != 6) {
    t.Set(0, R(kind == 11 ? 386 + r : 80 + r));
    t.Set(1, R(kind == 11 ? 397 + r : 90 + r));
  }
  switch (kind) {
    case 0:
    case 2:
      t.Set(2, R(ConstIndex02(force, work)));
      t.Set(3, 0);
      break;
    case 1:
    case 6: {
      const double dist = I(160 + r);
      // At standstill the motor holds what gravity, the counterweight and the
      // balancing force leave, upwards or downwards.
      t.Set(3, R(164 + work + 10 * force));
      if (dist > 0) {
        t.Set(0, R(180 + r));
        t.Set(1, R(190 + r));
        t.Set(2, R(168 + work + 8 * force));
      } else if (dist < 0) {
        t.Set(0, R(200 + r));
        t.Set(1, R(210 + r));
        t.Set(2, R(170 + work + 8 * force));
      } else {
        // No direction: the row keeps its standstill torque and no speed.
        t.speed = false;
      }
      break;
    }
    case 3:
      t.Set(2, R(9));
      t.Set(3, AbsR(303));
      break;
    case 4:
    case 5:
    case 7: {
      t.Set(2, R(work ? 173 : 172));
      t.Set(3, 0);
      if (kind == 7 && I(100) != 0) {
        const double dist = detail::TextNumber(distText);
        if (dist > 0) t.Set(2, R(work ? 147 : 145));
        if (dist < 0) t.Set(2, R(work ? 146 : 144));
        t.Set(3, R(work ? 147 : 145));
      }
      break;
    }
    case 10:
      t.Set(2, R(330 + r));
      t.Set(3, force ? AbsR(340) : 0);
      break;
    case 11:
      t.Set(2, R(ConstIndex11(force, work)));
      t.Set(3, 0);
      break;
    default:
      break;
  }
  return t;
}

// The calculation gives the torques of a move in its own direction of travel
// (positive drives the load the way it moves). The graph draws speed and
// torque in one frame, positive in the positive direction of the axis: a move
// the other way accelerates with a negative torque, and a lowering move that
// holds its load back shows the holding torque upwards.
int Direction(double distance) {
  return distance < 0 ? -1 : 1;
}

RowTorques MovingRow(int kind, int r, int force, int work, const std::string& distText) {
  RowTorques t = MovingRowInTravel(kind, r, force, work, distText);
  const int sign = Direction(kind == 1 || kind == 6 ? I(160 + r) : detail::TextNumber(distText));
  for (int c = 0; c <= 2; ++c) t.value[static_cast<std::size_t>(c)] *= sign;
  return t;
}

// The standstill torque of a dwell row (column 0).
double DwellRowTorque(int kind, int force, int work) {
  switch (kind) {
    case 0:
    case 2:
      return R(ConstIndex02(force, work));
    case 1:
    case 6:
      return R(164 + work + 10 * force);
    case 3:
      return R(9);
    case 4:
    case 5:
      return R(work ? 173 : 172);
    case 7:
      return I(100) != 0 ? R(work ? 147 : 145) : R(work ? 173 : 172);
    case 10:
      return force ? AbsR(340) : 0;
    case 11:
      return R(ConstIndex11(force, work));
    default:
      return 0;
  }
}

double PrintedRowSpeed(const MechRecord& rec, int kind, std::size_t r) {
  const double metric = detail::TextNumber(rec.PosSpeed[r]);
  if (QTNMAIN::gGraphAxisChoice == 1) {
    if (metric == 0) return 0;
    double v = metric;
    QTNMAIN::ToMotorSpeed(v, rec.PosSpeedUnit);
    return v;
  }
  if (rec.UnitSystem == 2 && kind != 4) {
    if (rec.PosSpeedUnit == 0 || rec.PosSpeedUnit == 1) return metric / 25.4;
    if (rec.PosSpeedUnit == 2 || rec.PosSpeedUnit == 3) return metric * 1000 / 25.4 / 12;
  }
  return metric;
}

void BuildPositioning(const MechRecord& rec, Build build) {
  const int kind = QTNMAIN::gMechKind;
  const auto& pos = QTNMAIN::gPosPattern;
  const std::string zeroText = detail::ZeroText();
  for (std::size_t r = 0; r < 10; ++r) {
    const int ri = static_cast<int>(r);
    const int force = rec.PosThrust[r] != 0 ? 1 : 0;
    const int work = rec.PosMass[r] != 0 ? 1 : 0;
    const bool dwellRow = rec.PosSpeed[r].empty() && rt::Trim(rec.PosDist[r]) == zeroText;
    auto& row = gGraphTorqueRows[r];
    if (!rec.PosSpeed[r].empty()) {
      const RowTorques t = MovingRow(kind, ri, force, work, rec.PosDist[r]);
      if (t.speed) {
        gGraphSpeed[r] = build == Build::Window ? pos.gPosSpeed[r] : PrintedRowSpeed(rec, kind, r);
      } else {
        gGraphSpeed[r] = 0;
      }
      for (std::size_t c = 0; c < 4; ++c)
        if (t.set[c]) row[c] = detail::ShownTorque(t.value[c]);
    } else if (dwellRow) {
      gGraphSpeed[r] = 0;
      row[0] = detail::ShownTorque(DwellRowTorque(kind, force, work));
    } else {
      gGraphSpeed[r] = 0;
      for (std::size_t c = 0; c < 4; ++c) row[c] = 0;
    }
    if (build == Build::Window) {
      if (pos.gPosDist[r] != 0) {
        QTNMAIN::gPatternTime += pos.gPosTime[r] + pos.gPosDwell[r];
      } else if (rt::Trim(rec.PosDist[r]) == zeroText) {
        QTNMAIN::gPatternTime += pos.gPosDwell[r];
      }
    }
  }
}

// The constant torque of a kind-7 speed segment run in one direction, by the
// texts of its start and end speed.
double Kind7Constant(const MechRecord& rec, std::size_t k, int work, Build build) {
  const std::string& S = rec.SpdStart[k];
  const std::string& E = rec.SpdEnd[k];
  const double vS = detail::TextNumber(S);
  const double positive = R(work ? 147 : 145);
  const double negative = R(work ? 146 : 144);
  if (build == Build::Window) return (S < E || (S == E && vS > 0)) ? positive : negative;
  const double vE = detail::TextNumber(E);
  if ((vS > 0 && !(S < E)) || (vS <= 0 && vE > 0)) return positive;
  if ((vS <= 0 && !(S > E)) || (vS >= 0 && vE < 0)) return negative;
  return R(work ? 173 : 172);
}

// Torque of a constant segment (s = e, not 0) of every kind but 1 and 6.
double ConstantTorque(const MechRecord& rec, int kind, std::size_t k, int force, int work,
                      Build build) {
  switch (kind) {
    case 0:
    case 2:
      return R(ConstIndex02(force, work));
    case 3:
      return R(9);
    case 4:
    case 5:
      return R(work ? 173 : 172);
    case 7:
      return I(100) != 0 ? Kind7Constant(rec, k, work, build) : R(work ? 173 : 172);
    case 10:
      return R(330 + static_cast<int>(k));
    case 11:
      return R(ConstIndex11(force, work));
    default:
      return 0;
  }
}

// Standstill torque (s = e = 0) of every kind but 1 and 6.
double StandstillTorque(int kind, int force, int work) {
  switch (kind) {
    case 0:
    case 2:
      return force ? R(303) : 0;
    case 3:
      return AbsR(303);
    case 7:
      return I(100) != 0 ? R(work ? 147 : 145) : 0;
    case 10:
      return force ? AbsR(340) : 0;
    case 11:
      return force ? R(work ? 429 : 365) : 0;
    default:
      return 0;
  }
}

int16_t BuildSpeedPattern(const MechRecord& rec, Build build) {
  const int kind = QTNMAIN::gMechKind;
  const bool family = kind == 1 || kind == 6;
  const auto& spd = QTNMAIN::gSpdPattern;
  std::size_t p = 0;
  const auto write = [&](double speed, double torque) {
    gGraphSpeed[p] = speed;
    gGraphTorque[p] = detail::ShownTorque(torque);
    ++p;
  };
  for (std::size_t k = 0; k < 10; ++k) {
    if (spd.gSpdRiseText[k].empty() && spd.gSpdFallText[k].empty()) break;
    const int ki = static_cast<int>(k);
    const int force = rec.SpdThrust[k] != 0 ? 1 : 0;
    const int work = rec.SpdMass[k] != 0 ? 1 : 0;
    const double s = spd.gSpdStart[k];
    const double e = spd.gSpdEnd[k];
    double end = e;
    if (build == Build::Print && QTNMAIN::gGraphAxisChoice == 1 && e != 0) {
      end = detail::TextNumber(rec.SpdEnd[k]);
      QTNMAIN::ToMotorSpeed(end, rec.SpdSpeedUnit);
    }
    const int A = kind == 11 ? 386 + ki : 80 + ki;
    const int D = kind == 11 ? 397 + ki : 90 + ki;
    const double up = family ? R(180 + ki) : R(A);       // away from zero, positive
    const double upEnd = family ? R(190 + ki) : R(D);    // towards zero from above
    const double down = family ? R(200 + ki) : R(A);     // away from zero, negative
    const double downEnd = family ? R(210 + ki) : R(D);  // towards zero from below
    // A part that moves the other way takes the sign of that direction (see
    // MovingRow); a standstill keeps its own.
    if (s == e) {
      double q = 0;
      if (family) {
        q = e > 0   ? R(168 + work + 8 * force)
            : e < 0 ? R(170 + work + 8 * force)
                    : R(164 + work + 10 * force);
      } else {
        q = e != 0 ? ConstantTorque(rec, kind, k, force, work, build)
                   : StandstillTorque(kind, force, work);
      }
      write(end, e < 0 ? -q : q);
    } else if (s > 0 && e < 0) {
      write(0, upEnd);
      write(end, -down);
    } else if (s < 0 && e > 0) {
      write(0, -downEnd);
      write(end, up);
    } else if ((s == 0 && e > 0) || (0 < s && s < e)) {
      write(end, up);
    } else if ((s > 0 && e == 0) || (s > e && e > 0)) {
      write(end, upEnd);
    } else if ((s == 0 && e < 0) || (0 > s && s > e)) {
      write(end, -down);
    } else {
      write(end, -downEnd);
    }
    if (build == Build::Window) QTNMAIN::gPatternTime += spd.gSpdTime[k];
  }
  for (std::size_t q = p; q < 20; ++q) gGraphSpeed[q] = gGraphTorque[q] = 0;
  return static_cast<int16_t>(p);
}

}  // namespace

int16_t BuildWindowGraphData() {
  const MechRecord* rec = QTNMAIN::CurrentRecord();
  if (!rec) rt::Raise(91, "no current record");
  if (rec->PatternKind == 0) BuildPositioning(*rec, Build::Window);
  if (rec->PatternKind == 1) return BuildSpeedPattern(*rec, Build::Window);
  return 0;
}

void BuildPrintGraphData(int16_t& partCount) {
  const MechRecord* rec = QTNMAIN::CurrentRecord();
  if (!rec) rt::Raise(91, "no current record");
  gGraphSpeed.fill(0);
  if (rec->PatternKind == 0) BuildPositioning(*rec, Build::Print);
  if (rec->PatternKind == 1) {
    QTNMAIN::LoadSpeedPattern();
    partCount = BuildSpeedPattern(*rec, Build::Print);
  }
}

void ResetGraph() {
  gGraphSpeed.fill(0);
  for (auto& row : gGraphTorqueRows) row.fill(0);
  gGraphTorque.fill(0);
  gGraphStep = 0;
  gGraphTimeSpan = 0;
  gSpeedScaleMax = 0;
  gTorqueScaleMax = 0;
  detail::ResetLastPlot();
}

}  // namespace GRAPH

namespace QTNMAIN {

void ToMotorSpeed(double& speed, int16_t speedUnit) {
  if (gGraphAxisChoice != 1) return;
  const double travel = MSIZCAL::gCalcResults[0];
  switch (speedUnit) {
    case 0:
    case 4:
      speed = rt::Div(speed, travel);
      break;
    case 1:
      speed = rt::Div(speed * 60, travel);
      break;
    case 2:
      speed = rt::Div(speed * 1000, travel);
      break;
    case 3:
      speed = rt::Div(speed * 1000 * 60, travel);
      break;
    default:
      break;
  }
}

}  // namespace QTNMAIN
