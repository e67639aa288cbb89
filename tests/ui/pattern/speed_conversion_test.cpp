/*
 * Tests the editor's speed-unit switching: SwitchSpeed is checked against hand-worked conversions,
 * against every two-step detour through a third unit, and the two cell formatters are checked for
 * width, rounding to three decimals and the user's decimal separator. Each context gives a record
 * kind, a unit system and a scale, and only kind 10 has a fifth unit code, 4. Number-text settings
 * are reset around every test, so a separator set in one test cannot reach another.
 */
#include "ui/pattern/speed_conversion.h"

#include <gtest/gtest.h>

#include <cmath>

#include "runtime/number_text.h"

namespace {

using editors::SpeedSwitchContext;

// The SI contexts pair unit system 0 with 1000, the inch ones system 2 with 12; kind 10 makes code
// 4 switchable.
const SpeedSwitchContext kSi{0, 0, 1000};
const SpeedSwitchContext kInch{0, 2, 12};
const SpeedSwitchContext kOwnSi{10, 0, 1000};
const SpeedSwitchContext kOwnInch{10, 2, 12};

class SpeedConversion : public ::testing::Test {
 protected:
  // Resetting in both SetUp and TearDown undoes the comma that CellsUseTheUsersDecimalSeparator
  // sets.
  void SetUp() override { rt::ResetNumberText(); }
  void TearDown() override { rt::ResetNumberText(); }
};

TEST_F(SpeedConversion, SwitchesOfOneSpeed) {
  struct Case {
    const char* what;
    SpeedSwitchContext c;
    double v;
    int16_t from, to;
    double expected;
  };
  const Case cases[] = {
      {"mm/min to m/s", kSi, 1200, 0, 3, 0.02},
      {"m/s back to mm/min", kSi, 0.02, 3, 0, 1200},
      {"mm/min to mm/s", kSi, 1000, 0, 1, 1000.0 / 60},
      {"mm/s to m/min", kSi, 50, 1, 2, 3},
      {"m/min to mm/s", kSi, 3, 2, 1, 50},
      {"m/min to m/s", kSi, 6, 2, 3, 0.1},
      {"m/s to mm/s", kSi, 0.25, 3, 1, 250},
      {"m/s to m/min", kSi, 0.25, 3, 2, 15},
      {"negative speeds keep their sign", kSi, -500, 0, 1, -500.0 / 60},
      {"in/min to ft/s divides by 12 and 60", kInch, 1440, 0, 3, 2},
      {"ft/min to in/min", kInch, 2, 2, 0, 24},
      {"in/s to ft/min", kInch, 2, 1, 2, 10},
      {"kind 10, SI: mm/min to own unit unchanged", kOwnSi, 123.456, 0, 4, 123.456},
      {"kind 10, SI: own unit to mm/min unchanged", kOwnSi, 123.456, 4, 0, 123.456},
      {"kind 10, SI: own unit to mm/s", kOwnSi, 600, 4, 1, 10},
      {"kind 10, inch: in/min to own unit x25.4", kOwnInch, 10, 0, 4, 254},
      {"kind 10, inch: in/s to own unit x25.4 x60", kOwnInch, 1, 1, 4, 1524},
      {"kind 10, inch: ft/min to own unit", kOwnInch, 1, 2, 4, 304.8},
      {"kind 10, inch: own unit to in/min /25.4", kOwnInch, 254, 4, 0, 10},
      {"kind 10, inch: own unit to in/s", kOwnInch, 1524, 4, 1, 1},
      {"kind 10, inch: in/min to ft/s as any inch record", kOwnInch, 1440, 0, 3, 2},
      {"same code keeps the value", kSi, 7.5, 2, 2, 7.5},
      {"no unit chosen keeps the value", kSi, 7.5, -1, 2, 7.5},
  };
  for (const Case& k : cases) {
    const double got = editors::SwitchSpeed(k.v, k.from, k.to, k.c);
    // The tolerance is relative but never below 1e-9, so small results such as 0.02 m/s still get
    // a usable bound.
    EXPECT_NEAR(got, k.expected, 1e-9 * std::max(1.0, std::fabs(k.expected))) << k.what;
  }
}

// Every path through the table must agree with the direct switch: a typo in
// one cell of the table shows as a round trip that does not come back.
TEST_F(SpeedConversion, EveryRoundTripAndDetourAgrees) {
  for (const SpeedSwitchContext& c : {kSi, kInch, kOwnSi, kOwnInch}) {
    // Codes run 0 to 3 for ordinary kinds; kind 10 adds code 4, so its loops cover five codes.
    const int16_t last = c.kind == 10 ? 4 : 3;
    for (int16_t a = 0; a <= last; ++a)
      for (int16_t b = 0; b <= last; ++b)
        for (int16_t m = 0; m <= last; ++m) {
          // The value is nonzero, so every direct result is nonzero and the relative tolerance
          // below never collapses to zero.
          const double v = 987.654;
          const double direct = editors::SwitchSpeed(v, a, b, c);
          const double detour = editors::SwitchSpeed(editors::SwitchSpeed(v, a, m, c), m, b, c);
          EXPECT_NEAR(detour, direct, 1e-9 * std::fabs(direct))
              << "kind " << c.kind << " system " << c.unitSystem << ": " << a << "->" << m << "->"
              << b;
        }
  }
}

TEST_F(SpeedConversion, SwitchedCellsShowThreeDecimalsInTheirWidth) {
  struct Case {
    const char* what;
    bool speedEditor;
    int16_t code;
    double converted;
    const char* text;
    double shown;
    // changed is set when the shown value differs from the converted one; lostToZero is set when a
    // nonzero value shows as zero.
    bool changed;
    bool lostToZero;
  };
  // For example, 50 mm/min is 50/1000/60 ≈ 0.000833 m/s, shown as 0.001 (changed); 20 mm/min ≈
  // 0.000333 shows as 0.000 (lost to zero). Positioning cells pad to 10 characters. Speed cells
  // pad by code: 11 for code 0, 9 for 1, 8 for 2, 6 for 3 and 12 for 4.
  const Case cases[] = {
      {"positioning: 1200 mm/min in m/s", false, 3, 1200.0 / 1000 / 60, "     0.020", 0.02, false,
       false},
      {"positioning: back to 1200", false, 0, 0.02 * 1000 * 60, "  1200.000", 1200, false, false},
      {"positioning: 50 mm/min in m/s is rounded up", false, 3, 50.0 / 1000 / 60, "     0.001",
       0.001, true, false},
      {"positioning: 20 mm/min in m/s shows zero", false, 3, 20.0 / 1000 / 60, "     0.000", 0,
       true, true},
      {"positioning: a text longer than the cell stays whole", false, 4, 12345678.9, "12345678.900",
       12345678.9, false, false},
      {"speed: 1000 mm/min in mm/s", true, 1, 1000.0 / 60, "   16.667", 16.667, true, false},
      {"speed: code 0", true, 0, 1200, "   1200.000", 1200, false, false},
      {"speed: code 2", true, 2, 1.5, "   1.500", 1.5, false, false},
      {"speed: code 3", true, 3, 0.025, " 0.025", 0.025, false, false},
      {"speed: code 4", true, 4, 254, "     254.000", 254, false, false},
      {"speed: negative", true, 1, -500.0 / 60, "   -8.333", -8.333, true, false},
      {"speed: 20 mm/min in m/s", true, 3, 20.0 / 1000 / 60, " 0.000", 0, true, true},
      {"speed: zero stays zero", true, 3, 0, " 0.000", 0, false, false},
  };
  for (const Case& k : cases) {
    // The positioning formatter takes no unit code, because its cell width is the same for every
    // unit.
    const editors::SwitchedCell cell = k.speedEditor ? editors::SpdSwitchedCell(k.converted, k.code)
                                                     : editors::PosSwitchedCell(k.converted);
    EXPECT_EQ(cell.text, k.text) << k.what;
    EXPECT_DOUBLE_EQ(cell.shown, k.shown) << k.what;
    EXPECT_EQ(cell.changed, k.changed) << k.what;
    EXPECT_EQ(cell.lostToZero, k.lostToZero) << k.what;
  }
}

TEST_F(SpeedConversion, CellsUseTheUsersDecimalSeparator) {
  rt::SetDecimalSeparator(',');
  // 1000/60 ≈ 16.6667, rounded to three decimals and written with a comma.
  EXPECT_EQ(editors::SpdSwitchedCell(1000.0 / 60, 1).text, "   16,667");
  EXPECT_EQ(editors::PosSwitchedCell(0.02).text, "     0,020");
}

}  // namespace
