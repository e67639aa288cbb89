/*
 * Launches the program's modal windows and keeps the start-up splash. Each launcher builds its
 * form on the stack over the owner widget, fills the form's logic object, runs it through RunModal
 * and copies the results into the caller's references before the form is destroyed at the end of
 * its block. WithForm adds a status-bar clearing before and after; ShowPatternEditor also sets
 * gPatternDlgOpen so that only one pattern editor runs. WindowLaunchers collects the functions
 * into one Launchers table. The splash lives in a file-level pointer from ShowSplash until
 * CloseSplash.
 */
#include "ui/qt/form_ctrls.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <memory>

#include "app/qt/load_check_form.h"
#include "app/qt/splash_form.h"
#include "app/qt/title_form.h"
#include "app/qt/version_form.h"
#include "app/qt/web_connect_form.h"
#include "platform/qt/qt_user_interface.h"
#include "print/qt/frm_fax.h"
#include "print/qt/frm_print.h"
#include "results/qt/calc_sheet_form.h"
#include "results/qt/graph_form.h"
#include "results/result_copy_xml.h"
#include "runtime/fault.h"
#include "runtime/text.h"
#include "services/com_dialogs.h"
#include "services/globals.h"
#include "services/lang_texts.h"
#include "services/project.h"
#include "tools/qt/calc_list_form.h"
#include "tools/qt/coef_picker_form.h"
#include "tools/qt/coupling_form.h"
#include "tools/qt/density_list_form.h"
#include "tools/qt/distance_form.h"
#include "tools/qt/gear_calc_form.h"
#include "tools/qt/inertia_form.h"
#include "ui/pattern/pattern_editor_state.h"
#include "ui/pattern/qt/frm_ichi.h"
#include "ui/pattern/qt/frm_patern.h"
#include "ui/pattern/qt/frm_speed.h"
#include "ui/select/qt/catalog_window.h"
#include "ui/select/qt/mot_option_window.h"
#include "ui/select/qt/multi_axis_option_window.h"
#include "ui/select/qt/series_select_window.h"

namespace FormCtrls {
namespace {

// The splash is not modal, so it must outlive ShowSplash. CloseSplash resets this pointer and
// SplashLoaded tests it.
std::unique_ptr<app::frmINITS> g_splash;

void ClearStatusBar() {
  app::SetStatusBar("", rt::kSysButtonFace);
}

// Loads a pattern editor, shows it modally over `owner` and returns what its
// OK reported; one pattern editor at a time.
template <typename Editor>
bool ShowPatternEditor(QWidget* owner) {
  ClearStatusBar();
  // A second request is refused after only the first clearing. The flag is set before the editor
  // is built and cleared after its block has destroyed it.
  if (gPatternDlgOpen != 0) return false;
  gPatternDlgOpen = 1;
  bool result = false;
  {
    Editor form(owner);
    form.Load();
    form.ownerForm = owner;
    RunModal(form);
    // The result is read from the model while the form still exists; Load runs before ownerForm is
    // assigned.
    result = form.Model().ResultUpdate();
  }
  gPatternDlgOpen = 0;
  ClearStatusBar();
  return result;
}

// Shows `Form` modally over the owner between two clearings of the status
// bar; `use` prepares the form, runs it (RunModal) and takes what it gives.
template <typename Form, typename Use>
void WithForm(platform::WindowRef ownerRef, Use&& use) {
  QWidget* owner = platform::ToWidget(ownerRef);
  ClearStatusBar();
  {
    // The form gets its own block so that it is destroyed before the second clearing.
    Form form(owner);
    form.ownerForm = owner;
    use(form);
  }
  ClearStatusBar();
}

template <typename Form>
void ShowPlain(platform::WindowRef ownerRef) {
  WithForm<Form>(ownerRef, [](Form& form) { RunModal(form); });
}

}  // namespace

int RunModal(QDialog& dialog) {
  // Without a primary screen, an 800x600 rectangle is used. For a 1920x1080 screen at the origin,
  // right() is 1919, so the dialog starts at (1920, 1080).
  const QRect screen = QGuiApplication::primaryScreen()
                           ? QGuiApplication::primaryScreen()->geometry()
                           : QRect(0, 0, 800, 600);
  dialog.move(screen.right() + 1, screen.bottom() + 1);
  // ApplicationModal blocks input to all of the program's windows, not only the owner.
  dialog.setWindowModality(Qt::ApplicationModal);
  return dialog.exec();
}

void ShowVersionForm(platform::WindowRef ownerRef) {
  ShowPlain<app::VersionForm>(ownerRef);
}

bool ShowTitleForm(platform::WindowRef ownerRef, std::string& title) {
  bool confirmed = false;
  WithForm<app::frmTITL>(ownerRef, [&](app::frmTITL& form) {
    form.logic.strTitle = title;
    RunModal(form);
    confirmed = form.logic.resultNewTitle;
    // The caller's title changes only on confirmation; otherwise it is left as it was.
    if (confirmed) title = form.logic.strTitle;
  });
  return confirmed;
}

bool ShowLoadCheckForm(platform::WindowRef ownerRef, const std::string& itemName,
                       const std::string& unitName, std::string& value, bool& closed) {
  // Runs without WithForm, so the status bar is not cleared here.
  QWidget* owner = platform::ToWidget(ownerRef);
  app::frmLOADCHK form(owner);
  form.ownerForm = owner;
  form.logic.strValTitle = itemName;
  form.logic.strValUnits = unitName;
  // The caller's value is the starting text.
  form.logic.resultValue = value;
  RunModal(form);
  const bool updated = form.logic.resultUpdate;
  if (updated) value = form.logic.resultValue;
  // Any ending other than a confirmed value counts as closed.
  closed = !updated;
  return updated;
}

void ShowWebConnectForm(platform::WindowRef ownerRef) {
  ShowPlain<app::frmWEBCONNECT>(ownerRef);
}

bool ShowInertiaForm(platform::WindowRef ownerRef, InertiaCalcRequest& request, double& value) {
  // Set to 0 first, so every path that hands back nothing leaves 0.
  value = 0;
  bool taken = false;
  WithForm<tools::frmINASYA>(ownerRef, [&](tools::frmINASYA& form) {
    tools::InertiaCalc& calc = form.logic;
    calc.InasyaKind = request.InasyaKind;
    calc.UnitFlag = request.UnitFlag;
    calc.SubStitute = request.SubStitute != 0;
    calc.SelItemIndex = request.SelItemIndex;
    calc.InaDataValue.clear();
    // Each of the six memos is trimmed and followed by CR in one string; memos "1" and " 2 " start
    // it as "1\r2\r".
    for (std::size_t i = 0; i < 6; ++i) calc.InaDataValue += rt::Trim(request.Memo[i]) + "\r";
    RunModal(form);
    // Unloading runs after the dialog ends, and the memos are read back whatever ResultStatus
    // says.
    calc.Unloading();
    for (int16_t i = 0; i < 6; ++i)
      request.Memo[static_cast<std::size_t>(i)] = calc.resultInaData(i);
    taken = calc.ResultStatus;
    if (taken) value = calc.resultValue;
  });
  return taken;
}

void ShowInertiaCalcForm(platform::WindowRef ownerRef, const std::string& text) {
  WithForm<tools::frmINACAL>(ownerRef, [&](tools::frmINACAL& form) {
    form.StrCalc = text;
    RunModal(form);
  });
}

void ShowDensityListForm(platform::WindowRef ownerRef) {
  ShowPlain<tools::frmLIST>(ownerRef);
}

bool ShowToolForm(platform::WindowRef ownerRef, bool frictionMode, bool substitute, double& value) {
  value = 0;
  bool taken = false;
  WithForm<tools::frmTOOL>(ownerRef, [&](tools::frmTOOL& form) {
    form.logic.frictionalMode = frictionMode;
    form.logic.SubStitute = substitute;
    RunModal(form);
    taken = form.logic.ResultStatus;
    // The form's value is divided by 1000 before it is handed back, so 250 gives 0.25.
    if (taken) value = form.logic.resultValue / 1000.0;
  });
  return taken;
}

bool ShowGearCalcForm(platform::WindowRef ownerRef, bool substitute, GearRatioResult& result) {
  // Reset first, so all fields are 0 unless the user hands a ratio back.
  result = {};
  bool taken = false;
  WithForm<tools::frmGENCAL>(ownerRef, [&](tools::frmGENCAL& form) {
    form.logic.SubStitute = substitute;
    RunModal(form);
    taken = form.logic.ResultStatus;
    if (taken) result = {form.logic.resultValue, form.logic.resultNum, form.logic.resultDenom};
  });
  return taken;
}

void ShowCouplingForm(platform::WindowRef ownerRef) {
  ShowPlain<tools::frmMIKI>(ownerRef);
}

void ShowDistanceForm(platform::WindowRef ownerRef) {
  ShowPlain<tools::frmDISTANCE>(ownerRef);
}

void ShowCatalogForm(platform::WindowRef ownerRef) {
  ShowPlain<uiselect::frmCATL>(ownerRef);
}

void ShowMultiAxisOptionForm(platform::WindowRef ownerRef) {
  ShowPlain<uiselect::frmV5MOP>(ownerRef);
}

int16_t ShowAmpSelectForm(platform::WindowRef ownerRef, int16_t mode, SeriesSelection& selection,
                          int16_t& changed) {
  QWidget* owner = platform::ToWidget(ownerRef);
  ClearStatusBar();
  int16_t status = 0;
  {
    uiselect::frmAMSELECT form(owner);
    form.ownerForm = owner;
    form.logic.Preset(mode, selection);
    RunModal(form);
    status = form.logic.resultStauts;
    // HandBack runs only for a nonzero status, while the form still exists; `selection` and
    // `changed` are untouched otherwise.
    if (status != 0) form.logic.HandBack(selection, changed);
  }
  ClearStatusBar();
  return status;
}

bool ShowMotOptionForm(platform::WindowRef ownerRef, SeriesSelection& selection) {
  bool applied = false;
  WithForm<uiselect::frmMTOPTION>(ownerRef, [&](uiselect::frmMTOPTION& form) {
    form.logic.Preset(selection);
    RunModal(form);
    applied = form.logic.resultStauts != 0;
    // HandBack writes the options into the selection only when resultStauts is nonzero.
    if (applied) form.logic.HandBack(selection);
  });
  return applied;
}

void ShowGraphForm(platform::WindowRef ownerRef) {
  QWidget* owner = platform::ToWidget(ownerRef);
  ClearStatusBar();
  {
    results::frmTRGRA form(owner);
    bool loaded = true;
    // A RuntimeFault from Load skips RunModal and shows messages 452 and 435 instead; the form is
    // still destroyed and the status bar cleared.
    try {
      form.Load();
    } catch (const rt::RuntimeFault&) {
      // A record the window cannot read opens no window.
      loaded = false;
      ComDialogs::ShowMessage(ownerRef, QTNMAIN::GetMsgText(452), platform::MB_ICONINFORMATION,
                              QTNMAIN::GetMsgText(435));
    }
    if (loaded) {
      form.ownerForm = owner;
      RunModal(form);
    }
  }
  ClearStatusBar();
}

void ShowCalcProcessForm(platform::WindowRef ownerRef) {
  QWidget* owner = platform::ToWidget(ownerRef);
  ClearStatusBar();
  {
    results::frmCAL form(owner);
    form.Load();
    form.ownerForm = owner;
    RunModal(form);
  }
  ClearStatusBar();
}

bool ShowPosPatternForm(platform::WindowRef owner) {
  return ShowPatternEditor<patternqt::frmICHI>(platform::ToWidget(owner));
}

bool ShowSpeedPatternForm(platform::WindowRef owner) {
  return ShowPatternEditor<patternqt::frmSPEED>(platform::ToWidget(owner));
}

void ShowPaternForm(platform::WindowRef ownerRef) {
  QWidget* owner = platform::ToWidget(ownerRef);
  // Only a frmICHI owner is accepted; any other owner returns at once, with nothing shown and the
  // status bar untouched. The dialog works on that editor's model.
  auto* editor = qobject_cast<patternqt::frmICHI*>(owner);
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

int16_t ShowPrintForm(platform::WindowRef ownerRef) {
  QWidget* owner = platform::ToWidget(ownerRef);
  printing::frmPRINT form(owner);
  form.ownerForm = owner;
  RunModal(form);
  // resultUpdate is turned into the caller's -1 or 0; this launcher does not clear the status bar.
  return form.logic.resultUpdate != 0 ? -1 : 0;
}

int16_t ShowFaxForm(platform::WindowRef ownerRef) {
  bool stored = false;
  WithForm<printing::frmFAX>(ownerRef, [&](printing::frmFAX& form) {
    RunModal(form);
    stored = form.logic.resultUpdate;
  });
  return stored ? -1 : 0;
}

Launchers WindowLaunchers(int splashTimeMs) {
  Launchers l;
  // Only the splash entry is a lambda, holding a copy of the time; CopyResultXml comes from
  // QTNMAIN, not from this file.
  l.ShowSplash = [splashTimeMs] { ShowSplash(splashTimeMs); };
  l.CloseSplash = CloseSplash;
  l.ShowGraphForm = ShowGraphForm;
  l.ShowCalcProcessForm = ShowCalcProcessForm;
  l.ShowDensityListForm = ShowDensityListForm;
  l.ShowInertiaCalcForm = ShowInertiaCalcForm;
  l.ShowCatalogForm = ShowCatalogForm;
  l.ShowMultiAxisOptionForm = ShowMultiAxisOptionForm;
  l.ShowCouplingForm = ShowCouplingForm;
  l.ShowDistanceForm = ShowDistanceForm;
  l.ShowWebConnectForm = ShowWebConnectForm;
  l.ShowVersionForm = ShowVersionForm;
  l.ShowTitleForm = ShowTitleForm;
  l.ShowLoadCheckForm = ShowLoadCheckForm;
  l.ShowPosPatternForm = ShowPosPatternForm;
  l.ShowSpeedPatternForm = ShowSpeedPatternForm;
  l.ShowPaternForm = ShowPaternForm;
  l.ShowPrintForm = ShowPrintForm;
  l.ShowFaxForm = ShowFaxForm;
  l.ShowAmpSelectForm = ShowAmpSelectForm;
  l.ShowMotOptionForm = ShowMotOptionForm;
  l.CopyResultXml = QTNMAIN::CopyResultXml;
  l.ShowInertiaForm = ShowInertiaForm;
  l.ShowToolForm = ShowToolForm;
  l.ShowGearCalcForm = ShowGearCalcForm;
  return l;
}

void ShowSplash(int showTimeMs) {
  // Replaces any splash already loaded. Without a picture it stays loaded but unshown, so
  // SplashLoaded is true and CloseSplash still unloads it.
  g_splash = std::make_unique<app::frmINITS>(showTimeMs);
  if (!g_splash->HasPicture()) return;
  g_splash->show();
  // Lets the splash paint before start-up goes on without an event loop.
  QCoreApplication::processEvents();
}

void CloseSplash() {
  if (!g_splash) return;
  g_splash->WaitUntilTimeUp();
  g_splash.reset();
}

bool SplashLoaded() {
  return g_splash != nullptr;
}

}  // namespace FormCtrls
