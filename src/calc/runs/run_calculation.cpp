#include "calc/runs/run_calculation.h"

#include <optional>

#include "calc/runs/run_steps.h"
#include "calc/runs/selection_runs.h"
#include "calc/state/calc_context.h"
#include "data/setup_state.h"
#include "runtime/colour.h"
#include "runtime/fault.h"
#include "services/com_dialogs.h"
#include "services/globals.h"
#include "services/lang_texts.h"
#include "services/project.h"

namespace MSIZCAL {

void RunSelection(RunMode mode) {
  if (mode == RunMode::Automatic)
    RunAutoSelection();
  else
    RunManualSelection();
}

namespace {

// The run notes which results it works with, and only the run: what the
// panel and the pages read afterwards is no part of it.
class RecordingResults {
 public:
  RecordingResults() { gCalcResults.Record(true); }
  ~RecordingResults() { gCalcResults.Record(false); }
  RecordingResults(const RecordingResults&) = delete;
  RecordingResults& operator=(const RecordingResults&) = delete;
};

}  // namespace

bool RunCalculation(RunMode mode, platform::WindowRef owner, const std::function<void()>& present,
                    const std::function<void()>& run) {
  // What gCalcDone held when the run ended, for a presentation that faults.
  std::optional<int16_t> doneAfterRun;
  try {
    platform::Ui().SetBusyCursor(true);
    gCalcError = 0;
    QTNMAIN::gResultShown = 0;
    {
      const RecordingResults recording;
      if (run)
        run();
      else
        RunSelection(mode);
    }
    platform::Ui().SetBusyCursor(false);
    if (mode == RunMode::ChosenOutput && gCalcError == 0) gCalcStage = runs::IsMultiAxis() ? 6 : 7;
    // The results on hand are this run's while they are shown: the panel
    // judges what the run never reached by the rule the pages use, also on
    // the first run after the results were cleared.
    doneAfterRun = gCalcDone;
    gCalcDone = 1;
    if (present) present();
    gCalcDone = 1;
    return true;
  } catch (const std::exception&) {
    if (doneAfterRun) gCalcDone = *doneAfterRun;
    // The run-time faults the steps raise, and anything else that escaped a
    // run or a presentation: the command ends, the program goes on.
    app::SetStatusBar("", rt::kSysButtonFace);
    platform::Ui().SetBusyCursor(false);
    ComDialogs::ShowMessage(owner, QTNMAIN::GetMsgText(452), platform::MB_ICONINFORMATION,
                            QTNMAIN::GetMsgText(435));
    return false;
  }
}

}  // namespace MSIZCAL
