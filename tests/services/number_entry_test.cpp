/*
 * Tests typed-number entry in CUnitsMaster. They cover parsing decimal text and n/m fractions,
 * with the return code and the QTNMAIN::gInputIsFraction flag, and how the user's decimal
 * separator is honoured. They also cover range checks by quantity code, with the text and colour
 * they leave in the status bar, and the conversion of a typed value into the stored unit. The
 * decimal separator is process-wide state set through rt::SetDecimalSeparator, so each test that
 * changes it sets it back to '.' at its end. UnitsEnv fixtures provide the current mechanism
 * record through Use(kind, system), a manager and a window whose status fields the tests read.
 */
#include <gtest/gtest.h>

#include "runtime/number_text.h"
#include "services/lang_texts.h"
#include "services/units_master.h"
#include "support/units_env.h"

namespace {

using testing_support::UnitsEnv;

// One typed text with the code StrtoDblChk must return, the value it must leave in its output and
// the value the fraction flag must then hold (1 when the text was read as n/m).
struct ParseCase {
  const char* text;
  int16_t result;
  double value;
  int16_t fraction;
};

class Parse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(Parse, NumbersAndFractions) {
  // The separator is global, so setting it here keeps each case independent of which test ran
  // before.
  rt::SetDecimalSeparator('.');
  const ParseCase& c = GetParam();
  CUnitsMaster units;
  // The output starts at -99, so a rejected text that expects 0 shows that StrtoDblChk writes its
  // output even when it fails.
  double v = -99;
  EXPECT_EQ(units.StrtoDblChk(c.text, v), c.result) << c.text;
  EXPECT_DOUBLE_EQ(v, c.value) << c.text;
  EXPECT_EQ(QTNMAIN::gInputIsFraction, c.fraction) << c.text;
  // The unchecked StrtoDbl gives the same number, which is 0 for every rejected text.
  EXPECT_DOUBLE_EQ(units.StrtoDbl(c.text), c.value);
}

// The cases show that "1/0" and "1/-2" end in 2004 with the flag already at 1. A five-digit
// numerator or a denominator that is not whole ends in 2193, while "1234/5678" passes. Malformed
// or blank texts give 2002 and leave the flag at 0, and an exponent such as "1.5e3" is accepted.
INSTANTIATE_TEST_SUITE_P(
    Entry, Parse,
    ::testing::Values(ParseCase{"12.5", 0, 12.5, 0}, ParseCase{" 7 ", 0, 7, 0},
                      ParseCase{"1/4", 0, 0.25, 1}, ParseCase{"-1/4", 0, -0.25, 1},
                      ParseCase{"1/0", 2004, 0, 1}, ParseCase{"1/-2", 2004, 0, 1},
                      ParseCase{"12345/2", 2193, 0, 1}, ParseCase{"1/1.234", 2193, 0, 1},
                      ParseCase{"1234/5678", 0, 1234.0 / 5678.0, 1}, ParseCase{"/4", 2002, 0, 0},
                      ParseCase{"4/", 2002, 0, 0}, ParseCase{"", 2002, 0, 0},
                      ParseCase{"   ", 2002, 0, 0}, ParseCase{"1/x", 2002, 0, 0},
                      ParseCase{"1/2/3", 2002, 0, 0}, ParseCase{"abc", 2002, 0, 0},
                      ParseCase{"1.5e3", 0, 1500, 0}));

// With ',' as the separator, "1,5" parses to 1.5 and "1.5" is refused with 2002. The separator
// also holds inside a fraction: "1/0,5" is 1 / 0.5 = 2.
TEST(ParseLocale, TheUsersSeparator) {
  rt::SetDecimalSeparator(',');
  CUnitsMaster units;
  double v = 0;
  EXPECT_EQ(units.StrtoDblChk("1,5", v), 0);
  EXPECT_DOUBLE_EQ(v, 1.5);
  EXPECT_EQ(units.StrtoDblChk("1.5", v), 2002);
  EXPECT_EQ(units.StrtoDblChk("1/0,5", v), 0);
  EXPECT_DOUBLE_EQ(v, 2);
  rt::SetDecimalSeparator('.');
}

// One CheckInputValueSize call, described by the mechanism kind, the text typed before it, the
// quantity code, whether zero is allowed, the row, parameter and unit choice, and the expected
// outcome with its status text.
struct RangeCase {
  int16_t mechKind;
  const char* typed;  // parsed first, so that the fraction flag is set as in use
  const char* code;
  bool zeroOk;
  int16_t row;  // list row; the row map shows parameter `param` in row 0
  int16_t param;
  int16_t paramUnit;
  bool passes;
  const char* status;  // what the status bar shows, "" when nothing
};

class Range : public UnitsEnv, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(Range, ByQuantityCode) {
  const RangeCase& c = GetParam();
  MechRecord& r = Use(c.mechKind, 0);
  // The unit choice is set before the check because some limits follow it: the two inertia cases
  // differ only in paramUnit.
  r.ParamUnit[static_cast<std::size_t>(c.param)] = c.paramUnit;
  // Mapping row 0 to the parameter lets the row passed to CheckInputValueSize resolve to the
  // parameter under test.
  manager->User().SetMechListMap({c.param});
  double v = 0;
  // Its result is ignored. Only the value and the fraction flag matter, and that is why "0" and
  // "0/4" produce different messages.
  Units().StrtoDblChk(c.typed, v);
  // Clearing the status first lets a passing case prove that nothing was written.
  window.status.clear();
  EXPECT_EQ(Units().CheckInputValueSize(v, c.code, c.zeroOk, c.row), c.passes);
  EXPECT_EQ(window.status, c.status);
  if (!c.passes) {
    // A rejection also paints the status bar light red.
    EXPECT_EQ(window.statusBack, rt::kLightRed);
  }
}

// The same -5 under &H0006 passes with zeroOk false but fails with it true. Under &H0005, -1
// passes for parameter 2 and fails for parameter 3, and it passes for kind 11's parameter 2 as
// well. Under &H0017, 100000 passes with unit choice 0 and fails with choice 1.
INSTANTIATE_TEST_SUITE_P(
    Limits, Range,
    ::testing::Values(
        RangeCase{0, "0", "&H1000", false, 0, 9, 0, false,
                  "The reduction ratio must be at least 0.0001."},
        RangeCase{0, "0/4", "&H1000", false, 0, 9, 0, false,
                  "The ratio must be at least 0.0001 (a fraction n/m with m up to 9999)."},
        RangeCase{0, "0", "&H1000", true, 0, 9, 0, true, ""},
        RangeCase{0, "100", "&H1000", false, 0, 9, 0, false,
                  "The value is out of range ( > 99.9999 )"},
        RangeCase{8, "1.5", "&H0400", false, 0, 9, 0, false,
                  "The winding factor must be 1 or less."},
        RangeCase{0, "1.5", "&H0400", false, 0, 4, 0, false, "The value must be 1 or less."},
        RangeCase{0, "1", "&H0300", false, 0, 5, 0, true, ""},
        RangeCase{0, "0", "&H0300", false, 0, 5, 0, false,
                  "The efficiency must be at least 0.001."},
        RangeCase{0, "-5", "&H0006", false, 0, 0, 0, true, ""},
        RangeCase{0, "-5", "&H0006", true, 0, 0, 0, false,
                  "The value is out of range ( -99999.999 > )"},
        // a force that may point either way, and one that may not
        RangeCase{0, "-1", "&H0005", false, 0, 2, 0, true, ""},
        RangeCase{0, "-1", "&H0005", false, 0, 3, 0, false,
                  "The value is out of range ( 0.000 > )"},
        RangeCase{11, "-1", "&H0005", false, 0, 2, 0, true, ""},
        RangeCase{0, "89.999", "&H0004", false, 0, 0, 0, true, ""},
        RangeCase{0, "90", "&H0004", false, 0, 0, 0, false,
                  "The value is out of range ( > 89.999 )"},
        // inertia: the limit follows the parameter's unit choice
        RangeCase{0, "100000", "&H0017", false, 0, 12, 0, true, ""},
        RangeCase{0, "100000", "&H0017", false, 0, 12, 1, false,
                  "The value is out of range ( > 99999.999 )"},
        RangeCase{0, "99999.5", "&H0000", false, 0, 0, 0, false,
                  "The value is out of range ( > 99999 )"},
        RangeCase{0, "1000", "&HF00A", false, 0, 0, 0, false,
                  "The value is out of range ( > 999.999 )"},
        RangeCase{0, "0", "&H0002", false, 0, 0, 0, true, ""}));

// A typed value in the chosen unit of one parameter and the value ChangeInputDefaultValue must
// store for it.
struct EntryCase {
  int16_t mechKind;
  int16_t system;
  int16_t param;
  int16_t choice;
  double typed;
  double stored;
};

class Entry : public UnitsEnv, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(Entry, TypedValueToStoredUnit) {
  const EntryCase& c = GetParam();
  MechRecord& r = Use(c.mechKind, c.system);
  r.ParamUnit[static_cast<std::size_t>(c.param)] = c.choice;
  // The tolerance is relative to the stored value, one part in a billion.
  EXPECT_NEAR(Units().ChangeInputDefaultValue(c.typed, c.param), c.stored, 1e-9 * c.stored);
}

// Traced values: 1 in of screw lead stores 25.4, 1 kgf stores 9.80665 and 1 lb stores 0.45359. A
// GD² of 4 kgf·cm² stores 1, while 4 kgf·m² stores 10000, and a ratio is stored as typed.
INSTANTIATE_TEST_SUITE_P(ShownToStored, Entry,
                         ::testing::Values(EntryCase{0, 2, 6, 0, 1, 25.4},    // screw lead, in
                                           EntryCase{10, 1, 3, 1, 4, 10000},  // GD² kgf·m²
                                           EntryCase{10, 1, 3, 0, 4, 1},      // GD² kgf·cm²
                                           EntryCase{10, 2, 3, 0, 23.730232, 10000},  // lb·ft²
                                           EntryCase{10, 1, 0, 1, 1, 1 / 0.10197},    // kgf·m
                                           EntryCase{10, 1, 0, 0, 10.197, 1},         // kgf·cm
                                           EntryCase{0, 2, 0, 0, 1, 0.45359},         // lb
                                           EntryCase{0, 1, 2, 0, 1, 9.80665},         // kgf
                                           EntryCase{0, 2, 2, 0, 0.22481, 1},         // lbf
                                           EntryCase{4, 0, 2, 1, 25, 250},            // cm
                                           EntryCase{4, 2, 2, 0, 10, 254},            // in
                                           EntryCase{4, 2, 2, 1, 250,
                                                     250},  // mm in the inch system
                                           EntryCase{8, 0, 0, 1, 1.2, 1.2},   // winding diameter, m
                                           EntryCase{10, 2, 8, 0, 1, 25.4},   // in/rev
                                           EntryCase{10, 2, 8, 1, 360, 360},  // deg/rev
                                           EntryCase{0, 0, 9, 0, 0.2, 0.2}));  // a ratio is no unit

TEST_F(UnitsEnv, EntryIsTheInverseOfTheParameterDisplay) {
  // Every parameter of every kind, in every system and unit choice: a typed
  // value stored through the entry conversion is shown again as typed.
  for (int16_t kind = 0; kind < 12; ++kind)
    for (int16_t system = 0; system < 3; ++system)
      for (int16_t choice = 0; choice < 2; ++choice) {
        // The record is fetched again for each kind, system and choice, and its unit choices are
        // then set one parameter at a time.
        MechRecord& r = Use(kind, system);
        for (int16_t k = 0; k < 22; ++k) {
          // A Slot of 0 ends the kind's parameter list, so the loop stops at the first empty slot
          // and goes no further than 22.
          if (QTNMAIN::MechSetOf(kind, k).Slot == 0) break;
          const QuantityCode q = QTNMAIN::ReadQuantityCode(QTNMAIN::MechSetOf(kind, k).UnitCode);
          if (q.high == 16 || (q.baseKind == 0 && q.high == 0)) continue;  // ratios, counts
          r.ParamUnit[static_cast<std::size_t>(k)] = choice;
          // The stored value goes in as text because FormatInputValue reads the parameter from
          // ParamText.
          r.ParamText[static_cast<std::size_t>(k)] =
              rt::NumberText(Units().ChangeInputDefaultValue(12.5, k));
          std::string shown;
          QTNMAIN::FormatInputValue(k, shown);
          double back = 0;
          // The shown text is parsed with the current separator, the same one the display used.
          ASSERT_TRUE(rt::ParseLocaleNumber(shown, back)) << shown;
          // The 0.0015 margin allows for display rounding to three decimals.
          EXPECT_NEAR(back, 12.5, 0.0015)
              << "kind " << kind << " param " << k << " system " << system << " choice " << choice;
        }
      }
}

}  // namespace

#include "services/comfjpn.h"

namespace {

// The expectations count each of the two ideographs as two bytes, giving 2 + 2 + 1 = 5, so four
// bytes hold both. MidJ starts at character 2, counting from 1. With ',' set, ValJ and the parser
// must agree on "2,5".
TEST(CharacterOperations, CountCharactersNotBytes) {
  rt::SetDecimalSeparator(',');
  const std::string text = "日本a";
  EXPECT_EQ(COMFJPN::LenJ(text), 3);
  EXPECT_EQ(COMFJPN::LeftJ(text, 2), "日本");
  EXPECT_EQ(COMFJPN::MidJ(text, 2, 2), "本a");
  EXPECT_EQ(QTNMAIN::ByteLen(text), 5);
  EXPECT_EQ(QTNMAIN::LeftBytes(text, 4), "日本");
  // The same number in the parser and in ValJ.
  CUnitsMaster units;
  EXPECT_DOUBLE_EQ(COMFJPN::ValJ("2,5"), units.StrtoDbl("2,5"));
  rt::SetDecimalSeparator('.');
}

}  // namespace
