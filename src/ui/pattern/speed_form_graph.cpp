// The speed-pattern editor's speed unit, graph unit and graph preview: a
// switch converts every end speed (and the initial speed it carries into the
// next segment) and shows it in the new unit's format; the graph button checks
// the table, splits the segments and draws their speeds over time.
#include <cstddef>

#include "calc/state/calc_context.h"
#include "calc/state/pattern_state.h"
#include "data/mech_record.h"
#include "results/graph/graph.h"
#include "results/graph_state.h"
#include "runtime/fault.h"
#include "runtime/index.h"
#include "runtime/text.h"
#include "services/globals.h"
#include "ui/pattern/speed_conversion.h"
#include "ui/pattern/speed_form.h"
#include "ui/pattern/speed_form_detail.h"

namespace editors {

namespace {

using rt::U;
using speed_detail::Work;

// Shown when a switch of the speed unit would show a speed as 0.000.
constexpr int16_t kErrSpeedLostInUnit = 231;

bool OppositeSigns(double a, double b) {
  return (a > 0 && b < 0) || (a < 0 && b > 0);
}

}  // namespace

// Typing, Clear and the row menu leave no graph behind, and the graph unit
// cannot be chosen until the graph button draws again.
void SpeedForm::GraphReset() {
  grid_.SetGraphUnitListEnabled(false);
  grid_.RequestClearGraph();
}

void SpeedForm::DrawGraphNow() {
  GRAPH::DrawSpeedPatternGraph(graph_, GRAPH::Mode::Screen, 0, 0, 0);
  if (window_) window_->GraphChanged();
}

// --- the speed unit (cmbENDSP) ----------------------------------------------------------

void SpeedForm::SpeedUnitChangedByUser(int index) {
  if (loadFailed_) return;
  try {
    SpeedUnitClick(index);
  } catch (const rt::RuntimeFault&) {
    Trap();
  }
  Changed();
}

bool SpeedForm::SwitchLosesASpeed(int16_t from, int16_t to) const {
  const MechRecord* rec = Rec();
  if (!rec || from == to) return false;
  const SpeedSwitchContext ctx{QTNMAIN::gMechKind, rec->UnitSystem, mLengthPerBigUnit};
  for (double end : Work().gSpdEnd) {
    if (end != 0 && SpdSwitchedCell(SwitchSpeed(end, from, to, ctx), to).lostToZero) return true;
  }
  return false;
}

// A speed that would read 0.000 in the new unit would pass the check as a
// standstill and be stored as one: the list keeps the old unit.
void SpeedForm::RefuseUnitSwitch() {
  state_.speedIndex = Work().gSpdSpeedUnit;
  ShowError(kErrSpeedLostInUnit);
  grid_.RequestBeep();
}

void SpeedForm::SpeedUnitClick(int N) {
  SpdPatternWork& w = Work();
  const int O = w.gSpdSpeedUnit;
  state_.speedIndex = N;
  if (N == O) return;
  const MechRecord* rec = Rec();
  // A position the list does not hold chooses no unit: nothing is converted,
  // and the cells take no speed but 0 until a unit is chosen.
  if (!rec || N < 0 || U(N) >= state_.unitItems.size()) return;
  const auto o = static_cast<int16_t>(O);
  const auto n = static_cast<int16_t>(N);
  if (SwitchLosesASpeed(o, n)) return RefuseUnitSwitch();

  const SpeedSwitchContext ctx{QTNMAIN::gMechKind, rec->UnitSystem, mLengthPerBigUnit};
  // The texts shown are the working values from now on; where their rounding
  // moved a speed, the pattern is no longer the one checked and drawn.
  bool changed = false;
  for (int k = 0; k < kSpdRows; ++k) {
    double& end = w.gSpdEnd[U(k)];
    if (end == 0) continue;
    const SwitchedCell cell = SpdSwitchedCell(SwitchSpeed(end, o, n, ctx), n);
    grid_.SetCellText(SpdCol::End, k, cell.text);
    end = cell.shown;
    changed = changed || cell.changed;
    if (k < kSpdRows - 1) {
      grid_.SetIniText(k + 1, cell.text);
      w.gSpdStart[U(k + 1)] = cell.shown;
    }
  }
  w.gSpdSpeedUnit = n;
  state_.lblINISP = UnitCaption(N);
  if (changed) {
    w.gSpdCheckDone = 0;
    GraphReset();
  }
}

// --- the graph unit (cmbSPGRA) -----------------------------------------------------------

void SpeedForm::GraphUnitChangedByUser(int index) {
  if (loadFailed_ || !grid_.GraphUnitListEnabled() || mGraphDrawing != 0) return;
  try {
    GraphUnitClick(index);
  } catch (const rt::RuntimeFault&) {
    Trap();
  }
  Changed();
}

void SpeedForm::GraphUnitClick(int N) {
  SpdPatternWork& w = Work();
  const int O = w.gSpdGraphUnit;
  if (N == O) return;
  const MechRecord* rec = Rec();
  if (!rec || N < 0 || U(N) >= state_.unitItems.size()) rt::Raise(rt::kSubscriptOutOfRange);
  state_.graphIndex = N;
  const auto o = static_cast<int16_t>(O);
  const auto n = static_cast<int16_t>(N);
  // The table follows the graph's unit, so a switch the table refuses is
  // refused here as well: graph and table stay in one unit.
  if (state_.speedIndex != N && SwitchLosesASpeed(w.gSpdSpeedUnit, n)) {
    state_.graphIndex = O;
    return RefuseUnitSwitch();
  }
  const SpeedSwitchContext ctx{QTNMAIN::gMechKind, rec->UnitSystem, mLengthPerBigUnit};
  for (double& point : QTNMAIN::gGraphSpeed)
    if (point != 0) point = SwitchSpeed(point, o, n, ctx);
  w.gSpdGraphUnit = n;
  if (state_.speedIndex != N) SpeedUnitClick(N);
  if (w.gSpdCheckDone == 0) {
    // The table's rounding moved a speed: the graph is drawn again from what
    // the table now shows, as the graph button draws it.
    GraphClick();
    return;
  }
  grid_.RequestClearGraph();
  DrawGraphNow();
}

// --- the graph button (cmdGRA) -------------------------------------------------------------

void SpeedForm::GraphClick() {
  if (loadFailed_) return;
  try {
    int16_t EFlg = 0;
    DataChk(EFlg);
    if (EFlg == 1) {
      Changed();
      return;
    }
    SpdPatternWork& w = Work();
    QTNMAIN::gPatternTime = 0;
    QTNMAIN::gGraphSpeed.fill(0);
    for (int k = 0; k < kSpdRows; ++k)
      if (!rt::Trim(grid_.IniText(k)).empty()) QTNMAIN::gPatternTime += w.gSpdTime[U(k)];
    GraDatSet();

    // The graph shows the table's unit. (The list's own Click on the points
    // just emptied would change nothing that the drawing below keeps.)
    state_.graphIndex = state_.speedIndex;
    w.gSpdGraphUnit = static_cast<int16_t>(state_.speedIndex);
    grid_.SetGraphUnitListEnabled(true);

    // One point per segment end, and a point at 0 where a segment runs from
    // one direction into the other.
    int p = 0;
    for (int k = 0; k < kSpdRows; ++k) {
      const std::size_t i = U(k);
      if (w.gSpdRiseText[i].empty() && w.gSpdFallText[i].empty()) break;
      if (OppositeSigns(w.gSpdStart[i], w.gSpdEnd[i])) rt::At(QTNMAIN::gGraphSpeed, p++) = 0;
      rt::At(QTNMAIN::gGraphSpeed, p++) = w.gSpdEnd[i];
    }

    mGraphDrawing = 1;
    grid_.RequestClearGraph();
    DrawGraphNow();
    mGraphDrawing = 0;
  } catch (const rt::RuntimeFault&) {
    Trap();
  }
  Changed();
}

}  // namespace editors
