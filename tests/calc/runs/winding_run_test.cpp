// The winding run on a copy of the shipped data folder: the shipped winding
// machines, the motor choice, the regenerative option of the let-off and the
// failures of the run.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/prj_manager.h"
#include "calc/runs/runs_env.h"
#include "calc/runs/selection_runs.h"
#include "calc/runs/winding_run.h"
#include "calc/state/calc_context.h"
#include "calc/winding/winding_steps.h"
#include "data/kdf_file.h"
#include "data/mech_record.h"
#include "data/setup_state.h"
#include "runtime/fault.h"
#include "runtime/number_text.h"
#include "runtime/text.h"
#include "services/globals.h"
#include "services/units_master.h"
#include "support/fake_settings.h"
#include "support/fake_ui.h"
#include "support/temp_dir.h"

namespace {

using testing_support::TempDir;

// The program started on a copy of the shipped data folder that a test may
// edit.
class WindingRunTest : public testing_support::RunsEnv {
 protected:
  void SetUp() override {
    RunsEnv::SetUp();
    std::filesystem::copy(KALVE_SYSDATA, data.Path(), std::filesystem::copy_options::recursive);
    Start(data.Path());
  }

  // The shipped machine of a winding kind made current.
  MechRecord& Use(int16_t kind) {
    MechRecord& r = QTNMAIN::gMechData[static_cast<std::size_t>(kind)];
    EXPECT_EQ(FileCtrls::ReadKdfFile(data.Path() + "INIDT" + std::to_string(kind) + ".KDF", 0, r),
              0);
    QTNMAIN::gMechKind = kind;
    return r;
  }
  // D1, D2, V1, V2, F1, F2, W1, W2, W3, a, b, efficiency, lowest motor speed.
  static void Params(MechRecord& r, const std::vector<std::string>& texts) {
    for (std::size_t k = 0; k < texts.size(); ++k) r.ParamText[k] = texts[k];
  }
  void Run(int16_t mode) {
    MSIZCAL::gCalcError = 0;
    MSIZCAL::RunWindingSizing(mode);
  }

  // The 3000 r/min motor file with only the 0.1, 0.2 and 0.4 kW motors.
  void KeepMotors() {
    std::ifstream in(data.Path() + "RWZL3.MDT", std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line + "\n");
    std::string kept;
    for (std::size_t k = 0; k + 2 < lines.size(); k += 3)
      if (lines[k].find("\"RW-ZL0103\"") != std::string::npos ||
          lines[k].find("\"RW-ZL0203\"") != std::string::npos ||
          lines[k].find("\"RW-ZL0403\"") != std::string::npos)
        kept += lines[k] + lines[k + 1] + lines[k + 2];
    data.Write("RWZL3.MDT", kept);
  }
  // The 0.2 kW amplifier without a built-in resistor, offering options A and
  // B of the option file "WTEST".
  void OptionsAB(const std::string& options, const std::string& names = "2,\"A\",\"B\"") {
    std::ifstream in(data.Path() + "QSV8RWZL3.ADT", std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    std::string text = all.str();
    const std::string from =
        "0,0,\"QS-V8-20A\",0.2,0,0,0,1,10,100,5,\"QSZC\",2,\"QS-ZC32\",\"QS-ZC30\"";
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, from.size(), "0,0,\"QS-V8-20A\",0.2,0,0,0,0,0,0,0,\"WTEST\"," + names);
    data.Write("QSV8RWZL3.ADT", text);
    data.Write("WTEST.RDT", options);
  }
  // A let-off with 150 W of regenerative power on a 0.2 kW motor.
  MechRecord& LetOff150W() {
    MechRecord& r = Use(9);
    Params(r, {"0.125", "0.100", "100.000", "20.000", "89.634", "20.000", "0.000", "0.000", "0.000",
               "0.000", "0.000", "1.000", "100"});
    return r;
  }

  TempDir data;
};

TEST_F(WindingRunTest, ShippedTakeUpSizes) {
  Use(8);
  Run(0);
  ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
  EXPECT_EQ(MSIZCAL::gCalcStage, 7);
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_EQ(MSIZCAL::gSelMotorName, "RW-ZL0203");  // 163 W needs the 0.2 kW motor
  EXPECT_EQ(MSIZCAL::gSelOutput, 0.2);
  EXPECT_EQ(MSIZCAL::gSelAmpName, "QS-V8-20A");
  EXPECT_EQ(R(61), 0.6366);
  EXPECT_EQ(R(299), 3000);
  EXPECT_EQ(R(300), 8);
  EXPECT_EQ(R(295), 0);
  EXPECT_EQ(R(20), 0);
  EXPECT_EQ(R(298), QTNMAIN::Round3(4.1715 / (0.9 * 8) / 0.6366 * 100));  // 91.011 %
  EXPECT_EQ(QTNMAIN::gWindLimitOver1, 0);
  EXPECT_EQ(QTNMAIN::gWindLimitOver2, 0);
  EXPECT_EQ(MSIZCAL::gFormulaStep, 16);
}

TEST_F(WindingRunTest, ShippedLetOffSizesWithARegenerativeOption) {
  Use(9);
  Run(0);
  ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
  EXPECT_EQ(MSIZCAL::gCalcStage, 7);
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_EQ(MSIZCAL::gSelMotorName, "RW-ZL0203");
  EXPECT_EQ(MSIZCAL::gSelAmpName, "QS-V8-20A");
  EXPECT_EQ(R(300), 7);
  // 66.9 W is more than the built-in 10 W and the first option's 30 W.
  EXPECT_EQ(MSIZCAL::gRegenOptionUsed, 1);
  EXPECT_EQ(MSIZCAL::gSelRegenOption, "QS-ZC30");
  EXPECT_EQ(R(296), QTNMAIN::Round3(X(295) / 100 * 100));
  EXPECT_LT(R(301), 20.0);  // the let-off holds the smallest tension
  EXPECT_EQ(MSIZCAL::gFormulaStep, 17);
}

// An inch user types each figure of the shipped machines as the inch list
// shows it (ft, ft/min, lbf, lb): the calculation gets the metric figures of
// the SI machine and sizes the same drive.
TEST_F(WindingRunTest, AMachineEnteredInInchSizesTheSameDriveAsInSI) {
  for (int16_t kind : {8, 9}) {
    SCOPED_TRACE("kind " + std::to_string(kind));
    MechRecord& r = Use(kind);
    Run(0);
    ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
    const std::string motor = MSIZCAL::gSelMotorName, amp = MSIZCAL::gSelAmpName;
    const double ratio = R(300), power = X(282), torque = X(285);
    std::vector<double> inputs(MSIZCAL::gCalcInputs.begin() + 170,
                               MSIZCAL::gCalcInputs.begin() + 183);

    r.UnitSystem = 2;
    for (int16_t item = 0; item < 13; ++item) {
      std::string shown;
      QTNMAIN::FormatInputValue(item, shown);
      r.ParamText[static_cast<std::size_t>(item)] = rt::NumberText(
          manager->Units().ChangeInputDefaultValue(rt::ToNumber(rt::Trim(shown)), item));
    }
    Run(0);
    ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
    EXPECT_EQ(MSIZCAL::gSelMotorName, motor);
    EXPECT_EQ(MSIZCAL::gSelAmpName, amp);
    EXPECT_EQ(R(300), ratio);
    EXPECT_NEAR(X(282), power, power * 1e-3);
    EXPECT_NEAR(X(285), torque, torque * 1e-3);
    for (std::size_t k = 0; k < inputs.size(); ++k)
      EXPECT_NEAR(MSIZCAL::gCalcInputs[170 + k], inputs[k], std::fabs(inputs[k]) * 1e-3) << k;
  }
}

TEST_F(WindingRunTest, TheFirstMotorWhoseOutputCoversThePowerIsTaken) {
  KeepMotors();
  MechRecord& r = Use(8);
  // Exactly 200 W: 0.2/9.8 x 224 m/min x 35 N x 1.25.
  Params(r, {"0.125", "0.100", "224.000", "20.000", "35.000", "20.000", "0.000", "0.000", "0.000",
             "0.000", "0.000", "1.000", "100"});
  Run(0);
  ASSERT_EQ(X(282), 200.0);
  EXPECT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
  EXPECT_EQ(MSIZCAL::gSelMotorName, "RW-ZL0203");
  EXPECT_EQ(MSIZCAL::gSelOutput, 0.2);
}

TEST_F(WindingRunTest, NoMotorCoveringThePowerIsTheMotorFailure) {
  KeepMotors();
  MechRecord& r = Use(8);
  Params(r, {"0.200", "0.100", "100.000", "20.000", "110.250", "20.000", "0.000", "0.000", "0.000",
             "0.000", "0.000", "1.000", "100"});  // 450 W
  Run(0);
  EXPECT_EQ(MSIZCAL::gCalcError, 1);
  EXPECT_EQ(MSIZCAL::gCalcStage, 0);
  EXPECT_EQ(MSIZCAL::gSelMotorName, "");
  EXPECT_EQ(MSIZCAL::gFormulaStep, 8);
  ASSERT_EQ(ui.boxes.size(), 2u);  // the run's box, then the advice of error 198
  EXPECT_EQ(ui.boxes[0].text, QTNMAIN::GetMsgText(1078) + "\r" + QTNMAIN::GetMsgText(1079) + "\r" +
                                  QTNMAIN::GetMsgText(1081) + "\r");
  EXPECT_EQ(ui.boxes[0].title, QTNMAIN::GetMsgText(434));
  EXPECT_TRUE(ui.boxes[0].plain);
  EXPECT_EQ(ui.boxes[0].style, platform::MB_OK | platform::MB_ICONINFORMATION);
  EXPECT_EQ(MSIZCAL::gCalcMessages[0], QTNMAIN::GetMsgText(1098));
}

TEST_F(WindingRunTest, TheChosenOutputIsTakenWhereverItStands) {
  Use(8);
  QTNMAIN::gSelMotPower = 0.4;
  Run(1);
  ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
  EXPECT_EQ(MSIZCAL::gSelMotorName, "RW-ZL0403");
  QTNMAIN::gSelMotPower = 0.3;  // no such motor
  Run(1);
  EXPECT_EQ(MSIZCAL::gCalcError, 1);
  EXPECT_EQ(MSIZCAL::gCalcMessages[0], QTNMAIN::GetMsgText(1098));
}

TEST_F(WindingRunTest, TheFirstOptionThatAbsorbsThePowerIsChosen) {
  OptionsAB("\"A\",100,1000,5\r\n\"B\",300,3000,10\r\n");
  LetOff150W();
  Run(0);
  ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
  EXPECT_NEAR(X(295), 150.0, 0.001);
  EXPECT_EQ(MSIZCAL::gSelRegenOption, "B");
  EXPECT_EQ(MSIZCAL::gRegenOptionUsed, 1);
  EXPECT_EQ(R(296), QTNMAIN::Round3(X(295) / 300 * 100));  // 50 %
}

TEST_F(WindingRunTest, AnExternalUnitOptionIsNotedWithItsPowerSupply) {
  OptionsAB("\"NL-GK1200\",1200,12000,20\r\n\"NL-PW\",3000,30000,20\r\n",
            "2,\"NL-GK1200\",\"NL-PW  \"");
  LetOff150W();
  Run(0);
  ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
  EXPECT_EQ(MSIZCAL::gSelRegenOption, "NL-GK1200");
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, QTNMAIN::GetMsgText(439) + "NL-GK1200" + QTNMAIN::GetMsgText(440) +
                                  "\r" + QTNMAIN::GetMsgText(441));
  EXPECT_EQ(ui.boxes[0].title, QTNMAIN::GetMsgText(437));
  EXPECT_TRUE(ui.busyCursor);  // the run goes on under the busy pointer
}

TEST_F(WindingRunTest, TheGearHeadOfTheRecordNamesTheGearText) {
  MechRecord& r = Use(8);
  r.MotorCode = (1 << 8) + 4 + 1;  // "RW-ZG", 3000 r/min: motors with gear heads
  r.GearCode = 1;                  // the first ratio of the first gear kind
  QTNMAIN::gSelMotPower = 0.2;
  Run(0);
  ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
  EXPECT_EQ(MSIZCAL::gSelMotorName, "RW-ZG0203");
  EXPECT_EQ(MSIZCAL::gGearText, "1/5");
  EXPECT_TRUE(ui.boxes.empty());
}

// Two gear entries of the shipped "RW-ZG" motors carry a note after their
// code ("1/45(G145)<output shaft load limited>"); the run finds them as it
// finds a plain entry.
TEST_F(WindingRunTest, AGearEntryWithANoteIsFoundOnTheShippedMotors) {
  struct Entry {
    int16_t gearCode;
    const char* text;
  };
  for (const Entry& e : {Entry{(4 << 8) + 1, "1/45"}, Entry{(2 << 8) + 3, "1/25"}}) {
    SCOPED_TRACE(e.text);
    MechRecord& r = Use(8);
    r.MotorCode = (1 << 8) + 4 + 1;  // "RW-ZG", 3000 r/min
    r.GearCode = e.gearCode;
    QTNMAIN::gSelMotPower = 0.2;
    ui.boxes.clear();
    Run(0);
    ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
    EXPECT_EQ(MSIZCAL::gGearText, e.text);
    EXPECT_TRUE(ui.boxes.empty()) << ui.boxes[0].text;
  }
}

TEST_F(WindingRunTest, AGearHeadTheMotorDoesNotOfferIsLeftOutWithANote) {
  MechRecord& r = Use(8);
  r.MotorCode = (1 << 8) + 4 + 1;
  r.GearCode = 1;
  QTNMAIN::gSelMotPower = 0.3;  // no motor of that output, so no gear-ratio entry
  MSIZCAL::gGearText = "1/5";
  Run(0);
  ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
  EXPECT_EQ(MSIZCAL::gGearText, "NON");
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, QTNMAIN::GetMsgText(442) + "0.2" + QTNMAIN::GetMsgText(443) + "\r" +
                                  QTNMAIN::GetMsgText(444) + "\r" + QTNMAIN::GetMsgText(445) +
                                  "\r");
  EXPECT_EQ(ui.boxes[0].title, QTNMAIN::GetMsgText(437));
  EXPECT_EQ(MSIZCAL::gCalcStage, 7);
}

TEST_F(WindingRunTest, AnOptionMissingFromItsFileIsPassedOver) {
  OptionsAB("\"B\",300,3000,10\r\n");
  LetOff150W();
  Run(0);
  ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
  EXPECT_EQ(MSIZCAL::gSelRegenOption, "B");
}

// The option file is read up to the wanted option's line, as the catalog
// reader reads it: what follows that line does not matter, a damaged line
// before it, or a missing file, ends the run with a run-time fault.
TEST_F(WindingRunTest, TheOptionFileIsReadUpToTheWantedOption) {
  OptionsAB("\"A\",300,3000,10\r\nthis line holds no option\r\n");
  LetOff150W();
  Run(0);
  ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
  EXPECT_EQ(MSIZCAL::gSelRegenOption, "A");

  data.Write("WTEST.RDT", "this line holds no option\r\n\"A\",300,3000,10\r\n");
  LetOff150W();
  EXPECT_THROW(Run(0), rt::RuntimeFault);

  std::filesystem::remove(data.Path() + "WTEST.RDT");
  LetOff150W();
  EXPECT_THROW(Run(0), rt::RuntimeFault);
}

// An empty parameter gives the steps nothing to compute with: a run-time
// fault for the calculate command, not a roll of diameter 0.
TEST_F(WindingRunTest, AnEmptyParameterIsARunTimeFault) {
  MechRecord& r = Use(8);
  r.ParamText[6] = "";
  EXPECT_THROW(Run(0), rt::RuntimeFault);
}

TEST_F(WindingRunTest, NoSufficientOptionStopsTheAutomaticRunAndIsNotedInTheCheck) {
  OptionsAB("\"A\",100,1000,5\r\n\"B\",120,3000,10\r\n");
  LetOff150W();
  Run(0);
  EXPECT_EQ(MSIZCAL::gCalcError, 1);
  EXPECT_EQ(MSIZCAL::gCalcStage, 0);
  ASSERT_EQ(ui.boxes.size(), 1u);  // error 197 has no advice box
  EXPECT_EQ(ui.boxes[0].text, QTNMAIN::GetMsgText(1082) + "\r" + QTNMAIN::GetMsgText(1083) + "\r" +
                                  QTNMAIN::GetMsgText(1084) + "\r");

  ui.boxes.clear();
  QTNMAIN::gSelMotPower = 0.2;
  Run(1);
  EXPECT_EQ(MSIZCAL::gCalcError, 0);
  EXPECT_EQ(MSIZCAL::gCalcStage, 7);
  EXPECT_EQ(MSIZCAL::gRegenOptionUsed, 2);
  EXPECT_EQ(MSIZCAL::gSelRegenOption, "");
  EXPECT_EQ(R(296), QTNMAIN::Round3(X(295) / 120 * 100));  // against the last option tried
  EXPECT_EQ(ui.boxes.size(), 1u);
}

TEST_F(WindingRunTest, NoResistorAndNoOptionRowIsAnErrorNotADivisionByZero) {
  OptionsAB("\"C\",300,3000,10\r\n");
  LetOff150W();
  QTNMAIN::gSelMotPower = 0.2;
  Run(1);
  EXPECT_EQ(MSIZCAL::gCalcError, 1);
  EXPECT_EQ(MSIZCAL::gCalcStage, 0);
  EXPECT_EQ(R(296), 0);
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text.substr(0, QTNMAIN::GetMsgText(1082).size()),
            QTNMAIN::GetMsgText(1082));
}

TEST_F(WindingRunTest, OptionResultsOfAnEarlierRunDoNotSurvive) {
  MSIZCAL::gSelRegenOption = "QS-ZC30";
  MSIZCAL::gRegenOptionUsed = 1;
  Use(8);
  Run(0);
  ASSERT_EQ(MSIZCAL::gCalcError, 0);
  EXPECT_EQ(MSIZCAL::gSelRegenOption, "");
  EXPECT_EQ(MSIZCAL::gRegenOptionUsed, 0);
}

TEST_F(WindingRunTest, BothRatioBoundsMustLeaveACommonRange) {
  // The speeds ask for 31.4 or more, the motor's rated speed allows 8.6 at
  // most; the torques alone would allow 7.3 to 157.
  MechRecord& r = Use(8);
  r.ParamText[12] = "1000";
  Run(0);
  EXPECT_EQ(MSIZCAL::gCalcError, 1);
  EXPECT_EQ(MSIZCAL::gFormulaStep, 10);
  EXPECT_EQ(R(300), 0);
  ASSERT_FALSE(ui.boxes.empty());
  EXPECT_EQ(ui.boxes[0].text, QTNMAIN::GetMsgText(1085) + "\r" + QTNMAIN::GetMsgText(1086) + "\r" +
                                  QTNMAIN::GetMsgText(1087) + "\r");
  EXPECT_EQ(MSIZCAL::gCalcMessages[0], QTNMAIN::GetMsgText(1098));
}

TEST_F(WindingRunTest, ARangeAboveTenIsTheRangeFailureNotADivisionByZero) {
  // Ratio range 12.6 to 42.8 on the 0.05 kW motor.
  MechRecord& r = Use(8);
  Params(r, {"0.200", "0.100", "20.000", "2.000", "4.000", "2.000", "10.000", "5.000", "20.000",
             "0.020", "0.025", "0.900", "40"});
  Run(0);
  EXPECT_EQ(MSIZCAL::gCalcError, 1);
  EXPECT_EQ(MSIZCAL::gSelMotorName, "");
  EXPECT_EQ(MSIZCAL::gFormulaStep, 11);
  ASSERT_FALSE(ui.boxes.empty());
  EXPECT_EQ(ui.boxes[0].text.substr(0, QTNMAIN::GetMsgText(1085).size()),
            QTNMAIN::GetMsgText(1085));
}

TEST_F(WindingRunTest, ReducedRatedTorqueOfAmplifierVariantTwo) {
  MechRecord& r = Use(8);
  r.AmpCode = static_cast<int16_t>((r.AmpCode & 0xFF) | (2 << 8));
  Run(0);
  ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
  EXPECT_EQ(R(61), 0.6366);  // the catalog value
  EXPECT_NEAR(X(289), X(285) / (0.9 * 0.6366 * 0.9), 1e-9);
  EXPECT_EQ(R(298), QTNMAIN::Round3(X(294) / (0.6366 * 0.9) * 100));
}

TEST_F(WindingRunTest, AMotorTorqueAboveTheRatedTorqueIsFlaggedForThatRunOnly) {
  MechRecord& r = Use(8);
  r.ParamText[5] = "110.000";  // 5.5 N m at D2 gives 0.69 N m at the motor
  Run(0);
  ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
  EXPECT_GT(R(297), 100);
  EXPECT_EQ(QTNMAIN::gWindLimitOver1, 1);
  EXPECT_EQ(QTNMAIN::gWindLimitOver2, 0);

  r.ParamText[5] = "20.000";
  Run(0);
  EXPECT_EQ(QTNMAIN::gWindLimitOver1, 0);
}

TEST_F(WindingRunTest, AMotorOutputTheAmplifierSeriesLacksIsError7AfterTheRollSteps) {
  std::ifstream in(data.Path() + "AMPINDX.ADT", std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  std::string text = all.str();
  const auto at = text.find(",0.2,0.251,");  // the output list of "QS-V8"
  ASSERT_NE(at, std::string::npos);
  text.replace(at, 11, ",0.21,0.251,");
  data.Write("AMPINDX.ADT", text);
  ASSERT_TRUE(manager->IdxFlLdCl(0));
  Use(8);
  Run(0);
  EXPECT_EQ(MSIZCAL::gCalcError, 1);
  EXPECT_EQ(MSIZCAL::gFormulaStep, 8);
  EXPECT_EQ(MSIZCAL::gCalcMessages[0], QTNMAIN::GetMsgText(907));
}

}  // namespace

namespace {

using WindingHandOffTest = WindingRunTest;

TEST_F(WindingHandOffTest, TheSelectionRunsHandTheWindingKindsToTheWindingRun) {
  Use(9);
  MSIZCAL::gCalcError = 0;
  MSIZCAL::RunAutoSelection();
  ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
  EXPECT_EQ(MSIZCAL::gSelRegenOption, "QS-ZC30");

  Use(8);
  QTNMAIN::gSelMotPower = 0.4;
  MSIZCAL::gCalcError = 0;
  MSIZCAL::RunManualSelection();
  ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
  EXPECT_EQ(MSIZCAL::gSelMotorName, "RW-ZL0403");  // the chosen output, not the smallest fit
  EXPECT_EQ(MSIZCAL::gCalcStage, 7);
}

}  // namespace
