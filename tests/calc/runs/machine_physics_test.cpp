// Machines of every mechanism kind recomputed from first principles and held
// against what the calculation gives on its real road (record, loaders, the
// manual check run): inertia reflected through leads, radii and ratios, the
// load torque of friction, gravity and outside forces, J·α through the
// efficiency (divided while the motor drives the load, multiplied while the
// load gives its energy back), the peak, the rms over the whole cycle with
// its standstills, and the energy that comes back to the drive. Each record is
// run in the three unit systems: its texts are metric, so the numbers must not
// move.
//
// Tolerances: the run shows three decimals and works with some rounded
// intermediates (the travel per revolution of some kinds, the torques of the
// vertical kinds) and with 3.1416, 9.55 and 0.1047 for π, 30/π and π/30; a
// relative 2·10⁻³ plus half a unit of the last shown decimal covers them
// with room, while a lost efficiency, a ratio taken once instead of squared
// or a misplaced standstill is ten times larger.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "calc/linear/linear_steps.h"
#include "calc/pattern/peak_torque.h"
#include "calc/runs/runs_env.h"
#include "data/catalog_records.h"
#include "data/default_machines.h"
#include "data/motor_options.h"
#include "support/formula_eval.h"

namespace {

using testing_support::RunsEnv;

constexpr double kPi = 3.14159265358979;
constexpr double kG = 9.8;  // the program's g; 9.80665 would move results by 0.07 %

// kg·m² of a solid steel cylinder (7800 kg/m³), diameter and length in m.
double SteelCylinder(double d, double l) {
  return kPi * 7800 * l * std::pow(d, 4) / 32;
}

// One stretch of the motion at the motor shaft: from n0 to n1 r/min (signed)
// in t seconds, with the workpiece and the external force on or off.
struct Stretch {
  double n0, n1, t;
  bool work = false, force = false;
};

// The axis seen from the motor shaft.
struct Axis {
  double jm = 0;                       // motor, kg·m²
  double eta = 1;                      // of the whole transmission
  std::function<double(bool work)> j;  // load, kg·m²
  // Inertia at the motor shaft beside the motor's own (a gear head's, a
  // brake's), which passes only the efficiency etaOwn of the mechanism.
  double jOwn = 0, etaOwn = 1;
  // Torque the motor gives in the direction of motion dir (±1) at constant
  // speed; negative where the load drives the motor.
  std::function<double(int dir, bool work, bool force)> run;
  // Torque that holds the axis at standstill.
  std::function<double(bool work, bool force)> hold = [](bool, bool) { return 0.0; };
  double perUnit = kPi / 30;  // rad/s per r/min; 1 for a linear axis in m/s
  // Whether braking returns the inertia's energy through the losses (J·η);
  // the linear motor's thrust divides every part by its divisor alike.
  bool brakeThroughEta = true;
  // Whether the run sums the energy of the shown (rounded) torques.
  bool shownTorques = false;
};

struct Expected {
  double peak = 0, rms = 0, regen = 0, cycle = 0;
  double meanPower = 0;  // W: the mean of |T·ω| over the cycle
  // Half a unit of a torque shown to three decimals (N·m) over each part's
  // angle: the mean power sums shown torques, and so does the regenerative
  // energy of the vertical kinds.
  double regenRounding = 0, powerRounding = 0;
};

Expected Physics(const Axis& a, const std::vector<Stretch>& motion) {
  Expected e;
  double sum = 0;
  auto piece = [&](double n0, double n1, double t, bool work, bool force) {
    if (t <= 0) return;
    const double w0 = std::fabs(n0) * a.perUnit, w1 = std::fabs(n1) * a.perUnit;
    const double j = a.j(work);
    double torque = 0;
    if (n0 == 0 && n1 == 0) {
      torque = a.hold(work, force);
    } else if (w1 > w0) {  // speeding up: the motor drives the load's inertia
      torque = (j / a.eta + a.jOwn / a.etaOwn + a.jm) * (w1 - w0) / t +
               a.run(n1 > 0 ? 1 : -1, work, force);
    } else if (w1 < w0) {  // slowing down: the inertia gives back through the losses
      torque =
          a.run(n0 > 0 ? 1 : -1, work, force) -
          (j * (a.brakeThroughEta ? a.eta : 1 / a.eta) + a.jOwn * a.etaOwn + a.jm) * (w0 - w1) / t;
    } else {
      torque = a.run(n0 > 0 ? 1 : -1, work, force);
    }
    sum += torque * torque * t;
    e.peak = std::max(e.peak, std::fabs(torque));
    const double energy = (w0 + w1) / 2 * torque * t;
    if (energy < 0) e.regen -= energy;
    e.meanPower += std::fabs(energy);
    e.powerRounding += 0.0005 * (w0 + w1) / 2 * t;
    if (energy < 0 && a.shownTorques) e.regenRounding += 0.0005 * (w0 + w1) / 2 * t;
  };
  for (const Stretch& s : motion) {
    e.cycle += s.t;
    if (s.n0 * s.n1 < 0) {  // through standstill at a steady rate
      const double t1 = std::fabs(s.n0) * s.t / (std::fabs(s.n0) + std::fabs(s.n1));
      piece(s.n0, 0, t1, s.work, s.force);
      piece(0, s.n1, s.t - t1, s.work, s.force);
    } else {
      piece(s.n0, s.n1, s.t, s.work, s.force);
    }
  }
  e.rms = std::sqrt(sum / e.cycle);
  e.meanPower /= e.cycle;
  return e;
}

// A segment of a speed pattern in the record's texts (metric) with its flags.
struct Seg {
  const char *start, *end, *time;
  bool work, force;
};

void SetSegments(MechRecord& r, int16_t unit, const std::vector<Seg>& segs) {
  r.PatternKind = 1;
  r.SpdSpeedUnit = unit;
  r.SpdGraphUnit = unit;
  for (std::size_t k = 0; k < segs.size(); ++k) {
    r.SpdStart[k] = segs[k].start;
    r.SpdEnd[k] = segs[k].end;
    r.SpdTime[k] = segs[k].time;
    r.SpdMass[k] = segs[k].work ? 1 : 0;
    r.SpdThrust[k] = segs[k].force ? 1 : 0;
  }
  r.SpdPatternDone = 1;
}

// A positioning row as the solver stores it: the positioning time holds the
// ramps, the constant part and the settling time (0.05 s in every record here).
struct Row {
  const char *dist, *speed, *acc, *dec, *time, *dwell;
  bool work, force, runOn = false;
};

void SetRows(MechRecord& r, int16_t unit, const std::vector<Row>& rows) {
  r.PatternKind = 0;
  r.PosSpeedUnit = unit;
  r.PosGraphUnit = unit;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const Row& w = rows[k];
    testing_support::PosRow(r, static_cast<int>(k), w.dist, w.speed, w.acc, w.time, w.dwell);
    r.PosDecTime[k] = w.dec;
    r.PosMass[k] = w.work ? 1 : 0;
    r.PosThrust[k] = w.force ? 1 : 0;
    r.PosRunOn[k] = w.runOn ? 1 : 0;
  }
  r.PosPatternDone = 1;
}

class MachinePhysics : public RunsEnv {
 protected:
  void SetUp() override {
    RunsEnv::SetUp();
    Start(KALVE_SYSDATA);
  }

  // Runs `r` in every unit system on the motor of `output` kW; `model`
  // builds the expectation from the motor the run chose.
  void Check(MechRecord r, double output, const std::function<Axis(double jm)>& model,
             const std::function<std::vector<Stretch>()>& motion, double jLoad, double jWork,
             bool oneInertia = false, bool autoFinds = true) {
    for (int16_t system : {0, 1, 2}) {
      SCOPED_TRACE("unit system " + std::to_string(system));
      r.UnitSystem = system;
      MakeCurrent(r);
      RunManual(output);
      ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
      const Axis axis = model(QTNMAIN::gCurMotor.MotorInertia * 1e-4);
      const Expected e = Physics(axis, motion());
      if (oneInertia) {
        EXPECT_NEAR(R(7), jLoad * 1e4, Tol(jLoad * 1e4));
      } else {
        EXPECT_NEAR(R(142), jLoad * 1e4, Tol(jLoad * 1e4));
        EXPECT_NEAR(R(143), jWork * 1e4, Tol(jWork * 1e4));
      }
      EXPECT_NEAR(MSIZCAL::gCalcInputs[15], e.cycle, 1e-9);
      EXPECT_NEAR(QTNMAIN::MaxResult32(), e.peak, Tol(e.peak));
      EXPECT_NEAR(R(35), e.rms, Tol(e.rms));
      EXPECT_NEAR(R(18), e.regen, Tol(e.regen) + e.regenRounding);
      EXPECT_NEAR(R(427), e.meanPower, Tol(e.meanPower) + e.powerRounding / e.cycle);
      ExpectCurrentOfTheRmsTorque(e);

      // The automatic run takes the first motor of the series that carries
      // the machine: on that motor's inertia the physics must agree again,
      // and the motor must carry the peak and the rms it was chosen for. (A
      // load inertia beyond every motor's allowed ratio finds none.)
      if (!autoFinds) continue;
      RunAuto();
      ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
      const MotorRecord& m = QTNMAIN::gCurMotor;
      const Expected a = Physics(model(m.MotorInertia * 1e-4), motion());
      EXPECT_NEAR(QTNMAIN::MaxResult32(), a.peak, Tol(a.peak));
      EXPECT_NEAR(R(35), a.rms, Tol(a.rms));
      EXPECT_LE(a.peak, m.MaxTorque);
      EXPECT_LE(a.rms, m.RatedTorque);
    }
  }

  static double Tol(double v) { return 2e-3 * std::fabs(v) + 1e-3; }
  // Below the speed-current limit line the motor's current is its torque over
  // the torque constant at every instant: the rms current is the current of
  // the rms torque.
  static void ExpectCurrentOfTheRmsTorque(const Expected& e) {
    const double kt = QTNMAIN::gCurMotor.TorqueConst;
    ASSERT_GT(kt, 0);
    ASSERT_EQ(MSIZCAL::gCurrentOver, 0);
    EXPECT_NEAR(R(720), e.rms / kt, Tol(e.rms / kt));
  }
  // Motor r/min of a load speed in mm/s on a travel of `mmPerRev`.
  static double Rpm(double mmPerS, double mmPerRev) { return mmPerS * 60 / mmPerRev; }
};

// ---------------------------------------------------------------------------
// Kind 0: a 120 kg table (workpiece 30 kg) on a 20 mm screw of 25 x 800 mm
// behind a 1/2 belt, guide preload 50 N, a process force of 200 N on some
// stretches; out at 300 mm/s, reversing through standstill to -200 mm/s,
// back, and a pause.
TEST_F(MachinePhysics, HorizontalScrewReversingThroughStandstill) {
  MechRecord r = testing_support::Machine(0, "Screw table",
                                          {{"120.000", 0},
                                           {"30.000", 0},
                                           {"200.000", 0},
                                           {"50.000", 0},
                                           {"0.050", 0},
                                           {"0.900", 0},
                                           {"20.000", 0},
                                           {"25.000", 0},
                                           {"800.000", 0},
                                           {"1/2", 0},
                                           {"0.500", 0},
                                           {"0.300", 0},
                                           {"0.200", 0}});
  SetSegments(r, 1,
              {{"0.000", "300.000", "0.200", false, false},
               {"300.000", "300.000", "0.500", true, true},
               {"300.000", "-200.000", "0.250", true, false},
               {"-200.000", "-200.000", "0.400", false, true},
               {"-200.000", "0.000", "0.100", false, false},
               {"0.000", "0.000", "0.300", false, false}});
  const double travel = 20 * 0.5;  // mm per motor revolution
  const double rm = travel / 1000 / (2 * kPi);
  const double parts = SteelCylinder(0.025, 0.8) * 0.25 + 1.0e-4;
  auto model = [=](double jm) {
    Axis a;
    a.jm = jm;
    a.eta = 0.9;
    a.j = [=](bool w) { return (w ? 150 : 120) * rm * rm + parts; };
    a.run = [=](int, bool w, bool f) {
      return (0.05 * ((w ? 150 : 120) * kG + 50) + (f ? 200 : 0)) * rm / 0.9;
    };
    // Standing, the axis still pushes against the force of its row (the
    // drive's convention: through the efficiency, no friction).
    a.hold = [=](bool, bool f) { return f ? 200 * rm / 0.9 : 0; };
    return a;
  };
  auto motion = [=] {
    const double n1 = Rpm(300, travel), n2 = Rpm(-200, travel);
    return std::vector<Stretch>{{0, n1, 0.2},         {n1, n1, 0.5, true, true},
                                {n1, n2, 0.25, true}, {n2, n2, 0.4, false, true},
                                {n2, 0, 0.1},         {0, 0, 0.3}};
  };
  Check(r, 0.4, model, motion, 120 * rm * rm + parts, 150 * rm * rm + parts);
  EXPECT_NEAR(R(70 + 2), 1800, 0.01);
  EXPECT_NEAR(R(150 + 2), -1200, 0.01);

  // Positioning: out 200 mm with the workpiece, pressing with the force and
  // holding it over the settling and a dwell of 0.5 s; back without either.
  SetRows(r, 1,
          {{"200.000", "400.000", "0.100", "0.100", "0.650", "0.500", true, true},
           {"-200.000", "400.000", "0.100", "0.100", "0.650", "0.300", false, false}});
  auto pressing = [=] {
    const double n = Rpm(400, travel);
    return std::vector<Stretch>{{0, n, 0.1, true, true},
                                {n, n, 0.4, true, true},
                                {n, 0, 0.1, true, true},
                                {0, 0, 0.05 + 0.5, true, true},
                                {0, -n, 0.1},
                                {-n, -n, 0.4},
                                {-n, 0, 0.1},
                                {0, 0, 0.05 + 0.3}};
  };
  Check(r, 0.4, model, pressing, 120 * rm * rm + parts, 150 * rm * rm + parts);
  // The sheet's formula shows the hold and adds up to the effective torque.
  r.UnitSystem = 0;
  MakeCurrent(r);
  RunManual(0.4);
  ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
  EXPECT_NEAR(R(303), 200 * rm / 0.9, 1e-3);
  EXPECT_NEAR(testing_support::FormulaEval::Of(MSIZCAL::gCalcFormulas[278]).value_or(0), R(303),
              1e-3);
  std::string rms;
  for (int i = 290; i <= 302; ++i) rms += MSIZCAL::gCalcFormulas[static_cast<std::size_t>(i)];
  EXPECT_NE(rms.find("((0.354)^2)*(0.500+0.050)"), std::string::npos) << rms;
  EXPECT_NEAR(testing_support::FormulaEval::Of(rms).value_or(0), R(35), 2e-3) << rms;
}

// ---------------------------------------------------------------------------
// Kind 1: a 40 kg slide (workpiece 10 kg) hanging on a 10 mm screw, balanced
// by a 25 kg counterweight and a 50 N spring, preload 20 N; up 200 mm empty,
// down with the workpiece against a 30 N force that acts with gravity. The
// motor holds the unbalanced weight over the settling and the dwell.
TEST_F(MachinePhysics, VerticalScrewWithCounterweightAndBalancingForce) {
  MechRecord r = testing_support::Machine(1, "Vertical slide",
                                          {{"40.000", 0},
                                           {"10.000", 0},
                                           {"25.000", 0},
                                           {"30.000", 0},
                                           {"20.000", 0},
                                           {"0.100", 0},
                                           {"0.850", 0},
                                           {"10.000", 0},
                                           {"16.000", 0},
                                           {"400.000", 0},
                                           {"1", 0},
                                           {"0.000", 0},
                                           {"0.200", 0},
                                           {"0.000", 0},
                                           {"50.000", 0}});
  // 250 mm/s, ramps 0.1 s, 0.7 s constant: 200 mm; 0.95 s with the settling.
  SetRows(r, 1,
          {{"200.000", "250.000", "0.100", "0.100", "0.950", "0.400", false, false},
           {"-200.000", "250.000", "0.100", "0.100", "0.950", "0.300", true, true}});
  const double rm = 0.010 / (2 * kPi), eta = 0.85;
  const double parts = SteelCylinder(0.016, 0.4) + 0.2e-4;
  auto model = [=](double jm) {
    Axis a;
    a.jm = jm;
    a.eta = eta;
    a.shownTorques = true;
    // Counterweight moves with the slide.
    a.j = [=](bool w) { return ((w ? 50 : 40) + 25) * rm * rm + parts; };
    auto gravity = [=](bool w, bool f) {
      return (((w ? 50 : 40) - 25) * kG - 50 + (f ? 30 : 0)) * rm;
    };
    auto friction = [=](bool w) { return 0.1 * (((w ? 50 : 40) + 25) * kG + 20) * rm; };
    a.run = [=](int way, bool w, bool f) {
      const double t = way > 0 ? gravity(w, f) + friction(w) : friction(w) - gravity(w, f);
      return t >= 0 ? t / eta : t * eta;
    };
    a.hold = [=](bool w, bool f) { return std::fabs(gravity(w, f)); };
    return a;
  };
  auto motion = [=] {
    const double n = Rpm(250, 10);
    return std::vector<Stretch>{{0, n, 0.1},
                                {n, n, 0.7},
                                {n, 0, 0.1},
                                {0, 0, 0.05 + 0.4},
                                {0, -n, 0.1, true, true},
                                {-n, -n, 0.7, true, true},
                                {-n, 0, 0.1, true, true},
                                {0, 0, 0.05 + 0.3, true, true}};
  };
  Check(r, 0.4, model, motion, 65 * rm * rm + parts, 75 * rm * rm + parts);
  // Up in two rows, the first running on into the slower second (which
  // brakes in its acceleration), then down: a run-on row never stops, so it
  // neither settles nor holds.
  SetRows(r, 1,
          {{"100.000", "250.000", "0.100", "0.000", "0.450", "0.000", false, false, true},
           {"100.000", "125.000", "0.100", "0.100", "0.850", "0.400", false, false},
           {"-200.000", "250.000", "0.100", "0.100", "0.950", "0.300", true, true}});
  auto runOn = [=] {
    const double n = Rpm(250, 10);
    return std::vector<Stretch>{{0, n, 0.1},
                                {n, n, 0.35},
                                {n, n / 2, 0.1},
                                {n / 2, n / 2, 0.6},
                                {n / 2, 0, 0.1},
                                {0, 0, 0.05 + 0.4},
                                {0, -n, 0.1, true, true},
                                {-n, -n, 0.7, true, true},
                                {-n, 0, 0.1, true, true},
                                {0, 0, 0.05 + 0.3, true, true}};
  };
  Check(r, 0.4, model, runOn, 65 * rm * rm + parts, 75 * rm * rm + parts);
}

// ---------------------------------------------------------------------------
// Kind 1 on a gear-head motor with a brake: 30 kg hanging on a 10 mm screw
// (16 x 300 mm) behind the 1/5 gear head of the "RW-ZG" motors. The load's
// inertia, torque and energy pass both efficiencies; the gear head's and the
// brake's own inertia sit at the motor shaft and pass no gear, and the program
// lumps them with the load through the mechanism's efficiency (a conservative
// convention, kept here).
MechRecord GearedVerticalRecord() {
  MechRecord r = testing_support::Machine(1, "Geared vertical",
                                          {{"30.000", 0},
                                           {"0.000", 0},
                                           {"0.000", 0},
                                           {"0.000", 0},
                                           {"0.000", 0},
                                           {"0.100", 0},
                                           {"0.900", 0},
                                           {"10.000", 0},
                                           {"16.000", 0},
                                           {"300.000", 0},
                                           {"1", 0},
                                           {"0.000", 0},
                                           {"0.000", 0},
                                           {"0.000", 0},
                                           {"0.000", 0}});
  r.MotorCode = (1 << 8) + 4 + 1;  // "RW-ZG", 3000 r/min
  r.GearCode = 1;                  // general-purpose gear head, first ratio (1/5)
  r.BrakeOpt = 1;
  std::string flags = "30405";
  QTNMAIN::ParseGearKindFlags(flags);
  return r;
}

constexpr double kGearedVerticalRatio = 0.2;

// The axis on the motor the run took; `jOwn` receives the gear head's and the
// brake's inertia, kg·m².
Axis GearedVerticalAxis(double jm, double& jOwn) {
  const double gear = kGearedVerticalRatio, rm = 0.010 * gear / (2 * kPi);
  const double screw = SteelCylinder(0.016, 0.3) * gear * gear;
  const MotorRecord& m = QTNMAIN::gCurMotor;
  EXPECT_EQ(m.ModelName, "RW-ZG0403");
  jOwn = (m.GearRates[0].GearInertia + m.BrakeInertia) * 1e-4;
  EXPECT_GT(m.BrakeInertia, 0);
  const double eta = 0.9 * m.GearRates[0].GearEfficiency;
  Axis a;
  a.jm = jm;
  a.eta = eta;
  a.shownTorques = true;
  const double j = 30 * rm * rm + screw;
  a.j = [=](bool) { return j; };
  a.jOwn = jOwn;
  a.etaOwn = 0.9;
  const double gravity = 30 * kG * rm, friction = 0.1 * 30 * kG * rm;
  a.run = [=](int way, bool, bool) {
    const double t = way > 0 ? gravity + friction : friction - gravity;
    return t >= 0 ? t / eta : t * eta;
  };
  a.hold = [=](bool, bool) { return gravity; };
  return a;
}

// A speed pattern up, hold, down, hold.
TEST_F(MachinePhysics, GearedVerticalScrewWithBrake) {
  MechRecord r = GearedVerticalRecord();
  SetSegments(r, 1,
              {{"0.000", "50.000", "0.100", false, false},
               {"50.000", "50.000", "0.500", false, false},
               {"50.000", "0.000", "0.100", false, false},
               {"0.000", "0.000", "0.400", false, false},
               {"0.000", "-50.000", "0.100", false, false},
               {"-50.000", "-50.000", "0.500", false, false},
               {"-50.000", "0.000", "0.100", false, false},
               {"0.000", "0.000", "0.300", false, false}});
  const double gear = kGearedVerticalRatio, rm = 0.010 * gear / (2 * kPi);
  const double screw = SteelCylinder(0.016, 0.3) * gear * gear;
  double jOwn = 0;  // gear head and brake, kg·m², from the row the run took
  auto motion = [=] {
    const double n = Rpm(50, 10 * gear);
    return std::vector<Stretch>{{0, n, 0.1},  {n, n, 0.5},   {n, 0, 0.1},  {0, 0, 0.4},
                                {0, -n, 0.1}, {-n, -n, 0.5}, {-n, 0, 0.1}, {0, 0, 0.3}};
  };
  // The inertia the test expects is known once the run has taken its row.
  const double jLoad = 30 * rm * rm + screw;
  for (int16_t system : {0, 1, 2}) {
    SCOPED_TRACE("unit system " + std::to_string(system));
    r.UnitSystem = system;
    MakeCurrent(r);
    RunManual(0.4);
    ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
    const Axis axis = GearedVerticalAxis(QTNMAIN::gCurMotor.MotorInertia * 1e-4, jOwn);
    const Expected e = Physics(axis, motion());
    EXPECT_NEAR(R(142), (jLoad + jOwn) * 1e4, Tol((jLoad + jOwn) * 1e4));
    EXPECT_NEAR(QTNMAIN::MaxResult32(), e.peak, Tol(e.peak));
    EXPECT_NEAR(R(35), e.rms, Tol(e.rms));
    EXPECT_NEAR(R(18), e.regen, Tol(e.regen) + e.regenRounding);
    EXPECT_NEAR(R(427), e.meanPower, Tol(e.meanPower) + e.powerRounding / e.cycle);
  }
}

// The same axis in positioning rows: up, a stop row of 1 s, down. Below the
// speed-current limit line the motor's current is its torque over the torque
// constant, at every instant of the cycle: while it holds the load after each
// move (the settling time and the dwell) and over the stop row as much as
// while it moves. So the rms current is the rms torque over the torque
// constant, as the current ratio and the load ratio then agree.
TEST_F(MachinePhysics, GearedVerticalScrewWithBrakeDrawsItsHoldingCurrentAtEveryStandstill) {
  MechRecord r = GearedVerticalRecord();
  // 50 mm/s, ramps 0.1 s, 0.3 s constant: 20 mm; 0.55 s with the settling.
  SetRows(r, 1,
          {{"20.000", "50.000", "0.100", "0.100", "0.550", "0.300", false, false},
           {"0.000", "", "", "", "", "1.000", false, false},
           {"-20.000", "50.000", "0.100", "0.100", "0.550", "0.300", false, false}});
  auto motion = [=] {
    const double n = Rpm(50, 10 * kGearedVerticalRatio);
    return std::vector<Stretch>{{0, n, 0.1},        {n, n, 0.3},  {n, 0, 0.1},
                                {0, 0, 0.05 + 0.3}, {0, 0, 1.0},  {0, -n, 0.1},
                                {-n, -n, 0.3},      {-n, 0, 0.1}, {0, 0, 0.05 + 0.3}};
  };
  for (int16_t system : {0, 1, 2}) {
    SCOPED_TRACE("unit system " + std::to_string(system));
    r.UnitSystem = system;
    MakeCurrent(r);
    RunManual(0.4);
    ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
    ASSERT_EQ(MSIZCAL::gCurrentOver, 0);
    double jOwn = 0;
    const Expected e =
        Physics(GearedVerticalAxis(QTNMAIN::gCurMotor.MotorInertia * 1e-4, jOwn), motion());
    ASSERT_NEAR(MSIZCAL::gCalcInputs[15], e.cycle, 1e-9);
    EXPECT_NEAR(R(35), e.rms, Tol(e.rms));
    // The current of the rms torque, by hand and as the run's rms torque
    // implies it (0.249 A; leaving out the holding current gives 0.202 A).
    const double kt = QTNMAIN::gCurMotor.TorqueConst;
    EXPECT_NEAR(R(720), e.rms / kt, Tol(e.rms / kt));
    EXPECT_NEAR(R(720), X(35) / kt, Tol(X(35) / kt));
  }
}

// ---------------------------------------------------------------------------
// Kind 2: a 60 kg carriage (workpiece 15 kg) on a rack, pinion 50 x 30 mm
// behind 1/4; out with the workpiece at 60 and then 90 m/min, down to 30,
// reversing to -40 m/min without it, back to rest and a pause (the 100 N
// outside force acts on the positioning pattern below only).
TEST_F(MachinePhysics, RackAndPinionReversingInMetresPerMinute) {
  MechRecord r = testing_support::Machine(2, "Rack carriage",
                                          {{"60.000", 0},
                                           {"15.000", 0},
                                           {"100.000", 0},
                                           {"0.150", 0},
                                           {"0.920", 0},
                                           {"50.000", 0},
                                           {"30.000", 0},
                                           {"1/4", 0},
                                           {"1.000", 0},
                                           {"0.500", 0},
                                           {"0.000", 0}});
  SetSegments(r, 2,
              {{"0.000", "60.000", "0.300", true, false},
               {"60.000", "90.000", "0.200", true, false},
               {"90.000", "90.000", "0.800", true, false},
               {"90.000", "30.000", "0.300", false, false},
               {"30.000", "-40.000", "0.400", false, false},
               {"-40.000", "-40.000", "0.500", false, false},
               {"-40.000", "0.000", "0.200", false, false},
               {"0.000", "0.000", "0.500", false, false}});
  const double travel = kPi * 50 / 4;
  const double rm = travel / 1000 / (2 * kPi), eta = 0.92;
  const double parts = SteelCylinder(0.050, 0.030) / 16 + 1.5e-4;
  auto model = [=](double jm) {
    Axis a;
    a.jm = jm;
    a.eta = eta;
    a.j = [=](bool w) { return (w ? 75 : 60) * rm * rm + parts; };
    a.run = [=](int, bool w, bool f) {
      return (0.15 * (w ? 75 : 60) * kG + (f ? 100 : 0)) * rm / eta;
    };
    a.hold = [=](bool, bool f) { return f ? 100 * rm / eta : 0; };
    return a;
  };
  auto motion = [=] {
    auto n = [=](double mPerMin) { return Rpm(mPerMin * 1000 / 60, travel); };
    return std::vector<Stretch>{{0, n(60), 0.3, true},     {n(60), n(90), 0.2, true},
                                {n(90), n(90), 0.8, true}, {n(90), n(30), 0.3},
                                {n(30), n(-40), 0.4},      {n(-40), n(-40), 0.5},
                                {n(-40), 0, 0.2},          {0, 0, 0.5}};
  };
  Check(r, 0.75, model, motion, 60 * rm * rm + parts, 75 * rm * rm + parts, false, false);

  // Positioning: out 500 mm at 60 m/min with the workpiece, pushing 100 N
  // and holding it over the settling and the dwell; back without either.
  SetRows(r, 1,
          {{"500.000", "1000.000", "0.200", "0.200", "0.750", "0.400", true, true},
           {"-500.000", "1000.000", "0.200", "0.200", "0.750", "0.300", false, false}});
  auto pushing = [=] {
    const double n = Rpm(1000, travel);
    return std::vector<Stretch>{{0, n, 0.2, true, true},
                                {n, n, 0.3, true, true},
                                {n, 0, 0.2, true, true},
                                {0, 0, 0.05 + 0.4, true, true},
                                {0, -n, 0.2},
                                {-n, -n, 0.3},
                                {-n, 0, 0.2},
                                {0, 0, 0.05 + 0.3}};
  };
  Check(r, 0.75, model, pushing, 60 * rm * rm + parts, 75 * rm * rm + parts, false, false);
}

// ---------------------------------------------------------------------------
// Kind 3: a pair of feed rolls of 60 mm (2 kg·cm² each) pulling the strip
// with 150 N, bearing load 80 N on 20 mm bearings, behind 1/3; 250 mm at
// 600 mm/s, and a dwell in which the rolls hold the strip's pull.
TEST_F(MachinePhysics, RollFeedHoldsTheStripOverItsDwell) {
  MechRecord r = testing_support::Machine(3, "Roll feed",
                                          {{"150.000", 0},
                                           {"60.000", 0},
                                           {"2.000", 0},
                                           {"80.000", 0},
                                           {"20.000", 0},
                                           {"0.080", 0},
                                           {"0.900", 0},
                                           {"1/3", 0},
                                           {"0.300", 0},
                                           {"0.200", 0},
                                           {"0.000", 0}});
  // 600 mm/s, ramps 0.1 s, 1/3 s constant... kept exact: 0.2 s constant
  // gives 180 mm.
  SetRows(r, 1, {{"180.000", "600.000", "0.100", "0.100", "0.450", "0.600", false, false}});
  const double ratio = 1.0 / 3, eta = 0.9;
  const double travel = kPi * 60 * ratio;
  // Roll mass of a solid roll from its inertia: J = m D²/8.
  const double rollMass = 8 * 2e-4 / (0.060 * 0.060);
  const double tension = 150 * 0.030, bearing = 0.08 * (rollMass * kG + 80) * 0.010;
  const double j = 2 * 2e-4 * ratio * ratio + 0.5e-4;
  auto model = [=](double jm) {
    Axis a;
    a.jm = jm;
    a.eta = eta;
    a.j = [=](bool) { return j; };
    a.run = [=](int, bool, bool) { return (tension + bearing) * ratio / eta; };
    // Standing, the rolls hold the pull (the drive's convention: through the
    // efficiency, no bearing friction).
    a.hold = [=](bool, bool) { return tension * ratio / eta; };
    return a;
  };
  auto motion = [=] {
    const double n = Rpm(600, travel);
    return std::vector<Stretch>{{0, n, 0.1}, {n, n, 0.2}, {n, 0, 0.1}, {0, 0, 0.05 + 0.6}};
  };
  Check(r, 0.4, model, motion, j, j, true);
  // The same feed on a speed pattern in m/min, in two steps up, and a
  // standstill in which the rolls hold the pull.
  SetSegments(r, 2,
              {{"0.000", "20.000", "0.100", false, false},
               {"20.000", "36.000", "0.100", false, false},
               {"36.000", "36.000", "0.300", false, false},
               {"36.000", "0.000", "0.150", false, false},
               {"0.000", "0.000", "0.500", false, false}});
  auto feeding = [=] {
    auto n = [=](double mPerMin) { return Rpm(mPerMin * 1000 / 60, travel); };
    return std::vector<Stretch>{
        {0, n(20), 0.1}, {n(20), n(36), 0.1}, {n(36), n(36), 0.3}, {n(36), 0, 0.15}, {0, 0, 0.5}};
  };
  Check(r, 0.4, model, feeding, j, j, true);
}

// ---------------------------------------------------------------------------
// Kind 4: a 30 kg disc of 400 mm on a 40 x 200 mm shaft, a workpiece of 8 kg
// at 120 mm from the axis (own inertia 50 kg·cm²), bearings of 150 mm, behind
// 1/20; in the inch system too (degrees stay degrees). Turns with the
// workpiece, reverses without it, stops.
TEST_F(MachinePhysics, RotaryTableReversingWithAndWithoutWorkpiece) {
  MechRecord r = testing_support::Machine(4, "Index table",
                                          {{"30.000", 0},
                                           {"8.000", 0},
                                           {"400.000", 0},
                                           {"120.000", 0},
                                           {"50.000", 0},
                                           {"150.000", 0},
                                           {"40.000", 0},
                                           {"200.000", 0},
                                           {"0.020", 0},
                                           {"0.900", 0},
                                           {"1/20", 0},
                                           {"2.000", 0},
                                           {"1.000", 0},
                                           {"0.000", 0}});
  // deg/min: 36000 is 100 r/min at the table, 2000 r/min at the motor.
  SetSegments(r, 4,
              {{"0.000", "36000.000", "0.300", true, false},
               {"36000.000", "36000.000", "0.500", true, false},
               {"36000.000", "-18000.000", "0.450", true, false},
               {"-18000.000", "-18000.000", "0.400", false, false},
               {"-18000.000", "0.000", "0.150", false, false},
               {"0.000", "0.000", "0.500", false, false}});
  const double ratio = 1.0 / 20, eta = 0.9;
  const double disc = 30 * 0.4 * 0.4 / 8, shaft = SteelCylinder(0.040, 0.200);
  const double work = 8 * 0.12 * 0.12 + 50e-4;
  auto jOf = [=](bool w) { return (disc + shaft + (w ? work : 0)) * ratio * ratio + 3e-4; };
  auto model = [=](double jm) {
    Axis a;
    a.jm = jm;
    a.eta = eta;
    a.j = jOf;
    a.run = [=](int, bool w, bool) { return 0.02 * (w ? 38 : 30) * kG * 0.075 * ratio / eta; };
    return a;
  };
  auto motion = [=] {
    return std::vector<Stretch>{{0, 2000, 0.3, true},      {2000, 2000, 0.5, true},
                                {2000, -1000, 0.45, true}, {-1000, -1000, 0.4},
                                {-1000, 0, 0.15},          {0, 0, 0.5}};
  };
  Check(r, 0.75, model, motion, jOf(false), jOf(true), false, false);
  // The same table indexing 90 degrees with the workpiece and back without.
  // 36000 deg/min, ramps 0.1 s, 0.05 s constant, 0.3 s with the settling.
  SetRows(r, 4,
          {{"90.000", "36000.000", "0.100", "0.100", "0.300", "0.500", true, false},
           {"-90.000", "36000.000", "0.100", "0.100", "0.300", "0.400", false, false}});
  auto indexing = [] {
    return std::vector<Stretch>{{0, 2000, 0.1, true}, {2000, 2000, 0.05, true},
                                {2000, 0, 0.1, true}, {0, 0, 0.05 + 0.5, true},
                                {0, -2000, 0.1},      {-2000, -2000, 0.05},
                                {-2000, 0, 0.1},      {0, 0, 0.05 + 0.4}};
  };
  Check(r, 0.75, model, indexing, jOf(false), jOf(true), false, false);
}

// ---------------------------------------------------------------------------
// Kind 5: a conveyor carrying 15 kg (workpiece 5 kg) on two pulleys of 60 mm
// and 1.2 kg behind 1/3; indexes 300 mm with the workpiece, then runs on at
// 600 mm/s into a slower row at 300 mm/s, in the inch system as well.
TEST_F(MachinePhysics, ConveyorRunningOnIntoASlowerRow) {
  MechRecord r = testing_support::Machine(5, "Conveyor",
                                          {{"15.000", 0},
                                           {"5.000", 0},
                                           {"60.000", 0},
                                           {"1.200", 0},
                                           {"2", 0},
                                           {"0.100", 0},
                                           {"0.950", 0},
                                           {"1/3", 0},
                                           {"0.000", 0},
                                           {"0.400", 0},
                                           {"0.000", 0}});
  SetRows(r, 1,
          {{"300.000", "600.000", "0.100", "0.100", "0.650", "0.200", true, false},
           {"150.000", "600.000", "0.100", "0.000", "0.300", "0.000", false, false, true},
           {"120.000", "300.000", "0.100", "0.100", "0.450", "0.300", false, false}});
  const double ratio = 1.0 / 3, eta = 0.95;
  // The program takes this kind's travel rounded to three decimals.
  const double travel = std::round(kPi * 60 * ratio * 1000) / 1000;
  const double rm = travel / 1000 / (2 * kPi);
  const double pulleys = 2 * 1.2 * 0.06 * 0.06 / 8 * ratio * ratio + 0.4e-4;
  auto jOf = [=](bool w) { return (w ? 20 : 15) * rm * rm + pulleys; };
  auto model = [=](double jm) {
    Axis a;
    a.jm = jm;
    a.eta = eta;
    a.j = jOf;
    a.run = [=](int, bool w, bool) { return 0.1 * (w ? 20 : 15) * kG * rm / eta; };
    return a;
  };
  auto motion = [=] {
    const double n1 = Rpm(600, travel), n2 = Rpm(300, travel);
    return std::vector<Stretch>{{0, n1, 0.1, true}, {n1, n1, 0.4, true}, {n1, 0, 0.1, true},
                                {0, 0, 0.05 + 0.2}, {0, n1, 0.1},        {n1, n1, 0.2},
                                {n1, n2, 0.1},      {n2, n2, 0.2},       {n2, 0, 0.1},
                                {0, 0, 0.05 + 0.3}};
  };
  Check(r, 0.2, model, motion, jOf(false), jOf(true), false, false);
}

// ---------------------------------------------------------------------------
// Kind 6: a vertical belt axis lifting 8 kg (workpiece 2 kg), counterweight
// 3 kg, belt and guides 1.5 kg, spring 5 N, a 10 N force with gravity on some
// stretches, two pulleys of 30 x 20 mm behind 1/3; in m/s, up in two ramps,
// reversing down through standstill, faster and slower downwards, holding,
// down once more.
TEST_F(MachinePhysics, VerticalBeltReversingAndHolding) {
  MechRecord r = testing_support::Machine(6, "Vertical belt",
                                          {{"8.000", 0},
                                           {"2.000", 0},
                                           {"3.000", 0},
                                           {"10.000", 0},
                                           {"1.500", 0},
                                           {"0.050", 0},
                                           {"0.900", 0},
                                           {"30.000", 0},
                                           {"20.000", 0},
                                           {"2", 0},
                                           {"1/3", 0},
                                           {"0.200", 0},
                                           {"0.100", 0},
                                           {"0.000", 0},
                                           {"5.000", 0}});
  SetSegments(r, 3,
              {{"0.000", "0.600", "0.150", true, false},
               {"0.600", "1.000", "0.100", true, false},
               {"1.000", "1.000", "0.300", true, true},
               {"1.000", "-0.500", "0.300", true, false},
               {"-0.500", "-0.900", "0.100", false, false},
               {"-0.900", "-0.300", "0.150", false, true},
               {"-0.300", "0.000", "0.050", false, false},
               {"0.000", "0.000", "0.400", false, true},
               {"0.000", "-0.800", "0.150", false, false},
               {"-0.800", "0.000", "0.150", true, true}});
  const double ratio = 1.0 / 3, eta = 0.9;
  const double travel = std::round(kPi * 30 * ratio * 1000) / 1000;
  const double rm = travel / 1000 / (2 * kPi);
  const double parts = 2 * SteelCylinder(0.030, 0.020) * ratio * ratio + 0.3e-4;
  auto jOf = [=](bool w) { return ((w ? 10 : 8) + 3 + 1.5) * rm * rm + parts; };
  auto model = [=](double jm) {
    Axis a;
    a.jm = jm;
    a.eta = eta;
    a.shownTorques = true;
    a.j = jOf;
    auto gravity = [=](bool w, bool f) {
      return (((w ? 10 : 8) - 3) * kG - 5 + (f ? 10 : 0)) * rm;
    };
    auto friction = [=](bool w) { return 0.05 * ((w ? 10 : 8) + 3 + 1.5) * kG * rm; };
    a.run = [=](int way, bool w, bool f) {
      const double t = way > 0 ? gravity(w, f) + friction(w) : friction(w) - gravity(w, f);
      return t >= 0 ? t / eta : t * eta;
    };
    a.hold = [=](bool w, bool f) { return std::fabs(gravity(w, f)); };
    return a;
  };
  auto motion = [=] {
    auto n = [=](double mPerS) { return Rpm(mPerS * 1000, travel); };
    return std::vector<Stretch>{{0, n(0.6), 0.15, true},
                                {n(0.6), n(1), 0.1, true},
                                {n(1), n(1), 0.3, true, true},
                                {n(1), n(-0.5), 0.3, true},
                                {n(-0.5), n(-0.9), 0.1},
                                {n(-0.9), n(-0.3), 0.15, false, true},
                                {n(-0.3), 0, 0.05},
                                {0, 0, 0.4, false, true},
                                {0, n(-0.8), 0.15},
                                {n(-0.8), 0, 0.15, true, true}};
  };
  Check(r, 0.2, model, motion, jOf(false), jOf(true));
  // The same axis on a positioning pattern: up 300 mm loaded and against the
  // force at 1000 mm/s, down empty at 800 mm/s, holding over settling and
  // dwell.
  SetRows(r, 1,
          {{"300.000", "1000.000", "0.150", "0.150", "0.500", "0.300", true, true},
           {"-300.000", "800.000", "0.100", "0.100", "0.525", "0.200", false, false}});
  auto moves = [=] {
    const double up = Rpm(1000, travel), down = Rpm(-800, travel);
    return std::vector<Stretch>{{0, up, 0.15, true, true},
                                {up, up, 0.15, true, true},
                                {up, 0, 0.15, true, true},
                                {0, 0, 0.05 + 0.3, true, true},
                                {0, down, 0.1},
                                {down, down, 0.275},
                                {down, 0, 0.1},
                                {0, 0, 0.05 + 0.2}};
  };
  Check(r, 0.2, model, moves, jOf(false), jOf(true));
}

// ---------------------------------------------------------------------------
// Kind 7: a 25 kg carriage (workpiece 5 kg) on a 20 degree slope, friction
// 0.08, pinion of 30 mm behind 1/4, two idlers of 0.8 kg·cm²; a speed pattern
// in m/min up with the workpiece, reversing downhill through standstill, and a
// stop in which the motor holds the slope component of the weight. Then the
// same carriage on the level, where it stands without torque.
TEST_F(MachinePhysics, InclinedAndLevelCarriageReversingThroughStandstill) {
  for (const char* angle : {"20.000", "0.000"}) {
    SCOPED_TRACE(std::string("incline ") + angle);
    MechRecord r = testing_support::Machine(7, "Slope carriage",
                                            {{"25.000", 0},
                                             {"5.000", 0},
                                             {angle, 0},
                                             {"0.080", 0},
                                             {"0.900", 0},
                                             {"30.000", 0},
                                             {"0.800", 0},
                                             {"2", 0},
                                             {"1/4", 0},
                                             {"0.000", 0},
                                             {"0.300", 0},
                                             {"0.000", 0}});
    SetSegments(r, 2,
                {{"0.000", "30.000", "0.200", true, false},
                 {"30.000", "30.000", "0.600", true, false},
                 {"30.000", "-20.000", "0.300", true, false},
                 {"-20.000", "-20.000", "0.500", true, false},
                 {"-20.000", "0.000", "0.150", true, false},
                 {"0.000", "0.000", "0.400", true, false}});
    const double theta = std::stod(angle) * kPi / 180, eta = 0.9;
    const double travel = std::round(kPi * 30 / 4 * 1000) / 1000;
    const double rm = travel / 1000 / (2 * kPi);
    const double parts = 2 * 0.8e-4 / 16 + 0.3e-4;
    auto jOf = [=](bool w) { return (w ? 30 : 25) * rm * rm + parts; };
    auto model = [=](double jm) {
      Axis a;
      a.jm = jm;
      a.eta = eta;
      a.j = jOf;
      a.run = [=](int way, bool w, bool) {
        const double weight = (w ? 30 : 25) * kG * rm;
        const double t = weight * (0.08 * std::cos(theta) + way * std::sin(theta));
        return t >= 0 ? t / eta : t * eta;
      };
      a.hold = [=](bool w, bool) { return (w ? 30 : 25) * kG * rm * std::sin(theta); };
      return a;
    };
    auto motion = [=] {
      auto n = [=](double mPerMin) { return Rpm(mPerMin * 1000 / 60, travel); };
      return std::vector<Stretch>{{0, n(30), 0.2, true},      {n(30), n(30), 0.6, true},
                                  {n(30), n(-20), 0.3, true}, {n(-20), n(-20), 0.5, true},
                                  {n(-20), 0, 0.15, true},    {0, 0, 0.4, true}};
    };
    Check(r, 0.2, model, motion, jOf(false), jOf(true));
  }
}

// ---------------------------------------------------------------------------
// Kind 10, base-torque form: 0.8 N·m at the mechanism's input, an outside
// torque of 3 N·m at the load on some stretches (held at standstill), a load
// inertia of 200 kg·cm² behind 1/10, 5 mm per load revolution.
TEST_F(MachinePhysics, TorqueGivenAxisWithItsOutsideTorqueHeldAtStandstill) {
  MechRecord r = testing_support::Machine(10, "Torque-given axis",
                                          {{"0.800", 0},
                                           {"0.000", 0},
                                           {"3.000", 0},
                                           {"200.000", 0},
                                           {"0.900", 0},
                                           {"1/10", 0},
                                           {"0.500", 0},
                                           {"0.300", 0},
                                           {"5.000", 0},
                                           {"0.000", 0}});
  SetSegments(r, 1,
              {{"0.000", "20.000", "0.100", false, false},
               {"20.000", "20.000", "0.500", false, true},
               {"20.000", "0.000", "0.100", false, true},
               {"0.000", "0.000", "0.300", false, true},
               {"0.000", "-20.000", "0.100", false, false},
               {"-20.000", "-20.000", "0.300", false, false},
               {"-20.000", "0.000", "0.100", false, false},
               {"0.000", "0.000", "0.200", false, false}});
  const double ratio = 0.1, eta = 0.9;
  const double j = 200e-4 * ratio * ratio + 0.8e-4;
  auto model = [=](double jm) {
    Axis a;
    a.jm = jm;
    a.eta = eta;
    a.j = [=](bool) { return j; };
    a.run = [=](int, bool, bool f) { return 0.8 + (f ? 3 * ratio / eta : 0); };
    a.hold = [=](bool, bool f) { return f ? 3 * ratio / eta : 0; };
    return a;
  };
  auto motion = [=] {
    const double n = Rpm(20, 0.5);
    return std::vector<Stretch>{{0, n, 0.1},
                                {n, n, 0.5, false, true},
                                {n, 0, 0.1, false, true},
                                {0, 0, 0.3, false, true},
                                {0, -n, 0.1},
                                {-n, -n, 0.3},
                                {-n, 0, 0.1},
                                {0, 0, 0.2}};
  };
  Check(r, 0.4, model, motion, j, j, true);
}

// Kind 10, separate-torque form: a workpiece torque of 2 N·m and an outside
// torque of 1 N·m at the load, 100 kg·cm² behind 1/5, 10 mm per load
// revolution; out with the workpiece, back against the outside torque, which
// the motor holds over the settling and the dwell.
TEST_F(MachinePhysics, TorqueGivenAxisWithSeparateTorquesOnAPositioningPattern) {
  MechRecord r = testing_support::Machine(10, "Torque-given axis",
                                          {{"0.000", 0},
                                           {"2.000", 0},
                                           {"1.000", 0},
                                           {"100.000", 0},
                                           {"0.850", 0},
                                           {"1/5", 0},
                                           {"0.000", 0},
                                           {"0.200", 0},
                                           {"10.000", 0},
                                           {"0.000", 0}});
  // 50 mm/s, ramps 0.2 s, 1.8 s constant: 100 mm in 2.25 s with the settling.
  SetRows(r, 1,
          {{"100.000", "50.000", "0.200", "0.200", "2.250", "0.500", true, false},
           {"-100.000", "50.000", "0.200", "0.200", "2.250", "0.300", false, true}});
  const double ratio = 0.2, eta = 0.85;
  const double j = 100e-4 * ratio * ratio + 0.2e-4;
  auto model = [=](double jm) {
    Axis a;
    a.jm = jm;
    a.eta = eta;
    a.j = [=](bool) { return j; };
    a.run = [=](int, bool w, bool f) { return ((w ? 2 : 0) + (f ? 1 : 0)) * ratio / eta; };
    a.hold = [=](bool, bool f) { return f ? ratio / eta : 0; };
    return a;
  };
  auto motion = [=] {
    const double n = Rpm(50, 10 * ratio);
    return std::vector<Stretch>{{0, n, 0.2, true},         {n, n, 1.8, true},
                                {n, 0, 0.2, true},         {0, 0, 0.05 + 0.5, true},
                                {0, -n, 0.2, false, true}, {-n, -n, 1.8, false, true},
                                {-n, 0, 0.2, false, true}, {0, 0, 0.05 + 0.3, false, true}};
  };
  Check(r, 0.2, model, motion, j, j, true);
}

// ---------------------------------------------------------------------------
// Kind 11: a linear motor moving 5 kg (workpiece 2 kg) against 5 N of
// running resistance, friction 0.01, thrust divisor 0.9, in mm/s (in/s in the
// inch system): up to speed in two ramps, one between two speeds, down again
// in a ramp between two speeds, reversing through standstill, and a pause.
// Each part's speeds are the segment's own: a ramp from 500 to 1500 mm/s
// runs at 1000 mm/s on average and reaches 1500, not the 1000 of its rise.
class LinearMachinePhysics : public RunsEnv {
 protected:
  void SetUp() override {
    RunsEnv::SetUp();
    StartLinear(KALVE_SYSDATA);
  }
  static double Tol(double v) { return 2e-3 * std::fabs(v) + 1e-3; }
  // Below the speed-current limit line the motor's current is its torque over
  // the torque constant at every instant: the rms current is the current of
  // the rms torque.
  static void ExpectCurrentOfTheRmsTorque(const Expected& e) {
    const double kt = QTNMAIN::gCurMotor.TorqueConst;
    ASSERT_GT(kt, 0);
    ASSERT_EQ(MSIZCAL::gCurrentOver, 0);
    EXPECT_NEAR(R(720), e.rms / kt, Tol(e.rms / kt));
  }
};

TEST_F(LinearMachinePhysics, SpeedPatternWithRampsBetweenSpeedsAndAReversal) {
  MechRecord r = testing_support::DefaultRecord(11);
  r.ParamText[1] = "2.000";
  r.ParamText[3] = "5.000";
  r.ParamText[4] = "0.010";
  SetSegments(r, 1,
              {{"0.000", "500.000", "0.100", false, false},
               {"500.000", "1500.000", "0.200", true, false},
               {"1500.000", "1500.000", "0.300", true, false},
               {"1500.000", "500.000", "0.200", true, false},
               {"500.000", "-1000.000", "0.300", false, false},
               {"-1000.000", "0.000", "0.100", false, false},
               {"0.000", "0.000", "0.300", false, false}});
  const double top[7] = {0.5, 1.5, 1.5, 1.5, 1.0, 1.0, 0};
  for (int16_t system : {0, 1, 2}) {
    SCOPED_TRACE("unit system " + std::to_string(system));
    r.UnitSystem = system;
    MakeCurrent(r);
    RunAuto();
    ASSERT_EQ(MSIZCAL::gCalcError, 0) << window.status;
    const MotorRecord& m = QTNMAIN::gCurMotor;
    Axis a;
    a.perUnit = 1;
    a.brakeThroughEta = false;
    a.shownTorques = true;
    a.eta = 0.9;
    const double mass = m.MotorInertia + 5, attract = m.AttractTerm;
    a.j = [=](bool w) { return mass + (w ? 2 : 0); };
    a.run = [=](int, bool w, bool) {
      return ((9.8 * (mass + (w ? 2 : 0)) + attract) * 0.01 + 5) / 0.9;
    };
    const Expected e = Physics(a, {{0, 0.5, 0.1},
                                   {0.5, 1.5, 0.2, true},
                                   {1.5, 1.5, 0.3, true},
                                   {1.5, 0.5, 0.2, true},
                                   {0.5, -1.0, 0.3},
                                   {-1.0, 0, 0.1},
                                   {0, 0, 0.3}});
    for (int k = 0; k < 7; ++k) EXPECT_NEAR(R(341 + k), top[k], 1e-9) << "segment " << k;
    EXPECT_NEAR(QTNMAIN::MaxResult408(), e.peak, Tol(e.peak));
    EXPECT_NEAR(R(410), e.rms, Tol(e.rms));
    EXPECT_NEAR(R(18), e.regen, Tol(e.regen) + e.regenRounding);
  }
}

// The same linear axis on a positioning pattern: out with the workpiece, out
// again running on into a slower row that presses with 20 N and keeps
// pressing over its settling and dwell, and back in one move.
TEST_F(LinearMachinePhysics, PositioningRunningOnIntoASlowerRow) {
  MechRecord r = testing_support::DefaultRecord(11);
  r.ParamText[1] = "2.000";
  r.ParamText[2] = "20.000";
  r.ParamText[3] = "5.000";
  r.ParamText[4] = "0.010";
  SetRows(r, 1,
          {{"300.000", "1000.000", "0.100", "0.100", "0.450", "0.200", true, false},
           {"150.000", "1000.000", "0.100", "0.000", "0.200", "0.000", false, false, true},
           {"200.000", "500.000", "0.100", "0.100", "0.450", "0.300", false, true},
           {"-650.000", "1000.000", "0.100", "0.100", "0.800", "0.200", false, false}});
  for (int16_t system : {0, 1, 2}) {
    SCOPED_TRACE("unit system " + std::to_string(system));
    r.UnitSystem = system;
    MakeCurrent(r);
    RunAuto();
    ASSERT_EQ(MSIZCAL::gCalcError, 0) << window.status;
    const MotorRecord& m = QTNMAIN::gCurMotor;
    Axis a;
    a.perUnit = 1;
    a.brakeThroughEta = false;
    a.shownTorques = true;
    a.eta = 0.9;
    const double mass = m.MotorInertia + 5, attract = m.AttractTerm;
    a.j = [=](bool w) { return mass + (w ? 2 : 0); };
    auto force = [=](bool w, bool f) {
      return (9.8 * (mass + (w ? 2 : 0)) + attract) * 0.01 + 5 + (f ? 20 : 0);
    };
    a.run = [=](int, bool w, bool f) { return force(w, f) / 0.9; };
    // Standing, the row that pushes keeps pushing with the force a standing
    // speed segment holds (the drive's convention: no divisor).
    a.hold = [=](bool w, bool f) { return f ? force(w, f) : 0; };
    const Expected e = Physics(a, {{0, 1, 0.1, true},
                                   {1, 1, 0.2, true},
                                   {1, 0, 0.1, true},
                                   {0, 0, 0.05 + 0.2},
                                   {0, 1, 0.1},
                                   {1, 1, 0.1},
                                   {1, 0.5, 0.1, false, true},
                                   {0.5, 0.5, 0.2, false, true},
                                   {0.5, 0, 0.1, false, true},
                                   {0, 0, 0.05 + 0.3, false, true},
                                   {0, -1, 0.1},
                                   {-1, -1, 0.55},
                                   {-1, 0, 0.1},
                                   {0, 0, 0.05 + 0.2}});
    EXPECT_NEAR(MSIZCAL::gCalcInputs[15], e.cycle, 1e-9);
    EXPECT_NEAR(QTNMAIN::MaxResult408(), e.peak, Tol(e.peak));
    EXPECT_NEAR(R(410), e.rms, Tol(e.rms));
    EXPECT_NEAR(R(18), e.regen, Tol(e.regen) + e.regenRounding);
  }
}

}  // namespace
