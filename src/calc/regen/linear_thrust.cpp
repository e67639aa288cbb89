#include "calc/regen/linear_thrust.h"

namespace MSIZCAL {

// The linear-motor steps fill this in; until then kind 11 gets its running
// times and cycle time and no effective thrust.
void CalcFrmsLinear(std::array<double, 11>& /*t*/) {}

}  // namespace MSIZCAL
