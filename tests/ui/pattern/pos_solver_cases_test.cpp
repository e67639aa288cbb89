#include <gtest/gtest.h>

#include <cmath>

#include "runtime/fault.h"
#include "ui/pattern/pos_env.h"

namespace {

using editors::FocusTarget;
using editors::PosCol;
using QTNMAIN::gPosPattern;

class SolverCases : public testing_support::PosEnv {
 protected:
  // The row's time and acceleration as the cases read them.
  void Row(int16_t i, double T, double ta = 0) {
    gPosPattern.gPosTime[static_cast<std::size_t>(i)] = T;
    gPosPattern.gPosAccTime[static_cast<std::size_t>(i)] = ta;
  }
  void ExpectError(int n, PosCol focus, int16_t row) {
    ASSERT_FALSE(grid.Requests().empty());
    EXPECT_EQ(grid.LastFocus(), FocusTarget::Cell(focus, row));
    EXPECT_EQ(window.status, Err(n));
    grid.ClearRequests();
    window.status.clear();
  }
  std::vector<double> Ks() const {
    std::vector<double> k;
    for (const auto& t : solver.Trials()) k.push_back(t.K);
    return k;
  }
  std::vector<double> Ramps() const {
    std::vector<double> x;
    for (const auto& t : solver.Trials()) x.push_back(t.ramp);
    return x;
  }
};

TEST_F(SolverCases, EqualRampsFromTimeAndSpeed) {
  int16_t i = 2;
  double ts = 0.5, D = 100, v = 100, vp = 200, tsa = -7;
  Row(i, 1.5);
  // T - ts is exactly D / v: the ramps would be 0.
  EXPECT_EQ(solver.Pattern2(i, ts, D, v, tsa), 1);
  EXPECT_EQ(tsa, -7);
  ExpectError(201, PosCol::Dstan, 2);
  Row(i, 1.6);
  EXPECT_EQ(solver.Pattern2(i, ts, D, v, tsa), 0);
  EXPECT_DOUBLE_EQ(tsa, 0.1);

  // Case 8 with vp = 2v and D = v (T - ts): any ramp fits, a tenth is taken.
  Row(i, 1.75);
  ts = 0.25, D = 150;
  EXPECT_EQ(solver.Pattern8(i, ts, D, v, vp, tsa), 0);
  EXPECT_NEAR(tsa, 0.15, 1e-12);
  D = 160;  // the same speeds, another distance: no ramp fits
  EXPECT_EQ(solver.Pattern8(i, ts, D, v, vp, tsa), 1);
  ExpectError(125, PosCol::Send, 2);

  // Run-on: case 14 keeps a negative ramp when D > T v; case 20 needs a
  // change of speed.
  Row(i, 1);
  D = 150;
  EXPECT_EQ(solver.Pattern14(i, D, v, tsa), 0);
  EXPECT_DOUBLE_EQ(tsa, -1);
  D = 90;
  vp = 100;
  EXPECT_EQ(solver.Pattern20(i, D, v, vp, tsa), 1);
  ExpectError(202, PosCol::Send, 2);
  vp = 0;
  D = 40;  // from rest to 100 within 1 s covers at most 100 - 50 tsa
  EXPECT_EQ(solver.Pattern20(i, D, v, vp, tsa), 1);  // tsa 1.2 > T
  ExpectError(152, PosCol::Posi, 2);
}

TEST_F(SolverCases, SpeedFromTheTimes) {
  int16_t i = 0;
  double ts = 0.25, D = 100, td = 0.5, v0 = 0;
  // T - ts - (ta + td) / 2 rounds to 0: a triangle over ta.
  Row(i, 0.75, 0.5);
  EXPECT_EQ(solver.Pattern3(i, ts, D, td, v0), 0);
  EXPECT_DOUBLE_EQ(v0, 400);
  Row(i, 0.7, 0.5);
  EXPECT_EQ(solver.Pattern3(i, ts, D, td, v0), 1);
  ExpectError(151, PosCol::Dstan, 0);
  // ... and with no ramp at all that is a division by zero for the trap.
  td = 0;
  Row(i, 0.25, 0);
  EXPECT_THROW(solver.Pattern3(i, ts, D, td, v0), rt::RuntimeFault);

  // Case 9 fails on the time cell, case 15 and 21 when the ramp exceeds T.
  double vp = 200;
  td = 0.3;
  Row(i, 0.5, 0.3);
  ts = 0;
  EXPECT_EQ(solver.Pattern9(i, ts, D, td, vp, v0), 1);
  ExpectError(151, PosCol::Posi, 0);
  Row(i, 0.2, 0.3);
  EXPECT_EQ(solver.Pattern15(i, D, v0), 1);
  ExpectError(152, PosCol::Posi, 0);
  EXPECT_EQ(solver.Pattern21(i, D, vp, v0), 1);
  ExpectError(152, PosCol::Posi, 0);
}

TEST_F(SolverCases, SpeedUnitsOfTheResult) {
  // 120 per second from D / (T - ta / 2), in every unit and both systems.
  struct Case {
    int16_t system, unit;
    double shown;
  };
  for (const Case c :
       {Case{0, 0, 7200}, Case{0, 1, 120}, Case{0, 2, 7.2}, Case{0, 3, 0.12}, Case{0, 4, 7200},
        Case{2, 0, 7200}, Case{2, 2, 600}, Case{2, 3, 10}, Case{0, 7, 5}, Case{0, -1, 5}}) {
    Record(0, c.system);
    gPosPattern.gPosSpeedUnit = c.unit;
    int16_t i = 1;
    double D = 120, v0 = 5;
    Row(i, 1.0, 0);
    EXPECT_EQ(solver.Pattern15(i, D, v0), 0) << c.unit;
    EXPECT_DOUBLE_EQ(v0, c.shown) << c.system << " " << c.unit;
  }
}

TEST_F(SolverCases, TimeFromSpeedAndRamps) {
  int16_t i = 3;
  double ts = 0.02, D = 200, v = 300, td = 0.2, vp = 100, tf = -1;
  Row(i, 0, 0.2);
  EXPECT_EQ(solver.Pattern5(i, ts, D, v, td, tf), 0);
  EXPECT_DOUBLE_EQ(tf, 0.887);
  EXPECT_EQ(solver.Pattern11(i, ts, D, v, td, vp, tf), 0);
  EXPECT_DOUBLE_EQ(tf, 0.853);
  EXPECT_EQ(solver.Pattern17(i, D, v, tf), 0);
  EXPECT_DOUBLE_EQ(tf, 0.767);
  EXPECT_EQ(solver.Pattern23(i, D, v, vp, tf), 0);
  EXPECT_DOUBLE_EQ(tf, 0.733);
  D = 20;  // shorter than the ramps alone
  EXPECT_EQ(solver.Pattern5(i, ts, D, v, td, tf), 1);
  ExpectError(151, PosCol::Dstan, 3);
  EXPECT_EQ(solver.Pattern17(i, D, v, tf), 1);
  ExpectError(152, PosCol::Dstan, 3);
  EXPECT_DOUBLE_EQ(tf, 0.733);  // a failed case leaves its output
}

TEST_F(SolverCases, FactorRule) {
  int16_t i = 4;
  double ts = 0.02, D = 90, v = 10, tsa = 0, tf = 0;
  EXPECT_EQ(solver.Pattern6(i, ts, D, v, tsa, tf), 0);
  EXPECT_DOUBLE_EQ(tsa, 1);
  EXPECT_DOUBLE_EQ(tf, QTNMAIN::Round3(10 + ts));  // tc = 8
  EXPECT_EQ(solver.Trials().size(), 1u);
  // The other situations: a tenth (run-on: 2/19) of the motion per ramp.
  double vp = 20;
  EXPECT_EQ(solver.Pattern12(i, ts, D, v, vp, tsa, tf), 0);
  EXPECT_DOUBLE_EQ(tsa, 180.0 / 200);
  EXPECT_EQ(solver.Pattern18(i, ts, D, v, tsa, tf), 0);
  EXPECT_NEAR(tsa, 90.0 / 10 * 2 / 19, 1e-12);
  EXPECT_EQ(solver.Pattern24(i, ts, D, v, vp, tsa, tf), 0);
  EXPECT_NEAR(tsa, 180.0 / 210, 1e-12);

  // A negative speed never leaves a constant part: K falls through its 37
  // values and the step is gone.
  v = -10;
  EXPECT_EQ(solver.Pattern6(i, ts, D, v, tsa, tf), 1);
  ExpectError(204, PosCol::Dstan, 4);
  ASSERT_EQ(solver.Trials().size(), 37u);
  EXPECT_DOUBLE_EQ(Ks()[9], 0.1);
  EXPECT_DOUBLE_EQ(Ks()[10], 0.09);
  EXPECT_DOUBLE_EQ(Ks().back(), 0.0001);
  EXPECT_DOUBLE_EQ(tsa, -0.0001);  // the last trial stays
}

TEST_F(SolverCases, SearchOneFromRest) {
  int16_t i = 0;
  double ts = 0.02, D = 100, N0 = 3000, tsa = 0, v0 = 0;
  gPosPattern.gPosSpeedUnit = 0;
  Row(i, 0.5);
  EXPECT_EQ(solver.Pattern4(i, ts, D, N0, tsa, v0), 0);
  EXPECT_EQ(Ramps(), (std::vector<double>{0.28, 0.258, 0.23}));
  EXPECT_DOUBLE_EQ(Ks().back(), 0.8);
  EXPECT_DOUBLE_EQ(tsa, 0.23);
  EXPECT_DOUBLE_EQ(v0, 24000);  // 400 mm/s

  // Even the motor bound is too slow: K rises above 1.
  D = 300;
  gPosPattern.gPosSpeedUnit = 1;
  EXPECT_EQ(solver.Pattern4(i, ts, D, N0, tsa, v0), 0);
  EXPECT_EQ(Ks(), (std::vector<double>{1, 1.1, 1.2, 1.3}));
  EXPECT_DOUBLE_EQ(tsa, 0.018);
  EXPECT_DOUBLE_EQ(v0, 650);

  // A distance so short that every speed is too fast: 204 at trial 37.
  D = 0.0001;
  EXPECT_EQ(solver.Pattern4(i, ts, D, N0, tsa, v0), 1);
  ExpectError(204, PosCol::Dstan, 0);
  EXPECT_EQ(solver.Trials().size(), 37u);
  EXPECT_DOUBLE_EQ(Ks().back(), 0.0001);

  // The time must exceed the settling time.
  ts = 0.5;
  EXPECT_EQ(solver.Pattern4(i, ts, D, N0, tsa, v0), 1);
  ExpectError(203, PosCol::Posi, 0);
}

TEST_F(SolverCases, SearchFromThePreviousSpeed) {
  int16_t i = 5;
  double ts = 0.02, D = 100, vp = 200, N0 = 3000, tsa = 0, v0 = 0;
  Row(i, 0.6);
  EXPECT_EQ(solver.Pattern10(i, ts, D, vp, N0, tsa, v0), 0);
  EXPECT_EQ(Ramps(), (std::vector<double>{0.475, 0.46, 0.44, 0.412, 0.37, 0.3, 0.16}));
  EXPECT_DOUBLE_EQ(Ks().back(), 0.4);
  EXPECT_DOUBLE_EQ(tsa, 0.16);
  EXPECT_DOUBLE_EQ(v0, 200);
  Row(i, 0.02);
  EXPECT_EQ(solver.Pattern10(i, ts, D, vp, N0, tsa, v0), 1);
  ExpectError(203, PosCol::Posi, 5);

  // Run-on after run-on: the opening trial lowers K, the loop finds 450/s.
  Row(i, 0.3);
  EXPECT_EQ(solver.Pattern22(i, ts, D, vp, N0, tsa, v0), 0);
  EXPECT_EQ(Ramps(), (std::vector<double>{0.333, 0.28}));
  EXPECT_DOUBLE_EQ(tsa, 0.28);
  EXPECT_DOUBLE_EQ(v0, 450);
  // From rest, running on: one ramp within T.
  Row(i, 0.5);
  EXPECT_EQ(solver.Pattern16(i, D, N0, tsa, v0), 0);
  EXPECT_EQ(Ramps(), (std::vector<double>{0.6, 0.556, 0.5}));
  EXPECT_DOUBLE_EQ(tsa, 0.5);
  EXPECT_DOUBLE_EQ(v0, 400);
  // Search 4 from a standstill divides by vp.
  vp = 0;
  EXPECT_THROW(solver.Pattern22(i, ts, D, vp, N0, tsa, v0), rt::RuntimeFault);
}

TEST_F(SolverCases, SearchThreeWalksOneWayWhenTheRampGrowsAsKFalls) {
  int16_t i = 1;
  double ts = 0.02, D = 10, vp = 210, N0 = 3000, tsa = 0, v0 = 0;
  Row(i, 0.6);
  // Coming in at 210/s over a short distance: a lower speed makes the ramps
  // longer at first, so the search only lowers K from trial 2 on.
  ASSERT_EQ(solver.Pattern10(i, ts, D, vp, N0, tsa, v0), 0);
  const auto x = Ramps();
  ASSERT_GE(x.size(), 3u);
  EXPECT_GT(x[1], x[0]);
  EXPECT_DOUBLE_EQ(Ks().back(), 0.03);
  EXPECT_DOUBLE_EQ(tsa, 0.014);
  EXPECT_DOUBLE_EQ(v0, 15);
  // The profile: from vp to v0 in tsa, constant, down to rest in tsa.
  const double tc = 0.6 - ts - 2 * tsa;
  EXPECT_NEAR((vp + v0) / 2 * tsa + v0 * tc + v0 / 2 * tsa, D, 0.0005 * (vp + v0));

  // At 200/s the falling K meets vp = 2 K Vmax exactly and the halved step
  // runs out there: the search fails with its own error, not a fault.
  vp = 200;
  EXPECT_EQ(solver.Pattern10(i, ts, D, vp, N0, tsa, v0), 1);
  ExpectError(204, PosCol::Dstan, 1);

  // From 1200/s no ramp fits: rising K never gets there, 204 after every
  // trial.
  vp = 1200;
  D = 100;
  EXPECT_EQ(solver.Pattern10(i, ts, D, vp, N0, tsa, v0), 1);
  ExpectError(204, PosCol::Dstan, 1);
  EXPECT_EQ(solver.Trials().size(), 10000u);
}

}  // namespace
