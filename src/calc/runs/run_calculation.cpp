#include "calc/runs/run_calculation.h"

#include "app/com_dialogs.h"
#include "app/globals.h"
#include "app/lang_texts.h"
#include "app/prj_manager.h"
#include "calc/runs/run_steps.h"
#include "calc/runs/selection_runs.h"
#include "calc/state/calc_context.h"
#include "data/setup_state.h"
#include "runtime/colour.h"
#include "runtime/fault.h"

namespace MSIZCAL {

bool RunCalculation(RunMode mode, platform::WindowRef owner, const std::function<void()>& present) {
  try {
    platform::Ui().SetBusyCursor(true);
    gCalcError = 0;
    QTNMAIN::gResultShown = 0;
    if (mode == RunMode::Automatic)
      RunAutoSelection();
    else
      RunManualSelection();
    platform::Ui().SetBusyCursor(false);
    if (mode == RunMode::ChosenOutput && gCalcError == 0) gCalcStage = runs::IsMultiAxis() ? 6 : 7;
    if (present) present();
    gCalcDone = 1;
    return true;
  } catch (const rt::RuntimeFault&) {
    if (QTNMAIN::gPrjManager) QTNMAIN::gPrjManager->SetStatusBar("", rt::kSysButtonFace);
    platform::Ui().SetBusyCursor(false);
    ComDialogs::ShowMessage(owner, QTNMAIN::GetMsgText(452), platform::MB_ICONINFORMATION,
                            QTNMAIN::GetMsgText(435));
    return false;
  }
}

}  // namespace MSIZCAL
