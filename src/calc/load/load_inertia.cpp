/*
 * Computes the mechanism's load inertia and the ratio of that load to R[27]. CalcLoadInertia first
 * builds a per-kind part term and, for the moving kinds, the moving load without and with the
 * workpiece. It then reflects these through the reduction ratio X[22] and the gear-head ratio
 * X[23], adds the gear and brake inertias, and stores raw totals in X, rounded ones in R and
 * formula texts in F. The totals use unrounded values, while the texts show the rounded ones.
 * CalcInertiaRatio divides the stored totals by R[27], so it must follow CalcLoadInertia; the two
 * set gFormulaStep to 6 and 8.
 */
#include "calc/load/load_inertia.h"

#include <cmath>
#include <string>
#include <vector>

#include "calc/load/travel_speed.h"
#include "calc/state/calc_context.h"
#include "data/mech_record.h"
#include "runtime/fault.h"
#include "runtime/number_text.h"
#include "runtime/text.h"
#include "services/globals.h"
#include "services/units_master.h"

namespace MSIZCAL {

namespace {

// Steel of density 0.0078 kg/cm³: 3.1416 × 0.0078.
constexpr double kSteel = 0.02450448;
// 20 × 3.1416: the travel per revolution in mm over 2π, in cm.
constexpr double kTwoPiCm = 62.832;
// A total text longer than this is broken after the gear and brake terms.
constexpr std::size_t kLineLimit = 86;

// Moment of inertia of a solid steel cylinder of diameter d and length l (mm).
double SteelCylinder(double d, double l) {
  // Converts millimetres to centimetres and computes π·ρ·d⁴·l/32. For example, d = 20 and l = 100
  // give 2⁴ × (10 × 0.02450448 / 32) ≈ 0.1225.
  return std::pow(d / 10, 4) * (l / 10 * kSteel / 32);
}

std::string Fmt(double v, const char* code) {
  return FormatCalcValue(v, code);
}

// The text of a steel cylinder; `tail` follows the diameter.
std::string CylinderText(int us, const std::string& l, const std::string& d, bool countFollows) {
  // Only the shown text changes with the unit system; the value always comes from SteelCylinder in
  // system 0 units.
  switch (us) {
    case 1:
      return "{(3.1416 * 0.0078 * (" + l + "/10))/8} * (" + d +
             (countFollows ? "/10)^4 * " : "/10)^4");
    case 2:
      return "{(3.1416 * 0.2818 * " + l + ")/4608} * (" + d + (countFollows ? ")^4 * " : ")^4");
    default:
      return "{(3.1416 * 0.0078 * (" + l + "/10))/32} * (" + d +
             (countFollows ? "/10)^4 * " : "/10)^4");
  }
}

std::string DivisorText(int us) {
  switch (us) {
    case 1:
      return "/(10*3.1416))^2";
    case 2:
      return "/(24*3.1416))^2";
    default:
      return "/(20*3.1416))^2";
  }
}

// The text of a moving load: the masses in brackets joined by " + ", or a
// single mass on its own.
std::string LoadText(const std::vector<double>& masses, bool bare, int us) {
  std::string t;
  if (bare) {
    // The bare form shows only the first mass. It is used solely for the single-mass load without
    // workpiece of kinds 0, 2 and 7.
    t = Fmt(masses.front(), "&HF002");
  } else {
    t = "(";
    for (std::size_t i = 0; i < masses.size(); ++i) {
      if (i > 0) t += " + ";
      t += Fmt(masses[i], "&HF002");
    }
    t += ")";
  }
  // The text always shows R[0], even where the value used X[0].
  return t + " * (" + Fmt(gCalcResults[0], "&HF00D") + DivisorText(us);
}

double Sum(const std::vector<double>& masses) {
  double s = 0;
  for (double m : masses) s += m;
  return s;
}

std::string Broken(const std::string& p, const std::string& rest) {
  const std::string whole = p + rest;
  // The limit counts characters, not bytes. An overlong text is broken after the gear and brake
  // terms with a carriage return and 21 spaces of indent.
  if (rt::CharCount(whole) <= kLineLimit) return whole;
  return p + "\r" + std::string(21, ' ') + rest;
}

}  // namespace

void CalcLoadInertia(double gearInertia, double brakeInertia) {
  const MechRecord* rec = QTNMAIN::CurrentRecord();
  // A missing record raises a fault instead of returning quietly.
  if (!rec) rt::Raise(rt::kSubscriptOutOfRange, "No mechanism kind is current.");
  const int kind = QTNMAIN::gMechKind;
  const int us = rec->UnitSystem;
  auto& I = gCalcInputs;
  auto& R = gCalcResults;
  auto& X = gCalcRaw;
  auto& F = gCalcFormulas;

  const bool moving = kind == 0 || kind == 1 || kind == 2 || kind == 5 || kind == 6 || kind == 7;
  double part = 0;          // the part term JS, or K of kinds 3 and 10
  double partShown = 0;     // the rounded part term that the totals' texts show
  double jl0 = 0, jl1 = 0;  // moving load without and with workpiece
  int loadIndex0 = -1, loadIndex1 = -1;

  if (moving) {
    std::vector<double> without, with;
    bool bare = false;
    int textIndex0 = 160, textIndex1 = 161;
    loadIndex0 = 140;
    loadIndex1 = 141;
    switch (kind) {
      case 0:
      case 2:
      case 7:
        // The two load lists differ only by the workpiece mass I[1].
        without = {I[0]};
        with = {I[0], I[1]};
        bare = true;
        break;
      case 1:
        without = {I[0], I[33]};
        with = {I[0], I[1], I[33]};
        break;
      case 5:
        without = {I[28]};
        with = {I[1], I[28]};
        loadIndex0 = 162;
        loadIndex1 = 163;
        textIndex0 = 182;
        textIndex1 = 183;
        break;
      default:  // 6
        without = {I[32], I[33], I[34]};
        with = {I[32], I[1], I[33], I[34]};
        break;
    }
    // Kinds 0 and 2 refer the load through the full travel, the others through
    // the travel as shown.
    const double t = (kind == 0 || kind == 2) ? X[0] : R[0];
    // For example, a travel of 10 gives f = (10/62.832)² ≈ 0.02533, so a 10 kg load adds about
    // 0.2533.
    const double f = std::pow(t / kTwoPiCm, 2);
    jl0 = f * Sum(without);
    jl1 = f * Sum(with);
    // R holds the rounded load for display, while the totals below add the raw jl0 and jl1.
    R[static_cast<std::size_t>(loadIndex0)] = QTNMAIN::Round3(jl0);
    F[static_cast<std::size_t>(textIndex0)] = LoadText(without, bare, us);
    R[static_cast<std::size_t>(loadIndex1)] = QTNMAIN::Round3(jl1);
    F[static_cast<std::size_t>(textIndex1)] = LoadText(with, false, us);

    switch (kind) {
      case 0:
      case 1:
        part = SteelCylinder(I[8], I[9]);
        R[5] = QTNMAIN::Round3(part);
        partShown = R[5];
        F[7] = CylinderText(us, Fmt(I[9], "&HF001"), Fmt(I[8], "&HF001"), false);
        break;
      case 2:
        part = SteelCylinder(I[17], I[18]);
        R[45] = QTNMAIN::Round3(part);
        partShown = R[45];
        F[7] = CylinderText(us, Fmt(I[18], "&HF001"), Fmt(I[17], "&HF001"), false);
        break;
      case 5: {
        part = std::pow(I[29] / 10, 2) * I[30] / 8 * I[31];
        R[50] = QTNMAIN::Round3(part);
        partShown = R[50];
        const char* e5 = us == 1 ? "/10)^2)/2} * " : us == 2 ? "/12)^2)/8} * " : "/10)^2)/8} * ";
        F[8] =
            "{(" + Fmt(I[30], "&HF002") + " * (" + Fmt(I[29], "&HF001") + e5 + Fmt(I[31], "&HF000");
        break;
      }
      case 6:
        part = SteelCylinder(I[35], I[36]) * I[37];
        R[51] = QTNMAIN::Round3(part);
        partShown = R[51];
        F[7] = CylinderText(us, Fmt(I[36], "&HF001"), Fmt(I[35], "&HF001"), true) +
               Fmt(I[37], "&HF000");
        break;
      default:  // 7: idler pulleys, with no element or text of their own
        // Kind 7 leaves partShown at 0; its text is built from I[40] and I[39] further down.
        part = I[39] * I[40];
        break;
    }
  } else if (kind == 4) {
    const double jt = I[0] * std::pow(I[24] / 10, 2) / 8;
    X[46] = jt;
    R[46] = QTNMAIN::Round3(jt);
    const char* e4 = us == 1 ? "/10)^2)/2" : us == 2 ? "/12)^2)/8" : "/10)^2)/8";
    F[7] = "(" + Fmt(I[0], "&HF002") + " * (" + Fmt(I[24], "&HF041") + e4;
    // Kind 4 has no load without the workpiece, so its total without the workpiece adds 0 in place
    // of X[161].
    X[160] = 0;
    const double jw = std::pow(I[22] / 10, 2) * I[1] + I[48];
    X[161] = jw;
    R[161] = QTNMAIN::Round3(jw);
    F[181] = Fmt(I[48], "&HF017") + " + " + (us == 1 ? "4 * " : "") + Fmt(I[1], "&HF002") + " * (" +
             Fmt(I[22], "&HF041") + (us == 2 ? "/12)^2" : "/10)^2");
    const double js = SteelCylinder(I[25], I[26]);
    X[48] = js;
    R[48] = QTNMAIN::Round3(js);
    F[9] = CylinderText(us, Fmt(I[26], "&HF041"), Fmt(I[25], "&HF041"), false);
  } else if (kind == 3) {
    // Kind 3 leaves partShown at 0; its text writes the doubled I[21] directly.
    part = 2 * I[21];
  } else if (kind == 10) {
    part = I[42];
    partShown = I[42];
  }

  // Totals: the mechanism through the reduction and the gear head, the motor
  // shaft parts through the gear head, gear and brake as they are. The moving
  // load already holds the gear-head ratio through the travel per revolution.
  const double g2 = X[23] * X[23];
  // Worked example: with X[23] = 2, X[22] = 3, part = 1, s = 0.5 and no gear or brake, the total
  // is 4 × (9 × 1 + 0.5) = 38.
  const double r2 = X[22] * X[22];
  const double s = I[4] + I[5] + I[6];
  const double jg = gearInertia, jb = brakeInertia;
  if (kind == 3 || kind == 10) {
    X[7] = g2 * (r2 * part + s) + jg + jb;
    // Kinds 3 and 10 have a single total in X[7]; the other kinds keep separate totals without and
    // with the workpiece in X[142] and X[143].
    QTNMAIN::StoreCalcResult(7, X[7]);
  } else if (kind == 4) {
    X[142] = g2 * (r2 * (X[160] + X[46] + X[48]) + s) + jg + jb;
    X[143] = g2 * (r2 * (X[161] + X[46] + X[48]) + s) + jg + jb;
  } else {
    X[142] = g2 * (r2 * part + s) + jg + jb + jl0;
    X[143] = g2 * (r2 * part + s) + jg + jb + jl1;
  }
  if (kind != 3 && kind != 10) {
    QTNMAIN::StoreCalcResult(142, X[142]);
    QTNMAIN::StoreCalcResult(143, X[143]);
  }

  const std::string p = Fmt(jg, "&HF017") + " + " + Fmt(jb, "&HF017") + " + ";
  std::string a, b;
  if (kind != 3 && kind != 4 && kind != 10) {
    // loadIndex stays -1 only for kinds 3, 4 and 10, which this branch excludes, so the fallback 0
    // is never shown.
    const double shown0 = loadIndex0 >= 0 ? R[static_cast<std::size_t>(loadIndex0)] : 0;
    const double shown1 = loadIndex1 >= 0 ? R[static_cast<std::size_t>(loadIndex1)] : 0;
    a = Fmt(shown0, "&HF017") + " + ";
    b = Fmt(shown1, "&HF017") + " + ";
  }
  const std::string shaft =
      "{" + Fmt(I[4], "&HF017") + " + " + Fmt(I[5], "&HF017") + " + " + Fmt(I[6], "&HF017") + " + ";
  a += shaft;
  b += shaft;
  if (kind == 3) {
    a += "2*" + Fmt(I[21], "&HF017");
  } else if (kind == 4) {
    a += "(" + Fmt(R[46], "&HF017") + " + " + Fmt(QTNMAIN::Round3(X[160]), "&HF017") + " + " +
         Fmt(R[48], "&HF017") + ")";
    b += "(" + Fmt(R[46], "&HF017") + " + " + Fmt(R[161], "&HF017") + " + " + Fmt(R[48], "&HF017") +
         ")";
  } else if (kind == 7) {
    const std::string t = Fmt(I[40], "&HF000") + "*" + Fmt(I[39], "&HF017");
    a += t;
    b += t;
  } else {
    const std::string t = Fmt(partShown, "&HF017");
    a += t;
    b += t;
  }
  // The ratio texts come from gRatioText and gGearRatioText, not from X[22] and X[23].
  const std::string ratios = " * (" + gRatioText + ")^2} * (" + gGearRatioText + ")^2";
  a += ratios;
  b += ratios;
  // F[10] keeps the unbroken text. F[162] and F[163] hold the versions without and with the
  // workpiece, broken when too long.
  F[10] = p + a;
  F[162] = Broken(p, a);
  F[163] = Broken(p, b);
  gFormulaStep = 6;
}

void CalcInertiaRatio() {
  const int kind = QTNMAIN::gMechKind;
  auto& R = gCalcResults;
  auto& X = gCalcRaw;
  auto& F = gCalcFormulas;
  // Rounds by formatting to "0.0" and parsing back, so the stored ratio matches the one-decimal
  // display.
  auto oneDecimal = [](double v) { return rt::ToNumber(rt::Format(v, "0.0")); };
  if (kind == 3 || kind == 10) {
    // Divides the raw total by the rounded motor value R[27], while the formula text shows both
    // values rounded.
    X[8] = rt::Div(X[7], R[27]);
    R[8] = oneDecimal(X[8]);
    F[17] = Fmt(R[7], "&HF017") + "/" + Fmt(R[27], "&HF017");
  } else {
    X[148] = rt::Div(X[142], R[27]);
    R[148] = oneDecimal(X[148]);
    F[168] = Fmt(R[142], "&HF017") + "/" + Fmt(R[27], "&HF017");
    X[149] = rt::Div(X[143], R[27]);
    R[149] = oneDecimal(X[149]);
    F[169] = Fmt(R[143], "&HF017") + "/" + Fmt(R[27], "&HF017");
  }
  gFormulaStep = 8;
}

}  // namespace MSIZCAL
