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

}  // namespace QTNMAIN
