#pragma once
// Small helpers shared by the speed-pattern editor's source files.
#include <cstddef>
#include <string>

#include "calc/state/pattern_state.h"
#include "runtime/number_text.h"

namespace editors::speed_detail {

inline SpdPatternWork& Work() {
  return QTNMAIN::gSpdPattern;
}

inline std::size_t U(int i) {
  return static_cast<std::size_t>(i);
}

// The number 0 as the table shows a standstill: "0.000" in the user's locale.
inline std::string ZeroText() {
  return rt::Format(0, "0.000");
}

}  // namespace editors::speed_detail
