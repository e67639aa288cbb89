// The end of both runs: the device test of a resistor or option (the overload
// logarithm), the order in which options are tried, the notes, and what the
// runs do when no device suffices.
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "calc/runs/run_steps.h"
#include "calc/runs/runs_env.h"
#include "data/catalog_files.h"
#include "data/default_machines.h"
#include "runtime/fault.h"
#include "services/lang_texts.h"
#include "support/catalog_writer.h"

namespace {

using testing_support::RunsEnv;

std::string Msg(int n) {
  return QTNMAIN::GetMsgText(static_cast<int16_t>(n));
}

// ---------------------------------------------------------------------------
// The device test against the mean power R[19], the peak power R[21] and its
// duration R[44]. A resistor of allowed power P may take a peak above P for
// the time its overload constant n allows: -n ln(1 - P / peak).

struct DeviceCase {
  const char* name;
  double mean, peak, duration;  // R[19], R[21], R[44]
  double allowed, allowedPeak, n;
  bool passes;
};

double OverloadTime(double allowed, double peak, double n) {
  return -n * std::log(1 - allowed / peak);
}

const DeviceCase kDevices[] = {
    // 20 W / 400 W resistor with n = 5 against a peak of 300 W: it may last
    // -5 ln(1 - 20/300) = 0.345 s.
    {"peak_shorter_than_the_overload_time", 15, 300, 0.3, 20, 400, 5, true},
    {"peak_longer_than_the_overload_time", 15, 300, 0.4, 20, 400, 5, false},
    {"peak_exactly_the_overload_time_fails", 15, 300, OverloadTime(20, 300, 5), 20, 400, 5, false},
    {"peak_within_the_allowed_power_needs_no_time", 15, 20, 1000, 20, 400, 5, true},
    {"mean_power_equal_to_the_allowed_passes", 20, 20, 0, 20, 400, 5, true},
    {"mean_power_over_the_allowed", 20.001, 20, 0, 20, 400, 5, false},
    {"peak_over_the_allowed_peak", 15, 401, 0, 20, 400, 5, false},
    {"no_peak", 15, 0, 0, 20, 400, 5, true},
};

class DeviceTest : public RunsEnv, public ::testing::WithParamInterface<DeviceCase> {};

TEST_P(DeviceTest, PassesOrFails) {
  const DeviceCase& c = GetParam();
  MSIZCAL::gCalcResults[19] = c.mean;
  MSIZCAL::gCalcResults[21] = c.peak;
  MSIZCAL::gCalcResults[44] = c.duration;
  EXPECT_EQ(MSIZCAL::runs::RegenDevicePasses(c.allowed, c.allowedPeak, c.n), c.passes);
}

INSTANTIATE_TEST_SUITE_P(Table, DeviceTest, ::testing::ValuesIn(kDevices),
                         [](const ::testing::TestParamInfo<DeviceCase>& p) {
                           return std::string(p.param.name);
                         });

// ---------------------------------------------------------------------------
// The choice in a run: the motor of the shipped ball-screw table, its
// amplifier rows rewritten with the options and option file of each case.

class OptionChoice : public RunsEnv {
 protected:
  void SetUp() override {
    RunsEnv::SetUp();
    folder_ = Overlay("");
    Start(folder_);
    OutputChosenAutomatically(false);
    MakeCurrent(testing_support::DefaultRecord(0));
    // The motor the automatic run takes, and what the table regenerates with it.
    RunAuto();
    ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
    output_ = MSIZCAL::gSelOutput;
    mean_ = R(19);
    peak_ = R(21);
    ASSERT_GT(mean_, 0);
    ASSERT_GT(peak_, mean_);
    ui.boxes.clear();
  }

  // An option that takes the table's regeneration with room to spare, and
  // one too small for its mean power.
  RegenOptionRecord Big(const std::string& name, double scale = 10) const {
    return {name, mean_ * scale, peak_ * scale, 5};
  }
  RegenOptionRecord Small(const std::string& name) const {
    return {name, mean_ / 2, peak_ * 10, 5};
  }

  // The rows of the pair file without their built-in resistor (or with one
  // of `builtin` W), offering `options` from the file "JGOPT".
  void Amplifier(const std::vector<std::string>& options, double builtin = 0) {
    std::vector<CombRecord> rows;
    const int16_t n = FileCtrls::ReadAmpDataFile(folder_ + "/QSV8RWZL3.ADT", rows);
    ASSERT_GT(n, 0);
    rows.resize(static_cast<std::size_t>(n));
    for (CombRecord& row : rows) {
      row.BuiltinResistor = builtin > 0 ? 1 : 0;
      row.BuiltinPower = builtin;
      row.BuiltinPeak = peak_ * 10;
      row.TimeConst = 5;
      row.OptionFile = "JGOPT";
      row.OptionCount = static_cast<int16_t>(options.size());
      row.Options = {};
      for (std::size_t k = 0; k < options.size(); ++k) row.Options[k] = options[k];
    }
    ASSERT_TRUE(testing_support::WriteCombFile(folder_ + "/QSV8RWZL3.ADT", rows));
  }
  void OptionFile(const std::vector<RegenOptionRecord>& rows, const std::string& tail = "") {
    ASSERT_TRUE(testing_support::WriteOptionFile(folder_ + "/JGOPT.RDT", rows));
    if (!tail.empty()) {
      std::string text;
      rt::ReadWholeFile(folder_ + "/JGOPT.RDT", text);
      rt::WriteWholeFile(folder_ + "/JGOPT.RDT", text + tail);
    }
  }

  std::string folder_;
  double output_ = 0, mean_ = 0, peak_ = 0;
};

TEST_F(OptionChoice, TheFirstOptionThatPassesIsChosenEvenWhenALaterOneIsSmaller) {
  Amplifier({"JG-MISSING", "JG-SMALL", "JG-LARGE", "JG-ENOUGH"});
  OptionFile({Big("JG-ENOUGH", 2), Small("JG-SMALL"), Big("JG-LARGE", 20)});
  for (bool automatic : {true, false}) {
    SCOPED_TRACE(automatic ? "automatic" : "manual");
    automatic ? RunAuto() : RunManual(output_);
    ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
    EXPECT_EQ(MSIZCAL::gRegenOptionUsed, 1);
    EXPECT_EQ(MSIZCAL::gSelRegenOption, "JG-LARGE");
    EXPECT_NEAR(R(65), mean_ * 20, 1e-9);
    EXPECT_NEAR(R(20), 100.0 / 20, 0.01);
  }
}

TEST_F(OptionChoice, ABuiltInResistorThatSufficesIsChosenWithoutReadingTheOptions) {
  Amplifier({"JG-LARGE"}, mean_ * 10);
  // No option file at all: it is not read.
  RunAuto();
  ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
  EXPECT_EQ(MSIZCAL::gRegenOptionUsed, 0);
  EXPECT_EQ(MSIZCAL::gSelRegenOption, "");
  EXPECT_NEAR(R(65), mean_ * 10, 1e-9);
}

TEST_F(OptionChoice, TheOptionFileIsReadUpToTheWantedOption) {
  Amplifier({"JG-LARGE"});
  OptionFile({Big("JG-LARGE")}, "this line holds no option\r\n");
  RunAuto();
  ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
  EXPECT_EQ(MSIZCAL::gSelRegenOption, "JG-LARGE");

  // A damaged line before it, or no file, is a fault of the run.
  OptionFile({}, "this line holds no option\r\n\"JG-LARGE\",1000,10000,5\r\n");
  EXPECT_THROW(RunAuto(), rt::RuntimeFault);
  std::filesystem::remove(folder_ + "/JGOPT.RDT");
  EXPECT_THROW(RunManual(output_), rt::RuntimeFault);
}

TEST_F(OptionChoice, AnExternalUnitIsNotedWhenTheLastOptionIsItsPowerSupply) {
  for (bool withSupply : {true, false}) {
    SCOPED_TRACE(withSupply ? "with the supply unit" : "without");
    Amplifier(withSupply ? std::vector<std::string>{"NL-GK-JG", "NL-PW"}
                         : std::vector<std::string>{"NL-GK-JG"});
    OptionFile({Big("NL-GK-JG"), Big("NL-PW")});
    ui.boxes.clear();
    RunAuto();
    ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
    EXPECT_EQ(MSIZCAL::gSelRegenOption, "NL-GK-JG");
    if (withSupply) {
      ASSERT_EQ(ui.boxes.size(), 1u);
      EXPECT_EQ(ui.boxes[0].text, Msg(439) + "NL-GK-JG" + Msg(440) + "\n" + Msg(441));
      EXPECT_EQ(ui.boxes[0].title, Msg(437));
    } else {
      EXPECT_TRUE(ui.boxes.empty());
    }
  }
}

TEST_F(OptionChoice, NoDeviceSufficesIsAnErrorOfTheAutomaticRunAndANoteOfTheCheck) {
  Amplifier({"JG-SMALL"}, mean_ / 2);
  OptionFile({Small("JG-SMALL")});
  RunAuto();
  EXPECT_EQ(MSIZCAL::gCalcError, 1);
  EXPECT_EQ(window.status, Msg(911));
  EXPECT_EQ(MSIZCAL::gCalcStage, 8);
  EXPECT_TRUE(ui.boxes.empty());

  RunManual(output_);
  EXPECT_EQ(MSIZCAL::gCalcError, 0);
  EXPECT_EQ(MSIZCAL::gRegenOptionUsed, 2);
  EXPECT_EQ(MSIZCAL::gSelRegenOption, "");
  EXPECT_EQ(R(20), 0);
  EXPECT_EQ(R(65), 0);
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, Msg(1112) + "\n" + Msg(1109) + "\n");
  EXPECT_EQ(ui.boxes[0].title, Msg(1111));
}

// A multi-axis line chooses no device: the choice of the run before must not
// show as its own.
TEST_F(OptionChoice, AMultiAxisLineLeavesNoChoiceOfAnEarlierRun) {
  Amplifier({"JG-LARGE"});
  OptionFile({Big("JG-LARGE")});
  RunAuto();
  ASSERT_EQ(MSIZCAL::gSelRegenOption, "JG-LARGE");

  MechRecord r = testing_support::DefaultRecord(0);
  r.AmpCode = (1 << 8) + 7 + 1;    // "QS-V5M"
  r.MotorCode = (1 << 8) + 7 + 1;  // "RW-ZLA"
  QTNMAIN::gMultiAxisV5M[0] = -1;
  MakeCurrent(r);
  for (bool automatic : {true, false}) {
    MSIZCAL::gRegenOptionUsed = 1;
    MSIZCAL::gSelRegenOption = "JG-LARGE";
    MSIZCAL::gCalcError = 0;
    QTNMAIN::gSelMotPower = output_;
    automatic ? MSIZCAL::RunAutoSelection() : MSIZCAL::RunManualSelection();
    ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
    EXPECT_EQ(MSIZCAL::gRegenOptionUsed, 0);
    EXPECT_EQ(MSIZCAL::gSelRegenOption, "");
  }
  QTNMAIN::gMultiAxisV5M[0] = 0;
}

}  // namespace
