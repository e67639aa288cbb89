#include "calc/regen/mean_power.h"

#include <gtest/gtest.h>

#include "calc/calc_steps_env.h"
#include "runtime/fault.h"

namespace {

using QTNMAIN::Round3;

class MeanPower : public testing_support::CalcStepsEnv {
 protected:
  // One positioning row at 1500 r/min: acceleration 0.1 s at 1.2 N m,
  // positioning time 0.5 s, deceleration 0.1 s at 0.8 N m, constant-speed
  // torque 0.5 N m, settling time 0.05 s and dwell 0.25 s.
  MechRecord& OneRow() {
    MechRecord& rec = Use(0, 0);
    rec.PatternKind = 0;
    rec.PosSpeed[0] = "1500";
    rec.PosDist[0] = "100.000";
    auto& pp = QTNMAIN::gPosPattern;
    pp.gSettleTime = 0.05;
    pp.gPosDist[0] = 100;
    pp.gPosTime[0] = 0.5;
    pp.gPosAccTime[0] = 0.1;
    pp.gPosDecTime[0] = 0.1;
    pp.gPosDwell[0] = 0.25;
    R(70) = 1500;
    R(80) = 1.2;
    R(90) = 0.8;
    R(144) = 0.5;
    return rec;
  }
};

TEST_F(MeanPower, OnePositioningRow) {
  OneRow();
  MSIZCAL::CalcMeanPower();
  // Terms 90, 187.5, 60 and 0: sum 337.5 over 0.75 s.
  EXPECT_DOUBLE_EQ(MSIZCAL::gPowerTimeSum, 0.75);
  EXPECT_DOUBLE_EQ(X(427), 6.2832 / 60 * 337.5 / 0.75);
  EXPECT_DOUBLE_EQ(R(427), 47.124);
  EXPECT_EQ(F(407),
            "(2*3.1416/60) *\r("
            "(1500.000/2)*1.200*0.100+1500.000*0.500*0.250+(1500.000/2)*0.800*0.100+"
            "0.000*0.000*0.300)\r/0.750");
  EXPECT_EQ(MSIZCAL::gFormulaStep, 15);
}

TEST_F(MeanPower, DwellRowCountsItsTimeAndAnUnenteredRowEndsThePattern) {
  MechRecord& rec = OneRow();
  auto& pp = QTNMAIN::gPosPattern;
  rec.PosDist[1] = "0.000";  // dwell only
  pp.gPosDwell[1] = 0.5;
  // Row 2 was never entered; row 3 behind it is left out.
  rec.PosSpeed[3] = "1000";
  rec.PosDist[3] = "10.000";
  pp.gPosDist[3] = 10;
  pp.gPosTime[3] = 2;
  R(73) = 1000;
  MSIZCAL::CalcMeanPower();
  EXPECT_DOUBLE_EQ(MSIZCAL::gPowerTimeSum, 1.25);
  EXPECT_DOUBLE_EQ(R(427), Round3(6.2832 / 60 * 337.5 / 1.25));
  // The dwell row: its standstill torque at phase 0, the settling time taken
  // from a zero positioning time shown in parentheses.
  EXPECT_NE(F(407).find("\r+0.000*0.500*0.000+0.000*0.000*(-0.050)+0.000*0.000*0.000+"
                        "0.000*0.000*0.550)\r/1.250"),
            std::string::npos)
      << F(407);
}

TEST_F(MeanPower, RunOnRowStartsFromThePreviousSpeed) {
  MechRecord& rec = OneRow();
  auto& pp = QTNMAIN::gPosPattern;
  rec.PosRunOn[0] = 1;
  rec.PosSpeed[1] = "1500";
  rec.PosDist[1] = "50.000";
  pp.gPosDist[1] = 50;
  pp.gPosTime[1] = 0.3;
  pp.gPosAccTime[1] = 0.1;
  pp.gPosDecTime[1] = 0.1;
  R(71) = 1500;
  R(81) = 0.9;
  R(91) = 0.7;
  MSIZCAL::CalcMeanPower();
  // Row 0 keeps acceleration and constant speed (0.5 - 0.1 - 0.1 = 0.3 s, no
  // settling); row 1 enters at equal speed: a constant term.
  const double sum = 1.2 * 750 * 0.1 + 0.5 * 1500 * 0.3 + 0.9 * 1500 * 0.1 + 0.5 * 1500 * 0.05 +
                     0.7 * 750 * 0.1 + 0;
  EXPECT_DOUBLE_EQ(MSIZCAL::gPowerTimeSum, 0.75 + 0.3);
  EXPECT_DOUBLE_EQ(X(427), 6.2832 / 60 * sum / 1.05);
  EXPECT_NE(F(407).find("1500.000*0.500*0.300\r+1500.000*0.900*0.100+"), std::string::npos)
      << F(407);
}

TEST_F(MeanPower, SpeedSegmentThroughZeroBecomesTwoPoints) {
  MechRecord& rec = Use(0, 0);
  rec.PatternKind = 1;
  auto& sp = QTNMAIN::gSpdPattern;
  sp.gSpdStart = {0, 1000};
  sp.gSpdEnd = {1000, -1000};
  sp.gSpdTime = {0.1, 0.2};
  sp.gSpdRiseText[0] = "r";
  sp.gSpdFallText[1] = "f";
  R(70) = 0, R(150) = 1000, R(80) = 2;
  R(71) = 1000, R(151) = -1000, R(91) = -1.5, R(81) = -2.5;
  MSIZCAL::CalcMeanPower();
  EXPECT_DOUBLE_EQ(MSIZCAL::gPowerPointValue[1], 0);
  EXPECT_DOUBLE_EQ(MSIZCAL::gPowerPointTime[1], 0.1);
  EXPECT_DOUBLE_EQ(MSIZCAL::gPowerPointValue[2], -1000);
  EXPECT_DOUBLE_EQ(MSIZCAL::gPowerPointTime[2], 0.1);
  EXPECT_EQ(MSIZCAL::gPowerSplitRamp, 0);
  const double sum = 500 * 2 * 0.1 + 500 * 1.5 * 0.1 + 500 * 2.5 * 0.1;
  EXPECT_DOUBLE_EQ(X(427), 6.2832 / 60 * sum / 0.3);
  EXPECT_EQ(F(407),
            "(2*3.1416/60)*\r((1000.000/2)*2.000*0.100+(1000.000/2)*1.500*0.100\r"
            "+(1000.000/2)*2.500*0.100)\r/0.300");
}

TEST_F(MeanPower, NoGatheredTimeIsAFault) {
  MechRecord& rec = Use(0, 0);
  rec.PatternKind = 1;  // no segment entered
  EXPECT_THROW(MSIZCAL::CalcMeanPower(), rt::RuntimeFault);
}

}  // namespace
