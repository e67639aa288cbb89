#pragma once
// Small helpers shared by the speed-pattern editor's source files.
#include <string>

#include "calc/state/pattern_state.h"
#include "runtime/number_text.h"

namespace editors::speed_detail {

inline SpdPatternWork& Work() {
  return QTNMAIN::gSpdPattern;
}

// The number 0 as the table shows a standstill: "0.000" in the user's locale.
inline std::string ZeroText() {
  return rt::Format(0, "0.000");
}

}  // namespace editors::speed_detail
