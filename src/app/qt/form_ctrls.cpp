/*
 * Most launchers clear the status bar, build their dialog on the stack inside a block, copy the
 * inputs into the dialog or its logic object, run it through RunModal and copy the results out,
 * then clear the status bar again once the block has destroyed the dialog. The splash is the one
 * window kept across calls: ShowSplash stores it, CloseSplash waits for it and releases it, and
 * SplashLoaded reports whether one is held.
 */
#include "app/qt/form_ctrls.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <memory>

#include "app/prj_manager.h"
#include "app/qt/load_check_form.h"
#include "app/qt/splash_form.h"
#include "app/qt/title_form.h"
#include "app/qt/version_form.h"
#include "app/qt/web_connect_form.h"
#include "runtime/text.h"
#include "services/globals.h"
#include "tools/qt/calc_list_form.h"
#include "tools/qt/coef_picker_form.h"
#include "tools/qt/coupling_form.h"
#include "tools/qt/density_list_form.h"
#include "tools/qt/distance_form.h"
#include "tools/qt/gear_calc_form.h"
#include "tools/qt/inertia_form.h"
#include "ui/select/qt/catalog_window.h"
#include "ui/select/qt/multi_axis_option_window.h"

namespace FormCtrls {
namespace {

// Set by ShowSplash even when the splash has no picture, so SplashLoaded stays true until
// CloseSplash.
std::unique_ptr<app::frmINITS> g_splash;

void ClearStatusBar() {
  if (QTNMAIN::gPrjManager) QTNMAIN::gPrjManager->SetStatusBar("", rt::kSysButtonFace);
}

}  // namespace

int RunModal(QDialog& dialog) {
  const QRect screen = QGuiApplication::primaryScreen()
                           ? QGuiApplication::primaryScreen()->geometry()
                           : QRect(0, 0, 800, 600);
  // With no primary screen the dialog goes to (800, 600): right() is 799 and bottom() is 599, each
  // plus one.
  dialog.move(screen.right() + 1, screen.bottom() + 1);
  dialog.setWindowModality(Qt::ApplicationModal);
  return dialog.exec();
}

void ShowVersionForm(QWidget* owner) {
  ClearStatusBar();
  {
    app::VersionForm form(owner);
    form.ownerForm = owner;
    RunModal(form);
  }
  ClearStatusBar();
}

bool ShowTitleForm(QWidget* owner, std::string& title) {
  ClearStatusBar();
  bool confirmed = false;
  {
    app::frmTITL form(owner);
    form.ownerForm = owner;
    form.logic.strTitle = title;
    RunModal(form);
    confirmed = form.logic.resultNewTitle;
    if (confirmed) title = form.logic.strTitle;
  }
  ClearStatusBar();
  return confirmed;
}

// Unlike the other launchers, this one leaves the status bar alone. `value` is overwritten only
// when a number is confirmed, so a close leaves it as it was.
bool ShowLoadCheckForm(QWidget* owner, const std::string& itemName, const std::string& unitName,
                       std::string& value, bool* closed, app::NumberCheck check) {
  app::frmLOADCHK form(owner, std::move(check));
  form.ownerForm = owner;
  form.logic.strValTitle = itemName;
  form.logic.strValUnits = unitName;
  form.logic.resultValue = value;
  RunModal(form);
  const bool updated = form.logic.resultUpdate;
  if (updated) value = form.logic.resultValue;
  if (closed) *closed = !updated;
  return updated;
}

void ShowWebConnectForm(QWidget* owner) {
  ClearStatusBar();
  {
    app::frmWEBCONNECT form(owner);
    form.ownerForm = owner;
    RunModal(form);
  }
  ClearStatusBar();
}

bool ShowInertiaForm(QWidget* owner, InertiaCalcRequest& request, double& value) {
  // Zeroed first, so that a closed calculator hands back 0.
  value = 0;
  ClearStatusBar();
  bool taken = false;
  {
    tools::frmINASYA form(owner);
    form.ownerForm = owner;
    tools::InertiaCalc& calc = form.logic;
    calc.InasyaKind = request.InasyaKind;
    calc.UnitFlag = request.UnitFlag;
    calc.SubStitute = request.SubStitute != 0;
    calc.SelItemIndex = request.SelItemIndex;
    calc.InaDataValue.clear();
    // The six memos go in as one string, each trimmed and followed by a carriage return: "a " and
    // " b" followed by four empty memos give a\rb\r\r\r\r\r.
    for (std::size_t i = 0; i < 6; ++i) calc.InaDataValue += rt::Trim(request.Memo[i]) + "\r";
    RunModal(form);
    // Runs after exec returns and before the memos are read back, however the dialog ended.
    calc.Unloading();
    // The memos are written back whether or not a result was taken.
    for (int16_t i = 0; i < 6; ++i)
      request.Memo[static_cast<std::size_t>(i)] = calc.resultInaData(i);
    taken = calc.ResultStatus;
    if (taken) value = calc.resultValue;
  }
  ClearStatusBar();
  return taken;
}

void ShowInertiaCalcForm(QWidget* owner, const std::string& text) {
  ClearStatusBar();
  {
    tools::frmINACAL form(owner);
    form.ownerForm = owner;
    form.StrCalc = text;
    RunModal(form);
  }
  ClearStatusBar();
}

void ShowDensityListForm(QWidget* owner) {
  ClearStatusBar();
  {
    tools::frmLIST form(owner);
    form.ownerForm = owner;
    RunModal(form);
  }
  ClearStatusBar();
}

bool ShowToolForm(QWidget* owner, bool frictionMode, bool substitute, double& value) {
  ClearStatusBar();
  value = 0;
  bool taken = false;
  {
    tools::frmTOOL form(owner);
    form.ownerForm = owner;
    form.logic.frictionalMode = frictionMode;
    form.logic.SubStitute = substitute;
    RunModal(form);
    taken = form.logic.ResultStatus;
    // The tool's result is divided by 1000 on the way out: 250 becomes 0.25.
    if (taken) value = form.logic.resultValue / 1000.0;
  }
  ClearStatusBar();
  return taken;
}

bool ShowGearCalcForm(QWidget* owner, bool substitute, GearRatioResult& result) {
  ClearStatusBar();
  // Cleared first, so that when nothing is handed back every member is 0.
  result = {};
  bool taken = false;
  {
    tools::frmGENCAL form(owner);
    form.ownerForm = owner;
    form.logic.SubStitute = substitute;
    RunModal(form);
    taken = form.logic.ResultStatus;
    if (taken) result = {form.logic.resultValue, form.logic.resultNum, form.logic.resultDenom};
  }
  ClearStatusBar();
  return taken;
}

void ShowCouplingForm(QWidget* owner) {
  ClearStatusBar();
  {
    tools::frmMIKI form(owner);
    form.ownerForm = owner;
    RunModal(form);
  }
  ClearStatusBar();
}

void ShowDistanceForm(QWidget* owner) {
  ClearStatusBar();
  {
    tools::frmDISTANCE form(owner);
    form.ownerForm = owner;
    RunModal(form);
  }
  ClearStatusBar();
}

void ShowCatalogForm(QWidget* owner) {
  ClearStatusBar();
  {
    uiselect::frmCATL form(owner);
    form.ownerForm = owner;
    RunModal(form);
  }
  ClearStatusBar();
}

void ShowMultiAxisOptionForm(QWidget* owner) {
  ClearStatusBar();
  {
    uiselect::frmV5MOP form(owner);
    form.ownerForm = owner;
    RunModal(form);
  }
  ClearStatusBar();
}

void ShowSplash(int showTimeMs) {
  // A second call replaces, and so destroys, any splash still held.
  g_splash = std::make_unique<app::frmINITS>(showTimeMs);
  // A splash without a picture is kept but never shown. processEvents lets a shown one paint
  // before control returns to the caller.
  if (!g_splash->HasPicture()) return;
  g_splash->show();
  QCoreApplication::processEvents();
}

void CloseSplash() {
  if (!g_splash) return;
  // Blocks until the splash may close. The reset then destroys it, so a second call finds nothing
  // and returns at once.
  g_splash->WaitUntilTimeUp();
  g_splash.reset();
}

bool SplashLoaded() {
  return g_splash != nullptr;
}

}  // namespace FormCtrls
