#include <gtest/gtest.h>

#include <cmath>

#include "calc/linear/linear_env.h"
#include "calc/linear/linear_steps.h"
#include "calc/linear/linear_thrust.h"
#include "support/formula_eval.h"

namespace {

using namespace MSIZCAL;

class LinearRegen : public testing_support::LinearEnv {
 protected:
  // Row 0 runs on into the slower row 1, which brakes in its acceleration
  // part; row 2 starts from standstill and brakes hardest.
  MechRecord& ThreeRows(int16_t system) {
    MechRecord& r = Kind11(system, {"10", "0", "0", "0", "0", "1"});
    PosRows(r, {{60000, 1, 0.1, 0, 0, 0, 0, 1},
                {30000, 1, 0.1, 0.1, 0, 0, 0, 0},
                {120000, 1, 0.2, 0.1, 0, 0, 0, 0}});
    Set(386, 40);
    Set(387, -20);
    Set(398, -30);
    Set(388, 100);
    Set(399, -60);
    Set(100, 0.3);
    Set(101, 0.2);
    gLinRowForce[0] = 4;
    gLinRowForce[1] = -5;
    return r;
  }
};

TEST_F(LinearRegen, EnergyOfEveryPart) {
  ThreeRows(0);
  EXPECT_EQ(CalcLinearRegenEnergy(), -1);
  // E = thrust * time * mean speed; a constant part force * time * speed.
  EXPECT_DOUBLE_EQ(X(734), 0.1 * 40 * 1.0 / 2);
  EXPECT_DOUBLE_EQ(X(746), 4 * 0.3 * 1.0);
  EXPECT_DOUBLE_EQ(X(735), 0.1 * -20 * (1.0 + 0.5) / 2);  // slowing part
  EXPECT_DOUBLE_EQ(X(412), 0.1 * -30 * 0.5 / 2);
  EXPECT_DOUBLE_EQ(X(747), -5 * 0.2 * 0.5);
  EXPECT_DOUBLE_EQ(X(736), 0.2 * 100 * 2.0 / 2);
  EXPECT_DOUBLE_EQ(X(413), 0.1 * -60 * 2.0 / 2);
  EXPECT_DOUBLE_EQ(X(411), 0);  // runs on: no deceleration time

  // The slowing part is booked with the decelerations, never as acceleration.
  EXPECT_DOUBLE_EQ(X(421), -1.5 - 0.75 - 6);
  EXPECT_DOUBLE_EQ(X(744), 0);
  EXPECT_DOUBLE_EQ(X(756), -0.5);
  EXPECT_DOUBLE_EQ(X(18), -8.75);
  EXPECT_DOUBLE_EQ(R(18), 8.75);
  EXPECT_NEAR(X(42), 0.1 + 0.1 + 0.2 + 0.1, 1e-12);
  EXPECT_DOUBLE_EQ(X(43), 6);
  EXPECT_DOUBLE_EQ(X(44), 0.1);

  EXPECT_EQ(F(712), "40.000*0.100*(1.000/2)");
  EXPECT_EQ(F(713), "-20.000*0.100*((1.000+0.500)/2)");
  EXPECT_EQ(F(398), "-60.000*0.100*(2.000/2)");
  EXPECT_EQ(F(725), "-5.000*0.200*0.500");
  EXPECT_EQ(F(406), rt::NumberText(R(421)));
}

TEST_F(LinearRegen, TextsByUnitSystem) {
  ThreeRows(2);
  CalcLinearRegenEnergy();
  EXPECT_EQ(F(713).front(), '(');
  EXPECT_EQ(F(713).substr(F(713).size() - 11), ")/2))/0.738");
  EXPECT_EQ(F(398).substr(F(398).size() - 10), "/2))/0.738");
  EXPECT_EQ(F(725).substr(F(725).size() - 7), ")/0.738");
  EXPECT_DOUBLE_EQ(X(421), -8.25);  // the same energies in every system
  EXPECT_NEAR(testing_support::FormulaEval::Of(F(398)).value_or(0), X(413), 0.01);

  // Gravitational: force in kgf times m is kgf·m, 9.8 J.
  ThreeRows(1);
  CalcLinearRegenEnergy();
  EXPECT_EQ(F(713).substr(F(713).size() - 9), ")/2))*9.8");
  EXPECT_EQ(F(398).substr(F(398).size() - 8), "/2))*9.8");
  EXPECT_EQ(F(725).substr(F(725).size() - 5), ")*9.8");
  EXPECT_DOUBLE_EQ(X(421), -8.25);
  EXPECT_NEAR(testing_support::FormulaEval::Of(F(398)).value_or(0), X(413), 0.01);
}

// Nothing regenerates: the totals stay as the run cleared them.
TEST_F(LinearRegen, NoRegeneratingPart) {
  MechRecord& r = Kind11(0, {"10", "0", "0", "0", "0", "1"});
  PosRows(r, {{60000, 1, 0.1, 0.1, 0, 0, 0, 0}});
  Set(386, 40);
  Set(397, 10);
  CalcLinearRegenEnergy();
  EXPECT_EQ(R(18), 0);
  EXPECT_EQ(R(42), 0);
  EXPECT_EQ(X(44), 0);
  CalcLinearRegenPower(100, 0);
  EXPECT_EQ(X(21), 0);
}

// The duration is tested and divided unrounded: a part shorter than half a
// thousandth has a power instead of a division by zero.
TEST_F(LinearRegen, PeakPower) {
  struct Case {
    double energy, duration, percent, ec, power;
  };
  const Case cases[] = {
      {6, 0.1, 90, 2, (0.9 * 6 - 2) / 0.1},
      {6, 0.0003, 90, 2, (0.9 * 6 - 2) / 0.0003},
      {6, 0.1, 90, 10, 0},  // the amplifier absorbs it all
      {0, 0, 90, 0, 0},
  };
  Kind11(0, {});
  for (const Case& c : cases) {
    ClearCalcResults();
    Set(42, c.duration);
    Set(43, c.energy);
    Set(44, c.duration);
    CalcLinearRegenPower(c.percent, c.ec);
    EXPECT_NEAR(X(21), c.power, 1e-9) << c.duration;
    EXPECT_DOUBLE_EQ(R(21), QTNMAIN::Round3(X(21)));
  }
  EXPECT_EQ(F(36), "(0.900*0.000-0.000)/0.000");
}

}  // namespace
