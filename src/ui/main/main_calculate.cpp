// The calculate command of the main window: the checks only the window
// judges, the run through the one calculation entry, and the presentation of
// its outcome.
#include <string>

#include "app/prj_manager.h"
#include "calc/load/calc_inputs.h"
#include "calc/runs/run_steps.h"
#include "calc/state/calc_context.h"
#include "calc/state/run_results.h"
#include "data/catalog_globals.h"
#include "data/mech_record.h"
#include "data/mot_master.h"
#include "data/setup_state.h"
#include "data/user_master.h"
#include "results/advice_notes.h"
#include "results/graph_state.h"
#include "results/judgement_warnings.h"
#include "results/result_presentation.h"
#include "runtime/colour.h"
#include "services/com_dialogs.h"
#include "services/globals.h"
#include "services/lang_texts.h"
#include "ui/main/calculate_checks.h"
#include "ui/main/main_form.h"
#include "ui/main/main_state.h"

namespace uimain {

namespace {

using MSIZCAL::gCalcError;
using QTNMAIN::gMechKind;

constexpr int32_t kInfo = platform::MB_OK | platform::MB_ICONINFORMATION;

}  // namespace

void MainForm::SetSizingRun(SizingRun run) {
  sizingRun_ = run ? std::move(run) : SizingRun(MSIZCAL::RunSelection);
}

void MainForm::cmdRES_Click() {
  MechRecord* r = Record();
  if (!r || !manager_) return;
  QTNMAIN::gJudgeAny = 0;
  QTNMAIN::gGraphAxisChoice = 0;
  QTNMAIN::gGraphUserStep = 0;

  if (c_.optAUTO->Value() != 0 && c_.chkDD->Value() == 0 && QTNMAIN::gMotIndexRec.DDFlag == 1) {
    QTNMAIN::gPowerUnitSmall = Text(149);
    QTNMAIN::gPowerUnitLarge = Text(150);
  } else {
    SetPowerUnitWords();
  }

  const CalculateInputCheck check = CheckCalculateInputs(*r, gMechKind);
  if (check.number != 0) {
    if (check.calcError)
      QTNMAIN::ShowErrMsg(static_cast<int16_t>(check.number));
    else
      manager_->ErrorMessage(view_.Ref(), check.number, Text(1));
    return;
  }

  // A pattern whose ramps were solved with another acceleration than the one
  // shown would give a result that ignores the shown value, and the editor
  // would give another: the pattern is to be solved with it first. Nothing
  // of the record or the results changes.
  if (r->PatternKind == 0 && c_.chkICHI->Value() != 0 &&
      !PatternSolvedWithAcceleration(*r, gMechKind, c_.txtICHI->Text())) {
    MarkPattern(true);
    return;
  }

  CUserMaster& user = manager_->User();
  // The guide or a refusal shown before is answered by this run: what the
  // status bar says after it is the run's own word.
  SetStatus("", rt::kSysButtonFace);
  SetModified();
  UpdateResultValue(0);
  MSIZCAL::gSelOutput = 0;
  user.SetHideGearIndex(gMechKind);
  QTNMAIN::LoadPosPattern();
  QTNMAIN::LoadSpeedPattern();

  // The automatic run disables the button while it works; a fault caught on
  // the way must not leave it so, or nothing but a change of the setup would
  // let the user correct the input and calculate again.
  const bool calculable = c_.cmdRES->Enabled();
  bool finished = false;
  if (user.MachOutPowerAuto()) {
    r->OutPowerIndex = -1;
    finished = MSIZCAL::RunCalculation(
        MSIZCAL::RunMode::Automatic, view_.Ref(), [this] { PresentAutomaticRun(); },
        [this] {
          QTNMAIN::ShowResults("off");
          sizingRun_(MSIZCAL::RunMode::Automatic);
        });
  } else {
    finished = MSIZCAL::RunCalculation(
        MSIZCAL::RunMode::ChosenOutput, view_.Ref(), [this] { PresentChosenOutputRun(); },
        [this] { sizingRun_(MSIZCAL::RunMode::ChosenOutput); });
  }
  if (!finished && c_.cmdRES->Enabled() != calculable) EnabledCalcButton(calculable);
}

void MainForm::PresentAutomaticRun() {
  QTNMAIN::ShowResults("on");
  if (c_.cmdRES->Enabled()) c_.cmdRES->SetFocus();
  if (gCalcError == 0) {
    PresentSuccess(false);
  } else {
    std::string text = QTNMAIN::GetMsgText(404);
    if (MSIZCAL::gCalcStage >= 1) {
      text += "\n" + QTNMAIN::GetMsgText(405);
      // The box sends the user to the status bar for the cause. A run that
      // ended without a motor reported only that there was none; the check
      // that turned the motors away is the cause.
      const std::string cause = QTNMAIN::FailedCheckCause();
      if (!cause.empty()) SetStatus(cause, rt::QBColor(12));
    }
    ComDialogs::ShowMessage(view_.Ref(), text, kInfo, QTNMAIN::GetMsgText(403));
    if (gCalcError == 99) {
      c_.cmdPROCS->SetEnabled(false);
      UpdateResultValue(0);
      MSIZCAL::gFormulaStep = 0;
    } else {
      c_.cmdPROCS->SetEnabled(true);
    }
    c_.cmdGRAPH->SetEnabled(false);
    CopyMenuChgEnabled(c_.cmdGRAPH->Enabled());
  }
  if (MSIZCAL::gSelOutput > 0 && gMechKind >= 0) {
    if (MechRecord* r = Record())
      r->OutPowerIndex = manager_->MotIndex().GetMotOutPowerIndex(MSIZCAL::gSelOutput);
    UpdateSeriesLabels();
  }
}

void MainForm::PresentChosenOutputRun() {
  if (gCalcError == 0) {
    QTNMAIN::ShowResults("on");
    PresentSuccess(true);
  } else {
    // The run has shown its error in the status bar; the panel stays as the
    // preparation left it.
    c_.cmdPROCS->SetEnabled(true);
    c_.cmdGRAPH->SetEnabled(false);
    CopyMenuChgEnabled(c_.cmdGRAPH->Enabled());
  }
}

void MainForm::PresentSuccess(bool chosenOutput) {
  QTNMAIN::gResultShown = 1;
  QTNMAIN::ShowRunWarnings(chosenOutput);
  if (MSIZCAL::runs::IsMultiAxis())
    platform::Ui().ShowPlainMessage(Text(3063) + "\n" + Text(3064), kInfo, Text(3037));
  QTNMAIN::ShowAdviceNotes();
  const std::string text = QTNMAIN::GetMsgText(chosenOutput ? 406 : 401) + "\n" +
                           QTNMAIN::GetMsgText(402) + "\n" + QTNMAIN::GetMsgText(1381) +
                           QTNMAIN::GetMsgText(1382);
  ComDialogs::ShowMessage(view_.Ref(), text, kInfo, QTNMAIN::GetMsgText(403));
}

}  // namespace uimain
