#pragma once
// Switching the speed unit of a pattern editor: one conversion between the
// codes of the speed-unit list (0 small length per minute, 1 small length per
// second, 2 large length per minute, 3 large length per second, 4 the kind's
// own unit per minute) and the texts a switched cell shows. Both pattern
// editors and their graph previews convert through here, so that a table and
// its graph always agree.
#include <cstdint>
#include <string>

namespace editors {

// What a switch depends on besides the two codes.
struct SpeedSwitchContext {
  int16_t kind = 0;
  int16_t unitSystem = 0;           // 0 SI, 1 gravitational, 2 inch
  int16_t lengthPerBigUnit = 1000;  // F: small lengths per large length (mm per m, in per ft)
  // Kind 10 in an inch record keeps its own unit metric, so a switch to or
  // from code 4 also crosses between inches and millimetres.
  bool OwnUnitCrossesInch() const { return kind == 10 && unitSystem == 2; }
};

// The table of the unit codes alone: v from code `from` to code `to` with the
// operations in the order the table writes them. Codes 0 and 4 have the same
// magnitude, so a switch between them keeps the value. An unknown code, or
// from == to, keeps the value.
double ConvertSpeedCode(double v, int16_t from, int16_t to, int16_t lengthPerBigUnit);

// The step before the table for kind 10 in an inch record: a switch to code 4
// multiplies by 25.4, a switch away from code 4 divides by 25.4; any other
// switch, and every other record, keeps the value. Editors apply it to the
// kind-10 distances too.
double OwnUnitInchStep(double v, int16_t from, int16_t to, const SpeedSwitchContext& c);

// The whole switch of one speed: the inch step, then the table.
double SwitchSpeed(double v, int16_t from, int16_t to, const SpeedSwitchContext& c);

// A switched value as its cell shows it.
struct SwitchedCell {
  std::string text;  // right-aligned to the cell's width
  double shown = 0;  // the number of that text (three decimals)
  // The text does not carry the converted value exactly: the unit switch has
  // changed the pattern by its rounding (a solved or checked pattern is no
  // longer what the table shows).
  bool changed = false;
  // A speed that was not 0 shows as 0 (for instance 20 mm/min in m/s).
  bool lostToZero = false;
};

// The positioning editor's feed-speed cell after a switch (and the kind-10
// distance cell in an inch record): rounded to three decimals, "#####0.000",
// right-aligned to 10.
SwitchedCell PosSwitchedCell(double converted);

// The speed editor's end-speed cell (and the next segment's initial-speed
// caption) after a switch to code `newCode`: rounded to three decimals; code 0
// "#####0.000" right-aligned to 11, code 1 "###0.000" to 9, code 2 "##0.000"
// to 8, code 3 "#0.000" to 6, code 4 "#####0.000" to 12. An unknown code takes
// the format of code 0.
SwitchedCell SpdSwitchedCell(double converted, int16_t newCode);

}  // namespace editors
