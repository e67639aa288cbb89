#pragma once
// The speed-pattern editor's rules without a window: the current record of a
// kind with an empty speed pattern, a fake window that records unloads and
// graph requests, and helpers that act as a user does: focus a cell, type,
// leave it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "calc/load/load_env.h"
#include "calc/state/calc_context.h"
#include "calc/state/pattern_state.h"
#include "runtime/number_text.h"
#include "runtime/text.h"
#include "services/lang_texts.h"
#include "support/null_pattern_windows.h"
#include "ui/pattern/speed_form.h"

namespace testing_support {

class FakeSpeedWindow final : public NullSpeedWindow {
 public:
  void Unload() override { ++unloads; }
  void GraphChanged() override { ++graphChanges; }
  void PlaceOverOwner() override { ++placed; }
  // The row menu: what the user picks while it is open.
  void PopupRowMenu() override {
    if (pick) pick();
  }
  bool CancelHasFocus() override { return cancelFocus; }
  int unloads = 0;
  int graphChanges = 0;
  int placed = 0;
  std::function<void()> pick;
  bool cancelFocus = false;
};

class SpeedEnv : public LoadEnv {
 protected:
  using SpdCol = editors::SpdCol;
  using SpdBox = editors::SpdBox;

  void SetUp() override {
    LoadEnv::SetUp();
    Record(0, 0);
    form.SetWindow(&editorWindow);
  }

  // Makes `kind` current in `system` as a speed-pattern record with an empty
  // pattern in mm/min, no motor chosen.
  MechRecord& Record(int16_t kind, int16_t system) {
    MechRecord& r = Params(kind, system, {{8, "30"}, {4, "1"}});
    for (std::size_t k = 0; k < 11; ++k) {
      r.SpdStart[k] = r.SpdEnd[k] = r.SpdTime[k] = "";
      r.SpdMass[k] = r.SpdThrust[k] = 0;
    }
    r.PatternKind = 1;
    r.SpdSpeedUnit = 0;
    r.SpdGraphUnit = 0;
    r.SpdPatternDone = 0;
    r.OutPowerMode = 0;
    r.MotorCode = 0;
    return r;
  }
  MechRecord& Rec() { return *QTNMAIN::CurrentRecord(); }
  static SpdPatternWork& W() { return QTNMAIN::gSpdPattern; }

  // The load and first activation, as the launcher and the window do them.
  void Open() {
    form.Load();
    form.Activate();
    grid().ClearRequests();
  }

  editors::SpdGrid& grid() { return form.Grid(); }
  std::string Text(SpdCol c, int row) { return grid().CellText(c, row); }
  std::string Ini(int row) { return grid().IniText(row); }

  // The user puts the focus into a cell, types `text` (replacing what was
  // there) and, with Edit, moves the focus on.
  void Type(SpdCol c, int row, const std::string& text) {
    form.CellGotFocus(c, row);
    form.CellKeyDown(c, row, 'X');
    int ch = text.empty() ? 8 : text[0];
    form.CellKeyPress(c, row, ch);
    form.CellTextEdited(c, row, text);
  }
  void Edit(SpdCol c, int row, const std::string& text) {
    Type(c, row, text);
    form.CellLostFocus(c, row, false);
  }
  // A segment: its end speed and time, typed.
  void Segment(int row, const std::string& end, const std::string& time) {
    Edit(SpdCol::End, row, end);
    Edit(SpdCol::Time, row, time);
  }
  // Texts put straight into a row, as a row menu or a rejected entry can
  // leave them, without the cell checks.
  void Put(int row, const std::string& ini, const std::string& end, const std::string& time) {
    grid().SetIniText(row, ini);
    grid().SetCellText(SpdCol::End, row, end);
    grid().SetCellText(SpdCol::Time, row, time);
  }
  void Click(SpdBox b, int row, bool on) { form.BoxChangedByUser(b, row, on ? 1 : 0); }

  int16_t Check() {
    int16_t e = -1;
    form.DataChk(e);
    return e;
  }
  std::string LastStatus() const { return form.Grid().LastStatus(); }
  static std::string Err(int n) { return QTNMAIN::GetMsgText(static_cast<int16_t>(900 + n)); }
  int FocusRequests() const {
    int n = 0;
    for (const auto& r : form.Grid().Requests())
      if (r.kind == editors::SpdRequest::Kind::Focus) ++n;
    return n;
  }
  static std::string Zero() { return rt::Format(0, "0.000"); }

  FakeSpeedWindow editorWindow;
  editors::SpeedForm form;
};

}  // namespace testing_support
