// The positioning editor's row menu: insert, delete, copy and paste under the
// run-on and stop-row rules, on the headless form.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "support/fake_ui.h"
#include "ui/pattern/ichi_env.h"

namespace {

using editors::FocusTarget;
using editors::kColorComputed;
using editors::kColorEntered;
using editors::kColorNotUsed;
using editors::PosBox;
using editors::PosCol;
using testing_support::IchiEnv;

// W gives the tests direct access to QTNMAIN::gPosPattern, which they compare against the grid
// after each command to check that the two stay in step.
PosPatternWork& W() {
  return QTNMAIN::gPosPattern;
}

// Colours are kept as text in the record, so SolvedSpeed writes this string into PosSpeedColor to
// mark a speed as computed rather than entered.
const std::string kComputed = std::to_string(kColorComputed);

class IchiRowMenu : public IchiEnv {
 public:
  // Rows 0 to n-1 moving (k + 1) x 10 mm in 1 s, the rows of `runOn` running
  // on into the next.
  MechRecord& Rows(int n, const std::vector<int>& runOn = {}) {
    // Rows fills the record that Record(0, 0) returns. Rows from n on are left as Record made
    // them.
    MechRecord& r = Record(0, 0);
    for (int k = 0; k < n; ++k) {
      // Row k gets (k + 1) x 10 mm, so row 4 holds "50.000". After Delete(4), row 4 therefore
      // shows the former row 5's "60.000".
      r.PosDist[static_cast<std::size_t>(k)] = std::to_string((k + 1) * 10) + ".000";
      r.PosTime[static_cast<std::size_t>(k)] = "1.000";
    }
    // Only the listed rows are set to 1; PosRunOn of the other rows is not touched.
    for (int k : runOn) r.PosRunOn[static_cast<std::size_t>(k)] = 1;
    return r;
  }
  // A speed the solver worked out.
  static void SolvedSpeed(MechRecord& r, int k, const std::string& speed = "100.000") {
    // Besides the speed, the colour is set to kComputed, so the form sees a solver result. Tests
    // near run-on rows expect such a result to be emptied.
    r.PosSpeed[static_cast<std::size_t>(k)] = speed;
    r.PosSpeedColor[static_cast<std::size_t>(k)] = kComputed;
  }
  // The row-number click comes first because it is what sets the menu row. The member command then
  // acts on that row, as a menu choice would.
  void Command(void (editors::IchiForm::*command)(), int row) {
    form.RowNumberClick(row);
    (form.*command)();
  }
  void Insert(int row) { Command(&editors::IchiForm::LineInsertClick, row); }
  void Delete(int row) { Command(&editors::IchiForm::LineDelClick, row); }
  void Copy(int row) { Command(&editors::IchiForm::LineCopyClick, row); }
  void Paste(int row) { Command(&editors::IchiForm::LinePasteClick, row); }

  // Trim lets a comparison with "25.000" pass however the cell pads its text.
  std::string Trimmed(PosCol c, int row) { return rt::Trim(Text(c, row)); }
  // Reads the Chang box on the grid, not the record; any nonzero value counts as running on.
  bool RunsOn(int row) { return grid().Box(PosBox::Chang, row).value != 0; }
  bool Enabled(PosCol c, int row) { return grid().Cell(c, row).enabled; }
  int32_t Back(PosCol c, int row) { return grid().Cell(c, row).backColour; }
  // Everything a refused command must leave as it was.
  std::vector<std::string> Snapshot() {
    // Flattens every cell's text, colour and enabled flag, every box value, and each row's working
    // distance and row flag into strings. One EXPECT_EQ on two snapshots then catches any change
    // at all.
    std::vector<std::string> s;
    for (int r = 0; r < editors::kPosRows; ++r) {
      for (int c = 0; c < editors::kPosCols; ++c) {
        const auto& cell = grid().Cell(static_cast<PosCol>(c), r);
        s.push_back(cell.text + "|" + std::to_string(cell.backColour) + "|" +
                    std::to_string(cell.enabled));
      }
      for (int b = 0; b < editors::kPosBoxes; ++b)
        s.push_back(std::to_string(grid().Box(static_cast<PosBox>(b), r).value));
      s.push_back(std::to_string(W().gPosDist[static_cast<std::size_t>(r)]) +
                  std::to_string(W().gPosRowFlag[static_cast<std::size_t>(r)]));
    }
    return s;
  }
};

// Opening the menu must not change the grid, and its only lasting mark is MenuRow. The red label
// is visible only from inside the onMenu hook.
TEST_F(IchiRowMenu, TheRowNumberOpensTheMenuThereWithTheLabelRedWhileItIsOpen) {
  Rows(3);
  Open();
  // -2 differs from the -1 that means no red row, so a hook that never ran fails the check.
  int redWhileOpen = -2;
  editorWindow.onMenu = [&] { redWhileOpen = form.Menu().RedRow(); };
  const auto before = Snapshot();
  form.RowNumberClick(3);
  EXPECT_EQ(editorWindow.menus, 1);
  EXPECT_EQ(redWhileOpen, 3);
  EXPECT_EQ(form.Menu().RedRow(), -1);
  EXPECT_EQ(form.Menu().MenuRow(), 3);
  EXPECT_EQ(Snapshot(), before);
  // With no copy pending, the first three entries are on and the fourth is off. The fourth is the
  // entry a pending copy later leaves as the only one on.
  EXPECT_EQ(form.State().menuEnabled, (std::array<bool, 4>{true, true, true, false}));

  // A command chosen in the menu runs before the menu call returns.
  editorWindow.onMenu = [&] { form.LineCopyClick(); };
  // The hook calls LineCopyClick from inside RowNumberClick, so CopyRow 1 proves the command used
  // the row this click had just set.
  form.RowNumberClick(1);
  EXPECT_TRUE(form.Menu().CopyPending());
  EXPECT_EQ(form.Menu().CopyRow(), 1);
}

// Esc gives up a pending copy, whichever control has the focus, and does
// nothing else: a second Esc neither closes the window nor loses an edit, and
// OK then stores them all.
TEST_F(IchiRowMenu, ACopyOffersOnlyPasteUntilEscAndPastesTheRowAsItIsThen) {
  using Esc = std::function<void(editors::IchiForm&)>;
  // Each entry sends kKeyEsc through a different handler: the window, the Dwell cell of row 4, the
  // Mass box of row 0, and the level list.
  const std::pair<const char*, Esc> escapes[] = {
      {"window", [](editors::IchiForm& f) { f.FormKeyDown(editors::kKeyEsc); }},
      {"cell", [](editors::IchiForm& f) { f.CellKeyDown(PosCol::Dwell, 4, editors::kKeyEsc); }},
      {"box", [](editors::IchiForm& f) { f.BoxKeyDown(PosBox::Mass, 0, editors::kKeyEsc); }},
      {"level list", [](editors::IchiForm& f) { f.RespKeyDown(editors::kKeyEsc); }},
  };
  // Every pass rebuilds eight rows and reopens the form, so each Esc path starts from the same
  // pattern.
  for (const auto& [where, esc] : escapes) {
    SCOPED_TRACE(where);
    Rows(8);
    Open();
    Copy(2);
    // Right after Copy, only the fourth entry is enabled.
    EXPECT_EQ(form.State().menuEnabled, (std::array<bool, 4>{false, false, false, true}));
    Edit(PosCol::Dstan, 2, "25");  // an edit after the copy is pasted too
    // Two pastes from one copy show that pasting does not end the copy. Both rows get the distance
    // edited after the copy.
    Paste(5);
    Paste(7);
    EXPECT_EQ(Trimmed(PosCol::Dstan, 5), "25.000");
    EXPECT_EQ(Trimmed(PosCol::Dstan, 7), "25.000");
    // The paste updates the working copy as well as the grid: row 7's distance is 25.
    EXPECT_DOUBLE_EQ(W().gPosDist[7], 25);
    EXPECT_TRUE(form.Menu().CopyPending());
    // A key other than Esc leaves the copy pending.
    form.FormKeyDown('A');
    EXPECT_TRUE(form.Menu().CopyPending());
    // The unload count is saved so the second Esc can be shown not to close the window.
    const int unloads = editorWindow.unloads;
    esc(form);
    EXPECT_EQ(form.State().menuEnabled, (std::array<bool, 4>{true, true, true, false}));
    esc(form);
    EXPECT_EQ(form.State().menuEnabled, (std::array<bool, 4>{true, true, true, false}));
    EXPECT_FALSE(form.Unloaded());
    EXPECT_EQ(editorWindow.unloads, unloads);
    EXPECT_EQ(Trimmed(PosCol::Dstan, 7), "25.000");
    // Rec() still holds Rows' "60.000" for row 5: pasted values stay in the form until OkClick
    // stores them.
    EXPECT_EQ(Rec().PosDist[5], "60.000");
    form.OkClick();
    EXPECT_TRUE(form.Unloaded());
    EXPECT_TRUE(form.ResultUpdate());
    EXPECT_EQ(Rec().PosDist[5], "25.000");
  }
}

// Each case expects its error status, exactly one beep, and focus on the Chang box of focusBox's
// row or no focus at all. The snapshot must be unchanged.
TEST_F(IchiRowMenu, RefusedCommandsShowTheirErrorAndChangeNothing) {
  struct Case {
    const char* what;
    std::function<void(MechRecord&)> pattern;
    std::function<void(IchiRowMenu&)> command;
    int error;
    int focusBox;  // row of the run-on box that takes the focus, -1 none
  };
  // Builds the same pattern as Rows, but as a setup function the case table can hold and apply to
  // Record(0, 0) later.
  auto rows = [](int n, std::initializer_list<int> on) {
    // The initializer list is copied into a vector because its backing array does not outlive the
    // call to rows.
    return [n, on = std::vector<int>(on)](MechRecord& r) {
      for (int k = 0; k < n; ++k) {
        r.PosDist[static_cast<std::size_t>(k)] = std::to_string((k + 1) * 10) + ".000";
        r.PosTime[static_cast<std::size_t>(k)] = "1.000";
      }
      for (int k : on) r.PosRunOn[static_cast<std::size_t>(k)] = 1;
    };
  };
  // In the first delete case, rows 0, 1 and 3 run on. Deleting row 2 would move row 3 up, giving
  // rows 0, 1 and 2 running on, three in a row. The second case would likewise give rows 1, 2 and
  // 3. Focus goes to row 2, where the run-on row would land.
  const Case cases[] = {
      {"delete with rows 0, 1 and 3 running on", rows(6, {0, 1, 3}),
       [](IchiRowMenu& t) { t.Delete(2); }, 119, 2},
      {"delete with rows 1, 3 and 4 running on", rows(6, {1, 3, 4}),
       [](IchiRowMenu& t) { t.Delete(2); }, 119, 2},
      {"insert while row 8 runs on", rows(9, {8}), [](IchiRowMenu& t) { t.Insert(3); }, 120, 8},
      {"insert while row 8 runs on into a row 9 in use", rows(10, {8}),
       [](IchiRowMenu& t) { t.Insert(3); }, 177, -1},
      {"insert with a last row holding only a dwell",
       [](MechRecord& r) { r.PosDwell[9] = "1.000"; }, [](IchiRowMenu& t) { t.Insert(0); }, 177,
       -1},
      {"insert with a stop row last",
       [](MechRecord& r) {
         // A stop row is a zero distance with a dwell. Here it fills row 9, so an insert would
         // push an in-use row past the last row.
         r.PosDist[9] = "0.000";
         r.PosDwell[9] = "0.500";
       },
       [](IchiRowMenu& t) { t.Insert(0); }, 177, -1},
      {"paste a run-on row into row 9", rows(10, {3}),
       [](IchiRowMenu& t) {
         // A pasted run-on row at row 9 would run on out of the last row, so the paste is refused
         // with focus on row 9.
         t.Copy(3);
         t.Paste(9);
       },
       120, 9},
      {"paste a run-on row before two run-on rows", rows(8, {0, 5, 6}),
       [](IchiRowMenu& t) {
         // With rows 5 and 6 running on, a run-on row pasted at row 4 would make rows 4, 5 and 6
         // run on.
         t.Copy(0);
         t.Paste(4);
       },
       119, 4},
      {"paste a run-on row between two run-on rows", rows(8, {0, 3, 5}),
       [](IchiRowMenu& t) {
         // With rows 3 and 5 running on, pasting at row 4 would make rows 3, 4 and 5 run on.
         t.Copy(0);
         t.Paste(4);
       },
       119, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The pattern is written before Open so the form loads it.
    c.pattern(Record(0, 0));
    Open();
    const auto before = Snapshot();
    // Requests are cleared so that the beep count and last focus reflect only the command.
    grid().ClearRequests();
    c.command(*this);
    EXPECT_EQ(LastStatus(), Err(c.error));
    EXPECT_EQ(grid().BeepCount(), 1);
    if (c.focusBox < 0)
      EXPECT_FALSE(grid().LastFocus().has_value());
    else
      EXPECT_EQ(grid().LastFocus(), FocusTarget::Box(PosBox::Chang, c.focusBox));
    EXPECT_EQ(Snapshot(), before);
  }
}

TEST_F(IchiRowMenu, InsertPushesTheRowsDownAndEmptiesTheMenuRow) {
  for (const bool accel : {false, true}) {
    SCOPED_TRACE(accel ? "acceleration mode" : "times typed");
    MechRecord& r = Rows(3);
    // Mass and thrust are set on row 1 so the test can see the Mass box travel down to row 2 with
    // its row.
    r.PosMass[1] = r.PosThrust[1] = 1;
    r.PosAccuracyOn = accel ? 1 : 0;
    Open();
    Insert(1);
    EXPECT_EQ(Trimmed(PosCol::Dstan, 0), "10.000");
    EXPECT_EQ(Trimmed(PosCol::Dstan, 2), "20.000");
    EXPECT_EQ(Trimmed(PosCol::Dstan, 3), "30.000");
    EXPECT_DOUBLE_EQ(W().gPosDist[2], 20);
    EXPECT_EQ(grid().Box(PosBox::Mass, 2).value, 1);
    // Every column of the inserted row 1 is emptied, and its boxes and working values are reset.
    for (int c = 0; c < editors::kPosCols; ++c) EXPECT_EQ(Text(static_cast<PosCol>(c), 1), "");
    EXPECT_DOUBLE_EQ(W().gPosDist[1], 0);
    EXPECT_EQ(grid().Box(PosBox::Mass, 1).value, 0);
    EXPECT_EQ(grid().Box(PosBox::Repu, 1).value, 0);
    EXPECT_EQ(W().gPosMassFlag[1], 0);
    EXPECT_EQ(Back(PosCol::Posi, 1), kColorEntered);
    EXPECT_EQ(Back(PosCol::Send, 1), kColorEntered);
    // The inserted row's Up and Down cells take the computed colour in acceleration mode and the
    // entered colour otherwise.
    const int32_t ramp = accel ? kColorComputed : kColorEntered;
    EXPECT_EQ(Back(PosCol::Up, 1), ramp);
    EXPECT_EQ(Back(PosCol::Down, 1), ramp);
    EXPECT_EQ(W().gPosAccColor[1], ramp);
    EXPECT_EQ(W().gPosDecColor[1], ramp);
  }
}

// Row 9 has no row below to move up, so deleting it only empties it. Row 8 keeps running on, into
// a row that is now empty.
TEST_F(IchiRowMenu, DeletingTheLastRowOnlyEmptiesIt) {
  Rows(10, {8});
  Open();
  ASSERT_TRUE(RunsOn(8));
  Delete(9);
  EXPECT_EQ(Text(PosCol::Dstan, 9), "");
  EXPECT_DOUBLE_EQ(W().gPosDist[9], 0);
  EXPECT_EQ(Trimmed(PosCol::Dstan, 8), "90.000");
  EXPECT_TRUE(RunsOn(8));
}

// A delete or insert after a solve: the mark OK stores must be what a fresh
// Calculate of the rows left behind says, or the main window calculates a
// pattern the editor would refuse.
TEST_F(IchiRowMenu, ADeleteOrInsertKeepsTheSolvedMarkOnlyWhileTheRowsInUseStay) {
  struct Case {
    const char* what;
    int rows;
    std::vector<int> runOn;
    std::function<void(IchiRowMenu&)> command;
    int16_t stored;  // the mark OK stores
    int error;       // what a fresh Calculate answers, 0 none
  };
  // In "an empty row deleted after the pattern", rows 0 to 2 stay where they are, so the mark
  // survives as 1 and a fresh Calculate reports nothing. An insert at row 0 shifts the rows, so
  // the mark drops to 0 and Calculate answers with the listed error.
  const Case cases[] = {
      {"every moving row deleted", 1, {}, [](IchiRowMenu& t) { t.Delete(0); }, 0, 122},
      {"row 8 running on into an emptied row 9",
       10,
       {8},
       [](IchiRowMenu& t) { t.Delete(9); },
       0,
       120},
      {"an empty row inserted at row 0", 2, {}, [](IchiRowMenu& t) { t.Insert(0); }, 0, 123},
      {"an empty row deleted after the pattern", 3, {}, [](IchiRowMenu& t) { t.Delete(5); }, 1, 0},
      {"an empty row inserted after the pattern", 3, {}, [](IchiRowMenu& t) { t.Insert(4); }, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Record(0, 0);
    Rows(c.rows, c.runOn);
    Open();
    form.CalcClick();
    // The solve must succeed before the command; the streamed status explains a failure.
    ASSERT_EQ(W().gPosCalcDone, 1) << LastStatus();
    c.command(*this);
    // The graph button stays enabled exactly when the stored mark will be 1.
    EXPECT_EQ(grid().GraphButtonEnabled(), c.stored == 1);
    form.OkClick();
    EXPECT_EQ(Rec().PosPatternDone, c.stored);

    // Reopening from the stored record checks that a fresh Calculate reaches the same mark OK
    // stored.
    Open();
    grid().ClearRequests();
    form.CalcClick();
    EXPECT_EQ(W().gPosCalcDone, Rec().PosPatternDone);
    EXPECT_EQ(LastStatus(), c.error ? Err(c.error) : "");
  }
}

// The stop row's Posi cell is locked on open. Deleting the stop row reopens its four cells with
// the entered colour, and its Chang box too.
TEST_F(IchiRowMenu, DeletingAStopRowInTheLastPlaceOpensTheEmptiedRow) {
  MechRecord& r = Rows(9);
  r.PosDist[9] = "0.000";
  r.PosDwell[9] = "0.500";
  Open();
  ASSERT_FALSE(Enabled(PosCol::Posi, 9));
  Delete(9);
  EXPECT_EQ(Text(PosCol::Dstan, 9), "");
  for (PosCol c : {PosCol::Posi, PosCol::Send, PosCol::Up, PosCol::Down}) {
    EXPECT_TRUE(Enabled(c, 9));
    EXPECT_EQ(Back(c, 9), kColorEntered);
  }
  EXPECT_TRUE(grid().Box(PosBox::Chang, 9).enabled);
}

// Row 3 runs on into row 4, and speeds are solved at rows 3, 5 and 6. After Delete(4), the former
// row 5 is the row that row 3 runs into, so both its speed and row 3's are emptied. The former row
// 6, now row 5, keeps its speed.
TEST_F(IchiRowMenu, DeletingARowThatARunOnRowRunsIntoResetsTheSolvedCellsAround) {
  MechRecord& r = Rows(7, {3});
  SolvedSpeed(r, 3);
  SolvedSpeed(r, 5);
  SolvedSpeed(r, 6);
  r.PosPatternDone = 1;
  Open();
  ASSERT_EQ(W().gPosCalcDone, 1);
  Delete(4);
  EXPECT_EQ(Text(PosCol::Send, 3), "");  // row 3: its computed speed emptied
  EXPECT_EQ(W().gPosSpeedColor[3], kColorEntered);
  EXPECT_DOUBLE_EQ(W().gPosSpeed[3], 0);
  EXPECT_EQ(Trimmed(PosCol::Dstan, 4), "60.000");  // the former row 5, reset too
  EXPECT_EQ(Text(PosCol::Send, 4), "");
  EXPECT_EQ(Back(PosCol::Send, 4), kColorEntered);
  EXPECT_EQ(Trimmed(PosCol::Send, 5), "100.000");  // the former row 6 keeps its speed
  EXPECT_EQ(Back(PosCol::Send, 5), kColorComputed);
  EXPECT_TRUE(RunsOn(3));
  EXPECT_FALSE(RunsOn(4));
  // Rows shift up by one and the last row is left empty.
  EXPECT_EQ(Text(PosCol::Dstan, 9), "");
  EXPECT_EQ(W().gPosCalcDone, 0);
  EXPECT_FALSE(grid().GraphButtonEnabled());
  EXPECT_EQ(grid().GraphShown(), 0);
}

TEST_F(IchiRowMenu, StopRowsTakeTheirLockedCellsAlongWhenRowsMove) {
  // Builds rows 0 to 2 with row 1 a stop row: distance "0.000", no time and a dwell.
  auto open = [&](bool accel) {
    MechRecord& r = Rows(3);
    r.PosDist[1] = "0.000";
    r.PosTime[1] = "";
    r.PosDwell[1] = "0.500";
    r.PosAccuracyOn = accel ? 1 : 0;
    Open();
    ASSERT_FALSE(Enabled(PosCol::Posi, 1));
  };
  {
    SCOPED_TRACE("the stop row moves up");
    open(false);
    // Deleting row 0 moves the stop row up together with its locked cells and Chang box. The
    // former row 2 at row 1 is fully enabled.
    Delete(0);
    EXPECT_EQ(Trimmed(PosCol::Dstan, 0), "0.000");
    EXPECT_FALSE(Enabled(PosCol::Posi, 0));
    EXPECT_FALSE(grid().Box(PosBox::Chang, 0).enabled);
    EXPECT_EQ(Back(PosCol::Posi, 0), kColorNotUsed);
    EXPECT_EQ(Trimmed(PosCol::Dstan, 1), "30.000");
    EXPECT_TRUE(Enabled(PosCol::Posi, 1));
    EXPECT_TRUE(Enabled(PosCol::Down, 1));
    EXPECT_EQ(Back(PosCol::Posi, 1), kColorEntered);
  }
  for (const bool accel : {false, true}) {
    SCOPED_TRACE(accel ? "the stop row deleted, acceleration mode" : "the stop row deleted");
    open(accel);
    // The locks leave with the deleted stop row. The former row 2, now at row 1, has Up and Down
    // enabled only outside acceleration mode.
    Delete(1);
    EXPECT_EQ(Trimmed(PosCol::Dstan, 1), "30.000");
    EXPECT_TRUE(Enabled(PosCol::Posi, 1));
    EXPECT_TRUE(Enabled(PosCol::Send, 1));
    EXPECT_TRUE(grid().Box(PosBox::Chang, 1).enabled);
    EXPECT_EQ(Enabled(PosCol::Up, 1), !accel);
    EXPECT_EQ(Enabled(PosCol::Down, 1), !accel);
  }
  {
    SCOPED_TRACE("the stop row moves down");
    open(false);
    // An insert at 0 moves the stop row to row 2 with its locks, while rows 0 and 1 stay open.
    Insert(0);
    EXPECT_EQ(Trimmed(PosCol::Dstan, 2), "0.000");
    EXPECT_FALSE(Enabled(PosCol::Posi, 2));
    EXPECT_EQ(Trimmed(PosCol::Dstan, 1), "10.000");
    EXPECT_TRUE(Enabled(PosCol::Posi, 1));
    EXPECT_TRUE(Enabled(PosCol::Posi, 0));
  }
}

TEST_F(IchiRowMenu, AStopRowOfKindTenCarriesNoWorkpieceWhereverItMoves) {
  // With 10 as Record's first argument, the stop row's Mass box is locked. After Delete(0), that
  // lock moves to row 0 with the stop row and row 1 opens.
  MechRecord& r = Record(10, 0);
  r.PosDist[0] = "10.000";
  r.PosTime[0] = "1.000";
  r.PosDist[1] = "0.000";
  r.PosDwell[1] = "0.500";
  r.PosDist[2] = "30.000";
  r.PosTime[2] = "1.000";
  Open();
  ASSERT_FALSE(grid().Box(PosBox::Mass, 1).enabled);
  Delete(0);
  EXPECT_FALSE(grid().Box(PosBox::Mass, 0).enabled);
  EXPECT_TRUE(grid().Box(PosBox::Mass, 1).enabled);
}

TEST_F(IchiRowMenu, APasteCopiesTheRowAndKeepsTheGraphUnlessABoxChanges) {
  for (const bool boxChanges : {false, true}) {
    SCOPED_TRACE(boxChanges ? "workpiece box changes" : "same boxes");
    MechRecord& r = Rows(3);
    SolvedSpeed(r, 0, "120.000");
    // With boxChanges, the copied row 0 carries a Mass value of 1 into row 2.
    r.PosMass[0] = boxChanges ? 1 : 0;
    r.PosPatternDone = 1;
    Open();
    // The mark set on the record shows the graph on open.
    ASSERT_EQ(grid().GraphShown(), 1);
    Copy(0);
    Paste(2);
    EXPECT_EQ(Trimmed(PosCol::Dstan, 2), "10.000");
    EXPECT_EQ(Trimmed(PosCol::Send, 2), "120.000");
    EXPECT_EQ(Back(PosCol::Send, 2), kColorComputed);
    EXPECT_EQ(W().gPosSpeedColor[2], kColorComputed);
    EXPECT_DOUBLE_EQ(W().gPosSpeed[2], 120);
    EXPECT_EQ(grid().Box(PosBox::Mass, 2).value, r.PosMass[0]);
    // Any paste clears the solved mark. The graph stays shown and its button enabled only if the
    // pasted boxes leave row 2's boxes as they were.
    EXPECT_EQ(W().gPosCalcDone, 0);
    EXPECT_EQ(grid().GraphShown(), boxChanges ? 0 : 1);
    EXPECT_EQ(grid().GraphButtonEnabled(), !boxChanges);
  }
}

TEST_F(IchiRowMenu, APasteNextToARunOnRowEmptiesTheComputedCellsOfThePastedRow) {
  struct Case {
    const char* what;
    std::vector<int> runOn;
    int copy, paste;
  };
  // In the first case, row 1 runs on into row 2, so row 3 pasted there loses its computed speed.
  // The other cases copy from, or paste onto, a row of a run-on pair.
  const Case cases[] = {
      {"into a row that the row before runs into", {1}, 3, 2},
      {"the second row of a run-on pair elsewhere", {0}, 1, 4},
      {"the first row of a run-on pair elsewhere", {0}, 0, 4},
      {"onto itself, the row before running into it", {0}, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MechRecord& r = Rows(6, c.runOn);
    // Every row gets a solved speed, so a speed that survives the paste would show in the Send
    // cell.
    for (int k = 0; k < 6; ++k) SolvedSpeed(r, k);
    r.PosPatternDone = 1;
    Open();
    Copy(c.copy);
    Paste(c.paste);
    EXPECT_EQ(Text(PosCol::Send, c.paste), "");
    EXPECT_EQ(W().gPosSpeedColor[static_cast<std::size_t>(c.paste)], kColorEntered);
    // The entered values stay.
    EXPECT_EQ(Trimmed(PosCol::Dstan, c.paste), std::to_string((c.copy + 1) * 10) + ".000");
    EXPECT_EQ(Trimmed(PosCol::Posi, c.paste), "1.000");
    EXPECT_EQ(RunsOn(c.paste), RunsOn(c.copy));
    EXPECT_EQ(W().gPosCalcDone, 0);
    EXPECT_EQ(grid().GraphShown(), 0);
  }
}

}  // namespace

namespace {

// A user working the row menu (and the run-on boxes) at random must never
// leave the grid and the working record apart, nor break the run-on rules.
TEST_F(IchiRowMenu, RandomRowCommandsKeepTheGridTheRecordAndTheRunOnRulesTogether) {
  // A fixed seed makes a failing step repeat on every run.
  std::mt19937 random(29);
  // pick(n) draws evenly from 0 to n - 1.
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  for (int pattern = 0; pattern < 12; ++pattern) {
    SCOPED_TRACE("pattern " + std::to_string(pattern));
    // Every third pattern (2, 5, 8, 11) uses kind 10. Patterns 1, 5 and 9 turn acceleration mode
    // on.
    MechRecord& r = Record(pattern % 3 == 2 ? 10 : 0, 0);
    r.PosAccuracyOn = pattern % 4 == 1 ? 1 : 0;
    // Distances mix empty rows, stop rows ("0.000"), negative and fractional moves.
    const char* const dists[] = {"", "0.000", "10.000", "-20.000", "35.500"};
    for (std::size_t k = 0; k < 10; ++k) {
      r.PosDist[k] = dists[pick(5)];
      // A stop row gets a dwell and no time, and never runs on. Other non-empty rows move in 1 s,
      // and about a third of non-stop rows start out running on.
      const bool stop = r.PosDist[k] == "0.000";
      if (!r.PosDist[k].empty() && !stop) r.PosTime[k] = "1.000";
      r.PosDwell[k] = stop ? "0.200" : "";
      r.PosTimeColor[k] = r.PosSpeedColor[k] = r.PosAccColor[k] = r.PosDecColor[k] =
          std::to_string(kColorEntered);
      if (!stop && !r.PosDist[k].empty() && pick(2) == 0) SolvedSpeed(r, static_cast<int>(k));
      r.PosMass[k] = static_cast<int16_t>(pick(2));
      r.PosThrust[k] = static_cast<int16_t>(pick(2));
      r.PosRunOn[k] = static_cast<int16_t>(!stop && pick(3) == 0);
    }
    Open();
    for (int step = 0; step < 60; ++step) {
      const int row = pick(10);
      switch (pick(6)) {
        case 0:
          Insert(row);
          break;
        case 1:
          Delete(row);
          break;
        case 2:
          Copy(row);
          break;
        case 3:
          // Paste is tried only with a copy pending, when its menu entry is on.
          if (form.Menu().CopyPending()) Paste(row);
          break;
        case 4:
          form.FormKeyDown(editors::kKeyEsc);
          break;
        case 5:
          // The run-on box is toggled only where it is enabled, as a user could.
          if (grid().Box(PosBox::Chang, row).enabled) Click(PosBox::Chang, row, !RunsOn(row));
          break;
      }
      const std::string at = "step " + std::to_string(step);
      // After each step, every row is checked: the working distance against the grid text, the
      // three box flags against the grid boxes, and the locks and run-on rules.
      for (int k = 0; k < editors::kPosRows; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const std::string dist = Trimmed(PosCol::Dstan, k);
        const bool stop = dist == "0.000";
        ASSERT_DOUBLE_EQ(W().gPosDist[i], dist.empty() ? 0 : rt::ToNumber(dist))
            << at << " row " << k;
        ASSERT_EQ(W().gPosRowFlag[i], grid().Box(PosBox::Chang, k).value) << at << " row " << k;
        ASSERT_EQ(W().gPosMassFlag[i], grid().Box(PosBox::Mass, k).value) << at << " row " << k;
        ASSERT_EQ(W().gPosRepuFlag[i], grid().Box(PosBox::Repu, k).value) << at << " row " << k;
        // Row 9 never runs on, and no three consecutive rows all run on.
        ASSERT_FALSE(k == 9 && RunsOn(9)) << at;
        ASSERT_FALSE(k >= 2 && RunsOn(k) && RunsOn(k - 1) && RunsOn(k - 2)) << at << " row " << k;
        ASSERT_EQ(Enabled(PosCol::Posi, k), !stop) << at << " row " << k;
        ASSERT_EQ(Enabled(PosCol::Send, k), !stop) << at << " row " << k;
        ASSERT_EQ(grid().Box(PosBox::Chang, k).enabled, !stop) << at << " row " << k;
        // A stop row never runs on and keeps Posi in the not-used colour while its Dwell stays
        // open. For kind 10 its Mass box is locked. The remaining checks apply only to moving
        // rows.
        if (stop) {
          ASSERT_FALSE(RunsOn(k)) << at << " row " << k;
          ASSERT_EQ(Back(PosCol::Posi, k), kColorNotUsed) << at << " row " << k;
          ASSERT_TRUE(Enabled(PosCol::Dwell, k)) << at << " row " << k;
          if (QTNMAIN::gMechKind == 10) {
            ASSERT_FALSE(grid().Box(PosBox::Mass, k).enabled) << at << " row " << k;
          }
          continue;
        }
        for (PosCol c : {PosCol::Posi, PosCol::Send}) {
          // editors::StateOf and editors::ValueOf must agree with the grid cell's colour and text
          // for each row.
          ASSERT_EQ(Back(c, k), editors::StateOf(c, static_cast<int16_t>(k))) << at << " row " << k;
          const std::string t = Trimmed(c, k);
          ASSERT_DOUBLE_EQ(editors::ValueOf(c, static_cast<int16_t>(k)),
                           t.empty() ? 0 : rt::ToNumber(t))
              << at << " row " << k;
        }
        // A run-on row has Dwell locked. Down is open only when the row does not run on and
        // acceleration mode is off; Up depends only on the mode.
        ASSERT_EQ(Enabled(PosCol::Dwell, k), !RunsOn(k)) << at << " row " << k;
        ASSERT_EQ(Enabled(PosCol::Down, k), !RunsOn(k) && r.PosAccuracyOn == 0)
            << at << " row " << k;
        ASSERT_EQ(Enabled(PosCol::Up, k), r.PosAccuracyOn == 0) << at << " row " << k;
        if (QTNMAIN::gMechKind == 10) {
          ASSERT_TRUE(grid().Box(PosBox::Mass, k).enabled) << at << " row " << k;
        }
      }
    }
  }
}

}  // namespace
