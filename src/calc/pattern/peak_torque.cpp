#include "calc/pattern/peak_torque.h"

#include "calc/pattern/pattern_common.h"
#include "calc/pattern/pattern_torques.h"
#include "calc/pattern/torque_curve.h"
#include "runtime/fault.h"
#include "services/globals.h"

namespace MSIZCAL {

using namespace pattern;

int16_t CheckPeakTorque(double& failSpeed) {
  failSpeed = 0;
  int16_t result = 0;
  double peakRow = 0;
  const MechRecord& r = Record();
  if (r.PatternKind == 0) {
    if (CalcPositioningTorques(failSpeed, peakRow) != 0) result = 1;
  } else if (r.PatternKind == 1) {
    if (CalcSpeedPatternTorques(failSpeed, peakRow) != 0) result = 1;
  }
  const int n = static_cast<int>(peakRow);
  const int kind = QTNMAIN::gMechKind;
  // The peak once more at the speed where it occurs. A speed segment's
  // acceleration peaks at its end speed, its deceleration at its start speed;
  // a positioning row has one speed.
  int torqueIndex = 80 + n, speedIndex = 70 + n;
  if (r.PatternKind == 1 && kind != 1 && kind != 6) {
    if (R(10) > R(11))
      speedIndex = 150 + n;
    else
      torqueIndex = 90 + n;
  }
  if (CheckCurMotorTorque(X(speedIndex), X(torqueIndex), R(speedIndex)) == 1) result = 1;
  gFormulaStep = 9;
  return result;
}

void CalcPeakTorqueRatio(double rated) {
  const double p = QTNMAIN::MaxResult32();
  QTNMAIN::StoreCalcResult(12, rt::Div(p, rated) * 100);
  F(24) = "(" + Fmt(p, kTorqueCode) + "/" + Fmt(rated, kTorqueCode) + ")*100";
  gFormulaStep = 10;
}

}  // namespace MSIZCAL

namespace QTNMAIN {

double MaxResult32() {
  const double r32 = MSIZCAL::gCalcResults[32];
  return r32 < MSIZCAL::gMaxLoadTorque ? MSIZCAL::gMaxLoadTorque : r32;
}

}  // namespace QTNMAIN
