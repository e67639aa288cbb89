// The launchers of the series selection and motor option dialogs: each loads
// its dialog, hands it the selection, shows it modally over the opener and
// reads back what it chose.
#include "app/prj_manager.h"
#include "app/qt/form_ctrls.h"
#include "services/globals.h"
#include "ui/select/qt/mot_option_window.h"
#include "ui/select/qt/series_select_window.h"

namespace FormCtrls {
namespace {

void ClearStatusBar() {
  if (QTNMAIN::gPrjManager) QTNMAIN::gPrjManager->SetStatusBar("", rt::kSysButtonFace);
}

}  // namespace

int16_t ShowAmpSelectForm(QWidget* owner, int16_t mode, SeriesSelection& selection,
                          int16_t& changed) {
  ClearStatusBar();
  int16_t status = 0;
  {
    uiselect::frmAMSELECT form(owner);
    form.ownerForm = owner;
    form.logic.Preset(mode, selection);
    RunModal(form);
    status = form.logic.resultStauts;
    if (status != 0) form.logic.HandBack(selection, changed);
  }
  ClearStatusBar();
  return status;
}

bool ShowMotOptionForm(QWidget* owner, SeriesSelection& selection) {
  ClearStatusBar();
  bool applied = false;
  {
    uiselect::frmMTOPTION form(owner);
    form.ownerForm = owner;
    form.logic.Preset(selection);
    RunModal(form);
    applied = form.logic.resultStauts != 0;
    if (applied) form.logic.HandBack(selection);
  }
  ClearStatusBar();
  return applied;
}

}  // namespace FormCtrls
