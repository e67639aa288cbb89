#pragma once
// The one entry of a sizing run for the calculate command. It holds the only
// trap of a run-time fault in the calculation: the steps and runs below it
// trap none (the series check excepted, which shows its own fault in a box).
#include <cstdint>
#include <functional>

#include "platform/message_box.h"

namespace MSIZCAL {

enum class RunMode : int16_t {
  Automatic = 0,     // choose the motor of the series
  ChosenOutput = 1,  // check the output the user chose
};

// Runs the sizing of the current record: the automatic selection or the check
// of the chosen output (kinds 8 and 9 their winding run, kind 11 the linear
// motor inside either run). Before the run gCalcError and gResultShown are 0
// and the pointer is busy; after it the pointer is normal and, for a checked
// output that passed, gCalcStage is 7 (6 on a multi-axis amplifier line).
// `present` then shows the outcome under the same trap, with gCalcDone = 1
// (the results on hand are the run's); gCalcDone = 1 when everything ended
// without a fault. The caller loads the working patterns
// first and reads gCalcError, gCalcStage and the run results afterwards.
//
// Returns false when a run-time fault ended it: the status bar is emptied,
// the pointer is normal, message 452 is shown in a box owned by `owner`, and
// gCalcDone stays as it was.
//
// `run`, when given, stands in for the selection run of `mode` (the calculate
// command puts its own steps around the run; tests hand in fakes). A fault of
// any kind, not only the run-time fault, ends in the trap.
bool RunCalculation(RunMode mode, platform::WindowRef owner = nullptr,
                    const std::function<void()>& present = {},
                    const std::function<void()>& run = {});

// The selection run of `mode` without the trap: the automatic selection or
// the check of the chosen output (both hand kinds 8 and 9 to the winding run).
void RunSelection(RunMode mode);

}  // namespace MSIZCAL
