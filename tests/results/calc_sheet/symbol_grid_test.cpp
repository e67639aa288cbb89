// The symbol grid of the calculation-sheet window on the shipped symbol
// tables, with the calculation arrays set by hand, and on small tables
// written by the tests where a case needs them.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "calc/runs/run_calculation.h"
#include "calc/state/calc_context.h"
#include "data/catalog_globals.h"
#include "data/code_tables.h"
#include "data/mech_set.h"
#include "data/setup_state.h"
#include "data/tool_tables.h"
#include "results/calc_sheet/symbol_grid.h"
#include "results/calc_sheet/symbol_tables.h"
#include "support/temp_dir.h"
#include "support/units_env.h"

namespace {

using calc_sheet::MemoryGrid;
using Cells = std::array<std::string, 4>;

// A grid that remembers every row count it was given.
class RowCountLog final : public controls::GridPort {
 public:
  // Each override passes straight through to the inner MemoryGrid, so the fill sees an ordinary
  // memory grid; only SetRows does anything more.
  void SetCols(int32_t cols) override { grid.SetCols(cols); }
  int32_t Cols() const override { return grid.Cols(); }
  // Each row total is logged before it is forwarded, so counts keeps every resize in call order,
  // including a final shrink; GrowsByTenRowsAndEndsAtItsRows compares it with {10, 20, 30, 26}.
  void SetRows(int32_t rows) override {
    counts.push_back(rows);
    grid.SetRows(rows);
  }
  int32_t Rows() const override { return grid.Rows(); }
  void SetColWidth(int32_t col, int32_t twips) override { grid.SetColWidth(col, twips); }
  void SetColAlignment(int32_t col, Align align) override { grid.SetColAlignment(col, align); }
  void SetTextMatrix(int32_t row, int32_t col, const std::string& text) override {
    grid.SetTextMatrix(row, col, text);
  }
  std::string TextMatrix(int32_t row, int32_t col) const override {
    return grid.TextMatrix(row, col);
  }
  // Holds the cells the fill writes; tests read text back from here once the fill has returned.
  MemoryGrid grid;
  std::vector<int32_t> counts;
};

// Gives each test a units environment, cleared calculation arrays and the shipped option symbol
// table; TearDown resets every global the tests below assign, so a case's amplifier, multi-axis or
// option setting never reaches the next test.
class SymbolGrid : public testing_support::UnitsEnv {
 protected:
  void SetUp() override {
    UnitsEnv::SetUp();
    MSIZCAL::ClearCalcResults();
    // The option items are copied before the shipped table is read over them, so TearDown can
    // restore them after tests that assign gOptionItems directly.
    savedOptions_ = QTNMAIN::gOptionItems;
    // A read result below 1 fails the set-up before any test body runs.
    ASSERT_GE(FileCtrls::ReadOptionSymbolTable(QTNMAIN::gDataDir + "PRISYMOPE.PDT",
                                               QTNMAIN::gOptionItems),
              1);
  }
  void TearDown() override {
    QTNMAIN::gOptionItems = savedOptions_;
    // The amplifier table, amplifier series and multi-axis flags are read by the fill; clearing
    // them keeps CurrentRowsByFlagAndCurrentOver and the multi-axis test independent of test
    // order.
    QTNMAIN::gAmpCompTable.fill({});
    QTNMAIN::gAmpSeries = AmpSeriesRecord{};
    QTNMAIN::gMultiAxisV5M.fill(0);
    QTNMAIN::gMultiAxisV6W.fill(0);
    QTNMAIN::gMultiAxisV8W.fill(0);
    MSIZCAL::ClearCalcResults();
    UnitsEnv::TearDown();
  }

  // The grid is built fresh on each call, so every fill starts from zero rows; the outcome is
  // copied out only when a pointer is given.
  MemoryGrid Fill(calc_sheet::SymbolGridOutcome* outcome = nullptr) {
    MemoryGrid grid;
    const calc_sheet::SymbolGridOutcome o = calc_sheet::FillSymbolGrid(grid);
    if (outcome) *outcome = o;
    return grid;
  }

  // Row 0 holds the headings, so the search starts at row 1 and the first exact match of the
  // symbol cell wins; a marker is part of the symbol, so "g" and "*g" are different rows.
  static std::optional<Cells> RowOf(const MemoryGrid& g, const std::string& symbol) {
    for (int r = 1; r < g.Rows(); ++r)
      if (g.TextMatrix(r, 0) == symbol)
        return Cells{g.TextMatrix(r, 0), g.TextMatrix(r, 1), g.TextMatrix(r, 2),
                     g.TextMatrix(r, 3)};
    return std::nullopt;
  }
  static std::vector<std::string> Symbols(const MemoryGrid& g) {
    std::vector<std::string> s;
    for (int r = 1; r < g.Rows(); ++r) s.push_back(g.TextMatrix(r, 0));
    return s;
  }
  // Looked up through the language manager, so the expectations follow whatever language files are
  // loaded.
  std::string NotShown() const { return manager->Langs(1227); }

  // A data folder with the language files, for tables written by the test.
  std::string Folder() {
    // The language files are copied into the temporary folder and gDataDir is pointed at it, so
    // the fill reads tables the test writes while messages still resolve; overwrite lets a loop
    // call this once per case.
    for (const char* f : {"MAINFRM.CHR", "SUBFRM.CHR", "MESGCHR.CHR", "ERRMESG.CHR"})
      std::filesystem::copy_file(std::string(KALVE_SYSDATA) + "/" + f, dir.Path() + f,
                                 std::filesystem::copy_options::overwrite_existing);
    QTNMAIN::gDataDir = dir.Path();
    return dir.Path();
  }

  testing_support::TempDir dir;

 private:
  std::vector<OptionItemRow> savedOptions_;
};

TEST_F(SymbolGrid, HeadingsWidthsAndAlignments) {
  Use(0, 0);
  const MemoryGrid g = Fill();
  EXPECT_EQ(g.TextMatrix(0, 0), manager->Langs(1362));
  EXPECT_EQ(g.TextMatrix(0, 1), manager->Langs(1368));
  EXPECT_EQ(g.TextMatrix(0, 2), manager->Langs(1369));
  EXPECT_EQ(g.TextMatrix(0, 3), manager->Langs(1522));
  using A = controls::GridPort::Align;
  // Column widths in twips, as SetColWidth takes them.
  const int widths[] = {1000, 6000, 2000, 1000};
  const A aligns[] = {A::RightCenter, A::LeftCenter, A::RightCenter, A::LeftCenter};
  for (int c = 0; c < 4; ++c) {
    EXPECT_EQ(g.ColWidth(c), widths[c]);
    EXPECT_EQ(g.ColAlignment(c), aligns[c]);
  }
}

TEST_F(SymbolGrid, EachKindReadsItsResultTable) {
  struct Case {
    int kind;
    const char* table;
    const char* symbol;  // a row only that table has
  };
  // Each symbol is found in only one of the three result tables, so finding it and none of the
  // other two shows which table the kind read.
  for (const Case& c : {Case{0, "prisymC.pdt", "*JM"}, Case{3, "prisymC.pdt", "*JM"},
                        Case{10, "prisymC.pdt", "*JM"}, Case{8, "prisymM.pdt", "*Dr"},
                        Case{9, "prisymM.pdt", "*Dr"}, Case{11, "prisymL.pdt", "*FR"}}) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(calc_sheet::ResultSymbolTableName(c.kind), c.table);
    Use(static_cast<int16_t>(c.kind), 0);
    calc_sheet::SymbolGridOutcome outcome;
    const MemoryGrid g = Fill(&outcome);
    EXPECT_TRUE(outcome.complete) << outcome.file << " " << outcome.line << " " << outcome.reason;
    EXPECT_TRUE(RowOf(g, c.symbol).has_value());
    for (const char* other : {"*JM", "*Dr", "*FR"})
      if (std::string(other) != c.symbol) {
        EXPECT_FALSE(RowOf(g, other).has_value()) << other;
      }
    // The parameter block comes first: one row per parameter of the kind.
    int params = 0;
    while (params < 22 && QTNMAIN::MechSetOf(c.kind, params).Slot != 0) ++params;
    // Parameters fill rows 1 to params, so row params has no "*" and row params + 1, the first
    // result, starts with one; with 13 parameters, row 13 is the last parameter and row 14 the
    // first result.
    EXPECT_EQ(g.TextMatrix(params, 0).rfind('*', 0), std::string::npos);
    EXPECT_EQ(g.TextMatrix(params + 1, 0).rfind('*', 0), 0u);
  }
}

TEST_F(SymbolGrid, GravityRowWithoutMarkerAndNotInInch) {
  // Systems 0 and 1 show gravity as 9.800 m/s²; system 2 has no gravity row, with or without the
  // marker.
  for (int16_t system : {0, 1, 2}) {
    SCOPED_TRACE(system);
    Use(0, system);
    const MemoryGrid g = Fill();
    const auto row = RowOf(g, "g");
    if (system == 2) {
      EXPECT_FALSE(row.has_value());
      EXPECT_FALSE(RowOf(g, "*g").has_value());
    } else {
      ASSERT_TRUE(row.has_value());
      EXPECT_EQ((*row)[2], "9.800");
      EXPECT_EQ((*row)[3], "m/s²");
    }
  }
}

// The gear head's ratio as the run worked with it; "---" for a gear head
// whose entry gives no ratio; n/a where the axis has no gear head (the item
// does not apply) and where no completed run reached it.
TEST_F(SymbolGrid, GearRatioRow) {
  struct Case {
    int16_t gearCode;
    const char* ratio;
    bool completed;  // a run that completed, else one that fell short
    std::string shown;
  };
  // With gear code 0 the row is n/a whatever the ratio or run; code 1 keeps a fraction as written
  // and gives a plain number three decimals; code 0x0102 with no ratio shows "---" only after a
  // completed run.
  for (const Case& c :
       {Case{0, "1.000", false, NotShown()}, Case{0, "1.000", true, NotShown()},
        Case{1, "1/10", false, "1/10"}, Case{1, "5", false, "5.000"}, Case{0x0102, "", true, "---"},
        Case{0x0102, "", false, NotShown()}, Case{0, "", true, NotShown()}}) {
    SCOPED_TRACE(c.ratio);
    MechRecord& r = Use(0, 0);
    r.GearCode = c.gearCode;
    // Completion and the error flag are set together so the fill sees either a finished run or one
    // that fell short.
    MSIZCAL::gCalcDone = c.completed ? 1 : 0;
    MSIZCAL::gCalcError = 0;
    MSIZCAL::gGearRatioText = c.ratio;
    const auto row = RowOf(Fill(), "*iG");
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ((*row)[2], c.shown);
    EXPECT_EQ((*row)[3], "");
  }
}

TEST_F(SymbolGrid, ResultsConvertedAndNotComputed) {
  Use(0, 1);
  // In system 1 the torque shows in kgf·cm: 1.27 / 0.0980665 = 12.950; the inertia, 0.25, shows as
  // 1.000 kgf·cm², four times the value.
  MSIZCAL::gCalcResults[61] = 1.27;   // rated torque, N·m
  MSIZCAL::gCalcResults[27] = 0.25;   // rotor inertia, kg·cm²
  MSIZCAL::gCalcResults[56] = 99999;  // no loop gain at the user's settling time
  const MemoryGrid g = Fill();
  EXPECT_EQ(RowOf(g, "*TR"), (Cells{"*TR", "Rated torque of the motor", "12.950", "kgf·cm"}));
  // Inertia symbols take the gravitational form.
  EXPECT_EQ(RowOf(g, "*GD2M"), (Cells{"*GD2M", "Rotor inertia of the motor", "1.000", "kgf·cm²"}));
  EXPECT_EQ(RowOf(g, "*Kp"),
            (Cells{"*Kp", "Position loop gain of the response level (1/s)", NotShown(), ""}));
}

// Fault mended: after a failed run every result at 0 printed "n/a", also
// one the run reached that is 0. Only what the run never reached is n/a.
TEST_F(SymbolGrid, AFailedRunShowsNaOnlyForWhatItNeverReached) {
  Use(0, 0);
  MSIZCAL::gCalcDone = 0;
  // The body runs inside RunCalculation, so the values it writes count as the run's own and the
  // error it sets makes ResultsFellShort true.
  ASSERT_TRUE(MSIZCAL::RunCalculation(MSIZCAL::RunMode::Automatic, nullptr, {}, [] {
    MSIZCAL::ClearCalcResults();
    MSIZCAL::gCalcResults[27] = 0.25;  // the rotor inertia
    MSIZCAL::gCalcResults[57] = 0;     // the gear head's inertia: the load has none
    MSIZCAL::gCalcError = 1;           // and then a check failed
  }));
  ASSERT_TRUE(MSIZCAL::ResultsFellShort());
  const MemoryGrid g = Fill();
  // Results the body wrote keep their value and unit, even 0.000; results it never wrote show n/a
  // with an empty unit cell.
  EXPECT_EQ(RowOf(g, "*JM")->at(2), "0.250");
  EXPECT_EQ(RowOf(g, "*JGH")->at(2), "0.000");
  EXPECT_EQ(RowOf(g, "*JGH")->at(3), "kg·cm²");
  for (const char* never : {"*JBr", "*TR", "*Tp", "*PR"}) {
    EXPECT_EQ(RowOf(g, never)->at(2), NotShown()) << never;
    EXPECT_EQ(RowOf(g, never)->at(3), "") << never;
  }
  // Values set by hand outside a run are no run's: 0 is n/a as before.
  MSIZCAL::ClearCalcResults();
  MSIZCAL::gCalcError = 1;
  MSIZCAL::gCalcResults[57] = 0;
  EXPECT_EQ(RowOf(Fill(), "*JGH")->at(2), NotShown());
}

TEST_F(SymbolGrid, CurrentRowsByFlagAndCurrentOver) {
  struct Case {
    int16_t flag;
    int16_t over;
    bool shown;
  };
  // Series 7 matches the MemCode of row 3, so the fill takes the current rows' Flag from row 3.
  QTNMAIN::gAmpSeries.Id = 7;
  QTNMAIN::gAmpCompTable[3].MemCode = 7;
  // Only Flag 1 together with gCurrentOver -1 shows the rated and rms currents; either one alone
  // gives n/a, and the rms unit cell is then empty too.
  for (const Case& c : {Case{0, -1, false}, Case{1, 0, false}, Case{1, -1, true}}) {
    SCOPED_TRACE(testing::Message() << c.flag << "/" << c.over);
    Use(0, 0);
    QTNMAIN::gAmpCompTable[3].Flag = c.flag;
    MSIZCAL::gCurrentOver = c.over;
    MSIZCAL::gCalcResults[435] = 2.5;
    MSIZCAL::gCalcResults[720] = 1.75;
    const MemoryGrid g = Fill();
    const auto rated = RowOf(g, "*IR");
    const auto rms = RowOf(g, "**Irms");
    ASSERT_TRUE(rated && rms);
    EXPECT_EQ((*rated)[2], c.shown ? "2.500" : NotShown());
    EXPECT_EQ((*rms)[2], c.shown ? "1.750" : NotShown());
    EXPECT_EQ((*rms)[3], c.shown ? "A" : "");
  }
}

TEST_F(SymbolGrid, MultiAxisLineDropsTheRegenerativeRowsOfTheAmplifier) {
  for (int16_t multi : {0, -1}) {
    Use(0, 0);
    // A multi-axis flag of -1 on kind 0 removes the *tp, *Ec and *PA rows; *PR is shown in both
    // cases.
    QTNMAIN::gMultiAxisV6W[0] = multi;
    const MemoryGrid g = Fill();
    for (const char* s : {"*tp", "*Ec", "*PA"}) EXPECT_EQ(RowOf(g, s).has_value(), multi == 0) << s;
    EXPECT_TRUE(RowOf(g, "*PR").has_value());
  }
}

TEST_F(SymbolGrid, TransmissionHidesTheReductionSlots) {
  // Kind 0: slot 4 is parameter 9 (i), slot 5 parameter 10 (JG), slot 6
  // parameter 11 (JC).
  struct Case {
    int16_t transmission;
    bool ratio, gear, coupling;  // shown with a value
  };
  // Transmission 0 shows all three slots, 1 hides the ratio and the gear inertia, and 2 hides only
  // the coupling inertia.
  for (const Case& c :
       {Case{0, true, true, true}, Case{1, false, false, true}, Case{2, true, true, false}}) {
    SCOPED_TRACE(c.transmission);
    MechRecord& r = Use(0, 0);
    r.Transmission = c.transmission;
    r.ParamText[9] = "1/5";
    // Indexes 4 and 5 are the slot numbers named above; each parameter's grid row is its parameter
    // number plus 1, past the heading.
    MSIZCAL::gCalcInputs[4] = 0.5;  // JG
    MSIZCAL::gCalcInputs[5] = 1.5;  // JC
    const MemoryGrid g = Fill();
    EXPECT_EQ(g.TextMatrix(10, 0), "i");
    EXPECT_EQ(g.TextMatrix(10, 2), c.ratio ? "1/5" : NotShown());
    EXPECT_EQ(g.TextMatrix(11, 0), "JG");
    EXPECT_EQ(g.TextMatrix(11, 2), c.gear ? "0.500" : NotShown());
    EXPECT_EQ(g.TextMatrix(11, 3), c.gear ? "kg·cm²" : "");
    EXPECT_EQ(g.TextMatrix(12, 2), c.coupling ? "1.500" : NotShown());
  }
  // A plain ratio is shown as a number.
  MechRecord& r = Use(0, 0);
  r.ParamText[9] = "4";
  EXPECT_EQ(Fill().TextMatrix(10, 2), "4.000");
}

TEST_F(SymbolGrid, ParameterValuesInTheRecordsUnitSystem) {
  MechRecord& r = Use(0, 2);
  // In system 2, 45.359 kg shows as 100.000 lb (45.359 / 0.45359237) and 25.4 mm shows as 1.000
  // in.
  MSIZCAL::gCalcInputs[0] = 45.359;  // W, kg
  MSIZCAL::gCalcInputs[7] = 25.4;    // PB, mm
  r.ParamText[9] = "1/2";
  const MemoryGrid g = Fill();
  EXPECT_EQ(RowOf(g, "W"), (Cells{"W", "Load mass", "100.000", "lb"}));
  EXPECT_EQ(RowOf(g, "PB"), (Cells{"PB", "Ball screw lead", "1.000", "in"}));
  // The gear inertia takes its WK² symbol in the inch system.
  EXPECT_TRUE(RowOf(g, "WK2G").has_value());
}

TEST_F(SymbolGrid, GrowsByTenRowsAndEndsAtItsRows) {
  // 13 parameters and 12 results: 25 data rows.
  const std::string folder = Folder();
  std::string results;
  // Each line gives a quoted symbol, a meaning and a unit code, then the result index, here 100 to
  // 111.
  for (int k = 0; k < 12; ++k)
    results +=
        "\"R" + std::to_string(k) + "\",\"Result\",\"&HF006\"," + std::to_string(100 + k) + "\r\n";
  dir.Write("prisymC.pdt", results);
  std::filesystem::copy_file(std::string(KALVE_SYSDATA) + "/prisym1.pdt", folder + "prisym1.pdt");
  // With no option items, only the 13 parameters and 12 results count: 25 data rows plus the
  // heading make 26, reached by growing to 10, 20 and 30, then cutting back; *R11 lands in row 25
  // with the marker added.
  QTNMAIN::gOptionItems.clear();
  Use(0, 0);
  RowCountLog log;
  EXPECT_TRUE(calc_sheet::FillSymbolGrid(log).complete);
  EXPECT_EQ(log.counts, (std::vector<int32_t>{10, 20, 30, 26}));
  EXPECT_EQ(log.grid.TextMatrix(25, 0), "*R11");
}

TEST_F(SymbolGrid, OptionItemsByTheirFlagAndThePattern) {
  struct Case {
    int16_t flag;
    int16_t pattern;
    bool shown;
  };
  OptionItemRow item;
  item.Symbol = "tc";
  item.Meaning = "Cycle time";
  item.Value = "15";
  item.UnitCode = "&H0003";
  // Flag 1 shows the item only on pattern 0, flag 2 only on pattern 1, flag 3 on both and flag 0
  // on neither.
  const std::vector<Case> cases = {{1, 0, true}, {1, 1, false}, {2, 0, false}, {2, 1, true},
                                   {3, 0, true}, {3, 1, true},  {0, 0, false}, {0, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.flag << "/" << c.pattern);
    MechRecord& r = Use(0, 0);
    r.PatternKind = c.pattern;
    item.PrintFlags.fill(0);
    item.PrintFlags[0] = c.flag;
    QTNMAIN::gOptionItems = {item};
    // The row shows 1.250, the input at index 15, rather than the item's text "15", in the unit of
    // code &H0003.
    MSIZCAL::gCalcInputs[15] = 1.25;
    const auto row = RowOf(Fill(), "tc");
    EXPECT_EQ(row.has_value(), c.shown);
    if (row) {
      EXPECT_EQ(*row, (Cells{"tc", "Cycle time", "1.250", "s"}));
    }
  }
}

TEST_F(SymbolGrid, OptionItemUnitsAndLiteralValues) {
  OptionItemRow item;
  item.Symbol = "Mode";
  item.Meaning = "Control mode";
  item.Value = "Positioning pattern";
  item.UnitCode = "&H0008";  // category 8, taken as 9 by the rotary table
  item.UnitRow = 1;
  item.PrintFlags.fill(3);
  QTNMAIN::gOptionItems = {item};
  Use(0, 0);
  // A non-numeric value is shown as written; on kind 0 the unit comes from gUnitNames[0][8][1],
  // and on kind 4 from gUnitNames[0][9][0].
  EXPECT_EQ(RowOf(Fill(), "Mode"),
            (Cells{"Mode", "Control mode", "Positioning pattern", QTNMAIN::gUnitNames[0][8][1]}));
  Use(4, 0);
  EXPECT_EQ((*RowOf(Fill(), "Mode"))[3], QTNMAIN::gUnitNames[0][9][0]);
}

TEST_F(SymbolGrid, AMissingOrDamagedTableIsNamedAndTheRowsReadStay) {
  struct Case {
    const char* name;
    const char* file;  // written by the test ("" removes it)
    std::string content;
    int rowsFilled;  // data rows written before the failure
    std::string message;
  };
  // Each message is built from the prefix, the table name, a text and, for a bad line, its number
  // with a period.
  const std::string sub = manager->Langs(1556);
  std::string params;
  for (int n = 0; n < 13; ++n)
    params += "\"P" + std::to_string(n) + "\",\"Parameter\",\"&H0002\"\r\n";
  const std::vector<Case> cases = {
      {"missing input table", "prisym1.pdt", "", 0, sub + " prisym1.pdt " + manager->Langs(1540)},
      {"damaged result line", "prisymC.pdt",
       "\"A\",\"a\",\"&HF006\",61\r\n\"B\",\"b\",\"&HF006\",60\r\n\"C\",\"c\",\"&HF006\",x\r\n", 15,
       sub + " prisymC.pdt " + manager->Langs(1557) + " 3."},
      {"extra item", "prisymC.pdt", "\"A\",\"a\",\"&HF006\",61,5\r\n", 13,
       sub + " prisymC.pdt " + manager->Langs(1557) + " 1."},
      {"index out of range", "prisymC.pdt",
       "\"A\",\"a\",\"&HF006\",61\r\n\"B\",\"b\",\"&HF006\",757\r\n", 14,
       sub + " prisymC.pdt " + manager->Langs(1557) + " 2."},
      {"line beyond the parameters", "prisym1.pdt", params + "\"X\",\"Extra\",\"&H0002\"\r\n", 13,
       sub + " prisym1.pdt " + manager->Langs(1557) + " 14."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string folder = Folder();
    for (const char* f : {"prisym1.pdt", "prisymC.pdt"})
      std::filesystem::copy_file(std::string(KALVE_SYSDATA) + "/" + f, folder + f,
                                 std::filesystem::copy_options::overwrite_existing);
    // Empty content stands for a missing table, so the file is removed instead of written.
    if (c.content.empty())
      std::filesystem::remove(folder + c.file);
    else
      dir.Write(c.file, c.content);
    Use(0, 0);
    calc_sheet::SymbolGridOutcome outcome;
    const MemoryGrid g = Fill(&outcome);
    EXPECT_FALSE(outcome.complete);
    EXPECT_EQ(outcome.Message(), c.message);
    // Every row read before the failure keeps its symbol, and the row after them stays empty.
    for (int r = 1; r <= c.rowsFilled; ++r) EXPECT_NE(g.TextMatrix(r, 0), "") << r;
    EXPECT_EQ(g.TextMatrix(c.rowsFilled + 1, 0), "");
    // The grid keeps the rows it had grown to.
    EXPECT_EQ(g.Rows() % 10, 0);
  }
}

TEST_F(SymbolGrid, ShippedTablesCoverEveryParameterOfEveryKind) {
  // Each shipped input table must read in full with one row per parameter of the kind, counted up
  // to the first slot of 0 or 22, each row carrying that parameter's unit code.
  for (int kind = 0; kind <= 11; ++kind) {
    SCOPED_TRACE(kind);
    std::vector<PrintLayoutRow> rows;
    ASSERT_TRUE(calc_sheet::ReadPrintSymbolTable(
                    QTNMAIN::gDataDir + calc_sheet::InputSymbolTableName(kind), false, rows)
                    .Complete());
    int params = 0;
    while (params < 22 && QTNMAIN::MechSetOf(kind, params).Slot != 0) ++params;
    ASSERT_EQ(static_cast<int>(rows.size()), params);
    for (int n = 0; n < params; ++n)
      EXPECT_EQ(rows[static_cast<std::size_t>(n)].UnitCode, QTNMAIN::MechSetOf(kind, n).UnitCode);
  }
}

}  // namespace
