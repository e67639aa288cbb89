#pragma once
// Launchers of the application core's own dialogs: each loads its dialog,
// hands it the inputs, shows it modally over the opener, reads the outputs
// and unloads it. The launchers of other windows follow the same steps.
#include <QWidget>
#include <string>

#include "app/gear_ratio.h"
#include "app/inertia_request.h"
#include "app/small_dialogs.h"
#include "services/series_exchange.h"

namespace FormCtrls {

void ShowVersionForm(QWidget* owner);
// True, with the new title in `title`, when the user confirmed one.
bool ShowTitleForm(QWidget* owner, std::string& title);
// True, with the entered text in `value`, when a number was confirmed. When
// the user closed the dialog instead, `closed` (if given) is set True: the
// caller must stop asking for this file's values, or the user could not get
// out of the dialog.
bool ShowLoadCheckForm(QWidget* owner, const std::string& itemName, const std::string& unitName,
                       std::string& value, bool* closed = nullptr,
                       app::NumberCheck check = app::NumberEntryCheck);
void ShowWebConnectForm(QWidget* owner);

// The load-inertia calculator for the request's kind, unit system and
// write-back; its memo texts go in and come back as the calculator left them
// (also when it was closed). True, with the result in the display unit in
// `value`, when the user transferred a result; otherwise `value` is 0.
bool ShowInertiaForm(QWidget* owner, InertiaCalcRequest& request, double& value);
// The viewer of a calculation list (lines separated by CR).
void ShowInertiaCalcForm(QWidget* owner, const std::string& text);
// The material density list.
void ShowDensityListForm(QWidget* owner);
// The motor and reduction-gear catalog viewer.
void ShowCatalogForm(QWidget* owner);
// The regenerative option calculator of the multi-axis line that
// gOptionToolMode and gOptionToolIndex name.
void ShowMultiAxisOptionForm(QWidget* owner);

// The series selection (mode 0 amplifier series, -1 motor series, with the
// motor options): -1 when it ended with a choice or after a confirmed clear,
// with the selection and the change flag written back; 0 otherwise.
int16_t ShowAmpSelectForm(QWidget* owner, int16_t mode, SeriesSelection& selection,
                          int16_t& changed);
// The motor options of the selection's motor series: True, with the seven
// options written back, when they were applied.
bool ShowMotOptionForm(QWidget* owner, SeriesSelection& selection);

// The friction table (friction mode) or the efficiency table; with
// `substitute` a value may be set. True, with the value in `value`, when the
// user set one; otherwise `value` is 0.
bool ShowToolForm(QWidget* owner, bool frictionMode, bool substitute, double& value);
// The reduction-ratio calculator; with `substitute` the ratio may be handed
// back. True, with the ratio and its numbers, when the user handed it back;
// otherwise `result` is all 0.
bool ShowGearCalcForm(QWidget* owner, bool substitute, GearRatioResult& result);
// The coupling inertia table.
void ShowCouplingForm(QWidget* owner);
// The linear-motor travel calculator.
void ShowDistanceForm(QWidget* owner);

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
int RunModal(class QDialog& dialog);

}  // namespace FormCtrls
