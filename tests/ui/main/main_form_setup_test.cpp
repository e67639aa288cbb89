// The setup panel of the main window's model: the lists, the output options,
// the direct-drive box, the picture view and the accuracy controls.
#include <gtest/gtest.h>

#include <functional>

#include "calc/state/calc_context.h"
#include "calc/state/pattern_state.h"
#include "data/catalog_globals.h"
#include "data/code_tables.h"
#include "data/setup_state.h"
#include "results/graph_state.h"
#include "results/result_presentation.h"
#include "support/main_form_env.h"
#include "ui/main/main_state.h"

using testing_support::DataCopy;
using testing_support::MainFormEnv;

namespace {

// Puts a valid result of the current record on the panel, as a run leaves it.
void ShowResult(MainFormEnv& env) {
  MechRecord& r = env.Current();
  // Both pattern-done flags are set before UpdateResultValue(1), so the record counts as a
  // finished run and its motor name is copied onto result label 1.
  r.PosPatternDone = 1;
  r.SpdPatternDone = 1;
  r.ResultMotor = "RW-ZL0430 [400 W]";
  r.ResultAmp = "QS-V8-04A [built-in]";
  env.form->UpdateResultValue(1);
  // gFormulaStep gets a nonzero value so callers can see a later change reset it to 0; the ASSERT
  // only ends this helper, so callers still run their own checks.
  MSIZCAL::gFormulaStep = 9;
  ASSERT_EQ(env.fakes.lblRESULT[1].text, "RW-ZL0430 [400 W]");
}

}  // namespace

TEST(MainFormSetup, ChoosingTheEntryAlreadyShownChangesNothing) {
  MainFormEnv env;
  env.Start();
  ShowResult(env);
  // Each of lists 0 to 2 is chosen again at the index it already shows, so re-selecting the same
  // entry must leave the record unmodified, keep the result on the label and in the record, and
  // keep gFormulaStep at 9.
  for (int list : {0, 1, 2}) {
    env.Choose(list, env.fakes.lstMODE[static_cast<std::size_t>(list)].ListIndex());
    EXPECT_EQ(env.Manager().User().Modify(), 0) << list;
    EXPECT_EQ(env.fakes.lblRESULT[1].text, "RW-ZL0430 [400 W]") << list;
    EXPECT_EQ(env.Current().ResultMotor, "RW-ZL0430 [400 W]");
    EXPECT_EQ(MSIZCAL::gFormulaStep, 9);
  }
}

TEST(MainFormSetup, EveryChangeOnThePanelClearsTheShownResults) {
  // Each entry pairs a trace name with a change. The output-option cases click manual first and
  // then show the result again, because the manual click alone already clears it, and the later
  // step has to prove it clears the result too.
  const std::vector<std::pair<const char*, std::function<void(MainFormEnv&)>>> changes = {
      {"kind", [](MainFormEnv& e) { e.Choose(0, e.PositionOfKind(1)); }},
      {"transmission", [](MainFormEnv& e) { e.Choose(1, 1); }},
      {"control mode", [](MainFormEnv& e) { e.Choose(2, 1); }},
      {"manual output", [](MainFormEnv& e) { e.ClickManual(); }},
      {"automatic output",
       [](MainFormEnv& e) {
         e.ClickManual();
         ShowResult(e);
         e.ClickAutomatic();
       }},
      {"output",
       [](MainFormEnv& e) {
         e.ClickManual();
         ShowResult(e);
         e.Choose(3, 5);
       }},
      {"direct drive",
       [](MainFormEnv& e) {
         e.ClickManual();
         ShowResult(e);
         e.ClickDirectDrive(1);
       }},
  };
  // A fresh environment per change keeps one case's state out of the next; the trace labels only
  // the expectations after it.
  for (const auto& [name, change] : changes) {
    MainFormEnv env;
    env.Start();
    ShowResult(env);
    change(env);
    SCOPED_TRACE(name);
    EXPECT_EQ(env.fakes.lblRESULT[1].text, "");
    EXPECT_EQ(env.fakes.lblRESULT[3].text, "");
    EXPECT_EQ(env.Current().ResultMotor, "");
    EXPECT_EQ(MSIZCAL::gFormulaStep, 0);
    EXPECT_FALSE(env.fakes.cmdGRAPH.enabled);
    // Only a kind change leaves the new kind's record unmodified.
    EXPECT_EQ(env.Manager().User().Modify() != 0, std::string(name) != "kind");
  }
}

TEST(MainFormSetup, AKindChangeShowsTheKindsPictureParametersAndClearsTheGraphState) {
  MainFormEnv env;
  env.Start();
  // Both globals start nonzero so the test can see the kind change reset them to 0.
  QTNMAIN::gResultShown = 1;
  QTNMAIN::gPatternTime = 3;
  env.Choose(0, env.PositionOfKind(1));
  auto& f = env.fakes;
  EXPECT_EQ(QTNMAIN::gMechKind, 1);
  // Kind 1 shows a picture whose name holds MCHPIC2, one above the kind number, as kind 10 gives
  // MCHPIC11 further down.
  EXPECT_NE(f.pnlIMGVIEW.picture.find("MCHPIC2"), std::string::npos);
  EXPECT_NE(f.lblIMGMSG.text.find("Vertical"), std::string::npos);
  EXPECT_GT(f.lstDAT.ItemCount(), 0);
  EXPECT_EQ(QTNMAIN::gResultShown, 0);
  EXPECT_EQ(QTNMAIN::gPatternTime, 0);
  EXPECT_FALSE(f.cmdPROCS.enabled);
  EXPECT_FALSE(f.mnuRESULTCOPY.enabled);
  EXPECT_TRUE(f.lstMODE[1].visible);
}

TEST(MainFormSetup, TheLinearMotorHidesTheTransmissionListAndOtherKindsShowItAgain) {
  MainFormEnv env;
  env.Start();
  auto& f = env.fakes;
  // Kind 11 hides the transmission list but still selects its last entry, switches the small power
  // unit from " W" to " N", disables the direct-drive box and moves series label 8 from top 134 to
  // 147.
  env.Choose(0, env.PositionOfKind(11));
  EXPECT_EQ(QTNMAIN::gMechKind, 11);
  EXPECT_FALSE(f.lstMODE[1].visible);
  EXPECT_EQ(f.lstMODE[1].ListIndex(), f.lstMODE[1].ListCount() - 1);
  EXPECT_EQ(QTNMAIN::gPowerUnitSmall, " N");
  EXPECT_EQ(f.optMAN.caption, env.Text(144));
  EXPECT_FALSE(f.chkDD.enabled);
  EXPECT_TRUE(f.lblSERIES[7].visible);
  EXPECT_FALSE(f.lblSERIES[4].visible);
  EXPECT_EQ(f.lblSERIES[8].top, 147);

  // Going back to kind 0 must undo each of those layout changes.
  env.Choose(0, env.PositionOfKind(0));
  EXPECT_TRUE(f.lstMODE[1].visible);
  EXPECT_EQ(QTNMAIN::gPowerUnitSmall, " W");
  EXPECT_EQ(f.lblSERIES[8].top, 134);
  EXPECT_FALSE(f.lblSERIES[7].visible);
}

// Fault mended: a kind is taken from its entry's item data, not from its
// position, so a kind list with one kind missing still loads the right kind.
TEST(MainFormSetup, AKindListWithOneKindMissingStillLoadsTheChosenKind) {
  // The copied kind list lacks kind 3, so it holds 9 entries and kind 10 sits at position 7; every
  // later position is therefore shifted by one against the kind number.
  DataCopy data({"INIDT3.KDF"});
  MainFormEnv env;
  env.Start(data.Path());
  auto& kinds = env.fakes.lstMODE[0];
  ASSERT_EQ(kinds.ListCount(), 9);
  ASSERT_EQ(env.PositionOfKind(3), -1);
  EXPECT_EQ(env.PositionOfKind(10), 7);

  env.Choose(0, 7);  // the table would have given kind 7
  EXPECT_EQ(QTNMAIN::gMechKind, 10);
  EXPECT_NE(env.fakes.pnlIMGVIEW.picture.find("MCHPIC11"), std::string::npos);
  env.Choose(0, 8);  // the table would have given kind 10
  EXPECT_EQ(QTNMAIN::gMechKind, 11);
  // Position 8 yields kind 11, which takes its own amplifier index file and hides the transmission
  // list as in the linear-motor test.
  EXPECT_EQ(QTNMAIN::gAmpIndexFileName, "AMPINDX_LM.ADT");
  EXPECT_FALSE(env.fakes.lstMODE[1].visible);
}

TEST(MainFormSetup, AManualIndexAtTheEndOfTheListShowsTheLastOutput) {
  MainFormEnv env;
  auto& form = env.Start();
  auto& outputs = env.fakes.lstMODE[3];
  MechRecord& r = env.Current();
  r.OutPowerMode = 2;
  // An index equal to ListCount is one past the last entry. UpdateOutPowerList clamps it to
  // ListCount - 1 in both the list and the record, so with 20 entries 20 becomes 19.
  r.OutPowerIndex = static_cast<int16_t>(outputs.ListCount());
  QTNMAIN::gManualOutInit[0] = 1;  // as a file read in manual mode leaves it
  form.UpdateOutPowerList();
  EXPECT_EQ(outputs.ListIndex(), outputs.ListCount() - 1);
  EXPECT_EQ(r.OutPowerIndex, outputs.ListCount() - 1);
  EXPECT_NE(env.fakes.optMAN.value, 0);
  EXPECT_EQ(env.fakes.optAUTO.value, 0);
  EXPECT_EQ(env.fakes.chkDD.value, 0);
}

TEST(MainFormSetup, OnlyTheFirstSwitchToManualMovesTheListToTheDefaultOutput) {
  MainFormEnv env;
  env.Start();
  auto& outputs = env.fakes.lstMODE[3];
  // The default output code must be a real entry above 0; the first manual click moves the list
  // there and sets gManualOutInit[0] to 1.
  const int16_t preset = QTNMAIN::GetDefaultVolCode();
  ASSERT_GT(preset, 0);
  env.ClickManual();
  EXPECT_EQ(outputs.ListIndex(), preset);
  EXPECT_EQ(QTNMAIN::gManualOutInit[0], 1);
  EXPECT_EQ(env.Current().OutPowerMode, 2);

  // Once that flag is set, the user's later choice of preset + 2 survives a round trip through
  // automatic and back to manual.
  env.Choose(3, preset + 2);
  env.ClickAutomatic();
  env.ClickManual();
  EXPECT_EQ(outputs.ListIndex(), preset + 2);
}

TEST(MainFormSetup, UntickingDirectDriveInDirectDriveModeGivesPlainManualOutputs) {
  MainFormEnv env;
  auto& form = env.Start();
  auto& outputs = env.fakes.lstMODE[3];
  env.ClickManual();
  env.ClickDirectDrive(1);
  // Ticking direct drive with manual chosen stores mode 3; the view refresh then gives the
  // direct-drive unit and caption texts.
  form.UpdateMechView(-1);
  ASSERT_EQ(env.Current().OutPowerMode, 3);
  ASSERT_EQ(QTNMAIN::gPowerUnitSmall, env.Text(149));
  EXPECT_EQ(env.fakes.optMAN.caption, env.Text(148));

  // Unticking restores mode 2, the " W" unit and the plain manual caption, and rebuilds the output
  // list so it runs from watt entries to kW entries.
  env.ClickDirectDrive(0);
  EXPECT_EQ(env.Current().OutPowerMode, 2);
  EXPECT_EQ(QTNMAIN::gPowerUnitSmall, " W");
  EXPECT_EQ(env.fakes.optMAN.caption, env.Text(54));
  // At least eleven entries guard the front and back reads; each suffix check needs a line at
  // least as long as the suffix.
  ASSERT_GT(outputs.ListCount(), 10);
  EXPECT_EQ(outputs.lines.front().substr(outputs.lines.front().size() - 2), " W");
  EXPECT_EQ(outputs.lines.back().substr(outputs.lines.back().size() - 3), " kW");
  EXPECT_GE(outputs.ListIndex(), 0);
  EXPECT_NE(env.fakes.optMAN.value, 0);
  EXPECT_NE(env.Manager().User().Modify(), 0);
}

// With the fixed output already ticked, the direct-drive box's Click alone
// never stored the choice (fault mended); an output chosen from the list is
// stored by the refresh of the manual output check.
TEST(MainFormSetup, TheOutputChosenByHandIsKeptInTheRecord) {
  MainFormEnv env;
  env.Start();
  auto& outputs = env.fakes.lstMODE[3];
  env.ClickManual();
  ASSERT_EQ(env.Current().OutPowerMode, 2);
  // With manual already chosen, the direct-drive click itself writes both mode and index into the
  // record, and the list stays usable.
  env.ClickDirectDrive(1);
  EXPECT_EQ(env.Current().OutPowerMode, 3);
  EXPECT_EQ(env.Current().OutPowerIndex, outputs.ListIndex());
  EXPECT_TRUE(outputs.enabled);
  env.ClickDirectDrive(0);
  EXPECT_EQ(env.Current().OutPowerMode, 2);
  EXPECT_EQ(env.Current().OutPowerIndex, outputs.ListIndex());
  // An output chosen from the list is kept too.
  env.Choose(3, 2);
  // A choice from the output list writes its position, here 2, straight into the record.
  EXPECT_EQ(env.Current().OutPowerIndex, 2);

  // A record in direct-drive mode shown by a kind change is not marked
  // modified by the box that follows it.
  env.ClickDirectDrive(1);
  // The modified flag is cleared before each kind change, so the final check sees only what the
  // last change and the direct-drive box update that follows it did.
  env.Manager().User().Modify(0);
  env.Choose(0, env.PositionOfKind(1));
  env.Manager().User().Modify(0);
  env.Choose(0, env.PositionOfKind(0));
  EXPECT_EQ(env.fakes.chkDD.value, 1);
  EXPECT_EQ(env.Current().OutPowerMode, 3);
  EXPECT_EQ(env.Manager().User().Modify(), 0);
}

// Fault mended: kind 4 keeps its accuracy in degrees, so the label of a shown
// record says so after a kind change too, whatever the unit system.
TEST(MainFormSetup, TheAccuracyLabelOfTheRotaryTableNamesItsOwnUnit) {
  MainFormEnv env;
  env.Start();
  // Kinds 4 and 0 get the same unit system, accuracy setting, padded text and pattern kind, so any
  // difference in the label comes from the kind alone.
  for (int kind : {4, 0}) {
    MechRecord& r = QTNMAIN::gMechData[static_cast<std::size_t>(kind)];
    r.UnitSystem = 2;
    r.PosAccuracyOn = 1;
    r.PosAccuracy = "    100.000";
    r.PatternKind = 0;
  }
  env.Choose(0, env.PositionOfKind(4));
  auto& f = env.fakes;
  EXPECT_NE(f.chkICHI.value, 0);
  EXPECT_TRUE(f.chkICHI.visible);
  EXPECT_TRUE(f.txtICHI.visible);
  EXPECT_EQ(f.txtICHI.text, "    100.000");
  EXPECT_EQ(f.lblIchi[0].text, env.Text(124));
  // The padded text "    100.000" is parsed into calculation input 155 as 100.0.
  EXPECT_DOUBLE_EQ(MSIZCAL::gCalcInputs[155], 100.0);

  env.Choose(0, env.PositionOfKind(0));
  EXPECT_EQ(f.lblIchi[0].text, env.Text(127));
}

TEST(MainFormSetup, ASpeedPatternHidesAndClearsTheAccuracyBox) {
  MainFormEnv env;
  env.Start();
  auto& f = env.fakes;
  // Setting the value and then calling the Click handler acts like a user ticking the box, which
  // stores PosAccuracyOn as 1.
  f.chkICHI.value = 1;
  env.form->chkICHI_Click();
  ASSERT_EQ(env.Current().PosAccuracyOn, 1);
  // Control-mode entry 1 hides and unticks the box and clears the record's flag; entry 0 only
  // makes the box visible again.
  env.Choose(2, 1);
  EXPECT_FALSE(f.chkICHI.visible);
  EXPECT_EQ(f.chkICHI.value, 0);
  EXPECT_FALSE(f.txtICHI.visible);
  EXPECT_EQ(env.Current().PosAccuracyOn, 0);
  env.Choose(2, 0);
  EXPECT_TRUE(f.chkICHI.visible);
}

TEST(MainFormSetup, ListsGiveTheirHintWhileTheyHaveTheFocus) {
  MainFormEnv env;
  auto& form = env.Start();
  // Each case gives the list with focus, the kind put into gMechKind first, and the text index of
  // the expected hint.
  struct Case {
    int list;
    int kind;
    int text;
  };
  for (const Case& c :
       {Case{0, 0, 3081}, Case{1, 0, 3083}, Case{1, 5, 3084}, Case{2, 0, 3082}, Case{3, 0, 3085}}) {
    QTNMAIN::gMechKind = static_cast<int16_t>(c.kind);
    form.lstMODE_GotFocus(c.list);
    // The hint is the text after one leading space, shown on the QBColor(9) background; losing
    // focus leaves a single space on the button-face colour.
    EXPECT_EQ(env.fakes.lblSTARTUS.text, " " + env.Text(c.text));
    EXPECT_EQ(env.fakes.pnlSTATUS.backColor, rt::QBColor(9));
    form.lstMODE_LostFocus(c.list);
    EXPECT_EQ(env.fakes.lblSTARTUS.text, " ");
    EXPECT_EQ(env.fakes.pnlSTATUS.backColor, rt::kSysButtonFace);
  }
  // With kind 8 the control-mode list gives no hint, only the blank space.
  QTNMAIN::gMechKind = 8;
  form.lstMODE_GotFocus(2);
  EXPECT_EQ(env.fakes.lblSTARTUS.text, " ");
}

TEST(MainFormSetup, AMissingPictureLeavesTheViewEmptyWithoutAMessage) {
  MainFormEnv env;
  auto& form = env.Start();
  // For a file that is absent, the load is still attempted and recorded, the view stays visible,
  // and neither a message label nor a message box appears.
  form.ShowMechPicture("/nowhere/MCHPIC99.BMP", "");
  EXPECT_EQ(env.fakes.lblIMGMSG.text, "");
  EXPECT_TRUE(env.fakes.pnlIMGVIEW.visible);
  EXPECT_EQ(env.fakes.pnlIMGVIEW.loads.back(), "/nowhere/MCHPIC99.BMP");
  EXPECT_TRUE(env.ui.boxes.empty());
}

TEST(MainFormSetup, PrintedPagesReadTheDirectDriveBoxAndSeriesLabelEight) {
  MainFormEnv env;
  env.Start();
  env.fakes.chkDD.value = 1;
  // DirectDriveTicked follows the box's value directly, and SeriesLabelCaption(8) returns label
  // 8's text, while index 10 gives an empty string.
  EXPECT_TRUE(env.form->DirectDriveTicked());
  env.fakes.chkDD.value = 0;
  EXPECT_FALSE(env.form->DirectDriveTicked());
  EXPECT_EQ(env.form->SeriesLabelCaption(8), env.fakes.lblSERIES[8].text);
  EXPECT_EQ(env.form->SeriesLabelCaption(10), "");
}
