/*
 * Tests three formula helpers: ParenIfNegative, ScaleByUnitCode, and ApplyFactorText.
 * ApplyFactorText takes the divisor from the fractions in gTravelFormula and falls back to
 * gCalcRaw[0]. The last test changes the shared globals and clears the run when it ends.
 */
#include "calc/state/formula_utils.h"

#include <gtest/gtest.h>

#include "calc/state/calc_context.h"
#include "runtime/fault.h"

namespace {

// Negative zero text is left bare, an empty text becomes "0", and the input string is never
// altered.
TEST(FormulaUtils, ParenthesesOnlyAroundNegativeNumbers) {
  struct {
    std::string in, out, after;
  } cases[] = {{"", "0", "0"},
               {"-0.000", "-0.000", "-0.000"},
               {"-12.500", "(-12.500)", "-12.500"},
               {"0.500", "0.500", "0.500"}};
  for (auto c : cases) {
    EXPECT_EQ(MSIZCAL::ParenIfNegative(c.in), c.out);
    EXPECT_EQ(c.in, c.after);
  }
  std::string bad = "abc";
  EXPECT_THROW(MSIZCAL::ParenIfNegative(bad), rt::RuntimeFault);
}

// Codes 1, 2 and 3 multiply the value by 60, 1000 and 60000, so 2.5 becomes 150, 2500 and 150000;
// any other code leaves the value as it is.
TEST(FormulaUtils, SpeedUnitCodes) {
  struct {
    double value;
    int16_t code;
    double result;
  } cases[] = {{2.5, 1, 150}, {2.5, 2, 2500}, {2.5, 3, 150000}, {2.5, 0, 2.5},
               {2.5, 4, 2.5}, {2.5, 7, 2.5},  {0, 1, 0},        {0, 3, 0}};
  for (auto c : cases) EXPECT_DOUBLE_EQ(MSIZCAL::ScaleByUnitCode(c.value, c.code), c.result);
}

// The divisor is the product of a three-term text with a fraction in it, so "10 * 2 * 1/4" gives
// 5. A zero denominator, a zero product, no fraction, or only two terms all fall back to 7. Mode 2
// multiplies instead (100 × 0.2 = 20), and mode 3 gives 0.
TEST(FormulaUtils, TravelTextFractionsCountExactly) {
  MSIZCAL::gCalcRaw[0] = 7;  // the stored product, used as the fallback
  struct {
    const char* text;
    double divisor;
  } cases[] = {{"10 * 1/10 * 1/5", 0.2}, {"10 * 2 * 1/4", 5}, {"10 * 1/3 * 1", 10.0 / 3.0},
               {"10 * 1/0 * 1", 7},      {"10 * 2 * 3", 7},   {"10 * 1/4", 7},
               {"10 * 0/4 * 1", 7}};
  for (auto c : cases) {
    MSIZCAL::gTravelFormula = c.text;
    EXPECT_DOUBLE_EQ(MSIZCAL::ApplyFactorText(100, 1), 100 / c.divisor) << c.text;
  }
  MSIZCAL::gTravelFormula = "10 * 1/10 * 1/5";
  EXPECT_DOUBLE_EQ(MSIZCAL::ApplyFactorText(100, 2), 20);
  EXPECT_DOUBLE_EQ(MSIZCAL::ApplyFactorText(100, 3), 0);
  MSIZCAL::gTravelFormula = "";
  MSIZCAL::gCalcRaw[0] = 0;
  EXPECT_THROW(MSIZCAL::ApplyFactorText(100, 1), rt::RuntimeFault);
  MSIZCAL::ClearCalcResults();
}

}  // namespace
