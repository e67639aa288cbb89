// The automatic run against an independent sizing of the shipped ball-screw
// table, and the mended choices of a geared machine.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "calc/load/travel_speed.h"
#include "calc/runs/runs_env.h"
#include "data/catalog_files.h"
#include "data/default_machines.h"
#include "data/motor_options.h"

namespace {

using testing_support::RunsEnv;

using SelectionCheck = RunsEnv;

// The allowed torque of a catalog row at a speed: the maximum torque up to the
// knee, then straight lines through the break points to the torque at the
// maximum speed, as the catalog's curve points describe the motor.
double AllowedTorque(const MotorRecord& m, double speed) {
  if (m.KneeSpeed == 0 || speed <= m.KneeSpeed) return m.MaxTorque;
  std::vector<std::pair<double, double>> points = {{m.KneeSpeed, m.MaxTorque}};
  if (m.BreakSpeed1 != 0) points.push_back({m.BreakSpeed1, m.BreakTorque1});
  if (m.BreakSpeed2 != 0) points.push_back({m.BreakSpeed2, m.BreakTorque2});
  points.push_back({m.MaxSpeed, m.TorqueAtMax});
  for (std::size_t i = 1; i < points.size(); ++i)
    if (speed <= points[i].first || i + 1 == points.size()) {
      const auto [s0, t0] = points[i - 1];
      const auto [s1, t1] = points[i];
      return t0 + (t1 - t0) * (speed - s0) / (s1 - s0);
    }
  return m.TorqueAtMax;
}

// A table on a ball screw (friction 0.1, efficiency 0.9, screw of 20 mm
// diameter) out and back with ramps of 0.1 s, a constant run of 0.4 s,
// settling 0.05 s and a dwell of 0.5 s.
struct ScrewTable {
  const char* name;
  double mass;       // kg
  double lead;       // m
  double screwLen;   // m
  double speed;      // m/s
  int16_t rpmEntry;  // rated-speed entry of "RW-ZL"
  const char* file;
  const char* amplifier;
};

class FirstRowThatFits : public RunsEnv, public ::testing::WithParamInterface<ScrewTable> {};

TEST_P(FirstRowThatFits, IsTheMotorTheAutomaticRunSelects) {
  const ScrewTable& t = GetParam();
  Start(KALVE_SYSDATA);
  const double eta = 0.9, mu = 0.1, d = 0.020, pi = 3.14159265358979, g = 9.8;
  const double ramp = 0.1, run = 0.4, settle = 0.05, dwell = 0.5;
  const double jLoad =
      t.mass * std::pow(t.lead / (2 * pi), 2) + pi * 7800 * t.screwLen * std::pow(d, 4) / 32;
  const double speed = t.speed / t.lead * 60;  // r/min
  const double alpha = speed * 2 * pi / 60 / ramp;
  const double friction = mu * t.mass * g * t.lead / (2 * pi * eta);
  const double cycle = 2 * (ramp + run + ramp + settle + dwell);

  std::vector<MotorRecord> rows;
  const int16_t n = FileCtrls::ReadMotDataFile(std::string(KALVE_SYSDATA) + "/" + t.file, rows,
                                               QTNMAIN::gMechKind);
  ASSERT_GT(n, 0);
  int first = -1;
  for (int k = 0; k < n && first < 0; ++k) {
    const MotorRecord& row = rows[static_cast<std::size_t>(k)];
    const double jm = row.MotorInertia * 1e-4;  // kg·cm² to kg·m²
    const double acc = (jLoad / eta + jm) * alpha + friction;
    const double dec = (jLoad * eta + jm) * alpha - friction;
    const double rms =
        std::sqrt(2 * (acc * acc * ramp + friction * friction * run + dec * dec * ramp) / cycle);
    // Both ramps reach the top speed, where the curve allows the least.
    const bool fits = speed <= row.MaxSpeed && jLoad / jm <= row.AllowInertiaRatio &&
                      acc <= AllowedTorque(row, speed) && dec <= AllowedTorque(row, speed) &&
                      rms <= row.RatedTorque * row.EffLoadLimit / 100;
    if (fits) first = k;
  }
  ASSERT_GE(first, 0);

  MechRecord r = testing_support::DefaultRecord(0);
  r.MotorCode = static_cast<int16_t>((t.rpmEntry << 8) + 0 + 1);
  r.ParamText[0] = rt::Format(t.mass, "0.000");
  r.ParamText[6] = rt::Format(t.lead * 1000, "0.000");
  r.ParamText[8] = rt::Format(t.screwLen * 1000, "0.000");
  const double dist = t.speed * (ramp + run) * 1000;  // mm
  for (int k = 0; k < 2; ++k) {
    const auto i = static_cast<std::size_t>(k);
    r.PosDist[i] = rt::Format(k == 0 ? dist : -dist, "0.000");
    r.PosSpeed[i] = rt::Format(t.speed * 1000, "0.000");
  }
  MakeCurrent(r);
  RunAuto();
  ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
  EXPECT_EQ(MSIZCAL::gSelMotorName, rows[static_cast<std::size_t>(first)].ModelName);
  // The run's own figures agree with the physics above.
  const MotorRecord& chosen = rows[static_cast<std::size_t>(first)];
  EXPECT_NEAR(R(148), jLoad / (chosen.MotorInertia * 1e-4), 0.2);
  EXPECT_NEAR(R(32), (jLoad / eta + chosen.MotorInertia * 1e-4) * alpha + friction, 0.01);
  EXPECT_EQ(MSIZCAL::gSelAmpName.substr(0, std::string(t.amplifier).size()), t.amplifier);
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, FirstRowThatFits,
    ::testing::Values(
        // The default table: 2400 r/min, below the knee of every row.
        ScrewTable{"default_table", 50, 0.010, 0.5, 0.4, 1, "RWZL3.MDT", "QS-V8-20A"},
        // A 1 kW-class table at 2640 r/min on the 2000 r/min motors, past the
        // first break point (2500 r/min) of their curves.
        ScrewTable{"past_the_first_break", 150, 0.020, 0.8, 0.88, 2, "RWZL2.MDT", "QS-V8-100A"}),
    [](const ::testing::TestParamInfo<ScrewTable>& p) { return std::string(p.param.name); });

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

// The allowed torque the run leaves in R[33] is the curve's torque at the
// speed of the row whose torque is the peak, recomputed here from the motor
// row: three rows of the ball-screw table, the fastest (row 2, 3300 r/min,
// above the knee of the 0.4 kW motor) carrying the peak, as its acceleration,
// as its deceleration after a row that runs on, or in a speed pattern.
TEST_F(SelectionCheck, TheAllowedTorqueIsTheCurveAtTheSpeedOfThePeakRow) {
  Start(KALVE_SYSDATA);
  std::vector<MotorRecord> rows;
  const int16_t n = FileCtrls::ReadMotDataFile(std::string(KALVE_SYSDATA) + "/RWZL3.MDT", rows,
                                               QTNMAIN::gMechKind);
  ASSERT_GT(n, 0);
  MotorRecord motor;
  for (const MotorRecord& m : rows)
    if (m.ModelName == "RW-ZL0403") motor = m;
  const double lead = 10;  // mm per revolution

  for (int variant = 0; variant < 3; ++variant) {
    SCOPED_TRACE(variant);
    MechRecord r = testing_support::DefaultRecord(0);
    const double peakSpeed = 550 * 60 / lead;  // r/min
    if (variant < 2) {
      testing_support::PosRow(r, 0, "100.000", "100.000", "0.100", "1.150", "0.500");
      testing_support::PosRow(r, 1, "100.000", "300.000", "0.100", "0.483", "0.500");
      testing_support::PosRow(r, 2, "-200.000", "550.000", "0.100", "0.514", "0.500");
      // Row 1 runs on into row 2: row 2 starts at 1800 r/min and its
      // deceleration from 3300 r/min is the peak.
      if (variant == 1) r.PosRunOn[1] = 1;
    } else {
      // Segments in mm/s: up to 100, on to 550, down to 0; the deceleration
      // from 550 mm/s in 0.1 s is the peak, at its start speed.
      testing_support::SpeedSegments(r, 1,
                                     {{"0.000", "100.000", "0.500"},
                                      {"100.000", "550.000", "0.500"},
                                      {"550.000", "0.000", "0.100"}});
    }
    MakeCurrent(r);
    RunManual(0.4);
    ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
    ASSERT_EQ(MSIZCAL::gSelMotorName, "RW-ZL0403");
    // The peak is in row 2, and no other row reaches that speed.
    EXPECT_EQ(R(32), std::fabs(variant == 0 ? R(82) : R(92)));
    EXPECT_NEAR(R(33), AllowedTorque(motor, peakSpeed), 1e-9);
    EXPECT_LT(R(33), motor.MaxTorque);
  }
}

}  // namespace
