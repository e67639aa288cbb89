#pragma once
// The speed-pattern editor without its widgets: the load of the current
// record into the table (SpdGrid) and gSpdPattern, the first activation, the
// keys, Clear, OK (the table check, the question, the comparison, the store
// and the segment split) and Cancel, the cell events, and the workpiece and
// force boxes, the speed and graph units, the graph preview and the row menu.
// The window shows the grid and the form state below and passes
// the user's events in; focus moves and beeps are carried out by the window
// (or a test).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/message_box.h"
#include "results/graph/graph.h"
#include "ui/pattern/editor_controls.h"
#include "ui/pattern/row_menu.h"
#include "ui/pattern/spd_grid.h"

struct MechRecord;
struct SpdPatternWork;

namespace editors {

// The window's part beyond the grid.
class SpeedWindowPort {
 public:
  virtual ~SpeedWindowPort() = default;
  virtual platform::WindowRef Ref() = 0;
  // The captions, lists, labels or buttons of the form state changed.
  virtual void FormChanged() = 0;
  // Places the window over its owner (right edges and tops together).
  virtual void PlaceOverOwner() = 0;
  // Closes the modal window.
  virtual void Unload() = 0;
  // The preview graph (its drawing or its scale labels) changed.
  virtual void GraphChanged() = 0;
  // Shows the row menu at the mouse pointer and returns once it has closed;
  // a chosen command has run by then (through the Line*Click calls).
  virtual void PopupRowMenu() = 0;
  // True while the Cancel button has the focus: a row command then moves the
  // rows without taking in what their cells hold.
  virtual bool CancelHasFocus() = 0;
};

// What the window shows besides the table.
struct SpeedFormState {
  std::string caption;  // the window
  std::array<std::string, 13>
      lblSPEED;                   // headers; (10) left of cmbSPGRA; (11), (12) by the time scale
  std::string lblINISP;           // "[unit]" over the initial speeds
  std::string lblSmCmt;           // the red note under the table
  bool massColumnVisible = true;  // lblSPEED(5), its lines and ChkMass
  bool repuColumnVisible = true;  // lblSPEED(6), its lines and ChkRepu
  std::vector<std::string> unitItems;   // cmbENDSP and cmbSPGRA
  int speedIndex = -1;                  // cmbENDSP (-1: none chosen)
  int graphIndex = -1;                  // cmbSPGRA
  bool speedListEnabled = true;         // cmbENDSP
  ButtonFace clear, graph, ok, cancel;  // cmdCLR, cmdGRA, cmdOK(0), cmdOK(1)
  bool clearEnabled = true, graphEnabled = true, okEnabled = true;
  std::array<std::string, 4> menuCaptions;  // LineInsert, LineDel, LineCopy, LinePaste
  std::array<bool, 4> menuEnabled{true, true, true, false};
  std::array<std::string, kSpdRows> rowNumbers;  // lblNO
};

class SpeedForm {
 public:
  SpeedForm();

  SpdGrid& Grid() { return grid_; }
  const SpdGrid& Grid() const { return grid_; }
  const SpeedFormState& State() const { return state_; }
  void SetWindow(SpeedWindowPort* window) { window_ = window; }

  // --- the window ---
  void Load();
  void Activate();
  // KeyDown of the window, cmdCLR, cmdGRA, cmdOK and the graph picture PicGra
  // (every KeyDown reaches EscChk).
  void FormKeyDown(int key);
  void ClearClick();
  void GraphClick();
  void OkClick();
  void CancelClick();
  void CloseBox();

  // --- the cells (row 0 to 9) ---
  void CellGotFocus(SpdCol col, int row);
  void CellKeyDown(SpdCol col, int row, int key);
  // `ch` is set to 0 when the key is swallowed (Enter).
  void CellKeyPress(SpdCol col, int row, int& ch);
  // The cell loses the focus; `toCancel` when Cancel gets it.
  void CellLostFocus(SpdCol col, int row, bool toCancel);
  // The user changed the text of the cell, by a key or without one (a paste
  // by the middle button, a drop): the text now in the cell.
  void CellTextEdited(SpdCol col, int row, const std::string& text);
  // A text dragged over a cell: whether the cell takes it when it is dropped.
  bool CellTakesDrop(SpdCol col, int row, const std::string& text) const;
  // A text dropped on a cell replaces the cell's text, an edit as a typed
  // entry is (the check on leaving the cell follows); false when the cell
  // refuses it and nothing changed.
  bool CellDrop(SpdCol col, int row, const std::string& text);

  // --- the row boxes ---
  // The user changed a box to `value`.
  void BoxChangedByUser(SpdBox box, int row, int16_t value);
  void BoxKeyDown(SpdBox box, int row, int key);

  // --- the speed unit and the graph preview ---
  // The user chose item `index` of cmbENDSP or cmbSPGRA. A choice the editor
  // refuses leaves the list's index in the state as it was.
  void SpeedUnitChangedByUser(int index);
  void GraphUnitChangedByUser(int index);
  // The preview drawn into PicGra: its display list and scale labels (time
  // labels 0-5, speed labels 0-4).
  const GRAPH::RecordedHost& Graph() const { return graph_; }

  // --- the row menu ---
  // A click on the row number lblNO(row): opens the menu there.
  void RowNumberClick(int row);
  void LineInsertClick();
  void LineDelClick();
  void LineCopyClick();
  void LinePasteClick();
  const RowMenu& Menu() const { return menu_; }

  // --- the window's public procedures ---
  // Checks the table; EFlg 1 when a check failed (its error shown).
  void DataChk(int16_t& EFlg);
  // Writes the split texts of the ten segments into gSpdPattern.
  void GraDatSet();
  // Esc gives up a pending row copy; it never closes the window.
  void EscChk(int key);
  // The largest speed magnitude of the chosen unit and its code (8 for the
  // kind's own unit); both left as they are while no unit is chosen.
  void MaxSpdGet(double& limit, int16_t& code) const;

  bool ResultUpdate() const { return resultUpdate_; }
  bool LoadFailed() const { return loadFailed_; }
  bool Unloaded() const { return unloaded_; }
  bool FirstActivate() const { return mFirstActivate; }

 private:
  MechRecord* Rec() const;
  void Changed();
  void Guide();
  void ShowError(int16_t n);
  void Trap();
  void EditSteps();
  void FocusRule(SpdCol col, int row, int16_t n);
  // True while the column's last entry was refused.
  bool& ErrFlag(SpdCol col);
  void RefusalMended();
  void Taken(SpdCol col);
  // The characters a cell takes while the user types into it; -1 for an
  // end speed while no unit is chosen.
  int TypingLength(SpdCol col) const;
  // The entry a text dropped on a cell makes; nothing when the cell refuses it.
  std::optional<std::string> DropEntry(SpdCol col, int row, const std::string& text) const;
  // "[unit]" over the initial speeds for list position `position`.
  std::string UnitCaption(int position) const;

  void LoadSteps();
  void TransferRow(int k);
  void SetCheck(SpdBox box, int row, int16_t value);
  void MassClick(int row);
  void EndSpeedLostFocus(int row);
  void TimeLostFocus(int row);
  // The record as OK would store it.
  MechRecord StoredRecord(const MechRecord& old) const;
  bool Differs(const MechRecord& old, const MechRecord& now) const;
  // The split texts of the segments as the table shows them, into `w`.
  void SplitInto(SpdPatternWork& w) const;
  void Close();

  // The unit switches and the graph.
  void SpeedUnitClick(int N);
  void GraphUnitClick(int N);
  bool SwitchLosesASpeed(int16_t from, int16_t to) const;
  void RefuseUnitSwitch();
  void GraphReset();
  void DrawGraphNow();
  void SyncMenu();
  // The row menu's steps.
  void CommitRow(int row);
  void MoveRow(int s, int t, bool insert);
  void EmptyRow(int e);
  void RefuseRowCommand(int16_t n, int focusRow);

  SpdGrid grid_;
  SpeedFormState state_;
  SpeedWindowPort* window_ = nullptr;
  // Without a window (before it binds, after it unloads) the model shows
  // nothing.
  platform::WindowRef SelfRef() const { return window_ ? window_->Ref() : nullptr; }

  bool resultUpdate_ = false;
  bool loadFailed_ = false;
  bool unloaded_ = false;
  bool mFirstActivate = true;
  std::string mReadError;
  int16_t mGraphDrawing = 0;
  bool mErrEnd = false, mErrTime = false;
  std::array<double, 4> mSpeedMax{};
  int16_t mLengthPerBigUnit = 1000;
  // What the load showed of each speed (trimmed) and in which unit: an inch
  // speed still showing it keeps the record's metric text.
  std::array<std::string, kSpdRows> loadedIni_{}, loadedEnd_{};
  int16_t loadedUnit_ = 0;
  RowMenu menu_;
  GRAPH::RecordedHost graph_;
};

}  // namespace editors
