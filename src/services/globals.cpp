#include "services/globals.h"

namespace QTNMAIN {
int16_t gMechKind = -1;
std::string gDataDir;
CPrjManager* gPrjManager = nullptr;

void ResetMainGlobals() {
  gMechKind = -1;
  gDataDir.clear();
  gPrjManager = nullptr;
}
}  // namespace QTNMAIN
