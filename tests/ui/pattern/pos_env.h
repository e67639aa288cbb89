#pragma once
// A positioning editor without its window: the grid model and the solver over
// the current record of kind 0 in the SI system, a motor of 3000 r/min and a
// travel of 10 mm per revolution, so that the search bound is 500 mm/s. Rows
// are typed into the cells as a user would and start in the entered state.
#include <gtest/gtest.h>

#include <string>

#include "calc/load/load_env.h"
#include "calc/state/calc_context.h"
#include "calc/state/pattern_state.h"
#include "data/catalog_globals.h"
#include "runtime/number_text.h"
#include "runtime/text.h"
#include "services/lang_texts.h"
#include "ui/pattern/pos_grid.h"
#include "ui/pattern/pos_solver.h"

namespace testing_support {

struct PosRow {
  std::string dist, time, speed, acc, dec, dwell;
  bool runOn = false;
};

class PosEnv : public LoadEnv {
 protected:
  void SetUp() override {
    LoadEnv::SetUp();
    grid = editors::PosGrid{};
    accel.SetOn(false);
    ui.boxes.clear();
    QTNMAIN::gPosPattern = PosPatternWork{};
    QTNMAIN::gPatternTime = 0;
    QTNMAIN::gUserSettleTime = 0;
    QTNMAIN::gCurMotor = MotorRecord{};
    QTNMAIN::gCurMotor.RatedSpeed = 3000;
    Record(0, 0);
    SetTravel(10);
    SetSpeedUnit(1);
    QTNMAIN::gPosPattern.gSettleTime = 0.02;
    for (int r = 0; r < 11; ++r) {
      auto k = static_cast<std::size_t>(r);
      QTNMAIN::gPosPattern.gPosTimeColor[k] = editors::kColorEntered;
      QTNMAIN::gPosPattern.gPosSpeedColor[k] = editors::kColorEntered;
      QTNMAIN::gPosPattern.gPosAccColor[k] = editors::kColorEntered;
      QTNMAIN::gPosPattern.gPosDecColor[k] = editors::kColorEntered;
    }
  }

  // Makes `kind` current in `system` with the editor's limits of that system.
  MechRecord& Record(int16_t kind, int16_t system) {
    MechRecord& r = Use(kind, system);
    grid.SetLimits(editors::LimitsFor(system));
    return r;
  }
  // The travel per motor revolution of kind 0 (or 4, as a ratio of 360).
  void SetTravel(double mm) {
    MSIZCAL::gCalcInputs[7] = mm;
    MSIZCAL::gCalcInputs[3] = QTNMAIN::gMechKind == 4 ? mm / 360 : 1;
  }
  void SetSpeedUnit(int16_t code) {
    QTNMAIN::gPosPattern.gPosSpeedUnit = code;
    QTNMAIN::CurrentRecord()->PosSpeedUnit = code;
    grid.SetSpeedListIndex(code);
  }

  // Types a row into the cells ("" leaves a cell empty).
  void Type(int row, const PosRow& r) {
    using editors::PosCol;
    grid.SetCellText(PosCol::Dstan, row, r.dist);
    grid.SetCellText(PosCol::Posi, row, r.time);
    grid.SetCellText(PosCol::Send, row, r.speed);
    grid.SetCellText(PosCol::Up, row, r.acc);
    grid.SetCellText(PosCol::Down, row, r.dec);
    grid.SetCellText(PosCol::Dwell, row, r.dwell);
    QTNMAIN::gPosPattern.gPosRowFlag[static_cast<std::size_t>(row)] = r.runOn ? 1 : 0;
    grid.SetBoxValue(editors::PosBox::Chang, row, r.runOn ? 1 : 0);
  }
  // Marks a cell as left computed by an earlier run.
  void Computed(editors::PosCol col, int row) {
    auto k = static_cast<std::size_t>(row);
    auto& w = QTNMAIN::gPosPattern;
    int32_t* state = col == editors::PosCol::Posi   ? &w.gPosTimeColor[k]
                     : col == editors::PosCol::Send ? &w.gPosSpeedColor[k]
                     : col == editors::PosCol::Up   ? &w.gPosAccColor[k]
                                                    : &w.gPosDecColor[k];
    *state = editors::kColorComputed;
    grid.SetCellBack(col, row, editors::kColorComputed);
  }

  double Num(editors::PosCol col, int row) const {
    double v = 0;
    rt::ParseLocaleNumber(rt::Trim(grid.CellText(col, row)), v);
    return v;
  }
  static std::string Err(int n) { return QTNMAIN::GetMsgText(static_cast<int16_t>(900 + n)); }

  editors::PosGrid grid;
  editors::CalcInputsAccel accel;
  editors::PosSolver solver{grid, accel};
};

}  // namespace testing_support
