#include "ui/pattern/speed_conversion.h"

#include <algorithm>
#include <cmath>

#include "runtime/number_text.h"
#include "services/units_master.h"

namespace editors {

namespace {

bool KnownCode(int16_t code) {
  return code >= 0 && code <= 4;
}

// The switched text and what it tells of the value it stands for.
SwitchedCell Cell(double converted, const char* pattern, int16_t width) {
  SwitchedCell c;
  const double rounded = QTNMAIN::Round3(converted);
  c.text = rt::Format(rounded, pattern);
  QTNMAIN::RightAlign(width, c.text);
  c.shown = rounded;
  // The rounding of a three-decimal text is at most half a thousandth; what
  // is left beyond the floating error of the conversion is a real change.
  c.changed = std::fabs(rounded - converted) > 1e-9 * std::max(1.0, std::fabs(converted));
  c.lostToZero = rounded == 0 && converted != 0;
  return c;
}

}  // namespace

double ConvertSpeedCode(double v, int16_t from, int16_t to, int16_t lengthPerBigUnit) {
  if (from == to || !KnownCode(from) || !KnownCode(to)) return v;
  // Code 4 has the magnitude of code 0 on both sides of the table.
  const int o = from == 4 ? 0 : from;
  const int n = to == 4 ? 0 : to;
  const double f = lengthPerBigUnit;
  switch (o * 4 + n) {
    case 0 * 4 + 1:
      return v / 60;
    case 0 * 4 + 2:
      return v / f;
    case 0 * 4 + 3:
      return v / f / 60;
    case 1 * 4 + 0:
      return v * 60;
    case 1 * 4 + 2:
      return v / f * 60;
    case 1 * 4 + 3:
      return v / f;
    case 2 * 4 + 0:
      return f * v;
    case 2 * 4 + 1:
      return f * v / 60;
    case 2 * 4 + 3:
      return v / 60;
    case 3 * 4 + 0:
      return f * v * 60;
    case 3 * 4 + 1:
      return f * v;
    case 3 * 4 + 2:
      return v * 60;
    default:
      return v;  // 0 and 4 between each other
  }
}

double OwnUnitInchStep(double v, int16_t from, int16_t to, const SpeedSwitchContext& c) {
  if (!c.OwnUnitCrossesInch() || from == to) return v;
  if (to == 4) return v * 25.4;
  if (from == 4) return v / 25.4;
  return v;
}

double SwitchSpeed(double v, int16_t from, int16_t to, const SpeedSwitchContext& c) {
  return ConvertSpeedCode(OwnUnitInchStep(v, from, to, c), from, to, c.lengthPerBigUnit);
}

SwitchedCell PosSwitchedCell(double converted) {
  return Cell(converted, "#####0.000", 10);
}

SwitchedCell SpdSwitchedCell(double converted, int16_t newCode) {
  switch (newCode) {
    case 1:
      return Cell(converted, "###0.000", 9);
    case 2:
      return Cell(converted, "##0.000", 8);
    case 3:
      return Cell(converted, "#0.000", 6);
    case 4:
      return Cell(converted, "#####0.000", 12);
    default:
      return Cell(converted, "#####0.000", 11);
  }
}

}  // namespace editors
