// The shipped layouts against the shipped machines: every default machine is
// run in each unit system and its sheet is walked beside the calculation
// arrays, so that a layout naming an index the run does not write, or a run
// writing a formula no layout shows, is caught.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/code_tables.h"
#include "data/mech_set.h"
#include "results/calc_sheet/calc_sheet_line.h"
#include "results/calc_sheet/calc_sheet_window.h"
#include "results/calc_sheet/sheet_export.h"
#include "results/calc_sheet/shipped_sheet_env.h"
#include "runtime/item_stream.h"
#include "runtime/text.h"
#include "services/units_master.h"
#include "support/formula_eval.h"

namespace {

using calc_sheet::CalcSheetLine;

struct LayoutChecks {
  std::map<std::pair<std::string, int>, std::string> optional;  // (file, record) -> flags
  std::map<int, std::set<int>> unshown;                         // kind -> formula indexes
};

// The list the layout generator writes beside the layouts.
const LayoutChecks& Checks() {
  static const LayoutChecks checks = [] {
    LayoutChecks c;
    std::ifstream in(std::string(KALVE_FIXTURES) + "/calc_sheet/layout_checks.txt");
    EXPECT_TRUE(in.good());
    for (std::string line; std::getline(in, line);) {
      if (line.empty() || line[0] == '#') continue;
      std::vector<std::string> f;
      std::stringstream s(line);
      for (std::string part; std::getline(s, part, ',');) f.push_back(part);
      if (f[0] == "optional") c.optional[{f[1], std::stoi(f[2])}] = f[3];
      if (f[0] == "unshown") c.unshown[std::stoi(f[1])].insert(std::stoi(f[2]));
    }
    return c;
  }();
  return checks;
}

std::vector<CalcSheetLine> ReadLayout(const std::string& file) {
  std::ifstream in(std::string(KALVE_SYSDATA) + "/" + file, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  rt::ItemReader r(all.str());
  std::vector<CalcSheetLine> lines;
  while (!r.AtEnd()) {
    CalcSheetLine l;
    EXPECT_TRUE(r.ReadString(l.Label) && r.ReadString(l.FormulaText) && r.ReadI16(l.ResultIndex) &&
                r.ReadString(l.QuantityCode) && r.ReadI16(l.FormulaNo) && r.ReadI16(l.Step) &&
                r.ReadI16(l.ResultBase) && r.ReadI16(l.FormulaBase))
        << file;
    lines.push_back(l);
  }
  return lines;
}

const std::string& F(int i) {
  return MSIZCAL::gCalcFormulas[static_cast<std::size_t>(i)];
}
double R(int i) {
  return MSIZCAL::gCalcResults[static_cast<std::size_t>(i)];
}
double I(int i) {
  return MSIZCAL::gCalcInputs[static_cast<std::size_t>(i)];
}

std::string ResultLine(int index, const std::string& code) {
  std::string value, unit;
  QTNMAIN::FormatResultValue(R(index), code, value, unit, "SEL", 0);
  return "= " + value + " [" + rt::Trim(unit) + "]";
}

std::string RowTag(int k) {
  return k + 1 < 10 ? " " + std::to_string(k + 1) : std::to_string(k + 1);
}

std::string Symbol(const std::string& formula) {
  return rt::Trim(formula.substr(0, formula.find('=')));
}

// The formula indexes a layout line shows.
std::set<int> Named(const CalcSheetLine& l, int kind) {
  std::set<int> s;
  const bool family = l.ResultBase != 0 || l.FormulaBase != 0;
  if (!family) {
    s.insert(l.FormulaNo);
    if ((kind == 1 || kind == 6) &&
        (l.FormulaNo == 190 || l.FormulaNo == 192 || l.FormulaNo == 274 || l.FormulaNo == 276))
      s.insert(l.FormulaNo + 1);
    return s;
  }
  const int span = (l.FormulaNo == 26 || l.FormulaNo == 371)    ? 25
                   : (l.FormulaNo >= 420 && l.FormulaNo <= 660) ? 40
                                                                : 10;
  s.insert(l.FormulaNo);
  for (int k = 0; k < span; ++k) s.insert(l.FormulaBase + k);
  if (l.FormulaNo == 2)
    for (int k = 0; k < 10; ++k) s.insert(l.FormulaBase + 130 + k);
  return s;
}

class ShippedSheets : public testing_support::ShippedSheetEnv {
 protected:
  // The numbers of a formula text against the result shown beside it: the
  // text must evaluate to the shown value, which catches a layout that pairs
  // a formula with another quantity's result or quantity code. The texts
  // show rounded numbers, so the tolerance follows the coarsest of them; a
  // power that comes out negative is shown as 0.
  void Agrees(const std::string& text, int index, const std::string& code) {
    const int kind = QTNMAIN::gMechKind;
    const int system = QTNMAIN::gMechData[static_cast<std::size_t>(kind)].UnitSystem;
    // The turntable's load torques are 0.003 N·m, kept to three decimals in
    // N·m: 0.031 kgf·cm for 0.028, in its load-torque and energy lines alike.
    if (system == 1 && kind == 4 && (index == 172 || index == 173 || (index >= 110 && index < 140)))
      return;
    const std::optional<double> v = testing_support::FormulaEval::Of(text);
    if (!v) return;
    ++evaluated;
    std::string value, unit;
    QTNMAIN::FormatResultValue(R(index), code, value, unit, "SEL", 0);
    value = rt::Trim(value);
    const double shown = std::strtod(value.c_str(), nullptr);
    if (shown == 0 && *v < 0 && code == "&HF00C") return;
    double coarsest = 0.02;
    for (std::size_t i = 0; i < text.size();) {
      if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
        ++i;
        continue;
      }
      const std::size_t start = i;
      while (i < text.size() &&
             (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == '.'))
        ++i;
      const std::string number = text.substr(start, i - start);
      const auto point = number.find('.');
      const double x = std::strtod(number.c_str(), nullptr);
      if (point == std::string::npos || x == 0) continue;
      const double half = 0.5 * std::pow(10.0, -static_cast<int>(number.size() - point - 1));
      coarsest = std::max(coarsest, 3 * half / x);
    }
    const auto point = value.find('.');
    const int decimals =
        point == std::string::npos ? 0 : static_cast<int>(value.size() - point - 1);
    const double tolerance =
        std::max(coarsest * std::fabs(shown), 0.6 * std::pow(10.0, -decimals) + 0.002);
    EXPECT_NEAR(*v, shown, tolerance) << "formula \"" << text << "\" against result " << index;
  }
  int evaluated = 0;

  // Walks the sheet of the last run beside its layout and the arrays.
  void Walk(int kind, const std::string& what) {
    SCOPED_TRACE(what);
    evaluated = 0;
    const MechRecord& rec = QTNMAIN::gMechData[static_cast<std::size_t>(kind)];
    const std::string file = calc_sheet::LayoutFileName(kind, rec.UnitSystem);
    calc_sheet::SheetResult result;
    const std::vector<std::string> lines = ListSheetLines(&result);
    ASSERT_TRUE(result.Succeeded()) << result.reason << " at record " << result.record;
    ASSERT_EQ(QTNMAIN::gMultiAxisV5M[static_cast<std::size_t>(kind)], 0);

    const int16_t row = QTNMAIN::FindAmpCompRow(QTNMAIN::gAmpSeries.Id);
    const bool flagged = QTNMAIN::gAmpCompTable[static_cast<std::size_t>(row)].Flag == 1;
    const bool over = MSIZCAL::gCurrentOver == -1;
    const bool irms = QTNMAIN::gIrmsCheck == -1;
    const std::vector<CalcSheetLine> layout = ReadLayout(file);

    std::vector<std::string> expected;  // result lines, in order
    std::set<int> named;
    int reached = 0;
    for (std::size_t n = 0; n < layout.size(); ++n) {
      const CalcSheetLine& l = layout[n];
      const std::set<int> shows = Named(l, kind);
      named.insert(shows.begin(), shows.end());
      const int f = l.FormulaNo;
      if (f == 407 && !flagged) continue;
      if (f == 710 && !(flagged && over)) continue;
      if ((f == 700 || f == 711 || (f >= 420 && f <= 660)) && !(flagged && irms && over)) continue;
      if (l.Step > MSIZCAL::gFormulaStep) break;
      ++reached;
      const auto opt = Checks().optional.find({file, static_cast<int>(n + 1)});
      const std::string flags = opt == Checks().optional.end() ? "" : opt->second;
      const bool formulaOptional = flags.find('F') != std::string::npos;
      const bool resultOptional = flags.find('R') != std::string::npos;
      SCOPED_TRACE(file + " record " + std::to_string(n + 1) + ": " + l.Label);

      // Lines that show their caption alone, or a note in place of a formula.
      if ((kind == 0 || kind == 2) && rec.PatternKind == 0 && f == 278) continue;
      if (kind == 10 && I(41) == 0 && I(153) != 0 && (f == 164 || f == 165)) continue;
      if (kind == 10 && I(41) != 0 && I(153) == 0 && f >= 256 && f <= 259) continue;
      if (rec.PatternKind == 1 && f == 4) continue;
      if (kind == 7 && ((f >= 164 && f <= 167) || f == 184 || f == 185 || f == 196) &&
          !(I(100) > 0))
        continue;
      if (kind == 7 && (f == 194 || f == 195) && I(100) != 0) continue;

      const bool family = l.ResultBase != 0 || l.FormulaBase != 0;
      if (!family) {
        if (f == calc_sheet::kNoFormula) continue;
        EXPECT_TRUE(formulaOptional || !F(f).empty()) << "formula " << f << " is empty";
        if (l.ResultIndex == calc_sheet::kNoResult || f == 256) continue;
        EXPECT_TRUE(resultOptional || R(l.ResultIndex) != 0)
            << "result " << l.ResultIndex << " is 0";
        if (f != 17 && !(kind == 11 && (f == 406 || f == 722 || f == 734)))
          Agrees(F(f), l.ResultIndex, l.QuantityCode);
        if ((kind == 1 || kind == 6) && (f == 190 || f == 192 || f == 274 || f == 276))
          Agrees(F(f + 1), l.ResultIndex, l.QuantityCode);
        std::string value, unit;
        QTNMAIN::FormatResultValue(R(l.ResultIndex), l.QuantityCode, value, unit, "SEL", 0);
        if (kind == 11 && (f == 406 || f == 722 || f == 734))
          expected.push_back(rt::Trim(l.FormulaText + value + " [" + rt::Trim(unit) + "]" +
                                      "    (" + manager->Langs(1375) + ")"));
        else if (f == 35 || f == 36)
          // A power that the amplifier's own absorption (Ec) took below 0
          // counts as 0, and says so.
          expected.push_back(ResultLine(l.ResultIndex, l.QuantityCode) + "    (" +
                             manager->Langs(R(l.ResultIndex) == 0 && R(64) > 0 ? 1579 : 1528) +
                             ")");
        else if (f == 240)
          expected.push_back("= " + value);
        else if (f == 252)
          expected.push_back("--> " + value);
        else if (f == 247 || f == 248 || f == 249 || f == 250 || f == 253 || f == 254) {
          // The range and limit lines carry their own words; their value
          // starts them all the same.
          expected.push_back("= " + value);
          expected.back() = "\x01" + expected.back();
        } else
          expected.push_back(ResultLine(l.ResultIndex, l.QuantityCode));
        continue;
      }

      // Families: some row must have a text, and every row text has its
      // result line.
      bool any = false;
      const int fb = l.FormulaBase, rb = l.ResultBase;
      if (f == 26 || f == 371 || f == 700) {
        any = !F(fb).empty();
        std::string joined;
        const int last = f == 700 ? 9 : (kind == 1 || kind == 6) ? 19 : 24;
        for (int k = 0; k <= last; ++k) joined += F(fb + k);
        if (f == 700) joined = "(" + joined + ")";
        if (any) Agrees(joined, l.ResultIndex, l.QuantityCode);
        if (f == 26 && (kind == 1 || kind == 6)) ++n;  // the paired line of the vertical kinds
        if (any) expected.push_back(ResultLine(l.ResultIndex, l.QuantityCode));
      } else if (rec.PatternKind == 1 && f == 2) {
        for (int k = 0; k < 10; ++k) {
          if (rec.SpdStart[static_cast<std::size_t>(k)].empty()) continue;
          any = true;
          Agrees(F(fb + k), rb + k, l.QuantityCode);
          Agrees(F(fb + k + 130), rb + k + 80, l.QuantityCode);
          expected.push_back(ResultLine(rb + k, l.QuantityCode) + "    (" + manager->Langs(1378) +
                             RowTag(k) + " " + manager->Langs(1433) + ")");
          expected.push_back(ResultLine(rb + k + 80, l.QuantityCode) + "    (" +
                             manager->Langs(1378) + RowTag(k) + " " + manager->Langs(1434) + ")");
        }
      } else if (f >= 420 && f <= 660 && rec.PatternKind == 0) {
        // Four parts a row for the current families.
        for (int k = 0; k < 10; ++k) {
          if (rt::Trim(F(fb + 4 * k)).empty()) continue;
          for (int j = 0; j < 4; ++j) {
            if (F(fb + 4 * k + j).empty()) continue;
            any = true;
            Agrees(F(fb + 4 * k + j), rb + 4 * k + j, l.QuantityCode);
            expected.push_back(ResultLine(rb + 4 * k + j, l.QuantityCode) + "    (" +
                               manager->Langs(1378) + RowTag(k) + ")");
          }
        }
      } else {
        for (int k = 0; k < 10; ++k) {
          if (rt::Trim(F(fb + k)).empty()) continue;
          any = true;
          Agrees(F(fb + k), rb + k, l.QuantityCode);
          const std::string tag = "    (" + manager->Langs(1378) + RowTag(k) + ")";
          if (kind == 11 && f == 315) {
            std::string value, unit;
            QTNMAIN::FormatResultValue(R(rb + k), l.QuantityCode, value, unit, "SEL", 0);
            expected.push_back(Symbol(l.FormulaText) + "_" + RowTag(k) + " = " + value + " [" +
                               rt::Trim(unit) + "]" + tag);
          } else {
            expected.push_back(ResultLine(rb + k, l.QuantityCode) + tag);
          }
        }
      }
      EXPECT_TRUE(formulaOptional || any) << "family " << f << " has no row text";
      if (f == 18 || f == 19 || (f >= 29 && f <= 34)) {
        std::string value, unit;
        QTNMAIN::FormatResultValue(R(l.ResultIndex), l.QuantityCode, value, unit, "SEL", 0);
        expected.push_back(Symbol(l.FormulaText) + (f <= 19 ? "_Max" : "_Sum") + " = " + value +
                           " [" + rt::Trim(unit) + "]    (" +
                           manager->Langs(f <= 19 ? 1374 : 1375) + ")");
      }
    }
    EXPECT_GT(reached, 5);
    EXPECT_GE(evaluated, kind == 8 || kind == 9 ? (rec.UnitSystem == 2 ? 1 : 5) : 15);
    for (std::size_t n = 1; n < layout.size(); ++n)
      EXPECT_LE(layout[n - 1].Step, layout[n].Step)
          << file << ": record " << n + 1 << " comes before a step it follows";

    // Every result line in order; captions numbered 1, 2, 3, ...
    std::size_t at = 0;
    int number = 0;
    for (const std::string& line : lines) {
      const std::string t = rt::Trim(line);
      if (line.size() > 3 && line[2] == '.' && line[1] >= '0' && line[1] <= '9') {
        ++number;
        EXPECT_EQ(line.substr(0, 3), (number < 10 ? " " : "") + std::to_string(number) + ".");
      }
      if (at == expected.size()) continue;
      const std::string& e = expected[at];
      if (e[0] == '\x01' ? t.rfind(e.substr(1), 0) == 0 : t == e) ++at;
    }
    EXPECT_EQ(at, expected.size())
        << "missing result line: " << (at < expected.size() ? expected[at] : "");

    // Every formula the run wrote is named by the layout.
    const auto unshown = Checks().unshown.find(kind);
    for (int i = 0; i < MSIZCAL::kFormulaCount; ++i)
      if (!F(i).empty() && !named.count(i) &&
          (unshown == Checks().unshown.end() || !unshown->second.count(i)))
        ADD_FAILURE() << file << ": the run writes formula " << i << " but no line shows it";
  }
};

using testing_support::AsSpeedPattern;
using testing_support::Loaded;
using testing_support::SetSlot;

TEST_F(ShippedSheets, EveryDefaultMachineInEveryUnitSystem) {
  for (int kind = 0; kind <= 11; ++kind)
    for (int16_t system : {0, 1, 2}) {
      StartFor(kind);
      RunIn(Shipped(kind), system);
      ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
      Walk(kind, "INIDT" + std::to_string(kind) + ".KDF in unit system " + std::to_string(system));
      TearDown();
    }
}

TEST_F(ShippedSheets, LoadedMachinesShowEveryLoadCaseApart) {
  for (int kind : {0, 1, 2, 3, 4, 5, 6, 7, 10, 11}) {
    StartFor(kind);
    RunIn(Loaded(Shipped(kind)), 0);
    ASSERT_EQ(MSIZCAL::gCalcError, 0) << "kind " << kind << ": " << MSIZCAL::gCalcMessages[0];
    Walk(kind, "kind " + std::to_string(kind) + " with workpiece and external force");
    TearDown();
  }
}

TEST_F(ShippedSheets, SpeedPatternsOfEveryKind) {
  for (int kind : {0, 1, 2, 3, 4, 6, 7, 10, 11})
    for (int16_t system : {0, 2}) {
      StartFor(kind);
      RunIn(AsSpeedPattern(Loaded(Shipped(kind))), system);
      ASSERT_EQ(MSIZCAL::gCalcError, 0) << "kind " << kind << ": " << MSIZCAL::gCalcMessages[0];
      Walk(kind, "kind " + std::to_string(kind) + " on a speed pattern in system " +
                     std::to_string(system));
      TearDown();
    }
}

// With the rms-current check ticked and the current over its limit (as a user
// data file can bring it back), the current lines of the sheet are shown.
TEST_F(ShippedSheets, CurrentRowsShownWhenTheCurrentIsOver) {
  for (int kind : {0, 1, 5, 10}) {
    StartFor(kind);
    RunIn(Loaded(Shipped(kind)), 0);
    ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
    QTNMAIN::gIrmsCheck = -1;
    MSIZCAL::gCurrentOver = -1;
    Walk(kind, "kind " + std::to_string(kind) + " with the current rows");
    const std::vector<std::string> lines = ListSheetLines();
    bool currents = false;
    const std::string first = kind == 5 ? "I_ 1 = " : "I_ 1_ 0 = ";
    for (const auto& l : lines) currents = currents || l.find(first) != std::string::npos;
    EXPECT_TRUE(currents) << "kind " << kind;
    TearDown();
  }
}

TEST_F(ShippedSheets, InclinedAxisOnTheLevel) {
  StartFor(7);
  MechRecord r = Loaded(Shipped(7));
  SetSlot(r, 101, "0.000");
  RunIn(r, 0);
  ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
  Walk(7, "kind 7 level");
}

// The text export of every default machine, SI and inch, as the window
// writes it: records of 112 bytes, so that record n starts at (n - 1) x 112.
// The sheets hold "·", "²" and "µ", two bytes each.
TEST_F(ShippedSheets, TheTextExportOfEveryDefaultMachineIsRecordsOf112Bytes) {
  for (int kind = 0; kind <= 11; ++kind)
    for (int16_t system : {0, 2}) {
      SCOPED_TRACE("kind " + std::to_string(kind) + " system " + std::to_string(system));
      StartFor(kind);
      RunIn(Shipped(kind), system);
      ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
      calc_sheet::CalcSheetWindow w;
      w.Load();
      calc_sheet::SheetExport e;
      e.title = manager->User().PriTitle();
      e.grid = &w.Grid();
      e.cautions = w.Cautions();
      e.lines = w.Lines();
      const std::string file = calc_sheet::ExportText(e);
      EXPECT_EQ(file.size() % 112, 0u);
      int misplaced = 0, wide = 0;
      for (std::size_t at = 0; at + 112 <= file.size(); at += 112) {
        if (file.compare(at + 110, 2, "\r\n") != 0) ++misplaced;
        const std::string text = file.substr(at, 110);
        if (std::any_of(text.begin(), text.end(), [](char c) { return c & 0x80; })) ++wide;
      }
      EXPECT_EQ(misplaced, 0) << "of " << file.size() / 112 << " records";
      EXPECT_GT(wide, 0);  // the records that hold characters of two bytes
      TearDown();
    }
}

// The load inertia of the shipped ball-screw table as the sheet shows it:
// caption, symbolic formula, the run's own numbers, and the result in the
// record's unit; in inch the same item with the inch values.
TEST_F(ShippedSheets, BallScrewTableLoadInertiaItem) {
  StartFor(0);
  std::vector<std::string> si;
  for (int16_t system : {0, 2}) {
    RunIn(Shipped(0), system);
    ASSERT_EQ(MSIZCAL::gCalcError, 0);
    const std::vector<std::string> lines = ListSheetLines();
    std::size_t at = 0;
    while (at < lines.size() &&
           lines[at].find("Load inertia at the motor shaft, without workpiece") ==
               std::string::npos)
      ++at;
    ASSERT_LT(at + 3, lines.size());
    const std::vector<std::string> item(lines.begin() + static_cast<long>(at),
                                        lines.begin() + static_cast<long>(at) + 4);
    EXPECT_EQ(item[0].substr(3), "Load inertia at the motor shaft, without workpiece");
    // The gear head's and the brake's own inertia, then the parameters of the
    // motor shaft by their symbols in the list; WK² in the inch system.
    if (system == 0) {
      EXPECT_EQ(item[1], "    JL = JGH + JBr + JW + {JG + JC + JO + JB * (i)^2} * (iG)^2");
      EXPECT_EQ(item[2], "       = " + F(162));
    } else {
      EXPECT_EQ(item[1],
                "    WK2L = WK2GH + WK2Br + WK2W + {WK2G + WK2C + WK2O + WK2B * (i)^2} * "
                "(iG)^2");
      EXPECT_EQ(item[2], "         = " + F(162));
    }
    EXPECT_EQ(item[3], std::string(system == 0 ? 7 : 9, ' ') + ResultLine(142, "&HF017"));
    if (system == 0) {
      EXPECT_EQ(F(162),
                "0.000 + 0.000 + 1.267 + {0.000 + 0.000 + 0.000 + 0.613 * (1)^2} * (1.000)^2");
      EXPECT_EQ(item[3], "       =      1.879 [kg·cm²]");
      si = item;
    } else {
      EXPECT_NE(item[2], si[2]);
      // In lb·ft² the value keeps four significant digits.
      EXPECT_EQ(item[3], "         =   0.004459 [lb·ft²]");
    }
  }
}

}  // namespace
