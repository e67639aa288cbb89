/*
 * Opens the pattern editors modally and empties the main window's status bar before and after each
 * one. The two editor launchers share ShowPatternEditor, whose global gPatternDlgOpen flag refuses
 * a second editor while one is open. The settling-time dialog runs only over a frmICHI owner and
 * works on that editor's model.
 */
#include "ui/pattern/qt/pattern_launchers.h"

#include "app/prj_manager.h"
#include "app/qt/form_ctrls.h"
#include "runtime/colour.h"
#include "services/globals.h"
#include "ui/pattern/pattern_editor_state.h"
#include "ui/pattern/qt/frm_ichi.h"
#include "ui/pattern/qt/frm_patern.h"
#include "ui/pattern/qt/frm_speed.h"

namespace FormCtrls {

namespace {

void ClearStatusBar() {
  if (QTNMAIN::gPrjManager) QTNMAIN::gPrjManager->SetStatusBar("", rt::kSysButtonFace);
}

// Loads a pattern editor, shows it modally over `owner` and returns what its
// OK reported; one pattern editor at a time.
template <typename Editor>
bool ShowPatternEditor(QWidget* owner) {
  ClearStatusBar();
  if (gPatternDlgOpen != 0) return false;
  gPatternDlgOpen = 1;
  bool result = false;
  {
    // The form lives in its own block, so it is destroyed before gPatternDlgOpen is cleared and
    // another editor may open.
    Editor form(owner);
    form.Load();
    form.ownerForm = owner;
    RunModal(form);
    result = form.Model().ResultUpdate();
  }
  gPatternDlgOpen = 0;
  ClearStatusBar();
  return result;
}

}  // namespace

bool ShowPosPatternForm(QWidget* owner) {
  return ShowPatternEditor<patternqt::frmICHI>(owner);
}

bool ShowSpeedPatternForm(QWidget* owner) {
  return ShowPatternEditor<patternqt::frmSPEED>(owner);
}

void ShowPaternForm(QWidget* owner) {
  auto* editor = qobject_cast<patternqt::frmICHI*>(owner);
  // Any other owner shows nothing.
  if (!editor) return;
  ClearStatusBar();
  {
    patternqt::frmPATERN form(editor->Model(), owner);
    form.Load();
    form.ownerForm = owner;
    RunModal(form);
  }
  ClearStatusBar();
}

}  // namespace FormCtrls
