/*
 * Runs the print dialog: four section check boxes (inquiry, standard, pattern, detailed report), a
 * page-number option, a fax button and the print job. Load sets which boxes show and are enabled
 * and preselects the first. cmdOK_Click checks the choice, asks to print inputs only when results
 * or a pattern are missing, then selects a printer and calls RunPrintJob. RunPrintJob works out
 * which sections print, names the job after them and draws each page through one platform job; a
 * success sets `unloaded`, a failure keeps the dialog open.
 */
#include "print/print_form.h"

#include <exception>
#include <memory>

#include "calc/load/calc_inputs.h"
#include "calc/pattern/run_time.h"
#include "calc/state/calc_context.h"
#include "data/mech_record.h"
#include "data/setup_state.h"
#include "platform/print_service.h"
#include "print/print_pages.h"
#include "print/print_state.h"
#include "print/printer_choice.h"
#include "print/printer_module.h"
#include "results/graph_state.h"
#include "runtime/fault.h"
#include "services/com_dialogs.h"
#include "services/globals.h"
#include "services/lang_texts.h"
#include "services/project.h"

namespace printing {
namespace {

void ClearStatusAndPointer() {
  // The status bar and busy pointer are reset together on every failure path.
  app::SetStatusBar("", rt::kSysButtonFace);
  platform::Ui().SetBusyCursor(false);
}

}  // namespace

PrintForm::PrintForm(platform::WindowRef self, std::function<bool(platform::WindowRef)> showFaxForm)
    : self_(self), showFaxForm_(std::move(showFaxForm)) {}

void PrintForm::Load() {
  resultUpdate = 0;
  mFirstActivate = true;
  unloaded = false;
  const int16_t kind = QTNMAIN::gMechKind;
  // The pattern box is hidden for kinds 8 and 9, and shown for every other kind.
  chkPRISELVisible = {true, true, kind != 8 && kind != 9, true};
  chkPRISELEnabled = {
      PageAvailable(PageId::InquiryFirst), PageAvailable(PageId::Standard),
      PageAvailable(PageId::PositioningPattern) || PageAvailable(PageId::SpeedPattern),
      DetailedReportAvailable()};
  chkPRISEL = {0, 0, 0, 0};
  chkPAGE = 1;
  cmdFAXEnabled = false;
  // The first box is preselected only when enabled; running its click handler brings the fax
  // button into line with it.
  if (chkPRISELEnabled[0]) {
    chkPRISEL[0] = 1;
    chkPRISEL_Click(0);
  }
}

bool PrintForm::Activate() {
  // True only on the first call after Load, so first-time work runs once.
  if (!mFirstActivate) return false;
  mFirstActivate = false;
  return true;
}

void PrintForm::chkPRISEL_Click(int index) {
  if (index != 0) return;
  // Only the first box affects the fax button, which also needs a fax form callback.
  cmdFAXEnabled = chkPRISEL[0] == 1 && static_cast<bool>(showFaxForm_);
}

void PrintForm::cmdFAX_Click() {
  if (!showFaxForm_) return;
  // resultUpdate becomes -1 only when the fax form reports true.
  if (showFaxForm_(self_)) resultUpdate = -1;
}

void PrintForm::cmdQUIT_Click() {
  unloaded = true;
}

bool PrintForm::Chosen(int index) const {
  return chkPRISEL[static_cast<std::size_t>(index)] == 1;
}

bool PrintForm::AskInputsOnly() const {
  return platform::Ui().ShowPlainMessage(QTNMAIN::GetMsgText(501),
                                         platform::MB_OKCANCEL | platform::MB_ICONQUESTION,
                                         QTNMAIN::GetMsgText(475)) == platform::IDOK;
}

void PrintForm::cmdOK_Click() {
  try {
    // With nothing chosen an error is shown and no printer is asked for.
    if (!Chosen(0) && !Chosen(1) && !Chosen(2) && !Chosen(3)) {
      QTNMAIN::ShowErrMsg(127);
      platform::Ui().Beep();
      return;
    }
    int16_t InputsOnly = 0;
    // Without displayed results, choosing inquiry, standard or report asks once whether to print
    // inputs only; a pattern alone does not ask here.
    if (QTNMAIN::gResultShown != 1 && (Chosen(0) || Chosen(1) || Chosen(3))) {
      if (!AskInputsOnly()) return;
      InputsOnly = 1;
      // Results are cleared only when no calculation was done; the inputs and cycle time are then
      // loaded so input pages have values.
      if (MSIZCAL::gCalcDone == 0) MSIZCAL::ClearCalcResults();
      MSIZCAL::LoadCalcInputs();
      MSIZCAL::CalcCycleTime();
    }
    // The pattern asks only if inputs-only is not already set. A PatternKind other than 0 or 1
    // counts as complete.
    if (Chosen(2) && InputsOnly == 0) {
      const MechRecord* record = QTNMAIN::CurrentRecord();
      if (!record) rt::Raise(91, "no current record");
      bool complete = true;
      if (record->PatternKind == 0) complete = record->PosPatternDone == 1;
      if (record->PatternKind == 1) complete = record->SpdPatternDone == 1;
      if (!complete) {
        if (!AskInputsOnly()) return;
        InputsOnly = 1;
      }
    }
    // The printer is chosen after every question, so a cancelled question never opens it.
    if (!QTNMAIN::SelectPrinter(self_)) return;
    RunPrintJob(InputsOnly);
  } catch (const std::exception&) {
    ClearStatusAndPointer();
    ComDialogs::ShowMessage(self_, QTNMAIN::GetMsgText(507), platform::MB_ICONINFORMATION,
                            QTNMAIN::GetMsgText(435));
  }
}

void PrintForm::RunPrintJob(int16_t InputsOnly) {
  if (processEvents) processEvents();
  // Any nonzero page option turns page numbers on, and numbering restarts at 1 for each job.
  QTNMAIN::gPrintPageNumbers = chkPAGE != 0 ? 1 : 0;
  app::SetStatusBar("", rt::kSysButtonFace);
  QTNMAIN::gPrintPageNo = 1;
  platform::Ui().SetBusyCursor(true);

  const bool shown = QTNMAIN::gResultShown == 1;
  const bool inputs = InputsOnly == 1;
  // Inquiry, standard and report print only with results shown or in inputs-only mode; the report
  // also needs its availability.
  const bool inquiry = Chosen(0) && (inputs || shown);
  const bool standard = Chosen(1) && (inputs || shown);
  const bool report = Chosen(3) && (inputs || shown) && DetailedReportAvailable();
  const MechRecord* current = QTNMAIN::CurrentRecord();
  // The same pattern test as in draw, so the title names a pattern only when a pattern page is
  // attempted.
  const bool pattern = Chosen(2) && current &&
                       ((current->PatternKind == 1 && (inputs || current->SpdPatternDone == 1)) ||
                        (current->PatternKind == 0 && (inputs || current->PosPatternDone == 1)));
  // The document's title names what the job holds, as the dialog names it.
  std::string title;
  // Captions are joined by ", "; for example inquiry and pattern give the inquiry caption, ", "
  // and the pattern caption.
  const auto holds = [&title](bool printed, int32_t caption) {
    if (printed) title += (title.empty() ? "" : ", ") + app::Text(caption);
  };
  holds(inquiry, 1012);
  holds(standard, 1013);
  holds(pattern, 1014);
  holds(report, 1015);

  const auto draw = [&](platform::PageCanvas& canvas) {
    const int16_t kind = QTNMAIN::gMechKind;
    int printed = 0;
    const auto print = [&](PageId id) {
      std::unique_ptr<PrintPage> page = MakePage(id, canvas, self_);
      // A page MakePage cannot make is skipped without counting.
      if (page) PrintOnePage(*page, canvas, printed);
    };
    if (inquiry) {
      print(PageId::InquiryFirst);
      // The second inquiry page prints only with results shown, never in inputs-only mode, and
      // never for kinds 8 and 9.
      if (kind != 8 && kind != 9 && shown) print(PageId::InquirySecond);
    }
    if (standard) print(PageId::Standard);
    if (Chosen(2)) {
      // The graph division count is set before the pattern is loaded and its page filled.
      QTNMAIN::gGraphDivCount = 5;
      const MechRecord* record = QTNMAIN::CurrentRecord();
      if (!record) rt::Raise(91, "no current record");
      if (record->PatternKind == 1 && (inputs || record->SpdPatternDone == 1)) {
        QTNMAIN::LoadSpeedPattern();
        print(PageId::SpeedPattern);
      } else if (record->PatternKind == 0 && (inputs || record->PosPatternDone == 1)) {
        QTNMAIN::LoadPosPattern();
        print(PageId::PositioningPattern);
      }
    }
    if (report) {
      // The report starts a new sheet only after earlier pages, and continues from the current
      // page number.
      if (printed > 0) canvas.NewPage();
      DetailedReport()(canvas, QTNMAIN::gPrintPageNo);
      ++printed;
    }
    // A job that found nothing to print sends no empty sheet.
    return printed > 0;
  };

  platform::JobResult result = platform::JobResult::Failed;
  try {
    // An exception from the job counts as a failed job.
    result = platform::Printing().RunJob(title, draw);
  } catch (const std::exception&) {
    result = platform::JobResult::Failed;
  }
  platform::Ui().SetBusyCursor(false);
  // On failure the dialog stays open; only a job that did not fail sets `unloaded`.
  if (result == platform::JobResult::Failed) {
    ClearStatusAndPointer();
    QTNMAIN::ShowPrintFailure(self_);
    return;
  }
  unloaded = true;
}

}  // namespace printing
