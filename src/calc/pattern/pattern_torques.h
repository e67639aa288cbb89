#pragma once
// The torque of every acceleration and deceleration of the operation pattern,
// each with its formula text and checked against the torque-speed curve, and
// the peak torque of the pattern.
#include <array>
#include <cstdint>

namespace MSIZCAL {

// Positioning pattern, rows 0 to 9. Returns 1 when some torque exceeds the
// curve; failSpeed then holds R[70+k] of the last failing row (untouched
// otherwise). peakRow is the row of the peak torque R[32] (0 for kinds 1, 6).
int16_t CalcPositioningTorques(double& failSpeed, double& peakRow);

// Speed pattern, segments 0 to 9, with the same contract; failSpeed is the
// speed of the failing check (end speed of an acceleration part, start speed
// of a deceleration part).
int16_t CalcSpeedPatternTorques(double& failSpeed, double& peakRow);

// The larger of value and other when flag is 1, else value; sets flag to 1.
double MaxAfterFirst(double& value, double& other, int16_t& flag);

// The largest of the flagged values (a negative a only when nothing larger is
// flagged); 0 when no flag is set.
double MaxOfFlagged(double& a, double& b, double& c, double& d, std::array<int16_t, 4>& flags);

}  // namespace MSIZCAL
