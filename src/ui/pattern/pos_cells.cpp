#include "ui/pattern/pos_cells.h"

#include "calc/state/pattern_state.h"
#include "runtime/fault.h"

namespace editors {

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

}  // namespace editors
