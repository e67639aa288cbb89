#pragma once
// The energy the axis gives back to the drive in one cycle of the pattern, and
// the regenerative power, option ratio and multi-axis energy derived from it.
namespace MSIZCAL {

// Splits every positioning row or speed segment into its parts, computes each
// part's energy and sums the regenerating ones: R[15..17] (kinds 1 and 6:
// R[36..41]), R[18] energy per cycle, R[42] regenerating time, R[21] peak
// power and R[44] its duration. `ec` is the energy the amplifier absorbs.
void CalcRegenEnergy(const double& regenPercent, const double& ec);

// Keeps the largest regenerating part: a negative value whose magnitude
// exceeds the peak replaces it; equal magnitudes keep the first.
void TrackPeakRegen(double& peak, double& value, double& peakTime, double& time);

// Mean regenerative power over the cycle, R[19]; 0 for a cycle time of 0.
void CalcRegenPower(const double& regenPercent, const double& ec, const double& energy);

// R[20]: the regenerative power in percent of the chosen resistor's or
// option's allowed power.
void CalcRegenPowerRatio(const double& allowedPower);

// R[67]: the scaled energy per cycle of a multi-axis line.
void CalcRegenEnergyMulti(const double& regenPercent);

}  // namespace MSIZCAL
