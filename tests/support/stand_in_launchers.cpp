/*
 * Builds a launcher table in which the launchers, instead of opening their windows, show an
 * information box over the owner that names what they stand in for. The `window` helper makes the
 * plain launcher that takes only an owner. Launchers with out-parameters first clear the value or
 * result, or mark the dialog closed, and those with a result hand back false or 0. The splash
 * entries and the speed-pattern editor's launcher show nothing at all.
 */
#include "support/stand_in_launchers.h"

#include "services/com_dialogs.h"

namespace testing_support {

// The box's title is `what` itself, and its text adds the fixed sentence: "Printing" gives
// "Printing is not available yet in this version." with an OK button and an information icon.
void ShowNotAvailable(platform::WindowRef owner, const std::string& what) {
  ComDialogs::ShowMessage(owner, what + " is not available yet in this version.",
                          platform::MB_OK | platform::MB_ICONINFORMATION, what);
}

FormCtrls::Launchers StandInLaunchers() {
  FormCtrls::Launchers l;
  l.ShowSplash = [] {};
  l.CloseSplash = [] {};
  // Keeps `what` as a pointer, so the name must outlive the table; the string literals passed
  // below do.
  auto window = [](const char* what) {
    return [what](platform::WindowRef owner) { ShowNotAvailable(owner, what); };
  };
  l.ShowGraphForm = window("The graph window");
  l.ShowCalcProcessForm = window("The calculation sheet");
  l.ShowDensityListForm = window("The material density list");
  // The string argument is ignored; the box always names the calculation list.
  l.ShowInertiaCalcForm = [](platform::WindowRef owner, const std::string&) {
    ShowNotAvailable(owner, "The calculation list");
  };
  l.ShowCatalogForm = window("The catalog viewer");
  l.ShowMultiAxisOptionForm = window("The regenerative option calculator");
  l.ShowCouplingForm = window("The coupling inertia table");
  l.ShowDistanceForm = window("The linear motor travel calculator");
  l.ShowWebConnectForm = window("The web link");
  l.ShowVersionForm = window("The version information");
  // The string passed in is left as it was, and the result is false.
  l.ShowTitleForm = [](platform::WindowRef owner, std::string&) {
    ShowNotAvailable(owner, "The title dialog");
    return false;
  };
  // Only `closed` is set; the string out-parameter keeps whatever the caller put in it.
  l.ShowLoadCheckForm = [](platform::WindowRef owner, const std::string&, const std::string&,
                           std::string&, bool& closed) {
    ShowNotAvailable(owner, "The check of a loaded value");
    closed = true;
    return false;
  };
  l.ShowPosPatternForm = [](platform::WindowRef owner) {
    ShowNotAvailable(owner, "The positioning pattern editor");
    return false;
  };
  // The speed-pattern editor is built; only the window layer can open it.
  l.ShowSpeedPatternForm = [](platform::WindowRef) { return false; };
  l.ShowPaternForm = window("The settling-time dialog");
  l.ShowPrintForm = [](platform::WindowRef owner) -> int16_t {
    ShowNotAvailable(owner, "Printing");
    return 0;
  };
  l.ShowFaxForm = [](platform::WindowRef owner) -> int16_t {
    ShowNotAvailable(owner, "The inquiry sheet");
    return 0;
  };
  l.ShowAmpSelectForm = [](platform::WindowRef owner, int16_t, SeriesSelection&,
                           int16_t&) -> int16_t {
    ShowNotAvailable(owner, "The series selection");
    return 0;
  };
  l.ShowMotOptionForm = [](platform::WindowRef owner, SeriesSelection&) {
    ShowNotAvailable(owner, "The motor options");
    return false;
  };
  // Zeroes `value` before the box, so a caller that reads it after the false result finds 0 rather
  // than what it held before.
  l.ShowInertiaForm = [](platform::WindowRef owner, InertiaCalcRequest&, double& value) {
    value = 0;
    ShowNotAvailable(owner, "The load-inertia calculator");
    return false;
  };
  // The first flag picks the name in the box, so one launcher covers both tables; the second flag
  // is ignored.
  l.ShowToolForm = [](platform::WindowRef owner, bool friction, bool, double& value) {
    value = 0;
    ShowNotAvailable(owner, friction ? "The friction table" : "The efficiency table");
    return false;
  };
  // Resets `result` to a value-initialized GearRatioResult before the box.
  l.ShowGearCalcForm = [](platform::WindowRef owner, bool, GearRatioResult& result) {
    result = {};
    ShowNotAvailable(owner, "The reduction-ratio calculator");
    return false;
  };
  // There is no owner window here, so the box is shown with a null owner.
  l.CopyResultXml = [](const std::string&, const std::string&, const std::string&) {
    ShowNotAvailable(nullptr, "The result copy as XML");
  };
  return l;
}

}  // namespace testing_support
