#pragma once
// The two sizing runs of the calculate command: the automatic selection over
// the motors of a series and the check of the motor the user chose, each
// ending with the amplifier and the regenerative device.
// Their results are in calc/state/run_results.h.
#include "calc/state/run_results.h"

namespace MSIZCAL {

// The automatic selection. The caller sets gCalcError = 0 and loads the
// pattern working records first; it reads gCalcError, gCalcStage and the run
// results afterwards.
void RunAutoSelection();

// The check of the chosen motor (gSelMotPower, the record's PrintNameNo):
// limits become judgement flags and boxes; only input and data errors end it.
void RunManualSelection();

}  // namespace MSIZCAL
