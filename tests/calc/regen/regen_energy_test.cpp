#include "calc/regen/regen_energy.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calc/calc_steps_env.h"

namespace {

using QTNMAIN::Round3;

// Mechanical energy of a ramp and of a constant speed, as a hand calculation
// would write it.
double RampEnergy(double n1, double n2, double torque, double t) {
  return 0.1047 / 2 * (n1 + n2) * torque * t;
}
double RunEnergy(double n, double torque, double t) {
  return 0.1047 * n * torque * t;
}

class RegenEnergy : public testing_support::CalcStepsEnv {};

// Positioning, kind 0: row 0 runs on into the slower row 1, whose
// acceleration then brakes and counts with the decelerations.
TEST_F(RegenEnergy, PositioningRowsWithRunOn) {
  MechRecord& rec = Use(0, 0);
  rec.PatternKind = 0;
  rec.PosRunOn[0] = 1;
  rec.PosSpeed[0] = "3000";
  rec.PosSpeed[1] = "1500";
  rec.PosThrust[1] = 1;  // force only: X[145]
  Set(70, 3000);
  Set(71, 1500);
  I(70) = 0.1, Set(80, 1.0), Set(100, 0.3);
  I(71) = 0.05, Set(81, -1.5), I(81) = 0.1, Set(91, -1.0), Set(101, 0.2);
  Set(144, 0.5);
  Set(145, -0.25);
  F(110) = "stale";

  const double pct = 100, ec = 5;
  MSIZCAL::CalcRegenEnergy(pct, ec);

  const double acc0 = RampEnergy(0, 3000, 1.0, 0.1), run0 = RunEnergy(3000, 0.5, 0.3);
  const double acc1 = RampEnergy(3000, 1500, -1.5, 0.05);
  const double dec1 = RampEnergy(0, 1500, -1.0, 0.1);
  const double run1 = RunEnergy(1500, -0.25, 0.2);
  EXPECT_DOUBLE_EQ(R(110), acc0);
  EXPECT_DOUBLE_EQ(X(120), 0);  // runs on: no deceleration
  EXPECT_EQ(F(110), "");
  EXPECT_DOUBLE_EQ(R(130), run0);
  EXPECT_DOUBLE_EQ(X(111), acc1);
  EXPECT_DOUBLE_EQ(R(121), dec1);
  EXPECT_DOUBLE_EQ(R(131), run1);
  EXPECT_EQ(F(101), "(0.1047/2) * ABS((3000.000)+(1500.000)) * (-1.500) * 0.050");
  EXPECT_EQ(F(100), "(0.1047/2) * 3000.000 * (1.000) * 0.100");
  EXPECT_EQ(F(121), "0.1047 * 1500.000 * (-0.250) * 0.200");

  EXPECT_DOUBLE_EQ(R(15), 0);
  EXPECT_DOUBLE_EQ(R(16), acc1 + dec1);
  EXPECT_DOUBLE_EQ(R(17), run1);
  EXPECT_EQ(F(29), "0");
  EXPECT_EQ(F(30), rt::NumberText(Round3(acc1 + dec1)));
  EXPECT_DOUBLE_EQ(R(18), Round3(-(acc1 + dec1 + run1)));
  EXPECT_DOUBLE_EQ(R(42), Round3(0.05 + 0.1 + 0.2));
  // The largest regenerating part is the braking acceleration of row 1.
  const double peak = -acc1;
  ASSERT_GT(peak, -run1);
  EXPECT_DOUBLE_EQ(R(21), Round3((peak * pct / 100 - ec) / 0.05));
  EXPECT_DOUBLE_EQ(R(44), 0.05);
  EXPECT_DOUBLE_EQ(R(62), 1.0);
  EXPECT_EQ(F(36), "(1.000*" + rt::Format(peak, "0.000") + " - 5.000)/0.050");
  EXPECT_EQ(MSIZCAL::gFormulaStep, 16);
}

// Positioning, kind 1, travel in the negative direction: parts 3 to 5, values
// summed as rounded, the positive-direction entries of the row cleared.
TEST_F(RegenEnergy, PositioningByDirection) {
  MechRecord& rec = Use(1, 0);
  rec.PatternKind = 0;
  rec.PosMass[0] = 1;  // workpiece only: Tn = R[171]
  Set(70, 2000);
  I(160) = -100;
  I(70) = 0.1, Set(200, 1.2345);
  I(80) = 0.2, Set(210, -0.8766);
  Set(100, 0.5);
  Set(171, -0.3);
  Set(220, 9), Set(230, 9), F(100) = "stale";

  const double pct = 50, ec = 2;
  MSIZCAL::CalcRegenEnergy(pct, ec);

  const double acc = RampEnergy(0, 2000, 1.2345, 0.1);
  const double dec = RampEnergy(0, 2000, -0.8766, 0.2);
  const double run = RunEnergy(2000, -0.3, 0.5);
  EXPECT_DOUBLE_EQ(X(250), acc);
  EXPECT_DOUBLE_EQ(R(250), Round3(acc));
  EXPECT_DOUBLE_EQ(X(260), dec);
  EXPECT_DOUBLE_EQ(R(260), Round3(dec));
  EXPECT_DOUBLE_EQ(R(270), Round3(run));
  EXPECT_EQ(F(150), "0.1047 * 2000.000 * (-0.300) * 0.500");
  EXPECT_DOUBLE_EQ(X(220), 0);
  EXPECT_DOUBLE_EQ(R(230), 0);
  EXPECT_EQ(F(100), "");
  for (int s = 0; s < 4; ++s) EXPECT_DOUBLE_EQ(R(36 + s), 0) << s;
  EXPECT_DOUBLE_EQ(R(40), Round3(dec));
  EXPECT_DOUBLE_EQ(R(41), Round3(run));
  EXPECT_DOUBLE_EQ(R(18), Round3(-(Round3(dec) + Round3(run))));
  EXPECT_DOUBLE_EQ(R(21), Round3((-Round3(run) * pct / 100 - ec) / 0.5));
  EXPECT_DOUBLE_EQ(R(44), 0.5);
}

// Speed pattern, kind 0: reversing segments split their speeds at zero; only
// a segment's last part takes part in the peak.
TEST_F(RegenEnergy, SpeedSegments) {
  MechRecord& rec = Use(0, 0);
  rec.PatternKind = 1;
  rec.SpdThrust[1] = 1;  // constant segment with force: X[145]
  auto& sp = QTNMAIN::gSpdPattern;
  // Segment 0: +1000 to -1000; segment 1: constant 500; segment 2: +2000 to -1000.
  Set(70, 1000), Set(150, -1000);
  sp.gSpdAccTimeText[0] = sp.gSpdDecTimeText[0] = "0.100";
  I(121) = 0.1, Set(80, 2.0), I(131) = 0.1, Set(90, -3.0);
  Set(71, 500), Set(151, 500);
  sp.gSpdConstTimeText[1] = "1.000";
  I(142) = 1.0, Set(145, -0.2);
  Set(72, 2000), Set(152, -1000);
  sp.gSpdAccTimeText[2] = sp.gSpdDecTimeText[2] = "0.100";
  I(123) = 0.1, Set(82, -5.0), I(133) = 0.1, Set(92, -1.0);

  MSIZCAL::CalcRegenEnergy(100, 0);

  const double acc0 = RampEnergy(0, 1000, 2.0, 0.1), dec0 = RampEnergy(1000, 0, -3.0, 0.1);
  const double run1 = RunEnergy(500, -0.2, 1.0);
  const double acc2 = RampEnergy(0, 1000, -5.0, 0.1), dec2 = RampEnergy(2000, 0, -1.0, 0.1);
  EXPECT_DOUBLE_EQ(R(110), acc0);
  EXPECT_DOUBLE_EQ(R(120), dec0);
  EXPECT_DOUBLE_EQ(R(131), run1);
  EXPECT_DOUBLE_EQ(R(112), acc2);
  EXPECT_DOUBLE_EQ(R(122), dec2);
  EXPECT_EQ(F(100), "(0.1047/2) * ABS((0.000)+(-1000.000)) * (2.000) * 0.100");
  EXPECT_EQ(F(121), "0.1047 * ABS(500.000) * (-0.200) * 1.000");
  EXPECT_DOUBLE_EQ(R(15), acc2);
  EXPECT_DOUBLE_EQ(R(16), dec0 + dec2);
  EXPECT_DOUBLE_EQ(R(17), run1);
  EXPECT_DOUBLE_EQ(R(18), Round3(-(acc2 + dec0 + dec2 + run1)));
  EXPECT_DOUBLE_EQ(R(42), Round3(0.1 + 0.2 + 1.0));
  // The braking acceleration of segment 2 is the largest part but not the
  // segment's last one.
  ASSERT_GT(-acc2, -dec0);
  EXPECT_DOUBLE_EQ(R(21), Round3(-dec0 / 0.1));
  EXPECT_DOUBLE_EQ(R(44), 0.1);
}

// Speed pattern, kind 6: a segment through zero is split at the zero in the
// ratio of the two speeds (4 s as 1 s and 3 s, and as 3 s and 1 s).
TEST_F(RegenEnergy, SpeedSegmentsByDirectionSplitAtZero) {
  MechRecord& rec = Use(6, 0);
  rec.PatternKind = 1;
  auto& sp = QTNMAIN::gSpdPattern;
  const double start[3] = {-500, 1500, 1000}, end[3] = {1500, -500, 0}, time[3] = {4, 4, 0.5};
  for (std::size_t k = 0; k < 3; ++k) {
    rec.SpdStart[k] = rt::NumberText(start[k]);
    sp.gSpdStart[k] = start[k];
    sp.gSpdEnd[k] = end[k];
    sp.gSpdTime[k] = time[k];
    sp.gSpdRiseText[k] = "x";
    const int n = static_cast<int>(k);
    Set(70 + n, start[k]);
    Set(150 + n, end[k]);
  }
  Set(210, -0.4), Set(180, 0.9);  // segment 0: falling negative, then rising positive
  Set(191, -0.3), Set(201, 0.2);  // segment 1: falling positive, then rising negative
  Set(192, -0.6);                 // segment 2: falling positive, no crossing

  MSIZCAL::CalcRegenEnergy(100, 100);

  const double p4 = RampEnergy(500, 0, -0.4, 1), p0 = RampEnergy(0, 1500, 0.9, 3);
  const double p1 = RampEnergy(1500, 0, -0.3, 3), p3 = RampEnergy(0, 500, 0.2, 1);
  const double q1 = RampEnergy(1000, 0, -0.6, 0.5);
  EXPECT_DOUBLE_EQ(X(260), p4);
  EXPECT_DOUBLE_EQ(X(220), p0);
  EXPECT_EQ(F(140), "(0.1047/2) * ABS((-500.000)+(0.000)) * (-0.400) * 1.000");
  EXPECT_EQ(F(100), "(0.1047/2) * ABS((0.000)+(1500.000)) * (0.900) * 3.000");
  EXPECT_DOUBLE_EQ(X(231), p1);
  EXPECT_DOUBLE_EQ(X(251), p3);
  EXPECT_EQ(F(111), "(0.1047/2) * ABS((1500.000)+(0.000)) * (-0.300) * 3.000");
  EXPECT_EQ(F(131), "(0.1047/2) * ABS((0.000)+(-500.000)) * (0.200) * 1.000");
  EXPECT_DOUBLE_EQ(R(232), Round3(q1));
  EXPECT_EQ(F(112), "(0.1047/2) * ABS((1000.000)+(0.000))* (-0.600) * 0.500");

  EXPECT_DOUBLE_EQ(R(37), Round3(p1) + Round3(q1));
  EXPECT_DOUBLE_EQ(R(40), Round3(p4));
  EXPECT_DOUBLE_EQ(R(42), Round3(3 + 0.5 + 1));
  // The peak part is the 3 s braking half; Ec exceeds its energy: no power.
  EXPECT_DOUBLE_EQ(R(44), 3);
  EXPECT_DOUBLE_EQ(R(21), 0);
  EXPECT_GT(R(18), 0);
}

TEST_F(RegenEnergy, NothingRegeneratesAndConstantByUnitSystem) {
  const struct {
    int16_t system;
    const char* head;
  } cases[] = {{0, "(0.1047/2) * "}, {1, "(0.0103/2) * "}, {2, "(0.142/2) * "}};
  for (const auto& c : cases) {
    Reset();
    MechRecord& rec = Use(0, c.system);
    rec.PatternKind = 0;
    Set(70, 1000);
    I(70) = 0.1, Set(80, 1.0);
    MSIZCAL::CalcRegenEnergy(100, 3);
    EXPECT_EQ(F(100).substr(0, std::string(c.head).size()), c.head);
    EXPECT_DOUBLE_EQ(R(110), RampEnergy(0, 1000, 1.0, 0.1));  // always 0.1047
    EXPECT_DOUBLE_EQ(R(18), 0);
    EXPECT_DOUBLE_EQ(R(21), 0);
    EXPECT_DOUBLE_EQ(R(44), 0);
    EXPECT_EQ(F(29), "0");
  }
  EXPECT_EQ(F(36).front(), '(');
  EXPECT_NE(F(36).find(")/"), std::string::npos);
}

TEST_F(RegenEnergy, PeakKeepsTheFirstOfEqualParts) {
  double peak = 0, peakTime = 0;
  double a = -2, ta = 1, b = -2, tb = 5, c = 3, tc = 9;
  MSIZCAL::TrackPeakRegen(peak, a, peakTime, ta);
  MSIZCAL::TrackPeakRegen(peak, b, peakTime, tb);
  MSIZCAL::TrackPeakRegen(peak, c, peakTime, tc);
  EXPECT_DOUBLE_EQ(peak, 2);
  EXPECT_DOUBLE_EQ(peakTime, 1);
}

class RegenPower : public testing_support::CalcStepsEnv {};

TEST_F(RegenPower, MeanPowerAndRatio) {
  Use(0, 0);
  I(15) = 2;
  MSIZCAL::CalcRegenPower(80, 10, 100.0006);
  const double p = (0.8 * 100.0006 - 10) / 2;
  EXPECT_DOUBLE_EQ(X(19), p);
  EXPECT_DOUBLE_EQ(R(19), Round3(p));
  EXPECT_DOUBLE_EQ(R(62), 0.8);
  EXPECT_DOUBLE_EQ(R(64), 10);
  EXPECT_EQ(F(35), "(0.800*100.001-10.000)/2.000");
  EXPECT_EQ(MSIZCAL::gFormulaStep, 17);

  MSIZCAL::CalcRegenPowerRatio(70);
  EXPECT_DOUBLE_EQ(R(20), Round3(p / 70 * 100));  // from the unrounded power
  EXPECT_EQ(F(37), "(" + rt::Format(Round3(p), "0.000") + "/70.000)*100");
  EXPECT_EQ(MSIZCAL::gFormulaStep, 18);
}

TEST_F(RegenPower, ZeroCycleTimeGivesZeroNotAFault) {
  Use(0, 0);
  I(15) = 0;
  ASSERT_NO_THROW(MSIZCAL::CalcRegenPower(100, 0, 50));
  EXPECT_DOUBLE_EQ(R(19), 0);
  EXPECT_EQ(F(35), "(1.000*50.000-0.000)/0.000");
  for (double allowed : {0.0, 120.0}) {
    R(20) = 99;
    ASSERT_NO_THROW(MSIZCAL::CalcRegenPowerRatio(allowed));
    EXPECT_DOUBLE_EQ(R(20), 0);
  }
}

TEST_F(RegenPower, AbsorbedEnergyLeavesNoPower) {
  Use(0, 0);
  I(15) = 1;
  MSIZCAL::CalcRegenPower(50, 30, 40);
  EXPECT_DOUBLE_EQ(R(19), 0);
}

TEST_F(RegenPower, MultiAxisScaledEnergy) {
  Use(0, 0);
  R(18) = 50;
  MSIZCAL::CalcRegenEnergyMulti(40);
  EXPECT_DOUBLE_EQ(R(67), 20);
  EXPECT_DOUBLE_EQ(R(62), 0.4);
  EXPECT_EQ(F(38), "0.400*50.000");
  EXPECT_EQ(MSIZCAL::gFormulaStep, 19);
  MSIZCAL::CalcRegenEnergyMulti(-10);
  EXPECT_DOUBLE_EQ(R(67), 0);
}

}  // namespace
