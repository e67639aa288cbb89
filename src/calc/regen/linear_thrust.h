#pragma once
// The effective thrust of the linear servo motor (kind 11).
#include <array>

namespace MSIZCAL {

// The effective thrust over the cycle time I[15] from the running time of
// every row (t[k]) into X/R[410] with its formula lines F[371] to F[382].
void CalcFrmsLinear(std::array<double, 11>& t);

}  // namespace MSIZCAL
