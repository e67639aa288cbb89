// The automatic run against an independent sizing of the shipped ball-screw
// table, and the mended choices of a geared machine.
#include <cmath>
#include <string>
#include <vector>

#include "calc/load/travel_speed.h"
#include "calc/runs/runs_env.h"
#include "data/catalog_files.h"
#include "data/default_machines.h"
#include "data/motor_options.h"

namespace {

using testing_support::RunsEnv;

using SelectionCheck = RunsEnv;

TEST_F(SelectionCheck, TheSelectedMotorIsTheFirstRowThatMeetsEveryLimit) {
  Start(KALVE_SYSDATA);
  // 50 kg on a ball screw of 10 mm lead, 20 mm diameter and 500 mm length,
  // friction 0.1, efficiency 0.9; out and back 200 mm at 400 mm/s with ramps
  // of 0.1 s, settling 0.05 s and a dwell of 0.5 s.
  const double m = 50, lead = 0.010, d = 0.020, len = 0.5, mu = 0.1, eta = 0.9;
  const double pi = 3.14159265358979, g = 9.8;
  const double jLoad = m * std::pow(lead / (2 * pi), 2) + pi * 7800 * len * std::pow(d, 4) / 32;
  const double speed = 0.4 / lead * 60;  // r/min
  const double alpha = speed * 2 * pi / 60 / 0.1;
  const double friction = mu * m * g * lead / (2 * pi * eta);
  const double constTime = 0.2 / 0.4 - 0.1;
  const double cycle = 2 * (0.1 + constTime + 0.1 + 0.05 + 0.5);

  std::vector<MotorRecord> rows;
  const int16_t n = FileCtrls::ReadMotDataFile(std::string(KALVE_SYSDATA) + "/RWZL3.MDT", rows);
  ASSERT_GT(n, 0);
  int first = -1;
  for (int k = 0; k < n && first < 0; ++k) {
    const MotorRecord& row = rows[static_cast<std::size_t>(k)];
    const double jm = row.MotorInertia * 1e-4;  // kg·cm² to kg·m²
    const double acc = (jLoad / eta + jm) * alpha + friction;
    const double dec = (jLoad * eta + jm) * alpha - friction;
    const double rms = std::sqrt(
        2 * (acc * acc * 0.1 + friction * friction * constTime + dec * dec * 0.1) / cycle);
    // The peak speed lies below the knee of every row, where the curve gives
    // the maximum torque.
    const bool fits = speed <= row.MaxSpeed && jLoad / jm <= row.AllowInertiaRatio &&
                      speed <= row.KneeSpeed && acc <= row.MaxTorque &&
                      rms <= row.RatedTorque * row.EffLoadLimit / 100;
    if (fits) first = k;
  }
  ASSERT_GE(first, 0);

  MakeCurrent(testing_support::DefaultRecord(0));
  RunAuto();
  ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
  EXPECT_EQ(MSIZCAL::gSelMotorName, rows[static_cast<std::size_t>(first)].ModelName);
  // The run's own figures agree with the physics above.
  const MotorRecord& chosen = rows[static_cast<std::size_t>(first)];
  EXPECT_NEAR(R(148), jLoad / (chosen.MotorInertia * 1e-4), 0.2);
  EXPECT_NEAR(R(32), (jLoad / eta + chosen.MotorInertia * 1e-4) * alpha + friction, 0.01);
  EXPECT_EQ(MSIZCAL::gSelAmpName, "QS-V8-20A");
}

// "RW-ZG" with the first motor of the file lacking brake data: the wanted
// ratio comes from the first motor considered, and the gear head's speed
// limit bounds the pattern speeds but not the motor's torque-speed curve.
TEST_F(SelectionCheck, AGearedMachineWithBrakeIsSizedPastAFirstMotorWithoutBrakeData) {
  Start(Overlay("runs/first_motor_without_brake"));
  OutputChosenAutomatically(true);
  MechRecord r = testing_support::DefaultRecord(0);
  r.MotorCode = (1 << 8) + 4 + 1;
  r.GearCode = 1;
  r.BrakeOpt = 1;
  r.PosSpeed[0] = r.PosSpeed[1] = "50.000";
  std::string flags = "30405";
  QTNMAIN::ParseGearKindFlags(flags);
  MakeCurrent(r);
  RunAuto();
  ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
  EXPECT_EQ(MSIZCAL::gCalcStage, 7);
  EXPECT_NE(MSIZCAL::gSelMotorName, "RW-ZG0053");
  EXPECT_EQ(MSIZCAL::gGearText, "1/5");
  EXPECT_EQ(QTNMAIN::gCurMotor.MaxSpeed, 6000);
  const std::string motor = MSIZCAL::gSelMotorName;
  const double allowed = R(33), peak = R(12), efficiency = R(68);
  EXPECT_EQ(efficiency, 0.85);

  OutputChosenAutomatically(false);
  r.ResultMotor.clear();
  MakeCurrent(r);
  RunManual(MSIZCAL::gSelOutput);
  ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
  EXPECT_EQ(MSIZCAL::gSelMotorName, motor);
  EXPECT_EQ(MSIZCAL::gGearText, "1/5");
  EXPECT_EQ(R(33), allowed);
  EXPECT_EQ(R(12), peak);
  EXPECT_EQ(R(68), efficiency);
}

}  // namespace
