#pragma once
// The positioning editor's rules without a window: the current record of kind
// 0 (SI, lead 30 mm, no motor chosen, so the speed bound is 1000 r/min x 30 mm),
// a fake window that records unloads and runs the settling-time dialog's
// rules when the editor opens it, and helpers that act as a user does:
// focus a cell, type, leave it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "calc/load/load_env.h"
#include "calc/state/calc_context.h"
#include "calc/state/pattern_state.h"
#include "data/catalog_globals.h"
#include "runtime/number_text.h"
#include "runtime/text.h"
#include "services/lang_texts.h"
#include "support/null_pattern_windows.h"
#include "ui/pattern/ichi_form.h"
#include "ui/pattern/patern_form.h"
#include "ui/pattern/pattern_editor_state.h"
#include "ui/pattern/pos_cells.h"

namespace testing_support {

class FakeIchiWindow final : public NullIchiWindow {
 public:
  void Unload() override { ++unloads; }
  void ShowPaternForm() override {
    ++dialogs;
    if (onPatern) onPatern();
  }
  void GraphChanged() override { ++graphChanges; }
  // The row menu: `onMenu` acts as the user does while it is open.
  void PopupRowMenu() override {
    ++menus;
    if (onMenu) onMenu();
  }
  int unloads = 0;
  int dialogs = 0;
  int graphChanges = 0;
  int menus = 0;
  std::function<void()> onPatern;
  std::function<void()> onMenu;
};

class IchiEnv : public LoadEnv {
 protected:
  using PosCol = editors::PosCol;
  using PosBox = editors::PosBox;

  void SetUp() override {
    LoadEnv::SetUp();
    Record(0, 0);
    QTNMAIN::gAmpSeries.Kp = {50, 50, 25};
    form.SetWindow(&editorWindow);
  }

  // Makes `kind` current in `system` with a travel of 30 mm per revolution
  // and an empty pattern in the entered state.
  MechRecord& Record(int16_t kind, int16_t system) {
    MechRecord& r = Params(kind, system, {{8, "30"}, {4, "1"}});
    for (std::size_t k = 0; k < 11; ++k) {
      r.PosDist[k] = r.PosTime[k] = r.PosSpeed[k] = "";
      r.PosAccTime[k] = r.PosDecTime[k] = r.PosDwell[k] = "";
      r.PosTimeColor[k] = r.PosSpeedColor[k] = r.PosAccColor[k] = r.PosDecColor[k] = "0";
      r.PosRunOn[k] = r.PosMass[k] = r.PosThrust[k] = 0;
    }
    r.RespLevel = 1;
    r.PosSpeedUnit = 1;
    r.PosGraphUnit = 1;
    r.PosPatternDone = 0;
    r.OutPowerMode = 0;
    r.MotorCode = 0;
    return r;
  }
  MechRecord& Rec() { return *QTNMAIN::CurrentRecord(); }

  // The load and first activation, as the launcher and the window do them.
  void Open() {
    QTNMAIN::gRespSelect[static_cast<std::size_t>(QTNMAIN::gMechKind)] = Rec().RespLevel;
    form.Load();
    form.Activate();
    grid().ClearRequests();
  }

  editors::PosGrid& grid() { return form.Grid(); }
  std::string Text(PosCol c, int row) { return grid().CellText(c, row); }

  // The user puts the focus into a cell, types `text` (replacing what was
  // there) and, with `leave`, moves the focus on.
  void Type(PosCol c, int row, const std::string& text) {
    form.CellGotFocus(c, row);
    form.CellKeyDown(c, row, 'X');
    int ch = text.empty() ? 8 : text[0];
    form.CellKeyPress(c, row, ch);
    form.CellTextEdited(c, row, text);
  }
  void Edit(PosCol c, int row, const std::string& text) {
    Type(c, row, text);
    form.CellLostFocus(c, row, false);
  }
  // Enter a whole row; empty texts leave a cell as it is.
  void Row(int row, const std::string& dist, const std::string& time,
           const std::string& dwell = "") {
    Edit(PosCol::Dstan, row, dist);
    Edit(PosCol::Posi, row, time);
    if (!dwell.empty()) Edit(PosCol::Dwell, row, dwell);
  }
  void Click(PosBox b, int row, bool on) { form.BoxChangedByUser(b, row, on ? 1 : 0); }

  // The last text shown in the status bar by the editor, and error n's text.
  std::string LastStatus() const {
    const auto& rq = form.Grid().Requests();
    for (auto it = rq.rbegin(); it != rq.rend(); ++it)
      if (it->kind == editors::GridRequest::Kind::Status) return it->text;
    return {};
  }
  static std::string Err(int n) { return QTNMAIN::GetMsgText(static_cast<int16_t>(900 + n)); }
  int FocusRequests() const {
    int n = 0;
    for (const auto& r : form.Grid().Requests())
      if (r.kind == editors::GridRequest::Kind::Focus) ++n;
    return n;
  }
  double Value(PosCol c, int row) const { return editors::ValueOf(c, static_cast<int16_t>(row)); }

  // The settling-time dialog: when the editor opens it, `script` acts on it.
  void WhenDialog(std::function<void(editors::PaternForm&)> script) {
    editorWindow.onPatern = [this, script] {
      editors::PaternForm d(form);
      d.Load();
      d.Activate();
      script(d);
    };
  }

  FakeIchiWindow editorWindow;
  editors::IchiForm form;
};

}  // namespace testing_support
