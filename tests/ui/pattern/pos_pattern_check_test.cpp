/*
 * Table-driven tests of solver.PatternCheck, the check that runs after a solve over the rows held
 * in gPosPattern and the grid's cells. Each test lists Case entries, and Run plays them through in
 * order: it resets the fixture, lets the case's lambda write its rows through Moving and StopRow,
 * calls PatternCheck, and compares the result with the expected error. On a failure it also
 * compares the status text, the last focus target and whether a beep was heard. A passing case
 * must leave no grid requests at all.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ui/pattern/pos_env.h"

namespace {

using editors::FocusTarget;
using editors::kColorComputed;
using editors::PosBox;
using editors::PosCol;
using QTNMAIN::gPosPattern;

// The check runs on solved values; the rows here are set up as a solve
// leaves them, with computed speeds unless a case says otherwise.
class PatternCheck : public testing_support::PosEnv {
 public:
  // The case tables build their rows through these.
  using PosEnv::grid;
  using PosEnv::Record;
  using PosEnv::SetSpeedUnit;

  // Writes a moving row: the distance as Dstan cell text formatted "####0.000" plus the numeric
  // arrays, time 1 and a 0.1 acceleration. A run-on row gets deceleration 0 and row flag 1 because
  // it does not stop. The speed colour is computed, so no entered-speed fit is checked unless a
  // case changes it.
  void Moving(int row, double dist, bool runOn = false, double speed = 200) {
    auto k = static_cast<std::size_t>(row);
    grid.SetCellText(PosCol::Dstan, row, rt::Format(dist, "####0.000"));
    gPosPattern.gPosDist[k] = dist;
    gPosPattern.gPosTime[k] = 1;
    gPosPattern.gPosSpeed[k] = speed;
    gPosPattern.gPosSpeedColor[k] = kColorComputed;
    gPosPattern.gPosAccTime[k] = 0.1;
    gPosPattern.gPosDecTime[k] = runOn ? 0 : 0.1;
    gPosPattern.gPosRowFlag[k] = runOn ? 1 : 0;
  }
  // A stop row is only a zero distance text and a dwell; gPosDist is not written here.
  void StopRow(int row, double dwell) {
    grid.SetCellText(PosCol::Dstan, row, "      0.000");
    gPosPattern.gPosDwell[static_cast<std::size_t>(row)] = dwell;
  }

  // error 0 means the pattern must pass; focus and beep are then ignored.
  struct Case {
    const char* what;
    std::function<void(PatternCheck&)> rows;
    int error;  // 0: passes
    FocusTarget focus;
    bool beep = true;
  };
  void Run(const Case& c) {
    SCOPED_TRACE(c.what);
    // All cases share one fixture object, so SetUp is called again for each case; without it the
    // rows of the case before would remain.
    SetUp();
    c.rows(*this);
    const bool passed = solver.PatternCheck();
    // PatternCheck's result must agree with the table: true exactly when no error is expected.
    EXPECT_EQ(passed, c.error == 0);
    if (c.error == 0) {
      EXPECT_TRUE(grid.Requests().empty());
      return;
    }
    EXPECT_EQ(window.status, Err(c.error));
    EXPECT_EQ(grid.LastFocus(), c.focus);
    EXPECT_EQ(grid.BeepCount() > 0, c.beep);
  }
};

TEST_F(PatternCheck, ShapeOfThePattern) {
  const auto dstan = [](int r) { return FocusTarget::Cell(PosCol::Dstan, r); };
  // These cases show that the pattern ends at the first row with an empty distance. Any move after
  // that gap fails at that row, and a final run-on row fails on its Chang box.
  const std::vector<Case> cases = {
      {"empty pattern", [](PatternCheck&) {}, 122, dstan(0)},
      {"stop rows, then an empty row",
       [](PatternCheck& t) {
         t.StopRow(0, 1);
         t.StopRow(1, 1);
       },
       122, dstan(2)},
      {"a move after the first empty row",
       [](PatternCheck& t) {
         t.Moving(0, 100);
         t.Moving(1, -100);
         t.Moving(3, 50);
       },
       123, dstan(3)},
      {"the last row runs on",
       [](PatternCheck& t) {
         t.Moving(0, 100);
         t.Moving(1, 100, true);
       },
       120, FocusTarget::Box(PosBox::Chang, 1)},
      {"a stop row with its dwell is part of the pattern",
       [](PatternCheck& t) {
         t.Moving(0, 100);
         t.StopRow(1, 0.5);
         t.Moving(2, -100);
       },
       0,
       {}},
      {"an empty distance with a dwell",
       [](PatternCheck& t) {
         t.Moving(0, 100);
         // Only the dwell is set and row 1 has no distance text, so it still ends the pattern.
         gPosPattern.gPosDwell[1] = 0.5;
       },
       122, dstan(1)},
      {"a run-on row without distance",
       [](PatternCheck& t) {
         t.Moving(0, 100);
         gPosPattern.gPosRowFlag[1] = 1;
       },
       122, dstan(1)},
  };
  for (const Case& c : cases) Run(c);
}

TEST_F(PatternCheck, AnEmptyRowNineEndsThePatternLikeAnyOther) {
  const std::vector<Case> cases = {
      {"nine stop rows and no move",
       [](PatternCheck& t) {
         for (int r = 0; r < 9; ++r) t.StopRow(r, 1);
       },
       122, FocusTarget::Cell(PosCol::Dstan, 9)},
      {"row 8 runs on into the empty row 9",
       [](PatternCheck& t) {
         // Row 5 runs on into a move and is accepted; only row 8, which runs on into the empty row
         // 9, is reported.
         for (int r = 0; r < 9; ++r) t.Moving(r, 10, r == 8 || r == 5);
       },
       120, FocusTarget::Box(PosBox::Chang, 8)},
      {"nine moves",
       [](PatternCheck& t) {
         for (int r = 0; r < 9; ++r) t.Moving(r, 10, r == 5);
       },
       0,
       {}},
      {"ten stop rows",
       [](PatternCheck& t) {
         // With ten stop rows there is no empty row, and the error still focuses row 9's distance
         // cell.
         for (int r = 0; r < 10; ++r) t.StopRow(r, 1);
       },
       122, FocusTarget::Cell(PosCol::Dstan, 9)},
      {"ten moves, the last running on",
       [](PatternCheck& t) {
         for (int r = 0; r < 10; ++r) t.Moving(r, 10, r == 9);
       },
       120, FocusTarget::Box(PosBox::Chang, 9)},
      {"ten moves",
       [](PatternCheck& t) {
         for (int r = 0; r < 10; ++r) t.Moving(r, 10, r == 3);
       },
       0,
       {}},
  };
  for (const Case& c : cases) Run(c);
}

TEST_F(PatternCheck, RangesAndSpeeds) {
  const auto posi = FocusTarget::Cell(PosCol::Posi, 1);
  const auto send = FocusTarget::Cell(PosCol::Send, 1);
  const std::vector<Case> cases = {
      {"time above 999.999",
       [](PatternCheck& t) {
         t.Moving(0, 100);
         t.Moving(1, 100);
         gPosPattern.gPosTime[1] = 1000;
       },
       134, posi},
      {"speed above the unit's largest (mm/s)",
       [](PatternCheck& t) {
         // Speed 10000 is above the mm/s limit for the default system.
         t.Moving(0, 100);
         t.Moving(1, 100, false, 10000);
       },
       135, send},
      {"inch m/s... ft/s limit",
       [](PatternCheck& t) {
         t.Record(0, 2);
         t.SetSpeedUnit(3);
         // 32.808 is the ft/s limit that LimitsFor(2) gives for code 3, so row 0 passes and row 1
         // at 32.809 fails.
         t.Moving(0, 100, false, 32.808);
         t.Moving(1, 100, false, 32.809);
       },
       135, send},
      {"kind 4 takes 9999999.999 in any unit",
       [](PatternCheck& t) {
         t.Record(4, 0);
         t.SetSpeedUnit(0);
         // The speed list index is set to 3 separately from the unit; kind 4's limit does not
         // depend on it.
         t.grid.SetSpeedListIndex(3);
         t.Moving(0, 100, false, 9999999.999);
       },
       0,
       {}},
      {"kind 4 refuses more",
       [](PatternCheck& t) {
         t.Record(4, 0);
         t.SetSpeedUnit(0);
         t.Moving(0, 100);
         t.Moving(1, 100, false, 10000000);
       },
       135, send},
      {"speed 0 names its unit, without a beep",
       [](PatternCheck& t) {
         // Speed 0 is caught with its own error and no beep (beep false in the table).
         t.SetSpeedUnit(2);
         t.Moving(0, 100);
         t.Moving(1, 100, false, 0);
       },
       265, send, false},
      {"speed 0 in kind 4",
       [](PatternCheck& t) {
         t.Record(4, 0);
         t.SetSpeedUnit(0);
         t.Moving(0, 100);
         t.Moving(1, 100, false, 0);
       },
       267, send, false},
      {"an entered speed that does not fit its times",
       [](PatternCheck& t) {
         t.Moving(0, 100);
         t.Moving(1, 100);
         // Once the speed is marked as entered, the check tests whether it fits the time. 100 mm
         // at 200 mm/s with 0.1 s ramps and 0.02 s settling needs 0.1 + 0.4 + 0.1 + 0.02 = 0.62 s,
         // not the row's 1 s.
         gPosPattern.gPosSpeedColor[1] = editors::kColorEntered;
       },
       139, posi},
      {"an entered speed that fits",
       [](PatternCheck& t) {
         t.Moving(0, 100);
         // 100 mm at 125 mm/s with 0.1 s ramps and 0.02 s settling: 0.92 s.
         t.Moving(1, 100, false, 125);
         gPosPattern.gPosTime[1] = 0.92;
         gPosPattern.gPosSpeedColor[1] = editors::kColorEntered;
       },
       0,
       {}},
  };
  for (const Case& c : cases) Run(c);
}

// A run-on row followed by a move of the opposite sign fails on the next row's distance cell.
// Checking goes on after that, so a later range error replaces both the status and the focus.
TEST_F(PatternCheck, DirectionErrorsDoNotEndTheCheck) {
  const std::vector<Case> cases = {
      {"negative to positive across a run-on row",
       [](PatternCheck& t) {
         t.Moving(0, -10, true);
         t.Moving(1, 20);
         t.Moving(2, 30);
       },
       140, FocusTarget::Cell(PosCol::Dstan, 1)},
      {"positive to negative",
       [](PatternCheck& t) {
         t.Moving(0, 10, true);
         t.Moving(1, -20);
       },
       141, FocusTarget::Cell(PosCol::Dstan, 1)},
      {"a later error replaces the text and the focus",
       [](PatternCheck& t) {
         t.Moving(0, -10, true);
         t.Moving(1, 20);
         t.Moving(2, 30);
         gPosPattern.gPosTime[2] = 1000;
       },
       134, FocusTarget::Cell(PosCol::Posi, 2)},
      {"a turn without run-on is a new move",
       [](PatternCheck& t) {
         // Row 0 does not run on, so row 1 starts a new move and its change of direction is
         // allowed.
         t.Moving(0, -10);
         t.Moving(1, 20);
       },
       0,
       {}},
  };
  for (const Case& c : cases) Run(c);
}

}  // namespace
