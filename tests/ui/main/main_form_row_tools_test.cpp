// The tool of a parameter row (double click, right button or Enter on an
// empty value) and the option calculator's menu entries, with fake
// launchers.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "calc/state/calc_context.h"
#include "data/qso_file.h"
#include "support/main_form_env.h"

using testing_support::MainFormEnv;

namespace {

class MainFormRowTools : public ::testing::Test {
 protected:
  void SetUp() override {
    env.Start();
    auto& l = env.form->Launchers();
    l.ShowInertiaForm = [this](platform::WindowRef, InertiaCalcRequest& r, double& value) {
      requests.push_back(r);
      r.Memo[1] = "left by the calculator";
      value = inertia;
      // Opened without the row, a calculator offers no transfer.
      return taken && r.SubStitute != 0;
    };
    l.ShowGearCalcForm = [this](platform::WindowRef, bool substitute, GearRatioResult& r) {
      opened.push_back(substitute ? "ratio -1" : "ratio 0");
      r = ratio;
      return taken;
    };
    l.ShowToolForm = [this](platform::WindowRef, bool friction, bool substitute, double& value) {
      opened.push_back(std::string(friction ? "friction " : "efficiency ") +
                       (substitute ? "-1" : "0"));
      value = coef;
      return taken;
    };
    l.ShowMultiAxisOptionForm = [this](platform::WindowRef) {
      opened.push_back("option " + std::to_string(QTNMAIN::gOptionToolMode) + " " +
                       std::to_string(QTNMAIN::gOptionToolIndex));
    };
  }
  void Kind(int kind) { env.Choose(0, env.PositionOfKind(kind)); }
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
  void ShowStoredResult() {
    MechRecord& r = env.Current();
    r.ResultMotor = "KM-TEST 400W";
    r.PatternKind = 0;
    r.PosPatternDone = 1;
    env.form->UpdateResultValue(1);
  }

  MainFormEnv env;
  std::vector<InertiaCalcRequest> requests;
  std::vector<std::string> opened;
  double inertia = 0;
  double coef = 0;
  GearRatioResult ratio;
  bool taken = false;
};

TEST_F(MainFormRowTools, AMassRowOffersTheTwoCalculatorsOfItsPopup) {
  const int row = RowOf("&H0217");
  ASSERT_GE(row, 0);
  SelectRow(row);
  int fromListWhileOpen = 0;
  env.view.onPopup = [&](uimain::MainPopup) {
    fromListWhileOpen = env.form->mToolFromList;
    return 1;
  };
  inertia = 2.5;
  taken = true;
  EXPECT_EQ(env.form->OpenItemTool(), -1);
  ASSERT_EQ(env.view.popups.size(), 1u);
  EXPECT_EQ(env.view.popups[0], uimain::MainPopup::InertiaPair);
  EXPECT_EQ(fromListWhileOpen, -1);
  EXPECT_EQ(env.form->mToolFromList, 0);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].InasyaKind, 1);
  EXPECT_EQ(requests[0].SubStitute, -1);
  EXPECT_EQ(Param(row), "2.5");
  // Closing the popup without a choice opens nothing.
  env.view.onPopup = [](uimain::MainPopup) { return -1; };
  EXPECT_EQ(env.form->OpenItemTool(), -1);
  EXPECT_EQ(requests.size(), 1u);
  EXPECT_EQ(env.form->mToolFromList, 0);
}

TEST_F(MainFormRowTools, EachQuantityOpensItsTool) {
  struct Case {
    int kind;
    const char* code;
    int popups;        // popups shown
    int calculator;    // the calculator opened directly, -1 none
    const char* tool;  // another tool opened, "" none
  };
  const Case cases[] = {
      {0, "&H0117", 0, 4, ""},
      {0, "&H0017", 1, -1, ""},
      {0, "&H1000", 0, -1, "ratio -1"},
      {0, "&H0300", 0, -1, "efficiency -1"},
      {0, "&H0400", 0, -1, "friction -1"},
      {11, "&H0505", 0, 9, ""},
  };
  for (const Case& c : cases) {
    Kind(c.kind);
    const int row = RowOf(c.code);
    ASSERT_GE(row, 0) << c.code;
    SelectRow(row);
    requests.clear();
    opened.clear();
    env.view.popups.clear();
    EXPECT_EQ(env.form->OpenItemTool(), -1) << c.code;
    EXPECT_EQ(static_cast<int>(env.view.popups.size()), c.popups) << c.code;
    if (c.popups == 1) {
      EXPECT_EQ(env.view.popups[0], uimain::MainPopup::InertiaAll);
    }
    if (c.calculator >= 0) {
      ASSERT_EQ(requests.size(), 1u) << c.code;
      EXPECT_EQ(requests[0].InasyaKind, c.calculator);
      EXPECT_EQ(requests[0].SubStitute, -1);
    } else {
      EXPECT_TRUE(requests.empty()) << c.code;
    }
    if (*c.tool) {
      ASSERT_EQ(opened.size(), 1u) << c.code;
      EXPECT_EQ(opened[0], c.tool);
    }
  }
  // A mass row has no tool.
  Kind(0);
  SelectRow(RowOf("&H0002"));
  EXPECT_EQ(env.form->OpenItemTool(), 0);
}

TEST_F(MainFormRowTools, NoToolWhileTheUnitPanelIsOpenOrNoRowIsSelected) {
  SelectRow(RowOf("&H0117"));
  env.form->mnuUnits_Click(2);
  EXPECT_EQ(env.form->OpenItemTool(), 0);
  env.form->cmdUCNV_Click(2);
  env.fakes.lstDAT.selected = 0;
  EXPECT_EQ(env.form->OpenItemTool(), 0);
  EXPECT_TRUE(requests.empty());
}

TEST_F(MainFormRowTools, TheForceCalculatorIsReachedFromItsRowOnly) {
  Kind(11);
  const int row = RowOf("&H0505");
  ASSERT_GE(row, 0);
  SelectRow(row);
  // Every calculator entry of the Tools menu opens another calculator.
  for (int i = 2; i < 7; ++i) env.form->mnuINERTIA_Click(i);
  for (int i = 0; i < 2; ++i) {
    env.form->mnuINERTIAE_Click(i);
    env.form->mnuINERTIAS_Click(i);
  }
  for (const auto& r : requests) EXPECT_NE(r.InasyaKind, 9);
  requests.clear();
  inertia = 120;
  taken = true;
  EXPECT_EQ(env.form->OpenItemTool(), -1);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].InasyaKind, 9);
  EXPECT_EQ(Param(row), "120");
}

TEST_F(MainFormRowTools, ACalculatorFromTheToolsMenuKeepsItsInputsButWritesNothing) {
  Kind(4);
  const int row = RowOf("&H0417");
  ASSERT_GE(row, 0);
  SelectRow(row);
  const std::string before = Param(row);
  inertia = 7;
  taken = true;
  env.form->mnuINERTIA_Click(3);  // calculator 5
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].InasyaKind, 5);
  EXPECT_EQ(requests[0].SubStitute, 0);
  EXPECT_EQ(Param(row), before);
  EXPECT_EQ(env.Current().InertiaMemo[3][1], "left by the calculator");
}

TEST_F(MainFormRowTools, TheRatioFlagFollowsARatioRowAnywhereInTheList) {
  // Tools menu with another row selected: the ratio row is found.
  SelectRow(RowOf("&H0002"));
  env.form->mnuDECELERATE_Click();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], "ratio -1");
  // A kind without a ratio row opens the calculator without the flag.
  int without = -1;
  for (int kind : {1, 2, 3, 4, 5, 6, 7, 10, 11}) {
    if (env.PositionOfKind(kind) < 0) continue;
    Kind(kind);
    if (RowOf("&H1000") < 0) {
      without = kind;
      break;
    }
  }
  if (without < 0) GTEST_SKIP() << "every kind has a ratio row";
  opened.clear();
  taken = true;
  ratio = {3, 36, 12};
  env.form->mnuDECELERATE_Click();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], "ratio 0");
}

TEST_F(MainFormRowTools, TheRatioRowTakesNumeratorSlashDenominatorOrOne) {
  const int row = RowOf("&H1000");
  SelectRow(row);
  taken = true;
  struct Case {
    double num, denom;
    const char* text;
  };
  for (const Case& c : {Case{3, 3, "1.000"}, Case{36, 12, "36/12"}}) {
    ratio = {c.num / c.denom, c.num, c.denom};
    EXPECT_EQ(env.form->OpenItemTool(), -1);
    EXPECT_EQ(Param(row), c.text);
  }
}

TEST_F(MainFormRowTools, OnlyAChangedValueClearsTheResults) {
  const int row = RowOf("&H0400");
  SelectRow(row);
  taken = true;
  coef = rt::Val(env.fakes.lstDAT.rows[static_cast<std::size_t>(row)][2]);
  ShowStoredResult();
  ASSERT_EQ(env.fakes.lblRESULT[1].text, "KM-TEST 400W");
  EXPECT_EQ(env.form->OpenItemTool(), -1);
  EXPECT_EQ(env.fakes.lblRESULT[1].text, "KM-TEST 400W");
  EXPECT_EQ(env.Current().ResultMotor, "KM-TEST 400W");
  // The same table writes another value: the results go.
  coef = coef + 0.05;
  MSIZCAL::gFormulaStep = 5;
  EXPECT_EQ(env.form->OpenItemTool(), -1);
  EXPECT_EQ(env.fakes.lblRESULT[1].text, "");
  EXPECT_EQ(env.Current().ResultMotor, "");
  EXPECT_EQ(MSIZCAL::gFormulaStep, 0);
  // The Tools menu's table alike: the same value keeps them, another clears.
  ShowStoredResult();
  env.form->mnuFRICTION_Click();
  EXPECT_EQ(env.Current().ResultMotor, "KM-TEST 400W");
  coef = coef + 0.05;
  env.form->mnuFRICTION_Click();
  EXPECT_EQ(env.Current().ResultMotor, "");
}

// Whoever writes another value into a row voids the results, as typing does:
// the Tools menu's efficiency and friction tables and its reduction-ratio
// calculator (with another row selected), and a row's calculator.
TEST_F(MainFormRowTools, EveryToolThatChangesAValueClearsTheResults) {
  taken = true;
  struct Case {
    const char* what;
    const char* code;
    std::function<void()> write;
  };
  const Case cases[] = {
      {"efficiency", "&H0300",
       [this] {
         coef = 0.55;
         env.form->mnuEFFICIENCY_Click();
       }},
      {"friction", "&H0400",
       [this] {
         coef = 0.35;
         env.form->mnuFRICTION_Click();
       }},
      {"reduction ratio", "&H1000",
       [this] {
         ratio = {3, 36, 12};
         env.form->mnuDECELERATE_Click();
       }},
      {"gear inertia", "&H0117",
       [this] {
         inertia = 3.25;
         SelectRow(RowOf("&H0117"));
         env.form->OpenItemTool();
       }},
  };
  for (const Case& c : cases) {
    SelectRow(RowOf("&H0002"));
    const std::string before = Param(RowOf(c.code));
    ShowStoredResult();
    ASSERT_EQ(env.fakes.lblRESULT[1].text, "KM-TEST 400W") << c.what;
    MSIZCAL::gFormulaStep = 5;
    c.write();
    EXPECT_NE(Param(RowOf(c.code)), before) << c.what;
    EXPECT_EQ(env.fakes.lblRESULT[1].text, "") << c.what;
    EXPECT_EQ(env.Current().ResultMotor, "") << c.what;
    EXPECT_EQ(MSIZCAL::gFormulaStep, 0) << c.what;
  }
}

TEST_F(MainFormRowTools, TheOptionCalculatorEntriesSetItsLineAndModel) {
  env.form->mnuROPTION_Click(0);
  env.form->mnuROPTION_Click(1);
  EXPECT_TRUE(opened.empty());
  env.form->mnuROPTION3_Click(1);
  env.form->mnuROPTION4_Click(0);
  env.form->mnuROPTION_Click(2);
  EXPECT_EQ(opened, (std::vector<std::string>{"option 0 1", "option 2 0", "option 1 0"}));
  // The V5M line does not serve linear motors.
  Kind(11);
  opened.clear();
  const std::size_t boxes = env.ui.boxes.size();
  env.form->mnuROPTION_Click(2);
  EXPECT_TRUE(opened.empty());
  ASSERT_EQ(env.ui.boxes.size(), boxes + 1);
  EXPECT_EQ(env.ui.boxes.back().text, env.Text(3111));
  EXPECT_EQ(env.ui.boxes.back().title, env.Text(1121));
}

TEST_F(MainFormRowTools, APrintDialogThatChangedTheRecordMarksItModified) {
  for (int16_t answer : {int16_t{0}, int16_t{-1}}) {
    env.Manager().User().Modify(0);
    env.form->Launchers().ShowPrintForm = [answer](platform::WindowRef) { return answer; };
    env.form->Launchers().ShowFaxForm = [answer](platform::WindowRef) { return answer; };
    env.form->mnuPRIMENU_Click();
    EXPECT_EQ(env.Manager().User().Modify() != 0, answer == -1);
    env.Manager().User().Modify(0);
    env.form->mnuFAX_Click();
    EXPECT_EQ(env.Manager().User().Modify() != 0, answer == -1);
  }
}

}  // namespace
