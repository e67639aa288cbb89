#pragma once
// Where the start benchmark (start_bench.cpp) starts its programs: on the X
// display that scripts/bench starts for the run (KALVE_START_DISPLAY), where a
// window connects, maps and paints as on a desktop; else on the platform the
// benchmarks run on (Qt's offscreen one unless another is asked for).
#include <cstdlib>
#include <string>

namespace start_platform {

// The X display, or empty.
inline std::string Display() {
  const char* display = std::getenv("KALVE_START_DISPLAY");
  return display ? display : "";
}

// The platform as the closing ratio names it.
inline std::string Name() {
  if (!Display().empty()) return "X display " + Display() + " (xcb)";
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  return platform && *platform ? std::string("the ") + platform + " platform"
                               : "the default platform";
}

}  // namespace start_platform
