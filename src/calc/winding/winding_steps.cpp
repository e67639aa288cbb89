/*
 * Computes the winding-machine sizing chain, one function per step. Each step writes its value
 * under a wind:: index, sets its formula text and records its step number in gFormulaStep. The
 * steps read inputs 170 to 182 and the results of earlier steps, so they must run in step order:
 * the power needs the diameter ratio, the ratio bounds need the roll speeds and torques, the ratio
 * choice needs all four bounds, and the motor speeds, torques and tension need the chosen ratio.
 * Take-up (kind 8) and let-off differ in where the efficiency enters and in a 10 % speed reserve.
 */
#include "calc/winding/winding_steps.h"

#include <string>

#include "calc/state/quantity_codes.h"
#include "calc/state/step_access.h"
#include "runtime/number_text.h"
#include "services/lang_texts.h"

namespace MSIZCAL {

using namespace steps;

namespace {

// The take-up drives the roll; every other kind reaching these steps lets off.
bool TakeUp() {
  return QTNMAIN::gMechKind == 8;
}

// D1 to F2 read inputs 170 to 175 in the order listed by wind::kInputFirst. D1 is the diameter
// used for the largest-diameter torque, and D2 the one used for the highest roll speed.
double D1() {
  return I(170);
}
double D2() {
  return I(171);
}
double V1() {
  return I(172);
}
double V2() {
  return I(173);
}
double F1() {
  return I(174);
}
double F2() {
  return I(175);
}
double Eta() {
  return I(181);
}

// Record() faults when no record of the current kind exists, so every unit-dependent text needs
// one.
int16_t UnitSystem() {
  return Record().UnitSystem;
}

// The texts show forces in kgf and torques in kgf·cm in the gravitational
// system: the weight in kgf times m is 100 kgf·cm, the weight in lb times m
// is 3.281 lbf·ft.
std::string LossTorqueUnit() {
  switch (UnitSystem()) {
    case 1:
      return "*100";
    case 2:
      return "*3.281";
    default:
      return "*9.8";
  }
}
// The power constant over g: with the force in kgf the g cancels; a line
// speed in ft/min times a tension in lbf is 1.356 times the metric product.
std::string PowerConstant(const char* k) {
  switch (UnitSystem()) {
    case 1:
      return std::string(k) + "*";
    case 2:
      return "(" + std::string(k) + "/9.8)*1.356*";
    default:
      return "(" + std::string(k) + "/9.8)*";
  }
}
// A roll torque (diameter in m times force) in kgf·cm; in inch the diameter
// in ft times the tension in lbf is the lbf·ft shown.
std::string RollTorque(const std::string& text) {
  return UnitSystem() == 1 ? "100*" + text : text;
}

std::string RangeWord() {
  return QTNMAIN::GetMsgText(1470);
}

// This helper gathers the three writes every single-result step makes, in a fixed order: value,
// formula text, then step number.
void Finish(int index, double value, int formula, std::string text, int16_t step) {
  WriteResult(index, value);
  F(formula) = std::move(text);
  gFormulaStep = step;
}

}  // namespace

void CalcWindDiaRatio() {
  Finish(wind::kDiaRatio, rt::Div(D1(), D2()), 240, Fmt(D1(), kDiaCode) + "/" + Fmt(D2(), kDiaCode),
         1);
}

void CalcWindLossTorque() {
  // The value always uses 9.8, while the text's multiplier follows the unit system. The addends
  // are listed in a different order in the text than in the value, but the sum is the same.
  const double v = (I(178) + I(176) + I(177)) * I(179) * I(180) * 9.8;
  Finish(wind::kLossTorque, v, 241,
         "(" + Fmt(I(176), kMassCode) + "+" + Fmt(I(178), kMassCode) + "+" +
             Fmt(I(177), kMassCode) + ")*" + Fmt(I(179), kLossFactorCode) + "*" +
             Fmt(I(180), kLossFactorCode) + LossTorqueUnit(),
         2);
}

void CalcWindPower() {
  // The value always divides by 9.8, and only the text changes with the unit system. The take-up
  // multiplies by the diameter ratio from step 1, which must therefore run first.
  const double k = TakeUp() ? 0.2 : 0.164;
  const double v = k / 9.8 * V1() * F1() * X(wind::kDiaRatio);
  Finish(wind::kPower, v, 242,
         PowerConstant(TakeUp() ? "0.2" : "0.164") + Fmt(I(172), kLineSpeedCode) + "*" +
             Fmt(I(174), kForceCode) + "*" + rt::Format(R(wind::kDiaRatio), "0.000"),
         3);
}

void CalcWindPowerKind9() {
  const double v = 0.164 / 9.8 * V1() * F1();
  Finish(wind::kRegenPower, v, 251,
         PowerConstant("0.164") + Fmt(I(172), kLineSpeedCode) + "*" + Fmt(I(174), kForceCode), 4);
}

// The highest roll speed pairs the fastest line speed with diameter D2. Example: V1 = 100 and D2 =
// 0.1 give 100 / 0.31416 = 318.3, or 350.1 with the take-up's 1.1.
void CalcWindMaxSpeed() {
  // The take-up keeps 10 % in hand so that the roll can be pulled tight.
  if (TakeUp()) {
    Finish(wind::kRollSpeedMax, rt::Div(V1() * 1.1, D2() * 3.1416), 243,
           "1.1*" + Fmt(I(172), kLineSpeedCode) + "/(3.1416*" + Fmt(I(171), kDiaCode) + ")", 5);
  } else {
    Finish(wind::kRollSpeedMax, rt::Div(V1(), D2() * 3.1416), 243,
           Fmt(I(172), kLineSpeedCode) + "/(3.1416*" + Fmt(I(171), kDiaCode) + ")", 5);
  }
}

void CalcWindMinSpeed() {
  // The lowest roll speed pairs the slowest line speed V2 with diameter D1.
  Finish(wind::kRollSpeedMin, rt::Div(V2(), D1() * 3.1416), 244,
         Fmt(I(173), kLineSpeedCode) + "/(3.1416*" + Fmt(I(170), kDiaCode) + ")", 6);
}

void CalcWindTorqueMaxDia() {
  if (TakeUp()) {
    // Only the take-up adds the loss torque from step 2, so step 2 must run first for kind 8.
    const double v = F1() * D1() / 2 + X(wind::kLossTorque);
    Finish(wind::kTorqueMaxDia, v, 245,
           "(" + RollTorque(Fmt(I(170), kDiaCode) + "*" + Fmt(I(174), kForceCode) + "/2") + ") + " +
               Fmt(R(wind::kLossTorque), kTorqueCode),
           7);
  } else {
    Finish(wind::kTorqueMaxDia, F1() * D1() / 2, 245,
           RollTorque(Fmt(I(170), kDiaCode) + "*" + Fmt(I(174), kForceCode) + "/2"), 7);
  }
}

void CalcWindTorqueMinDia() {
  Finish(wind::kTorqueMinDia, F2() * D2() / 2, 246,
         RollTorque(Fmt(I(171), kDiaCode) + "*" + Fmt(I(175), kForceCode) + "/2"), 8);
}

void CalcWindGearRange(const double& Nr) {
  // Motor speed divided by roll speed gives the ratio. Example: Nlow = 100 over a lowest roll
  // speed of 20 gives 5; Nr = 3000 over a highest roll speed of 350 gives 8.57.
  WriteResult(wind::kRatioLowBySpeed, rt::Div(I(182), X(wind::kRollSpeedMin)));
  WriteResult(wind::kRatioHighBySpeed, rt::Div(Nr, X(wind::kRollSpeedMax)));
  F(247) = Fmt(I(182), kSpeedCode) + "/" + Fmt(R(wind::kRollSpeedMin), kSpeedCode) + RangeWord() +
           Fmt(Nr, kSpeedCode) + "/" + Fmt(R(wind::kRollSpeedMax), kSpeedCode);
  gFormulaStep = 9;
}

void CalcWindGearTorqueRange(const double& Tr) {
  // The upper ratio keeps the motor above 1 % of Tr. Example: a roll torque of 5 over t = 0.02
  // gives 250.
  const double t = Tr / 100;
  if (TakeUp()) {
    // The take-up drives through the gear, so the efficiency lowers the torque available at the
    // motor side. Example: 20 / (0.9 * 2) = 11.1.
    WriteResult(wind::kRatioLowByTorque, rt::Div(X(wind::kTorqueMaxDia), Eta() * Tr));
    WriteResult(wind::kRatioHighByTorque, rt::Div(X(wind::kTorqueMinDia), t));
    F(248) = Fmt(R(wind::kTorqueMaxDia), kTorqueCode) + "/(" + Fmt(I(181), kEfficiencyCode) + "*" +
             Fmt(Tr, kTorqueCode) + ")" + RangeWord() + Fmt(R(wind::kTorqueMinDia), kTorqueCode) +
             "/" + Fmt(t, kTorqueCode);
  } else {
    WriteResult(wind::kRatioLowByTorque, rt::Div(X(wind::kTorqueMaxDia), Tr));
    // The let-off is driven by the roll, so the efficiency reduces the torque that reaches the
    // motor.
    WriteResult(wind::kRatioHighByTorque, rt::Div(X(wind::kTorqueMinDia) * Eta(), t));
    F(248) = Fmt(R(wind::kTorqueMaxDia), kTorqueCode) + "/" + Fmt(Tr, kTorqueCode) + RangeWord() +
             Fmt(I(181), kEfficiencyCode) + "*" + Fmt(R(wind::kTorqueMinDia), kTorqueCode) + "/" +
             Fmt(t, kTorqueCode);
  }
  gFormulaStep = 10;
}

void PickGearRatioInRange(const double& lower, const double& upper, double& ratio) {
  // For a range outside 0.1 to 10, ratio keeps the caller's value; SelectWindGearRatio passes 0.
  if (upper < 0.1 || lower > 10) return;
  // Whole numbers a little inside each limit; x.5 goes to the even neighbour.
  const double a = lower > 0.5 ? rt::RoundHalfEven(lower - 0.5) : 0.0;
  const double b = upper > 0.5 ? rt::RoundHalfEven(upper - 0.5) : 0.0;
  // Examples: lower = 4 gives a = RoundHalfEven(3.5) = 4 = lower, so the ratio is 4. Bounds 2.3 to
  // 5.8 give a = 2 and b = 5, so the ratio is 3. Bounds 2.3 to 2.9 give a = b = 2, so the ratio is
  // the middle, 2.6.
  if (a == lower && a != 0)
    ratio = a;
  else if (a != b)
    ratio = a + 1;
  else
    ratio = lower + (upper - lower) / 2;
}

void SelectWindGearRatio() {
  // The tighter range takes the larger of the two lower bounds and the smaller of the two upper
  // bounds.
  const int l = X(wind::kRatioLowBySpeed) >= X(wind::kRatioLowByTorque) ? wind::kRatioLowBySpeed
                                                                        : wind::kRatioLowByTorque;
  const int u = X(wind::kRatioHighBySpeed) >= X(wind::kRatioHighByTorque) ? wind::kRatioHighByTorque
                                                                          : wind::kRatioHighBySpeed;
  double ratio = 0;
  PickGearRatioInRange(X(l), X(u), ratio);
  Finish(wind::kGearRatio, ratio, 252, Fmt(R(l), kRatioCode) + RangeWord() + Fmt(R(u), kRatioCode),
         11);
}

void CalcWindMotorSpeeds() {
  // The motor speeds are the roll speeds multiplied by the ratio chosen in step 11, so step 11
  // must run first.
  WriteResult(wind::kMotorSpeedMin, X(wind::kRollSpeedMin) * X(wind::kGearRatio));
  WriteResult(wind::kMotorSpeedMax, X(wind::kRollSpeedMax) * X(wind::kGearRatio));
  F(249) = "(" + Fmt(R(wind::kRollSpeedMin), kSpeedCode) + RangeWord() +
           Fmt(R(wind::kRollSpeedMax), kSpeedCode) + ")*" +
           rt::Format(R(wind::kGearRatio), "###0.000");
  gFormulaStep = 12;
}

void CalcWindTorqueRatios(const double& Tr) {
  const double n = X(wind::kGearRatio);
  const std::string ratioText = rt::Format(R(wind::kGearRatio), "###0.000");
  // m2 is the motor torque at the smallest diameter and m1 the one at the largest; they mirror the
  // efficiency placement of step 10.
  double m2 = 0, m1 = 0;
  if (TakeUp()) {
    m2 = rt::Div(X(wind::kTorqueMinDia), n);
    m1 = rt::Div(X(wind::kTorqueMaxDia), Eta() * n);
    WriteResult(wind::kMotorTorqueMinDia, m2);
    WriteResult(wind::kMotorTorqueMaxDia, m1);
    F(250) = Fmt(R(wind::kTorqueMinDia), kTorqueCode) + "/" + ratioText + RangeWord() +
             Fmt(R(wind::kTorqueMaxDia), kTorqueCode) + "/(" + ratioText + "*" +
             Fmt(I(181), kEfficiencyPlainCode) + ")";
  } else {
    m2 = rt::Div(X(wind::kTorqueMinDia) * Eta(), n);
    m1 = rt::Div(X(wind::kTorqueMaxDia), n);
    WriteResult(wind::kMotorTorqueMinDia, m2);
    WriteResult(wind::kMotorTorqueMaxDia, m1);
    F(250) = "(" + Fmt(I(181), kEfficiencyPlainCode) + "*" +
             Fmt(R(wind::kTorqueMinDia), kTorqueCode) + RangeWord() +
             Fmt(R(wind::kTorqueMaxDia), kTorqueCode) + ")/" + ratioText;
  }
  // Both shares are stored as a percentage of Tr. Example: m1 = 1.5 with Tr = 2 stores 75.
  QTNMAIN::StoreCalcResult(wind::kTorqueRatioMinDia, rt::Div(m2, Tr) * 100);
  QTNMAIN::StoreCalcResult(wind::kTorqueRatioMaxDia, rt::Div(m1, Tr) * 100);
  F(253) = "(" + Fmt(QTNMAIN::Round3(m2), kTorqueCode) + RangeWord() +
           Fmt(QTNMAIN::Round3(m1), kTorqueCode) + ") / " + Fmt(Tr, kTorqueCode);
  gFormulaStep = 16;
}

void CalcWindAllowForce(const double& Tr) {
  const double t = Tr / 100;
  // The smallest holdable tension is the motor's 1 % torque through the ratio and efficiency, plus
  // the loss torque, converted to force at radius D1/2. Example: 0.02 * 5 / 0.9 + 0.05 = 0.161,
  // and 0.161 * 2 / 0.5 = 0.644.
  const double v =
      (rt::Div(t * X(wind::kGearRatio), Eta()) + X(wind::kLossTorque)) * rt::Div(2, D1());
  // The sheet shows the open parenthesis as it stands; the value is complete.
  Finish(wind::kMinTension, v, 254,
         "2 / " + Fmt(I(170), kDiaCode) + " * (" + Fmt(X(wind::kLossTorque), kTorqueCode) + " + " +
             Fmt(t, kTorqueCode) + " * " + Fmt(X(wind::kGearRatio), kRatioCode) + " / " +
             Fmt(I(181), kEfficiencyCode),
         17);
}

}  // namespace MSIZCAL

namespace QTNMAIN {
int16_t gWindLimitOver1 = 0;
int16_t gWindLimitOver2 = 0;

// Clears both limit flags.
void ResetWindingSteps() {
  gWindLimitOver1 = 0;
  gWindLimitOver2 = 0;
}
}  // namespace QTNMAIN
