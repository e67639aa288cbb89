// The load torques of the vertical and inclined kinds, whose load torque
// depends on the direction of travel because gravity acts along the axis.
#include <cmath>

#include "calc/load/load_torque_branches.h"
#include "calc/state/calc_context.h"
#include "calc/state/formula_utils.h"
#include "runtime/fault.h"

namespace MSIZCAL::load_torque {

namespace {

constexpr double kTwoPiMm = 6283.2;
constexpr double kTwoPiMmFull = 6283.18530717958;
constexpr double kPi = 3.14159265358979;

std::string Fmt(double v, const char* code) {
  return FormatCalcValue(v, code);
}

// One lowering torque from the standstill load torque S and the friction
// torque Q: the motor drives while the friction outweighs gravity, the load
// drives the motor otherwise.
void Lowering(const Texts& t, bool paren, int s, int q, int result, int condText, int valueText) {
  const auto& I = gCalcInputs;
  const auto& X = gCalcRaw;
  const auto& R = gCalcResults;
  const double d = X[static_cast<std::size_t>(q)] - X[static_cast<std::size_t>(s)];
  std::string ts = T(s);
  const std::string pn = paren ? ParenIfNegative(ts) : ts;
  const std::string head = "(-" + pn + " + " + T(q);
  const bool drives = d >= 0;
  const double value = drives ? rt::Div(d, R[68] * I[10]) : d * I[10] * R[68];
  gCalcRaw[static_cast<std::size_t>(result)] = value;
  gCalcResults[static_cast<std::size_t>(result)] = QTNMAIN::Round3(value);
  gCalcFormulas[static_cast<std::size_t>(condText)] =
      head + " = " + Fmt(d, "&HF006") + (drives ? ") >= 0" : ") < 0");
  gCalcFormulas[static_cast<std::size_t>(valueText)] =
      drives ? head + ")/(" + t.ETA + "*" + t.GE + ")" : head + ")*" + t.ETA + "*" + t.GE;
}

}  // namespace

void Kind1Or6(const Texts& t, bool kind6) {
  const auto& I = gCalcInputs;
  const auto& X = gCalcRaw;
  const auto& R = gCalcResults;
  const double load = kind6 ? I[32] : I[0];
  const std::string w = kind6 ? Fmt(I[32], "&HF002") : t.W;
  const std::string wc = Fmt(I[33], "&HF002");
  const std::string fb = Fmt(I[49], "&HF005");
  const std::string tv = "}/(" + t.D + "*3.1416)";
  const std::string g = t.SI() ? ")*9.8-(" : ")-(";

  // Standstill load torques: gravity less counterweight and balancing force,
  // plus the external force.
  Store(164, ((load - I[33]) * 9.8 - I[49]) * R[0] / kTwoPiMm, 184,
        "{((" + w + " - " + wc + g + fb + "))*" + t.P + tv);
  Store(165, ((I[1] + load - I[33]) * 9.8 - I[49]) * R[0] / kTwoPiMm, 185,
        "{((" + w + " + " + t.WW + " - " + wc + g + fb + "))*" + t.P + tv);
  Store(174, ((load - I[33]) * 9.8 + I[2] - I[49]) * R[0] / kTwoPiMm, 270,
        "{(" + t.FX + " + (" + w + " - " + wc + g + fb + "))*" + t.P + tv);
  Store(175, ((I[1] + load - I[33]) * 9.8 + I[2] - I[49]) * R[0] / kTwoPiMm, 271,
        "{(" + t.FX + " + (" + w + " + " + t.WW + " - " + wc + g + fb + "))*" + t.P + tv);

  // Friction torques of load, workpiece and counterweight (kind 1 with the
  // additional normal force, kind 6 with the belt and guide mass).
  if (kind6) {
    const std::string ws = Fmt(I[34], "&HF002");
    const std::string g6 = t.SI() ? ")*9.8*" : ")*";
    Store(166, (I[33] + I[32] + I[34]) * I[11] * 9.8 * R[0] / kTwoPiMm, 186,
          "{" + t.MU + "*(" + w + " + " + wc + " + " + ws + g6 + t.P + tv);
    Store(167, (I[32] + I[1] + I[33] + I[34]) * I[11] * 9.8 * R[0] / kTwoPiMm, 187,
          "{" + t.MU + "*(" + w + " + " + t.WW + " + " + wc + " + " + ws + g6 + t.P + tv);
  } else {
    Store(166, ((I[33] + I[0]) * 9.8 + I[47]) * I[11] * R[0] / kTwoPiMm, 186,
          t.SI() ? "{" + t.MU + "*((" + w + " + " + wc + ")*9.8 + " + t.FN + ")*" + t.P + tv
                 : "{" + t.MU + "*(" + w + " + " + wc + " + " + t.FN + ")*" + t.P + tv);
    Store(167, ((I[1] + I[0] + I[33]) * 9.8 + I[47]) * I[11] * R[0] / kTwoPiMm, 187,
          t.SI()
              ? "{" + t.MU + "*((" + w + " + " + t.WW + " + " + wc + ")*9.8 + " + t.FN + ")*" +
                    t.P + tv
              : "{" + t.MU + "*(" + w + " + " + t.WW + " + " + wc + " + " + t.FN + ")*" + t.P + tv);
  }

  // Raising torques: standstill load torque and friction both oppose the motor.
  const std::string eff = ")/(" + t.ETA + "*" + t.GE + ")";
  Store(168, rt::Div(X[166] + X[164], R[68] * I[10]), 188, "(" + T(164) + " + " + T(166) + eff);
  Store(169, rt::Div(X[167] + X[165], R[68] * I[10]), 189, "(" + T(165) + " + " + T(167) + eff);
  Store(176, rt::Div(X[174] + X[166], R[68] * I[10]), 272, "(" + T(174) + " + " + T(166) + eff);
  Store(177, rt::Div(X[175] + X[167], R[68] * I[10]), 273, "(" + T(175) + " + " + T(167) + eff);

  // Lowering torques.
  const bool paren = !kind6;
  Lowering(t, paren, 164, 166, 170, 190, 191);
  Lowering(t, paren, 165, 167, 171, 192, 193);
  Lowering(t, paren, 174, 166, 178, 274, 275);
  Lowering(t, paren, 175, 167, 179, 276, 277);
}

CaseTorques Kind7(const Texts& t) {
  const auto& I = gCalcInputs;
  const auto& R = gCalcResults;
  auto& F = gCalcFormulas;
  const std::string tail = ")/(" + t.D + "*3.1416*" + t.ETA + "*" + t.GE + ")";
  const std::string g = t.SI() ? "*9.8*(" : "*(";
  if (I[100] != 0) {
    const double phi = std::atan(I[11]);
    gCalcResults[308] = QTNMAIN::Round3(phi * 180 / kPi);
    F[196] = "tan-1(" + Fmt(I[11], "&HF004") + ")";
    const std::string ph = Fmt(R[308], "&HF004");
    const std::string th = Fmt(I[100], "&HF004");
    const double theta = I[100] * kPi / 180;
    const std::string down = "Sin(" + ph + " - " + th + ")/Cos(" + ph + "))*";
    const std::string up = "Sin(" + ph + " + " + th + ")/Cos(" + ph + "))*";
    const std::string both = "((" + t.W + " + " + t.WW + ")";
    // Uphill the slope component of the weight adds to the friction and the
    // motor drives through the efficiencies.
    Store(145,
          rt::Div(std::sin(theta + phi) / std::cos(phi) * (I[0] * 9.8) * R[0],
                  I[10] * kTwoPiMm * R[68]),
          165, "(" + t.W + g + up + t.P + tail);
    Store(147,
          rt::Div((I[1] + I[0]) * 9.8 * std::sin(theta + phi) / std::cos(phi) * R[0],
                  I[10] * kTwoPiMm * R[68]),
          167, both + g + up + t.P + tail);
    // Downhill it helps the motor: while the friction outweighs it the motor
    // still drives through the efficiencies; otherwise the load drives the
    // motor, and the efficiencies reduce what reaches the motor's shaft.
    const auto downhill = [&](int n, int f, double mass, const std::string& masses, double twoPi) {
      const double force = mass * 9.8 * std::sin(phi - theta) / std::cos(phi) * R[0];
      const bool drives = force >= 0;
      Store(n, drives ? rt::Div(force, I[10] * twoPi * R[68]) : force * I[10] * R[68] / twoPi, f,
            drives ? masses + g + down + t.P + tail
                   : masses + g + down + t.P + "*" + t.ETA + "*" + t.GE + ")/(" + t.D + "*3.1416)");
    };
    // The load alone downhill takes 2000 pi at full precision; the texts and
    // the other three torques take 3.1416.
    downhill(144, 164, I[0], "(" + t.W, kTwoPiMmFull);
    downhill(146, 166, I[1] + I[0], both, kTwoPiMm);
    // At standstill the motor holds the slope component of the weight, as
    // on the vertical axes: no friction, no efficiency.
    const std::string hold = "Sin(" + th + "))*" + t.P + "}/(" + t.D + "*3.1416)";
    const std::string weight = t.SI() ? "*9.8*" : "*";
    Store(164, I[0] * 9.8 * std::sin(theta) * R[0] / kTwoPiMm, 184, "{(" + t.W + weight + hold);
    Store(165, (I[1] + I[0]) * 9.8 * std::sin(theta) * R[0] / kTwoPiMm, 185,
          "{((" + t.W + " + " + t.WW + ")" + weight + hold);
    gCalcResults[172] = 0;
    gCalcResults[173] = 0;
    F[194].clear();
    F[195].clear();
    return {R[144], R[145], R[146], R[147]};
  }
  Store(172, rt::Div(I[11] * I[0] * 9.8 * R[0], I[10] * kTwoPiMm * R[68]), 194,
        "(" + t.MU + "*" + t.W + (t.SI() ? "*9.8*" : "*") + t.P + tail);
  Store(173, rt::Div((I[1] + I[0]) * I[11] * 9.8 * R[0], I[10] * kTwoPiMm * R[68]), 195,
        "(" + t.MU + "*(" + t.W + " + " + t.WW + (t.SI() ? ")*9.8*" : ")*") + t.P + tail);
  for (int n : {144, 145, 146, 147, 164, 165}) gCalcResults[static_cast<std::size_t>(n)] = 0;
  for (int f : {164, 165, 166, 167, 184, 185}) F[static_cast<std::size_t>(f)].clear();
  return {R[172], R[172], R[173], R[173]};
}

}  // namespace MSIZCAL::load_torque
