// The main window opens the load-inertia calculators: the request it builds,
// the saved inputs it keeps and the value it writes into a parameter row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/main_form_env.h"

using testing_support::MainFormEnv;

namespace {

// The default machine of kind 0 lists the gear inertia ("&H0117") in row 10,
// the coupling inertia ("&H0217") in row 11 and the other inertia ("&H0017")
// in row 12.
class MainFormInertia : public ::testing::Test {
 protected:
  void SetUp() override {
    env.Start();
    env.form->Launchers().ShowInertiaForm = [this](platform::WindowRef, InertiaCalcRequest& r,
                                                   double& value) {
      requests.push_back(r);
      r.Memo[0] = "kept 0";
      r.Memo[5] = "kept 5";
      value = answer;
      return taken;
    };
  }
  void SelectRow(int row) {
    env.fakes.lstDAT.selected = row + 1;
    env.form->lstDAT_ItemClick();
  }
  int16_t ItemOfRow(int row) {
    return env.Manager().User().MechListIndexToItemNo(static_cast<int16_t>(row));
  }

  MainFormEnv env;
  std::vector<InertiaCalcRequest> requests;
  double answer = 0;
  bool taken = false;
};

TEST_F(MainFormInertia, FromTheRowsPopupTheValueGoesIntoTheRow) {
  ASSERT_EQ(env.Manager().User().MechListEntry(ItemOfRow(11)).UnitCode, "&H0217");
  MechRecord& r = env.Current();
  r.InertiaMemo[0] = {"100", "50", "200", "0.00785", "", "", ""};
  r.ParamUnit[static_cast<std::size_t>(ItemOfRow(11))] = 0;
  SelectRow(11);
  answer = 144.501328125;
  taken = true;
  env.form->mToolFromList = -1;  // the popup of the row
  env.form->mnuINERTIAE_Click(0);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].InasyaKind, 0);
  EXPECT_EQ(requests[0].SubStitute, -1);
  EXPECT_EQ(requests[0].SelItemIndex, 0);
  EXPECT_EQ(requests[0].Memo[2], "200");
  EXPECT_EQ(r.ParamText[static_cast<std::size_t>(ItemOfRow(11))], "144.501328125");
  EXPECT_EQ(env.fakes.lstDAT.rows[11][2], "144.501");
  EXPECT_EQ(r.InertiaMemo[0][0], "kept 0");
  EXPECT_EQ(r.InertiaMemo[0][5], "kept 5");
  EXPECT_NE(env.Manager().User().Modify(), 0);
}

TEST_F(MainFormInertia, WriteBackOnlyFromThePopupAndOnlyIntoARowThatFits) {
  struct Case {
    const char* name;
    int row;
    int16_t fromList;
    int menu;  // 0 mnuINERTIAE, 1 mnuINERTIAS, 2 mnuINERTIA
    int entry;
    int16_t kind, group, substitute;
  };
  const Case cases[] = {
      {"Tools menu, coupling row", 11, 0, 0, 1, 1, 0, 0},
      {"popup, coupling row, calculator 1", 11, -1, 0, 1, 1, 0, -1},
      {"popup, coupling row, prism: no fit", 11, -1, 1, 0, 2, 1, 0},
      {"popup, gear row, gear pair", 10, -1, 2, 2, 4, 2, -1},
      {"popup, other inertia, truncated cone", 12, -1, 2, 6, 8, 6, -1},
      {"popup, a mass row", 0, -1, 2, 5, 7, 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    requests.clear();
    SelectRow(c.row);
    const std::string before = env.fakes.lstDAT.rows[static_cast<std::size_t>(c.row)][2];
    env.Current().InertiaMemo[static_cast<std::size_t>(c.group)][1] = "memo";
    env.form->mToolFromList = c.fromList;
    answer = 3;
    taken = true;
    if (c.menu == 0) env.form->mnuINERTIAE_Click(c.entry);
    if (c.menu == 1) env.form->mnuINERTIAS_Click(c.entry);
    if (c.menu == 2) env.form->mnuINERTIA_Click(c.entry);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].InasyaKind, c.kind);
    EXPECT_EQ(requests[0].SubStitute, c.substitute);
    EXPECT_EQ(requests[0].Memo[1], "memo");
    const std::string after = env.fakes.lstDAT.rows[static_cast<std::size_t>(c.row)][2];
    // The calculator answers a value whether or not it may be written: only a
    // row that fits takes it.
    const bool fits = c.kind == 4 ? c.row == 10 : c.kind <= 1 ? c.row == 11 : c.row == 12;
    if (fits) {
      EXPECT_EQ(after, "3.000");
    } else {
      EXPECT_EQ(after, before);
    }
    EXPECT_EQ(env.Current().InertiaMemo[static_cast<std::size_t>(c.group)][0], "kept 0");
  }
}

TEST_F(MainFormInertia, TheSubmenuEntriesOpenNoCalculator) {
  env.form->mnuINERTIA_Click(0);
  env.form->mnuINERTIA_Click(1);
  EXPECT_TRUE(requests.empty());
}

TEST_F(MainFormInertia, ACancelledCalculatorStillKeepsItsInputs) {
  SelectRow(12);
  const std::string before = env.fakes.lstDAT.rows[12][2];
  env.form->mToolFromList = -1;
  taken = false;
  answer = 99;
  env.form->mnuINERTIA_Click(3);  // calculator 5, group 3
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(env.fakes.lstDAT.rows[12][2], before);
  EXPECT_EQ(env.Current().InertiaMemo[3][0], "kept 0");
  EXPECT_NE(env.Manager().User().Modify(), 0);
}

// A calculator closed with its inputs as they came and no value handed back
// changed nothing: the record stays unmodified, so quitting asks nothing.
TEST_F(MainFormInertia, ACalculatorThatChangedNothingLeavesTheRecordUnmodified) {
  env.form->Launchers().ShowInertiaForm = [this](platform::WindowRef, InertiaCalcRequest& r,
                                                 double& value) {
    requests.push_back(r);
    value = 0;
    return false;
  };
  env.Current().InertiaMemo[3] = {"10", "", "0.9", "", "", "", ""};
  ASSERT_EQ(env.Manager().User().Modify(), 0);
  SelectRow(12);
  env.form->mToolFromList = -1;
  env.form->mnuINERTIA_Click(3);  // calculator 5, group 3
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(env.Manager().User().Modify(), 0);
  EXPECT_EQ(env.Current().InertiaMemo[3][0], "10");
  EXPECT_FALSE(env.form->Form_QueryUnload());
  EXPECT_TRUE(env.ui.boxes.empty());
}

TEST_F(MainFormInertia, TheSecondUnitOfTheRowGoesToTheCalculator) {
  const int16_t item = ItemOfRow(12);
  env.Current().ParamUnit[static_cast<std::size_t>(item)] = 1;
  SelectRow(12);
  env.form->mToolFromList = -1;
  env.form->mnuINERTIAE_Click(0);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].SelItemIndex, 1);
  EXPECT_EQ(requests[0].UnitFlag, env.Current().UnitSystem);
}

}  // namespace
