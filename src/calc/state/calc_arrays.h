#pragma once
// Short, checked access to the calculation arrays for the steps, whose
// formulas are dense with indexes: an index outside its array is the run-time
// fault of a subscript out of range, never a write past the end.
#include <string>

#include "calc/state/calc_context.h"
#include "runtime/fault.h"
#include "services/units_master.h"  // Round3

namespace MSIZCAL::arrays {

inline double& X(int n) {
  return rt::At(gCalcRaw, n);
}
inline double& R(int n) {
  return rt::At(gCalcResults, n);
}
inline double& I(int n) {
  return rt::At(gCalcInputs, n);
}
inline std::string& F(int n) {
  return rt::At(gCalcFormulas, n);
}

// X[n] = value and R[n] = the value rounded to three decimals.
inline void WriteResult(int n, double value) {
  X(n) = value;
  R(n) = QTNMAIN::Round3(value);
}

}  // namespace MSIZCAL::arrays
