#include "results/graph_state.h"

namespace QTNMAIN {

int16_t gGraphDivCount = 0;
double gGraphXStart = 0;
double gGraphSavedStep = 0;
int16_t gGraphAxisChoice = 0;
double gGraphUserStep = 0;
int16_t gGraphSpeedUnit = 0;
std::array<double, 20> gGraphSpeed{};

void ResetGraphState() {
  gGraphDivCount = 0;
  gGraphXStart = 0;
  gGraphSavedStep = 0;
  gGraphAxisChoice = 0;
  gGraphUserStep = 0;
  gGraphSpeedUnit = 0;
  gGraphSpeed.fill(0);
}

}  // namespace QTNMAIN
