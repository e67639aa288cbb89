// The speed-pattern editor's row menu on the headless form: insert, delete,
// copy and paste of segments, their refusals, and the chain of initial speeds.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <utility>

#include "ui/pattern/speed_env.h"

namespace {

using editors::SpdBox;
using editors::SpdCol;
using editors::SpdFocus;
using testing_support::SpeedEnv;

using Items = std::array<bool, 4>;
constexpr Items kNoCopy{true, true, true, false};
constexpr Items kCopyPending{false, false, false, true};

class SpeedRowMenu : public SpeedEnv {
 protected:
  // Segments 0 to 2: 0 -> 1000 in 0.2 s, 1000 -> 500 in 1 s, 500 -> 0 in
  // 0.3 s, typed; the cell events leave the zero text in row 3's caption.
  void ThreeSegments() {
    Open();
    Segment(0, "1000", "0.2");
    Segment(1, "500", "1");
    Segment(2, "0", "0.3");
    grid().ClearRequests();
  }
  // A click on row number `row` and the menu item the user picks there.
  void Menu(int row, void (editors::SpeedForm::*item)()) {
    editorWindow.pick = [this, item] { (form.*item)(); };
    form.RowNumberClick(row);
    editorWindow.pick = nullptr;
  }
  void Delete(int row) { Menu(row, &editors::SpeedForm::LineDelClick); }
  void Insert(int row) { Menu(row, &editors::SpeedForm::LineInsertClick); }
  void Copy(int row) { Menu(row, &editors::SpeedForm::LineCopyClick); }
  void Paste(int row) { Menu(row, &editors::SpeedForm::LinePasteClick); }
  // The texts of a row: initial speed, end speed, time.
  std::array<std::string, 3> Row(int row) {
    return {Ini(row), Text(SpdCol::End, row), Text(SpdCol::Time, row)};
  }
  // The same without surrounding blanks (an empty row of a loaded window
  // holds blanks).
  std::array<std::string, 3> Bare(int row) {
    const std::array<std::string, 3> r = Row(row);
    return {rt::Trim(r[0]), rt::Trim(r[1]), rt::Trim(r[2])};
  }
  bool Mass(int row) { return grid().Box(SpdBox::Mass, row).value != 0; }
};

TEST_F(SpeedRowMenu, TheRowLabelIsRedWhileTheMenuIsOpenAndCopyLeavesOnlyPaste) {
  Open();
  EXPECT_EQ(form.State().menuEnabled, kNoCopy);
  int red = -2;
  editorWindow.pick = [&] { red = form.Menu().RedRow(); };
  form.RowNumberClick(3);
  EXPECT_EQ(red, 3);
  EXPECT_EQ(form.Menu().RedRow(), -1);
  EXPECT_EQ(form.Menu().MenuRow(), 3);
  EXPECT_EQ(form.State().menuEnabled, kNoCopy);  // closed without a choice
  Copy(3);
  EXPECT_EQ(form.State().menuEnabled, kCopyPending);
  form.LineDelClick();  // not offered while a copy is pending
  form.CellKeyDown(SpdCol::End, 0, editors::kKeyEsc);
  EXPECT_EQ(form.State().menuEnabled, kNoCopy);
}

// Esc gives up a pending copy, whichever control has the focus, and does
// nothing else: a second Esc neither closes the window nor loses an edit, and
// OK then stores them all. After a failed load it does nothing at all.
TEST_F(SpeedRowMenu, EscGivesUpACopyAndNeverClosesTheWindow) {
  using Esc = std::function<void(editors::SpeedForm&)>;
  const std::pair<const char*, Esc> escapes[] = {
      {"window", [](editors::SpeedForm& f) { f.FormKeyDown(editors::kKeyEsc); }},
      {"cell", [](editors::SpeedForm& f) { f.CellKeyDown(SpdCol::Time, 2, editors::kKeyEsc); }},
      {"box", [](editors::SpeedForm& f) { f.BoxKeyDown(SpdBox::Repu, 4, editors::kKeyEsc); }},
  };
  const MechRecord before = Rec();
  for (const auto& [where, esc] : escapes) {
    SCOPED_TRACE(where);
    Rec() = before;
    ThreeSegments();
    Copy(1);
    ASSERT_EQ(form.State().menuEnabled, kCopyPending);
    const int unloads = editorWindow.unloads;
    const std::array<std::string, 3> second = Row(1);
    esc(form);
    EXPECT_EQ(form.State().menuEnabled, kNoCopy);
    esc(form);
    EXPECT_EQ(form.State().menuEnabled, kNoCopy);
    EXPECT_FALSE(form.Unloaded());
    EXPECT_EQ(editorWindow.unloads, unloads);
    EXPECT_EQ(Row(1), second);
    EXPECT_EQ(Rec().SpdEnd[1], "");
    form.OkClick();
    EXPECT_TRUE(form.Unloaded());
    EXPECT_TRUE(form.ResultUpdate());
    EXPECT_EQ(Rec().SpdEnd[1], rt::Trim(second[1]));
  }

  Rec().SpdSpeedUnit = 7;  // no such list position: the load fails
  form.Load();
  ASSERT_TRUE(form.LoadFailed());
  const int unloads = editorWindow.unloads;
  form.FormKeyDown(editors::kKeyEsc);
  EXPECT_FALSE(form.Unloaded());
  EXPECT_EQ(editorWindow.unloads, unloads);
  EXPECT_EQ(Rec().SpdSpeedUnit, 7);
}

struct DeleteFirstCase {
  const char* name;
  std::string secondCaption;
  bool refused;
};

TEST_F(SpeedRowMenu, DeletingTheFirstRowNeedsASecondRowStartingAtStandstill) {
  const DeleteFirstCase cases[] = {
      {"empty caption", "", true},
      {"a speed", "    1000.000", true},
      {"zero text", "0.000", false},
      {"zero text with blanks", "       0.000", false},
  };
  for (const DeleteFirstCase& c : cases) {
    SCOPED_TRACE(c.name);
    Open();
    Put(0, Zero(), "    1000.000", "  0.200");
    Put(1, c.secondCaption, "       0.000", "  0.500");
    W().gSpdEnd[0] = 1000;
    grid().ClearRequests();
    Delete(0);
    if (c.refused) {
      EXPECT_EQ(LastStatus(), Err(156));
      EXPECT_EQ(grid().LastFocus(), (SpdFocus{SpdCol::End, 1}));
      EXPECT_EQ(grid().BeepCount(), 1);
      EXPECT_EQ(Row(0), (std::array<std::string, 3>{Zero(), "    1000.000", "  0.200"}));
      EXPECT_EQ(W().gSpdEnd[0], 1000);
    } else {
      EXPECT_EQ(Row(0), (std::array<std::string, 3>{c.secondCaption, "       0.000", "  0.500"}));
      // The old row 2, whose caption took row 1's end speed on the way.
      EXPECT_EQ(Bare(1), (std::array<std::string, 3>{"0.000", "", ""}));
      EXPECT_EQ(Bare(9), (std::array<std::string, 3>{"", "", ""}));
      EXPECT_EQ(grid().BeepCount(), 0);
    }
  }
}

TEST_F(SpeedRowMenu, InsertingAtTheFirstRowStartsItAtStandstillAndMovesTheTextsDownUnpadded) {
  ThreeSegments();
  Click(SpdBox::Mass, 1, true);
  Insert(0);
  EXPECT_EQ(Row(0), (std::array<std::string, 3>{Zero(), "", ""}));
  EXPECT_EQ(grid().LastFocus(), (SpdFocus{SpdCol::End, 0}));
  EXPECT_EQ(W().gSpdStart[0], 0);
  EXPECT_EQ(W().gSpdEnd[0], 0);
  // The rows moved down one, end speeds without their leading blanks.
  EXPECT_EQ(Row(1), (std::array<std::string, 3>{Zero(), "1000.000", "  0.200"}));
  EXPECT_EQ(Row(2), (std::array<std::string, 3>{"    1000.000", "500.000", "  1.000"}));
  EXPECT_EQ(Row(3), (std::array<std::string, 3>{"     500.000", "0.000", "  0.300"}));
  EXPECT_EQ(Bare(4), (std::array<std::string, 3>{"0.000", "", ""}));
  EXPECT_TRUE(Mass(2));
  EXPECT_FALSE(Mass(1));
  EXPECT_EQ(W().gSpdEnd[2], 500);
  EXPECT_EQ(W().gSpdStart[2], 1000);
  EXPECT_EQ(W().gSpdTime[3], 0.3);
  EXPECT_FALSE(grid().GraphUnitListEnabled());
}

TEST_F(SpeedRowMenu, InsertingInTheMiddleTakesTheEndSpeedAboveAsItsInitialSpeed) {
  ThreeSegments();
  Insert(2);
  EXPECT_EQ(Row(2), (std::array<std::string, 3>{"     500.000", "", ""}));
  EXPECT_EQ(W().gSpdStart[2], 500);
  EXPECT_EQ(grid().LastFocus(), (SpdFocus{SpdCol::End, 2}));
  // The row moved down keeps its initial speed, the end speed of row 1 ...
  EXPECT_EQ(Row(3), (std::array<std::string, 3>{"     500.000", "0.000", "  0.300"}));
  // ... and follows the new row's end speed once the user enters it.
  Segment(2, "800", "0.5");
  EXPECT_EQ(Ini(3), "     800.000");
  EXPECT_EQ(W().gSpdStart[3], 800);
  int16_t e = -1;
  form.DataChk(e);
  EXPECT_EQ(e, 0) << LastStatus();

  // With a text above that is not a number the caption stays empty.
  Put(4, "", "fast", "1");
  Insert(5);
  EXPECT_EQ(Ini(5), "");
  EXPECT_EQ(W().gSpdStart[5], 0);
}

// The new row starts where the row above ends, whatever that row is.
TEST_F(SpeedRowMenu, AnInsertedRowTakesTheEndSpeedTextAboveUnchanged) {
  const struct {
    int row;
    std::string ini;
    double start;
  } cases[] = {{1, "    1000.000", 1000}, {2, "     500.000", 500}, {3, "     200.000", 200}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    Open();
    Segment(0, "1000", "0.2");
    Segment(1, "500", "1");
    Segment(2, "200", "1");
    Segment(3, "0", "0.3");
    Insert(c.row);
    EXPECT_EQ(Row(c.row), (std::array<std::string, 3>{c.ini, "", ""}));
    EXPECT_EQ(W().gSpdStart[static_cast<std::size_t>(c.row)], c.start);
    EXPECT_EQ(grid().LastFocus(), (SpdFocus{SpdCol::End, c.row}));
    // The rows below moved down one, the last segment now in row 4.
    EXPECT_EQ(Bare(4), (std::array<std::string, 3>{"200.000", "0.000", "0.300"}));
  }
}

TEST_F(SpeedRowMenu, ALastRowInUseRefusesEveryInsert) {
  struct Case {
    const char* name;
    std::string end, time;
    bool mass;
    bool refused;
  } cases[] = {
      {"end speed", "       0.000", "", false, true},
      {"time only", "", "  0.500", false, true},
      {"boxes only", "", "", true, false},
      {"blanks", "   ", "  ", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ThreeSegments();
    Put(9, "", c.end, c.time);
    Click(SpdBox::Mass, 9, c.mass);
    grid().ClearRequests();
    Insert(1);
    if (c.refused) {
      EXPECT_EQ(LastStatus(), Err(177));
      EXPECT_EQ(grid().BeepCount(), 1);
      EXPECT_FALSE(grid().LastFocus().has_value());
      EXPECT_EQ(Text(SpdCol::End, 1), "     500.000");
    } else {
      EXPECT_EQ(Text(SpdCol::End, 1), "");
      EXPECT_EQ(Text(SpdCol::End, 2), "500.000");
    }
  }
}

TEST_F(SpeedRowMenu, DeletingAMiddleRowKeepsTheDeletedEndSpeedAsTheNextInitialSpeed) {
  ThreeSegments();
  Delete(1);
  // Texts moved up keep their blanks.
  EXPECT_EQ(Row(1), (std::array<std::string, 3>{"     500.000", "       0.000", "  0.300"}));
  EXPECT_EQ(W().gSpdStart[1], 500);
  EXPECT_EQ(W().gSpdEnd[1], 0);
  EXPECT_EQ(Bare(2), (std::array<std::string, 3>{"0.000", "", ""}));
  EXPECT_EQ(Row(9), (std::array<std::string, 3>{"", "", ""}));
  // The chain is broken between rows 0 and 1, and the check says so.
  int16_t e = -1;
  form.DataChk(e);
  EXPECT_EQ(e, 1);
  EXPECT_EQ(LastStatus(), Err(160));
  EXPECT_EQ(grid().LastFocus(), (SpdFocus{SpdCol::End, 0}));

  // Deleting the last row only empties it.
  Put(9, "       0.000", "       0.000", "  1.000");
  Delete(9);
  EXPECT_EQ(Row(9), (std::array<std::string, 3>{"", "", ""}));
  EXPECT_EQ(Row(1), (std::array<std::string, 3>{"     500.000", "       0.000", "  0.300"}));
}

TEST_F(SpeedRowMenu, APasteTakesTheCopiedRowAsItIsNowAndIntoRowZeroOnlyFromStandstill) {
  ThreeSegments();
  Copy(1);
  // Typed after the copy, not yet taken in: the paste takes it in first.
  Type(SpdCol::End, 1, "700");
  W().gSpdCheckDone = 1;
  Paste(5);
  EXPECT_EQ(Row(5), (std::array<std::string, 3>{"    1000.000", "700.000", "1.000"}));
  EXPECT_EQ(Text(SpdCol::End, 1), "     700.000");
  EXPECT_EQ(W().gSpdEnd[5], 700);
  EXPECT_EQ(W().gSpdStart[5], 1000);
  EXPECT_EQ(W().gSpdCheckDone, 0);
  EXPECT_FALSE(grid().GraphUnitListEnabled());
  Paste(7);
  EXPECT_EQ(Row(7), Row(5));
  EXPECT_EQ(form.State().menuEnabled, kCopyPending);  // the copy stays pending

  // Row 1 does not start at standstill: it cannot become the first row.
  grid().ClearRequests();
  Paste(0);
  EXPECT_EQ(LastStatus(), Err(156));
  EXPECT_EQ(grid().LastFocus(), (SpdFocus{SpdCol::End, 1}));
  EXPECT_EQ(Row(0), (std::array<std::string, 3>{Zero(), "    1000.000", "  0.200"}));
  // Row 0 itself can.
  form.FormKeyDown(editors::kKeyEsc);
  Copy(0);
  Paste(0);
  EXPECT_EQ(Row(0), (std::array<std::string, 3>{Zero(), "1000.000", "0.200"}));
}

TEST_F(SpeedRowMenu, WhileCancelHasTheFocusRowsMoveWithoutTakingInTheirCells) {
  ThreeSegments();
  Type(SpdCol::End, 1, "fast");
  editorWindow.cancelFocus = true;
  grid().ClearRequests();
  Delete(0);  // refused: row 1 is no standstill
  EXPECT_EQ(LastStatus(), Err(156));
  Insert(0);
  EXPECT_EQ(Text(SpdCol::End, 2), "fast");  // moved as typed, no error 2
  EXPECT_NE(LastStatus(), Err(2));
}

// Random row commands on random patterns: the first segment always starts at
// standstill, and every row's working values stay those its texts show.
TEST_F(SpeedRowMenu, RandomCommandsKeepTheFirstRowAtStandstillAndValuesWithTheirTexts) {
  std::mt19937 random(113);
  std::uniform_int_distribution<int> row(0, 9), command(0, 4), speed(-3000, 3000), count(1, 9);
  void (editors::SpeedForm::*const items[])() = {
      &editors::SpeedForm::LineInsertClick, &editors::SpeedForm::LineDelClick,
      &editors::SpeedForm::LineCopyClick, &editors::SpeedForm::LinePasteClick};
  const auto valueOf = [](const std::string& text) {
    double v = 0;
    return rt::ParseLocaleNumber(rt::Trim(text), v) ? v : 0.0;
  };
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    Open();
    const int n = count(random);
    for (int k = 0; k < n; ++k)
      Segment(k, k == n - 1 ? "0" : std::to_string(speed(random)), std::to_string(k + 1));
    for (int step = 0; step < 12; ++step) {
      const int c = command(random);
      if (c == 4)
        form.FormKeyDown(editors::kKeyEsc);
      else
        Menu(row(random), items[c]);
      SCOPED_TRACE(step);
      ASSERT_EQ(rt::Trim(Ini(0)), Zero());
      for (int k = 0; k < 10; ++k) {
        const std::size_t i = static_cast<std::size_t>(k);
        EXPECT_DOUBLE_EQ(W().gSpdEnd[i], valueOf(Text(SpdCol::End, k))) << k;
        EXPECT_DOUBLE_EQ(W().gSpdTime[i], valueOf(Text(SpdCol::Time, k))) << k;
        if (!rt::Trim(Ini(k)).empty()) {
          EXPECT_DOUBLE_EQ(W().gSpdStart[i], valueOf(Ini(k))) << k;
        }
        EXPECT_EQ(W().gSpdMassFlag[i] != 0, Mass(k)) << k;
      }
    }
  }
}

}  // namespace
