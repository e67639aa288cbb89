// The positioning editor's rules, driven as a user would: focus moves, keys
// and clicks on the headless form.
#include <gtest/gtest.h>

#include "calc/state/calc_context.h"
#include "results/graph_state.h"
#include "services/units_master.h"
#include "support/fake_ui.h"
#include "ui/pattern/ichi_env.h"
#include "ui/pattern/motor_guide.h"

namespace {

using editors::kColorComputed;
using editors::kColorEntered;
using editors::kColorNotUsed;
using editors::PosBox;
using editors::PosCol;
using testing_support::IchiEnv;

PosPatternWork& W() {
  return QTNMAIN::gPosPattern;
}

class IchiCells : public IchiEnv {};

// --- cell entry and validation ----------------------------------------------------

struct CellCase {
  const char* name;
  PosCol col;
  std::string text;
  int error;          // 0: accepted
  std::string shown;  // the cell afterwards (accepted entries)
};

TEST_F(IchiCells, EachColumnChecksItsRangeAndShowsThreeDecimals) {
  const CellCase cases[] = {
      {"time 0", PosCol::Posi, "0", 113, ""},
      {"acceleration 0", PosCol::Up, "0", 116, ""},
      {"deceleration 0", PosCol::Down, "0", 117, ""},
      {"time 999.999", PosCol::Posi, "999.999", 0, "999.999"},
      {"time 1000", PosCol::Posi, "1000", 113, ""},
      {"deceleration 1000", PosCol::Down, "1000", 117, ""},
      {"rounded to three decimals", PosCol::Posi, "1.23456", 0, "  1.235"},
      {"dwell 0 in a moving row", PosCol::Dwell, "0", 0, "  0.000"},
      {"letters", PosCol::Up, "abc", 2, ""},
      {"distance -999999.999", PosCol::Dstan, "-999999.999", 0, "-999999.999"},
      {"distance below the range", PosCol::Dstan, "-1000000", 112, ""},
      {"distance above the range", PosCol::Dstan, "1000000", 112, ""},
      {"speed mm/s at its limit", PosCol::Send, "9999.999", 0, "9999.999"},
      {"speed mm/s above", PosCol::Send, "10000", 115, ""},
      {"speed below 0.001", PosCol::Send, "0", 115, ""},
  };
  for (const CellCase& c : cases) {
    SCOPED_TRACE(c.name);
    Open();
    Edit(PosCol::Dstan, 0, "100");
    grid().ClearRequests();
    const double before = Value(c.col, 0);
    Edit(c.col, 0, c.text);
    if (c.error == 0) {
      EXPECT_EQ(Text(c.col, 0), c.shown);
      EXPECT_DOUBLE_EQ(Value(c.col, 0), rt::ToNumber(rt::Trim(c.shown)));
      EXPECT_EQ(grid().ErrFocusLock(), 0);
    } else {
      EXPECT_EQ(LastStatus(), Err(c.error));
      EXPECT_EQ(Text(c.col, 0), c.text);  // the rejected text stays
      EXPECT_DOUBLE_EQ(Value(c.col, 0), before);
      ASSERT_TRUE(grid().LastFocus().has_value());
      EXPECT_EQ(*grid().LastFocus(), editors::FocusTarget::Cell(c.col, 0));
    }
  }
}

// A refused cell keeps its text; Calculate must not solve the pattern from
// it (1e30 mm once gave a positioning time of 2.5e27 s): it ends on that
// cell, and leaving the cell shows the cell's own refusal with its limit.
TEST_F(IchiCells, CalculateTakesNoValueItsCellRefuses) {
  struct Case {
    const char* name;
    PosCol col;
    const char* text;
    int error;
  };
  const Case cases[] = {
      {"distance 1e30", PosCol::Dstan, "1e30", 112},
      {"distance -1e30", PosCol::Dstan, "-1e30", 112},
      {"time 1e30", PosCol::Posi, "1e30", 113},
      {"speed above mm/s", PosCol::Send, "1e30", 115},
      {"acceleration 1000", PosCol::Up, "1000", 116},
      {"deceleration 1000", PosCol::Down, "1000", 117},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open();
    Row(0, "100", "1");
    Edit(c.col, 0, c.text);
    ASSERT_EQ(LastStatus(), Err(c.error));
    grid().ClearRequests();
    form.CalcClick();
    ASSERT_EQ(FocusRequests(), 2);
    EXPECT_EQ(grid().Requests().front().focus, editors::FocusTarget::Cell(c.col, 0));
    EXPECT_EQ(*grid().LastFocus(), editors::FocusTarget::CalcButton());
    EXPECT_EQ(Text(c.col, 0), c.text);
    for (PosCol col : {PosCol::Posi, PosCol::Send, PosCol::Up, PosCol::Down})
      EXPECT_NE(grid().Cell(col, 0).backColour, kColorComputed) << static_cast<int>(col);
    EXPECT_EQ(QTNMAIN::gPosPattern.gPosCalcDone, 0);
    // The focus passes through the cell: its check tells the user.
    form.CellLostFocus(c.col, 0, false);
    EXPECT_EQ(LastStatus(), Err(c.error));
  }
}

// Every limit a cell refuses holds for Calculate and for OK, at both ends of
// each kind of column: a time below a millisecond (-0.05 s of acceleration
// was once solved with and stored), a dwell, a distance beyond the table, a
// speed of 0. Calculate ends on the cell, whose check then names the limit;
// OK keeps the window open on it and the record as it was.
TEST_F(IchiCells, CalculateAndOkHoldEveryCellToTheRangeItsCheckTakes) {
  struct Case {
    const char* name;
    PosCol col;
    const char* dist;  // the row's distance
    const char* text;
    int error;
  };
  const Case cases[] = {
      {"time below", PosCol::Posi, "100", "0.0005", 113},
      {"time above", PosCol::Posi, "100", "1000", 113},
      {"acceleration below", PosCol::Up, "100", "-0.05", 116},
      {"acceleration above", PosCol::Up, "100", "999.9995", 116},
      {"deceleration below", PosCol::Down, "100", "0.0005", 117},
      {"deceleration above", PosCol::Down, "100", "1000", 117},
      {"dwell below, moving row", PosCol::Dwell, "100", "-0.001", 118},
      {"dwell above, moving row", PosCol::Dwell, "100", "1000", 118},
      {"dwell 0, stop row", PosCol::Dwell, "0", "0", 255},
      {"distance below", PosCol::Dstan, "100", "-1000000", 112},
      {"distance above", PosCol::Dstan, "100", "1000000", 112},
      {"speed below", PosCol::Send, "100", "0", 115},
      {"speed above", PosCol::Send, "100", "10000", 115},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open();
    Edit(PosCol::Dstan, 0, c.dist);
    if (std::string(c.dist) != "0") {
      // A row that solves as it stands.
      Edit(PosCol::Posi, 0, "1");
      Edit(PosCol::Up, 0, "0.1");
      Edit(PosCol::Down, 0, "0.1");
    }
    Edit(c.col, 0, c.text);
    ASSERT_EQ(LastStatus(), Err(c.error));
    const MechRecord before = Rec();

    grid().ClearRequests();
    form.CalcClick();
    EXPECT_EQ(FocusRequests(), 2);
    EXPECT_EQ(grid().Requests().front().focus, editors::FocusTarget::Cell(c.col, 0));
    EXPECT_EQ(grid().LastFocus(), editors::FocusTarget::CalcButton());
    EXPECT_EQ(W().gPosCalcDone, 0);
    EXPECT_EQ(Text(c.col, 0), c.text);

    grid().ClearRequests();
    form.OkClick();
    EXPECT_FALSE(form.Unloaded());
    EXPECT_EQ(LastStatus(), Err(c.error));
    EXPECT_EQ(grid().LastFocus(), editors::FocusTarget::Cell(c.col, 0));
    EXPECT_EQ(grid().ErrFocusLock(), 1);
    for (auto field : {&MechRecord::PosDist, &MechRecord::PosTime, &MechRecord::PosSpeed,
                       &MechRecord::PosAccTime, &MechRecord::PosDecTime, &MechRecord::PosDwell})
      EXPECT_EQ((Rec().*field)[0], (before.*field)[0]);
  }
}

// The ends of each range belong to it: OK stores them as the cell shows them.
TEST_F(IchiCells, OkStoresTheEndsOfEachRange) {
  using Texts = std::array<std::string, 11>;
  struct Ends {
    const char* name;
    PosCol col;
    const char* dist;
    const char* text;
    Texts MechRecord::*field;
  };
  const Ends cases[] = {
      {"time 0.001", PosCol::Posi, "100", "0.001", &MechRecord::PosTime},
      {"acceleration 999.999", PosCol::Up, "100", "999.999", &MechRecord::PosAccTime},
      {"deceleration 0.001", PosCol::Down, "100", "0.001", &MechRecord::PosDecTime},
      {"dwell 0, moving row", PosCol::Dwell, "100", "0", &MechRecord::PosDwell},
      {"dwell 0.001, stop row", PosCol::Dwell, "0", "0.001", &MechRecord::PosDwell},
      {"distance -999999.999", PosCol::Dstan, "100", "-999999.999", &MechRecord::PosDist},
      {"speed 0.001", PosCol::Send, "100", "0.001", &MechRecord::PosSpeed},
      {"speed 9999.999", PosCol::Send, "100", "9999.999", &MechRecord::PosSpeed},
  };
  for (const Ends& c : cases) {
    SCOPED_TRACE(c.name);
    Open();
    Edit(PosCol::Dstan, 0, c.dist);
    Edit(c.col, 0, c.text);
    ASSERT_EQ(grid().ErrFocusLock(), 0) << LastStatus();
    form.OkClick();
    ASSERT_TRUE(form.Unloaded()) << LastStatus();
    EXPECT_DOUBLE_EQ(rt::ToNumber((Rec().*c.field)[0]), rt::ToNumber(c.text));
  }
}

TEST_F(IchiCells, AnEmptyCellStoresZeroAndKeepsItsState) {
  Open();
  Edit(PosCol::Posi, 2, "0.5");
  ASSERT_DOUBLE_EQ(Value(PosCol::Posi, 2), 0.5);
  W().gPosTimeColor[2] = kColorComputed;
  grid().SetCellBack(PosCol::Posi, 2, kColorComputed);
  // The cell holds no text when it is left (emptying it is an edit, which
  // makes it entered; the leave check itself changes no state).
  grid().SetCellText(PosCol::Posi, 2, "");
  form.CellGotFocus(PosCol::Posi, 2);
  form.CellLostFocus(PosCol::Posi, 2, false);
  EXPECT_DOUBLE_EQ(Value(PosCol::Posi, 2), 0);
  EXPECT_EQ(grid().Cell(PosCol::Posi, 2).backColour, kColorComputed);
  EXPECT_EQ(LastStatus(), "");
  // An emptied distance stores 0 but makes no stop row.
  Edit(PosCol::Dstan, 2, "10");
  Edit(PosCol::Dstan, 2, "");
  EXPECT_TRUE(grid().Cell(PosCol::Posi, 2).enabled);
}

struct SpeedCase {
  int16_t kind, system, unit;
  std::string text;
  int error;
};

TEST_F(IchiCells, EachSpeedUnitHasItsLimit) {
  const SpeedCase cases[] = {
      {0, 0, 0, "999999.999", 0},   {0, 0, 0, "1000000", 114},   {0, 0, 2, "999.999", 0},
      {0, 0, 2, "1000", 146},       {0, 0, 3, "9.999", 0},       {0, 0, 3, "10", 147},
      {0, 2, 1, "393.7", 0},        {0, 2, 1, "393.701", 115},   {0, 2, 0, "39370.079", 114},
      {0, 2, 3, "32.809", 147},     {4, 0, 0, "9999999.999", 0}, {4, 0, 0, "10000000", 224},
      {10, 0, 4, "9999999.999", 0}, {10, 0, 4, "10000000", 224},
  };
  for (const SpeedCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.system) + "/" +
                 std::to_string(c.unit) + " " + c.text);
    Record(c.kind, c.system).PosSpeedUnit = c.unit;
    Open();
    Edit(PosCol::Send, 0, c.text);
    EXPECT_EQ(LastStatus(), c.error ? Err(c.error) : "");
    EXPECT_EQ(grid().ErrFocusLock(), c.error ? 1 : 0);
  }
  // No unit chosen: every speed is refused with 114.
  Record(0, 0);
  Open();
  grid().ClearRequests();
  form.CellGotFocus(PosCol::Send, 0);
  form.CellTextEdited(PosCol::Send, 0, "1");
  EXPECT_FALSE(form.SendSpdChk(0, -1));
  EXPECT_EQ(LastStatus(), Err(114));
}

TEST_F(IchiCells, DistanceLimitsFollowTheUnitSystem) {
  for (int16_t system : {0, 1, 2}) {
    SCOPED_TRACE(system);
    Record(0, system);
    Open();
    const bool inch = system == 2;
    Edit(PosCol::Dstan, 0, inch ? "-39370.078" : "-999999.999");
    EXPECT_EQ(grid().ErrFocusLock(), 0);
    Edit(PosCol::Dstan, 1, inch ? "-39370.079" : "-1000000");
    EXPECT_EQ(LastStatus(), Err(112));
    Edit(PosCol::Dstan, 1, inch ? "39370.079" : "1000000");
    EXPECT_EQ(LastStatus(), Err(112));
  }
}

TEST_F(IchiCells, AZeroDistanceMakesAStopRowAndAKeyGivesItBack) {
  Record(10, 0).PosMass[3] = 1;
  Open();
  Edit(PosCol::Dstan, 3, "50");
  Click(PosBox::Chang, 3, true);
  Edit(PosCol::Dstan, 3, "0");
  EXPECT_EQ(Text(PosCol::Dstan, 3), "      0.000");
  for (PosCol c : {PosCol::Posi, PosCol::Send, PosCol::Up, PosCol::Down}) {
    EXPECT_EQ(grid().Cell(c, 3).backColour, kColorNotUsed);
    EXPECT_FALSE(grid().Cell(c, 3).enabled);
  }
  EXPECT_EQ(grid().Box(PosBox::Chang, 3).value, 0);
  EXPECT_FALSE(grid().Box(PosBox::Chang, 3).enabled);
  EXPECT_EQ(W().gPosRowFlag[3], 0);
  EXPECT_FALSE(grid().Box(PosBox::Mass, 3).enabled);  // kind 10
  EXPECT_EQ(W().gPosMassFlag[3], 0);
  EXPECT_TRUE(grid().Cell(PosCol::Dwell, 3).enabled);
  // A dwell of 0 is refused in a stop row.
  Edit(PosCol::Dwell, 3, "0");
  EXPECT_EQ(LastStatus(), Err(255));
  Edit(PosCol::Dwell, 3, "0.2");
  // Any key in the distance gives the cells back; the workpiece box waits
  // for a distance.
  form.CellGotFocus(PosCol::Dstan, 3);
  form.CellKeyDown(PosCol::Dstan, 3, '5');
  for (PosCol c : {PosCol::Posi, PosCol::Send, PosCol::Up, PosCol::Down}) {
    EXPECT_EQ(grid().Cell(c, 3).backColour, kColorEntered);
    EXPECT_TRUE(grid().Cell(c, 3).enabled);
  }
  EXPECT_TRUE(grid().Box(PosBox::Chang, 3).enabled);
  EXPECT_FALSE(grid().Box(PosBox::Mass, 3).enabled);
  form.CellTextEdited(PosCol::Dstan, 3, "5");
  form.CellLostFocus(PosCol::Dstan, 3, false);
  EXPECT_TRUE(grid().Box(PosBox::Mass, 3).enabled);
}

TEST_F(IchiCells, EnterMovesOnAndWrapsFromTheLastDwell) {
  Open();
  struct Move {
    PosCol from;
    int row;
    PosCol to;
    int toRow;
  };
  const Move moves[] = {{PosCol::Dstan, 4, PosCol::Posi, 4}, {PosCol::Posi, 4, PosCol::Send, 4},
                        {PosCol::Send, 4, PosCol::Up, 4},    {PosCol::Up, 4, PosCol::Down, 4},
                        {PosCol::Down, 4, PosCol::Dwell, 4}, {PosCol::Dwell, 4, PosCol::Dstan, 5},
                        {PosCol::Dwell, 9, PosCol::Dstan, 0}};
  for (const Move& m : moves) {
    int ch = editors::kKeyEnter;
    form.CellKeyPress(m.from, m.row, ch);
    EXPECT_EQ(ch, 0);
    EXPECT_EQ(*grid().LastFocus(), editors::FocusTarget::Cell(m.to, m.toRow));
  }
  // A run-on row skips its deceleration; the acceleration mode its ramps.
  Click(PosBox::Chang, 6, true);
  int ch = editors::kKeyEnter;
  form.CellKeyPress(PosCol::Up, 6, ch);
  EXPECT_EQ(*grid().LastFocus(), editors::FocusTarget::Cell(PosCol::Dstan, 7));
  Rec().PosAccuracyOn = 1;
  ch = editors::kKeyEnter;
  form.CellKeyPress(PosCol::Send, 2, ch);
  EXPECT_EQ(*grid().LastFocus(), editors::FocusTarget::Cell(PosCol::Dwell, 2));
}

TEST_F(IchiCells, EveryEditClearsTheSolvedMarkAndTheGraph) {
  Rec().PosPatternDone = 1;
  Open();
  ASSERT_TRUE(grid().GraphButtonEnabled());
  int ch = editors::kKeyEnter;
  form.CellKeyPress(PosCol::Dwell, 0, ch);
  EXPECT_EQ(W().gPosCalcDone, 0);
  EXPECT_FALSE(grid().GraphButtonEnabled());
  EXPECT_FALSE(grid().GraphUnitListEnabled());
  // A typed character makes a computed cell entered; leaving one untouched
  // keeps it computed.
  W().gPosSpeedColor[1] = kColorComputed;
  grid().SetCellBack(PosCol::Send, 1, kColorComputed);
  grid().SetCellText(PosCol::Send, 1, "100.000");
  form.CellGotFocus(PosCol::Send, 1);
  form.CellLostFocus(PosCol::Send, 1, false);
  EXPECT_EQ(grid().Cell(PosCol::Send, 1).backColour, kColorComputed);
  Type(PosCol::Send, 1, "120");
  EXPECT_EQ(grid().Cell(PosCol::Send, 1).backColour, kColorEntered);
  EXPECT_EQ(W().gPosSpeedColor[1], kColorEntered);
}

// A text can change without a key: the middle button pastes the selection,
// a drop puts text in. Such a change is an edit all the same, or OK stores a
// broken pattern marked solved and the main window sizes from it.
TEST_F(IchiCells, AChangeWithoutAKeyIsAnEditAsATypedOneIs) {
  Open();
  Row(0, "100", "0.65", "0.5");
  form.CalcClick();
  ASSERT_EQ(W().gPosCalcDone, 1) << LastStatus();
  ASSERT_EQ(grid().Cell(PosCol::Send, 0).backColour, kColorComputed);
  ASSERT_TRUE(grid().GraphButtonEnabled());
  form.GraphClick();
  ASSERT_EQ(grid().GraphShown(), 1);

  // A distance dropped into the row after: no key, no focus.
  form.CellTextEdited(PosCol::Dstan, 1, "50");
  EXPECT_EQ(W().gPosCalcDone, 0);
  EXPECT_FALSE(grid().GraphButtonEnabled());
  EXPECT_FALSE(grid().GraphUnitListEnabled());
  EXPECT_EQ(grid().GraphShown(), 0);
  // Pasted over a computed speed: the speed is the user's now.
  form.CellTextEdited(PosCol::Send, 0, "120");
  EXPECT_EQ(grid().Cell(PosCol::Send, 0).backColour, kColorEntered);
  EXPECT_EQ(W().gPosSpeedColor[0], kColorEntered);

  // The row is checked when it is left, as a typed one, and OK keeps the
  // pattern unsolved: Calculate refuses a row with a distance only.
  form.CellGotFocus(PosCol::Dstan, 1);
  form.CellLostFocus(PosCol::Dstan, 1, false);
  form.OkClick();
  ASSERT_TRUE(form.Unloaded()) << LastStatus();
  EXPECT_EQ(Rec().PosDist[1], "50.000");
  EXPECT_EQ(Rec().PosPatternDone, 0);
}

// A text dropped on a cell that the user has not entered (its text padded to
// the cell's width) replaces the value, as an edit; a text the cell could not
// be given by typing, or a locked cell, refuses the drop and nothing changes.
TEST_F(IchiCells, ADroppedNumberReplacesTheValueOrTheDropIsRefused) {
  Open();
  Edit(PosCol::Dstan, 0, "100");
  Edit(PosCol::Posi, 0, "0.65");
  form.CalcClick();
  ASSERT_EQ(W().gPosCalcDone, 1) << LastStatus();
  ASSERT_EQ(Text(PosCol::Posi, 0), "  0.650");

  EXPECT_TRUE(form.CellTakesDrop(PosCol::Posi, 0, "0.8\r\n"));
  EXPECT_TRUE(form.CellDrop(PosCol::Posi, 0, "0.8\r\n"));
  EXPECT_EQ(Text(PosCol::Posi, 0), "0.8");
  EXPECT_EQ(W().gPosCalcDone, 0);
  EXPECT_EQ(grid().Cell(PosCol::Posi, 0).backColour, kColorEntered);
  form.CellGotFocus(PosCol::Posi, 0);
  form.CellLostFocus(PosCol::Posi, 0, false);
  EXPECT_DOUBLE_EQ(Value(PosCol::Posi, 0), 0.8);

  // A computed speed dropped over becomes the user's.
  ASSERT_EQ(grid().Cell(PosCol::Send, 0).backColour, kColorComputed);
  EXPECT_TRUE(form.CellDrop(PosCol::Send, 0, "1234567.890"));
  EXPECT_EQ(Text(PosCol::Send, 0), "1234567.890");
  EXPECT_EQ(W().gPosSpeedColor[0], kColorEntered);

  const std::string dwell = Text(PosCol::Dwell, 0);
  for (const char* refused : {"12345678", "1\n2", ""}) {
    SCOPED_TRACE(refused);
    EXPECT_FALSE(form.CellTakesDrop(PosCol::Dwell, 0, refused));
    EXPECT_FALSE(form.CellDrop(PosCol::Dwell, 0, refused));
    EXPECT_EQ(Text(PosCol::Dwell, 0), dwell);
  }
  // A stop row's locked cells take no drop.
  Edit(PosCol::Dstan, 1, "0");
  ASSERT_FALSE(grid().Cell(PosCol::Posi, 1).enabled);
  EXPECT_FALSE(form.CellDrop(PosCol::Posi, 1, "1"));
  EXPECT_EQ(Text(PosCol::Posi, 1), "");
}

TEST_F(IchiCells, AChangeWithoutAKeyGivesAStopRowBackAndEndsTheLockOfATime) {
  Open();
  Edit(PosCol::Dstan, 3, "50");
  Edit(PosCol::Dstan, 3, "0");
  ASSERT_FALSE(grid().Cell(PosCol::Posi, 3).enabled);
  form.CellTextEdited(PosCol::Dstan, 3, "0.0008");
  for (PosCol c : {PosCol::Posi, PosCol::Send, PosCol::Up, PosCol::Down}) {
    EXPECT_EQ(grid().Cell(c, 3).backColour, kColorEntered);
    EXPECT_TRUE(grid().Cell(c, 3).enabled);
  }
  EXPECT_EQ(Text(PosCol::Dstan, 3), "0.0008");

  // Any character in a positioning time ends the lock; so does a paste.
  Edit(PosCol::Posi, 2, "abc");
  ASSERT_EQ(grid().ErrFocusLock(), 1);
  form.CellTextEdited(PosCol::Posi, 2, "abc0.5");
  EXPECT_EQ(grid().ErrFocusLock(), 0);
}

TEST_F(IchiCells, OnlyTheFirstOfTwoRejectedCellsTakesTheFocusBack) {
  Open();
  // The user leaves a bad time for the speed cell, which holds bad text too:
  // the time pulls the focus back, and the speed, losing it in turn, only
  // shows its error.
  Type(PosCol::Posi, 0, "abc");
  form.CellLostFocus(PosCol::Posi, 0, false);
  form.CellGotFocus(PosCol::Send, 0);
  form.CellTextEdited(PosCol::Send, 0, "x");
  form.CellLostFocus(PosCol::Send, 0, false);
  form.CellGotFocus(PosCol::Posi, 0);
  EXPECT_EQ(FocusRequests(), 1);
  EXPECT_EQ(*grid().LastFocus(), editors::FocusTarget::Cell(PosCol::Posi, 0));
  EXPECT_EQ(LastStatus(), Err(2));
  EXPECT_EQ(grid().ErrFocusLock(), 1);
  // Leaving for Cancel checks nothing.
  grid().ClearRequests();
  form.CellLostFocus(PosCol::Posi, 0, true);
  EXPECT_TRUE(grid().Requests().empty());
  // A valid entry ends the lock.
  Edit(PosCol::Posi, 0, "0.5");
  EXPECT_EQ(grid().ErrFocusLock(), 0);
}

// A refusal gives way once its column takes a value: the guide line comes
// back, or, with no motor chosen to give one, the status bar is emptied
// rather than left showing the refusal.
TEST_F(IchiCells, ARefusalGivesWayOnceItsColumnTakesAValue) {
  struct Case {
    const char* name;
    PosCol col;
    const char* refused;
    int error;
    const char* taken;
    bool motor;
  };
  const Case cases[] = {
      {"time not a number, no motor", PosCol::Posi, "abc", 2, "0.5", false},
      {"distance out of range, motor", PosCol::Dstan, "1000000", 112, "-100", true},
      {"speed not a number, no motor", PosCol::Send, "x", 2, "100", false},
      {"dwell of a row without distance, motor", PosCol::Dwell, "0", 255, "0.5", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open();
    QTNMAIN::gCurMotor.RatedSpeed = c.motor ? 3000 : 0;
    const std::string guide = editors::GuideLineText(editors::EditorForm::Ichi);
    ASSERT_EQ(guide.empty(), !c.motor);
    Edit(c.col, 3, c.refused);
    EXPECT_EQ(window.status, Err(c.error));
    Edit(c.col, 3, c.taken);
    EXPECT_EQ(window.status, guide);
  }
}

TEST_F(IchiCells, EscOffersTheRowMenuAgainAndDataChkEmptiesComputedCells) {
  Open();
  form.RowNumberClick(0);
  form.LineCopyClick();
  form.CellKeyDown(PosCol::Posi, 0, editors::kKeyEsc);
  EXPECT_EQ(form.State().menuEnabled, (std::array<bool, 4>{true, true, true, false}));
  EXPECT_FALSE(form.Unloaded());
  Row(1, "100", "0.65");
  W().gPosSpeedColor[1] = kColorComputed;
  grid().SetCellText(PosCol::Send, 1, "200.000");
  W().gPosSpeed[1] = 200;
  Click(PosBox::Chang, 1, true);
  grid().SetCellText(PosCol::Down, 1, "0.1");
  form.DataChk(1);
  EXPECT_EQ(Text(PosCol::Send, 1), "");
  EXPECT_EQ(W().gPosSpeed[1], 0);
  EXPECT_EQ(W().gPosSpeedColor[1], kColorEntered);
  EXPECT_EQ(Text(PosCol::Posi, 1), "  0.650");  // entered: kept
  EXPECT_EQ(Text(PosCol::Down, 1), "");         // run-on: emptied
}

// --- row flags -------------------------------------------------------------------------

class IchiFlags : public IchiEnv {};

TEST_F(IchiFlags, RunOnRowsAreRefusedWhereThePatternForbidsThem) {
  struct Case {
    std::vector<int> ticked;
    int row;
    int error;
  };
  const Case cases[] = {
      {{}, 9, 120}, {{3, 4}, 5, 119}, {{3, 4}, 2, 119}, {{3, 5}, 4, 119}, {{3}, 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    Open();
    for (int r : c.ticked) Click(PosBox::Chang, r, true);
    grid().ClearRequests();
    Click(PosBox::Chang, c.row, true);
    if (c.error) {
      EXPECT_EQ(LastStatus(), Err(c.error));
      EXPECT_EQ(grid().Box(PosBox::Chang, c.row).value, 0);
      EXPECT_EQ(W().gPosRowFlag[static_cast<std::size_t>(c.row)], 0);
      EXPECT_EQ(grid().BeepCount(), 2);  // the box's own clearing is refused again
    } else {
      EXPECT_EQ(W().gPosRowFlag[static_cast<std::size_t>(c.row)], 1);
      EXPECT_EQ(grid().Cell(PosCol::Down, c.row).backColour, kColorNotUsed);
      EXPECT_FALSE(grid().Cell(PosCol::Dwell, c.row).enabled);
    }
  }
}

TEST_F(IchiFlags, AFilledDwellKeepsARowFromRunningOn) {
  Open();
  Edit(PosCol::Dwell, 2, "0.3");
  Click(PosBox::Chang, 2, true);
  EXPECT_EQ(LastStatus(), Err(148));
  EXPECT_EQ(grid().Box(PosBox::Chang, 2).value, 0);
  EXPECT_EQ(grid().BeepCount(), 0);
  // In the acceleration mode a filled deceleration is no obstacle: it goes.
  Rec().PosAccuracyOn = 1;
  grid().SetCellText(PosCol::Down, 3, "0.1");
  Click(PosBox::Chang, 3, true);
  EXPECT_EQ(grid().Box(PosBox::Chang, 3).value, 1);
  EXPECT_EQ(Text(PosCol::Down, 3), "");
  // Cleared again, the row gets its deceleration back, computed and locked.
  Click(PosBox::Chang, 3, false);
  EXPECT_EQ(grid().Cell(PosCol::Down, 3).backColour, kColorComputed);
  EXPECT_FALSE(grid().Cell(PosCol::Down, 3).enabled);
  EXPECT_TRUE(grid().Cell(PosCol::Dwell, 3).enabled);
}

TEST_F(IchiFlags, AFileThatRunsOnWhereTheBoxRefusesLoadsTheRowAsStopping) {
  MechRecord& r = Rec();
  for (int k : {2, 3, 4, 9}) {
    r.PosDist[static_cast<std::size_t>(k)] = "10.000";
    r.PosRunOn[static_cast<std::size_t>(k)] = 1;
  }
  Open();
  EXPECT_EQ(W().gPosRowFlag[2], 1);
  EXPECT_EQ(W().gPosRowFlag[3], 1);
  EXPECT_EQ(W().gPosRowFlag[4], 0);  // a third in a row
  EXPECT_EQ(W().gPosRowFlag[9], 0);  // the last row
  EXPECT_EQ(grid().Box(PosBox::Chang, 4).value, 0);
  EXPECT_TRUE(grid().Cell(PosCol::Dwell, 4).enabled);
  EXPECT_FALSE(grid().Cell(PosCol::Dwell, 3).enabled);
}

TEST_F(IchiFlags, WorkpieceAndForceBoxesSetTheirFlagsAndClearTheSolvedMark) {
  Rec().PosPatternDone = 1;
  Open();
  Click(PosBox::Mass, 5, true);
  EXPECT_EQ(W().gPosMassFlag[5], 1);
  EXPECT_EQ(W().gPosCalcDone, 0);
  EXPECT_FALSE(grid().GraphButtonEnabled());
  Click(PosBox::Repu, 5, true);
  EXPECT_EQ(W().gPosRepuFlag[5], 1);
}

// --- load, Clear, OK, Cancel -------------------------------------------------------------

class IchiWindowRules : public IchiEnv {};

TEST_F(IchiWindowRules, TheLoadShowsTheRecord) {
  MechRecord& r = Rec();
  r.PosDist[0] = "100.000";
  r.PosTime[0] = "0.650";
  r.PosSpeed[0] = "230.769";
  r.PosSpeedColor[0] = std::to_string(kColorComputed);
  r.PosAccTime[0] = "0.1";
  r.PosAccColor[0] = std::to_string(kColorComputed);
  r.PosDist[1] = "0.000";
  r.PosDwell[1] = "0.5";
  Open();
  EXPECT_EQ(form.State().caption, app::Text(1231));
  EXPECT_EQ(form.State().respIndex, 1);
  EXPECT_EQ(form.State().speedIndex, 1);
  EXPECT_EQ(form.State().unitItems.size(), 4u);
  EXPECT_EQ(form.State().rowNumbers[9], "10");
  EXPECT_EQ(Text(PosCol::Dstan, 0), "    100.000");
  EXPECT_EQ(Text(PosCol::Send, 0), "   230.769");
  EXPECT_EQ(grid().Cell(PosCol::Send, 0).backColour, kColorComputed);
  EXPECT_EQ(grid().Cell(PosCol::Posi, 0).backColour, kColorEntered);  // stored 0
  EXPECT_EQ(grid().Cell(PosCol::Up, 0).backColour, kColorComputed);
  EXPECT_TRUE(grid().Cell(PosCol::Up, 0).enabled);
  EXPECT_FALSE(grid().Cell(PosCol::Posi, 1).enabled);
  EXPECT_EQ(Text(PosCol::Dwell, 1), "    0.5");
  EXPECT_DOUBLE_EQ(W().gPosSpeed[0], 230.769);
  EXPECT_FALSE(form.LoadFailed());
}

TEST_F(IchiWindowRules, AFailedLoadOffersOnlyCancel) {
  MechRecord& r = Rec();
  r.PosDist[4] = "10.000";
  r.PosTimeColor[4] = "cyan";
  const MechRecord before = r;
  form.Load();
  ASSERT_TRUE(form.LoadFailed());
  ASSERT_FALSE(ui.boxes.empty());
  EXPECT_EQ(ui.boxes.back().text, app::Text(3052) + "\n\n" + app::Text(3067));
  EXPECT_EQ(ui.boxes.back().title, app::Text(3035));
  EXPECT_FALSE(form.State().okEnabled);
  EXPECT_FALSE(grid().Cell(PosCol::Dstan, 0).enabled);
  form.OkClick();
  EXPECT_FALSE(form.Unloaded());
  form.CancelClick();
  EXPECT_TRUE(form.Unloaded());
  EXPECT_EQ(r.PosDist, before.PosDist);
  EXPECT_EQ(r.PosTimeColor, before.PosTimeColor);
  EXPECT_FALSE(form.ResultUpdate());
}

TEST_F(IchiWindowRules, ClearAsksAndEmptiesEveryRow) {
  MechRecord& r = Rec();
  r.PosDist[0] = "100.000";
  r.PosRunOn[0] = 1;
  Open();
  ui.Answer(platform::IDNO);
  form.ClearClick();
  EXPECT_EQ(Text(PosCol::Dstan, 0), "    100.000");
  ui.Answer(platform::IDYES);
  form.ClearClick();
  EXPECT_EQ(ui.boxes.back().text, app::Text(3065));
  EXPECT_EQ(ui.boxes.back().title, app::Text(3066));
  for (int k = 0; k < 10; ++k) {
    EXPECT_EQ(Text(PosCol::Dstan, k), "");
    EXPECT_EQ(grid().Box(PosBox::Chang, k).value, 0);
    EXPECT_EQ(grid().Box(PosBox::Mass, k).value, 1);
    EXPECT_EQ(grid().Box(PosBox::Repu, k).value, 1);
  }
  EXPECT_TRUE(grid().Cell(PosCol::Dwell, 0).enabled);
  EXPECT_EQ(W().gPosRowFlag[0], 0);
  EXPECT_EQ(W().gPosMassFlag[0], 1);
}

TEST_F(IchiWindowRules, CalculateSolvesAndOkStoresTheRowsWithTheirStates) {
  Open();
  Row(0, "100", "0.65", "0.5");
  Row(1, "-100", "0.65");
  form.CalcClick();
  ASSERT_EQ(W().gPosCalcDone, 1) << LastStatus();
  for (int k = 0; k < 2; ++k) {
    for (PosCol c : {PosCol::Send, PosCol::Up, PosCol::Down}) {
      EXPECT_EQ(grid().Cell(c, k).backColour, kColorComputed);
      EXPECT_NE(rt::Trim(Text(c, k)), "");
    }
  }
  form.OkClick();
  EXPECT_TRUE(form.ResultUpdate());
  EXPECT_EQ(MSIZCAL::gFormulaStep, 0);
  EXPECT_EQ(editorWindow.unloads, 1);
  const MechRecord& r = Rec();
  EXPECT_EQ(r.PosDist[0], "100.000");
  EXPECT_EQ(r.PosDist[1], "-100.000");
  EXPECT_EQ(r.PosTime[1], "0.650");
  EXPECT_EQ(r.PosSpeed[0], rt::Trim(Text(PosCol::Send, 0)));
  EXPECT_EQ(r.PosSpeedColor[0], std::to_string(kColorComputed));
  EXPECT_EQ(r.PosTimeColor[0], std::to_string(kColorEntered));
  EXPECT_EQ(r.PosDwell[0], "0.500");
  EXPECT_EQ(r.PosPatternDone, 1);
  EXPECT_EQ(QTNMAIN::gUserSettleTime, 0);
}

// A pattern that solves is shown at once: Calculate draws the preview as the
// graph button does; a pattern that does not solve leaves it empty.
TEST_F(IchiWindowRules, CalculateDrawsThePreviewOfAPatternThatSolves) {
  Open();
  Row(0, "100", "0.65", "0.5");
  Row(1, "-100", "0.65");
  form.CalcClick();
  ASSERT_EQ(W().gPosCalcDone, 1) << LastStatus();
  EXPECT_EQ(grid().GraphShown(), 1);
  EXPECT_FALSE(form.Graph().list.Items().empty());
  EXPECT_FALSE(form.Graph().timeLabels[5].empty());
  EXPECT_TRUE(grid().GraphUnitListEnabled());
  EXPECT_EQ(form.State().graphIndex, form.State().speedIndex);

  Row(1, "-100", "0.01");  // too short for its ramps
  form.CalcClick();
  EXPECT_EQ(W().gPosCalcDone, 0);
  EXPECT_EQ(grid().GraphShown(), 0);
  EXPECT_TRUE(form.Graph().list.Items().empty());
}

// The note under the table names the mark columns the kind shows, by their
// heads.
TEST_F(IchiWindowRules, TheNoteNamesOnlyTheMarkColumnsShown) {
  struct Case {
    int16_t kind;
    int32_t note;
  };
  for (const Case c : {Case{0, 1471}, Case{4, 1576}, Case{3, 1577}, Case{10, 1578}}) {
    SCOPED_TRACE(c.kind);
    Record(c.kind, 0);
    Open();
    EXPECT_EQ(form.State().lblSmCmt, app::Text(c.note));
  }
}

TEST_F(IchiWindowRules, CancelAfterEditsLeavesTheRecord) {
  Rec().PosDist[0] = "50.000";
  const MechRecord before = Rec();
  Open();
  Row(0, "100", "0.65");
  Click(PosBox::Repu, 0, true);
  form.CancelClick();
  EXPECT_FALSE(form.ResultUpdate());
  EXPECT_EQ(editorWindow.unloads, 1);
  EXPECT_EQ(Rec().PosDist, before.PosDist);
  EXPECT_EQ(Rec().PosThrust, before.PosThrust);
  EXPECT_DOUBLE_EQ(W().gPosDist[0], 100);  // the working record keeps the edits
}

TEST_F(IchiWindowRules, OkComparesLevelSettlingTimeUnitAndDoneMarkButNotTheGraphUnit) {
  struct Case {
    const char* name;
    std::function<void(IchiEnv&, editors::IchiForm&)> change;
    bool changed;
  };
  auto none = [](IchiEnv&, editors::IchiForm&) {};
  const Case cases[] = {
      {"nothing", none, false},
      {"graph unit", [](IchiEnv&, editors::IchiForm& f) { f.GraphUnitChangedByUser(3); }, false},
      {"done mark", [](IchiEnv&, editors::IchiForm&) { W().gPosCalcDone = 1; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Record(0, 0).PosDist[0] = "10.000";
    Open();
    c.change(*this, form);
    form.OkClick();
    EXPECT_EQ(form.ResultUpdate(), c.changed);
  }
  // The level: choosing level 2 and confirming it.
  Record(0, 0);
  Open();
  WhenDialog([](editors::PaternForm& d) { d.OkClick(); });
  form.RespChangedByUser(2);
  form.OkClick();
  EXPECT_TRUE(form.ResultUpdate());
  EXPECT_EQ(Rec().RespLevel, 2);
  // The user's own settling time counts at level 3.
  Record(0, 0).RespLevel = 3;
  Rec().UserSettleTime = 0.05f;
  Open();
  WhenDialog([](editors::PaternForm& d) {
    d.TextEdited("0.08");
    d.OkClick();
  });
  form.RespChangedByUser(3);
  form.OkClick();
  EXPECT_TRUE(form.ResultUpdate());
  EXPECT_FLOAT_EQ(Rec().UserSettleTime, 0.08f);
}

TEST_F(IchiWindowRules, AnInchRecordShowsInchesAndStoresTheMetricTextUnchanged) {
  MechRecord& r = Record(0, 2);
  r.PosDist[0] = "25.400";
  r.PosDist[1] = "10.000";  // 0.394 in: converting back would give 10.008
  r.PosSpeed[0] = "254.000";
  Open();
  EXPECT_EQ(Text(PosCol::Dstan, 0), "      1.000");
  EXPECT_EQ(Text(PosCol::Send, 0), "    10.000");
  form.OkClick();
  EXPECT_FALSE(form.ResultUpdate());
  EXPECT_EQ(Rec().PosDist[0], "25.400");
  EXPECT_EQ(Rec().PosDist[1], "10.000");
  EXPECT_EQ(Rec().PosSpeed[0], "254.000");
  // An edited inch cell is stored converted.
  Open();
  Edit(PosCol::Dstan, 1, "2");
  form.OkClick();
  EXPECT_TRUE(form.ResultUpdate());
  EXPECT_EQ(Rec().PosDist[1], "50.800");
}

TEST_F(IchiWindowRules, OkInTheAccelerationModeOfAnInchRecordDividesAMetricSpeed) {
  MechRecord& r = Record(0, 2);
  r.PosAccuracyOn = 1;
  r.PosDist[0] = "254.000";
  r.PosSpeed[0] = "254.000";  // 10 in/s
  Open();
  MSIZCAL::gCalcInputs[155] = 1000;  // mm/s²
  form.OkClick();
  EXPECT_NEAR(W().gPosAccTime[0], 0.254, 1e-12);
  EXPECT_NEAR(W().gPosDecTime[0], 0.254, 1e-12);
}

// The record keeps the acceleration its pattern was solved with: OK after a
// solve in the acceleration mode stores the one solved with; OK without a
// solve and Cancel keep what the record had, whatever is entered now.
TEST_F(IchiWindowRules, TheRecordKeepsTheAccelerationItsPatternWasSolvedWith) {
  MechRecord& r = Rec();
  r.PosAccuracyOn = 1;
  r.PosAccuracy = "   1000.000";
  MSIZCAL::gCalcInputs[155] = 4000;
  Open();
  Edit(PosCol::Dstan, 0, "100");
  Edit(PosCol::Send, 0, "400");
  form.CalcClick();
  ASSERT_EQ(W().gPosCalcDone, 1) << LastStatus();
  EXPECT_EQ(Text(PosCol::Up, 0), "  0.100");
  form.OkClick();
  ASSERT_TRUE(form.Unloaded());
  EXPECT_DOUBLE_EQ(r.PosAccelSolved, 4000);
  EXPECT_DOUBLE_EQ(QTNMAIN::SolvedAcceleration(r), 4000);

  MSIZCAL::gCalcInputs[155] = 2000;
  Open();
  form.OkClick();  // the ramps still those of 4000
  EXPECT_DOUBLE_EQ(r.PosAccelSolved, 4000);
  EXPECT_EQ(r.PosAccTime[0], "0.100");
  Open();
  form.CalcClick();
  ASSERT_EQ(W().gPosCalcDone, 1) << LastStatus();
  form.CancelClick();
  EXPECT_DOUBLE_EQ(r.PosAccelSolved, 4000);
  EXPECT_EQ(r.PosAccTime[0], "0.100");
}

TEST_F(IchiWindowRules, OkRefusesACellThatIsNotANumber) {
  Open();
  form.CellGotFocus(PosCol::Posi, 2);
  form.CellTextEdited(PosCol::Posi, 2, "1,2,3");
  form.OkClick();
  EXPECT_FALSE(form.Unloaded());
  EXPECT_EQ(LastStatus(), Err(2));
  EXPECT_EQ(*grid().LastFocus(), editors::FocusTarget::Cell(PosCol::Posi, 2));
}

TEST_F(IchiWindowRules, TheCloseBoxKeepsTheUsersSettlingTime) {
  Open();
  QTNMAIN::gUserSettleTime = 0.2;
  form.CloseBox();
  EXPECT_TRUE(form.Unloaded());
  EXPECT_DOUBLE_EQ(QTNMAIN::gUserSettleTime, 0.2);
  EXPECT_FALSE(form.ResultUpdate());
}

// --- response level and settling time ------------------------------------------------------

class IchiResponse : public IchiEnv {};

TEST_F(IchiResponse, TheLevelsGainGivesTheSettlingTime) {
  Open();  // level 1, Kp 50
  EXPECT_EQ(form.State().lblts, "   0.060");
  EXPECT_DOUBLE_EQ(W().gSettleTime, 0.06);
  EXPECT_EQ(editorWindow.dialogs, 0);  // the load's own selection opens nothing
  // The level in use again does nothing.
  form.RespChangedByUser(1);
  EXPECT_EQ(editorWindow.dialogs, 0);
}

struct UserTimeCase {
  std::string typed;
  int error;
  std::string lblts;
  double settle;
};

TEST_F(IchiResponse, TheUsersOwnLevelTakesATypedTime) {
  const UserTimeCase cases[] = {
      {"0.12345", 0, "   0.123", 0.12345}, {"999.9994", 0, " 999.999", 999.9994},
      {"999.9996", 132, "   0.060", 0.06}, {"0", 0, "   0.000", 0},
      {"fast", 2, "   0.060", 0.06},
  };
  for (const UserTimeCase& c : cases) {
    SCOPED_TRACE(c.typed);
    Record(0, 0);
    Open();
    std::string shownAfter;
    WhenDialog([&](editors::PaternForm& d) {
      EXPECT_EQ(d.State().caption, app::Text(1273));
      d.TextEdited(c.typed);
      d.OkClick();
      shownAfter = d.State().txtSetts;
      if (!d.Unloaded()) d.CancelClick();
    });
    form.RespChangedByUser(3);
    EXPECT_EQ(form.State().lblts, c.lblts);
    EXPECT_DOUBLE_EQ(W().gSettleTime, c.settle);
    if (c.error) {
      EXPECT_EQ(window.status, Err(c.error));  // the dialog's error, in the main window
      // Refused, then Cancel: the level goes back to the one confirmed last.
      EXPECT_EQ(form.State().respIndex, 1);
      EXPECT_EQ(W().gRespLevel, 1);
      if (c.error == 132) {
        EXPECT_EQ(shownAfter, "1000.000");
      }
    } else {
      EXPECT_EQ(form.State().respIndex, 3);
      EXPECT_EQ(QTNMAIN::gRespSelect[0], 3);
    }
    EXPECT_EQ(QTNMAIN::gSettleDlgState, 0);
  }
}

TEST_F(IchiResponse, AConfirmedLevelSolvesAgainAndLevelThreeReopensWithTheTimeInUse) {
  Open();
  Row(0, "100", "0.65", "0.5");
  WhenDialog([](editors::PaternForm& d) {
    d.TextEdited("0.1");
    d.OkClick();
  });
  form.RespChangedByUser(3);
  EXPECT_EQ(editorWindow.dialogs, 1);
  EXPECT_EQ(W().gPosCalcDone, 1) << LastStatus();  // solved at once
  EXPECT_FALSE(grid().GraphButtonEnabled());
  // Choosing level 3 again opens the dialog again, with the time in use.
  std::string offered;
  WhenDialog([&](editors::PaternForm& d) {
    offered = d.State().txtSetts;
    d.CancelClick();
  });
  form.RespChangedByUser(3);
  EXPECT_EQ(editorWindow.dialogs, 2);
  EXPECT_EQ(offered, "   0.100");
  EXPECT_EQ(form.State().respIndex, 3);
  EXPECT_EQ(form.State().lblts, "   0.100");
  form.OkClick();
  EXPECT_FLOAT_EQ(Rec().UserSettleTime, 0.1f);
}

TEST_F(IchiResponse, NoGainGivesNoSettlingTimeAndNoSolve) {
  QTNMAIN::gAmpSeries.Kp = {50, 0, 25};
  Open();
  EXPECT_EQ(rt::Trim(form.State().lblts), rt::Trim(app::Text(1291)));
  Row(0, "100", "0.65");
  form.CalcClick();
  EXPECT_EQ(LastStatus(), Err(149));
  EXPECT_EQ(W().gPosCalcDone, 0);
  EXPECT_EQ(form.TakeFocusRequest(), editors::IchiFocus::RespList);
}

TEST_F(IchiResponse, EnterInTheLevelListGoesToTheDistanceOfTheCurrentRow) {
  Open();
  form.CellGotFocus(PosCol::Dwell, 6);
  int ch = editors::kKeyEnter;
  form.RespKeyPress(ch);
  EXPECT_EQ(ch, 0);
  EXPECT_EQ(*grid().LastFocus(), editors::FocusTarget::Cell(PosCol::Dstan, 6));
}

}  // namespace
