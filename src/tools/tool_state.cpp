/*
 * Defines the travel calculator's kept state and clears it to position 0 and empty texts.
 */
#include "tools/tool_state.h"

namespace QTNMAIN {

int16_t gDistancePrimaryIndex = 0;
std::array<std::string, 4> gDistanceCounts;

void ResetToolState() {
  gDistancePrimaryIndex = 0;
  gDistanceCounts.fill(std::string());
}

}  // namespace QTNMAIN
