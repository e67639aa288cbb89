// The rules of the multi-axis option calculator on the shipped data folder:
// the set-up of each line, the row editor, the axis count and supply
// changes, the calculation as the window runs it, the option files and the
// import of a sizing result.
#include "ui/select/multi_axis_option_form.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "data/kdf_file.h"
#include "data/mech_record.h"
#include "data/qso_file.h"
#include "platform/desktop.h"
#include "runtime/item_stream.h"
#include "runtime/number_text.h"
#include "runtime/text.h"
#include "services/file_ctrls.h"
#include "services/globals.h"
#include "services/lang_texts.h"
#include "support/catalog_env.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_owner.h"
#include "support/fake_ui.h"
#include "support/recording_canvas.h"

namespace {

using uiselect::MultiAxisOptionForm;
using uiselect::OptionField;

struct View : uiselect::MultiAxisOptionView {
  platform::WindowRef Window() override { return testing_support::AnOwner(); }
  void SetFocus(OptionField f) override { focus = f; }
  void CentreOnOwner() override { ++centred; }
  void LetPendingPaint() override {}
  OptionField focus = OptionField::None;
  int centred = 0;
};

class OptionForm : public testing_support::CatalogEnv {
 protected:
  void TearDown() override {
    form.reset();
    QTNMAIN::gOptionToolMode = 0;
    QTNMAIN::gOptionToolIndex = 0;
    CatalogEnv::TearDown();
  }

  // Opens the calculator for a line (0 V6W, 1 V5M, 2 V8W) as the main
  // window's menu does, on the shipped folder unless a copy is given.
  MultiAxisOptionForm& Open(int16_t mode, bool dc = false, const std::string& folder = "") {
    if (!manager) Start(folder.empty() ? std::string(KALVE_SYSDATA) : folder);
    QTNMAIN::gOptionToolMode = mode;
    QTNMAIN::gOptionToolIndex = dc ? 1 : 0;
    form = std::make_unique<MultiAxisOptionForm>(*manager, view);
    form->Load();
    form->Activate();
    return *form;
  }

  // Fills the editor and stores the selected row.
  void Store(int16_t row, const std::string& motor, const std::string& unit,
             const std::string& energy, const std::string& peak, const std::string& cycle,
             int group) {
    MultiAxisOptionForm& f = *form;
    f.optJIKU_Click(row);
    f.SelectMotor(f.cmbMOTA.ListIndexOf(motor));
    f.SelectDriveUnit(f.cmbAMP.ListIndexOf(unit));
    f.SetFieldText(OptionField::txtENE, energy);
    f.SetFieldText(OptionField::txtPEAK, peak);
    f.SetFieldText(OptionField::txtCYCLE, cycle);
    f.SelectGroup(group);
    f.cmdINDAT_Click();
  }

  std::string Path(const std::string& name) { return dir.Path() + name; }

  View view;
  testing_support::FakeUi ui;
  testing_support::FakeFileDialogs dialogs;
  std::unique_ptr<MultiAxisOptionForm> form;
};

TEST_F(OptionForm, EachLineStartsWithItsAxesLimitsAndLists) {
  const struct {
    int16_t mode;
    bool dc;
    int caption;
    const char* axes;
    bool axisEnabled;
    int rows;
    const char* volt;
    const char* firstUnit;
  } lines[] = {
      {1, false, 1121, "  8", true, 8, "230", "QS-V5M-10A"},
      {0, false, 1157, "  2", false, 2, "230", "QS-V6W-22B"},
      {0, true, 1168, "  2", false, 2, "48", "QS-V6W-0202KR4"},
      {2, false, 1167, "  2", true, 2, "240", "QS-V8W2-22B"},
      {2, true, 1172, "  2", true, 2, "48", "QS-V8W2-0202K4"},
  };
  for (const auto& l : lines) {
    MultiAxisOptionForm& f = Open(l.mode, l.dc);
    SCOPED_TRACE(f.captions.window);
    EXPECT_EQ(f.captions.window, Text(l.caption));
    EXPECT_EQ(f.cmbJIKU.Text(), l.axes);
    EXPECT_EQ(f.cmbJIKU.enabled, l.axisEnabled);
    EXPECT_EQ(f.cmbPwrSp.visible, l.dc);
    for (int i = 0; i < 8; ++i)
      EXPECT_EQ(f.rowVisible[static_cast<std::size_t>(i)], i < l.rows) << i;
    EXPECT_EQ(f.mSelRow, 0);
    EXPECT_EQ(f.mLastRow, l.rows - 1);
    EXPECT_EQ(f.txtDEN, l.volt);
    EXPECT_GT(f.cmbMOTA.ListCount(), 0);
    EXPECT_EQ(f.cmbAMP.Text(), l.firstUnit);
    EXPECT_EQ(f.cmbGROUP.Text(), " 1");
    EXPECT_EQ(f.txtENE, "0.000");
    EXPECT_FALSE(f.mModified);
    EXPECT_EQ(status.text, Text(l.dc ? 2262 : 2107));
    EXPECT_EQ(view.centred, 1);
    form.reset();
    view.centred = 0;
  }
  // The V8W line offers three axes as well.
  EXPECT_EQ(Open(2).cmbJIKU.ListCount(), 2);
  EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(OptionForm, TheEditorStoresWhatLiesWithinItsLimits) {
  MultiAxisOptionForm& f = Open(1);
  const std::string motor = f.cmbMOTA.items.front();
  const std::string unit = f.cmbAMP.items.front();
  const struct {
    const char* energy;
    const char* peak;
    const char* cycle;
    int error;  // 0: stored
    OptionField focus;
    const char* stored[3];
  } cases[] = {
      {"999.999", "400", "0.001", 0, OptionField::None, {"999.999", "400.0", "0.001"}},
      {"12.3456", "50", "1", 0, OptionField::None, {"12.346", "50.0", "1.000"}},
      {"1000", "400", "1", 2103, OptionField::txtENE, {}},
      {"10", "400.1", "1", 2110, OptionField::txtPEAK, {}},
      {"10", "10", "0", 2104, OptionField::txtCYCLE, {}},
      {"10", "10", "1000", 2104, OptionField::txtCYCLE, {}},
      {"ten", "10", "1", 2002, OptionField::txtENE, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.energy) + " " + c.peak + " " + c.cycle);
    f.mOption.Motor[3].clear();
    status.text.clear();
    view.focus = OptionField::None;
    Store(3, motor, unit, c.energy, c.peak, c.cycle, 2);
    if (c.error == 0) {
      EXPECT_EQ(f.mOption.Energy[3], c.stored[0]);
      EXPECT_EQ(f.mOption.PeakPct[3], c.stored[1]);
      EXPECT_EQ(f.mOption.CycleTime[3], c.stored[2]);
      EXPECT_EQ(f.mOption.Group[3], "2");
      EXPECT_EQ(f.rowLabels[3][2], std::string(c.stored[0]) + " ");
      EXPECT_TRUE(f.mModified);
      EXPECT_TRUE(f.cmdCLEAR.enabled);
    } else {
      EXPECT_EQ(status.text, Text(c.error));
      EXPECT_EQ(view.focus, c.focus);
      EXPECT_EQ(f.mOption.Motor[3], "");
    }
  }
  // Group 0 is stored as "0" and shown as "not needed".
  Store(4, motor, unit, "1", "1", "1", 0);
  EXPECT_EQ(f.mOption.Group[4], "0");
  EXPECT_EQ(f.rowLabels[4][5], Text(1151));
  // An empty row keeps the editor and cannot be cleared.
  f.SetFieldText(OptionField::txtENE, "7.000");
  f.optJIKU_Click(6);
  EXPECT_EQ(f.txtENE, "7.000");
  EXPECT_FALSE(f.cmdCLEAR.enabled);
  // Back on a filled row the editor shows it.
  f.optJIKU_Click(4);
  EXPECT_EQ(f.txtENE, "1.000");
  EXPECT_EQ(f.cmbGROUP.ListIndex(), 0);
}

// The editor offers its values as its boxes read them back, with the
// desktop's separator: taken as offered, they store on either desktop, when
// the calculator opens and after a row is cleared.
TEST_F(OptionForm, TheOfferedValuesAreTakenAsTheyStandOnEitherDesktop) {
  for (const char sep : {'.', ','}) {
    SCOPED_TRACE(std::string(1, sep));
    rt::SetDecimalSeparator(sep);
    const std::string d(1, sep);
    MultiAxisOptionForm& f = Open(1);
    for (const bool cleared : {false, true}) {
      SCOPED_TRACE(cleared ? "after a clear" : "as opened");
      EXPECT_EQ(f.txtENE, "0" + d + "000");
      EXPECT_EQ(f.txtPEAK, "0" + d + "0");
      EXPECT_EQ(f.txtCYCLE, "1" + d + "000");
      // An energy and a peak typed; the cycle time left as offered.
      status.text.clear();
      f.optJIKU_Click(2);
      f.SetFieldText(OptionField::txtENE, "12" + d + "5");
      f.SetFieldText(OptionField::txtPEAK, "150");
      f.cmdINDAT_Click();
      EXPECT_EQ(status.text, "");
      EXPECT_EQ(f.mOption.Energy[2], "12" + d + "500");
      EXPECT_EQ(f.mOption.PeakPct[2], "150" + d + "0");
      EXPECT_EQ(f.mOption.CycleTime[2], "1" + d + "000");
      ui.Answer(platform::IDYES);
      f.cmdCLEAR_Click();
      EXPECT_EQ(f.mOption.Motor[2], "");
    }
    form.reset();
  }
}

TEST_F(OptionForm, TheMotorIsTestedByItsEntryNotItsPlaceInTheList) {
  const std::string copy = Copy();
  // No unit serves "LM-RGWS-100M" any more: the list leaves it out, and the
  // motors after it sit one place before their entries.
  Patch(copy + "/QSV6WLM.ADT", "1,3,\"QS-V6W-L-11\"", "1,5,\"QS-V6W-L-11\"");
  Start(copy);
  MultiAxisOptionForm& f = Open(0);
  const int32_t last = f.cmbMOTA.ListCount() - 1;
  ASSERT_EQ(f.cmbMOTA.ItemData(last), last + 1);
  // A unit that serves the last motor but not the entry at its list position.
  std::string unit;
  for (const std::string& u : f.cmbAMP.items)
    if (Amp().IsQSV5MMotDrvUnit(static_cast<int16_t>(last + 1), u) &&
        !Amp().IsQSV5MMotDrvUnit(static_cast<int16_t>(last), u))
      unit = u;
  ASSERT_FALSE(unit.empty());
  Store(0, f.cmbMOTA.items.back(), unit, "1", "1", "1", 1);
  EXPECT_EQ(f.mOption.Motor[0], f.cmbMOTA.items.back());
  EXPECT_EQ(f.mOption.DriveUnit[0], unit);
  EXPECT_EQ(status.text, "");
}

TEST_F(OptionForm, StoringWithoutCatalogDataFails) {
  const std::string copy = Copy();
  std::filesystem::remove(copy + "/QSV5M.ADT");
  Start(copy, 0, "US", false);
  MultiAxisOptionForm& f = Open(1);
  EXPECT_EQ(f.cmbMOTA.ListCount(), 0);
  f.cmdINDAT_Click();
  EXPECT_EQ(status.text, Text(2106));
  EXPECT_EQ(view.focus, OptionField::cmbMOTA);
}

// An option table that cannot be read is named in the box, with what is
// wrong with it.
TEST_F(OptionForm, AMissingOptionTableIsNamedInItsBox) {
  const std::string copy = Copy();
  std::filesystem::remove(copy + "/QSZC.RDT");
  Start(copy, 0, "US", false);
  ui.boxes.clear();
  MultiAxisOptionForm& f = Open(0);
  EXPECT_EQ(f.cmbMOTA.ListCount(), 0);
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text,
            Text(3018) + "\r\n" + manager->DataPath() + "QSZC.RDT\r\n" + Text(3021));
  EXPECT_EQ(ui.boxes[0].title, f.captions.window);
}

TEST_F(OptionForm, FewerV5MAxesAskBeforeFilledRowsGo) {
  MultiAxisOptionForm& f = Open(1);
  const std::string motor = f.cmbMOTA.items.front(), unit = f.cmbAMP.items.front();
  for (int16_t r : {0, 1, 2}) Store(r, motor, unit, "1", "1", "1", 1);
  f.mModified = false;
  f.cmbJIKU_Click(3);  // 7 axes: only rows 0 to 2 are filled
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_EQ(f.mLastRow, 6);
  f.cmbJIKU_Click(4);
  Store(7, motor, unit, "1", "1", "1", 1);
  f.mOption.UnitCycle = "1.000";

  ui.Answer(platform::IDNO);
  f.cmbJIKU_Click(2);  // 6 axes
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, Text(3068));
  EXPECT_EQ(f.cmbJIKU.Text(), "  8");
  EXPECT_EQ(f.mOption.Motor[7], motor);

  ui.Answer(platform::IDYES);
  f.cmbJIKU_Click(2);
  EXPECT_EQ(f.cmbJIKU.Text(), "  6");
  EXPECT_EQ(f.mOption.Motor[7], "");
  EXPECT_EQ(f.mOption.Motor[2], motor);
  EXPECT_FALSE(f.rowVisible[6]);
  EXPECT_TRUE(f.mModified);
  EXPECT_EQ(f.mOption.UnitCycle, "");
}

TEST_F(OptionForm, V8WAxisCountAndDcSupplyEmptyTheTableAndItsResult) {
  MultiAxisOptionForm& f = Open(2);
  Store(0, f.cmbMOTA.items.front(), f.cmbAMP.items.front(), "1", "1", "1", 1);
  f.mOption.RegenPower = "1.000";
  f.mModified = false;
  f.cmbJIKU_Click(1);
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_EQ(f.mOption.Motor[0], "");
  EXPECT_EQ(f.mOption.RegenPower, "");
  EXPECT_TRUE(f.mModified);
  EXPECT_TRUE(f.rowVisible[2]);
  EXPECT_EQ(f.cmbAMP.items.front(), "QS-V8W3-222B");
  EXPECT_EQ(f.mImportErrNo, 2272);
  f.cmbJIKU_Click(0);
  EXPECT_EQ(f.cmbAMP.items.front(), "QS-V8W2-22B");
  EXPECT_EQ(f.mImportErrNo, 2256);

  MultiAxisOptionForm& dc = Open(0, true);
  Store(1, dc.cmbMOTA.items.front(), dc.cmbAMP.items.front(), "1", "1", "1", 1);
  dc.mModified = false;
  dc.cmbPwrSp_Click(1);  // 48 V again: nothing changes
  EXPECT_EQ(dc.mOption.Motor[1], dc.cmbMOTA.items.front());
  EXPECT_FALSE(dc.mModified);
  dc.cmbPwrSp_Click(0);
  EXPECT_EQ(dc.mOption.Motor[1], "");
  EXPECT_EQ(dc.txtDEN, "24");
  EXPECT_EQ(dc.mOption.SupplySel, 0);
  EXPECT_TRUE(dc.mModified);
  EXPECT_EQ(dc.cmbMOTA.items.front().back(), 'T');
}

TEST_F(OptionForm, TheCalculationShowsItsResultAndLeavesTheKindAlone) {
  MultiAxisOptionForm& f = Open(1);
  QTNMAIN::gMechKind = 3;
  Store(0, "RW-ZLA0403", "QS-V5M-40A", "10", "100", "2", 1);
  f.cmdKAICAL_Click();
  EXPECT_EQ(QTNMAIN::gMechKind, 3);
  EXPECT_EQ(f.lblRBPOW, "2.258");
  EXPECT_EQ(f.lblCYTIM, "2.000");
  EXPECT_EQ(f.lblUMU, Text(1150));
  EXPECT_EQ(f.mOption.RegenPower, "2.258");
  EXPECT_EQ(f.mOption.SupplyVoltage, "230");
  EXPECT_TRUE(f.mModified);
  // A stored row empties the result.
  Store(1, "RW-ZLA0403", "QS-V5M-40A", "1", "1", "1", 1);
  EXPECT_EQ(f.lblRBPOW, "");

  // Group 0 only and little energy: not needed, message 3036.
  for (int16_t r : {0, 1}) f.mOption.Group[static_cast<std::size_t>(r)] = "0";
  f.mOption.Energy[0] = "1.000";
  f.RefreshAxisTable();
  f.cmdKAICAL_Click();
  EXPECT_EQ(f.lblUMU, Text(1151));
  EXPECT_EQ(f.lblQSZC, Text(1152));
  ASSERT_FALSE(ui.boxes.empty());
  EXPECT_EQ(ui.boxes.back().text, Text(3036));
  EXPECT_EQ(ui.boxes.back().title, Text(3037));
  // "Not needed" says how much the unit takes: two 270 uF banks at 230 V,
  // 2 x (370^2 - 1.82 x 230^2) x 0.000135 J.
  EXPECT_EQ(f.lblABSORB, uiselect::Fill(Text(1156), {"10.968"}));

  // A voltage outside the line's limits: no result.
  f.SetFieldText(OptionField::txtDEN, "260");
  f.cmdKAICAL_Click();
  EXPECT_EQ(status.text, Text(2102));
  EXPECT_EQ(f.lblRBPOW, "");
  EXPECT_EQ(view.focus, OptionField::txtDEN);
}

// A two-axis unit whose built-in resistor takes the power: "not needed" comes
// with the resistor's rating, so that the power beside it can be judged; a
// result that needs an option, or none, comes without.
TEST_F(OptionForm, NotNeededSaysWhatTheBuiltInResistorTakes) {
  MultiAxisOptionForm& f = Open(0);
  f.mOption.Motor[0] = "RW-ZL0203";
  f.mOption.DriveUnit[0] = "QS-V6W-22B";
  f.mOption.Energy[0] = "10.000";  // about 5.8 W beyond the capacitors' 4.2 J
  f.mOption.PeakPct[0] = "10.0";
  f.mOption.CycleTime[0] = "1.000";
  f.mOption.Group[0] = "1";
  f.cmdKAICAL_Click();
  EXPECT_EQ(f.lblUMU, Text(1151));
  const uiselect::UnitRegenResult& r = f.LastResult();
  ASSERT_TRUE(r.builtin);
  EXPECT_GT(r.PR, 0);
  EXPECT_EQ(f.lblABSORB, uiselect::Fill(Text(1155), {"10", "100"}));
  // Much more energy needs an option: no such line.
  f.mOption.Energy[0] = "900.000";
  f.cmdKAICAL_Click();
  EXPECT_EQ(f.lblUMU, Text(1150));
  EXPECT_EQ(f.lblABSORB, "");
  // The cycle shown is the axes' longest, and its tip says so.
  EXPECT_EQ(f.captions.lblKOSEI[2], Text(1135));
  EXPECT_EQ(f.cycleTip, Text(1154));
  for (int n : {1154, 1155, 1156, 1173, 1174}) EXPECT_FALSE(Text(n).empty()) << n;
}

TEST_F(OptionForm, TheSupplyVoltageIsStoredWhole) {
  MultiAxisOptionForm& f = Open(0, true);
  f.cmbPwrSp_Click(0);
  Store(0, f.cmbMOTA.items.front(), f.cmbAMP.items.front(), "10", "10", "1", 1);
  f.SetFieldText(OptionField::txtDEN, "24.");
  f.cmdKAICAL_Click();
  EXPECT_EQ(f.txtDEN, "24");
  EXPECT_EQ(f.mOption.SupplyVoltage, "24");
  EXPECT_NE(f.lblRBPOW, "");
  QTNMAIN::gMechKind = 4;
  f.cmdKAICAL_Click();
  EXPECT_EQ(QTNMAIN::gMechKind, 4);
}

// A result holds for the voltage it was worked out at: typing another voids
// it (what the printout copies, too). A save keeps the voltage shown, so the
// unit opens again at that voltage, a DC unit at 24 V included.
TEST_F(OptionForm, AChangedVoltageClearsTheResultAndASaveKeepsTheVoltageShown) {
  MultiAxisOptionForm& f = Open(1);
  Store(0, "RW-ZLA0403", "QS-V5M-40A", "10", "100", "2", 1);
  f.cmdKAICAL_Click();
  ASSERT_EQ(f.lblRBPOW, "2.258");
  f.mModified = false;
  f.SetFieldText(OptionField::txtDEN, "230");  // the same voltage: nothing changes
  EXPECT_EQ(f.lblRBPOW, "2.258");
  EXPECT_FALSE(f.mModified);
  f.SetFieldText(OptionField::txtDEN, "170");
  for (const std::string* shown : {&f.lblCYTIM, &f.lblUMU, &f.lblRBPOW, &f.lblQSZC})
    EXPECT_EQ(*shown, "");
  EXPECT_EQ(f.mOption.RegenPower, "");
  EXPECT_EQ(f.mOption.NeedText, "");
  EXPECT_TRUE(f.mModified);

  f.SetFieldText(OptionField::txtDEN, "200");
  dialogs.Pick(Path("typed.QSO"));
  ASSERT_TRUE(f.SaveOptionFile());
  MultiAxisOptionForm& g = Open(1);
  dialogs.Pick(Path("typed.QSO"));
  g.OpenOptionFile();
  EXPECT_EQ(g.txtDEN, "200");

  MultiAxisOptionForm& dc = Open(0, true);
  dc.cmbPwrSp_Click(0);  // 24 V, saved before any calculation
  Store(0, dc.cmbMOTA.items.front(), dc.cmbAMP.items.front(), "10", "10", "1", 1);
  dialogs.Pick(Path("dc24.QSO"));
  ASSERT_TRUE(dc.SaveOptionFile());
  MultiAxisOptionForm& h = Open(0, true);
  dialogs.Pick(Path("dc24.QSO"));
  h.OpenOptionFile();
  EXPECT_EQ(h.cmbPwrSp.Text(), " 24V");
  EXPECT_EQ(h.txtDEN, "24");
  status.text.clear();
  h.cmdKAICAL_Click();
  EXPECT_EQ(status.text, "");
  EXPECT_NE(h.lblRBPOW, "");
}

// A DC unit's file without its supply line (as a new table's, 48 V) is shown
// and calculated with one supply, whichever the window showed before.
TEST_F(OptionForm, ADcFileWithoutItsSupplyLineIsUsedWithTheSupplyItShows) {
  MultiAxisOptionForm& f = Open(0, true);
  Store(0, f.cmbMOTA.items.front(), f.cmbAMP.items.front(), "10", "10", "1", 1);
  dialogs.Pick(Path("dc48.QSO"));
  ASSERT_TRUE(f.SaveOptionFile());
  std::string text = Read(Path("dc48.QSO"));
  const std::string last = "1\r\n";
  ASSERT_EQ(text.substr(text.size() - last.size()), last);
  Write(Path("nosupply.QSO"), text.substr(0, text.size() - last.size()));
  const std::string motor = f.mOption.Motor[0];

  MultiAxisOptionForm& g = Open(0, true);
  g.cmbPwrSp_Click(0);  // the window shows 24 V
  ASSERT_EQ(g.txtDEN, "24");
  g.mModified = false;
  dialogs.Pick(Path("nosupply.QSO"));
  g.OpenOptionFile();
  EXPECT_EQ(g.mOption.SupplySel, 1);
  EXPECT_EQ(g.cmbPwrSp.Text(), " 48V");
  EXPECT_EQ(g.txtDEN, "48");
  EXPECT_EQ(g.mOption.Motor[0], motor);
  status.text.clear();
  g.cmdKAICAL_Click();
  EXPECT_EQ(status.text, "");
  EXPECT_NE(g.lblRBPOW, "");

  // A supply choice the list does not hold shows as its first supply, and
  // that is the one used.
  Write(Path("othersupply.QSO"), text.substr(0, text.size() - last.size()) + "7\r\n");
  g.mModified = false;
  dialogs.Pick(Path("othersupply.QSO"));
  g.OpenOptionFile();
  EXPECT_EQ(g.cmbPwrSp.Text(), " 24V");
  EXPECT_EQ(g.mOption.SupplySel, 0);
}

TEST_F(OptionForm, TwoAxisRowsOnDifferentUnitsAreRefused) {
  MultiAxisOptionForm& f = Open(2);
  f.cmbJIKU_Click(1);
  f.mOption.Motor[0] = "RW-ZL0203";
  f.mOption.DriveUnit[0] = "QS-V8W3-222B";
  f.mOption.Motor[1] = "RW-ZL0403";
  f.mOption.DriveUnit[1] = "QS-V8W3-444B";
  for (int r : {0, 1}) {
    f.mOption.Energy[static_cast<std::size_t>(r)] = "5.000";
    f.mOption.PeakPct[static_cast<std::size_t>(r)] = "10.0";
    f.mOption.CycleTime[static_cast<std::size_t>(r)] = "1.000";
    f.mOption.Group[static_cast<std::size_t>(r)] = "1";
  }
  f.cmdKAICAL_Click();
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, Text(3117));
  EXPECT_EQ(f.lblRBPOW, "");
  // Rows 0 and 2 on one unit with row 1 empty pass.
  f.mOption.Motor[2] = f.mOption.Motor[1];
  f.mOption.DriveUnit[2] = "QS-V8W3-222B";
  f.mOption.Energy[2] = "5.000";
  f.mOption.PeakPct[2] = "10.0";
  f.mOption.CycleTime[2] = "1.000";
  f.mOption.Group[2] = "1";
  f.mOption.Motor[1].clear();
  f.mOption.DriveUnit[1].clear();
  f.cmdKAICAL_Click();
  EXPECT_NE(f.lblRBPOW, "");
}

TEST_F(OptionForm, OptionFilesKeepTheTableAndRefuseWhatDoesNotFit) {
  MultiAxisOptionForm& f = Open(0, true);
  f.cmbPwrSp_Click(0);
  Store(0, f.cmbMOTA.items.front(), f.cmbAMP.items.front(), "10", "10", "1", 1);
  Store(1, f.cmbMOTA.items.front(), f.cmbAMP.items.front(), "3", "20", "2", 0);
  f.cmdKAICAL_Click();
  const MultiAxisOptionRecord saved = f.mOption;
  dialogs.Pick(Path("unit.QSO"));
  ASSERT_TRUE(f.SaveOptionFile());
  EXPECT_FALSE(f.mModified);
  EXPECT_NE(f.captions.window.find("| " + Path("unit.QSO")), std::string::npos);

  // A fresh window (48 V) reads it back whole, with its supply choice.
  MultiAxisOptionForm& g = Open(0, true);
  dialogs.Pick(Path("unit.QSO"));
  g.OpenOptionFile();
  EXPECT_EQ(g.mOption.SupplySel, 0);
  EXPECT_EQ(g.cmbPwrSp.Text(), " 24V");
  EXPECT_EQ(g.txtDEN, saved.SupplyVoltage);
  EXPECT_EQ(g.cmbMOTA.items.front().back(), 'T');
  for (std::size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(g.mOption.Motor[i], saved.Motor[i]) << i;
    EXPECT_EQ(g.mOption.Energy[i], saved.Energy[i]) << i;
    EXPECT_EQ(g.mOption.Group[i], saved.Group[i]) << i;
  }
  EXPECT_EQ(g.lblRBPOW, saved.RegenPower);
  // Opened and not changed: closing asks nothing.
  const std::size_t boxes = ui.boxes.size();
  EXPECT_TRUE(g.QueryUnload());
  EXPECT_EQ(ui.boxes.size(), boxes);
  // Calculated again to the same result: still nothing to save.
  g.cmdKAICAL_Click();
  EXPECT_EQ(g.lblRBPOW, saved.RegenPower);
  const std::size_t afterCalculation = ui.boxes.size();  // its note, if any
  EXPECT_TRUE(g.QueryUnload());
  EXPECT_EQ(ui.boxes.size(), afterCalculation);
  // Another voltage is a change: closing asks, naming the file; Cancel keeps
  // the window and opens no dialog.
  g.SetFieldText(OptionField::txtDEN, "23");
  dialogs.shown.clear();
  ui.Answer(platform::IDCANCEL);
  EXPECT_FALSE(g.QueryUnload());
  ASSERT_EQ(ui.boxes.size(), afterCalculation + 1);
  EXPECT_EQ(ui.boxes.back().text, uiselect::Fill(Text(1173), {"unit.QSO"}));
  EXPECT_NE(ui.boxes.back().text.find("unit.QSO"), std::string::npos);
  EXPECT_TRUE(dialogs.shown.empty());
  ui.Answer(platform::IDNO);
  EXPECT_TRUE(g.QueryUnload());
}

// Option files saved while the linear drive units were spelt "QSV6W-L-11"
// open with their unit and calculate as files of today's spelling; so does a
// table that holds both.
TEST_F(OptionForm, AFileOfTheLinearUnitsFormerSpellingOpensAndCalculatesAsSaved) {
  const std::string old = Read(std::string(KALVE_FIXTURES) + "/qso/v6w_linear_old.QSO");
  ASSERT_NE(old.find("\"QSV6W-L-11\""), std::string::npos);
  const auto spelt = [&old](bool firstNew, bool secondNew) {
    std::string text = old;
    const std::size_t first = text.find("\"QSV6W-L-11\"");
    const std::size_t second = text.find("\"QSV6W-L-11\"", first + 1);
    if (secondNew) text.replace(second, 12, "\"QS-V6W-L-11\"");
    if (firstNew) text.replace(first, 12, "\"QS-V6W-L-11\"");
    return text;
  };
  struct Outcome {
    std::string power, need, option, status;
  };
  const auto openAndCalculate = [&](const std::string& name, const std::string& content) {
    MultiAxisOptionForm& f = Open(0);
    Write(Path(name), content);
    dialogs.Pick(Path(name));
    status.text.clear();
    f.OpenOptionFile();
    EXPECT_EQ(status.text, "") << name;
    EXPECT_EQ(f.mOption.Motor[0], "LM-RGNS-100M") << name;
    EXPECT_EQ(f.lblRBPOW, "8.516") << name;  // the result the file keeps
    // Each row shows its unit in the editor, in the catalog's spelling.
    for (int16_t row : {1, 0}) {
      f.optJIKU_Click(row);
      EXPECT_EQ(f.cmbAMP.Text(), "QS-V6W-L-11") << name << " row " << row;
    }
    EXPECT_TRUE(f.QueryUnload()) << name;  // opened and not changed
    f.cmdKAICAL_Click();
    return Outcome{f.lblRBPOW, f.lblUMU, f.lblQSZC, status.text};
  };

  const Outcome today = openAndCalculate("today.QSO", spelt(true, true));
  ASSERT_EQ(today.status, "");
  ASSERT_NE(today.power, "");
  const struct {
    const char* name;
    bool firstNew, secondNew;
  } files[] = {
      {"former.QSO", false, false}, {"mixed.QSO", true, false}, {"mixed2.QSO", false, true}};
  for (const auto& file : files) {
    const Outcome got = openAndCalculate(file.name, spelt(file.firstNew, file.secondNew));
    EXPECT_EQ(got.status, "") << file.name;
    EXPECT_EQ(got.power, today.power) << file.name;
    EXPECT_EQ(got.need, today.need) << file.name;
    EXPECT_EQ(got.option, today.option) << file.name;
  }
  // Two spellings of one unit are no two units.
  for (const auto& box : ui.boxes) EXPECT_NE(box.text, Text(3117));
}

ssize_t NoRoomOnTheDisk(int, const void*, std::size_t) {
  errno = ENOSPC;
  return -1;
}

// A save the disk has no room for says so, names the file and keeps it.
TEST_F(OptionForm, ASaveOnAFullDiskSaysSoAndKeepsTheFile) {
  MultiAxisOptionForm& f = Open(1);
  Store(0, f.cmbMOTA.items.front(), f.cmbAMP.items.front(), "5", "5", "5", 1);
  dialogs.Pick(Path("unit.QSO"));
  ASSERT_TRUE(f.SaveOptionFile());
  const std::string saved = Read(Path("unit.QSO"));
  Store(1, f.cmbMOTA.items.front(), f.cmbAMP.items.front(), "6", "6", "6", 1);
  ui.boxes.clear();
  dialogs.Pick(Path("unit.QSO"));
  rt::SetWriteCallForTesting(NoRoomOnTheDisk);
  const bool written = f.SaveOptionFile();
  rt::SetWriteCallForTesting(nullptr);
  EXPECT_FALSE(written);
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, Text(app::kDiskFullText) + "\r\n" + Path("unit.QSO"));
  EXPECT_EQ(ui.boxes[0].title, Text(3008));
  EXPECT_NE(Text(app::kDiskFullText).find("disk is full"), std::string::npos);
  EXPECT_EQ(Read(Path("unit.QSO")), saved);
  EXPECT_TRUE(f.mModified);
}

TEST_F(OptionForm, AFileOfAnotherLineOrADamagedOneChangesNothing) {
  MultiAxisOptionForm& v5 = Open(1);
  Store(7, v5.cmbMOTA.items.front(), v5.cmbAMP.items.front(), "5", "5", "5", 3);
  dialogs.Pick(Path("v5m.QSO"));
  ASSERT_TRUE(v5.SaveOptionFile());

  // The eighth row comes back from its file.
  MultiAxisOptionForm& back = Open(1);
  dialogs.Pick(Path("v5m.QSO"));
  back.OpenOptionFile();
  EXPECT_EQ(back.mOption.Motor[7], back.cmbMOTA.items.front());
  EXPECT_EQ(back.mOption.Group[7], "3");
  EXPECT_EQ(back.rowLabels[7][4], "5.000 ");

  MultiAxisOptionForm& f = Open(2);
  Store(0, f.cmbMOTA.items.front(), f.cmbAMP.items.front(), "2", "1", "1", 1);
  const MultiAxisOptionRecord before = f.mOption;
  f.mModified = false;  // no save question before the open box
  dialogs.Pick(Path("v5m.QSO"));
  f.OpenOptionFile();
  EXPECT_EQ(status.text, Text(2251));
  EXPECT_EQ(f.mOption.Motor, before.Motor);

  // A V8W file cut short, and one whose row has no cycle time.
  dialogs.Pick(Path("v8w.QSO"));
  ASSERT_TRUE(f.SaveOptionFile());
  const std::string whole = Read(Path("v8w.QSO"));
  Write(Path("cut.QSO"), whole.substr(0, whole.size() / 2));
  f.mModified = false;
  dialogs.Pick(Path("cut.QSO"));
  f.OpenOptionFile();
  ASSERT_FALSE(ui.boxes.empty());
  EXPECT_EQ(ui.boxes.back().text,
            Text(3018) + "\r\n" + Path("cut.QSO") + "\r\n" + Text(app::kDamagedFileText));
  EXPECT_EQ(f.mOption.Motor, before.Motor);
  EXPECT_EQ(f.cmbJIKU.Text(), "  2");

  std::string zero = whole;
  const std::size_t at = zero.find("\"1.000\"");
  ASSERT_NE(at, std::string::npos);
  zero.replace(at, 7, "\"0.000\"");
  Write(Path("zero.QSO"), zero);
  f.mModified = false;
  dialogs.Pick(Path("zero.QSO"));
  f.OpenOptionFile();
  EXPECT_EQ(status.text.rfind(Text(2104), 0), 0u) << status.text;
  EXPECT_EQ(f.mOption.Motor, before.Motor);
}

// A sizing result of a line, as the sizing saves it.
MechRecord SizedOn(const std::string& amp, int16_t ampId, const std::string& motor) {
  MechRecord r = FileCtrls::NewMechRecord();
  r.MechKind = 0;
  r.SaveKind[0] = amp.rfind("QS-V5M", 0) == 0 ? 2 : 1;
  r.AmpCode = static_cast<int16_t>((1 << 8) + ampId + 1);
  r.ResultMotor = motor + " (with brake)";
  r.ResultAmp = amp + " QS-ZC30";
  r.ResultRegen[0] = "12.3456";
  r.ResultPeak[2] = "180.26%";
  r.PatternKind = 0;
  r.PosTime[0] = "0.5";
  r.PosDwell[0] = "0.25";
  r.PosTime[1] = "0.5";  // no dwell: the row does not count
  r.ParamText[16] = "9.5";
  return r;
}

TEST_F(OptionForm, ASizingResultFillsTheSelectedRow) {
  MultiAxisOptionForm& f = Open(0, true);
  f.cmbPwrSp_Click(0);  // 24 V
  const std::string motor24 = f.cmbMOTA.items.front();
  f.optJIKU_Click(1);
  f.ImportSizingData(SizedOn("QS-V6W-0202KR4(DC48V)", 18, motor24), "a.KDF");
  EXPECT_EQ(status.text, Text(2260));
  EXPECT_EQ(f.mOption.Motor[1], "");
  f.ImportSizingData(SizedOn("QS-V6W-0202KR4(DC24V)", 19, motor24), "a.KDF");
  EXPECT_EQ(f.mOption.Motor[1], motor24);
  EXPECT_EQ(f.mOption.DriveUnit[1], "QS-V6W-0202KR4");
  EXPECT_EQ(f.mOption.Energy[1], "12.346");
  EXPECT_EQ(f.mOption.PeakPct[1], "180.3");
  EXPECT_EQ(f.mOption.CycleTime[1], "0.750");
  EXPECT_EQ(f.mOption.Group[1], "1");
  EXPECT_TRUE(f.mModified);

  // A mixed-case ".Kdf" is a user data file: its pattern gives the cycle.
  f.ImportSizingData(SizedOn("QS-V6W-0202KR4(DC24V)", 19, motor24), "b.Kdf");
  EXPECT_EQ(f.mOption.CycleTime[1], "0.750");
  // An older file: the mechanism's cycle parameter.
  f.ImportSizingData(SizedOn("QS-V6W-0202KR4(DC24V)", 19, motor24), "c.qtn");
  EXPECT_EQ(f.mOption.CycleTime[1], "9.500");

  // A result without cycle time, or with values past the limits, is refused.
  MechRecord none = SizedOn("QS-V6W-0202KR4(DC24V)", 19, motor24);
  none.PosDwell[0].clear();
  f.mOption.Motor[2].clear();
  f.optJIKU_Click(2);
  f.ImportSizingData(none, "d.KDF");
  EXPECT_EQ(status.text, Text(2104));
  EXPECT_EQ(f.mOption.Motor[2], "");
  MechRecord big = SizedOn("QS-V6W-0202KR4(DC24V)", 19, motor24);
  big.ResultRegen[0] = "1000";
  f.ImportSizingData(big, "e.KDF");
  EXPECT_EQ(status.text, Text(2108));
  big = SizedOn("QS-V6W-0202KR4(DC24V)", 19, motor24);
  big.ResultPeak[2] = "400.06%";
  f.ImportSizingData(big, "e.KDF");
  EXPECT_EQ(status.text, Text(2111));
  EXPECT_EQ(f.mOption.Motor[2], "");
}

}  // namespace

// ------------------------------------------------------------------ printout

class OptionPrint : public OptionForm {
 protected:
  // The texts of the one page the printout made.
  std::vector<testing_support::PlacedText> Printed() {
    EXPECT_EQ(printer.jobs.size(), 1u);
    if (printer.jobs.empty()) return {};
    EXPECT_EQ(printer.jobs.back().pages.size(), 1u);
    return testing_support::TextsOf(printer.jobs.back().pages.front());
  }
  // How many of the texts are an axis caption of the page's first column.
  static int AxisCells(const std::vector<testing_support::PlacedText>& texts,
                       const MultiAxisOptionForm& f) {
    int n = 0;
    for (const auto& t : texts)
      for (const std::string& c : f.captions.optJIKU)
        if (!rt::Trim(c).empty() && rt::Trim(t.text) == rt::Trim(c) && t.x < 1935 && t.y >= 3300)
          ++n;
    return n;
  }
  static bool Has(const std::vector<testing_support::PlacedText>& texts, const std::string& s) {
    return testing_support::FindText(texts, s) != nullptr;
  }
  // A text of the page that holds `s` (a heading may break into lines).
  static bool HasPart(const std::vector<testing_support::PlacedText>& texts, const std::string& s) {
    for (const auto& t : texts)
      if (t.text.find(s) != std::string::npos) return true;
    return false;
  }
  // The rows of the axis table on the page: the tops of the rows of seven
  // bordered cells below the column headings, from the top down.
  std::vector<double> TableRows() const {
    std::map<double, int> cells;
    for (const auto& b : testing_support::BoxesOf(printer.jobs.back().pages.front()))
      if (b.y1 >= 3300 - 1 && b.x1 >= 1080 - 1 && b.x2 <= 10695 + 1) ++cells[b.y1];
    std::vector<double> tops;
    for (const auto& [top, n] : cells)
      if (n == 7) tops.push_back(top);
    return tops;
  }
  testing_support::FakePrintService printer;
};

TEST_F(OptionPrint, EachLinePrintsItsRowsAndTheResultAsShown) {
  MultiAxisOptionForm& f = Open(1);
  f.cmbJIKU_Click(0);  // 4 axes shown: the page still has eight rows
  ASSERT_EQ(f.mLastRow, 3);
  Store(0, "RW-ZLA0403", "QS-V5M-40A", "10", "100", "2", 1);
  f.cmdKAICAL_Click();
  f.PrintResult();
  std::vector<testing_support::PlacedText> texts = Printed();
  EXPECT_EQ(AxisCells(texts, f), 8) << testing_support::Dump(printer.jobs.back().pages.front());
  // Eight rows of cells at their places, the last within the frame.
  EXPECT_EQ(TableRows(), (std::vector<double>{3300, 3690, 4080, 4440, 4800, 5160, 5520, 5880}));
  for (const auto& b : testing_support::BoxesOf(printer.jobs.back().pages.front()))
    EXPECT_LE(b.y2, 6600) << b.y1;
  // The title stands alone on its line: the page carries no date and no
  // page number.
  const auto* title = testing_support::FindText(texts, Text(1121));
  ASSERT_NE(title, nullptr);
  const std::string date = platform::DesktopServices().ShortDate();
  for (const auto& t : texts) {
    if (&t != title) {
      EXPECT_GT(std::abs(t.y - title->y), 200) << t.text;
    }
    EXPECT_EQ(t.text.find("Page."), std::string::npos) << t.text;
    if (!date.empty()) {
      EXPECT_EQ(t.text.find(date), std::string::npos) << t.text;
    }
  }
  EXPECT_TRUE(Has(texts, "2.258 W"));
  // Seconds are "s", in the cell and in the column heading.
  EXPECT_TRUE(Has(texts, "2.000 s"));
  EXPECT_TRUE(HasPart(texts, "(s)"));
  EXPECT_FALSE(HasPart(texts, "(S)"));
  EXPECT_TRUE(Has(texts, "230 V"));
  EXPECT_TRUE(Has(texts, "QS-ZC30M"));
  EXPECT_TRUE(HasPart(texts, "(J)"));
  EXPECT_TRUE(HasPart(texts, "(%)"));
  EXPECT_TRUE(Has(texts, Text(1121)));
  EXPECT_TRUE(f.mnuPrintEnabled);

  printer.jobs.clear();
  MultiAxisOptionForm& v6 = Open(0);
  v6.PrintResult();
  texts = Printed();
  EXPECT_EQ(AxisCells(texts, v6), 2);
  EXPECT_EQ(TableRows().size(), 2u);
  // Without a calculation the result cells carry no unit.
  EXPECT_FALSE(Has(texts, " W"));
  EXPECT_FALSE(Has(texts, " s"));
  for (const auto& t : texts) {
    EXPECT_NE(t.text, " W");
    EXPECT_NE(t.text, " s");
  }

  for (int axes : {2, 3}) {
    printer.jobs.clear();
    MultiAxisOptionForm& v8 = Open(2);
    v8.cmbJIKU_Click(axes - 2);
    v8.PrintResult();
    texts = Printed();
    EXPECT_EQ(AxisCells(texts, v8), axes);
    EXPECT_EQ(TableRows().size(), static_cast<std::size_t>(axes));
  }

  // A DC model prints its supply choice; a caption with a file name only its first part.
  printer.jobs.clear();
  MultiAxisOptionForm& dc = Open(0, true);
  dc.captions.window = QTNMAIN::CaptionWithFile(dc.captions.window, "/tmp/x|y.QSO");
  dc.PrintResult();
  texts = Printed();
  EXPECT_TRUE(Has(texts, " 48V") || Has(texts, "48V"));
  EXPECT_TRUE(Has(texts, Text(1168)));
  for (const auto& t : texts) EXPECT_EQ(t.text.find("QSO"), std::string::npos) << t.text;
}

// A PDF file that was not written is named with what kept it from being
// written, when the file's place said so; only a document that did not come
// out whole asks whether a disk was full.
TEST_F(OptionPrint, APdfNotWrittenSaysWhy) {
  MultiAxisOptionForm& f = Open(1);
  const std::string pdf = Path("unit.pdf");
  const struct {
    int cause;
    int head;
  } cases[] = {{0, app::kPdfNotWrittenText},
               {rt::kFolderNotWritable, app::kPdfFolderNotWritableText},
               {rt::kDiskFull, app::kPdfDiskFullText},
               {-6, app::kPdfReadOnlyText},
               {-7, app::kPdfWriteFailedText},
               {platform::kNameTooLong, app::kPdfNameTooLongText}};
  std::vector<std::string> heads;
  for (const auto& c : cases) {
    ui.boxes.clear();
    printer.failOutput = true;
    printer.failFile = pdf;
    printer.failCause = c.cause;
    f.PrintResult();
    ASSERT_EQ(ui.boxes.size(), 1u) << c.cause;
    EXPECT_EQ(ui.boxes[0].text, Text(c.head) + "\r\n" + pdf) << c.cause;
    EXPECT_FALSE(Text(c.head).empty()) << c.cause;
    heads.push_back(Text(c.head));
  }
  // A temporary folder that takes no file is named, not the file.
  ui.boxes.clear();
  printer.failOutput = true;
  printer.failFile = pdf;
  printer.failCause = platform::kScratchFolderNotWritable;
  printer.failFolder = Path("tmp");
  f.PrintResult();
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, Text(app::kPdfScratchFolderText) + "\r\n" + Path("tmp"));
  heads.push_back(Text(app::kPdfScratchFolderText));
  EXPECT_NE(heads.back().find("temporary folder"), std::string::npos);
  // Only the document cut short wonders about a full disk.
  EXPECT_NE(heads[0].find("full?"), std::string::npos);
  for (std::size_t i = 1; i < heads.size(); ++i)
    EXPECT_EQ(heads[i].find('?'), std::string::npos) << heads[i];
}

TEST_F(OptionPrint, ACancelledChoicePrintsNothingAndARefusalSaysSo) {
  MultiAxisOptionForm& f = Open(1);
  printer.answers.push_back(platform::PrinterChoice::Cancelled);
  f.PrintResult();
  EXPECT_TRUE(printer.jobs.empty());
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_TRUE(f.mnuPrintEnabled);
  printer.failOutput = true;
  f.PrintResult();
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, QTNMAIN::GetMsgText(506));
  EXPECT_TRUE(f.mnuPrintEnabled);
}
