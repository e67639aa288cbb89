// The speed-pattern editor's rules, driven as a user would: focus moves, keys
// and clicks on the headless form.
#include <gtest/gtest.h>

#include <functional>

#include "calc/state/calc_context.h"
#include "data/catalog_globals.h"
#include "results/graph_state.h"
#include "support/fake_ui.h"
#include "ui/pattern/motor_guide.h"
#include "ui/pattern/speed_env.h"

namespace {

using editors::SpdBox;
using editors::SpdCol;
using editors::SpdFocus;
using testing_support::SpeedEnv;

// --- the cells ------------------------------------------------------------------------

class SpeedCells : public SpeedEnv {
 protected:
  // A checked two-row pattern, its preview drawn.
  void LoadCheckedPattern() {
    MechRecord& r = Rec();
    r.SpdStart[0] = "0.000";
    r.SpdEnd[0] = r.SpdStart[1] = "100.000";
    r.SpdEnd[1] = "0.000";
    r.SpdTime[0] = r.SpdTime[1] = "1.000";
    r.SpdPatternDone = 1;
    form.Load();
    form.Activate();
  }
};

struct CellCase {
  const char* name;
  int16_t kind;
  int unit;  // position of the speed-unit list
  SpdCol col;
  std::string text;
  int error;          // 0: accepted
  std::string shown;  // the cell afterwards (accepted entries)
};

TEST_F(SpeedCells, EachCellChecksItsRangeAndShowsThreeDecimals) {
  const CellCase cases[] = {
      {"end speed padded to 12", 0, 0, SpdCol::End, "1500", 0, "    1500.000"},
      {"mm/min at its limit", 0, 0, SpdCol::End, "999999.999", 0, "  999999.999"},
      {"mm/min above", 0, 0, SpdCol::End, "1000000", 215, ""},
      {"mm/min below", 0, 0, SpdCol::End, "-1000000", 215, ""},
      {"mm/s above", 0, 1, SpdCol::End, "10000", 216, ""},
      {"m/min above", 0, 2, SpdCol::End, "1000", 217, ""},
      {"m/s above", 0, 3, SpdCol::End, "10", 218, ""},
      {"rounded", 0, 0, SpdCol::End, "12.3456", 0, "      12.346"},
      {"the sign stays", 0, 0, SpdCol::End, "-0.5", 0, "      -0.500"},
      {"letters", 0, 0, SpdCol::End, "fast", 2, ""},
      {"own unit of kind 10", 10, 4, SpdCol::End, "9999999.999", 0, " 9999999.999"},
      {"own unit negative", 10, 4, SpdCol::End, "-9999999.999", 0, "-9999999.999"},
      {"own unit above", 10, 4, SpdCol::End, "10000000", 223, ""},
      {"kind 4", 4, 0, SpdCol::End, "-9999999.999", 0, "-9999999.999"},
      {"kind 4 above", 4, 0, SpdCol::End, "10000000", 223, ""},
      {"time too short", 0, 0, SpdCol::Time, "0.0004", 154, ""},
      {"time rounds up to the least", 0, 0, SpdCol::Time, "0.0006", 0, "  0.001"},
      {"longest time unpadded", 0, 0, SpdCol::Time, "9999.999", 0, "9999.999"},
      {"time too long", 0, 0, SpdCol::Time, "10000", 154, ""},
      {"time not a number", 0, 0, SpdCol::Time, "1s", 2, ""},
  };
  for (const CellCase& c : cases) {
    SCOPED_TRACE(c.name);
    Record(c.kind, 0).SpdSpeedUnit = static_cast<int16_t>(c.unit);
    Open();
    Edit(c.col, 0, c.text);
    const double value = c.col == SpdCol::End ? W().gSpdEnd[0] : W().gSpdTime[0];
    if (c.error == 0) {
      EXPECT_EQ(Text(c.col, 0), c.shown);
      EXPECT_DOUBLE_EQ(value, rt::ToNumber(rt::Trim(c.shown)));
      EXPECT_EQ(grid().ErrFocusLock(), 0);
    } else {
      EXPECT_EQ(LastStatus(), Err(c.error));
      EXPECT_EQ(Text(c.col, 0), c.text);  // the rejected text stays
      EXPECT_EQ(value, 0);
      EXPECT_EQ(grid().LastFocus(), (SpdFocus{c.col, 0}));
      EXPECT_EQ(grid().ErrFocusLock(), 1);
    }
  }
}

TEST_F(SpeedCells, AnAcceptedEndSpeedBecomesTheNextInitialSpeed) {
  Open();
  EXPECT_EQ(Ini(0), Zero());
  Segment(0, "1500", "0.2");
  EXPECT_EQ(Ini(1), "    1500.000");
  EXPECT_EQ(W().gSpdStart[1], 1500);
  EXPECT_EQ(W().gSpdEnd[0], 1500);
  // Cleared again: the value is 0 and the next caption empty, its value kept.
  Edit(SpdCol::End, 0, "");
  EXPECT_EQ(W().gSpdEnd[0], 0);
  EXPECT_EQ(Ini(1), "");
  EXPECT_EQ(W().gSpdStart[1], 1500);

  // A row whose initial speed is empty takes the end speed of the row above.
  Edit(SpdCol::End, 2, "200");
  Edit(SpdCol::End, 3, "300");
  EXPECT_EQ(Ini(3), "     200.000");
  grid().SetIniText(3, "");
  Edit(SpdCol::End, 2, "");
  Edit(SpdCol::End, 3, "300");
  EXPECT_EQ(Ini(3), "       0.000");
  EXPECT_EQ(W().gSpdStart[3], 0);
  // The row above holding a text that is not a number is named instead.
  grid().SetIniText(3, "");
  grid().SetCellText(SpdCol::End, 2, "abc");
  Edit(SpdCol::End, 3, "300");
  EXPECT_EQ(LastStatus(), Err(2));
  EXPECT_EQ(grid().LastFocus(), (SpdFocus{SpdCol::End, 2}));
}

TEST_F(SpeedCells, ARejectedCellPullsTheFocusBackOnce) {
  Open();
  Edit(SpdCol::Time, 1, "0");
  EXPECT_EQ(FocusRequests(), 1);
  // Left again still wrong: the error again, the focus goes where the user went.
  Edit(SpdCol::Time, 1, "0");
  EXPECT_EQ(LastStatus(), Err(154));
  EXPECT_EQ(FocusRequests(), 1);
  // Cancel takes the focus without a check.
  grid().ClearRequests();
  Type(SpdCol::End, 1, "abc");
  form.CellLostFocus(SpdCol::End, 1, true);
  EXPECT_EQ(FocusRequests(), 0);
  EXPECT_EQ(LastStatus(), "");
  // Enter gives the pull-back back and moves on.
  int ch = editors::kKeyEnter;
  form.CellKeyPress(SpdCol::Time, 9, ch);
  EXPECT_EQ(ch, 0);
  EXPECT_EQ(grid().ErrFocusLock(), 0);
  EXPECT_EQ(grid().LastFocus(), (SpdFocus{SpdCol::End, 0}));
  ch = editors::kKeyEnter;
  form.CellKeyPress(SpdCol::End, 4, ch);
  EXPECT_EQ(grid().LastFocus(), (SpdFocus{SpdCol::Time, 4}));
}

// A refusal gives way once its column takes a value: the guide line comes
// back, or, with no motor chosen to give one, the status bar is emptied. It
// once kept "not a number" over a value the cell had taken.
TEST_F(SpeedCells, ARefusalGivesWayOnceItsColumnTakesAValue) {
  struct Case {
    const char* name;
    SpdCol col;
    const char* refused;
    int error;
    const char* taken;
    bool motor;
  };
  const Case cases[] = {
      {"end speed not a number, no motor", SpdCol::End, "abc", 2, "200", false},
      {"end speed too fast, motor", SpdCol::End, "1000000", 215, "-200", true},
      {"time not a number, motor", SpdCol::Time, "1,5x", 2, "0.5", true},
      {"time out of range, no motor", SpdCol::Time, "0", 154, "9999.999", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open();
    QTNMAIN::gCurMotor.RatedSpeed = c.motor ? 3000 : 0;
    const std::string guide = editors::GuideLineText(editors::EditorForm::Speed);
    ASSERT_EQ(guide.empty(), !c.motor);
    Edit(c.col, 3, c.refused);
    EXPECT_EQ(window.status, Err(c.error));
    // A value taken in the other column leaves this refusal standing.
    Edit(c.col == SpdCol::End ? SpdCol::Time : SpdCol::End, 5, "1");
    EXPECT_EQ(window.status, Err(c.error));
    Edit(c.col, 3, c.taken);
    EXPECT_EQ(window.status, guide);
    EXPECT_EQ(grid().ErrFocusLock(), 0);
  }
}

TEST_F(SpeedCells, EnteringACellSelectsTheWidthOfItsUnit) {
  for (int unit : {0, 1, 2, 3}) {
    Record(0, 0).SpdSpeedUnit = static_cast<int16_t>(unit);
    Open();
    grid().SetCellText(SpdCol::End, 0, "  12.000 ");
    form.CellGotFocus(SpdCol::End, 0);
    const int widths[] = {11, 9, 8, 6};
    EXPECT_EQ(Text(SpdCol::End, 0), "12.000");
    EXPECT_EQ(grid().Cell(SpdCol::End, 0).selLength, widths[unit]);
    EXPECT_EQ(grid().Cell(SpdCol::End, 0).maxLength, widths[unit]);
  }
  form.CellGotFocus(SpdCol::Time, 0);
  EXPECT_EQ(grid().Cell(SpdCol::Time, 0).maxLength, 8);
  // No unit chosen: the widths stay, and every speed but 0 is too large.
  form.SpeedUnitChangedByUser(-1);
  form.CellGotFocus(SpdCol::End, 1);
  EXPECT_EQ(grid().Cell(SpdCol::End, 1).maxLength, 13);
  Edit(SpdCol::End, 1, "0.001");
  EXPECT_EQ(LastStatus(), Err(215));
  Edit(SpdCol::End, 2, "0");
  EXPECT_EQ(Text(SpdCol::End, 2), "       0.000");
}

TEST_F(SpeedCells, TypingAndDeleteClearTheGraphAndTheCheckedMark) {
  LoadCheckedPattern();
  EXPECT_TRUE(grid().GraphUnitListEnabled());
  EXPECT_FALSE(form.Graph().list.Empty());
  int ch = '5';
  form.CellKeyPress(SpdCol::End, 0, ch);
  EXPECT_EQ(ch, '5');
  EXPECT_EQ(W().gSpdCheckDone, 0);
  EXPECT_FALSE(grid().GraphUnitListEnabled());
  EXPECT_TRUE(form.Graph().list.Empty());
  W().gSpdCheckDone = 1;
  grid().SetErrFocusLock(1);
  form.CellKeyDown(SpdCol::Time, 0, editors::kKeyDelete);
  EXPECT_EQ(W().gSpdCheckDone, 0);
  EXPECT_EQ(grid().ErrFocusLock(), 0);
  // Leaving a cell keeps the mark.
  W().gSpdCheckDone = 1;
  form.CellLostFocus(SpdCol::Time, 0, false);
  EXPECT_EQ(W().gSpdCheckDone, 1);
}

// A text changed without a key (the middle button's paste, a drop) is an
// edit as a typed one: the preview goes and the table is no longer checked.
TEST_F(SpeedCells, AChangeWithoutAKeyClearsTheGraphAndTheCheckedMark) {
  LoadCheckedPattern();
  ASSERT_TRUE(grid().GraphUnitListEnabled());
  ASSERT_FALSE(form.Graph().list.Empty());
  ASSERT_EQ(W().gSpdCheckDone, 1);
  form.CellTextEdited(SpdCol::Time, 3, "2");
  EXPECT_EQ(W().gSpdCheckDone, 0);
  EXPECT_FALSE(grid().GraphUnitListEnabled());
  EXPECT_TRUE(form.Graph().list.Empty());
  EXPECT_EQ(Text(SpdCol::Time, 3), "2");
}

// A text dropped on a cell replaces its padded text as an edit, up to what
// the user could type there (the width of the chosen unit for a speed);
// anything longer, or of more than one line, is refused and changes nothing.
TEST_F(SpeedCells, ADroppedNumberReplacesTheValueOrTheDropIsRefused) {
  LoadCheckedPattern();
  ASSERT_EQ(Text(SpdCol::Time, 1), "  1.000");
  EXPECT_TRUE(form.CellDrop(SpdCol::Time, 1, "2.5"));
  EXPECT_EQ(Text(SpdCol::Time, 1), "2.5");
  EXPECT_EQ(W().gSpdCheckDone, 0);
  EXPECT_TRUE(form.Graph().list.Empty());
  form.CellGotFocus(SpdCol::Time, 1);
  form.CellLostFocus(SpdCol::Time, 1, false);
  EXPECT_DOUBLE_EQ(W().gSpdTime[1], 2.5);

  // mm/min takes 11 characters.
  EXPECT_TRUE(form.CellTakesDrop(SpdCol::End, 0, "99999.999"));
  for (const char* refused : {"123456789.123", "1\r\n2", " "}) {
    SCOPED_TRACE(refused);
    const std::string before = Text(SpdCol::End, 0);
    EXPECT_FALSE(form.CellDrop(SpdCol::End, 0, refused));
    EXPECT_EQ(Text(SpdCol::End, 0), before);
  }
  EXPECT_FALSE(form.CellTakesDrop(SpdCol::Time, 0, "123456789"));
}

// --- the boxes ---------------------------------------------------------------------------

class SpeedBoxes : public SpeedEnv {};

TEST_F(SpeedBoxes, AStandstillSegmentOfKind10CannotCarryTheWorkpiece) {
  Record(10, 0);
  Open();
  // A segment from 0 to 0 locks its workpiece box.
  Segment(0, "0", "1");
  EXPECT_FALSE(grid().Box(SpdBox::Mass, 0).enabled);
  // Given a speed, the box opens again.
  Edit(SpdCol::End, 0, "100");
  EXPECT_TRUE(grid().Box(SpdBox::Mass, 0).enabled);
  // Ticked, then brought to standstill: refused, neither formatted nor kept.
  Click(SpdBox::Mass, 0, true);
  Edit(SpdCol::End, 0, "0");
  EXPECT_EQ(LastStatus(), Err(226));
  EXPECT_EQ(Text(SpdCol::End, 0), "0");
  EXPECT_EQ(W().gSpdEnd[0], 100);
  EXPECT_EQ(grid().ErrFocusLock(), 1);
  EXPECT_FALSE(grid().LastFocus().has_value());
  // Ticking the box of a standstill segment shows the error, the box stays.
  Segment(1, "0", "1");
  Segment(2, "0", "1");
  EXPECT_FALSE(grid().Box(SpdBox::Mass, 2).enabled);
  grid().ClearRequests();
  grid().SetErrFocusLock(0);
  grid().SetBoxEnabled(SpdBox::Mass, 2, true);
  Click(SpdBox::Mass, 2, true);
  EXPECT_EQ(LastStatus(), Err(226));
  EXPECT_EQ(grid().Box(SpdBox::Mass, 2).value, 1);
  EXPECT_EQ(grid().ErrFocusLock(), 1);
}

TEST_F(SpeedBoxes, TheWorkpieceBoxResetsTheCheckAndTheForceBoxItsFlag) {
  for (int16_t kind : {0, 10}) {
    SCOPED_TRACE(kind);
    Record(kind, 0);
    Open();
    Segment(0, "100", "1");
    W().gSpdCheckDone = 1;
    Click(SpdBox::Repu, 0, true);
    EXPECT_EQ(W().gSpdRepuFlag[0], 1);
    EXPECT_EQ(W().gSpdCheckDone, 1);
    Click(SpdBox::Mass, 0, true);
    EXPECT_EQ(W().gSpdCheckDone, 0);
    EXPECT_EQ(W().gSpdMassFlag[0], 0);  // OK stores the box itself
    EXPECT_EQ(LastStatus(), "");
  }
}

TEST_F(SpeedBoxes, ANonZeroSpeedIsNoStandstillWithACommaSeparator) {
  rt::SetDecimalSeparator(',');
  Record(10, 0);
  Open();
  Segment(0, "0,5", "1");
  EXPECT_EQ(Text(SpdCol::End, 0), "       0,500");
  Click(SpdBox::Mass, 0, true);
  EXPECT_EQ(LastStatus(), "");
  EXPECT_EQ(Check(), 1);  // the pattern does not end at 0
  EXPECT_EQ(LastStatus(), Err(158));
  rt::ResetNumberText();
}

// --- the table check ----------------------------------------------------------------------

class SpeedCheck : public SpeedEnv {};

// The cases fill the table through the env's helpers.
class CheckTable : public SpeedCheck {
 public:
  void Fill(int row, const std::string& end, const std::string& time) { Segment(row, end, time); }
  void Raw(int row, const std::string& ini, const std::string& end, const std::string& time) {
    Put(row, ini, end, time);
  }
  void Box(SpdBox b, int row, int16_t v) { grid().SetBoxValue(b, row, v); }
};

TEST_F(CheckTable, TheFirstFailingStepNamesItsCell) {
  using F = std::function<void(CheckTable&)>;
  struct Case {
    const char* name;
    int16_t kind;
    int unit;
    F fill;
    int error;
    SpdFocus focus;
    bool beep;
  };
  const std::string Z = Zero();
  const F ten = [](CheckTable& t) {
    for (int k = 0; k < 9; ++k) t.Fill(k, std::to_string(100 * (k + 1)), "1");
  };
  const F gap = [](CheckTable& t) {
    t.Fill(0, "1000", "1");
    t.Fill(1, "0", "1");
    t.Fill(4, "500", "1");
    t.Fill(5, "0", "1");
  };
  const Case cases[] = {
      {"empty table", 0, 0, [](CheckTable&) {}, 158, {SpdCol::End, 0}, true},
      {"three segments",
       0,
       0,
       [](CheckTable& t) {
         t.Fill(0, "1000", "0.2");
         t.Fill(1, "1000", "1");
         t.Fill(2, "0", "0.2");
       },
       0,
       {},
       false},
      {"two segments",
       0,
       0,
       [](CheckTable& t) {
         t.Fill(0, "1000", "0.2");
         t.Fill(1, "1000", "1");
       },
       158,
       {SpdCol::End, 2},
       true},
      {"missing time",
       0,
       0,
       [](CheckTable& t) { t.Fill(0, "1000", ""); },
       159,
       {SpdCol::Time, 0},
       true},
      {"last row at 500",
       0,
       0,
       [&](CheckTable& t) {
         ten(t);
         t.Fill(9, "500", "1");
       },
       157,
       {SpdCol::End, 9},
       true},
      {"last row at 0",
       0,
       0,
       [&](CheckTable& t) {
         ten(t);
         t.Fill(9, "0", "1");
       },
       0,
       {},
       false},
      {"a gap", 0, 0, gap, 123, {SpdCol::End, 3}, true},
      {"a gap after a workpiece row",
       0,
       0,
       [&](CheckTable& t) {
         gap(t);
         t.Box(SpdBox::Mass, 2, 1);
       },
       123,
       {SpdCol::End, 3},
       true},
      {"a force row before a gap's end",
       0,
       0,
       [&](CheckTable& t) {
         gap(t);
         t.Box(SpdBox::Repu, 2, 1);
         t.Box(SpdBox::Repu, 3, 1);
       },
       160,
       {SpdCol::End, 3},
       true},
      {"a broken chain",
       0,
       0,
       [&](CheckTable& t) {
         t.Fill(0, "1000", "1");
         t.Fill(1, "0", "1");
         t.Raw(1, "     900.000", "0", "1");
       },
       160,
       {SpdCol::End, 0},
       true},
      {"mm/min at the limit",
       0,
       0,
       [&](CheckTable& t) {
         t.Raw(0, Z, "999999.999", "1");
         t.Raw(1, "999999.999", "-999999.999", "1");
         t.Raw(2, "-999999.999", "0", "1");
       },
       0,
       {},
       false},
      {"mm/min beyond",
       0,
       0,
       [&](CheckTable& t) { t.Raw(0, Z, "1000000", "1"); },
       215,
       {SpdCol::End, 0},
       true},
      {"m/s beyond",
       0,
       3,
       [&](CheckTable& t) { t.Raw(0, Z, "-10", "1"); },
       218,
       {SpdCol::End, 0},
       true},
      {"own unit beyond",
       10,
       4,
       [&](CheckTable& t) { t.Raw(0, Z, "10000000", "1"); },
       223,
       {SpdCol::End, 0},
       true},
      {"kind 4 beyond",
       4,
       0,
       [&](CheckTable& t) { t.Raw(0, Z, "10000000", "1"); },
       223,
       {SpdCol::End, 0},
       true},
      {"end speed not a number",
       0,
       0,
       [&](CheckTable& t) { t.Raw(0, Z, "1e", "1"); },
       2,
       {SpdCol::End, 0},
       true},
      {"shortest and longest times",
       0,
       0,
       [&](CheckTable& t) {
         t.Raw(0, Z, "1", "0.001");
         t.Raw(1, "1", "0", "9999.999");
       },
       0,
       {},
       false},
      {"time 10000",
       0,
       0,
       [&](CheckTable& t) { t.Raw(0, Z, "0", "10000"); },
       154,
       {SpdCol::Time, 0},
       true},
      {"kind 10 standstill with the workpiece",
       10,
       0,
       [&](CheckTable& t) {
         t.Raw(0, Z, "0.000", "1");
         t.Box(SpdBox::Mass, 0, 1);
       },
       226,
       {SpdCol::End, 0},
       true},
      {"kind 10 standstill without it",
       10,
       0,
       [&](CheckTable& t) {
         t.Raw(0, Z, "0.000", "1");
         t.Box(SpdBox::Mass, 0, 0);
       },
       0,
       {},
       false},
      {"kind 11 without a workpiece",
       11,
       0,
       [&](CheckTable& t) {
         t.Fill(0, "100", "1");
         t.Fill(1, "0", "1");
       },
       228,
       {},
       false},
      {"kind 11 with one",
       11,
       0,
       [&](CheckTable& t) {
         t.Fill(0, "100", "1");
         t.Fill(1, "0", "1");
         t.Box(SpdBox::Mass, 1, 1);
       },
       0,
       {},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Record(c.kind, 0).SpdSpeedUnit = static_cast<int16_t>(c.unit);
    Open();
    c.fill(*this);
    grid().ClearRequests();
    QTNMAIN::gPatternTime = 7;
    const int16_t e = Check();
    if (c.error == 0) {
      EXPECT_EQ(e, 0);
      EXPECT_EQ(W().gSpdCheckDone, 1);
      EXPECT_EQ(QTNMAIN::gPatternTime, 0);
      EXPECT_FALSE(grid().LastFocus().has_value());
    } else {
      EXPECT_EQ(e, 1);
      EXPECT_EQ(W().gSpdCheckDone, 0);
      EXPECT_EQ(LastStatus(), Err(c.error));
      EXPECT_EQ(QTNMAIN::gPatternTime, 7);
      if (c.beep) {
        ASSERT_TRUE(grid().LastFocus().has_value());
        EXPECT_EQ(*grid().LastFocus(), c.focus);
      } else {
        EXPECT_FALSE(grid().LastFocus().has_value());
      }
    }
    EXPECT_EQ(grid().BeepCount(), c.beep ? 1 : 0);
  }
}

TEST_F(SpeedCheck, TheLeftOverZeroAfterTheLastSegmentIsRemoved) {
  Open();
  Segment(0, "1000", "0.2");
  Segment(1, "1000", "1");
  Segment(2, "0", "0.2");
  ASSERT_EQ(rt::Trim(Ini(3)), Zero());
  EXPECT_EQ(Check(), 0);
  EXPECT_EQ(Ini(3), "");
  EXPECT_EQ(Ini(2), "    1000.000");
}

TEST_F(SpeedCheck, APatternThatDoesNotStopCarriesItsEndSpeedOn) {
  Open();
  Segment(0, "1000", "0.2");
  grid().SetIniText(1, "");
  grid().ClearRequests();
  EXPECT_EQ(Check(), 1);
  EXPECT_EQ(LastStatus(), Err(158));
  EXPECT_EQ(grid().LastFocus(), (SpdFocus{SpdCol::End, 1}));
  // On the way the end speed was checked again and named the next start.
  EXPECT_EQ(Ini(1), "    1000.000");
  EXPECT_EQ(grid().BeepCount(), 1);
}

TEST_F(SpeedCheck, ACommaLocaleComparesWithItsOwnZeroText) {
  rt::SetDecimalSeparator(',');
  Open();
  EXPECT_EQ(Ini(0), "0,000");
  Segment(0, "1000,5", "0,2");
  Segment(1, "0", "0,3");
  ASSERT_EQ(rt::Trim(Ini(2)), "0,000");
  EXPECT_EQ(Check(), 0);
  EXPECT_EQ(Ini(2), "");
  form.GraDatSet();
  EXPECT_EQ(W().gSpdRiseText[0], "1000,5");
  EXPECT_EQ(W().gSpdAccTimeText[0], "0,2");
  EXPECT_EQ(W().gSpdDecTimeText[1], "0,3");
  rt::ResetNumberText();
}

TEST_F(SpeedCheck, TheSplitFollowsTheCaptionsAndLeavesElementTenAlone) {
  Open();
  Segment(0, "100", "1");
  Segment(1, "-300", "2");
  Segment(2, "0", "1");
  W().gSpdRiseText[10] = "kept";
  W().gSpdStart[5] = 50;  // a row without a caption splits into nothing
  W().gSpdEnd[5] = 70;
  W().gSpdTime[5] = 1;
  form.GraDatSet();
  EXPECT_EQ(W().gSpdRiseText[1], "300");
  EXPECT_EQ(W().gSpdFallText[1], "100");
  EXPECT_EQ(W().gSpdDecTimeText[1], "0.5");
  EXPECT_EQ(W().gSpdAccTimeText[1], "1.5");
  for (auto* texts : {&W().gSpdRiseText, &W().gSpdFallText, &W().gSpdAccTimeText,
                      &W().gSpdDecTimeText, &W().gSpdConstTimeText})
    EXPECT_EQ((*texts)[5], "");
  // Row 3 shows the left-over zero: a standstill of no time.
  EXPECT_EQ(W().gSpdRiseText[3], "0");
  EXPECT_EQ(W().gSpdConstTimeText[3], "0");
  EXPECT_EQ(W().gSpdRiseText[10], "kept");
}

}  // namespace
