#include "calc/linear/linear_steps.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calc/calc_steps_env.h"
#include "calc/linear/linear_env.h"
#include "calc/linear/linear_thrust.h"
#include "calc/pattern/run_time.h"
#include "calc/state/pattern_state.h"
#include "support/formula_eval.h"

namespace {

using namespace MSIZCAL;

class LinearSteps : public testing_support::LinearEnv {
 protected:
  // The steps in the order of the runs, up to the effective thrust.
  void Chain(const MotorRecord& m) {
    const auto& mass = QTNMAIN::gPosPattern.gPosMassFlag;
    const auto& force = QTNMAIN::gPosPattern.gPosRepuFlag;
    ASSERT_EQ(ChkLinearSpeed(m.MaxSpeed), -1);
    ASSERT_EQ(CalcLinearMassRatio(m), -1);
    CalcLinearMass(m);
    CalcLinearForce(m);
    CalcLinearAccel(0, m, 366, 330);
    CalcLinearAccel(1, m, 376, 340);
    CalcLinearThrust(0, m, mass, force, 366, 386, 350, 396);
    CalcLinearThrust(1, m, mass, force, 376, 397, 360, 407);
    R(408) = std::max(R(396), R(407));
    CalcLinearThrustRatio(m);
    CalcRunTimeAndTrms();
  }
};

// Three rows: empty, loaded with external force, loaded. Every thrust is
// F = (m a + friction + forces) / divisor, worked out here from the inputs.
TEST_F(LinearSteps, ThrustsAndRmsThrustOfThreeRows) {
  MechRecord& r = Kind11(0, {"10", "5", "20", "5", "0.1", "0.8"});
  PosRows(r, {{60000, 0.5, 0.1, 0.1, 0.1, 0, 0, 0},
              {120000, 0.6, 0.2, 0.1, 0.2, 1, 1, 0},
              {30000, 0.4, 0.05, 0.05, 0.1, 1, 0, 0}});
  Set(3, 0.01);  // settling time
  const MotorRecord m = Motor(2, 500, 100, 300, 3, 30);
  Chain(m);
  ASSERT_EQ(gLinLastRow, 2);

  const double g = 9.8, fa = 500, mu = 0.1, ext = 20, base = 5, div = 0.8;
  const double mEmpty = 2 + 10, mLoaded = 2 + 10 + 5;
  const auto friction = [&](double mass, bool external) {
    return mu * (mass * g + fa) + base + (external ? ext : 0);
  };
  struct Expect {
    double mass, speed, acc, dec, run, force;
  };
  const Expect rows[3] = {
      {mEmpty, 1.0, 0.1, 0.1, 0.5 - 0.2 - 0.01, friction(mEmpty, false)},
      {mLoaded, 2.0, 0.2, 0.1, 0.6 - 0.3 - 0.01, friction(mLoaded, true)},
      {mLoaded, 0.5, 0.05, 0.05, 0.4 - 0.1 - 0.01, friction(mLoaded, false)},
  };
  double sum = 0, peakAcc = 0, peakDec = 0;
  for (int k = 0; k < 3; ++k) {
    const Expect& e = rows[k];
    const double up = (e.mass * e.speed / e.acc + e.force) / div;
    const double down = (-e.mass * e.speed / e.dec + e.force) / div;
    EXPECT_NEAR(X(341 + k), e.speed, 1e-12) << k;
    EXPECT_NEAR(X(386 + k), up, 1e-9) << k;
    EXPECT_NEAR(X(397 + k), down, 1e-9) << k;
    EXPECT_DOUBLE_EQ(R(386 + k), QTNMAIN::Round3(X(386 + k)));
    EXPECT_NEAR(gLinRowForce[static_cast<std::size_t>(k)], e.force, 1e-9) << k;
    sum += up * up * e.acc + std::pow(e.force / div, 2) * e.run + down * down * e.dec;
    // Row 1 pushes against the external force and keeps holding it, as a
    // standing speed segment does, over its dwell of 0.2 s and the settling.
    if (k == 1) sum += e.force * e.force * (0.2 + 0.01);
    peakAcc = std::max(peakAcc, std::fabs(up));
    peakDec = std::max(peakDec, std::fabs(down));
  }
  const double cycle = 0.6 + 0.8 + 0.5;
  EXPECT_NEAR(I(15), cycle, 1e-12);
  EXPECT_NEAR(X(410), std::sqrt(sum / cycle), 1e-9);
  EXPECT_DOUBLE_EQ(R(410), QTNMAIN::Round3(X(410)));
  EXPECT_NEAR(X(396), peakAcc, 1e-9);
  EXPECT_NEAR(X(407), peakDec, 1e-9);
  EXPECT_NEAR(X(409), QTNMAIN::Round3(std::max(peakAcc, peakDec)) / 100 * 100, 1e-9);
  EXPECT_DOUBLE_EQ(gMaxLoadTorque, QTNMAIN::Round3(friction(mLoaded, true)));

  // Mass ratio with the workpiece, since a present row carries it.
  EXPECT_DOUBLE_EQ(R(361), 7.5);
  EXPECT_DOUBLE_EQ(R(745), 15);
  EXPECT_DOUBLE_EQ(X(359), 5);

  EXPECT_EQ(F(325), "10.000 / 2.000");
  EXPECT_EQ(F(723), "(10.000 + 5.000) / 2.000");
  EXPECT_EQ(F(327), "10.000 + 5.000 + 2.000");
  EXPECT_EQ(F(328), "0.100*(12.000*9.800+500.000)+5.000");
  EXPECT_EQ(F(409), "0.100*(17.000*9.800+500.000)+20.000+5.000");
  EXPECT_EQ(F(330), "|(1.000-0.000)/0.100|");
  EXPECT_EQ(F(341), "|(0.000-2.000)/0.100|");
  EXPECT_EQ(F(350), "(12.000*10.000+66.760)/0.800");
  EXPECT_EQ(F(361), "(-17.000*20.000+91.660)/0.800");
  EXPECT_EQ(F(370), "(" + rt::Format(R(408), "0.000") + "/100.000)*100");
  EXPECT_EQ(F(371).rfind("SQRT{{((", 0), 0u);
  EXPECT_EQ(F(375).rfind("((66.760/0.800)^2)*0.290+", 0), 0u);
  EXPECT_EQ(F(379).substr(F(379).size() - 8), "}/1.900}");
  EXPECT_EQ(F(372), "");
}

// A row without acceleration thrust still runs and brakes; a speed segment
// that crosses zero both decelerates and accelerates. Every part counts.
TEST_F(LinearSteps, RmsThrustCountsEveryPart) {
  MechRecord& r = Kind11(0, {"10", "0", "20", "0", "0", "0.5"});
  // Positioning: row 0 starts without acceleration time.
  PosRows(r, {{60000, 0.5, 0, 0.1, 0, 0, 0, 0}, {60000, 0.5, 0.1, 0.1, 0, 0, 0, 0}});
  Set(364, 10);
  Set(365, 30);
  Set(397, -40);
  Set(386 + 1, 50), Set(397 + 1, -20);
  I(15) = 2;
  std::array<double, 11> t{};
  t[0] = 0.4, t[1] = 0.3;
  CalcFrmsLinear(t);
  const double pos = (10 / 0.5) * (10 / 0.5) * 0.4 + 40 * 40 * 0.1 + 50 * 50 * 0.1 +
                     (10 / 0.5) * (10 / 0.5) * 0.3 + 20 * 20 * 0.1;
  EXPECT_NEAR(X(410), std::sqrt(pos / 2), 1e-9);
  EXPECT_EQ(F(375), "((10.000/0.500)^2)*0.400+((10.000/0.500)^2)*0.300+");
  EXPECT_EQ(F(379), "((-40.000)^2)*0.100+((-20.000)^2)*0.100}/2.000}");

  // Speed pattern: rise, run, crossing, standing with and without force.
  ClearCalcResults();
  r.PatternKind = 1;
  auto& sp = QTNMAIN::gSpdPattern;
  for (int k = 0; k < 5; ++k) r.SpdStart[static_cast<std::size_t>(k)] = "1";
  r.SpdThrust[3] = 1;
  sp.gSpdEnd[0] = 1000, sp.gSpdStart[1] = sp.gSpdEnd[1] = 1000;
  sp.gSpdStart[2] = 1000, sp.gSpdEnd[2] = -1000;
  SetLinLastRow();
  ASSERT_EQ(gLinLastRow, 4);
  Set(364, 10);
  Set(365, 30);
  Set(386, 50), I(121) = 0.2;
  Set(388, -30), I(123) = 0.1;
  Set(399, 40), I(133) = 0.1;
  t = {};
  t[1] = 1.0, t[3] = 0.5, t[4] = 0.5;
  I(15) = 3;
  CalcFrmsLinear(t);
  const double spd =
      50 * 50 * 0.2 + (10 / 0.5) * (10 / 0.5) * 1.0 + 30 * 30 * 0.1 + 40 * 40 * 0.1 + 30 * 30 * 0.5;
  EXPECT_NEAR(X(410), std::sqrt(spd / 3), 1e-9);
  EXPECT_EQ(F(371), "SQRT{{((50.000)^2)*0.200+((-30.000)^2)*0.100+");
  EXPECT_EQ(F(375), "((10.000/0.5)^2)*1.000+((30.000)^2)*0.500+((0.000)^2)*0.500+");
  EXPECT_EQ(F(379), "((40.000)^2)*0.100}/3.000}");
}

// The speed check stops at the first row above the motor's maximum speed;
// a row exactly at it passes, and so does a mass ratio exactly at the limit.
TEST_F(LinearSteps, SpeedAndMassRatioLimits) {
  MechRecord& r = Kind11(0, {"20", "0", "0", "0", "0", "1"});
  PosRows(r, {{180000, 1, 0.1, 0.1, 0, 0, 0, 0},
              {240000, 1, 0.1, 0.1, 0, 0, 0, 0},
              {60000, 1, 0.1, 0.1, 0, 0, 0, 0}});
  EXPECT_EQ(ChkLinearSpeed(3), 0);
  EXPECT_DOUBLE_EQ(R(342), 4);
  EXPECT_EQ(R(343), 0);
  EXPECT_EQ(F(317), "");
  EXPECT_EQ(ChkLinearSpeed(4), -1);
  EXPECT_EQ(F(317), "1.000");

  EXPECT_EQ(CalcLinearMassRatio(Motor(2, 0, 1, 1, 4, 10)), -1);  // 20 / 2 = 10
  EXPECT_EQ(CalcLinearMassRatio(Motor(2, 0, 1, 1, 4, 9)), 0);
}

// Row speeds in m/s: the inch factor applies to speed-pattern inputs only,
// and only the checks that decelerate take the fall speed for a missing rise.
TEST_F(LinearSteps, RowSpeedsByPatternAndUnitSystem) {
  I(50) = 60000;
  I(101) = 60000;
  I(102) = -1, I(112) = 120000;
  struct Case {
    int16_t system, pattern;
    int k;
    bool fall;
    double speed;
  } cases[] = {
      {2, 0, 0, true, 1.0},            // positioning, inch: unchanged
      {0, 1, 0, true, 1.0},            // speed pattern, SI
      {2, 1, 0, true, 0.0254 * 12},    // speed pattern, inch
      {0, 1, 1, true, 2.0},            // no rise speed: the fall speed
      {0, 1, 1, false, -1.0 / 60000},  // the acceleration takes the rise as it is
  };
  for (const Case& c : cases) {
    MechRecord& r = Kind11(c.system, {});
    r.PatternKind = c.pattern;
    EXPECT_NEAR(LinRowSpeed(c.k, c.fall), c.speed, 1e-15) << c.system << c.pattern << c.k;
  }
}

// A speed segment's parts run between the segment's own speeds, read from
// the record's metric texts in every unit system: a ramp between two speeds
// neither starts from standstill nor tops out at its speed change, and a
// segment through standstill brakes from its start speed.
TEST_F(LinearSteps, SegmentSpeedsFromTheRecordsMetricTexts) {
  struct Case {
    const char *start, *end;
    double accFrom, accTo, decFrom, decTo, top;
  } cases[] = {
      {"0", "1000", 0, 1, 1e9, 1e9, 1},          // from standstill
      {"500", "1500", 0.5, 1.5, 1e9, 1e9, 1.5},  // up between two speeds
      {"1500", "500", 1e9, 1e9, 1.5, 0.5, 1.5},  // down between two speeds
      {"-200", "-600", 0.2, 0.6, 1e9, 1e9, 0.6},
      {"300", "-100", 0, 0.1, 0.3, 0, 0.3},  // through standstill
      {"-100", "300", 0, 0.3, 0.1, 0, 0.3},
      {"-500", "", 1e9, 1e9, 0.5, 0, 0.5},  // no end text: to standstill
  };
  for (int16_t system : {0, 2}) {
    for (const Case& c : cases) {
      MechRecord& r = Kind11(system, {});
      r.PatternKind = 1;
      r.SpdSpeedUnit = 1;  // mm/s; in/s shown in the inch system
      r.SpdStart[0] = c.start;
      r.SpdEnd[0] = c.end;
      const LinSegmentSpeeds v = LinSegSpeeds(0);
      SCOPED_TRACE(std::string(c.start) + " to " + c.end + " in system " + std::to_string(system));
      if (c.accTo < 1e9) {
        EXPECT_NEAR(v.accFrom, c.accFrom, 1e-12);
        EXPECT_NEAR(v.accTo, c.accTo, 1e-12);
      }
      if (c.decFrom < 1e9) {
        EXPECT_NEAR(v.decFrom, c.decFrom, 1e-12);
        EXPECT_NEAR(v.decTo, c.decTo, 1e-12);
      }
      EXPECT_NEAR(v.top, c.top, 1e-12);
    }
  }
}

// A run-on row slower than its predecessor brakes in its acceleration part;
// the gravitational system computes the same values without force texts.
TEST_F(LinearSteps, RunOnDirectionAndGravitationalTexts) {
  MechRecord& r = Kind11(1, {"8", "0", "0", "0", "0", "1"});
  PosRows(r, {{120000, 1, 0.1, 0, 0, 0, 0, 1}, {60000, 1, 0.1, 0.1, 0, 0, 0, 0}});
  const MotorRecord m = Motor(2, 0, 100, 300, 5, 30);
  CalcLinearMass(m);
  CalcLinearForce(m);
  CalcLinearAccel(0, m, 366, 330);
  const auto& flags = QTNMAIN::gPosPattern.gPosMassFlag;
  CalcLinearThrust(0, m, flags, flags, 366, 386, 350, 396);
  EXPECT_DOUBLE_EQ(X(367), 10);        // |(1 - 2) / 0.1|
  EXPECT_DOUBLE_EQ(X(387), -10 * 10);  // mass negated
  EXPECT_DOUBLE_EQ(X(386), 10 * 20);   // from standstill to 2 m/s
  // Gravitational texts: the mass weighs as many kgf, mass times a/g is kgf.
  const double kgf = 9.80665;
  const auto value = [](int f) { return testing_support::FormulaEval::Of(F(f)).value_or(-1e9); };
  EXPECT_EQ(F(328).find("*9.8"), std::string::npos) << F(328);
  EXPECT_NEAR(value(328), X(364) / kgf, 0.002 * X(364) / kgf) << F(328);
  EXPECT_NEAR(value(350), X(386) / kgf, 0.002 * X(386) / kgf) << F(350);
  EXPECT_NE(F(350).find("/9.8"), std::string::npos) << F(350);
  EXPECT_EQ(F(330), "|(2.000-0.000)/0.100|");
}

}  // namespace
