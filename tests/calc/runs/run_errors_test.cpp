// Every calculation error of the two runs, each from a small catalog laid
// over the shipped one or from a record that asks for it, with the stage the
// automatic run reached.
#include <cctype>
#include <filesystem>
#include <functional>
#include <string>

#include "calc/load/travel_speed.h"
#include "calc/runs/runs_env.h"
#include "data/default_machines.h"
#include "data/motor_options.h"
#include "services/lang_texts.h"

namespace {

using testing_support::RunsEnv;

enum class Mode { Auto, Manual };

struct ErrorCase {
  const char* name;
  Mode mode;
  const char* fixture;  // folder under tests/fixtures/runs, "" for the shipped catalog
  const char* removed;  // data files deleted after the start, ";" between them
  std::function<void(MechRecord&)> record;
  double chosenOutput;  // manual run
  int16_t error;
  int16_t stage;      // automatic run only
  int16_t calcError;  // 1, or 99 for an aborted run
  // The check an automatic run without a motor names; None for every other end.
  MSIZCAL::FailedCheck check = MSIZCAL::FailedCheck::None;
};

// The shipped ball-screw table (kind 0) with "QS-V8" and "RW-ZL" at 3000 r/min.
void Plain(MechRecord&) {}
// The same table, slower, on the geared series "RW-ZG" (Id 4), general-purpose
// gear head, first ratio (1/5).
void Geared(MechRecord& r) {
  r.MotorCode = (1 << 8) + 4 + 1;
  r.GearCode = 1;
  // 50 mm/s is 1500 r/min through the 1/5 gear head.
  r.PosSpeed[0] = r.PosSpeed[1] = "50.000";
  // The gear-kind flags as the motor option lists leave them: three kinds.
  std::string flags = "30405";
  QTNMAIN::ParseGearKindFlags(flags);
}

const ErrorCase kCases[] = {
    {"no motor series", Mode::Auto, "", "", [](MechRecord& r) { r.MotorCode = 0; }, 0, 12, 0, 1},
    {"no rated speed", Mode::Auto, "", "", [](MechRecord& r) { r.MotorCode = 1; }, 0, 13, 0, 1},
    {"rated-speed entry without text", Mode::Auto, "", "",
     [](MechRecord& r) { r.MotorCode = (3 << 8) + 1; }, 0, 13, 0, 1},
    {"no amplifier series", Mode::Auto, "", "", [](MechRecord& r) { r.AmpCode = 0; }, 0, 14, 0, 1},
    {"amplifier series not in the index", Mode::Auto, "", "",
     [](MechRecord& r) { r.AmpCode = 5 + 1; }, 0, 14, 0, 1},
    {"motor file gone", Mode::Auto, "", "RWZL3.MDT", Plain, 0, 4, 1, 1},
    {"motor above the amplifier", Mode::Auto, "motor_above_amp", "", Plain, 0, 7, 1, 1},
    {"every motor too small", Mode::Auto, "all_too_small", "", Plain, 0, 10, 2, 1,
     MSIZCAL::FailedCheck::InertiaRatio},
    {"no amplifier row", Mode::Auto, "amp_row_missing", "", Plain, 0, 10, 8, 1,
     MSIZCAL::FailedCheck::NoAmplifier},
    {"no regenerative device", Mode::Auto, "no_regen_device", "", Plain, 0, 11, 8, 1},
    {"combination file gone", Mode::Auto, "", "QSV8RWZL3.ADT;QSV8.ADT", Plain, 0, 16, 8, 1},
    {"negative running time", Mode::Auto, "", "", [](MechRecord& r) { r.PosTime[0] = "0.150"; }, 0,
     25, 4, 1},
    {"torque-given drive in a speed unit", Mode::Auto, "", "",
     [](MechRecord& r) {
       r = testing_support::DefaultRecord(10);
       r.ParamUnit[8] = 1;
     },
     0, 199, 1, 1},
    {"motor speed above the maximum", Mode::Auto, "", "",
     [](MechRecord& r) { r.PosSpeed[0] = r.PosSpeed[1] = "2000.000"; }, 0, 200, 1, 1},
    {"large brake motor above 22 kW", Mode::Auto, "brake_family_above_22", "",
     [](MechRecord& r) { r.BrakeOpt = 1; }, 0, 221, 0, 99},
    {"gear ratio not offered", Mode::Auto, "gear_not_offered", "", Geared, 0, 222, 0, 99},

    {"manual: no motor series", Mode::Manual, "", "", [](MechRecord& r) { r.MotorCode = 0; }, 0.4,
     12, 0, 1},
    {"manual: no rated speed", Mode::Manual, "", "", [](MechRecord& r) { r.MotorCode = 1; }, 0.4,
     13, 0, 1},
    {"manual: no amplifier series", Mode::Manual, "", "", [](MechRecord& r) { r.AmpCode = 0; }, 0.4,
     14, 0, 1},
    {"manual: motor file gone", Mode::Manual, "", "RWZL3.MDT", Plain, 0.4, 4, 0, 1},
    {"manual: output not in the file", Mode::Manual, "", "", Plain, 0.3, 15, 0, 1},
    {"manual: output not served", Mode::Manual, "motor_above_amp", "", Plain, 40, 7, 0, 1},
    {"manual: no amplifier row", Mode::Manual, "amp_row_missing", "", Plain, 0.4, 10, 0, 1},
    {"manual: combination file gone", Mode::Manual, "", "QSV8RWZL3.ADT;QSV8.ADT", Plain, 0.4, 16, 0,
     1},
    {"manual: negative running time", Mode::Manual, "", "",
     [](MechRecord& r) { r.PosTime[0] = "0.150"; }, 0.4, 25, 0, 1},
    {"manual: torque-given drive in a speed unit", Mode::Manual, "", "",
     [](MechRecord& r) {
       r = testing_support::DefaultRecord(10);
       r.ParamUnit[8] = 1;
     },
     0.4, 199, 0, 1},
    {"manual: motor speed above the maximum", Mode::Manual, "", "",
     [](MechRecord& r) { r.PosSpeed[0] = r.PosSpeed[1] = "2000.000"; }, 0.4, 200, 0, 1},
};

class RunErrors : public RunsEnv, public ::testing::WithParamInterface<ErrorCase> {
 protected:
  void SetUp() override {
    RunsEnv::SetUp();
    const ErrorCase& c = GetParam();
    const std::string folder =
        std::string(c.fixture).empty() ? Overlay("") : Overlay(std::string("runs/") + c.fixture);
    Start(folder);
    for (std::string rest = c.removed; !rest.empty();) {
      const auto semi = rest.find(';');
      std::filesystem::remove(folder + "/" + rest.substr(0, semi));
      rest = semi == std::string::npos ? "" : rest.substr(semi + 1);
    }
    OutputChosenAutomatically(c.mode == Mode::Auto);
  }
};

TEST_P(RunErrors, ReportsItsErrorAndTheStageReached) {
  const ErrorCase& c = GetParam();
  MechRecord r = testing_support::DefaultRecord(0);
  c.record(r);
  MakeCurrent(r);
  if (c.mode == Mode::Auto)
    RunAuto();
  else
    RunManual(c.chosenOutput);
  const std::string text = QTNMAIN::GetMsgText(static_cast<int16_t>(900 + c.error));
  ASSERT_FALSE(text.empty()) << "no text for error " << c.error;
  EXPECT_EQ(window.status, text);
  EXPECT_EQ(MSIZCAL::gCalcError, c.calcError);
  // Only a failure of the run keeps its text; an aborted run does not.
  EXPECT_EQ(MSIZCAL::gCalcMessages[0], c.calcError == 1 ? text : "");
  if (c.mode == Mode::Auto) {
    EXPECT_EQ(MSIZCAL::gCalcStage, c.stage);
  }
  EXPECT_EQ(MSIZCAL::gFailedCheck, c.check);
  // Its advice box names that check, whatever stage the run reached.
  if (c.check != MSIZCAL::FailedCheck::None) {
    const std::vector<int16_t> advice = QTNMAIN::FailedCheckAdvice(c.check);
    ASSERT_FALSE(ui.boxes.empty());
    EXPECT_EQ(ui.boxes.back().title, QTNMAIN::GetMsgText(434));
    EXPECT_EQ(ui.boxes.back().text.rfind(QTNMAIN::GetMsgText(advice.front()) + "\n", 0), 0u)
        << ui.boxes.back().text;
    EXPECT_EQ(MSIZCAL::gCalcMessages[1], QTNMAIN::GetMsgText(advice.front()));
  }
  // Only a failed regenerative choice comes after the amplifier was found.
  EXPECT_EQ(MSIZCAL::gSelAmpName.empty(), c.error != 11)
      << MSIZCAL::gSelMotorName << " " << MSIZCAL::gGearText;
}

INSTANTIATE_TEST_SUITE_P(Table, RunErrors, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ErrorCase>& p) {
                           std::string n;
                           for (char ch : std::string(p.param.name))
                             n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           return n;
                         });

// Machines the shipped series cannot drive: the last motor examined fails one
// check, and the advice of the run names that check. A stage holds several
// checks, and a stage's advice alone named the wrong one: the torque-given
// drive whose base torque every motor's maximum torque misses was told to
// lower its feed speed.
struct NoMotorCase {
  const char* name;
  int16_t kind;
  std::function<void(MechRecord&)> record;
  int16_t stage;
  MSIZCAL::FailedCheck check;
};

const NoMotorCase kNoMotor[] = {
    {"base_torque_above_every_maximum_torque", 10, [](MechRecord& r) { r.ParamText[0] = "12.000"; },
     1, MSIZCAL::FailedCheck::LoadTorque},
    {"table_too_heavy_for_the_inertia_ratio", 0, [](MechRecord& r) { r.ParamText[0] = "5000.000"; },
     2, MSIZCAL::FailedCheck::InertiaRatio},
    {"ramps_too_short_for_the_torque_speed_curve", 0,
     [](MechRecord& r) {
       for (auto* ramps : {&r.PosAccTime, &r.PosDecTime})
         for (std::string& t : *ramps)
           if (!t.empty()) t = "0.001";
     },
     3, MSIZCAL::FailedCheck::PeakTorque},
    {"base_torque_above_the_effective_load", 10, [](MechRecord& r) { r.ParamText[0] = "5.000"; }, 4,
     MSIZCAL::FailedCheck::EffectiveTorque},
};

class NoMotorFits : public RunsEnv, public ::testing::WithParamInterface<NoMotorCase> {};

TEST_P(NoMotorFits, TheAdviceNamesTheCheckThatTurnedTheLastMotorAway) {
  const NoMotorCase& c = GetParam();
  Start(Overlay(""));
  OutputChosenAutomatically(true);
  MechRecord r = testing_support::DefaultRecord(c.kind);
  c.record(r);
  MakeCurrent(r);
  RunAuto();
  ASSERT_EQ(MSIZCAL::gCalcError, 1);
  EXPECT_EQ(MSIZCAL::gSelMotorName, "");
  EXPECT_EQ(MSIZCAL::gCalcStage, c.stage);
  EXPECT_EQ(MSIZCAL::gFailedCheck, c.check);
  // The run reports that no motor fits; the main window shows the cause.
  EXPECT_EQ(window.status, QTNMAIN::GetMsgText(910));
  EXPECT_EQ(QTNMAIN::FailedCheckCause(),
            QTNMAIN::GetMsgText(QTNMAIN::FailedCheckAdvice(c.check).front()));
  std::string advice;
  for (int16_t n : QTNMAIN::FailedCheckAdvice(c.check)) advice += QTNMAIN::GetMsgText(n) + "\n";
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, advice);
  EXPECT_EQ(ui.boxes[0].title, QTNMAIN::GetMsgText(434));
}

INSTANTIATE_TEST_SUITE_P(Table, NoMotorFits, ::testing::ValuesIn(kNoMotor),
                         [](const ::testing::TestParamInfo<NoMotorCase>& p) {
                           return std::string(p.param.name);
                         });

// The first line of each check's advice is the cause the status bar shows:
// it names that check. The speed check ends a run with its own error, so no
// advice of a motor that was turned away sends the user to the feed speed.
class FailedCheckTexts : public RunsEnv {};

TEST_F(FailedCheckTexts, EachIsNamedByTheFirstLineOfItsAdvice) {
  using MSIZCAL::FailedCheck;
  Start(Overlay(""));
  const std::pair<FailedCheck, const char*> named[] = {
      {FailedCheck::NoCandidate, "options"},
      {FailedCheck::LoadTorque, "load torque check"},
      {FailedCheck::InertiaRatio, "inertia ratio check"},
      {FailedCheck::PeakTorque, "peak torque check"},
      {FailedCheck::EffectiveTorque, "effective torque check"},
      {FailedCheck::HoldingTorque, "holding torque check"},
      {FailedCheck::RmsCurrent, "rms current check"},
      {FailedCheck::MeanPower, "mean output power check"},
      {FailedCheck::BrakeFamily, "with brake"},
      {FailedCheck::NoAmplifier, "amplifier series has no model"},
  };
  for (const auto& [check, words] : named) {
    const std::vector<int16_t> lines = QTNMAIN::FailedCheckAdvice(check);
    ASSERT_FALSE(lines.empty()) << words;
    EXPECT_NE(QTNMAIN::GetMsgText(lines.front()).find(words), std::string::npos)
        << QTNMAIN::GetMsgText(lines.front());
    for (int16_t n : lines) {
      EXPECT_FALSE(QTNMAIN::GetMsgText(n).empty()) << n;
      EXPECT_EQ(QTNMAIN::GetMsgText(n).find("feed speed"), std::string::npos) << n;
    }
  }
  EXPECT_TRUE(QTNMAIN::FailedCheckAdvice(FailedCheck::None).empty());
  // The advice of stage 1 is that of the load-torque screen, the one check
  // that turns a motor away at that stage.
  for (int16_t n = 942; n <= 945; ++n)
    EXPECT_EQ(QTNMAIN::GetMsgText(n).find("speed"), std::string::npos) << QTNMAIN::GetMsgText(n);
}

}  // namespace
