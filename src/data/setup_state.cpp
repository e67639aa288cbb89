/*
 * Defines the setup and calculation flags as globals that start at zero. ResetSetupState returns
 * every one of them to zero, the MSIZCAL flags included, while ClearOutputChoice leaves the rms
 * check, the V6W and V8W arrays and those flags as they are.
 */
#include "data/setup_state.h"

namespace QTNMAIN {
int16_t gOutPowerAuto = 0;
int16_t gResultShown = 0;
int16_t gIrmsCheck = 0;

std::array<int16_t, 13> gMultiAxisV5M{};
std::array<int16_t, 13> gMultiAxisV6W{};
std::array<int16_t, 13> gMultiAxisV8W{};
double gSelMotPower = 0;

void ResetSetupState() {
  gOutPowerAuto = 0;
  gIrmsCheck = 0;
  gResultShown = 0;
  gMultiAxisV5M.fill(0);
  gMultiAxisV6W.fill(0);
  gMultiAxisV8W.fill(0);
  gSelMotPower = 0;
  MSIZCAL::gCurrentOver = 0;
  MSIZCAL::gCurrentOverFromFile = 0;
  MSIZCAL::gCalcDone = 0;
}

void ClearOutputChoice() {
  gOutPowerAuto = 0;
  gResultShown = 0;
  gMultiAxisV5M.fill(0);
  gSelMotPower = 0;
}
}  // namespace QTNMAIN

namespace MSIZCAL {
int16_t gCurrentOver = 0;
int16_t gCurrentOverFromFile = 0;
int16_t gCalcDone = 0;
}  // namespace MSIZCAL
