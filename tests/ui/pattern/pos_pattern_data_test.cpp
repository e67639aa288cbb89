/*
 * Tests the unit helpers of the position pattern editor, plus the integer arithmetic of
 * SearchFactor. The helpers convert stored record texts to shown texts and values and back, pick
 * cell colours, unit text items and limit tables, and turn shown speeds into length per second and
 * back. The PosUnitContext triples are read by the case labels as kind, system and speed code.
 * Round trips must give back the exact record text.
 */
#include "ui/pattern/pos_pattern_data.h"

#include <gtest/gtest.h>

#include "runtime/fault.h"
#include "runtime/number_text.h"
#include "ui/pattern/search_factor.h"

namespace {

using editors::PosUnitContext;

// Inch distances divide by 25.4 (25.400 → 1.000). Speeds convert too, e.g. 254 mm/min → 10 in/min
// and 10 m/min → 32.808 ft/min. Kind 4, kind 10 with code 4 and the system 1 rows are shown as
// stored. Empty, blank and non-numeric texts come back unchanged with value 0.
TEST(PosPatternData, RecordTextsAsShownAndBack) {
  struct Case {
    const char* what;
    PosUnitContext units;
    bool speed;
    const char* record;
    const char* shown;
    double value;
  };
  const Case cases[] = {
      {"SI distance as stored", {0, 0, 0}, false, "25.400", "25.400", 25.4},
      {"inch distance", {0, 2, 0}, false, "25.400", "1.000", 1},
      {"inch distance, negative", {2, 2, 1}, false, "-50.800", "-2.000", -2},
      {"kind 10 in its own unit", {10, 2, 4}, false, "25.400", "25.400", 25.4},
      {"kind 10 in mm/min", {10, 2, 0}, false, "25.400", "1.000", 1},
      {"kind 4 keeps degrees", {4, 2, 0}, false, "90.000", "90.000", 90},
      {"inch mm/min", {0, 2, 0}, true, "254.000", "10.000", 10},
      {"inch mm/s", {0, 2, 1}, true, "2.540", "0.100", 0.1},
      {"10 m/min as ft/min", {0, 2, 2}, true, "10.000", "32.808", 32.808},
      {"m/s as ft/s", {0, 2, 3}, true, "0.3048", "1.000", 1},
      {"kind 10 speed in its own unit", {10, 2, 4}, true, "1234.5678", "1234.568", 1234.568},
      {"kind 4 speed", {4, 2, 0}, true, "9999999.999", "9999999.999", 9999999.999},
      {"gravitational as stored", {0, 1, 0}, false, "25.400", "25.400", 25.4},
      {"empty", {0, 2, 0}, false, "", "", 0},
      {"empty speed", {0, 2, 3}, true, "  ", "  ", 0},
      {"not a number, SI", {0, 0, 0}, true, "fast", "fast", 0},
  };
  for (const Case& c : cases) {
    const editors::ShownValue v = c.speed ? editors::RecordSpeedToShown(c.record, c.units)
                                          : editors::RecordDistanceToShown(c.record, c.units);
    EXPECT_EQ(v.text, c.shown) << c.what;
    EXPECT_DOUBLE_EQ(v.value, c.value) << c.what;
  }
}

TEST(PosPatternData, ShownValuesBackToTheRecord) {
  const PosUnitContext inch{0, 2, 0};
  // Leading and trailing blanks are dropped, and a blank shown text gives an empty record.
  EXPECT_EQ(editors::ShownDistanceToRecord("      1.000", 1, inch), "25.400");
  EXPECT_EQ(editors::ShownDistanceToRecord("  -2.000", -2, inch), "-50.800");
  EXPECT_EQ(editors::ShownDistanceToRecord("   ", 0, inch), "");
  EXPECT_EQ(editors::ShownDistanceToRecord(" 25.400 ", 25.4, {10, 2, 4}), "25.400");
  EXPECT_EQ(editors::ShownDistanceToRecord(" 1.000 ", 1, {0, 0, 0}), "1.000");
  EXPECT_EQ(editors::ShownDistanceToRecord(" 90.000 ", 90, {4, 2, 0}), "90.000");
  // The speed by the code now chosen: mm codes "#####0.000", m codes "##0.000".
  EXPECT_EQ(editors::ShownSpeedToRecord("10.000", 10, inch, 0), "254.000");
  EXPECT_EQ(editors::ShownSpeedToRecord("32.808", 32.808, inch, 2), "10.000");
  // The last argument is the code now chosen, not the context's third field: 1 ft/s is 0.3048 m/s,
  // stored with three decimals as 0.305.
  EXPECT_EQ(editors::ShownSpeedToRecord("1.000", 1, inch, 3), "0.305");
  EXPECT_EQ(editors::ShownSpeedToRecord("1234.5678", 1234.5678, inch, 4), "1234.568");
  // An SI value goes back as typed ("7.5"), without being reformatted.
  EXPECT_EQ(editors::ShownSpeedToRecord(" 7.5 ", 7.5, {0, 0, 1}, 1), "7.5");
  // Round trips keep the record text.
  for (const char* t : {"25.400", "100.000", "-3.175"}) {
    const auto shown = editors::RecordDistanceToShown(t, inch);
    EXPECT_EQ(editors::ShownDistanceToRecord(shown.text, shown.value, inch), t);
  }
}

TEST(PosPatternData, CellStatesAndUnits) {
  EXPECT_EQ(editors::ShownStateColour(0), editors::kColorEntered);
  EXPECT_EQ(editors::ShownStateColour(16776960), editors::kColorComputed);
  EXPECT_EQ(editors::kColorNotUsed, 200 + 256 * 200 + 65536 * 200);

  EXPECT_EQ(editors::SpeedUnitItems(0, 0), (std::vector<int32_t>{1264, 1265, 1269, 1270}));
  EXPECT_EQ(editors::SpeedUnitItems(2, 2), (std::vector<int32_t>{1466, 1467, 1468, 1469}));
  EXPECT_EQ(editors::SpeedUnitItems(10, 0), (std::vector<int32_t>{1264, 1265, 1269, 1270, 1268}));
  EXPECT_EQ(editors::SpeedUnitItems(4, 2), (std::vector<int32_t>{1268}));
  EXPECT_EQ(editors::DistanceUnitText(0, 0, false), 1240);
  EXPECT_EQ(editors::DistanceUnitText(0, 2, false), 1465);
  EXPECT_EQ(editors::DistanceUnitText(10, 2, true), 1267);
  EXPECT_EQ(editors::DistanceUnitText(4, 0, false), 1267);

  const auto si = editors::LimitsFor(0), inch = editors::LimitsFor(2), grav = editors::LimitsFor(1);
  EXPECT_EQ(si.distMin, -999999.999);
  // 39370.078 is 999999.999 / 25.4 rounded to three decimals.
  EXPECT_EQ(inch.distMax, 39370.078);
  EXPECT_EQ(inch.speedMax, (std::array<double, 4>{39370.078, 393.7, 3280.839, 32.808}));
  EXPECT_EQ(si.lengthPerBigUnit, 1000);
  EXPECT_EQ(inch.lengthPerBigUnit, 12);
  EXPECT_EQ(grav.lengthPerBigUnit, 1000);  // its lengths are metric
  EXPECT_EQ(editors::SpeedUnits()[4].error, 224);
}

// Code 0 and 4 are per minute (600/60 = 10), code 1 per second, code 2 is F per minute
// (0.6·1000/60 = 10; 50·12/60 = 10) and code 3 is F per second (2·12 = 24).
TEST(PosPatternData, SpeedsPerSecond) {
  struct Case {
    int16_t code, F;
    double shown, perSecond;
  };
  for (const Case c :
       {Case{0, 1000, 600, 10}, Case{1, 1000, 10, 10}, Case{2, 1000, 0.6, 10},
        Case{3, 1000, 0.01, 10}, Case{4, 1000, 600, 10}, Case{2, 12, 50, 10}, Case{3, 12, 2, 24}}) {
    EXPECT_NEAR(editors::SpeedPerSecond(c.shown, c.code, c.F), c.perSecond, 1e-12) << c.code;
    EXPECT_NEAR(editors::DisplaySpeed(c.perSecond, c.code, c.F, -1), c.shown, 1e-12) << c.code;
  }
  // An unknown code gives 0 one way and returns the given fallback (42) the other way.
  EXPECT_EQ(editors::SpeedPerSecond(5, 9, 1000), 0);
  EXPECT_EQ(editors::DisplaySpeed(5, 9, 1000, 42), 42);
  // The OK rounds the per-minute codes.
  EXPECT_EQ(editors::OkSpeedPerSecond(100, 0, 1000), 1.667);
  EXPECT_EQ(editors::OkSpeedPerSecond(1, 2, 12), 0.2);
  EXPECT_EQ(editors::OkSpeedPerSecond(1.5, 3, 12), 18);

  // Ramps at an acceleration: inch rows are made metric first, kind 4 and
  // kind 10 in its own unit are not converted.
  EXPECT_DOUBLE_EQ(editors::RampTimeAtAcceleration(10, 1000, {0, 2, 1}), 0.254);
  EXPECT_DOUBLE_EQ(editors::RampTimeAtAcceleration(10, 1000, {0, 0, 1}), 0.01);
  EXPECT_DOUBLE_EQ(editors::RampTimeAtAcceleration(10, 1000, {4, 2, 0}), 0.01);
  EXPECT_DOUBLE_EQ(editors::RampTimeAtAcceleration(10, 1000, {10, 2, 4}), 0.01);
  EXPECT_THROW(editors::RampTimeAtAcceleration(10, 0, {0, 0, 1}), rt::RuntimeFault);
}

// Exact halves go to the even quotient: 62.5 → 62, 187.5 → 188, 2.5 → 2, 3.5 → 4, 0.5 → 0. Other
// values round to nearest.
TEST(SearchFactor, HalvesAndTenthsRoundToEvenUnits) {
  using editors::SearchFactor;
  struct Case {
    int64_t value, divisor, result;
  };
  for (const Case c :
       {Case{1000, 2, 500}, Case{125, 2, 62}, Case{375, 2, 188}, Case{15, 2, 8}, Case{1, 2, 0},
        Case{3, 2, 2}, Case{25, 10, 2}, Case{35, 10, 4}, Case{5, 10, 0}, Case{15, 10, 2},
        Case{14, 10, 1}, Case{16, 10, 2}, Case{1, 10, 0}, Case{0, 10, 0}})
    EXPECT_EQ(SearchFactor::DivideHalfEven(c.value, c.divisor), c.result)
        << c.value << "/" << c.divisor;

  // Falling from 1 the step is divided by ten whenever K meets it: 37 values.
  SearchFactor f;
  std::vector<int64_t> ks;
  // K starts at 10000 with step 1000. The sequence is 10000…1000 (10 values), 900…100, 90…10 and
  // 9…1 (9 each), which makes 37. At K 1 the step becomes 0 and StepGone ends the loop.
  while (!f.StepGone()) {
    ks.push_back(f.K());
    if (f.KNotAboveStep()) f.TenthStep();
    f.Down();
  }
  ASSERT_EQ(ks.size(), 37u);
  EXPECT_EQ(ks[9], 1000);
  EXPECT_EQ(ks[10], 900);
  EXPECT_EQ(ks.back(), 1);
  EXPECT_EQ(f.K(), 1);  // the last subtraction was of a step of 0
}

}  // namespace
