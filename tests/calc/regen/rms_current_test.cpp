#include "calc/regen/rms_current.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calc/calc_steps_env.h"

namespace {

using QTNMAIN::Round3;

class RmsCurrent : public testing_support::CalcStepsEnv {
 protected:
  void SetUp() override {
    CalcStepsEnv::SetUp();
    X(0) = 10;  // 10 mm per motor revolution: mm/min / 10 = r/min
  }
  // A motor whose line runs from zeroSpeed at no current to maxSpeed at
  // sqrt(3) x currentConst.
  static MotorRecord Motor(double torqueConst, double currentConst, int32_t maxSpeed,
                           int32_t zeroSpeed, double gain) {
    MotorRecord m;
    m.TorqueConst = torqueConst;
    m.CurrentConst = currentConst;
    m.LimitSpeedAtMaxCurrent = maxSpeed;
    m.LimitSpeedAtZeroCurrent = zeroSpeed;
    m.ExcessCurrentGain = gain;
    m.RatedCurrent = 1.0;
    return m;
  }
  // Positioning row 0 of kind 0: acceleration, constant speed and
  // deceleration torques with their times, a dwell, at a feed speed.
  void Row(double feed, double acc, double run, double dec, double dwell) {
    MechRecord& rec = Use(0, 0);
    rec.PatternKind = 0;
    QTNMAIN::gPosPattern.gPosDist[0] = 100;
    I(50) = feed;
    I(70) = 0.1, Set(80, acc);
    R(722) = 0.3, Set(144, run);
    I(80) = 0.1, Set(90, dec);
    I(90) = dwell;
    I(15) = 1.0;
  }
};

TEST_F(RmsCurrent, BelowTheLimitLine) {
  Row(600, 1.0, 0.2, -0.8, 0.5);  // 60 r/min
  const MotorRecord m = Motor(0.5, 2, 3000, 5000, 0.5);
  MSIZCAL::CalcRmsCurrent(m);
  MSIZCAL::CalcRmsCurrentRatio(m);

  // Without extra current the rms current is sqrt(sum (T/Kt)^2 t / cycle).
  const double expected = std::sqrt(
      (std::pow(1.0 / 0.5, 2) * 0.1 + std::pow(0.2 / 0.5, 2) * 0.3 + std::pow(0.8 / 0.5, 2) * 0.1) /
      1.0);
  EXPECT_NEAR(X(720), expected, 1e-12);
  EXPECT_DOUBLE_EQ(R(720), Round3(X(720)));
  EXPECT_EQ(MSIZCAL::gCurrentOver, 0);
  EXPECT_NEAR(X(721), expected / 1.0 * 100, 1e-9);
  EXPECT_EQ(F(710), "(" + rt::Format(R(720), "0.000") + "/1.000)*100");
  EXPECT_EQ(MSIZCAL::gFormulaStep, 14);

  EXPECT_DOUBLE_EQ(R(431), 0.5);
  EXPECT_DOUBLE_EQ(R(433), 5000);
  EXPECT_NEAR(X(733), 2 * std::sqrt(3.0), 1e-12);
  EXPECT_EQ(F(711), "2.000*1.732");
  EXPECT_EQ(F(420), "1.000/0.500*1.732");
  EXPECT_DOUBLE_EQ(R(440), Round3(2 * std::sqrt(3.0)));
  // The acceleration current meets the line at 3000 r/min.
  EXPECT_NEAR(X(480), 3000, 1e-9);
  EXPECT_EQ(F(700),
            "SQRT{(((3.464)^2*0.100)\r+((0.693)^2*0.300)\r+((-2.771)^2*0.100)\r"
            "+((0.000)^2*0.500)\r)/1.000}/1.732");
  EXPECT_EQ(F(701), "");
}

TEST_F(RmsCurrent, AboveTheLimitLine) {
  Row(30000, 1.0, 0.6, -0.8, 0);  // 3000 r/min
  const MotorRecord m = Motor(0.5, 2, 2000, 4000, 0.8);
  MSIZCAL::CalcRmsCurrent(m);

  const double s3 = std::sqrt(3.0), lineMax = 2 * s3;
  auto allowed = [&](double n) { return (4000 - n) / (4000 - 2000) * lineMax; };
  // Acceleration: 0 to 3000 r/min at 2 x sqrt(3) A; above its limit speed of
  // 2000 r/min for a third of its 0.1 s, the extra current rising from 0.
  const double iAcc = 1.0 / 0.5 * s3, limitAcc = 4000 - 2000 / lineMax * iAcc;
  const double overAcc = (3000 - limitAcc) / 3000 * 0.1;
  const double eAcc = (iAcc - allowed(3000)) * 0.8;
  // Constant speed: the whole 0.3 s above its line, a steady extra current.
  const double iRun = 0.6 / 0.5 * s3;
  const double eRun = (iRun - allowed(3000)) * 0.8;
  const double iDec = -0.8 / 0.5 * s3;
  const double sum = iAcc * iAcc * 0.1 + eAcc * eAcc / 3 * overAcc + iRun * iRun * 0.3 +
                     eRun * eRun * 0.3 + iDec * iDec * 0.1;
  EXPECT_NEAR(X(720), std::sqrt(sum / 1.0) / s3, 1e-12);
  EXPECT_EQ(MSIZCAL::gCurrentOver, -1);

  EXPECT_NEAR(X(480), 2000, 1e-9);
  EXPECT_NEAR(X(680), 0.1 / 3, 1e-12);
  EXPECT_NEAR(X(560), iAcc, 1e-12);  // the crossing: no extra current yet
  EXPECT_NEAR(X(640), 0, 1e-12);
  EXPECT_NEAR(X(600), eAcc, 1e-12);
  EXPECT_EQ(F(660), "(3000.000-2000.000)/(3000.000-0.000)*0.100");
  EXPECT_DOUBLE_EQ(X(681), 0.3);
  EXPECT_EQ(F(661), "0.300");
  EXPECT_NEAR(X(601), eRun, 1e-12);
  EXPECT_NEAR(X(641), eRun, 1e-12);
  // The braking deceleration is never held against the line.
  EXPECT_EQ(F(462), "");
  EXPECT_DOUBLE_EQ(X(682), 0);
}

// A speed segment from +1000 to -1000 mm/min brakes and then accelerates: both
// phases count, not only the last one written to the segment's slot.
TEST_F(RmsCurrent, ReversingSegmentCountsEveryPhase) {
  MechRecord& rec = Use(0, 0);
  rec.PatternKind = 1;
  rec.SpdStart[0] = "1000";
  rec.SpdEnd[0] = "-1000";
  rec.SpdTime[0] = "0.2";
  auto& sp = QTNMAIN::gSpdPattern;
  sp.gSpdStart[0] = 1000;
  sp.gSpdEnd[0] = -1000;
  I(121) = 0.1, Set(80, 1.0);
  I(131) = 0.1, Set(90, -2.0);
  I(15) = 0.2;
  MSIZCAL::CalcRmsCurrent(Motor(0.5, 2, 3000, 5000, 0.5));

  const double expected = std::sqrt((4.0 * 0.1 + 16.0 * 0.1) / 0.2);
  EXPECT_NEAR(X(720), expected, 1e-12);
  EXPECT_EQ(F(700), "SQRT{(((3.464)^2*0.100)\r+((-6.928)^2*0.100)\r)/0.200}/1.732");
  // The segment's slot shows its last phase.
  EXPECT_NEAR(X(440), -2.0 / 0.5 * std::sqrt(3.0), 1e-12);
  EXPECT_EQ(F(420), "-2.000/0.500*1.732");
}

TEST_F(RmsCurrent, IndexMapByKind) {
  struct Case {
    int16_t kind;
    double i41, i100, i153, direction;
    int16_t force;
    int32_t acc, run[4], stop[4];
    int16_t forceAfter;
  } cases[] = {
      {0, 0, 0, 0, 1, 0, 80, {144, 145, 146, 147}, {732, 303, 732, 303}, 0},
      {1, 0, 0, 0, 5, 0, 180, {168, 176, 169, 177}, {164, 174, 165, 175}, 0},
      {6, 0, 0, 0, 0, 0, 200, {170, 178, 171, 179}, {164, 174, 165, 175}, 0},
      // On an incline the motor holds the slope component of the load.
      {7, 0, 3, 0, 2, 0, 80, {144, 145, 146, 147}, {164, 164, 165, 165}, 1},
      {7, 0, 3, 0, -2, 1, 80, {144, 145, 146, 147}, {164, 164, 165, 165}, 0},
      // The running torque by the flags the kind reads: none for the roll
      // feed, the workpiece alone where there is no external force, the force
      // alone in kind 10's base-torque form.
      {3, 0, 0, 0, 1, 1, 80, {9, 9, 9, 9}, {303, 303, 303, 303}, 1},
      {4, 0, 0, 0, 1, 1, 80, {172, 172, 173, 173}, {732, 732, 732, 732}, 1},
      {5, 0, 0, 0, 1, 0, 80, {172, 172, 173, 173}, {732, 732, 732, 732}, 0},
      // Level, nothing is held while a segment stands.
      {7, 0, 0, 0, 2, 1, 80, {172, 172, 173, 173}, {732, 732, 732, 732}, 1},
      {10, 5, 0, 0, 1, 0, 80, {144, 145, 144, 145}, {732, 340, 732, 340}, 0},
      {10, 0, 0, 5, 1, 0, 80, {304, 306, 305, 307}, {732, 340, 732, 340}, 0},
      // Both torques given: the separate-torque form, never index 0.
      {10, 5, 0, 5, 1, 0, 80, {304, 306, 305, 307}, {732, 340, 732, 340}, 0},
  };
  for (const Case& c : cases) {
    Reset();
    Use(c.kind, 0);
    I(41) = c.i41, I(100) = c.i100, I(153) = c.i153;
    MSIZCAL::ResultIndexMap map;
    int16_t force = c.force;
    MSIZCAL::GetResultIndexMap(force, c.direction, map);
    EXPECT_EQ(map.AccBase, c.acc) << c.kind;
    EXPECT_EQ(map.DecBase, c.acc + 10) << c.kind;
    for (std::size_t n = 0; n < 4; ++n) {
      EXPECT_EQ(map.Const[n], c.run[n]) << c.kind << " " << n;
      EXPECT_EQ(map.Stop[n], c.stop[n]) << c.kind << " " << n;
    }
    EXPECT_EQ(force, c.forceAfter) << c.kind;
  }
}

// Kind 10 with both torques given: the constant-speed phase draws the current
// of the row's own load torque, not of the travel per revolution in R[0].
TEST_F(RmsCurrent, Kind10WithBothTorquesUsesTheLoadTorque) {
  MechRecord& rec = Use(10, 0);
  rec.PatternKind = 0;
  rec.PosMass[0] = 1;
  QTNMAIN::gPosPattern.gPosDist[0] = 100;
  I(41) = 2, I(153) = 3;
  R(0) = 10;
  I(50) = 100;
  R(722) = 1.0;
  Set(305, 0.4);
  I(15) = 1.0;
  MSIZCAL::CalcRmsCurrent(Motor(0.5, 2, 3000, 5000, 0.5));
  EXPECT_NEAR(X(441), 0.4 / 0.5 * std::sqrt(3.0), 1e-12);
  EXPECT_NEAR(X(720), 0.4 / 0.5, 1e-12);
}

}  // namespace
