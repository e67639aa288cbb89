#pragma once
// The shipped data folder (for the unit formats of the formula texts), cleared
// calculation arrays and empty working patterns around each test, and short
// access to the arrays.
#include <string>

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
  void TearDown() override {
    Reset();
    UnitsEnv::TearDown();
  }
  static void Reset() {
    MSIZCAL::ClearCalcResults();
    QTNMAIN::gPosPattern = PosPatternWork{};
    QTNMAIN::gSpdPattern = SpdPatternWork{};
  }
  static double& X(int n) { return MSIZCAL::gCalcRaw[static_cast<std::size_t>(n)]; }
  static double& R(int n) { return MSIZCAL::gCalcResults[static_cast<std::size_t>(n)]; }
  static double& I(int n) { return MSIZCAL::gCalcInputs[static_cast<std::size_t>(n)]; }
  static std::string& F(int n) { return MSIZCAL::gCalcFormulas[static_cast<std::size_t>(n)]; }
  // X and R of a result that the earlier steps wrote.
  static void Set(int n, double value) {
    X(n) = value;
    R(n) = QTNMAIN::Round3(value);
  }
};

}  // namespace testing_support
