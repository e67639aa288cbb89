// The tool of a parameter row (double click, right button or Enter on an
// empty value) and the option calculator's menu entries, with fake
// launchers.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "calc/state/calc_context.h"
#include "data/qso_file.h"
#include "runtime/colour.h"
#include "runtime/number_text.h"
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

// The same on a desktop that writes a decimal point and on one that writes
// a comma: the desktop's separator is taken before the window loads, as the
// program takes it at its start.
class ToolWriteBack : public MainFormRowTools, public ::testing::WithParamInterface<char> {
 protected:
  void SetUp() override {
    rt::SetDecimalSeparator(GetParam());
    MainFormRowTools::SetUp();
  }
  std::string Status() { return env.fakes.lblSTARTUS.text; }
};

// Every tool's value lands in its row as the row reads a typed value, with
// the desktop's separator; a value the row refuses is said on the status bar
// in the row's own words, and the row keeps what it held. A refusal never
// passes for a transfer done.
TEST_P(ToolWriteBack, EveryToolsValueLandsOrIsRefusedAloud) {
  struct Case {
    const char* tool;
    int kind;
    const char* code;
    int popupChoice;     // the calculator chosen where the row offers a popup
    double value;        // the ratio's numerator, the other tools' value
    double denominator;  // the ratio's
    const char* stored;  // as a point desktop writes it; nullptr: refused
    int refusal;         // the text the refusal starts with
  };
  const Case cases[] = {
      {"ratio", 0, "&H1000", -1, 12.5, 50, "12.5/50", 0},
      {"ratio of one", 0, "&H1000", -1, 0.5, 0.5, "1.000", 0},
      {"ratio out of range", 0, "&H1000", -1, 9999, 1, nullptr, 2022},
      // Numbers the row cannot take as a fraction (more than four places).
      {"ratio unreadable", 0, "&H1000", -1, 12345, 1000, nullptr, 2193},
      {"friction", 0, "&H0400", -1, 0.125, 0, "0.125", 0},
      {"friction above 1", 0, "&H0400", -1, 1.5, 0, nullptr, 2018},
      {"efficiency", 0, "&H0300", -1, 0.875, 0, "0.875", 0},
      {"efficiency 0", 0, "&H0300", -1, 0, 0, nullptr, 2023},
      {"gear inertia", 0, "&H0117", -1, 0.25, 0, "0.25", 0},
      {"coupling inertia", 0, "&H0217", 1, 1.5, 0, "1.5", 0},
      {"other inertia", 0, "&H0017", 5, 2.75, 0, "2.75", 0},
      {"inertia out of range", 0, "&H0017", 5, 1e12, 0, nullptr, 2022},
      {"running resistance", 11, "&H0505", -1, 12.5, 0, "12.5", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    Kind(c.kind);
    const int row = RowOf(c.code);
    ASSERT_GE(row, 0);
    SelectRow(row);
    const std::string before = Param(row);
    const std::string shownBefore = env.fakes.lstDAT.SubItem(row + 1, 2);
    env.view.onPopup = [&c](uimain::MainPopup) { return c.popupChoice; };
    inertia = coef = c.value;
    ratio = {c.denominator != 0 ? c.value / c.denominator : 0, c.value, c.denominator};
    taken = true;
    env.fakes.lblSTARTUS.text.clear();
    env.Manager().User().Modify(0);
    EXPECT_EQ(env.form->OpenItemTool(), -1);
    EXPECT_EQ(env.fakes.lstDAT.selected, row + 1);
    if (c.stored) {
      std::string expected = c.stored;
      for (char& ch : expected)
        if (ch == '.') ch = GetParam();
      EXPECT_EQ(Param(row), expected);
      EXPECT_NE(env.fakes.pnlSTATUS.backColor, rt::kLightRed) << Status();
    } else {
      EXPECT_EQ(Param(row), before);
      EXPECT_EQ(env.fakes.lstDAT.SubItem(row + 1, 2), shownBefore);
      const std::string said = " " + env.Text(c.refusal);
      EXPECT_EQ(Status().substr(0, said.size()), said);
      EXPECT_EQ(env.fakes.pnlSTATUS.backColor, rt::kLightRed);
    }
    // Stored or refused, the record counts as touched by the tool.
    EXPECT_NE(env.Manager().User().Modify(), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Desktops, ToolWriteBack, ::testing::Values('.', ','),
                         [](const ::testing::TestParamInfo<char>& p) {
                           return std::string(p.param == '.' ? "Point" : "Comma");
                         });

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
