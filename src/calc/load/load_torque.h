#pragma once
// Step 7: the steady load torque of the mechanism at the motor shaft, for
// every load case of the kind, and the largest load torque of the pattern.

#include "calc/state/calc_context.h"  // gMaxLoadTorque

namespace MSIZCAL {

// Expects the inputs, the travel per revolution, the ratio texts and the
// gear-head efficiency R[68]. Sets gFormulaStep to 7 when it ends normally.
void CalcLoadTorque();

}  // namespace MSIZCAL
