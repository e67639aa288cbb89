// The speed-pattern editor's load, Clear, OK and Cancel: what reaches the
// record, in which units, and when the main window learns of a change.
#include <gtest/gtest.h>

#include <functional>

#include "calc/load/calc_inputs.h"
#include "calc/state/calc_context.h"
#include "results/graph_state.h"
#include "support/fake_ui.h"
#include "support/main_form_env.h"
#include "ui/pattern/speed_env.h"

namespace {

using editors::SpdBox;
using editors::SpdCol;
using editors::SpdFocus;
using testing_support::SpeedEnv;

class SpeedWindowRules : public SpeedEnv {
 protected:
  // Opens, types the segments, OK.
  void Enter(const std::vector<std::pair<std::string, std::string>>& segments) {
    for (std::size_t k = 0; k < segments.size(); ++k)
      Segment(static_cast<int>(k), segments[k].first, segments[k].second);
  }
};

// --- units of the record and of the window ------------------------------------------------

struct UnitCase {
  const char* name;
  int16_t kind;
  int16_t system;
  int16_t unit;
  std::string typed;   // end speed of segment 0
  std::string stored;  // its record text after OK
};

TEST_F(SpeedWindowRules, AnInchRecordStoresMetricTextsAndShowsThemBack) {
  const UnitCase cases[] = {
      {"in/min", 0, 2, 0, "100", "2540.000"},
      {"in/s", 0, 2, 1, "1", "25.400"},
      {"ft/min", 0, 2, 2, "10", "3.048"},
      {"ft/s", 0, 2, 3, "10", "3.048"},
      {"own unit of kind 10", 10, 2, 4, "12.5", "12.500"},
      {"kind 4 unconverted", 4, 2, 0, "100", "100.000"},
      {"SI as shown", 0, 0, 0, "100", "100.000"},
      {"gravitational as shown", 0, 1, 2, "100", "100.000"},
  };
  for (const UnitCase& c : cases) {
    SCOPED_TRACE(c.name);
    Record(c.kind, c.system).SpdSpeedUnit = c.unit;
    Open();
    Segment(0, c.typed, "1");
    Segment(1, "0", "1");
    form.OkClick();
    ASSERT_TRUE(form.Unloaded());
    EXPECT_EQ(Rec().SpdEnd[0], c.stored);
    EXPECT_EQ(Rec().SpdStart[1], c.stored);
    EXPECT_EQ(Rec().SpdStart[0], Zero());
    EXPECT_EQ(Rec().SpdEnd[1], Zero());
    EXPECT_EQ(Rec().SpdTime[0], "1.000");
    EXPECT_EQ(Rec().SpdPatternDone, 1);
    EXPECT_TRUE(form.ResultUpdate());
    EXPECT_EQ(QTNMAIN::gGraphSpeedUnit, c.kind == 4 ? 4 : 0);
    // Loaded again, the window shows what was typed, with three decimals.
    form.Load();
    EXPECT_EQ(rt::Trim(Text(SpdCol::End, 0)), rt::Format(rt::ToNumber(c.typed), "0.000"));
    EXPECT_NEAR(W().gSpdEnd[0], rt::ToNumber(c.typed), 1e-9);
    // The calculation's loader reads the same values.
    QTNMAIN::LoadSpeedPattern();
    EXPECT_NEAR(W().gSpdStart[1], rt::ToNumber(c.typed), 1e-9);
  }
}

TEST_F(SpeedWindowRules, AnUnchangedInchPatternIsNoChangeAndKeepsItsTexts) {
  MechRecord& r = Record(0, 2);
  r.SpdSpeedUnit = 0;
  r.SpdStart[0] = "0.000";
  r.SpdEnd[0] = "1000.000";  // 39.370 in/min on screen
  r.SpdTime[0] = "0.500";
  r.SpdStart[1] = "1000.000";
  r.SpdEnd[1] = "0.000";
  r.SpdTime[1] = "0.500";
  r.SpdPatternDone = 1;
  Open();
  EXPECT_EQ(Text(SpdCol::End, 0), "     39.370");
  EXPECT_EQ(Ini(1), "     39.370");
  // Passing through the cell rounds nothing into the record.
  form.CellGotFocus(SpdCol::End, 0);
  form.CellLostFocus(SpdCol::End, 0, false);
  MSIZCAL::gFormulaStep = 5;
  form.OkClick();
  EXPECT_FALSE(form.ResultUpdate());
  EXPECT_EQ(MSIZCAL::gFormulaStep, 5);
  EXPECT_EQ(r.SpdEnd[0], "1000.000");
  EXPECT_EQ(r.SpdStart[1], "1000.000");
  // An edited speed is converted.
  Open();
  Segment(0, "40", "0.5");
  form.OkClick();
  EXPECT_TRUE(form.ResultUpdate());
  EXPECT_EQ(r.SpdEnd[0], "1016.000");
  EXPECT_EQ(r.SpdStart[1], "1016.000");
}

TEST_F(SpeedWindowRules, AFailedInchPatternStoresEveryShownSpeedMetric) {
  MechRecord& r = Record(0, 2);
  Open();
  Segment(0, "40", "1");  // row 1 shows 40 in/min as its start, without an end speed
  ui.Answer(platform::IDOK);
  form.OkClick();
  ASSERT_TRUE(form.Unloaded());
  EXPECT_EQ(r.SpdPatternDone, 0);
  EXPECT_EQ(r.SpdEnd[0], "1016.000");
  EXPECT_EQ(r.SpdStart[1], "1016.000");
  EXPECT_EQ(r.SpdEnd[1], "");
  Open();
  EXPECT_EQ(rt::Trim(Ini(1)), "40.000");
}

TEST_F(SpeedWindowRules, AnSIPatternOpenedAndAcceptedIsNoChange) {
  MechRecord& r = Record(0, 0);
  r.SpdStart[0] = "0.000";
  r.SpdEnd[0] = "1000.000";
  r.SpdTime[0] = "0.200";
  r.SpdStart[1] = "1000.000";
  r.SpdEnd[1] = "0.000";
  r.SpdTime[1] = "0.200";
  r.SpdMass[0] = 1;
  r.SpdPatternDone = 1;
  r.SpdGraphUnit = 1;
  r.SpdEnd[10] = "not a segment";  // element 10 is never read nor written
  const MechRecord before = r;
  Open();
  EXPECT_EQ(Ini(0), "0.000");
  EXPECT_EQ(Text(SpdCol::End, 0), "   1000.000");
  EXPECT_EQ(Text(SpdCol::Time, 0), "  0.200");
  EXPECT_EQ(form.State().rowNumbers[0], " 1");
  EXPECT_EQ(form.State().rowNumbers[9], "10");
  EXPECT_EQ(form.State().lblINISP, "[" + app::Text(1446) + "]");
  EXPECT_FALSE(form.Graph().list.Empty());  // a checked pattern is drawn at once
  EXPECT_TRUE(grid().GraphUnitListEnabled());
  // The drawing took the table's unit for the graph (stored 1 before): the
  // graph's unit is no change of the pattern.
  EXPECT_EQ(form.State().graphIndex, 0);
  form.OkClick();
  EXPECT_FALSE(form.ResultUpdate());
  EXPECT_EQ(r.SpdEnd, before.SpdEnd);
  EXPECT_EQ(r.SpdStart, before.SpdStart);
  EXPECT_EQ(r.SpdGraphUnit, 0);
  EXPECT_EQ(QTNMAIN::gGraphSpeedUnit, 0);
  EXPECT_EQ(W().gSpdRiseText[0], "1000");
  EXPECT_EQ(W().gSpdDecTimeText[1], "0.2");
}

// --- the load of each kind's columns --------------------------------------------------------

TEST_F(SpeedWindowRules, EachKindLoadsItsUnitsAndColumns) {
  struct Case {
    int16_t kind, system, unit;
    std::size_t items;
    int32_t caption;  // text of lblINISP
    bool mass, repu;
  };
  for (const Case& c : {Case{3, 0, 1, 4, 1447, false, false}, Case{4, 2, 0, 1, 1451, true, false},
                        Case{10, 0, 4, 5, 1450, true, true}, Case{10, 2, 4, 5, 1451, true, true},
                        Case{10, 2, 1, 5, 1467, true, true}, Case{11, 0, 3, 4, 1449, true, true},
                        Case{0, 1, 2, 4, 1448, true, true}}) {
    SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.system));
    Record(c.kind, c.system).SpdSpeedUnit = c.unit;
    Open();
    ASSERT_FALSE(form.LoadFailed());
    EXPECT_EQ(form.State().unitItems.size(), c.items);
    EXPECT_EQ(form.State().speedIndex, c.unit);
    EXPECT_EQ(form.State().lblINISP, "[" + app::Text(c.caption) + "]");
    EXPECT_EQ(form.State().massColumnVisible, c.mass);
    EXPECT_EQ(form.State().repuColumnVisible, c.repu);
    EXPECT_EQ(grid().Box(SpdBox::Mass, 0).visible, c.mass);
    EXPECT_EQ(form.State().lblSPEED[5], app::Text(c.kind == 10 ? 1455 : 1437));
    // The note names the flag columns shown, and no run-on column.
    const std::string note = form.State().lblSmCmt;
    EXPECT_EQ(note.find(form.State().lblSPEED[5]) != std::string::npos, c.mass) << note;
    EXPECT_EQ(note.find(form.State().lblSPEED[6]) != std::string::npos, c.repu) << note;
    EXPECT_EQ(note.find(app::Text(1238)), std::string::npos) << note;
  }
  // Kind 4 in the inch system converts nothing.
  MechRecord& t = Record(4, 2);
  t.SpdStart[1] = "3600.000";
  Open();
  EXPECT_EQ(Ini(1), "   3600.000");
  EXPECT_EQ(W().gSpdStart[1], 3600);
  EXPECT_EQ(form.State().unitItems, std::vector<std::string>{app::Text(1451)});
}

TEST_F(SpeedWindowRules, Kind10LoadsAStandstillWithoutTheWorkpiece) {
  MechRecord& r = Record(10, 0);
  r.SpdStart[0] = "0.000";
  r.SpdEnd[0] = "0.000";
  r.SpdTime[0] = "1.000";
  r.SpdMass[0] = 1;
  r.SpdStart[1] = "0.000";
  r.SpdEnd[1] = "500.000";
  r.SpdTime[1] = "1.000";
  r.SpdMass[1] = 1;
  r.SpdThrust[1] = 1;
  r.SpdStart[2] = "500.000";
  r.SpdEnd[2] = "0.000";
  r.SpdTime[2] = "1.000";
  r.SpdPatternDone = 1;
  Open();
  EXPECT_EQ(grid().Box(SpdBox::Mass, 0).value, 0);
  EXPECT_FALSE(grid().Box(SpdBox::Mass, 0).enabled);
  EXPECT_EQ(W().gSpdMassFlag[0], 0);
  EXPECT_EQ(grid().Box(SpdBox::Mass, 1).value, 1);
  EXPECT_TRUE(grid().Box(SpdBox::Mass, 1).enabled);
  EXPECT_EQ(W().gSpdRepuFlag[1], 1);
  EXPECT_EQ(W().gSpdCheckDone, 1);  // the boxes' clicks do not undo the stored mark
  EXPECT_EQ(grid().ErrFocusLock(), 0);
}

TEST_F(SpeedWindowRules, HiddenColumnsKeepTheStoredFlagsUntilClear) {
  MechRecord& r = Record(3, 0);
  r.SpdMass[2] = 1;
  r.SpdThrust[4] = 1;
  r.SpdPatternDone = 0;
  Open();
  EXPECT_FALSE(grid().Box(SpdBox::Repu, 4).visible);
  EXPECT_EQ(W().gSpdRepuFlag[4], 0);  // the working flags of hidden columns stay
  form.OkClick();                     // an empty table: the question, answered OK
  ASSERT_TRUE(form.Unloaded());
  EXPECT_EQ(r.SpdMass[2], 1);
  EXPECT_EQ(r.SpdThrust[4], 1);
  EXPECT_EQ(r.SpdMass[0], 0);
  // After Clear every box is ticked, hidden ones too, and OK stores them.
  Open();
  ui.Answer(platform::IDYES);
  form.ClearClick();
  ui.Answer(platform::IDOK);
  form.OkClick();
  EXPECT_EQ(r.SpdMass[0], 1);
  EXPECT_EQ(r.SpdThrust[0], 1);
}

// --- failures of the load ----------------------------------------------------------------------

TEST_F(SpeedWindowRules, AFailedLoadOffersOnlyCancel) {
  MechRecord& r = Record(0, 0);
  r.SpdEnd[0] = "1000.000";
  r.SpdSpeedUnit = 7;  // no such list position
  const MechRecord before = r;
  form.Load();
  ASSERT_TRUE(form.LoadFailed());
  ASSERT_FALSE(ui.boxes.empty());
  EXPECT_EQ(ui.boxes.back().text, app::Text(3052) + "\n\n" + app::Text(3067));
  EXPECT_EQ(ui.boxes.back().title, app::Text(3035));
  EXPECT_FALSE(form.State().okEnabled);
  EXPECT_FALSE(form.State().clearEnabled);
  EXPECT_FALSE(form.State().graphEnabled);
  EXPECT_FALSE(form.State().speedListEnabled);
  EXPECT_FALSE(grid().Cell(SpdCol::End, 0).enabled);
  EXPECT_FALSE(grid().Box(SpdBox::Mass, 0).enabled);
  form.Activate();
  form.OkClick();
  EXPECT_FALSE(form.Unloaded());
  form.CancelClick();
  EXPECT_TRUE(form.Unloaded());
  EXPECT_EQ(r.SpdEnd, before.SpdEnd);
  EXPECT_EQ(r.SpdSpeedUnit, 7);
  EXPECT_FALSE(form.ResultUpdate());
}

// --- Clear, OK, Cancel -------------------------------------------------------------------------

TEST_F(SpeedWindowRules, ClearAsksAndEmptiesTheTableButNotTheRecord) {
  MechRecord& r = Record(0, 0);
  r.SpdStart[0] = "0.000";
  r.SpdEnd[0] = "100.000";
  r.SpdTime[0] = "1.000";
  const MechRecord before = r;
  Open();
  ui.Answer(platform::IDNO);
  form.ClearClick();
  EXPECT_EQ(Text(SpdCol::End, 0), "    100.000");
  ui.Answer(platform::IDYES);
  form.ClearClick();
  EXPECT_EQ(ui.boxes.back().text, app::Text(3065));
  EXPECT_EQ(ui.boxes.back().title, app::Text(3066));
  EXPECT_EQ(Ini(0), Zero());
  for (int k = 0; k < 10; ++k) {
    EXPECT_EQ(Text(SpdCol::End, k), "");
    if (k > 0) {
      EXPECT_EQ(Ini(k), "");
    }
    EXPECT_EQ(grid().Box(SpdBox::Mass, k).value, 1);
    EXPECT_EQ(grid().Box(SpdBox::Repu, k).value, 1);
    EXPECT_EQ(W().gSpdEnd[static_cast<std::size_t>(k)], 0);
  }
  EXPECT_EQ(W().gSpdCheckDone, 0);
  form.CancelClick();
  EXPECT_TRUE(form.Unloaded());
  EXPECT_EQ(r.SpdEnd, before.SpdEnd);
  EXPECT_EQ(r.SpdMass, before.SpdMass);
  EXPECT_FALSE(form.ResultUpdate());
  EXPECT_EQ(W().gSpdEnd[0], 0);  // the working copy keeps the last editing
}

TEST_F(SpeedWindowRules, AFailedCheckAsksAndCancelKeepsTheWindowOpen) {
  Open();
  Segment(0, "1000", "1");
  Segment(1, "0", "1");
  Segment(4, "500", "1");
  Segment(5, "0", "1");
  ui.Answer(platform::IDCANCEL);
  form.OkClick();
  EXPECT_EQ(ui.boxes.back().text, QTNMAIN::GetMsgText(479));
  EXPECT_EQ(ui.boxes.back().title, QTNMAIN::GetMsgText(480));
  EXPECT_FALSE(form.Unloaded());
  EXPECT_EQ(grid().LastFocus(), (SpdFocus{SpdCol::End, 3}));
  EXPECT_EQ(Rec().SpdEnd[0], "");
}

TEST_F(SpeedWindowRules, AFaultOnTheWayStoresNothing) {
  MechRecord& r = Record(0, 0);
  r.SpdStart[0] = "0.000";
  r.SpdEnd[0] = "100.000";
  r.SpdTime[0] = "1.000";
  const MechRecord before = r;
  Open();
  Segment(0, "200", "2");
  form.SpeedUnitChangedByUser(-1);  // a list without a choice cannot be stored
  ui.Answer(platform::IDOK);
  form.OkClick();
  EXPECT_EQ(ui.boxes.back().text, app::Text(3052));
  EXPECT_EQ(ui.boxes.back().title, app::Text(3035));
  EXPECT_FALSE(form.Unloaded());
  EXPECT_EQ(r.SpdEnd, before.SpdEnd);
  EXPECT_EQ(r.SpdTime, before.SpdTime);
  EXPECT_EQ(r.SpdSpeedUnit, 0);
  EXPECT_FALSE(form.ResultUpdate());
}

// The main window opens the editor through its launcher; here the launcher
// runs the headless editor as a user does.
class SpeedFromMainWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    env.launchers.ShowSpeedPatternForm = [this](platform::WindowRef) {
      editors::SpeedForm f;
      f.Load();
      f.Activate();
      if (script) script(f);
      return f.ResultUpdate();
    };
    form = &env.Start();
    env.Choose(2, 1);  // the speed pattern
    ASSERT_EQ(env.Current().PatternKind, 1);
  }
  static void Type(editors::SpeedForm& f, SpdCol c, int row, const std::string& text) {
    f.CellGotFocus(c, row);
    int ch = text[0];
    f.CellKeyPress(c, row, ch);
    f.CellTextEdited(c, row, text);
    f.CellLostFocus(c, row, false);
  }

  testing_support::MainFormEnv env;
  uimain::MainForm* form = nullptr;
  std::function<void(editors::SpeedForm&)> script;
};

TEST_F(SpeedFromMainWindow, AStoredFailedPatternMarksTheRecordAndClearsTheResults) {
  MechRecord& r = env.Current();
  r.SpdStart[0] = "0.000";
  r.SpdEnd[0] = "1000.000";
  r.SpdTime[0] = "0.200";
  r.SpdStart[1] = "1000.000";
  r.SpdEnd[1] = "0.000";
  r.SpdTime[1] = "0.200";
  r.SpdPatternDone = 1;
  r.ResultMotor = "RW-X 200 W";
  form->UpdateResultValue(1);
  ASSERT_EQ(env.fakes.lblRESULT[1].text, r.ResultMotor);
  env.Manager().User().Modify(0);
  MSIZCAL::gFormulaStep = 9;
  script = [](editors::SpeedForm& f) {
    // The last segment no longer stops: the check fails, the user stores it.
    Type(f, SpdCol::End, 1, "500");
    f.OkClick();
  };
  env.ui.Answer(platform::IDOK);
  form->cmdICHI_Click();
  EXPECT_EQ(env.ui.boxes.back().text, QTNMAIN::GetMsgText(479));
  EXPECT_EQ(r.SpdEnd[1], "500.000");
  EXPECT_EQ(r.SpdPatternDone, 0);
  EXPECT_NE(env.Manager().User().Modify(), 0);
  EXPECT_EQ(MSIZCAL::gFormulaStep, 0);
  EXPECT_EQ(env.fakes.lblRESULT[1].text, "");
}

}  // namespace

namespace {

class SpeedTexts : public testing_support::SpeedEnv {};

// Every text the editor shows is in the shipped language files, so that no
// box, caption or error of the editor comes out blank.
TEST_F(SpeedTexts, EveryTextTheEditorShowsIsShipped) {
  std::vector<int> texts{1252, 1255, 1257, 1258, 1259, 1455, 1456, 1477,
                         1478, 1479, 3035, 3052, 3065, 3066, 3067};
  for (int n = 1431; n <= 1441; ++n) texts.push_back(n);
  for (int n = 1446; n <= 1451; ++n) texts.push_back(n);
  for (int n = 1461; n <= 1469; ++n) texts.push_back(n);
  for (int n : texts) EXPECT_FALSE(app::Text(n).empty()) << n;
  for (int n : {479, 480}) EXPECT_FALSE(QTNMAIN::GetMsgText(static_cast<int16_t>(n)).empty()) << n;
  for (int e : {2, 12, 13, 123, 154, 157, 158, 159, 160, 215, 216, 217, 218, 223, 226, 228})
    EXPECT_FALSE(Err(e).empty()) << e;
}

}  // namespace
