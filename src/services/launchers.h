#pragma once
// How a window reaches the other windows: one table with one launcher per
// window. The program fills it with the real windows (FormCtrls::
// WindowLaunchers, ui/qt/form_ctrls.h) and installs it at start-up; tests
// replace it with fakes. It lives on this low floor, over plain types only, so
// that the logic of every window folder can reach it.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/message_box.h"
#include "services/gear_ratio.h"
#include "services/inertia_request.h"
#include "services/series_exchange.h"

namespace FormCtrls {

struct Launchers {
  // The splash while the program starts: shown without waiting, and closed
  // once its time is up or it was double-clicked.
  std::function<void()> ShowSplash;
  std::function<void()> CloseSplash;

  // Windows opened modally over the main window, without a result.
  std::function<void(platform::WindowRef)> ShowGraphForm;
  std::function<void(platform::WindowRef)> ShowCalcProcessForm;
  std::function<void(platform::WindowRef)> ShowDensityListForm;
  // The viewer of a calculation list (lines separated by CR).
  std::function<void(platform::WindowRef, const std::string& text)> ShowInertiaCalcForm;
  std::function<void(platform::WindowRef)> ShowCatalogForm;
  std::function<void(platform::WindowRef)> ShowMultiAxisOptionForm;
  std::function<void(platform::WindowRef)> ShowCouplingForm;
  std::function<void(platform::WindowRef)> ShowDistanceForm;
  std::function<void(platform::WindowRef)> ShowWebConnectForm;
  std::function<void(platform::WindowRef)> ShowVersionForm;

  // True, with the new title, when the user confirmed one.
  std::function<bool(platform::WindowRef, std::string& title)> ShowTitleForm;
  // The check of a value read from a file: True, with the new text in
  // `value`, when the user confirmed a number; `closed` True when the user
  // closed the dialog instead.
  std::function<bool(platform::WindowRef, const std::string& title, const std::string& unit,
                     std::string& value, bool& closed)>
      ShowLoadCheckForm;
  // The pattern editors: True when the pattern was changed and accepted.
  std::function<bool(platform::WindowRef)> ShowPosPatternForm;
  std::function<bool(platform::WindowRef)> ShowSpeedPatternForm;
  // The settling-time dialog over the positioning editor that owns it; its
  // results reach the editor through the shared settling times.
  std::function<void(platform::WindowRef)> ShowPaternForm;
  // The print dialog and the inquiry-sheet editor: -1 when they changed the
  // current record.
  std::function<int16_t(platform::WindowRef)> ShowPrintForm;
  std::function<int16_t(platform::WindowRef)> ShowFaxForm;
  // The series dialog (mode 0 amplifier, -1 motor): -1 when confirmed, with
  // the selection and its change flag written back.
  std::function<int16_t(platform::WindowRef, int16_t mode, SeriesSelection& selection,
                        int16_t& changed)>
      ShowAmpSelectForm;
  // The motor options of the selection's motor series: True, with the
  // options written back, when they were applied.
  std::function<bool(platform::WindowRef, SeriesSelection& selection)> ShowMotOptionForm;

  // The result as XML on the clipboard.
  std::function<void(const std::string& model, const std::string& motor, const std::string& option)>
      CopyResultXml;

  // The load-inertia calculator: True, with the result in the display unit,
  // when the user transferred one; the request's memo texts come back as the
  // calculator left them, also when it was closed.
  std::function<bool(platform::WindowRef, InertiaCalcRequest& request, double& value)>
      ShowInertiaForm;

  // The friction (friction mode) or efficiency table: True, with the chosen
  // value, when the user set one; `substitute` allows setting a value.
  std::function<bool(platform::WindowRef, bool frictionMode, bool substitute, double& value)>
      ShowToolForm;
  // The reduction-ratio calculator: True, with the ratio and its two numbers,
  // when the user handed one back; `substitute` allows handing back.
  std::function<bool(platform::WindowRef, bool substitute, GearRatioResult& result)>
      ShowGearCalcForm;
};

// The table every window opens the others through: empty until the program
// (or a test) installs one.
void InstallLaunchers(Launchers launchers);
const Launchers& Launch();

}  // namespace FormCtrls
