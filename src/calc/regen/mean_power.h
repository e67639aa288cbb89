#pragma once
// The mean output power of the motor over one cycle of the pattern.
#include <array>
#include <cstdint>

namespace MSIZCAL {

// Work data of the mean power, kept between calls; a call reads only what it
// writes itself.
extern double gPowerTimeSum;                                  // the cycle time gathered
extern std::array<std::array<double, 5>, 11> gPowerRowSpeed;  // row, phase: motor speed
extern std::array<std::array<double, 5>, 11> gPowerRowTime;   // row, phase: duration
extern std::array<double, 21> gPowerPointValue;               // speed point: end speed
extern std::array<double, 21> gPowerPointTime;                // speed point: duration
extern int16_t gPowerSplitRamp;  // 1 while a segment through zero speed is gathered
void ResetMeanPower();

// R[427] = (6.2832 / 60) x sum(|T| x N x t) / sum(t), with its text F[407].
// A pattern that gathers no time is a division fault.
void CalcMeanPower();

// Gathers positioning row `row`: its time, and the speed and duration of its
// four phases (acceleration, constant speed, deceleration, dwell).
void AddRowForPower(const int16_t& row);

// Gathers speed segment `segment` as the last point, or the last two points of
// a segment through zero speed; `points` counts the points so far.
void AddRowForPowerSpeed(const int16_t& segment, const int16_t& points);

}  // namespace MSIZCAL
