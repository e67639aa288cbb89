// The window state rules of the main window's model: which controls and menu
// commands are enabled, shown or marked for a given state.
#include <gtest/gtest.h>

#include "data/code_tables.h"
#include "support/main_form_env.h"
#include "ui/main/main_state.h"

using testing_support::DataCopy;
using testing_support::MainFormEnv;

TEST(MainFormRules, ANewRecordWithoutPatternMarksThePatternButtonAndBlocksTheCalculation) {
  MainFormEnv env;
  auto& form = env.Start();
  auto& f = env.fakes;
  ASSERT_FALSE(f.lblSERIES[1].text.empty());
  ASSERT_FALSE(f.lblSERIES[3].text.empty());
  ASSERT_EQ(env.Current().PatternKind, 0);

  // With PatternKind 0 and its done flag cleared, the rules disable Calculate, keep the pattern
  // button enabled with its caption and images, ring it with a red border, and show message 3095
  // on a status panel coloured QBColor(9).
  env.Current().PosPatternDone = 0;
  form.UpdateFormStatus();
  EXPECT_FALSE(f.cmdRES.enabled);
  EXPECT_TRUE(f.cmdICHI.enabled);
  EXPECT_EQ(f.cmdICHI.caption, env.Text(57));
  EXPECT_EQ(f.cmdICHI.upImage, "60007");
  EXPECT_EQ(f.cmdICHI.disabledImage, "60009");
  EXPECT_EQ(f.shpICHI.borderColor, rt::RGB(255, 0, 0));
  EXPECT_EQ(f.lblSTARTUS.text, " " + env.Text(3095));
  EXPECT_EQ(f.pnlSTATUS.backColor, rt::QBColor(9));
  // The refresh count is kept so that the next check can prove the border shape was repainted and
  // not only given another colour.
  const int refreshed = f.shpICHI.refreshed;

  // Once the positioning pattern is done, Calculate enables, the button takes image 60010, and the
  // border falls back to the colour of its frame panel.
  env.Current().PosPatternDone = 1;
  form.UpdateFormStatus();
  EXPECT_TRUE(f.cmdRES.enabled);
  EXPECT_EQ(f.cmdICHI.upImage, "60010");
  EXPECT_EQ(f.shpICHI.borderColor, f.pnlFRAME[1].backColor);
  EXPECT_GT(f.shpICHI.refreshed, refreshed);
}

TEST(MainFormRules, APatternKindWithoutPatternNeedsNoDoneFlag) {
  MainFormEnv env;
  auto& form = env.Start();
  // PatternKind 2 needs neither done flag: Calculate enables with both flags at zero.
  env.Current().PatternKind = 2;
  env.Current().PosPatternDone = 0;
  env.Current().SpdPatternDone = 0;
  form.UpdateFormStatus();
  EXPECT_TRUE(env.fakes.cmdRES.enabled);
  EXPECT_EQ(env.fakes.cmdICHI.upImage, "60010");
}

TEST(MainFormRules, TheSpeedPatternNeedsItsOwnDoneFlag) {
  MainFormEnv env;
  auto& form = env.Start();
  // PatternKind 1 is ruled by SpdPatternDone alone, so a set PosPatternDone does not enable
  // Calculate.
  env.Current().PatternKind = 1;
  env.Current().PosPatternDone = 1;
  env.Current().SpdPatternDone = 0;
  form.UpdateFormStatus();
  EXPECT_FALSE(env.fakes.cmdRES.enabled);
  EXPECT_EQ(env.fakes.cmdICHI.upImage, "60007");
}

TEST(MainFormRules, AutomaticOutputPushesTheChosenEntryOutOfSightAndManualBringsItBack) {
  MainFormEnv env;
  env.Start();
  // Under automatic output the disabled output list lstMODE[3] shows its chosen entry padded with
  // 20 leading blanks, while every other entry starts with a non-blank character.
  auto& outputs = env.fakes.lstMODE[3];
  ASSERT_NE(env.fakes.optAUTO.value, 0);
  ASSERT_GE(outputs.index, 0);
  EXPECT_FALSE(outputs.enabled);
  const std::string shown = outputs.lines[static_cast<std::size_t>(outputs.index)];
  EXPECT_EQ(shown.substr(0, 20), std::string(20, ' '));
  EXPECT_NE(shown[20], ' ');
  for (std::size_t i = 0; i < outputs.lines.size(); ++i) {
    if (static_cast<int>(i) != outputs.index) {
      EXPECT_NE(outputs.lines[i][0], ' ');
    }
  }

  // Manual output enables the list and chkDD, and strips the padding from every entry.
  env.ClickManual();
  EXPECT_TRUE(outputs.enabled);
  EXPECT_TRUE(env.fakes.chkDD.enabled);
  for (const auto& line : outputs.lines) EXPECT_NE(line[0], ' ') << line;

  // A second rule run keeps a shifted entry from growing.
  env.ClickAutomatic();
  // Ruling again after switching back to automatic pads the chosen entry only once, so its first
  // non-blank character stays at position 20 and not 40.
  env.form->UpdateFormStatus();
  const std::string again = outputs.lines[static_cast<std::size_t>(outputs.index)];
  EXPECT_EQ(again.find_first_not_of(' '), 20u);
  EXPECT_FALSE(env.fakes.chkDD.enabled);
}

TEST(MainFormRules, WithoutAnyMachineDataEverySetupControlIsDisabled) {
  // The data directory gets these twelve INIDT files and nothing else, so the window starts
  // without machine data.
  DataCopy data({"INIDT0.KDF", "INIDT1.KDF", "INIDT2.KDF", "INIDT3.KDF", "INIDT4.KDF", "INIDT5.KDF",
                 "INIDT6.KDF", "INIDT7.KDF", "INIDT8.KDF", "INIDT9.KDF", "INIDT10.KDF",
                 "INIDT11.KDF"});
  MainFormEnv env;
  auto& form = env.Start(data.Path());
  auto& f = env.fakes;
  // mDataReady is -1 here, the first mode list is empty, and every setup list, output option,
  // series, pattern and calculate button is disabled. The parameter list and input box are
  // disabled, the save and title menus too, while New stays enabled.
  EXPECT_EQ(form.mDataReady, -1);
  EXPECT_EQ(f.lstMODE[0].ListCount(), 0);
  for (const auto& list : f.lstMODE) EXPECT_FALSE(list.enabled);
  EXPECT_FALSE(f.optAUTO.enabled);
  EXPECT_FALSE(f.optMAN.enabled);
  for (const auto* button : {&f.cmdAMP, &f.cmdMOT, &f.cmdICHI, &f.cmdRES})
    EXPECT_FALSE(button->enabled);
  EXPECT_FALSE(f.lstDAT.enabled);
  EXPECT_FALSE(f.txtDATSET.enabled);
  EXPECT_FALSE(f.cmbSETU.visible);
  EXPECT_FALSE(f.mnuSAVEKDF.enabled);
  EXPECT_FALSE(f.mnuTITLE.enabled);
  EXPECT_TRUE(f.mnuNEWKDF.enabled);
}

TEST(MainFormRules, ADisabledPatternButtonClearsBothDoneFlags) {
  MainFormEnv env;
  auto& form = env.Start();
  env.Current().PosPatternDone = 1;
  env.Current().SpdPatternDone = 1;
  env.Current().ResultMotor = "RW-ZL0430";
  // Emptying the pattern list disables the pattern button. The rules then reset both done flags
  // and clear ResultMotor, so Calculate stays disabled.
  env.fakes.lstMODE[2].Clear();
  form.UpdateFormStatus();
  EXPECT_FALSE(env.fakes.cmdICHI.enabled);
  EXPECT_FALSE(env.fakes.cmdRES.enabled);
  EXPECT_EQ(env.Current().PosPatternDone, 0);
  EXPECT_EQ(env.Current().SpdPatternDone, 0);
  EXPECT_EQ(env.Current().ResultMotor, "");
}

TEST(MainFormRules, WhileAValueWaitsForItsTransferOnlyTheToolsMenuStaysEnabled) {
  MainFormEnv env;
  auto& form = env.Start();
  auto& f = env.fakes;
  // With mUnitCnvMode 2, the file, print and calculator menus are disabled. Tools, the unit
  // exchange and each mnuUnits entry stay enabled, while mnuSIMULATOR and the listed inertia
  // sub-entries are disabled.
  form.mUnitCnvMode = 2;
  form.UpdateMenuStatus();
  for (const auto* entry : {&f.mnuFILE, &f.mnuNEWKDF, &f.mnuLOADKDF, &f.mnuQUIT, &f.mnuTITLE,
                            &f.mnuSAVEKDF, &f.mnuPRINT, &f.mnuUnit, &f.mnuCALINERTIA, &f.mnuWEIGHT,
                            &f.mnuCATALOG, &f.mnuDISTANCE, &f.mnuQSOPTION})
    EXPECT_FALSE(entry->enabled) << entry->caption;
  EXPECT_FALSE(f.mnuINERTIA[3].enabled);
  EXPECT_FALSE(f.mnuINERTIAE[1].enabled);
  EXPECT_TRUE(f.mnuTOOLS.enabled);
  EXPECT_TRUE(f.mnuUNITEX.enabled);
  for (const auto& entry : f.mnuUnits) EXPECT_TRUE(entry.enabled);
  EXPECT_FALSE(f.mnuSIMULATOR.enabled);

  // Mode 0 gives the file, save and unit menus back.
  form.mUnitCnvMode = 0;
  form.UpdateMenuStatus();
  EXPECT_TRUE(f.mnuFILE.enabled);
  EXPECT_TRUE(f.mnuSAVEKDF.enabled);
  EXPECT_TRUE(f.mnuUnit.enabled);
}

TEST(MainFormRules, AnEmptyFlagFileTurnsTheRecentFilesOffEachTimeTheMenusAreRuled) {
  DataCopy data;
  // An empty INIFLAG.DAT sets gNoRecentFiles to 1 at start. Removing the file and ruling the menus
  // again sets it to 0, so the flag file is read on each pass.
  const std::string flag = data.dir.Write("INIFLAG.DAT", "");
  MainFormEnv env;
  auto& form = env.Start(data.Path());
  EXPECT_EQ(QTNMAIN::gNoRecentFiles, 1);
  std::filesystem::remove(flag);
  form.UpdateMenuStatus();
  EXPECT_EQ(QTNMAIN::gNoRecentFiles, 0);
}

TEST(MainFormRules, TheCaptionIsThePrintTitleAndTheParameterListFollowsTheTransmissionList) {
  MainFormEnv env;
  auto& form = env.Start();
  auto& f = env.fakes;
  // The window caption is the user master's print title.
  EXPECT_EQ(env.view.caption, env.Manager().User().PriTitle());
  EXPECT_TRUE(f.lstDAT.enabled);
  EXPECT_TRUE(f.txtDATSET.enabled);
  EXPECT_TRUE(f.cmbSETU.visible);
  // With the transmission list emptied, the rules disable the parameter list and its input box,
  // hide cmbSETU, blank lblDAT and disable the automatic output option.
  f.lstMODE[1].Clear();
  f.lblDAT.text = "Load mass";
  form.UpdateFormStatus();
  EXPECT_FALSE(f.lstDAT.enabled);
  EXPECT_FALSE(f.txtDATSET.enabled);
  EXPECT_FALSE(f.cmbSETU.visible);
  EXPECT_EQ(f.lblDAT.text, "");
  EXPECT_FALSE(f.optAUTO.enabled);
}
