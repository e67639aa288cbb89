/*
 * Tests the running-time step of CalcRunTimeAndTrms, the cycle time it leaves in I(15) beside
 * CalcCycleTime, the error it reports for rows that are too short, and CalcLoadRatio. Each test
 * sets rows or segments through PatternFixture, runs the step and reads the rounded results in R
 * and their texts in F.
 */
#include "calc/pattern/run_time.h"

#include "calc/pattern/effective_torque.h"
#include "pattern_fixture.h"
#include "runtime/fault.h"

namespace {

using namespace pattern_test;

class RunTime : public PatternFixture {};

TEST_F(RunTime, PositioningRowsSettleUnlessTheyRunOn) {
  Use(0, 0);
  R(3) = 0.05;
  SetRow(0, {.dist = "10", .posTime = 1.0, .acc = 0.2, .dec = 0.2, .dwell = 0.5});
  SetRow(1, {.dist = "10", .posTime = 1.0, .acc = 0.2, .dec = 0.2, .dwell = 0.5, .runOn = 1});
  SetRow(2, {.dist = "10", .posTime = 0.3, .acc = 0.2, .dec = 0.2});
  MSIZCAL::CalcRunTimeAndTrms();
  // Row 0 settles, giving 1.0 - 0.2 - 0.2 - 0.05 = 0.55; row 1 runs on, so it has no settling time
  // and gets 0.6.
  EXPECT_DOUBLE_EQ(R(100), 0.55);
  EXPECT_EQ(F(70), "1.000 - 0.200 - 0.200 - 0.050");
  EXPECT_DOUBLE_EQ(R(101), 0.6);
  EXPECT_EQ(F(71), "1.000 - 0.200 - 0.200");
  // A positioning time shorter than its parts is kept as it is; the runs
  // stop on it with calculation error 25.
  EXPECT_DOUBLE_EQ(R(102), -0.15);
  EXPECT_DOUBLE_EQ(R(722 + 2), 0.3 - 0.2 - 0.2 - 0.05);
  EXPECT_EQ(MSIZCAL::RunTimeError(), 25);
  // Each row adds its positioning time and its dwell: (1.0 + 0.5) + (1.0 + 0.5) + 0.3.
  EXPECT_DOUBLE_EQ(I(15), 1.5 + 1.5 + 0.3);
  EXPECT_EQ(MSIZCAL::gFormulaStep, 11);

  // After a second run with a valid row 2, the error reads 0, so the earlier error is not carried
  // over.
  SetRow(2, {.dist = "10", .posTime = 1.0, .acc = 0.2, .dec = 0.2});
  MSIZCAL::CalcRunTimeAndTrms();
  EXPECT_EQ(MSIZCAL::RunTimeError(), 0);
}

TEST_F(RunTime, DwellRowsAreKnownByTheirDistanceNumber) {
  struct Case {
    const char* dist;
    bool dwell;
  };
  for (const Case& c : {Case{"0.000", true}, Case{"0", true}, Case{" 0.0 ", true},
                        Case{"-0.000", true}, Case{"", false}, Case{"5", false}}) {
    SCOPED_TRACE(c.dist);
    Use(0, 0);
    SetRow(0, {.dist = c.dist, .dwell = 2.0});
    SetRow(1, {.dist = "10", .posTime = 1.0});
    MSIZCAL::CalcRunTimeAndTrms();
    EXPECT_EQ(R(100), 0);
    EXPECT_EQ(F(70), "");
    // The dwell of row 0 enters this cycle only when its distance reads as zero; CalcCycleTime
    // counts it either way.
    EXPECT_DOUBLE_EQ(I(15), c.dwell ? 3.0 : 1.0);
    MSIZCAL::CalcCycleTime();
    EXPECT_DOUBLE_EQ(I(15), 3.0);
  }
  // The number is read with the user's separator.
  rt::SetDecimalSeparator(',');
  Use(0, 0);
  SetRow(0, {.dist = "0,000", .dwell = 2.0});
  MSIZCAL::CalcRunTimeAndTrms();
  EXPECT_DOUBLE_EQ(I(15), 2.0);
  // A pattern without time has no effective torque: the run fails.
  rt::SetDecimalSeparator('.');
  Use(0, 0);
  SetRow(0, {.dist = "", .dwell = 2.0});
  EXPECT_THROW(MSIZCAL::CalcRunTimeAndTrms(), rt::RuntimeFault);
}

TEST_F(RunTime, SpeedSegmentsRunAtConstantSpeed) {
  Use(0, 1);
  I(10) = 1;
  R(68) = 1;
  Rec().SpdTime[0] = "2";
  I(141) = 0.5;
  I(121) = 1.0;
  I(131) = 0.5;
  MSIZCAL::CalcRunTimeAndTrms();
  EXPECT_DOUBLE_EQ(R(100), 0.5);
  // The constant-speed time of segment 0 becomes its running time, while segment 1 has none and
  // stays blank.
  EXPECT_EQ(F(70), "0.500");
  EXPECT_EQ(R(101), 0);
  EXPECT_EQ(F(71), "");
  EXPECT_DOUBLE_EQ(I(15), 2.0);
  MSIZCAL::CalcCycleTime();
  EXPECT_DOUBLE_EQ(I(15), 2.0);
}

TEST_F(RunTime, LoadRatio) {
  Use(0, 0);
  X(35) = 1.2;
  R(35) = 1.2;
  MSIZCAL::CalcLoadRatio(1.5);
  // 1.2 / 1.5 * 100 = 80, written to R while X stays 0.
  EXPECT_DOUBLE_EQ(R(14), 80);
  EXPECT_EQ(X(14), 0);
  EXPECT_EQ(F(28), "(1.200/1.500)*100");
  EXPECT_EQ(MSIZCAL::gFormulaStep, 12);
}

TEST_F(RunTime, FormulaLinesKeepOnlyTheirIndent) {
  // Three segments of kind 4: line 0 holds segments 0 and 1, line 1 segment 2.
  Use(4, 1);
  I(10) = 1;
  R(68) = 1;
  SetSegment(0, 0, 1000, 0.5, 0, 0);
  SetSegment(1, 1000, 1000, 1, 0, 0);
  SetSegment(2, 1000, 0, 0.5, 0, 0);
  Set(172, 0.2);
  MSIZCAL::CalcRunTimeAndTrms();
  // The first line opens the root with no spaces and ends in '+'. The next line is indented six
  // spaces and ends without '+'. The closing line divides by the 0.5 + 1 + 0.5 s cycle.
  EXPECT_EQ(F(290).rfind("SQRT{{", 0), 0u);
  EXPECT_EQ(F(290).back(), '+');
  EXPECT_EQ(F(290).find(' '), std::string::npos);
  EXPECT_EQ(F(291).rfind("      ((", 0), 0u);
  EXPECT_NE(F(291).back(), '+');
  EXPECT_EQ(F(292), "");
  EXPECT_EQ(F(295), "     }/2.000}");
}

}  // namespace
