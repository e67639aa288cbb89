// The calculation against physics recomputed here from the machine's inputs
// and the catalog rows, not from the code: the acceleration torque of a geared
// axis, the effective torque of an inclined axis that holds its load, and
// dwell rows however their distance is written.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "calc/runs/runs_env.h"
#include "data/catalog_files.h"
#include "data/default_machines.h"
#include "data/motor_options.h"
#include "support/formula_eval.h"

namespace {

using testing_support::RunsEnv;

constexpr double kPi = 3.14159265358979;
constexpr double kG = 9.8;

class PhysicsCheck : public RunsEnv {
 protected:
  static const std::string& F(int n) { return MSIZCAL::gCalcFormulas[static_cast<std::size_t>(n)]; }
  void SetUp() override {
    RunsEnv::SetUp();
    Start(KALVE_SYSDATA);
  }

  static MotorRecord Row(const std::string& file, const std::string& model) {
    std::vector<MotorRecord> rows;
    const int16_t n = FileCtrls::ReadMotDataFile(std::string(KALVE_SYSDATA) + "/" + file, rows,
                                                 QTNMAIN::gMechKind);
    for (int16_t k = 0; k < n; ++k)
      if (rows[static_cast<std::size_t>(k)].ModelName == model) return rows[k];
    ADD_FAILURE() << model << " not in " << file;
    return {};
  }
};

// ---------------------------------------------------------------------------
// A ball-screw table of 400 kg (lead 10 mm, screw 20 mm x 500 mm, friction
// 0.1, efficiency 0.9) behind the general-purpose gear head 1/5 of the
// "RW-ZG" motors: 20 mm at 50 mm/s, that is 1500 r/min at the motor, with
// ramps of 0.1 s. The gear head's efficiency divides the load inertia in the
// acceleration as it divides the load torque, and multiplies it in the
// braking. The gear head's own inertia (and the brake's) turns with the motor
// shaft and passes no gear: only the mechanism's efficiency, with which the
// program lumps every inertia at the motor shaft.

struct Geared {
  double jBeyond;  // kg·m² at the motor shaft, of what lies beyond the gear head
  double jOwn;     // the gear head's and the brake's own inertia
  double jMotor;
  double tLoad;     // N·m
  double omega;     // rad/s
  double etaScrew;  // the mechanism's efficiency
  double eta;       // the mechanism's and the gear head's efficiency together

  double Accelerating(double ta) const {
    return (jBeyond / eta + jOwn / etaScrew + jMotor) * omega / ta + tLoad;
  }
  double Braking(double ta) const {
    return tLoad - (jBeyond * eta + jOwn * etaScrew + jMotor) * omega / ta;
  }
};

Geared GearedTable(const MotorRecord& m, bool brake) {
  const double mass = 400, lead = 0.010, ratio = 1.0 / 5, mu = 0.1;
  const GearRateEntry& gear = m.GearRates[0];  // "1/5(G105)"
  const double r = lead / (2 * kPi) * ratio;   // m of travel per radian of the motor
  const double screw = kPi * 7800 * 0.5 * std::pow(0.020, 4) / 32;
  Geared g;
  g.etaScrew = 0.9;
  g.eta = g.etaScrew * gear.GearEfficiency;
  g.jBeyond = mass * r * r + screw * ratio * ratio;
  g.jOwn = (gear.GearInertia + (brake ? m.BrakeInertia : 0)) * 1e-4;
  g.jMotor = m.MotorInertia * 1e-4;
  g.tLoad = mu * mass * kG * r / g.eta;
  g.omega = 0.050 / r;
  return g;
}

MechRecord GearedRecord() {
  MechRecord r = testing_support::DefaultRecord(0);
  r.MotorCode = (1 << 8) + 4 + 1;  // "RW-ZG", 3000 r/min
  r.GearCode = 1;                  // general-purpose gear head, first ratio (1/5)
  r.ParamText[0] = "400.000";
  for (std::size_t k = 0; k < 2; ++k) {
    r.PosDist[k] = k == 0 ? "20.000" : "-20.000";
    r.PosSpeed[k] = "50.000";
    r.PosTime[k] = "0.550";
  }
  std::string flags = "30405";
  QTNMAIN::ParseGearKindFlags(flags);
  return r;
}

TEST_F(PhysicsCheck, AGearedAxisAcceleratesItsLoadThroughBothEfficiencies) {
  const MotorRecord m = Row("RWZG3.MDT", "RW-ZG0403");
  ASSERT_EQ(m.GearRates[0].RateText.substr(0, 3), "1/5");
  const Geared g = GearedTable(m, false);
  const double ta = 0.1;
  const double acc = g.Accelerating(ta);
  const double dec = g.Braking(ta);

  // Positioning rows and the same moves as a speed pattern.
  for (int pattern = 0; pattern < 2; ++pattern) {
    SCOPED_TRACE(pattern == 0 ? "positioning" : "speed pattern");
    MechRecord r = GearedRecord();
    if (pattern == 1)  // in mm/s
      testing_support::SpeedSegments(r, 1,
                                     {{"0.000", "50.000", "0.100"},
                                      {"50.000", "50.000", "0.300"},
                                      {"50.000", "0.000", "0.100"},
                                      {"0.000", "0.000", "0.500"}});
    MakeCurrent(r);
    RunManual(0.4);
    ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
    ASSERT_EQ(MSIZCAL::gSelMotorName, "RW-ZG0403");
    ASSERT_EQ(R(68), m.GearRates[0].GearEfficiency);
    EXPECT_NEAR(R(pattern == 0 ? 70 : 150), g.omega * 60 / (2 * kPi), 0.01);
    EXPECT_NEAR(R(142), (g.jBeyond + g.jOwn) * 1e4, 0.002);
    EXPECT_NEAR(R(144), g.tLoad, 0.001);
    EXPECT_NEAR(R(80), acc, 0.002);
    EXPECT_NEAR(R(pattern == 0 ? 90 : 92), dec, 0.002);
    // The texts show both efficiencies where the numbers take them.
    EXPECT_NE(F(50).find("/(0.900*0.850) + "), std::string::npos) << F(50);
    const std::string& decText = F(pattern == 0 ? 60 : 62);
    EXPECT_NE(decText.find("*0.900*0.850 + "), std::string::npos) << decText;
    // Without the gear head's efficiency in the inertia term the peak would
    // be lower by more than the rounding.
    const double withoutGear =
        ((g.jBeyond + g.jOwn) / g.etaScrew + g.jMotor) * g.omega / ta + g.tLoad;
    EXPECT_GT(acc - withoutGear, 0.01);
  }
}

// The same table with a brake and ramps of 0.02 s (0.5 mm each, 19 mm at
// speed): the gear head's and the brake's own inertia pass the mechanism's
// efficiency alone, accelerating and braking, and so does the energy the
// braking gives back; the texts say so and show the numbers they take.
TEST_F(PhysicsCheck, TheGearHeadsAndTheBrakesOwnInertiaPassNoGearEfficiency) {
  const MotorRecord m = Row("RWZG3.MDT", "RW-ZG0403");
  ASSERT_GT(m.BrakeInertia, 0);
  const Geared g = GearedTable(m, true);
  const double ta = 0.02;
  const double acc = g.Accelerating(ta), dec = g.Braking(ta);
  // Lumped with the load behind the gear head, the own inertia would change
  // both torques by more than the tolerance below.
  const double lumpedAcc = ((g.jBeyond + g.jOwn) / g.eta + g.jMotor) * g.omega / ta + g.tLoad;
  const double lumpedDec = g.tLoad - ((g.jBeyond + g.jOwn) * g.eta + g.jMotor) * g.omega / ta;
  ASSERT_GT(lumpedAcc - acc, 0.005);
  ASSERT_GT(lumpedDec - dec, 0.005);

  for (int pattern = 0; pattern < 2; ++pattern) {
    SCOPED_TRACE(pattern == 0 ? "positioning" : "speed pattern");
    MechRecord r = GearedRecord();
    r.BrakeOpt = 1;
    for (std::size_t k = 0; k < 2; ++k) {
      r.PosAccTime[k] = r.PosDecTime[k] = "0.020";
      r.PosTime[k] = "0.470";
    }
    if (pattern == 1)
      testing_support::SpeedSegments(r, 1,
                                     {{"0.000", "50.000", "0.020"},
                                      {"50.000", "50.000", "0.380"},
                                      {"50.000", "0.000", "0.020"},
                                      {"0.000", "0.000", "0.500"}});
    MakeCurrent(r);
    RunManual(0.4);
    ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
    ASSERT_EQ(MSIZCAL::gSelMotorName, "RW-ZG0403");
    EXPECT_NEAR(R(142), (g.jBeyond + g.jOwn) * 1e4, 0.002);
    const int decAt = pattern == 0 ? 90 : 92;
    EXPECT_NEAR(R(80), acc, 0.001);
    EXPECT_NEAR(R(decAt), dec, 0.001);
    // Energy of the braking ramp: half its speed times its torque and time.
    const int energyAt = pattern == 0 ? 120 : 122;
    EXPECT_NEAR(X(energyAt), g.omega / 2 * dec * ta, 1e-3 * std::fabs(g.omega / 2 * dec * ta));
    // The texts evaluate to the torques they stand beside.
    for (int text : {50, decAt - 30}) {
      const std::optional<double> v = testing_support::FormulaEval::Of(F(text));
      ASSERT_TRUE(v) << F(text);
      EXPECT_NEAR(*v, R(text + 30), 0.002) << F(text);
    }
    EXPECT_NE(F(50).find("/(0.900*0.850) + 0.079/0.900 + "), std::string::npos) << F(50);
    EXPECT_NE(F(decAt - 30).find("*0.900*0.850 + 0.079*0.900 + "), std::string::npos)
        << F(decAt - 30);
  }
}

// ---------------------------------------------------------------------------
// A carriage of 20 kg on a 30 degree incline (friction 0.1, efficiency 0.9),
// pinion of 40 mm behind a 1/5 reduction, one idler pulley of 0.5 kg·cm²; up
// and back 400 mm at 400 mm/s with ramps of 0.15 s, settling 0.05 s and a
// dwell of 0.5 s at each end. While it stands the motor holds the slope
// component of the weight, m·g·sin θ at the pinion's radius, without friction
// or efficiency.

struct Incline {
  double r;               // m of travel per radian of the motor
  double jLoad;           // kg·m²
  double up, down, hold;  // N·m
};

Incline InclinedCarriage() {
  const double mass = 20, theta = 30 * kPi / 180, mu = 0.1, eta = 0.9;
  Incline c;
  c.r = 0.040 / 2 / 5;
  c.jLoad = mass * c.r * c.r + 0.5e-4 / 25;
  // Moving up, friction and the slope both oppose the motor, which drives
  // through the efficiency; moving down the slope outweighs the friction and
  // drives the motor, which receives the load's torque less the losses.
  c.up = mass * kG * (std::sin(theta) + mu * std::cos(theta)) * c.r / eta;
  c.down = mass * kG * (mu * std::cos(theta) - std::sin(theta)) * c.r * eta;
  c.hold = mass * kG * std::sin(theta) * c.r;
  return c;
}

TEST_F(PhysicsCheck, AnInclinedAxisHoldsItsLoadOverTheDwellAndTheSettling) {
  const MotorRecord m = Row("RWZL3.MDT", "RW-ZL0403");
  const Incline c = InclinedCarriage();
  const double jm = m.MotorInertia * 1e-4, eta = 0.9;
  const double omega = 0.400 / c.r, ta = 0.15, settle = 0.05, dwell = 0.5, time = 1.2;
  const double run = time - 2 * ta - settle, cycle = 2 * (time + dwell);
  const double alpha = omega / ta;
  double moving = 0;
  for (double load : {c.up, c.down}) {
    const double acc = (c.jLoad / eta + jm) * alpha + load;
    const double dec = load - (c.jLoad * eta + jm) * alpha;
    moving += acc * acc * ta + load * load * run + dec * dec * ta;
  }
  const double held = 2 * c.hold * c.hold * (dwell + settle);
  const double trms = std::sqrt((moving + held) / cycle);
  const double withoutHolding = std::sqrt(moving / cycle);
  ASSERT_LT(withoutHolding, 0.9 * trms);  // what the mend is about

  MakeCurrent(testing_support::DefaultRecord(7));
  RunManual(0.4);
  ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
  ASSERT_EQ(MSIZCAL::gSelMotorName, "RW-ZL0403");
  EXPECT_NEAR(R(164), c.hold, 0.001);
  EXPECT_NEAR(R(145), c.up, 0.001);
  EXPECT_NEAR(R(144), c.down, 0.001);
  EXPECT_NEAR(R(35), trms, 0.002);
  EXPECT_NEAR(R(14), trms / m.RatedTorque * 100, 0.2);
  // The holding torque with its formula, and its terms in the effective
  // torque's hold line (after the blank removal of the running-time step).
  EXPECT_EQ(F(184), "{(20.000*9.8*Sin(30.000))*25.133}/(2000*3.1416)");
  EXPECT_EQ(F(299), "      ((0.392)^2)*(0.500+0.050)+((0.392)^2)*(0.500+0.050)");
  EXPECT_EQ(F(296).substr(F(296).size() - 1), "+");
}

// The same carriage up in three rows, the first running on into a slower
// second, which runs on into a faster third, then down in one: a row that
// runs on never stands, so the motor holds the load after the third and the
// fourth row only.
TEST_F(PhysicsCheck, AnInclinedAxisHoldsNothingOnARowThatRunsOn) {
  const MotorRecord m = Row("RWZL3.MDT", "RW-ZL0403");
  const Incline c = InclinedCarriage();
  const double jm = m.MotorInertia * 1e-4, eta = 0.9, settle = 0.05, dwell = 0.5, ta = 0.15;
  const double fast = 0.400 / c.r, slow = 0.200 / c.r;  // rad/s
  // (torque, time) of every part, recomputed from the motion.
  std::vector<std::pair<double, double>> parts;
  auto ramp = [&](double w0, double w1, double load) {
    const double j = w1 > w0 ? c.jLoad / eta + jm : c.jLoad * eta + jm;
    parts.emplace_back(load + (w1 > w0 ? 1 : -1) * j * std::fabs(w1 - w0) / ta, ta);
  };
  ramp(0, fast, c.up);  // 100 mm: 30 mm in the ramp, 70 mm at 400 mm/s
  parts.emplace_back(c.up, 0.175);
  ramp(fast, slow, c.up);  // 100 mm: 45 mm in the ramp, 55 mm at 200 mm/s
  parts.emplace_back(c.up, 0.275);
  ramp(slow, fast, c.up);  // 100 mm: 45 mm up to speed, 25 mm at it, 30 mm down
  parts.emplace_back(c.up, 0.0625);
  ramp(fast, 0, c.up);
  parts.emplace_back(c.hold, settle + dwell);
  ramp(0, fast, c.down);  // 300 mm back
  parts.emplace_back(c.down, 0.6);
  ramp(fast, 0, c.down);
  parts.emplace_back(c.hold, settle + dwell);
  double sum = 0, cycle = 0;
  for (const auto& [torque, time] : parts) {
    sum += torque * torque * time;
    cycle += time;
  }
  const double trms = std::sqrt(sum / cycle);
  // Holding after the two rows that run on would add two settling times.
  const double heldOnRunOn = std::sqrt((sum + 2 * c.hold * c.hold * settle) / cycle);
  ASSERT_GT(heldOnRunOn - trms, 0.003);

  MechRecord r = testing_support::DefaultRecord(7);
  testing_support::PosRow(r, 0, "100.000", "400.000", "0.150", "0.325", "0.000");
  testing_support::PosRow(r, 1, "100.000", "200.000", "0.150", "0.425", "0.000");
  testing_support::PosRow(r, 2, "100.000", "400.000", "0.150", "0.4125", "0.500");
  testing_support::PosRow(r, 3, "-300.000", "400.000", "0.150", "0.950", "0.500");
  for (std::size_t k = 0; k < 2; ++k) {
    r.PosRunOn[k] = 1;
    r.PosDecTime[k] = "0.000";
  }
  MakeCurrent(r);
  RunManual(0.4);
  ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
  ASSERT_EQ(MSIZCAL::gSelMotorName, "RW-ZL0403");
  ASSERT_NEAR(R(3), settle, 1e-12);
  EXPECT_NEAR(MSIZCAL::gCalcInputs[15], cycle, 1e-9);
  EXPECT_NEAR(R(35), trms, 0.001);
  // The hold line names the two rows that stand.
  EXPECT_EQ(F(299), "      ((0.392)^2)*(0.500+0.050)+((0.392)^2)*(0.500+0.050)");
}

TEST_F(PhysicsCheck, AnInclinedAxisHoldsItsLoadOverAStandstillOfASpeedPattern) {
  const MotorRecord m = Row("RWZL3.MDT", "RW-ZL0403");
  const Incline c = InclinedCarriage();
  const double jm = m.MotorInertia * 1e-4, eta = 0.9;
  const double omega = 0.400 / c.r, ta = 0.15, run = 0.85, stand = 0.55;
  const double alpha = omega / ta;
  double sum = 0;
  for (double load : {c.up, c.down}) {
    const double acc = (c.jLoad / eta + jm) * alpha + load;
    const double dec = load - (c.jLoad * eta + jm) * alpha;
    sum += acc * acc * ta + load * load * run + dec * dec * ta + c.hold * c.hold * stand;
  }
  const double cycle = 2 * (ta + run + ta + stand);

  MechRecord r = testing_support::DefaultRecord(7);
  testing_support::SpeedSegments(r, 1,  // mm/s
                                 {{"0.000", "400.000", "0.150"},
                                  {"400.000", "400.000", "0.850"},
                                  {"400.000", "0.000", "0.150"},
                                  {"0.000", "0.000", "0.550"},
                                  {"0.000", "-400.000", "0.150"},
                                  {"-400.000", "-400.000", "0.850"},
                                  {"-400.000", "0.000", "0.150"},
                                  {"0.000", "0.000", "0.550"}});
  MakeCurrent(r);
  RunManual(0.4);
  ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
  EXPECT_NEAR(R(35), std::sqrt(sum / cycle), 0.002);
}

// ---------------------------------------------------------------------------
// Below the speed-current limit line the motor's current follows its torque:
// the rms current in % of the rated current is the rms torque in % of the
// rated torque, on the shipped catalog's motors for the default table, the
// vertical axis and the inclined carriage (whose currents while holding the
// load count as their torques do, over the settling time and the dwell).

TEST_F(PhysicsCheck, TheRmsCurrentFollowsTheRmsTorque) {
  struct Case {
    int kind;
    double output;
  };
  for (const Case& c : {Case{0, 0.2}, Case{0, 0.4}, Case{0, 0.75}, Case{1, 0.4}, Case{7, 0.4}}) {
    SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.output));
    MakeCurrent(testing_support::DefaultRecord(c.kind));
    RunManual(c.output);
    ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
    ASSERT_EQ(MSIZCAL::gCurrentOver, 0);
    const MotorRecord& m = QTNMAIN::gCurMotor;
    EXPECT_NEAR(R(720), X(35) / m.RatedTorque * m.RatedCurrent, 0.03 * R(720));
    EXPECT_NEAR(R(721), R(14), 0.03 * R(14));
  }
}

// Every kind the current check serves, on the shipped catalog's motors: the
// default machine with a stop row between its moves, and a speed pattern that
// stands between its moves, each with every pair of row flags (the rows keep
// both flags whether the kind reads them or not). The current follows the
// torque that the effective torque counts in every part of the cycle, running,
// holding and standing, so the rms current is the current of the rms torque.
TEST_F(PhysicsCheck, TheRmsCurrentIsTheCurrentOfTheRmsTorqueForEveryKindPatternAndFlag) {
  struct Machine {
    const char* name;
    int kind;
    void (*adapt)(MechRecord&);
  };
  const Machine machines[] = {
      {"table pressing 100 N", 0, [](MechRecord& r) { r.ParamText[2] = "100.000"; }},
      {"vertical screw", 1, [](MechRecord& r) { r.ParamText[3] = "20.000"; }},
      {"rack pressing 50 N", 2, [](MechRecord& r) { r.ParamText[2] = "50.000"; }},
      {"roll feed", 3, [](MechRecord&) {}},
      {"rotary table", 4, [](MechRecord&) {}},
      {"conveyor", 5,
       [](MechRecord& r) {
         // 300 mm at 400 mm/s: 40 mm in the ramps, 0.65 s at speed.
         testing_support::OutAndBack(r, "300.000", "-300.000", "400.000", 1, "0.100", "0.900");
       }},
      {"vertical belt", 6, [](MechRecord&) {}},
      {"inclined carriage", 7, [](MechRecord&) {}},
      {"level carriage", 7, [](MechRecord& r) { r.ParamText[2] = "0.000"; }},
      {"base torque with an outside torque", 10, [](MechRecord& r) { r.ParamText[2] = "0.300"; }},
      {"separate torques", 10,
       [](MechRecord& r) {
         r.ParamText[1] = "0.200";
         r.ParamText[2] = "0.300";
       }},
  };
  for (const Machine& m : machines) {
    for (int pattern = 0; pattern < 2; ++pattern) {
      for (int flags = 0; flags < 4; ++flags) {
        SCOPED_TRACE(std::string(m.name) + (pattern == 0 ? ", stop row" : ", speed pattern") +
                     ", force " + std::to_string(flags & 1) + ", workpiece " +
                     std::to_string(flags >> 1));
        MechRecord r = testing_support::DefaultRecord(m.kind);
        m.adapt(r);
        if (pattern == 0) {
          // The second move follows a stop row of 0.8 s.
          ASSERT_EQ(r.PatternKind, 0);
          const auto copy = [&](std::size_t to, std::size_t from) {
            r.PosDist[to] = r.PosDist[from];
            r.PosSpeed[to] = r.PosSpeed[from];
            r.PosAccTime[to] = r.PosAccTime[from];
            r.PosDecTime[to] = r.PosDecTime[from];
            r.PosTime[to] = r.PosTime[from];
            r.PosDwell[to] = r.PosDwell[from];
          };
          copy(2, 1);
          testing_support::PosRow(r, 1, "0.000", "", "", "", "0.800");
          if (r.PosDist[2].empty()) r.PosDist[2] = "0.000", r.PosDwell[2] = "0.300";
          for (std::size_t k = 0; k < 3; ++k) {
            r.PosThrust[k] = static_cast<int16_t>(flags & 1);
            r.PosMass[k] = static_cast<int16_t>(flags >> 1);
          }
        } else {
          testing_support::SpeedSegments(r, 1,
                                         {{"0.000", "100.000", "0.100"},
                                          {"100.000", "100.000", "0.400"},
                                          {"100.000", "0.000", "0.100"},
                                          {"0.000", "0.000", "0.500"},
                                          {"0.000", "-100.000", "0.100"},
                                          {"-100.000", "-100.000", "0.400"},
                                          {"-100.000", "0.000", "0.100"},
                                          {"0.000", "0.000", "0.500"}});
          for (std::size_t k = 0; k < 8; ++k) {
            r.SpdThrust[k] = static_cast<int16_t>(flags & 1);
            r.SpdMass[k] = static_cast<int16_t>(flags >> 1);
          }
        }
        MakeCurrent(r);
        RunManual(0.4);
        ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
        ASSERT_EQ(MSIZCAL::gCurrentOver, 0);
        const double kt = QTNMAIN::gCurMotor.TorqueConst;
        ASSERT_GT(X(35), 0);
        EXPECT_NEAR(R(720), X(35) / kt, 2e-3 * X(35) / kt + 1e-3);
      }
    }
  }
}

// ---------------------------------------------------------------------------
// A dwell row is a row that does not move, however its distance is written:
// "0" counts as "0.000" in the largest load torque of the vertical kinds and
// in the mean output power.

TEST_F(PhysicsCheck, ADwellRowWrittenZeroCountsAsOneWrittenZeroPointZeroZeroZero) {
  for (int kind : {1, 6}) {
    SCOPED_TRACE(kind);
    double maxLoad[2] = {0, 0}, meanPower[2] = {0, 0};
    for (int written = 0; written < 2; ++written) {
      MechRecord r = testing_support::DefaultRecord(kind);
      // Up, a dwell that picks up a workpiece of 10 kg, down.
      r.ParamText[1] = "10.000";
      testing_support::PosRow(r, 2, "-150.000", "300.000", "0.100", "0.650", "0.500");
      testing_support::PosRow(r, 1, written == 0 ? "0" : "0.000", "", "", "", "1.000");
      r.PosSpeed[1] = r.PosAccTime[1] = r.PosDecTime[1] = r.PosTime[1] = "";
      r.PosDist[0] = "150.000";
      for (std::size_t k = 0; k < 3; ++k) {
        r.PosMass[k] = k == 1 ? 1 : 0;
        r.PosThrust[k] = 0;
      }
      MakeCurrent(r);
      RunManual(0.4);
      ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
      maxLoad[written] = MSIZCAL::gMaxLoadTorque;
      meanPower[written] = R(427);
    }
    // The dwell row holds load and workpiece: the largest load torque.
    EXPECT_NEAR(maxLoad[1], std::fabs(R(165)), 1e-9);
    EXPECT_EQ(maxLoad[0], maxLoad[1]);
    EXPECT_EQ(meanPower[0], meanPower[1]);
  }
}

}  // namespace
