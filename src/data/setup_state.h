#pragma once
// Setup flags of each machine that the main window sets when it takes its
// setup panel over.
#include <array>
#include <cstdint>

namespace QTNMAIN {

// 1 while the current machine's output is chosen automatically, 0 manual.
extern int16_t gOutPowerAuto;
// 1 once the main window has shown the results of the last run.
extern int16_t gResultShown;
// -1 while the main window's rms-current check box is ticked.
extern int16_t gIrmsCheck;

// -1 when the machine's amplifier series belongs to that multi-axis line.
extern std::array<int16_t, 13> gMultiAxisV5M;
extern std::array<int16_t, 13> gMultiAxisV6W;
extern std::array<int16_t, 13> gMultiAxisV8W;

// The motor output (kW) that the user chose in the output list.
extern double gSelMotPower;

// Back to the state before any machine was set up.
void ResetSetupState();
// Forgets the chosen output, the shown result and the V5M lines; the other
// flags stay (the main window's clearing of a calculation).
void ClearOutputChoice();

}  // namespace QTNMAIN

// The calculation's flags that the records manager keeps with each record:
// the calculation writes them, the records manager stores and restores them.
namespace MSIZCAL {

// -1 when the rms current is over its limit.
extern int16_t gCurrentOver;
// 1 when gCurrentOver was taken from a user data file or written to one.
extern int16_t gCurrentOverFromFile;
// 1 after a finished run whose results are shown.
extern int16_t gCalcDone;

}  // namespace MSIZCAL
