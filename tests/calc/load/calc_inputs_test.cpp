/*
 * Tests how a mechanism record becomes calculation inputs. LoadCalcInputs copies parameter texts
 * into slots of gCalcInputs, then the solved positioning or speed pattern into fixed slot ranges.
 * LoadSpeedPattern first splits each speed segment into rise, fall and part times. LoadPosPattern
 * converts positioning rows to the record's unit system. GetSettleTimeText reads the amplifier
 * index, so its fixture loads that index first. PatternMarkHolds decides whether a pattern marked
 * as done can be taken by the run. LoadEnv supplies Params, Use and RowOfSlot.
 */
#include "calc/load/calc_inputs.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>

#include "calc/state/calc_context.h"
#include "calc/state/pattern_state.h"
#include "data/catalog_globals.h"
#include "data/mech_record.h"
#include "load_env.h"
#include "runtime/fault.h"

namespace {

using MSIZCAL::gCalcInputs;
using QTNMAIN::gSpdPattern;

class CalcInputs : public testing_support::LoadEnv {};

TEST_F(CalcInputs, ParametersGoToTheirSlotsAndTheRatioIsParsed) {
  // Pairs 1, 8, 9 and 4 land in gCalcInputs 0, 7, 8 and 3. The fraction " 1/4 " is parsed to 0.25
  // and also written to raw and result entry 22. The parameter text itself stays untouched.
  MechRecord& r = Params(0, 0, {{1, "100"}, {8, "10"}, {9, "20.5"}, {4, " 1/4 "}});
  // Slot 150 is named by no parameter row, so the load must leave its 7 in place.
  gCalcInputs[150] = 7;  // no row names it
  MSIZCAL::LoadCalcInputs();
  EXPECT_EQ(gCalcInputs[0], 100);
  EXPECT_EQ(gCalcInputs[7], 10);
  EXPECT_EQ(gCalcInputs[8], 20.5);
  EXPECT_EQ(gCalcInputs[3], 0.25);
  EXPECT_EQ(MSIZCAL::gCalcRaw[22], 0.25);
  EXPECT_EQ(MSIZCAL::gCalcResults[22], 0.25);
  EXPECT_EQ(gCalcInputs[150], 7);
  EXPECT_EQ(r.ParamText[static_cast<std::size_t>(RowOfSlot(0, 4))], " 1/4 ");

  // A parameter text that is not a number makes the load throw rt::RuntimeFault instead of taking
  // zero.
  r.ParamText[0] = "heavy";
  EXPECT_THROW(MSIZCAL::LoadCalcInputs(), rt::RuntimeFault);
}

TEST_F(CalcInputs, PositioningRowsScaleTheirSpeedByUnit) {
  struct Case {
    int16_t unit;
    const char* speed;
    double perMinute;
  };
  // The speed per minute depends on the unit. Unit 3 multiplies by 60000 (1.5 becomes 90000), unit
  // 1 by 60 (90) and unit 2 by 1000 (1500). Units 0 and 4 keep 1.5, and an empty speed gives 0.
  for (const Case c : {Case{3, "1.5", 90000}, Case{1, "1.5", 90}, Case{2, "1.5", 1500},
                       Case{0, "1.5", 1.5}, Case{4, "1.5", 1.5}, Case{1, "", 0}}) {
    MechRecord& r = Params(0, 0, {{4, "1"}});
    r.PatternKind = 0;
    r.PosPatternDone = 1;
    r.PosSpeedUnit = c.unit;
    r.PosDist[0] = "100";
    r.PosSpeed[0] = c.speed;
    r.PosTime[0] = "0.5";
    r.PosAccTime[0] = "0.1";
    // Row 0 fills slots 50, 60, 70, 80, 90 and 160 with speed, time, acceleration, deceleration,
    // dwell and distance. The empty deceleration loads as 0.
    r.PosDecTime[0] = "";
    r.PosDwell[0] = "0.2";
    MSIZCAL::LoadCalcInputs();
    EXPECT_DOUBLE_EQ(gCalcInputs[50], c.perMinute) << c.unit << " " << c.speed;
    EXPECT_EQ(gCalcInputs[160], 100);
    EXPECT_EQ(gCalcInputs[60], 0.5);
    EXPECT_EQ(gCalcInputs[70], 0.1);
    EXPECT_EQ(gCalcInputs[80], 0);
    EXPECT_EQ(gCalcInputs[90], 0.2);
  }
}

TEST_F(CalcInputs, RowWithoutDistanceOnlyClearsItsDistance) {
  MechRecord& r = Params(0, 0, {{4, "1"}});
  r.PatternKind = 0;
  r.PosPatternDone = 1;
  // Row 1 has a speed but no distance. Its distance slot 161 drops to 0, while slots 51 to 91 keep
  // the 5 set beforehand, so none of them is written.
  for (int i = 50; i < 100; i += 10) gCalcInputs[static_cast<std::size_t>(i + 1)] = 5;
  gCalcInputs[161] = 9;
  r.PosSpeed[1] = "1000";
  MSIZCAL::LoadCalcInputs();
  EXPECT_EQ(gCalcInputs[161], 0);
  for (int i = 50; i < 100; i += 10) EXPECT_EQ(gCalcInputs[static_cast<std::size_t>(i + 1)], 5);
}

TEST_F(CalcInputs, NoSolvedPatternWritesNoPatternEntry) {
  MechRecord& r = Params(0, 0, {{4, "1"}});
  r.PatternKind = 0;
  // With PosPatternDone at 0 the pattern is not loaded, and slot 160 keeps its 3.
  r.PosPatternDone = 0;
  r.PosDist[0] = "100";
  gCalcInputs[160] = 3;
  MSIZCAL::LoadCalcInputs();
  EXPECT_EQ(gCalcInputs[160], 3);
}

struct SplitCase {
  const char* start;
  const char* end;
  const char* time;
  const char* rise;
  const char* fall;
  const char* acc;
  const char* dec;
  const char* cons;
};

TEST_F(CalcInputs, SpeedSegmentsSplitIntoTheirParts) {
  // Each case gives start, end and time, then the expected rise, fall, acceleration, deceleration
  // and constant times. Equal speeds give only a constant time, with |speed| as rise. A segment
  // through standstill splits its time by speed: 300 to -100 over 0.4 brakes for 0.4*300/400 = 0.3
  // and accelerates for 0.1. A segment without time leaves every text empty.
  const SplitCase cases[] = {
      {"0", "1000", "0.5", "1000", "", "0.5", "", ""},
      {"500", "0", "0.2", "", "500", "", "0.2", ""},
      {"-200", "-200", "1", "200", "", "", "", "1"},
      {"0", "0", "2", "0", "", "", "", "2"},
      {"0", "-300", "0.3", "300", "", "0.3", "", ""},
      {"-300", "0", "0.3", "", "300", "", "0.3", ""},
      {"100", "400", "1", "300", "", "1", "", ""},
      {"-400", "-100", "1", "", "300", "", "1", ""},
      {"400", "100", "1", "", "300", "", "1", ""},
      {"-100", "-400", "1", "300", "", "1", "", ""},
      {"300", "-100", "0.4", "100", "300", "0.1", "0.3", ""},
      {"-100", "300", "0.4", "300", "100", "0.3", "0.1", ""},
      {"0", "1000", "", "", "", "", "", ""},
  };
  for (const SplitCase& c : cases) {
    MechRecord& r = Use(0, 0);
    r.SpdStart[3] = c.start;
    r.SpdEnd[3] = c.end;
    r.SpdTime[3] = c.time;
    // The "stale" text must be overwritten, even with an empty text, so each load writes all five
    // texts of the segment.
    gSpdPattern.gSpdRiseText[3] = "stale";
    QTNMAIN::LoadSpeedPattern();
    const std::string what = std::string(c.start) + " -> " + c.end;
    EXPECT_EQ(gSpdPattern.gSpdRiseText[3], c.rise) << what;
    EXPECT_EQ(gSpdPattern.gSpdFallText[3], c.fall) << what;
    EXPECT_EQ(gSpdPattern.gSpdAccTimeText[3], c.acc) << what;
    EXPECT_EQ(gSpdPattern.gSpdDecTimeText[3], c.dec) << what;
    EXPECT_EQ(gSpdPattern.gSpdConstTimeText[3], c.cons) << what;
  }
}

TEST_F(CalcInputs, SpeedBlockScalesRiseAndFallByUnitExceptForTheRotaryTable) {
  // Kind 0 scales unit 2 by 1000 (1.5 becomes 1500), while kind 4 keeps 1.5. Segment k has its
  // rise at 101+k, fall at 111+k, acceleration time at 121+k, deceleration time at 131+k and
  // constant time at 141+k. A missing fall and an empty segment load as -1.
  for (int16_t kind : {0, 4}) {
    MechRecord& r = Params(kind, 0, {{4, "1"}});
    r.PatternKind = 1;
    r.SpdPatternDone = 1;
    r.SpdSpeedUnit = 2;
    r.SpdStart[0] = "0";
    r.SpdEnd[0] = "1.5";
    r.SpdTime[0] = "0.5";
    r.SpdStart[1] = "1.5";
    r.SpdEnd[1] = "1.5";
    r.SpdTime[1] = "2";
    QTNMAIN::LoadSpeedPattern();
    MSIZCAL::LoadCalcInputs();
    EXPECT_EQ(gCalcInputs[101], kind == 4 ? 1.5 : 1500) << kind;
    EXPECT_EQ(gCalcInputs[111], -1);  // no fall
    EXPECT_EQ(gCalcInputs[121], 0.5);
    EXPECT_EQ(gCalcInputs[131], 0);
    EXPECT_EQ(gCalcInputs[142], 2);
    EXPECT_EQ(gCalcInputs[102], kind == 4 ? 1.5 : 1500);
    EXPECT_EQ(gCalcInputs[103], -1);  // empty segment
    EXPECT_EQ(gCalcInputs[113], -1);
  }
}

TEST_F(CalcInputs, InchSystemShowsInchesAndFeet) {
  // In system 2, 254 mm becomes 10 and 25.4 becomes 1. Speed unit 2 turns 6 into 6*1000/25.4/12.
  // With RespLevel 3 the record's own settle time becomes gSettleTime.
  MechRecord& r = Use(1, 2);
  r.PosDist[0] = "254";
  r.PosSpeed[0] = "6";
  r.PosSpeedUnit = 2;
  r.PosDist[1] = "25.4";
  r.PosSpeed[1] = "254";
  r.RespLevel = 3;
  r.UserSettleTime = 0.25f;
  QTNMAIN::LoadPosPattern();
  EXPECT_DOUBLE_EQ(QTNMAIN::gPosPattern.gPosDist[0], 10);
  EXPECT_DOUBLE_EQ(QTNMAIN::gPosPattern.gPosSpeed[0], 6 * 1000 / 25.4 / 12);
  EXPECT_DOUBLE_EQ(QTNMAIN::gPosPattern.gPosDist[1], 1);
  EXPECT_EQ(QTNMAIN::gPosPattern.gSettleTime, 0.25);

  r.PosSpeedUnit = 1;
  QTNMAIN::LoadPosPattern();
  // Speed unit 1 divides by 25.4 only: 254 gives 10.
  EXPECT_DOUBLE_EQ(QTNMAIN::gPosPattern.gPosSpeed[1], 10);

  // The rotary table keeps its degrees.
  MechRecord& t = Use(4, 2);
  t.RespLevel = 3;
  t.PosDist[0] = "90";
  t.PosSpeed[0] = "3600";
  QTNMAIN::LoadPosPattern();
  EXPECT_EQ(QTNMAIN::gPosPattern.gPosDist[0], 90);
  EXPECT_EQ(QTNMAIN::gPosPattern.gPosSpeed[0], 3600);

  // Kind 10 in its own unit keeps its distances, as the editor does.
  MechRecord& own = Use(10, 2);
  own.RespLevel = 3;
  // Kind 10 keeps 90 with speed unit 4, but divides by 25.4 once the unit is 1.
  own.PosSpeedUnit = 4;
  own.PosDist[0] = "90";
  QTNMAIN::LoadPosPattern();
  EXPECT_EQ(QTNMAIN::gPosPattern.gPosDist[0], 90);
  own.PosSpeedUnit = 1;
  QTNMAIN::LoadPosPattern();
  EXPECT_DOUBLE_EQ(QTNMAIN::gPosPattern.gPosDist[0], 90 / 25.4);
}

TEST_F(CalcInputs, PositioningLoaderTakesZeroForTextsThatAreNoNumbers) {
  MechRecord& r = Use(0, 0);
  r.RespLevel = 3;
  // Distance and time texts that are not numbers load as 0. The colour text is parsed as a number,
  // and the mass and run-on flags are copied as they are.
  r.PosDist[2] = "abc";
  r.PosTime[2] = "";
  r.PosSpeedColor[2] = "16777215";
  r.PosMass[2] = 1;
  r.PosRunOn[2] = 1;
  QTNMAIN::LoadPosPattern();
  EXPECT_EQ(QTNMAIN::gPosPattern.gPosDist[2], 0);
  EXPECT_EQ(QTNMAIN::gPosPattern.gPosTime[2], 0);
  EXPECT_EQ(QTNMAIN::gPosPattern.gPosSpeedColor[2], 16777215);
  EXPECT_EQ(QTNMAIN::gPosPattern.gPosMassFlag[2], 1);
  EXPECT_EQ(QTNMAIN::gPosPattern.gPosRowFlag[2], 1);
}

class SettleText : public testing_support::LoadEnv {
 protected:
  void SetUp() override {
    LoadEnv::SetUp();
    // SetUp stops the test when the amplifier index fails to load, since the settle text depends
    // on it.
    ASSERT_TRUE(manager->AmpIndex().loadIndex(manager->DataPath()));
  }
};

TEST_F(SettleText, ThreeTimeConstantsOfThePositionLoop) {
  MechRecord& r = Use(0, 0);
  r.AmpCode = 1;  // QS-V8, gains 30, 50, 80
  QTNMAIN::gPosPattern.gRespLevel = 0;
  std::string text;
  QTNMAIN::GetSettleTimeText(text);
  // Level 0 divides 3 by the first gain: 3/30 = 0.1, right-aligned to eight places.
  EXPECT_EQ(text, "   0.100");
  EXPECT_EQ(QTNMAIN::gAmpSeries.SeriesName, "QS-V8");

  r.RespLevel = 2;
  QTNMAIN::LoadPosPattern();
  // Level 2 uses the third gain: 3/80 = 0.0375, which is kept as 0.038.
  EXPECT_DOUBLE_EQ(QTNMAIN::gPosPattern.gSettleTime, 0.038);  // 3/80 shown with three decimals

  QTNMAIN::gPosPattern.gRespLevel = 3;
  QTNMAIN::gUserSettleTime = 12.3456;
  QTNMAIN::GetSettleTimeText(text);
  // Level 3 shows the user's own time rounded to three decimals, 12.3456 as 12.346.
  EXPECT_EQ(text, "  12.346");
}

TEST_F(SettleText, UnknownSeriesUsesTheLastIndexRow) {
  MechRecord& r = Use(0, 0);
  // Code 100 matches no series, so the last index row is used, and level 1 divides 3 by its second
  // gain.
  r.AmpCode = 100;
  QTNMAIN::gPosPattern.gRespLevel = 1;
  std::string text;
  QTNMAIN::GetSettleTimeText(text);
  const auto& rows = manager->AmpIndex().IndexRows();
  const AmpSeriesRecord& last = rows[static_cast<std::size_t>(manager->AmpIndex().count() - 1)];
  EXPECT_EQ(QTNMAIN::gAmpSeries.Id, last.Id);
  std::string expected = rt::Format(3.0 / last.Kp[1], "0.000");
  QTNMAIN::RightAlign(8, expected);
  EXPECT_EQ(text, expected);
}

}  // namespace

// Which marked rows the run may take: a table of one changed cell each, on a
// positioning row or on two speed segments that pass.
TEST(PatternMark, HoldsOnlyForRowsWithTimesTheRunCanTake) {
  // A consistent positioning row: 200 at 400 in 0.65 s with 0.1 s ramps and a 0.5 s dwell. spd
  // gives two segments, up to 30 and back to 0, of 0.5 s each.
  auto pos = [] {
    MechRecord r;
    r.PatternKind = 0;
    r.PosPatternDone = 1;
    r.PosDist[0] = "200.000", r.PosSpeed[0] = "400.000", r.PosTime[0] = "0.650";
    r.PosAccTime[0] = "0.100", r.PosDecTime[0] = "0.100", r.PosDwell[0] = "0.500";
    return r;
  };
  auto spd = [] {
    MechRecord r;
    r.PatternKind = 1;
    r.SpdPatternDone = 1;
    r.SpdStart[0] = "0.000", r.SpdEnd[0] = "30.000", r.SpdTime[0] = "0.500";
    r.SpdStart[1] = "30.000", r.SpdEnd[1] = "0.000", r.SpdTime[1] = "0.500";
    return r;
  };
  struct Case {
    bool speed;
    std::function<void(MechRecord&)> change;
    bool holds;
  };
  // Negative times, non-numbers and the overflowing "1E+999" break the mark. A zero acceleration
  // and a backward distance keep it. A row without distance and an unmarked pattern are never
  // checked. For speed segments a zero or negative time breaks the mark.
  const Case cases[] = {
      {false, [](MechRecord&) {}, true},
      {false, [](MechRecord& r) { r.PosAccTime[0] = "-0.1"; }, false},
      {false, [](MechRecord& r) { r.PosTime[0] = "-1"; }, false},
      {false, [](MechRecord& r) { r.PosDwell[0] = "-0.5"; }, false},
      {false, [](MechRecord& r) { r.PosDist[0] = "abc"; }, false},
      {false, [](MechRecord& r) { r.PosSpeed[0] = "1E+999"; }, false},
      {false, [](MechRecord& r) { r.PosAccTime[0] = "0"; }, true},  // zero is the editor's own
      {false, [](MechRecord& r) { r.PosDist[0] = "-200"; }, true},  // backwards
      {false, [](MechRecord& r) { r.PosDist[1] = "", r.PosTime[1] = "-1"; }, true},      // no row
      {false, [](MechRecord& r) { r.PosDwell[0] = "-1", r.PosPatternDone = 0; }, true},  // no mark
      {true, [](MechRecord&) {}, true},
      {true, [](MechRecord& r) { r.SpdTime[1] = "-100"; }, false},
      {true, [](MechRecord& r) { r.SpdTime[1] = "0"; }, false},
      {true, [](MechRecord& r) { r.SpdEnd[0] = "x"; }, false},
      {true, [](MechRecord& r) { r.SpdTime[0] = "0.001"; }, true},
      {true, [](MechRecord& r) { r.SpdStart[1] = "-30", r.SpdEnd[1] = "30"; }, true},  // reverses
      {true, [](MechRecord& r) { r.SpdEnd[1] = "", r.SpdTime[1] = "-1"; }, true},      // no segment
      {true, [](MechRecord& r) { r.SpdTime[1] = "-1", r.SpdPatternDone = 0; }, true},  // no mark
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // Each case starts from a fresh copy, so the changes never add up across cases.
    MechRecord r = cases[i].speed ? spd() : pos();
    cases[i].change(r);
    EXPECT_EQ(QTNMAIN::PatternMarkHolds(r), cases[i].holds) << "case " << i;
  }
}
