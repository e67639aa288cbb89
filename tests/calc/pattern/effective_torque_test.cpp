/*
 * Checks the effective-torque sum that CalcRunTimeAndTrms builds. Each test fills the row torques
 * and times by hand, runs the step, and compares X(35) with the root of the squared torques times
 * their times over the cycle, and the F lines with the expected text.
 */
#include "calc/pattern/effective_torque.h"

#include <cmath>

#include "calc/pattern/run_time.h"
#include "pattern_fixture.h"

namespace {

using namespace pattern_test;

class EffectiveTorque : public PatternFixture {};

TEST_F(EffectiveTorque, Kind10WithBaseAndWorkpieceTorqueCountsTheSeparateTorques) {
  Use(10, 0);
  I(10) = 1;
  R(68) = 1;
  X(22) = 1;
  X(23) = 1;
  I(41) = 1.0;   // base torque
  I(153) = 2.0;  // workpiece torque
  I(154) = 0.5;  // external torque
  R(3) = 0;
  Set(307, 3.0);  // the row's load torque with workpiece and force
  SetRow(
      0,
      {.dist = "10", .posTime = 1.0, .acc = 0.1, .dec = 0.1, .dwell = 1.0, .force = 1, .mass = 1});
  Set(80, 4.0);
  Set(90, -2.0);
  MSIZCAL::CalcRunTimeAndTrms();
  // Acceleration 4 over 0.1 s, load 3.0 over 1.0 - 0.1 - 0.1 = 0.8 s, braking -2 over 0.1 s and
  // the external torque 0.5 over the 1.0 s dwell; the cycle is 1.0 + 1.0 = 2.0 s.
  const double sum = 16 * 0.1 + 3.0 * 3.0 * 0.8 + 4 * 0.1 + 0.5 * 0.5 * 1.0;
  EXPECT_NEAR(X(35), std::sqrt(sum / 2.0), 1e-12);
  EXPECT_DOUBLE_EQ(R(340), 0.5);
  EXPECT_NE(F(295).find("((3.000)^2)*0.800"), std::string::npos) << F(295);
}

TEST_F(EffectiveTorque, StopRowHoldsTheLoadOverItsDwell) {
  Use(0, 0);
  Set(146, 0.3);
  SetRow(0, {.dist = "10", .posTime = 1.0, .acc = 0.1, .dec = 0.1, .mass = 1});
  SetRow(1, {.dist = "0", .dwell = 2.0, .mass = 1});
  Set(80, 1.0);
  Set(90, -1.0);
  MSIZCAL::CalcRunTimeAndTrms();
  const double sum = 0.1 + 0.09 * 0.8 + 0.1 + 0.09 * 2.0;
  EXPECT_NEAR(X(35), std::sqrt(sum / 3.0), 1e-12);
  // The motoring-only root drops the braking square 0.1 because X(90) is negative.
  EXPECT_NEAR(X(309), std::sqrt((0.1 + 0.09 * 0.8 + 0.09 * 2.0) / 3.0), 1e-12);
  EXPECT_EQ(F(293), "      ((0.300)^2)*0.800+((0.300)^2)*2.000+");
}

TEST_F(EffectiveTorque, GroupWithoutMovingRowsLeavesItsLinesEmpty) {
  Use(4, 0);
  Set(172, 0.2);
  for (int k = 0; k < 4; ++k) SetRow(k, {.dist = "0.000", .dwell = 0.5});
  SetRow(4, {.dist = "10", .posTime = 1.0, .acc = 0.1, .dec = 0.1});
  Set(84, 1.0);
  Set(94, -1.0);
  MSIZCAL::CalcRunTimeAndTrms();
  // The lines of the groups made only of stop rows stay empty, while row 4's acceleration term
  // opens F(291).
  EXPECT_EQ(F(290), "");
  EXPECT_EQ(F(293), "");
  EXPECT_EQ(F(296), "");
  EXPECT_EQ(F(291).rfind("      ((1.000)^2)*0.100+", 0), 0u) << F(291);
  // The stop rows still count.
  EXPECT_NEAR(X(35), std::sqrt((0.04 * 2.0 + 0.1 + 0.04 * 0.8 + 0.1) / 3.0), 1e-12);
}

TEST_F(EffectiveTorque, HelperPieces) {
  std::array<std::string, 21> parts;
  parts.fill("x");
  MSIZCAL::ClearFormulaParts(parts);
  EXPECT_EQ(parts[20], "");
  double sum = 1;
  MSIZCAL::AddIfPositive(sum, 0, 5);
  MSIZCAL::AddIfPositive(sum, 0.1, 5);
  // The zero step adds nothing and 0.1 adds 5, so the sum is 1 + 5 = 6.
  EXPECT_EQ(sum, 6);
  EXPECT_EQ(MSIZCAL::PlusIfNotEmpty(" "), " + ");
  EXPECT_EQ(MSIZCAL::PlusIfNotEmpty(""), "");
}

}  // namespace
