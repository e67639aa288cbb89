#pragma once
// The working fields of gPosPattern behind the positioning editor's cells:
// the value of every column and the state of the four solvable ones.
#include <cstdint>

#include "ui/pattern/pos_grid.h"

namespace editors {

// The working value of a column in a row.
double& ValueOf(PosCol col, int16_t row);
// The state field of a solvable column (positioning time, feed speed,
// acceleration or deceleration); any other column gives the deceleration's.
int32_t& StateOf(PosCol col, int16_t row);

}  // namespace editors
