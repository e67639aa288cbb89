// The series buttons, the hint for a missing series, the pattern button with
// the positioning accuracy (the acceleration of the editors' acceleration
// mode), and the check of a hand-chosen output against the chosen series.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "calc/state/calc_context.h"
#include "data/amp_master.h"
#include "data/mot_master.h"
#include "data/setup_state.h"
#include "data/user_master.h"
#include "runtime/colour.h"
#include "services/lang_texts.h"
#include "services/series_exchange.h"
#include "support/main_form_env.h"
#include "ui/main/calculate_checks.h"
#include "ui/pattern/pattern_editor_state.h"

using testing_support::MainFormEnv;

namespace {

class SeriesAndPattern : public ::testing::Test {
 protected:
  void SetUp() override {
    env.launchers.ShowPosPatternForm = [this](platform::WindowRef) {
      env.launched.push_back("positioning");
      QTNMAIN::gRespSelect[static_cast<std::size_t>(QTNMAIN::gMechKind)] = editorLevel;
      if (editorAccepts && editorSolves) editorSolves();
      return editorAccepts;
    };
    env.launchers.ShowSpeedPatternForm = [this](platform::WindowRef) {
      env.launched.push_back("speed");
      return editorAccepts;
    };
    env.launchers.ShowAmpSelectForm = [this](platform::WindowRef, int16_t mode, SeriesSelection& s,
                                             int16_t& changed) -> int16_t {
      env.launched.push_back(mode == 0 ? "amplifier series" : "motor series");
      if (dialog) dialog(s);
      changed = dialogChanged;
      return dialogAnswer;
    };
    form = &env.Start();
    env.Manager().User().Modify(0);
    env.launched.clear();
  }

  // Chooses output list entry `position` by hand, as the user does.
  void ChooseOutput(int position) {
    env.fakes.lstMODE[3].SetListIndex(position);
    form->lstMODE_Click(3);
  }

  std::string Msg(int n) { return QTNMAIN::GetMsgText(static_cast<int16_t>(n)); }
  std::string Status() { return env.fakes.lblSTARTUS.text; }
  void TickAccuracy(const std::string& text) {
    env.fakes.chkICHI.value = 1;
    form->chkICHI_Click();
    env.fakes.txtICHI.text = text;
  }

  MainFormEnv env;
  uimain::MainForm* form = nullptr;
  int16_t editorLevel = 2;
  bool editorAccepts = false;
  // What the positioning editor does to the record when it is accepted.
  std::function<void()> editorSolves;
  std::function<void(SeriesSelection&)> dialog;
  int16_t dialogChanged = 0;
  int16_t dialogAnswer = -1;
};

// --- Positioning accuracy ---------------------------------------------------------------

struct AccuracyCase {
  const char* name;
  int16_t unitSystem;
  const char* entered;
  int16_t error;  // 0 stored
  const char* stored;
  const char* shown;
};

class AccuracyEntry : public SeriesAndPattern,
                      public ::testing::WithParamInterface<AccuracyCase> {};

TEST_P(AccuracyEntry, IsStoredMetricOrRefusedBeforeTheEditorOpens) {
  const AccuracyCase& c = GetParam();
  for (auto& r : QTNMAIN::gMechData) r.UnitSystem = c.unitSystem;
  TickAccuracy(c.entered);
  env.Manager().User().Modify(0);
  const std::string before = env.Current().PosAccuracy;
  const int focusBefore = env.fakes.txtICHI.focused;
  form->cmdICHI_Click();
  if (c.error != 0) {
    EXPECT_EQ(Status(), " " + Msg(900 + c.error));
    EXPECT_EQ(env.fakes.pnlSTATUS.backColor, rt::QBColor(12));
    EXPECT_EQ(env.fakes.txtICHI.focused, focusBefore + 1);
    EXPECT_EQ(env.Current().PosAccuracy, before);
    EXPECT_EQ(env.Manager().User().Modify(), 0);
    EXPECT_TRUE(env.launched.empty());
    return;
  }
  EXPECT_EQ(env.Current().PosAccuracy, c.stored);
  EXPECT_EQ(env.fakes.txtICHI.text, c.shown);
  EXPECT_DOUBLE_EQ(MSIZCAL::gCalcInputs[155], rt::Val(c.stored));
  EXPECT_NE(env.Manager().User().Modify(), 0);
  ASSERT_EQ(env.launched.size(), 1u);
  EXPECT_EQ(env.launched[0], "positioning");
}

const AccuracyCase kAccuracy[] = {
    {"metric", 0, "1500", 0, "   1500.000", "   1500.000"},
    {"metric_with_blanks", 0, "  12.5 ", 0, "     12.500", "     12.500"},
    {"inch_is_stored_metric", 2, "10", 0, "    254.000", "     10.000"},
    {"inch_far_above_the_old_limit", 2, "2000", 0, "  50800.000", "   2000.000"},
    {"inch_at_the_metric_limit", 2, "39370.078", 0, " 999999.981", "  39370.078"},
    {"inch_above_the_metric_limit", 2, "39370.079", 205, "", ""},
    {"metric_limit", 0, "999999.999", 0, " 999999.999", " 999999.999"},
    {"above_the_metric_limit", 0, "1000000", 205, "", ""},
    {"zero", 0, "0", 205, "", ""},
    {"negative", 2, "-1", 205, "", ""},
    {"empty", 0, "   ", 206, "", ""},
    {"not_a_number", 0, "1,5mm", 2, "", ""},
};

INSTANTIATE_TEST_SUITE_P(Table, AccuracyEntry, ::testing::ValuesIn(kAccuracy),
                         [](const ::testing::TestParamInfo<AccuracyCase>& p) {
                           return p.param.name;
                         });

TEST_F(SeriesAndPattern, TickingTheAccuracyMarksTheRecordModifiedAndKeepsTheResults) {
  env.Current().ResultMotor = "kept";
  env.fakes.chkICHI.value = 1;
  form->chkICHI_Click();
  EXPECT_EQ(env.Current().PosAccuracyOn, 1);
  EXPECT_NE(env.Manager().User().Modify(), 0);
  EXPECT_EQ(env.Current().ResultMotor, "kept");
  EXPECT_TRUE(env.fakes.txtICHI.visible);

  env.Manager().User().Modify(0);
  env.fakes.chkICHI.value = 0;
  form->chkICHI_Click();
  EXPECT_EQ(env.Current().PosAccuracyOn, 0);
  EXPECT_NE(env.Manager().User().Modify(), 0);
  EXPECT_FALSE(env.fakes.txtICHI.visible);

  // The same value again (as a refresh sets it) is no change.
  env.Manager().User().Modify(0);
  form->chkICHI_Click();
  EXPECT_EQ(env.Manager().User().Modify(), 0);
}

// --- Calculate and the acceleration shown ----------------------------------------------

struct SolvedCase {
  const char* name;
  int16_t unitSystem;
  int16_t kind;
  int16_t accuracyOn;    // the stored switch
  const char* accuracy;  // the stored value (metric)
  double solved;         // the acceleration the editor solved with; -1 none kept
  const char* shown;
  bool calculates;
};

class AccelerationSolved : public ::testing::TestWithParam<SolvedCase> {};

TEST_P(AccelerationSolved, OnlyTheOneThePatternWasSolvedWithCalculates) {
  const SolvedCase& c = GetParam();
  MechRecord r;
  r.UnitSystem = c.unitSystem;
  r.PosAccuracyOn = c.accuracyOn;
  r.PosAccuracy = c.accuracy;
  r.PosAccelSolved = c.solved;
  EXPECT_EQ(uimain::PatternSolvedWithAcceleration(r, c.kind, c.shown), c.calculates);
}

const SolvedCase kSolved[] = {
    // A record from a file was solved with what it stores.
    {"as_stored", 0, 0, 1, "   1500.000", -1, "   1500.000", true},
    {"typed_another", 0, 0, 1, "   1500.000", -1, "20000", false},
    {"solved_with_the_one_typed", 0, 0, 1, "   1500.000", 20000, "20000", true},
    {"solved_with_another_than_stored", 0, 0, 1, "  20000.000", 1500, "  20000.000", false},
    {"solved_without_the_mode", 0, 0, 1, "   1500.000", 0, "1500", false},
    {"stored_without_the_mode", 0, 0, 0, "   1500.000", -1, "1500", false},
    {"the_last_thousandth_counts", 0, 0, 1, "   1500.000", -1, "1500.001", false},
    {"below_a_thousandth_is_the_same", 0, 0, 1, "   1500.000", -1, " 1500.0004 ", true},
    {"inch_entry_as_the_button_stores_it", 2, 0, 1, "  20000.011", -1, "787.402", true},
    {"inch_entry_of_another", 2, 0, 1, "  20000.011", -1, "787.401", false},
    // The stored metric value as the box shows it in inches.
    {"inch_shown_as_stored", 2, 0, 1, "  20000.000", -1, "    787.402", true},
    {"inch_shown_metric_number", 2, 0, 1, "  20000.000", -1, "  20000.000", false},
    {"kind_4_keeps_its_unit_in_inch", 2, 4, 1, "    100.000", -1, "100", true},
    {"not_a_number", 0, 0, 1, "   1500.000", -1, "fast", false},
    {"empty", 0, 0, 1, "   1500.000", -1, "  ", false},
};

INSTANTIATE_TEST_SUITE_P(Table, AccelerationSolved, ::testing::ValuesIn(kSolved),
                         [](const ::testing::TestParamInfo<SolvedCase>& p) {
                           return p.param.name;
                         });

// "Acceleration" ticked and a value typed that the stored pattern was not
// solved with: Calculate refuses with the pattern hint, and changes nothing,
// until the editor has solved the pattern with it.
TEST_F(SeriesAndPattern, CalculateRefusesAnAccelerationThePatternWasNotSolvedWith) {
  MechRecord& r = env.Current();
  r.PosPatternDone = 1;
  form->UpdateFormStatus();
  ASSERT_TRUE(env.fakes.cmdRES.enabled);
  form->cmdRES_Click();
  ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
  const MechRecord calculated = r;
  std::vector<std::string> shown;
  for (const auto& label : env.fakes.lblRESULT) shown.push_back(label.text);
  auto refused = [&](const char* when) {
    SCOPED_TRACE(when);
    env.ui.boxes.clear();
    env.Manager().User().Modify(0);
    MSIZCAL::gCalcDone = 0;
    form->cmdRES_Click();
    EXPECT_TRUE(env.ui.boxes.empty()) << env.ui.boxes.front().text;
    EXPECT_EQ(MSIZCAL::gCalcDone, 0);
    EXPECT_EQ(Status(), " " + env.Text(3095));
    EXPECT_EQ(env.fakes.pnlSTATUS.backColor, rt::QBColor(9));
    EXPECT_EQ(env.fakes.shpICHI.borderColor, rt::RGB(255, 0, 0));
    EXPECT_EQ(env.Manager().User().Modify(), 0);
    EXPECT_EQ(r.ResultMotor, calculated.ResultMotor);
    EXPECT_EQ(r.ResultPeak, calculated.ResultPeak);
    for (std::size_t i = 0; i < shown.size(); ++i)
      EXPECT_EQ(env.fakes.lblRESULT[i].text, shown[i]) << i;
    EXPECT_TRUE(env.fakes.cmdRES.enabled);
  };

  TickAccuracy("20000");
  refused("typed");
  EXPECT_EQ(r.PosAccuracy, calculated.PosAccuracy);
  // The pattern button stores the value; the editor cancelled leaves the
  // pattern as it was solved.
  editorAccepts = false;
  form->cmdICHI_Click();
  ASSERT_EQ(env.launched.size(), 1u);
  EXPECT_EQ(r.PosAccuracy, "  20000.000");
  refused("editor cancelled");

  // The editor solves the pattern with it.
  editorAccepts = true;
  editorSolves = [] { QTNMAIN::CurrentRecord()->PosAccelSolved = MSIZCAL::gCalcInputs[155]; };
  form->cmdICHI_Click();
  env.ui.boxes.clear();
  form->cmdRES_Click();
  ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
  ASSERT_FALSE(env.ui.boxes.empty());
  EXPECT_EQ(env.ui.boxes.back().title, Msg(403));

  // Another value typed is refused again; without the box ticked the ramps
  // are the pattern's own and it calculates.
  env.fakes.txtICHI.text = "30000";
  env.ui.boxes.clear();
  form->cmdRES_Click();
  EXPECT_TRUE(env.ui.boxes.empty());
  env.fakes.chkICHI.value = 0;
  form->chkICHI_Click();
  form->cmdRES_Click();
  ASSERT_FALSE(env.ui.boxes.empty());
  EXPECT_EQ(env.ui.boxes.back().title, Msg(403));
  // Ticked again, the box shows the value the pattern was solved with.
  env.fakes.chkICHI.value = 1;
  form->chkICHI_Click();
  EXPECT_EQ(env.fakes.txtICHI.text, "  20000.000");
  env.ui.boxes.clear();
  form->cmdRES_Click();
  ASSERT_FALSE(env.ui.boxes.empty());
  EXPECT_EQ(env.ui.boxes.back().title, Msg(403));
}

// A record whose pattern was solved without the acceleration mode: ticking
// the box does not make its typed ramps follow the value shown.
TEST_F(SeriesAndPattern, TickingTheAccelerationAfterThePatternWasSolvedAsksForItAgain) {
  MechRecord& r = env.Current();
  r.PosPatternDone = 1;
  r.PosAccuracy = "   1500.000";
  form->UpdateFormStatus();
  ASSERT_EQ(r.PosAccuracyOn, 0);
  env.fakes.chkICHI.value = 1;
  form->chkICHI_Click();
  ASSERT_EQ(env.fakes.txtICHI.text, "   1500.000");
  env.ui.boxes.clear();
  form->cmdRES_Click();
  EXPECT_TRUE(env.ui.boxes.empty());
  EXPECT_EQ(Status(), " " + env.Text(3095));
}

// Fault mended: an inch record's box showed the stored metric number under
// the inch unit, which the pattern button then took as inches (25.4 times
// the acceleration). It shows the value in inches; the pattern button keeps
// the stored value while the box still reads as it, and Calculate takes it.
TEST_F(SeriesAndPattern, AnInchRecordShowsItsAccelerationInInches) {
  for (auto& rec : QTNMAIN::gMechData) rec.UnitSystem = 2;
  MechRecord& r = env.Current();
  r.PosPatternDone = 1;
  r.PosAccuracyOn = 1;
  r.PosAccuracy = "  20000.000";
  form->UpdateFormStatus();
  env.fakes.chkICHI.value = 1;
  form->chkICHI_Click();
  EXPECT_EQ(env.fakes.txtICHI.text, "    787.402");
  EXPECT_EQ(uimain::ShownAcceleration(r, 4), "  20000.000");  // kind 4 keeps its unit
  EXPECT_DOUBLE_EQ(MSIZCAL::gCalcInputs[155], 20000);
  env.ui.boxes.clear();
  form->cmdRES_Click();
  ASSERT_FALSE(env.ui.boxes.empty()) << Status();
  EXPECT_EQ(env.ui.boxes.back().title, Msg(403));

  env.Manager().User().Modify(0);
  form->cmdICHI_Click();
  ASSERT_EQ(env.launched.size(), 1u);
  EXPECT_EQ(r.PosAccuracy, "  20000.000");
  EXPECT_DOUBLE_EQ(MSIZCAL::gCalcInputs[155], 20000);
  EXPECT_EQ(env.Manager().User().Modify(), 0);
  EXPECT_EQ(env.fakes.txtICHI.text, "    787.402");
  // Another value typed in inches is stored metric.
  env.fakes.txtICHI.text = "100";
  form->cmdICHI_Click();
  EXPECT_EQ(r.PosAccuracy, "   2540.000");
}

TEST_F(SeriesAndPattern, EnterInTheAccuracyMovesToThePatternButtonWithoutOpeningIt) {
  TickAccuracy("  5  ");
  form->txtICHI_GotFocus();
  EXPECT_EQ(env.fakes.txtICHI.text, "5");
  int key = 13;
  const int focus = env.fakes.cmdICHI.focused;
  form->txtICHI_KeyPress(key);
  EXPECT_EQ(key, 0);
  EXPECT_EQ(env.fakes.cmdICHI.focused, focus + 1);
  EXPECT_EQ(Status(), " ");
  EXPECT_TRUE(env.launched.empty());
  key = '7';
  form->txtICHI_KeyPress(key);
  EXPECT_EQ(key, '7');
}

// --- A typed acceleration and the file ---------------------------------------------------

// An inch record of kind 2 whose pattern was solved with 20000 mm/s², its box
// ticked and showing 787.402 in/s².
class TypedAcceleration : public SeriesAndPattern {
 protected:
  void SetUp() override {
    SeriesAndPattern::SetUp();
    env.Choose(0, env.PositionOfKind(2));
    ASSERT_EQ(QTNMAIN::gMechKind, 2);
    for (auto& rec : QTNMAIN::gMechData) rec.UnitSystem = 2;
    MechRecord& r = env.Current();
    r.PosPatternDone = 1;
    r.PosAccuracyOn = 1;
    r.PosAccuracy = "  20000.000";
    form->UpdateMechView(-1);
    env.fakes.chkICHI.value = 1;
    form->chkICHI_Click();
    ASSERT_EQ(env.fakes.txtICHI.text, "    787.402");
    env.Manager().User().Modify(0);
  }
  // Types into the box and presses Enter, as the user does.
  void Type(const std::string& text) {
    env.fakes.txtICHI.text = text;
    form->txtICHI_Change();
    int key = 13;
    form->txtICHI_KeyPress(key);
  }
  void Reopen(const std::string& path) {
    form->mnuNEWKDF_Click();
    ASSERT_EQ(env.Current().PosAccuracyOn, 0);
    env.dialogs.Pick(path);
    form->mnuLOADKDF_Click();
    ASSERT_EQ(QTNMAIN::gMechKind, 2);
  }
  bool PatternAsked() { return env.fakes.shpICHI.borderColor == rt::RGB(255, 0, 0); }

  testing_support::TempDir out;
};

// Fault mended: the save kept the stored 20000 and said nothing; reopened,
// the 600 typed was gone. The save keeps the typed value, and the pattern,
// not solved with it, opens asking to be solved with it, as Calculate asked
// before the save.
TEST_F(TypedAcceleration, ASaveKeepsItAndThePatternOpensAskingToBeSolvedWithIt) {
  Type("600");
  EXPECT_NE(env.Manager().User().Modify(), 0);
  const std::string path = out.Path() + "typed.kdf";
  env.dialogs.Pick(path);
  ASSERT_EQ(form->SaveDataFileAs(), -1);
  MechRecord& r = env.Current();
  EXPECT_EQ(r.PosAccuracy, "  15240.000");
  EXPECT_EQ(env.fakes.txtICHI.text, "    600.000");
  EXPECT_EQ(env.Manager().User().Modify(), 0);
  // Until the program ends the record still knows what the pattern was
  // solved with: Calculate asks for the pattern, and takes 787.402 again.
  env.ui.boxes.clear();
  form->cmdRES_Click();
  EXPECT_TRUE(env.ui.boxes.empty());
  EXPECT_TRUE(PatternAsked());

  Reopen(path);
  EXPECT_EQ(env.Current().PosAccuracyOn, 1);
  EXPECT_EQ(env.Current().PosAccuracy, "  15240.000");
  EXPECT_EQ(env.fakes.chkICHI.value, 1);
  EXPECT_EQ(env.fakes.txtICHI.text, "    600.000");
  EXPECT_EQ(env.Current().PosPatternDone, 0);
  EXPECT_FALSE(env.fakes.cmdRES.enabled);
  EXPECT_TRUE(PatternAsked());
  EXPECT_EQ(Status(), " " + env.Text(3095));

  // Solved with it in the editor, the pattern calculates, and a save and
  // another opening keep it so.
  editorAccepts = true;
  editorSolves = [] { QTNMAIN::CurrentRecord()->PosAccelSolved = MSIZCAL::gCalcInputs[155]; };
  form->cmdICHI_Click();
  env.Current().PosPatternDone = 1;  // what the editor's OK writes back
  form->UpdateFormStatus();
  env.dialogs.Pick(path);
  ASSERT_EQ(form->SaveDataFileAs(), -1);
  Reopen(path);
  EXPECT_EQ(env.Current().PosPatternDone, 1);
  EXPECT_TRUE(env.fakes.cmdRES.enabled);
  env.ui.boxes.clear();
  form->cmdRES_Click();
  ASSERT_FALSE(env.ui.boxes.empty()) << Status();
  EXPECT_EQ(env.ui.boxes.back().title, Msg(403));
}

// The value the box still shows as stored saves the pattern as solved.
TEST_F(TypedAcceleration, TheValueItWasSolvedWithSavesThePatternSolved) {
  Type(" 787.402 ");
  const std::string path = out.Path() + "same.kdf";
  env.dialogs.Pick(path);
  ASSERT_EQ(form->SaveDataFileAs(), -1);
  EXPECT_EQ(env.Current().PosAccuracy, "  20000.000");
  Reopen(path);
  EXPECT_EQ(env.Current().PosPatternDone, 1);
  EXPECT_TRUE(env.fakes.cmdRES.enabled);
  EXPECT_FALSE(PatternAsked());
}

// A value the pattern button would refuse stops the save with its error, the
// box holding the focus: nothing is written and nothing of the record lost.
TEST_F(TypedAcceleration, OneTheSaveCannotTakeStopsItWithItsError) {
  const std::string path = out.Path() + "refused.kdf";
  for (const auto& [typed, error] :
       std::vector<std::pair<std::string, int>>{{"fast", 2}, {"0", 205}, {"  ", 206}}) {
    SCOPED_TRACE(typed);
    Type(typed);
    const std::size_t shown = env.dialogs.shown.size();
    const int focus = env.fakes.txtICHI.focused;
    EXPECT_EQ(form->SaveDataFileAs(), 0);
    EXPECT_EQ(env.dialogs.shown.size(), shown);
    EXPECT_EQ(Status(), " " + Msg(900 + error));
    EXPECT_EQ(env.fakes.txtICHI.focused, focus + 1);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(env.Current().PosAccuracy, "  20000.000");
    EXPECT_NE(env.Manager().User().Modify(), 0);
  }
}

// A typed acceleration is a change: New asks whether to save it.
TEST_F(TypedAcceleration, NewAsksAboutIt) {
  Type("600");
  env.ui.Answer(platform::IDCANCEL);
  form->mnuNEWKDF_Click();
  ASSERT_EQ(env.ui.boxes.size(), 1u);
  EXPECT_EQ(env.ui.boxes[0].text, env.Text(3019));
  EXPECT_EQ(env.fakes.txtICHI.text, "600");
}

// Fault mended: switching the machine dropped the typed acceleration (the box
// shows the stored one again on coming back) but left the record marked
// changed, so New and the closing asked to save a record nothing had changed.
// The mark stays where the record holds a change of its own.
TEST_F(TypedAcceleration, AMachineSwitchThatDropsItLeavesTheRecordsMarkAsItWas) {
  CUserMaster& user = env.Manager().User();
  const int back = env.PositionOfKind(2);
  const int other = env.PositionOfKind(0);
  enum class Before { Unchanged, Changed, ChangedWhileTyping };
  for (Before before : {Before::Unchanged, Before::Changed, Before::ChangedWhileTyping}) {
    SCOPED_TRACE(static_cast<int>(before));
    env.Choose(0, back);
    ASSERT_EQ(env.fakes.txtICHI.text, "    787.402");
    user.Modify(before == Before::Changed ? -1 : 0);
    if (before == Before::Changed) env.Current().Title = "changed";
    Type("600");
    EXPECT_NE(user.ItemModify(2), 0);
    if (before == Before::ChangedWhileTyping) {
      env.Current().Title = "changed while typing";
      form->SetModified();
    }
    env.Choose(0, other);
    EXPECT_EQ(user.ItemModify(2) != 0, before != Before::Unchanged);
    env.Choose(0, back);
    EXPECT_EQ(env.fakes.txtICHI.text, "    787.402");
    EXPECT_EQ(env.Current().PosAccuracy, "  20000.000");
  }
  // Nothing left changed: New asks nothing.
  user.Modify(0);
  env.Choose(0, back);
  Type("600");
  env.Choose(0, other);
  env.ui.boxes.clear();
  form->mnuNEWKDF_Click();
  for (const auto& box : env.ui.boxes) EXPECT_NE(box.text, env.Text(3019));
}

TEST_F(SeriesAndPattern, TheEditorsLevelIsKeptOnlyWhenItsPatternWasAccepted) {
  MechRecord& r = env.Current();
  r.RespLevel = 1;
  r.ResultMotor = "kept";
  editorLevel = 2;
  editorAccepts = false;
  form->cmdICHI_Click();
  ASSERT_EQ(env.launched.size(), 1u);
  EXPECT_EQ(QTNMAIN::gSettleDlgState, 0);
  EXPECT_EQ(r.RespLevel, 1);
  EXPECT_EQ(env.Manager().User().Modify(), 0);

  editorAccepts = true;
  form->cmdICHI_Click();
  EXPECT_EQ(r.RespLevel, 2);
  EXPECT_NE(env.Manager().User().Modify(), 0);
  EXPECT_EQ(r.ResultMotor, "");
  EXPECT_FALSE(env.fakes.cmdGRAPH.enabled);
}

TEST_F(SeriesAndPattern, EachPatternKindOpensItsEditorAndTheWindingMachinesNone) {
  editorAccepts = true;
  form->cmdICHI_Click();
  ASSERT_EQ(env.launched.size(), 1u);
  EXPECT_EQ(env.launched[0], "positioning");

  env.Choose(2, 1);  // the speed pattern
  ASSERT_EQ(env.Current().PatternKind, 1);
  env.launched.clear();
  form->cmdICHI_Click();
  ASSERT_EQ(env.launched.size(), 1u);
  EXPECT_EQ(env.launched[0], "speed");

  // The window offers no winding machine; one made current opens nothing.
  for (int16_t kind : {8, 9}) {
    QTNMAIN::gMechKind = kind;
    MechRecord& winding = env.Current();
    ASSERT_EQ(winding.PatternKind, 2) << kind;
    const int16_t level = winding.RespLevel;
    env.launched.clear();
    form->cmdICHI_Click();
    EXPECT_TRUE(env.launched.empty()) << kind;
    EXPECT_EQ(winding.RespLevel, level);
  }
}

// --- Series ------------------------------------------------------------------------

TEST_F(SeriesAndPattern, TheHintNamesTheMissingSeries) {
  struct Case {
    bool amp, motor;
    int text;  // 0: the status bar unchanged
  };
  MechRecord& r = env.Current();
  const int16_t amp = r.AmpCode, motor = r.MotorCode;
  for (const Case& c : {Case{false, true, 3086}, Case{true, false, 3087}, Case{false, false, 3094},
                        Case{true, true, 0}}) {
    r.AmpCode = c.amp ? amp : static_cast<int16_t>(amp & 0xFF00);
    r.MotorCode = c.motor ? motor : static_cast<int16_t>(motor & 0xFF00);
    env.fakes.lblSTARTUS.text = "before";
    form->ShowSeriesHint();
    if (c.text == 0) {
      EXPECT_EQ(Status(), "before");
    } else {
      EXPECT_FALSE(env.Text(c.text).empty());
      EXPECT_EQ(Status(), " " + env.Text(c.text));
      EXPECT_EQ(env.fakes.pnlSTATUS.backColor, rt::QBColor(9));
    }
  }
}

TEST_F(SeriesAndPattern, AMotorSeriesChosenUnderAutomaticOutputDropsTheOutput) {
  MechRecord& r = env.Current();
  r.OutPowerIndex = 3;
  dialog = [](SeriesSelection& s) { s.OutPower = 0.4; };
  form->cmdMOT_Click();
  ASSERT_EQ(env.launched.back(), "motor series");
  EXPECT_EQ(r.OutPowerIndex, -1);
  EXPECT_NE(env.Manager().User().Modify(), 0);
}

TEST_F(SeriesAndPattern, ADialogEndingWithoutOutputSwitchesToAutomatic) {
  env.ClickManual();
  ASSERT_EQ(env.fakes.optMAN.value, 1);
  dialog = [](SeriesSelection& s) { s.OutPower = 0; };
  form->cmdAMP_Click();
  EXPECT_EQ(env.launched.back(), "amplifier series");
  EXPECT_EQ(env.fakes.optAUTO.value, 1);
  EXPECT_TRUE(env.Manager().User().MachOutPowerAuto());
}

TEST_F(SeriesAndPattern, ACancelledDialogChangesNothing) {
  MechRecord& r = env.Current();
  const MechRecord before = r;
  dialogAnswer = 0;
  dialog = [](SeriesSelection& s) {
    s.AmpId = 3;
    s.OutPower = 0;
  };
  form->cmdMOT_Click();
  EXPECT_EQ(r.AmpCode, before.AmpCode);
  EXPECT_EQ(r.OutPowerIndex, before.OutPowerIndex);
  EXPECT_EQ(env.Manager().User().Modify(), 0);
}

// --- Manual output check -------------------------------------------------------------

TEST_F(SeriesAndPattern, AnOutputTheMotorSeriesLacksWithdrawsTheMotorOnly) {
  env.ClickManual();
  MechRecord& r = env.Current();
  CMotMaster& mot = env.Manager().MotIndex();
  CAmpMaster& amp = env.Manager().AmpIndex();
  const int16_t ampId = static_cast<int16_t>((r.AmpCode & 0xFF) - 1);
  const int16_t motId = static_cast<int16_t>((r.MotorCode & 0xFF) - 1);
  const std::string series = mot.MotSNames(mot.GetMotIdToDsp(motId));
  int lacking = -1;
  for (int i = 0; i < env.fakes.lstMODE[3].ListCount() && lacking < 0; ++i) {
    const double p = mot.MotOutPowers(static_cast<int16_t>(i));
    if (!mot.IsSeriesMotOutSupport(series, p) && amp.IsSeriesAmpOutSupport(ampId, p)) lacking = i;
  }
  ASSERT_GE(lacking, 0) << series;
  r.TorqueUp = 1;
  const int16_t ampCode = r.AmpCode, motorCode = r.MotorCode;
  ChooseOutput(lacking);
  EXPECT_EQ(r.AmpCode, ampCode);
  EXPECT_EQ(r.MotorCode, static_cast<int16_t>(motorCode & 0xFF00));
  EXPECT_EQ(r.TorqueUp, 0);
  EXPECT_EQ(Status(), " " + env.Text(3087));
  EXPECT_EQ(env.fakes.lblSERIES[3].text, "");
}

TEST_F(SeriesAndPattern, NoOutputEntryCountsAsNoOutputWhichEveryAmplifierSeriesTakes) {
  env.ClickManual();
  MechRecord& r = env.Current();
  const int16_t ampCode = r.AmpCode;
  env.fakes.lstMODE[3].SetListIndex(-1);
  form->CheckManualOutPower();
  EXPECT_EQ(r.AmpCode, ampCode);
}

}  // namespace
