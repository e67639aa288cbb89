#pragma once
// The thrust-based steps of the linear servo motor (kind 11), called for one
// motor row at a time by the linear selection and check runs. Each writes its
// values unrounded into X, rounded into R and its formula text into F.
#include <array>
#include <cstdint>

#include "data/catalog_records.h"

namespace MSIZCAL {

// The last pattern row the linear steps handle (-1 when row 0 is empty).
extern int16_t gLinLastRow;
// The rounded force of every pattern row, for the regenerative energy.
extern std::array<double, 10> gLinRowForce;
void ResetLinearSteps();

// Sets gLinLastRow from the current record: the row before the first row
// whose distance (positioning) or start speed (speed pattern) text is empty.
void SetLinLastRow();

// Parameter text n (0 to 5) of the current record as a number.
double LinParam(int n);

// The speed of row k in m/s; with `fallSubstitute` a speed-pattern segment
// without a rise speed takes its fall speed.
double LinRowSpeed(int k, bool fallSubstitute);

// The speeds of speed-pattern segment k in m/s, as magnitudes: where its
// acceleration part starts and ends, where its deceleration part starts and
// ends, and the highest speed it reaches. A segment through standstill
// slows down to 0 and speeds up from 0.
struct LinSegmentSpeeds {
  double accFrom = 0, accTo = 0, decFrom = 0, decTo = 0, top = 0;
};
LinSegmentSpeeds LinSegSpeeds(int k);

// Speeds R/X[341..350]; 0 at the first row faster than maxSpeed (m/s).
int16_t ChkLinearSpeed(int16_t maxSpeed);

// Mass ratios R/X[359], R/X[360] and the judged ratio R[361]; 0 when it
// exceeds the motor's recommended ratio.
int16_t CalcLinearMassRatio(const MotorRecord& motor);

// Moving masses R/X[362] (without workpiece) and R/X[363] (with it).
int16_t CalcLinearMass(const MotorRecord& motor);

// The four force cases R/X[364], [365], [428], [429], the row forces and
// gMaxLoadTorque.
int16_t CalcLinearForce(const MotorRecord& motor);

// Variant 0: acceleration of every row's acceleration part (bases 366, 330);
// variant 1: of its deceleration part (bases 376, 340).
int16_t CalcLinearAccel(int16_t variant, const MotorRecord& motor, int resultBase, int textBase);

// Thrust of every row's acceleration part (variant 0: 366, 386, 350, 396) or
// deceleration part (variant 1: 376, 397, 360, 407), and the largest
// absolute thrust of the variant at peakIndex.
int16_t CalcLinearThrust(int16_t variant, const MotorRecord& motor,
                         const std::array<int16_t, 11>& massFlags,
                         const std::array<int16_t, 11>& forceFlags, int accelBase, int thrustBase,
                         int textBase, int peakIndex);

// R/X[409]: the peak thrust (never below the largest row force) in % of the
// rated thrust.
int16_t CalcLinearThrustRatio(const MotorRecord& motor);

}  // namespace MSIZCAL

namespace QTNMAIN {

// The larger of R[408] and gMaxLoadTorque.
double MaxResult408();

}  // namespace QTNMAIN
