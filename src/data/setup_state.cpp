#include "data/setup_state.h"

namespace QTNMAIN {
int16_t gOutPowerAuto = 0;
int16_t gResultShown = 0;
int16_t gIrmsCheck = 0;

std::array<int16_t, 13> gMultiAxisV5M{};
std::array<int16_t, 13> gMultiAxisV6W{};
std::array<int16_t, 13> gMultiAxisV8W{};
double gSelMotPower = 0;
}  // namespace QTNMAIN
