#include <gtest/gtest.h>

#include "calc/state/calc_context.h"
#include "support/units_env.h"

namespace {

class FormatCalcValue : public testing_support::UnitsEnv {};

TEST_F(FormatCalcValue, PlainNumberOrConvertedIntoTheRecordsUnits) {
  Use(0, 0);
  EXPECT_EQ(MSIZCAL::FormatCalcValue(1.23456, "&H1000"), "1.235");
  EXPECT_EQ(MSIZCAL::FormatCalcValue(-2.5, "&HF006"), "-2.500");
  // The code may come as the decimal text of its 16-bit value.
  EXPECT_EQ(MSIZCAL::FormatCalcValue(-2.5, "-4090"), "-2.500");
  Use(0, 1);  // gravitational: torque in kgf cm
  EXPECT_EQ(MSIZCAL::FormatCalcValue(1, "&HF006"), "10.197");
  EXPECT_EQ(MSIZCAL::FormatCalcValue(1, "&H1000"), "1.000");
}

}  // namespace
