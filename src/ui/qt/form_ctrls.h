#pragma once
// The launchers of the program's windows: each loads its window, hands it
// the inputs, shows it modally over the opener, reads the outputs and
// unloads it. WindowLaunchers puts them into the one launcher table
// (services/launchers.h) that the program installs at start-up.
#include <string>

#include "services/launchers.h"

class QDialog;

namespace FormCtrls {

// The table of every window over its launcher below. The splash stays up for
// `splashTimeMs` (0: it closes at once).
Launchers WindowLaunchers(int splashTimeMs = 5000);

void ShowVersionForm(platform::WindowRef owner);
// True, with the new title in `title`, when the user confirmed one.
bool ShowTitleForm(platform::WindowRef owner, std::string& title);
// True, with the entered text in `value`, when a number was confirmed. When
// the user closed the dialog instead, `closed` is set True: the caller must
// stop asking for this file's values, or the user could not get out of the
// dialog.
bool ShowLoadCheckForm(platform::WindowRef owner, const std::string& itemName,
                       const std::string& unitName, std::string& value, bool& closed);
void ShowWebConnectForm(platform::WindowRef owner);

// The load-inertia calculator for the request's kind, unit system and
// write-back; its memo texts go in and come back as the calculator left them
// (also when it was closed). True, with the result in the display unit in
// `value`, when the user transferred a result; otherwise `value` is 0.
bool ShowInertiaForm(platform::WindowRef owner, InertiaCalcRequest& request, double& value);
// The viewer of a calculation list (lines separated by CR).
void ShowInertiaCalcForm(platform::WindowRef owner, const std::string& text);
// The material density list.
void ShowDensityListForm(platform::WindowRef owner);
// The motor and reduction-gear catalog viewer.
void ShowCatalogForm(platform::WindowRef owner);
// The regenerative option calculator of the multi-axis line that
// gOptionToolMode and gOptionToolIndex name.
void ShowMultiAxisOptionForm(platform::WindowRef owner);

// The series selection (mode 0 amplifier series, -1 motor series, with the
// motor options): -1 when it ended with a choice or after a confirmed clear,
// with the selection and the change flag written back; 0 otherwise.
int16_t ShowAmpSelectForm(platform::WindowRef owner, int16_t mode, SeriesSelection& selection,
                          int16_t& changed);
// The motor options of the selection's motor series: True, with the seven
// options written back, when they were applied.
bool ShowMotOptionForm(platform::WindowRef owner, SeriesSelection& selection);

// The friction table (friction mode) or the efficiency table; with
// `substitute` a value may be set. True, with the value in `value`, when the
// user set one; otherwise `value` is 0.
bool ShowToolForm(platform::WindowRef owner, bool frictionMode, bool substitute, double& value);
// The reduction-ratio calculator; with `substitute` the ratio may be handed
// back. True, with the ratio and its numbers, when the user handed it back;
// otherwise `result` is all 0.
bool ShowGearCalcForm(platform::WindowRef owner, bool substitute, GearRatioResult& result);
// The coupling inertia table.
void ShowCouplingForm(platform::WindowRef owner);
// The linear-motor travel calculator.
void ShowDistanceForm(platform::WindowRef owner);

// The graph window and the calculation-sheet window; the main window's
// status bar is cleared before and after.
void ShowGraphForm(platform::WindowRef owner);
void ShowCalcProcessForm(platform::WindowRef owner);

// The positioning and speed-pattern editors: True when OK stored a changed
// pattern. Refused (False, nothing shown) while a pattern editor is open.
bool ShowPosPatternForm(platform::WindowRef owner);
bool ShowSpeedPatternForm(platform::WindowRef owner);
// The settling-time dialog over the positioning editor `owner`; its results
// reach the editor through the shared settling times.
void ShowPaternForm(platform::WindowRef owner);

// The print dialog: -1 when the inquiry-sheet editor opened from it stored
// new data (the record then counts as changed), 0 otherwise.
int16_t ShowPrintForm(platform::WindowRef owner);
// The inquiry-sheet editor: -1 when OK stored the sheet into the current
// record, 0 otherwise.
int16_t ShowFaxForm(platform::WindowRef owner);

// The splash: shown without being modal while the program starts.
void ShowSplash(int showTimeMs = 5000);
// Returns once the splash may close (its time is up, it was double-clicked or
// it has no picture), then unloads it.
void CloseSplash();
// True while a splash is loaded (for the start-up and the tests).
bool SplashLoaded();

// The common steps of a launcher: the dialog is moved beyond the bottom-right
// corner of the screen, so that it is not seen before it places itself over
// its owner, and shown modally. Returns QDialog::exec's result.
int RunModal(QDialog& dialog);

}  // namespace FormCtrls
