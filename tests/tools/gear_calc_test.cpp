// The reduction-ratio calculator: the checks of its entries in their order,
// the ratio, the range of a reduction ratio and the text written back.
#include "tools/gear_calc.h"

#include <gtest/gtest.h>

#include <string>

#include "support/fake_owner.h"
#include "tools/tool_folder_env.h"

namespace {

using tools::GearCalc;

class GearCalcTest : public testing_support::ToolFolderEnv {
 protected:
  GearCalc& Open(bool substitute) {
    calc.Load(testing_support::AnOwner());
    calc.SubStitute = substitute;
    EXPECT_TRUE(calc.Activate());
    EXPECT_EQ(calc.TakeFocus(), GearCalc::kEntry0);
    return calc;
  }
  void Type(int entry, const std::string& text) { calc.EntryChanged(entry, text); }
  GearCalc calc;
};

TEST_F(GearCalcTest, TeethThirtyAndTenGiveThreeAndTheInputTakesTheFocus) {
  Open(true);
  EXPECT_EQ(calc.Active(), 0);
  Type(0, "30");
  EXPECT_TRUE(calc.CheckEntry(0));
  EXPECT_EQ(calc.TakeFocus(), GearCalc::kEntry1);
  Type(1, "10");
  EXPECT_TRUE(calc.CheckEntry(1));
  EXPECT_EQ(calc.TakeFocus(), GearCalc::kCalcButton);
  ASSERT_TRUE(calc.CalcRatio());
  // 30 teeth on the motor, 10 on the load: a step-up, shown as the row 1/n
  // reads it.
  EXPECT_EQ(calc.RatioText(), " 1/0.3333");
  EXPECT_TRUE(calc.InputEnabled());
  EXPECT_EQ(calc.TakeFocus(), GearCalc::kInputButton);
  EXPECT_EQ(window.status, "");
  ASSERT_TRUE(calc.InputPressed());
  EXPECT_TRUE(calc.ResultStatus);
  EXPECT_DOUBLE_EQ(calc.resultValue, 3);
  EXPECT_EQ(tools::GearRatioRowText(calc.resultNum, calc.resultDenom), "30/10");
}

// The row reads its text as a typed value, with the user's separator.
TEST_F(GearCalcTest, WrittenBackTexts) {
  struct Case {
    double num, denom;
    const char* point;
    const char* comma;
  };
  for (const Case& c : {Case{30, 10, "30/10", "30/10"}, Case{20, 20, "1.000", "1,000"},
                        Case{0.5, 2, ".5/2", ",5/2"}, Case{7, 0.25, "7/.25", "7/,25"},
                        Case{1.5, 1.5, "1.000", "1,000"}, Case{9999, 1, "9999/1", "9999/1"},
                        Case{12.5, 50, "12.5/50", "12,5/50"}}) {
    for (const char sep : {'.', ','}) {
      rt::SetDecimalSeparator(sep);
      const std::string text = tools::GearRatioRowText(c.num, c.denom);
      EXPECT_EQ(text, sep == '.' ? c.point : c.comma) << c.num << "/" << c.denom;
      double value = 0;
      EXPECT_EQ(Units().StrtoDblChk(text, value), 0) << text;
      EXPECT_DOUBLE_EQ(value, c.num / c.denom) << text;
    }
  }
}

TEST_F(GearCalcTest, EntryChecksOnEnterInTheirOrder) {
  struct Case {
    const char* text;
    int message;  // 0: passes
  };
  Open(true);
  for (const Case& c : {Case{"12345", 2193}, Case{"0", 2003}, Case{"-1", 2003}, Case{"abc", 2002},
                        Case{"", 2002}, Case{"9999", 0}, Case{".5", 0}}) {
    Type(1, c.text);
    window.status = "old";
    EXPECT_EQ(calc.CheckEntry(1), c.message == 0) << c.text;
    EXPECT_EQ(window.status, c.message ? Text(c.message) : "") << c.text;
    if (c.message) {
      EXPECT_EQ(calc.TakeFocus(), GearCalc::kEntry1);
    }
  }
  Type(0, "");
  Type(1, "5");
  calc.CheckEntry(1);
  EXPECT_EQ(calc.TakeFocus(), GearCalc::kEntry0);  // the first entry is still empty
}

TEST_F(GearCalcTest, CalculateReportsTheFirstFaultInTheOrderOfTheChecks) {
  struct Case {
    const char* first;
    const char* second;
    int message;
    GearCalc::Target focus;
  };
  Open(true);
  for (const Case& c : {
           Case{"0", "abc", 2003, GearCalc::kEntry0}, Case{"abc", "0", 2002, GearCalc::kEntry0},
           Case{"12345", "abc", 2193, GearCalc::kEntry0},
           Case{"abc", "12345", 2193, GearCalc::kEntry1}, Case{"5", "0", 2003, GearCalc::kEntry1},
           Case{"", "5", 1100, GearCalc::kEntry0},
           Case{"  ", "5", 1100, GearCalc::kNoFocus},  // blanks: empty, but typed
       }) {
    Type(0, c.first);
    Type(1, c.second);
    EXPECT_FALSE(calc.CalcRatio()) << c.first << " " << c.second;
    EXPECT_EQ(window.status, Text(c.message)) << c.first << " " << c.second;
    EXPECT_EQ(calc.TakeFocus(), c.focus) << c.first << " " << c.second;
    EXPECT_EQ(calc.RatioText(), "");
    EXPECT_FALSE(calc.InputEnabled());
    EXPECT_FALSE(calc.InputPressed());
  }
}

TEST_F(GearCalcTest, OnePulleyEntryFilledPointsAtTheEmptyOne) {
  Open(true);
  Type(0, "30");
  Type(1, "10");
  calc.SelectTab(true);
  EXPECT_EQ(calc.Active(), 1);
  EXPECT_EQ(calc.TakeFocus(), GearCalc::kEntry2);
  Type(2, "100");
  EXPECT_FALSE(calc.CalcRatio());
  EXPECT_EQ(window.status, Text(1108));  // the load pulley's diameter
  EXPECT_EQ(calc.TakeFocus(), GearCalc::kEntry3);
  Type(3, "40");
  ASSERT_TRUE(calc.CalcRatio());
  EXPECT_EQ(calc.RatioText(), " 1/0.4000");
  ASSERT_TRUE(calc.InputPressed());
  EXPECT_DOUBLE_EQ(calc.resultNum, 100);
  EXPECT_DOUBLE_EQ(calc.resultDenom, 40);
}

// Transfer hands back the ratio of the panel in view: going to the other
// panel drops the ratio worked out on this one, whether the panel changes by
// a click into an entry or on its header.
TEST_F(GearCalcTest, AChangeOfPanelDropsTheRatioOfTheOtherPanel) {
  for (const bool byHeader : {false, true}) {
    SCOPED_TRACE(byHeader ? "header" : "entry");
    Open(true);
    Type(0, "30");
    Type(1, "10");
    Type(2, "100");
    Type(3, "40");
    calc.SelectTab(true);
    ASSERT_TRUE(calc.CalcRatio());
    EXPECT_TRUE(calc.InputEnabled());
    if (byHeader)
      calc.SelectTab(false);
    else
      calc.EntryFocused(0);
    EXPECT_EQ(calc.Active(), 0);
    EXPECT_EQ(calc.RatioText(), "");
    EXPECT_FALSE(calc.InputEnabled());
    EXPECT_FALSE(calc.InputPressed());
    EXPECT_FALSE(calc.ResultStatus);
    // The gears' own ratio is the one handed back.
    ASSERT_TRUE(calc.CalcRatio());
    ASSERT_TRUE(calc.InputPressed());
    EXPECT_DOUBLE_EQ(calc.resultNum, 30);
    EXPECT_DOUBLE_EQ(calc.resultDenom, 10);
  }
}

// A refusal for lack of an entry names the entries still to be given on the
// panel in use, whatever the other panel holds.
TEST_F(GearCalcTest, ARefusalNamesWhatIsMissing) {
  struct Case {
    bool pulley;
    const char* first;
    const char* second;
    int text;
  };
  for (const Case& c :
       {Case{false, "", "10", 1100}, Case{false, "30", "", 1101}, Case{false, "", " ", 1102},
        Case{true, "", "40", 1107}, Case{true, "100", "", 1108}, Case{true, " ", "", 1109}}) {
    SCOPED_TRACE(std::string(c.pulley ? "pulleys " : "gears ") + c.first + "|" + c.second);
    Open(true);
    const int first = c.pulley ? 2 : 0;
    for (int entry = 0; entry < 4; ++entry) Type(entry, "12");  // the other panel is full
    Type(first, c.first);
    Type(first + 1, c.second);
    if (c.pulley) calc.SelectTab(true);
    EXPECT_FALSE(calc.CalcRatio());
    EXPECT_EQ(window.status, Text(c.text));
    EXPECT_NE(Text(c.text), "");
    EXPECT_FALSE(calc.InputEnabled());
  }
  for (int entry = 0; entry < 4; ++entry) EXPECT_NE(GearCalc::EntryName(entry), "") << entry;
}

TEST_F(GearCalcTest, ARatioOutOfRangeIsShownButCannotBeHandedBack) {
  Open(true);
  Type(0, "9999");
  Type(1, "1");
  EXPECT_TRUE(calc.CalcRatio());
  EXPECT_EQ(calc.RatioText(), " 1/0.0001");
  EXPECT_FALSE(calc.InputEnabled());
  EXPECT_EQ(window.status.rfind(Text(2022), 0), 0u) << window.status;
  EXPECT_NE(window.status.find("99.9999"), std::string::npos) << window.status;
  EXPECT_EQ(calc.TakeFocus(), GearCalc::kNoFocus);
}

TEST_F(GearCalcTest, WithoutWriteBackInputNeverOpensAndAnEditClosesIt) {
  Open(false);
  Type(0, "30");
  Type(1, "10");
  EXPECT_TRUE(calc.CalcRatio());
  EXPECT_EQ(calc.RatioText(), " 1/0.3333");
  EXPECT_FALSE(calc.InputEnabled());
  calc.SubStitute = true;
  EXPECT_TRUE(calc.CalcRatio());
  EXPECT_TRUE(calc.InputEnabled());
  Type(1, "100");
  EXPECT_EQ(calc.RatioText(), "");
  EXPECT_FALSE(calc.InputEnabled());
  EXPECT_FALSE(calc.InputPressed());
  EXPECT_FALSE(calc.ResultStatus);
}

}  // namespace
