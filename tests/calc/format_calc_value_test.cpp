/*
 * Checks MSIZCAL::FormatCalcValue against the active mechanism record, gMechData[gMechKind]. A
 * plain code gives three decimals. A torque code is converted by the record's UnitSystem: 1.0
 * shows as 1.000, 10.197 or 0.738 for systems 0, 1 and 2. The decimal separator follows
 * rt::SetDecimalSeparator. The record, the separator and gMechKind are put back at the end so
 * later tests see the defaults.
 */
#include <gtest/gtest.h>

#include "app/globals.h"
#include "calc/load/calc_context.h"
#include "data/mech_record.h"
#include "runtime/number_text.h"

namespace {

TEST(FormatCalcValue, PlainCodeAndUnitSystems) {
  rt::SetDecimalSeparator('.');
  QTNMAIN::gMechKind = 0;
  MechRecord& r = QTNMAIN::gMechData[0];
  r = FileCtrls::NewMechRecord();
  EXPECT_EQ(MSIZCAL::FormatCalcValue(1.23456, "&H1000"), "1.235");
  // A torque in N m, kgf cm and lbf ft; never padded.
  EXPECT_EQ(MSIZCAL::FormatCalcValue(1.0, "&HF006"), "1.000");
  r.UnitSystem = 1;
  EXPECT_EQ(MSIZCAL::FormatCalcValue(1.0, "&HF006"), "10.197");
  r.UnitSystem = 2;
  EXPECT_EQ(MSIZCAL::FormatCalcValue(1.0, "&HF006"), "0.738");
  rt::SetDecimalSeparator(',');
  EXPECT_EQ(MSIZCAL::FormatCalcValue(0.5, "&HF003"), "0,500");
  rt::SetDecimalSeparator('.');
  r = FileCtrls::NewMechRecord();
  QTNMAIN::gMechKind = -1;
}

}  // namespace
