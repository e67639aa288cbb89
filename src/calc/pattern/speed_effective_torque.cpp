/*
 * Builds the effective torque of a speed pattern from the part torques left in X and R by
 * CalcSpeedPatternTorques. For each segment it adds the acceleration, deceleration and
 * constant-speed or holding torques, with their times, to a SquareSums. The totals over the cycle
 * time I(15) go to index 35 and, for the positive sum, to 309. The same walk appends one formula
 * term per part to text lines, which FinishLines completes and which are copied to F(290) onward
 * with a closing line. The array t holds the constant-speed times from CalcRunTimeAndTrms.
 */
#include "calc/pattern/effective_terms.h"
#include "calc/state/pattern_state.h"
#include "services/globals.h"
#include "services/units_master.h"

namespace MSIZCAL {

using namespace pattern;

void CalcTrmsSpeedPtn(std::array<double, 11>& t) {
  const MechRecord& r = Record();
  const SpdPatternWork& w = QTNMAIN::gSpdPattern;
  const int kind = QTNMAIN::gMechKind;
  const bool vertical = kind == 1 || kind == 6;
  SquareSums sums;
  std::array<double, 10> C{}, H{}, Cp{}, Cn{};
  std::array<std::string, 10> lines;

  // Only kinds 0, 2, 3 and 10 have a holding torque here; for every other kind th and t10 stay 0.
  double th = 0, t10 = 0;
  if (kind == 0 || kind == 2) th = AxisHoldingTorque();
  if (kind == 3) th = RollHoldingTorque();
  if (kind == 10) t10 = Kind10HoldingTorque();
  // Kind 10 takes the base-torque form with a base torque and no workpiece
  // torque; the segment's force flag then adds the external torque.
  const bool baseForm =
      kind == 10 && TextValue(r.ParamText[0]) != 0 && TextValue(r.ParamText[1]) == 0;

  for (int k = 0; k <= 9; ++k) {
    const auto ku = static_cast<std::size_t>(k);
    const int force = r.SpdThrust[ku], mass = r.SpdMass[ku];
    const bool standstill = w.gSpdStart[ku] == 0 && w.gSpdEnd[ku] == 0;
    const bool hasConst = !w.gSpdConstTimeText[ku].empty();
    const double ta = I(121 + k), td = I(131 + k), tc = I(141 + k);

    if (vertical) {
      // The tables are indexed [force][mass], the same cases as VerticalPartCase; for example
      // force 1 and mass 0 give standstill 174, up 176 and down 178.
      static constexpr int kStand[2][2] = {{164, 165}, {174, 175}};
      static constexpr int kUp[2][2] = {{168, 169}, {176, 177}};
      static constexpr int kDown[2][2] = {{170, 171}, {178, 179}};
      if ((force == 0 || force == 1) && (mass == 0 || mass == 1)) {
        const double ts = R(kStand[force][mass]), tp = R(kUp[force][mass]),
                     tn = R(kDown[force][mass]);
        const double a1 = R(180 + k), a2 = R(200 + k), d1 = R(190 + k), d2 = R(210 + k);
        // CalcSpeedPatternTorques puts each part in its direction's family and 0 in the other, so
        // a1*a1 + a2*a2 is the square of that part's single torque.
        if (ta > 0) sums.AddTerm((a1 * a1 + a2 * a2) * ta, a1 + a2);
        if (td > 0) sums.AddTerm((d1 * d1 + d2 * d2) * td, d1 + d2);
        // A moving constant part takes the up torque when the end speed is above 0 and the down
        // torque otherwise, so an end speed of -300 uses tn.
        if (tc > 0) sums.Add(standstill ? ts : (w.gSpdEnd[ku] > 0 ? tp : tn), tc);
        H[ku] = ts;
        // Cp and Cn only feed the formula text, and only for segments whose start and end speeds
        // are equal.
        if (w.gSpdStart[ku] == w.gSpdEnd[ku]) {
          if (w.gSpdEnd[ku] > 0) Cp[ku] = tp;
          if (w.gSpdEnd[ku] < 0) Cn[ku] = tn;
        }
      }
    } else {
      // The sums here take a part when its time text is present, while the formula below takes it
      // when its time is above 0.
      if (!w.gSpdAccTimeText[ku].empty()) sums.Add(X(80 + k), ta);
      if (!w.gSpdDecTimeText[ku].empty()) sums.Add(X(90 + k), td);
      const bool moving = hasConst && w.gSpdEnd[ku] != 0;
      switch (kind) {
        case 0:
        case 2:
          if (moving) {
            bool known = true;
            if (force == 0 && mass == 0)
              C[ku] = X(144);
            else if (force == 1 && mass == 0)
              C[ku] = X(145);
            else if (force == 0 && mass == 1)
              C[ku] = X(146);
            else if (force == 1 && mass == 1)
              C[ku] = X(147);
            else
              known = false;
            // A force or mass flag other than 0 or 1 adds no constant-speed term.
            if (known) sums.Add(C[ku], t[ku]);
          }
          R(320 + k) = 0;
          if (standstill && w.gSpdRepuFlag[ku] == 1) {
            // R(320+k) keeps the holding time, so the formula below can print Term(th, R(320+k))
            // with the time that was summed.
            R(320 + k) = t[ku];
            sums.Add(th, t[ku]);
          }
          break;
        case 3:
          R(320 + k) = 0;
          F(280 + k).clear();
          if (hasConst && !standstill) {
            C[ku] = X(9);
            sums.Add(C[ku], t[ku]);
          } else if (hasConst) {
            // For example, t = 0.5 and R(3) = 0.1 give a held time of 0.6.
            const double s = t[ku] + R(3);
            R(320 + k) = s;
            F(280 + k) = Fmt(R(3), kTimeCode) + "+" + Fmt(t[ku], kTimeCode);
            sums.Add(th, s);
          }
          break;
        case 4:
        case 5:
        case 7:
          // On an incline the motor holds the load while the segment stands,
          // as on the vertical axes.
          if (kind == 7 && I(100) != 0 && standstill && hasConst && (mass == 0 || mass == 1)) {
            H[ku] = X(mass == 0 ? 164 : 165);
            sums.Add(H[ku], tc);
          }
          if (!moving) break;
          if (kind == 7 && I(100) != 0) {
            const double e = TextValue(r.SpdEnd[ku]);
            // A positive end speed takes X(145) or X(147) and a negative one X(144) or X(146); an
            // end speed of 0 adds nothing.
            if (mass == 0 && e > 0) C[ku] = X(145);
            if (mass == 0 && e < 0) C[ku] = X(144);
            if (mass == 1 && e > 0) C[ku] = X(147);
            if (mass == 1 && e < 0) C[ku] = X(146);
            if ((mass == 0 || mass == 1) && e != 0) sums.Add(C[ku], t[ku]);
          } else if (mass == 0 || mass == 1) {
            C[ku] = mass == 0 ? X(172) : X(173);
            sums.Add(C[ku], t[ku]);
          }
          break;
        case 10:
          if (hasConst && !standstill) {
            if (baseForm) {
              C[ku] = force != 0 ? X(145) : X(144);
            } else {
              if (force == 0 && mass == 0) C[ku] = X(304);
              if (force == 0 && mass == 1) C[ku] = X(305);
              if (force == 1 && mass == 0) C[ku] = X(306);
              if (force == 1 && mass == 1) C[ku] = X(307);
            }
            sums.Add(C[ku], t[ku]);
          } else if (hasConst) {
            // Only a segment with the force flag set holds t10; otherwise a zero torque is added
            // over tc.
            H[ku] = force == 1 ? t10 : 0;
            sums.Add(H[ku], tc);
          }
          break;
        default:
          break;
      }
    }

    // The formula: two segments a line, four for the vertical kinds.
    const std::size_t n =
        vertical ? static_cast<std::size_t>(k / 4) : static_cast<std::size_t>(k / 2);
    std::string& line = lines[n];
    if (vertical) {
      if (R(180 + k) != 0) Append(line, RowTerm(R(180 + k), ta));
      if (R(190 + k) != 0) Append(line, RowTerm(R(190 + k), td));
      if (Cp[ku] != 0) Append(line, RowTerm(Cp[ku], t[ku]));
      if (R(200 + k) != 0) Append(line, RowTerm(R(200 + k), ta));
      if (R(210 + k) != 0) Append(line, RowTerm(R(210 + k), td));
      if (Cn[ku] != 0) Append(line, RowTerm(Cn[ku], t[ku]));
      if (standstill && hasConst) Append(line, RowTerm(H[ku], TextValue(w.gSpdConstTimeText[ku])));
      continue;
    }
    if (ta > 0) Append(line, Term(R(80 + k), ta));
    if (td > 0) Append(line, Term(R(90 + k), td));
    if (tc > 0) {
      // For a standing kind 10 segment the text shows tc plus the settling time R(3).
      if (kind == 10 && standstill)
        Append(line, "((" + Fmt(H[ku], kTorqueCode) + ")^2)*(" + Fmt(tc, kTimeCode) + " + " +
                         Fmt(R(3), kTimeCode) + ")");
      else if (standstill && (kind == 3 || ((kind == 0 || kind == 2) && w.gSpdRepuFlag[ku] == 1)))
        Append(line, Term(th, R(320 + k)));
      else if (standstill && kind == 7)
        Append(line, Term(H[ku], tc));
      else
        Append(line, Term(C[ku], tc));
    }
  }

  StoreRms(35, sums.all, I(15));
  StoreRms(309, sums.positive, I(15));
  if (kind == 10) {
    X(340) = t10;
    QTNMAIN::StoreCalcResult(340, X(340));
    // Kind 10 also stores t10 at 340 and writes to F(197) a product formula of I(154), the ratio
    // texts, and the reciprocals of I(10) and R(68).
    F(197) = Fmt(I(154), kTorqueCode) + " * (" + gRatioText + ") * (1/" +
             Fmt(I(10), kEfficiencyPlainCode) + ") * (" + gGearRatioText + ") * (1/" +
             Fmt(R(68), "&HF00F") + ")";
  }

  FinishLines(lines);
  // The count equals the number of lines the split above can fill, so the closing line lands at
  // F(293) or F(295).
  const int count = vertical ? 3 : 5;
  for (int n = 0; n < count; ++n) F(290 + n) = lines[static_cast<std::size_t>(n)];
  F(290 + count) = ClosingLine();
}

}  // namespace MSIZCAL
