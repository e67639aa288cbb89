/*
 * Maps each grid column to its gPosPattern array and gives each cell the range it accepts and the
 * error shown when it refuses a value. ValueOf and StateOf return references, so callers write
 * through them. PosCellRange picks a range by column, kind and speed unit. The grid overload takes
 * these from the grid and the row's stored distance, and HeldToRange decides which cells Calculate
 * and OK check.
 */
#include "ui/pattern/pos_cells.h"

#include "calc/state/pattern_state.h"
#include "runtime/fault.h"
#include "services/globals.h"

namespace editors {

// Dwell, the only column left over, falls out of the switch into gPosDwell.
double& ValueOf(PosCol col, int16_t row) {
  PosPatternWork& w = QTNMAIN::gPosPattern;
  switch (col) {
    case PosCol::Dstan:
      return rt::At(w.gPosDist, row);
    case PosCol::Posi:
      return rt::At(w.gPosTime, row);
    case PosCol::Send:
      return rt::At(w.gPosSpeed, row);
    case PosCol::Up:
      return rt::At(w.gPosAccTime, row);
    case PosCol::Down:
      return rt::At(w.gPosDecTime, row);
    case PosCol::Dwell:
      break;
  }
  return rt::At(w.gPosDwell, row);
}

// Dstan and Dwell have no state field of their own, so they reach the deceleration one.
int32_t& StateOf(PosCol col, int16_t row) {
  PosPatternWork& w = QTNMAIN::gPosPattern;
  switch (col) {
    case PosCol::Posi:
      return rt::At(w.gPosTimeColor, row);
    case PosCol::Send:
      return rt::At(w.gPosSpeedColor, row);
    case PosCol::Up:
      return rt::At(w.gPosAccColor, row);
    default:
      break;
  }
  return rt::At(w.gPosDecColor, row);
}

CellRange PosCellRange(PosCol col, const PosEditorLimits& limits, int speedCode,
                       double rowDistance) {
  constexpr double kTimeMin = 0.001;
  constexpr double kTimeMax = 999.999;
  constexpr double kSpeedMin = 0.001;
  switch (col) {
    case PosCol::Dstan:
      return {limits.distMin, limits.distMax, 112};
    case PosCol::Posi:
      return {kTimeMin, kTimeMax, 113};
    case PosCol::Send:
      // Kind 4, or speed unit 4, uses the fixed own-unit ceiling and error 224, whatever the
      // limits say.
      if (QTNMAIN::gMechKind == 4 || speedCode == 4) return {kSpeedMin, kOwnUnitSpeedMax, 224};
      // Without a unit no speed can be read: the range holds none.
      if (speedCode < 0 || speedCode > 3) return {kSpeedMin, 0, 114};
      // The refusal error comes from the speed unit's own entry.
      return {kSpeedMin, rt::At(limits.speedMax, speedCode), rt::At(SpeedUnits(), speedCode).error};
    case PosCol::Up:
      return {kTimeMin, kTimeMax, 116};
    case PosCol::Down:
      return {kTimeMin, kTimeMax, 117};
    case PosCol::Dwell:
      break;
  }
  // A row with distance 0 needs a dwell of at least 0.001 (error 255); otherwise a dwell of 0 is
  // allowed (error 118).
  if (rowDistance == 0) return {kTimeMin, kTimeMax, 255};
  return {0, kTimeMax, 118};
}

CellRange PosCellRange(const PosGrid& grid, PosCol col, int16_t row) {
  return PosCellRange(col, grid.Limits(), grid.SpeedListIndex(), ValueOf(PosCol::Dstan, row));
}

// A disabled cell is never checked. In acceleration mode the ramp cells are not checked. The
// solvable columns are checked only while their state is not kColorComputed, and Dstan and Dwell
// whenever they are enabled.
bool HeldToRange(const PosGrid& grid, PosCol col, int16_t row, bool accelMode) {
  if (!grid.Cell(col, row).enabled) return false;
  switch (col) {
    case PosCol::Up:
    case PosCol::Down:
      if (accelMode) return false;
      [[fallthrough]];
    case PosCol::Posi:
    case PosCol::Send:
      return StateOf(col, row) != kColorComputed;
    default:
      return true;
  }
}

}  // namespace editors
