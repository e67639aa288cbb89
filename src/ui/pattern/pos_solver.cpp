// The Calculate button of the positioning editor: reads the cells, solves the
// open values of each row through the cases, writes them back in the computed
// state, checks the pattern and totals the cycle time.
#include "ui/pattern/pos_solver.h"

#include <cmath>

#include "calc/load/travel_speed.h"
#include "calc/state/calc_context.h"
#include "calc/state/pattern_state.h"
#include "data/catalog_globals.h"
#include "data/mech_record.h"
#include "runtime/fault.h"
#include "runtime/number_text.h"
#include "runtime/text.h"
#include "services/com_dialogs.h"
#include "services/globals.h"
#include "services/lang_texts.h"
#include "services/units_master.h"
#include "ui/pattern/editor_messages.h"
#include "ui/pattern/pos_cells.h"

namespace editors {

namespace {

using QTNMAIN::Round3;

PosPatternWork& W() {
  return QTNMAIN::gPosPattern;
}

template <typename A>
auto& Row(A& a, int16_t row) {
  return rt::At(a, row);
}

bool Computed(PosCol col, int16_t row) {
  return StateOf(col, row) == kColorComputed;
}

// Not 0 and not in the computed state.
bool Entered(PosCol col, int16_t row) {
  return ValueOf(col, row) != 0 && !Computed(col, row);
}

bool EnteredWhite(PosCol col, int16_t row) {
  return ValueOf(col, row) != 0 && StateOf(col, row) == kColorEntered;
}

bool Given(PosCol col, int16_t row) {
  return ValueOf(col, row) != 0;
}

bool Open(PosCol col, int16_t row) {
  return !Entered(col, row);
}

bool RunsOn(int16_t row) {
  return Row(W().gPosRowFlag, row) == 1;
}

bool AfterRunOn(int16_t row) {
  return row > 0 && RunsOn(static_cast<int16_t>(row - 1));
}

std::string ZeroText() {
  return rt::Format(0, "0.000");
}

std::string Aligned(double value, const char* pattern, int16_t width) {
  std::string text = rt::Format(value, pattern);
  QTNMAIN::RightAlign(width, text);
  return text;
}

}  // namespace

double CalcInputsAccel::Acceleration() const {
  return MSIZCAL::gCalcInputs[155];
}

double RowTime(double D, double v, double vp, double ta, double td, double ts, bool afterRunOn) {
  const double rest = afterRunOn ? D - (v + vp) * ta / 2 - v * td / 2 : D - v * ta / 2 - v * td / 2;
  return Round3(rt::Div(rest, v) + ta + td + ts);
}

void PosSolver::Stop(int16_t row, const PosCol* focus, int16_t n) {
  if (focus) grid_.RequestFocus(FocusTarget::Cell(*focus, row));
  grid_.ShowError(n);
  grid_.RequestBeep();
}

void PosSolver::WriteTime(PosCol col, int16_t row, double value) {
  ValueOf(col, row) = value;
  StateOf(col, row) = kColorComputed;
  grid_.SetCellText(col, row, Aligned(value, "##0.000", 7));
  grid_.SetCellBack(col, row, kColorComputed);
}

void PosSolver::WriteSpeed(int16_t row, double value) {
  ValueOf(PosCol::Send, row) = value;
  StateOf(PosCol::Send, row) = kColorComputed;
  grid_.SetCellText(PosCol::Send, row, Aligned(value, "#####0.000", 10));
  grid_.SetCellBack(PosCol::Send, row, kColorComputed);
}

void PosSolver::ShowZeroDwell(int16_t row) {
  if (Row(W().gPosDwell, row) == 0) grid_.SetCellText(PosCol::Dwell, row, Aligned(0, "##0.000", 7));
}

PosSolver::Outcome PosSolver::Calculate() {
  tsa_ = 0;
  N0_ = 0;
  negative_ = false;
  caseLog_.clear();
  try {
    if (ReadCells() == Step::EndEarly) return Outcome::EndedEarly;
    N0_ = MotorSpeedN0();
    bool failed = !SolveRows();
    if (negative_) {
      ComDialogs::ShowMessage(grid_.Owner(),
                              QTNMAIN::GetMsgText(513) + "\n" + QTNMAIN::GetMsgText(514),
                              platform::MB_OK | platform::MB_ICONINFORMATION,
                              platform::Ui().WindowCaption(grid_.Owner()));
    }
    if (!failed) failed = !PatternCheck();
    ApplyOutcome(failed);
    return failed ? Outcome::Failed : Outcome::Passed;
  } catch (const rt::RuntimeFault&) {
    ShowSolverFault(grid_.Owner());
    return Outcome::Trapped;
  }
}

PosSolver::Step PosSolver::ReadCells() {
  static constexpr PosCol kOrder[] = {PosCol::Dstan, PosCol::Posi, PosCol::Send,
                                      PosCol::Up,    PosCol::Down, PosCol::Dwell};
  for (int16_t row = 0; row < kPosRows; ++row) {
    for (PosCol col : kOrder) {
      const std::string text = rt::Trim(grid_.CellText(col, row));
      double value = 0;
      if (text.empty()) {
        ValueOf(col, row) = 0;
        continue;
      }
      bool ok = rt::ParseLocaleNumber(text, value);
      if (!ok) ValueOf(col, row) = 0;
      // A value that its cell refuses (a dwell of 0 in a stop row, a time
      // below a millisecond, a distance beyond the table) is not solved
      // with: the cell's own check shows why as the focus passes through it.
      if (ok && HeldToRange(grid_, col, row, accel_.AccelModeOn()))
        ok = PosCellRange(grid_, col, row).Holds(value);
      if (!ok) {
        grid_.RequestFocus(FocusTarget::Cell(col, row));
        grid_.RequestFocus(FocusTarget::CalcButton());
        grid_.SetErrFocusLock(0);
        return Step::EndEarly;
      }
      ValueOf(col, row) = value;
    }
  }
  return Step::Go;
}

double PosSolver::MotorSpeedN0() const {
  const MotorRecord& motor = QTNMAIN::gCurMotor;
  if (motor.RatedSpeed == 0) return 1000;
  const MechRecord* rec = QTNMAIN::CurrentRecord();
  if (rec && rec->OutPowerMode == 1) {
    const int e = (static_cast<uint16_t>(rec->MotorCode) >> 8) & 0xFF;
    const std::string& entry = rt::At(QTNMAIN::gMotSeries.RpmEntries, e - 1);
    return rt::Val(rt::Trim(rt::LeftChars(entry, 7)));
  }
  return motor.RatedSpeed;
}

bool PosSolver::SolveRows() {
  for (int16_t row = 0; row < kPosRows; ++row) {
    if (Row(W().gPosDist, row) != 0) {
      if (!SolveMovingRow(row)) return false;
      continue;
    }
    // A stop row holds only its dwell; a row not in use is skipped.
    if (rt::Trim(grid_.CellText(PosCol::Dstan, row)) != ZeroText()) continue;
    ShowZeroDwell(row);
    if (AfterRunOn(row)) {
      Stop(row, nullptr, 122);
      return false;
    }
  }
  return true;
}

bool PosSolver::SolveMovingRow(int16_t row) {
  PosPatternWork& w = W();
  const bool accelMode = accel_.AccelModeOn();
  const bool runOn = RunsOn(row);
  const bool after = AfterRunOn(row);
  const int g = (runOn ? 2 : 0) + (after ? 1 : 0);
  auto stop = [&](PosCol focus, int16_t n) {
    Stop(row, &focus, n);
    return false;
  };

  // 1. The acceleration mode computes the ramps from the speed.
  if (accelMode && Row(w.gPosSpeed, row) == 0) return stop(PosCol::Send, 214);
  // 2. A row needs its time or its speed.
  if (!Entered(PosCol::Posi, row) && !Entered(PosCol::Send, row)) {
    if (Computed(PosCol::Send, row) && Row(w.gPosTime, row) == 0) return stop(PosCol::Posi, 253);
    if (Computed(PosCol::Posi, row) && Row(w.gPosSpeed, row) == 0) return stop(PosCol::Send, 254);
    return stop(PosCol::Posi, 121);
  }
  // 3. Acceleration and deceleration come together.
  const bool accGiven = Given(PosCol::Up, row);
  const bool decGiven = Given(PosCol::Down, row);
  if ((!accGiven && decGiven) || (accGiven && !decGiven && !runOn && !accelMode))
    return stop(accGiven ? PosCol::Down : PosCol::Up, 124);
  // 4 to 6. The row's working values.
  double D = std::fabs(Row(w.gPosDist, row));
  if (!runOn) ShowZeroDwell(row);
  double v = PerSecond(Row(w.gPosSpeed, row));
  double vp = row > 0 ? PerSecond(Row(w.gPosSpeed, static_cast<int16_t>(row - 1))) : 0;
  double td = runOn ? 0 : Row(w.gPosDecTime, row);
  double ts = runOn ? 0 : w.gSettleTime;

  // 7. Ramps from the acceleration. The acceleration is metric, so a row in
  // inches is made metric before the division.
  if (accelMode) {
    const PosUnitContext units = CurrentPosUnits();
    const double a = accel_.Acceleration();
    const double change = after ? std::fabs(vp - v) : v;
    tsa_ = Round3(RampTimeAtAcceleration(change, a, units));
    Row(w.gPosAccTime, row) = tsa_;
    grid_.SetCellText(PosCol::Up, row, Aligned(tsa_, "##0.000", 7));
    const double t = Round3(RampTimeAtAcceleration(v, a, units));
    if (!runOn) {
      Row(w.gPosDecTime, row) = t;
      td = t;
      grid_.SetCellText(PosCol::Down, row, Aligned(t, "##0.000", 7));
    }
    if (tsa_ == 0 || t == 0) return stop(PosCol::Dstan, 204);
  }
  // 8. A row after a run-on row changes the speed.
  if (after && vp == v) {
    Stop(row, nullptr, 144);
    return false;
  }
  // 9. A fully entered row whose times do not give its time gets its speed
  // solved again from the times.
  if (EnteredWhite(PosCol::Posi, row) && EnteredWhite(PosCol::Send, row) &&
      EnteredWhite(PosCol::Up, row) && (runOn || EnteredWhite(PosCol::Down, row))) {
    const double t = RowTime(D, v, vp, Row(w.gPosAccTime, row), td, ts, after);
    if (t != Row(w.gPosTime, row)) Row(w.gPosSpeed, row) = 0;
  }

  int16_t i = row;
  auto failedCase = [&](int status) {
    if (status != 1) return false;
    grid_.RequestBeep();
    return true;
  };
  // 10. Cases of the open acceleration.
  bool rowTsa = false;
  const bool decEntered = td != 0 && !Computed(PosCol::Down, row);
  if (!Entered(PosCol::Up, row) && !decEntered) {
    const bool timeGiven = Given(PosCol::Posi, row);
    const bool speedGiven = Given(PosCol::Send, row);
    if (timeGiven && Open(PosCol::Send, row)) {
      if (Round3(MSIZCAL::GuideTravelPerRevCur()) == 0) {
        grid_.ShowStatus(app::Text(2268), rt::QBColor(12));
        grid_.RequestBeep();
        return false;
      }
      double N0 = N0_, v0 = Row(w.gPosSpeed, row);
      RunCase(row, 6 * g + 4);
      int status = 0;
      switch (g) {
        case 0:
          status = Pattern4(i, ts, D, N0, tsa_, v0);
          break;
        case 1:
          status = Pattern10(i, ts, D, vp, N0, tsa_, v0);
          break;
        case 2:
          status = Pattern16(i, D, N0, tsa_, v0);
          break;
        default:
          status = Pattern22(i, ts, D, vp, N0, tsa_, v0);
          break;
      }
      if (failedCase(status)) return false;
      if (!runOn && (Row(w.gPosTime, row) - ts) / 2 < tsa_)
        tsa_ = Round3((Row(w.gPosTime, row) - ts) / 2);
      WriteSpeed(row, v0);
      rowTsa = true;
    } else if (speedGiven && Open(PosCol::Posi, row)) {
      double tf = Row(w.gPosTime, row);
      RunCase(row, 6 * g + 6);
      int status = 0;
      switch (g) {
        case 0:
          status = Pattern6(i, ts, D, v, tsa_, tf);
          break;
        case 1:
          status = Pattern12(i, ts, D, v, vp, tsa_, tf);
          break;
        case 2:
          status = Pattern18(i, ts, D, v, tsa_, tf);
          break;
        default:
          status = Pattern24(i, ts, D, v, vp, tsa_, tf);
          break;
      }
      if (failedCase(status)) return false;
      WriteTime(PosCol::Posi, row, tf);
      rowTsa = true;
    } else if (timeGiven && speedGiven) {
      RunCase(row, 6 * g + 2);
      int status = 0;
      switch (g) {
        case 0:
          status = Pattern2(i, ts, D, v, tsa_);
          break;
        case 1:
          status = Pattern8(i, ts, D, v, vp, tsa_);
          break;
        case 2:
          status = Pattern14(i, D, v, tsa_);
          break;
        default:
          status = Pattern20(i, D, v, vp, tsa_);
          break;
      }
      if (failedCase(status)) return false;
      rowTsa = true;
    }
  }
  // 11. The ramps into the open ramp cells. When no case gave this row a ramp,
  // one ramp is entered and the other was computed before: the cases assume
  // equal ramps, so the computed one follows the entered one.
  if (!accelMode) {
    if (!rowTsa) tsa_ = Entered(PosCol::Up, row) ? Row(w.gPosAccTime, row) : td;
    if (Row(w.gPosAccTime, row) == 0 || Computed(PosCol::Up, row)) {
      if (tsa_ <= 0) return stop(PosCol::Posi, 143);
      WriteTime(PosCol::Up, row, tsa_);
    }
    if (!runOn && (td == 0 || Computed(PosCol::Down, row))) {
      td = tsa_;
      WriteTime(PosCol::Down, row, tsa_);
    }
  }
  // 12. The time from the speed and the ramps.
  const bool rampsReady = Given(PosCol::Up, row) && (runOn || td != 0);
  if (Open(PosCol::Posi, row) && Given(PosCol::Send, row) && rampsReady) {
    double tf = Row(w.gPosTime, row);
    RunCase(row, 6 * g + 5);
    int status = 0;
    switch (g) {
      case 0:
        status = Pattern5(i, ts, D, v, td, tf);
        break;
      case 1:
        status = Pattern11(i, ts, D, v, td, vp, tf);
        break;
      case 2:
        status = Pattern17(i, D, v, tf);
        break;
      default:
        status = Pattern23(i, D, v, vp, tf);
        break;
    }
    if (failedCase(status)) return false;
    WriteTime(PosCol::Posi, row, tf);
  }
  // 13. The speed from the time and the ramps.
  if (Open(PosCol::Send, row) && Given(PosCol::Posi, row) && rampsReady) {
    double v0 = Row(w.gPosSpeed, row);
    RunCase(row, 6 * g + 3);
    int status = 0;
    switch (g) {
      case 0:
        status = Pattern3(i, ts, D, td, v0);
        break;
      case 1:
        status = Pattern9(i, ts, D, td, vp, v0);
        break;
      case 2:
        status = Pattern15(i, D, v0);
        break;
      default:
        status = Pattern21(i, D, vp, v0);
        break;
    }
    if (failedCase(status)) return false;
    WriteSpeed(row, v0);
  }
  // 14. The ramps and the settling time must fit into the time.
  const double T = Row(w.gPosTime, row);
  if (T != 0 && T - ts < td + Row(w.gPosAccTime, row)) return stop(PosCol::Posi, 133);
  if (Row(w.gPosSpeed, row) < 0) negative_ = true;
  return true;
}

void PosSolver::ApplyOutcome(bool failed) {
  PosPatternWork& w = W();
  grid_.SetErrFocusLock(failed ? 1 : 0);
  if (failed) {
    grid_.SetGraphButtonEnabled(false);
    grid_.SetGraphUnitListEnabled(false);
    w.gPosCalcDone = 0;
    grid_.RequestClearGraph();
    grid_.SetGraphShown(0);
    return;
  }
  grid_.ShowStatus("", rt::kSysButtonFace);
  grid_.SetGraphButtonEnabled(true);
  w.gPosCalcDone = 1;
  // The ramps now follow this acceleration, or none outside the mode.
  w.gPosAccelSolved = accel_.AccelModeOn() ? Round3(accel_.Acceleration()) : 0;
  QTNMAIN::gUserSettleTime = 0;
  QTNMAIN::gPatternTime = 0;
  for (int16_t row = 0; row < kPosRows; ++row) {
    if (Row(w.gPosDist, row) != 0)
      QTNMAIN::gPatternTime += Row(w.gPosTime, row) + Row(w.gPosDwell, row);
    else if (rt::Trim(grid_.CellText(PosCol::Dstan, row)) == ZeroText())
      QTNMAIN::gPatternTime += Row(w.gPosDwell, row);
  }
}

}  // namespace editors
