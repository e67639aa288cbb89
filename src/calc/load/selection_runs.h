#pragma once
// The two sizing runs of the calculate command: the automatic selection over
// the motors of a series and the check of the motor the user chose, each
// ending with the amplifier and the regenerative device.
#include <cstdint>
#include <string>

namespace MSIZCAL {

// Run results that the result display, the sheet and the reports read.
extern std::string gSelMotorName;    // model name of the selected or checked motor
extern std::string gSelAmpName;      // amplifier model; "" when none was found
extern double gSelOutput;            // rated output (kW), rated torque for a direct-drive series
extern std::string gSelRegenOption;  // the chosen option; written only when one is chosen
// 0 built-in resistor or no regeneration, 1 an option, 2 none suffices (manual run).
extern int16_t gRegenOptionUsed;
extern std::string gGearText;       // gear-ratio entry found; "NON" when not offered
extern int16_t gWorkpieceLoaded;    // 1 when some pattern row carries the workpiece
extern std::string gManualOutText;  // speed where the manual run's curve check failed

// Calculation errors this module adds: no catalog row of the chosen output
// (manual run), a missing or empty combination file, and the hand-offs to the
// linear-motor and winding sizing while those are not part of the program.
inline constexpr int16_t kErrNoChosenOutput = 15;
inline constexpr int16_t kErrNoCombFile = 16;
inline constexpr int16_t kErrLinearUnavailable = 17;
inline constexpr int16_t kErrWindingUnavailable = 19;

// The automatic selection. The caller sets gCalcError = 0 and loads the
// pattern working records first; it reads gCalcError, gCalcStage and the run
// results afterwards.
void RunAutoSelection();

// The check of the chosen motor (gSelMotPower, the record's PrintNameNo):
// limits become judgement flags and boxes; only input and data errors end it.
void RunManualSelection();

}  // namespace MSIZCAL
