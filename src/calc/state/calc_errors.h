#pragma once
// The calculation errors: QTNMAIN::ShowErrMsg(n) shows message 900 + n in the
// status bar, and some numbers add a box of advice lines. A run that fails
// sets gCalcError first (1, or 99 for an abort).
#include <cstdint>

namespace MSIZCAL {

// No motor rows in the series' data file, or a travel per revolution that is
// not above 0.
inline constexpr int16_t kErrNoMotorRows = 4;
inline constexpr int16_t kErrNotPositive = 4;
// The motor output is not in the amplifier series' output list.
inline constexpr int16_t kErrOutputNotServed = 7;
// No motor of the series passes, or no amplifier row serves the motor.
inline constexpr int16_t kErrNoMotorFits = 10;
inline constexpr int16_t kErrNoAmplifier = 10;
// No built-in resistor or option absorbs the regenerative power.
inline constexpr int16_t kErrNoRegenDevice = 11;
// Gaps in the series choice of the record.
inline constexpr int16_t kErrNoMotorSeries = 12;
inline constexpr int16_t kErrNoRatedSpeed = 13;
inline constexpr int16_t kErrNoAmpSeries = 14;
// The manual run's data file has no row of the chosen output.
inline constexpr int16_t kErrNoChosenOutput = 15;
// The combination file of the amplifier and motor series is missing or empty.
inline constexpr int16_t kErrNoCombFile = 16;
// A running time of the pattern is negative.
inline constexpr int16_t kErrNegativeRunTime = 25;
// Winding machines: no device takes the let-off's regenerative power; no
// motor, ratio or tension fits.
inline constexpr int16_t kErrWindNoRegenDevice = 197;
inline constexpr int16_t kErrWindNoFit = 198;
// Kind 10: the parameter unit does not fit the pattern's speed unit.
inline constexpr int16_t kErrSpeedUnitMismatch = 199;
// A motor speed of the pattern is above the motor's maximum speed.
inline constexpr int16_t kErrSpeedAboveMax = 200;
// Aborts of the automatic run (gCalcError 99): a brake motor of the family
// outside its output range; a gear ratio the motor does not offer.
inline constexpr int16_t kErrBrakeFamilyRange = 221;
inline constexpr int16_t kErrGearNotOffered = 222;
// A title with a double quote (the title dialog's check).
inline constexpr int16_t kErrTitleQuote = 225;
// Kind 10: a speed segment at standstill carries the workpiece (the calculate
// command's input check).
inline constexpr int16_t kErrStandstillWorkpiece = 226;

}  // namespace MSIZCAL
