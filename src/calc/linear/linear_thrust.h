#pragma once
// The effective thrust and the regeneration of the linear servo motor (kind 11).
#include <array>
#include <cstdint>

namespace MSIZCAL {

// The effective thrust over the cycle time I[15] from the running time of
// every row (t[k]) into X/R[410] with its formula lines F[371] to F[382].
void CalcFrmsLinear(std::array<double, 11>& t);

// The energy of every acceleration, constant-speed and deceleration part of
// the accepted motor's pattern, their regenerating sums, R[18] and the
// largest regenerating part R[43] with its duration R[44]. Returns -1.
int16_t CalcLinearRegenEnergy();

// R/X[21]: the peak regenerative power of the largest regenerating part, less
// the energy `ec` the amplifier absorbs; 0 when no part regenerates.
void CalcLinearRegenPower(const double& regenPercent, const double& ec);

}  // namespace MSIZCAL
