#pragma once
// Shared state that the main window owns: other windows and the calculation
// read it.
#include <array>
#include <cstdint>
#include <string>

namespace QTNMAIN {

// Per mechanism kind: 1 once the output list got its default position on the
// kind's first switch to manual output (or from a file not in automatic mode).
extern std::array<int16_t, 13> gManualOutInit;
// -1 after the hidden key asked for the rms-current box.
extern int16_t gIrmsShow;
// -1 while a refresh must keep the rms-current state of the last run.
extern int16_t gCurrentOverKeep;
// 1 while "INIFLAG.DAT" in the data folder turns the recent-file list off.
extern int16_t gNoRecentFiles;
void ResetMainState();

}  // namespace QTNMAIN
