#include "tools/tool_state.h"

namespace QTNMAIN {

int16_t gDistancePrimaryIndex = 0;
std::array<std::string, 4> gDistanceCounts;

}  // namespace QTNMAIN
