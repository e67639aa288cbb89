#pragma once
// The calculation steps of the winding machines (kinds 8 take-up and 9
// let-off): roll speeds and torques from the diameters, line speeds and
// tensions, the bounds of the reduction ratio, the ratio chosen inside them,
// and the motor speeds, torques and the let-off's smallest holdable tension.
// Inputs are I[170] to I[182]; every step writes X, R and its formula text.
#include <cstdint>

namespace MSIZCAL {

// Result indexes of the winding block.
namespace wind {
inline constexpr int kInputFirst = 170;  // D1, D2, V1, V2, F1, F2, W1..W3, a, b, eta, Nlow
inline constexpr int kDiaRatio = 280;
inline constexpr int kLossTorque = 281;
inline constexpr int kPower = 282;
inline constexpr int kRollSpeedMax = 283;
inline constexpr int kRollSpeedMin = 284;
inline constexpr int kTorqueMaxDia = 285;
inline constexpr int kTorqueMinDia = 286;
inline constexpr int kRatioLowBySpeed = 287;
inline constexpr int kRatioHighBySpeed = 288;
inline constexpr int kRatioLowByTorque = 289;
inline constexpr int kRatioHighByTorque = 290;
inline constexpr int kMotorSpeedMin = 291;
inline constexpr int kMotorSpeedMax = 292;
inline constexpr int kMotorTorqueMinDia = 293;
inline constexpr int kMotorTorqueMaxDia = 294;
inline constexpr int kRegenPower = 295;
inline constexpr int kRegenRatio = 296;
inline constexpr int kTorqueRatioMinDia = 297;
inline constexpr int kTorqueRatioMaxDia = 298;
inline constexpr int kMotorRatedSpeed = 299;
inline constexpr int kGearRatio = 300;
inline constexpr int kMinTension = 301;
}  // namespace wind

void CalcWindDiaRatio();      // 1: D1 / D2
void CalcWindLossTorque();    // 2: loss torque of the roll shaft
void CalcWindPower();         // 3: required motor power (W)
void CalcWindPowerKind9();    // 4: regenerative power of the let-off (W)
void CalcWindMaxSpeed();      // 5: highest roll speed
void CalcWindMinSpeed();      // 6: lowest roll speed
void CalcWindTorqueMaxDia();  // 7: roll torque at D1
void CalcWindTorqueMinDia();  // 8: roll torque at D2
// 9: ratio bounds from the lowest usable and the rated motor speed Nr.
void CalcWindGearRange(const double& Nr);
// 10: ratio bounds from the rated torque Tr (1 % of it is the least used).
void CalcWindGearTorqueRange(const double& Tr);
// 11: the ratio inside the tighter of the two pairs of bounds; 0 when the
// range lies outside 0.1 to 10.
void SelectWindGearRatio();
// The ratio rule: a whole number where one fits the range comfortably, else
// the middle of the range; ratio is left unchanged for a range outside 0.1 to 10.
void PickGearRatioInRange(const double& lower, const double& upper, double& ratio);
void CalcWindMotorSpeeds();                   // 12: motor speeds with the ratio
void CalcWindTorqueRatios(const double& Tr);  // 16: motor torques and their share of Tr
void CalcWindAllowForce(const double& Tr);    // 17: smallest tension held at D1 (kind 9)

}  // namespace MSIZCAL

namespace QTNMAIN {

// 1 when the motor torque at the smallest (1) or the largest (2) diameter of
// the last winding run exceeds the rated torque; 0 at the start of every run.
extern int16_t gWindLimitOver1;
extern int16_t gWindLimitOver2;
void ResetWindingSteps();

}  // namespace QTNMAIN
