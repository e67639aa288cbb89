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

}  // namespace MSIZCAL
