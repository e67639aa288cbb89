// The winding steps: the ratio rule, and the values of both winding kinds
// for one roll.
#include <gtest/gtest.h>

#include "calc/calc_steps_env.h"
#include "calc/winding/winding_steps.h"
#include "runtime/fault.h"

namespace {

using testing_support::CalcStepsEnv;

struct RatioCase {
  double lower;
  double upper;
  double ratio;
};

// The whole-number candidate is lower - 0.5 rounded half to even, plus one if that falls below
// lower. For example, 2.3 gives 2 and then 3, while 4.0 gives 4 directly. The candidate is taken
// only if it is strictly below upper, otherwise the midpoint is used. Ranges above 10 or entirely
// below 0.1 set nothing, so the expected 0 is the starting value left untouched.
TEST(WindingRatioRule, WholeNumbersWhereTheyFitElseTheMiddle) {
  const RatioCase cases[] = {
      {2.3, 5.8, 3},      {4.0, 7.2, 4},    {3.0, 7.2, 3},  // 3.0 - 0.5 rounds to the even 2
      {2.3, 2.8, 2.55},   {2.3, 3.0, 2.65},                 // 3 lies in the range but is not taken
      {0.3, 2.0, 1},      {0.3, 0.9, 0.6},  {10, 12, 10},   // 10 and 0.1 still pass
      {0.05, 0.1, 0.075}, {12, 20, 0},      {0.01, 0.05, 0},
  };
  for (const auto& c : cases) {
    double ratio = 0;
    MSIZCAL::PickGearRatioInRange(c.lower, c.upper, ratio);
    EXPECT_NEAR(ratio, c.ratio, 1e-12) << c.lower << " to " << c.upper;
  }
}

// Starting the ratio at 7 shows that an out-of-range call keeps the caller's value instead of
// zeroing it.
TEST(WindingRatioRule, ARangeOutsideWhatAReductionGivesLeavesTheRatioAlone) {
  double ratio = 7;
  MSIZCAL::PickGearRatioInRange(12, 20, ratio);
  EXPECT_EQ(ratio, 7);
  MSIZCAL::PickGearRatioInRange(0.01, 0.05, ratio);
  EXPECT_EQ(ratio, 7);
}

class WindingStepsTest : public CalcStepsEnv {
 protected:
  // D1 0.2 m, D2 0.1 m, V1 100 and V2 20 m/min, F1 40 and F2 20 N, masses 10,
  // 5 and 20 kg, a 0.02, b 0.025, efficiency 0.9, lowest speed 100 r/min.
  void Roll(int16_t kind) {
    Use(kind, 0);
    const double in[] = {0.2, 0.1, 100, 20, 40, 20, 10, 5, 20, 0.02, 0.025, 0.9, 100};
    // The thirteen roll inputs go into I(170) to I(182), in the order listed in the comment above
    // Roll.
    for (int k = 0; k < 13; ++k) I(170 + k) = in[k];
  }
  // The steps run in this fixed order. nr and tr reach only the gear range steps and the torque
  // ratio step, and the kind-9 power step runs only for gMechKind 9.
  void RunUpToRatio(double nr, double tr) {
    MSIZCAL::CalcWindDiaRatio();
    MSIZCAL::CalcWindLossTorque();
    MSIZCAL::CalcWindPower();
    if (QTNMAIN::gMechKind == 9) MSIZCAL::CalcWindPowerKind9();
    MSIZCAL::CalcWindMaxSpeed();
    MSIZCAL::CalcWindMinSpeed();
    MSIZCAL::CalcWindTorqueMaxDia();
    MSIZCAL::CalcWindTorqueMinDia();
    MSIZCAL::CalcWindGearRange(nr);
    MSIZCAL::CalcWindGearTorqueRange(tr);
    MSIZCAL::SelectWindGearRatio();
    MSIZCAL::CalcWindMotorSpeeds();
    MSIZCAL::CalcWindTorqueRatios(tr);
  }
};

// The masses sum to 35 kg, so the loss torque is 35 × 0.02 × 0.025 × 9.8. The top speed uses 110
// m/min (V1 plus ten percent) on the small diameter, with 3.1416 standing for pi. The torque at D1
// is 40 N × 0.1 m plus the loss torque.
TEST_F(WindingStepsTest, TakeUpDrivesTheRollWithItsLossesAndTenPercentSpeedInHand) {
  Roll(8);
  RunUpToRatio(3000, 0.6366);
  EXPECT_DOUBLE_EQ(X(280), 2.0);
  EXPECT_NEAR(X(281), 35 * 0.02 * 0.025 * 9.8, 1e-12);  // 0.1715 N m
  EXPECT_NEAR(X(282), 0.2 / 9.8 * 100 * 40 * 2, 1e-9);  // 163.265 W
  EXPECT_NEAR(X(283), 110 / (0.1 * 3.1416), 1e-9);      // 350.140 r/min
  EXPECT_NEAR(X(284), 20 / (0.2 * 3.1416), 1e-9);       // 31.831 r/min
  EXPECT_NEAR(X(285), 4.0 + 0.1715, 1e-12);             // the loss at D1 only
  EXPECT_NEAR(X(286), 1.0, 1e-12);
  EXPECT_NEAR(X(287), 100 / X(284), 1e-12);            // 3.142
  EXPECT_NEAR(X(288), 3000 / X(283), 1e-12);           // 8.568
  EXPECT_NEAR(X(289), 4.1715 / (0.9 * 0.6366), 1e-9);  // 7.281
  EXPECT_NEAR(X(290), 1.0 / 0.006366, 1e-9);           // 157.085
  // The speed bounds (3.142 to 8.568) and the torque bounds (7.281 to 157.085) combine into the
  // range 7.281 to 8.568. Rounding 6.781 gives 7, which is below 7.281, so the ratio steps up to
  // 8, which is below 8.568.
  EXPECT_EQ(X(300), 8);  // 7.281 - 0.5 rounds to 7, so the next whole number
  EXPECT_NEAR(X(291), X(284) * 8, 1e-9);
  EXPECT_NEAR(X(292), X(283) * 8, 1e-9);
  EXPECT_NEAR(X(293), 1.0 / 8, 1e-12);
  EXPECT_NEAR(X(294), 4.1715 / (0.9 * 8), 1e-12);
  // 4.1715 / (0.9 × 8) / 0.6366 × 100 gives 91.019. The percentage is checked through R(298),
  // while X(298) stays 0.
  EXPECT_EQ(R(298), QTNMAIN::Round3(X(294) / 0.6366 * 100));  // 91.019 %
  EXPECT_EQ(X(298), 0);
  EXPECT_EQ(MSIZCAL::gFormulaStep, 16);
  // The formula texts embed the values through FormatCalcValue with their unit codes, and message
  // 1470 joins the two ends of a range.
  EXPECT_EQ(F(242), "(0.2/9.8)*" + MSIZCAL::FormatCalcValue(100, "&HF028") + "*" +
                        MSIZCAL::FormatCalcValue(40, "&HF005") + "*2.000");
  EXPECT_EQ(F(252), MSIZCAL::FormatCalcValue(R(289), "&HF001") + QTNMAIN::GetMsgText(1470) +
                        MSIZCAL::FormatCalcValue(R(288), "&HF001"));
  EXPECT_EQ(QTNMAIN::GetMsgText(1470), " to ");
}

// The let-off kind uses 0.164 where take-up used 0.2, adds no ten percent to the top speed, and
// adds no loss torque at D1. Its efficiency multiplies the D2 torque bound instead of dividing it.
TEST_F(WindingStepsTest, LetOffRegeneratesAndMustHoldTheSmallestTension) {
  Roll(9);
  RunUpToRatio(3000, 0.6366);
  EXPECT_NEAR(X(282), 0.164 / 9.8 * 100 * 40 * 2, 1e-9);
  EXPECT_NEAR(X(295), 0.164 / 9.8 * 100 * 40, 1e-9);  // 66.939 W
  EXPECT_NEAR(X(283), 100 / (0.1 * 3.1416), 1e-9);
  EXPECT_NEAR(X(285), 4.0, 1e-12);  // no loss torque at D1
  EXPECT_NEAR(X(289), 4.0 / 0.6366, 1e-9);
  EXPECT_NEAR(X(290), 1.0 * 0.9 / 0.006366, 1e-9);
  // The range 6.283 to 9.425 rounds 5.783 to 6, which is below 6.283, so the ratio becomes 7.
  EXPECT_EQ(X(300), 7);  // limits 6.283 and 9.425
  EXPECT_NEAR(X(293), 0.9 / 7, 1e-12);
  EXPECT_NEAR(X(294), 4.0 / 7, 1e-12);
  MSIZCAL::CalcWindAllowForce(0.6366);
  // 0.006366 × 7 / 0.9 plus the loss torque is 0.2210, and scaling by 2 / 0.2 gives 2.210 N. This
  // extra step moves the formula count to 17.
  EXPECT_NEAR(X(301), (0.006366 * 7 / 0.9 + X(281)) * (2 / 0.2), 1e-9);  // 2.210 N
  EXPECT_EQ(MSIZCAL::gFormulaStep, 17);
  EXPECT_EQ(F(254).find("2 / "), 0u);
}

// The lower bounds are slots 287 and 289 and the upper bounds are 288 and 290. Selection takes the
// larger lower bound and the smaller upper bound, so 2.3 to 2.8 leaves no whole number and gives
// the midpoint 2.55.
TEST_F(WindingStepsTest, TheTighterBoundOfEachPairLimitsTheRatio) {
  Use(8, 0);
  Set(287, 2.3);
  Set(289, 2.3);
  Set(288, 5.8);
  Set(290, 5.8);
  MSIZCAL::SelectWindGearRatio();
  EXPECT_EQ(X(300), 3);
  Set(288, 9);  // the torque bound is the tighter upper limit now
  Set(290, 2.8);
  MSIZCAL::SelectWindGearRatio();
  EXPECT_NEAR(X(300), 2.55, 1e-12);
}

// With a ratio of zero, the torque ratio step raises a RuntimeFault instead of producing infinite
// values.
TEST_F(WindingStepsTest, AZeroRatioIsADivisionFaultInTheTorqueStep) {
  Roll(8);
  Set(300, 0);
  EXPECT_THROW(MSIZCAL::CalcWindTorqueRatios(0.6366), rt::RuntimeFault);
}

}  // namespace
