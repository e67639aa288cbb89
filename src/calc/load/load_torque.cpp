#include "calc/load/load_torque.h"

#include <algorithm>
#include <cmath>

#include "calc/load/load_torque_branches.h"
#include "calc/load/travel_speed.h"
#include "calc/state/calc_arrays.h"
#include "calc/state/calc_context.h"
#include "calc/state/row_texts.h"
#include "data/mech_record.h"
#include "runtime/fault.h"
#include "runtime/number_text.h"
#include "services/globals.h"
#include "services/units_master.h"

namespace MSIZCAL {

namespace load_torque {

void Store(int n, double value, int f, const std::string& text) {
  arrays::WriteResult(n, value);
  arrays::F(f) = text;
}

std::string T(int n) {
  return FormatCalcValue(arrays::R(n), "&HF006");
}

namespace {

// 2000 × 3.1416: the travel per revolution in mm over 2π, in m.
constexpr double kTwoPiMm = 6283.2;

std::string Fmt(double v, const char* code) {
  return FormatCalcValue(v, code);
}

Texts MakeTexts(int unitSystem) {
  const auto& I = gCalcInputs;
  const auto& R = gCalcResults;
  Texts t;
  t.unitSystem = unitSystem;
  t.D = unitSystem == 1 ? "20" : unitSystem == 2 ? "24" : "2000";
  t.MU = Fmt(I[11], "&H0400");
  t.W = Fmt(I[0], "&HF002");
  t.WW = Fmt(I[1], "&HF002");
  t.FX = Fmt(I[2], "&HF005");
  t.FN = Fmt(I[47], "&HF005");
  t.P = Fmt(R[0], "&HF00D");
  t.ETA = Fmt(I[10], "&H0300");
  t.GE = Fmt(R[68], "&HF00F");
  t.GE0 = Fmt(R[68], "&H0300");
  t.RT = gRatioText;
  t.GT = gGearRatioText;
  return t;
}

// A load torque with the external force, from its figure at the load (force
// times travel per revolution) and its text up to the closing brace. An
// external force that pulls along the travel can outweigh the friction: the
// load then drives the motor, and the efficiencies cut what reaches the motor
// shaft instead of raising it.
void StoreWithForce(int n, double atLoad, int f, const std::string& head, const Texts& t,
                    const std::string& ge) {
  if (atLoad >= 0)
    Store(n, rt::Div(atLoad, gCalcInputs[10] * kTwoPiMm * gCalcResults[68]), f,
          head + "}/(" + t.D + "*3.1416*" + t.ETA + "*" + ge + ")");
  else
    Store(n, atLoad * gCalcInputs[10] * gCalcResults[68] / kTwoPiMm, f,
          head + "}*" + t.ETA + "*" + ge + "/(" + t.D + "*3.1416)");
}

// Horizontal screw axis: friction of the load and the additional normal force,
// and the external force, through the full travel per revolution.
CaseTorques Kind0(const Texts& t) {
  const auto& I = gCalcInputs;
  const auto& X = gCalcRaw;
  const std::string tail = "}/(" + t.D + "*3.1416*" + t.ETA + "*" + t.GE0 + ")";
  auto den = [&] { return I[10] * kTwoPiMm * gCalcResults[68]; };
  Store(144, rt::Div((I[0] * 9.8 + I[47]) * I[11] * X[0], den()), 164,
        t.SI() ? "{" + t.MU + "*(" + t.W + "*9.8 + " + t.FN + ")*" + t.P + tail
               : "{" + t.MU + "*(" + t.W + " + " + t.FN + ")*" + t.P + tail);
  StoreWithForce(145, ((I[0] * 9.8 + I[47]) * I[11] + I[2]) * X[0], 165,
                 t.SI() ? "{(" + t.FX + " + " + t.MU + "*((" + t.W + ")*9.8 + " + t.FN + "))*" + t.P
                        : "{(" + t.FX + " + " + t.MU + "*(" + t.W + " + " + t.FN + "))*" + t.P,
                 t, t.GE0);
  Store(146, rt::Div(((I[1] + I[0]) * 9.8 + I[47]) * I[11] * X[0], den()), 166,
        t.SI() ? "{" + t.MU + "*((" + t.W + " + " + t.WW + ")*9.8 + " + t.FN + ")*" + t.P + tail
               : "{" + t.MU + "*(" + t.W + " + " + t.WW + " + " + t.FN + ")*" + t.P + tail);
  StoreWithForce(
      147, (((I[1] + I[0]) * 9.8 + I[47]) * I[11] + I[2]) * X[0], 167,
      t.SI() ? "{(" + t.FX + " + " + t.MU + "*((" + t.W + " + " + t.WW + ")*9.8 + " + t.FN + "))*" +
                   t.P
             : "{(" + t.FX + " + " + t.MU + "*(" + t.W + " + " + t.WW + " + " + t.FN + "))*" + t.P,
      t, t.GE0);
  const auto& R = gCalcResults;
  return {R[144], R[145], R[146], R[147]};
}

// Horizontal axis on a pinion or pulley: friction of the load and the
// external force, through the travel per revolution as shown.
CaseTorques Kind2(const Texts& t) {
  const auto& I = gCalcInputs;
  const auto& R = gCalcResults;
  const std::string tail = "}/(" + t.D + "*3.1416*" + t.ETA + "*" + t.GE + ")";
  auto den = [&] { return I[10] * kTwoPiMm * R[68]; };
  Store(144, rt::Div(I[11] * I[0] * 9.8 * R[0], den()), 164,
        t.SI() ? "{" + t.MU + "*" + t.W + "*9.8*" + t.P + tail
               : "{" + t.MU + "*" + t.W + "*" + t.P + tail);
  StoreWithForce(145, (I[11] * I[0] * 9.8 + I[2]) * R[0], 165,
                 t.SI() ? "{(" + t.FX + "+" + t.MU + "*" + t.W + "*9.8)*" + t.P
                        : "{(" + t.FX + "+" + t.MU + "*" + t.W + ")*" + t.P,
                 t, t.GE);
  Store(146, rt::Div((I[1] + I[0]) * I[11] * 9.8 * R[0], den()), 166,
        t.SI() ? "{" + t.MU + "*(" + t.W + "+" + t.WW + ")*9.8*" + t.P + tail
               : "{" + t.MU + "*(" + t.W + "+" + t.WW + ")*" + t.P + tail);
  StoreWithForce(147, ((I[1] + I[0]) * I[11] * 9.8 + I[2]) * R[0], 167,
                 t.SI() ? "{(" + t.FX + "+" + t.MU + "*(" + t.W + "+" + t.WW + ")*9.8)*" + t.P
                        : "{(" + t.FX + " + " + t.MU + "*(" + t.W + " + " + t.WW + "))*" + t.P,
                 t, t.GE);
  return {R[144], R[145], R[146], R[147]};
}

// Horizontal pulley axis: friction of the carried mass, without and with the
// workpiece.
CaseTorques Kind5(const Texts& t) {
  const auto& I = gCalcInputs;
  const auto& R = gCalcResults;
  const std::string m = Fmt(I[28], "&HF002");
  const std::string tail = ")/(" + t.D + "*3.1416*" + t.ETA + "*" + t.GE + ")";
  auto den = [&] { return I[10] * kTwoPiMm * R[68]; };
  Store(172, rt::Div(I[28] * I[11] * 9.8 * R[0], den()), 194,
        "(" + t.MU + "*" + m + (t.SI() ? "*9.8*" : "*") + t.P + tail);
  Store(173, rt::Div((I[28] + I[1]) * I[11] * 9.8 * R[0], den()), 195,
        "(" + t.MU + "*(" + t.WW + " + " + m + (t.SI() ? ")*9.8*" : ")*") + t.P + tail);
  return {R[172], R[172], R[173], R[173]};
}

// Rotary table: friction of the table load at the bearing radius, through the
// reduction and the gear head.
CaseTorques Kind4(const Texts& t) {
  const auto& I = gCalcInputs;
  const auto& X = gCalcRaw;
  const auto& R = gCalcResults;
  const std::string b = Fmt(I[23], "&HF041");
  const std::string tr = ")*(" + t.RT + ")*(" + t.GT + ")*(1/" + t.ETA + ")*(1/" + t.GE + ")";
  Store(172,
        I[11] * I[0] * 9.8 * (I[23] / 2000) * X[22] * X[23] * rt::Div(1, I[10]) * rt::Div(1, R[68]),
        194, t.MU + "*" + t.W + (t.SI() ? "*9.8*(" : "*(") + b + "/" + t.D + tr);
  Store(173,
        (I[1] + I[0]) * I[11] * 9.8 * (I[23] / 2000) * X[22] * X[23] * rt::Div(1, I[10]) *
            rt::Div(1, R[68]),
        195, t.MU + "*(" + t.W + " + " + t.WW + (t.SI() ? ")*9.8*(" : ")*(") + b + "/" + t.D + tr);
  return {R[172], R[172], R[173], R[173]};
}

// Roll drive: tangential force at the roll radius plus the bearing friction of
// the roll, through the reduction and the gear head.
void Kind3(const Texts& t) {
  const auto& I = gCalcInputs;
  const auto& X = gCalcRaw;
  const auto& R = gCalcResults;
  // The roll mass follows from its inertia as a solid cylinder (kg·cm² over
  // the diameter in cm); the text gives its weight in the record's force unit
  // and the torque in the record's torque unit.
  const std::string cm = t.unitSystem == 2 ? "*2.54)^2)" : "/10)^2)";
  const std::string weight = t.unitSystem == 1 ? "+" : t.unitSystem == 2 ? "*2.205+" : "*9.8+";
  Store(302, (rt::Div(8 * I[21], std::pow(I[20] / 10, 2)) * 9.8 + I[151]) * (I[152] / 2000) * I[11],
        255,
        "((8*" + Fmt(I[21], "&HF217") + "/(" + Fmt(I[20], "&HF001") + cm + weight +
            Fmt(I[151], "&HF005") + ")*(" + Fmt(I[152], "&HF001") + "/" + t.D + ")*" + t.MU);
  Store(9,
        rt::Div(1, R[68]) * rt::Div(1, I[10]) * ((I[20] / 2000 * I[19] + X[302]) * X[22] * X[23]),
        11,
        "{" + Fmt(I[19], "&HF005") + "*(" + Fmt(I[20], "&HF001") + "/" + t.D + ")+" +
            Fmt(R[302], "&HF006") + "}*(" + t.RT + ")*(" + t.GT + ")*(1/" + t.ETA + ")*(1/" + t.GE +
            ")");
}

bool IsFlag(int16_t f) {
  return f == 0 || f == 1;
}

// A torque passing a stage of efficiency `eta` on its way to the motor:
// raised while the motor drives it, cut once the load drives the motor.
double Pass(double torque, double eta) {
  return torque >= 0 ? rt::Div(1, eta) * torque : torque * eta;
}
std::string PassText(double torque, const std::string& eta) {
  return torque >= 0 ? "(1/" + eta + ")" : eta;
}

// Drive given by its torques: base torque behind the reduction, workpiece and
// external torque through it; one torque per pattern row. The torques may be
// negative: the efficiency of each stage follows who drives through it.
void Kind10(const Texts& t, const MechRecord& rec) {
  const auto& I = gCalcInputs;
  const auto& X = gCalcRaw;
  const auto& R = gCalcResults;
  const std::string c = Fmt(I[41], "&HF006");
  const std::string k = Fmt(I[153], "&HF006");
  const std::string e = Fmt(I[154], "&HF006");
  Store(144, Pass(I[41], R[68]) * X[23], 164,
        c + " * " + PassText(I[41], t.GE) + " * (" + t.GT + ")");
  const double external = Pass(I[154] * X[22], I[10]);
  Store(145, Pass(external + I[41], R[68]) * X[23], 165,
        "(" + c + " + (" + e + ") * (" + t.RT + ") * " + PassText(I[154] * X[22], t.ETA) + ") * " +
            PassText(external + I[41], t.GE) + " * (" + t.GT + ")");
  gCalcRaw[304] = 0;
  gCalcResults[304] = 0;
  // Workpiece and external torques through the reduction and the gear head.
  auto through = [&](int n, double torque, int f, const std::string& text) {
    const double atReduction = torque * X[22];
    Store(n, Pass(Pass(atReduction, I[10]) * X[23], R[68]), f,
          text + " * (" + t.RT + ") * " + PassText(atReduction, t.ETA) + " * (" + t.GT + ") * " +
              PassText(atReduction, t.GE));
  };
  through(305, I[153], 257, k);
  through(306, I[154], 258, e);
  through(307, I[154] + I[153], 259, "(" + k + " + (" + e + "))");

  const bool baseForm = rt::ToNumber(rec.ParamText[0]) != 0 && rt::ToNumber(rec.ParamText[1]) == 0;
  int16_t mass = 0, force = 0;
  for (std::size_t row = 0; row < 10; ++row) {
    if (rec.PatternKind == 0) {
      mass = rec.PosMass[row];
      force = rec.PosThrust[row];
    } else if (rec.PatternKind == 1) {
      mass = rec.SpdMass[row];
      force = rec.SpdThrust[row];
    }
    double torque = 0;
    if (baseForm) {
      torque = force != 0 ? X[145] : X[144];
    } else if (IsFlag(mass) && IsFlag(force)) {
      // A row whose flags name no load case carries no load torque.
      static constexpr int kSeparate[2][2] = {{304, 306}, {305, 307}};
      torque = X[static_cast<std::size_t>(kSeparate[mass][force])];
    }
    gCalcRaw[330 + row] = torque;
    gCalcResults[330 + row] = QTNMAIN::Round3(torque);
  }
}

double Num(const std::string& text) {
  return rt::ToNumber(text);
}

// The case torques of kinds 1 and 6 for one row: for each load case the
// largest magnitude among the torque of the row's direction, the standstill
// load torque and the friction torque that apply to it.
CaseTorques VerticalCaseTorques(const MechRecord& rec, std::size_t k) {
  const auto& R = gCalcResults;
  const CaseTorques up = {R[168], R[176], R[169], R[177]};
  const CaseTorques down = {R[170], R[178], R[171], R[179]};
  const CaseTorques rest = {R[164], R[174], R[165], R[175]};
  const CaseTorques common = {R[166], R[166], R[167], R[167]};
  std::array<CaseTorques, 3> el{};
  if (rec.PatternKind == 0) {
    if (!rec.PosSpeed[k].empty()) {
      const double dist = Num(rec.PosDist[k]);
      if (dist > 0) el[0] = up;
      if (dist < 0) el[0] = down;
      el[1] = rest;
    } else if (IsZeroDistance(rec.PosDist[k])) {
      el[1] = rest;
    }
  } else if (rec.PatternKind == 1) {
    // A segment at constant speed, however its two speeds are written.
    const double start = Num(rec.SpdStart[k]), end = Num(rec.SpdEnd[k]);
    if (start == end && start > 0)
      el[0] = up;
    else if (start == end && start < 0)
      el[0] = down;
    else if (start == 0 && end == 0)
      el[1] = rest;
  }
  el[2] = common;
  CaseTorques c{};
  for (std::size_t i = 0; i < 4; ++i)
    c[i] = std::max({std::fabs(el[0][i]), std::fabs(el[1][i]), std::fabs(el[2][i])});
  return c;
}

// The load torque of every pattern row and their largest value.
void RowScan(const MechRecord& rec, int kind, const CaseTorques& cases) {
  const auto& I = gCalcInputs;
  std::array<double, 10> v{};
  if (kind == 3) {
    gMaxLoadTorque = gCalcResults[9];
    return;
  }
  if (kind == 10) {
    for (std::size_t k = 0; k < 10; ++k) v[k] = gCalcResults[330 + k];
  } else {
    for (std::size_t k = 0; k < 10; ++k) {
      int16_t mass = 0, force = 0;
      std::string text;
      if (rec.PatternKind == 0) {
        mass = rec.PosMass[k];
        force = rec.PosThrust[k];
        text = rec.PosDist[k];
      } else if (rec.PatternKind == 1) {
        mass = rec.SpdMass[k];
        force = rec.SpdThrust[k];
        text = rec.SpdEnd[k];
      }
      if (text.empty()) continue;
      const bool speedPattern = rec.PatternKind == 1;
      // A standing segment carries no workpiece on the horizontal axes.
      if ((kind == 0 || kind == 2) && speedPattern && Num(rec.SpdStart[k]) == 0 &&
          Num(rec.SpdEnd[k]) == 0)
        mass = 0;
      // On an incline the force case holds the uphill torques: the direction
      // of travel takes the place of the force flag.
      if (kind == 7 && I[100] != 0) {
        if (rec.PatternKind == 0) {
          const double dist = Num(rec.PosDist[k]);
          if (dist > 0) force = 1;
          if (dist < 0) force = 0;
        } else if (speedPattern) {
          const double s = Num(rec.SpdStart[k]), e = Num(rec.SpdEnd[k]);
          force = (e > s || (e == s && s > 0)) ? 1 : 0;
        }
      }
      const CaseTorques c = (kind == 1 || kind == 6) ? VerticalCaseTorques(rec, k) : cases;
      // A row whose workpiece flag names no load case carries no load torque.
      if (mass == 0)
        v[k] = force != 0 ? c[1] : c[0];
      else if (mass == 1)
        v[k] = force != 0 ? c[3] : c[2];
      if (kind == 4 && speedPattern && Num(rec.SpdStart[k]) == 0 && Num(rec.SpdEnd[k]) == 0)
        v[k] = 0;
    }
  }
  gMaxLoadTorque = v[0];
  for (std::size_t k = 1; k < 10; ++k)
    if (v[k] > gMaxLoadTorque) gMaxLoadTorque = v[k];
}

}  // namespace
}  // namespace load_torque

void CalcLoadTorque() {
  using namespace load_torque;
  const MechRecord* rec = QTNMAIN::CurrentRecord();
  if (!rec) rt::Raise(rt::kSubscriptOutOfRange, "No mechanism kind is current.");
  const int kind = QTNMAIN::gMechKind;
  const Texts t = MakeTexts(rec->UnitSystem);
  CaseTorques cases{};
  switch (kind) {
    case 0:
      cases = Kind0(t);
      break;
    case 1:
      Kind1Or6(t, false);
      break;
    case 2:
      cases = Kind2(t);
      break;
    case 3:
      Kind3(t);
      break;
    case 4:
      cases = Kind4(t);
      break;
    case 5:
      cases = Kind5(t);
      break;
    case 6:
      Kind1Or6(t, true);
      break;
    case 7:
      cases = Kind7(t);
      break;
    case 10:
      Kind10(t, *rec);
      break;
    default:
      break;
  }
  if (kind == 0 || kind == 2 || kind == 3 || kind == 4 || kind == 5 || kind == 7 || kind == 10)
    gCalcResults[34] = 0;
  RowScan(*rec, kind, cases);
  gFormulaStep = 7;
}

}  // namespace MSIZCAL
