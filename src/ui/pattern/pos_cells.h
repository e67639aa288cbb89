#pragma once
// The working fields of gPosPattern behind the positioning editor's cells:
// the value of every column and the state of the four solvable ones, and the
// range of values each cell takes.
#include <cstdint>

#include "ui/pattern/pos_grid.h"

namespace editors {

// The working value of a column in a row.
double& ValueOf(PosCol col, int16_t row);
// The state field of a solvable column (positioning time, feed speed,
// acceleration or deceleration); any other column gives the deceleration's.
int32_t& StateOf(PosCol col, int16_t row);

// The values a cell takes, both ends included, and the error its refusal
// shows. The cell's own check on leaving, Calculate and OK hold a cell to
// this one range, so that no value a cell refuses is solved with or stored.
struct CellRange {
  double min = 0;
  double max = 0;
  int16_t error = 0;
  bool Holds(double v) const { return v >= min && v <= max; }
};
// The range of the cells of `col` in the current kind (gMechKind).
// `speedCode` is the list index of the speed unit (-1 none: no speed is
// taken); `rowDistance` the row's stored distance: a row without one holds
// its dwell alone, which then must not be 0.
CellRange PosCellRange(PosCol col, const PosEditorLimits& limits, int speedCode,
                       double rowDistance);
// The range of a cell of the grid: its row's stored distance, the grid's
// limits and speed unit.
CellRange PosCellRange(const PosGrid& grid, PosCol col, int16_t row);
// Whether Calculate and OK hold the cell's value to its range: the user's
// own entries are, in a cell the user can reach; a value of the solver (the
// computed state) is not, as every run solves it again, nor are the ramps
// that the acceleration mode (`accelMode`) computes into its locked cells.
bool HeldToRange(const PosGrid& grid, PosCol col, int16_t row, bool accelMode);

}  // namespace editors
