/*
 * Computes the rms torque of the positioning pattern. For each of rows 0–9 it adds torque² × time
 * for acceleration, running, deceleration and holding to SquareSums, where one sum takes every
 * part and the other only parts whose torque is positive. Both are turned into rms values over the
 * cycle time I[15] at indexes 35 and 309. The row torques come from X and R filled by the earlier
 * pattern-torque steps, and the settling time R[3] comes from step 4. The arrays C, H, Cp and Cn
 * carry each row's running and holding torques from the sums into the formula lines. The lines are
 * laid out per row for kinds 1 and 6, by pairs of rows for kind 10, and in groups 0–3, 4–7 and 8–9
 * otherwise.
 */
#include <optional>

#include "calc/pattern/effective_terms.h"
#include "calc/state/pattern_state.h"
#include "runtime/text.h"
#include "services/globals.h"
#include "services/units_master.h"

namespace MSIZCAL {

using namespace pattern;

namespace {

// Running torque of kinds 0 and 2 by (force, workpiece).
std::optional<double> CaseTorque(int force, int mass) {
  // Flags outside 0 and 1 give none, so a moving row then adds nothing at all.
  if (force == 0 && mass == 0) return X(144);
  if (force == 1 && mass == 0) return X(145);
  if (force == 0 && mass == 1) return X(146);
  if (force == 1 && mass == 1) return X(147);
  return std::nullopt;
}

// Kinds 4, 5 and level kind 7 by the workpiece flag.
std::optional<double> MassTorque(int mass) {
  if (mass == 0) return X(172);
  if (mass == 1) return X(173);
  return std::nullopt;
}

// Inclined kind 7 by the workpiece flag and a direction (above 0 uphill).
std::optional<double> InclineTorque(int mass, double direction) {
  // A negative direction takes X[144] or X[146], a positive one X[145] or X[147], and 0 gives
  // none.
  if (mass == 0 && direction < 0) return X(144);
  if (mass == 0 && direction > 0) return X(145);
  if (mass == 1 && direction < 0) return X(146);
  if (mass == 1 && direction > 0) return X(147);
  return std::nullopt;
}

void StoreKind10Holding(double t10) {
  X(340) = t10;
  QTNMAIN::StoreCalcResult(340, X(340));
  F(197) = Fmt(I(154), kTorqueCode) + " * (" + gRatioText + ") * (1/" +
           Fmt(I(10), kEfficiencyPlainCode) + ") * (" + gGearRatioText + ") * (1/" +
           Fmt(R(68), "&HF00F") + ")";
}

// The four formula lines of a group: acceleration, running, deceleration and holding.
struct Group {
  std::string acc, run, dec, hold;
};

// L = L & " + " when M is not empty. A line of a group that stored nothing
// stays empty rather than carrying a lone " + ".
void JoinIfAny(std::string& line, const std::string& next) {
  if (!line.empty()) line = line + PlusIfNotEmpty(next);
}

// A group whose acceleration piece is empty stays empty. The first group opens with kOpening, and
// the others start with the indent.
void StoreGroup(Group& g, const Group& pieces, bool first) {
  if (pieces.acc.empty()) return;
  g.acc = (first ? kOpening : kIndent) + pieces.acc;
  g.run = kIndent + pieces.run;
  g.dec = kIndent + pieces.dec;
  g.hold = kIndent + pieces.hold;
}

}  // namespace

void CalcTrmsPosPtn(std::array<double, 11>& t) {
  const MechRecord& r = Record();
  const PosPatternWork& w = QTNMAIN::gPosPattern;
  const int kind = QTNMAIN::gMechKind;
  std::array<std::string, 21> lines;
  ClearFormulaParts(lines);
  SquareSums sums;
  std::array<double, 10> C{}, H{}, Cp{}, Cn{};
  std::array<bool, 10> held{};  // a moving row of an inclined axis, which holds its load after it

  // Each holding torque stays 0 unless its kind or condition applies.
  double t3 = 0, t10 = 0, th = 0;
  // A horizontal axis whose row pushes against the external force keeps
  // pushing after the move: it holds the force over the settling and the
  // dwell, as the vertical axes hold their load and a speed pattern holds it
  // at standstill.
  const bool pushed = (kind == 0 || kind == 2) && I(2) != 0;
  if (pushed) th = AxisHoldingTorque();
  if (kind == 3) t3 = RollHoldingTorque();
  if (kind == 10) t10 = Kind10HoldingTorque();
  const bool inclined = kind == 7 && I(100) != 0;
  // Kind 10 takes the base-torque form only with a base torque and no
  // workpiece torque; every other input takes the separate torques, as the
  // load torques of the rows do.
  const bool baseForm = I(41) != 0 && I(153) == 0;

  // settle is step 4's settling time. dwell is the row's stop time after the move.
  for (int k = 0; k <= 9; ++k) {
    const auto ku = static_cast<std::size_t>(k);
    const int force = r.PosThrust[ku], mass = r.PosMass[ku];
    const bool stopRow = IsZeroDistance(r.PosDist[ku]);
    const double ta = I(70 + k), td = I(80 + k), dwell = I(90 + k), settle = R(3);
    switch (kind) {
      case 0:
      case 2:
      case 4:
      case 5:
      case 7: {
        std::optional<double> run;
        if (kind == 0 || kind == 2)
          run = CaseTorque(force, mass);
        else if (inclined && R(80 + k) != 0)
          run = InclineTorque(mass, TextValue(r.PosDist[ku]));
        else if (inclined)
          run = InclineTorque(mass, dwell);
        else
          run = MassTorque(mass);
        // A moving row adds acceleration, running and deceleration. Example: X[80+k] = 2 over ta =
        // 0.1 adds 0.4. A row without a matching case is skipped entirely.
        if (R(80 + k) != 0) {
          if (!run) break;
          sums.Add(X(80 + k), ta);
          sums.Add(*run, t[ku]);
          sums.Add(X(90 + k), td);
          C[ku] = *run;
          // Only a pushing row that does not run on into the next holds the external force.
          if (pushed && force == 1 && r.PosRunOn[ku] != 1) {
            H[ku] = th;
            sums.Add(H[ku], dwell + settle);
            held[ku] = true;
          }
          // On an incline the motor holds the load over the dwell and the
          // settling time, as on the vertical axes, once the row has stopped:
          // a row that runs on into the next never stands.
          if (inclined && r.PosRunOn[ku] != 1) {
            H[ku] = X(mass == 0 ? 164 : 165);
            sums.Add(H[ku], dwell + settle);
            held[ku] = true;
          }
        } else if (stopRow) {
          const double stood = run.value_or(0);
          sums.Add(stood, dwell);
          C[ku] = stood;
        }
        break;
      }
      case 3:
        // Cleared first so that rows that do not move show no holding time. A moving row then
        // holds the roll's tension over dwell plus settling, and that time is kept in R[320+k].
        R(320 + k) = 0;
        F(280 + k).clear();
        if (R(80 + k) != 0) {
          const double s = dwell + settle;
          sums.Add(X(80 + k), ta);
          sums.Add(X(9), t[ku]);
          sums.Add(X(90 + k), td);
          sums.Add(t3, s);
          C[ku] = X(9);
          R(320 + k) = s;
          F(280 + k) = Fmt(settle, kTimeCode) + "+" + Fmt(dwell, kTimeCode);
        }
        break;
      case 10:
        if (X(80 + k) != 0 || X(90 + k) != 0) {
          double run = 0;
          // The base form picks X[145] or X[144] by the force flag and holds only when force is
          // set. The separate form picks X[304]–X[307] by both flags and holds only for force 1
          // with a known workpiece flag.
          if (baseForm) {
            run = force != 0 ? X(145) : X(144);
            H[ku] = force != 0 ? t10 : 0;
          } else {
            if (force == 0 && mass == 0) run = X(304);
            if (force == 0 && mass == 1) run = X(305);
            if (force == 1 && mass == 0) run = X(306);
            if (force == 1 && mass == 1) run = X(307);
            H[ku] = force == 1 && (mass == 0 || mass == 1) ? t10 : 0;
          }
          sums.Add(X(80 + k), ta);
          sums.Add(run, t[ku]);
          sums.Add(X(90 + k), td);
          sums.Add(H[ku], dwell + settle);
          C[ku] = run;
        } else if (stopRow) {
          H[ku] = force != 0 ? t10 : 0;
          sums.Add(H[ku], dwell);
        }
        break;
      case 1:
      case 6: {
        // Result indexes of the holding, upward and downward torques, indexed [force][mass].
        static constexpr int kHold[2][2] = {{164, 165}, {174, 175}};
        static constexpr int kUp[2][2] = {{168, 169}, {176, 177}};
        static constexpr int kDown[2][2] = {{170, 171}, {178, 179}};
        const bool known = (force == 0 || force == 1) && (mass == 0 || mass == 1);
        if (X(180 + k) != 0 || X(200 + k) != 0) {
          if (!known) break;
          const double hold = R(kHold[force][mass]), up = R(kUp[force][mass]),
                       down = R(kDown[force][mass]);
          const double a1 = R(180 + k), a2 = R(200 + k), d1 = R(190 + k), d2 = R(210 + k);
          // The two acceleration components are squared and summed over ta. The term counts as
          // positive when a1 + a2 > 0. Example: a1 = 2, a2 = 1, ta = 0.1 adds 0.5.
          sums.AddTerm((a1 * a1 + a2 * a2) * ta, a1 + a2);
          sums.AddTerm((d1 * d1 + d2 * d2) * td, d1 + d2);
          sums.Add(hold, dwell + settle);
          // The running torque is up when the travel gPosDist is positive, else down. The text
          // keeps it as Cp or Cn by the sign of I[160+k].
          sums.Add(w.gPosDist[ku] > 0 ? up : down, t[ku]);
          H[ku] = hold;
          if (I(160 + k) > 0) Cp[ku] = up;
          if (I(160 + k) < 0) Cn[ku] = down;
        } else if (stopRow) {
          const double hold = known ? R(kHold[force][mass]) : 0;
          sums.Add(hold, dwell);
          H[ku] = hold;
        }
        break;
      }
      default:
        break;
    }
  }

  // StoreRms faults on a cycle time of 0 or a negative sum.
  StoreRms(35, sums.all, I(15));
  StoreRms(309, sums.positive, I(15));
  if (kind == 10) StoreKind10Holding(t10);

  if (kind == 1 || kind == 6) {
    // Layout C: one line per row.
    std::array<std::string, 10> rowLines;
    // Rows with an empty distance text get no line. A zero-distance row holds over its dwell
    // alone, and a moving row over dwell plus settling.
    for (int k = 0; k <= 9; ++k) {
      const auto ku = static_cast<std::size_t>(k);
      if (IsEmptyText(r.PosDist[ku])) continue;
      std::string& line = rowLines[ku];
      const double ta = I(70 + k), td = I(80 + k);
      if (R(180 + k) != 0) Append(line, RowTerm(R(180 + k), ta));
      if (R(190 + k) != 0) Append(line, RowTerm(R(190 + k), td));
      if (Cp[ku] != 0) Append(line, RowTerm(Cp[ku], t[ku]));
      if (R(200 + k) != 0) Append(line, RowTerm(R(200 + k), ta));
      if (R(210 + k) != 0) Append(line, RowTerm(R(210 + k), td));
      if (Cn[ku] != 0) Append(line, RowTerm(Cn[ku], t[ku]));
      if (IsZeroDistance(r.PosDist[ku]))
        Append(line, RowTerm(H[ku], I(90 + k)));
      else
        Append(line, "(" + Fmt(H[ku], kTorqueCode) + ")^2*(" + Fmt(I(90 + k), kTimeCode) + "+" +
                         Fmt(R(3), kTimeCode) + ")");
    }
    FinishLines(rowLines);
    // Layout C uses F[290]–F[299] and F[300]; F[301] and F[302] are cleared so earlier text does
    // not remain.
    for (int k = 0; k <= 9; ++k) F(290 + k) = rowLines[static_cast<std::size_t>(k)];
    F(300) = ClosingLine();
    F(301).clear();
    F(302).clear();
    return;
  }

  if (kind == 10) {
    // Layout B: two rows per group, every row with a distance shows its terms.
    std::array<Group, 5> groups;
    Group pieces;
    for (int k = 0; k <= 9; ++k) {
      const auto ku = static_cast<std::size_t>(k);
      // The pieces reset on even rows and are stored after each odd row, so group g holds rows 2g
      // and 2g+1.
      if (k % 2 == 0) pieces = Group{};
      if (!IsEmptyText(r.PosDist[ku])) {
        Append(pieces.acc, Term(R(80 + k), I(70 + k)));
        Append(pieces.run, Term(C[ku], t[ku]));
        Append(pieces.dec, Term(R(90 + k), I(80 + k)));
        if (IsZeroDistance(r.PosDist[ku]))
          Append(pieces.hold, Term(H[ku], I(90 + k)));
        else
          Append(pieces.hold, HoldTerm(H[ku], I(90 + k), R(3)));
      }
      if (k % 2 == 1) StoreGroup(groups[static_cast<std::size_t>(k / 2)], pieces, k == 1);
    }
    // Within a group each line is joined to the next with " + ", and each hold line is joined to
    // the next group's hold line.
    for (std::size_t g = 0; g < groups.size(); ++g) {
      Group& G = groups[g];
      JoinIfAny(G.acc, G.run);
      JoinIfAny(G.run, G.dec);
      JoinIfAny(G.dec, G.hold);
      if (g < 4) JoinIfAny(G.hold, groups[g + 1].hold);
    }
    for (int g = 0; g < 5; ++g) {
      const Group& G = groups[static_cast<std::size_t>(g)];
      // Acceleration lines go to F[290]–F[294], running to F[295]–F[299], deceleration to
      // F[300]–F[304] and holding to F[305]–F[309].
      F(290 + g) = G.acc;
      F(295 + g) = G.run;
      F(300 + g) = G.dec;
      F(305 + g) = G.hold;
    }
    F(310) = ClosingLine();
    return;
  }

  // Layout A: groups of rows 0-3, 4-7 and 8-9.
  std::array<Group, 3> groups;
  Group pieces;
  for (int k = 0; k <= 9; ++k) {
    const auto ku = static_cast<std::size_t>(k);
    // The pieces reset at rows 0, 4 and 8 and are stored after rows 3, 7 and 9.
    if (k == 0 || k == 4 || k == 8) pieces = Group{};
    if (!IsEmptyText(r.PosDist[ku])) {
      if (R(80 + k) != 0) {
        Append(pieces.acc, Term(R(80 + k), I(70 + k)));
        Append(pieces.dec, Term(R(90 + k), I(80 + k)));
        // Kind 3's hold term is R[303] over the time kept in R[320+k].
        if (kind == 3) Append(pieces.hold, Term(R(303), R(320 + k)));
        if (held[ku]) Append(pieces.hold, HoldTerm(H[ku], I(90 + k), R(3)));
      }
      // Every row with a distance text gets a running term. A stopped row uses its dwell as the
      // time.
      Append(pieces.run, Term(C[ku], IsZeroDistance(r.PosDist[ku]) ? I(90 + k) : t[ku]));
    }
    if (k == 3 || k == 7 || k == 9) {
      const std::size_t g = k == 3 ? 0 : (k == 7 ? 1 : 2);
      StoreGroup(groups[g], pieces, g == 0);
    }
  }
  auto trimmed = [](const std::string& s) { return rt::Trim(s); };
  Group &g0 = groups[0], &g1 = groups[1], &g2 = groups[2];
  JoinIfAny(g0.acc, trimmed(g0.run));
  JoinIfAny(g0.run, trimmed(g0.dec));
  // The deceleration line continues into the group's hold piece and the next group's acceleration.
  JoinIfAny(g0.dec, trimmed(g0.hold + g1.acc));
  JoinIfAny(g0.hold, trimmed(g1.hold));
  JoinIfAny(g1.acc, trimmed(g1.run));
  JoinIfAny(g1.run, trimmed(g1.dec));
  JoinIfAny(g1.dec, trimmed(g1.hold + g2.acc));
  JoinIfAny(g1.hold, trimmed(g2.hold));
  JoinIfAny(g2.acc, trimmed(g2.run));
  JoinIfAny(g2.run, trimmed(g2.dec));
  JoinIfAny(g2.dec, trimmed(g2.hold));
  for (int g = 0; g < 3; ++g) {
    const Group& G = groups[static_cast<std::size_t>(g)];
    F(290 + g) = G.acc;
    F(293 + g) = G.run;
    F(296 + g) = G.dec;
    // Hold lines are written only for kind 3, an inclined axis, or a pushed axis with hold text.
    // Otherwise F[299+g] is left as it was.
    if (kind == 3 || inclined || (pushed && !rt::Trim(G.hold).empty())) F(299 + g) = G.hold;
  }
  F(302) = ClosingLine();
}

void ClearFormulaParts(std::array<std::string, 21>& parts) {
  for (auto& p : parts) p.clear();
}

void AddIfPositive(double& sum, double test, double term) {
  // A test of exactly 0 adds nothing.
  if (test > 0) sum = sum + term;
}

std::string PlusIfNotEmpty(const std::string& text) {
  return text.empty() ? "" : " + ";
}

}  // namespace MSIZCAL
