// The speed-pattern editor's window rules: load, cells, row boxes, the table
// check and the segment split, Clear, OK and Cancel. The grid holds what the
// window shows of the segments; gSpdPattern holds the same segments as numbers.
#include "ui/pattern/speed_form.h"
#include "ui/pattern/speed_form_detail.h"

#include "app/dropped_entry.h"
#include "calc/load/calc_inputs.h"
#include "calc/load/speed_split.h"
#include "calc/state/calc_context.h"
#include "calc/state/pattern_state.h"
#include "data/mech_record.h"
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
#include "ui/pattern/pos_pattern_data.h"

namespace editors {

namespace {

using rt::U;
using speed_detail::Work;
using speed_detail::ZeroText;

constexpr double kTimeMin = 0.001;
constexpr double kTimeMax = 9999.999;
constexpr int16_t kOwnUnitCode = 8;  // limit code of the kind's own unit (error 215 + 8)

std::string Aligned(std::string text, int width) {
  QTNMAIN::RightAlign(static_cast<int16_t>(width), text);
  return text;
}

bool Empty(const std::string& text) {
  return rt::Trim(text).empty();
}

// A text's value in the user's locale; false when it is not a number.
bool ValueOf(const std::string& text, double& v) {
  return rt::ParseLocaleNumber(rt::Trim(text), v);
}

double NumberOrZero(const std::string& text) {
  double v = 0;
  return ValueOf(text, v) ? v : 0;
}

// A value with three decimals as the cells show it: formatted, read back
// and formatted again, so the text and the value agree.
std::string ThreeDecimals(double v, const char* pattern) {
  const std::string once = rt::Format(v, pattern);
  return rt::Format(rt::ToNumber(rt::Trim(once)), pattern);
}

// The language texts of the speed-unit items: the kind's own unit alone for
// kind 4; else the four metric units (inch units in the inch system), and
// for kind 10 its own unit as the fifth. A gravitational record keeps its
// speeds metric, so it is offered the metric units.
std::vector<int32_t> SpeedItems(int16_t kind, int16_t system) {
  if (kind == 4) return {1451};
  std::vector<int32_t> items;
  for (int32_t c = 0; c < 4; ++c) items.push_back((system == 2 ? 1466 : 1446) + c);
  if (kind == 10) items.push_back(1451);
  return items;
}

int32_t UnitCaptionText(int16_t kind, int16_t system, int position) {
  if (kind == 4) return 1451;
  if (system != 2) return 1446 + position;
  if (kind == 10 && position == 4) return 1451;
  return 1466 + position;
}

bool MassShown(int16_t kind) {
  return !(kind == 3 || kind == 8 || kind == 9);
}

bool RepuShown(int16_t kind) {
  return kind == 0 || kind == 1 || kind == 2 || kind == 6 || kind == 10 || kind == 11;
}

// The note under the table names the flag columns this table shows, by the
// heads they carry; the speed pattern has no run-on column.
std::string FlagNote(int16_t kind) {
  if (kind == 10) return app::Text(1479);
  if (!MassShown(kind)) return "";
  return app::Text(RepuShown(kind) ? 1477 : 1478);
}

}  // namespace

SpeedForm::SpeedForm() : graph_(GRAPH::HostKind::SpeedEditor) {
  grid_.SetGraphClearer([this] {
    GRAPH::ClearGraph(graph_);
    if (window_) window_->GraphChanged();
  });
}

MechRecord* SpeedForm::Rec() const {
  return QTNMAIN::CurrentRecord();
}

void SpeedForm::Changed() {
  if (window_) window_->FormChanged();
}

void SpeedForm::Guide() {
  GuideMesSet(EditorForm::Speed);
}

void SpeedForm::ShowError(int16_t n) {
  grid_.ShowError(n);
}

// The trap of the editor's events.
void SpeedForm::Trap() {
  ShowSolverFault(SelfRef());
}

// Typing or deleting: the graph and the check no longer hold.
void SpeedForm::EditSteps() {
  GraphReset();
  Work().gSpdCheckDone = 0;
}

std::string SpeedForm::UnitCaption(int position) const {
  const MechRecord* rec = Rec();
  const int16_t system = rec ? rec->UnitSystem : 0;
  return "[" + app::Text(UnitCaptionText(QTNMAIN::gMechKind, system, position)) + "]";
}

void SpeedForm::FocusRule(SpdCol col, int row, int16_t n) {
  ShowError(n);
  if (grid_.ErrFocusLock() != 1) grid_.RequestFocus(col, row);
  grid_.SetErrFocusLock(1);
  ErrFlag(col) = true;
}

bool& SpeedForm::ErrFlag(SpdCol col) {
  return col == SpdCol::End ? mErrEnd : mErrTime;
}

// A refusal the user has put right: the guide line takes its place, and where
// there is none (no motor chosen) the status bar is emptied rather than left
// showing the refusal.
void SpeedForm::RefusalMended() {
  if (GuideLineText(EditorForm::Speed).empty())
    grid_.ShowStatus("", rt::kSysButtonFace);
  else
    Guide();
}

// A value the cell took: a refusal of its column no longer holds.
void SpeedForm::Taken(SpdCol col) {
  if (ErrFlag(col)) RefusalMended();
  ErrFlag(col) = false;
  grid_.SetErrFocusLock(0);
}

// --- load ---------------------------------------------------------------------

void SpeedForm::Load() {
  mGraphDrawing = 0;
  mFirstActivate = true;
  mReadError.clear();
  mErrEnd = mErrTime = false;
  resultUpdate_ = false;
  loadFailed_ = false;
  unloaded_ = false;
  QTNMAIN::gSettleDlgState = 0;
  try {
    LoadSteps();
  } catch (const rt::RuntimeFault&) {
    // What was read so far must not reach the record: only Cancel is left.
    loadFailed_ = true;
    for (int r = 0; r < kSpdRows; ++r) {
      for (SpdCol c : {SpdCol::End, SpdCol::Time}) grid_.SetCellEnabled(c, r, false);
      for (SpdBox b : {SpdBox::Mass, SpdBox::Repu}) grid_.SetBoxEnabled(b, r, false);
    }
    state_.clearEnabled = state_.graphEnabled = state_.okEnabled = false;
    state_.speedListEnabled = false;
    state_.menuEnabled = {false, false, false, false};
    grid_.SetGraphUnitListEnabled(false);
    ShowLoadFault(SelfRef());
  }
  Changed();
}

void SpeedForm::LoadSteps() {
  SpdPatternWork& w = Work();
  MechRecord* rec = Rec();
  if (!rec) rt::Raise(rt::kSubscriptOutOfRange);
  const int16_t kind = QTNMAIN::gMechKind;
  const int16_t system = rec->UnitSystem;
  MSIZCAL::LoadCalcInputs();

  state_.caption = app::Text(1431);
  state_.lblSPEED = {};
  for (int i = 0; i <= 6; ++i) state_.lblSPEED[U(i)] = app::Text(1432 + i);
  state_.lblSPEED[10] = app::Text(1252);
  state_.lblSPEED[11] = app::Text(1440);
  state_.lblSPEED[12] = app::Text(1441);
  state_.lblSmCmt = FlagNote(kind);
  state_.unitItems.clear();
  state_.speedIndex = state_.graphIndex = -1;
  for (int32_t n : SpeedItems(kind, system)) state_.unitItems.push_back(app::Text(n));
  if (kind == 10) {
    state_.lblSPEED[5] = app::Text(1455);
    state_.lblSPEED[6] = app::Text(1456);
  }
  state_.clear = {1255, "60104", "60106"};
  state_.graph = {1257, "60035", "60037"};
  state_.ok = {1258, "60038", ""};
  state_.cancel = {1259, "60029", ""};
  Changed();

  // The lists select the stored entries; a stored entry that a list does not
  // hold is a fault of the record.
  auto select = [&](int16_t stored) {
    if (stored < 0 || U(stored) >= state_.unitItems.size()) rt::Raise(rt::kSubscriptOutOfRange);
    return static_cast<int>(stored);
  };
  grid_.SetGraphUnitListEnabled(false);
  w.gSpdSpeedUnit = rec->SpdSpeedUnit;
  state_.speedIndex = select(rec->SpdSpeedUnit);
  state_.graphIndex = select(rec->SpdGraphUnit);
  w.gSpdGraphUnit = rec->SpdGraphUnit;
  for (int i = 0; i < 4; ++i) state_.menuCaptions[U(i)] = app::Text(1461 + i);
  Changed();

  for (int k = 0; k < kSpdRows; ++k) TransferRow(k);
  loadedUnit_ = rec->SpdSpeedUnit;

  state_.lblINISP = UnitCaption(state_.speedIndex);
  const PosEditorLimits limits = LimitsFor(system);
  mSpeedMax = limits.speedMax;
  mLengthPerBigUnit = limits.lengthPerBigUnit;
  grid_.SetIniText(0, ZeroText());
  if (rec->OutPowerMode == 1)
    FileReadAuto(EditorForm::Speed, mReadError);
  else
    FileReadVolu(EditorForm::Speed, mReadError);
  QTNMAIN::gGraphDivCount = 5;
  menu_.Reset();
  state_.menuEnabled = menu_.EnabledItems();
  grid_.RequestClearGraph();
  grid_.SetErrFocusLock(0);
  Guide();
}

void SpeedForm::TransferRow(int k) {
  SpdPatternWork& w = Work();
  const MechRecord& rec = *Rec();
  const int16_t kind = QTNMAIN::gMechKind;
  const std::size_t i = U(k);
  const bool inch = rec.UnitSystem == 2 && kind != 4;
  std::string n = std::to_string(k + 1);
  QTNMAIN::RightAlign(2, n);
  state_.rowNumbers[i] = n;

  // A speed of the record as shown: an inch record shows the metric text in
  // inches or feet with three decimals; the working value is not rounded.
  auto shown = [&](const std::string& stored, double& value) {
    std::string t = FileCtrls::ToLocalDecimal(rt::Trim(stored));
    double v = 0;
    const bool number = ValueOf(t, v);
    value = number ? QTNMAIN::SpeedRecordValue(t, inch, rec.SpdSpeedUnit) : 0;
    if (number && inch) t = rt::Format(QTNMAIN::Round3(value), "#####0.000");
    return Aligned(t, 11);
  };
  grid_.SetIniText(k, shown(rec.SpdStart[i], w.gSpdStart[i]));
  grid_.SetCellText(SpdCol::End, k, shown(rec.SpdEnd[i], w.gSpdEnd[i]));
  grid_.SetCellMaxLength(SpdCol::End, k, 13);
  loadedIni_[i] = rt::Trim(grid_.IniText(k));
  loadedEnd_[i] = rt::Trim(grid_.CellText(SpdCol::End, k));
  const std::string time = FileCtrls::ToLocalDecimal(rt::Trim(rec.SpdTime[i]));
  grid_.SetCellText(SpdCol::Time, k, Aligned(time, 7));
  grid_.SetCellMaxLength(SpdCol::Time, k, 8);
  w.gSpdTime[i] = NumberOrZero(time);

  const bool massShown = MassShown(kind);
  const bool repuShown = RepuShown(kind);
  state_.massColumnVisible = massShown;
  state_.repuColumnVisible = repuShown;
  grid_.SetBoxVisible(SpdBox::Mass, k, massShown);
  grid_.SetBoxVisible(SpdBox::Repu, k, repuShown);
  const int16_t mass = rec.SpdMass[i] != 0 ? 1 : 0;
  const int16_t repu = rec.SpdThrust[i] != 0 ? 1 : 0;
  if (massShown) {
    SetCheck(SpdBox::Mass, k, mass);
    w.gSpdMassFlag[i] = mass;
    if (kind == 10 && w.gSpdStart[i] == 0 && w.gSpdEnd[i] == 0) {
      // A standstill segment never carries the workpiece.
      SetCheck(SpdBox::Mass, k, 0);
      w.gSpdMassFlag[i] = 0;
      grid_.SetBoxEnabled(SpdBox::Mass, k, false);
    }
  } else {
    // A hidden box keeps the stored flag without its Click, so that OK
    // stores what the record held.
    grid_.SetBoxValue(SpdBox::Mass, k, mass);
  }
  if (repuShown) {
    SetCheck(SpdBox::Repu, k, repu);
    w.gSpdRepuFlag[i] = repu;
  } else {
    grid_.SetBoxValue(SpdBox::Repu, k, repu);
  }
  w.gSpdCheckDone = rec.SpdPatternDone;
}

// Setting a box from the program acts as the user's click, when it changes.
void SpeedForm::SetCheck(SpdBox box, int row, int16_t value) {
  if (grid_.Box(box, row).value == value) return;
  grid_.SetBoxValue(box, row, value);
  if (box == SpdBox::Mass)
    MassClick(row);
  else
    Work().gSpdRepuFlag[U(row)] = value;
}

// --- first activation, keys, buttons --------------------------------------------

void SpeedForm::Activate() {
  if (!mFirstActivate) return;
  mFirstActivate = false;
  if (window_) window_->PlaceOverOwner();
  const bool checked = !loadFailed_ && Work().gSpdCheckDone == 1;
  grid_.SetGraphUnitListEnabled(checked);
  if (checked) GraphClick();
  // A stored mark whose table no longer passes the check draws nothing: the
  // graph's unit cannot be chosen without a graph.
  if (Work().gSpdCheckDone != 1) grid_.SetGraphUnitListEnabled(false);
  // The window's own status line starts empty when it is shown: the guide
  // line the load wrote goes there again.
  if (!loadFailed_) Guide();
  if (!mReadError.empty())
    ComDialogs::ShowMessage(SelfRef(), mReadError, platform::MB_OK, state_.caption);
}

// Esc gives up a pending row copy and does nothing else: typed into a cell it
// must not cost the user the edits of the pattern. The keyboard leaves the
// window by Tab to Cancel or OK and Enter.
void SpeedForm::EscChk(int key) {
  if (loadFailed_) return;
  if (menu_.EscChk(key)) SyncMenu();
}

void SpeedForm::SyncMenu() {
  state_.menuEnabled = menu_.EnabledItems();
  Changed();
}

void SpeedForm::FormKeyDown(int key) {
  EscChk(key);
}

void SpeedForm::ClearClick() {
  if (loadFailed_) return;
  if (!ConfirmClearTable(SelfRef())) return;
  SpdPatternWork& w = Work();
  for (int k = 0; k < kSpdRows; ++k) {
    const std::size_t i = U(k);
    grid_.SetIniText(k, "");
    grid_.SetCellText(SpdCol::End, k, "");
    grid_.SetCellText(SpdCol::Time, k, "");
    SetCheck(SpdBox::Mass, k, 1);
    SetCheck(SpdBox::Repu, k, 1);
    w.gSpdStart[i] = w.gSpdEnd[i] = w.gSpdTime[i] = 0;
    w.gSpdMassFlag[i] = w.gSpdRepuFlag[i] = 1;
    grid_.SetBoxEnabled(SpdBox::Mass, k, true);
  }
  grid_.SetIniText(0, ZeroText());
  w.gSpdCheckDone = 0;
  GraphReset();
}

// --- OK, Cancel, close box --------------------------------------------------------

MechRecord SpeedForm::StoredRecord(const MechRecord& old) const {
  MechRecord r = old;
  const SpdPatternWork& w = Work();
  const int16_t kind = QTNMAIN::gMechKind;
  const PosUnitContext units{kind, old.UnitSystem, w.gSpdSpeedUnit};
  // A list position the list does not hold would make the record
  // unreadable at its next opening.
  for (int index : {state_.speedIndex, state_.graphIndex})
    if (index < 0 || U(index) >= state_.unitItems.size()) rt::Raise(rt::kSubscriptOutOfRange);
  const auto chosen = static_cast<int16_t>(state_.speedIndex);
  for (int k = 0; k < kSpdRows; ++k) {
    const std::size_t i = U(k);
    const std::string ini = rt::Trim(grid_.IniText(k));
    const std::string end = rt::Trim(grid_.CellText(SpdCol::End, k));
    // Every speed shown in inches is stored metric, with or without an end
    // speed in its row. A speed still showing what the load showed keeps its
    // stored text: converting the rounded inch value back would move it.
    auto stored = [&](const std::string& shown, const std::string& loaded,
                      const std::string& oldText, double value) {
      if (units.InchShown() && chosen == loadedUnit_ && !shown.empty() && shown == loaded)
        return rt::Trim(oldText);
      return ShownSpeedToRecord(shown, value, units, chosen);
    };
    r.SpdStart[i] = stored(ini, loadedIni_[i], old.SpdStart[i], w.gSpdStart[i]);
    r.SpdEnd[i] = stored(end, loadedEnd_[i], old.SpdEnd[i], w.gSpdEnd[i]);
    r.SpdTime[i] = rt::Trim(grid_.CellText(SpdCol::Time, k));
    r.SpdMass[i] = grid_.Box(SpdBox::Mass, k).value;
    r.SpdThrust[i] = grid_.Box(SpdBox::Repu, k).value;
  }
  r.SpdSpeedUnit = chosen;
  r.SpdGraphUnit = static_cast<int16_t>(state_.graphIndex);
  r.SpdPatternDone = w.gSpdCheckDone;
  return r;
}

bool SpeedForm::Differs(const MechRecord& old, const MechRecord& now) const {
  for (std::size_t i = 0; i < U(kSpdRows); ++i) {
    if (old.SpdMass[i] != now.SpdMass[i] || old.SpdThrust[i] != now.SpdThrust[i]) return true;
    for (auto field : {&MechRecord::SpdStart, &MechRecord::SpdEnd, &MechRecord::SpdTime})
      if (rt::Trim((old.*field)[i]) != (now.*field)[i]) return true;
  }
  // The unit of the stored texts and the checked mark are part of the
  // pattern; the graph's unit is not.
  return old.SpdSpeedUnit != now.SpdSpeedUnit || old.SpdPatternDone != now.SpdPatternDone;
}

void SpeedForm::OkClick() {
  if (loadFailed_) return;
  MechRecord* rec = Rec();
  if (!rec) return;
  try {
    int16_t EFlg = 0;
    DataChk(EFlg);
    if (EFlg == 1 && ComDialogs::ShowMessage(SelfRef(), QTNMAIN::GetMsgText(479),
                                             platform::MB_OKCANCEL | platform::MB_ICONQUESTION,
                                             QTNMAIN::GetMsgText(480)) != platform::IDOK)
      return;
    // Everything is worked out first and kept in one step, so a fault on the
    // way leaves the record and the split as they were.
    const MechRecord now = StoredRecord(*rec);
    const bool differs = Differs(*rec, now);
    SpdPatternWork split = Work();
    SplitInto(split);
    if (differs) {
      resultUpdate_ = true;
      MSIZCAL::gFormulaStep = 0;
    }
    *rec = now;
    Work() = split;
    QTNMAIN::gGraphSpeedUnit = QTNMAIN::gMechKind == 4 ? 4 : now.SpdGraphUnit;
  } catch (const rt::RuntimeFault&) {
    Trap();
    return;
  }
  Close();
}

void SpeedForm::CancelClick() {
  Close();
}

void SpeedForm::CloseBox() {
  unloaded_ = true;
}

void SpeedForm::Close() {
  platform::Ui().SetBusyCursor(false);
  unloaded_ = true;
  if (window_) window_->Unload();
}

// --- the table check and the split ------------------------------------------------

void SpeedForm::DataChk(int16_t& EFlg) {
  EFlg = 0;
  const int16_t kind = QTNMAIN::gMechKind;
  const std::string Z = ZeroText();
  int16_t massFlag = 0;
  double limit = 0;
  int16_t code = 0;
  auto L = [&](int i) { return rt::Trim(grid_.IniText(i)); };
  auto E = [&](int i) { return rt::Trim(grid_.CellText(SpdCol::End, i)); };
  auto T = [&](int i) { return rt::Trim(grid_.CellText(SpdCol::Time, i)); };
  auto M = [&](int i) { return grid_.Box(SpdBox::Mass, i).value; };
  auto R = [&](int i) { return grid_.Box(SpdBox::Repu, i).value; };
  // Steps that point at a cell first and then name the error, and those
  // that name the error first; each ends with the beep.
  auto focusThenError = [&](SpdCol col, int row, int16_t n) {
    grid_.RequestFocus(col, row);
    ShowError(n);
    grid_.RequestBeep();
    EFlg = 1;
  };
  auto errorThenFocus = [&](SpdCol col, int row, int16_t n) {
    ShowError(n);
    grid_.RequestFocus(col, row);
    grid_.RequestBeep();
    EFlg = 1;
  };

  for (int i = 0; i < kSpdRows && EFlg == 0; ++i) {
    if (i > 0 && L(i) == Z && E(i).empty() && T(i).empty()) grid_.SetIniText(i, "");
    if (E(i).empty() && (!T(i).empty() || !L(i).empty())) {
      focusThenError(SpdCol::End, i, 158);
      break;
    }
    if (T(i).empty() && !E(i).empty()) {
      focusThenError(SpdCol::Time, i, 159);
      break;
    }
    if (i == 9 && !E(9).empty() && E(9) != Z) {
      focusThenError(SpdCol::End, 9, 157);
      break;
    }
    const bool emptyRow = L(i).empty() && E(i).empty() && T(i).empty() && M(i) == 0 && R(i) == 0;
    if (emptyRow && i < 9) {
      for (int j = i + 1; j < kSpdRows; ++j) {
        if (!L(j).empty() || !E(j).empty() || !T(j).empty()) {
          focusThenError(SpdCol::End, j - 1, 123);
          break;
        }
      }
      if (EFlg == 1) break;
    }
    if (!emptyRow && i < 9 && !L(i + 1).empty() && L(i + 1) != E(i)) {
      focusThenError(SpdCol::End, i, 160);
      break;
    }
    MaxSpdGet(limit, code);
    double v = 0;
    if (!E(i).empty()) {
      if (!ValueOf(E(i), v)) {
        errorThenFocus(SpdCol::End, i, 2);
        break;
      }
      if (v < -limit || v > limit) {
        errorThenFocus(SpdCol::End, i, static_cast<int16_t>(215 + code));
        break;
      }
    }
    if (!T(i).empty()) {
      if (!ValueOf(T(i), v)) {
        errorThenFocus(SpdCol::Time, i, 2);
        break;
      }
      if (v < kTimeMin || v > kTimeMax) {
        errorThenFocus(SpdCol::Time, i, 154);
        break;
      }
    }
    const bool moving = !L(i).empty() && !E(i).empty();
    if (kind == 10 && moving && NumberOrZero(L(i)) == 0 && NumberOrZero(E(i)) == 0 && M(i) == 1) {
      errorThenFocus(SpdCol::End, i, 226);
      break;
    }
    if (kind == 11 && moving && M(i) != 0) massFlag = 1;
  }

  if (EFlg == 0 && kind == 11 && massFlag == 0) {
    ShowError(228);
    EFlg = 1;
  }
  if (EFlg == 0 && E(9).empty()) {
    for (int n = 8; n >= 0; --n) {
      if (E(n).empty()) continue;
      if (NumberOrZero(E(n)) != 0) {
        // The focus passes through the last end speed, whose cell check
        // runs again on the way and carries its text into the next row.
        grid_.RequestFocus(SpdCol::End, n);
        CellGotFocus(SpdCol::End, n);
        CellLostFocus(SpdCol::End, n, false);
        grid_.RequestFocus(SpdCol::End, n + 1);
        CellGotFocus(SpdCol::End, n + 1);
        ShowError(158);
        grid_.RequestBeep();
        EFlg = 1;
      }
      break;
    }
  }
  if (EFlg == 0) {
    Work().gSpdCheckDone = 1;
    Guide();
    QTNMAIN::gPatternTime = 0;
  } else {
    Work().gSpdCheckDone = 0;
  }
}

void SpeedForm::SplitInto(SpdPatternWork& w) const {
  for (int k = 0; k < kSpdRows; ++k) {
    const std::size_t i = U(k);
    QTNMAIN::SpeedSegmentSplit s;
    if (!Empty(grid_.IniText(k)))
      s = QTNMAIN::SplitSpeedSegment(w.gSpdStart[i], w.gSpdEnd[i], w.gSpdTime[i]);
    w.gSpdRiseText[i] = s.rise;
    w.gSpdFallText[i] = s.fall;
    w.gSpdAccTimeText[i] = s.acc;
    w.gSpdDecTimeText[i] = s.dec;
    w.gSpdConstTimeText[i] = s.cons;
  }
}

void SpeedForm::GraDatSet() {
  SplitInto(Work());
}

void SpeedForm::MaxSpdGet(double& limit, int16_t& code) const {
  if (QTNMAIN::gMechKind == 4 || state_.speedIndex == 4) {
    limit = kOwnUnitSpeedMax;
    code = kOwnUnitCode;
  } else if (state_.speedIndex >= 0 && state_.speedIndex < 4) {
    limit = mSpeedMax[U(state_.speedIndex)];
    code = static_cast<int16_t>(state_.speedIndex);
  }
}

// --- cells --------------------------------------------------------------------------

void SpeedForm::CellTextEdited(SpdCol col, int row, const std::string& text) {
  if (text == grid_.CellText(col, row)) return;
  // However the text changed (a key, the middle button's paste, a drop), the
  // steps of a typed character run: the graph goes and the table is no
  // longer checked. After a key they have run already.
  EditSteps();
  grid_.SetCellText(col, row, text);
}

int SpeedForm::TypingLength(SpdCol col) const {
  if (col == SpdCol::Time) return 8;
  if (QTNMAIN::gMechKind == 4) return 12;
  static constexpr int kWidths[] = {11, 9, 8, 6, 12};
  if (state_.speedIndex >= 0 && state_.speedIndex <= 4) return kWidths[U(state_.speedIndex)];
  return -1;
}

std::optional<std::string> SpeedForm::DropEntry(SpdCol col, int row,
                                                const std::string& text) const {
  if (loadFailed_ || !grid_.Cell(col, row).enabled) return std::nullopt;
  // Without a unit the cell takes what it takes now.
  const int width = TypingLength(col);
  return app::DroppedEntry(text, width >= 0 ? width : grid_.Cell(col, row).maxLength);
}

bool SpeedForm::CellTakesDrop(SpdCol col, int row, const std::string& text) const {
  return DropEntry(col, row, text).has_value();
}

bool SpeedForm::CellDrop(SpdCol col, int row, const std::string& text) {
  const std::optional<std::string> entry = DropEntry(col, row, text);
  if (!entry) return false;
  CellTextEdited(col, row, *entry);
  return true;
}

void SpeedForm::CellGotFocus(SpdCol col, int row) {
  grid_.SetCellText(col, row, rt::Trim(grid_.CellText(col, row)));
  const int width = TypingLength(col);
  const int length = width >= 0 ? width : grid_.Cell(col, row).selLength;
  grid_.SetCellSelection(col, row, 0, length);
  if (width >= 0) grid_.SetCellMaxLength(col, row, width);
}

void SpeedForm::CellKeyDown(SpdCol, int, int key) {
  if (key == kKeyDelete) {
    EditSteps();
    Guide();
    grid_.SetErrFocusLock(0);
  }
  EscChk(key);
}

void SpeedForm::CellKeyPress(SpdCol col, int row, int& ch) {
  try {
    EditSteps();
    if (ch != kKeyEnter) return;
    ch = 0;
    Guide();
    grid_.SetErrFocusLock(0);
    if (col == SpdCol::End)
      grid_.RequestFocus(SpdCol::Time, row);
    else
      grid_.RequestFocus(SpdCol::End, (row + 1) % kSpdRows);
  } catch (const rt::RuntimeFault&) {
    Trap();
  }
}

void SpeedForm::CellLostFocus(SpdCol col, int row, bool toCancel) {
  if (toCancel) return;
  try {
    if (col == SpdCol::End)
      EndSpeedLostFocus(row);
    else
      TimeLostFocus(row);
  } catch (const rt::RuntimeFault&) {
    Trap();
  }
}

void SpeedForm::EndSpeedLostFocus(int i) {
  SpdPatternWork& w = Work();
  for (int r = 0; r < kSpdRows; ++r) {
    grid_.SetCellSelection(SpdCol::End, r, grid_.Cell(SpdCol::End, r).selStart, 12);
    grid_.SetCellMaxLength(SpdCol::End, r, 12);
  }
  double limit = 0;
  int16_t code = 0;
  MaxSpdGet(limit, code);
  const std::string s = rt::Trim(grid_.CellText(SpdCol::End, i));
  if (s.empty()) {
    rt::At(w.gSpdEnd, i) = 0;
    if (i < 9) grid_.SetIniText(i + 1, "");
    return;
  }
  double v = 0;
  if (!ValueOf(s, v)) return FocusRule(SpdCol::End, i, 2);
  if (v < -limit || v > limit) return FocusRule(SpdCol::End, i, static_cast<int16_t>(215 + code));
  const std::string F = ThreeDecimals(v, "########0.000");

  if (Empty(grid_.IniText(i))) {
    double start = 0;
    if (i > 0) {
      const std::string above = rt::Trim(grid_.CellText(SpdCol::End, i - 1));
      if (!above.empty() && !ValueOf(above, start)) return FocusRule(SpdCol::End, i - 1, 2);
    }
    rt::At(w.gSpdStart, i) = start;
    grid_.SetIniText(i, Aligned(rt::Format(start, "########0.000"), 12));
  }
  if (Empty(grid_.CellText(SpdCol::End, i))) return;

  if (QTNMAIN::gMechKind == 10 && NumberOrZero(grid_.IniText(i)) == 0 && v == 0) {
    if (grid_.Box(SpdBox::Mass, i).value != 0) {
      ShowError(226);
      grid_.SetErrFocusLock(1);
      mErrEnd = true;
      return;
    }
    grid_.SetBoxEnabled(SpdBox::Mass, i, false);
  } else {
    grid_.SetBoxEnabled(SpdBox::Mass, i, true);
  }
  const std::string shown = Aligned(F, 12);
  grid_.SetCellText(SpdCol::End, i, shown);
  rt::At(w.gSpdEnd, i) = rt::ToNumber(rt::Trim(F));
  if (i < 9) {
    rt::At(w.gSpdStart, i + 1) = rt::At(w.gSpdEnd, i);
    grid_.SetIniText(i + 1, shown);
  }
  Taken(SpdCol::End);
}

void SpeedForm::TimeLostFocus(int i) {
  const std::string s = rt::Trim(grid_.CellText(SpdCol::Time, i));
  if (s.empty()) {
    rt::At(Work().gSpdTime, i) = 0;
    return;
  }
  double v = 0;
  if (!ValueOf(s, v)) return FocusRule(SpdCol::Time, i, 2);
  const std::string F = ThreeDecimals(v, "##0.000");
  const double shown = rt::ToNumber(rt::Trim(F));
  if (shown < kTimeMin || shown > kTimeMax) return FocusRule(SpdCol::Time, i, 154);
  grid_.SetCellText(SpdCol::Time, i, Aligned(F, 7));
  rt::At(Work().gSpdTime, i) = shown;
  Taken(SpdCol::Time);
}

// --- row boxes ----------------------------------------------------------------------

void SpeedForm::BoxChangedByUser(SpdBox box, int row, int16_t value) {
  if (loadFailed_) return;
  SetCheck(box, row, value);
}

void SpeedForm::BoxKeyDown(SpdBox, int, int key) {
  EscChk(key);
}

void SpeedForm::MassClick(int row) {
  Work().gSpdCheckDone = 0;
  if (QTNMAIN::gMechKind != 10 || grid_.Box(SpdBox::Mass, row).value == 0) return;
  const std::string ini = rt::Trim(grid_.IniText(row));
  const std::string end = rt::Trim(grid_.CellText(SpdCol::End, row));
  // Read with the user's decimal separator: "0,5" is no standstill.
  if (!ini.empty() && !end.empty() && NumberOrZero(ini) == 0 && NumberOrZero(end) == 0) {
    ShowError(226);
    grid_.SetErrFocusLock(1);
  }
}

}  // namespace editors
