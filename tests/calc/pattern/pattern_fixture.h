#pragma once
// A calculation context with a current record of one mechanism kind, a motor
// under test and helpers that lay out positioning rows and speed segments the
// way the loaders leave them.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "calc/state/calc_arrays.h"
#include "calc/state/calc_context.h"
#include "calc/state/pattern_state.h"
#include "data/catalog_globals.h"
#include "data/mech_record.h"
#include "runtime/number_text.h"
#include "services/globals.h"
#include "services/units_master.h"
#include "support/session_test.h"

namespace pattern_test {

using MSIZCAL::arrays::F;
using MSIZCAL::arrays::I;
using MSIZCAL::arrays::R;
using MSIZCAL::arrays::X;

// Physics of the motor shaft, written apart from the code under test: the
// inertia in kg cm2 is 1e-4 kg m2, a speed change of dn r/min over t seconds
// is an angular acceleration of dn * 2 pi / 60 / t rad/s2. Driving, the load
// inertia counts divided by the efficiency; braking, multiplied by it.
struct Physics {
  double value = 0;
  double inertial = 0;  // the part from the acceleration
  operator double() const { return value; }
};
inline Physics Driving(double jLoad, double eta, double jMotor, double dn, double t, double load) {
  const double alpha = dn * 2 * std::numbers::pi / 60 / t;
  const double inertial = (jLoad / eta + jMotor) * 1e-4 * alpha;
  return {inertial + load, inertial};
}
inline Physics Braking(double jLoad, double eta, double jMotor, double dn, double t, double load) {
  const double alpha = dn * 2 * std::numbers::pi / 60 / t;
  const double inertial = (jLoad * eta + jMotor) * 1e-4 * alpha;
  return {load - inertial, inertial};
}
// The tool works with 9.55 for 60 / (2 pi), 0.007 % off: a torque agrees
// with the physics to 1e-4 of its inertial part.
inline double Tol(const Physics& p) {
  return 1e-4 * std::max(1.0, std::fabs(p.inertial));
}

class PatternFixture : public testing_support::SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    MSIZCAL::ClearCalcResults();
  }

  // Makes `kind` current with a fresh record and calculation context.
  MechRecord& Use(int16_t kind, int16_t patternKind, int16_t unitSystem = 0) {
    MSIZCAL::ClearCalcResults();
    R(68) = 1;  // no gear head, as the runs set it before the steps
    QTNMAIN::gMechKind = kind;
    MechRecord& r = QTNMAIN::gMechData[static_cast<std::size_t>(kind)];
    r = FileCtrls::NewMechRecord();
    r.MechKind = kind;
    r.UnitSystem = unitSystem;
    r.PatternKind = patternKind;
    return r;
  }
  MechRecord& Rec() { return *QTNMAIN::CurrentRecord(); }

  // A value at full precision in X and rounded in R.
  static void Set(int n, double v) { MSIZCAL::arrays::WriteResult(n, v); }

  void Motor(int16_t maxSpeed, int16_t knee, double maxTorque, double atMax) {
    MotorRecord& m = QTNMAIN::gCurMotor;
    m.MaxSpeed = maxSpeed;
    m.KneeSpeed = knee;
    m.MaxTorque = maxTorque;
    m.TorqueAtMax = atMax;
  }

  struct Row {
    std::string dist{};
    std::string speedText{};
    double motorSpeed = 0;
    double posTime = 0, acc = 0, dec = 0, dwell = 0;
    int16_t runOn = 0, force = 0, mass = 0;
  };
  void SetRow(int k, const Row& row) {
    const auto ku = static_cast<std::size_t>(k);
    MechRecord& r = Rec();
    r.PosDist[ku] = row.dist;
    r.PosSpeed[ku] = row.speedText;
    r.PosRunOn[ku] = row.runOn;
    r.PosThrust[ku] = row.force;
    r.PosMass[ku] = row.mass;
    Set(70 + k, row.motorSpeed);
    I(60 + k) = row.posTime;
    I(70 + k) = row.acc;
    I(80 + k) = row.dec;
    I(90 + k) = row.dwell;
    I(160 + k) = row.dist.empty() ? 0 : rt::Val(row.dist);
    auto& w = QTNMAIN::gPosPattern;
    w.gPosDist[ku] = I(160 + k);
    w.gPosDwell[ku] = row.dwell;
    w.gPosRowFlag[ku] = row.runOn;
  }

  // A segment from s to e r/min in t seconds (pattern speeds equal motor
  // speeds here), split into its parts as the loader splits it.
  void SetSegment(int k, double s, double e, double t, int16_t force, int16_t mass) {
    const auto ku = static_cast<std::size_t>(k);
    MechRecord& r = Rec();
    r.SpdStart[ku] = rt::NumberText(s);
    r.SpdEnd[ku] = rt::NumberText(e);
    r.SpdTime[ku] = rt::NumberText(t);
    r.SpdThrust[ku] = force;
    r.SpdMass[ku] = mass;
    auto& w = QTNMAIN::gSpdPattern;
    w.gSpdStart[ku] = s;
    w.gSpdEnd[ku] = e;
    w.gSpdTime[ku] = t;
    w.gSpdRepuFlag[ku] = force;
    w.gSpdMassFlag[ku] = mass;
    Set(70 + k, s);
    Set(150 + k, e);
    double acc = 0, dec = 0, cst = 0;
    if (s == e)
      cst = t;
    else if (s * e < 0)
      dec = std::fabs(s) * t / (std::fabs(s) + std::fabs(e)), acc = t - dec;
    else if (std::fabs(e) > std::fabs(s))
      acc = t;
    else
      dec = t;
    auto text = [](double v) { return v == 0 ? std::string() : rt::NumberText(v); };
    w.gSpdAccTimeText[ku] = text(acc);
    w.gSpdDecTimeText[ku] = text(dec);
    w.gSpdConstTimeText[ku] = s == e ? rt::NumberText(t) : "";
    I(121 + k) = acc;
    I(131 + k) = dec;
    I(141 + k) = cst;
  }
};

}  // namespace pattern_test
