// The main window opens the friction and efficiency tables and the
// reduction-ratio calculator and writes what they hand back into the row of
// their quantity.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "calc/load/calc_inputs.h"
#include "calc/load/load_inertia.h"
#include "calc/load/travel_speed.h"
#include "calc/state/calc_context.h"
#include "runtime/number_text.h"
#include "runtime/text.h"
#include "support/fake_owner.h"
#include "support/main_form_env.h"
#include "tools/gear_calc.h"

using testing_support::MainFormEnv;

namespace {

class MainFormTools : public ::testing::Test {
 protected:
  void SetUp() override {
    env.Start();
    auto& l = env.form->Launchers();
    l.ShowToolForm = [this](platform::WindowRef, bool friction, bool substitute, double& value) {
      calls.push_back({friction, substitute});
      value = coef;
      return taken;
    };
    l.ShowGearCalcForm = [this](platform::WindowRef, bool substitute, GearRatioResult& r) {
      calls.push_back({false, substitute});
      r = ratio;
      return taken;
    };
  }
  // The list row of the current kind whose parameter has quantity `code`.
  int RowOf(const std::string& code) {
    CUserMaster& user = env.Manager().User();
    for (int row = 0; row < env.fakes.lstDAT.ItemCount(); ++row)
      if (user.MechListEntry(user.MechListIndexToItemNo(static_cast<int16_t>(row))).UnitCode ==
          code)
        return row;
    return -1;
  }
  std::string& Param(int row) {
    const int16_t item = env.Manager().User().MechListIndexToItemNo(static_cast<int16_t>(row));
    return env.Current().ParamText[static_cast<std::size_t>(item)];
  }
  void SelectRow(int row) {
    env.fakes.lstDAT.selected = row + 1;
    env.form->lstDAT_ItemClick();
  }

  struct Call {
    bool friction;
    bool substitute;
  };
  MainFormEnv env;
  std::vector<Call> calls;
  double coef = 0;
  GearRatioResult ratio;
  bool taken = false;
};

TEST_F(MainFormTools, FrictionAndEfficiencyGoIntoTheirRowsWhicheverRowIsSelected) {
  struct Case {
    const char* code;
    bool friction;
  };
  for (const Case& c : {Case{"&H0400", true}, Case{"&H0300", false}}) {
    calls.clear();
    const int row = RowOf(c.code);
    ASSERT_GE(row, 0) << c.code;
    SelectRow(0);
    coef = 0.123;
    taken = true;
    env.Manager().User().Modify(0);
    c.friction ? env.form->mnuFRICTION_Click() : env.form->mnuEFFICIENCY_Click();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].friction, c.friction);
    EXPECT_TRUE(calls[0].substitute);
    EXPECT_EQ(env.fakes.lstDAT.selected, row + 1) << c.code;  // the row is selected
    EXPECT_EQ(Param(row), "0.123") << c.code;
    EXPECT_NE(env.Manager().User().Modify(), 0);
  }
}

TEST_F(MainFormTools, ACancelledToolWritesNothingAndMarksNothing) {
  const int row = RowOf("&H0400");
  const std::string before = Param(row);
  taken = false;
  coef = 0.5;
  env.Manager().User().Modify(0);
  env.form->mnuFRICTION_Click();
  EXPECT_EQ(Param(row), before);
  EXPECT_EQ(env.Manager().User().Modify(), 0);
  env.form->mnuDECELERATE_Click();
  EXPECT_EQ(env.Manager().User().Modify(), 0);
}

TEST_F(MainFormTools, TheRatioIsWrittenAsNumeratorSlashDenominatorOrAsOne) {
  const int row = RowOf("&H1000");
  ASSERT_GE(row, 0);
  struct Case {
    double num, denom;
    const char* text;
  };
  for (const Case& c : {Case{30, 10, "30/10"}, Case{20, 20, "1.000"}, Case{0.5, 2, ".5/2"}}) {
    calls.clear();
    ratio = {c.num / c.denom, c.num, c.denom};
    taken = true;
    env.form->mnuDECELERATE_Click();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(calls[0].substitute);
    EXPECT_EQ(Param(row), c.text);
  }
}

// The calculator's first entry is the motor's gear and its second the load's:
// 20 teeth on the motor and 60 on the load are a reduction to a third. The
// calculator shows it as the row "1/n" reads it and hands back what it shows,
// and the calculation reads the row as 1/3: the load travels a third as far
// a motor revolution, and its inertia at the motor is a ninth of the direct
// drive's.
TEST_F(MainFormTools, TwentyTeethOnTheMotorAndSixtyOnTheLoadAreAReductionToAThird) {
  const int row = RowOf("&H1000");
  ASSERT_GE(row, 0);
  // The calculation's own steps on the record: travel a revolution, inertia.
  const auto read = [] {
    MSIZCAL::LoadCalcInputs();
    MSIZCAL::CalcTravelPerRev(0, 1);
    MSIZCAL::CalcLoadInertia(0, 0);
    return std::pair{MSIZCAL::gCalcRaw[0], MSIZCAL::gCalcRaw[142]};
  };
  Param(row) = "1.000";
  const auto [directTravel, direct] = read();
  ASSERT_GT(directTravel, 0);
  ASSERT_GT(direct, 0);

  tools::GearCalc calc;
  calc.Load(testing_support::AnOwner());
  calc.SubStitute = true;
  calc.Activate();
  calc.EntryChanged(0, "20");  // the motor's gear
  calc.EntryChanged(1, "60");  // the load's gear
  ASSERT_TRUE(calc.CalcRatio());
  EXPECT_EQ(calc.RatioText(), " 1/3.0000");
  ASSERT_TRUE(calc.InputPressed());
  ratio = {calc.resultValue, calc.resultNum, calc.resultDenom};
  taken = true;
  env.form->mnuDECELERATE_Click();
  EXPECT_EQ(Param(row), "20/60");
  const auto [travel, inertia] = read();
  EXPECT_NEAR(travel, directTravel / 3, directTravel * 1e-9);
  EXPECT_NEAR(inertia, direct / 9, direct * 1e-9);
}

// The desktop's separator is taken before the window loads, as the program
// takes it at its start.
class RatioOnADesktop : public MainFormTools, public ::testing::WithParamInterface<char> {
 protected:
  void SetUp() override {
    rt::SetDecimalSeparator(GetParam());
    MainFormTools::SetUp();
  }
};

// Pulleys of 12.5 on the motor and 50 on the load, typed with the desktop's
// separator: the calculator shows a reduction to a quarter, Transfer writes
// it into the row as the row reads a typed fraction, and the calculation
// takes it: the load travels a quarter as far a motor revolution.
TEST_P(RatioOnADesktop, PulleysOfTwelveAndAHalfAndFiftyAreAReductionToAQuarter) {
  const char sep = GetParam();
  const std::string d(1, sep);
  const int row = RowOf("&H1000");
  ASSERT_GE(row, 0);
  const auto travel = [] {
    MSIZCAL::LoadCalcInputs();
    MSIZCAL::CalcTravelPerRev(0, 1);
    return MSIZCAL::gCalcRaw[0];
  };
  Param(row) = rt::Format(1, "0.000");
  const double direct = travel();
  ASSERT_GT(direct, 0);

  tools::GearCalc calc;
  calc.Load(testing_support::AnOwner());
  calc.SubStitute = true;
  calc.Activate();
  calc.SelectTab(true);
  calc.EntryChanged(2, "12" + d + "5");  // the motor's pulley
  calc.EntryChanged(3, "50");            // the load's
  ASSERT_TRUE(calc.CalcRatio());
  EXPECT_EQ(calc.RatioText(), " 1/4" + d + "0000");
  ASSERT_TRUE(calc.InputPressed());
  ratio = {calc.resultValue, calc.resultNum, calc.resultDenom};
  taken = true;
  env.form->mnuDECELERATE_Click();
  EXPECT_EQ(Param(row), "12" + d + "5/50");
  EXPECT_EQ(rt::Trim(env.fakes.lstDAT.SubItem(row + 1, 2)), "12" + d + "5/50");
  EXPECT_NEAR(travel(), direct / 4, direct * 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Desktops, RatioOnADesktop, ::testing::Values('.', ','),
                         [](const ::testing::TestParamInfo<char>& p) {
                           return std::string(p.param == '.' ? "Point" : "Comma");
                         });

}  // namespace
