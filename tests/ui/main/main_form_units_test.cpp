// The main window's unit calculator (its locking, stepping, converting and
// the transfer of a value into a parameter row) and the switch of every
// machine record between the SI and the inch system.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "calc/state/calc_context.h"
#include "data/mech_set.h"
#include "services/units_master.h"
#include "support/main_form_env.h"

using testing_support::MainFormEnv;

namespace {

constexpr int kLength = 2;
constexpr int kMass = 3;
constexpr int kEnter = 13;

class MainFormUnits : public ::testing::Test {
 protected:
  void SetUp() override { env.Start(); }

  testing_support::FakeMainControls& f() { return env.fakes; }
  uimain::MainForm& form() { return *env.form; }

  int PositionOf(const std::string& unit) {
    const auto& lines = f().cmbUCNV[0].lines;
    const auto it = std::find(lines.begin(), lines.end(), unit);
    return it == lines.end() ? -1 : static_cast<int>(it - lines.begin());
  }
  // Converts `text` from one unit of the open category to another.
  void Convert(const std::string& text, int from, int to) {
    f().cmbUCNV[0].SetListIndex(from);
    f().cmbUCNV[1].SetListIndex(to);
    f().txtUDAT[0].text = text;
    form().cmdUCNV_Click(0);
  }
  // The list row of the current kind whose parameter has quantity `code`.
  int RowOf(const std::string& code) {
    CUserMaster& user = env.Manager().User();
    for (int row = 0; row < f().lstDAT.ItemCount(); ++row)
      if (user.MechListEntry(user.MechListIndexToItemNo(static_cast<int16_t>(row))).UnitCode ==
          code)
        return row;
    return -1;
  }
  std::string& Param(int row) {
    const int16_t item = env.Manager().User().MechListIndexToItemNo(static_cast<int16_t>(row));
    return env.Current().ParamText[static_cast<std::size_t>(item)];
  }
  // Clicks list row `row` (0-based) as the user does.
  void ClickRow(int row) {
    f().lstDAT.selected = row + 1;
    form().lstDAT_ItemClick();
  }
  // 1 in converted to mm and the transfer started: the panel waits for a row.
  void WaitWithOneInchInMm() {
    form().mnuUnits_Click(kLength);
    Convert("1", PositionOf("in"), PositionOf("mm"));
    ASSERT_EQ(f().txtUDAT[1].text, "25.4");
    form().cmdUCNV_Click(1);
    ASSERT_EQ(form().mUnitCnvMode, 2);
  }
  // Puts a result into the current record and shows it.
  void ShowStoredResult() {
    MechRecord& r = env.Current();
    r.ResultMotor = "KM-TEST 400W";
    r.ResultAmp = "KA-TEST";
    r.PatternKind = 0;
    r.PosPatternDone = 1;
    form().UpdateResultValue(1);
  }
  std::string StatusText() { return f().lblSTARTUS.text; }

  MainFormEnv env;
};

TEST_F(MainFormUnits, OpeningACategoryLocksTheWindowAndClosingFreesIt) {
  EXPECT_TRUE(env.view.dropTarget);
  form().mnuUnits_Click(kLength);
  EXPECT_EQ(form().mUnitCnvMode, 1);
  EXPECT_TRUE(f().pnlUCALPANEL.visible);
  EXPECT_EQ(f().lblUCAL.text, env.Text(1111) + env.Text(1114));
  EXPECT_FALSE(env.view.dropTarget);
  EXPECT_FALSE(f().pnlFRAME[1].enabled);
  EXPECT_FALSE(f().pnlFRAME[3].enabled);
  EXPECT_FALSE(f().pnlFRAME[5].enabled);
  EXPECT_FALSE(f().mnuFILE.enabled);
  EXPECT_FALSE(f().mnuUnit.enabled);
  EXPECT_FALSE(f().cmdRES.enabled);
  EXPECT_FALSE(f().lstMODE[0].enabled);
  EXPECT_FALSE(f().cmdUCNV[1].enabled);
  EXPECT_GT(f().txtUDAT[0].focused, 0);
  // The base unit of the category is chosen on both sides; the arrows span
  // one place beyond each end of the list.
  const int metre = PositionOf("m");
  EXPECT_EQ(f().cmbUCNV[0].index, metre);
  EXPECT_EQ(f().cmbUCNV[1].index, metre);
  EXPECT_EQ(f().spnUCNV[0].minimum, -1);
  EXPECT_EQ(f().spnUCNV[0].maximum, f().cmbUCNV[0].ListCount());
  EXPECT_EQ(f().spnUCNV[0].value, metre);

  form().cmdUCNV_Click(2);
  EXPECT_EQ(form().mUnitCnvMode, 0);
  EXPECT_FALSE(f().pnlUCALPANEL.visible);
  EXPECT_TRUE(env.view.dropTarget);
  EXPECT_TRUE(f().pnlFRAME[1].enabled);
  EXPECT_TRUE(f().pnlFRAME[3].enabled);
  EXPECT_TRUE(f().mnuFILE.enabled);
  EXPECT_EQ(env.Manager().Units().CnvKind(), -1);
}

TEST_F(MainFormUnits, TheArrowsWrapAtBothEndsOfTheList) {
  form().mnuUnits_Click(kLength);
  const int count = f().cmbUCNV[0].ListCount();
  ASSERT_GT(count, 2);
  struct Case {
    int arrows;  // the value the arrows stepped to
    int chosen;  // the list position then chosen
  };
  for (const Case& c : {Case{-1, count - 1}, Case{count, 0}, Case{1, 1}}) {
    for (int side = 0; side < 2; ++side) {
      f().txtUDAT[1].text = "stale";
      f().spnUCNV[static_cast<std::size_t>(side)].value = c.arrows;
      form().spnUCNV_Change(side);
      EXPECT_EQ(f().cmbUCNV[static_cast<std::size_t>(side)].index, c.chosen) << c.arrows;
      EXPECT_EQ(f().spnUCNV[static_cast<std::size_t>(side)].value, c.chosen) << c.arrows;
      // Choosing a unit empties the result and keeps the panel open.
      EXPECT_EQ(f().txtUDAT[1].text, "");
      EXPECT_EQ(form().mUnitCnvMode, 1);
    }
  }
}

TEST_F(MainFormUnits, ConversionErrorsGoToTheStatusBarAndKeepTheTransferOff) {
  struct Case {
    int category;
    const char* typed;
    const char* from;
    const char* to;
    int error;
    const char* shown;
  };
  const Case cases[] = {
      {kLength, "0", "in", "mm", 2003, ""},
      {kLength, "abc", "in", "mm", 2002, ""},
      {kMass, "0.001", "g", "kg", 2249, "0.000..."},
  };
  for (const Case& c : cases) {
    form().mnuUnits_Click(c.category);
    f().txtUDAT[1].text = "stale";
    f().txtUDAT[0].selections = 0;
    Convert(c.typed, PositionOf(c.from), PositionOf(c.to));
    EXPECT_EQ(f().txtUDAT[1].text, c.shown) << c.typed;
    EXPECT_FALSE(f().cmdUCNV[1].enabled) << c.typed;
    EXPECT_EQ(StatusText(), " " + env.Text(c.error)) << c.typed;
    EXPECT_EQ(f().pnlSTATUS.backColor, rt::QBColor(12)) << c.typed;
    EXPECT_TRUE(f().txtUDAT[0].selectedAll) << c.typed;
    EXPECT_EQ(form().mUnitCnvMode, 1);
  }
  // A good value clears the bar and offers the transfer.
  form().mnuUnits_Click(kLength);
  Convert("1", PositionOf("in"), PositionOf("mm"));
  EXPECT_EQ(f().txtUDAT[1].text, "25.4");
  EXPECT_TRUE(f().cmdUCNV[1].enabled);
  EXPECT_EQ(f().pnlSTATUS.backColor, rt::kSysButtonFace);
}

TEST_F(MainFormUnits, EnterInTheValueBoxConvertsOnlyWhileThePanelShows) {
  f().txtUDAT[0].text = "1";
  EXPECT_FALSE(form().txtUDAT_KeyPress(0, kEnter));
  form().mnuUnits_Click(kLength);
  f().cmbUCNV[0].SetListIndex(PositionOf("in"));
  f().cmbUCNV[1].SetListIndex(PositionOf("mm"));
  f().txtUDAT[0].text = "2";
  EXPECT_FALSE(form().txtUDAT_KeyPress(0, 'x'));
  EXPECT_TRUE(form().txtUDAT_KeyPress(0, kEnter));
  EXPECT_EQ(f().txtUDAT[1].text, "50.8");
}

TEST_F(MainFormUnits, YesStoresTheValueAndReturnsToConverting) {
  ShowStoredResult();
  ASSERT_EQ(f().lblRESULT[1].text, "KM-TEST 400W");
  const int lead = RowOf("&H0001");
  ASSERT_GE(lead, 0);
  WaitWithOneInchInMm();
  EXPECT_EQ(StatusText(), " " + env.Text(2081));
  EXPECT_EQ(f().pnlSTATUS.backColor, rt::QBColor(9));
  EXPECT_TRUE(f().pnlFRAME[3].enabled);  // the list takes the click
  EXPECT_FALSE(f().pnlFRAME[1].enabled);
  EXPECT_FALSE(f().mnuFILE.enabled);
  env.Manager().User().Modify(0);
  env.ui.Answer(platform::IDYES);
  ClickRow(lead);
  ASSERT_FALSE(env.ui.boxes.empty());
  const auto& question = env.ui.boxes.back();
  EXPECT_EQ(question.title, env.Text(3013));
  EXPECT_EQ(question.text, "[ " + f().lstDAT.rows[static_cast<std::size_t>(lead)][0] + " " +
                               env.Text(3011) + "\r" + env.Text(3012));
  EXPECT_EQ(Param(lead), "25.4");
  EXPECT_NE(env.Manager().User().Modify(), 0);
  EXPECT_EQ(form().mUnitCnvMode, 1);
  EXPECT_TRUE(f().txtUDAT[0].selectedAll);
  // The value changed: the shown result goes, on screen and in the record,
  // as it goes for a typed value.
  EXPECT_EQ(f().lblRESULT[1].text, "");
  EXPECT_EQ(env.Current().ResultMotor, "");
  // The same value once more keeps a result shown since.
  ShowStoredResult();
  form().cmdUCNV_Click(1);
  env.ui.Answer(platform::IDYES);
  ClickRow(lead);
  EXPECT_EQ(Param(lead), "25.4");
  EXPECT_EQ(env.Current().ResultMotor, "KM-TEST 400W");
}

// By keys the arrows pass rows without a question; Enter or Space hands the
// value to the row they have reached.
TEST_F(MainFormUnits, TheArrowsPassRowsAndEnterOrSpaceTakesTheRow) {
  const int lead = RowOf("&H0001");
  ASSERT_GE(lead, 0);
  for (const int key : {kEnter, static_cast<int>(' ')}) {
    SCOPED_TRACE(key);
    WaitWithOneInchInMm();
    const std::size_t boxes = env.ui.boxes.size();
    for (int row = 0; row < f().lstDAT.ItemCount(); ++row) {
      f().lstDAT.selected = row + 1;
      form().lstDAT_RowMovedByKey();
    }
    EXPECT_EQ(env.ui.boxes.size(), boxes);
    EXPECT_EQ(form().mUnitCnvMode, 2);
    f().lstDAT.selected = lead + 1;
    form().lstDAT_RowMovedByKey();
    env.ui.Answer(platform::IDYES);
    EXPECT_TRUE(form().lstDAT_KeyPress(key));
    ASSERT_EQ(env.ui.boxes.size(), boxes + 1);
    EXPECT_EQ(env.ui.boxes.back().title, env.Text(3013));
    EXPECT_EQ(Param(lead), "25.4");
    EXPECT_EQ(form().mUnitCnvMode, 1);
    Param(lead) = "10";
  }
  // Without the panel a key-moved row is a row click: the edit area follows.
  form().cmdUCNV_Click(2);
  f().lstDAT.selected = lead == 0 ? 2 : 1;
  form().lstDAT_RowMovedByKey();
  const std::string other = f().lblDAT.text;
  f().lstDAT.selected = lead + 1;
  form().lstDAT_RowMovedByKey();
  EXPECT_NE(f().lblDAT.text, other);
}

TEST_F(MainFormUnits, NoOrAWrongUnitKeepsThePanelWaiting) {
  const int lead = RowOf("&H0001");
  const int mass = RowOf("&H0002");
  ASSERT_GE(lead, 0);
  ASSERT_GE(mass, 0);
  const std::string before = Param(lead);
  WaitWithOneInchInMm();
  env.Manager().User().Modify(0);
  env.ui.Answer(platform::IDNO);
  f().lblSTARTUS.text.clear();
  ClickRow(lead);
  EXPECT_EQ(Param(lead), before);
  EXPECT_EQ(form().mUnitCnvMode, 2);
  EXPECT_EQ(StatusText(), " " + env.Text(2081));
  EXPECT_EQ(env.Manager().User().Modify(), 0);
  // A mass row does not take a length: the box says so, nothing is asked.
  const std::size_t boxes = env.ui.boxes.size();
  ClickRow(mass);
  ASSERT_EQ(env.ui.boxes.size(), boxes + 1);
  EXPECT_EQ(env.ui.boxes.back().text, env.Text(3047));
  EXPECT_EQ(env.ui.boxes.back().title, env.Text(3048));
  EXPECT_EQ(form().mUnitCnvMode, 2);
  EXPECT_EQ(StatusText(), " " + env.Text(2081));
  // The window does not close while the panel waits.
  EXPECT_TRUE(form().Form_QueryUnload());
}

TEST_F(MainFormUnits, ATransferWithoutAConvertedValueIsRefused) {
  form().mnuUnits_Click(kLength);
  form().cmdUCNV_Click(1);
  ASSERT_FALSE(env.ui.boxes.empty());
  EXPECT_EQ(env.ui.boxes.back().text, env.Text(3980));
  EXPECT_EQ(form().mUnitCnvMode, 1);
  // The buttons act only while the panel shows.
  form().cmdUCNV_Click(2);
  const std::size_t boxes = env.ui.boxes.size();
  form().cmdUCNV_Click(1);
  EXPECT_EQ(env.ui.boxes.size(), boxes);
}

TEST_F(MainFormUnits, TheTitlesRightClickOffersTheCategories) {
  form().lblUCAL_MouseUp(2);
  EXPECT_TRUE(env.view.popups.empty());  // the panel is not shown yet
  form().mnuUnits_Click(kLength);
  env.view.onPopup = [](uimain::MainPopup) { return kMass; };
  form().lblUCAL_MouseUp(1);
  EXPECT_TRUE(env.view.popups.empty());
  form().lblUCAL_MouseUp(2);
  ASSERT_EQ(env.view.popups.size(), 1u);
  EXPECT_EQ(env.view.popups[0], uimain::MainPopup::UnitCategories);
  EXPECT_EQ(f().lblUCAL.text, env.Text(1111) + env.Text(1115));
  EXPECT_EQ(env.Manager().Units().CnvKind(), kMass);
}

// --- The unit-system switch -----------------------------------------------------------

TEST_F(MainFormUnits, SwitchingToInchShowsInchUnitsAndClearsTheResults) {
  ShowStoredResult();
  MSIZCAL::gFormulaStep = 9;
  const int lead = RowOf("&H0001");
  ASSERT_EQ(f().lstDAT.rows[static_cast<std::size_t>(lead)][3], "mm");
  const std::string stored = Param(lead);
  form().mnuSIInch_Click(2);
  for (int k = 0; k < 12; ++k)
    EXPECT_EQ(QTNMAIN::gMechData[static_cast<std::size_t>(k)].UnitSystem, 2) << k;
  EXPECT_EQ(f().lstDAT.rows[static_cast<std::size_t>(lead)][3], "in");
  EXPECT_EQ(Param(lead), stored);  // kept metric, only shown in inch
  EXPECT_EQ(f().lblRESULT[1].text, "");
  EXPECT_EQ(env.Current().ResultMotor, "");
  EXPECT_EQ(MSIZCAL::gFormulaStep, 0);
  EXPECT_FALSE(f().cmdGRAPH.enabled);
  EXPECT_FALSE(f().cmdPROCS.enabled);
  EXPECT_TRUE(f().mnuSIInch[2].checked);
  EXPECT_FALSE(f().mnuSIInch[0].checked);
}

TEST_F(MainFormUnits, SwitchingToInchKeepsEachUnitChoiceWithinTheInchNames) {
  // Each row of a kind gets a unit choice beyond what inch offers; the
  // switch lowers it to the last inch name (never above the second). The
  // kind is the first of the list with a quantity of two inch names.
  std::array<int, QTNMAIN::kMechRowsPerKind> expected{};
  int lowered = 0;
  for (int position = 0; position < f().lstMODE[0].ListCount() && lowered == 0; ++position) {
    env.Choose(0, position);
    lowered = 0;
    const int kind = QTNMAIN::gMechKind;
    MechRecord& r = env.Current();
    for (int k = 0; k < QTNMAIN::kMechRowsPerKind; ++k) {
      const QuantityCode q = QTNMAIN::ReadQuantityCode(QTNMAIN::MechSetOf(kind, k).UnitCode);
      int names = 0;
      for (int v = 0; v < 2; ++v) {
        const bool sub = q.baseKind == 1;
        if (sub && q.sub >= 6) break;
        const std::string& name =
            sub ? QTNMAIN::gSubUnitNames[2][q.sub][v] : QTNMAIN::gUnitNames[2][q.baseKind][v];
        if (name.empty()) break;
        ++names;
      }
      r.ParamUnit[static_cast<std::size_t>(k)] = 2;
      expected[static_cast<std::size_t>(k)] = names > 0 ? names - 1 : 2;
      if (names == 2) ++lowered;
    }
  }
  ASSERT_GT(lowered, 0);  // a quantity with two inch names: 2 becomes 1
  MechRecord& r = env.Current();
  form().mnuSIInch_Click(2);
  for (int k = 0; k < QTNMAIN::kMechRowsPerKind; ++k)
    EXPECT_EQ(r.ParamUnit[static_cast<std::size_t>(k)], expected[static_cast<std::size_t>(k)])
        << "row " << k;
}

// The switch applies to every record, so every record's rows keep a unit the
// new system names: another kind's inertia row set to the second SI name
// (kg·m²) shows an inch unit when that kind is chosen, not an empty one.
TEST_F(MainFormUnits, SwitchingToInchKeepsTheUnitChoicesOfEveryMachine) {
  // The inch names of row k of kind m; none for a quantity without a unit.
  auto inchNames = [](int m, int k) -> const std::string* {
    const QuantityCode q = QTNMAIN::ReadQuantityCode(QTNMAIN::MechSetOf(m, k).UnitCode);
    if (q.baseKind == 1 && (q.sub < 0 || q.sub >= 6)) return nullptr;
    const auto& names =
        q.baseKind == 1 ? QTNMAIN::gSubUnitNames[2][q.sub] : QTNMAIN::gUnitNames[2][q.baseKind];
    return names[0].empty() ? nullptr : names;
  };
  for (auto& record : QTNMAIN::gMechData) record.ParamUnit.fill(2);
  const int kind = 5;
  const int position = env.PositionOfKind(kind);
  ASSERT_GE(position, 0);
  ASSERT_NE(QTNMAIN::gMechKind, kind);
  form().mnuSIInch_Click(2);
  for (int m = 0; m < 12; ++m)
    for (int k = 0; k < QTNMAIN::kMechRowsPerKind; ++k) {
      const auto* names = inchNames(m, k);
      if (!names) continue;
      const int16_t choice =
          QTNMAIN::gMechData[static_cast<std::size_t>(m)].ParamUnit[static_cast<std::size_t>(k)];
      ASSERT_TRUE(choice == 0 || choice == 1) << "kind " << m << " row " << k;
      EXPECT_FALSE(names[choice].empty()) << "kind " << m << " row " << k;
    }
  env.Choose(0, position);
  ASSERT_EQ(QTNMAIN::gMechKind, kind);
  CUserMaster& user = env.Manager().User();
  for (int row = 0; row < f().lstDAT.ItemCount(); ++row) {
    const int k = user.MechListIndexToItemNo(static_cast<int16_t>(row));
    if (inchNames(kind, k)) {
      EXPECT_FALSE(f().lstDAT.rows[static_cast<std::size_t>(row)][3].empty()) << "row " << row;
    }
  }
}

TEST_F(MainFormUnits, TheTickedSystemStillCopiesToEveryRecord) {
  ShowStoredResult();
  QTNMAIN::gMechData[5].UnitSystem = 2;
  form().mnuSIInch_Click(0);
  for (int k = 0; k < 12; ++k)
    EXPECT_EQ(QTNMAIN::gMechData[static_cast<std::size_t>(k)].UnitSystem, 0) << k;
  EXPECT_TRUE(f().mnuSIInch[0].checked);
  EXPECT_EQ(env.Current().ResultMotor, "KM-TEST 400W");  // nothing else changes
}

TEST_F(MainFormUnits, AnAccelerationGivenKeepsTheSystem) {
  f().chkICHI.value = 1;
  for (int system : {2, 0}) {
    QTNMAIN::gMechData[7].UnitSystem = 2;
    const std::size_t boxes = env.ui.boxes.size();
    form().mnuSIInch_Click(system);
    ASSERT_EQ(env.ui.boxes.size(), boxes + 1);
    EXPECT_EQ(env.ui.boxes.back().text, QTNMAIN::GetMsgText(510));
    EXPECT_EQ(env.ui.boxes.back().title, QTNMAIN::GetMsgText(437));
    for (int k = 0; k < 12; ++k)
      EXPECT_EQ(QTNMAIN::gMechData[static_cast<std::size_t>(k)].UnitSystem, 0) << k;
  }
}

}  // namespace
