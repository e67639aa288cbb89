/*
 * Kind 10's holding torque: I[154] × X[22] × X[23] divided by the efficiencies I[10] and R[68].
 */
#include "calc/pattern/effective_terms.h"

#include "calc/state/calc_context.h"
#include "services/units_master.h"

namespace MSIZCAL::pattern {

double Kind10HoldingTorque() {
  return I(154) * X(22) * rt::Div(1, I(10)) * rt::Div(1, R(68)) * X(23);
}

}  // namespace MSIZCAL::pattern
