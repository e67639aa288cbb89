/*
 * Computes regenerative energy and power from the pattern. CalcRegenEnergy picks one of four part
 * builders, by pattern kind and by whether the mechanism kind is 1 or 6. Kinds 1 and 6 keep
 * separate parts per direction. Each builder writes the energy of every part of a row into X/R and
 * its formula into F, and passes it to a Gather. The Gather sums the negative energies and their
 * times per part group and tracks the largest negative part. CalcRegenEnergy then stores the
 * regenerated energy, regen time and peak-based power. CalcRegenPower writes X(19), which
 * CalcRegenPowerRatio reads, and CalcRegenEnergyMulti scales R(18), so both need earlier calls.
 */
#include "calc/regen/regen_energy.h"

#include <array>
#include <cmath>

#include "calc/state/pattern_state.h"
#include "calc/state/step_access.h"

namespace MSIZCAL {

using namespace steps;

namespace {

// Energy of a part: c x speed x torque x time, halved for a ramp.
constexpr double kEnergyConst = 0.1047;

struct PartSum {
  double energy = 0;
  double time = 0;
};

// What one call gathers: the part sums and the largest regenerating part.
struct Gather {
  // Groups 0 to 2 are acceleration, deceleration and constant speed. Kinds 1 and 6 use 0 to 2 for
  // the positive direction and 3 to 5 for the negative one.
  std::array<PartSum, 6> sums{};
  double peak = 0;
  double peakTime = 0;
  std::string c;  // the constant as the record's unit system writes it

  // Only negative energy is regenerated, so motoring parts and zero parts leave the sums as they
  // are.
  void Add(int sum, double value, double time) {
    if (value < 0) {
      sums[static_cast<std::size_t>(sum)].energy += value;
      sums[static_cast<std::size_t>(sum)].time += time;
    }
  }
  void Track(double value, double time) { TrackPeakRegen(peak, value, peakTime, time); }

  std::string FromStandstill(double n, double t, double time) const {
    return "(" + c + "/2) * " + Fmt(n, kSpeedCode) + " * (" + Fmt(t, kTorqueCode) + ") * " +
           Fmt(time, kTimeCode);
  }
  // `tight` changes only the spacing of the text, not its value.
  std::string Between(double na, double nb, double t, double time, bool tight = false) const {
    return "(" + c + "/2) * ABS((" + Fmt(na, kSpeedCode) + ")+(" + Fmt(nb, kSpeedCode) +
           (tight ? "))* (" : ")) * (") + Fmt(t, kTorqueCode) + ") * " + Fmt(time, kTimeCode);
  }
  std::string Constant(double n, double t, double time) const {
    return c + " * " + Fmt(n, kSpeedCode) + " * (" + Fmt(t, kTorqueCode) + ") * " +
           Fmt(time, kTimeCode);
  }
  // For the speed pattern, where a constant speed can be negative.
  std::string ConstantAbs(double n, double t, double time) const {
    return c + " * ABS(" + Fmt(n, kSpeedCode) + ") * (" + Fmt(t, kTorqueCode) + ") * " +
           Fmt(time, kTimeCode);
  }
};

// For example, 0 to 1000 r/min at −2 N·m over 0.1 s gives 0.05235·1000·(−2)·0.1 = −10.47.
double Ramp(double na, double nb, double torque, double time) {
  return kEnergyConst / 2 * (na + nb) * torque * time;
}

// 0 for a row entered from standstill; after a run-on row 1 when this row is
// faster, 2 when slower, 0 at equal speed.
int RowState(const MechRecord& rec, int k) {
  // Compares the record's entered speeds, not the computed ones. The first row, and any row after
  // a row that stops, start from standstill.
  if (k == 0 || rec.PosRunOn[static_cast<std::size_t>(k - 1)] != 1) return 0;
  const double now = RecordNumber(rec.PosSpeed[static_cast<std::size_t>(k)]);
  const double before = RecordNumber(rec.PosSpeed[static_cast<std::size_t>(k - 1)]);
  if (now > before) return 1;
  if (now < before) return 2;
  return 0;
}

// The index of the constant-speed torque of row k for kinds other than 1 and
// 6, or -1 where the torque is 0.
int ConstTorqueIndex(const MechRecord& rec, int k, bool speedPattern) {
  // Kind 7 in the speed pattern with a zero end speed has no running torque.
  const auto kk = static_cast<std::size_t>(k);
  const int force = speedPattern ? rec.SpdThrust[kk] : rec.PosThrust[kk];
  const int workpiece = speedPattern ? rec.SpdMass[kk] : rec.PosMass[kk];
  switch (QTNMAIN::gMechKind) {
    case 0:
    case 2:
      return 144 + LoadCase(force, workpiece);
    case 3:
      return 9;
    case 4:
    case 5:
      return workpiece == 0 ? 172 : 173;
    case 7: {
      if (I(100) == 0) return workpiece == 0 ? 172 : 173;
      const double direction = RecordNumber(speedPattern ? rec.SpdEnd[kk] : rec.PosDist[kk]);
      if (speedPattern && direction == 0) return -1;
      const int lower = workpiece == 0 ? 144 : 146;
      return direction > 0 ? lower + 1 : lower;
    }
    case 10:
      return 330 + k;
    default:
      return -1;
  }
}

// X holds the full-precision value and R the shown one. The energy uses X and the text uses R;
// index −1 gives 0 in both.
double RawAt(int index) {
  return index < 0 ? 0.0 : X(index);
}
double ShownAt(int index) {
  return index < 0 ? 0.0 : R(index);
}

// Positioning pattern, kinds other than 1 and 6.
void PositioningParts(const MechRecord& rec, Gather& g) {
  for (int k = 0; k < 10; ++k) {
    // Rows without a positive speed have their three parts zeroed and add nothing.
    if (R(70 + k) <= 0) {
      for (int n : {110, 120, 130}) X(n + k) = R(n + k) = 0;
      continue;
    }
    const int state = RowState(rec, k);
    double t = I(70 + k);
    double e;
    std::string text;
    // After a run-on row the ramp starts at that row's speed X(69+k), and |na+nb| keeps the
    // energy's sign from the torque alone.
    if (state == 0) {
      e = Ramp(0, X(70 + k), X(80 + k), t);
      text = g.FromStandstill(R(70 + k), R(80 + k), t);
    } else {
      e = kEnergyConst / 2 * std::fabs(X(69 + k) + X(70 + k)) * X(80 + k) * t;
      text = state == 1 ? g.Between(R(70 + k), R(69 + k), R(80 + k), t)
                        : g.Between(R(69 + k), R(70 + k), R(80 + k), t);
    }
    X(110 + k) = R(110 + k) = e;
    F(100 + k) = text;
    // Entered from a faster run-on row, the acceleration brakes, so it counts with the
    // decelerations.
    g.Add(state == 2 ? 1 : 0, e, t);
    g.Track(e, t);

    // A run-on row has no deceleration part. Its zero energy still goes to Add, which ignores it.
    if (rec.PosRunOn[static_cast<std::size_t>(k)] == 1) {
      e = t = 0;
      text.clear();
    } else {
      t = I(80 + k);
      e = Ramp(0, X(70 + k), X(90 + k), t);
      text = g.FromStandstill(R(70 + k), R(90 + k), t);
    }
    X(120 + k) = R(120 + k) = e;
    F(110 + k) = text;
    g.Add(1, e, t);
    g.Track(e, t);

    t = X(100 + k);
    const int torque = ConstTorqueIndex(rec, k, false);
    // The constant-speed energy takes the time X(100+k).
    e = kEnergyConst * X(70 + k) * RawAt(torque) * t;
    X(130 + k) = R(130 + k) = e;
    F(120 + k) = g.Constant(R(70 + k), ShownAt(torque), t);
    g.Add(2, e, t);
    g.Track(e, t);
  }
}

// Constant-speed torques of kinds 1 and 6 for the positive and the negative
// direction, by the row's force and workpiece flags.
void DirectionTorques(int force, int workpiece, double& tp, double& tn) {
  static constexpr int kPositive[4] = {168, 176, 169, 177};
  static constexpr int kNegative[4] = {170, 178, 171, 179};
  const int c = LoadCase(force, workpiece);
  tp = R(kPositive[c]);
  tn = R(kNegative[c]);
}

// Positioning pattern, kinds 1 and 6: parts told apart by the row's direction.
void PositioningPartsByDirection(const MechRecord& rec, Gather& g) {
  for (int k = 0; k < 10; ++k) {
    if (R(70 + k) <= 0) continue;
    const auto kk = static_cast<std::size_t>(k);
    double tp, tn;
    DirectionTorques(rec.PosThrust[kk], rec.PosMass[kk], tp, tn);
    const int state = RowState(rec, k);
    const double distance = I(160 + k);
    if (distance == 0) continue;
    const bool positive = distance > 0;
    const int part = positive ? 0 : 3;  // first part of the direction
    // Positive rows use X/R 220, 230 and 240; negative rows use 250, 260 and 270. F has the same
    // layout starting at 100.
    const int entry = 220 + 10 * part;  // X/R of that part
    // The deceleration torque is the register 10 above the acceleration torque, i.e. 190 for
    // positive and 210 for negative.
    const int accTorque = positive ? 180 : 200;
    const double runTorque = positive ? tp : tn;
    // Unlike PositioningParts, R gets the value rounded to three places, and both the sums and the
    // peak use that rounded value.
    auto store = [&](int p, double value, double time, const std::string& text, int sum) {
      X(entry + 10 * p + k) = value;
      const double shown = QTNMAIN::Round3(value);
      R(entry + 10 * p + k) = shown;
      F(100 + 10 * (part + p) + k) = text;
      g.Add(sum, shown, time);
      g.Track(shown, time);
    };

    // Entered from a faster run-on row the acceleration brakes: it counts with
    // the decelerations.
    const int accSum = part + (state == 2 ? 1 : 0);
    double t = I(70 + k);
    if (state == 0) {
      store(0, Ramp(0, X(70 + k), X(accTorque + k), t), t,
            g.FromStandstill(R(70 + k), R(accTorque + k), t), accSum);
    } else {
      const double e = kEnergyConst / 2 * std::fabs(X(69 + k) + X(70 + k)) * X(accTorque + k) * t;
      store(0, e, t,
            state == 1 ? g.Between(R(70 + k), R(69 + k), R(accTorque + k), t)
                       : g.Between(R(69 + k), R(70 + k), R(accTorque + k), t),
            accSum);
    }

    if (rec.PosRunOn[kk] == 1) {
      store(1, 0, 0, std::string(), part + 1);
    } else {
      t = I(80 + k);
      store(1, Ramp(0, X(70 + k), X(accTorque + 10 + k), t), t,
            g.FromStandstill(R(70 + k), R(accTorque + 10 + k), t), part + 1);
    }

    t = X(100 + k);
    // runTorque is already the shown R value, so energy and text use the same torque.
    store(2, kEnergyConst * X(70 + k) * runTorque * t, t, g.Constant(R(70 + k), runTorque, t),
          part + 2);

    // The other direction's parts of the row are cleared.
    const int other = positive ? 3 : 0;
    // Only rows with a speed and a distance reach this point; the opposite direction's three parts
    // of the row are cleared there.
    for (int p = 0; p < 3; ++p) {
      X(220 + 10 * (other + p) + k) = R(220 + 10 * (other + p) + k) = 0;
      F(100 + 10 * (other + p) + k).clear();
    }
  }
}

bool OppositeSigns(double a, double b) {
  // Zero has no sign, so a ramp starting or ending at zero is not a crossing.
  return (a < 0 && b > 0) || (a > 0 && b < 0);
}

// Speed pattern, kinds other than 1 and 6.
void SpeedParts(const MechRecord& rec, Gather& g) {
  const auto& sp = QTNMAIN::gSpdPattern;
  for (int k = 0; k < 10; ++k) {
    const auto kk = static_cast<std::size_t>(k);
    bool any = false;
    double last = 0, lastTime = 0;
    // Each part exists only when its time text is filled in.
    if (!sp.gSpdAccTimeText[kk].empty()) {
      double na = X(70 + k);
      const double nb = X(150 + k);
      // A crossing ramp is split: the acceleration part runs from 0 to the end speed. The
      // deceleration part below runs from the start speed to 0. For 1000 to −500, the acceleration
      // uses |−500| and the deceleration uses |1000|.
      if (OppositeSigns(na, nb)) na = 0;
      const double t = I(121 + k);
      const double e = kEnergyConst / 2 * std::fabs(na + nb) * X(80 + k) * t;
      X(110 + k) = R(110 + k) = e;
      F(100 + k) = g.Between(QTNMAIN::Round3(na), QTNMAIN::Round3(nb), R(80 + k), t);
      g.Add(0, e, t);
      any = true, last = e, lastTime = t;
    }
    if (!sp.gSpdDecTimeText[kk].empty()) {
      const double na = X(70 + k);
      double nb = X(150 + k);
      if (OppositeSigns(na, nb)) nb = 0;
      const double t = I(131 + k);
      const double e = kEnergyConst / 2 * std::fabs(na + nb) * X(90 + k) * t;
      X(120 + k) = R(120 + k) = e;
      F(110 + k) = g.Between(QTNMAIN::Round3(na), QTNMAIN::Round3(nb), R(90 + k), t);
      g.Add(1, e, t);
      any = true, last = e, lastTime = t;
    }
    if (!sp.gSpdConstTimeText[kk].empty()) {
      const double t = I(141 + k);
      const int torque = ConstTorqueIndex(rec, k, true);
      const double e = kEnergyConst * std::fabs(X(70 + k)) * RawAt(torque) * t;
      X(130 + k) = R(130 + k) = e;
      F(120 + k) = g.ConstantAbs(R(70 + k), ShownAt(torque), t);
      g.Add(2, e, t);
      any = true, last = e, lastTime = t;
    }
    // Only the segment's last part takes part in the peak.
    if (any) g.Track(last, lastTime);
  }
}

// Speed pattern, kinds 1 and 6: parts by direction, a zero crossing split at
// the zero.
void SpeedPartsByDirection(const MechRecord& rec, Gather& g) {
  const auto& sp = QTNMAIN::gSpdPattern;
  for (int k = 0; k < 10; ++k) {
    const auto kk = static_cast<std::size_t>(k);
    // All six parts are cleared first, so a skipped segment shows zeros.
    for (int p = 0; p < 6; ++p) {
      X(220 + 10 * p + k) = R(220 + 10 * p + k) = 0;
      F(100 + 10 * p + k).clear();
    }
    if (rt::Trim(rec.SpdStart[kk]).empty()) continue;
    double tp, tn;
    DirectionTorques(rec.SpdThrust[kk], rec.SpdMass[kk], tp, tn);
    if (sp.gSpdRiseText[kk].empty() && sp.gSpdFallText[kk].empty()) continue;

    // The entered s and e choose the case, and the full-precision n1 and n2 give the energy. Parts
    // 0 to 5 are positive acceleration, deceleration and constant, then the same three for
    // negative. A segment with s = e = 0 matches no case and keeps only zeros.
    const double s = sp.gSpdStart[kk], e = sp.gSpdEnd[kk], t = sp.gSpdTime[kk];
    const double n1 = X(70 + k), n2 = X(150 + k);
    auto part = [&](int p, double value, double time, const std::string& text) {
      X(220 + 10 * p + k) = value;
      const double shown = QTNMAIN::Round3(value);
      R(220 + 10 * p + k) = shown;
      F(100 + 10 * p + k) = text;
      g.Add(p, shown, time);
      g.Track(shown, time);
    };
    auto ramp = [&](int p, int torque, bool tight) {
      part(p, kEnergyConst / 2 * std::fabs(n1 + n2) * X(torque + k) * t, t,
           g.Between(R(70 + k), R(150 + k), R(torque + k), t, tight));
    };
    if ((s == 0 && e > 0) || (0 < s && s < e)) {
      ramp(0, 180, false);
    } else if ((s > 0 && e == 0) || (s > e && e > 0)) {
      ramp(1, 190, true);
    } else if (s == e && s > 0) {
      part(2, kEnergyConst * std::fabs(n1) * tp * t, t, g.ConstantAbs(R(70 + k), tp, t));
    } else if ((s == 0 && e < 0) || (0 > s && s > e)) {
      ramp(3, 200, false);
    } else if ((s < 0 && e == 0) || (s < e && e < 0)) {
      ramp(4, 210, false);
    } else if (s == e && s < 0) {
      part(5, kEnergyConst * std::fabs(n1) * tn * t, t, g.ConstantAbs(R(70 + k), tn, t));
    } else if (s > 0 && e < 0) {
      // From positive to negative, t1 is the braking time to zero. For s 1000, e −500 and t 0.3,
      // part 1 gets 0.2 s and part 3 the remaining 0.1 s.
      const double t1 = s * t / (s + std::fabs(e));
      part(1, kEnergyConst / 2 * std::fabs(n1) * X(190 + k) * t1, t1,
           g.Between(R(70 + k), 0, R(190 + k), t1));
      part(3, kEnergyConst / 2 * std::fabs(n2) * X(200 + k) * (t - t1), t - t1,
           g.Between(0, R(150 + k), R(200 + k), t - t1));
    } else if (s < 0 && e > 0) {
      const double t4 = std::fabs(s) * t / (std::fabs(s) + e);
      part(4, kEnergyConst / 2 * std::fabs(n1) * X(210 + k) * t4, t4,
           g.Between(R(70 + k), 0, R(210 + k), t4));
      part(0, kEnergyConst / 2 * std::fabs(n2) * X(180 + k) * (t - t4), t - t4,
           g.Between(0, R(150 + k), R(180 + k), t - t4));
    }
  }
}

}  // namespace

void TrackPeakRegen(double& peak, double& value, double& peakTime, double& time) {
  // The peak holds the magnitude. Only a negative value larger than the peak replaces it, so on
  // equal magnitudes the first part is kept.
  if (value < 0 && std::fabs(value) > peak) {
    peak = std::fabs(value);
    peakTime = time;
  }
}

void CalcRegenEnergy(const double& regenPercent, const double& ec) {
  const MechRecord& rec = Record();
  const bool byDirection = QTNMAIN::gMechKind == 1 || QTNMAIN::gMechKind == 6;
  Gather g;
  switch (rec.UnitSystem) {
    case 1:
      // These constants appear only in the text F; the energies are computed with kEnergyConst.
      g.c = rt::Format(0.0103, "0.000#");
      break;
    case 2:
      g.c = rt::Format(0.142, "0.000#");
      break;
    default:
      g.c = rt::Format(0.1047, "0.000#");
      break;
  }
  if (rec.PatternKind == 0) {
    if (byDirection)
      PositioningPartsByDirection(rec, g);
    else
      PositioningParts(rec, g);
  } else if (rec.PatternKind == 1) {
    if (byDirection)
      SpeedPartsByDirection(rec, g);
    else
      SpeedParts(rec, g);
  }

  // Kinds 1 and 6 report six signed sums in R[36..41], other kinds three in R[15..17], each with
  // its text from F[29].
  const int sumCount = byDirection ? 6 : 3;
  const int sumBase = byDirection ? 36 : 15;
  double cycleEnergy = 0, regenTime = 0;
  for (int s = 0; s < sumCount; ++s) {
    const PartSum& sum = g.sums[static_cast<std::size_t>(s)];
    double shown = QTNMAIN::Round3(sum.energy);
    if (shown == 0) shown = 0;  // no "-0" in the text
    F(29 + s) = rt::NumberText(shown);
    // The sums are never positive. Their magnitudes add up to the cycle's regenerated energy, and
    // their times add up to the regen time.
    if (sum.energy < 0) {
      cycleEnergy += -sum.energy;
      regenTime += sum.time;
    }
    R(sumBase + s) = sum.energy;
  }

  double power = 0;
  // For example, a peak of 10.47 J at 50 % with ec 2 over 0.1 s gives (5.235−2)/0.1 = 32.35 W.
  // Without a negative part the power stays 0 and no division runs, and a negative result is
  // clamped to 0.
  if (g.peak > 0) {
    power = rt::Div(g.peak * regenPercent / 100 - ec, g.peakTime);
    if (power < 0) power = 0;
  }
  QTNMAIN::StoreCalcResult(18, cycleEnergy);
  QTNMAIN::StoreCalcResult(42, regenTime);
  QTNMAIN::StoreCalcResult(21, power);
  // The peak part's energy, as the linear motor's run keeps it: the symbol
  // list shows the Ep of the peak power's formula.
  QTNMAIN::StoreCalcResult(43, g.peak);
  QTNMAIN::StoreCalcResult(44, g.peakTime);
  R(62) = regenPercent / 100;
  F(36) = "(" + Fmt(R(62), kFactorCode) + "*" + Fmt(g.peak, kEnergyCode) + " - " +
          Fmt(ec, kEnergyCode) + ")/" + Fmt(g.peakTime, kTimeCode);
  gFormulaStep = 16;
}

void CalcRegenPower(const double& regenPercent, const double& ec, const double& energy) {
  const double numerator = regenPercent / 100 * energy - ec;
  // Averages over the cycle time I(15). A zero cycle time gives 0 here, not a division fault.
  double power = I(15) == 0 ? 0.0 : numerator / I(15);
  if (power < 0) power = 0;
  X(19) = power;
  QTNMAIN::StoreCalcResult(19, power);
  R(62) = regenPercent / 100;
  F(35) = "(" + Fmt(R(62), kFactorCode) + "*" + Fmt(energy, kEnergyCode) + "-" +
          Fmt(ec, kEnergyCode) + ")/" + Fmt(I(15), kTimeCode);
  R(64) = ec;
  gFormulaStep = 17;
}

void CalcRegenPowerRatio(const double& allowedPower) {
  // No regenerative power takes no share, whatever the candidate allows.
  const double ratio = X(19) == 0 ? 0.0 : rt::Div(X(19), allowedPower) * 100;
  F(37) = "(" + Fmt(R(19), kPowerCode) + "/" + Fmt(allowedPower, kPowerCode) + ")*100";
  QTNMAIN::StoreCalcResult(20, ratio);
  gFormulaStep = 18;
}

void CalcRegenEnergyMulti(const double& regenPercent) {
  // R(18) is the cycle's regenerated energy stored by CalcRegenEnergy; a negative product is
  // clamped to 0.
  double energy = regenPercent / 100 * R(18);
  if (energy < 0) energy = 0;
  QTNMAIN::StoreCalcResult(67, energy);
  R(62) = regenPercent / 100;
  F(38) = Fmt(R(62), kFactorCode) + "*" + Fmt(R(18), kEnergyCode);
  gFormulaStep = 19;
}

}  // namespace MSIZCAL
