// The calculate command of the main window's model: its input checks, the
// outcome of a run (real runs on the shipped default machine, fake runs for
// the failures) and the boxes that present it.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "calc/runs/run_calculation.h"
#include "calc/state/calc_context.h"
#include "calc/state/run_results.h"
#include "data/mot_master.h"
#include "data/setup_state.h"
#include "data/user_master.h"
#include "runtime/colour.h"
#include "runtime/fault.h"
#include "runtime/text.h"
#include "services/lang_texts.h"
#include "support/main_form_env.h"
#include "ui/main/calculate_checks.h"

using MSIZCAL::RunMode;
using testing_support::MainFormEnv;

namespace {

// --- Input checks -------------------------------------------------------------------

struct InputCase {
  const char* name;
  int16_t kind;
  std::vector<std::pair<int, const char*>> params;
  // Speed segment 0: start, end, workpiece.
  const char* start = "";
  const char* end = "";
  int16_t workpiece = 0;
  int16_t ampCode = 257;
  int32_t number = 0;
  bool calcError = false;
};

MechRecord RecordOf(const InputCase& c) {
  MechRecord r;
  for (auto& p : r.ParamText) p = "1";
  if (c.kind == 8 || c.kind == 9) {
    // Largest before smallest: diameters, line speeds, tensions.
    const char* fine[6] = {"0.5", "0.1", "100", "10", "50", "5"};
    for (int i = 0; i < 6; ++i) r.ParamText[static_cast<std::size_t>(i)] = fine[i];
  }
  for (const auto& [index, text] : c.params) r.ParamText[static_cast<std::size_t>(index)] = text;
  r.SpdStart[0] = c.start;
  r.SpdEnd[0] = c.end;
  r.SpdMass[0] = c.workpiece;
  r.AmpCode = c.ampCode;
  return r;
}

class CalculateInputs : public ::testing::TestWithParam<InputCase> {};

TEST_P(CalculateInputs, FailOnTheFirstCheckInTheirOrder) {
  const InputCase& c = GetParam();
  const uimain::CalculateInputCheck got = uimain::CheckCalculateInputs(RecordOf(c), c.kind);
  EXPECT_EQ(got.number, c.number);
  EXPECT_EQ(got.calcError, c.calcError);
}

const InputCase kInputs[] = {
    {"speed_axis_passes", 10, {}},
    {"speed_axis_without_workpiece_torque_and_efficiency",
     10,
     {{1, "0"}, {4, "0"}},
     "",
     "",
     0,
     257,
     2163},
    {"speed_axis_with_efficiency_only", 10, {{1, "0"}, {4, "0.9"}}},
    {"speed_axis_parameter_not_a_number", 10, {{1, "1x"}}, "", "", 0, 257, 2002},
    {"standstill_with_workpiece", 10, {}, "0", "0", 1, 257, 226, true},
    {"standstill_written_with_blanks", 10, {}, "  0.000", " 0", 1, 257, 226, true},
    {"standstill_without_workpiece", 10, {}, "0", "0", 0},
    {"moving_with_workpiece", 10, {}, "0", "100", 1},
    {"segment_without_end_is_skipped", 10, {}, "0", "", 1},
    {"segment_without_start_is_skipped", 10, {}, "", "0", 1},
    {"speed_not_a_number", 10, {}, "0", "fast", 1, 257, 2002},
    {"winding_passes", 8, {}},
    {"winding_equal_diameters", 8, {{1, "0.5"}}, "", "", 0, 257, 2174},
    {"winding_smallest_diameter_larger", 9, {{1, "0.6"}}, "", "", 0, 257, 2174},
    {"winding_equal_line_speeds", 8, {{3, "100"}}, "", "", 0, 257, 2175},
    {"winding_equal_tensions", 9, {{5, "50"}}, "", "", 0, 257, 2176},
    {"winding_diameters_before_speeds", 8, {{1, "0.5"}, {3, "100"}}, "", "", 0, 257, 2174},
    {"winding_positioning_amplifier", 8, {}, "", "", 0, 259, 2191},
    {"winding_positioning_amplifier_after_the_values", 9, {{5, "60"}}, "", "", 0, 259, 2176},
    {"winding_other_variant_of_that_series", 8, {}, "", "", 0, 515, 0},
    {"winding_value_not_a_number", 8, {{4, ""}}, "", "", 0, 257, 2002},
    {"other_kinds_have_no_checks", 0, {{1, "0"}, {4, "0"}}, "0", "0", 1, 259},
};

INSTANTIATE_TEST_SUITE_P(Table, CalculateInputs, ::testing::ValuesIn(kInputs),
                         [](const ::testing::TestParamInfo<InputCase>& p) { return p.param.name; });

// --- The command on the model ---------------------------------------------------------

class CalculateCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    form = &env.Start();
    // The default ball screw with its pattern done: the command is enabled.
    env.Current().PosPatternDone = 1;
    form->UpdateFormStatus();
    form->SetSizingRun([this](RunMode mode) {
      ++runs;
      busyDuringRun = env.ui.busyCursor;
      modes.push_back(mode);
      if (fake)
        fake(mode);
      else
        MSIZCAL::RunSelection(mode);
    });
    env.ui.boxes.clear();
    MSIZCAL::gCalcDone = 0;
  }

  std::string Msg(int n) { return QTNMAIN::GetMsgText(static_cast<int16_t>(n)); }
  // A reduction of 1/100 in the ratio row, which turns every motor too fast;
  // false when the kind lists no ratio row.
  bool ReduceEveryMotorTooFast() {
    CUserMaster& user = env.Manager().User();
    for (int16_t row = 0; row < env.fakes.lstDAT.ItemCount(); ++row) {
      const int16_t item = user.MechListIndexToItemNo(row);
      if (item >= 0 && user.MechListEntry(item).UnitCode == "&H1000") {
        env.Current().ParamText[static_cast<std::size_t>(item)] = "1/100";
        return true;
      }
    }
    return false;
  }
  std::string Completion(int first) {
    return Msg(first) + "\n" + Msg(402) + "\n" + Msg(1381) + Msg(1382);
  }
  // The index of the first box with this text, -1 when none.
  int BoxIndex(const std::string& text) {
    for (std::size_t i = 0; i < env.ui.boxes.size(); ++i)
      if (env.ui.boxes[i].text == text) return static_cast<int>(i);
    return -1;
  }
  void Fail(int16_t error, int16_t stage) {
    fake = [error, stage](RunMode) {
      MSIZCAL::gCalcError = error;
      MSIZCAL::gCalcStage = stage;
    };
  }

  MainFormEnv env;
  uimain::MainForm* form = nullptr;
  std::function<void(RunMode)> fake;
  int runs = 0;
  bool busyDuringRun = false;
  std::vector<RunMode> modes;
};

TEST_F(CalculateCommand, AnAutomaticRunShowsTheChosenPartsAndTheCompletionBox) {
  ASSERT_TRUE(env.fakes.cmdRES.enabled);
  form->cmdRES_Click();
  ASSERT_EQ(runs, 1);
  EXPECT_EQ(modes[0], RunMode::Automatic);
  EXPECT_TRUE(busyDuringRun);
  EXPECT_FALSE(env.ui.busyCursor);
  ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
  EXPECT_EQ(MSIZCAL::gCalcDone, 1);
  EXPECT_EQ(QTNMAIN::gResultShown, 1);
  ASSERT_FALSE(env.ui.boxes.empty());
  const auto& last = env.ui.boxes.back();
  EXPECT_EQ(last.text, Completion(401));
  EXPECT_EQ(last.title, Msg(403));
  EXPECT_EQ(last.style & 0xFF, platform::MB_ICONINFORMATION);
  EXPECT_EQ(last.owner, env.view.Ref());
  EXPECT_FALSE(last.plain);
  for (int n : {401, 402, 403, 1381, 1382}) EXPECT_FALSE(Msg(n).empty()) << n;

  const MechRecord& r = env.Current();
  EXPECT_FALSE(r.ResultMotor.empty());
  EXPECT_EQ(env.fakes.lblRESULT[1].text, r.ResultMotor);
  EXPECT_NE(r.ResultMotor.find(MSIZCAL::gSelMotorName), std::string::npos);
  EXPECT_EQ(r.OutPowerIndex, env.Manager().MotIndex().GetMotOutPowerIndex(MSIZCAL::gSelOutput));
  EXPECT_GE(r.OutPowerIndex, 0);
  EXPECT_TRUE(env.fakes.cmdGRAPH.enabled);
  EXPECT_TRUE(env.fakes.cmdPROCS.enabled);
  EXPECT_TRUE(env.fakes.cmdRES.enabled);
  EXPECT_GE(env.fakes.cmdRES.focused, 1);
  EXPECT_NE(env.Manager().User().Modify(), 0);
}

// Fault mended: after a finished run the status bar still asked the user to
// choose a machine, enter its data and press Calculate.
TEST_F(CalculateCommand, AFinishedRunLeavesNoGuideInTheStatusBar) {
  for (bool chosen : {false, true}) {
    SCOPED_TRACE(chosen ? "chosen output" : "automatic");
    if (chosen) env.ClickManual();
    // The guide the window shows from its start.
    env.Manager().SetStatusBar(env.Text(2080), rt::kSysButtonFace);
    ASSERT_EQ(env.fakes.lblSTARTUS.text, " " + env.Text(2080));
    form->cmdRES_Click();
    ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
    EXPECT_EQ(env.fakes.lblSTARTUS.text, " ");
    EXPECT_EQ(env.fakes.pnlSTATUS.backColor, rt::kSysButtonFace);
  }
  // A failed run still leaves its own word there.
  ASSERT_TRUE(ReduceEveryMotorTooFast());
  form->cmdRES_Click();
  ASSERT_EQ(MSIZCAL::gCalcError, 1);
  EXPECT_NE(env.fakes.lblSTARTUS.text, " ");
  EXPECT_EQ(env.fakes.pnlSTATUS.backColor, rt::kLightRed);
}

TEST_F(CalculateCommand, TheCheckOfTheChosenOutputEndsWithItsOwnCompletionText) {
  env.ClickManual();
  env.ui.boxes.clear();
  form->cmdRES_Click();
  ASSERT_EQ(runs, 1);
  EXPECT_EQ(modes[0], RunMode::ChosenOutput);
  ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
  EXPECT_EQ(MSIZCAL::gCalcStage, 7);
  ASSERT_FALSE(env.ui.boxes.empty());
  EXPECT_EQ(env.ui.boxes.back().text, Completion(406));
  EXPECT_EQ(QTNMAIN::gResultShown, 1);
  EXPECT_FALSE(env.fakes.lblRESULT[1].text.empty());
}

TEST_F(CalculateCommand, AMultiAxisLineGetsItsNoteBeforeTheNotesAndStageSixWhenChecked) {
  for (bool chosen : {false, true}) {
    SCOPED_TRACE(chosen ? "chosen output" : "automatic");
    if (chosen) env.ClickManual();
    fake = [](RunMode mode) {
      MSIZCAL::RunSelection(mode);
      QTNMAIN::gMultiAxisV8W[0] = -1;
    };
    env.ui.boxes.clear();
    form->cmdRES_Click();
    QTNMAIN::gMultiAxisV8W[0] = 0;
    ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
    if (chosen) {
      EXPECT_EQ(MSIZCAL::gCalcStage, 6);
    }
    const std::string note = env.Text(3063) + "\n" + env.Text(3064);
    const int at = BoxIndex(note);
    ASSERT_GE(at, 0);
    const auto& box = env.ui.boxes[static_cast<std::size_t>(at)];
    EXPECT_TRUE(box.plain);
    EXPECT_EQ(box.title, env.Text(3037));
    EXPECT_EQ(box.style & 0xFF, platform::MB_ICONINFORMATION);
    // No advice note before it; the completion box last.
    for (int i = 0; i < at; ++i)
      EXPECT_NE(env.ui.boxes[static_cast<std::size_t>(i)].title, env.Text(3037));
    EXPECT_EQ(env.ui.boxes.back().text, Completion(chosen ? 406 : 401));
  }
}

struct FailureCase {
  const char* name;
  bool chosen;
  int16_t error;
  int16_t stage;
  const char* box;  // "" no box, "404", "404+405"
  bool sheetEnabled;
};

class CalculateFailure : public CalculateCommand,
                         public ::testing::WithParamInterface<FailureCase> {};

TEST_P(CalculateFailure, ShowsItsBoxAndLeavesTheCommandsAsItsOutcomeSays) {
  const FailureCase& c = GetParam();
  if (c.chosen) env.ClickManual();
  // A result shown before: every failure must take away its graph and copy.
  fake = [](RunMode mode) { MSIZCAL::RunSelection(mode); };
  form->cmdRES_Click();
  ASSERT_TRUE(env.fakes.cmdGRAPH.enabled);
  env.ui.boxes.clear();
  MSIZCAL::gCalcDone = 0;
  MSIZCAL::gFormulaStep = 5;

  Fail(c.error, c.stage);
  form->cmdRES_Click();
  std::string expected;
  if (std::string(c.box) == "404") expected = Msg(404);
  if (std::string(c.box) == "404+405") expected = Msg(404) + "\n" + Msg(405);
  if (expected.empty()) {
    EXPECT_TRUE(env.ui.boxes.empty());
  } else {
    ASSERT_EQ(env.ui.boxes.size(), 1u);
    EXPECT_EQ(env.ui.boxes[0].text, expected);
    EXPECT_EQ(env.ui.boxes[0].title, Msg(403));
    EXPECT_EQ(env.ui.boxes[0].style & 0xFF, platform::MB_ICONINFORMATION);
  }
  EXPECT_EQ(env.fakes.cmdPROCS.enabled, c.sheetEnabled);
  EXPECT_FALSE(env.fakes.cmdGRAPH.enabled);
  EXPECT_FALSE(env.fakes.mnuRESULTCOPY.enabled);
  EXPECT_EQ(MSIZCAL::gCalcDone, 1);
  EXPECT_NE(QTNMAIN::gResultShown, 1);
  EXPECT_EQ(env.fakes.lblRESULT[1].text, "");
  if (c.error == 99) {
    EXPECT_EQ(MSIZCAL::gFormulaStep, 0);
  }
  EXPECT_FALSE(env.ui.busyCursor);
}

const FailureCase kFailures[] = {
    {"automatic_at_stage_0", false, 1, 0, "404", true},
    {"automatic_from_stage_1", false, 1, 1, "404+405", true},
    {"automatic_at_stage_5", false, 1, 5, "404+405", true},
    {"automatic_aborted", false, 99, 3, "404+405", false},
    {"chosen_output", true, 1, 4, "", true},
};

INSTANTIATE_TEST_SUITE_P(Table, CalculateFailure, ::testing::ValuesIn(kFailures),
                         [](const ::testing::TestParamInfo<FailureCase>& p) {
                           return p.param.name;
                         });

TEST_F(CalculateCommand, AFaultInTheRunEndsInTheTrapWithoutFinishingTheCommand) {
  const std::function<void(RunMode)> faults[] = {
      [](RunMode) { rt::Raise(rt::kDivisionByZero); },
      [](RunMode) { throw std::out_of_range("row"); },
  };
  for (bool chosen : {false, true}) {
    if (chosen) env.ClickManual();
    for (const auto& f : faults) {
      fake = f;
      env.ui.boxes.clear();
      MSIZCAL::gCalcDone = 0;
      form->cmdRES_Click();
      ASSERT_EQ(env.ui.boxes.size(), 1u);
      EXPECT_EQ(env.ui.boxes[0].text, Msg(452));
      EXPECT_EQ(env.ui.boxes[0].title, Msg(435));
      EXPECT_EQ(env.ui.boxes[0].owner, env.view.Ref());
      EXPECT_EQ(MSIZCAL::gCalcDone, 0);
      EXPECT_FALSE(env.ui.busyCursor);
      EXPECT_EQ(env.fakes.lblSTARTUS.text, " ");
      // The user corrects the input and calculates again.
      EXPECT_TRUE(env.fakes.cmdRES.enabled);
    }
    fake = nullptr;
    env.ui.boxes.clear();
    form->cmdRES_Click();
    ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
    ASSERT_FALSE(env.ui.boxes.empty());
    EXPECT_EQ(env.ui.boxes.back().text, Completion(chosen ? 406 : 401));
  }
}

TEST_F(CalculateCommand, AFailedInputCheckChangesNothing) {
  env.Choose(0, env.PositionOfKind(10));
  MechRecord& r = env.Current();
  r.SpdPatternDone = 1;
  r.ParamText[1] = "0";
  r.ParamText[4] = "0";
  r.ResultMotor = "kept";
  env.Manager().User().Modify(0);
  const int16_t output = r.OutPowerIndex;
  form->cmdRES_Click();
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(env.fakes.lblSTARTUS.text, " " + env.Text(2163));
  EXPECT_EQ(env.fakes.pnlSTATUS.backColor, rt::kLightRed);
  EXPECT_EQ(env.Manager().User().Modify(), 0);
  EXPECT_EQ(r.ResultMotor, "kept");
  EXPECT_EQ(r.OutPowerIndex, output);
  EXPECT_TRUE(env.ui.boxes.empty());

  r.ParamText[4] = "0.9";
  r.SpdStart[2] = "0";
  r.SpdEnd[2] = "0";
  r.SpdMass[2] = 1;
  form->cmdRES_Click();
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(env.fakes.lblSTARTUS.text, " " + Msg(1126));
  EXPECT_EQ(env.Manager().User().Modify(), 0);
}

// A failed automatic run leaves its cause in the status bar (here a motor
// speed above the motor's maximum, through a reduction of 1/100 that turns
// every motor too fast). The failure box sends the reader there; it gives no advice
// of its own, such as a larger series or a gear head, that the cause
// contradicts.
TEST_F(CalculateCommand, TheFailureBoxPointsToTheCauseItLeavesInTheStatusBar) {
  ASSERT_TRUE(ReduceEveryMotorTooFast());
  form->cmdRES_Click();
  ASSERT_EQ(MSIZCAL::gCalcError, 1);
  ASSERT_GE(MSIZCAL::gCalcStage, 1);
  EXPECT_EQ(env.fakes.lblSTARTUS.text, " " + Msg(1100));  // error 200
  ASSERT_EQ(env.ui.boxes.size(), 1u);
  EXPECT_EQ(env.ui.boxes[0].text, Msg(404) + "\n" + Msg(405));
  EXPECT_EQ(Msg(405).find("larger series"), std::string::npos);
  EXPECT_EQ(Msg(405).find("gear head"), std::string::npos);
  EXPECT_NE(Msg(405).find("status bar"), std::string::npos);
}

// Fault mended: a run that fails on the speed check reaches stage 1 before
// it computes the load inertia; the panel showed "0.000 [kg·cm²]" for it
// while the pages said n/a. It shows what the pages show.
TEST_F(CalculateCommand, ARunStoppedBeforeTheLoadInertiaShowsNoNumberForIt) {
  ASSERT_TRUE(ReduceEveryMotorTooFast());
  form->cmdRES_Click();
  ASSERT_EQ(MSIZCAL::gCalcError, 1);
  ASSERT_EQ(MSIZCAL::gCalcStage, 1);
  ASSERT_EQ(MSIZCAL::gCalcResults[142], 0);
  EXPECT_EQ(rt::Trim(env.fakes.lblRESULT[5].text), Msg(1227));
  EXPECT_EQ(env.fakes.lblRESULT[6].text, "");
  EXPECT_EQ(rt::Trim(env.Current().ResultInertia[0]), Msg(1227));
  EXPECT_EQ(env.Current().ResultInertia[1], "");
  for (std::size_t label = 5; label <= 23; ++label)
    EXPECT_EQ(env.fakes.lblRESULT[label].text.find("0.000"), std::string::npos) << label;
}

// A torque-given drive that no motor of its series can drive: the advice box
// and the status bar name the check that turned the last motor away, and the
// panel shows the load's values without the ratios of that unnamed motor.
TEST_F(CalculateCommand, ARunWithoutAMotorNamesItsCauseAndNoRatioOfAnUnnamedMotor) {
  env.Choose(0, env.PositionOfKind(10));
  if (env.fakes.optMAN.value != 0) env.ClickAutomatic();
  struct {
    const char* baseTorque;
    int cause;                // the first line of the check's advice
    std::vector<int> values;  // value labels the stages reached fill
  } cases[] = {
      {"12.000", 942, {5}},        // above every maximum torque
      {"5.000", 954, {5, 9, 13}},  // above the effective load of every motor
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.baseTorque);
    MechRecord& r = env.Current();
    r.PosPatternDone = r.SpdPatternDone = 1;
    r.ParamText[0] = c.baseTorque;
    form->UpdateFormStatus();
    ASSERT_TRUE(env.fakes.cmdRES.enabled);
    env.ui.boxes.clear();
    form->cmdRES_Click();
    ASSERT_EQ(MSIZCAL::gCalcError, 1);
    ASSERT_EQ(env.ui.boxes.size(), 2u);
    EXPECT_EQ(env.ui.boxes[0].title, Msg(434));
    EXPECT_EQ(env.ui.boxes[0].text.rfind(Msg(c.cause) + "\n", 0), 0u) << env.ui.boxes[0].text;
    EXPECT_EQ(env.ui.boxes[1].text, Msg(404) + "\n" + Msg(405));
    // The cause the box points to is in the status bar when the box shows.
    EXPECT_EQ(env.fakes.lblSTARTUS.text, " " + Msg(c.cause));
    EXPECT_EQ(env.fakes.pnlSTATUS.backColor, rt::kLightRed);

    EXPECT_EQ(env.fakes.lblRESULT[1].text, "");
    for (int label : c.values)
      EXPECT_FALSE(env.fakes.lblRESULT[static_cast<std::size_t>(label)].text.empty()) << label;
    for (int label : {7, 11, 15, 19})
      EXPECT_EQ(env.fakes.lblRESULT[static_cast<std::size_t>(label)].text, "") << label;
    for (const auto* row : {&r.ResultInertia, &r.ResultPeak, &r.ResultRms, &r.ResultRegen})
      EXPECT_EQ((*row)[2], "");
    EXPECT_TRUE(env.fakes.cmdRES.enabled);
  }
}

TEST_F(CalculateCommand, EveryShippedMachineIsSizedAndItsChosenOutputChecked) {
  for (int kind : {0, 1, 2, 3, 4, 5, 6, 7, 10, 11}) {
    SCOPED_TRACE(kind);
    const int position = env.PositionOfKind(kind);
    ASSERT_GE(position, 0);
    env.Choose(0, position);
    if (env.fakes.optMAN.value != 0) env.ClickAutomatic();
    MechRecord& r = env.Current();
    r.PosPatternDone = r.SpdPatternDone = 1;
    form->UpdateFormStatus();
    ASSERT_TRUE(env.fakes.cmdRES.enabled);
    env.ui.boxes.clear();
    form->cmdRES_Click();
    ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
    ASSERT_FALSE(env.ui.boxes.empty());
    EXPECT_EQ(env.ui.boxes.back().text, Completion(401));
    EXPECT_NE(env.fakes.lblRESULT[1].text.find(MSIZCAL::gSelMotorName), std::string::npos)
        << env.fakes.lblRESULT[1].text;
    EXPECT_FALSE(MSIZCAL::gSelMotorName.empty());
    EXPECT_EQ(r.ResultMotor, env.fakes.lblRESULT[1].text);
    EXPECT_TRUE(env.fakes.cmdGRAPH.enabled);
    const std::string motor = MSIZCAL::gSelMotorName;
    const int16_t output = r.OutPowerIndex;
    ASSERT_GE(output, 0);

    // The output the run chose, fixed by hand and checked: the same motor.
    env.ClickManual();
    env.fakes.lstMODE[3].SetListIndex(output);
    form->lstMODE_Click(3);
    env.ui.boxes.clear();
    form->cmdRES_Click();
    ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
    ASSERT_FALSE(env.ui.boxes.empty());
    EXPECT_EQ(env.ui.boxes.back().text, Completion(406));
    EXPECT_EQ(MSIZCAL::gSelMotorName, motor);
    env.ClickAutomatic();
  }
}

// Fault mended: the shipped vertical and inclined axes came without a brake,
// so a newcomer's first Calculate of each ended with the box saying the axis
// needs one. They come with it: each run ends with the completion box alone,
// and the motor shown is the brake model.
TEST_F(CalculateCommand, TheShippedVerticalAxesComeWithTheBrakeTheyNeed) {
  const std::string brakeNote = env.Text(3124);
  for (int kind : {1, 6, 7}) {
    SCOPED_TRACE(kind);
    env.Choose(0, env.PositionOfKind(kind));
    MechRecord& r = env.Current();
    EXPECT_NE(r.BrakeOpt, 0);
    ASSERT_EQ(env.fakes.optAUTO.value, 1);
    ASSERT_TRUE(env.fakes.cmdRES.enabled);
    env.ui.boxes.clear();
    form->cmdRES_Click();
    ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
    for (const auto& box : env.ui.boxes)
      EXPECT_EQ(box.text.find(brakeNote), std::string::npos) << box.text;
    ASSERT_EQ(env.ui.boxes.size(), 1u) << env.ui.boxes[0].text;
    EXPECT_EQ(env.ui.boxes[0].text, Completion(401));
    EXPECT_NE(r.ResultMotor.find(MSIZCAL::gSelMotorName + "B"), std::string::npos) << r.ResultMotor;
  }
}

TEST_F(CalculateCommand, AWindingMachineIsCheckedBeforeItsRun) {
  // The window offers no winding machine; the command still checks one that
  // is current.
  QTNMAIN::gMechKind = 8;
  MechRecord& r = env.Current();
  r.ParamText[1] = r.ParamText[0];
  env.Manager().User().Modify(0);
  form->cmdRES_Click();
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(env.fakes.lblSTARTUS.text, " " + env.Text(2174));
  EXPECT_EQ(env.Manager().User().Modify(), 0);
}

}  // namespace

// The data folder gone while the program runs: Calculate cannot read what it
// needs, and every box it shows names a file that is missing rather than
// showing an empty title and text.
TEST(CalculateWithoutData, EveryBoxNamesTheMissingFile) {
  testing_support::DataCopy data;
  MainFormEnv env;
  auto& form = env.Start(data.Path());
  ASSERT_EQ(form.mDataReady, -1);
  env.ui.boxes.clear();
  std::filesystem::remove_all(data.Path());
  form.cmdRES_Click();
  ASSERT_FALSE(env.ui.boxes.empty());
  for (const auto& box : env.ui.boxes) {
    SCOPED_TRACE(box.text);
    EXPECT_FALSE(box.title.empty());
    EXPECT_NE(box.text.find(env.Text(app::kMissingDataFileText) + " " + data.Path()),
              std::string::npos);
  }
}
