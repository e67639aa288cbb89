#pragma once
// What a sizing run found, for the result display, the calculation sheet and
// the reports. The runs write these; everything else only reads them.
#include <cstdint>
#include <string>

namespace MSIZCAL {

extern std::string gSelMotorName;    // model name of the selected or checked motor
extern std::string gSelAmpName;      // amplifier model; "" when none was found
extern double gSelOutput;            // rated output (kW), rated torque for a direct-drive series
extern std::string gSelRegenOption;  // the chosen option; written only when one is chosen
// 0 built-in resistor or no regeneration, 1 an option, 2 none suffices (manual run).
extern int16_t gRegenOptionUsed;
extern std::string gGearText;       // gear-ratio entry found; "NON" when not offered
extern int16_t gWorkpieceLoaded;    // 1 when some pattern row carries the workpiece
extern std::string gManualOutText;  // speed where the manual run's curve check failed

// Nothing found yet.
void ResetRunResults();

}  // namespace MSIZCAL
