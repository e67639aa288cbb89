#pragma once
// The shipped data folder (for the unit formats of the formula texts), the
// calculation arrays cleared as a run starts, and short access to the arrays.
#include <string>

#include "calc/state/calc_arrays.h"
#include "calc/state/calc_context.h"
#include "calc/state/pattern_state.h"
#include "support/units_env.h"

namespace testing_support {

class CalcStepsEnv : public UnitsEnv {
 protected:
  void SetUp() override {
    UnitsEnv::SetUp();
    Reset();
  }
  // As a run starts: the arrays cleared and no working pattern (also between
  // the cases of one test).
  static void Reset() {
    MSIZCAL::ClearCalcResults();
    QTNMAIN::ResetPatternState();
  }
  static double& X(int n) { return MSIZCAL::arrays::X(n); }
  static double& R(int n) { return MSIZCAL::arrays::R(n); }
  static double& I(int n) { return MSIZCAL::arrays::I(n); }
  static std::string& F(int n) { return MSIZCAL::arrays::F(n); }
  // X and R of a result that the earlier steps wrote.
  static void Set(int n, double value) { MSIZCAL::arrays::WriteResult(n, value); }
};

}  // namespace testing_support
