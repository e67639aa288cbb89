#include "calc/pattern/effective_terms.h"

#include "app/units_master.h"
#include "calc/state/calc_context.h"

namespace MSIZCAL::pattern {

double RollHoldingTorque() {
  const double th = I(20) / 2000 * I(19) * X(22) * X(23) * rt::Div(1, I(10));
  R(303) = QTNMAIN::Round3(th);
  F(278) = Fmt(I(19), "&HF005") + " * (" + Fmt(I(20), "&HF001") + "/2000) * (" + gRatioText +
           ") * " + gGearRatioText + " * (1/" + Fmt(I(10), kEfficiency) + ")";
  return th;
}

double Kind10HoldingTorque() {
  return I(154) * X(22) * rt::Div(1, I(10)) * rt::Div(1, R(68)) * X(23);
}

}  // namespace MSIZCAL::pattern
