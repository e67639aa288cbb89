#pragma once
// What the engineering tools keep between their openings.
#include <array>
#include <cstdint>
#include <string>

namespace QTNMAIN {

// The memo group (0 to 7) of the load-inertia calculator loaded last; -1 none.
extern int16_t gInertiaGroup;
// The linear-motor travel calculator's model position and its four count
// texts, kept from its last closing for the rest of the run.
extern int16_t gDistancePrimaryIndex;
extern std::array<std::string, 4> gDistanceCounts;

}  // namespace QTNMAIN
