#pragma once
#include <cstdint>
// Running time of every row or segment, the cycle time and the load ratio.

namespace MSIZCAL {

// Running times X/R[100+k] (R[722+k] unrounded) with their texts F[70+k], the
// cycle time I[15], then the effective torque of the pattern (or the
// effective thrust of kind 11) with its lines F[290] to F[314] tidied.
void CalcRunTimeAndTrms();

// R[14] = effective torque X[35] in % of the rated torque, text F[28]. A
// rated torque of 0 is a division fault.
void CalcLoadRatio(double rated);

// 25, the calculation error of a negative running time R[100] to R[109],
// else 0: the runs stop on it.
int16_t RunTimeError();

// I[15] alone: the sum of the part times of every row or segment.
void CalcCycleTime();

}  // namespace MSIZCAL
