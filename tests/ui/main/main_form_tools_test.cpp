// The main window opens the friction and efficiency tables and the
// reduction-ratio calculator and writes what they hand back into the row of
// their quantity.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/main_form_env.h"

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

}  // namespace
