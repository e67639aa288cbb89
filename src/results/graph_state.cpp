#include "results/graph_state.h"

namespace QTNMAIN {

int16_t gGraphDivCount = 0;
double gGraphXStart = 0;
double gGraphSavedStep = 0;
int16_t gGraphAxisChoice = 0;
double gGraphUserStep = 0;
int16_t gGraphSpeedUnit = 0;
std::array<double, 20> gGraphSpeed{};

}  // namespace QTNMAIN
