/*
 * Tests how stored values are shown. ConvertUnitValue turns a value with a quantity code into
 * right-aligned text and a unit name, according to the current record's unit system, a unit
 * choice, a selector and a direction. Use(kind, system) sets the record it reads, and some
 * conversions also write a caption into the window. Further tests cover ratio codes, parameter
 * texts taken from the mechanism table, inertia symbols, small text and rounding helpers, and the
 * loading of the unit name files.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <limits>

#include "data/mech_set.h"
#include "runtime/item_stream.h"
#include "runtime/text.h"
#include "services/units_master.h"
#include "support/temp_dir.h"
#include "support/units_env.h"

namespace {

using testing_support::UnitsEnv;

// One ConvertUnitValue call in a given unit system, with the text and unit name it must produce.
struct ConvCase {
  double value;
  const char* code;
  int16_t system;
  const char* selector;
  int16_t choice;
  int16_t direction;
  const char* text;  // as shown, right-aligned to ten characters
  const char* unit;
};

class Convert : public UnitsEnv, public ::testing::WithParamInterface<ConvCase> {};

TEST_P(Convert, ValueTextAndUnitName) {
  const ConvCase& c = GetParam();
  // Only the unit system matters here, so kind 0 is used throughout.
  Use(0, c.system);
  std::string text, unit;
  QTNMAIN::ConvertUnitValue(c.value, c.code, text, unit, c.selector, c.choice, c.direction);
  EXPECT_EQ(text, c.text);
  EXPECT_EQ(unit, c.unit);
}

// Direction -1 takes a stored value to its shown value, so 12.3456 N / 9.80665 = 1.259 kgf.
// Direction 1 goes back: 9.80665 × 9.80665 = 96.170. Direction 0 converts nothing but still names
// the system's unit. Counts are rounded to whole numbers (12.6 shows 13), and a stored inertia of
// 1 shows as a GD² of 4.000 kgf·cm².
INSTANTIATE_TEST_SUITE_P(
    AllSystems, Convert,
    ::testing::Values(
        // force: SI as stored, gravitational divided by g, inch in lbf
        ConvCase{12.3456, "&HF005", 0, "", 0, -1, "    12.346", "N"},
        ConvCase{12.3456, "&HF005", 1, "", 0, -1, "     1.259", "kgf"},
        ConvCase{12.3456, "&HF005", 2, "", 0, -1, "     2.775", "lbf"},
        // the selector "SI" wins over the record's inch system; direction 0 only formats
        ConvCase{12.3456, "&HF005", 2, "SI", 0, -1, "    12.346", "N"},
        ConvCase{12.3456, "&HF005", 2, "", 0, 0, "    12.346", "lbf"},
        ConvCase{9.80665, "&HF005", 1, "", 0, 1, "    96.170", "kgf"},
        // inertia: 1 kg·m² in inch, GD² in the gravitational system, both ways
        ConvCase{10000, "&HF017", 2, "", 0, -1, "    23.730", "lb·ft²"},
        ConvCase{1, "&HF017", 1, "", 0, -1, "     4.000", "kgf·cm²"},
        ConvCase{4, "&HF017", 1, "", 0, 1, "     1.000", "kgf·cm²"},
        ConvCase{10000, "&HF017", 1, "", 1, -1, "     4.000", "kgf·m²"},
        ConvCase{10000, "&HF017", 0, "", 1, -1, "     1.000", "kg·m²"},
        // torque: kgf·cm and kgf·m in the gravitational system
        ConvCase{1, "&HF006", 1, "", 0, -1, "    10.197", "kgf·cm"},
        ConvCase{9.80665, "&HF006", 1, "", 1, -1, "     1.000", "kgf·m"},
        ConvCase{10, "&HF006", 2, "", 0, -1, "     7.376", "lbf·ft"},
        // lengths by sub-unit
        ConvCase{25.4, "&HF001", 2, "", 0, -1, "     1.000", "in"},
        ConvCase{30.48, "&HF011", 2, "", 0, -1, "     1.000", "ft"},
        ConvCase{150, "&HF011", 0, "", 1, -1, "     1.500", "m"},
        ConvCase{2500, "&HF031", 0, "", 1, -1, "     2.500", "mm"},
        ConvCase{250, "&HF041", 0, "", 1, -1, "    25.000", "cm"},
        ConvCase{250, "&HF041", 2, "", 1, -1, "   250.000", "mm"},
        ConvCase{254, "&HF041", 2, "", 0, -1, "    10.000", "in"},
        // speed, density, travel per revolution, acceleration, thrust speed
        ConvCase{304.8, "&HF028", 2, "", 1, -1, "     1.000", "ft/min"},
        ConvCase{6000, "&HF028", 0, "", 1, -1, "     6.000", "m/min"},
        ConvCase{0.0078, "&HF00B", 2, "", 0, -1, "   0.28179", "lb/in³"},
        ConvCase{25.4, "&HF00D", 2, "", 0, -1, "     1.000", "in/rev"},
        ConvCase{9.8, "&HF30F", 2, "", 0, -1, "    32.152", "ft/s²"},
        ConvCase{1, "&HF90F", 2, "", 0, -1, "     3.281", "ft/s"},
        // formats: counts, pulses, extended kinds without conversion
        ConvCase{12.6, "&H0000", 0, "", 0, -1, "        13", ""},
        ConvCase{12.4, "&HF000", 0, "", 0, -1, "        12", ""},
        ConvCase{0.85, "&H0300", 0, "", 0, -1, "     0.850", ""},
        ConvCase{1.5, "&HF50F", 2, "", 0, -1, "     1.500", "deg/rev"},
        ConvCase{131072.4, "&HF00E", 0, "", 0, -1, "    131072", "pulse"},
        // a ratio of one decimal, in times
        ConvCase{2.25, "&HF80F", 0, "", 0, -1, "       2.3", "times"},
        // kind 16 (the feed per pulse, which the calculation keeps in µm in SI) and
        // kind 22 (degrees per pulse): a zero is a plain 0, other values keep the separator
        ConvCase{0, "&HF10F", 0, "", 0, -1, "         0", "µm/pulse"},
        ConvCase{5, "&HF10F", 0, "", 0, -1, "        5.", "µm/pulse"},
        ConvCase{25.4, "&HF10F", 2, "", 0, -1, "        1.", "in/pulse"},
        ConvCase{0, "&HF70F", 0, "", 0, -1, "         0", "deg/pulse"},
        ConvCase{0.5, "&HF70F", 0, "", 0, -1, "       0.5", "deg/pulse"}));

// A ratio code keeps the caller's "3/4" and right-aligns it instead of formatting 0.75.
// ConvertValueUnits returns a fraction as given, a decimal to three places and a non-number as
// empty, and each of these leaves the unit empty.
TEST_F(UnitsEnv, RatioCodeLeavesTheCallersTextAndConvertsNothing) {
  Use(0, 2);
  std::string text = "3/4", unit;
  QTNMAIN::ConvertUnitValue(0.75, "&H1000", text, unit, "", 0, -1);
  EXPECT_EQ(text, "       3/4");
  std::string u = "x";
  EXPECT_EQ(Units().ConvertValueUnits("3/4", "&H1000", "", u, -1), "3/4");
  EXPECT_EQ(u, "");
  EXPECT_EQ(Units().ConvertValueUnits("0.75", "&H1000", "", u, -1), "0.750");
  EXPECT_EQ(Units().ConvertValueUnits("abc", "&H1000", "", u, -1), "");
  EXPECT_EQ(u, "");
  // Another code takes a text that is no number as 0.
  EXPECT_EQ(Units().ConvertValueUnits("abc", "&HF005", "", u, -1), "0.000");
  EXPECT_EQ(u, "lbf");
  EXPECT_EQ(Units().ConvertDoubleUnits(1.23456, "&H1000", "", u, 0, -1), "1.235");
}

// In kind 10, the travel code follows ParamUnit[8]. With choice 0, 25.4 shows as 1.000 in/rev and
// the accuracy caption reads mm/s². With choice 1 there is no inch conversion and the caption
// becomes deg/s², and the speed code then leaves 120 unconverted too.
TEST_F(UnitsEnv, Kind10TravelUnitFollowsParameter8AndCaptionsTheAccuracyLabel) {
  MechRecord& r = Use(10, 2);
  std::string text, unit;
  QTNMAIN::ConvertUnitValue(25.4, "&HF00D", text, unit, "", 0, -1);
  EXPECT_EQ(rt::Trim(text), "1.000");
  EXPECT_EQ(unit, "in/rev");
  EXPECT_EQ(window.ichi[0], "mm/s²");
  r.ParamUnit[8] = 1;  // travel given in degrees: no inch conversion
  QTNMAIN::ConvertUnitValue(360, "&HF00D", text, unit, "", 0, -1);
  EXPECT_EQ(rt::Trim(text), "360.000");
  EXPECT_EQ(unit, "deg/rev");
  EXPECT_EQ(window.ichi[0], "deg/s²");
  QTNMAIN::ConvertUnitValue(120, "&HF028", text, unit, "", 0, -1);
  EXPECT_EQ(rt::Trim(text), "120.000");
}

// Kind 8 takes the motor speed's unit name from language text 1453 rather than from the unit
// tables.
TEST_F(UnitsEnv, WindingMachinesNameTheMotorSpeedByTheirOwnText) {
  Use(8, 0);
  std::string text, unit;
  QTNMAIN::ConvertUnitValue(1500, "&HF00A", text, unit, "", 0, -1);
  EXPECT_EQ(unit, manager->Langs(1453));
  EXPECT_FALSE(unit.empty());
}

// In the inch system, a stored 45.359 kg shows as 100.000 lb and a 10 mm lead shows as 0.394. A
// ratio typed as "1/5" is shown as typed, while "0.5" gets four decimals.
TEST_F(UnitsEnv, ParameterTextsFromTheMechanismTable) {
  MechRecord& r = Use(0, 2);
  r.ParamText[0] = "45.359";  // load mass, kg
  r.ParamText[9] = "1/5";     // reduction ratio as typed
  r.ParamText[6] = "10";      // screw lead, mm
  std::string text, unit;
  QTNMAIN::FormatInputValue(0, text);
  QTNMAIN::GetInputUnitName(0, unit);
  EXPECT_EQ(text, "   100.000");
  EXPECT_EQ(unit, "lb");
  QTNMAIN::FormatInputValue(9, text);
  EXPECT_EQ(text, "       1/5");
  r.ParamText[9] = "0.5";
  QTNMAIN::FormatInputValue(9, text);
  EXPECT_EQ(text, "    0.5000");
  QTNMAIN::FormatInputValue(6, text);
  EXPECT_EQ(text, "     0.394");
  // Winding diameters are held in metres and shown as they are.
  MechRecord& w = Use(8, 0);
  w.ParamText[0] = "1.2";
  w.ParamUnit[0] = 1;
  QTNMAIN::FormatInputValue(0, text);
  QTNMAIN::GetInputUnitName(0, unit);
  EXPECT_EQ(rt::Trim(text), "1.200");
  EXPECT_EQ(unit, "m");
}

// Replaces JL with GD2L in the gravitational system and with WK2L in the inch system, and leaves
// it alone in SI or under a code that is not an inertia. The "dsp" case also collapses the spaces
// before the symbol to one.
TEST_F(UnitsEnv, InertiaSymbols) {
  Use(0, 1);
  std::string s = "JL";
  QTNMAIN::ReplaceInertiaSymbol(s, "&H0117", "pri");
  EXPECT_EQ(s, "GD2L");
  s = "Load inertia   JL";
  QTNMAIN::ReplaceInertiaSymbol(s, "&H0017", "dsp");
  EXPECT_EQ(s, "Load inertia GD2L");
  Use(0, 2);
  s = "JL";
  QTNMAIN::ReplaceInertiaSymbol(s, "&HF017", "pri");
  EXPECT_EQ(s, "WK2L");
  s = "JL";
  QTNMAIN::ReplaceInertiaSymbol(s, "&HF006", "pri");  // not an inertia
  EXPECT_EQ(s, "JL");
  Use(0, 0);
  QTNMAIN::ReplaceInertiaSymbol(s, "&H0117", "pri");
  EXPECT_EQ(s, "JL");
}

// FindEqualSign gives the 0-based index of the first '=', or the text's length when there is none.
// FormatPlainNumber keeps a fraction, gives a number three decimals and turns a non-number into
// 0.000. Round3 rounds halves away from zero. RightAlign leaves a longer text untouched.
// ApplyRatio multiplies for 1, divides for -1 and leaves the value alone for 0.
TEST_F(UnitsEnv, SmallTextOperations) {
  int16_t p = 0;
  QTNMAIN::FindEqualSign("ab=c=d", p);
  EXPECT_EQ(p, 2);
  QTNMAIN::FindEqualSign("abc", p);
  EXPECT_EQ(p, 3);
  std::string t = "1/3";
  QTNMAIN::FormatPlainNumber(t);
  EXPECT_EQ(t, "1/3");
  t = "2";
  QTNMAIN::FormatPlainNumber(t);
  EXPECT_EQ(t, "2.000");
  t = "x";
  QTNMAIN::FormatPlainNumber(t);
  EXPECT_EQ(t, "0.000");
  EXPECT_DOUBLE_EQ(QTNMAIN::Round3(1.0005), 1.001);
  EXPECT_DOUBLE_EQ(QTNMAIN::Round3(-1.0005), -1.001);
  // Every result is rounded: one near the largest double does not become 0.
  EXPECT_EQ(QTNMAIN::Round3(std::numeric_limits<double>::max()),
            std::numeric_limits<double>::infinity());
  EXPECT_EQ(QTNMAIN::Round3(-std::numeric_limits<double>::max()),
            -std::numeric_limits<double>::infinity());
  t = "  abc ";
  QTNMAIN::RightAlign(5, t);
  EXPECT_EQ(t, "  abc");
  t = "abcdef";
  QTNMAIN::RightAlign(5, t);
  EXPECT_EQ(t, "abcdef");
  EXPECT_DOUBLE_EQ(QTNMAIN::ApplyRatio(2, 4, 1), 8);
  EXPECT_DOUBLE_EQ(QTNMAIN::ApplyRatio(2, 4, -1), 0.5);
  EXPECT_DOUBLE_EQ(QTNMAIN::ApplyRatio(2, 4, 0), 2);
}

// The shipped files load with conversion rows. A UNITCHR1.CHR of 53 rows fails the load and leaves
// CnvRowCount at 0, and removing that file fails the load as well.
TEST(UnitNameFiles, TooShortOrMissingFilesFailTheLoad) {
  testing_support::TempDir dir;
  for (const char* f : {"UNITCHR0.CHR", "UNITCHR1.CHR", "UNITSUB.CHR", "UNITCNV.DAT"}) {
    std::string content;
    ASSERT_EQ(rt::ReadWholeFile(std::string(KALVE_SYSDATA) + "/" + f, content), 0);
    dir.Write(f, content);
  }
  CUnitsMaster units;
  EXPECT_TRUE(units.loadUnitsFiles(dir.Path()));
  EXPECT_GT(units.CnvRowCount(), 0);
  // 53 rows are one too few.
  std::string rows;
  for (int i = 1; i <= 53; ++i) rows += std::to_string(i) + ",\"u\"\r\n";
  dir.Write("UNITCHR1.CHR", rows);
  EXPECT_FALSE(units.loadUnitsFiles(dir.Path()));
  EXPECT_EQ(units.CnvRowCount(), 0);
  std::remove((dir.Path() + "UNITCHR1.CHR").c_str());
  EXPECT_FALSE(units.loadUnitsFiles(dir.Path()));
}

}  // namespace
