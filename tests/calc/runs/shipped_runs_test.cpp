// Every shipped default machine of the rotary kinds through both runs on the
// shipped catalog.
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "calc/runs/runs_env.h"
#include "data/catalog_files.h"
#include "runtime/read_once.h"

namespace {

using testing_support::RunsEnv;

class ShippedRuns : public RunsEnv {
 protected:
  void SetUp() override {
    RunsEnv::SetUp();
    Start(KALVE_SYSDATA);
  }
};

// The automatic run looks at the mechanism table, the motor file and the
// option files for every candidate; it reads each file from the disk once,
// and the next run, while the files are as they were, reads none of them.
TEST_F(ShippedRuns, AnAutomaticRunReadsEachFileOnce) {
  MechRecord r = FileCtrls::NewMechRecord();
  ASSERT_EQ(FileCtrls::ReadKdfFile(std::string(KALVE_SYSDATA) + "/INIDT0.KDF", 0, r), 0);
  // "RW-ZM" at 1500 r/min and a heavy load: several motors are tried.
  r.MotorCode = (2 << 8) + 1 + 1;
  r.ParamText[0] = "20000.000";
  r.PosSpeed[0] = r.PosSpeed[1] = "200.000";
  r.PosAccTime[0] = r.PosAccTime[1] = r.PosDecTime[0] = r.PosDecTime[1] = "0.200";
  r.PosTime[0] = r.PosTime[1] = "1.250";
  MakeCurrent(r);
  std::map<std::string, int> reads;
  rt::SetFileReadObserver([&reads](const std::string& path) { ++reads[path]; });
  RunAuto();
  const std::map<std::string, int> first = reads;
  reads.clear();
  RunAuto();
  rt::SetFileReadObserver({});
  ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];

  bool table = false;
  std::string motorFile;
  for (const auto& [path, count] : first) {
    EXPECT_EQ(count, 1) << path;
    std::string lower = path;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower.find("mechset.tbl") != std::string::npos) table = true;
    if (path.find("RWZM") != std::string::npos) motorFile = path;
  }
  EXPECT_TRUE(table);
  EXPECT_TRUE(reads.empty());
  std::vector<MotorRecord> rows;
  ASSERT_GT(FileCtrls::ReadMotDataFile(motorFile, rows, 0), 1) << motorFile;
  EXPECT_NE(MSIZCAL::gSelMotorName, rows[0].ModelName) << "one candidate only";
}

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
