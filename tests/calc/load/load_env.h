#pragma once
// The units environment with a cleared calculation, a fake of the catalog's
// gear-ratio lookup, and machine records filled through the mechanism table.
#include <map>
#include <string>
#include <vector>

#include "calc/load/travel_speed.h"
#include "calc/state/calc_context.h"
#include "data/mech_set.h"
#include "support/units_env.h"

namespace testing_support {

struct GearCall {
  int16_t gearKind;
  int16_t gearNo;
  double output;
  std::string wanted;
};

class LoadEnv : public UnitsEnv {
 protected:
  void SetUp() override {
    UnitsEnv::SetUp();
    MSIZCAL::ClearCalcResults();
    MSIZCAL::GearEntryServices s;
    s.outputAuto = [this] { return outputAuto; };
    s.gearRate = [this](int16_t, int16_t, int16_t kind, int16_t no, double output,
                        const std::string& wanted) {
      gearCalls.push_back({kind, no, output, wanted});
      return output == 0 ? seriesEntry : motorEntry;
    };
    MSIZCAL::InstallGearEntryServices(s);
  }

  // Sets every parameter of the kind whose table slot is named in `values`
  // (slot -> text); the other parameters of the kind get "0".
  MechRecord& Params(int16_t kind, int16_t system, const std::map<int, std::string>& values) {
    MechRecord& r = Use(kind, system);
    for (int l = 0; l < QTNMAIN::kMechRowsPerKind; ++l) {
      const MechSetRow& row = QTNMAIN::MechSetOf(kind, l);
      if (row.Slot == 0) break;
      const auto it = values.find(row.Slot);
      r.ParamText[static_cast<std::size_t>(l)] = it != values.end() ? it->second : "0";
    }
    return r;
  }

  // The parameter row of the kind with the given slot; -1 when none.
  static int RowOfSlot(int kind, int slot) {
    for (int l = 0; l < QTNMAIN::kMechRowsPerKind; ++l)
      if (QTNMAIN::MechSetOf(kind, l).Slot == slot) return l;
    return -1;
  }

  bool outputAuto = false;
  std::string seriesEntry;  // the answer for output 0
  std::string motorEntry;   // the answer for a motor's output
  std::vector<GearCall> gearCalls;
};

}  // namespace testing_support
