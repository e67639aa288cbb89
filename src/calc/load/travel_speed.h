#pragma once
// Steps 1 to 4 of the load model: travel of the load per motor revolution,
// travel per encoder pulse, motor speed of every pattern row or segment, and
// the settling time; and the travel per revolution for the pattern editors'
// guide lines.
#include <cstdint>
#include <functional>
#include <string>

#include "calc/state/calc_context.h"  // gRatioText

namespace MSIZCAL {

// What the travel steps ask of the setup choices and of the motor catalog:
// whether the output is chosen automatically, and the gear-ratio entry text of
// a motor series (display position, rated-speed entry from 0, gear kind,
// gear-ratio number, motor output or 0, wanted gear text). CatalogGearEntries()
// is the program's: the project manager's records manager and motor catalog
// (output chosen by hand and no entries without a project manager; a gear kind
// then cannot be looked up, a fault says so). ResetSession installs it; tests
// replace members of it. A missing member is a fault.
struct GearEntryServices {
  std::function<bool()> outputAuto;
  std::function<std::string(int16_t seriesPos, int16_t rpmEntry, int16_t gearKind,
                            int16_t gearRateNo, double output, const std::string& wanted)>
      gearRate;
};
GearEntryServices CatalogGearEntries();
void InstallGearEntryServices(GearEntryServices services);

// Step 1: R/X[0], R/X[23], F[0] (text flag 1), gRatioText, gGearRatioText and
// gTravelFormula, for the motor of the given rated output (kW).
void CalcTravelPerRev(double ratedOutput, int16_t textFlag);
// Step 2: R/X[1], R[55], F[1].
void CalcFeedPerPulse(double encoderRes);
// Step 3: R/X[70+k], R/X[150+k], F[40+k], F[170+k]; false when a tested motor
// speed exceeds the maximum speed (r/min). Every row is written either way.
bool CalcMotorSpeeds(int16_t maxSpeed);
// Step 4: R/X[3], F[4] from the position-loop gain of the response level.
void CalcSettlingTime(int16_t gain);

// The travel per motor revolution from the prepared inputs alone, for the
// motor of the given output; writes nothing.
double GuideTravelPerRev(double output);
// The same for the current motor when the output is chosen by hand, for
// output 0 when it is chosen automatically.
double GuideTravelPerRevCur();

}  // namespace MSIZCAL
