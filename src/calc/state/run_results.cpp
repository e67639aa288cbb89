/*
 * Defines the run results with empty defaults. ResetRunResults returns each of them to that
 * default, so results of an earlier run never carry over.
 */
#include "calc/state/run_results.h"

namespace MSIZCAL {

std::string gSelMotorName;
std::string gSelAmpName;
double gSelOutput = 0;
std::string gSelRegenOption;
int16_t gRegenOptionUsed = 0;
std::string gGearText;
int16_t gWorkpieceLoaded = 0;
std::string gManualOutText;

void ResetRunResults() {
  gSelMotorName.clear();
  gSelAmpName.clear();
  gSelOutput = 0;
  gSelRegenOption.clear();
  gRegenOptionUsed = 0;
  gGearText.clear();
  gWorkpieceLoaded = 0;
  gManualOutText.clear();
}

}  // namespace MSIZCAL
