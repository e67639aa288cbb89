#include "calc/pattern/pattern_torques.h"

#include <cmath>

#include "calc/pattern/peak_torque.h"
#include "calc/pattern/run_time.h"
#include "pattern_fixture.h"

namespace {

using namespace pattern_test;

constexpr double kEta = 0.9, kJm = 0.5, kJ = 3.0, kJw = 5.0, kSettle = 0.02;

class PositioningPattern : public PatternFixture {
 protected:
  // Row 0 runs on into the faster row 1 (which starts from speed), row 2 goes
  // back and dwells; rows 3 to 9 are empty.
  void ThreeRows(int16_t kind) {
    Use(kind, 0);
    I(10) = kEta;
    R(27) = kJm;
    Set(142, kJ);
    Set(143, kJw);
    R(3) = X(3) = kSettle;
    SetRow(0, {.dist = "100",
               .speedText = "30000",
               .motorSpeed = 3000,
               .posTime = 0.5,
               .acc = 0.1,
               .runOn = 1});
    SetRow(1, {.dist = "200",
               .speedText = "60000",
               .motorSpeed = 5000,
               .posTime = 0.6,
               .acc = 0.05,
               .dec = 0.1,
               .dwell = 0.3,
               .force = 1,
               .mass = 1});
    SetRow(2, {.dist = "-150",
               .speedText = "40000",
               .motorSpeed = -2000,
               .posTime = 0.5,
               .acc = 0.03,
               .dec = 0.08,
               .dwell = 0.5,
               .mass = 1});
  }
  // Running times of the three rows and the cycle time, from the row times.
  static constexpr double kRun[3] = {0.5 - 0.1, 0.6 - 0.05 - 0.1 - kSettle,
                                     0.5 - 0.03 - 0.08 - kSettle};
  static constexpr double kCycle = 0.5 + 0.6 + 0.3 + 0.5 + 0.5;
};

// Squares over time, the motoring ones apart.
struct Rms {
  double all = 0, positive = 0;
  void Add(double torque, double time) {
    all += torque * torque * time;
    if (torque > 0) positive += torque * torque * time;
  }
  double Trms(double cycle) const { return std::sqrt(all / cycle); }
  double Positive(double cycle) const { return std::sqrt(positive / cycle); }
};

TEST_F(PositioningPattern, HorizontalScrewAxis) {
  ThreeRows(0);
  Set(144, 0.1);
  Set(145, 0.4);
  Set(146, 0.15);
  Set(147, 0.45);
  Motor(6000, 4000, 5.0, 3.0);

  const Physics acc0 = Driving(kJ, kEta, kJm, 3000, 0.1, 0.1);
  const Physics acc1 = Driving(kJw, kEta, kJm, 5000 - 3000, 0.05, 0.45);
  const Physics dec1 = Braking(kJw, kEta, kJm, 5000, 0.1, 0.45);
  const Physics acc2 = Driving(kJw, kEta, kJm, -2000, 0.03, 0.15);
  const Physics dec2 = Braking(kJw, kEta, kJm, -2000, 0.08, 0.15);

  double failSpeed = 0;
  EXPECT_EQ(MSIZCAL::CheckPeakTorque(failSpeed), 0);
  EXPECT_EQ(failSpeed, 0);
  EXPECT_EQ(MSIZCAL::gFormulaStep, 9);
  EXPECT_NEAR(X(80), acc0, Tol(acc0));
  EXPECT_EQ(X(90), 0);  // runs on
  EXPECT_EQ(F(60), "");
  EXPECT_NEAR(X(81), acc1, Tol(acc1));
  EXPECT_NEAR(X(91), dec1, Tol(dec1));
  EXPECT_NEAR(X(82), acc2, Tol(acc2));
  EXPECT_NEAR(X(92), dec2, Tol(dec2));
  for (int n : {80, 81, 82, 90, 91, 92}) EXPECT_EQ(R(n), QTNMAIN::Round3(X(n))) << n;
  EXPECT_EQ(R(83), 0);

  // The texts show the numbers put in; row 1 starts from row 0's speed.
  EXPECT_EQ(F(50), " {((3.000/(0.900*1.000) + 0.500)*3000.000)/(9.55*10000*0.100)} + (0.100)");
  EXPECT_EQ(
      F(51),
      " {((5.000/(0.900*1.000) + 0.500)*(5000.000 - 3000.000))/(9.55*10000*0.050)} + (0.450)");
  EXPECT_EQ(F(61), "-{((5.000*0.900*1.000 + 0.500)*5000.000)/(9.55*10000*0.100)} + (0.450)");

  // Peaks over the rounded torques; the peak is in row 2, past the rows
  // without acceleration time that follow it.
  EXPECT_DOUBLE_EQ(R(10), std::fabs(R(82)));
  EXPECT_DOUBLE_EQ(R(11), std::fabs(R(91)));
  EXPECT_DOUBLE_EQ(R(32), std::fabs(R(82)));
  EXPECT_NEAR(R(32), std::fabs(acc2), 1e-3);
  double peakRow = -1;
  failSpeed = 0;
  MSIZCAL::CalcPositioningTorques(failSpeed, peakRow);
  EXPECT_EQ(peakRow, 2);
  // The peak row's check leaves the allowed torque at its speed.
  MSIZCAL::CheckPeakTorque(failSpeed);
  EXPECT_DOUBLE_EQ(R(33), 5.0);

  MSIZCAL::gMaxLoadTorque = 0.45;
  MSIZCAL::CalcPeakTorqueRatio(2.0);
  EXPECT_DOUBLE_EQ(R(12), QTNMAIN::Round3(R(32) / 2.0 * 100));
  EXPECT_EQ(MSIZCAL::gFormulaStep, 10);

  // Effective torque of the cycle from the physics torques.
  MSIZCAL::CalcRunTimeAndTrms();
  Rms rms;
  rms.Add(acc0, 0.1);
  rms.Add(0.1, kRun[0]);
  rms.Add(acc1, 0.05);
  rms.Add(0.45, kRun[1]);
  rms.Add(dec1, 0.1);
  rms.Add(acc2, 0.03);
  rms.Add(0.15, kRun[2]);
  rms.Add(dec2, 0.08);
  EXPECT_DOUBLE_EQ(I(15), kCycle);
  EXPECT_NEAR(X(35), rms.Trms(kCycle), 1e-4);
  EXPECT_NEAR(X(309), rms.Positive(kCycle), 1e-4);
  EXPECT_EQ(R(35), QTNMAIN::Round3(X(35)));
  EXPECT_EQ(F(290).rfind("SQRT{{((", 0), 0u);
  EXPECT_EQ(F(302), "     }/2.400}");
  MSIZCAL::CalcLoadRatio(1.0);
  EXPECT_NEAR(R(14), rms.Trms(kCycle) * 100, 1e-2);
}

TEST_F(PositioningPattern, OverTheCurveIsReportedWithTheSpeedOfTheLastFailingRow) {
  ThreeRows(0);
  Set(144, 0.1);
  Set(145, 0.4);
  Set(146, 0.15);
  Set(147, 0.45);
  Motor(6000, 4000, 2.5, 1.5);  // rows 1 and 2 exceed it
  double failSpeed = 0;
  EXPECT_EQ(MSIZCAL::CheckPeakTorque(failSpeed), 1);
  EXPECT_EQ(failSpeed, -2000);
  // Every row is still computed.
  EXPECT_NE(X(92), 0);
}

TEST_F(PositioningPattern, VerticalScrewAxis) {
  ThreeRows(1);
  // Load torques raising, lowering and standing, by (force, workpiece).
  const double up[2][2] = {{1.2, 2.0}, {1.5, 2.4}}, down[2][2] = {{-0.6, -1.0}, {-0.3, -0.6}},
               hold[2][2] = {{0.3, 0.5}, {0.6, 0.9}};
  Set(168, up[0][0]), Set(169, up[0][1]), Set(176, up[1][0]), Set(177, up[1][1]);
  Set(170, down[0][0]), Set(171, down[0][1]), Set(178, down[1][0]), Set(179, down[1][1]);
  Set(164, hold[0][0]), Set(165, hold[0][1]), Set(174, hold[1][0]), Set(175, hold[1][1]);
  Motor(6000, 4000, 8.0, 6.0);

  const Physics acc0 = Driving(kJ, kEta, kJm, 3000, 0.1, up[0][0]);
  const Physics acc1 = Driving(kJw, kEta, kJm, 2000, 0.05, up[1][1]);
  const Physics dec1 = Braking(kJw, kEta, kJm, 5000, 0.1, up[1][1]);
  const Physics acc2 = Driving(kJw, kEta, kJm, -2000, 0.03, down[0][1]);
  const Physics dec2 = Braking(kJw, kEta, kJm, -2000, 0.08, down[0][1]);

  double failSpeed = 0;
  EXPECT_EQ(MSIZCAL::CheckPeakTorque(failSpeed), 0);
  // Up rows in the raising family, the down row in the lowering family.
  EXPECT_NEAR(X(180), acc0, Tol(acc0));
  EXPECT_EQ(X(190), 0);
  EXPECT_NEAR(X(181), acc1, Tol(acc1));
  EXPECT_NEAR(X(191), dec1, Tol(dec1));
  EXPECT_EQ(X(200), 0);
  EXPECT_EQ(X(201), 0);
  EXPECT_NEAR(X(202), acc2, Tol(acc2));
  EXPECT_NEAR(X(212), dec2, Tol(dec2));
  EXPECT_EQ(X(182), 0);
  EXPECT_EQ(F(202), "");
  EXPECT_EQ(F(220), "");
  EXPECT_EQ(F(222).rfind(" {((", 0), 0u);
  EXPECT_EQ(F(232).rfind(" -{((", 0), 0u);
  EXPECT_DOUBLE_EQ(R(28), std::max(std::fabs(R(180)), std::fabs(R(181))));
  EXPECT_DOUBLE_EQ(R(29), std::fabs(R(191)));
  EXPECT_DOUBLE_EQ(R(30), std::fabs(R(202)));
  EXPECT_DOUBLE_EQ(R(31), std::fabs(R(212)));
  EXPECT_DOUBLE_EQ(R(32), std::max({R(28), R(29), R(30), R(31)}));
  EXPECT_NEAR(R(32), std::fabs(acc2), 1e-3);

  MSIZCAL::CalcRunTimeAndTrms();
  Rms rms;
  // Row 0: up, no load case flags, runs on (no dwell).
  rms.Add(acc0, 0.1);
  rms.Add(hold[0][0], 0 + kSettle);
  rms.Add(up[0][0], kRun[0]);
  // Row 1: up with workpiece and force, dwells.
  rms.Add(acc1, 0.05);
  rms.Add(dec1, 0.1);
  rms.Add(hold[1][1], 0.3 + kSettle);
  rms.Add(up[1][1], kRun[1]);
  // Row 2: down with workpiece, dwells.
  rms.Add(acc2, 0.03);
  rms.Add(dec2, 0.08);
  rms.Add(hold[0][1], 0.5 + kSettle);
  rms.Add(down[0][1], kRun[2]);
  // The vertical kinds square the rounded torques.
  EXPECT_NEAR(X(35), rms.Trms(kCycle), 5e-4);
  EXPECT_NEAR(X(309), rms.Positive(kCycle), 5e-4);
  // One line per row.
  EXPECT_EQ(F(290).rfind("SQRT{{(", 0), 0u);
  EXPECT_EQ(F(291).rfind("      (", 0), 0u);
  EXPECT_EQ(F(292).rfind("      (", 0), 0u);
  EXPECT_EQ(F(293), "");
  EXPECT_EQ(F(300), "     }/2.400}");
}

TEST_F(PositioningPattern, VerticalHoldingTorqueCanBeThePeak) {
  ThreeRows(1);
  Set(175, -9.0);  // row 1 dwells with workpiece and force
  Motor(6000, 4000, 20, 15);
  double failSpeed = 0, peakRow = -1;
  MSIZCAL::CalcPositioningTorques(failSpeed, peakRow);
  EXPECT_DOUBLE_EQ(R(32), 9.0);
  EXPECT_EQ(peakRow, 0);
}

TEST_F(PositioningPattern, VerticalRowSlowingDownWithWorkpieceAndForce) {
  ThreeRows(6);
  Set(177, 2.4);
  Motor(6000, 0, 50, 50);
  Rec().PosSpeed[0] = "90000";  // row 1 now runs on from a faster row
  Set(70, 7000);
  double failSpeed = 0, peakRow = 0;
  MSIZCAL::CalcPositioningTorques(failSpeed, peakRow);
  const Physics slow = Braking(kJw, kEta, kJm, 7000 - 5000, 0.05, 2.4);
  EXPECT_NEAR(X(181), slow, Tol(slow));
  EXPECT_EQ(
      F(201),
      " -{((5.000*0.900*1.000 + 0.500)*(7000.000 - 5000.000))/(9.55*10000*0.050)}  + (2.400)");
}

TEST_F(PositioningPattern, UnitSystemsChangeOnlyTheTexts) {
  ThreeRows(0);
  Set(144, 0.1);
  Motor(6000, 0, 50, 50);
  double failSpeed = 0, peakRow = 0;
  MSIZCAL::CalcPositioningTorques(failSpeed, peakRow);
  const double si = X(80);
  Rec().UnitSystem = 2;
  MSIZCAL::CalcPositioningTorques(failSpeed, peakRow);
  EXPECT_EQ(X(80), si);
  EXPECT_NE(F(50).find(")/(307.241*0.100)}"), std::string::npos) << F(50);
  Rec().UnitSystem = 1;
  MSIZCAL::CalcPositioningTorques(failSpeed, peakRow);
  EXPECT_NE(F(50).find("(3.75*10000*0.100)"), std::string::npos) << F(50);
}

TEST_F(PositioningPattern, RowThatSlowsDownFromTheRowBefore) {
  ThreeRows(0);
  Set(144, 0.1);
  Set(147, 0.45);
  Motor(6000, 0, 50, 50);
  // Row 1 now runs on too, into the slower row 2 at the same direction.
  Rec().PosRunOn[1] = 1;
  SetRow(2, {.dist = "150",
             .speedText = "40000",
             .motorSpeed = 4000,
             .posTime = 0.5,
             .acc = 0.03,
             .dec = 0.08,
             .force = 1,
             .mass = 1});
  double failSpeed = 0, peakRow = 0;
  MSIZCAL::CalcPositioningTorques(failSpeed, peakRow);
  const Physics slow = Braking(kJw, kEta, kJm, 5000 - 4000, 0.03, 0.45);
  EXPECT_NEAR(X(82), slow, Tol(slow));
  EXPECT_EQ(F(52).rfind("-{((5.000*0.900*1.000 + 0.500)*(5000.000 - 4000.000))", 0), 0u);
  EXPECT_EQ(X(91), 0);
  // Its size counts with the decelerations.
  EXPECT_GE(R(11), std::fabs(R(82)));
}

TEST(MaxHelpers, FirstAndFlagged) {
  double a = 1, b = 3;
  int16_t flag = 0;
  EXPECT_EQ(MSIZCAL::MaxAfterFirst(a, b, flag), 1);
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(MSIZCAL::MaxAfterFirst(a, b, flag), 3);
  double v[4] = {-2, 1, 5, 4};
  std::array<int16_t, 4> none{}, first{1, 0, 0, 0}, some{1, 1, 0, 1};
  EXPECT_EQ(MSIZCAL::MaxOfFlagged(v[0], v[1], v[2], v[3], none), 0);
  EXPECT_EQ(MSIZCAL::MaxOfFlagged(v[0], v[1], v[2], v[3], first), -2);
  EXPECT_EQ(MSIZCAL::MaxOfFlagged(v[0], v[1], v[2], v[3], some), 4);
}

}  // namespace
