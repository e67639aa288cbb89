// The calculate command's one entry: both runs through it, and the one trap
// of a run-time fault, whether the run or the presentation of its result
// raises it.
#include "calc/runs/run_calculation.h"

#include <string>

#include "calc/runs/runs_env.h"
#include "data/default_machines.h"
#include "runtime/fault.h"
#include "services/lang_texts.h"
#include "support/fake_owner.h"

namespace {

using MSIZCAL::RunMode;
using testing_support::RunsEnv;

class RunCalculation : public RunsEnv {
 protected:
  // The base set-up runs first, then the catalog starts from KALVE_SYSDATA itself, with no overlay
  // folder.
  void SetUp() override {
    RunsEnv::SetUp();
    Start(KALVE_SYSDATA);
  }

  // The owner the calculate command passes: the main window.
  const platform::WindowRef owner = testing_support::AnOwner();
};

TEST_F(RunCalculation, RunsTheAutomaticSelectionAndThenThePresentation) {
  MakeCurrent(testing_support::DefaultRecord(0));
  // A stale error of 5 is set beforehand, so reading 0 afterwards shows that the run clears it.
  MSIZCAL::gCalcError = 5;
  std::string presented;
  // The presentation callback copies gSelMotorName while it runs, so a non-empty match shows it
  // ran after the selection had filled the name.
  EXPECT_TRUE(MSIZCAL::RunCalculation(RunMode::Automatic, owner,
                                      [&] { presented = MSIZCAL::gSelMotorName; }));
  EXPECT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
  EXPECT_EQ(MSIZCAL::gCalcStage, 7);
  EXPECT_FALSE(presented.empty());
  EXPECT_EQ(presented, MSIZCAL::gSelMotorName);
  EXPECT_EQ(MSIZCAL::gCalcDone, 1);
  EXPECT_FALSE(ui.busyCursor);
  EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(RunCalculation, ACheckedOutputThatPassesEndsAtStageSevenOrSixOnAMultiAxisLine) {
  MakeCurrent(testing_support::DefaultRecord(0));
  // A first automatic run yields an output that the checked-output runs below reuse as
  // gSelMotPower, so each of them checks a motor known to pass.
  ASSERT_TRUE(MSIZCAL::RunCalculation(RunMode::Automatic));
  const double output = MSIZCAL::gSelOutput;
  for (int16_t multiAxis : {0, -1}) {
    // -1 marks the line as multi-axis, and that run is expected to stop at stage 6 rather than 7.
    QTNMAIN::gMultiAxisV8W[0] = multiAxis;
    QTNMAIN::gSelMotPower = output;
    // The stage is reset so each pass reports only the stage of its own run.
    MSIZCAL::gCalcStage = 0;
    EXPECT_TRUE(MSIZCAL::RunCalculation(RunMode::ChosenOutput));
    EXPECT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
    EXPECT_EQ(MSIZCAL::gCalcStage, multiAxis == -1 ? 6 : 7);
  }
}

TEST_F(RunCalculation, AFailedRunIsNoFault) {
  MechRecord r = testing_support::DefaultRecord(0);
  r.MotorCode = 0;  // no motor series: calculation error 12
  MakeCurrent(r);
  bool presented = false;
  // A run that ends in a calculation error still returns true, presents its result and sets
  // gCalcDone.
  EXPECT_TRUE(MSIZCAL::RunCalculation(RunMode::Automatic, owner, [&] { presented = true; }));
  EXPECT_EQ(MSIZCAL::gCalcError, 1);
  EXPECT_EQ(window.status, QTNMAIN::GetMsgText(912));
  EXPECT_TRUE(presented);
  EXPECT_EQ(MSIZCAL::gCalcDone, 1);
}

struct FaultCase {
  const char* name;
  RunMode mode;
  // When inRun is false, the record is valid and only the presentation callback raises.
  bool inRun;  // else the presentation faults
};

class RunCalculationFault : public RunCalculation,
                            public ::testing::WithParamInterface<FaultCase> {};

TEST_P(RunCalculationFault, EndsInTheOneTrap) {
  const FaultCase& c = GetParam();
  MechRecord r = testing_support::DefaultRecord(0);
  // A parameter that is not a number ends the loading of the inputs.
  if (c.inRun) r.ParamText[0] = "12x";
  MakeCurrent(r);
  QTNMAIN::gSelMotPower = 0.4;
  int presented = 0;
  // The callback counts its calls and raises division by zero, so a count of 0 shows that a fault
  // in the run skips the presentation.
  const bool finished = MSIZCAL::RunCalculation(c.mode, owner, [&] {
    ++presented;
    rt::Raise(rt::kDivisionByZero);
  });
  // Either fault returns false, shows one information box owned by the caller, clears the status
  // and its colour, restores the cursor and leaves gCalcDone at 0.
  EXPECT_FALSE(finished);
  EXPECT_EQ(presented, c.inRun ? 0 : 1);
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].owner, owner);
  EXPECT_EQ(ui.boxes[0].text, QTNMAIN::GetMsgText(452));
  EXPECT_EQ(ui.boxes[0].title, QTNMAIN::GetMsgText(435));
  // The mask keeps only the icon bits of the box style.
  EXPECT_EQ(ui.boxes[0].style & 0xF0, platform::MB_ICONINFORMATION);
  EXPECT_FALSE(QTNMAIN::GetMsgText(452).empty());
  EXPECT_EQ(window.status, "");
  EXPECT_EQ(window.statusBack, rt::kSysButtonFace);
  EXPECT_FALSE(ui.busyCursor);
  EXPECT_EQ(MSIZCAL::gCalcDone, 0);
}

const FaultCase kFaults[] = {
    {"automatic_run", RunMode::Automatic, true},
    {"checked_output", RunMode::ChosenOutput, true},
    {"presentation", RunMode::Automatic, false},
};

INSTANTIATE_TEST_SUITE_P(Table, RunCalculationFault, ::testing::ValuesIn(kFaults),
                         [](const ::testing::TestParamInfo<FaultCase>& p) { return p.param.name; });

}  // namespace
