// The regenerative power of a multi-axis unit and its option, held against
// the physics: the capacitors of the unit's DC bus take ½·C·(Vr² − Vbus²)
// of each operation's energy (Vbus² = 1.82·V² for a rectified AC supply, V²
// for a DC supply), and what a group of axes returns beyond that is burnt
// as often as its fastest axis repeats within the unit cycle.
#include "ui/select/multi_axis_regen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "runtime/number_text.h"

namespace {

using namespace uiselect;

// Builds a motor row from its rated output in kW and the percent of it that comes back. For
// example, 0.4 and 25 give the 0.25 · 400 W peak that the V5M tests expect.
MotorRecord Motor(const std::string& name, double kw, double regenPct, int16_t maxSpeed = 3000) {
  MotorRecord m;
  m.ModelName = name;
  m.RatedOutput = kw;
  m.RegenPercent = regenPct;
  m.MaxSpeed = maxSpeed;
  return m;
}

// Builds a drive unit whose option list is copied from index 0 and counted into OptionCount, so
// options must fit the Options array. The built-in resistor fields stay 0 unless given.
CombRecord Unit(const std::string& model, double capacitance, std::vector<std::string> options,
                int16_t builtin = 0, double builtinPower = 0, double builtinPeak = 0) {
  CombRecord u;
  u.Model = model;
  u.Capacitance = capacitance;
  u.BuiltinResistor = builtin;
  u.BuiltinPower = builtinPower;
  u.BuiltinPeak = builtinPeak;
  u.OptionCount = static_cast<int16_t>(options.size());
  for (std::size_t i = 0; i < options.size(); ++i) u.Options[i] = options[i];
  return u;
}

// Builds an option with its allowed power and peak power; the fourth field is always 0 here.
RegenOptionRecord Option(const std::string& name, double allowed, double peak) {
  return {name, allowed, peak, 0};
}

// Motor files by stem; every read is counted.
struct Files {
  // Rows handed back for a stem; a stem missing from both maps reads as code -2.
  std::map<std::string, std::vector<MotorRecord>> byStem;
  // Looked up before byStem, so a listed code wins even when rows exist for the stem.
  std::map<std::string, int16_t> codes;  // a failing read
  // Every file asked for, in order, failing reads included; tests clear it before a run to count
  // reads or check stems.
  std::vector<MotorFile> reads;
  // The source captures this, so it stays valid only while the Files object lives; each fixture's
  // Run calls it at once.
  MotorSource Source() {
    return [this](const MotorFile& f, std::vector<MotorRecord>& rows) -> int16_t {
      reads.push_back(f);
      if (auto c = codes.find(f.stem); c != codes.end()) return c->second;
      auto it = byStem.find(f.stem);
      if (it == byStem.end()) return -2;
      // The copy gets one default record appended after the real ones, but the returned count
      // covers only the real rows: RWZLA3 yields three records and returns 2.
      rows = it->second;
      rows.emplace_back();
      return static_cast<int16_t>(it->second.size());
    };
  }
};

// Fields in window order: motor, unit, energy, peak, cycle and group, all as typed text, so tests
// can feed bad text.
AxisRow Row(const std::string& motor, const std::string& unit, const std::string& e,
            const std::string& peak, const std::string& cycle, const std::string& group) {
  return {motor, unit, e, peak, cycle, group};
}

// The capacitor energy of one axis by the physics of the bus.
double BusEnergy(double c, double vr, double v, bool ac) {
  // Worked example for 270 µF, 370 V and 230 V AC: 1.82 · 230² = 96278, 370² = 136900, and half of
  // 270e-6 · 40622 gives 5.48397 J.
  const double bus2 = ac ? 1.82 * v * v : v * v;
  return 0.5 * c * (vr * vr - bus2);
}

// Eight rows (lastRow 7) of the V5M line on a 230 V supply with a 370 V limit. The options go from
// smallest to largest allowed power.
class V5M : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::SetDecimalSeparator('.');
    files.byStem["RWZLA3"] = {Motor("RW-ZLA0403", 0.4, 25), Motor("RW-ZLA0203", 0.2, 30)};
    files.byStem["RWZLA2"] = {Motor("RW-ZLA7502", 7.5, 10)};
    in.line = AxisLine::V5M;
    in.limitVolt = 370;
    in.supplyVoltage = 230;
    in.lastRow = 7;
    in.options = {Option("QS-ZC30M", 100, 1000), Option("QS-ZC100M", 100, 1500),
                  Option("QS-ZC300M", 300, 3000)};
  }
  // Each call reads the current in and files, so a test may change either between runs.
  UnitRegenResult Run() { return CalculateUnitRegen(in, files.Source()); }
  Files files;
  UnitRegenInput in;
};

// Ec is BusEnergy(270e-6, 370, 230) = 5.48397, and PR = (10 − 5.48397) / 2 s = 2.258015. QS-ZC30M
// is the first option with more than 2.258 W allowed and more than 100 W peak.
TEST_F(V5M, OneAxisOfGroupOneGivesTheWorkedFigures) {
  in.rows[0] = Row("RW-ZLA0403", "QS-V5M-40A", "10.000", "100.0", "2.000", "1");
  const UnitRegenResult r = Run();
  ASSERT_EQ(r.stop, RegenStop::None);
  EXPECT_NEAR(r.Ec, 5.48397, 1e-12);
  EXPECT_NEAR(r.PR, 2.258015, 1e-12);
  EXPECT_EQ(r.powerText, "2.258");
  EXPECT_EQ(r.unitCycleText, "2.000");
  EXPECT_DOUBLE_EQ(r.T, 2);
  EXPECT_EQ(r.choice, RegenChoice::Option);
  EXPECT_EQ(r.optionName, "QS-ZC30M");
  EXPECT_EQ(r.message, 0);
  // The 400 W motor returns 25 % of its output at the full peak.
  EXPECT_NEAR(r.Pmax, 0.25 * 400 * 1.0, 1e-9);
}

// At 200 V the 270 µF axis takes 8.6535 J and the 990 µF axis 31.7295 J. Each 50 J group loses the
// whole 40.383 J, so PR = 2 · 9.617 = 19.234.
TEST_F(V5M, CapacitorsTakeTheBusEnergyOfEveryAxisAndTheLargeMotorsMore) {
  in.supplyVoltage = 200;
  in.rows[0] = Row("RW-ZLA0403", "QS-V5M-40A", "50.000", "0.0", "1.000", "1");
  in.rows[3] = Row("RW-ZLA7502", "QS-V5M-11KA", "50.000", "0.0", "1.000", "2");
  const UnitRegenResult r = Run();
  ASSERT_EQ(r.stop, RegenStop::None);
  const double small = BusEnergy(270e-6, 370, 200, true), large = BusEnergy(990e-6, 370, 200, true);
  EXPECT_NEAR(r.Ec, small + large, 1e-9);
  // Each group burns what it returns beyond the unit's capacitors, once a cycle.
  const double expected = 2 * (50 - (small + large));
  EXPECT_NEAR(r.PR, expected, 1e-9);
  // SumE is indexed by group number and holds each group's total energy.
  EXPECT_NEAR(r.SumE[1] + r.SumE[2], 100, 1e-12);
}

// The unit cycle T is the longest row cycle, 2 s; MaxR[0] = 2 / 1 s, the fastest axis. Two 270 µF
// axes take ec2 = 10.968 J.
TEST_F(V5M, AxesWithoutGroupAddToTheWorstGroup) {
  const double ec2 = 2 * BusEnergy(270e-6, 370, 230, true);
  // Group 0 only: every A is 0, PR = (SumE(0) − Ec) · MaxR(0) / T.
  in.rows[0] = Row("RW-ZLA0403", "QS-V5M-40A", "8.000", "0.0", "2.000", "0");
  in.rows[1] = Row("RW-ZLA0203", "QS-V5M-20A", "6.000", "0.0", "1.000", "0");
  UnitRegenResult r = Run();
  ASSERT_EQ(r.stop, RegenStop::None);
  EXPECT_DOUBLE_EQ(r.T, 2);
  EXPECT_DOUBLE_EQ(r.MaxR[0], 2);
  // (14 − 10.968) · 2 / 2 = 3.032 W.
  EXPECT_NEAR(r.PR, (14 - ec2) * 2 / 2, 1e-9);

  // Below the capacitors' share nothing is burnt: text 1151, message 3036.
  in.rows[0].Energy = "4.000";
  in.rows[1].Energy = "3.000";
  r = Run();
  // 7 J is below 10.968 J, so the power is zero, not negative.
  EXPECT_EQ(r.PR, 0);
  EXPECT_EQ(r.powerText, "0.000");
  EXPECT_EQ(r.choice, RegenChoice::NotNeeded);
  EXPECT_EQ(r.message, 3036);

  // With groups: the ungrouped axes join the worst group, not every group.
  in.rows[0] = Row("RW-ZLA0403", "QS-V5M-40A", "20.000", "0.0", "1.000", "1");
  in.rows[1] = Row("RW-ZLA0203", "QS-V5M-20A", "12.000", "0.0", "1.000", "2");
  in.rows[2] = Row("RW-ZLA0203", "QS-V5M-20A", "5.000", "0.0", "1.000", "0");
  const double ec3 = 3 * BusEnergy(270e-6, 370, 230, true);
  r = Run();
  // With ec3 = 16.452 J, group 1 gives 3.548 and group 2 nothing. Group 1 with the ungrouped 5 J
  // gives 8.548 as b, and the expected PR is their sum, 12.096.
  const double a = std::max(0.0, 20 - ec3) + std::max(0.0, 12 - ec3);
  const double b = std::max(0.0, 20 + 5 - ec3);
  EXPECT_NEAR(r.PR, a + b, 1e-9);
}

// T = 4 s from the slower axis; MaxR[3] = 4 / 1 s. The 20 J group less 10.968 J gives 9.032 W.
TEST_F(V5M, TheFastestAxisOfAGroupSetsHowOftenItsEnergyComes) {
  in.rows[0] = Row("RW-ZLA0403", "QS-V5M-40A", "10.000", "0.0", "1.000", "3");
  in.rows[1] = Row("RW-ZLA0403", "QS-V5M-40A", "10.000", "0.0", "4.000", "3");
  const UnitRegenResult r = Run();
  EXPECT_DOUBLE_EQ(r.T, 4);
  EXPECT_DOUBLE_EQ(r.MaxR[3], 4);
  const double ec = 2 * BusEnergy(270e-6, 370, 230, true);
  // The group's excess counts four times per unit cycle of 4 s: once a second.
  EXPECT_NEAR(r.PR, (20 - ec) * 4 / 4, 1e-9);
}

// Texts without decimals ("30", "0") are accepted. The cycle is shown rounded to 1.235, and the
// expected PR scales by 1.235 / 1.2345 before dividing by 1.2345.
TEST_F(V5M, TheUnitCycleShownIsTheOneTheRatiosUse) {
  in.rows[0] = Row("RW-ZLA0403", "QS-V5M-40A", "30", "0", "1.2345", "1");
  const UnitRegenResult r = Run();
  ASSERT_EQ(r.stop, RegenStop::None);
  EXPECT_EQ(r.unitCycleText, "1.235");
  const double ec = BusEnergy(270e-6, 370, 230, true);
  EXPECT_NEAR(r.PR, (30 - ec) * (1.235 / 1.2345) / 1.2345, 1e-12);
}

// pr is 2.258 from the worked row, whose peak power Pmax is 100 W.
TEST_F(V5M, OptionsAreTakenByStrictLimits) {
  in.rows[0] = Row("RW-ZLA0403", "QS-V5M-40A", "10.000", "100.0", "2.000", "1");
  const double pr = Run().PR;
  // Equal to the first option's allowed power: that option is skipped.
  in.options = {Option("A", pr, 1000), Option("B", pr * 2, 1000)};
  UnitRegenResult r = Run();
  // A is skipped because its allowed power equals pr and is not above it.
  EXPECT_EQ(r.optionName, "B");
  EXPECT_EQ(r.message, 0);
  // Allowed, but its peak power is not above the peak: the next that is.
  in.options = {Option("A", 1000, 100), Option("B", 1000, 100.5)};
  r = Run();
  EXPECT_EQ(r.optionName, "B");
  // A's 100 W peak equals Pmax, so B at 100.5 is taken, with message 3069.
  EXPECT_EQ(r.message, 3069);
  in.options = {Option("A", 1000, 100), Option("B", 1000, 50)};
  r = Run();
  EXPECT_EQ(r.choice, RegenChoice::NoFit);
  // Every option has enough power but none has more than 100 W peak: NoFit, 3070.
  EXPECT_EQ(r.message, 3070);
  in.options = {Option("A", 1, 10000)};
  r = Run();
  EXPECT_EQ(r.choice, RegenChoice::NoFit);
  // No option allows the power: NoFit, 3071.
  EXPECT_EQ(r.message, 3071);
}

// Row 0 is valid and row 1 empty, so the stop has to come from row 2 and report index 2 with no
// power text. No file read may have a '.' in its stem, even for the path-like name.
TEST_F(V5M, RowsThatCannotBeCalculatedStopWithTheirRow) {
  const struct {
    AxisRow row;
    RegenStop stop;
  } cases[] = {
      {Row("RW-ZLA0403", "U", "10", "0", "0.000", "1"), RegenStop::BadCycle},
      {Row("RW-ZLA0403", "U", "10", "0", "", "1"), RegenStop::BadCycle},
      {Row("RW-ZLA0403", "U", "10", "0", "1", "9"), RegenStop::BadGroup},
      {Row("RW-ZLA0403", "U", "10", "0", "1", "1.5"), RegenStop::BadGroup},
      {Row("RW-ZLA0403", "U", "10", "0", "1", "x"), RegenStop::BadGroup},
      {Row("RW-ZLA0403", "U", "-1", "0", "1", "1"), RegenStop::BadEnergy},
      {Row("RW-ZLA0403", "U", "10", "401", "1", "1"), RegenStop::BadPeak},
      // Not in its file, and a name whose file would lie outside the folder.
      {Row("RW-ZLA0993", "U", "10", "0", "1", "1"), RegenStop::NoMotorData},
      {Row("RW/../../A3", "U", "10", "0", "1", "1"), RegenStop::NoMotorData},
  };
  for (const auto& c : cases) {
    in.rows[0] = Row("RW-ZLA0403", "U", "10", "0", "1", "1");
    in.rows[2] = c.row;
    files.reads.clear();
    const UnitRegenResult r = Run();
    EXPECT_EQ(r.stop, c.stop) << c.row.Motor << " " << c.row.CycleTime << " " << c.row.Group;
    EXPECT_EQ(r.row, 2);
    EXPECT_TRUE(r.powerText.empty());
    for (const MotorFile& f : files.reads) EXPECT_EQ(f.stem.find('.'), std::string::npos);
  }
}

// Row 1's file fails with -3, yet both files are read before the error is reported.
TEST_F(V5M, AFileThatFailsIsReportedAfterEveryRowWasTried) {
  in.rows[0] = Row("RW-ZLA0403", "U", "10", "0", "1", "1");
  in.rows[1] = Row("RW-ZLA7502", "U", "10", "0", "1", "1");
  files.codes["RWZLA2"] = -3;
  UnitRegenResult r = Run();
  EXPECT_EQ(r.stop, RegenStop::FileError);
  EXPECT_EQ(r.fileCode, -3);
  EXPECT_EQ(files.reads.size(), 2u);
  // A read that returns 0 rows stops with NoRows, not FileError.
  files.codes["RWZLA2"] = 0;  // a file without rows
  r = Run();
  EXPECT_EQ(r.stop, RegenStop::NoRows);
  // Rows past the last visible one do not count.
  in.lastRow = 0;
  r = Run();
  EXPECT_EQ(r.stop, RegenStop::None);
  // No filled row remains, which also stops with NoRows.
  in.rows[0] = {};
  r = Run();
  EXPECT_EQ(r.stop, RegenStop::NoRows);
}

// V6W units each carry a built-in resistor rated 10 W with a 100 W peak. The linear motor's max
// speed is 2, and two rows count (lastRow 1).
class TwoAxis : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::SetDecimalSeparator('.');
    files.byStem["RWZL3"] = {Motor("RW-ZL0203", 0.2, 20), Motor("RW-ZL0403", 0.4, 20)};
    files.byStem["RWZL3F"] = {Motor("RW-ZL0103F", 0.1, 20)};
    files.byStem["RWZL3T"] = {Motor("RW-ZL0103T", 0.1, 20)};
    files.byStem["LMRG2"] = {Motor("LM-RGNS-100M", 100, 10, 2)};
    in.line = AxisLine::V6W;
    in.limitVolt = 370;
    in.supplyVoltage = 230;
    in.lastRow = 1;
    in.drvUnits = {Unit("QS-V6W-22B", 0.000414, {"QS-ZC32", "QS-ZC30"}, 1, 10, 100),
                   Unit("QS-V6W-44B", 0.000498, {"QS-ZC32", "QS-ZC30"}, 1, 10, 100),
                   Unit("QSV6W-L-11", 0.00027, {"QS-ZC32", "QS-ZC30"}, 1, 10, 100)};
    in.options = {Option("QS-ZC32", 30, 300), Option("QS-ZC30", 100, 1000),
                  Option("QS-ZC100", 100, 1500)};
  }
  UnitRegenResult Run() { return CalculateUnitRegen(in, files.Source()); }
  Files files;
  UnitRegenInput in;
};

TEST_F(TwoAxis, TheAxesShareOneUnitAndItsCapacitors) {
  in.rows[0] = Row("RW-ZL0203", "QS-V6W-22B", "30.000", "100.0", "1.000", "1");
  in.rows[1] = Row("RW-ZL0403", "QS-V6W-22B", "10.000", "100.0", "0.500", "1");
  const UnitRegenResult r = Run();
  ASSERT_EQ(r.stop, RegenStop::None);
  // One unit: its capacitors count once, not once per axis.
  const double ec = BusEnergy(0.000414, 370, 230, true);
  EXPECT_NEAR(r.Ec, ec, 1e-12);
  EXPECT_NEAR(r.PR, (40 - ec) * 2 / 1, 1e-9);
  EXPECT_NEAR(r.Pmax, 0.2 * 200 + 0.2 * 400, 1e-9);
  EXPECT_EQ(r.choice, RegenChoice::Option);
  EXPECT_EQ(r.optionName, "QS-ZC30");
}

// The rating is set equal to the computed power and peak, so the built-in resistor is taken on
// equality, not only above it.
TEST_F(TwoAxis, TheBuiltInResistorTakesWhatEqualsItsRating) {
  in.rows[0] = Row("RW-ZL0203", "QS-V6W-22B", "12.000", "10.0", "1.000", "1");
  const double pr = Run().PR;
  ASSERT_GT(pr, 0);
  in.drvUnits[0].BuiltinPower = pr;
  in.drvUnits[0].BuiltinPeak = Run().Pmax;
  UnitRegenResult r = Run();
  EXPECT_EQ(r.choice, RegenChoice::NotNeeded);
  EXPECT_EQ(r.message, 3036);
  // What the resistor takes is given with the result, to judge the power by.
  EXPECT_TRUE(r.builtin);
  EXPECT_DOUBLE_EQ(r.builtinPower, pr);
  EXPECT_DOUBLE_EQ(r.builtinPeak, r.Pmax);
  // An option of the unit's list that equals the power is taken too.
  in.drvUnits[0].BuiltinResistor = 0;
  in.options = {Option("QS-ZC32", pr, r.Pmax), Option("QS-ZC30", 100, 1000)};
  r = Run();
  EXPECT_EQ(r.optionName, "QS-ZC32");
  // Options outside the unit's list are never chosen.
  in.options = {Option("QS-ZC32", 0, 0), Option("QS-ZC30", 0, 0), Option("QS-ZC100", 1e6, 1e6)};
  r = Run();
  EXPECT_EQ(r.choice, RegenChoice::NoFit);
  EXPECT_EQ(r.message, 3071);
}

// On V8W, rows naming different units stop before any motor file is read.
TEST_F(TwoAxis, RowsOnDifferentUnitsStopAndAnEmptyRowBetweenPasses) {
  in.line = AxisLine::V8W;
  in.lastRow = 2;
  in.rows[0] = Row("RW-ZL0203", "QS-V6W-22B", "12.000", "10.0", "1.000", "1");
  in.rows[1] = Row("RW-ZL0403", "QS-V6W-44B", "12.000", "10.0", "1.000", "1");
  EXPECT_EQ(Run().stop, RegenStop::DifferentUnits);
  EXPECT_EQ(RegenStopText(RegenStop::DifferentUnits), 3117);
  EXPECT_TRUE(files.reads.empty());
  // Row 1 emptied and row 2 on the same unit as row 0: an empty row between filled ones does not
  // stop the run.
  in.rows[1] = {};
  in.rows[2] = Row("RW-ZL0403", "QS-V6W-22B", "12.000", "10.0", "1.000", "1");
  EXPECT_EQ(Run().stop, RegenStop::None);
}

// The first unit, 22B, has no resistor, yet the result is NotNeeded with 498 µF, so the unit comes
// from filled row 1 (44B).
TEST_F(TwoAxis, TheUnitOfTheFilledRowsDecidesWhenRowZeroIsEmpty) {
  in.drvUnits[0].BuiltinResistor = 0;  // the file's first unit takes nothing
  in.rows[1] = Row("RW-ZL0403", "QS-V6W-44B", "12.000", "10.0", "1.000", "1");
  const UnitRegenResult r = Run();
  EXPECT_EQ(r.choice, RegenChoice::NotNeeded) << r.PR;
  EXPECT_NEAR(r.Ec, BusEnergy(0.000498, 370, 230, true), 1e-12);
}

// supplySel picks the F or T motor file. A DC bus takes V², for example 0.5 · 414e-6 · (66² − 48²)
// = 0.4248 J, leaving PR = 0.575 W at T = 1 s.
TEST_F(TwoAxis, TheDcBusTakesTheEnergyBetweenItsSupplyAndItsLimit) {
  in.dcModel = true;
  in.drvUnits = {Unit("QS-V6W-0202KR4", 0.000414, {"QS-ZC32"})};
  for (const auto& [sel, vr, v, motor] : {std::tuple{int16_t{1}, 66.0, 48.0, "RW-ZL0103F"},
                                          std::tuple{int16_t{0}, 46.0, 24.0, "RW-ZL0103T"},
                                          std::tuple{int16_t{0}, 46.0, 27.0, "RW-ZL0103T"}}) {
    in.supplySel = sel;
    in.limitVolt = vr;
    in.supplyVoltage = v;
    in.rows[0] = Row(motor, "QS-V6W-0202KR4", "1.000", "0.0", "1.000", "1");
    files.reads.clear();
    const UnitRegenResult r = Run();
    ASSERT_EQ(r.stop, RegenStop::None) << motor;
    EXPECT_EQ(files.reads.at(0).stem, sel == 1 ? "RWZL3F" : "RWZL3T");
    const double ec = BusEnergy(0.000414, vr, v, false);
    EXPECT_NEAR(r.Ec, ec, 1e-12);
    EXPECT_NEAR(r.PR, 1 - ec, 1e-12);
  }
}

// The expected peak 2 · 100 · 0.10 · 0.5 = 10 multiplies the motor's max speed 2, output 100, 10
// %, and the row's 50 % peak.
TEST_F(TwoAxis, ALinearAxisReturnsItsThrustPowerAtSpeed) {
  in.rows[0] = Row("LM-RGNS-100M", "QSV6W-L-11", "5.000", "50.0", "1.000", "1");
  const UnitRegenResult r = Run();
  ASSERT_EQ(r.stop, RegenStop::None);
  EXPECT_EQ(files.reads.at(0).mechKind, 11);
  EXPECT_NEAR(r.Pmax, 2 * 100 * 0.10 * 0.5, 1e-12);
  EXPECT_NEAR(r.Ec, BusEnergy(0.00027, 370, 230, true), 1e-12);
}

// V5M files report kind -1, rotary files 0 and linear files 11. Stem and kind are checked only
// when the name maps to a file; unknown suffixes, path-like, spaced or empty names give ok false.
TEST(MotorFiles, EachLineNamesItsMotorFile) {
  const struct {
    AxisLine line;
    bool dc;
    int16_t sel;
    const char* motor;
    bool ok;
    const char* stem;
    int16_t kind;
  } cases[] = {
      {AxisLine::V5M, false, 1, "RW-ZLA0053", true, "RWZLA3", -1},
      {AxisLine::V5M, false, 1, "RW-ZLA7502", true, "RWZLA2", -1},
      {AxisLine::V6W, false, 1, "RW-ZL0053", true, "RWZL3", 0},
      {AxisLine::V8W, true, 1, "RW-ZL0053F", true, "RWZL3F", 0},
      {AxisLine::V6W, true, 0, "RW-ZL0053T", true, "RWZL3T", 0},
      {AxisLine::V8W, false, 1, "DQ-NGW004E30", true, "DQNGW3", 0},
      {AxisLine::V8W, false, 1, "DQ-NLRS012E10", true, "DQNLRS1", 0},
      {AxisLine::V6W, false, 1, "LM-RGNS-100M", true, "LMRG2", 11},
      {AxisLine::V6W, false, 1, "LM-RGNS-100P", true, "LMRG3", 11},
      {AxisLine::V6W, false, 1, "LM-RGNS-100X", false, "", -1},
      {AxisLine::V5M, false, 1, "..\\..\\x", false, "", -1},
      {AxisLine::V6W, false, 1, "a b/c", false, "", -1},
      {AxisLine::V5M, false, 1, "", false, "", -1},
  };
  for (const auto& c : cases) {
    const MotorFile f = MotorFileOf(c.line, c.dc, c.sel, c.motor);
    EXPECT_EQ(f.ok, c.ok) << c.motor;
    if (c.ok) {
      EXPECT_EQ(f.stem, c.stem) << c.motor;
      EXPECT_EQ(f.mechKind, c.kind) << c.motor;
    }
  }
}

}  // namespace
