// The calculation list text of the load-inertia calculator and its viewer's
// lines, from layouts of the test's own and from the shipped ones.
#include "tools/inertia_calc_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/text.h"
#include "support/units_env.h"
#include "tools/inertia_calc.h"

namespace {

using tools::BuildInertiaCalcText;
using tools::InertiaCalcResult;

// Fixture for the calculation text: Use(a, b) from UnitsEnv picks the unit system the values are
// shown in. The helpers build layout rows and results by hand, so each case sets exactly what the
// builder walks.
class InertiaCalcList : public testing_support::UnitsEnv {
 protected:
  // Arguments follow CalcLayoutRow's field order: Heading, Label, ValueFlag, UnitCode,
  // FormulaFlag, LineIndex.
  static CalcLayoutRow Row(std::string heading, std::string label, int16_t valueFlag,
                           std::string code, int16_t formulaFlag, int16_t lineIndex) {
    return {std::move(heading), std::move(label), valueFlag,
            std::move(code),    formulaFlag,      lineIndex};
  }
  // FormulaLines and LineValues run in parallel: entry i of each is line i of the calculation.
  static InertiaCalcResult Result(std::vector<std::string> lines, std::vector<double> values) {
    InertiaCalcResult r;
    r.ResultText = "x";
    r.FormulaLines = std::move(lines);
    r.LineValues = std::move(values);
    return r;
  }
  // Every built text ends with this 168-dash rule, with no CR after it.
  const std::string rule = std::string(168, '-');
};

TEST_F(InertiaCalcList, LinesAlignOnTheLabelsEqualSign) {
  Use(0, 0);
  const InertiaCalcResult r = Result({"1 + 2", "3 * 4", ""}, {7.85, 81.7708, 0});
  const std::vector<CalcLayoutRow> layout = {
      Row("Prism", "W (mass) =", 0, "&HF002", 0, 0),
      Row(" - ", "Jx=", 0, "&HF017", 0, 1),
  };
  // Continuation lines put their '=' under the label's '='. "    W (mass) =" has it at column 13,
  // so "= 1 + 2" gets 13 spaces, while "    Jx=" gives 6. Values print with three decimals, so
  // 81.7708 becomes 81.771. The heading " - " prints nothing.
  EXPECT_EQ(BuildInertiaCalcText(r, layout, "SI"),
            "Prism\r"
            "    W (mass) =\r"
            "             = 1 + 2\r"
            "             = 7.850 [kg]\r"
            "    Jx=\r"
            "      = 3 * 4\r"
            "      = 81.771 [kg·cm²]\r" +
                rule);
}

TEST_F(InertiaCalcList, FlagsHeadingsAndTheEndOfTheWalk) {
  Use(0, 0);
  struct Case {
    std::string name;
    InertiaCalcResult result;
    std::vector<CalcLayoutRow> layout;
    std::string expected;
  };
  const InertiaCalcResult two = Result({"f0", "", ""}, {1.5, 2.25, 0});
  const Case cases[] = {
      {"no formula and no value", two, {Row("-", "A =", 0, "&HF001", 9999, 0)}, "    A =\r"},
      {"no value: ten blanks and empty brackets",
       two,
       {Row("", "A =", 9999, "&HF001", 0, 0)},
       "    A =\r      = f0\r      =            []\r"},
      {"an empty formula of a later line",
       two,
       {Row("", "A =", 0, "&HF001", 0, 0), Row("", "B =", 0, "&HF001", 0, 1)},
       "    A =\r      = f0\r      = 1.500 [mm]\r    B =\r      = \r      = 2.250 [mm]\r"},
      {"no formula lines when the first is empty",
       Result({"", "g", ""}, {1.5, 2.25, 0}),
       {Row("H", "A =", 0, "&HF001", 0, 0), Row("", "B =", 0, "&HF001", 0, 1)},
       "H\r    A =\r      = 1.500 [mm]\r    B =\r      = 2.250 [mm]\r"},
      {"a density with five decimals",
       Result({"", ""}, {0.00785, 0}),
       {Row("", "r =", 0, "&HF00B", 0, 0)},
       "    r =\r      = 0.00785 [kg/cm³]\r"},
      {"a line index past the result ends the walk",
       two,
       {Row("", "A =", 0, "&HF001", 0, 0), Row("", "Z =", 0, "&HF001", 0, 3),
        Row("", "B =", 0, "&HF001", 0, 1)},
       "    A =\r      = f0\r      = 1.500 [mm]\r"},
      {"a row past the result's lines has no content",
       Result({"f0", ""}, {1.5, 0}),
       {Row("", "A =", 0, "&HF001", 0, 0), Row("", "B =", 0, "&HF001", 0, 0),
        Row("", "C =", 0, "&HF001", 0, 0)},
       "    A =\r      = f0\r      = 1.500 [mm]\r    B =\r      = \r      = 0.000 [mm]\r"
       "    C =\r      = \r      =            []\r"},
      {"a label without an equal sign",
       two,
       {Row("", "Abc", 0, "&HF001", 0, 0)},
       "    Abc\r       = f0\r       = 1.500 [mm]\r"},
  };
  // Each expected text gets the closing rule, so a case only lists its own lines.
  for (const Case& c : cases)
    EXPECT_EQ(BuildInertiaCalcText(c.result, c.layout, "SI"), c.expected + rule) << c.name;
}

// With system 1 in use, an empty system name converts the value into that system (100 becomes
// 400). "SI" keeps it in system 0 and its unit names.
TEST_F(InertiaCalcList, ValuesAreInTheDisplaySystem) {
  Use(0, 1);
  const InertiaCalcResult r = Result({"", ""}, {100, 0});
  const std::vector<CalcLayoutRow> layout = {Row("", "GD2 =", 0, "&HF017", 0, 0)};
  EXPECT_EQ(BuildInertiaCalcText(r, layout, ""),
            "    GD2 =\r        = 400.000 [" + QTNMAIN::gUnitNames[1][7][0] + "]\r" + rule);
  EXPECT_EQ(BuildInertiaCalcText(r, layout, "SI"),
            "    GD2 =\r        = 100.000 [" + QTNMAIN::gUnitNames[0][7][0] + "]\r" + rule);
}

// Checks every shipped layout for every kind in systems 0 to 2. The row count matches the kind's
// line count and LineIndex equals position. Only the first row has a heading other than "-", no
// flag is 9999, and every label contains " =".
TEST_F(InertiaCalcList, ShippedLayoutsNameEveryLineOfTheirKind) {
  for (int16_t kind = 0; kind < tools::kInertiaKinds; ++kind)
    for (int16_t system = 0; system <= 2; ++system) {
      const std::string name = tools::InertiaLayoutName(kind, system);
      std::vector<CalcLayoutRow> layout;
      const int16_t n = FileCtrls::ReadInertiaCalcLayout(manager->DataPath() + name, layout);
      ASSERT_EQ(n, tools::InertiaLineCount(kind)) << name;
      EXPECT_NE(rt::Trim(layout[0].Heading), "-") << name;
      for (int16_t i = 0; i < n; ++i) {
        const CalcLayoutRow& row = layout[static_cast<std::size_t>(i)];
        EXPECT_EQ(row.LineIndex, i) << name;
        EXPECT_NE(row.Label.find(" ="), std::string::npos) << name;
        EXPECT_NE(row.ValueFlag, 9999) << name;
        EXPECT_NE(row.FormulaFlag, 9999) << name;
        if (i > 0) {
          EXPECT_EQ(row.Heading, "-") << name;
        }
      }
      const std::string& last = layout[static_cast<std::size_t>(n - 1)].UnitCode;
      // Kind 9 alone ends on a different unit code than the others.
      EXPECT_EQ(last, kind == 9 ? "&HF005" : "&HF017") << name;
    }
}

TEST_F(InertiaCalcList, ViewerLinesFollowTheHeaderAndTheUsersSeparator) {
  rt::SetDecimalSeparator(',');
  const std::vector<std::string> lines =
      tools::InertiaCalcViewLines("A\r      = 3.1416 * 2.5\r" + std::string(168, '-'));
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0], manager->Langs(1054));
  EXPECT_EQ(lines[3], manager->Langs(1057));
  EXPECT_EQ(lines[4], "");
  EXPECT_EQ(lines[6], "      = 3,1416 * 2,5");
  EXPECT_EQ(lines[7], std::string(168, '-'));
  // A final CR would add an empty last line; an empty text only the header.
  EXPECT_EQ(tools::InertiaCalcViewLines("A\r").back(), "");
  EXPECT_EQ(tools::InertiaCalcViewLines("").size(), 5u);
}

TEST_F(InertiaCalcList, ACommaLocaleWritesCommasInValuesAndFormulas) {
  rt::SetDecimalSeparator(',');
  Use(0, 0);
  InertiaCalcResult r;
  ASSERT_EQ(tools::ComputeInertia(7, {100, 100, 0.00785}, 0, r), tools::InertiaOutcome::Done);
  std::vector<CalcLayoutRow> layout;
  ASSERT_EQ(FileCtrls::ReadInertiaCalcLayout(manager->DataPath() + "INACAL8.PDT", layout), 1);
  const std::vector<std::string> lines =
      tools::InertiaCalcViewLines(BuildInertiaCalcText(r, layout, "SI"));
  EXPECT_EQ(lines[7], "      = 3,1416 * 0,00785 * ( 100,000 / 10 ) / 160 * ( 100,000 / 10 )^4");
  EXPECT_EQ(lines[8], "      = 15,413 [kg·cm²]");
}

}  // namespace
