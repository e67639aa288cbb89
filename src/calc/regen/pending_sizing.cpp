// The linear-motor and winding sizing are not part of the program yet. Their
// entry points report so as a calculation error, so that a run of those kinds
// never ends as if it had passed.
#include "calc/load/calc_context.h"
#include "calc/load/selection_runs.h"
#include "calc/regen/linear_motor.h"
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

int16_t SelectLinearMotor(const std::string&, double&, int16_t&) {
  return Unavailable(kErrLinearUnavailable);
}

int16_t CheckLinearMotor(const std::string&, double&, int16_t&) {
  return Unavailable(kErrLinearUnavailable);
}

void CalcLinearRegenPower(const double&, const double&) {
  rt::Raise(rt::kSubscriptOutOfRange, "The linear servo motor cannot be sized in this version.");
}

void RunWindingSizing(int16_t) {
  Unavailable(kErrWindingUnavailable);
}

}  // namespace MSIZCAL
