#pragma once
// The torque-speed curve of the motor under test.
#include <cstdint>

namespace MSIZCAL {

// The allowed torque at a speed (r/min, either sign) goes to R[33]; returns 1
// when |torque| exceeds it, else 0. The knee test uses the full-precision
// speed, the interpolation the rounded one. The break points are read from
// gCurMotor.
int16_t CheckTorqueAtSpeed(int16_t maxSpeed, int16_t kneeSpeed, double maxTorque,
                           double torqueAtMax, double testSpeed, double torque, double curveSpeed);

// The same check with the curve of gCurMotor.
int16_t CheckCurMotorTorque(double testSpeed, double torque, double curveSpeed);

}  // namespace MSIZCAL
