// Every shipped default machine of the rotary kinds through both runs on the
// shipped catalog.
#include <string>
#include <vector>

#include "calc/runs/runs_env.h"

namespace {

using testing_support::RunsEnv;

class ShippedRuns : public RunsEnv {
 protected:
  void SetUp() override {
    RunsEnv::SetUp();
    Start(KALVE_SYSDATA);
  }
};

TEST_F(ShippedRuns, EveryDefaultMachineIsSizedAndTheCheckOfItsMotorAgrees) {
  for (int kind : {0, 1, 2, 3, 4, 5, 6, 7, 10}) {
    const std::string name = "INIDT" + std::to_string(kind) + ".KDF";
    SCOPED_TRACE(name);
    MechRecord r = FileCtrls::NewMechRecord();
    ASSERT_EQ(FileCtrls::ReadKdfFile(std::string(KALVE_SYSDATA) + "/" + name, 0, r), 0);
    MakeCurrent(r);
    RunAuto();
    ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
    EXPECT_EQ(MSIZCAL::gCalcStage, 7);
    const std::string motor = MSIZCAL::gSelMotorName;
    const std::string amp = MSIZCAL::gSelAmpName;
    const double output = MSIZCAL::gSelOutput;
    const int16_t device = MSIZCAL::gRegenOptionUsed;
    const double peak = R(12), load = R(14), ratio = R(148), regen = R(19), allowed = R(65);
    EXPECT_FALSE(motor.empty());
    EXPECT_FALSE(amp.empty());
    // The built-in resistor or an option absorbs the regenerative power.
    EXPECT_TRUE(device == 0 || device == 1);
    if (regen > 0) {
      EXPECT_GT(allowed, 0);
      EXPECT_LE(R(20), 100);
    }
    EXPECT_EQ(QTNMAIN::gCurMotor.ModelName, motor);
    // Warnings (a holding torque near its limit) come from both runs alike.
    std::vector<std::string> autoBoxes;
    for (const auto& b : ui.boxes) autoBoxes.push_back(b.text);
    ui.boxes.clear();

    RunManual(output);
    EXPECT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
    EXPECT_EQ(MSIZCAL::gSelMotorName, motor);
    EXPECT_EQ(MSIZCAL::gSelAmpName, amp);
    EXPECT_EQ(MSIZCAL::gRegenOptionUsed, device);
    EXPECT_EQ(R(12), peak);
    EXPECT_EQ(R(14), load);
    EXPECT_EQ(R(148), ratio);
    EXPECT_EQ(R(19), regen);
    EXPECT_EQ(MSIZCAL::gJudgeInertia + MSIZCAL::gJudgeNG + MSIZCAL::gJudgeWarn +
                  MSIZCAL::gJudgePeakWarn + MSIZCAL::gJudgeCurrentNG + MSIZCAL::gJudgePower,
              0);
    std::vector<std::string> manualBoxes;
    for (const auto& b : ui.boxes) manualBoxes.push_back(b.text);
    EXPECT_EQ(manualBoxes, autoBoxes);
    ui.boxes.clear();
  }
}

}  // namespace
