// The words and symbols of every shipped sheet, read as an engineer reads
// them: every item has something under its caption, every result a unit,
// every symbol one meaning, and a symbol the symbol list shows stands in the
// formulas for the value the list gives it.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "calc/state/calc_context.h"
#include "data/code_tables.h"
#include "data/motor_options.h"
#include "results/calc_sheet/calc_sheet_line.h"
#include "results/calc_sheet/shipped_sheet_env.h"
#include "results/calc_sheet/symbol_grid.h"
#include "runtime/item_stream.h"
#include "runtime/text.h"

namespace {

using calc_sheet::CalcSheetLine;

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

// A formula text cut into names, numbers and single signs; blanks dropped.
struct Token {
  enum Kind { Name, Number, Sign } kind;
  std::string text;
};

std::vector<Token> Tokens(const std::string& text) {
  std::vector<Token> out;
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == ' ' || c == '\r' || c == '\n') {
      ++i;
    } else if (std::isalpha(c) || c == '_' || c >= 0x80) {
      std::size_t j = i;
      while (j < text.size() && (std::isalnum(static_cast<unsigned char>(text[j])) ||
                                 text[j] == '_' || static_cast<unsigned char>(text[j]) >= 0x80))
        ++j;
      out.push_back({Token::Name, text.substr(i, j - i)});
      i = j;
    } else if (std::isdigit(c) || (c == '.' && i + 1 < text.size() &&
                                   std::isdigit(static_cast<unsigned char>(text[i + 1])))) {
      std::size_t j = i;
      while (j < text.size() &&
             (std::isdigit(static_cast<unsigned char>(text[j])) || text[j] == '.'))
        ++j;
      if (j < text.size() && (text[j] == 'E' || text[j] == 'e') && j + 1 < text.size() &&
          (text[j + 1] == '-' || text[j + 1] == '+' ||
           std::isdigit(static_cast<unsigned char>(text[j + 1])))) {
        j += 2;
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
      }
      out.push_back({Token::Number, text.substr(i, j - i)});
      i = j;
    } else {
      out.push_back({Token::Sign, std::string(1, text[i])});
      ++i;
    }
  }
  return out;
}

// Words of the formulas that are no symbols.
const std::set<std::string>& Functions() {
  // clang-format off
  static const std::set<std::string> words = {
      "SQRT", "SUM", "Sin", "Cos", "tan", "max", "min", "or", "when", "negative", "to"};
  // clang-format on
  return words;
}

// The quantities of a pattern row or segment (its times, speeds, torques,
// thrusts, currents and energies): one value a row, none to list.
const std::set<std::string>& RowQuantities() {
  // clang-format off
  static const std::set<std::string> words = {
      "t", "ta", "td", "tc", "tw", "th", "to", "V", "V0", "v", "N", "T", "F", "I",
      "Fa", "Fd", "Fc", "Fs", "Ta", "Td", "TL", "TU", "TLd", "TH", "TaU", "TdU", "TaD", "TdD",
      "a", "ad", "Ea", "Ed", "Ev", "EaU", "EdU", "EvU", "EaD", "EdD", "EvD",
      "NL", "NH", "NL0", "IH", "IL", "IeH", "IeL"};
  // clang-format on
  return words;
}

// The symbol a sheet line defines: its formula text before the first "=".
std::string DefinedSymbol(const std::string& formula) {
  const auto eq = formula.find('=');
  if (eq == std::string::npos) return {};
  const std::string s = rt::Trim(formula.substr(0, eq));
  return s.find(' ') == std::string::npos ? s : std::string();
}

std::optional<double> Number(std::string text) {
  text = rt::Trim(text);
  if (text.empty()) return std::nullopt;
  const auto slash = text.find('/');
  char* end = nullptr;
  if (slash != std::string::npos) {
    const double a = std::strtod(text.substr(0, slash).c_str(), &end);
    const double b = std::strtod(text.substr(slash + 1).c_str(), &end);
    if (b == 0) return std::nullopt;
    return a / b;
  }
  const double v = std::strtod(text.c_str(), &end);
  if (end == text.c_str() || *end != '\0') return std::nullopt;
  return v;
}

// The values a filled-in formula gives the names of its symbolic formula,
// when the two have the same shape (a name stands for a number, a fraction,
// or either in brackets); empty when they do not match.
std::vector<std::pair<std::string, std::string>> Pairs(const std::string& symbolic,
                                                       const std::string& filled) {
  const std::vector<Token> s = Tokens(symbolic), f = Tokens(filled);
  std::vector<std::pair<std::string, std::string>> pairs;
  std::size_t j = 0;
  const auto sign = [&](std::size_t k, char c) {
    return k < f.size() && f[k].kind == Token::Sign && f[k].text[0] == c;
  };
  // A value at f[k]: [-]number[/number]; its end, or k when none.
  const auto value = [&](std::size_t k, bool mayBeNegative) {
    std::size_t e = k;
    if (mayBeNegative && sign(e, '-')) ++e;
    if (e >= f.size() || f[e].kind != Token::Number) return k;
    ++e;
    if (sign(e, '/') && e + 1 < f.size() && f[e + 1].kind == Token::Number) e += 2;
    return e;
  };
  const auto text = [&](std::size_t a, std::size_t b) {
    std::string t;
    for (std::size_t k = a; k < b; ++k) t += f[k].text;
    return t;
  };
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i].kind == Token::Name && !Functions().count(s[i].text)) {
      const bool afterValue = j > 0 && (f[j - 1].kind == Token::Number || sign(j - 1, ')'));
      std::size_t e = value(j, !afterValue);
      if (e != j) {
        pairs.push_back({s[i].text, text(j, e)});
        j = e;
        continue;
      }
      // A value the filled text puts in brackets of its own.
      if (sign(j, '(')) {
        e = value(j + 1, true);
        if (e != j + 1 && sign(e, ')')) {
          pairs.push_back({s[i].text, text(j + 1, e)});
          j = e + 1;
          continue;
        }
      }
      return {};
    }
    if (j >= f.size() || f[j].text != s[i].text) return {};
    ++j;
  }
  if (j != f.size()) return {};
  return pairs;
}

class SheetSymbols : public testing_support::ShippedSheetEnv {
 protected:
  struct Listed {
    std::string meaning, value;
  };

  // The current run's sheet held against its symbol list; each fault found
  // is added to `faults` as "<what>: <detail>".
  void Read(int kind, const std::string& what) {
    const MechRecord& rec = QTNMAIN::gMechData[static_cast<std::size_t>(kind)];
    const std::string file = calc_sheet::LayoutFileName(kind, rec.UnitSystem);
    const auto fault = [&](const std::string& detail) { faults.insert(file + ": " + detail); };

    // The list: parameters, results and option items.
    std::map<std::string, Listed> listed;
    const calc_sheet::SymbolGridOutcome outcome =
        calc_sheet::ListSymbolRows({}, [&](const calc_sheet::SymbolRow& r) {
          const auto [it, fresh] = listed.insert({r.symbol, {r.meaning, r.value}});
          if (!fresh && rt::LowerAscii(it->second.meaning) != rt::LowerAscii(r.meaning))
            fault("the list gives " + r.symbol + " two meanings: \"" + it->second.meaning +
                  "\" and \"" + r.meaning + "\"");
        });
    ASSERT_TRUE(outcome.complete) << outcome.reason << what;

    // The sheet as it is shown: every caption has a line under it, and no
    // result line has an empty unit.
    const std::vector<std::string> lines = ListSheetLines();
    for (std::size_t n = 0; n < lines.size(); ++n) {
      const std::string& l = lines[n];
      if (l.find("[]") != std::string::npos) fault("a result without its unit: " + rt::Trim(l));
      const bool caption =
          l.size() > 3 && l[2] == '.' && std::isdigit(static_cast<unsigned char>(l[1]));
      if (caption && (n + 1 == lines.size() || lines[n + 1].rfind("----", 0) == 0))
        fault("an item with nothing under its caption: " + rt::Trim(l));
    }

    // The symbols the sheet's items define, with the caption they stand under.
    std::map<std::string, std::string> defined;
    std::string caption;
    const std::vector<CalcSheetLine> layout = ReadLayout(file);
    std::vector<std::pair<const CalcSheetLine*, std::string>> used;  // line and its caption
    const int16_t ampRow = QTNMAIN::FindAmpCompRow(QTNMAIN::gAmpSeries.Id);
    const bool flagged = QTNMAIN::gAmpCompTable[static_cast<std::size_t>(ampRow)].Flag == 1;
    const bool over = MSIZCAL::gCurrentOver == -1, irms = QTNMAIN::gIrmsCheck == -1;
    const auto& I = MSIZCAL::gCalcInputs;
    for (const CalcSheetLine& l : layout) {
      // The lines the sheet does not show for this run.
      const int f = l.FormulaNo;
      if (f == 407 && !flagged) continue;
      if (f == 710 && !(flagged && over)) continue;
      if ((f == 700 || f == 711 || (f >= 420 && f <= 660)) && !(flagged && irms && over)) continue;
      if (l.Step > MSIZCAL::gFormulaStep) break;
      const bool family = l.ResultBase != 0 || l.FormulaBase != 0;
      if (!family && (kind == 0 || kind == 2) && rec.PatternKind == 0 && f == 278 &&
          MSIZCAL::gCalcFormulas[278].empty())
        continue;
      if (!family && kind == 10 && I[41] == 0 && I[153] != 0 && (f == 164 || f == 165)) continue;
      if (!family && kind == 10 && I[41] != 0 && I[153] == 0 && f >= 256 && f <= 259) continue;
      if (!family && kind == 7 && ((f >= 164 && f <= 167) || f == 196) && !(I[100] > 0)) continue;
      if (!family && kind == 7 && (f == 194 || f == 195) && I[100] != 0) continue;
      if (rt::Trim(l.Label) != "-" && !rt::Trim(l.Label).empty()) caption = rt::Trim(l.Label);
      used.push_back({&l, caption});
      const std::string symbol = DefinedSymbol(l.FormulaText);
      if (symbol.empty() || rt::Trim(l.Label) == "-") continue;
      const auto [it, fresh] = defined.insert({symbol, caption});
      if (!fresh && it->second != caption)
        fault(symbol + " stands for \"" + it->second + "\" and for \"" + caption + "\"");
    }
    for (const auto& [symbol, meaning] : defined) {
      const auto l = listed.find(symbol);
      if (l != listed.end() && rt::LowerAscii(l->second.meaning) != rt::LowerAscii(meaning))
        fault(symbol + " stands for \"" + meaning + "\" on the sheet and for \"" +
              l->second.meaning + "\" in the list");
    }

    // Every symbol a formula uses is defined by an item, listed, or a
    // quantity of each row; a listed one stands for the listed value.
    for (const auto& [line, under] : used) {
      const auto eq = line->FormulaText.find('=');
      const std::string rhs =
          eq == std::string::npos ? line->FormulaText : line->FormulaText.substr(eq + 1);
      for (const Token& t : Tokens(rhs)) {
        if (t.kind != Token::Name || Functions().count(t.text) || defined.count(t.text) ||
            listed.count(t.text) || RowQuantities().count(t.text))
          continue;
        // The inch system's list leaves the gravitational acceleration out.
        if (t.text == "g" && rec.UnitSystem == 2) continue;
        fault(t.text + " (in \"" + under + "\") is neither listed nor worked out on the sheet");
      }
      const bool family = line->ResultBase != 0 || line->FormulaBase != 0;
      std::vector<std::string> filled;
      if (family) {
        for (int k = 0; k < 10; ++k)
          filled.push_back(MSIZCAL::gCalcFormulas[static_cast<std::size_t>(line->FormulaBase + k)]);
      } else if (line->FormulaNo >= 0 && line->FormulaNo < MSIZCAL::kFormulaCount) {
        filled.push_back(MSIZCAL::gCalcFormulas[static_cast<std::size_t>(line->FormulaNo)]);
      }
      for (const std::string& f : filled) {
        if (rt::Trim(f).empty()) continue;
        const auto pairs = Pairs(rhs, f);
        if (pairs.empty()) continue;
        ++aligned;
        for (const auto& [symbol, value] : pairs) {
          const auto l = listed.find(symbol);
          if (l == listed.end()) continue;
          const std::optional<double> a = Number(value), b = Number(l->second.value);
          if (!a || !b) continue;
          ++compared;
          if (std::fabs(*a - *b) > 0.0015 + 1e-4 * std::fabs(*b))
            fault(symbol + " is " + value + " in \"" + under + "\" but " + l->second.value +
                  " in the list");
        }
      }
    }
  }

  // The machine of the shipped ball-screw table with a gear head and a
  // holding brake, whose own inertias enter the load inertia.
  static MechRecord GearedWithBrake() {
    MechRecord r = Shipped(0);
    r.MotorCode = (1 << 8) + 4 + 1;  // "RW-ZG", 3000 r/min
    r.GearCode = 1;                  // general-purpose gear head, first ratio
    r.BrakeOpt = 1;
    for (std::size_t k = 0; k < 2; ++k) {  // slow enough for the 1/5 gear head
      r.PosDist[k] = k == 0 ? "20.000" : "-20.000";
      r.PosSpeed[k] = "50.000";
      r.PosTime[k] = "0.550";
    }
    return r;
  }

  std::set<std::string> faults;
  int aligned = 0;
  int compared = 0;
};

TEST_F(SheetSymbols, EveryShippedSheetReadsOneMeaningPerSymbolAndTheListedValues) {
  for (int kind = 0; kind <= 11; ++kind)
    for (int16_t system : {0, 1, 2}) {
      SCOPED_TRACE("kind " + std::to_string(kind) + " system " + std::to_string(system));
      StartFor(kind);
      RunIn(Shipped(kind), system);
      ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
      Read(kind, "");
      TearDown();
    }
  // With a workpiece and an external force (every load case and what holds
  // it), as a speed pattern, and with the current rows shown.
  for (int kind : {0, 1, 2, 3, 4, 5, 6, 7, 10, 11}) {
    SCOPED_TRACE("kind " + std::to_string(kind) + " loaded");
    StartFor(kind);
    RunIn(testing_support::Loaded(Shipped(kind)), 0);
    ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
    Read(kind, " loaded");
    TearDown();
  }
  for (int kind : {0, 1, 2, 3, 4, 6, 7, 10, 11})
    for (int16_t system : {0, 2}) {
      SCOPED_TRACE("kind " + std::to_string(kind) + " speed pattern");
      StartFor(kind);
      RunIn(testing_support::AsSpeedPattern(testing_support::Loaded(Shipped(kind))), system);
      ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
      Read(kind, " speed pattern");
      TearDown();
    }
  for (int kind : {0, 1, 5, 10}) {
    SCOPED_TRACE("kind " + std::to_string(kind) + " currents");
    StartFor(kind);
    RunIn(testing_support::Loaded(Shipped(kind)), 0);
    ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
    QTNMAIN::gIrmsCheck = -1;
    MSIZCAL::gCurrentOver = -1;
    Read(kind, " currents");
    TearDown();
  }
  for (int16_t system : {0, 1, 2}) {
    StartFor(0);
    std::string flags = "30405";
    QTNMAIN::ParseGearKindFlags(flags);
    RunIn(GearedWithBrake(), system);
    ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
    ASSERT_NE(MSIZCAL::gCalcResults[57], 0);  // the gear head's inertia
    ASSERT_NE(MSIZCAL::gCalcResults[58], 0);  // the brake's
    Read(0, " geared");
    TearDown();
  }
  std::string all;
  for (const std::string& f : faults) all += f + "\n";
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << all;
  EXPECT_GT(aligned, 200);
  EXPECT_GT(compared, 300);
}

// Every line of the load-inertia calculators' lists shows its formula in the
// symbols of the calculator's inputs (or of a line above it), in every unit
// system: no line reads "J =" alone.
TEST(InertiaLists, EveryLineShowsItsFormulaInTheCalculatorsSymbols) {
  std::vector<std::string> inputs;  // the last word of each input caption
  {
    std::ifstream in(std::string(KALVE_SYSDATA) + "/CALWSET.TBL", std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    rt::ItemReader r(all.str());
    while (!r.AtEnd()) {
      std::string caption, code;
      ASSERT_TRUE(r.ReadString(caption) && r.ReadString(code));
      inputs.push_back(caption.substr(caption.rfind(' ') + 1));
    }
  }
  ASSERT_GE(inputs.size(), 60u);
  int lines = 0;
  for (int n = 1; n <= 10; ++n)
    for (const char* suffix : {".PDT", "M.PDT", "i.PDT"}) {
      const std::string file = "INACAL" + std::to_string(n) + suffix;
      SCOPED_TRACE(file);
      std::ifstream in(std::string(KALVE_SYSDATA) + "/" + file, std::ios::binary);
      std::stringstream all;
      all << in.rdbuf();
      rt::ItemReader r(all.str());
      std::set<std::string> known(inputs.begin() + 6 * (n - 1), inputs.begin() + 6 * n);
      while (!r.AtEnd()) {
        std::string heading, label, code;
        int16_t valueFlag = 0, formulaFlag = 0, index = 0;
        ASSERT_TRUE(r.ReadString(heading) && r.ReadString(label) && r.ReadI16(valueFlag) &&
                    r.ReadString(code) && r.ReadI16(formulaFlag) && r.ReadI16(index));
        ++lines;
        const auto eq = label.find('=');
        ASSERT_NE(eq, std::string::npos) << label;
        EXPECT_FALSE(rt::Trim(label.substr(eq + 1)).empty()) << label;
        for (const Token& t : Tokens(label.substr(eq + 1)))
          if (t.kind == Token::Name) {
            EXPECT_TRUE(known.count(t.text)) << t.text << " in " << label;
          }
        known.insert(Tokens(label.substr(0, eq)).front().text);
      }
    }
  EXPECT_EQ(lines, 3 * 17);
}

}  // namespace
