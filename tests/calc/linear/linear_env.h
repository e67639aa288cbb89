#pragma once
// A kind-11 record with its parameters, a motor row and a positioning
// pattern put straight into the inputs, for the linear-motor steps.
#include <string>
#include <vector>

#include "calc/calc_steps_env.h"
#include "calc/linear/linear_steps.h"
#include "calc/state/pattern_state.h"
#include "data/catalog_records.h"
#include "runtime/number_text.h"

namespace testing_support {

struct LinRow {
  double speed;  // mm/min
  double time, acc, dec, dwell;
  int16_t mass, force, runOn;
};

class LinearEnv : public CalcStepsEnv {
 protected:
  // Parameters: load mass, workpiece mass, external force, constant force,
  // friction coefficient, thrust divisor.
  MechRecord& Kind11(int16_t system, const std::vector<std::string>& params) {
    MechRecord& r = Use(11, system);
    for (std::size_t i = 0; i < params.size(); ++i) r.ParamText[i] = params[i];
    return r;
  }

  static MotorRecord Motor(double mass, int32_t attract, double rated, double max, int16_t maxSpeed,
                           int16_t ratio) {
    MotorRecord m;
    m.MotorInertia = mass;
    m.AttractTerm = attract;
    m.RatedTorque = rated;
    m.MaxTorque = max;
    m.MaxSpeed = maxSpeed;
    m.AllowInertiaRatio = ratio;
    return m;
  }

  // Positioning rows into the record, the working copy and the inputs.
  void PosRows(MechRecord& r, const std::vector<LinRow>& rows) {
    r.PatternKind = 0;
    for (std::size_t k = 0; k < rows.size(); ++k) {
      const LinRow& w = rows[k];
      const int i = static_cast<int>(k);
      r.PosDist[k] = "100";
      r.PosSpeed[k] = rt::NumberText(w.speed, '.');
      r.PosMass[k] = w.mass;
      r.PosThrust[k] = w.force;
      r.PosRunOn[k] = w.runOn;
      QTNMAIN::gPosPattern.gPosMassFlag[k] = w.mass;
      QTNMAIN::gPosPattern.gPosRepuFlag[k] = w.force;
      QTNMAIN::gPosPattern.gPosRowFlag[k] = w.runOn;
      I(50 + i) = w.speed;
      I(60 + i) = w.time;
      I(70 + i) = w.acc;
      I(80 + i) = w.dec;
      I(90 + i) = w.dwell;
    }
    MSIZCAL::SetLinLastRow();
  }
};

}  // namespace testing_support
