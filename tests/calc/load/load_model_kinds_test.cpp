// Every mechanism kind of the load model runs through steps 1 to 8 on a
// sensible machine record without a fault.
#include <gtest/gtest.h>

#include <map>

#include "calc/load/calc_inputs.h"
#include "calc/load/load_inertia.h"
#include "calc/load/load_torque.h"
#include "calc/load/travel_speed.h"
#include "calc/state/calc_context.h"
#include "load_env.h"

namespace {

using MSIZCAL::gCalcResults;

// A plausible value for every calculation input slot of the mechanism table.
const std::map<int, std::string> kValues = {
    {1, "50"},    {2, "10"},    {3, "20"},    {4, "1/2"},   {5, "0.1"},   {6, "0.05"},
    {7, "0"},     {8, "10"},    {9, "16"},    {10, "400"},  {11, "0.9"},  {12, "0.1"},
    {18, "40"},   {19, "20"},   {20, "100"},  {21, "100"},  {22, "5"},    {23, "100"},
    {24, "80"},   {25, "300"},  {26, "30"},   {27, "100"},  {29, "20"},   {30, "50"},
    {31, "1"},    {32, "2"},    {33, "30"},   {34, "10"},   {35, "2"},    {36, "50"},
    {37, "20"},   {38, "2"},    {39, "40"},   {40, "0.5"},  {41, "2"},    {42, "1"},
    {43, "5"},    {45, "10"},   {48, "10"},   {49, "1"},    {50, "20"},   {101, "15"},
    {152, "50"},  {153, "30"},  {154, "0.5"}, {155, "0.2"}, {171, "500"}, {172, "100"},
    {173, "100"}, {174, "10"},  {175, "200"}, {176, "50"},  {177, "20"},  {178, "10"},
    {179, "30"},  {180, "0.1"}, {181, "0.5"}, {182, "0.9"}, {183, "10"},
};

// Parameterised by kind, unit system and pattern kind. The Combine below runs 12 x 2 x 2 = 48
// cases.
class LoadModelKinds : public testing_support::LoadEnv,
                       public ::testing::WithParamInterface<std::tuple<int, int, int>> {
 protected:
  void SetUp() override {
    LoadEnv::SetUp();
    // If the amplifier index fails to load from the data path, the test stops before any step
    // runs.
    ASSERT_TRUE(manager->AmpIndex().loadIndex(manager->DataPath()));
  }

  // Builds four positioning rows and five speed segments. Kind 4 gets distances 90, -90, 0 and 45
  // instead of 100, -100, 0 and 50. Row 2 has distance 0 and no speed. Row mass flags alternate,
  // and force flags are 0 for rows 0 and 1 and 1 for rows 2 and 3.
  MechRecord& Machine(int16_t kind, int16_t system, int16_t pattern) {
    MechRecord& r = Params(kind, system, kValues);
    r.AmpCode = 1;
    r.RespLevel = 1;
    r.PatternKind = pattern;
    const bool table = kind == 4;
    const char* dist[] = {table ? "90" : "100", table ? "-90" : "-100", "0", table ? "45" : "50"};
    for (std::size_t k = 0; k < 4; ++k) {
      r.PosDist[k] = dist[k];
      r.PosSpeed[k] = k == 2 ? "" : "6000";
      r.PosTime[k] = "0.5";
      r.PosAccTime[k] = "0.1";
      r.PosDecTime[k] = "0.1";
      r.PosDwell[k] = "0.2";
      r.PosMass[k] = k % 2;
      r.PosThrust[k] = k / 2;
    }
    r.PosPatternDone = 1;
    // The segments run 0 to 3000, hold 3000, 3000 to -2000, -2000 to 0, then stand at 0. Their
    // mass and force flags alternate in opposite phase.
    const char* start[] = {"0", "3000", "3000", "-2000", "0"};
    const char* end[] = {"3000", "3000", "-2000", "0", "0"};
    for (std::size_t k = 0; k < 5; ++k) {
      r.SpdStart[k] = start[k];
      r.SpdEnd[k] = end[k];
      r.SpdTime[k] = "0.2";
      r.SpdMass[k] = k % 2;
      r.SpdThrust[k] = 1 - k % 2;
    }
    r.SpdPatternDone = 1;
    return r;
  }
};

TEST_P(LoadModelKinds, StepsOneToEightRun) {
  const auto [kind, system, pattern] = GetParam();
  Machine(static_cast<int16_t>(kind), static_cast<int16_t>(system), static_cast<int16_t>(pattern));
  // The steps run in order because each one reads globals that the earlier steps fill.
  QTNMAIN::LoadPosPattern();
  QTNMAIN::LoadSpeedPattern();
  MSIZCAL::LoadCalcInputs();
  MSIZCAL::CalcTravelPerRev(0.4, 1);
  MSIZCAL::CalcFeedPerPulse(4194304);
  // Kinds 8 and 9 skip the travel and speed checks, and kind 11 skips the maximum-torque check.
  const bool winding = kind == 8 || kind == 9;
  if (!winding) {
    EXPECT_GT(gCalcResults[0], 0);
    EXPECT_TRUE(MSIZCAL::CalcMotorSpeeds(6000));
    EXPECT_GT(gCalcResults[pattern == 1 ? 150 : 70], 0);
  }
  MSIZCAL::CalcSettlingTime(50);
  // At 50 the settling time is 0 for the speed pattern and 0.06 for the positioning pattern.
  EXPECT_EQ(gCalcResults[3], pattern == 1 ? 0 : 0.06);
  MSIZCAL::CalcLoadInertia(0.02, 0.01);
  // R[68] and R[27] are set by hand before the steps that read them.
  gCalcResults[68] = 0.95;
  MSIZCAL::CalcLoadTorque();
  gCalcResults[27] = 0.5;
  MSIZCAL::CalcInertiaRatio();
  EXPECT_EQ(MSIZCAL::gFormulaStep, 8);
  // Kinds 3 and 10 keep their total in R[7] and their ratio in R[8]; the other kinds use slots 142
  // and 143.
  if (kind == 3 || kind == 10) {
    EXPECT_GT(gCalcResults[7], 0);
    EXPECT_GT(gCalcResults[8], 0);
  } else {
    EXPECT_GT(gCalcResults[142], 0);
    EXPECT_GE(gCalcResults[143], gCalcResults[142]);
  }
  if (!winding && kind != 11) {
    EXPECT_GT(MSIZCAL::gMaxLoadTorque, 0) << kind;
  }
  EXPECT_FALSE(MSIZCAL::gCalcFormulas[10].empty());
}

INSTANTIATE_TEST_SUITE_P(EveryKind, LoadModelKinds,
                         ::testing::Combine(::testing::Range(0, 12), ::testing::Values(0, 2),
                                            ::testing::Values(0, 1)));

}  // namespace
