/*
 * Checks CalcLoadTorque: the torques of each load case in gCalcRaw and gCalcResults, their formula
 * texts in gCalcFormulas for each unit system, and the signed maximum over the pattern rows in
 * gMaxLoadTorque. Prepare sets the kind, system and travel, Set writes the inputs and ExpectR
 * compares rounded results. FormulaEval evaluates a text so its arithmetic can be held against the
 * number. Where a torque can change sign, a positive one is divided by the efficiencies and a
 * negative one multiplied. RowScan adds rows whose workpiece and force flags choose the load case
 * each row counts.
 */
#include "calc/load/load_torque.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <tuple>

#include "calc/load/travel_speed.h"
#include "calc/state/calc_context.h"
#include "load_env.h"
#include "runtime/fault.h"
#include "services/units_master.h"
#include "support/formula_eval.h"

namespace {

using MSIZCAL::gCalcFormulas;
using MSIZCAL::gCalcInputs;
using MSIZCAL::gCalcRaw;
using MSIZCAL::gCalcResults;
using MSIZCAL::gMaxLoadTorque;

// The length check comes first, so compare never gets a start position before the string.
bool EndsWith(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

class LoadTorque : public testing_support::LoadEnv {
 protected:
  // The current kind with the travel per revolution, ratios 1 and no gear head.
  MechRecord& Prepare(int16_t kind, int16_t system, double travel) {
    // PatternKind 0 selects the positioning rows. R[68]=1 is the second efficiency factor, shown
    // as "*1.000" in the texts. The record is returned so a test can add rows.
    MechRecord& r = Use(kind, system);
    r.PatternKind = 0;
    gCalcRaw[0] = travel;
    gCalcResults[0] = QTNMAIN::Round3(travel);
    gCalcRaw[22] = gCalcRaw[23] = 1;
    gCalcResults[68] = 1;
    MSIZCAL::gRatioText = "1";
    MSIZCAL::gGearRatioText = "1.000";
    return r;
  }
  void Set(std::initializer_list<std::pair<int, double>> inputs) {
    for (const auto& [i, v] : inputs) gCalcInputs[static_cast<std::size_t>(i)] = v;
  }
  void ExpectR(std::initializer_list<std::pair<int, double>> expected) {
    for (const auto& [i, v] : expected)
      EXPECT_EQ(gCalcResults[static_cast<std::size_t>(i)], v) << "R[" << i << "]";
  }
  // The vertical screw axis of the examples.
  void VerticalScrew(int16_t system) {
    Prepare(1, system, 10);
    // 100 kg load, 20 kg workpiece in I[1], 50 N force in I[2], 60 kg counterweight in I[33],
    // friction 0.1, efficiency 0.9; I[47] and I[49] enter the friction and force terms as 10 and
    // 30.
    Set({{0, 100}, {1, 20}, {2, 50}, {10, 0.9}, {11, 0.1}, {33, 60}, {47, 10}, {49, 30}});
  }
};

TEST_F(LoadTorque, VerticalScrewAxis) {
  VerticalScrew(0);
  // The 42s show that the vertical kind leaves the other kinds' slots alone.
  for (int n : {34, 144, 145, 146, 147, 172, 173, 308})
    gCalcResults[static_cast<std::size_t>(n)] = 42;
  MSIZCAL::CalcLoadTorque();
  // Worked numbers: 164 = ((100-60)*9.8-30)*10/(2000*pi) = 3620/6283.2 = 0.576, and 166 =
  // 0.1*(160*9.8+10)*10/6283.2 = 0.251. 168 = (0.576+0.251)/0.9 = 0.919, and 174 adds I[2]:
  // (50+392-30)*10/6283.2 = 0.656.
  ExpectR({{164, 0.576},
           {165, 0.888},
           {174, 0.656},
           {175, 0.968},
           {166, 0.251},
           {167, 0.282},
           {168, 0.919},
           {169, 1.3},
           {176, 1.008},
           {177, 1.389},
           {170, -0.292},
           {171, -0.545},
           {178, -0.364},
           {179, -0.617}});
  // The lowering torque -0.576+0.251 = -0.325 is negative, so it is multiplied by 0.9 (giving
  // -0.292) rather than divided.
  EXPECT_NEAR(gCalcRaw[170], (gCalcRaw[166] - gCalcRaw[164]) * 0.9, 1e-15);
  EXPECT_NEAR(gCalcRaw[166] - gCalcRaw[164], -0.32499, 1e-5);
  EXPECT_EQ(gCalcFormulas[184], "{((100.000 - 60.000)*9.8-(30.000))*10.000}/(2000*3.1416)");
  EXPECT_EQ(gCalcFormulas[185],
            "{((100.000 + 20.000 - 60.000)*9.8-(30.000))*10.000}/(2000*3.1416)");
  EXPECT_EQ(gCalcFormulas[270],
            "{(50.000 + (100.000 - 60.000)*9.8-(30.000))*10.000}/(2000*3.1416)");
  EXPECT_EQ(gCalcFormulas[186], "{0.100*((100.000 + 60.000)*9.8 + 10.000)*10.000}/(2000*3.1416)");
  EXPECT_EQ(gCalcFormulas[188], "(0.576 + 0.251)/(0.900*1.000)");
  EXPECT_EQ(gCalcFormulas[190], "(-0.576 + 0.251 = -0.325) < 0");
  EXPECT_EQ(gCalcFormulas[191], "(-0.576 + 0.251)*0.900*1.000");
  for (int f : {192, 274, 276})
    EXPECT_TRUE(EndsWith(gCalcFormulas[static_cast<std::size_t>(f)], ") < 0")) << f;
  for (int f : {193, 275, 277})
    EXPECT_TRUE(EndsWith(gCalcFormulas[static_cast<std::size_t>(f)], ")*0.900*1.000")) << f;
  // Kinds 1 and 6 touch nothing of the other kinds.
  ExpectR({{34, 42}, {144, 42}, {147, 42}, {172, 42}, {173, 42}, {308, 42}});
  EXPECT_EQ(MSIZCAL::gFormulaStep, 7);
}

TEST_F(LoadTorque, VerticalTextsInTheOtherUnitSystems) {
  VerticalScrew(0);
  MSIZCAL::CalcLoadTorque();
  // The whole raw array is copied; the other systems must reproduce it exactly, so the unit system
  // changes only the texts.
  const auto si = gCalcRaw;
  VerticalScrew(1);
  MSIZCAL::CalcLoadTorque();
  EXPECT_EQ(gCalcRaw, si);
  // Gravitational texts drop the 9.8, show the 30 N as 3.059 and divide by 20*pi instead of
  // 2000*pi.
  EXPECT_EQ(gCalcFormulas[184], "{((100.000 - 60.000)-(3.059))*10.000}/(20*3.1416)");
  EXPECT_EQ(gCalcFormulas[186], "{0.100*(100.000 + 60.000 + 1.020)*10.000}/(20*3.1416)");
  VerticalScrew(2);
  MSIZCAL::CalcLoadTorque();
  EXPECT_EQ(gCalcRaw, si);
  // Inch texts show masses in lb, the lead as 0.394 and the divisor as 24*pi.
  EXPECT_EQ(gCalcFormulas[184], "{((220.463 - 132.278)-(6.744))*0.394}/(24*3.1416)");
  EXPECT_EQ(gCalcFormulas[188].substr(0, 1), "(");
  EXPECT_TRUE(EndsWith(gCalcFormulas[188], ")/(0.900*1.000)"));
  EXPECT_EQ(gCalcFormulas[184].find("9.8"), std::string::npos);
}

TEST_F(LoadTorque, BalancedAndHeavyCounterweight) {
  // A counterweight of 95 against 100 kg gives 164 = 5*9.8*10/6283.2 = 0.078. The difference with
  // the friction, 0.304-0.078 = 0.226, is not negative, so it is divided by 0.8 to give 0.283.
  Prepare(1, 0, 10);
  Set({{0, 100}, {33, 95}, {11, 0.1}, {10, 0.8}});
  MSIZCAL::CalcLoadTorque();
  ExpectR({{164, 0.078}, {166, 0.304}, {170, 0.283}});
  EXPECT_NEAR(gCalcRaw[166] - gCalcRaw[164], 0.22616, 1e-5);
  EXPECT_EQ(gCalcFormulas[190], "(-0.078 + 0.304 = 0.226) >= 0");
  EXPECT_EQ(gCalcFormulas[191], "(-0.078 + 0.304)/(0.800*1.000)");

  // At 120 kg, 164 = -20*9.8*10/6283.2 = -0.312 and the friction over 220 kg is 0.343. Raising
  // gives (-0.312+0.343)/0.8 = 0.039, and lowering gives (0.312+0.343)/0.8 = 0.819.
  gCalcInputs[33] = 120;
  MSIZCAL::CalcLoadTorque();
  ExpectR({{164, -0.312}, {168, 0.039}, {170, 0.819}});
  EXPECT_EQ(gCalcFormulas[190], "(-(-0.312) + 0.343 = 0.655) >= 0");
  EXPECT_EQ(gCalcFormulas[191], "(-(-0.312) + 0.343)/(0.800*1.000)");

  // The pulley axis reads its load from I[32] and shows the sign as it is.
  Prepare(6, 0, 10);
  Set({{0, 0}, {32, 100}, {33, 120}, {34, 0}, {11, 0.1}, {10, 0.8}});
  MSIZCAL::CalcLoadTorque();
  ExpectR({{164, -0.312}, {168, 0.039}, {170, 0.819}});
  EXPECT_EQ(gCalcFormulas[190], "(--0.312 + 0.343 = 0.655) >= 0");
}

TEST_F(LoadTorque, VerticalPulleyAxisMasses) {
  // Kind 6 takes its friction over I[32]+I[33]+I[34] = 170 kg, and 167 adds the 20 kg of I[1].
  Prepare(6, 0, 10);
  Set({{32, 100}, {1, 20}, {33, 60}, {34, 10}, {2, 50}, {49, 30}, {10, 0.9}, {11, 0.1}});
  MSIZCAL::CalcLoadTorque();
  const auto first = gCalcRaw;
  EXPECT_NEAR(gCalcRaw[166], 170 * 0.1 * 9.8 * 10 / 6283.2, 1e-15);
  EXPECT_NEAR(gCalcRaw[167], 190 * 0.1 * 9.8 * 10 / 6283.2, 1e-15);
  EXPECT_EQ(gCalcResults[164], 0.576);
  EXPECT_EQ(gCalcFormulas[186], "{0.100*(100.000 + 60.000 + 10.000)*9.8*10.000}/(2000*3.1416)");
  EXPECT_EQ(gCalcFormulas[187],
            "{0.100*(100.000 + 20.000 + 60.000 + 10.000)*9.8*10.000}/(2000*3.1416)");
  Set({{0, 500}, {47, 99}});  // not read by this kind
  MSIZCAL::CalcLoadTorque();
  EXPECT_EQ(gCalcRaw, first);
}

TEST_F(LoadTorque, ZeroEfficiencyEndsTheStepBeforeTheRaisingTorques) {
  // With zero efficiency the call throws after 164 is written. The raising torque 168 is never
  // written, and the preset step counter is not advanced to 7.
  VerticalScrew(0);
  gCalcInputs[10] = 0;
  MSIZCAL::gFormulaStep = 6;
  EXPECT_THROW(MSIZCAL::CalcLoadTorque(), rt::RuntimeFault);
  EXPECT_EQ(gCalcResults[164], 0.576);
  EXPECT_EQ(gCalcResults[168], 0);
  EXPECT_EQ(MSIZCAL::gFormulaStep, 6);
}

TEST_F(LoadTorque, Incline) {
  // Incline: 20 mm travel, 50 kg, 10 kg workpiece, mu 0.1, 30 degrees. 308 is tan-1(0.1) = 5.711
  // degrees. With phi = tan-1(mu), Sin(phi-theta)/Cos(phi) equals mu*cos(theta) - sin(theta), so
  // the texts match the forms computed in the following tests. A slope zeroes the flat slots 172,
  // 173 and 34 and empties texts 194 and 195.
  Prepare(7, 0, 20);
  Set({{0, 50}, {1, 10}, {11, 0.1}, {100, 30}, {10, 0.9}});
  gCalcResults[172] = gCalcResults[173] = 5;
  gCalcFormulas[194] = "old";
  MSIZCAL::CalcLoadTorque();
  ExpectR({{308, 5.711},
           {144, -0.58},
           {145, 1.017},
           {146, -0.696},
           {147, 1.22},
           {172, 0},
           {173, 0},
           {34, 0}});
  EXPECT_EQ(gCalcFormulas[194], "");
  EXPECT_EQ(gCalcFormulas[195], "");
  EXPECT_EQ(gCalcFormulas[196], "tan-1(0.100)");
  // Downhill the slope outweighs the friction: the load drives the motor.
  EXPECT_EQ(gCalcFormulas[164],
            "(50.000*9.8*(Sin(5.711 - 30.000)/Cos(5.711))*20.000*0.900*1.000)/(2000*3.1416)");
  EXPECT_EQ(gCalcFormulas[167],
            "((50.000 + 10.000)*9.8*(Sin(5.711 + 30.000)/Cos(5.711))*20.000)/"
            "(2000*3.1416*0.900*1.000)");

  // At zero angle the slope slots 144 to 147 are zeroed and text 164 is emptied. The flat friction
  // fills 172 = 0.1*50*9.8*20/(6283.2*0.9) = 0.173, and 173 = 0.208 with 60 kg.
  gCalcInputs[100] = 0;
  MSIZCAL::CalcLoadTorque();
  ExpectR({{172, 0.173}, {173, 0.208}, {144, 0}, {145, 0}, {146, 0}, {147, 0}, {308, 5.711}});
  EXPECT_EQ(gCalcFormulas[164], "");
  EXPECT_EQ(gCalcFormulas[196], "tan-1(0.100)");
  EXPECT_EQ(gCalcFormulas[194], "(0.100*50.000*9.8*20.000)/(2000*3.1416*0.900*1.000)");
  EXPECT_EQ(gCalcFormulas[195], "(0.100*(50.000 + 10.000)*9.8*20.000)/(2000*3.1416*0.900*1.000)");
}

// Downhill the efficiencies divide while the motor drives against the
// friction and multiply once the slope drives the motor, as on the vertical
// axes; uphill they always divide.
TEST_F(LoadTorque, InclineDownhillEfficiencyFollowsWhoDrives) {
  struct Case {
    double mu, angle, gear;
  };
  for (const Case& c :
       {Case{0, 90, 1}, Case{0.1, 30, 0.85}, Case{0.8, 30, 0.85}, Case{0.3, 10, 1}}) {
    SCOPED_TRACE(std::to_string(c.mu) + " " + std::to_string(c.angle));
    Prepare(7, 0, 20);
    Set({{0, 50}, {1, 0}, {11, c.mu}, {100, c.angle}, {10, 0.9}});
    gCalcResults[68] = c.gear;
    MSIZCAL::CalcLoadTorque();
    const double theta = c.angle * 3.14159265358979 / 180, eta = 0.9 * c.gear;
    const double r = 0.020 / (2 * 3.14159265358979);
    const double up = 50 * 9.8 * (std::sin(theta) + c.mu * std::cos(theta)) * r;
    const double down = 50 * 9.8 * (c.mu * std::cos(theta) - std::sin(theta)) * r;
    EXPECT_NEAR(gCalcRaw[145], up / eta, 1e-4);
    EXPECT_NEAR(gCalcRaw[144], down >= 0 ? down / eta : down * eta, 1e-4);
    const std::optional<double> text = testing_support::FormulaEval::Of(gCalcFormulas[164]);
    // An empty result fails the ASSERT and ends the case. Otherwise the text's value must land
    // within 0.002 of the rounded result.
    ASSERT_TRUE(text) << gCalcFormulas[164];
    EXPECT_NEAR(*text, gCalcResults[144], 0.002) << gCalcFormulas[164];
  }
}

// The load alone downhill refers the force through 2000 pi at full precision,
// the other three torques through 6283.2: straight down without friction or
// losses the two magnitudes differ by 6283.2 / 6283.18530717958.
TEST_F(LoadTorque, InclineDownhillLoadAloneTakesTwoThousandPiInFull) {
  struct Case {
    double mu, angle, eta, gear;
  };
  const double pi = 3.14159265358979;
  for (const Case& c : {Case{0, 90, 1, 1}, Case{0.1, 30, 0.9, 0.85}, Case{0.8, 30, 0.9, 1}}) {
    SCOPED_TRACE(std::to_string(c.mu) + " " + std::to_string(c.angle));
    Prepare(7, 0, 20);
    Set({{0, 50}, {1, 10}, {11, c.mu}, {100, c.angle}, {10, c.eta}});
    gCalcResults[68] = c.gear;
    MSIZCAL::CalcLoadTorque();
    const double theta = c.angle * pi / 180, eta = c.eta * c.gear;
    // N·m per N of force along the slope: 20 mm per revolution.
    const double full = 20 / (2000 * pi), shown = 20 / 6283.2;
    auto downhill = [&](double mass) {
      const double force = mass * 9.8 * (c.mu * std::cos(theta) - std::sin(theta));
      return force >= 0 ? force / eta : force * eta;
    };
    const double up = 50 * 9.8 * (std::sin(theta) + c.mu * std::cos(theta)) / eta;
    // The tolerances are relative, 1e-12 of each torque, so the two divisors can be told apart.
    EXPECT_NEAR(gCalcRaw[144], downhill(50) * full, 1e-12 * std::fabs(gCalcRaw[144]));
    EXPECT_NEAR(gCalcRaw[146], downhill(60) * shown, 1e-12 * std::fabs(gCalcRaw[146]));
    EXPECT_NEAR(gCalcRaw[145], up * shown, 1e-12 * gCalcRaw[145]);
    // Only without friction and losses does the ratio reduce to 6283.2/(2000*pi).
    if (c.mu == 0 && c.angle == 90 && eta == 1) {
      EXPECT_NEAR(-gCalcRaw[144] / gCalcRaw[145], 6283.2 / 6283.18530717958, 1e-12);
    }
  }
}

TEST_F(LoadTorque, HorizontalScrewAxisInSiAndInch) {
  for (int16_t system : {0, 2}) {
    Prepare(0, system, 10);
    Set({{0, 100}, {1, 20}, {2, 50}, {10, 0.9}, {11, 0.1}, {47, 10}});
    MSIZCAL::CalcLoadTorque();
    // 144 = 0.1*(100*9.8+10)*10/(6283.2*0.9) = 990/5654.88 = 0.17507. Adding the 50 N gives 0.263,
    // and the 20 kg workpiece gives 0.21 and 0.298. Both systems match.
    EXPECT_NEAR(gCalcRaw[144], 0.17507002801, 1e-10);
    ExpectR({{144, 0.175}, {145, 0.263}, {146, 0.21}, {147, 0.298}, {34, 0}});
  }
  // The last run is the inch one.
  EXPECT_EQ(gCalcFormulas[164], "{0.100*(220.463 + 2.248)*0.394}/(24*3.1416*0.900*1.000)");
  EXPECT_EQ(gCalcFormulas[165],
            "{(11.241 + 0.100*(220.463 + 2.248))*0.394}/(24*3.1416*0.900*1.000)");
  EXPECT_EQ(gCalcFormulas[166], "{0.100*(220.463 + 44.093 + 2.248)*0.394}/(24*3.1416*0.900*1.000)");
  EXPECT_EQ(gCalcFormulas[167],
            "{(11.241 + 0.100*(220.463 + 44.093 + 2.248))*0.394}/(24*3.1416*0.900*1.000)");
  Prepare(0, 0, 10);
  // There is no Set here: the inputs of the loop's last run still hold, so the SI texts describe
  // the same machine.
  MSIZCAL::CalcLoadTorque();
  EXPECT_EQ(gCalcFormulas[164], "{0.100*(100.000*9.8 + 10.000)*10.000}/(2000*3.1416*0.900*1.000)");
  EXPECT_EQ(gCalcFormulas[165],
            "{(50.000 + 0.100*((100.000)*9.8 + 10.000))*10.000}/(2000*3.1416*0.900*1.000)");
  EXPECT_EQ(gCalcFormulas[166],
            "{0.100*((100.000 + 20.000)*9.8 + 10.000)*10.000}/(2000*3.1416*0.900*1.000)");
  EXPECT_EQ(
      gCalcFormulas[167],
      "{(50.000 + 0.100*((100.000 + 20.000)*9.8 + 10.000))*10.000}/(2000*3.1416*0.900*1.000)");
}

// An external force pulling along the travel that outweighs the friction:
// the load drives the motor, and the screw and gear efficiencies reduce the
// torque at the motor; a smaller one still leaves the motor driving.
TEST_F(LoadTorque, HorizontalAxisDrivenByItsExternalForce) {
  struct Case {
    int16_t kind, system;
    double force;
  };
  // -300 N outweighs the 98 N and 117.6 N of friction, so the torque is negative and multiplied by
  // 0.72. -50 N leaves 48 N and 67.6 N, which are positive and divided.
  for (const Case& c : {Case{0, 0, -300}, Case{0, 2, -300}, Case{0, 1, -50}, Case{2, 0, -300},
                        Case{2, 1, -300}, Case{2, 2, -50}}) {
    SCOPED_TRACE("kind " + std::to_string(c.kind) + " system " + std::to_string(c.system) +
                 " force " + std::to_string(c.force));
    Prepare(c.kind, c.system, 10);
    Set({{0, 100}, {1, 20}, {2, c.force}, {10, 0.9}, {11, 0.1}, {47, 0}});
    gCalcResults[68] = 0.8;
    MSIZCAL::CalcLoadTorque();
    const double perRad = 0.010 / (2 * 3.14159265358979), eta = 0.9 * 0.8;
    for (const auto& [index, mass, text] : {std::tuple{145, 100.0, 165}, {147, 120.0, 167}}) {
      const double force = mass * 9.8 * 0.1 + c.force;
      const double torque = force * perRad;
      EXPECT_NEAR(gCalcRaw[index], torque >= 0 ? torque / eta : torque * eta, 1e-4) << index;
      const std::optional<double> v = testing_support::FormulaEval::Of(gCalcFormulas[text]);
      ASSERT_TRUE(v) << gCalcFormulas[text];
      // The text in the record's units against the unrounded torque (the
      // gravitational texts weigh a kg as one kgf: 0.07 % apart).
      const double shown = QTNMAIN::ConvertUnitNumber(gCalcRaw[index], "&HF006", "SEL", 0, -1);
      // The text is compared with the unrounded torque converted to the record's units, within
      // 0.003 or 0.2 %, whichever is larger.
      EXPECT_NEAR(*v, shown, std::max(0.003, 0.002 * std::fabs(shown))) << gCalcFormulas[text];
    }
  }
}

// Torques given directly may be negative: an external torque that turns the
// load along the motion drives the motor through the reduction, and a sum
// with the base torque that stays negative drives it through the gear head.
// Each stage's efficiency cuts what the driving side passes on.
TEST_F(LoadTorque, GivenTorquesPassEachStageFromTheSideThatDrives) {
  struct Case {
    double base, workpiece, external;
  };
  // A zero torque counts as driving and is divided.
  const auto pass = [](double torque, double eta) {
    return torque >= 0 ? torque / eta : torque * eta;
  };
  for (const Case& c :
       {Case{1, 2, 3}, Case{1, 2, -30}, Case{1, -2, -3}, Case{-1, 0, -2}, Case{-1, 0, 20}}) {
    SCOPED_TRACE(std::to_string(c.base) + " " + std::to_string(c.workpiece) + " " +
                 std::to_string(c.external));
    // Worked case base 1, external -30: the reduction stage gives pass(-30*0.2, 0.9) = -5.4. Then
    // 145 = pass(-5.4+1, 0.8)*0.5 = -4.4*0.8*0.5 = -1.76.
    MechRecord& r = Prepare(10, 0, 10);
    r.ParamText[0] = "0";
    r.ParamText[1] = "2";
    Set({{41, c.base}, {153, c.workpiece}, {154, c.external}, {10, 0.9}});
    gCalcRaw[22] = 0.2;  // the reduction 1/5
    gCalcRaw[23] = 0.5;  // the gear head 1/2
    gCalcResults[68] = 0.8;
    MSIZCAL::gRatioText = "1/5";
    MSIZCAL::gGearRatioText = "0.500";
    MSIZCAL::CalcLoadTorque();
    const double atReduction = pass(c.external * 0.2, 0.9);
    const double expected[][3] = {
        {144, pass(c.base, 0.8) * 0.5, 164},
        {145, pass(atReduction + c.base, 0.8) * 0.5, 165},
        {305, pass(pass(c.workpiece * 0.2, 0.9) * 0.5, 0.8), 257},
        {306, pass(atReduction * 0.5, 0.8), 258},
        {307, pass(pass((c.workpiece + c.external) * 0.2, 0.9) * 0.5, 0.8), 259}};
    for (const auto& [index, torque, text] : expected) {
      const auto n = static_cast<std::size_t>(index);
      EXPECT_NEAR(gCalcRaw[n], torque, 1e-12) << index;
      const std::optional<double> v =
          testing_support::FormulaEval::Of(gCalcFormulas[static_cast<std::size_t>(text)]);
      ASSERT_TRUE(v) << gCalcFormulas[static_cast<std::size_t>(text)];
      EXPECT_NEAR(*v, torque, 0.002) << gCalcFormulas[static_cast<std::size_t>(text)];
    }
  }
}

TEST_F(LoadTorque, HorizontalPinionJoinsWithoutBlanks) {
  Prepare(2, 1, 10);
  Set({{0, 100}, {1, 20}, {2, 50}, {10, 0.9}, {11, 0.1}});
  MSIZCAL::CalcLoadTorque();
  // In the gravitational system, texts 165 and 166 join their sums without blanks while 167 keeps
  // them. The raw value is (120*0.1*9.8+50)*10/(0.9*6283.2).
  EXPECT_EQ(gCalcFormulas[165], "{(5.099+0.100*100.000)*10.000}/(20*3.1416*0.900*1.000)");
  EXPECT_EQ(gCalcFormulas[166], "{0.100*(100.000+20.000)*10.000}/(20*3.1416*0.900*1.000)");
  EXPECT_EQ(gCalcFormulas[167],
            "{(5.099 + 0.100*(100.000 + 20.000))*10.000}/(20*3.1416*0.900*1.000)");
  EXPECT_NEAR(gCalcRaw[147], (120 * 0.1 * 9.8 + 50) * 10 / (0.9 * 6283.2), 1e-15);
}

TEST_F(LoadTorque, RollTableAndPulleyAxis) {
  // Roll: 302 = ((8*3/(200/10)^2)*9.8+100)*(50/2000)*0.1 = 100.588*0.0025 = 0.251. Then R[9] =
  // (500*200/2000+0.251)/0.9 = 55.835, which is also the maximum when there are no rows.
  Prepare(3, 0, 62.832);
  Set({{21, 3}, {20, 200}, {151, 100}, {152, 50}, {19, 500}, {11, 0.1}, {10, 0.9}});
  MSIZCAL::CalcLoadTorque();
  ExpectR({{302, 0.251}, {9, 55.835}});
  EXPECT_EQ(gMaxLoadTorque, 55.835);
  EXPECT_EQ(gCalcFormulas[255], "((8*3.000/(200.000/10)^2)*9.8+100.000)*(50.000/2000)*0.100");
  EXPECT_EQ(gCalcFormulas[11], "{500.000*(200.000/2000)+0.251}*(1)*(1.000)*(1/0.900)*(1/1.000)");

  // Rotary table: 172 = 0.1*20*9.8*(100/2000)/0.9 = 1.089, and 173 adds 5 kg to give 1.361.
  Prepare(4, 0, 360);
  Set({{0, 20}, {1, 5}, {23, 100}, {11, 0.1}, {10, 0.9}});
  MSIZCAL::CalcLoadTorque();
  ExpectR({{172, 1.089}, {173, 1.361}});
  EXPECT_EQ(gCalcFormulas[194], "0.100*20.000*9.8*(100.000/2000)*(1)*(1.000)*(1/0.900)*(1/1.000)");

  // Kind 5: 0.1*30*9.8*10/(6283.2*0.9) = 0.052, and 0.069 with 40 kg.
  Prepare(5, 0, 10);
  Set({{28, 30}, {1, 10}, {11, 0.1}, {10, 0.9}});
  MSIZCAL::CalcLoadTorque();
  ExpectR({{172, 0.052}, {173, 0.069}});
  EXPECT_EQ(gCalcFormulas[195], "(0.100*(10.000 + 30.000)*9.8*10.000)/(2000*3.1416*0.900*1.000)");
}

// The texts of each kind that the cases above leave unseen, with the
// gravity piece and the divisor of each unit system: the pinion axis, the
// pulley axis and the rotary table with and without 9.8, the roll's load
// torque over 20 and 24 and its friction in inch units, and the given
// torques with blanks around every operator in SI and inch.
TEST_F(LoadTorque, TheTextsOfEachKindInEachUnitSystem) {
  struct Case {
    int16_t kind, system;
    std::size_t formula;
    const char* text;
  };
  const Case cases[] = {
      {2, 0, 164, "{0.100*100.000*9.8*10.000}/(2000*3.1416*0.900*1.000)"},
      {2, 0, 165, "{(50.000+0.100*100.000*9.8)*10.000}/(2000*3.1416*0.900*1.000)"},
      {2, 0, 166, "{0.100*(100.000+20.000)*9.8*10.000}/(2000*3.1416*0.900*1.000)"},
      {2, 0, 167, "{(50.000+0.100*(100.000+20.000)*9.8)*10.000}/(2000*3.1416*0.900*1.000)"},
      {2, 1, 164, "{0.100*100.000*10.000}/(20*3.1416*0.900*1.000)"},
      {5, 0, 194, "(0.100*30.000*9.8*10.000)/(2000*3.1416*0.900*1.000)"},
      {5, 2, 194, "(0.100*66.139*0.394)/(24*3.1416*0.900*1.000)"},
      {5, 2, 195, "(0.100*(22.046 + 66.139)*0.394)/(24*3.1416*0.900*1.000)"},
      {4, 0, 195, "0.100*(100.000 + 20.000)*9.8*(100.000/2000)*(1)*(1.000)*(1/0.900)*(1/1.000)"},
      {4, 1, 194, "0.100*100.000*(100.000/20)*(1)*(1.000)*(1/0.900)*(1/1.000)"},
      {4, 2, 195, "0.100*(220.463 + 44.093)*(3.937/24)*(1)*(1.000)*(1/0.900)*(1/1.000)"},
      {3, 1, 11, "{50.986*(200.000/20)+2.559}*(1)*(1.000)*(1/0.900)*(1/1.000)"},
      {3, 2, 11, "{112.405*(7.874/24)+0.185}*(1)*(1.000)*(1/0.900)*(1/1.000)"},
      {3, 2, 255, "((8*3.000/(7.874*2.54)^2)*2.205+22.481)*(1.969/24)*0.100"},
      {10, 0, 164, "1.000 * (1/1.000) * (1.000)"},
      {10, 0, 257, "2.000 * (1) * (1/0.900) * (1.000) * (1/1.000)"},
      {10, 0, 258, "3.000 * (1) * (1/0.900) * (1.000) * (1/1.000)"},
      {10, 0, 259, "(2.000 + (3.000)) * (1) * (1/0.900) * (1.000) * (1/1.000)"},
      {10, 2, 259, "(1.475 + (2.213)) * (1) * (1/0.900) * (1.000) * (1/1.000)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind) + " system " + std::to_string(c.system) + " F[" +
                 std::to_string(c.formula) + "]");
    // One input set serves every kind. Clearing first keeps the earlier cases' texts out; kind 5
    // alone takes a 10 kg workpiece.
    MSIZCAL::ClearCalcResults();
    MechRecord& r = Prepare(c.kind, c.system, 10);
    r.ParamText[0] = "0";
    r.ParamText[1] = "2";
    Set({{0, 100},
         {1, 20},
         {2, 50},
         {10, 0.9},
         {11, 0.1},
         {28, 30},
         {23, 100},
         {19, 500},
         {20, 200},
         {21, 3},
         {151, 100},
         {152, 50},
         {41, 1},
         {153, 2},
         {154, 3}});
    if (c.kind == 5) gCalcInputs[1] = 10;
    MSIZCAL::CalcLoadTorque();
    EXPECT_EQ(gCalcFormulas[c.formula], c.text);
  }
}

// Rows of a positioning pattern: distance text, workpiece and force flags.
struct Row {
  const char* dist;
  int16_t mass;
  int16_t force;
};

class RowScan : public LoadTorque {
 protected:
  // Only the first rows are written, and later rows keep whatever they held, which the incline
  // test relies on.
  void Rows(MechRecord& r, std::initializer_list<Row> rows) {
    std::size_t k = 0;
    for (const Row& row : rows) {
      r.PosDist[k] = row.dist;
      r.PosSpeed[k] = "1000";
      r.PosMass[k] = row.mass;
      r.PosThrust[k] = row.force;
      ++k;
    }
  }
  // Every row the same, so that no empty row adds a zero to the maximum.
  void AllRows(MechRecord& r, const Row& row) {
    for (std::size_t k = 0; k < 10; ++k) {
      r.PosDist[k] = row.dist;
      r.PosSpeed[k] = "1000";
      r.PosMass[k] = row.mass;
      r.PosThrust[k] = row.force;
    }
  }
  // Kind 0 with case torques 0.175, 0.263, 0.21, 0.298.
  MechRecord& ScrewAxis() {
    MechRecord& r = Prepare(0, 0, 10);
    Set({{0, 100}, {1, 20}, {2, 50}, {10, 0.9}, {11, 0.1}, {47, 10}});
    return r;
  }
};

TEST_F(RowScan, LargestRowTorqueByLoadCase) {
  MechRecord& r = ScrewAxis();
  MSIZCAL::CalcLoadTorque();
  EXPECT_EQ(gMaxLoadTorque, 0);  // no rows
  for (const Row& row : {Row{"10", 0, 0}, Row{"10", 0, 1}, Row{"10", 1, 0}, Row{"10", 1, 1}}) {
    // Assigning through the reference replaces the whole record, dropping the earlier row, so
    // UnitSystem is set again.
    r = FileCtrls::NewMechRecord();
    r.UnitSystem = 0;
    Rows(r, {row});
    MSIZCAL::CalcLoadTorque();
    // Indexed by [mass flag][force flag]: 144, 145, 146 and 147 in that order.
    const double expected[2][2] = {{0.175, 0.263}, {0.21, 0.298}};
    EXPECT_EQ(gMaxLoadTorque, expected[row.mass][row.force]);
  }
}

TEST_F(RowScan, FlagsThatNameNoLoadCaseCountZero) {
  MechRecord& r = ScrewAxis();
  // Mass flag 2 names no case, so each row counts 0. With I[2] = -500, R[145] is negative, and the
  // maximum is 0 rather than that value.
  Rows(r, {{"10", 2, 0}, {"-10", 2, 1}});
  gCalcInputs[2] = -500;  // negative force cases
  MSIZCAL::CalcLoadTorque();
  EXPECT_LT(gCalcResults[145], 0);
  EXPECT_EQ(gMaxLoadTorque, 0);

  // Kind 10 in its separate-torque form.
  MechRecord& t = Prepare(10, 0, 10);
  t.ParamText[0] = "0";
  t.ParamText[1] = "2";
  Set({{153, 2}, {154, 3}, {10, 1}});
  // Kind 10 writes one slot per row from 330 onward. (1,1) gives 2+3 = 5, force flag 2 gives 0,
  // (0,1) gives the external 3, and (0,0) gives I[41], which is 0.
  Rows(t, {{"10", 1, 1}, {"10", 1, 2}, {"10", 0, 1}, {"10", 0, 0}});
  MSIZCAL::CalcLoadTorque();
  ExpectR({{330, 5}, {331, 0}, {332, 3}, {333, 0}, {334, 0}});
  EXPECT_EQ(gMaxLoadTorque, 5);
}

TEST_F(RowScan, MaximumIsSigned) {
  MechRecord& r = ScrewAxis();
  gCalcInputs[2] = -500;
  AllRows(r, {"10", 0, 1});
  r.PosMass[4] = 1;
  MSIZCAL::CalcLoadTorque();
  // Every row is negative, so the maximum is the larger signed value, not the larger magnitude and
  // not 0.
  EXPECT_EQ(gMaxLoadTorque, std::max(gCalcResults[145], gCalcResults[147]));
  EXPECT_LT(gMaxLoadTorque, 0);
}

TEST_F(RowScan, StandingSegments) {
  MechRecord& r = ScrewAxis();
  // PatternKind 1 reads the speed segments; a segment standing at 0 ignores its workpiece flag.
  r.PatternKind = 1;
  r.SpdStart[0] = "0";
  r.SpdEnd[0] = "0";
  r.SpdTime[0] = "1";
  r.SpdMass[0] = 1;
  r.SpdThrust[0] = 0;
  MSIZCAL::CalcLoadTorque();
  EXPECT_EQ(gMaxLoadTorque, 0.175);  // without its workpiece

  MechRecord& t = Prepare(4, 0, 360);
  Set({{0, 20}, {1, 5}, {23, 100}, {11, 0.1}, {10, 0.9}});
  t.PatternKind = 1;
  t.SpdStart[0] = "0";
  t.SpdEnd[0] = "0";
  t.SpdMass[0] = 1;
  t.SpdStart[1] = "0";
  t.SpdEnd[1] = "-10";
  t.SpdThrust[1] = 1;
  // The 0 to -10 segment with the force flag gives R[172].
  MSIZCAL::CalcLoadTorque();
  EXPECT_EQ(gMaxLoadTorque, 1.089);  // the standing segment counts 0
}

TEST_F(RowScan, InclineTakesTheDirectionForTheForceFlag) {
  MechRecord& r = Prepare(7, 0, 20);
  Set({{0, 50}, {1, 10}, {11, 0.1}, {100, 30}, {10, 0.9}});
  AllRows(r, {"-100", 0, 1});
  // -100 selects downhill R[144]. Later, "100" selects uphill R[145], while rows 1 to 9 still read
  // "-100", so the signed maximum is 1.017.
  MSIZCAL::CalcLoadTorque();
  EXPECT_EQ(gMaxLoadTorque, -0.58);  // downhill
  Rows(r, {{"100", 0, 0}});
  MSIZCAL::CalcLoadTorque();
  EXPECT_EQ(gMaxLoadTorque, 1.017);  // uphill
  // With zero distance both flags still count: R[147], uphill with workpiece.
  Rows(r, {{"0", 1, 1}});
  MSIZCAL::CalcLoadTorque();
  EXPECT_EQ(gMaxLoadTorque, 1.22);  // no travel keeps the flag
  r.PatternKind = 1;
  r.SpdStart[0] = "5";
  r.SpdEnd[0] = "5";
  r.SpdMass[0] = 0;
  MSIZCAL::CalcLoadTorque();
  EXPECT_EQ(gMaxLoadTorque, 1.017);
  for (std::size_t k = 0; k < 10; ++k) {
    r.SpdStart[k] = "-5";
    r.SpdEnd[k] = "-5";
    r.SpdMass[k] = 0;
    r.SpdThrust[k] = 1;
  }
  MSIZCAL::CalcLoadTorque();
  EXPECT_EQ(gMaxLoadTorque, -0.58);
}

TEST_F(RowScan, VerticalRowsTakeTheLargestMagnitudeOfTheirCase) {
  MechRecord& r = Prepare(1, 0, 10);
  Set({{0, 100}, {1, 20}, {2, 50}, {10, 0.9}, {11, 0.1}, {33, 60}, {47, 10}, {49, 30}});
  Rows(r, {{"-100", 0, 0}});
  MSIZCAL::CalcLoadTorque();
  // Lowering takes R[164] when |R[170]| is the smaller value.
  EXPECT_EQ(gMaxLoadTorque, 0.576);  // |-0.292| < the standstill torque
  Rows(r, {{"100", 1, 1}});
  MSIZCAL::CalcLoadTorque();
  EXPECT_EQ(gMaxLoadTorque, 1.389);
  // With no speed and a zero distance in either spelling, the row counts standstill R[175]; a 0.5
  // distance with no speed gets friction R[167].
  r.PosSpeed[0] = "";
  r.PosDist[0] = "0.000";
  MSIZCAL::CalcLoadTorque();
  EXPECT_EQ(gMaxLoadTorque, 0.968);  // standing still: the standstill torque
  r.PosDist[0] = "0";
  MSIZCAL::CalcLoadTorque();
  EXPECT_EQ(gMaxLoadTorque, 0.968);  // a dwell row however its distance is written
  r.PosDist[0] = "0.5";
  MSIZCAL::CalcLoadTorque();
  EXPECT_EQ(gMaxLoadTorque, 0.282);  // neither moving nor standing: only the friction torque
}

// A speed segment at constant speed is one however its two speeds are
// written: "100" to "100.000" runs up at the raising torque.
TEST_F(RowScan, AVerticalSegmentAtConstantSpeedWrittenTwoWays) {
  MechRecord& r = Prepare(1, 0, 10);
  Set({{0, 100}, {1, 20}, {2, 50}, {10, 0.9}, {11, 0.1}, {33, 60}, {47, 10}, {49, 30}});
  r.PatternKind = 1;
  // All three spellings parse to 100, so the segment counts as constant speed.
  for (const char* end : {"100", "100.000", "+100.0"}) {
    SCOPED_TRACE(end);
    r.SpdStart[0] = "100";
    r.SpdEnd[0] = end;
    r.SpdMass[0] = r.SpdThrust[0] = 1;
    MSIZCAL::CalcLoadTorque();
    EXPECT_EQ(gMaxLoadTorque, 1.389);  // R[177], the raising torque with both flags
  }
}

TEST_F(RowScan, GivenTorquesCountEveryRow) {
  MechRecord& r = Prepare(10, 0, 10);
  // Parameter texts "4" and "0" select another form: 144 = 4, and 145 = 4 + 3/0.5 = 10. Row 0
  // counts 10, while the other rows, written or not, count the base 4.
  r.ParamText[0] = "4";
  r.ParamText[1] = "0";
  Set({{41, 4}, {154, 3}, {10, 0.5}});
  Rows(r, {{"", 0, 1}});
  MSIZCAL::CalcLoadTorque();
  ExpectR({{144, 4}, {145, 10}, {330, 10}, {331, 4}, {339, 4}, {34, 0}});
  EXPECT_EQ(gMaxLoadTorque, 10);
  EXPECT_EQ(gCalcFormulas[165], "(4.000 + (3.000) * (1) * (1/0.500)) * (1/1.000) * (1.000)");
}

}  // namespace
