/*
 * Exercises the travel-per-revolution, feed-per-pulse, motor-speed and settling-time steps of the
 * load calculation through the shared tables gCalcInputs, gCalcRaw, gCalcResults and
 * gCalcFormulas. Each test readies a mechanism record through the LoadEnv fixture, fills inputs,
 * calls one step and reads back the raw value, the rounded result and the formula text that step
 * wrote. Travel per revolution also writes gTravelFormula, gRatioText and gGearRatioText, which
 * ApplyFactorText reads back, and each step advances gFormulaStep. Gear ratios come from installed
 * lookup services that the fixture records in gearCalls, so a test can check which questions were
 * asked and in what order.
 */
#include "calc/load/travel_speed.h"

#include <gtest/gtest.h>

#include "calc/load/calc_inputs.h"
#include "calc/state/calc_context.h"
#include "calc/state/formula_utils.h"
#include "data/catalog_globals.h"
#include "data/catalogs.h"
#include "load_env.h"
#include "runtime/fault.h"
#include "runtime/number_text.h"
#include "support/temp_dir.h"

namespace {

using MSIZCAL::gCalcFormulas;
using MSIZCAL::gCalcInputs;
using MSIZCAL::gCalcRaw;
using MSIZCAL::gCalcResults;

// Adds one helper that readies a record of a given kind, with its ratio text and gear code, before
// a travel call.
class Travel : public testing_support::LoadEnv {
 protected:
  // Kind `kind` with reduction ratio text `ratio` and the gear kind and
  // number in the record's gear code.
  MechRecord& Kind(int16_t kind, const std::string& ratio, int gearKind = 0, int gearNo = 0) {
    MechRecord& r = Use(kind, 0);
    const int row = RowOfSlot(kind, 4);
    // RowOfSlot gives a negative row when the kind lists no ratio slot; the text is then left as
    // it was.
    if (row >= 0) r.ParamText[static_cast<std::size_t>(row)] = ratio;
    // The gear kind sits in the low byte and the number in the high one, so kind 1, number 2 gives
    // 1 | 512 = 513.
    r.GearCode = static_cast<int16_t>(gearKind | (gearNo << 8));
    // Input 3 starts at 1 for every kind; tests that need another value set it after calling Kind.
    gCalcInputs[3] = 1;
    return r;
  }
};

TEST_F(Travel, LeadRatioAndGearHead) {
  Kind(0, "1/2", 1, 2);
  gCalcInputs[7] = 10;
  gCalcInputs[3] = 0.5;
  motorEntry = "1/5(GH-20)<flange>";  // ratio, code, note as the catalog writes them
  // Travel is 10 * 1/2 * 1/5 = 1, where the gear ratio is the text before the parenthesis in the
  // motor entry.
  MSIZCAL::CalcTravelPerRev(0.4, 1);
  EXPECT_DOUBLE_EQ(gCalcRaw[0], 1);
  EXPECT_EQ(gCalcResults[0], 1);
  // The formula row shows the lead with three decimals, while gTravelFormula keeps the lead as
  // entered.
  EXPECT_EQ(gCalcFormulas[0], "10.000 * 1/2 * 1/5");
  EXPECT_EQ(MSIZCAL::gTravelFormula, "10 * 1/2 * 1/5");
  EXPECT_EQ(MSIZCAL::gRatioText, "1/2");
  EXPECT_EQ(MSIZCAL::gGearRatioText, "1/5");
  // Slot 23 holds the gear ratio alone, 1/5 = 0.2.
  EXPECT_DOUBLE_EQ(gCalcRaw[23], 0.2);
  EXPECT_EQ(gCalcResults[23], 0.2);
  EXPECT_EQ(MSIZCAL::gFormulaStep, 1);
  ASSERT_EQ(gearCalls.size(), 1u);  // a chosen output asks once
  EXPECT_EQ(gearCalls[0].gearKind, 1);
  EXPECT_EQ(gearCalls[0].gearNo, 2);
  EXPECT_EQ(gearCalls[0].output, 0.4);
  EXPECT_EQ(gearCalls[0].wanted, "");
  // ApplyFactorText divides by the travel read back from gTravelFormula, here 1, so 3000 stays
  // 3000.
  EXPECT_DOUBLE_EQ(MSIZCAL::ApplyFactorText(3000, 1), 3000);
}

TEST_F(Travel, AutomaticOutputAsksForTheSeriesEntryFirst) {
  Kind(0, "1", 1, 0);
  gCalcInputs[7] = 20;
  outputAuto = true;
  seriesEntry = "1/9(GH-20)<B>";
  motorEntry = "1/9(GH-20)";
  // With automatic output the series entry is asked for first, at output 0; its ratio and
  // angle-bracket note, without the parenthesised code, become the wanted text of the second call
  // at output 0.75.
  MSIZCAL::CalcTravelPerRev(0.75, 1);
  ASSERT_EQ(gearCalls.size(), 2u);
  EXPECT_EQ(gearCalls[0].output, 0);
  EXPECT_EQ(gearCalls[1].output, 0.75);
  EXPECT_EQ(gearCalls[1].wanted, "1/9<B>");
  EXPECT_DOUBLE_EQ(gCalcRaw[0], 20.0 / 9);
  // The result keeps three decimals of 1/9.
  EXPECT_EQ(gCalcResults[23], 0.111);

  // No series entry: no second question and no gear head.
  gearCalls.clear();
  seriesEntry.clear();
  MSIZCAL::CalcTravelPerRev(0.75, 1);
  EXPECT_EQ(gearCalls.size(), 1u);
  EXPECT_EQ(gCalcRaw[23], 1);
}

TEST_F(Travel, NoGearHeadCountsOne) {
  Kind(0, "1/2", 0);
  gCalcInputs[7] = 10;
  gCalcInputs[3] = 0.5;
  motorEntry = "1/5(GH-20)";  // ignored without gear kind
  // The last argument 0 leaves the formula row empty and gFormulaStep at 0, while the result and
  // gTravelFormula are still written: 10 * 1/2 * 1 = 5.
  MSIZCAL::CalcTravelPerRev(0.4, 0);
  EXPECT_EQ(gCalcRaw[23], 1);
  EXPECT_EQ(gCalcResults[23], 1);
  EXPECT_EQ(MSIZCAL::gGearRatioText, "1.000");
  EXPECT_EQ(MSIZCAL::gTravelFormula, "10 * 1/2 * 1");
  EXPECT_EQ(gCalcResults[0], 5);
  EXPECT_EQ(gCalcFormulas[0], "");  // text flag 0
  EXPECT_EQ(MSIZCAL::gFormulaStep, 0);
}

// The travel text is read back with the desktop's separator, which the
// ratio row's text carries; a lead with a fraction (a pinion's 3.1416 times
// its diameter) is written the same way, so that the text counts on every
// desktop and the stored product is never needed in its place.
TEST_F(Travel, TheTravelTextCountsOnEitherDesktop) {
  // Both separators are tried so the written text must read back correctly whichever one the
  // desktop uses.
  for (const char sep : {'.', ','}) {
    SCOPED_TRACE(std::string(1, sep));
    rt::SetDecimalSeparator(sep);
    const std::string d(1, sep);
    // Kind 2 takes a diameter from input 17; the travel 3.1416 * 20 = 62.832 enters the text as
    // one number written with the current separator.
    Kind(2, "2" + d + "5/10");
    gCalcInputs[17] = 20;
    gCalcInputs[3] = 0.25;
    MSIZCAL::CalcTravelPerRev(0.4, 1);
    EXPECT_EQ(MSIZCAL::gTravelFormula, "62" + d + "832 * 2" + d + "5/10 * 1");
    gCalcRaw[0] = 7;  // the stored product, which the text stands for
    // 3000 / (62.832 * 0.25), about 191, shows the result follows the text and not the stored 7.
    EXPECT_DOUBLE_EQ(MSIZCAL::ApplyFactorText(3000, 1), 3000 / (62.832 * 0.25));
  }
}

TEST_F(Travel, LeadOfEveryKind) {
  struct Case {
    int16_t kind;
    int input;  // the lead or diameter input, -1 for none
    double travel;
    const char* text;
  };
  // Kinds 2, 3, 5, 6 and 7 multiply a diameter by 3.1416, kinds 1 and 10 take the lead as entered,
  // kind 4 uses a fixed 360, and kinds 8, 9 and 11 write a zero lead with an empty ratio; kind 11
  // still stores a raw travel of 1.
  const Case cases[] = {
      {1, 7, 20, "20.000 * 1 * 1.000"},
      {2, 17, 62.832, "3.1416 * 20.000 * 1 * 1.000"},
      {3, 20, 62.832, "3.1416 * 20.000 * 1 * 1.000"},
      {4, -1, 360, "360.000 * 1 * 1.000"},
      {5, 29, 62.832, "3.1416 * 20.000 * 1 * 1.000"},
      {6, 35, 62.832, "3.1416 * 20.000 * 1 * 1.000"},
      {7, 38, 62.832, "3.1416 * 20.000 * 1 * 1.000"},
      {10, 44, 20, "20.000 * 1 * 1.000"},
      {8, -1, 0, "0.000 *  * 1.000"},
      {9, -1, 0, "0.000 *  * 1.000"},
      {11, -1, 1, "0.000 *  * 1.000"},
  };
  for (const Case& c : cases) {
    // Clears the rows between cases so one kind's formula or result cannot carry into the next.
    MSIZCAL::ClearCalcResults();
    Kind(c.kind, "1");
    if (c.input >= 0) gCalcInputs[static_cast<std::size_t>(c.input)] = 20;
    MSIZCAL::CalcTravelPerRev(0.4, 1);
    EXPECT_NEAR(gCalcRaw[0], c.travel, 1e-12) << c.kind;
    EXPECT_EQ(gCalcFormulas[0], c.text) << c.kind;
    double out = 0.4;
    // GuideTravelPerRev returns the same travel as the stored raw value for each listed kind.
    EXPECT_NEAR(MSIZCAL::GuideTravelPerRev(out), c.travel, 1e-12) << c.kind;
  }
}

TEST_F(Travel, RatioSearchStaysInsideTheKind) {
  // Kinds 8, 9 and 11 list no reduction ratio; the rows of the next kind do.
  for (int16_t kind : {8, 9, 11}) {
    // Even with every row filled with 5, these kinds find no ratio text.
    MechRecord& r = Kind(kind, "");
    for (auto& p : r.ParamText) p = "5";
    MSIZCAL::CalcTravelPerRev(0, 1);
    EXPECT_EQ(MSIZCAL::gRatioText, "") << kind;
  }

  // A table whose kind 0 lacks its ratio row, while kind 1 has one.
  testing_support::TempDir dir;
  std::string table;
  // Builds 12 kinds of 22 rows each; only kind 1's row 3 has a 4 in its third field, the slot Kind
  // looks up for the ratio.
  for (int kind = 0; kind < 12; ++kind)
    for (int n = 0; n < 22; ++n)
      table += std::string("\"p\",\"&H0001\",") + (kind == 1 && n == 3 ? "4" : "1") + ",1\r\n";
  dir.Write("MECHSET.TBL", table);
  QTNMAIN::gDataDir = dir.Path();
  MechRecord& r = Kind(0, "");
  for (auto& p : r.ParamText) p = "7";
  // The search for kind 0 must stop at its own rows and not take kind 1's ratio row.
  MSIZCAL::CalcTravelPerRev(0, 1);
  EXPECT_EQ(MSIZCAL::gRatioText, "");

  Kind(1, "");
  // Blanks around the ratio text are trimmed.
  QTNMAIN::gMechData[1].ParamText[3] = " 1/3 ";
  MSIZCAL::CalcTravelPerRev(0, 1);
  EXPECT_EQ(MSIZCAL::gRatioText, "1/3");
}

TEST_F(Travel, MissingTableAndBadGearEntriesFail) {
  Kind(0, "1", 1, 0);
  // A motor entry that does not begin with the ratio before the parenthesised code is rejected by
  // both travel functions.
  motorEntry = "GH-20 1/5";
  EXPECT_THROW(MSIZCAL::CalcTravelPerRev(0.4, 1), rt::RuntimeFault);
  double out = 0.4;
  EXPECT_THROW(MSIZCAL::GuideTravelPerRev(out), rt::RuntimeFault);

  testing_support::TempDir empty;
  // With no table in the data directory the fault number is kFileNotFound.
  QTNMAIN::gDataDir = empty.Path();
  motorEntry.clear();
  try {
    MSIZCAL::CalcTravelPerRev(0.4, 1);
    FAIL() << "no fault";
  } catch (const rt::RuntimeFault& f) {
    EXPECT_EQ(f.Number(), rt::kFileNotFound);
  }
}

TEST_F(Travel, GearKindWithoutCatalogLookupFails) {
  MSIZCAL::InstallGearEntryServices(MSIZCAL::CatalogGearEntries());
  Kind(0, "1", 0);
  gCalcInputs[7] = 10;
  // Gear kind 0 does not ask the catalog, so the travel is the lead 10.
  MSIZCAL::CalcTravelPerRev(0.4, 1);
  EXPECT_EQ(gCalcRaw[0], 10);
  Kind(0, "1", 2);
  // Without a project manager there is no catalog to ask either.
  const catalog::Masters saved = catalog::CurrentMasters();
  // Empty masters leave no catalog to ask; the saved masters are put back afterwards so later
  // tests see them.
  catalog::InstallMasters({});
  EXPECT_THROW(MSIZCAL::CalcTravelPerRev(0.4, 1), rt::RuntimeFault);
  catalog::InstallMasters(saved);
}

// A lookup nobody installed is a fault of the program's wiring, not a default.
TEST_F(Travel, AMissingGearEntryLookupIsAFault) {
  Kind(0, "1", 0);
  gCalcInputs[7] = 10;
  for (int missing = 0; missing < 2; ++missing) {
    MSIZCAL::GearEntryServices s = MSIZCAL::CatalogGearEntries();
    // Clears one member per pass; either gap must raise kObjectNotSet instead of falling back to a
    // default.
    if (missing == 0) s.outputAuto = nullptr;
    if (missing == 1) s.gearRate = nullptr;
    MSIZCAL::InstallGearEntryServices(s);
    try {
      MSIZCAL::CalcTravelPerRev(0.4, 1);
      ADD_FAILURE() << "no fault without member " << missing;
    } catch (const rt::RuntimeFault& f) {
      EXPECT_EQ(f.Number(), rt::kObjectNotSet);
    }
  }
}

TEST_F(Travel, GuideForTheChosenMotor) {
  Kind(0, "1", 1);
  gCalcInputs[7] = 10;
  motorEntry = "1/4(G)";
  seriesEntry = "1/4(G)";
  QTNMAIN::gCurMotor.RatedOutput = 0.2;
  // The chosen motor's rated output 0.2 goes to the gear lookup; travel is 10 * 1 * 1/4 = 2.5.
  EXPECT_DOUBLE_EQ(MSIZCAL::GuideTravelPerRevCur(), 2.5);
  EXPECT_EQ(gearCalls.back().output, 0.2);
  outputAuto = true;
  EXPECT_DOUBLE_EQ(MSIZCAL::GuideTravelPerRevCur(), 2.5);
  EXPECT_EQ(gearCalls.back().output, 0);
  EXPECT_EQ(gCalcRaw[0], 0);  // writes nothing
}

TEST_F(Travel, FeedPerPulse) {
  struct Case {
    int16_t kind;
    int16_t system;
    int16_t unit8;
    double raw;
    double shown;
    const char* end;
  };
  // Travel 10 over 131072 pulses is 0.0000762939453125; kind 0 in system 0 and kind 10 with unit 0
  // also multiply by 1000, while system 2, kind 4 and unit 1 do not. Shown values keep nine
  // decimals.
  const Case cases[] = {
      {0, 0, 0, 0.0762939453125, 0.076293945, ") * 1000 "},
      {0, 2, 0, 0.0000762939453125, 0.000076294, ") "},
      {4, 0, 0, 0.0000762939453125, 0.000076294, ") "},
      {10, 0, 1, 0.0000762939453125, 0.000076294, ") "},
      {10, 0, 0, 0.0762939453125, 0.076293945, ") * 1000 "},
  };
  for (const Case& c : cases) {
    MechRecord& r = Use(c.kind, c.system);
    r.ParamUnit[8] = c.unit8;
    gCalcRaw[0] = 10;
    MSIZCAL::CalcFeedPerPulse(131072);
    EXPECT_DOUBLE_EQ(gCalcRaw[1], c.raw) << c.kind;
    EXPECT_EQ(gCalcResults[1], c.shown) << c.kind;
    EXPECT_EQ(gCalcResults[55], 131072);
    const std::string& f = gCalcFormulas[1];
    EXPECT_EQ(f.substr(f.size() - std::string(c.end).size()), c.end) << f;
    EXPECT_EQ(MSIZCAL::gFormulaStep, 2);
  }
  EXPECT_EQ(gCalcFormulas[1].substr(0, 1), "(");
  // Zero pulses raise a fault instead of dividing by zero.
  EXPECT_THROW(MSIZCAL::CalcFeedPerPulse(0), rt::RuntimeFault);
}

TEST_F(Travel, MotorSpeedsOfPositioningRows) {
  MechRecord& r = Use(0, 0);
  r.PatternKind = 0;
  gCalcRaw[0] = 10;
  MSIZCAL::gTravelFormula = "10 * 1 * 1";
  gCalcInputs[50] = 30000;  // 3000 r/min: the limit passes
  gCalcInputs[51] = 0;
  gCalcInputs[52] = 30010;  // over the limit
  gCalcInputs[53] = 10000;
  gCalcFormulas[41] = "stale";
  // Each row's speed is its input over the travel, 30000/10 = 3000 and 30010/10 = 3001; one row
  // over the limit makes the call return false, yet every row is still written, and the zero row's
  // empty formula replaces the stale text.
  EXPECT_FALSE(MSIZCAL::CalcMotorSpeeds(3000));
  EXPECT_EQ(gCalcResults[70], 3000);
  EXPECT_EQ(gCalcFormulas[40], "30000.000/10.000");
  EXPECT_EQ(gCalcResults[71], 0);
  EXPECT_EQ(gCalcFormulas[41], "");
  EXPECT_EQ(gCalcResults[72], 3001);
  EXPECT_EQ(gCalcResults[73], 1000);  // written after the row over the limit
  EXPECT_EQ(MSIZCAL::gFormulaStep, 3);
  gCalcInputs[52] = 0;
  EXPECT_TRUE(MSIZCAL::CalcMotorSpeeds(3000));
}

TEST_F(Travel, MotorSpeedsOfSpeedSegments) {
  MechRecord& r = Use(0, 0);
  r.PatternKind = 1;
  r.SpdSpeedUnit = 2;  // m/min
  gCalcRaw[0] = 10;
  MSIZCAL::gTravelFormula = "10 * 1 * 1";
  r.SpdStart[0] = "40";  // 4000 r/min at the start does not count
  r.SpdEnd[0] = "20";
  r.SpdStart[1] = "-5";
  r.SpdEnd[1] = "";      // ends at standstill
  gCalcResults[72] = 9;  // a segment without start speed is left alone
  // Speeds in m/min are multiplied by 1000 before dividing by the travel, 40 * 1000 / 10 = 4000;
  // end speeds go to slots from 150 and their formulas to rows from 170. Start speeds are not
  // checked against the limit.
  EXPECT_TRUE(MSIZCAL::CalcMotorSpeeds(3000));
  EXPECT_EQ(gCalcResults[70], 4000);
  EXPECT_EQ(gCalcResults[150], 2000);
  EXPECT_EQ(gCalcResults[71], -500);
  EXPECT_EQ(gCalcResults[151], 0);
  EXPECT_EQ(gCalcFormulas[171], "0.000/10.000");
  EXPECT_EQ(gCalcResults[72], 9);
  r.SpdEnd[1] = "-31";
  // An end of -31 gives -3100, over 3000 in magnitude, so the call returns false; an unreadable
  // text faults.
  EXPECT_FALSE(MSIZCAL::CalcMotorSpeeds(3000));
  r.SpdEnd[1] = "x";
  EXPECT_THROW(MSIZCAL::CalcMotorSpeeds(3000), rt::RuntimeFault);
}

TEST_F(Travel, SettlingTime) {
  MechRecord& r = Use(0, 0);
  r.PatternKind = 0;
  r.RespLevel = 0;
  // Response level 0 takes three periods of 1/30, giving 0.1 in slot 3 with its formula in row 4.
  MSIZCAL::CalcSettlingTime(30);
  EXPECT_EQ(gCalcResults[3], 0.1);
  EXPECT_EQ(gCalcFormulas[4], "3 * 1/30");
  EXPECT_EQ(MSIZCAL::gFormulaStep, 4);

  r.RespLevel = 3;
  r.UserSettleTime = 0.05f;
  // Level 3 stores the user's float time widened as is, shows it rounded to 0.05, and writes
  // message 1288 as the formula.
  MSIZCAL::CalcSettlingTime(30);
  EXPECT_EQ(gCalcRaw[3], static_cast<double>(0.05f));
  EXPECT_EQ(gCalcResults[3], 0.05);
  EXPECT_EQ(gCalcFormulas[4], QTNMAIN::GetMsgText(1288));
  EXPECT_FALSE(gCalcFormulas[4].empty());

  r.PatternKind = 1;
  // A speed-segment pattern writes 0 and an empty formula.
  MSIZCAL::CalcSettlingTime(30);
  EXPECT_EQ(gCalcResults[3], 0);
  EXPECT_EQ(gCalcFormulas[4], "");

  r.PatternKind = 0;
  r.RespLevel = 1;
  EXPECT_THROW(MSIZCAL::CalcSettlingTime(0), rt::RuntimeFault);
}

}  // namespace

namespace {

class FormulaNumbers : public testing_support::LoadEnv {};

TEST_F(FormulaNumbers, ConvertedIntoTheRecordsUnitSystemWithoutBlanks) {
  Use(0, 0);
  // In system 0 the value is unchanged and the code sets the decimals: 1.235 and -1.500 with
  // three, 2 and 4194304 with none.
  EXPECT_EQ(MSIZCAL::FormatCalcValue(1.23456, "&H1000"), "1.235");
  EXPECT_EQ(MSIZCAL::FormatCalcValue(-1.5, "&HF006"), "-1.500");
  EXPECT_EQ(MSIZCAL::FormatCalcValue(2, "&HF000"), "2");
  EXPECT_EQ(MSIZCAL::FormatCalcValue(4194304, "&HF00E"), "4194304");
  Use(0, 2);
  // System 2 converts by the code: 1.5 becomes 1.106 and 254 becomes 10.000, while the "&H1000"
  // value stays 1.235.
  EXPECT_EQ(MSIZCAL::FormatCalcValue(1.5, "&HF006"), "1.106");  // N m in lbf ft
  EXPECT_EQ(MSIZCAL::FormatCalcValue(254, "&HF001"), "10.000");
  EXPECT_EQ(MSIZCAL::FormatCalcValue(1.23456, "&H1000"), "1.235");
}

}  // namespace
