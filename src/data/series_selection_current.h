#pragma once
// The series choice of the current machine record, as the status texts, the
// result copy, the main window and the selection dialogs take it. It lives
// beside the records and the catalog indexes it reads, below every floor
// that calls it.
#include "services/series_exchange.h"

namespace FormCtrls {

// The display positions last handed to the motor option dialog by
// GetSeriesSelection; the dialog reads them when it loads.
extern OptionDialogPositions gOptionDialogPositions;
void ResetOptionDialogPositions();

// Fills the selection from the current machine record with the installed
// catalogs; False, with the selection untouched, while no mechanism kind is
// current.
bool GetSeriesSelection(double OutPower, SeriesSelection& selection);
// Writes a confirmed selection into the current machine record and hands its
// output back; False, changing nothing, while no mechanism kind is current.
bool SetSeriesSelection(SeriesSelection& selection, double& OutPower);

}  // namespace FormCtrls
