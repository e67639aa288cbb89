#pragma once
// The rms motor current over one cycle of the pattern, with the extra current
// drawn where a phase runs above the motor's speed-current limit line, and its
// ratio to the rated current.
#include <array>
#include <cstdint>

#include "data/catalog_records.h"

namespace MSIZCAL {

// Which torque results belong to each phase of a row for the current kind:
// bases to which the row is added for acceleration and deceleration, and the
// absolute indexes of the constant-speed and stop torques by load case (none,
// force, workpiece, both).
struct ResultIndexMap {
  int32_t AccBase = 0;
  int32_t DecBase = 0;
  std::array<int32_t, 4> Const{};
  std::array<int32_t, 4> Stop{};
};

// Fills the map for `gMechKind`; entries that the kind does not set keep their
// values. Kind 7 on an incline takes the direction as its force flag.
void GetResultIndexMap(int16_t& forceFlag, double direction, ResultIndexMap& map);

// R/X[720] with the lines F[700..709], the per-phase currents and limit-line
// quantities, R/X[733], R[430..435]; sets gCurrentOver.
void CalcRmsCurrent(const MotorRecord& motor);

// R/X[721]: the rms current in percent of the rated current, text F[710].
void CalcRmsCurrentRatio(const MotorRecord& motor);

}  // namespace MSIZCAL
