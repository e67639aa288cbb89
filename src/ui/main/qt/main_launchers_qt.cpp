// The launchers of the program's windows.
#include "ui/main/qt/main_launchers_qt.h"

#include "app/qt/form_ctrls.h"
#include "platform/qt/qt_user_interface.h"
#include "print/qt/frm_fax.h"
#include "print/qt/frm_print.h"
#include "results/qt/calc_sheet_form.h"
#include "results/qt/graph_form.h"
#include "results/result_copy_xml.h"
#include "ui/pattern/qt/pattern_launchers.h"

namespace uimain {

// Fills each slot of the table with a lambda. The lambda turns the platform window reference into
// a Qt widget with platform::ToWidget and calls the matching FormCtrls window, so the model opens
// windows without touching Qt.
MainLaunchers WindowLaunchers(int splashTimeMs) {
  MainLaunchers l;
  // The splash time is captured by value, so every call uses the time given when the table was
  // built.
  l.ShowSplash = [splashTimeMs] { FormCtrls::ShowSplash(splashTimeMs); };
  l.CloseSplash = [] { FormCtrls::CloseSplash(); };
  l.ShowVersionForm = [](platform::WindowRef owner) {
    FormCtrls::ShowVersionForm(platform::ToWidget(owner));
  };
  l.ShowWebConnectForm = [](platform::WindowRef owner) {
    FormCtrls::ShowWebConnectForm(platform::ToWidget(owner));
  };
  l.ShowDensityListForm = [](platform::WindowRef owner) {
    FormCtrls::ShowDensityListForm(platform::ToWidget(owner));
  };
  l.ShowCatalogForm = [](platform::WindowRef owner) {
    FormCtrls::ShowCatalogForm(platform::ToWidget(owner));
  };
  // selection and changed are passed by reference, so the form's edits reach the caller. The
  // form's int16_t result comes back unchanged, and SelectAmpMotSeries goes on only when it is -1.
  l.ShowAmpSelectForm = [](platform::WindowRef owner, int16_t mode, SeriesSelection& selection,
                           int16_t& changed) -> int16_t {
    return FormCtrls::ShowAmpSelectForm(platform::ToWidget(owner), mode, selection, changed);
  };
  l.ShowMultiAxisOptionForm = [](platform::WindowRef owner) {
    FormCtrls::ShowMultiAxisOptionForm(platform::ToWidget(owner));
  };
  l.ShowGraphForm = [](platform::WindowRef owner) {
    FormCtrls::ShowGraphForm(platform::ToWidget(owner));
  };
  // The result copy takes no owner window and is stored as the plain function.
  l.CopyResultXml = QTNMAIN::CopyResultXml;
  l.ShowCalcProcessForm = [](platform::WindowRef owner) {
    FormCtrls::ShowCalcProcessForm(platform::ToWidget(owner));
  };
  // Like the tool, gear and title launchers, this returns the form's own result and writes the
  // entered value through the reference.
  l.ShowInertiaForm = [](platform::WindowRef owner, InertiaCalcRequest& request, double& value) {
    return FormCtrls::ShowInertiaForm(platform::ToWidget(owner), request, value);
  };
  l.ShowToolForm = [](platform::WindowRef owner, bool friction, bool substitute, double& value) {
    return FormCtrls::ShowToolForm(platform::ToWidget(owner), friction, substitute, value);
  };
  l.ShowGearCalcForm = [](platform::WindowRef owner, bool substitute, GearRatioResult& result) {
    return FormCtrls::ShowGearCalcForm(platform::ToWidget(owner), substitute, result);
  };
  l.ShowCouplingForm = [](platform::WindowRef owner) {
    FormCtrls::ShowCouplingForm(platform::ToWidget(owner));
  };
  l.ShowDistanceForm = [](platform::WindowRef owner) {
    FormCtrls::ShowDistanceForm(platform::ToWidget(owner));
  };
  l.ShowTitleForm = [](platform::WindowRef owner, std::string& title) {
    return FormCtrls::ShowTitleForm(platform::ToWidget(owner), title);
  };
  l.ShowLoadCheckForm = [](platform::WindowRef owner, const std::string& title,
                           const std::string& unit, std::string& value, bool& closed) {
    // closed is reset before the form runs, so a form that never reports closing leaves it false.
    closed = false;
    return FormCtrls::ShowLoadCheckForm(platform::ToWidget(owner), title, unit, value, &closed);
  };
  // The pattern forms return a bool that cmdICHI_Click takes as "the pattern changed": it marks
  // the record modified and refreshes the result.
  l.ShowPosPatternForm = [](platform::WindowRef owner) {
    return FormCtrls::ShowPosPatternForm(platform::ToWidget(owner));
  };
  l.ShowSpeedPatternForm = [](platform::WindowRef owner) {
    return FormCtrls::ShowSpeedPatternForm(platform::ToWidget(owner));
  };
  l.ShowPrintForm = [](platform::WindowRef owner) -> int16_t {
    // A true result becomes -1 and false becomes 0; the fax launcher below maps the same way.
    return FormCtrls::ShowPrintForm(platform::ToWidget(owner)) ? -1 : 0;
  };
  l.ShowFaxForm = [](platform::WindowRef owner) -> int16_t {
    return FormCtrls::ShowFaxForm(platform::ToWidget(owner)) ? -1 : 0;
  };
  return l;
}

}  // namespace uimain
