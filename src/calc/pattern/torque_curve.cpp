#include "calc/pattern/torque_curve.h"

#include <cmath>

#include "calc/state/calc_context.h"
#include "data/catalog_globals.h"

namespace MSIZCAL {

namespace {

// A point on the line from (s0, t0) to (s1, t1), extended beyond s1. A line
// of zero width, which a damaged catalog row can give, allows its end torque.
double OnLine(int s0, double t0, int s1, double t1, double speed) {
  const int width = s1 - s0;
  if (width == 0) return t1;
  return t0 + (t1 - t0) / width * (speed - s0);
}

}  // namespace

int16_t CheckTorqueAtSpeed(int16_t maxSpeed, int16_t kneeSpeed, double maxTorque,
                           double torqueAtMax, double testSpeed, double torque, double curveSpeed) {
  const MotorRecord& m = QTNMAIN::gCurMotor;
  const double a = std::fabs(testSpeed);
  const double b = std::fabs(curveSpeed);
  double allowed = maxTorque;
  if (a > kneeSpeed && kneeSpeed != 0) {
    if (m.BreakSpeed1 == 0)
      allowed = OnLine(kneeSpeed, maxTorque, maxSpeed, torqueAtMax, b);
    else if (b <= m.BreakSpeed1)
      allowed = OnLine(kneeSpeed, maxTorque, m.BreakSpeed1, m.BreakTorque1, b);
    else if (b <= m.BreakSpeed2)
      allowed = OnLine(m.BreakSpeed1, m.BreakTorque1, m.BreakSpeed2, m.BreakTorque2, b);
    else
      allowed = OnLine(m.BreakSpeed2, m.BreakTorque2, maxSpeed, torqueAtMax, b);
  }
  gCalcResults[33] = allowed;
  return std::fabs(torque) > gCalcResults[33] ? 1 : 0;
}

int16_t CheckCurMotorTorque(double testSpeed, double torque, double curveSpeed) {
  const MotorRecord& m = QTNMAIN::gCurMotor;
  return CheckTorqueAtSpeed(m.MaxSpeed, m.KneeSpeed, m.MaxTorque, m.TorqueAtMax, testSpeed, torque,
                            curveSpeed);
}

}  // namespace MSIZCAL
