#pragma once
// The positioning editor without its widgets: the load of the current record
// into the grid and gPosPattern, the cell events (focus, keys, right click,
// the checks on leaving), the three row boxes, the response level with the
// settling-time dialog, the speed and graph units, the graph preview, the row
// menu, Clear, OK, Cancel and the close box. The window shows
// the grid (PosGrid) and the form state below, and passes the user's events
// in; focus moves, beeps and the dialog it asks for are carried out by the
// window (or a test).
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/message_box.h"
#include "results/graph/graph.h"
#include "ui/pattern/editor_controls.h"
#include "ui/pattern/pos_grid.h"
#include "ui/pattern/pos_solver.h"
#include "ui/pattern/row_menu.h"

struct MechRecord;

namespace editors {

// The window's part beyond the grid.
class IchiWindowPort {
 public:
  virtual ~IchiWindowPort() = default;
  virtual platform::WindowRef Ref() = 0;
  // The captions, lists, labels or buttons of the form state changed.
  virtual void FormChanged() = 0;
  // Places the window over its owner (right edges and tops together).
  virtual void PlaceOverOwner() = 0;
  // Closes the modal window.
  virtual void Unload() = 0;
  // Opens the settling-time dialog modally over the editor.
  virtual void ShowPaternForm() = 0;
  // The preview graph (its drawing or its scale labels) changed.
  virtual void GraphChanged() = 0;
  // Shows the row menu at the mouse pointer and returns once it has closed;
  // a chosen command has run by then (through the Line*Click calls).
  virtual void PopupRowMenu() = 0;
};

// What the window shows besides the grid.
struct IchiFormState {
  std::string caption;
  std::array<std::string, 23> lblICHI;  // captions of the heads and labels
  bool massHeadVisible = true;          // lblICHI(18) with its column
  bool repuHeadVisible = true;          // lblICHI(19) with its column
  std::string lblSmCmt, lblStCmt;       // the red comment lines
  std::string lblts;                    // the settling time in use
  std::vector<std::string> respItems;   // cmbRESP
  int respIndex = -1;
  std::vector<std::string> unitItems;  // cmbSPTAB and cmbSPGRA
  int speedIndex = -1;                 // cmbSPTAB
  int graphIndex = -1;                 // cmbSPGRA
  // The units the preview offers (cmbSPGRA), as positions of unitItems: kind
  // 10 offers the units of its distances only (deg/min in its own unit, the
  // length units otherwise), every other kind all of them.
  std::vector<int> graphUnits;
  bool speedListEnabled = true;
  bool respListEnabled = true;
  ButtonFace clear, calc, graph, ok, cancel;
  bool clearEnabled = true, calcEnabled = true, okEnabled = true;
  std::array<std::string, 4> menuCaptions;  // LineInsert, LineDel, LineCopy, LinePaste
  std::array<bool, 4> menuEnabled{true, true, true, false};
  std::array<std::string, kPosRows> rowNumbers;  // lblNO
};

// The items cmbSPGRA lists, as positions of unitItems: the units the preview
// offers and, where the graph stands in another, that one too.
std::vector<int> GraphListUnits(const IchiFormState& s);

// Focus targets beyond the grid that the form asks for.
enum class IchiFocus { None, Cell, RespList, OkButton, CalcButton };

class IchiForm final : public AccelModeSource {
 public:
  IchiForm();

  PosGrid& Grid() { return grid_; }
  const PosGrid& Grid() const { return grid_; }
  const IchiFormState& State() const { return state_; }
  void SetWindow(IchiWindowPort* window) { window_ = window; }

  // --- the window ---
  void Load();
  void Activate();
  // The window, cmdCALC, cmdCLR, cmdGRA and the two unit lists. Every KeyDown
  // reaches the Esc key's handling: Esc gives up a pending row copy and never
  // closes the window.
  void FormKeyDown(int key);
  void ClearClick();
  void CalcClick();
  void GraphClick();
  void OkClick();
  void CancelClick();
  void CloseBox();

  // --- the cells (row 0 to 9) ---
  void CellGotFocus(PosCol col, int row);
  void CellKeyDown(PosCol col, int row, int key);
  // `ch` is set to 0 when the key is swallowed.
  void CellKeyPress(PosCol col, int row, int& ch);
  void CellMouseDown(PosCol col, int row, int button);
  // The cell loses the focus to `toCancel` true when Cancel gets it.
  void CellLostFocus(PosCol col, int row, bool toCancel);
  // The user changed the text of the cell, by a key or without one (a paste
  // by the middle button, a drop): the text now in the cell.
  void CellTextEdited(PosCol col, int row, const std::string& text);
  // A text dragged over a cell: whether the cell takes it when it is dropped.
  bool CellTakesDrop(PosCol col, int row, const std::string& text) const;
  // A text dropped on a cell replaces the cell's text, an edit as a typed
  // entry is (the check on leaving the cell follows); false when the cell
  // refuses it and nothing changed.
  bool CellDrop(PosCol col, int row, const std::string& text);

  // --- the row boxes ---
  // The user changed a box to `value`.
  void BoxChangedByUser(PosBox box, int row, int16_t value);
  void BoxGotFocus(PosBox box, int row);
  void BoxKeyDown(PosBox box, int row, int key);

  // --- the response level ---
  void RespChangedByUser(int index);
  void RespKeyDown(int key);
  void RespKeyPress(int& ch);
  // The settling-time dialog writes the settling time it confirmed.
  void SetSettleLabel(const std::string& text);
  int RespListIndex() const { return state_.respIndex; }

  // --- the speed unit and the graph preview ---
  // The user chose item `index` of cmbSPTAB or cmbSPGRA.
  void SpeedUnitChangedByUser(int index);
  void GraphUnitChangedByUser(int index);
  // The preview drawn into PicGra: its display list and scale labels
  // (lblWScal 0-5 the time labels, lblHscal 0-4 the speed labels).
  const GRAPH::RecordedHost& Graph() const { return graph_; }

  // --- the row menu ---
  // A click on the row number lblNO(row): opens the menu there.
  void RowNumberClick(int row);
  void LineInsertClick();
  void LineDelClick();
  void LineCopyClick();
  void LinePasteClick();
  const RowMenu& Menu() const { return menu_; }

  bool ResultUpdate() const { return resultUpdate_; }
  bool LoadFailed() const { return loadFailed_; }
  bool Unloaded() const { return unloaded_; }
  int16_t CurRow() const { return mCurRow; }
  bool FirstActivate() const { return mFirstActivate; }
  // Where the form wants the focus after an event (the grid keeps its own
  // requests); reset by the caller.
  IchiFocus TakeFocusRequest();
  // The acceleration mode of the main window (its check box and element 155).
  bool AccelModeOn() const override;
  double Acceleration() const override;

  // Validates the feed speed of a row in speed unit `code` (-1 none).
  bool SendSpdChk(int row, int code);
  // Empties the computed cells of a row.
  void DataChk(int16_t row);

 private:
  MechRecord* Rec() const;
  void Changed();
  void Guide();
  void RefusalMended();
  void EditSteps();
  void ShowError(int16_t n);
  void Trap();
  void Fail(PosCol col, int row, int16_t n);
  void Accept(PosCol col, int row, double v, const char* pattern, int width);
  bool& ErrFlag(PosCol col);
  bool SettleTimeAvailable() const;

  void LoadSteps();
  void TransferRow(int k);
  void SetCheck(PosBox box, int row, int16_t value);
  void SelectResp(int index);
  void EscChk(int key);
  void EnterMove(PosCol col, int row);
  void MakeStopRow(int row);
  void GiveRowBack(int row);
  void RunOnClick(int row);
  void FlagClick(PosBox box, int row);
  void RespClick();
  void ClearGraphSteps();
  void SpeedUnitClick(int N);
  void GraphUnitClick(int N);
  void DrawGraphNow();
  void SyncMenu();
  // The row menu's steps.
  bool RunsOn(int row) const;
  bool IsStopRow(int row) const;
  bool RowInUse(int row) const;
  bool AnyRowInUse(int from, int to) const;
  void RefuseRowCommand(int16_t n, int focusBoxRow);
  void CopyRowOver(int s, int t);
  void MoveRow(int s, int t);
  void EmptyRow(int e);
  void SetLockedSet(int row, bool enabled);
  // The record as OK would store it, and whether it differs from `old`.
  MechRecord StoredRecord(const MechRecord& old) const;
  bool Differs(const MechRecord& old, const MechRecord& now) const;
  void Close(bool resetUserSettle);

  PosGrid grid_;
  IchiFormState state_;
  IchiWindowPort* window_ = nullptr;
  // Without a window (before it binds, after it unloads) the model shows
  // nothing.
  platform::WindowRef SelfRef() const { return window_ ? window_->Ref() : nullptr; }

  bool resultUpdate_ = false;
  bool loadFailed_ = false;
  bool unloaded_ = false;
  bool mFirstActivate = true;
  std::string mReadError;
  int16_t mCurRow = 0;
  bool mErrDstan = false, mErrPosi = false, mErrSend = false, mErrUp = false, mErrDown = false,
       mErrDwell = false;
  int16_t mGraphDrawing = 0;
  IchiFocus focus_ = IchiFocus::None;
  RowMenu menu_;
  GRAPH::RecordedHost graph_;
  // The settling time of levels 0 to 2 cannot be formed (no gain).
  bool noSettleTime_ = false;
};

}  // namespace editors
