#include <cmath>

#include "calc/pattern/pattern_torques.h"
#include "calc/pattern/peak_torque.h"
#include "calc/pattern/run_time.h"
#include "pattern_fixture.h"

namespace {

using namespace pattern_test;

constexpr double kEta = 0.9, kJm = 0.5, kJ = 3.0, kJw = 5.0;

class SpeedPattern : public PatternFixture {
 protected:
  // Up to 3000, reversing through 0 to -1500, back to standstill, and a
  // standstill under the external force.
  void FourSegments(int16_t kind) {
    Use(kind, 1);
    I(10) = kEta;
    R(27) = kJm;
    Set(142, kJ);
    Set(143, kJw);
    R(68) = 1.0;
    SetSegment(0, 0, 3000, 0.2, 0, 0);
    SetSegment(1, 3000, -1500, 0.3, 1, 0);
    SetSegment(2, -1500, 0, 0.15, 0, 1);
    SetSegment(3, 0, 0, 0.4, 1, 0);
  }
  static constexpr double kCycle = 0.2 + 0.3 + 0.15 + 0.4;
  // The reversal brakes from 3000 for its share of the time.
  static constexpr double kBrake1 = 3000.0 * 0.3 / 4500.0, kDrive1 = 0.3 - kBrake1;
};

struct Rms {
  double all = 0, positive = 0;
  void Add(double torque, double time) {
    all += torque * torque * time;
    if (torque > 0) positive += torque * torque * time;
  }
};

TEST_F(SpeedPattern, HorizontalScrewAxis) {
  FourSegments(0);
  Set(144, 0.1);
  Set(145, 0.4);
  Set(146, 0.15);
  Set(147, 0.45);
  Set(0, 10.0);  // mm per motor revolution
  I(2) = 100;    // N, held at standstill
  Motor(6000, 2000, 5.0, 3.0);

  const Physics acc0 = Driving(kJ, kEta, kJm, 3000, 0.2, 0.1);
  const Physics dec1 = Braking(kJ, kEta, kJm, 3000, kBrake1, 0.4);
  const Physics acc1 = Driving(kJ, kEta, kJm, 1500, kDrive1, 0.4);
  const Physics dec2 = Braking(kJw, kEta, kJm, 1500, 0.15, 0.15);
  // The force at the screw: F x lead / 2 pi through the efficiency.
  const double hold = 100 * 0.010 / (2 * std::numbers::pi) / kEta;

  double failSpeed = 0;
  EXPECT_EQ(MSIZCAL::CheckPeakTorque(failSpeed), 0);
  EXPECT_NEAR(X(80), acc0, Tol(acc0));
  EXPECT_EQ(X(90), 0);
  EXPECT_NEAR(X(91), dec1, Tol(dec1));
  EXPECT_NEAR(X(81), acc1, Tol(acc1));
  EXPECT_NEAR(X(92), dec2, Tol(dec2));
  EXPECT_EQ(X(82), 0);
  EXPECT_EQ(X(83), 0);
  EXPECT_EQ(X(93), 0);
  EXPECT_EQ(
      F(51),
      " {((3.000/(0.900*1.000) + 0.500)*ABS((0.000)-(-1500.000)))/(9.55*10000*0.100)}+(0.400)");
  EXPECT_EQ(F(61),
            "-{((3.000*0.900*1.000 + 0.500)*ABS((3000.000)-(0.000)))/(9.55*10000*0.200)}+(0.400)");
  EXPECT_DOUBLE_EQ(R(10), std::fabs(R(81)));
  EXPECT_DOUBLE_EQ(R(11), std::fabs(R(92)));
  EXPECT_DOUBLE_EQ(R(32), R(10));
  // The peak, an acceleration to -1500, is checked again at that speed.
  EXPECT_DOUBLE_EQ(R(33), 5.0 + (3.0 - 5.0) / 4000 * 0);  // below the knee at 1500
  double peakRow = -1;
  MSIZCAL::CalcSpeedPatternTorques(failSpeed, peakRow);
  EXPECT_EQ(peakRow, 1);

  MSIZCAL::CalcRunTimeAndTrms();
  EXPECT_DOUBLE_EQ(I(15), kCycle);
  EXPECT_DOUBLE_EQ(R(103), 0.4);
  EXPECT_NEAR(R(303), hold, 1e-3);
  EXPECT_DOUBLE_EQ(R(323), 0.4);
  Rms rms;
  rms.Add(acc0, 0.2);
  rms.Add(dec1, kBrake1);
  rms.Add(acc1, kDrive1);
  rms.Add(dec2, 0.15);
  rms.Add(hold, 0.4);
  EXPECT_NEAR(X(35), std::sqrt(rms.all / kCycle), 1e-4);
  EXPECT_NEAR(X(309), std::sqrt(rms.positive / kCycle), 1e-4);
  EXPECT_EQ(F(290).rfind("SQRT{{((", 0), 0u);
  EXPECT_EQ(F(291).rfind("      ((", 0), 0u);
  EXPECT_EQ(F(295), "     }/1.050}");
}

TEST_F(SpeedPattern, VerticalScrewAxis) {
  FourSegments(1);
  const double up[2][2] = {{1.2, 2.0}, {1.5, 2.4}}, down[2][2] = {{-0.6, -1.0}, {-0.3, -0.6}},
               stand[2][2] = {{0.3, 0.5}, {0.6, 0.9}};
  Set(168, up[0][0]), Set(169, up[0][1]), Set(176, up[1][0]), Set(177, up[1][1]);
  Set(170, down[0][0]), Set(171, down[0][1]), Set(178, down[1][0]), Set(179, down[1][1]);
  Set(164, stand[0][0]), Set(165, stand[0][1]), Set(174, stand[1][0]), Set(175, stand[1][1]);
  Motor(6000, 2000, 8.0, 6.0);

  const Physics acc0 = Driving(kJ, kEta, kJm, 3000, 0.2, up[0][0]);
  // The reversal: braking while going up (force case), driving down.
  const Physics dec1 = Braking(kJ, kEta, kJm, 3000, kBrake1, up[1][0]);
  const Physics acc1 = Driving(kJ, kEta, kJm, 1500, kDrive1, down[1][0]);
  const Physics dec2 = Braking(kJw, kEta, kJm, 1500, 0.15, down[0][1]);

  double failSpeed = 0;
  EXPECT_EQ(MSIZCAL::CheckPeakTorque(failSpeed), 0);
  EXPECT_NEAR(X(180), acc0, Tol(acc0));
  EXPECT_EQ(X(200), 0);
  EXPECT_NEAR(X(191), dec1, Tol(dec1));
  EXPECT_EQ(X(211), 0);
  EXPECT_NEAR(X(201), acc1, Tol(acc1));
  EXPECT_EQ(X(181), 0);
  EXPECT_NEAR(X(212), dec2, Tol(dec2));
  EXPECT_EQ(X(192), 0);
  EXPECT_EQ(F(211).rfind(" -{((", 0), 0u);
  EXPECT_DOUBLE_EQ(R(28), std::fabs(R(180)));
  EXPECT_DOUBLE_EQ(R(29), std::fabs(R(191)));
  EXPECT_DOUBLE_EQ(R(30), std::fabs(R(201)));
  EXPECT_DOUBLE_EQ(R(31), std::fabs(R(212)));
  EXPECT_DOUBLE_EQ(R(32), std::max({R(28), R(29), R(30), R(31), stand[1][0]}));

  MSIZCAL::CalcRunTimeAndTrms();
  Rms rms;
  rms.Add(acc0, 0.2);
  rms.Add(acc1, kDrive1);
  rms.Add(dec1, kBrake1);
  rms.Add(dec2, 0.15);
  rms.Add(stand[1][0], 0.4);  // standstill under the force
  // The vertical kinds square the rounded torques.
  EXPECT_NEAR(X(35), std::sqrt(rms.all / kCycle), 5e-4);
  EXPECT_NEAR(X(309), std::sqrt(rms.positive / kCycle), 5e-4);
  // Four segments on one line.
  EXPECT_EQ(F(290).rfind("SQRT{{(", 0), 0u);
  EXPECT_NE(F(290).find("(0.600)^2*0.400"), std::string::npos) << F(290);
  EXPECT_EQ(F(291), "");
  EXPECT_EQ(F(293), "     }/1.050}");
}

TEST_F(SpeedPattern, StandstillHoldingTorqueCanBeThePeak) {
  FourSegments(6);
  Set(174, -12.0);
  Motor(6000, 0, 50, 50);
  double failSpeed = 0, peakRow = -1;
  MSIZCAL::CalcSpeedPatternTorques(failSpeed, peakRow);
  EXPECT_DOUBLE_EQ(R(32), 12.0);
  EXPECT_EQ(peakRow, 0);
}

TEST_F(SpeedPattern, PeakIsCheckedAgainAtTheSpeedItReaches) {
  Use(0, 1);
  I(10) = 1;
  R(27) = 1;
  SetSegment(0, 0, 4000, 1.0, 0, 0);
  SetSegment(1, 4000, 4000, 1.0, 0, 0);
  Motor(5000, 3000, 9.0, 5.0);
  double failSpeed = 0;
  EXPECT_EQ(MSIZCAL::CheckPeakTorque(failSpeed), 0);
  // The acceleration reaches 4000 r/min, where 7 N m are allowed; at its
  // start speed 0 all 9 N m would be.
  EXPECT_DOUBLE_EQ(R(33), 7.0);

  // A deceleration peak is checked at the speed it leaves.
  SetSegment(0, 0, 1000, 1.0, 0, 0);
  SetSegment(1, 4000, 0, 0.005, 0, 0);
  EXPECT_EQ(MSIZCAL::CheckPeakTorque(failSpeed), 1);
  EXPECT_DOUBLE_EQ(R(33), 7.0);
  EXPECT_EQ(failSpeed, 4000);  // the deceleration is over the curve
}

TEST_F(SpeedPattern, Kind10BaseFormFollowsTheSegmentsForceFlag) {
  Use(10, 1);
  I(10) = 1;
  R(68) = 1;
  Rec().ParamText[0] = "2";  // base torque
  Rec().ParamText[1] = "0";  // no workpiece torque
  Rec().ParamText[2] = "5";  // an external torque exists
  Set(144, 0.2);
  Set(145, 0.7);
  SetSegment(0, 1000, 1000, 1.0, 0, 0);
  SetSegment(1, 1000, 1000, 1.0, 1, 0);
  MSIZCAL::CalcRunTimeAndTrms();
  EXPECT_NEAR(X(35), std::sqrt((0.2 * 0.2 * 1 + 0.7 * 0.7 * 1) / 2.0), 1e-12);
}

}  // namespace
