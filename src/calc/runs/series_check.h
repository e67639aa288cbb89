#pragma once
// The series choice of the current machine as a sizing run needs it: the
// amplifier and motor series rows, the allowable inertia ratio, the
// position-loop gain and the combination file; and the catalog row of the
// motor that the user chose.
#include <string>

namespace MSIZCAL {

// Allowable load-to-motor inertia ratio of the run.
extern double gAllowInertiaRatio;
// Name of the motor-amplifier combination file in the data folder.
extern std::string gCombFileStem;
void ResetSeriesCheck();

// For the automatic run: fills gAmpSeries, gMotSeries, R[56],
// gAllowInertiaRatio and gCombFileStem. On failure gCalcError = 1 and the
// error is shown (12 motor series, 13 rated speed, 14 amplifier series; any
// other fault in a box of its own).
void CheckSeriesSelection();

// The same for the chosen motor, then gCurMotor (the first row of the chosen
// output, else the last row) and its gear-head efficiency R[68]. Faults other
// than the numbered errors go to the caller.
void PrepareChosenMotor();

// The preparation as the records manager's gear-ratio check asks for it:
// false, with gCalcError 1 and the error reported, when the choice has a gap;
// otherwise gCalcError keeps the value it had.
bool PrepareChosenMotorForCheck();

}  // namespace MSIZCAL
