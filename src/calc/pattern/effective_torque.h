#pragma once
// The effective (rms) torque of the operation cycle with its multi-line
// formula text, the rms of the motoring parts and the holding torques.
#include <array>
#include <string>

namespace MSIZCAL {

// Positioning pattern; t[k] is the running time of row k. Writes X/R[35],
// X/R[309], the holding torque of kinds 3 (R[303], F[278], R[320+k],
// F[280+k]) and 10 (X/R[340], F[197]), and the lines F[290] to F[310].
void CalcTrmsPosPtn(std::array<double, 11>& t);

// Speed pattern; t[k] is the running time of segment k. Writes X/R[35],
// X/R[309], the holding torques of kinds 0, 2, 3 and 10 and F[290] to F[295].
void CalcTrmsSpeedPtn(std::array<double, 11>& t);

void ClearFormulaParts(std::array<std::string, 21>& parts);
// sum += term when test > 0.
void AddIfPositive(double& sum, double test, double term);
// " + " after a text that is not empty (blanks count as content).
std::string PlusIfNotEmpty(const std::string& text);

}  // namespace MSIZCAL
