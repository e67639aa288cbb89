// Start-up and shut-down of the main window's model.
#include <gtest/gtest.h>

#include <filesystem>

#include "calc/runs/series_check.h"
#include "calc/state/calc_context.h"
#include "calc/state/pattern_state.h"
#include "calc/state/run_results.h"
#include "data/catalog_links.h"
#include "data/setup_state.h"
#include "print/print_state.h"
#include "print/printer_module.h"
#include "results/graph_state.h"
#include "results/result_comments.h"
#include "results/result_presentation.h"
#include "support/main_form_env.h"
#include "tools/inertia_calc.h"
#include "tools/tool_state.h"
#include "ui/main/main_state.h"
#include "ui/pattern/pattern_editor_state.h"

using testing_support::DataCopy;
using testing_support::MainFormEnv;

namespace {

const std::string kFailureFirst = "The necessary data for the program was not able to be read.\r";
const std::string kFailureLast =
    "Could you please prepare all the data files and execute again.    ";

}  // namespace

TEST(MainFormStartup, BuildsOffScreenAndShowsTheDefaultMachineCentredOnFirstActivation) {
  MainFormEnv env;
  // The form is built here but not yet activated, so nothing has been centred or loaded into the
  // lists; both flags use -1 before the first activation and become 0 after it.
  auto& form = env.Start(KALVE_SYSDATA, false);
  auto& f = env.fakes;
  EXPECT_TRUE(env.view.offScreen);
  EXPECT_EQ(env.view.centred, 0);
  EXPECT_EQ(form.mUpdating, -1);
  EXPECT_EQ(form.mFirstActivate, -1);
  // The splash is opened and closed while the form is built, before any activation.
  EXPECT_EQ(env.launched, (std::vector<std::string>{"splash", "splash closed"}));
  EXPECT_EQ(f.lblSTARTUS.text, " " + env.Text(2080));

  // The first activation does the visible work: it centres the window, marks the data ready,
  // selects the first machine kind (0) in the mode list, fills the parameter list and shows that
  // kind's picture.
  form.Form_Activate();
  EXPECT_EQ(env.view.centred, 1);
  EXPECT_EQ(form.mDataReady, -1);
  EXPECT_EQ(form.mUpdating, 0);
  EXPECT_EQ(form.mFirstActivate, 0);
  EXPECT_EQ(QTNMAIN::gMechKind, 0);
  EXPECT_EQ(f.lstMODE[0].ListIndex(), 0);
  EXPECT_TRUE(f.lstMODE[0].enabled);
  EXPECT_GT(f.lstDAT.ItemCount(), 0);
  EXPECT_NE(f.pnlIMGVIEW.picture.find("MCHPIC11.BMP"), std::string::npos);
  EXPECT_TRUE(f.pnlIMGVIEW.visible);
  EXPECT_NE(f.lblIMGMSG.text.find("ball screw"), std::string::npos);
  EXPECT_EQ(f.lblSERIES[0].text, env.Text(62));
  EXPECT_FALSE(f.lblSERIES[1].text.empty());
  EXPECT_EQ(f.lblRESULT[0].text, env.Text(63));
  EXPECT_EQ(f.lblSTARTUS.text, " " + env.Text(2080));
  EXPECT_TRUE(env.ui.boxes.empty());
  EXPECT_TRUE(f.mnuSIInch[env.Current().UnitSystem].checked);
  // mIchiMax starts at 999999.999 once the first activation has run.
  EXPECT_EQ(form.mIchiMax, 999999.999);
  EXPECT_TRUE(env.view.dropTarget);
  EXPECT_EQ(env.Manager().User().Modify(), 0);

  // Later activations do nothing.
  form.Form_Activate();
  // Still 1: a second activation does not centre the window again, because mFirstActivate is
  // already 0.
  EXPECT_EQ(env.view.centred, 1);
}

TEST(MainFormStartup, WorkingFolderBecomesTheDocumentsFolder) {
  // Start changes the process's working folder, so the folder is saved here and restored below;
  // otherwise later tests in the same run would resolve relative paths against the temporary
  // folder.
  const auto before = std::filesystem::current_path();
  testing_support::TempDir documents;
  {
    MainFormEnv env;
    env.desktop.documents = documents.Path();
    env.Start();
    // The working folder becomes the parent of the documents path, not the documents path itself.
    EXPECT_EQ(std::filesystem::current_path(),
              std::filesystem::path(documents.Path()).parent_path());
  }
  // This runs after env and its scope are gone, so the folder is restored whether or not the
  // expectations passed.
  std::filesystem::current_path(before);
}

// Each of the nine counted loads ends the program at the first activation;
// the box names the file that could not be read on its second line, and the
// program ends as a failed start.
class MainFormMissingFile : public ::testing::TestWithParam<const char*> {};

TEST_P(MainFormMissingFile, EndsWithTheFixedEnglishBoxAndIsNeverCentred) {
  // The data copy is built around the parameter's file, which is the one that fails to load, so
  // start-up stops at that load.
  DataCopy data({GetParam()});
  MainFormEnv env;
  auto& form = env.Start(data.Path());
  EXPECT_EQ(form.mDataReady, 0);
  EXPECT_TRUE(form.StartFailed());
  ASSERT_EQ(env.ui.boxes.size(), 1u);
  const auto& box = env.ui.boxes[0];
  EXPECT_TRUE(box.plain);
  // rfind with position 0 only matches at the start, so this is a starts-with check; the size
  // check on the next line keeps the later substr calls within the string.
  ASSERT_EQ(box.text.rfind(kFailureFirst, 0), 0u) << box.text;
  ASSERT_GE(box.text.size(), kFailureFirst.size() + kFailureLast.size());
  EXPECT_EQ(box.text.substr(box.text.size() - kFailureLast.size()), kFailureLast);
  // The file part is what lies between the fixed first and last lines. For example, kFailureFirst
  // + "D:\\data\\" + "MECHSET.TBL\r" + kFailureLast leaves "D:\\data\\MECHSET.TBL\r".
  const std::string file = box.text.substr(
      kFailureFirst.size(), box.text.size() - kFailureFirst.size() - kFailureLast.size());
  // Without "MAINFRM.CHR" the data folder falls back to the program's.
  const std::string expected =
      std::string(GetParam()) == "MAINFRM.CHR" ? env.Manager().DataPath() : data.Path();
  EXPECT_EQ(file, expected + GetParam() + "\r");
  EXPECT_EQ(box.style, platform::MB_OK | platform::MB_ICONEXCLAMATION);
  EXPECT_EQ(box.title, "PXTUD6-KALVE402R");
  // Exactly one unload, with no centring and the window still off-screen: the failure ends the
  // form before it ever appears.
  EXPECT_EQ(env.view.unloads, 1);
  EXPECT_EQ(env.view.centred, 0);
  EXPECT_TRUE(env.view.offScreen);
}

// There is one instance per load; each name appears exactly once in the list.
INSTANTIATE_TEST_SUITE_P(NineLoads, MainFormMissingFile,
                         ::testing::Values("MAINFRM.CHR", "SUBFRM.CHR", "ERRMESG.CHR",
                                           "MESGCHR.CHR", "MECHSET.TBL", "UNITCNV.DAT",
                                           "AMPINDX.ADT", "MOTINDX.MDT", "PRISYMOPE.PDT"));

// A data file that is there but damaged is named the same way.
TEST(MainFormStartup, ADamagedDataFileIsNamedInTheStartUpBox) {
  DataCopy data;
  // The table exists but opens with an unclosed quote, so reading it fails, just as a missing file
  // does.
  data.dir.Write("MECHSET.TBL", "\"not a table");
  MainFormEnv env;
  auto& form = env.Start(data.Path());
  EXPECT_TRUE(form.StartFailed());
  ASSERT_EQ(env.ui.boxes.size(), 1u);
  // The whole box text is checked exactly: the data folder and file name end with "\r", and the
  // fixed last line follows.
  EXPECT_EQ(env.ui.boxes[0].text, kFailureFirst + data.Path() + "MECHSET.TBL\r" + kFailureLast);
}

TEST(MainFormStartup, UnitNamesOfTheThirdSystemMissingAreReportedAfterNew) {
  DataCopy data({"UNITCHR2.CHR"});
  MainFormEnv env;
  auto& form = env.Start(data.Path());
  // A missing unit-name file for the third system does not stop start-up: the data is still marked
  // ready, and the window is centred on the first kind.
  EXPECT_EQ(form.mDataReady, -1);
  EXPECT_EQ(env.view.centred, 1);
  EXPECT_EQ(QTNMAIN::gMechKind, 0);
  ASSERT_EQ(env.ui.boxes.size(), 1u);
  const auto& box = env.ui.boxes[0];
  // Unlike the fatal box, this one is not plain; it is owned by the main view and titled with the
  // window caption.
  EXPECT_FALSE(box.plain);
  EXPECT_EQ(box.owner, env.view.Ref());
  EXPECT_NE(box.text.find("UNITCHR2.CHR"), std::string::npos);
  EXPECT_EQ(box.text, form.mLoadErrorText);
  EXPECT_EQ(box.style, platform::MB_OK | platform::MB_SETFOREGROUND);
  EXPECT_EQ(box.title, env.view.caption);
}

TEST(MainFormStartup, LanguageAndUnitSettingsShapeTheMenusAndTheResultPanel) {
  struct Case {
    const char* language;
    const char* unit;
    bool web;
    int label24Top;
    bool unitMenu;
  };
  // Each case gives language, unit setting, web menu shown, top of result label 24, and unit menu
  // shown. Only the "US"/"1" case shows the unit menu, hides the web item and moves label 24 to
  // top 2.
  for (const Case& c : {Case{"US", "1", false, 2, true}, Case{"EN", "0", true, 0, false},
                        Case{"", "", true, 0, false}}) {
    MainFormEnv env;
    env.Setting("Language", c.language);
    env.Setting("Unit", c.unit);
    env.Start();
    SCOPED_TRACE(c.language);
    EXPECT_EQ(env.fakes.mnuWEBCONNECT.visible, c.web);
    EXPECT_EQ(env.fakes.lblRESULT[24].top, c.label24Top);
    EXPECT_EQ(env.fakes.mnuUnit.visible, c.unitMenu);
    // The middle unit-system item stays hidden in every case, whichever unit menu shows.
    EXPECT_FALSE(env.fakes.mnuSIInch[1].visible);
    EXPECT_FALSE(env.fakes.mnuRESULTCOPY.visible);
    if (c.unitMenu) {
      EXPECT_EQ(env.fakes.mnuUnit.caption, env.Text(98));
      EXPECT_EQ(env.fakes.mnuSIInch[0].caption, env.Text(99));
      EXPECT_EQ(env.fakes.mnuSIInch[2].caption, env.Text(100));
    }
  }
}

TEST(MainFormStartup, CaptionsAndPicturesComeFromTheLanguageFiles) {
  MainFormEnv env;
  env.Start();
  auto& f = env.fakes;
  EXPECT_EQ(f.mnuFILE.caption, env.Text(9));
  EXPECT_EQ(f.mnuLASTMENU.caption, env.Text(143));
  EXPECT_EQ(f.mnuINERTIA[6].caption, env.Text(37));
  EXPECT_EQ(f.mnuUnits[5].caption, env.Text(43));
  EXPECT_EQ(f.mnuROPTION4[1].caption, env.Text(157));
  // Labels 0..2 take texts 46..48 at font size 10, and the four tool tips take texts 49..52.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(f.lblMAIN[static_cast<std::size_t>(i)].text, env.Text(46 + i));
    EXPECT_EQ(f.lblMAIN[static_cast<std::size_t>(i)].fontSize, 10);
  }
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(env.view.toolTips[static_cast<std::size_t>(i)], env.Text(49 + i));
  EXPECT_EQ(f.optAUTO.caption, env.Text(53));
  EXPECT_EQ(f.optMAN.caption, env.Text(54));
  EXPECT_EQ(f.chkDD.caption, env.Text(147));
  EXPECT_EQ(f.chkICHI.caption, env.Text(122));
  EXPECT_EQ(f.ChkIrms.caption, env.Text(140));
  EXPECT_FALSE(f.ChkIrms.visible);
  EXPECT_EQ(f.cmdAMP.caption, env.Text(55));
  // Button images are resource numbers given as text; an empty disabled image (cmdUCNV[2]) means
  // no separate disabled picture.
  EXPECT_EQ(f.cmdAMP.upImage, "60001");
  EXPECT_EQ(f.cmdAMP.disabledImage, "60003");
  EXPECT_EQ(f.cmdPROCS.upImage, "60017");
  EXPECT_EQ(f.cmdICHI.caption, env.Text(57));
  EXPECT_EQ(f.cmdUCNV[2].upImage, "60048");
  EXPECT_EQ(f.cmdUCNV[2].disabledImage, "");
  EXPECT_EQ(f.lblWARN.text, QTNMAIN::ResultWarningMessage());
  EXPECT_EQ(f.lblWARN.fontSize, 8);
  EXPECT_FALSE(f.lblLMShw.visible);
  EXPECT_FALSE(f.mnuINITKDF.visible);
  EXPECT_FALSE(f.mnuSIMSTART.enabled);
}

TEST(MainFormShutdown, ClosingAsksAboutModifiedDataAndCancelKeepsTheProgram) {
  MainFormEnv env;
  auto& form = env.Start();
  // A true return cancels the close. With nothing modified, the close goes ahead and no question
  // box is shown.
  EXPECT_FALSE(form.Form_QueryUnload());  // nothing modified: no question
  EXPECT_TRUE(env.ui.boxes.empty());

  form.SetModified();
  const std::string title = env.Current().Title;
  // The reply is queued before the call, so the question box raised inside Form_QueryUnload
  // receives IDCANCEL.
  env.ui.Answer(platform::IDCANCEL);
  EXPECT_TRUE(form.Form_QueryUnload());
  ASSERT_EQ(env.ui.boxes.size(), 1u);
  EXPECT_EQ(env.ui.boxes[0].text, env.Text(3019));
  EXPECT_EQ(env.ui.boxes[0].title, env.Text(3020));
  EXPECT_EQ(env.ui.boxes[0].style,
            platform::MB_YESNOCANCEL | platform::MB_ICONQUESTION | platform::MB_SETFOREGROUND);
  // Cancel keeps the modified flag and the record title, so nothing has been saved or reset.
  EXPECT_NE(env.Manager().User().Modify(), 0);
  EXPECT_EQ(env.Current().Title, title);

  env.ui.Answer(platform::IDNO);
  // No closes without saving, and no file dialog is opened.
  EXPECT_FALSE(form.Form_QueryUnload());
  EXPECT_TRUE(env.dialogs.shown.empty());

  // Unloading clears the global project manager and the main-window pointer, and unloads the other
  // windows once.
  form.Form_Unload();
  EXPECT_EQ(QTNMAIN::gPrjManager, nullptr);
  EXPECT_EQ(app::MainWindow(), nullptr);
  EXPECT_EQ(env.view.othersUnloaded, 1);
}

TEST(MainFormShutdown, ClosingIsRefusedSilentlyWhileAValueWaitsForItsTransfer) {
  MainFormEnv env;
  auto& form = env.Start();
  form.SetModified();
  // Mode 2 is the unit panel waiting for a target row. The close is refused with no question box,
  // even though the data is modified.
  form.mUnitCnvMode = 2;
  EXPECT_TRUE(form.Form_QueryUnload());
  EXPECT_TRUE(env.ui.boxes.empty());
}

TEST(MainFormShutdown, QuitClosesTheWindowThroughItsCloseRules) {
  MainFormEnv env;
  auto& form = env.Start();
  // Quit goes through the same close path, so the view is unloaded once.
  form.mnuQUIT_Click();
  EXPECT_EQ(env.view.unloads, 1);
}

// The clearing of a calculation at start-up empties what a run and its
// display leave, and keeps the loaded catalog, the user's choices and the
// print module's machine facts.
TEST(MainFormStartup, ClearingTheCalculationEmptiesTheRunAndKeepsTheChoices) {
  MainFormEnv env;
  auto& form = env.Start();
  // The kept values are snapshotted first, so that the checks after ClearCalcData compare against
  // what start-up actually loaded.
  const std::string dataDir = QTNMAIN::gDataDir;
  const std::vector<bool> selectable = QTNMAIN::gSelectable;
  // Each cleared value is set to something other than its cleared value, so each check below can
  // only pass if ClearCalcData itself reset it.
  QTNMAIN::gMechKind = 3;
  QTNMAIN::gInertiaGroup = 2;
  MSIZCAL::gSelMotorName = MSIZCAL::gSelAmpName = MSIZCAL::gSelRegenOption = "x";
  MSIZCAL::gGearText = MSIZCAL::gCombFileStem = MSIZCAL::gRatioText = "x";
  MSIZCAL::gGearRatioText = QTNMAIN::gAmpNamePrefix = "x";
  QTNMAIN::gShownMotorName = QTNMAIN::gShownAmpName = "x";
  MSIZCAL::gCalcError = MSIZCAL::gCalcStage = MSIZCAL::gRegenOptionUsed = 1;
  MSIZCAL::gHoldFactorLow = MSIZCAL::gWorkpieceLoaded = 1;
  QTNMAIN::gResultShown = QTNMAIN::gAmp100V = QTNMAIN::gOutPowerAuto = 1;
  QTNMAIN::gSettleDlgState = QTNMAIN::gPrintPageNo = QTNMAIN::gPrintPageNumbers = 1;
  QTNMAIN::gGraphDivCount = QTNMAIN::gDistancePrimaryIndex = 1;
  MSIZCAL::gAllowInertiaRatio = QTNMAIN::gSelMotPower = MSIZCAL::gSelOutput = 1;
  QTNMAIN::gUserSettleTime = QTNMAIN::gPatternTime = 1;
  QTNMAIN::gRespSelect[11] = QTNMAIN::gMultiAxisV5M[11] = QTNMAIN::gManualOutInit[11] = 1;
  MSIZCAL::gCalcRaw[700] = MSIZCAL::gCalcResults[700] = 1;
  QTNMAIN::gDistanceCounts[1] = "3";
  // Kept.
  QTNMAIN::gIrmsCheck = -1;
  QTNMAIN::gMultiAxisV6W[0] = -1;
  QTNMAIN::gGraphAxisChoice = 1;
  QTNMAIN::gPowerUnitSmall = " W";
  Print::gOsKind = 4;

  form.ClearCalcData();
  // The kind and inertia group are cleared to -1, not 0, while the strings below become empty and
  // the counters become 0.
  EXPECT_EQ(QTNMAIN::gMechKind, -1);
  EXPECT_EQ(QTNMAIN::gInertiaGroup, -1);
  for (const std::string* s :
       {&MSIZCAL::gSelMotorName, &MSIZCAL::gSelAmpName, &MSIZCAL::gSelRegenOption,
        &MSIZCAL::gGearText, &MSIZCAL::gCombFileStem, &MSIZCAL::gRatioText,
        &MSIZCAL::gGearRatioText, &QTNMAIN::gAmpNamePrefix, &QTNMAIN::gShownMotorName,
        &QTNMAIN::gShownAmpName, &QTNMAIN::gDistanceCounts[1]})
    EXPECT_EQ(*s, "");
  for (const int16_t* v :
       {&MSIZCAL::gCalcError, &MSIZCAL::gCalcStage, &MSIZCAL::gRegenOptionUsed,
        &MSIZCAL::gHoldFactorLow, &MSIZCAL::gWorkpieceLoaded, &QTNMAIN::gResultShown,
        &QTNMAIN::gAmp100V, &QTNMAIN::gOutPowerAuto, &QTNMAIN::gSettleDlgState,
        &QTNMAIN::gPrintPageNo, &QTNMAIN::gPrintPageNumbers, &QTNMAIN::gGraphDivCount,
        &QTNMAIN::gDistancePrimaryIndex, &QTNMAIN::gRespSelect[11], &QTNMAIN::gMultiAxisV5M[11],
        &QTNMAIN::gManualOutInit[11]})
    EXPECT_EQ(*v, 0);
  EXPECT_EQ(MSIZCAL::gAllowInertiaRatio, 0);
  EXPECT_EQ(QTNMAIN::gSelMotPower, 0);
  EXPECT_EQ(MSIZCAL::gSelOutput, 0);
  EXPECT_EQ(QTNMAIN::gUserSettleTime, 0);
  EXPECT_EQ(QTNMAIN::gPatternTime, 0);
  EXPECT_EQ(MSIZCAL::gCalcRaw[700], 0);
  EXPECT_EQ(MSIZCAL::gCalcResults[700], 0);
  // Slot 59 of the results is not left at zero: the clear writes 9.8 there.
  EXPECT_EQ(MSIZCAL::gCalcResults[59], 9.8);

  EXPECT_EQ(QTNMAIN::gDataDir, dataDir);
  // The manager pointer still matches the form's manager after the clear, so the clear does not
  // release the project.
  EXPECT_EQ(QTNMAIN::gPrjManager, form.Manager());
  EXPECT_EQ(QTNMAIN::gSelectable, selectable);
  EXPECT_EQ(QTNMAIN::gIrmsCheck, -1);
  EXPECT_EQ(QTNMAIN::gMultiAxisV6W[0], -1);
  EXPECT_EQ(QTNMAIN::gGraphAxisChoice, 1);
  EXPECT_EQ(QTNMAIN::gPowerUnitSmall, " W");
  EXPECT_EQ(Print::gOsKind, 4);
}
