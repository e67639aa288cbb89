/*
 * Checks CalcLoadInertia and CalcInertiaRatio against worked machines. Each test picks a mechanism
 * kind and unit system through Use, writes travel, ratios and inputs into the shared gCalcRaw,
 * gCalcResults and gCalcInputs arrays, then reads back the numbers and the formula texts left in
 * gCalcResults and gCalcFormulas. The numbers stay metric in every unit system; only the texts
 * change. CalcInertiaRatio divides totals that CalcLoadInertia left behind, so it runs after it,
 * with the divisor in gCalcResults[27] already set.
 */
#include "calc/load/load_inertia.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "calc/load/travel_speed.h"
#include "calc/state/calc_context.h"
#include "load_env.h"
#include "runtime/fault.h"

namespace {

using MSIZCAL::gCalcFormulas;
using MSIZCAL::gCalcInputs;
using MSIZCAL::gCalcRaw;
using MSIZCAL::gCalcResults;

// Fixture whose helpers write the state that steps 1 to 3 would leave, so CalcLoadInertia can run
// on its own.
class LoadInertia : public testing_support::LoadEnv {
 protected:
  // Travel per revolution, ratios 1 and their texts, as steps 1 to 3 leave them.
  void Steps1To3(double travel, double ratio = 1, double gear = 1) {
    // The travel is stored twice: unrounded in gCalcRaw[0] and rounded to three places in
    // gCalcResults[0]. The kinds differ in which copy they read (see
    // RoundedTravelForTheVerticalAndPulleyKinds).
    gCalcRaw[0] = travel;
    gCalcResults[0] = QTNMAIN::Round3(travel);
    gCalcRaw[22] = ratio;
    gCalcRaw[23] = gear;
    // These two texts are the ratios as they appear inside the formulas, for example "* (1)^2} *
    // (1.000)^2".
    MSIZCAL::gRatioText = "1";
    MSIZCAL::gGearRatioText = "1.000";
  }
  // The ball-screw table of the examples: 100 kg, 10 mm lead, screw 20 x 500.
  void ScrewTable(int16_t system) {
    Use(0, system);
    // The 10 mm lead enters only as the travel per revolution; I[0], I[8] and I[9] are the mass
    // and the screw's 20 x 500.
    Steps1To3(10);
    gCalcInputs[0] = 100;
    gCalcInputs[8] = 20;
    gCalcInputs[9] = 500;
  }
};

TEST_F(LoadInertia, BallScrewTable) {
  ScrewTable(0);
  // Worked numbers: the load term is 100*(10/(20*3.1416))^2 = 100*0.02533 = 2.533, and the screw
  // term is {3.1416*0.0078*(500/10)/32}*(20/10)^4 = 0.0383*16 = 0.613. Their sum is 3.146, which
  // the raw slot keeps unrounded as 3.14563.
  MSIZCAL::CalcLoadInertia(0, 0);
  EXPECT_NEAR(gCalcRaw[142], 3.1456297444, 1e-9);
  EXPECT_EQ(gCalcResults[140], 2.533);
  EXPECT_EQ(gCalcResults[5], 0.613);
  EXPECT_EQ(gCalcResults[142], 3.146);
  EXPECT_EQ(gCalcFormulas[160], "100.000 * (10.000/(20*3.1416))^2");
  EXPECT_EQ(gCalcFormulas[161], "(100.000 + 0.000) * (10.000/(20*3.1416))^2");
  EXPECT_EQ(gCalcFormulas[7], "{(3.1416 * 0.0078 * (500.000/10))/32} * (20.000/10)^4");
  EXPECT_EQ(gCalcFormulas[10],
            "0.000 + 0.000 + 2.533 + {0.000 + 0.000 + 0.000 + 0.613 * (1)^2} * (1.000)^2");
  EXPECT_EQ(gCalcFormulas[162], gCalcFormulas[10]);
  EXPECT_EQ(MSIZCAL::gFormulaStep, 6);

  // A second mass in I[1] adds a second case: (100+20)*0.02533 = 3.040, giving a total of 3.652 in
  // slot 143. Slot 142 keeps the case without it.
  gCalcInputs[1] = 20;
  MSIZCAL::CalcLoadInertia(0, 0);
  EXPECT_EQ(gCalcResults[141], 3.040);
  EXPECT_NEAR(gCalcRaw[143], 3.6522332933, 1e-9);
  EXPECT_EQ(gCalcFormulas[163],
            "0.000 + 0.000 + 3.040 + {0.000 + 0.000 + 0.000 + 0.613 * (1)^2} * (1.000)^2");

  gCalcResults[27] = 1.5;
  // The ratio is the total divided by R[27]. 3.146/1.5 = 2.097 is stored rounded to one decimal as
  // 2.1, and 3.652/1.5 = 2.43 becomes 2.4. The step counter moves from 6 to 8.
  MSIZCAL::CalcInertiaRatio();
  EXPECT_EQ(gCalcResults[148], 2.1);
  EXPECT_EQ(gCalcResults[149], 2.4);
  EXPECT_NEAR(gCalcRaw[148], 2.0970864963, 1e-9);
  EXPECT_EQ(gCalcFormulas[168], "3.146/1.500");
  EXPECT_EQ(gCalcFormulas[169], "3.652/1.500");
  EXPECT_EQ(MSIZCAL::gFormulaStep, 8);

  gCalcResults[27] = 0;
  // A zero divisor raises RuntimeFault instead of producing an infinite ratio.
  EXPECT_THROW(MSIZCAL::CalcInertiaRatio(), rt::RuntimeFault);
}

TEST_F(LoadInertia, TextsFollowTheUnitSystem) {
  ScrewTable(2);
  MSIZCAL::CalcLoadInertia(0, 0);
  // In the inch system the texts show 220.463, 0.394 and 24 where SI shows 100, 10 and 20, and the
  // screw term uses 4608 instead of 32.
  EXPECT_EQ(gCalcResults[142], 3.146);  // the values stay metric
  EXPECT_EQ(gCalcFormulas[160], "220.463 * (0.394/(24*3.1416))^2");
  EXPECT_EQ(gCalcFormulas[7], "{(3.1416 * 0.2818 * 19.685)/4608} * (0.787)^4");
  // An inertia in lb·ft² below 0.1 keeps four significant digits.
  EXPECT_EQ(gCalcFormulas[10].substr(0, 27), "0.000 + 0.000 + 0.006011 + ");

  ScrewTable(1);
  MSIZCAL::CalcLoadInertia(0, 0);
  // The gravitational system uses 10 in the load divisor and /8 in the screw term.
  EXPECT_EQ(gCalcFormulas[160].substr(gCalcFormulas[160].size() - 15), "/(10*3.1416))^2");
  EXPECT_EQ(gCalcFormulas[7].substr(0, 36), "{(3.1416 * 0.0078 * (500.000/10))/8}");
}

TEST_F(LoadInertia, ReductionAndGearHead) {
  ScrewTable(0);
  // Travel 5 with ratio 0.5: the screw inertia is scaled by 0.5^2, the two arguments are added as
  // given, and the load term uses travel 5: 100*(5/62.832)^2 = 0.633.
  Steps1To3(5, 0.5, 1);  // the ratio reaches the load only through the travel
  MSIZCAL::CalcLoadInertia(0.2, 0.1);
  const double js = 0.612612;
  const double jl = 25.0 / (62.832 * 62.832) * 100;
  EXPECT_NEAR(gCalcRaw[142], 0.25 * js + 0.2 + 0.1 + jl, 1e-12);
  EXPECT_EQ(gCalcFormulas[10].substr(0, 16), "0.200 + 0.100 + ");

  // A gear of 0.2 squares to 0.04 and multiplies the screw plus the inertia in I[4]; the ratio is
  // back to 1 here.
  Steps1To3(2, 1, 0.2);
  gCalcInputs[4] = 1;
  MSIZCAL::CalcLoadInertia(0, 0);
  EXPECT_NEAR(gCalcRaw[142], 0.04 * (js + 1) + 4.0 / (62.832 * 62.832) * 100, 1e-12);
}

TEST_F(LoadInertia, RoundedTravelForTheVerticalAndPulleyKinds) {
  for (int16_t kind : {0, 1}) {
    Use(kind, 0);
    Steps1To3(10.0004);
    gCalcInputs[0] = 100;
    // I[33] would add to kind 1's mass, so it is zeroed to make both kinds carry only the 100 kg.
    gCalcInputs[33] = 0;
    MSIZCAL::CalcLoadInertia(0, 0);
    // Kind 0 reads the unrounded 10.0004 and kind 1 the rounded 10.000.
    const double t = kind == 0 ? 10.0004 : 10;
    EXPECT_NEAR(gCalcRaw[142], t * t / (62.832 * 62.832) * 100, 1e-12) << kind;
  }
}

TEST_F(LoadInertia, LongTotalIsBrokenAfterGearAndBrake) {
  ScrewTable(0);
  MSIZCAL::CalcLoadInertia(0, 0);
  // Widening gRatioText by 1 + length - base characters makes formula 10 exactly `length` long. At
  // 86 its display copy 162 is identical; at 87 it is split after the first two terms with "\r"
  // and 21 spaces.
  const std::size_t base = gCalcFormulas[10].size();  // with the ratio text "1"
  const std::string p = "0.000 + 0.000 + ";
  for (std::size_t length : {86u, 87u}) {
    MSIZCAL::gRatioText = std::string(1 + length - base, '1');
    MSIZCAL::CalcLoadInertia(0, 0);
    const std::string& whole = gCalcFormulas[10];
    ASSERT_EQ(whole.size(), length);
    if (length == 86)
      EXPECT_EQ(gCalcFormulas[162], whole);
    else
      EXPECT_EQ(gCalcFormulas[162], p + "\r" + std::string(21, ' ') + whole.substr(p.size()));
  }
}

TEST_F(LoadInertia, RotaryTable) {
  // Kind 4's disc term is 20*(300/10)^2/8 = 2250. With nothing in I[1], raw slot 161 stays 0.
  Use(4, 0);
  Steps1To3(360);
  gCalcInputs[0] = 20;  // table disc
  gCalcInputs[24] = 300;
  gCalcInputs[25] = 40;  // shaft
  gCalcInputs[26] = 100;
  MSIZCAL::CalcLoadInertia(0, 0);
  EXPECT_NEAR(gCalcRaw[46], 20 * 900 / 8.0, 1e-9);
  EXPECT_EQ(gCalcResults[46], 2250);
  EXPECT_EQ(gCalcRaw[161], 0);
  EXPECT_EQ(gCalcFormulas[7], "(20.000 * (300.000/10)^2)/8");
  EXPECT_EQ(gCalcResults[48], 1.960);  // 4^4 x 10 x 0.02450448 / 32
  EXPECT_EQ(gCalcFormulas[10],
            "0.000 + 0.000 + {0.000 + 0.000 + 0.000 + (2250.000 + 0.000 + 1.960) * (1)^2} * "
            "(1.000)^2");
  // I[1]=5 at I[22]=100 plus I[48]=1 gives 1 + 5*(100/10)^2 = 501, which is exactly the gap
  // between totals 142 and 143.
  gCalcInputs[1] = 5;
  gCalcInputs[22] = 100;
  gCalcInputs[48] = 1;
  MSIZCAL::CalcLoadInertia(0, 0);
  EXPECT_EQ(gCalcResults[161], 501);
  EXPECT_EQ(gCalcFormulas[181], "1.000 + 5.000 * (100.000/10)^2");
  EXPECT_NEAR(gCalcRaw[143] - gCalcRaw[142], 501, 1e-9);
}

TEST_F(LoadInertia, IdlerPulleysOfTheInclineHaveNoTextOfTheirOwn) {
  Use(7, 0);
  // A travel of 62.832 makes (travel/(20*3.1416))^2 = 1, so the load term equals the 10 kg. The
  // two pulleys of 0.5 add 1, and formula 7 is left untouched.
  Steps1To3(62.832);
  gCalcInputs[0] = 10;
  gCalcInputs[39] = 0.5;
  gCalcInputs[40] = 2;
  gCalcFormulas[7] = "before";
  MSIZCAL::CalcLoadInertia(0, 0);
  EXPECT_NEAR(gCalcRaw[142], 1 + 10, 1e-9);
  EXPECT_EQ(gCalcFormulas[7], "before");
  EXPECT_EQ(gCalcFormulas[10],
            "0.000 + 0.000 + 10.000 + {0.000 + 0.000 + 0.000 + 2*0.500 * (1)^2} * (1.000)^2");
}

// The texts of the moving loads and the part terms of each kind, with the
// numbers in the record's units: the masses in brackets or bare, the kind 5
// and kind 6 pulleys with their count, the table disc, the workpiece and the
// shaft of kind 4 in the gravitational and inch systems.
TEST_F(LoadInertia, TheTermTextsOfEachKindInEachUnitSystem) {
  // One row per check: the kind and system, the inputs to write, the formula slot to read and its
  // expected text.
  struct Case {
    int16_t kind, system;
    std::vector<std::pair<int, double>> inputs;
    std::size_t formula;
    const char* text;
  };
  const std::vector<std::pair<int, double>> vertical = {{0, 100}, {1, 20}, {33, 60}};
  const std::vector<std::pair<int, double>> pinion = {{0, 100}, {17, 30}, {18, 20}};
  const std::vector<std::pair<int, double>> pulleys = {
      {1, 10}, {28, 30}, {29, 50}, {30, 2}, {31, 2}};
  const std::vector<std::pair<int, double>> belt = {{1, 20},  {32, 50}, {33, 20}, {34, 10},
                                                    {35, 40}, {36, 30}, {37, 2}};
  const std::vector<std::pair<int, double>> table = {{0, 20},  {1, 5},    {22, 100}, {24, 300},
                                                     {25, 40}, {26, 100}, {48, 1}};
  const Case cases[] = {
      {1, 0, vertical, 160, "(100.000 + 60.000) * (10.000/(20*3.1416))^2"},
      {1, 0, vertical, 161, "(100.000 + 20.000 + 60.000) * (10.000/(20*3.1416))^2"},
      {2, 0, pinion, 7, "{(3.1416 * 0.0078 * (20.000/10))/32} * (30.000/10)^4"},
      {2, 0, pinion, 160, "100.000 * (10.000/(20*3.1416))^2"},
      {5, 0, pulleys, 8, "{(2.000 * (50.000/10)^2)/8} * 2"},
      {5, 1, pulleys, 8, "{(2.000 * (50.000/10)^2)/2} * 2"},
      {5, 2, pulleys, 8, "{(4.409 * (1.969/12)^2)/8} * 2"},
      {5, 0, pulleys, 182, "(30.000) * (10.000/(20*3.1416))^2"},
      {5, 0, pulleys, 183, "(10.000 + 30.000) * (10.000/(20*3.1416))^2"},
      {6, 0, belt, 7, "{(3.1416 * 0.0078 * (30.000/10))/32} * (40.000/10)^4 * 2"},
      {6, 2, belt, 7, "{(3.1416 * 0.2818 * 1.181)/4608} * (1.575)^4 * 2"},
      {6, 0, belt, 160, "(50.000 + 20.000 + 10.000) * (10.000/(20*3.1416))^2"},
      {6, 0, belt, 161, "(50.000 + 20.000 + 20.000 + 10.000) * (10.000/(20*3.1416))^2"},
      {4, 1, table, 7, "(20.000 * (300.000/10)^2)/2"},
      {4, 2, table, 7, "(44.093 * (11.811/12)^2)/8"},
      {4, 1, table, 181, "4.000 + 4 * 5.000 * (100.000/10)^2"},
      {4, 2, table, 181, "0.002373 + 11.023 * (3.937/12)^2"},
      {4, 1, table, 9, "{(3.1416 * 0.0078 * (100.000/10))/8} * (40.000/10)^4"},
      {4, 2, table, 9, "{(3.1416 * 0.2818 * 3.937)/4608} * (1.575)^4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind) + " system " + std::to_string(c.system) + " F[" +
                 std::to_string(c.formula) + "]");
    Use(c.kind, c.system);
    // Clearing between cases keeps one case's texts and results from leaking into the next.
    MSIZCAL::ClearCalcResults();
    Steps1To3(10);
    for (const auto& [input, value] : c.inputs)
      gCalcInputs[static_cast<std::size_t>(input)] = value;
    MSIZCAL::CalcLoadInertia(0, 0);
    EXPECT_EQ(gCalcFormulas[c.formula], c.text);
  }
}

TEST_F(LoadInertia, RollAndGivenInertiaHaveOneTotal) {
  // Kind 3 puts 2*I[21] = 6 into R[7] and leaves the 7 already in R[142] alone. The ratio then
  // divides R[7]: 6/4 = 1.5 goes into R[8] with text 17, and R[148] stays 0.
  Use(3, 0);
  Steps1To3(62.832);
  gCalcInputs[21] = 3;
  gCalcResults[142] = 7;
  MSIZCAL::CalcLoadInertia(0, 0);
  EXPECT_EQ(gCalcResults[7], 6);
  EXPECT_EQ(gCalcResults[142], 7);
  EXPECT_EQ(gCalcFormulas[162],
            "0.000 + 0.000 + {0.000 + 0.000 + 0.000 + 2*3.000 * (1)^2} * (1.000)^2");
  EXPECT_EQ(gCalcFormulas[163], "0.000 + 0.000 + {0.000 + 0.000 + 0.000 +  * (1)^2} * (1.000)^2");
  gCalcResults[27] = 4;
  MSIZCAL::CalcInertiaRatio();
  EXPECT_EQ(gCalcResults[8], 1.5);
  EXPECT_EQ(gCalcFormulas[17], "6.000/4.000");
  EXPECT_EQ(gCalcResults[148], 0);

  // Kind 10 takes its inertia straight from I[42], and both display copies of the total agree.
  Use(10, 0);
  gCalcInputs[42] = 2.5;
  MSIZCAL::CalcLoadInertia(0, 0);
  EXPECT_EQ(gCalcResults[7], 2.5);
  EXPECT_EQ(gCalcFormulas[163], gCalcFormulas[162]);
}

}  // namespace
