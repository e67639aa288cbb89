#pragma once
// Shared state of the main module that every subsystem reads.
#include <cstdint>
#include <string>

namespace QTNMAIN {

// The current mechanism kind, 0 to 11, or -1 when none is selected.
extern int16_t gMechKind;
// A copy of the project manager's data folder, ending in "/": the prefix of
// every data file name.
extern std::string gDataDir;

// No mechanism kind, no data folder.
void ResetMainGlobals();

}  // namespace QTNMAIN
