// The parameter list of the main window's model: moving through the rows,
// typing into the value box, the checks of an entered value and the unit
// choice.
#include <gtest/gtest.h>

#include <vector>

#include "calc/state/calc_context.h"
#include "data/mech_set.h"
#include "runtime/number_text.h"
#include "support/main_form_env.h"

using testing_support::MainFormEnv;

namespace {

// The list row (0-based) that shows parameter `param`; -1 when none does.
int RowOf(MainFormEnv& env, int param) {
  const CUserMaster& user = env.Manager().User();
  for (int r = 0; r < user.MechListCount(); ++r)
    if (user.MechListIndexToItemNo(static_cast<int16_t>(r)) == param) return r;
  return -1;
}

// Selects a row as the user's click does.
void Click(MainFormEnv& env, int row) {
  env.fakes.lstDAT.selected = row + 1;
  env.form->lstDAT_ItemClick();
}

// Types a text into the value box of a row and presses Enter.
bool Enter(MainFormEnv& env, int row, const std::string& text) {
  Click(env, row);
  env.fakes.txtDATSET.text = text;
  return env.form->txtDATSET_KeyPress(13);
}

std::string Status(MainFormEnv& env) {
  return env.fakes.lblSTARTUS.text;
}

}  // namespace

TEST(MainFormParams, EnterMovesToTheNextRowAndFromTheLastToTheFirst) {
  MainFormEnv env;
  auto& form = env.Start();
  auto& list = env.fakes.lstDAT;
  ASSERT_GT(list.ItemCount(), 2);
  list.selected = 1;
  EXPECT_TRUE(form.lstDAT_KeyPress(13));
  EXPECT_EQ(list.selected, 2);
  EXPECT_EQ(env.fakes.lblDAT.text, env.Manager().User().MechListStatus(0, 1));
  list.selected = list.ItemCount();
  EXPECT_TRUE(form.lstDAT_KeyPress(13));
  EXPECT_EQ(list.selected, 1);
  // Nothing happens while the window refreshes.
  form.mUpdating = -1;
  EXPECT_FALSE(form.lstDAT_KeyPress(13));
  EXPECT_EQ(list.selected, 1);
}

TEST(MainFormParams, AnEntryCharacterGoesIntoTheValueBoxAndALetterDoesNothing) {
  struct Case {
    int key;
    bool used;
  };
  for (const Case& c : {Case{'5', true}, Case{'-', true}, Case{',', true}, Case{'.', true},
                        Case{'a', false}, Case{'+', false}}) {
    MainFormEnv env;
    auto& form = env.Start();
    auto& box = env.fakes.txtDATSET;
    const std::string before = box.text;
    const int focused = box.focused;
    EXPECT_EQ(form.lstDAT_KeyPress(c.key), c.used) << char(c.key);
    if (c.used) {
      EXPECT_EQ(box.text, std::string(1, char(c.key)));
      EXPECT_EQ(box.selStart, 1);
      EXPECT_FALSE(box.selectedAll);
      EXPECT_EQ(box.focused, focused + 1);
      EXPECT_EQ(form.mKeyEdit, 0);  // the box's focus rule has taken the flag
    } else {
      EXPECT_EQ(box.text, before);
      EXPECT_EQ(box.focused, focused);
    }
  }
}

TEST(MainFormParams, TheValueBoxSelectsItsTextOnFocusUnlessACharacterWasTyped) {
  MainFormEnv env;
  auto& form = env.Start();
  auto& box = env.fakes.txtDATSET;
  form.txtDATSET_GotFocus();
  EXPECT_TRUE(box.selectedAll);
  form.mKeyEdit = -1;
  box.selectedAll = false;
  form.txtDATSET_GotFocus();
  EXPECT_FALSE(box.selectedAll);
  EXPECT_EQ(form.mKeyEdit, 0);
  form.mKeyEdit = -1;
  form.lstDAT_GotFocus();
  EXPECT_EQ(form.mKeyEdit, 0);
}

TEST(MainFormParams, LoadMassOf80IsStoredAndTheNextRowSelected) {
  MainFormEnv env;
  auto& form = env.Start();
  const int row = RowOf(env, 0);
  ASSERT_EQ(row, 0);
  MSIZCAL::gFormulaStep = 7;
  EXPECT_TRUE(Enter(env, row, " 80 "));
  EXPECT_EQ(env.Current().ParamText[0], "80");
  EXPECT_EQ(env.fakes.lstDAT.selected, row + 2);
  EXPECT_EQ(MSIZCAL::gFormulaStep, 0);
  EXPECT_NE(env.Manager().User().ItemModify(0), 0);
  EXPECT_EQ(env.view.listFocused, 1);
  EXPECT_EQ(env.fakes.lstDAT.rows[static_cast<std::size_t>(row)][2],
            env.Manager().User().MechListStatus(1, static_cast<int16_t>(row)));
  (void)form;
}

TEST(MainFormParams, EntryErrorsKeepTheValueAndSelectTheText) {
  struct Case {
    int kind;
    int param;
    std::string text;
    int error;  // 0: stored
  };
  const Case cases[] = {
      {0, 2, "-1", 0},
      {0, 0, "-1", 2194},
      {0, 0, "1/0", 2004},
      {0, 0, "12345/2", 2193},
      {0, 0, "abc", 2002},
      {0, 0, "", 2002},
      {0, 0, "10/4", 0},
      // A side that the number format would lengthen past four characters.
      {0, 0, ".125/4", 0},
  };
  for (const Case& c : cases) {
    MainFormEnv env;
    env.Start();
    env.Choose(0, env.PositionOfKind(c.kind));
    const int row = RowOf(env, c.param);
    ASSERT_GE(row, 0);
    const std::string before = env.Current().ParamText[static_cast<std::size_t>(c.param)];
    env.fakes.txtDATSET.selections = 0;
    EXPECT_TRUE(Enter(env, row, c.text)) << c.text;
    const std::string after = env.Current().ParamText[static_cast<std::size_t>(c.param)];
    if (c.error == 0) {
      EXPECT_NE(after, before) << c.text;
      EXPECT_EQ(env.fakes.lstDAT.selected, row + 2) << c.text;
    } else {
      EXPECT_EQ(after, before) << c.text;
      EXPECT_EQ(Status(env), " " + env.Text(c.error)) << c.text;
      EXPECT_EQ(env.fakes.lstDAT.selected, row + 1) << c.text;
      EXPECT_GT(env.fakes.txtDATSET.selections, 0) << c.text;
    }
  }
}

// A screw lead, a pinion, pulley or roll diameter of 0 makes the machine
// impossible: entry refuses it with the text for a value not above 0 and
// keeps the value, in every way 0 can be written. Other rows take 0.
TEST(MainFormParams, ARowTheMachineCannotDoWithoutRefusesZero) {
  MainFormEnv env;
  env.Start();
  int refused = 0;
  for (const int32_t kind : std::vector<int32_t>(env.fakes.lstMODE[0].data)) {
    env.Choose(0, env.PositionOfKind(kind));
    for (int k = 0; k < QTNMAIN::kMechRowsPerKind; ++k) {
      if (QTNMAIN::MechSetOf(kind, k).ItemType != kNonZeroItem) continue;
      const int row = RowOf(env, k);
      ASSERT_GE(row, 0) << kind << " " << k;
      const std::string before = env.Current().ParamText[static_cast<std::size_t>(k)];
      for (const char* zero : {"0", "0.000", "0/4"}) {
        EXPECT_TRUE(Enter(env, row, zero));
        EXPECT_EQ(env.Current().ParamText[static_cast<std::size_t>(k)], before)
            << kind << " " << k << " " << zero;
        EXPECT_EQ(Status(env), " " + env.Text(2003)) << kind << " " << k << " " << zero;
        EXPECT_EQ(env.fakes.lstDAT.selected, row + 1);
        ++refused;
      }
      EXPECT_TRUE(Enter(env, row, "0.5"));
      EXPECT_NE(env.Current().ParamText[static_cast<std::size_t>(k)], before) << kind << " " << k;
    }
  }
  // The ball-screw lead of kind 0 is among them.
  EXPECT_EQ(QTNMAIN::MechSetOf(0, 6).Caption.rfind("Ball screw lead", 0), 0u);
  EXPECT_EQ(QTNMAIN::MechSetOf(0, 6).ItemType, kNonZeroItem);
  EXPECT_GE(refused, 7 * 3);
  // A workpiece mass of 0 is a machine without a workpiece.
  env.Choose(0, env.PositionOfKind(0));
  EXPECT_TRUE(Enter(env, RowOf(env, 1), "0"));
  EXPECT_EQ(env.Current().ParamText[1], "0");
}

TEST(MainFormParams, AFractionIsShownWithItsPartsAsPlainNumbers) {
  MainFormEnv env;
  env.Start();
  const int row = RowOf(env, 0);
  env.fakes.lstDAT.selected = row + 1;
  env.fakes.txtDATSET.text = "12345/2";
  env.form->txtDATSET_KeyPress(13);
  EXPECT_EQ(env.fakes.txtDATSET.text, "12345/2");  // refused before the box is rewritten
  Enter(env, row, "010/04");
  EXPECT_EQ(env.Current().ParamText[0], rt::NumberText(2.5));
}

TEST(MainFormParams, KindTenRefusesBothTorquesAtOnce) {
  MainFormEnv env;
  env.Start();
  env.Choose(0, env.PositionOfKind(10));
  ASSERT_EQ(QTNMAIN::gMechKind, 10);
  ASSERT_TRUE(Enter(env, 0, "0"));
  ASSERT_TRUE(Enter(env, 1, "5"));
  ASSERT_EQ(env.Current().ParamText[1], "5");
  const std::string before = env.Current().ParamText[0];
  EXPECT_TRUE(Enter(env, 0, "3"));
  EXPECT_EQ(Status(env), " " + env.Text(2162));
  EXPECT_EQ(env.Current().ParamText[0], before);
  EXPECT_TRUE(Enter(env, 0, "0"));
  EXPECT_EQ(env.Current().ParamText[0], "0");
  // A negative base torque is allowed for this kind.
  EXPECT_TRUE(Enter(env, 1, "0"));
  EXPECT_TRUE(Enter(env, 0, "-2"));
  EXPECT_EQ(env.Current().ParamText[0], "-2");
}

TEST(MainFormParams, OnlyAChangedTextClearsTheResults) {
  MainFormEnv env;
  env.Start();
  const int row = RowOf(env, 0);
  Click(env, row);
  const std::string shown = env.fakes.lstDAT.rows[static_cast<std::size_t>(row)][2];
  double value = 0;
  ASSERT_TRUE(rt::ParseLocaleNumber(shown, value));
  const std::string plain = rt::NumberText(value);
  ASSERT_NE(plain, shown);  // "80" for "80.000": the same value, another text

  MSIZCAL::gFormulaStep = 7;
  EXPECT_TRUE(Enter(env, row, shown));
  EXPECT_EQ(MSIZCAL::gFormulaStep, 7);
  EXPECT_TRUE(Enter(env, row, plain));
  EXPECT_EQ(MSIZCAL::gFormulaStep, 0);
  // A changed text clears them even when the range check refuses it.
  MSIZCAL::gFormulaStep = 7;
  EXPECT_TRUE(Enter(env, row, "99999999"));
  EXPECT_EQ(MSIZCAL::gFormulaStep, 0);
}

TEST(MainFormParams, AnEmptyBoxWithoutAToolGivesTheNumberError) {
  MainFormEnv env;
  auto& form = env.Start();
  Click(env, 0);
  env.fakes.txtDATSET.text = "   ";
  EXPECT_TRUE(form.txtDATSET_KeyPress(13));
  EXPECT_EQ(Status(env), " " + env.Text(2002));
  // Only Enter is the box's business.
  EXPECT_FALSE(form.txtDATSET_KeyPress('5'));
  // Without a selected row the key passes on.
  env.fakes.lstDAT.selected = 0;
  EXPECT_FALSE(form.txtDATSET_KeyPress(13));
}

TEST(MainFormParams, AUnitChangeMarksTheRecordModifiedAndKeepsTheResults) {
  MainFormEnv env;
  auto& form = env.Start();
  auto& units = env.fakes.cmbSETU;
  int row = 0;
  for (Click(env, row); units.ListCount() < 2 && row + 1 < env.fakes.lstDAT.ItemCount();)
    Click(env, ++row);
  ASSERT_GE(units.ListCount(), 2);
  const std::size_t param =
      static_cast<std::size_t>(env.Manager().User().MechListIndexToItemNo(int16_t(row)));
  ASSERT_EQ(env.Manager().User().ItemModify(0), 0);
  MSIZCAL::gFormulaStep = 7;
  const int other = units.ListIndex() == 0 ? 1 : 0;
  units.SetListIndex(other);
  form.cmbSETU_Click();
  EXPECT_EQ(env.Current().ParamUnit[param], other);
  EXPECT_NE(env.Manager().User().ItemModify(0), 0);
  EXPECT_EQ(MSIZCAL::gFormulaStep, 7);
  EXPECT_EQ(env.fakes.lstDAT.selected, row + 1);
  EXPECT_EQ(env.fakes.lstDAT.rows[static_cast<std::size_t>(row)][3], units.ItemText(other));
}

TEST(MainFormParams, RowHintsFollowTheRowsQuantity) {
  MainFormEnv env;
  env.Start();
  // Kind 0: the efficiency row has its hint; the load mass row none.
  Click(env, RowOf(env, 0));
  EXPECT_EQ(Status(env), " ");
  const CUserMaster& user = env.Manager().User();
  const int efficiency = user.GetUnitCnvListViewNo("&H0300", -1, -1);
  ASSERT_GE(efficiency, 0);
  Click(env, efficiency);
  EXPECT_EQ(Status(env), " " + env.Text(3088));
  EXPECT_EQ(env.fakes.pnlSTATUS.backColor, rt::QBColor(9));
}
