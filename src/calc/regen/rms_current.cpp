#include "calc/regen/rms_current.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calc/state/formula_utils.h"
#include "calc/state/pattern_state.h"
#include "calc/state/row_texts.h"
#include "calc/state/step_access.h"

namespace MSIZCAL {

using namespace steps;

namespace {

// One phase of a row: its current, its start and end speed (load speeds) and
// its duration, in the slot whose results it writes.
struct Phase {
  int slot = 0;
  double current = 0;
  double start = 0;
  double end = 0;
  double time = 0;
  std::string currentText;
};

struct SlotTexts {
  std::string current, limit, allowHigh, allowLow, excessHigh, excessLow, overTime;
};

class RmsSum {
 public:
  RmsSum() { lines_[0] = "SQRT{("; }

  // Adds I^2 t of the phase, and the extra current's share where the phase
  // runs above the limit line, with its term in the row's line.
  void Evaluate(int row, const Phase& ph) {
    SlotTexts& st = rt::At(texts_, ph.slot);
    st = SlotTexts{};
    st.current = ph.currentText;
    std::string& line = lines_[static_cast<std::size_t>(row)];
    std::string prefix = "+";
    if (row == 0 && !row0Started_) prefix.clear();
    if (row == 0) row0Started_ = true;

    const double i = ph.current, t = ph.time;
    const std::string iText = Fmt(i, kCurrentCode);
    if (i > 0) {
      // A braking current is never held against the line.
      const double sa = std::fabs(ApplyFactorText(ph.start, 1));
      const double sb = std::fabs(ApplyFactorText(ph.end, 1));
      const double zeroSpeed = R(433), maxSpeed = R(432), maxCurrent = X(733);
      const double limit = zeroSpeed - rt::Div(zeroSpeed - maxSpeed, maxCurrent) * i;
      WriteResult(480 + ph.slot, limit);
      st.limit = Fmt(zeroSpeed, kSpeedCode) + "-(" + Fmt(zeroSpeed, kSpeedCode) + "-" +
                 Fmt(maxSpeed, kSpeedCode) + ")/" + Fmt(maxCurrent, kCurrentCode) + "*" + iText;
      if (sa > limit || sb > limit) {
        gCurrentOver = -1;
        double high = sb, low = sa;
        if (sa != sb) high = std::max(sa, sb), low = std::min(sa, sb);
        const double lowBefore = low;
        double over = high != low ? (high - limit) / (high - low) * t : t;
        if (over < t) {
          // The ramp crosses the line: it is above only from the crossing on.
          low = limit;
          std::string lt = Fmt(limit, kSpeedCode), lb = Fmt(lowBefore, kSpeedCode),
                      tt = Fmt(t, kTimeCode);
          st.overTime = "(" + Fmt(high, kSpeedCode) + "-" + ParenIfNegative(lt) + ")/(" +
                        Fmt(high, kSpeedCode) + "-" + ParenIfNegative(lb) + ")*" +
                        ParenIfNegative(tt);
        } else {
          over = t;
          st.overTime = Fmt(t, kTimeCode);
        }
        WriteResult(680 + ph.slot, over);
        auto allowed = [&](double n) {
          return rt::Div(zeroSpeed - n, zeroSpeed - maxSpeed) * maxCurrent;
        };
        auto allowedText = [&](double n) {
          std::string nt = Fmt(n, kSpeedCode), mt = Fmt(maxSpeed, kSpeedCode),
                      ct = Fmt(maxCurrent, kCurrentCode);
          return "(" + Fmt(zeroSpeed, kSpeedCode) + "-" + ParenIfNegative(nt) + ")/(" +
                 Fmt(zeroSpeed, kSpeedCode) + "-" + ParenIfNegative(mt) + ")*" +
                 ParenIfNegative(ct);
        };
        const double iHigh = allowed(high), iLow = allowed(low);
        WriteResult(520 + ph.slot, iHigh);
        WriteResult(560 + ph.slot, iLow);
        st.allowHigh = allowedText(high);
        st.allowLow = allowedText(low);
        const double gain = R(430);
        const double eHigh = (i - iHigh) * gain, eLow = (i - iLow) * gain;
        WriteResult(600 + ph.slot, eHigh);
        WriteResult(640 + ph.slot, eLow);
        auto excessText = [&](double allow) {
          std::string at = Fmt(allow, kTorqueCode);
          return rt::NumberText(gain) + "*(" + iText + "-" + ParenIfNegative(at) + ")";
        };
        st.excessHigh = excessText(iHigh);
        st.excessLow = excessText(iLow);
        // The extra current runs linearly from eLow to eHigh over the time above.
        sum_ += i * i * t + ((eHigh - eLow) * (eHigh - eLow) / 3 + eHigh * eLow) * over;
        std::string eh = Fmt(eHigh, kCurrentCode), el = Fmt(eLow, kCurrentCode),
                    ot = Fmt(over, kTimeCode);
        line += prefix + "((" + iText + ")^2*" + Fmt(t, kTimeCode) + "+(" + eh + "-" +
                ParenIfNegative(el) + ")^2*" + ParenIfNegative(ot) + "/3+" + ParenIfNegative(eh) +
                "*" + ParenIfNegative(el) + "*" + Fmt(over, kTimeCode) + ")" + kCR;
        return;
      }
    }
    sum_ += i * i * t;
    std::string tt = Fmt(t, kTimeCode);
    line += prefix + "((" + iText + ")^2*" + ParenIfNegative(tt) + ")" + kCR;
  }

  double Sum() const { return sum_; }
  std::array<std::string, 10>& Lines() { return lines_; }
  const SlotTexts& Texts(int slot) const { return rt::At(texts_, slot); }

 private:
  double sum_ = 0;
  bool row0Started_ = false;
  std::array<std::string, 10> lines_;
  std::array<SlotTexts, 40> texts_;
};

// The torque the motor holds while a positioning row's axis stands, and for
// how long, as the effective torque counts it: after a moving row over the
// settling time and the dwell, on a stop row over its dwell. The current
// then follows that torque over the same times, so that the rms current and
// the effective torque agree on what is held. The torques are the rounded
// ones, as the current of every standstill takes them.
struct Hold {
  bool holds = false;
  double torque = 0;
  double time = 0;
};

Hold PositioningHold(int k, const MechRecord& rec) {
  const auto kk = static_cast<std::size_t>(k);
  const int kind = QTNMAIN::gMechKind;
  const int force = rec.PosThrust[kk], mass = rec.PosMass[kk];
  const bool known = (force == 0 || force == 1) && (mass == 0 || mass == 1);
  const bool runsOn = rec.PosRunOn[kk] == 1;
  const bool inclined = kind == 7 && I(100) != 0;
  const double dwell = I(90 + k), settled = I(90 + k) + R(3);
  // Kinds 1 and 6 by (force, workpiece): the standstill load torque.
  static constexpr int kStand[2][2] = {{164, 165}, {174, 175}};
  auto hold = [](double torque, double time) { return Hold{true, torque, time}; };

  bool moving;
  if (kind == 1 || kind == 6)
    moving = X(180 + k) != 0 || X(200 + k) != 0;
  else if (kind == 10)
    moving = X(80 + k) != 0 || X(90 + k) != 0;
  else
    moving = R(80 + k) != 0;

  if (moving) {
    switch (kind) {
      case 0:
      case 2:
        // Pushing against the row's external force, it keeps pushing.
        if (I(2) != 0 && known && force == 1 && !runsOn) return hold(R(303), settled);
        break;
      case 3:
        return hold(R(303), R(320 + k));
      case 7:
        if (inclined && (mass == 0 || mass == 1) && QTNMAIN::gPosPattern.gPosDist[kk] != 0 &&
            !runsOn)
          return hold(R(mass == 0 ? 164 : 165), settled);
        break;
      case 10: {
        const bool baseForm = I(41) != 0 && I(153) == 0;
        if (baseForm ? force != 0 : force == 1 && (mass == 0 || mass == 1))
          return hold(R(340), settled);
        break;
      }
      case 1:
      case 6:
        if (known) return hold(R(kStand[force][mass]), settled);
        break;
      default:
        break;
    }
    return {};
  }
  if (!IsZeroDistance(rec.PosDist[kk])) return {};
  // A stop row stands for its dwell alone.
  switch (kind) {
    case 0:
    case 2:
      return hold(known ? R(144 + force + 2 * mass) : 0, dwell);
    case 4:
    case 5:
      return hold(mass == 0 ? R(172) : mass == 1 ? R(173) : 0, dwell);
    case 7:
      if (!inclined) return hold(mass == 0 ? R(172) : mass == 1 ? R(173) : 0, dwell);
      // The effective torque takes the uphill torque for a dwell above 0.
      if ((mass == 0 || mass == 1) && dwell != 0)
        return hold(R(144 + (dwell > 0 ? 1 : 0) + 2 * mass), dwell);
      return hold(0, dwell);
    case 10:
      return hold(force != 0 ? R(340) : 0, dwell);
    case 1:
    case 6:
      return hold(known ? R(kStand[force][mass]) : 0, dwell);
    default:
      return {};
  }
}

}  // namespace

void GetResultIndexMap(int16_t& forceFlag, double direction, ResultIndexMap& map) {
  auto set = [&](int32_t acc, int32_t dec, std::array<int32_t, 4> c, std::array<int32_t, 4> s) {
    map.AccBase = acc;
    map.DecBase = dec;
    map.Const = c;
    map.Stop = s;
  };
  // R[732] is never written: it stands for a zero torque. A running torque is
  // chosen by the flags its kind reads, as the effective torque chooses it; a
  // flag the kind does not read (the rows keep both, set, whether the pattern
  // shows them or not) must not take the row's current away.
  switch (QTNMAIN::gMechKind) {
    case 0:
    case 2:
      set(80, 90, {144, 145, 146, 147}, {732, 303, 732, 303});
      break;
    case 1:
    case 6:
      if (direction > 0)
        set(180, 190, {168, 176, 169, 177}, {164, 174, 165, 175});
      else
        set(200, 210, {170, 178, 171, 179}, {164, 174, 165, 175});
      break;
    case 3:
      // One running torque, whatever the flags.
      set(80, 90, {9, 9, 9, 9}, {303, 303, 303, 303});
      break;
    case 4:
    case 5:
      // No external force: the workpiece flag alone.
      set(80, 90, {172, 172, 173, 173}, {732, 732, 732, 732});
      break;
    case 7:
      if (I(100) != 0) {
        // Standing on the incline the motor holds the slope component of the
        // weight, as the effective torque counts it.
        set(80, 90, {144, 145, 146, 147}, {164, 164, 165, 165});
        forceFlag = direction > 0 ? 1 : 0;
      } else {
        // Level, as kinds 4 and 5: the workpiece flag alone, and nothing held
        // while a segment stands.
        set(80, 90, {172, 172, 173, 173}, {732, 732, 732, 732});
      }
      break;
    case 10:
      if (I(41) != 0 && I(153) == 0)
        // The base-torque form: with or without the external torque.
        set(80, 90, {144, 145, 144, 145}, {732, 340, 732, 340});
      else
        // The separate-torque form, as the row's own load torque takes it.
        set(80, 90, {304, 306, 305, 307}, {732, 340, 732, 340});
      break;
    default:
      break;
  }
}

void CalcRmsCurrent(const MotorRecord& motor) {
  const double sqrt3 = std::sqrt(3.0);
  const MechRecord& rec = Record();
  const int kind = QTNMAIN::gMechKind;
  const bool positioning = rec.PatternKind == 0;
  const auto& pp = QTNMAIN::gPosPattern;
  const auto& sp = QTNMAIN::gSpdPattern;

  gCurrentOver = 0;
  R(430) = motor.ExcessCurrentGain;
  R(431) = motor.TorqueConst;
  R(432) = motor.LimitSpeedAtMaxCurrent;
  R(433) = motor.LimitSpeedAtZeroCurrent;
  R(434) = motor.CurrentConst;
  R(435) = motor.RatedCurrent;
  WriteResult(733, sqrt3 * R(434));
  const std::string maxCurrentText = Fmt(R(434), kSpeedCode) + "*" + Fmt(sqrt3, kTorqueCode);

  RmsSum rms;
  ResultIndexMap map;
  for (int k = 0; k < 10; ++k) {
    const auto kk = static_cast<std::size_t>(k);
    bool active;
    double vStart, vEnd, previous = 0, accTime, decTime, dwell, direction;
    int runOn;
    int16_t force;
    int workpiece;
    if (positioning) {
      active = I(50 + k) > 0;
      vStart = vEnd = I(50 + k);
      if (k >= 1) previous = I(49 + k);
      runOn = k >= 1 ? pp.gPosRowFlag[kk - 1] : 0;
      accTime = I(70 + k);
      decTime = I(80 + k);
      dwell = I(90 + k);
      workpiece = rec.PosMass[kk];
      force = rec.PosThrust[kk];
      direction = pp.gPosDist[kk];
    } else {
      active = RecordNumber(rec.SpdTime[kk]) > 0;
      vStart = ScaleByUnitCode(RecordNumber(rec.SpdStart[kk]), sp.gSpdSpeedUnit);
      vEnd = ScaleByUnitCode(RecordNumber(rec.SpdEnd[kk]), sp.gSpdSpeedUnit);
      runOn = 2;
      accTime = I(121 + k);
      decTime = I(131 + k);
      dwell = I(141 + k);
      workpiece = rec.SpdMass[kk];
      force = rec.SpdThrust[kk];
      direction = sp.gSpdEnd[kk] != 0 ? sp.gSpdEnd[kk] : sp.gSpdStart[kk];
    }
    GetResultIndexMap(force, direction, map);
    const Hold held = positioning ? PositioningHold(k, rec) : Hold{};
    if (!active && !held.holds) continue;
    const auto loadCase = static_cast<std::size_t>(LoadCase(force, workpiece));

    // The positioning pattern has a slot per phase. A speed segment has one
    // slot, but each of its phases counts: a reversing segment both brakes and
    // accelerates.
    std::array<Phase, 4> slots{};
    for (int p = 0; p < 4; ++p) slots[static_cast<std::size_t>(p)].slot = 4 * k + p;
    std::vector<Phase> phases;
    auto put = [&](int p, double torque, double current, double start, double end, double t) {
      Phase ph;
      ph.slot = positioning ? 4 * k + p : k;
      ph.current = current;
      ph.start = start;
      ph.end = end;
      ph.time = t;
      ph.currentText =
          Fmt(torque, kTorqueCode) + "/" + Fmt(R(431), kTorqueCode) + "*" + Fmt(sqrt3, kTorqueCode);
      WriteResult(440 + ph.slot, current);
      if (positioning)
        slots[static_cast<std::size_t>(p)] = ph;
      else
        phases.push_back(ph);
    };
    auto hold = [&](double torque, double t) {
      put(3, torque, rt::Div(torque, R(431)) * sqrt3, 0, 0, t);
    };

    if (!active) {
      // A stop row: the axis only stands, holding its load.
      hold(held.torque, held.time);
      rms.Evaluate(k, slots[3]);
      continue;
    }

    if (R(map.AccBase + k) != 0) {
      const double start = runOn == 1 ? previous : runOn == 0 ? 0.0 : vStart;
      put(0, R(map.AccBase + k), rt::Div(X(map.AccBase + k), R(431)) * sqrt3, start, vEnd, accTime);
    }
    if (R(722 + k) != 0 && direction != 0) {
      const double torque = R(map.Const[loadCase]);
      put(1, torque, rt::Div(torque, R(431)) * sqrt3, vStart, vEnd, R(722 + k));
    }
    if (R(map.DecBase + k) != 0) {
      put(2, R(map.DecBase + k), rt::Div(X(map.DecBase + k), R(431)) * sqrt3, vStart,
          positioning ? 0.0 : vEnd, decTime);
    }
    if (positioning) {
      if (held.holds && held.time != 0)
        hold(held.torque, held.time);
      else if (slots[3].time == 0)
        // The stop slot shows the dwell even when it carries no current.
        slots[3].time = dwell;
    } else if (dwell != 0 && direction == 0) {
      hold(R(map.Stop[loadCase]), kind == 3 ? R(320 + k) : dwell);
    } else if (phases.empty()) {
      Phase idle;
      idle.slot = k;
      idle.time = dwell;
      phases.push_back(idle);
    } else if (phases.back().time == 0) {
      phases.back().time = dwell;
    }

    if (positioning)
      for (const Phase& ph : slots) rms.Evaluate(k, ph);
    else
      for (const Phase& ph : phases) rms.Evaluate(k, ph);
  }

  auto& lines = rms.Lines();
  for (int k = 9; k >= 0; --k) {
    std::string& line = lines[static_cast<std::size_t>(k)];
    if (!line.empty()) {
      line += ")/" + Fmt(I(15), kTimeCode) + "}/" + Fmt(sqrt3, kTorqueCode);
      break;
    }
  }
  WriteResult(720, std::sqrt(rt::Div(rms.Sum(), I(15))) / sqrt3);
  F(711) = maxCurrentText;
  const int slotCount = positioning ? 40 : 10;
  for (int slot = 0; slot < slotCount; ++slot) {
    const SlotTexts& st = rms.Texts(slot);
    F(420 + slot) = st.current;
    F(460 + slot) = st.limit;
    F(500 + slot) = st.allowHigh;
    F(540 + slot) = st.allowLow;
    F(580 + slot) = st.excessHigh;
    F(620 + slot) = st.excessLow;
    F(660 + slot) = st.overTime;
  }
  for (int k = 0; k < 10; ++k) {
    const std::string& line = lines[static_cast<std::size_t>(k)];
    if (!line.empty()) F(700 + k) = rt::Trim(line);
  }
  gFormulaStep = 13;
}

void CalcRmsCurrentRatio(const MotorRecord& motor) {
  WriteResult(721, rt::Div(X(720), motor.RatedCurrent) * 100);
  F(710) = "(" + Fmt(R(720), kCurrentCode) + "/" + Fmt(motor.RatedCurrent, kCurrentCode) + ")*100";
  gFormulaStep = 14;
}

}  // namespace MSIZCAL
