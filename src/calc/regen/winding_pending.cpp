// Stand-ins for the series check and the run results of the selection runs,
// which the winding run shares with them. The selection runs' own module
// replaces this file.
#include "calc/load/selection_runs.h"
#include "calc/load/series_check.h"

namespace MSIZCAL {

double gAllowInertiaRatio = 0;
std::string gCombFileStem;
std::string gSelMotorName;
std::string gSelAmpName;
double gSelOutput = 0;
std::string gSelRegenOption;
int16_t gRegenOptionUsed = 0;
std::string gGearText;

// The caller fills gAmpSeries, gMotSeries and gCombFileStem until then.
void PrepareChosenMotor() {}

}  // namespace MSIZCAL
