/*
 * Defines the shared mechanism kind and data folder, and their reset.
 */
#include "services/globals.h"

namespace QTNMAIN {
int16_t gMechKind = -1;
std::string gDataDir;

void ResetMainGlobals() {
  gMechKind = -1;
  gDataDir.clear();
}
}  // namespace QTNMAIN
