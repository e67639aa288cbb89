#include "results/graph_state.h"

#include "services/globals.h"
#include "services/lang_texts.h"
#include "services/units_master.h"

namespace QTNMAIN {

int16_t gGraphDivCount = 0;
double gGraphXStart = 0;
double gGraphSavedStep = 0;
int16_t gGraphAxisChoice = 0;
double gGraphUserStep = 0;
int16_t gGraphSpeedUnit = 0;
std::array<double, 20> gGraphSpeed{};

void ClearGraphDivisions() {
  gGraphDivCount = 0;
}

void ResetGraphState() {
  gGraphDivCount = 0;
  gGraphXStart = 0;
  gGraphSavedStep = 0;
  gGraphAxisChoice = 0;
  gGraphUserStep = 0;
  gGraphSpeedUnit = 0;
  gGraphSpeed.fill(0);
}

std::string TorqueAxisCaption(int16_t unitSystem) {
  const bool linear = gMechKind == 11;
  if (!linear && unitSystem == 0) return app::Text(1317);
  // One text cannot name the unit of both the gravitational and the inch
  // system: the caption takes the unit the plotted values are shown in.
  std::string text, unit;
  FormatResultValue(1, linear ? "&HF005" : "&HF006", text, unit, "SEL", 0);
  return "[" + unit + "]";
}

}  // namespace QTNMAIN
