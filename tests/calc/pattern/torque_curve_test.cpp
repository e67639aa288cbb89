/*
 * Checks CheckTorqueAtSpeed against a table of curves. Each curve has a flat maximum torque up to
 * the knee, then straight lines to the torque at maximum speed, with or without two break points
 * between them. Every case puts its break points on the shared current motor and calls the check
 * with 9 and 5. It then compares the allowed torque left in R(33) and the returned over-the-curve
 * flag.
 */
#include "calc/pattern/torque_curve.h"

#include <gtest/gtest.h>

#include "calc/state/calc_context.h"
#include "data/catalog_globals.h"

namespace {

// testSpeed decides the knee test and curveSpeed is read on the line; allowed is the expected
// R(33) and over the expected flag.
struct CurveCase {
  const char* name;
  int16_t maxSpeed, knee;
  int16_t break1;
  double torque1;
  int16_t break2;
  double torque2;
  double testSpeed, curveSpeed, torque;
  double allowed;
  int16_t over;
};

// Maximum torque 9 up to the knee, 5 at the maximum speed; with break points
// 8 at 3500 and 6 at 4500.
const CurveCase kCases[] = {
    {"flat curve far beyond the maximum speed", 5000, 0, 0, 0, 0, 0, 9000, 9000, 9, 9, 0},
    {"exactly at the knee", 5000, 3000, 0, 0, 0, 0, 3000, 3000, 8.9, 9, 0},
    {"straight line, at the maximum speed", 5000, 3000, 0, 0, 0, 0, 5000, 5000, 5, 5, 0},
    {"straight line, half way", 5000, 3000, 0, 0, 0, 0, 4000, 4000, 7.001, 7, 1},
    {"straight line, beyond the maximum", 5000, 3000, 0, 0, 0, 0, 6000, 6000, 3, 3, 0},
    {"reverse rotation counts by its size", 5000, 3000, 0, 0, 0, 0, -4000, -4000, -7.001, 7, 1},
    {"knee test on the full speed, line on the rounded", 5000, 3000, 0, 0, 0, 0, 3000.0004, 3000.0,
     9, 9, 0},
    {"first line", 5000, 3000, 3500, 8, 4500, 6, 3250, 3250, 8.5, 8.5, 0},
    {"at the first break point", 5000, 3000, 3500, 8, 4500, 6, 3500, 3500, 8, 8, 0},
    {"second line", 5000, 3000, 3500, 8, 4500, 6, 4000, 4000, 7, 7, 0},
    {"at the second break point", 5000, 3000, 3500, 8, 4500, 6, 4500, 4500, 6.01, 6, 1},
    {"last line at the maximum speed", 5000, 3000, 3500, 8, 4500, 6, 5000, 5000, 5, 5, 0},
    {"last line beyond the maximum", 5000, 3000, 3500, 8, 4500, 6, 5500, 5500, 4, 4, 0},
    {"line of zero width allows its end torque", 3000, 3000, 0, 0, 0, 0, 3500, 3500, 5, 5, 0},
};

TEST(TorqueCurve, AllowedTorqueAndJudgement) {
  for (const CurveCase& c : kCases) {
    SCOPED_TRACE(c.name);
    MotorRecord& m = QTNMAIN::gCurMotor;
    m = MotorRecord{};
    m.BreakSpeed1 = c.break1;
    m.BreakTorque1 = c.torque1;
    m.BreakSpeed2 = c.break2;
    m.BreakTorque2 = c.torque2;
    MSIZCAL::gCalcRaw[33] = -1;
    // Half way on the straight line, 4000 r/min allows 9 - (9 - 5) * 1000 / 2000 = 7, so 7.001 is
    // over the curve.
    const int16_t over =
        MSIZCAL::CheckTorqueAtSpeed(c.maxSpeed, c.knee, 9, 5, c.testSpeed, c.torque, c.curveSpeed);
    EXPECT_DOUBLE_EQ(MSIZCAL::gCalcResults[33], c.allowed);
    EXPECT_EQ(over, c.over);
    EXPECT_EQ(MSIZCAL::gCalcRaw[33], -1);  // R only
  }
  // Resets the shared motor so that later tests start from a default record.
  QTNMAIN::gCurMotor = MotorRecord{};
}

}  // namespace
