#pragma once
// The peak torque check of a candidate motor and the peak ratio.
#include <cstdint>

namespace MSIZCAL {

// Runs the pattern torques of the record's pattern kind and checks the peak
// once more at its speed; 0 when the motor passes, 1 when not. failSpeed is
// the speed of the last failing check inside the pattern step, else 0.
int16_t CheckPeakTorque(double& failSpeed);

// R[12] = the peak (never below the largest load torque) in % of the rated
// torque, with its text F[24]. A rated torque of 0 is a division fault.
void CalcPeakTorqueRatio(double rated);

}  // namespace MSIZCAL

namespace QTNMAIN {

// The larger of R[32] and gMaxLoadTorque.
double MaxResult32();

}  // namespace QTNMAIN
