#include "data/setup_state.h"

namespace QTNMAIN {
std::array<int16_t, 13> gMultiAxisV5M{};
std::array<int16_t, 13> gMultiAxisV6W{};
std::array<int16_t, 13> gMultiAxisV8W{};
double gSelMotPower = 0;
}  // namespace QTNMAIN
