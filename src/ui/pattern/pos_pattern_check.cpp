// The check of a solved positioning pattern: ranges the solving may have left
// behind, entered speeds that no longer fit their times, direction changes
// across run-on rows, and the shape of the pattern (rows 0 up to the first
// empty row, nothing after it, at least one move, a last row that stops).
#include <cmath>

#include "calc/state/pattern_state.h"
#include "runtime/fault.h"
#include "runtime/number_text.h"
#include "runtime/text.h"
#include "services/globals.h"
#include "ui/pattern/pos_solver.h"

namespace editors {

namespace {

PosPatternWork& W() {
  return QTNMAIN::gPosPattern;
}

template <typename A>
auto& Row(A& a, int row) {
  return rt::At(a, row);
}

bool RunsOn(int row) {
  return Row(W().gPosRowFlag, row) == 1;
}

}  // namespace

bool PosSolver::PatternCheck() {
  PosPatternWork& w = W();
  const int16_t kind = QTNMAIN::gMechKind;
  bool failed = false;
  int lastMoving = kPosRows;  // none met yet
  auto fail = [&](FocusTarget focus, int16_t n, bool beep) {
    grid_.RequestFocus(focus);
    grid_.ShowError(n);
    if (beep) grid_.RequestBeep();
    return false;
  };
  auto speedMax = [&]() {
    if (kind == 4) return kOwnUnitSpeedMax;
    const int16_t index = grid_.SpeedListIndex();
    return index == 4 ? kOwnUnitSpeedMax : rt::At(grid_.Limits().speedMax, index);
  };
  // The tests at the end of the pattern: the row is empty, or the last row.
  auto endOfPattern = [&](int row) {
    if (failed) return false;
    if (row == 0 || lastMoving == kPosRows)
      return fail(FocusTarget::Cell(PosCol::Dstan, row), 122, true);
    if (RunsOn(row - 1)) return fail(FocusTarget::Box(PosBox::Chang, row - 1), 120, true);
    return true;
  };

  for (int row = 0; row < kPosRows; ++row) {
    const bool runOn = RunsOn(row);
    const bool after = row > 0 && RunsOn(row - 1);
    const double dist = Row(w.gPosDist, row);
    const double td = runOn ? 0 : Row(w.gPosDecTime, row);
    if (dist != 0) {
      lastMoving = row;
      const double T = Row(w.gPosTime, row);
      const double speed = Row(w.gPosSpeed, row);
      if (T > 999.999) return fail(FocusTarget::Cell(PosCol::Posi, row), 134, true);
      if (speed > speedMax()) return fail(FocusTarget::Cell(PosCol::Send, row), 135, true);
      const double D = std::fabs(dist);
      const double v = PerSecond(speed);
      const double vp = row > 0 ? PerSecond(Row(w.gPosSpeed, row - 1)) : 0;
      const double ts = runOn ? 0 : w.gSettleTime;
      if (v == 0) {
        const int16_t u = kind == 4 ? 4 : grid_.SpeedListIndex();
        return fail(FocusTarget::Cell(PosCol::Send, row), static_cast<int16_t>(263 + u), false);
      }
      const double t = RowTime(D, v, vp, Row(w.gPosAccTime, row), td, ts, after);
      if (t != T && Row(w.gPosSpeedColor, row) != kColorComputed)
        return fail(FocusTarget::Cell(PosCol::Posi, row), 139, true);
      if (after) {
        // A run-on row carries its speed into the next row, so the travel
        // cannot turn there; the later rows are still checked.
        const double before = Row(w.gPosDist, row - 1);
        if (dist > 0 && before < 0)
          failed = !fail(FocusTarget::Cell(PosCol::Dstan, row), 140, true);
        if (dist < 0 && before > 0)
          failed = !fail(FocusTarget::Cell(PosCol::Dstan, row), 141, true);
      }
      continue;
    }
    if (rt::Trim(grid_.CellText(PosCol::Dstan, row)) == rt::Format(0, "0.000")) continue;
    const bool empty = !runOn && Row(w.gPosTime, row) == 0 && Row(w.gPosSpeed, row) == 0 &&
                       Row(w.gPosAccTime, row) == 0 && td == 0 && Row(w.gPosDwell, row) == 0;
    if (!empty) return fail(FocusTarget::Cell(PosCol::Dstan, row), 122, true);
    for (int later = row + 1; later < kPosRows; ++later)
      if (Row(w.gPosDist, later) != 0)
        return fail(FocusTarget::Cell(PosCol::Dstan, later), 123, true);
    // An empty row 9 ends the pattern like any other empty row.
    return endOfPattern(row);
  }
  // Every row is in use: the pattern still needs a move and a last row that
  // stops.
  if (failed) return false;
  if (lastMoving == kPosRows)
    return fail(FocusTarget::Cell(PosCol::Dstan, kPosRows - 1), 122, true);
  if (RunsOn(kPosRows - 1)) return fail(FocusTarget::Box(PosBox::Chang, kPosRows - 1), 120, true);
  return true;
}

}  // namespace editors
