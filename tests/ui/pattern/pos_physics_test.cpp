// An independent check of what the solver hands to the sizing calculation.
// For every moving row of a solved pattern the values shown in the cells (the
// texts that OK stores) describe a speed profile: from the start speed (0, or
// the previous row's speed after a run-on row) to the feed speed in the
// acceleration time, constant, then down to rest in the deceleration time and
// still for the settling time. Its area must be the row's distance and its
// parts must add up to the row's time, within the three-decimal rounding of
// the shown values. Nothing here uses the solver's formulas.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <set>

#include "ui/pattern/pos_env.h"

namespace {

using editors::PosCol;
using editors::PosSolver;
using QTNMAIN::gPosPattern;

// Length units per second of one shown unit: mm/min, mm/s, m/min, m/s and
// the kind's own unit per minute (inch, in/s, ft/min, ft/s in the inch
// system, where a "big" unit is 12 small ones).
double UnitPerSecond(int16_t unit, bool inch) {
  const double big = inch ? 12 : 1000;
  switch (unit) {
    case 1:
      return 1;
    case 2:
      return big / 60;
    case 3:
      return big;
    default:
      return 1.0 / 60;
  }
}

class SolvedPhysics : public testing_support::PosEnv {
 protected:
  struct Profile {
    double D, T, v, vs, ta, td, ts;
    bool runOn;
  };

  Profile RowProfile(int row, bool inch) const {
    const double f = UnitPerSecond(gPosPattern.gPosSpeedUnit, inch);
    const bool runOn = gPosPattern.gPosRowFlag[static_cast<std::size_t>(row)] == 1;
    const bool after = row > 0 && gPosPattern.gPosRowFlag[static_cast<std::size_t>(row - 1)] == 1;
    Profile p{};
    p.runOn = runOn;
    p.D = std::fabs(Num(PosCol::Dstan, row));
    p.T = Num(PosCol::Posi, row);
    p.v = Num(PosCol::Send, row) * f;
    p.vs = after ? Num(PosCol::Send, row - 1) * f : 0;
    p.ta = Num(PosCol::Up, row);
    p.td = runOn ? 0 : Num(PosCol::Down, row);
    p.ts = runOn ? 0 : gPosPattern.gSettleTime;
    return p;
  }

  // Checks every moving row; returns how many it checked.
  int CheckPhysics(bool inch, const std::string& label) {
    const double hv = 0.0005 * UnitPerSecond(gPosPattern.gPosSpeedUnit, inch);
    const double ht = 0.0005;
    int checked = 0;
    for (int row = 0; row < 10; ++row) {
      if (Num(PosCol::Dstan, row) == 0) continue;
      const Profile p = RowProfile(row, inch);
      SCOPED_TRACE(label + " row " + std::to_string(row));
      ++checked;
      EXPECT_GT(p.ta, 0);
      EXPECT_TRUE(p.runOn || p.td > 0);
      // The constant part from the time, and the area of the whole profile.
      const double tcTime = p.T - p.ta - p.td - p.ts;
      const double area = (p.vs + p.v) / 2 * p.ta + p.v * tcTime + p.v / 2 * p.td;
      // How far three-decimal rounding of T, ta, td, v and vs can move it.
      const double tolD = std::fabs(p.ta / 2 + tcTime + p.td / 2) * hv +
                          std::fabs(p.vs - p.v) / 2 * ht + std::fabs(p.v) / 2 * ht +
                          std::fabs(p.v) * ht + p.ta / 2 * (p.vs != 0 ? hv : 0) + 1e-9;
      EXPECT_NEAR(area, p.D, tolD);
      // The constant part from the distance, and the sum of the parts.
      const double tcDist = (p.D - (p.vs + p.v) / 2 * p.ta - p.v / 2 * p.td) / p.v;
      const double tolT = tolD / std::fabs(p.v);
      EXPECT_NEAR(p.ta + tcDist + p.td + p.ts, p.T, tolT);
      EXPECT_GE(tcDist, -tolT);
    }
    return checked;
  }
};

struct Pattern {
  const char* what;
  int16_t system, unit;
  std::vector<testing_support::PosRow> rows;
};

TEST_F(SolvedPhysics, EveryRowSituationAndEveryGivenKind) {
  const std::vector<Pattern> patterns = {
      {"from rest to rest, k = 2 to 6",
       0,
       1,
       {{"100", "0.5", "", "", "", "0.2"},
        {"-150", "", "300", "", "", ""},
        {"80", "0.6", "250", "", "", ""},
        {"-80", "0.7", "", "0.2", "0.15", ""},
        {"60", "", "200", "0.1", "0.12", "0.1"},
        {"-60", "0.5", "240", "0.1", "0.1", ""}}},
      {"run-on rows from rest and from speed",
       0,
       0,
       {{"40", "0.3", "", "", "", "", true},
        {"120", "0.6", "", "", "", ""},
        {"50", "", "15000", "", "", "", true},
        {"90", "", "24000", "", "", "", true},
        {"70", "", "9000", "", "", ""},
        {"30", "0.25", "12000", "", "", "", true},
        {"45", "0.3", "", "0.1", "", "", true},
        {"20", "0.4", "", "0.05", "0.1", ""}}},
      {"stop rows and the m/min unit",
       0,
       2,
       {{"200", "0.9", "", "", "", "0.5"},
        {"0.000", "", "", "", "", "1"},
        {"-200", "", "15", "", "", ""},
        {"100", "0.8", "9", "", "", "", true},
        {"100", "0.5", "", "", "", "", true},
        {"100", "0.6", "12", "", "", ""},
        {"60", "0.4", "12", "", "", "", true},
        {"70", "0.25", "18", "", "", "", true},
        {"50", "0.4", "", "0.1", "0.1", ""}}},
      {"inch rows in ft/s",
       2,
       3,
       {{"4", "0.5", "", "", "", ""},
        {"-4", "", "1.5", "", "", "0.2"},
        {"6", "0.7", "", "", "", "", true},
        {"2", "", "2", "", "", ""}}},
  };
  std::set<int> cases;
  for (const Pattern& p : patterns) {
    SetUp();
    Record(0, p.system);
    SetTravel(10);
    SetSpeedUnit(p.unit);
    for (std::size_t r = 0; r < p.rows.size(); ++r) Type(static_cast<int>(r), p.rows[r]);
    ASSERT_EQ(solver.Calculate(), PosSolver::Outcome::Passed) << p.what << ": " << window.status;
    EXPECT_GT(CheckPhysics(p.system == 2, p.what), 0);
    for (const auto& c : solver.CaseLog()) cases.insert(c.number);
  }
  // Every row situation passed through the searches and the factor rule.
  for (int g = 0; g < 4; ++g)
    for (int k : {2, 3, 4, 5, 6}) EXPECT_TRUE(cases.count(6 * g + k)) << "case " << 6 * g + k;
}

// Random patterns drawn from true profiles; the user types some of each
// row's values. Every pattern that the solver passes must be physical.
TEST_F(SolvedPhysics, RandomPatterns) {
  std::mt19937 rng(20240611);
  auto uni = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  auto text = [](double v) { return rt::Format(v, "0.000"); };
  int passed = 0, rowsChecked = 0, trapped = 0;
  std::set<int> cases;
  const int kPatterns = 600;
  for (int n = 0; n < kPatterns; ++n) {
    SetUp();
    const bool inch = pick(4) == 0;
    Record(0, inch ? 2 : 0);
    SetTravel(uni(5, 20));
    SetSpeedUnit(static_cast<int16_t>(pick(4)));
    gPosPattern.gSettleTime = QTNMAIN::Round3(uni(0, 0.05));
    const bool accelMode = pick(6) == 0;
    accel.SetOn(accelMode);
    MSIZCAL::gCalcInputs[155] = uni(500, 20000);
    const double f = UnitPerSecond(gPosPattern.gPosSpeedUnit, inch);
    const double len = inch ? 1 / 25.4 : 1;  // mm to the row's length unit
    const int rows = 1 + pick(6);
    double vPrev = 0;
    bool prevRunOn = false, prevPrevRunOn = false;
    double sign = 1;
    for (int r = 0; r < rows; ++r) {
      testing_support::PosRow row;
      const bool last = r == rows - 1;
      if (!prevRunOn && !last && pick(8) == 0) {
        row.dist = "0.000";
        row.dwell = text(uni(0.1, 1));
        Type(r, row);
        prevPrevRunOn = prevRunOn;
        prevRunOn = false;
        vPrev = 0;
        continue;
      }
      row.runOn = !last && !(prevRunOn && prevPrevRunOn) && pick(3) == 0;
      if (!prevRunOn && pick(2) == 0) sign = -sign;
      const double vs = prevRunOn ? vPrev : 0;
      const double v = uni(20, 800) * len;
      const double ta = uni(0.02, 0.3), td = row.runOn ? 0 : uni(0.02, 0.3);
      const double tc = uni(0, 0.8);
      const double ts = row.runOn ? 0 : gPosPattern.gSettleTime;
      const double D = (vs + v) / 2 * ta + v * tc + v / 2 * td;
      const double T = ta + tc + td + ts;
      row.dist = text(sign * D);
      const int given = pick(6);  // T; v; T v; T ramps; v ramps; all
      const bool giveT = given != 1 && given != 4;
      const bool giveV = given == 1 || given == 2 || given == 4 || given == 5 || accelMode;
      const bool giveRamps = given >= 3 && !accelMode;
      if (giveT) row.time = text(T);
      if (giveV) row.speed = text(v / f);
      if (giveRamps) {
        row.acc = text(ta);
        if (!row.runOn) row.dec = text(given == 5 ? td : ta);
      }
      if (!row.runOn && pick(2) == 0) row.dwell = text(uni(0, 0.5));
      Type(r, row);
      prevPrevRunOn = prevRunOn;
      prevRunOn = row.runOn;
      vPrev = v;
    }
    const PosSolver::Outcome o = solver.Calculate();
    if (o == PosSolver::Outcome::Trapped) ++trapped;
    if (o != PosSolver::Outcome::Passed) continue;
    ++passed;
    rowsChecked += CheckPhysics(inch, "pattern " + std::to_string(n));
    for (const auto& c : solver.CaseLog()) cases.insert(c.number);
  }
  std::printf("%d of %d patterns passed, %d rows checked, %zu cases seen, %d trapped\n", passed,
              kPatterns, rowsChecked, cases.size(), trapped);
  EXPECT_GT(passed, kPatterns / 3);
  EXPECT_EQ(trapped, 0);
}

}  // namespace
