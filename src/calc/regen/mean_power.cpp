/*
 * Computes the mean output power over one pattern cycle. CalcMeanPower zeroes the time sum and
 * split flag, then dispatches on PatternKind. For a positioning pattern it gathers each row with
 * AddRowForPower; for a speed pattern it gathers each segment as speed points with
 * AddRowForPowerSpeed. In both cases the gathered data goes into the shared gPower* arrays, and a
 * torque is picked for every phase or point. A second loop sums |T|·N·t, using the mean speed on a
 * ramp, and builds the same terms as formula text; gathering must finish before that loop reads
 * the arrays. The result is 2π/60 × sum / gathered time, stored in X/R[427] with its text in
 * F[407].
 */
#include "calc/regen/mean_power.h"

#include <cmath>
#include <string>

#include "calc/state/formula_utils.h"
#include "calc/state/pattern_state.h"
#include "calc/state/row_texts.h"
#include "calc/state/step_access.h"

namespace MSIZCAL {

double gPowerTimeSum = 0;
std::array<std::array<double, 5>, 11> gPowerRowSpeed{};
std::array<std::array<double, 5>, 11> gPowerRowTime{};
std::array<double, 21> gPowerPointValue{};
std::array<double, 21> gPowerPointTime{};
int16_t gPowerSplitRamp = 0;

// Clears every array. CalcMeanPower itself zeroes only the time sum and the split flag, so entries
// that a call does not rewrite keep earlier values until this runs.
void ResetMeanPower() {
  gPowerTimeSum = 0;
  for (auto& row : gPowerRowSpeed) row.fill(0);
  for (auto& row : gPowerRowTime) row.fill(0);
  gPowerPointValue.fill(0);
  gPowerPointTime.fill(0);
  gPowerSplitRamp = 0;
}

using namespace steps;

namespace {

// The quantity codes as the decimal text of their 16-bit value.
const std::string kSpeed = "-4086";
const std::string kTorque = "-4090";
const std::string kTime = "-4093";

// The power constant of the text, 2·pi/60 with the torques as the record's
// unit system shows them: kgf·cm and lbf·ft to N·m, so that the text gives
// the power in W as the result does.
std::string PowerConstant(const MechRecord& rec, const char* spacing) {
  // Text only, with π as four decimals to match the 6.2832/60 of the numeric result. Unit systems
  // 1 and 2 append their torque factor; `spacing` comes before the multiplication sign: a space
  // for positioning, none for the speed pattern.
  const std::string c = "(2*" + rt::Format(3.1416, "0.0000") + "/60)";
  switch (rec.UnitSystem) {
    case 1:
      return c + "*0.098" + spacing + "*";
    case 2:
      return c + "*1.356" + spacing + "*";
    default:
      return c + spacing + "*";
  }
}

// The torques of positioning row r per phase (acceleration, constant speed,
// deceleration, dwell), and its torque when it only dwells.
struct RowTorques {
  // Indexed like gPowerRowTime: 0 acceleration, 1 constant speed, 2 deceleration, 3 dwell.
  std::array<double, 4> phase{};
  double standstill = 0;
};

// Looks up register indices by mechanism kind; a kind not listed leaves every torque at 0.
RowTorques PositioningTorques(const MechRecord& rec, int r) {
  const auto rr = static_cast<std::size_t>(r);
  const int force = rec.PosThrust[rr], workpiece = rec.PosMass[rr];
  RowTorques t;
  switch (QTNMAIN::gMechKind) {
    case 0:
    case 2:
      // Here a row that only dwells uses the constant-speed torque.
      t.phase = {R(80 + r), R(144 + LoadCase(force, workpiece)), R(90 + r), 0};
      t.standstill = t.phase[1];
      break;
    case 1:
    case 6: {
      // The three tables are indexed by the LoadCase result, so that result must be 0 to 3.
      static constexpr int kPositive[4] = {168, 176, 169, 177};
      static constexpr int kNegative[4] = {170, 178, 171, 179};
      static constexpr int kHolding[4] = {164, 174, 165, 175};
      const int c = LoadCase(force, workpiece);
      // The sign of the distance picks the direction table. At zero distance phases 0 to 2 stay 0,
      // but the holding torque is still set for the dwell.
      const double distance = I(160 + r);
      if (distance > 0)
        t.phase = {R(180 + r), R(kPositive[c]), R(190 + r), 0};
      else if (distance < 0)
        t.phase = {R(200 + r), R(kNegative[c]), R(210 + r), 0};
      t.phase[3] = R(kHolding[c]);
      t.standstill = t.phase[3];
      break;
    }
    case 3:
      t.phase = {R(80 + r), R(9), R(90 + r), R(303)};
      t.standstill = R(9);
      break;
    case 4:
    case 5:
    case 7: {
      const double load = R(workpiece == 0 ? 172 : 173);
      t.phase = {R(80 + r), load, R(90 + r), 0};
      t.standstill = load;
      // Kind 7 with I(100) set replaces the constant-speed torque by direction: a positive record
      // distance takes the upper of the two adjacent registers.
      if (QTNMAIN::gMechKind == 7 && I(100) != 0) {
        const int lower = workpiece == 0 ? 144 : 146;
        t.phase[1] = R(RecordNumber(rec.PosDist[rr]) > 0 ? lower + 1 : lower);
      }
      break;
    }
    case 10:
      t.phase = {R(80 + r), R(330 + r), R(90 + r), force != 0 ? R(340) : 0};
      t.standstill = t.phase[3];
      break;
    default:
      break;
  }
  return t;
}

// The torque of a speed segment that does not pass through zero.
double SegmentTorque(const MechRecord& rec, int s, double start, double end) {
  const auto ss = static_cast<std::size_t>(s);
  const int force = rec.SpdThrust[ss], workpiece = rec.SpdMass[ss];
  const int c = LoadCase(force, workpiece);
  const int kind = QTNMAIN::gMechKind;
  const bool byDirection = kind == 1 || kind == 6;
  if (start != end) {
    // A ramp counts as speeding up from 0, or when the end is nonzero and larger in magnitude. For
    // example, 100 to 0 is braking and takes R(90+s), or the start direction's table; 0 to −50
    // with kind 1 takes R(200+s).
    const bool speedingUp = start == 0 || (end != 0 && std::fabs(end) > std::fabs(start));
    if (speedingUp) return byDirection ? R((end > 0 ? 180 : 200) + s) : R(80 + s);
    return byDirection ? R((start > 0 ? 190 : 210) + s) : R(90 + s);
  }
  // A nonzero constant speed takes the running torque of the load case.
  if (start != 0) {
    switch (kind) {
      case 0:
      case 2:
        return R(144 + c);
      case 1:
      case 6: {
        static constexpr int kPositive[4] = {168, 176, 169, 177};
        static constexpr int kNegative[4] = {170, 178, 171, 179};
        return R(start > 0 ? kPositive[c] : kNegative[c]);
      }
      case 3:
        return R(9);
      case 4:
      case 5:
      case 7:
        if (kind == 7 && I(100) != 0) {
          const int lower = workpiece == 0 ? 144 : 146;
          return R(RecordNumber(rec.SpdEnd[ss]) > 0 ? lower + 1 : lower);
        }
        return R(workpiece == 0 ? 172 : 173);
      case 10:
        return R(330 + s);
      default:
        return 0;
    }
  }
  // Start and end are both zero: the standstill torque, if the kind has one.
  switch (kind) {
    case 0:
    case 2:
      return force != 0 ? R(303) : 0;
    case 1:
    case 6: {
      static constexpr int kHolding[4] = {164, 174, 165, 175};
      return R(kHolding[c]);
    }
    case 3:
      return R(303);
    case 10:
      return force != 0 ? R(340) : 0;
    default:
      return 0;
  }
}

// Positioning pattern: gathers the rows, then sums and writes the terms.
void PositioningPower(const MechRecord& rec, double& sum, std::string& text) {
  std::array<std::array<double, 5>, 11> torque{};
  int rows = 10;
  for (int16_t r = 0; r < 10; ++r) {
    const auto rr = static_cast<std::size_t>(r);
    // Gathered before the entry check, so the row that ends the pattern is also passed to
    // AddRowForPower.
    AddRowForPower(r);
    const RowTorques t = PositioningTorques(rec, r);
    // A row with a speed takes all four phase torques. A row without speed but with zero distance
    // gets its standstill torque in phase 0 only.
    if (!rec.PosSpeed[rr].empty()) {
      for (std::size_t p = 0; p < 4; ++p) torque[rr][p] = t.phase[p];
    } else if (IsZeroDistance(rec.PosDist[rr])) {
      torque[rr][0] = t.standstill;
    } else {
      // The first row that was never entered ends the pattern.
      rows = r;
      break;
    }
  }

  text = PowerConstant(rec, " ") + kCR + "(";
  for (int r = 0; r < rows; ++r) {
    const auto rr = static_cast<std::size_t>(r);
    // A run-on row ends after its constant-speed phase, so it has no deceleration or dwell term.
    const std::size_t lastPhase = rec.PosRunOn[rr] == 1 ? 1 : 3;
    for (std::size_t p = 0; p <= lastPhase; ++p) {
      double n0 = 0;
      // n0 is the speed at which the phase starts. That is the previous phase's speed, or 0 for a
      // row's first phase, unless the row before ran on, in which case it is that row's constant
      // speed.
      if (p > 0) {
        n0 = gPowerRowSpeed[rr][p - 1];
        text += "+";
      } else if (r >= 1 && rec.PosRunOn[rr - 1] == 1) {
        n0 = gPowerRowSpeed[rr - 1][1];
      }
      const double n = gPowerRowSpeed[rr][p], t = gPowerRowTime[rr][p];
      // The torque's sign is dropped, so braking phases add to the sum just as driving phases do.
      const double tq = std::fabs(torque[rr][p]);
      std::string timeText = Fmt(t, kTime);
      // A change in speed is a ramp at the mean speed. With n0 0, n 1000, |T| 2 and t 0.1 the ramp
      // adds 2·500·0.1 = 100.
      if (n0 != n) {
        sum += tq * (n0 + n) / 2 * t;
        text +=
            "(" + Fmt(n0 + n, kSpeed) + "/2)*" + Fmt(tq, kTorque) + "*" + ParenIfNegative(timeText);
      } else {
        sum += tq * n * t;
        text += Fmt(n, kSpeed) + "*" + Fmt(tq, kTorque) + "*" + ParenIfNegative(timeText);
      }
    }
    if (r < rows - 1) text += std::string(1, kCR) + "+";
  }
}

// Speed pattern: gathers the segments as points, then sums and writes the terms.
void SpeedPower(const MechRecord& rec, double& sum, std::string& text) {
  const auto& sp = QTNMAIN::gSpdPattern;
  std::array<double, 21> torque{};
  int16_t points = 0;
  for (int16_t s = 0; s < 10; ++s) {
    const auto ss = static_cast<std::size_t>(s);
    // The first segment with neither a rise nor a fall text ends the pattern.
    if (sp.gSpdRiseText[ss].empty() && sp.gSpdFallText[ss].empty()) break;
    const double start = sp.gSpdStart[ss], end = sp.gSpdEnd[ss];
    const bool byDirection = QTNMAIN::gMechKind == 1 || QTNMAIN::gMechKind == 6;
    // Through zero: two points, and gPowerSplitRamp tells AddRowForPowerSpeed to write both.
    if (start != 0 && end != 0 && (start > 0) != (end > 0)) {
      // Through zero: the braking half first, then the accelerating half.
      points = static_cast<int16_t>(points + 2);
      gPowerSplitRamp = 1;
      const auto first = static_cast<std::size_t>(points - 2);
      if (byDirection) {
        torque[first] = R((start > 0 ? 190 : 210) + s);
        torque[first + 1] = R((start > 0 ? 200 : 180) + s);
      } else {
        torque[first] = R(90 + s);
        torque[first + 1] = R(80 + s);
      }
    } else {
      points = static_cast<int16_t>(points + 1);
      torque[static_cast<std::size_t>(points - 1)] = SegmentTorque(rec, s, start, end);
    }
    // Receives the point count after this segment, so it writes the last one or two points.
    AddRowForPowerSpeed(s, points);
  }

  text = PowerConstant(rec, "") + kCR + "(";
  for (int i = 0; i < points; ++i) {
    const auto ii = static_cast<std::size_t>(i);
    double n0 = 0;
    if (i > 0) {
      n0 = gPowerPointValue[ii - 1];
      text += "+";
    }
    const double n = gPowerPointValue[ii], t = gPowerPointTime[ii];
    const double tq = std::fabs(torque[ii]);
    // Speeds count as magnitudes, so a point that crosses zero adds the mean of the two
    // magnitudes.
    if (n0 != n) {
      sum += (std::fabs(n) + std::fabs(n0)) / 2 * tq * t;
      text += "(" + Fmt(std::fabs(n) + std::fabs(n0), kSpeed) + "/2)*" + Fmt(tq, kTorque) + "*" +
              Fmt(t, kTime);
    } else {
      sum += std::fabs(n) * tq * t;
      text += Fmt(std::fabs(n), kSpeed) + "*" + Fmt(tq, kTorque) + "*" + Fmt(t, kTime);
    }
    // A line break after every second term, except after the last.
    if (i % 2 == 1 && i != points - 1) text += kCR;
  }
}

}  // namespace

void AddRowForPower(const int16_t& row) {
  const MechRecord& rec = Record();
  const auto& pp = QTNMAIN::gPosPattern;
  const auto r = static_cast<std::size_t>(row);
  // A moving row adds its move time plus dwell; a zero-distance row adds only its dwell; any other
  // row adds no time.
  if (pp.gPosDist[r] != 0)
    gPowerTimeSum += pp.gPosTime[r] + pp.gPosDwell[r];
  else if (IsZeroDistance(rec.PosDist[r]))
    gPowerTimeSum += pp.gPosDwell[r];

  // Settling belongs to the dwell and is taken out of the constant-speed time. For example, a move
  // of 1.0 s with 0.2 s acceleration, 0.2 s deceleration and 0.05 s settling gives 0.55 s at
  // constant speed. A run-on row has no settling.
  const double settle = rec.PosRunOn[r] == 1 ? 0.0 : pp.gSettleTime;
  auto& speed = gPowerRowSpeed[r];
  auto& time = gPowerRowTime[r];
  speed[0] = speed[1] = R(70 + row);
  speed[2] = speed[3] = 0;
  time[0] = pp.gPosAccTime[r];
  time[1] = pp.gPosTime[r] - pp.gPosAccTime[r] - pp.gPosDecTime[r] - settle;
  time[2] = pp.gPosDecTime[r];
  time[3] = pp.gPosDwell[r] + settle;
}

void AddRowForPowerSpeed(const int16_t& segment, const int16_t& points) {
  const auto& sp = QTNMAIN::gSpdPattern;
  const auto s = static_cast<std::size_t>(segment);
  const double segmentTime = sp.gSpdTime[s];
  gPowerTimeSum += segmentTime;
  if (gPowerSplitRamp == 1) {
    const double start = std::fabs(R(70 + segment)), end = std::fabs(R(150 + segment));
    // t1 = time·|start|/(|start|+|end|), the time to reach zero at an even rate. For 1000 to −500
    // in 0.3 s that gives t1 = 0.2, so the points are (0, 0.2) and (−500, 0.1).
    const double t1 = QTNMAIN::Round3(rt::Div(start, rt::Div(start + end, segmentTime)));
    rt::At(gPowerPointValue, points - 2) = 0;
    rt::At(gPowerPointTime, points - 2) = t1;
    rt::At(gPowerPointValue, points - 1) = R(150 + segment);
    rt::At(gPowerPointTime, points - 1) = QTNMAIN::Round3(segmentTime - t1);
  } else {
    rt::At(gPowerPointValue, points - 1) = R(150 + segment);
    rt::At(gPowerPointTime, points - 1) = segmentTime;
  }
  // Cleared so that the next segment is gathered as a single point unless SpeedPower sets the flag
  // again.
  gPowerSplitRamp = 0;
}

void CalcMeanPower() {
  const MechRecord& rec = Record();
  gPowerTimeSum = 0;
  gPowerSplitRamp = 0;
  double sum = 0;
  std::string text;
  // Any other pattern kind gathers no time, which leaves the division with a zero divisor.
  if (rec.PatternKind == 0)
    PositioningPower(rec, sum, text);
  else if (rec.PatternKind == 1)
    SpeedPower(rec, sum, text);
  F(407) = text + ")" + kCR + "/" + Fmt(gPowerTimeSum, kTime);
  // 2π/60 turns r/min into rad/s, so N·m·(r/min)·s over the cycle time gives W. For example, a sum
  // of 100 over 1 s gives 10.47 W.
  X(427) = rt::Div(6.2832 / 60 * sum, gPowerTimeSum);
  QTNMAIN::StoreCalcResult(427, X(427));
  gFormulaStep = 15;
}

}  // namespace MSIZCAL
