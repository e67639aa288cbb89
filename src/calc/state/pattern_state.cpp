/*
 * Holds the single working copies of both patterns and the two times; ResetPatternState restores
 * every default, including gPosAccelSolved = -1.
 */
#include "calc/state/pattern_state.h"

namespace QTNMAIN {
PosPatternWork gPosPattern;
SpdPatternWork gSpdPattern;
double gUserSettleTime = 0;
double gPatternTime = 0;

void ResetPatternState() {
  gPosPattern = PosPatternWork{};
  gSpdPattern = SpdPatternWork{};
  gUserSettleTime = 0;
  gPatternTime = 0;
}
}  // namespace QTNMAIN
