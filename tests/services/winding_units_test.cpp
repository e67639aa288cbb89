// The winding machines keep their roll diameters in m and their line speeds
// in m/min: what the parameter list shows in each unit system and unit
// choice, and that a typed value goes back to the same stored figure.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/mech_set.h"
#include "runtime/fault.h"
#include "runtime/number_text.h"
#include "runtime/text.h"
#include "services/units_master.h"
#include "services/winding_units.h"
#include "support/units_env.h"

namespace {

using testing_support::UnitsEnv;

struct ShownCase {
  int16_t kind;
  int16_t item;  // 0, 1 diameters; 2, 3 line speeds
  const char* stored;
  int16_t system;
  int16_t choice;
  const char* shown;
  const char* unit;
};

class WindingShown : public UnitsEnv, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(WindingShown, StoredMetricValueInTheRowsUnitAndBack) {
  const ShownCase& c = GetParam();
  MechRecord& r = Use(c.kind, c.system);
  r.ParamText[static_cast<std::size_t>(c.item)] = c.stored;
  r.ParamUnit[static_cast<std::size_t>(c.item)] = c.choice;
  std::string text, unit;
  QTNMAIN::FormatInputValue(c.item, text);
  QTNMAIN::GetInputUnitName(c.item, unit);
  EXPECT_EQ(rt::Trim(text), c.shown);
  EXPECT_EQ(unit, c.unit);
  // Typing the shown figure stores the metric value again, to the three
  // decimals of the shown unit.
  const double back = Units().ChangeInputDefaultValue(rt::ToNumber(rt::Trim(text)), c.item);
  EXPECT_NEAR(back, rt::ToNumber(c.stored), 0.0005 * Units().ChangeInputDefaultValue(1, c.item));
}

INSTANTIATE_TEST_SUITE_P(Cases, WindingShown,
                         ::testing::Values(
                             // A 0.2 m roll.
                             ShownCase{8, 0, "0.200", 0, 1, "0.200", "m"},
                             ShownCase{8, 0, "0.200", 0, 0, "20.000", "cm"},
                             ShownCase{8, 0, "0.200", 1, 1, "0.200", "m"},
                             ShownCase{8, 0, "0.200", 2, 0, "0.656", "ft"},
                             ShownCase{9, 1, "0.100", 2, 0, "0.328", "ft"},
                             ShownCase{9, 1, "0.100", 1, 0, "10.000", "cm"},
                             // A line at 100 m/min.
                             ShownCase{8, 2, "100.000", 0, 1, "100.000", "m/min"},
                             ShownCase{8, 2, "100.000", 0, 0, "100000.000", "mm/min"},
                             ShownCase{8, 3, "20.000", 1, 1, "20.000", "m/min"},
                             ShownCase{8, 2, "100.000", 2, 1, "328.084", "ft/min"},
                             ShownCase{9, 2, "100.000", 2, 0, "3937.008", "in/min"},
                             ShownCase{9, 3, "20.000", 2, 1, "65.617", "ft/min"}));

// Every parameter of both winding kinds in every system and unit choice the
// row offers: the typed shown figure is stored back as the record held it,
// and the entry is the exact inverse of the display.
TEST_F(UnitsEnv, EveryWindingParameterRoundTripsInEverySystem) {
  const char* stored[] = {"0.200", "0.100",  "100.000", "20.000", "40.000", "20.000", "10.000",
                          "5.000", "20.000", "0.020",   "0.025",  "0.900",  "100"};
  for (int16_t kind : {8, 9})
    for (int16_t system : {0, 1, 2})
      for (int16_t choice : {0, 1})
        for (int16_t item = 0; item < 13; ++item) {
          MechRecord& r = Use(kind, system);
          std::string unit;
          r.ParamUnit[static_cast<std::size_t>(item)] = choice;
          QTNMAIN::GetInputUnitName(item, unit);
          if (choice == 1 && unit.empty()) continue;
          SCOPED_TRACE("kind " + std::to_string(kind) + " system " + std::to_string(system) +
                       " choice " + std::to_string(choice) + " item " + std::to_string(item));
          r.ParamText[static_cast<std::size_t>(item)] = stored[item];
          std::string text;
          QTNMAIN::FormatInputValue(item, text);
          const double shown = rt::ToNumber(rt::Trim(text));
          const double back = Units().ChangeInputDefaultValue(shown, item);
          const double want = rt::ToNumber(stored[item]);
          // The shown text keeps three decimals of the shown unit.
          const double perShownUnit = Units().ChangeInputDefaultValue(1, item);
          EXPECT_NEAR(back, want, 0.0005 * perShownUnit + 1e-12);
          // Exact inverse on an unrounded figure.
          EXPECT_NEAR(QTNMAIN::InputToStored(item, shown), back, 1e-12 * std::fabs(back));
        }
}

// The calculator's transfer code is the unit the row shows.
TEST_F(UnitsEnv, TheCalculatorTransfersWindingFiguresInTheShownUnit) {
  struct {
    int16_t system, choice, item;
    int32_t code;
  } cases[] = {{0, 1, 0, 0x2031}, {0, 0, 0, 0x2021}, {2, 0, 0, 0x2022},
               {0, 1, 2, 0x5031}, {2, 1, 2, 0x5022}, {2, 0, 2, 0x5012}};
  for (const auto& c : cases) {
    MechRecord& r = Use(8, c.system);
    r.ParamUnit[static_cast<std::size_t>(c.item)] = c.choice;
    EXPECT_EQ(QTNMAIN::ShownUnitCode(c.item), c.code) << c.system << " " << c.choice;
  }
}

}  // namespace
