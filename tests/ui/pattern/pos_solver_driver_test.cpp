#include <gtest/gtest.h>

#include "services/lang_texts.h"
#include "ui/pattern/pos_env.h"

namespace {

using editors::FocusTarget;
using editors::GridRequest;
using editors::kColorComputed;
using editors::kColorEntered;
using editors::PosBox;
using editors::PosCol;
using editors::PosSolver;
using QTNMAIN::gPosPattern;
using Outcome = PosSolver::Outcome;

class SolverDriver : public testing_support::PosEnv {
 protected:
  double Acc(int r) const { return gPosPattern.gPosAccTime[static_cast<std::size_t>(r)]; }
  double Dec(int r) const { return gPosPattern.gPosDecTime[static_cast<std::size_t>(r)]; }
  double Speed(int r) const { return gPosPattern.gPosSpeed[static_cast<std::size_t>(r)]; }
  double Time(int r) const { return gPosPattern.gPosTime[static_cast<std::size_t>(r)]; }
  int32_t Back(PosCol c, int r) const { return grid.Cell(c, r).backColour; }
  bool CaseRan(int16_t row, int number) const {
    for (const auto& c : solver.CaseLog())
      if (c.row == row && c.number == number) return true;
    return false;
  }
  int StatusCount() const {
    int n = 0;
    for (const auto& r : grid.Requests())
      if (r.kind == GridRequest::Kind::Status) ++n;
    return n;
  }
  // A failed run: the error shown, the graph cleared, the pattern not done.
  void ExpectFailed(Outcome o, int error) {
    EXPECT_EQ(o, Outcome::Failed);
    EXPECT_EQ(window.status, Err(error));
    EXPECT_EQ(gPosPattern.gPosCalcDone, 0);
    EXPECT_FALSE(grid.GraphButtonEnabled());
    EXPECT_EQ(grid.ErrFocusLock(), 1);
    EXPECT_EQ(grid.Requests().back().kind, GridRequest::Kind::ClearGraph);
  }
};

TEST_F(SolverDriver, TimeOnlyGivesEqualRampsAndTheSpeedFromTheTimes) {
  Type(0, {"100", "0.5", "", "", "", ""});
  const MechRecord before = *QTNMAIN::CurrentRecord();
  EXPECT_EQ(solver.Calculate(), Outcome::Passed);
  // Only the editor's OK writes the record.
  const MechRecord& after = *QTNMAIN::CurrentRecord();
  EXPECT_EQ(after.PosSpeed, before.PosSpeed);
  EXPECT_EQ(after.PosAccTime, before.PosAccTime);
  EXPECT_EQ(after.PosSpeedColor, before.PosSpeedColor);
  EXPECT_EQ(after.PosPatternDone, before.PosPatternDone);
  // The search finds 400 mm/s with ramps of 0.23 s; k = 3 then takes the
  // speed again from the time and the ramps.
  EXPECT_TRUE(CaseRan(0, 4));
  EXPECT_TRUE(CaseRan(0, 3));
  EXPECT_DOUBLE_EQ(Acc(0), 0.23);
  EXPECT_DOUBLE_EQ(Dec(0), Acc(0));
  EXPECT_LE(Acc(0), (0.5 - 0.02) / 2);
  EXPECT_DOUBLE_EQ(Speed(0), 400);
  EXPECT_EQ(grid.CellText(PosCol::Send, 0), "   400.000");
  EXPECT_EQ(grid.CellText(PosCol::Up, 0), "  0.230");
  EXPECT_EQ(grid.CellText(PosCol::Down, 0), "  0.230");
  EXPECT_EQ(grid.CellText(PosCol::Dwell, 0), "  0.000");  // an empty dwell shows 0
  EXPECT_EQ(gPosPattern.gPosDwell[0], 0);
  for (PosCol c : {PosCol::Send, PosCol::Up, PosCol::Down}) EXPECT_EQ(Back(c, 0), kColorComputed);
  EXPECT_EQ(gPosPattern.gPosSpeedColor[0], kColorComputed);
  EXPECT_EQ(Back(PosCol::Posi, 0), kColorEntered);
  EXPECT_EQ(gPosPattern.gPosCalcDone, 1);
  EXPECT_TRUE(grid.GraphButtonEnabled());
  EXPECT_EQ(grid.ErrFocusLock(), 0);
  EXPECT_EQ(window.status, "");
  EXPECT_EQ(window.statusBack, rt::kSysButtonFace);
}

TEST_F(SolverDriver, FullyEnteredRowsStayWhiteOnlyWhenConsistent) {
  // 400 mm/s with ramps of 0.23 s and 0.02 s settling covers 100 mm in 0.5 s.
  Type(0, {"100", "0.5", "400", "0.23", "0.23", "0.1"});
  Type(1, {"-100", "0.6", "400", "0.23", "0.23", ""});
  EXPECT_EQ(solver.Calculate(), Outcome::Passed);
  for (PosCol c : {PosCol::Posi, PosCol::Send, PosCol::Up, PosCol::Down})
    EXPECT_EQ(Back(c, 0), kColorEntered);
  EXPECT_EQ(grid.CellText(PosCol::Send, 0), "400");  // untouched
  // Row 1 would take 0.5 s: its speed is solved again from 0.6 s.
  EXPECT_EQ(Back(PosCol::Send, 1), kColorComputed);
  EXPECT_DOUBLE_EQ(Speed(1), 285.714);
  EXPECT_TRUE(CaseRan(1, 3));
  EXPECT_EQ(Back(PosCol::Posi, 1), kColorEntered);
}

TEST_F(SolverDriver, RunOnRowsGoThroughTheirCasesWithTheirOwnRow) {
  Type(0, {"100", "0.5", "400", "", "", ""});
  Type(1, {"50", "0.4", "200", "", "", ""});
  Type(2, {"30", "0.2", "200", "", "", "", true});
  Type(3, {"30", "0.1", "400", "", "", "", true});
  Type(4, {"50", "0.2", "300", "", "", ""});
  ASSERT_EQ(solver.Calculate(), Outcome::Passed) << window.status;
  EXPECT_TRUE(CaseRan(0, 2));
  EXPECT_TRUE(CaseRan(1, 2));
  EXPECT_TRUE(CaseRan(2, 14));
  EXPECT_TRUE(CaseRan(3, 20));  // with row 3's time of 0.1 s
  EXPECT_TRUE(CaseRan(4, 8));
  EXPECT_DOUBLE_EQ(Acc(2), 0.1);
  EXPECT_DOUBLE_EQ(Acc(3), 0.1);
  EXPECT_DOUBLE_EQ(Acc(4), 0.04);
  // Run-on rows have no deceleration and no dwell of the solver's.
  for (int r : {2, 3}) {
    EXPECT_EQ(Dec(r), 0);
    EXPECT_EQ(grid.CellText(PosCol::Down, r), "");
    EXPECT_EQ(grid.CellText(PosCol::Dwell, r), "");
  }
}

TEST_F(SolverDriver, UnreadableCellsEndTheRunWithoutAMessage) {
  gPosPattern.gPosCalcDone = 1;
  grid.SetGraphButtonEnabled(true);
  grid.SetErrFocusLock(1);
  Type(0, {"100", "0.5", "", "", "", "0.3"});
  Type(1, {"1O0", "0.5", "", "", "", ""});
  EXPECT_EQ(solver.Calculate(), Outcome::EndedEarly);
  ASSERT_EQ(grid.Requests().size(), 2u);
  EXPECT_EQ(grid.Requests()[0].focus, FocusTarget::Cell(PosCol::Dstan, 1));
  EXPECT_EQ(grid.Requests()[1].focus, FocusTarget::CalcButton());
  EXPECT_EQ(StatusCount(), 0);
  EXPECT_EQ(gPosPattern.gPosCalcDone, 1);
  EXPECT_TRUE(grid.GraphButtonEnabled());
  EXPECT_EQ(grid.ErrFocusLock(), 0);
  EXPECT_EQ(gPosPattern.gPosDwell[0], 0.3);  // read before the end
  EXPECT_EQ(gPosPattern.gPosDist[1], 0);

  // A dwell of 0 is a value in a moving row, but a stop row needs one.
  struct Case {
    const char* dist;
    const char* dwell;
    bool ends;
  };
  for (const Case c :
       {Case{"0.000", "0", true}, Case{"0.000", "1000", true}, Case{"100", "0", false},
        Case{"100", "999.999", false}, Case{"0.000", "0.001", false}}) {
    grid.ClearRequests();
    Type(0, {"100", "0.5", "", "", "", ""});
    Type(1, {c.dist, "", "", "", "", c.dwell});
    gPosPattern.gPosDwell[1] = 7;
    const Outcome o = solver.Calculate();
    EXPECT_EQ(o == Outcome::EndedEarly, c.ends) << c.dist << " " << c.dwell;
    if (c.ends) {
      EXPECT_EQ(grid.Requests()[0].focus, FocusTarget::Cell(PosCol::Dwell, 1));
      EXPECT_EQ(gPosPattern.gPosDwell[1], 7);  // the former value stays
    }
  }
}

TEST_F(SolverDriver, StopsOfTheSolvingPass) {
  struct Case {
    const char* what;
    std::vector<testing_support::PosRow> rows;
    int error;
    std::optional<FocusTarget> focus;  // none: not moved
  };
  const std::vector<Case> cases = {
      {"neither time nor speed",
       {{"100", "", "", "0.1", "0.1", ""}},
       121,
       FocusTarget::Cell(PosCol::Posi, 0)},
      {"acceleration without deceleration",
       {{"100", "0.5", "", "0.1", "", ""}},
       124,
       FocusTarget::Cell(PosCol::Down, 0)},
      {"deceleration without acceleration",
       {{"100", "0.5", "", "", "0.1", ""}},
       124,
       FocusTarget::Cell(PosCol::Up, 0)},
      {"same speed after run-on",
       {{"50", "0.5", "200", "", "", "", true}, {"50", "0.5", "200", "", "", ""}},
       144,
       std::nullopt},
      {"stop row after run-on",
       {{"50", "0.5", "200", "", "", "", true}, {"0.000", "", "", "", "", "1"}},
       122,
       std::nullopt},
      // 1.0 - 0.2 < 0.5 + 0.5: the speed comes first, then the budget fails.
      {"ramps longer than the time",
       {{"100", "1.0", "", "0.5", "0.5", ""}},
       133,
       FocusTarget::Cell(PosCol::Posi, 0)},
      {"a case's own error",
       {{"100", "0.1", "", "", "", ""}},
       203,
       FocusTarget::Cell(PosCol::Posi, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    if (c.error == 133 || c.error == 203) gPosPattern.gSettleTime = 0.2;
    for (std::size_t r = 0; r < c.rows.size(); ++r) Type(static_cast<int>(r), c.rows[r]);
    ExpectFailed(solver.Calculate(), c.error);
    std::optional<FocusTarget> focus;
    for (const auto& q : grid.Requests())
      if (q.kind == GridRequest::Kind::Focus) focus = q.focus;
    EXPECT_EQ(focus, c.focus);
    EXPECT_GE(grid.BeepCount(), 1);
    // The speed of the failing row stays as k = 3 wrote it.
    if (c.error == 133) {
      EXPECT_DOUBLE_EQ(Speed(0), 333.333);
    }
  }
}

TEST_F(SolverDriver, ComputedCellsLeftWithoutPartnerName253And254) {
  Type(0, {"100", "", "400", "", "", ""});
  Computed(PosCol::Send, 0);
  ExpectFailed(solver.Calculate(), 253);
  EXPECT_EQ(grid.LastFocus(), FocusTarget::Cell(PosCol::Posi, 0));
  SetUp();
  Type(0, {"100", "0.5", "", "", "", ""});
  Computed(PosCol::Posi, 0);
  ExpectFailed(solver.Calculate(), 254);
  EXPECT_EQ(grid.LastFocus(), FocusTarget::Cell(PosCol::Send, 0));
}

TEST_F(SolverDriver, NoTravelPerRevolutionStopsTheSearch) {
  SetTravel(0.0004);  // rounds to 0
  Type(0, {"100", "0.5", "", "", "", ""});
  const Outcome o = solver.Calculate();
  EXPECT_EQ(o, Outcome::Failed);
  EXPECT_EQ(window.status, manager->Langs(2268));
  EXPECT_EQ(window.statusBack, rt::QBColor(12));
  EXPECT_FALSE(grid.LastFocus().has_value());
  EXPECT_EQ(grid.BeepCount(), 1);
}

TEST_F(SolverDriver, AccelerationModeTakesTheRampsFromTheAcceleration) {
  accel.SetOn(true);
  MSIZCAL::gCalcInputs[155] = 1000;
  // 0.2 mm/s at 1000 mm/s² rounds to no ramp at all.
  Type(0, {"100", "", "0.2", "", "", ""});
  ExpectFailed(solver.Calculate(), 204);
  EXPECT_EQ(grid.LastFocus(), FocusTarget::Cell(PosCol::Dstan, 0));
  // The speed is required.
  SetUp();
  accel.SetOn(true);
  Type(0, {"100", "0.5", "", "", "", ""});
  ExpectFailed(solver.Calculate(), 214);
  // 400 mm/s at 4000 mm/s²: 0.1 s each way; the cells show it, their states
  // stay as they were.
  SetUp();
  accel.SetOn(true);
  MSIZCAL::gCalcInputs[155] = 4000;
  Type(0, {"100", "", "400", "", "", ""});
  Computed(PosCol::Up, 0);
  Computed(PosCol::Down, 0);
  ASSERT_EQ(solver.Calculate(), Outcome::Passed) << window.status;
  EXPECT_DOUBLE_EQ(Acc(0), 0.1);
  EXPECT_DOUBLE_EQ(Dec(0), 0.1);
  EXPECT_EQ(grid.CellText(PosCol::Up, 0), "  0.100");
  EXPECT_DOUBLE_EQ(Time(0), 0.37);  // 100/400 + 0.1 + 0.02
}

// A solved pattern keeps the acceleration its ramps follow (none outside the
// mode): the main window calculates only while it shows that one. A run that
// fails leaves what the last solved pattern kept.
TEST_F(SolverDriver, APassedRunKeepsTheAccelerationItsRampsFollow) {
  accel.SetOn(true);
  MSIZCAL::gCalcInputs[155] = 4000;
  gPosPattern.gPosAccelSolved = 1500;
  Type(0, {"100", "0.5", "", "", "", ""});
  ExpectFailed(solver.Calculate(), 214);
  EXPECT_DOUBLE_EQ(gPosPattern.gPosAccelSolved, 1500);
  SetUp();
  accel.SetOn(true);
  MSIZCAL::gCalcInputs[155] = 4000;
  gPosPattern.gPosAccelSolved = 1500;
  Type(0, {"100", "", "400", "", "", ""});
  ASSERT_EQ(solver.Calculate(), Outcome::Passed) << window.status;
  EXPECT_DOUBLE_EQ(gPosPattern.gPosAccelSolved, 4000);
  SetUp();
  gPosPattern.gPosAccelSolved = 1500;
  Type(0, {"100", "0.5", "", "", "", ""});
  ASSERT_EQ(solver.Calculate(), Outcome::Passed) << window.status;
  EXPECT_DOUBLE_EQ(gPosPattern.gPosAccelSolved, 0);
}

TEST_F(SolverDriver, AccelerationModeInAnInchRecordDividesAMetricSpeed) {
  // 10 in/s is 254 mm/s; at 1000 mm/s² that takes 0.254 s, not 0.010 s.
  struct Case {
    int16_t kind, unit;
    double ramp;
  };
  for (const Case c :
       {Case{0, 1, 0.254}, Case{10, 1, 0.254}, Case{10, 4, 0.01}, Case{4, 0, 0.01}}) {
    SetUp();
    Record(c.kind, 2);
    SetTravel(10);
    SetSpeedUnit(c.unit);
    accel.SetOn(true);
    MSIZCAL::gCalcInputs[155] = 1000;
    const char* speed = c.unit == 1 ? "10" : "600";  // 10 per second either way
    Type(0, {"100", "", speed, "", "", ""});
    solver.Calculate();
    EXPECT_DOUBLE_EQ(Acc(0), c.ramp) << c.kind << " " << c.unit;
    EXPECT_DOUBLE_EQ(Dec(0), c.ramp) << c.kind << " " << c.unit;
  }
}

TEST_F(SolverDriver, OneRampEnteredAndTheOtherComputedBecomeEqual) {
  // Row 0 gives the run a ramp of 0.23 s; row 1 has its acceleration typed
  // and its deceleration left from an earlier run, row 2 the other way round.
  Type(0, {"100", "0.5", "400", "", "", ""});
  Type(1, {"-80", "", "400", "0.1", "0.7", ""});
  Computed(PosCol::Down, 1);
  Type(2, {"60", "", "300", "0.9", "0.15", ""});
  Computed(PosCol::Up, 2);
  ASSERT_EQ(solver.Calculate(), Outcome::Passed) << window.status;
  EXPECT_DOUBLE_EQ(Dec(1), 0.1);
  EXPECT_EQ(grid.CellText(PosCol::Down, 1), "  0.100");
  EXPECT_EQ(Back(PosCol::Down, 1), kColorComputed);
  EXPECT_DOUBLE_EQ(Acc(2), 0.15);
  EXPECT_EQ(Back(PosCol::Up, 2), kColorComputed);
  // And the times follow from those ramps (k = 5).
  EXPECT_DOUBLE_EQ(Time(1), QTNMAIN::Round3(80.0 / 400 + 0.1 + 0.02));
  EXPECT_DOUBLE_EQ(Time(2), QTNMAIN::Round3(60.0 / 300 + 0.15 + 0.02));

  // The first row of a run has no earlier ramp: without the rule it failed
  // with 143.
  SetUp();
  Type(0, {"100", "0.5", "400", "0.9", "0.23", ""});
  Computed(PosCol::Up, 0);
  ASSERT_EQ(solver.Calculate(), Outcome::Passed) << window.status;
  EXPECT_DOUBLE_EQ(Acc(0), 0.23);
}

TEST_F(SolverDriver, NegativeSpeedIsReportedAndTheRunGoesOn) {
  ui.caption = "Positioning pattern";
  Type(0, {"100", "0.5", "400", "", "", "", true});
  Type(1, {"10", "0.5", "", "0.2", "0.2", ""});
  EXPECT_EQ(solver.Calculate(), Outcome::Passed) << window.status;
  EXPECT_LT(Speed(1), 0);
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, QTNMAIN::GetMsgText(513) + "\n" + QTNMAIN::GetMsgText(514));
  EXPECT_EQ(ui.boxes[0].style & 0xFFFF, 64);
  EXPECT_EQ(ui.boxes[0].title, "Positioning pattern");
  EXPECT_FALSE(QTNMAIN::GetMsgText(513).empty());
}

TEST_F(SolverDriver, PassedRunTotalsThePatternTime) {
  QTNMAIN::gUserSettleTime = 0.3;
  Type(0, {"100", "1.0", "200", "", "", "0.5"});
  Type(1, {"-100", "2.0", "100", "", "", "0"});
  Type(2, {"0.000", "", "", "", "", "1.5"});
  ASSERT_EQ(solver.Calculate(), Outcome::Passed) << window.status;
  EXPECT_DOUBLE_EQ(QTNMAIN::gPatternTime, 5.0);
  EXPECT_EQ(QTNMAIN::gUserSettleTime, 0);
  EXPECT_FALSE(grid.GraphUnitListEnabled());  // the graph preview enables it
}

TEST_F(SolverDriver, RunTimeFaultEndsInTheTrap) {
  // Automatic output with a rated-speed entry outside 1 to 7.
  MechRecord& r = *QTNMAIN::CurrentRecord();
  r.OutPowerMode = 1;
  r.MotorCode = 1;
  gPosPattern.gPosCalcDone = 1;
  Type(0, {"100", "0.5", "", "", "", ""});
  EXPECT_EQ(solver.Calculate(), PosSolver::Outcome::Trapped);
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, QTNMAIN::GetMsgText(452));
  EXPECT_EQ(ui.boxes[0].title, QTNMAIN::GetMsgText(435));
  EXPECT_EQ(ui.boxes[0].style & 0xFFFF, 64);
  EXPECT_EQ(window.status, "");
  EXPECT_EQ(gPosPattern.gPosCalcDone, 1);  // nothing else is reset
}

TEST_F(SolverDriver, AutomaticOutputSearchesFromTheSeriesSpeed) {
  MechRecord& r = *QTNMAIN::CurrentRecord();
  r.OutPowerMode = 1;
  r.MotorCode = static_cast<int16_t>((2 << 8) | 1);  // entry 2
  QTNMAIN::gMotSeries.RpmEntries = {"3000", "1500 r/min", "", "", "", "", ""};
  Type(0, {"100", "0.5", "", "", "", ""});
  ASSERT_EQ(solver.Calculate(), Outcome::Passed);
  // 1500 r/min and 10 mm: 250 mm/s fits at once with ramps of 0.48 - 0.4.
  ASSERT_EQ(solver.Trials().size(), 1u);
  EXPECT_DOUBLE_EQ(solver.Trials()[0].ramp, 0.08);
  // Without a rated speed the bound is 1000 r/min: 166.667 mm/s is too slow.
  QTNMAIN::gCurMotor.RatedSpeed = 0;
  ASSERT_EQ(solver.Calculate(), Outcome::Passed);
  EXPECT_DOUBLE_EQ(solver.Trials()[0].ramp, -0.12);
}

TEST_F(SolverDriver, EditorErrorsDoNotReplaceTheLastCalculationError) {
  MSIZCAL::gCalcError = 1;
  MSIZCAL::gCalcMessages[0] = "The last run's error";
  Type(0, {"100", "", "", "", "", ""});
  ExpectFailed(solver.Calculate(), 121);
  EXPECT_EQ(MSIZCAL::gCalcMessages[0], "The last run's error");
  MSIZCAL::gCalcError = 0;
}

}  // namespace
