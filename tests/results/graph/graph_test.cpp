// The scales and the geometry of the two pattern plots, on hand-made patterns.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/state/calc_context.h"
#include "calc/state/pattern_state.h"
#include "data/mech_record.h"
#include "results/graph/graph.h"
#include "results/graph_state.h"
#include "runtime/fault.h"
#include "runtime/number_text.h"
#include "services/globals.h"
#include "support/fake_ui.h"
#include "support/session_test.h"

namespace {

using GRAPH::HostKind;
using GRAPH::Mode;
using GRAPH::RecordedHost;

// Lines() filters on these colours: solid red lines are read as the torque curve and solid black
// lines as the speed curve.
constexpr rt::Colour kRed = rt::RGB(255, 0, 0);
constexpr rt::Colour kBlack = rt::RGB(0, 0, 0);

// Each test starts from Reset(), so the hand-made patterns below begin from empty globals. The
// FakeUi member lets tests check that drawing leaves no busy cursor behind.
class GraphTest : public testing_support::SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    // Reset runs after the session setup so that these globals are cleared last, whatever the
    // session left in them.
    Reset();
  }
  // An empty pattern of kind 0, no results, no graph.
  void Reset() {
    // With a point as separator, rt::Format and the label texts give strings such as "0.2" and
    // "200.000", which the expectations compare literally.
    rt::SetDecimalSeparator('.');
    QTNMAIN::gMechKind = 0;
    QTNMAIN::gMechData[0] = MechRecord{};
    // Record 11 is cleared as well as record 0, because the linear motor test switches gMechKind
    // to 11 and writes through Rec().
    QTNMAIN::gMechData[11] = MechRecord{};
    QTNMAIN::gMechData[11].MechKind = 11;
    QTNMAIN::gPosPattern = PosPatternWork{};
    QTNMAIN::gSpdPattern = SpdPatternWork{};
    QTNMAIN::gPatternTime = 0;
    // Five divisions give the six time labels and five speed labels that the tests expect, e.g. 0,
    // 0.2, …, 1 for a step of 0.2.
    QTNMAIN::gGraphDivCount = 5;
    // A user step of 0 leaves the time per division to AutoStep. The user-step test sets 0.2 to
    // override it.
    QTNMAIN::gGraphUserStep = 0;
    QTNMAIN::gGraphAxisChoice = 0;
    MSIZCAL::gCalcResults.fill(0);
    MSIZCAL::gCalcInputs.fill(0);
    GRAPH::ResetGraph();
  }

  MechRecord& Rec() { return *QTNMAIN::CurrentRecord(); }

  // A move of row r: distance, positioning time, speed, acceleration and
  // deceleration time, dwell, run-on.
  void Move(std::size_t r, double dist, double time, double speed, double acc, double dec,
            double dwell, int16_t runOn = 0) {
    // A move is written twice, as numbers in the work pattern and as text in the record, because
    // the graph reads both. The pattern time counts only rows whose distance text is set.
    auto& p = QTNMAIN::gPosPattern;
    p.gPosDist[r] = dist;
    p.gPosTime[r] = time;
    p.gPosSpeed[r] = speed;
    p.gPosAccTime[r] = acc;
    p.gPosDecTime[r] = dec;
    p.gPosDwell[r] = dwell;
    p.gPosRowFlag[r] = runOn;
    // Three decimals, so a distance of 100 becomes "100.000", which is how the record holds it.
    Rec().PosDist[r] = rt::Format(dist, "0.000");
    Rec().PosTime[r] = rt::Format(time, "0.000");
    Rec().PosSpeed[r] = rt::Format(speed, "0.000");
    Rec().PosAccTime[r] = rt::Format(acc, "0.000");
    Rec().PosDecTime[r] = rt::Format(dec, "0.000");
    Rec().PosDwell[r] = rt::Format(dwell, "0.000");
    Rec().PosRunOn[r] = runOn;
    // The speed level is kept unsigned because the distance's sign sets the direction. A row of
    // -100 is mirrored below zero from the same level.
    GRAPH::gGraphSpeed[r] = std::abs(speed);
  }
  // A standstill row of `dwell` seconds.
  void Stop(std::size_t r, double dwell) {
    // A stop-only row gets a zero distance text and a dwell but no speed. Its dwell still counts
    // toward the pattern time, e.g. 0.7 s in the pattern-time test.
    QTNMAIN::gPosPattern.gPosDwell[r] = dwell;
    Rec().PosDist[r] = "0.000";
    Rec().PosDwell[r] = rt::Format(dwell, "0.000");
  }
  // A speed segment from s to e with the time of its part(s).
  void Segment(std::size_t i, double s, double e, double acc, double dec, double constant) {
    // The deceleration time is passed negative for a segment through zero, so its absolute value
    // is added. Example: Segment(1, 2000, -2000, 0.2, -0.2, 0) lasts 0.4 s. A flat segment (e ==
    // s) is marked as falling, and a zero time leaves its text empty.
    auto& p = QTNMAIN::gSpdPattern;
    p.gSpdStart[i] = s;
    p.gSpdEnd[i] = e;
    p.gSpdTime[i] = acc + std::abs(dec) + constant;
    p.gSpdRiseText[i] = e > s ? "1" : "";
    p.gSpdFallText[i] = e <= s ? "1" : "";
    p.gSpdAccTimeText[i] = acc ? rt::NumberText(acc) : "";
    p.gSpdDecTimeText[i] = dec ? rt::NumberText(dec) : "";
    p.gSpdConstTimeText[i] = constant ? rt::NumberText(constant) : "";
  }

  // Only solid lines are collected, so the dotted screen grid never counts as a curve. The printed
  // grid is solid grey, so it is counted only when asked for by its own colour.
  static std::vector<gfx::LineItem> Lines(const RecordedHost& host, rt::Colour colour) {
    std::vector<gfx::LineItem> out;
    for (const gfx::Item& item : host.list.Items())
      if (const auto* line = std::get_if<gfx::LineItem>(&item))
        if (line->colour == colour && line->style == gfx::LineStyle::Solid) out.push_back(*line);
    return out;
  }

  testing_support::FakeUi ui;
};

// A largest value on its full scale would lie on the frame's edge, where a
// return move at minus full scale is not drawn: the scale leaves a twentieth
// clear at each end.
TEST(GraphScale, FullScaleRoundsUpToOneSignificantDigitLeavingTheCurvesInsideTheFrame) {
  // The cases fit the rule "multiply by 1.05, then round up to one significant digit, with 1 as
  // the least scale for a positive value and 0 for 0". Examples: 380 becomes 399 and then 400; 399
  // becomes 418.95 and then 500; 2000 becomes 2100 and then 3000.
  const struct {
    double largest, full;
  } cases[] = {{0, 0},       {0.3, 1},     {0.5, 1},      {1, 2},       {2, 3},       {2.5, 3},
               {1000, 2000}, {2000, 3000}, {2001, 3000},  {2345, 3000}, {3000, 4000}, {380, 400},
               {399, 500},   {9.6, 20},    {9000, 10000}, {0.05, 1},    {12.5, 20},   {0.96, 2}};
  for (const auto& c : cases) EXPECT_EQ(GRAPH::FullScale(c.largest), c.full) << c.largest;
}

TEST(GraphScale, AutomaticTimePerDivisionIsTheFirstTableValueCoveringAFifth) {
  // A fifth of the span is covered by the step. Examples: 0.9/5 = 0.18 gives 0.2, and 1.5/5 = 0.3
  // gives 0.5. The spans 12000 and 20000 both stop at 2000, the largest value these cases show.
  const struct {
    double span, step;
  } cases[] = {{0.9, 0.2},     {1, 0.2},      {1.5, 0.5},   {0.004, 0.001},
               {0.025, 0.005}, {12000, 2000}, {20000, 2000}};
  for (const auto& c : cases) EXPECT_EQ(GRAPH::AutoStep(c.span), c.step) << c.span;
}

// A top speed of 1500 becomes 1575 after the margin, so the scale is 2000. With no speed at all,
// the labels fall back to 2. The pattern editor has no torque scale, so label 5 stays empty.
TEST_F(GraphTest, SpeedLabelsShowTheFullScaleOrTwoWhenThereIsNoSpeed) {
  const struct {
    double speed;
    std::array<const char*, 5> labels;
  } cases[] = {{1500, {"2000", "1000", "0", "-1000", "-2000"}}, {0, {"2", "1", "0", "-1", "-2"}}};
  for (const auto& c : cases) {
    Move(0, 100, 1, c.speed, 0.2, 0.2, 0.5);
    // The time is zeroed before each draw so that it is worked out again from the rows, as in the
    // other tests that recount.
    QTNMAIN::gPatternTime = 0;
    RecordedHost host(HostKind::PositioningEditor);
    GRAPH::DrawPositioningGraph(host, Mode::Screen, 0, 0);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(host.valueLabels[i], c.labels[i]) << c.speed << " " << i;
    EXPECT_EQ(host.valueLabels[5], "") << "no torque scale on a pattern graph";
  }
}

// A span of 0.9 s gives a step of 0.2 and labels up to 1, so the whole pattern fits. A span of
// 12000 gives a step of 2000, so five divisions reach only 10000 and the window must scroll.
TEST_F(GraphTest, TimeLabelsFollowTheAutomaticStep) {
  const struct {
    double patternTime;
    std::array<const char*, 6> labels;
    bool scrolls;
  } cases[] = {{0.9, {"0", "0.2", "0.4", "0.6", "0.8", "1"}, false},
               {12000, {"0", "2000", "4000", "6000", "8000", "10000"}, true}};
  for (const auto& c : cases) {
    QTNMAIN::gPatternTime = c.patternTime;
    RecordedHost host(HostKind::GraphWindow);
    GRAPH::SetGraphScales(host, 0, 0, Mode::Screen);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(host.timeLabels[i], c.labels[i]) << c.patternTime;
    EXPECT_EQ(host.stepText, c.labels[1]);
    EXPECT_EQ(host.scrollEnabled, c.scrolls);
  }
}

// A 3 s pattern at the user's 0.2 s per division shows only 1 s, so the result window scrolls. The
// editor ignores the user's step, and AutoStep(3) gives 1.
TEST_F(GraphTest, TheUsersStepAppliesToResultGraphsOnlyAndScrollsALongPattern) {
  QTNMAIN::gPatternTime = 3;
  QTNMAIN::gGraphUserStep = 0.2;
  RecordedHost window(HostKind::GraphWindow);
  GRAPH::SetGraphScales(window, 0, 0, Mode::Screen);
  EXPECT_EQ(GRAPH::gGraphStep, 0.2);
  EXPECT_TRUE(window.scrollEnabled);
  RecordedHost editor(HostKind::PositioningEditor);
  GRAPH::SetGraphScales(editor, 0, 0, Mode::Screen);
  EXPECT_EQ(GRAPH::gGraphStep, 1);

  // A redraw scrolled to 2 s reads the step from the box.
  window.stepText = "0.5";
  // Scrolled to 2 s with 0.5 s per division, the labels run from 2 to 2 + 5 × 0.5 = 4.5. The start
  // is kept in gGraphXStart.
  GRAPH::SetGraphScales(window, 1, 2, Mode::Screen);
  EXPECT_EQ(window.timeLabels[0], "2");
  EXPECT_EQ(window.timeLabels[5], "4.5");
  EXPECT_TRUE(window.scrollEnabled) << "scrolled away from the start";
  EXPECT_EQ(QTNMAIN::gGraphXStart, 2);
}

// The largest torque, 3.2, gives a torque scale of 4. With a rated torque of 2 in result 61, the
// percent scale is 4/2 = 200%. Labels 5–9 hold the torque scale and 10–14 the percent scale, with
// three decimals.
TEST_F(GraphTest, PercentLabelsRelateTheTorqueScaleToTheRatedTorque) {
  Move(0, 100, 1, 1000, 0.2, 0.2, 0.5);
  GRAPH::gGraphTorqueRows[0] = {3.2, -1, 0.5, 0, 0};
  MSIZCAL::gCalcResults[61] = 2;
  RecordedHost host(HostKind::GraphWindow);
  GRAPH::SetGraphScales(host, 0, 0, Mode::Screen);
  const std::array<const char*, 10> expected = {"4",       "2",       "0", "-2",       "-4",
                                                "200.000", "100.000", "0", "-100.000", "-200.000"};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(host.valueLabels[5 + i], expected[i]) << i;

  // A rated value of 0 leaves the percent scale empty; the torque scale stays.
  MSIZCAL::gCalcResults[61] = 0;
  GRAPH::SetGraphScales(host, 0, 0, Mode::Screen);
  EXPECT_EQ(host.valueLabels[5], "4");
  for (int i : {10, 11, 13, 14}) EXPECT_EQ(host.valueLabels[i], "") << i;
  EXPECT_EQ(host.valueLabels[12], "0");

  // No torque at all: only the zero labels.
  GRAPH::gGraphTorqueRows[0] = {};
  GRAPH::SetGraphScales(host, 0, 0, Mode::Screen);
  for (int i : {5, 6, 8, 9, 10, 11, 13, 14}) EXPECT_EQ(host.valueLabels[i], "") << i;
  EXPECT_EQ(host.valueLabels[7], "0");
}

// The positioning time of 1 s, plus the dwell of 0.5 s, plus the stop row's 0.7 s gives 2.2 s. Row
// 2's dwell of 9 is ignored because it has no distance text. The speed pattern sums its parts:
// 0.25 + 0.5 = 0.75 s.
TEST_F(GraphTest, PatternTimeCountsMovesAndStopOnlyRowsAndNothingElse) {
  Move(0, 100, 1, 1000, 0.2, 0.2, 0.5);
  Stop(1, 0.7);
  QTNMAIN::gPosPattern.gPosDwell[2] = 9;  // a row without a distance text adds nothing
  RecordedHost host(HostKind::PositioningEditor);
  GRAPH::SetGraphScales(host, 0, 0, Mode::Screen);
  EXPECT_DOUBLE_EQ(QTNMAIN::gPatternTime, 2.2);

  QTNMAIN::gPatternTime = 0;
  Rec().PatternKind = 1;
  Segment(0, 0, 100, 0.25, 0, 0);
  Segment(1, 100, 0, 0, 0.5, 0);
  GRAPH::SetGraphScales(host, 0, 0, Mode::Screen);
  EXPECT_DOUBLE_EQ(QTNMAIN::gPatternTime, 0.75);
}

// Clearing also zeroes the speed scale and the time span, so the next draw works both out afresh.
TEST_F(GraphTest, ClearGraphEmptiesLabelsAndDrawingAndForgetsTheSpeedScale) {
  Move(0, 100, 1, 1000, 0.2, 0.2, 0.5);
  RecordedHost host(HostKind::GraphWindow);
  GRAPH::DrawPositioningGraph(host, Mode::Screen, 0, 0);
  ASSERT_FALSE(host.list.Empty());
  GRAPH::ClearGraph(host);
  EXPECT_TRUE(host.list.Empty());
  EXPECT_EQ(GRAPH::gSpeedScaleMax, 0);
  EXPECT_EQ(GRAPH::gGraphTimeSpan, 0);
  for (const auto& l : host.timeLabels) EXPECT_EQ(l, "");
  for (const auto& l : host.valueLabels) EXPECT_EQ(l, "");
}

// A pattern time of 1.5 s gives a step of 0.5 s, so one unit is 0.5 s and x = 2·t. The breaks fall
// at 0 s, at the end of the 0.2 s ramp (x = 0.4), at 1 − 0.2 − 0.05 settle = 0.75 s (x = 1.5), at
// 0.95 s (x = 1.9) and at the dwell's end, 1.5 s (x = 3). The zero line is at y = 2, half the
// height of 4, and 1000 of a 2000 scale lifts the curve by 1.
TEST_F(GraphTest, OneMoveBreaksAtItsRampsAndSettlesToTheEndOfItsDwell) {
  Move(0, 100, 1, 1000, 0.2, 0.2, 0.5);
  QTNMAIN::gPosPattern.gSettleTime = 0.05;
  RecordedHost host(HostKind::PositioningEditor, 5, 4);  // one division = 1 unit
  GRAPH::DrawPositioningGraph(host, Mode::Screen, 0, 0);
  EXPECT_EQ(GRAPH::gGraphStep, 0.5);
  const auto& pt = GRAPH::LastPlot();
  const double expected[] = {0, 0.4, 1.5, 1.9, 3};
  for (int k = 0; k < 5; ++k) EXPECT_NEAR(pt.x[1 + k], expected[k], 1e-12) << k;
  EXPECT_DOUBLE_EQ(pt.speedY[2], 2 - 1000 * 2 / 2000.0);
  EXPECT_DOUBLE_EQ(pt.speedY[5], 2);
  // The speed lines are solid black; the grid is dotted.
  const auto speed = Lines(host, kBlack);
  ASSERT_GE(speed.size(), 4u);
  EXPECT_DOUBLE_EQ(speed[0].x2, 0.4);
  EXPECT_DOUBLE_EQ(speed[0].y2, 1);
  EXPECT_TRUE(Lines(host, kRed).empty()) << "no torque on a pattern host";
  EXPECT_FALSE(ui.busyCursor);
}

// Row 0 runs on, so it holds 1000 until 1 − 0.2 = 0.8 s with no settling subtracted. It then goes
// straight to row 1's 500 over row 1's ramp of 0.3 s, ending at 1.1 s without passing through
// zero.
TEST_F(GraphTest, ARunOnPairGoesFromSpeedToSpeedWithoutZero) {
  Move(0, 100, 1, 1000, 0.2, 0.2, 0, 1);
  Move(1, 100, 1, 500, 0.3, 0.2, 0.5);
  QTNMAIN::gPosPattern.gSettleTime = 0.05;
  RecordedHost host(HostKind::PositioningEditor, 5, 4);
  GRAPH::DrawPositioningGraph(host, Mode::Screen, 0, 0);
  const auto& pt = GRAPH::LastPlot();
  const double perSecond = 1 / GRAPH::gGraphStep;
  // The run-on row keeps its speed to its end: no settling is taken off.
  EXPECT_NEAR(pt.x[3], 0.8 * perSecond, 1e-12);
  EXPECT_EQ(pt.x[5], pt.x[3]);
  EXPECT_EQ(pt.speedY[5], pt.speedY[2]);
  EXPECT_EQ(pt.speedY[6], pt.speedY[2]);
  EXPECT_NEAR(pt.x[7], 1.1 * perSecond, 1e-12);
  EXPECT_DOUBLE_EQ(pt.speedY[7], 2 - 500 * 2 / 2000.0);
}

// Screen y grows downward, so a negative speed lies at y > 2, mirrored about the zero line at 2.
TEST_F(GraphTest, ANegativeRowIsMirroredBelowTheZeroLine) {
  Move(0, 100, 1, 1000, 0.2, 0.2, 0.5);
  Move(1, -100, 1, 1000, 0.2, 0.2, 0.5);
  RecordedHost host(HostKind::PositioningEditor, 5, 4);
  GRAPH::DrawPositioningGraph(host, Mode::Screen, 0, 0);
  const auto& pt = GRAPH::LastPlot();
  EXPECT_DOUBLE_EQ(pt.speedY[2] - 2, -(pt.speedY[7] - 2));
  EXPECT_GT(pt.speedY[7], 2);
}

// A curve at plus or minus full scale would lie on the frame's edge, where
// the screen does not draw it (a return move at the largest speed vanished):
// every point of the speed and torque curves lies inside the drawn area.
TEST_F(GraphTest, EveryPointOfTheCurvesLiesInsideTheFrameAtBothEndsOfTheScale) {
  // The peaks of 2000 and 4 are exact one-digit values, which FullScale raises to 3000 and 5.
  // Every y must then lie strictly between 0 and 4. Reset runs for each case because the fixture's
  // SetUp runs only once per test.
  struct Case {
    const char* what;
    HostKind host;
    bool speedPattern;
  };
  const Case cases[] = {
      {"graph window, out and back", HostKind::GraphWindow, false},
      {"editor preview, out and back", HostKind::PositioningEditor, false},
      {"printed pattern page", HostKind::PositioningPage, false},
      {"graph window, speed pattern through zero", HostKind::GraphWindow, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reset();
    if (c.speedPattern) {
      Rec().PatternKind = 1;
      Segment(0, 0, 2000, 0.2, 0, 0);
      Segment(1, 2000, -2000, 0.2, -0.2, 0);
      Segment(2, -2000, 0, 0, 0.2, 0);
      // The draw reads each part's speed and torque level from these arrays. The segment through
      // zero splits into two parts, giving four parts, 0 to 3. The last argument of the draw call
      // is 3, matching the last part, as in the other speed-pattern tests.
      GRAPH::gGraphSpeed[0] = 2000;
      GRAPH::gGraphSpeed[1] = 0;
      GRAPH::gGraphSpeed[2] = -2000;
      GRAPH::gGraphSpeed[3] = 0;
      GRAPH::gGraphTorque[0] = 4;
      GRAPH::gGraphTorque[1] = -4;
      GRAPH::gGraphTorque[2] = -4;
      GRAPH::gGraphTorque[3] = 4;
    } else {
      // The largest speed and torque are whole numbers of one digit.
      Move(0, 100, 1, 2000, 0.2, 0.2, 0.5);
      Move(1, -100, 1, 2000, 0.2, 0.2, 0.5);
      GRAPH::gGraphTorqueRows[0] = {4, -4, 1, 0, 0};
      GRAPH::gGraphTorqueRows[1] = {-4, 4, -1, 0, 0};
    }
    RecordedHost host(c.host, 5, 4);
    if (c.speedPattern) {
      GRAPH::DrawSpeedPatternGraph(host, Mode::Screen, 0, 0, 3);
    } else {
      GRAPH::DrawPositioningGraph(
          host, c.host == HostKind::PositioningPage ? Mode::Print : Mode::Screen, 0, 0);
    }
    // Requiring more than four curves makes sure the bounds above were checked on lines that were
    // actually drawn.
    int curves = 0;
    for (rt::Colour colour : {kBlack, kRed}) {
      for (const gfx::LineItem& l : Lines(host, colour)) {
        ++curves;
        for (double y : {l.y1, l.y2}) {
          EXPECT_GT(y, 0) << l.x1 << " " << l.x2;
          EXPECT_LT(y, 4) << l.x1 << " " << l.x2;
        }
      }
    }
    EXPECT_GT(curves, 4);
  }
}

// Going from 500 to −500, braking to zero takes 0.25 s, reaching y = 2 at that point. Accelerating
// the other way takes another 0.4 s, ending at 0.65 s. The largest torque, 2, becomes 2.1 and then
// a scale of 3.
TEST_F(GraphTest, ASegmentThroughZeroGivesTwoParts) {
  Rec().PatternKind = 1;
  Segment(0, 500, -500, 0.4, -0.25, 0);
  GRAPH::gGraphSpeed[0] = 0;
  GRAPH::gGraphSpeed[1] = -500;
  GRAPH::gGraphTorque[0] = 1;
  GRAPH::gGraphTorque[1] = -2;
  RecordedHost host(HostKind::GraphWindow, 5, 4);
  GRAPH::DrawSpeedPatternGraph(host, Mode::Screen, 0, 0, 1);
  const auto& pt = GRAPH::LastPlot();
  const double perSecond = 1 / GRAPH::gGraphStep;
  EXPECT_NEAR(pt.x[2], 0.25 * perSecond, 1e-12);
  EXPECT_EQ(pt.speedY[2], 2);
  EXPECT_NEAR(pt.x[4], 0.65 * perSecond, 1e-12);
  EXPECT_DOUBLE_EQ(pt.speedY[4], 2 + 500 * 2 / GRAPH::gSpeedScaleMax);
  // One torque level per part, from and back to the zero level; the largest
  // torque lies inside the frame.
  ASSERT_EQ(GRAPH::gTorqueScaleMax, 3);
  EXPECT_DOUBLE_EQ(pt.torqueY[0], 2 - 1 * 2 / 3.0);
  EXPECT_DOUBLE_EQ(pt.torqueY[1], 2 + 2 * 2 / 3.0);
  const auto torque = Lines(host, kRed);
  ASSERT_EQ(torque.size(), 5u);
  EXPECT_EQ(torque.front().y1, 2);
  EXPECT_EQ(torque.back().y2, 2);
  EXPECT_EQ(host.legendColour, kRed);
}

// 1000 on a scale of 2000 lifts the curve by 1. That is half of the 2 units above zero, a quarter
// of the height of 4. The speed editor host draws no torque.
TEST_F(GraphTest, ATrapezoidWithFullScale2000TopsOutAQuarterAboveZero) {
  Rec().PatternKind = 1;
  Segment(0, 0, 1000, 0.5, 0, 0);
  Segment(1, 1000, 1000, 0, 0, 1);
  Segment(2, 1000, 0, 0, 0.5, 0);
  GRAPH::gGraphSpeed[0] = GRAPH::gGraphSpeed[1] = 1000;
  RecordedHost host(HostKind::SpeedEditor, 5, 4);
  GRAPH::DrawSpeedPatternGraph(host, Mode::Screen, 0, 0, 2);
  EXPECT_EQ(GRAPH::gSpeedScaleMax, 2000);
  const auto& pt = GRAPH::LastPlot();
  EXPECT_DOUBLE_EQ(pt.speedY[2], 2 - 1);
  EXPECT_DOUBLE_EQ(pt.speedY[4], 2 - 1);
  EXPECT_DOUBLE_EQ(pt.speedY[6], 2);
  EXPECT_TRUE(Lines(host, kRed).empty()) << "no torque on the editor";
}

// The torque row holds acceleration [0], braking [1], constant speed [2] and dwell [3], drawn in
// the order 4, 1, −4, 0.5. The largest, 4, becomes 4.2 and then a scale of 5. Every torque line is
// drawn 2 wide.
TEST_F(GraphTest, TorqueStepsOfAMoveAndTheClosingLine) {
  Move(0, 100, 1, 1000, 0.2, 0.2, 0.5);
  Move(1, 100, 1, 1000, 0.2, 0.2, 0.5);
  QTNMAIN::gPosPattern.gSettleTime = 0.05;
  GRAPH::gGraphTorqueRows[0] = {4, -4, 1, 0.5, 0};
  GRAPH::gGraphTorqueRows[1] = {2, -2, 1, 0.5, 0};
  RecordedHost host(HostKind::GraphWindow, 5, 4);
  GRAPH::DrawPositioningGraph(host, Mode::Screen, 0, 0);
  const auto& pt = GRAPH::LastPlot();
  ASSERT_EQ(GRAPH::gTorqueScaleMax, 5);  // a torque of 4 stays inside the frame
  EXPECT_DOUBLE_EQ(pt.torqueY[0], 2 - 4 * 2 / 5.0);
  EXPECT_DOUBLE_EQ(pt.torqueY[1], 2 - 1 * 2 / 5.0);
  EXPECT_DOUBLE_EQ(pt.torqueY[2], 2 + 4 * 2 / 5.0);
  EXPECT_DOUBLE_EQ(pt.torqueY[3], 2 - 0.5 * 2 / 5.0);
  const auto torque = Lines(host, kRed);
  // Row 0: rise, 5 pieces and 2 for the dwell; row 1: step, 7; closing line.
  ASSERT_EQ(torque.size(), 8u + 8u + 1u);
  EXPECT_DOUBLE_EQ(torque.back().x1, pt.x[10]);
  EXPECT_DOUBLE_EQ(torque.back().y2, 2);
  for (const auto& l : torque) EXPECT_EQ(l.width, 2);
}

TEST_F(GraphTest, ATorqueLoopEndingAtTheFirstRowDrawsNoClosingLine) {
  // Row 0 has a distance text but all-zero torques, so the torque loop ends there. Row 1's torque
  // of 3 is never drawn.
  Rec().PosDist[0] = "5.000";  // a distance, but no torque: an ending row
  GRAPH::gGraphTorqueRows[1] = {3, 0, 0, 0, 0};
  Move(1, 100, 1, 1000, 0.2, 0.2, 0.5);
  RecordedHost host(HostKind::GraphWindow, 5, 4);
  GRAPH::DrawPositioningGraph(host, Mode::Screen, 0, 0);
  EXPECT_TRUE(Lines(host, kRed).empty());
}

// With every torque at zero, one red line runs along y = 2 from the start to the end of the move's
// dwell.
TEST_F(GraphTest, NoTorqueDrawsOneRedLineAlongZero) {
  Move(0, 100, 1, 1000, 0.2, 0.2, 0.5);
  RecordedHost host(HostKind::GraphWindow, 5, 4);
  GRAPH::DrawPositioningGraph(host, Mode::Screen, 0, 0);
  const auto torque = Lines(host, kRed);
  ASSERT_EQ(torque.size(), 1u);
  EXPECT_EQ(torque[0].y1, 2);
  EXPECT_EQ(torque[0].x1, 0);
  EXPECT_DOUBLE_EQ(torque[0].x2, GRAPH::LastPlot().x[5]);
}

// With −1 as the last part there are no parts to draw, so no torque line appears.
TEST_F(GraphTest, ALastPartOfMinusOneDrawsNoTorque) {
  Rec().PatternKind = 1;
  RecordedHost host(HostKind::GraphWindow, 5, 4);
  GRAPH::DrawSpeedPatternGraph(host, Mode::Screen, 0, 0, -1);
  EXPECT_TRUE(Lines(host, kRed).empty());
}

// Printing ignores the scroll arguments: the labels start at 0 and gGraphXStart is set back to 0.
TEST_F(GraphTest, APrintedGraphStartsAtZeroWhateverTheWindowScrolledTo) {
  Move(0, 100, 4, 1000, 0.2, 0.2, 0.5);
  RecordedHost host(HostKind::StandardPage, 5, 4);
  GRAPH::DrawPositioningGraph(host, Mode::Print, 1, 2.5);
  EXPECT_EQ(host.timeLabels[0], "0");
  EXPECT_EQ(QTNMAIN::gGraphXStart, 0);
  const auto speed = Lines(host, kBlack);
  ASSERT_FALSE(speed.empty());
  EXPECT_EQ(speed[0].x1, 0);
  // The printed grid is solid light grey.
  EXPECT_EQ(Lines(host, rt::RGB(200, 200, 200)).size(), 7u);
}

// "x" cannot be read as a time, so the plot throws. The busy cursor must still be released.
TEST_F(GraphTest, TheHourglassIsReleasedWhenAPlotFails) {
  Rec().PatternKind = 1;
  Segment(0, 0, 100, 0.5, 0, 0);
  QTNMAIN::gSpdPattern.gSpdAccTimeText[0] = "x";
  RecordedHost host(HostKind::SpeedEditor);
  EXPECT_THROW(GRAPH::DrawSpeedPatternGraph(host, Mode::Screen, 0, 0, 0), rt::RuntimeFault);
  EXPECT_FALSE(ui.busyCursor);
}

// The linear motor's graph shows thrust: its own result rows, converted as a
// force, in both builds; a stop-only row takes the constant thrust.
TEST_F(GraphTest, TheLinearMotorGraphShowsThrustConvertedAsAForce) {
  QTNMAIN::gMechKind = 11;
  Move(0, 100, 1, 1000, 0.2, 0.2, 0.5);
  Rec().PosMass[0] = 1;
  Stop(1, 0.5);
  MSIZCAL::gCalcResults[386] = 50;
  MSIZCAL::gCalcResults[397] = -40;
  MSIZCAL::gCalcResults[364] = 7;
  MSIZCAL::gCalcResults[428] = 9;
  const struct {
    int16_t system;
    double factor;
  } cases[] = {{0, 1}, {1, 1 / 9.80665}, {2, 0.22481}};
  for (const auto& c : cases) {
    Rec().UnitSystem = c.system;
    for (int build = 0; build < 2; ++build) {
      int16_t parts = 0;
      // Build 0 is the window data and build 1 is the print data. Only the print build fills the
      // part count.
      build == 0 ? static_cast<void>(GRAPH::BuildWindowGraphData())
                 : GRAPH::BuildPrintGraphData(parts);
      const auto& row = GRAPH::gGraphTorqueRows[0];
      EXPECT_NEAR(row[0], 50 * c.factor, 5e-4) << c.system;
      EXPECT_NEAR(row[1], -40 * c.factor, 5e-4) << c.system;
      EXPECT_NEAR(row[2], 9 * c.factor, 5e-4) << "workpiece row " << c.system;
      EXPECT_EQ(row[3], 0);
      EXPECT_NEAR(GRAPH::gGraphTorqueRows[1][0], 7 * c.factor, 5e-4) << c.system;
      if (build == 0 || c.system != 2) {
        EXPECT_EQ(GRAPH::gGraphSpeed[0], 1000);
      }
    }
  }
}

// With 10 in result 0, the cases map 1000→100, 10→60, 1→100, 1→6000, 50→5 and leave 7 unchanged
// for units 0 to 5. Axis choice 0 leaves the value alone. Axis choice 1 with result 0 at zero
// throws instead of dividing.
TEST_F(GraphTest, MotorSpeedDividesByTheTravelPerRevolutionOnlyOnTheMotorAxis) {
  MSIZCAL::gCalcResults[0] = 10;
  const struct {
    int16_t unit;
    double in, out;
  } cases[] = {{0, 1000, 100}, {1, 10, 60}, {2, 1, 100}, {3, 1, 6000}, {4, 50, 5}, {5, 7, 7}};
  QTNMAIN::gGraphAxisChoice = 1;
  for (const auto& c : cases) {
    double v = c.in;
    QTNMAIN::ToMotorSpeed(v, c.unit);
    EXPECT_DOUBLE_EQ(v, c.out) << c.unit;
  }
  QTNMAIN::gGraphAxisChoice = 0;
  double v = 1000;
  QTNMAIN::ToMotorSpeed(v, 0);
  EXPECT_EQ(v, 1000);
  QTNMAIN::gGraphAxisChoice = 1;
  MSIZCAL::gCalcResults[0] = 0;
  EXPECT_THROW(QTNMAIN::ToMotorSpeed(v, 0), rt::RuntimeFault);
}

}  // namespace
