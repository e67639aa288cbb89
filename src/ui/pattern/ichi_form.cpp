// The positioning editor's window rules: load, cells, row boxes, response
// level, Clear, OK and Cancel. The grid holds what the window shows of the
// rows; gPosPattern holds the same rows as numbers.
#include "ui/pattern/ichi_form.h"

#include <algorithm>

#include "app/dropped_entry.h"
#include "calc/load/calc_inputs.h"
#include "calc/state/calc_context.h"
#include "calc/state/pattern_state.h"
#include "data/mech_record.h"
#include "print/pattern_pages.h"
#include "results/graph_state.h"
#include "runtime/colour.h"
#include "runtime/fault.h"
#include "runtime/index.h"
#include "runtime/number_text.h"
#include "runtime/text.h"
#include "services/com_dialogs.h"
#include "services/globals.h"
#include "services/lang_texts.h"
#include "services/units_master.h"
#include "ui/pattern/editor_messages.h"
#include "ui/pattern/motor_guide.h"
#include "ui/pattern/pattern_editor_state.h"
#include "ui/pattern/pos_cells.h"
#include "ui/pattern/speed_conversion.h"

namespace editors {

namespace {

// The four columns the solver can fill in. A stop row empties and locks them, and DataChk clears
// the ones the solver computed.
constexpr PosCol kSolvable[] = {PosCol::Posi, PosCol::Send, PosCol::Up, PosCol::Down};

// The shared working pattern that the solver and the graph read. Every edit here writes through
// it.
PosPatternWork& Work() {
  return QTNMAIN::gPosPattern;
}

using rt::U;

// The same four columns as kSolvable. Only these have a per-row state (entered or computed) behind
// StateOf.
bool IsSolvable(PosCol col) {
  return col == PosCol::Posi || col == PosCol::Send || col == PosCol::Up || col == PosCol::Down;
}

// Zero formatted to three decimals. A distance cell, or a stored distance text, that equals it
// marks a stop row.
std::string ZeroText() {
  return rt::Format(0, "0.000");
}

// The characters a cell takes while the user types into it.
int TypingLength(PosCol col) {
  // The limit also bounds a dropped text. A time cell takes 7 characters, so "12345678" dropped
  // there is refused.
  return col == PosCol::Dstan || col == PosCol::Send ? 11 : 7;
}

// A record text as a cell shows it: trimmed, with the user's decimal
// separator, right-aligned to the width.
std::string Aligned(const std::string& text, int width) {
  std::string t = FileCtrls::ToLocalDecimal(rt::Trim(text));
  QTNMAIN::RightAlign(static_cast<int16_t>(width), t);
  return t;
}

// A blank or unreadable text reads as 0 instead of raising, so an empty cell counts as no value.
// Both "" and "abc" give 0.
double NumberOrZero(const std::string& text) {
  double v = 0;
  const std::string t = rt::Trim(text);
  if (t.empty() || !rt::ParseLocaleNumber(t, v)) return 0;
  return v;
}

// A stored state number; a text that is not a number is a fault of the record.
int32_t StateNumber(const std::string& text) {
  return rt::CLng(rt::ToNumber(rt::Trim(text)));
}

// A stored state as the cell would show it, so that a stored 0 and the
// entered colour count as the same state.
int32_t ComparableState(const std::string& text) {
  // A text that does not parse compares as -1. Two unreadable states therefore count as equal, and
  // an unreadable state differs from any readable one.
  double v = 0;
  if (!rt::ParseLocaleNumber(rt::Trim(text), v)) return -1;
  return ShownStateColour(static_cast<int32_t>(v));
}

}  // namespace

// The graph list holds the units the load allowed, plus the stored graph unit if that is missing,
// kept sorted so the stored choice can be selected. For example, units {0,1,2,3} with graphIndex 4
// give {0,1,2,3,4}, while graphIndex -1 adds nothing.
std::vector<int> GraphListUnits(const IchiFormState& s) {
  std::vector<int> units = s.graphUnits;
  if (s.graphIndex >= 0 && std::find(units.begin(), units.end(), s.graphIndex) == units.end()) {
    units.push_back(s.graphIndex);
    std::sort(units.begin(), units.end());
  }
  return units;
}

// The grid gets a clearer that empties this editor's graph and, once a window is attached, tells
// the window the graph changed.
IchiForm::IchiForm() : graph_(GRAPH::HostKind::PositioningEditor) {
  grid_.SetGraphClearer([this] {
    GRAPH::ClearGraph(graph_);
    if (window_) window_->GraphChanged();
  });
}

// This may be null. Load treats that as a fault, and the click handlers return without acting.
MechRecord* IchiForm::Rec() const {
  return QTNMAIN::CurrentRecord();
}

// With no record the acceleration mode is off. In this mode the ramp cells are computed and
// locked, and OK works their times out from the acceleration.
bool IchiForm::AccelModeOn() const {
  const MechRecord* r = Rec();
  return r && r->PosAccuracyOn != 0;
}

double IchiForm::Acceleration() const {
  return CalcInputsAccel(true).Acceleration();
}

// Tells the attached window that state_ changed. Before a window is attached this does nothing.
void IchiForm::Changed() {
  if (window_) window_->FormChanged();
}

void IchiForm::Guide() {
  GuideMesSet(EditorForm::Ichi);
}

// A refusal the user has put right: the guide line takes its place, and where
// there is none (no motor chosen) the status bar is emptied rather than left
// showing the refusal.
void IchiForm::RefusalMended() {
  if (GuideLineText(EditorForm::Ichi).empty())
    grid_.ShowStatus("", rt::kSysButtonFace);
  else
    Guide();
}

void IchiForm::ShowError(int16_t n) {
  grid_.ShowError(n);
}

// Hands the pending focus request to the window once and resets it to None, so each request is
// applied a single time. CalcClick sets RespList, for example.
IchiFocus IchiForm::TakeFocusRequest() {
  const IchiFocus f = focus_;
  focus_ = IchiFocus::None;
  return f;
}

// The trap of the editor's events: whatever was stored stays stored.
void IchiForm::Trap() {
  ShowSolverFault(SelfRef());
}

// An edit means the solved pattern no longer holds. The graph button and unit list are turned off,
// the graph is cleared and marked hidden, and gPosCalcDone drops to 0, so OK stores the pattern as
// unsolved and Activate will not draw it.
void IchiForm::ClearGraphSteps() {
  grid_.SetGraphButtonEnabled(false);
  grid_.SetGraphUnitListEnabled(false);
  grid_.RequestClearGraph();
  grid_.SetGraphShown(0);
  Work().gPosCalcDone = 0;
}

void IchiForm::EditSteps() {
  ClearGraphSteps();
}

// Maps a column to its refusal flag, with Dwell falling through to mErrDwell. Accept reads the
// flag to know that a refusal has been put right.
bool& IchiForm::ErrFlag(PosCol col) {
  switch (col) {
    case PosCol::Dstan:
      return mErrDstan;
    case PosCol::Posi:
      return mErrPosi;
    case PosCol::Send:
      return mErrSend;
    case PosCol::Up:
      return mErrUp;
    case PosCol::Down:
      return mErrDown;
    case PosCol::Dwell:
      break;
  }
  return mErrDwell;
}

// CalcClick refuses to solve unless the settle label holds a number.
bool IchiForm::SettleTimeAvailable() const {
  return rt::IsNumeric(rt::Trim(state_.lblts));
}

// --- load ---------------------------------------------------------------------

void IchiForm::Load() {
  // Resets everything a load owns, so a window that is loaded again starts fresh. mFirstActivate
  // lets the next Activate run once.
  resultUpdate_ = false;
  loadFailed_ = false;
  unloaded_ = false;
  mFirstActivate = true;
  mCurRow = 0;
  mReadError.clear();
  mGraphDrawing = 0;
  menu_.Reset();
  // A loaded window starts from new controls, whatever an earlier load left.
  grid_.ResetRows();
  grid_.SetOwner(SelfRef());
  // A runtime fault anywhere in LoadSteps leaves loadFailed_ set. Clear, Calc, OK and the row
  // commands all return at once after that, so the record keeps what it had.
  try {
    LoadSteps();
  } catch (const rt::RuntimeFault&) {
    // What was read so far must not reach the record: only Cancel is left.
    loadFailed_ = true;
    for (int r = 0; r < kPosRows; ++r) {
      for (int c = 0; c < kPosCols; ++c) grid_.SetCellEnabled(static_cast<PosCol>(c), r, false);
      for (int b = 0; b < kPosBoxes; ++b) grid_.SetBoxEnabled(static_cast<PosBox>(b), r, false);
    }
    state_.clearEnabled = state_.calcEnabled = state_.okEnabled = false;
    state_.respListEnabled = state_.speedListEnabled = false;
    grid_.SetGraphButtonEnabled(false);
    grid_.SetGraphUnitListEnabled(false);
    ShowLoadFault(SelfRef());
  }
  // Runs in both outcomes, so the window shows either the loaded state or the locked one.
  Changed();
}

void IchiForm::LoadSteps() {
  PosPatternWork& w = Work();
  MechRecord* rec = Rec();
  // A missing record is raised as a fault and caught by Load.
  if (!rec) rt::Raise(rt::kSubscriptOutOfRange);
  const int16_t kind = QTNMAIN::gMechKind;
  const int16_t system = rec->UnitSystem;
  w.gRespLevel = rec->RespLevel;
  MSIZCAL::LoadCalcInputs();
  QTNMAIN::gSettleDlgState = 0;
  state_.respItems.clear();
  state_.unitItems.clear();
  state_.respIndex = state_.speedIndex = state_.graphIndex = -1;

  state_.caption = app::Text(1231);
  // Captions come from texts 1232 to 1254; some are then replaced according to the unit system and
  // the kind.
  for (int i = 0; i < 23; ++i) state_.lblICHI[U(i)] = app::Text(1232 + i);
  if (system == 2) state_.lblICHI[8] = app::Text(1465);
  state_.lblSmCmt = printing::PositioningFlagNote(kind);
  state_.lblStCmt = app::Text(1526);
  if (kind == 10) {
    state_.lblICHI[18] = app::Text(1455);
    state_.lblICHI[19] = app::Text(1456);
  }
  for (int i = 0; i < 4; ++i) state_.respItems.push_back(app::Text(1260 + i));
  if (kind == 4) state_.lblICHI[7] = app::Text(1290);
  for (int32_t n : SpeedUnitItems(kind, system)) state_.unitItems.push_back(app::Text(n));
  state_.graphUnits.clear();
  // For kind 10 the graph list holds either unit 4 alone (ParamUnit[8] is 1) or every unit but 4.
  // With five items and ParamUnit[8] = 1 this gives {4}, and otherwise {0,1,2,3}. Other kinds take
  // every item.
  for (int i = 0; i < static_cast<int>(state_.unitItems.size()); ++i)
    if (kind != 10 || (i == 4) == (rec->ParamUnit[8] == 1)) state_.graphUnits.push_back(i);
  state_.lblICHI[8] =
      app::Text(DistanceUnitText(kind, system, kind == 10 && rec->ParamUnit[8] == 1));
  state_.clear = {1255, "60104", "60106"};
  state_.calc = {1256, "60042", ""};
  state_.graph = {1257, "60035", "60037"};
  state_.ok = {1258, "60038", ""};
  state_.cancel = {1259, "60029", ""};
  Changed();

  // The lists select the stored entries; a stored entry that a list does not
  // hold is a fault of the record.
  auto select = [](int16_t stored, std::size_t count) {
    if (stored < 0 || static_cast<std::size_t>(stored) >= count)
      rt::Raise(rt::kSubscriptOutOfRange);
    return static_cast<int>(stored);
  };
  w.gRespLevel = rec->RespLevel;
  state_.respIndex = select(rec->RespLevel, state_.respItems.size());
  w.gPosSpeedUnit = rec->PosSpeedUnit;
  state_.speedIndex = select(rec->PosSpeedUnit, state_.unitItems.size());
  grid_.SetSpeedListIndex(static_cast<int16_t>(state_.speedIndex));
  w.gPosGraphUnit = rec->PosGraphUnit;
  state_.graphIndex = select(rec->PosGraphUnit, state_.unitItems.size());

  // Level 3 uses the user's own settling time, rounded to three decimals and kept in
  // gUserSettleTime as well. The other levels take the computed settle text, and a text that is
  // not a number gives 0.
  if (w.gRespLevel == 3) {
    const double ts = QTNMAIN::Round3(static_cast<double>(rec->UserSettleTime));
    state_.lblts = rt::Format(ts, "##0.000");
    w.gSettleTime = ts;
    QTNMAIN::gUserSettleTime = ts;
  } else {
    std::string text;
    QTNMAIN::GetSettleTimeText(text);
    state_.lblts = text;
    w.gSettleTime = NumberOrZero(text);
  }
  for (int i = 0; i < 4; ++i) state_.menuCaptions[U(i)] = app::Text(1461 + i);
  Changed();

  // Each row is read into the cells and the working pattern. TransferRow's SetCheck calls may run
  // the box handlers.
  for (int k = 0; k < kPosRows; ++k) TransferRow(k);

  grid_.SetLimits(LimitsFor(system));
  // This is set after the rows on purpose: the box handlers that the row transfer may run call
  // ClearGraphSteps, which would reset this mark.
  w.gPosCalcDone = rec->PosPatternDone;
  w.gPosAccelSolved = QTNMAIN::SolvedAcceleration(*rec);
  // Which file read runs depends on OutPowerMode. Any read errors collect in mReadError, and
  // Activate shows them once the window is up.
  if (rec->OutPowerMode == 1)
    FileReadAuto(EditorForm::Ichi, mReadError);
  else
    FileReadVolu(EditorForm::Ichi, mReadError);
  QTNMAIN::gGraphDivCount = 5;
  menu_.Reset();
  state_.menuEnabled = menu_.EnabledItems();
  QTNMAIN::gPatternTime = 0;
  // The graph starts cleared and hidden, and Activate draws it if the record was solved.
  grid_.RequestClearGraph();
  grid_.SetGraphShown(0);
  grid_.SetErrFocusLock(0);
  Guide();
}

// Reads row k of the record into the grid and the working pattern, and sets each cell's lock and
// state. The row number is right-aligned to two characters, so row 0 shows " 1".
void IchiForm::TransferRow(int k) {
  PosPatternWork& w = Work();
  const MechRecord& rec = *Rec();
  const int16_t kind = QTNMAIN::gMechKind;
  const PosUnitContext units{kind, rec.UnitSystem, rec.PosSpeedUnit};
  const bool accel = AccelModeOn();
  const std::size_t i = U(k);
  std::string n = std::to_string(k + 1);
  QTNMAIN::RightAlign(2, n);
  state_.rowNumbers[i] = n;

  // The stored distance converts to the unit shown. The cell takes the text and the working
  // pattern takes the value.
  const ShownValue dist = RecordDistanceToShown(rec.PosDist[i], units);
  grid_.SetCellMaxLength(PosCol::Dstan, k, 11);
  grid_.SetCellText(PosCol::Dstan, k, Aligned(dist.text, 11));
  w.gPosDist[i] = dist.value;

  // The cell shows the aligned text, and the working value gets its number, or 0 when the text is
  // blank.
  auto setText = [&](PosCol col, const std::string& text, int width) {
    grid_.SetCellText(col, k, Aligned(text, width));
    ValueOf(col, static_cast<int16_t>(k)) = NumberOrZero(text);
  };
  auto lock = [&](PosCol col, int32_t colour) {
    grid_.SetCellBack(col, k, colour);
    grid_.SetCellEnabled(col, k, false);
  };

  // A stored zero distance is a stop row. Its run-on box is cleared and locked, the solvable cells
  // are emptied and locked as not used, and only the dwell is kept.
  if (rt::Trim(rec.PosDist[i]) == ZeroText()) {
    SetCheck(PosBox::Chang, k, 0);
    grid_.SetBoxEnabled(PosBox::Chang, k, false);
    w.gPosRowFlag[i] = 0;
    for (PosCol col : kSolvable) {
      grid_.SetCellText(col, k, "");
      ValueOf(col, static_cast<int16_t>(k)) = 0;
      lock(col, kColorNotUsed);
    }
    setText(PosCol::Dwell, rec.PosDwell[i], 7);
  } else {
    // A ramp cell: computed when the record says so (locked in the
    // acceleration mode), else computed and locked in that mode, else open.
    auto ramp = [&](PosCol col, const std::string& text, const std::string& stateText) {
      const bool computed = !rt::Trim(text).empty() && StateNumber(stateText) == kColorComputed;
      grid_.SetCellBack(col, k, computed || accel ? kColorComputed : kColorEntered);
      grid_.SetCellEnabled(col, k, !accel);
      setText(col, text, 7);
    };
    // A run-on row shows its deceleration and dwell empty. Otherwise the deceleration is read as a
    // ramp and the dwell as typed.
    if (rec.PosRunOn[i] != 0) {
      setText(PosCol::Down, "", 7);
      setText(PosCol::Dwell, "", 7);
    } else {
      ramp(PosCol::Down, rec.PosDecTime[i], rec.PosDecColor[i]);
      setText(PosCol::Dwell, rec.PosDwell[i], 7);
    }
    SetCheck(PosBox::Chang, k, rec.PosRunOn[i] != 0 ? 1 : 0);
    // A flag that the box refused (a third row running on, or the last row)
    // is not kept: the solver must see what OK will store.
    w.gPosRowFlag[i] = grid_.Box(PosBox::Chang, k).value;

    // A stored state 0 shows the entered state.
    auto solvable = [&](PosCol col, const std::string& stateText, int32_t& field) {
      // The stored state passes through ShownStateColour, so a stored 0 becomes the entered state,
      // and the working state field keeps the same value.
      field = ShownStateColour(StateNumber(stateText));
      grid_.SetCellBack(col, k, field);
    };
    setText(PosCol::Posi, rec.PosTime[i], 7);
    solvable(PosCol::Posi, rec.PosTimeColor[i], w.gPosTimeColor[i]);
    const ShownValue speed = RecordSpeedToShown(rec.PosSpeed[i], units);
    grid_.SetCellText(PosCol::Send, k, Aligned(speed.text, 10));
    w.gPosSpeed[i] = speed.value;
    solvable(PosCol::Send, rec.PosSpeedColor[i], w.gPosSpeedColor[i]);
    ramp(PosCol::Up, rec.PosAccTime[i], rec.PosAccColor[i]);
    w.gPosAccColor[i] = StateNumber(rec.PosAccColor[i]);
    w.gPosDecColor[i] = StateNumber(rec.PosDecColor[i]);
    // A run-on row locks deceleration and dwell as not used, after ramp() may have opened the
    // deceleration cell.
    if (w.gPosRowFlag[i] == 1) {
      lock(PosCol::Down, kColorNotUsed);
      lock(PosCol::Dwell, kColorNotUsed);
    }
  }

  // Kind 3 hides the workpiece box; kinds 3, 4, 5 and 7 hide the force box.
  const bool massShown = kind != 3;
  const bool repuShown = !(kind == 3 || kind == 4 || kind == 5 || kind == 7);
  state_.massHeadVisible = massShown;
  state_.repuHeadVisible = repuShown;
  grid_.SetBoxVisible(PosBox::Mass, k, massShown);
  grid_.SetBoxVisible(PosBox::Repu, k, repuShown);
  auto flag = [&](PosBox box, bool shown, int16_t stored, std::array<int16_t, 11>& field) {
    if (shown) {
      SetCheck(box, k, stored != 0 ? 1 : 0);
      field[i] = stored != 0 ? 1 : 0;
    } else {
      // A hidden box keeps the stored flag without touching the working
      // one, so that OK does not take it for a change.
      grid_.SetBoxValue(box, k, stored != 0 ? 1 : 0);
    }
  };
  flag(PosBox::Mass, massShown, rec.PosMass[i], w.gPosMassFlag);
  flag(PosBox::Repu, repuShown, rec.PosThrust[i], w.gPosRepuFlag);
  // In kind 10 a stop row carries no workpiece, so its box is cleared, locked and flagged 0.
  if (kind == 10 && rt::Trim(rec.PosDist[i]) == ZeroText()) {
    SetCheck(PosBox::Mass, k, 0);
    grid_.SetBoxEnabled(PosBox::Mass, k, false);
    w.gPosMassFlag[i] = 0;
  }
}

// Only a real change writes the box and runs its handler: RunOnClick for the run-on box and
// FlagClick for the others. Setting the value already there triggers no refusal and no graph
// clearing.
void IchiForm::SetCheck(PosBox box, int row, int16_t value) {
  if (grid_.Box(box, row).value == value) return;
  grid_.SetBoxValue(box, row, value);
  if (box == PosBox::Chang)
    RunOnClick(row);
  else
    FlagClick(box, row);
}

// --- first activation, keys, buttons --------------------------------------------

void IchiForm::Activate() {
  // Later activations do nothing, so the graph and the read-error box appear only when the window
  // is first shown.
  if (!mFirstActivate) return;
  mFirstActivate = false;
  if (window_) window_->PlaceOverOwner();
  // The graph is drawn at once only when the load succeeded and the record was stored as solved.
  const bool done = !loadFailed_ && Work().gPosCalcDone == 1;
  grid_.SetGraphButtonEnabled(done);
  grid_.SetGraphUnitListEnabled(done);
  if (done) GraphClick();
  // The window's own status line starts empty when it is shown: the guide
  // line the load wrote goes there again.
  if (!loadFailed_) Guide();
  if (!mReadError.empty())
    ComDialogs::ShowMessage(SelfRef(), mReadError, platform::MB_OK, state_.caption);
}

// Esc gives up a pending row copy and does nothing else: typed into a cell it
// must not cost the user the edits of the pattern. The keyboard leaves the
// window by Tab to Cancel or OK and Enter.
void IchiForm::EscChk(int key) {
  // EscChk returns true only when it gave up a pending copy. Only then are the menu entries
  // brought up to date.
  if (menu_.EscChk(key)) SyncMenu();
}

void IchiForm::SyncMenu() {
  state_.menuEnabled = menu_.EnabledItems();
  Changed();
}

void IchiForm::FormKeyDown(int key) {
  EscChk(key);
}

// After a Yes, every row goes back to a blank entered row. Run-on is off and open, workpiece and
// force are checked, and the ramp cells open unless the acceleration mode keeps them computed and
// locked. Working values are zeroed and states set to entered.
void IchiForm::ClearClick() {
  if (loadFailed_) return;
  if (!ConfirmClearTable(SelfRef())) return;
  PosPatternWork& w = Work();
  const bool accel = AccelModeOn();
  for (int k = 0; k < kPosRows; ++k) {
    const std::size_t i = U(k);
    SetCheck(PosBox::Chang, k, 0);
    grid_.SetBoxEnabled(PosBox::Chang, k, true);
    grid_.SetCellText(PosCol::Dstan, k, "");
    for (PosCol col : {PosCol::Posi, PosCol::Send}) {
      grid_.SetCellText(col, k, "");
      grid_.SetCellBack(col, k, kColorEntered);
      grid_.SetCellEnabled(col, k, true);
    }
    for (PosCol col : {PosCol::Up, PosCol::Down, PosCol::Dwell}) grid_.SetCellText(col, k, "");
    SetCheck(PosBox::Mass, k, 1);
    SetCheck(PosBox::Repu, k, 1);
    // In the acceleration mode, Up and Down keep their computed lock; only their texts are
    // emptied.
    if (!accel) {
      for (PosCol col : {PosCol::Up, PosCol::Down}) {
        grid_.SetCellBack(col, k, kColorEntered);
        grid_.SetCellEnabled(col, k, true);
      }
    }
    w.gPosRowFlag[i] = 0;
    w.gPosDist[i] = w.gPosTime[i] = w.gPosSpeed[i] = 0;
    w.gPosAccTime[i] = w.gPosDecTime[i] = w.gPosDwell[i] = 0;
    w.gPosTimeColor[i] = w.gPosSpeedColor[i] = w.gPosAccColor[i] = w.gPosDecColor[i] =
        kColorEntered;
    w.gPosMassFlag[i] = w.gPosRepuFlag[i] = 1;
  }
  ClearGraphSteps();
}

// Without a settling time this shows error 149 and asks for the response list to take focus; the
// window collects the request through TakeFocusRequest.
void IchiForm::CalcClick() {
  if (loadFailed_) return;
  if (!SettleTimeAvailable()) {
    // Without a gain there is no settling time to solve with.
    ShowError(149);
    focus_ = IchiFocus::RespList;
    return;
  }
  PosSolver solver(grid_, *this);
  solver.Calculate();
  // A pattern that solved is shown at once, as the graph button shows it.
  if (Work().gPosCalcDone == 1 && grid_.GraphButtonEnabled()) GraphClick();
}

// --- speed unit, graph unit, graph button ------------------------------------------

void IchiForm::SpeedUnitChangedByUser(int index) {
  // A fault in the switch is trapped, and the window is still told of the new selection.
  try {
    state_.speedIndex = index;
    SpeedUnitClick(index);
  } catch (const rt::RuntimeFault&) {
    Trap();
  }
  Changed();
}

// Converts the working distances and speeds from code O to code N and rewrites their cells.
// Choosing the code already in use does nothing.
void IchiForm::SpeedUnitClick(int N) {
  PosPatternWork& w = Work();
  const int O = w.gPosSpeedUnit;
  if (N == O) return;
  const MechRecord* rec = Rec();
  if (!rec) return;
  const int16_t kind = QTNMAIN::gMechKind;
  const SpeedSwitchContext ctx{kind, rec->UnitSystem, grid_.Limits().lengthPerBigUnit};
  const auto o = static_cast<int16_t>(O);
  const auto n = static_cast<int16_t>(N);

  // The distance caption follows the unit: code 4 has its own caption, and otherwise unit systems
  // 0 and 2 have theirs. Unit system 1 leaves the caption as it was.
  if (N == 4)
    state_.lblICHI[8] = app::Text(1267);
  else if (rec->UnitSystem == 0)
    state_.lblICHI[8] = app::Text(1240);
  else if (rec->UnitSystem == 2)
    state_.lblICHI[8] = app::Text(1465);
  Changed();

  // Whether the switch changed a row beyond its unit: the rounding of the
  // texts shown, which are the working values from now on.
  bool changed = false;
  // Codes 0 and 4 have one magnitude: between them only the inch step
  // converts; otherwise the table converts too and its step shows the speed,
  // so that it is rounded once.
  const bool tableConverts = !((O == 4 && N == 0) || (O == 0 && N == 4));
  if (ctx.OwnUnitCrossesInch()) {
    for (int k = 0; k < kPosRows; ++k) {
      const std::size_t i = U(k);
      w.gPosDist[i] = OwnUnitInchStep(w.gPosDist[i], o, n, ctx);
      w.gPosSpeed[i] = OwnUnitInchStep(w.gPosSpeed[i], o, n, ctx);
      // A zero distance is left alone, so blank and stop rows stay as they are.
      if (w.gPosDist[i] != 0) {
        const SwitchedCell dist = PosSwitchedCell(w.gPosDist[i]);
        grid_.SetCellText(PosCol::Dstan, k, dist.text);
        w.gPosDist[i] = dist.shown;
        changed = changed || dist.changed;
      }
      // An empty speed cell stays empty: a "0.000" would fail every check.
      if (tableConverts || w.gPosSpeed[i] == 0) continue;
      const SwitchedCell speed = PosSwitchedCell(w.gPosSpeed[i]);
      grid_.SetCellText(PosCol::Send, k, speed.text);
      w.gPosSpeed[i] = speed.shown;
      changed = changed || speed.changed;
    }
  }
  // From 4 to 0 only the range is checked. CellLostFocus tests each speed and stops at the first
  // refusal.
  if (O == 4 && N == 0) {
    // The same magnitude: only the check of the smaller range.
    for (int k = 0; k < kPosRows; ++k) {
      CellLostFocus(PosCol::Send, k, false);
      if (mErrSend) break;
    }
  } else if (tableConverts) {
    for (int k = 0; k < kPosRows; ++k) {
      const std::size_t i = U(k);
      if (w.gPosSpeed[i] == 0) continue;
      const SwitchedCell speed =
          PosSwitchedCell(ConvertSpeedCode(w.gPosSpeed[i], o, n, ctx.lengthPerBigUnit));
      grid_.SetCellText(PosCol::Send, k, speed.text);
      w.gPosSpeed[i] = speed.shown;
      changed = changed || speed.changed;
    }
  }
  // The new code goes into the working pattern, the state and the grid only after all values have
  // converted.
  w.gPosSpeedUnit = n;
  state_.speedIndex = N;
  grid_.SetSpeedListIndex(n);
  Changed();

  // Every speed is checked against the range of the new code. The first refusal keeps its cell
  // focused through Fail, clears the graph and stops.
  for (int k = 0; k < kPosRows; ++k) {
    if (!SendSpdChk(k, N)) {
      ClearGraphSteps();
      return;
    }
  }
  // A pattern whose speeds the rounding moved is no longer the one solved.
  if (changed) ClearGraphSteps();
}

void IchiForm::GraphUnitChangedByUser(int index) {
  // The list takes a choice only while a graph is shown.
  if (!grid_.GraphUnitListEnabled()) return;
  state_.graphIndex = index;
  GraphUnitClick(index);
  Changed();
}

// A call made while GraphClick is drawing only clears the flag and returns, so the unit selected
// there causes no second drawing.
void IchiForm::GraphUnitClick(int N) {
  try {
    if (mGraphDrawing != 0) {
      mGraphDrawing = 0;
      return;
    }
    PosPatternWork& w = Work();
    const int O = w.gPosGraphUnit;
    if (N == O) return;
    const MechRecord* rec = Rec();
    if (!rec) rt::Raise(rt::kSubscriptOutOfRange);
    const int16_t kind = QTNMAIN::gMechKind;
    const SpeedSwitchContext ctx{kind, rec->UnitSystem, grid_.Limits().lengthPerBigUnit};
    const auto o = static_cast<int16_t>(O);
    const auto n = static_cast<int16_t>(N);
    auto& speeds = QTNMAIN::gGraphSpeed;
    // Each graph speed takes the inch step. The table conversion follows only for kinds other than
    // 4 and only on rows that have a distance.
    for (int k = 0; k < kPosRows; ++k) {
      const std::size_t i = U(k);
      speeds[i] = OwnUnitInchStep(speeds[i], o, n, ctx);
      if (kind != 4 && w.gPosDist[i] != 0)
        speeds[i] = ConvertSpeedCode(speeds[i], o, n, ctx.lengthPerBigUnit);
    }
    w.gPosGraphUnit = n;
    // The table follows the graph's unit.
    if (state_.speedIndex != N) {
      state_.speedIndex = N;
      SpeedUnitClick(N);
    }
    // The graph is marked hidden while it redraws and shown afterwards.
    grid_.RequestClearGraph();
    grid_.SetGraphShown(0);
    DrawGraphNow();
    grid_.SetGraphShown(1);
  } catch (const rt::RuntimeFault&) {
    Trap();
  }
}

void IchiForm::DrawGraphNow() {
  GRAPH::DrawPositioningGraph(graph_, GRAPH::Mode::Screen, 0, 0);
  if (window_) window_->GraphChanged();
}

// Copies the working speeds into gGraphSpeed (zeroed first), draws the graph, and then brings the
// graph's unit into line with the table's speed unit.
void IchiForm::GraphClick() {
  try {
    mGraphDrawing = 1;
    grid_.RequestClearGraph();
    QTNMAIN::gGraphSpeed.fill(0);
    grid_.SetGraphShown(0);
    for (int k = 0; k < kPosRows; ++k) QTNMAIN::gGraphSpeed[U(k)] = Work().gPosSpeed[U(k)];
    DrawGraphNow();
    grid_.SetGraphShown(1);
    const int index = state_.speedIndex;
    if (state_.graphIndex != index) {
      // Selecting the item runs the list's Click, which only ends the drawing
      // flag here.
      state_.graphIndex = index;
      GraphUnitClick(index);
    }
    Work().gPosGraphUnit = static_cast<int16_t>(index);
    grid_.SetGraphUnitListEnabled(true);
    mGraphDrawing = 0;
  } catch (const rt::RuntimeFault&) {
    Trap();
  }
  Changed();
}

// --- OK, Cancel, close box --------------------------------------------------------

MechRecord IchiForm::StoredRecord(const MechRecord& old) const {
  MechRecord r = old;
  const PosUnitContext units{QTNMAIN::gMechKind, old.UnitSystem, Work().gPosSpeedUnit};
  const auto chosen = static_cast<int16_t>(state_.speedIndex);
  const PosUnitContext oldUnits{QTNMAIN::gMechKind, old.UnitSystem, old.PosSpeedUnit};
  for (int k = 0; k < kPosRows; ++k) {
    const std::size_t i = U(k);
    auto cell = [&](PosCol col) { return rt::Trim(grid_.CellText(col, k)); };
    r.PosRunOn[i] = grid_.Box(PosBox::Chang, k).value;
    // A converted cell that still shows what the record gave keeps the
    // record's text: converting it back would only add rounding.
    const std::string dist = cell(PosCol::Dstan);
    // The stored distance text is kept only while inches are shown, the inch rows are unchanged
    // and the cell still shows what the record gave.
    if (units.InchShown() && units.InchRows() == oldUnits.InchRows() &&
        dist == rt::Trim(RecordDistanceToShown(old.PosDist[i], oldUnits).text))
      r.PosDist[i] = old.PosDist[i];
    else
      r.PosDist[i] = ShownDistanceToRecord(dist, Work().gPosDist[i], units);
    const std::string speed = cell(PosCol::Send);
    // Likewise, the stored speed text is kept only while inches are shown, the chosen unit is the
    // stored one and the text is unchanged.
    if (units.InchShown() && chosen == old.PosSpeedUnit &&
        speed == rt::Trim(RecordSpeedToShown(old.PosSpeed[i], oldUnits).text))
      r.PosSpeed[i] = old.PosSpeed[i];
    else
      r.PosSpeed[i] = ShownSpeedToRecord(speed, Work().gPosSpeed[i], units, chosen);
    r.PosTime[i] = cell(PosCol::Posi);
    r.PosAccTime[i] = cell(PosCol::Up);
    r.PosDecTime[i] = cell(PosCol::Down);
    r.PosDwell[i] = cell(PosCol::Dwell);
    auto colour = [&](PosCol col) { return std::to_string(grid_.Cell(col, k).backColour); };
    r.PosTimeColor[i] = colour(PosCol::Posi);
    r.PosSpeedColor[i] = colour(PosCol::Send);
    r.PosAccColor[i] = colour(PosCol::Up);
    r.PosDecColor[i] = colour(PosCol::Down);
    r.PosMass[i] = grid_.Box(PosBox::Mass, k).value;
    r.PosThrust[i] = grid_.Box(PosBox::Repu, k).value;
  }
  r.RespLevel = static_cast<int16_t>(state_.respIndex);
  r.UserSettleTime = static_cast<float>(NumberOrZero(state_.lblts));
  r.PosSpeedUnit = chosen;
  // The graph's unit is stored only while a graph is shown, and otherwise the speed unit is
  // stored. With the graph hidden, graphIndex 2 and speedIndex 1, the record gets 1.
  r.PosGraphUnit =
      static_cast<int16_t>(grid_.GraphShown() == 1 ? state_.graphIndex : state_.speedIndex);
  r.PosPatternDone = Work().gPosCalcDone;
  r.PosAccelSolved = Work().gPosAccelSolved;
  return r;
}

// The old texts are trimmed because StoredRecord trims the new ones. States compare through
// ComparableState, so 0 and the entered colour match. PosGraphUnit and PosAccelSolved are not
// compared.
bool IchiForm::Differs(const MechRecord& old, const MechRecord& now) const {
  for (std::size_t i = 0; i < static_cast<std::size_t>(kPosRows); ++i) {
    if (old.PosRunOn[i] != now.PosRunOn[i] || old.PosMass[i] != now.PosMass[i] ||
        old.PosThrust[i] != now.PosThrust[i])
      return true;
    for (auto field : {&MechRecord::PosDist, &MechRecord::PosTime, &MechRecord::PosSpeed,
                       &MechRecord::PosAccTime, &MechRecord::PosDecTime, &MechRecord::PosDwell})
      if (rt::Trim((old.*field)[i]) != (now.*field)[i]) return true;
    for (auto field : {&MechRecord::PosTimeColor, &MechRecord::PosSpeedColor,
                       &MechRecord::PosAccColor, &MechRecord::PosDecColor})
      if (ComparableState((old.*field)[i]) != ComparableState((now.*field)[i])) return true;
  }
  if (old.RespLevel != now.RespLevel || old.PosSpeedUnit != now.PosSpeedUnit ||
      old.PosPatternDone != now.PosPatternDone)
    return true;
  // The settling time counts only where it is the user's own.
  return now.RespLevel == 3 && old.UserSettleTime != now.UserSettleTime;
}

void IchiForm::OkClick() {
  if (loadFailed_) return;
  MechRecord* rec = Rec();
  if (!rec) return;
  // A cell still holding a refused entry must not reach the record: a text
  // that no calculation can read, or a value that its cell refused.
  for (int k = 0; k < kPosRows; ++k) {
    for (int c = 0; c < kPosCols; ++c) {
      const auto col = static_cast<PosCol>(c);
      const auto r16 = static_cast<int16_t>(k);
      const std::string t = rt::Trim(grid_.CellText(col, k));
      if (t.empty()) continue;
      double v = 0;
      int16_t error = 0;
      if (!rt::ParseLocaleNumber(t, v)) {
        error = 2;
      } else if (HeldToRange(grid_, col, r16, AccelModeOn())) {
        const CellRange range =
            PosCellRange(col, grid_.Limits(), state_.speedIndex, ValueOf(PosCol::Dstan, r16));
        if (!range.Holds(v)) error = range.error;
      }
      if (error != 0) {
        ShowError(error);
        grid_.RequestFocus(FocusTarget::Cell(col, k));
        grid_.SetErrFocusLock(1);
        ErrFlag(col) = true;
        return;
      }
    }
  }
  // The record is built, the ramps worked out and the change tested before anything is written. A
  // fault before the assignment leaves both the record and the working ramps untouched.
  try {
    const MechRecord now = StoredRecord(*rec);
    // The ramps of the acceleration mode, worked out before anything is kept.
    PosPatternWork& w = Work();
    std::array<double, 11> acc = w.gPosAccTime;
    std::array<double, 11> dec = w.gPosDecTime;
    // In the acceleration mode, every row with a distance gets equal acceleration and deceleration
    // times from its speed per second and the acceleration. Rows with zero distance keep theirs.
    if (AccelModeOn()) {
      const PosUnitContext units{QTNMAIN::gMechKind, rec->UnitSystem, w.gPosSpeedUnit};
      for (int k = 0; k < kPosRows; ++k) {
        const std::size_t i = U(k);
        if (w.gPosDist[i] == 0) continue;
        const double perSecond =
            OkSpeedPerSecond(w.gPosSpeed[i], now.PosSpeedUnit, grid_.Limits().lengthPerBigUnit);
        acc[i] = dec[i] = RampTimeAtAcceleration(perSecond, Acceleration(), units);
      }
    }
    // A changed record marks the results for update and resets gFormulaStep.
    if (Differs(*rec, now)) {
      resultUpdate_ = true;
      MSIZCAL::gFormulaStep = 0;
    }
    *rec = now;
    w.gPosAccTime = acc;
    w.gPosDecTime = dec;
    // Kind 4 always graphs in unit 4.
    QTNMAIN::gGraphSpeedUnit = QTNMAIN::gMechKind == 4 ? 4 : now.PosGraphUnit;
  } catch (const rt::RuntimeFault&) {
    Trap();
    return;
  }
  Close(true);
}

// Stores nothing, but still clears gUserSettleTime and unloads the window like OK.
void IchiForm::CancelClick() {
  Close(true);
}

// The close box only marks the editor as unloaded. It does not clear gUserSettleTime or unload the
// window.
void IchiForm::CloseBox() {
  unloaded_ = true;
}

void IchiForm::Close(bool resetUserSettle) {
  platform::Ui().SetBusyCursor(false);
  if (resetUserSettle) QTNMAIN::gUserSettleTime = 0;
  unloaded_ = true;
  if (window_) window_->Unload();
}

// --- cells --------------------------------------------------------------------------

void IchiForm::CellTextEdited(PosCol col, int row, const std::string& text) {
  if (text == grid_.CellText(col, row)) return;
  // However the text changed, it is an edit: a paste by the middle button or
  // a drop comes without a key, so the edit steps run here as for the right
  // click, the edit without a character (a zero distance gives its row back
  // first). After a key they have run already and change nothing more.
  CellMouseDown(col, row, kRightButton);
  // The text is set after the edit steps, because on a distance cell those steps may first give a
  // stop row back.
  grid_.SetCellText(col, row, text);
}

// Refused when the load failed, the cell is locked, or the text is not one line within the cell's
// typing limit.
bool IchiForm::CellTakesDrop(PosCol col, int row, const std::string& text) const {
  if (loadFailed_ || !grid_.Cell(col, row).enabled) return false;
  return app::DroppedEntry(text, TypingLength(col)).has_value();
}

bool IchiForm::CellDrop(PosCol col, int row, const std::string& text) {
  if (!CellTakesDrop(col, row, text)) return false;
  CellTextEdited(col, row, *app::DroppedEntry(text, TypingLength(col)));
  return true;
}

// mCurRow is remembered so that Enter in the response list can return to this row's distance cell.
// The text is trimmed for editing.
void IchiForm::CellGotFocus(PosCol col, int row) {
  mCurRow = static_cast<int16_t>(row);
  grid_.SetCellText(col, row, rt::Trim(grid_.CellText(col, row)));
  grid_.SetCellMaxLength(col, row, TypingLength(col));
}

void IchiForm::CellKeyDown(PosCol col, int row, int key) {
  // Typing into a stop row's distance first gives the row back, so the new distance has live cells
  // to go with.
  if (col == PosCol::Dstan && rt::Trim(grid_.CellText(col, row)) == ZeroText()) GiveRowBack(row);
  EscChk(key);
  // Delete is an edit: the cell goes back to the entered state, the guide line returns and the
  // error focus lock is released.
  if (key != kKeyDelete) return;
  EditSteps();
  grid_.SetCellBack(col, row, kColorEntered);
  if (IsSolvable(col)) StateOf(col, static_cast<int16_t>(row)) = kColorEntered;
  Guide();
  grid_.SetErrFocusLock(0);
}

void IchiForm::CellKeyPress(PosCol col, int row, int& ch) {
  try {
    EditSteps();
    if (col == PosCol::Posi) grid_.SetErrFocusLock(0);
    // Enter is swallowed (ch set to 0) and moves the focus on. Any other character marks a
    // solvable cell as entered.
    if (ch == kKeyEnter) {
      ch = 0;
      EnterMove(col, row);
      return;
    }
    if (IsSolvable(col)) {
      grid_.SetCellBack(col, row, kColorEntered);
      StateOf(col, static_cast<int16_t>(row)) = kColorEntered;
    }
  } catch (const rt::RuntimeFault&) {
    Trap();
  }
}

void IchiForm::EnterMove(PosCol col, int row) {
  // The modulo wraps the last row to the first.
  const int next = (row + 1) % kPosRows;
  const bool runOn = grid_.Box(PosBox::Chang, row).value != 0;
  // A focus move to a cell that cannot take it is the fault of the event.
  auto focus = [&](PosCol c, int r) {
    if (!grid_.Cell(c, r).enabled) rt::Raise(rt::kInvalidProcedureCall);
    grid_.RequestFocus(FocusTarget::Cell(c, r));
  };
  auto unlock = [&] { grid_.SetErrFocusLock(0); };
  switch (col) {
    case PosCol::Dstan:
      Guide();
      focus(PosCol::Posi, row);
      unlock();
      break;
    case PosCol::Posi:
      focus(PosCol::Send, row);
      Guide();
      break;
    case PosCol::Send:
      Guide();
      unlock();
      // In the acceleration mode the ramps are skipped: a run-on row moves to the next row's
      // distance, and other rows move to the dwell.
      if (AccelModeOn())
        runOn ? focus(PosCol::Dstan, next) : focus(PosCol::Dwell, row);
      else
        focus(PosCol::Up, row);
      break;
    case PosCol::Up:
      Guide();
      unlock();
      // A run-on row has no deceleration or dwell, so Enter goes on to the next row.
      runOn ? focus(PosCol::Dstan, next) : focus(PosCol::Down, row);
      break;
    case PosCol::Down:
      focus(PosCol::Dwell, row);
      unlock();
      Guide();
      break;
    case PosCol::Dwell:
      Guide();
      unlock();
      focus(PosCol::Dstan, next);
      break;
  }
}

void IchiForm::CellMouseDown(PosCol col, int row, int button) {
  // Only the right button counts. On a distance cell the key-down path runs too, and then an empty
  // character runs the edit steps.
  if (button != kRightButton) return;
  if (col == PosCol::Dstan) CellKeyDown(col, row, button);
  int ch = 0;
  CellKeyPress(col, row, ch);
}

void IchiForm::Fail(PosCol col, int row, int16_t n) {
  ShowError(n);
  // Focus moves to the refused cell only if the focus is not already locked on another refusal.
  if (grid_.ErrFocusLock() != 1) grid_.RequestFocus(FocusTarget::Cell(col, row));
  grid_.SetErrFocusLock(1);
  ErrFlag(col) = true;
}

// The value kept is the one shown. For example, 1.23456 with "##0.000" formats to "1.235", which
// reads back as 1.235 and formats again, so the cell and the working value agree.
void IchiForm::Accept(PosCol col, int row, double v, const char* pattern, int width) {
  std::string t = rt::Format(v, pattern);
  const double shown = rt::ToNumber(rt::Trim(t));
  t = rt::Format(shown, pattern);
  QTNMAIN::RightAlign(static_cast<int16_t>(width), t);
  grid_.SetCellText(col, row, t);
  ValueOf(col, static_cast<int16_t>(row)) = shown;
  if (col == PosCol::Dwell) grid_.SetCellBack(col, row, kColorEntered);
  // A refusal that this value corrects clears the status line before the flag drops.
  if (ErrFlag(col)) RefusalMended();
  grid_.SetErrFocusLock(0);
  ErrFlag(col) = false;
}

void IchiForm::CellLostFocus(PosCol col, int row, bool toCancel) {
  // Leaving toward Cancel skips the check, so Cancel stays reachable while a cell holds a refused
  // entry.
  if (toCancel) return;
  try {
    if (col == PosCol::Send) {
      SendSpdChk(row, state_.speedIndex);
      return;
    }
    const auto r16 = static_cast<int16_t>(row);
    const std::string text = rt::Trim(grid_.CellText(col, row));
    // An empty cell sets the value to 0 and is not checked.
    if (text.empty()) {
      ValueOf(col, r16) = 0;
      return;
    }
    double v = 0;
    if (!rt::ParseLocaleNumber(text, v)) return Fail(col, row, 2);
    const CellRange range =
        PosCellRange(col, grid_.Limits(), state_.speedIndex, ValueOf(PosCol::Dstan, r16));
    switch (col) {
      case PosCol::Dstan: {
        // A zero distance turns a live row into a stop row. If the row is already a stop row (its
        // time cell is not used), zero is range-checked like any other value.
        if (v != 0 || grid_.Cell(PosCol::Posi, row).backColour == kColorNotUsed) {
          if (!range.Holds(v)) return Fail(col, row, range.error);
          Accept(col, row, v, "####0.000", 11);
          grid_.SetCellBack(col, row, kColorEntered);
          // In kind 10, a distance makes the row carry a workpiece again, so its box reopens.
          if (QTNMAIN::gMechKind == 10) grid_.SetBoxEnabled(PosBox::Mass, row, true);
        } else {
          Accept(col, row, 0, "####0.000", 11);
          grid_.SetCellBack(col, row, kColorEntered);
          Guide();
          MakeStopRow(row);
        }
        break;
      }
      case PosCol::Posi:
      case PosCol::Up:
      case PosCol::Down:
      case PosCol::Dwell:
        if (!range.Holds(v)) return Fail(col, row, range.error);
        Accept(col, row, v, "##0.000", 7);
        break;
      case PosCol::Send:
        break;
    }
  } catch (const rt::RuntimeFault&) {
    Trap();
  }
}

// Checks against the given code, which during a unit switch is the new code before it has been
// stored. An empty cell sets the speed to 0 and passes.
bool IchiForm::SendSpdChk(int row, int code) {
  const CellRange range = PosCellRange(PosCol::Send, grid_.Limits(), code,
                                       ValueOf(PosCol::Dstan, static_cast<int16_t>(row)));
  const std::string text = rt::Trim(grid_.CellText(PosCol::Send, row));
  if (text.empty()) {
    Work().gPosSpeed[U(row)] = 0;
    return true;
  }
  double v = 0;
  if (!rt::ParseLocaleNumber(text, v)) {
    Fail(PosCol::Send, row, 2);
    return false;
  }
  if (!range.Holds(v)) {
    Fail(PosCol::Send, row, range.error);
    return false;
  }
  Accept(PosCol::Send, row, v, "####0.000", 7);
  return true;
}

// Empties and locks the solvable cells as not used and turns run-on off. In kind 10 the workpiece
// box goes too.
void IchiForm::MakeStopRow(int row) {
  PosPatternWork& w = Work();
  const std::size_t i = U(row);
  SetCheck(PosBox::Chang, row, 0);
  w.gPosRowFlag[i] = 0;
  grid_.SetBoxEnabled(PosBox::Chang, row, false);
  for (PosCol col : kSolvable) {
    grid_.SetCellText(col, row, "");
    ValueOf(col, static_cast<int16_t>(row)) = 0;
    grid_.SetCellBack(col, row, kColorNotUsed);
    grid_.SetCellEnabled(col, row, false);
  }
  if (QTNMAIN::gMechKind == 10) {
    SetCheck(PosBox::Mass, row, 0);
    w.gPosMassFlag[i] = 0;
    grid_.SetBoxEnabled(PosBox::Mass, row, false);
  }
}

// Undoes MakeStopRow's locks: cells marked not used return to entered (the ramps computed in the
// acceleration mode) and reopen. Texts stay empty, and the kind-10 workpiece box reopens only when
// a distance is accepted.
void IchiForm::GiveRowBack(int row) {
  grid_.SetBoxEnabled(PosBox::Chang, row, true);
  for (PosCol col : {PosCol::Posi, PosCol::Send}) {
    if (grid_.Cell(col, row).backColour == kColorNotUsed)
      grid_.SetCellBack(col, row, kColorEntered);
    grid_.SetCellEnabled(col, row, true);
  }
  const bool accel = AccelModeOn();
  for (PosCol col : {PosCol::Up, PosCol::Down}) {
    if (grid_.Cell(col, row).backColour == kColorNotUsed)
      grid_.SetCellBack(col, row, accel ? kColorComputed : kColorEntered);
    grid_.SetCellEnabled(col, row, !accel);
  }
}

// On a row with a distance, the values the solver computed are cleared back to entered so that the
// next solve works them out again. A run-on row also loses its deceleration. Rows with zero
// distance are left alone.
void IchiForm::DataChk(int16_t row) {
  PosPatternWork& w = Work();
  if (rt::At(w.gPosDist, row) == 0) return;
  for (PosCol col : kSolvable) {
    if (StateOf(col, row) != kColorComputed) continue;
    ValueOf(col, row) = 0;
    grid_.SetCellText(col, row, "");
    StateOf(col, row) = kColorEntered;
    grid_.SetCellBack(col, row, kColorEntered);
  }
  if (grid_.Box(PosBox::Chang, row).value != 0) {
    rt::At(w.gPosDecTime, row) = 0;
    grid_.SetCellText(PosCol::Down, row, "");
  }
}

// --- row boxes ----------------------------------------------------------------------

void IchiForm::BoxChangedByUser(PosBox box, int row, int16_t value) {
  // Going through SetCheck runs the handler only on a real change.
  SetCheck(box, row, value);
}

void IchiForm::BoxGotFocus(PosBox, int row) {
  mCurRow = static_cast<int16_t>(row);
}

void IchiForm::BoxKeyDown(PosBox, int, int key) {
  EscChk(key);
}

void IchiForm::RunOnClick(int k) {
  PosPatternWork& w = Work();
  Guide();
  auto on = [&](int r) { return grid_.Box(PosBox::Chang, r).value != 0; };
  // Row 9 may not run on (120), and no three rows in a row may run on (119). For example, with
  // rows 3 and 4 on, checking row 5 finds on(4) and on(3) and is refused.
  int16_t refusal = 0;
  if (k == 9)
    refusal = 120;
  else if (k <= 7 && on(k + 1) && on(k + 2))
    refusal = 119;
  else if (k >= 2 && on(k - 1) && on(k - 2))
    refusal = 119;
  else if (k >= 1 && k <= 8 && on(k - 1) && on(k + 1))
    refusal = 119;
  if (refusal != 0) {
    ShowError(refusal);
    SetCheck(PosBox::Chang, k, 0);
    grid_.RequestBeep();
    return;
  }
  const bool accel = AccelModeOn();
  // Turning run-on on needs an empty dwell and, outside the acceleration mode, an empty
  // deceleration; otherwise the box is unchecked with error 148. In the acceleration mode the
  // computed deceleration is emptied.
  if (on(k)) {
    if (!rt::Trim(grid_.CellText(PosCol::Dwell, k)).empty() ||
        (!rt::Trim(grid_.CellText(PosCol::Down, k)).empty() && !accel)) {
      SetCheck(PosBox::Chang, k, 0);
      ShowError(148);
      return;
    }
    for (PosCol col : {PosCol::Down, PosCol::Dwell}) {
      grid_.SetCellBack(col, k, kColorNotUsed);
      grid_.SetCellEnabled(col, k, false);
    }
    if (accel) grid_.SetCellText(PosCol::Down, k, "");
    w.gPosRowFlag[U(k)] = 1;
  } else {
    grid_.SetCellBack(PosCol::Down, k, accel ? kColorComputed : kColorEntered);
    grid_.SetCellEnabled(PosCol::Down, k, !accel);
    grid_.SetCellBack(PosCol::Dwell, k, kColorEntered);
    grid_.SetCellEnabled(PosCol::Dwell, k, true);
    w.gPosRowFlag[U(k)] = 0;
  }
  ClearGraphSteps();
}

void IchiForm::FlagClick(PosBox box, int k) {
  Guide();
  const int16_t v = grid_.Box(box, k).value;
  (box == PosBox::Mass ? Work().gPosMassFlag : Work().gPosRepuFlag)[U(k)] = v;
  ClearGraphSteps();
}

// --- response level -----------------------------------------------------------------

void IchiForm::SelectResp(int index) {
  if (state_.respIndex == index) return;
  state_.respIndex = index;
  Changed();
  RespClick();
}

void IchiForm::RespChangedByUser(int index) {
  state_.respIndex = index;
  RespClick();
}

void IchiForm::RespClick() {
  PosPatternWork& w = Work();
  const int L = state_.respIndex;
  // Nothing happens before the first activation, so the selection made during the load does not
  // start a solve.
  if (mFirstActivate) return;
  // The same level with the dialog state at -1 only resets the state. The same level otherwise
  // stops, except at level 3, where the user's own time is asked for again.
  if (L == w.gRespLevel && QTNMAIN::gSettleDlgState == -1) {
    QTNMAIN::gSettleDlgState = 0;
    return;
  }
  if (L == w.gRespLevel && L != 3) return;
  Guide();
  w.gRespLevel = static_cast<int16_t>(L);
  platform::Ui().SetBusyCursor(true);
  if (window_) window_->ShowPaternForm();
  Guide();
  // Otherwise the level reverts to the kind's gRespSelect entry. SelectResp then re-enters
  // RespClick, which finds the same level with state -1, resets the state and returns.
  if (QTNMAIN::gSettleDlgState != -1) {
    CalcClick();
    grid_.RequestClearGraph();
    grid_.SetGraphShown(0);
    grid_.SetGraphButtonEnabled(false);
    grid_.SetGraphUnitListEnabled(false);
  } else {
    w.gRespLevel = rt::At(QTNMAIN::gRespSelect, QTNMAIN::gMechKind);
    SelectResp(w.gRespLevel);
    QTNMAIN::gSettleDlgState = 0;
  }
  Changed();
}

void IchiForm::RespKeyDown(int key) {
  EscChk(key);
}

// Enter is swallowed and the focus returns to the distance cell of the row last focused, if that
// cell is open.
void IchiForm::RespKeyPress(int& ch) {
  if (ch != kKeyEnter) return;
  ch = 0;
  if (grid_.Cell(PosCol::Dstan, mCurRow).enabled)
    grid_.RequestFocus(FocusTarget::Cell(PosCol::Dstan, mCurRow));
}

void IchiForm::SetSettleLabel(const std::string& text) {
  state_.lblts = text;
  Changed();
}

}  // namespace editors

namespace editors {

// --- row menu ------------------------------------------------------------------------

void IchiForm::RowNumberClick(int row) {
  // Out-of-range rows are ignored. The menu gets one callback that pops itself up and one that
  // reports changes.
  if (row < 0 || row >= kPosRows) return;
  menu_.Open(
      row,
      [this] {
        if (window_) window_->PopupRowMenu();
      },
      [this] { Changed(); });
}

void IchiForm::LineCopyClick() {
  menu_.Copy();
  SyncMenu();
}

// Reads the box rather than gPosRowFlag, so a command sees the run-on state the grid shows.
bool IchiForm::RunsOn(int row) const {
  return grid_.Box(PosBox::Chang, row).value != 0;
}

// A stop row as its distance cell shows it; an empty cell is none.
bool IchiForm::IsStopRow(int row) const {
  return rt::Trim(grid_.CellText(PosCol::Dstan, row)) == ZeroText();
}

// A row that holds any value or text: moving or emptying it changes the
// pattern that was solved.
bool IchiForm::RowInUse(int row) const {
  const PosPatternWork& w = Work();
  const std::size_t i = U(row);
  if (w.gPosDist[i] != 0 || w.gPosTime[i] != 0 || w.gPosSpeed[i] != 0 || w.gPosAccTime[i] != 0 ||
      w.gPosDecTime[i] != 0 || w.gPosDwell[i] != 0 || RunsOn(row))
    return true;
  for (int c = 0; c < kPosCols; ++c)
    if (!rt::Trim(grid_.CellText(static_cast<PosCol>(c), row)).empty()) return true;
  return false;
}

bool IchiForm::AnyRowInUse(int from, int to) const {
  for (int r = from; r <= to; ++r)
    if (RowInUse(r)) return true;
  return false;
}

// A focusBoxRow of -1, or a locked box, moves no focus.
void IchiForm::RefuseRowCommand(int16_t n, int focusBoxRow) {
  ShowError(n);
  if (focusBoxRow >= 0 && grid_.Box(PosBox::Chang, focusBoxRow).enabled)
    grid_.RequestFocus(FocusTarget::Box(PosBox::Chang, focusBoxRow));
  grid_.RequestBeep();
}

// The controls a stop row locks. The ramp cells stay computed and locked in
// the acceleration mode, a run-on row keeps its deceleration locked, and in
// kind 10 a stop row carries no workpiece either.
void IchiForm::SetLockedSet(int row, bool enabled) {
  const bool accel = AccelModeOn();
  grid_.SetBoxEnabled(PosBox::Chang, row, enabled);
  grid_.SetCellEnabled(PosCol::Posi, row, enabled);
  grid_.SetCellEnabled(PosCol::Send, row, enabled);
  if (!enabled || !accel) {
    grid_.SetCellEnabled(PosCol::Up, row, enabled);
    grid_.SetCellEnabled(PosCol::Down, row, enabled && !RunsOn(row));
  }
  if (QTNMAIN::gMechKind == 10) grid_.SetBoxEnabled(PosBox::Mass, row, enabled);
}

// Row s over row t: the working fields, the texts with the states of the
// solvable cells, and the workpiece and force boxes (the run-on box is left to
// the caller, which sets it last).
void IchiForm::CopyRowOver(int s, int t) {
  PosPatternWork& w = Work();
  const std::size_t si = U(s), ti = U(t);
  w.gPosRowFlag[ti] = w.gPosRowFlag[si];
  w.gPosDist[ti] = w.gPosDist[si];
  w.gPosTime[ti] = w.gPosTime[si];
  w.gPosTimeColor[ti] = w.gPosTimeColor[si];
  w.gPosSpeed[ti] = w.gPosSpeed[si];
  w.gPosSpeedColor[ti] = w.gPosSpeedColor[si];
  w.gPosAccTime[ti] = w.gPosAccTime[si];
  w.gPosAccColor[ti] = w.gPosAccColor[si];
  w.gPosDecTime[ti] = w.gPosDecTime[si];
  w.gPosDecColor[ti] = w.gPosDecColor[si];
  w.gPosDwell[ti] = w.gPosDwell[si];
  w.gPosMassFlag[ti] = w.gPosMassFlag[si];
  w.gPosRepuFlag[ti] = w.gPosRepuFlag[si];

  grid_.SetCellText(PosCol::Dstan, t, grid_.CellText(PosCol::Dstan, s));
  for (PosCol col : kSolvable) {
    grid_.SetCellText(col, t, grid_.CellText(col, s));
    grid_.SetCellBack(col, t, grid_.Cell(col, s).backColour);
  }
  grid_.SetCellText(PosCol::Dwell, t, grid_.CellText(PosCol::Dwell, s));
  SetCheck(PosBox::Mass, t, grid_.Box(PosBox::Mass, s).value);
  SetCheck(PosBox::Repu, t, grid_.Box(PosBox::Repu, s).value);
}

// The source's run-on is cleared before the target's is set, so RunOnClick's three-in-a-row test
// at the target does not count the source.
void IchiForm::MoveRow(int s, int t) {
  CopyRowOver(s, t);
  const int16_t runOn = grid_.Box(PosBox::Chang, s).value;
  SetCheck(PosBox::Chang, s, 0);
  SetCheck(PosBox::Chang, t, runOn);
}

// Unlike Clear, an emptied row has its workpiece and force flags at 0. The ramps take the computed
// state in the acceleration mode and the entered state otherwise.
void IchiForm::EmptyRow(int e) {
  PosPatternWork& w = Work();
  const std::size_t i = U(e);
  w.gPosRowFlag[i] = w.gPosMassFlag[i] = w.gPosRepuFlag[i] = 0;
  w.gPosDist[i] = w.gPosTime[i] = w.gPosSpeed[i] = 0;
  w.gPosAccTime[i] = w.gPosDecTime[i] = w.gPosDwell[i] = 0;
  w.gPosTimeColor[i] = w.gPosSpeedColor[i] = kColorEntered;

  SetCheck(PosBox::Chang, e, 0);
  for (int c = 0; c < kPosCols; ++c) {
    const auto col = static_cast<PosCol>(c);
    grid_.SetCellText(col, e, "");
    if (col == PosCol::Posi || col == PosCol::Send) grid_.SetCellBack(col, e, kColorEntered);
  }
  SetCheck(PosBox::Mass, e, 0);
  SetCheck(PosBox::Repu, e, 0);

  const int32_t ramp = AccelModeOn() ? kColorComputed : kColorEntered;
  w.gPosAccColor[i] = w.gPosDecColor[i] = ramp;
  grid_.SetCellBack(PosCol::Up, e, ramp);
  grid_.SetCellBack(PosCol::Down, e, ramp);
  // An empty row is no stop row: a stop row deleted from the last place would
  // otherwise leave its cells locked for good.
  SetLockedSet(e, true);
}

void IchiForm::LineDelClick() {
  if (loadFailed_) return;
  const int m = menu_.MenuRow();
  // Refused when removing row m would bring run-on rows together into three. For example, with
  // rows 1, 2 and 4 on, deleting row 3 would make rows 1 to 3 run on.
  const bool threeRunOn = (m >= 2 && m <= 8 && RunsOn(m - 2) && RunsOn(m - 1) && RunsOn(m + 1)) ||
                          (m >= 1 && m <= 7 && RunsOn(m - 1) && RunsOn(m + 1) && RunsOn(m + 2));
  if (threeRunOn) return RefuseRowCommand(119, m);
  // Where a run-on row feeds into m or out of it, the neighbours' computed values are cleared,
  // since they were solved against the row being removed.
  if (m > 0 && m < 9 && RunsOn(m - 1)) {
    DataChk(static_cast<int16_t>(m - 1));
    DataChk(static_cast<int16_t>(m + 1));
    EditSteps();
  }
  if (m < 9 && RunsOn(m)) {
    DataChk(static_cast<int16_t>(m + 1));
    EditSteps();
  }
  // The rows left behind are another pattern, which the solver has not seen
  // (it may not even pass its check): the solved mark goes as for an edit.
  if (AnyRowInUse(m, 9)) EditSteps();
  // Rows m+1 to 9 move up one at a time. A stop row carries its locks with it, and a live row that
  // lands on a locked place is opened. Row 9 is emptied last.
  for (int t = m; t <= 8; ++t) {
    MoveRow(t + 1, t);
    if (IsStopRow(t + 1)) {
      SetLockedSet(t + 1, true);
      SetLockedSet(t, false);
    }
    if (!IsStopRow(t) && !grid_.Cell(PosCol::Posi, t).enabled) SetLockedSet(t, true);
  }
  EmptyRow(9);
  Changed();
}

void IchiForm::LineInsertClick() {
  if (loadFailed_) return;
  const int m = menu_.MenuRow();
  const PosPatternWork& w = Work();
  // Insertion pushes row 9 out, so it is refused when row 9 holds anything (177) or row 8 runs on
  // (120), because row 8 would become the last row.
  const bool lastInUse = IsStopRow(9) || w.gPosDist[9] != 0 || w.gPosTime[9] != 0 ||
                         w.gPosSpeed[9] != 0 || w.gPosAccTime[9] != 0 || w.gPosDecTime[9] != 0 ||
                         w.gPosDwell[9] != 0;
  if (lastInUse) return RefuseRowCommand(177, -1);
  if (RunsOn(8)) return RefuseRowCommand(120, 8);
  if (m > 0 && RunsOn(m - 1)) {
    DataChk(static_cast<int16_t>(m - 1));
    DataChk(static_cast<int16_t>(m));
    EditSteps();
  }
  if (AnyRowInUse(m, 8)) EditSteps();
  // Rows move down from the bottom, so each row is moved before it is overwritten. Row m is then
  // emptied.
  for (int t = 9; t >= m + 1; --t) {
    MoveRow(t - 1, t);
    if (IsStopRow(t - 1)) {
      SetLockedSet(t - 1, true);
      SetLockedSet(t, false);
    }
  }
  EmptyRow(m);
  Changed();
}

void IchiForm::LinePasteClick() {
  if (loadFailed_) return;
  const int m = menu_.MenuRow();
  const int k = menu_.CopyRow();
  // A run-on row may not be pasted where it would make three run-on rows in a row (119) or onto
  // row 9 (120).
  if (RunsOn(k)) {
    if ((m > 1 && RunsOn(m - 2) && RunsOn(m - 1)) || (m < 8 && RunsOn(m + 1) && RunsOn(m + 2)) ||
        (m > 0 && m < 8 && RunsOn(m - 1) && RunsOn(m + 1)))
      return RefuseRowCommand(119, m);
    if (m == 9) return RefuseRowCommand(120, m);
  }
  CopyRowOver(k, m);

  // Computed values around the target, and around the source's run-on links, are cleared so that
  // the next solve recomputes them.
  if (m > 0 && RunsOn(m - 1)) {
    DataChk(static_cast<int16_t>(m - 1));
    DataChk(static_cast<int16_t>(m));
    EditSteps();
  }
  if (m < 9 && RunsOn(m)) {
    DataChk(static_cast<int16_t>(m));
    DataChk(static_cast<int16_t>(m + 1));
    EditSteps();
  }
  if (k > 0 && RunsOn(k - 1)) {
    DataChk(static_cast<int16_t>(m));
    EditSteps();
  }
  if (k < 9 && RunsOn(k)) {
    DataChk(static_cast<int16_t>(m));
    EditSteps();
  }
  // The run-on box is set last, once the locks match the pasted distance, and the solved mark is
  // cleared directly.
  SetLockedSet(m, !IsStopRow(m));
  SetCheck(PosBox::Chang, m, grid_.Box(PosBox::Chang, k).value);
  Work().gPosCalcDone = 0;
  Changed();
}

}  // namespace editors
