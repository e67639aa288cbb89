#include "calc/pattern/effective_terms.h"

#include "app/units_master.h"
#include "calc/state/calc_context.h"

namespace MSIZCAL::pattern {

double Kind10HoldingTorque() {
  return I(154) * X(22) * rt::Div(1, I(10)) * rt::Div(1, R(68)) * X(23);
}

}  // namespace MSIZCAL::pattern
