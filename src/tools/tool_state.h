#pragma once
// What the engineering tools keep between their openings (the inertia
// calculator's group, gInertiaGroup, is in tools/inertia_calc.h).
#include <array>
#include <cstdint>
#include <string>

namespace QTNMAIN {

// The linear-motor travel calculator's model position and its four count
// texts, kept from its last closing for the rest of the run.
extern int16_t gDistancePrimaryIndex;
extern std::array<std::string, 4> gDistanceCounts;
void ResetToolState();

}  // namespace QTNMAIN
