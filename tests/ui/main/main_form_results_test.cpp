// The result panel of the main window's model: its states, the amplifier
// line, the judgement colours, the comments, the hidden keys and the result
// copy.
#include <gtest/gtest.h>

#include "calc/state/calc_context.h"
#include "calc/state/run_results.h"
#include "data/catalog_globals.h"
#include "data/code_tables.h"
#include "data/setup_state.h"
#include "results/result_presentation.h"
#include "support/main_form_env.h"
#include "ui/main/main_state.h"

using testing_support::MainFormEnv;

namespace {

// A result of the current record as a run leaves it in the record.
void PutResult(MainFormEnv& env, const std::string& amp, const std::string& peakColour = "0",
               const std::string& rmsColour = "0") {
  // Fills the fields the result panel reads. PosPatternDone 1 marks the record as having a pattern
  // run. Each colour text is a judgement colour: "0" shows as colour 0 and "255" as colour 255, as
  // the colour test below checks.
  MechRecord& r = env.Current();
  r.PosPatternDone = 1;
  r.ResultMotor = "RW-ZL0430 [400 W]";
  r.ResultAmp = amp;
  r.ResultInertia = {"  3.2", "[kg·cm²]", "  5.1"};
  r.ResultPeak = {"  1.10", "[N·m]", " 45.0%"};
  r.ResultRms = {"  0.45", "[N·m]", " 35.0%"};
  r.ResultPeakColor = peakColour;
  r.ResultRmsColor = rmsColour;
}

// The code-table row of the current record's amplifier series.
QTNMAIN::CompRow& AmpRow(MainFormEnv& env) {
  // The low byte of AmpCode numbers the series from 1, so a low byte of 3 looks up series id 2.
  // The index FindAmpCompRow returns is used directly as the table position.
  const int16_t id = static_cast<int16_t>((env.Current().AmpCode & 0xFF) - 1);
  return QTNMAIN::gAmpCompTable[static_cast<std::size_t>(QTNMAIN::FindAmpCompRow(id))];
}

}  // namespace

TEST(MainFormResults, TheInvalidStateShowsCaptionsOnlyWithTheCommandsDisabled) {
  MainFormEnv env;
  auto& form = env.Start();
  PutResult(env, "QS-V8-04A [RG-50]");
  // State 1 is shown first, so that state 0 afterwards is seen clearing labels and disabling
  // commands that were filled and enabled.
  form.UpdateResultValue(1);
  auto& f = env.fakes;
  EXPECT_TRUE(f.cmdGRAPH.enabled);
  EXPECT_TRUE(f.cmdPROCS.enabled);
  EXPECT_EQ(f.lblRESULT[1].text, "RW-ZL0430 [400 W]");
  EXPECT_EQ(f.lblRESULT[11].text, "45.0%");
  EXPECT_EQ(f.lblRESULT[11].foreColor, 0u);

  // State 0 keeps only the captions, such as labels 0 and 4. It empties the value labels and
  // returns labels 7, 11 and 15 to the button text colour. Label 19 gets colour 0, and the
  // record's own ResultMotor is cleared as well.
  form.UpdateResultValue(0);
  EXPECT_FALSE(f.cmdGRAPH.enabled);
  EXPECT_FALSE(f.cmdPROCS.enabled);
  EXPECT_FALSE(f.mnuRESULTCOPY.enabled);
  EXPECT_EQ(f.lblRESULT[0].text, env.Text(63));
  EXPECT_EQ(f.lblRESULT[4].text, env.Text(65));
  for (int i : {1, 3, 5, 7, 11, 15}) EXPECT_EQ(f.lblRESULT[static_cast<std::size_t>(i)].text, "");
  for (int i : {7, 11, 15})
    EXPECT_EQ(f.lblRESULT[static_cast<std::size_t>(i)].foreColor, rt::kSysButtonText);
  EXPECT_EQ(f.lblRESULT[19].foreColor, 0u);
  EXPECT_EQ(env.Current().ResultMotor, "");
}

TEST(MainFormResults, TheAmplifierLineIsSplitAndItsSizeFollowsTheLanguage) {
  struct Case {
    const char* language;
    const char* amp;
    const char* shown;
    int size;
  };
  // A line break goes before the bracketed option and around "built-in or". A two-line text keeps
  // size 9. Only the three-line text shrinks, to 7 in EN and 8 in JP.
  for (const Case& c :
       {Case{"EN", "QS-V8-04A", "QS-V8-04A", 9},
        Case{"EN", "QS-V8-04A [RG-50]", "QS-V8-04A \r\n [RG-50]", 9},
        Case{"EN", "QS-V8-04A built-in or RG-50", "QS-V8-04A \r\n built-in or\r\n RG-50", 7},
        Case{"JP", "QS-V8-04A built-in or RG-50", "QS-V8-04A \r\n built-in or\r\n RG-50", 8}}) {
    MainFormEnv env;
    env.Setting("Language", c.language);
    auto& form = env.Start();
    PutResult(env, c.amp);
    form.UpdateResultValue(2);
    SCOPED_TRACE(c.amp);
    EXPECT_EQ(env.fakes.lblRESULT[3].text, c.shown);
    EXPECT_EQ(env.fakes.lblRESULT[3].fontSize, c.size);
  }
}

TEST(MainFormResults, TheAmplifierCommentNeedsPeakAndRmsRowsUnmarked) {
  MainFormEnv env;
  auto& form = env.Start();
  AmpRow(env).CommentType = 5;  // the comment that every result of the series gets
  struct Case {
    const char* peak;
    const char* rms;
    int16_t judgeAny;
    bool comment;
  };
  // The comment appears only when both colour texts are "0" and gJudgeAny is 0. A "255" in either
  // row, a gJudgeAny of 1 or an empty colour text each remove it.
  for (const Case& c :
       {Case{"0", "0", 0, true}, Case{"255", "0", 0, false}, Case{"0", "255", 0, false},
        Case{"0", "0", 1, false}, Case{"", "0", 0, false}}) {
    PutResult(env, "QS-V8-04A [RG-50]", c.peak, c.rms);
    QTNMAIN::gJudgeAny = c.judgeAny;
    form.UpdateResultValue(2);
    SCOPED_TRACE(std::string(c.peak) + "/" + c.rms);
    EXPECT_EQ(env.fakes.lblAmpCmt.text, c.comment ? env.Text(129) : "");
    if (c.comment) {
      EXPECT_EQ(env.fakes.lblAmpCmt.foreColor, rt::RGB(0, 0, 255));
    }
  }
  // gJudgeAny is a global that outlives env, so it is put back to 0 for the tests that follow.
  QTNMAIN::gJudgeAny = 0;
}

TEST(MainFormResults, JudgementColoursComeFromTheRecordAndLabel19OnlyWithTheCurrentRow) {
  MainFormEnv env;
  auto& form = env.Start();
  // Peak, inertia and current are marked 255 and RMS is not. With gCurrentOver at 0, label 19
  // stays 0 even though the current colour text is 255.
  PutResult(env, "QS-V8-04A", "255", "0");
  env.Current().ResultInertiaColor = "255";
  env.Current().ResultCurrentColor = "255";
  MSIZCAL::gCurrentOver = 0;
  form.UpdateResultValue(2);
  auto& f = env.fakes;
  EXPECT_EQ(f.lblRESULT[7].foreColor, 255u);
  EXPECT_EQ(f.lblRESULT[11].foreColor, 255u);
  EXPECT_EQ(f.lblRESULT[15].foreColor, 0u);
  EXPECT_EQ(f.lblRESULT[19].foreColor, 0u);

  // With gCurrentOver at -1, label 19 takes the record's current colour and label 16 shows text
  // 139.
  MSIZCAL::gCurrentOver = -1;
  form.UpdateResultValue(2);
  EXPECT_EQ(f.lblRESULT[19].foreColor, 255u);
  EXPECT_EQ(f.lblRESULT[16].text, env.Text(139));

  // A colour text that is not a number takes the text colour.
  env.Current().ResultRmsColor = "red";
  form.UpdateResultValue(2);
  EXPECT_EQ(f.lblRESULT[15].foreColor, rt::kSysButtonText);
  // gCurrentOver is global state, so it is reset after the test.
  MSIZCAL::gCurrentOver = 0;
}

TEST(MainFormResults, ShiftAltF5ShowsTheRmsCurrentBoxOnlyWhenItsConditionsHold) {
  struct Case {
    int16_t flag;
    int16_t over;
    int shift;
    bool handled;
    bool shown;
  };
  using uimain::kAltMask;
  using uimain::kCtrlMask;
  using uimain::kShiftMask;
  // Shift and Alt are both required and Ctrl may be added. With them the key counts as handled
  // even when the flag is 0 or gCurrentOver is 0. The box shows only for flag 1 together with
  // gCurrentOver -1.
  for (const Case& c :
       {Case{1, -1, kShiftMask | kAltMask, true, true},
        Case{1, -1, kShiftMask | kAltMask | kCtrlMask, true, true},
        Case{0, -1, kShiftMask | kAltMask, true, false},
        Case{1, 0, kShiftMask | kAltMask, true, false}, Case{1, -1, kShiftMask, false, false},
        Case{1, -1, kAltMask | kCtrlMask, false, false}}) {
    MainFormEnv env;
    auto& form = env.Start();
    QTNMAIN::gAmpSeries.Id = 0;
    QTNMAIN::gAmpCompTable[static_cast<std::size_t>(QTNMAIN::FindAmpCompRow(0))].Flag = c.flag;
    MSIZCAL::gCurrentOver = c.over;
    SCOPED_TRACE(testing::Message() << c.flag << " " << c.over << " " << c.shift);
    EXPECT_EQ(form.Form_KeyDown(uimain::kKeyF5, c.shift), c.handled);
    EXPECT_EQ(env.fakes.ChkIrms.visible, c.shown);
    EXPECT_EQ(env.fakes.ChkIrms.value, c.shown ? 1 : 0);
    EXPECT_EQ(QTNMAIN::gIrmsCheck, c.shown ? -1 : 0);
    EXPECT_EQ(QTNMAIN::gIrmsShow, c.shown ? -1 : 0);
    if (c.shown) {
      EXPECT_EQ(env.fakes.ChkIrms.foreColor, rt::RGB(255, 255, 255));
    }
    // The next refresh of the series labels hides it again once a
    // condition fails.
    MSIZCAL::gCurrentOver = 0;
    form.UpdateSeriesLabels();
    EXPECT_FALSE(env.fakes.ChkIrms.visible);
    EXPECT_EQ(QTNMAIN::gIrmsShow, 0);
    EXPECT_EQ(QTNMAIN::gIrmsCheck, 0);
  }
}

TEST(MainFormResults, ShiftAltF9ShowsTheCopyCommandWhichNeedsAQSV8Result) {
  MainFormEnv env;
  auto& form = env.Start();
  auto& f = env.fakes;
  EXPECT_FALSE(f.mnuRESULTCOPY.visible);
  // Shift+Alt+F9 only makes the copy command visible. Whether it is enabled follows the result
  // shown.
  EXPECT_TRUE(form.Form_KeyDown(uimain::kKeyF9, uimain::kShiftMask | uimain::kAltMask));
  EXPECT_TRUE(f.mnuRESULTCOPY.visible);

  // A QS-V6 amplifier leaves the copy disabled even though the result enables the graph command.
  // The QS-V8 result that follows enables it.
  PutResult(env, "QS-V6-04A [RG-50]");
  form.UpdateResultValue(1);
  EXPECT_TRUE(f.cmdGRAPH.enabled);
  EXPECT_FALSE(f.mnuRESULTCOPY.enabled);
  PutResult(env, "QS-V8-04A [RG-50]");
  form.UpdateResultValue(2);
  EXPECT_TRUE(f.mnuRESULTCOPY.enabled);
  // CopyMenuChgEnabled changes only the enabled state, not the visibility set by the hidden key.
  form.CopyMenuChgEnabled(false);
  EXPECT_FALSE(f.mnuRESULTCOPY.enabled);
  // Later refreshes keep it visible.
  form.UpdateResultValue(0);
  EXPECT_TRUE(f.mnuRESULTCOPY.visible);
}

TEST(MainFormResults, TheCopyTakesTheModelAndTheOptionWithoutItsBrackets) {
  MainFormEnv env;
  auto& form = env.Start();
  QTNMAIN::gShownMotorName = "RW-ZL0430";
  // The copy text is "xml " followed by the amplifier model, motor name and option joined by "|".
  // Brackets are stripped from the option. With no option, the last field is left empty. Two
  // bracketed parts are joined by one space, so "[RG-50] [x]" gives "RG-50 x".
  for (const auto& [amp, expected] : std::vector<std::pair<std::string, std::string>>{
           {"QS-V8-04A [RG-50]", "xml QS-V8-04A|RW-ZL0430|RG-50"},
           {"QS-V8-04A", "xml QS-V8-04A|RW-ZL0430|"},
           {"QS-V8-04A  [RG-50] [x]", "xml QS-V8-04A|RW-ZL0430|RG-50 x"}}) {
    // launched collects every launch, so it is emptied before each case to compare exactly one
    // entry.
    env.launched.clear();
    QTNMAIN::gShownAmpName = amp;
    form.mnuRESULTCOPY_Click();
    EXPECT_EQ(env.launched, std::vector<std::string>{expected});
  }
}

TEST(MainFormResults, GraphAndSheetButtonsOpenTheirWindowsOverTheMainWindow) {
  MainFormEnv env;
  auto& form = env.Start();
  // Emptied so that only the launches of the two buttons are compared, in click order.
  env.launched.clear();
  form.cmdGRAPH_Click();
  form.cmdPROCS_Click();
  EXPECT_EQ(env.launched, (std::vector<std::string>{"graph", "sheet"}));
}

TEST(MainFormResults, StatusMessagesAndTheCalculateButtonRepaintAtOnce) {
  MainFormEnv env;
  auto& form = env.Start();
  auto& f = env.fakes;
  // The paint count is taken before the call, so any increase shows that SetStatusBar repainted at
  // once.
  const int paints = env.view.paints;
  // The message gets a leading space. A QBColor(9) background gives highlight-text coloured
  // letters, and the button face background gives button-text letters.
  env.Manager().SetStatusBar("Calculating", rt::QBColor(9));
  EXPECT_EQ(f.lblSTARTUS.text, " Calculating");
  EXPECT_EQ(f.pnlSTATUS.backColor, rt::QBColor(9));
  EXPECT_EQ(f.lblSTARTUS.foreColor, rt::kSysHighlightText);
  EXPECT_GT(env.view.paints, paints);
  // A 130-character message is shown in font size 8.
  env.Manager().SetStatusBar(std::string(130, 'x'), rt::kSysButtonFace);
  EXPECT_EQ(f.lblSTARTUS.foreColor, rt::kSysButtonText);
  EXPECT_EQ(f.lblSTARTUS.fontSize, 8);

  env.Manager().EnabledCalcButton(false);
  EXPECT_FALSE(f.cmdRES.enabled);
  env.Manager().EnabledCalcButton(true);
  EXPECT_TRUE(f.cmdRES.enabled);
  // Caption 0 is text 63, the same caption the invalid state puts into label 0.
  EXPECT_EQ(form.ResultLabelCaption(0), env.Text(63));
}
