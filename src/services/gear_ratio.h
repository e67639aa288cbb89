#pragma once
// What the reduction-ratio calculator hands back to its opener.

struct GearRatioResult {
  double Ratio = 0;
  double Numerator = 0;
  double Denominator = 0;
};
