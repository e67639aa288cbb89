#pragma once
// What the main window hands to the load-inertia calculator and takes back.
#include <array>
#include <cstdint>
#include <string>

struct InertiaCalcRequest {
  int16_t InasyaKind = 0;    // calculator 0 to 9
  int16_t UnitFlag = 0;      // unit system of the display: 0 SI, 1 gravitational, 2 inch
  int16_t SubStitute = 0;    // -1 when the result may be written back into a parameter row
  int16_t SelItemIndex = 0;  // unit choice of that row
  // The calculator's remembered inputs (metric texts), elements 0 to 5 used;
  // the launcher hands them in and replaces them with what the calculator left.
  std::array<std::string, 7> Memo{};
};
