#pragma once
// Small helpers the calculation steps share for formula texts and speeds.
#include <cstdint>
#include <string>

namespace MSIZCAL {

// A negative number of a formula text in parentheses; an empty text becomes
// "0" (also in the caller's variable). A text that is not a number raises.
std::string ParenIfNegative(std::string& text);

// A speed in the metric unit of a speed-unit code (0 mm/min, 1 mm/s, 2 m/min,
// 3 m/s, 4 special) in mm/min; the special unit is returned unchanged.
double ScaleByUnitCode(double value, int16_t code);

// Mode 1 divides, mode 2 multiplies a load speed by the travel per motor
// revolution, taken from the travel formula text so that fractions count
// exactly; falls back to X[0] when the text has no fraction or cannot be
// evaluated. Any other mode gives 0.
double ApplyFactorText(double value, int16_t mode);

}  // namespace MSIZCAL
