// The winding sizing is not part of the program yet. Its entry point reports
// so as a calculation error, so that a run of those kinds never ends as if it
// had passed.
#include "calc/load/calc_context.h"
#include "calc/load/selection_runs.h"
#include "calc/regen/winding_sizing.h"
#include "runtime/fault.h"

namespace MSIZCAL {

namespace {
int16_t Unavailable(int16_t error) {
  gCalcError = 1;
  QTNMAIN::ShowErrMsg(error);
  return 0;
}
}  // namespace

void RunWindingSizing(int16_t) {
  Unavailable(kErrWindingUnavailable);
}

}  // namespace MSIZCAL
