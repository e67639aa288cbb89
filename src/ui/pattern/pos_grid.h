#pragma once
// The grid of the positioning editor without widgets: six cells and three
// check boxes in each of ten rows, the few window states the solver changes,
// and the requests (focus, beep, status text, graph clear) that the window
// carries out. The solver reads and writes the cells only through it; the
// window mirrors it, cell by cell, as the observer reports changes.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/message_box.h"
#include "runtime/colour.h"
#include "runtime/fault.h"
#include "ui/pattern/pos_pattern_data.h"

namespace editors {

inline constexpr int kPosRows = 10;

// Columns of the cells: TxtDstan, TxtPosi, TxtSend, TxtUp, TxtDown, TxtDwell.
enum class PosCol : int { Dstan = 0, Posi, Send, Up, Down, Dwell };
inline constexpr int kPosCols = 6;
// Check boxes of a row: ChkChang (run-on), ChkMass (workpiece), ChkRepu (force).
enum class PosBox : int { Chang = 0, Mass, Repu };
inline constexpr int kPosBoxes = 3;

// Width of a column's right-aligned text and its maximum length at load.
int ColumnWidth(PosCol col);

struct GridCell {
  std::string text;
  int32_t backColour = kColorEntered;
  bool enabled = true;
  int maxLength = 7;
};

struct GridBox {
  int16_t value = 0;
  bool enabled = true;
  bool visible = true;
};

// Where a focus request points.
struct FocusTarget {
  enum class Kind { Cell, Box, CalcButton };
  Kind kind = Kind::CalcButton;
  int column = 0;  // PosCol or PosBox
  int row = 0;

  static FocusTarget Cell(PosCol c, int r) { return {Kind::Cell, static_cast<int>(c), r}; }
  static FocusTarget Box(PosBox b, int r) { return {Kind::Box, static_cast<int>(b), r}; }
  static FocusTarget CalcButton() { return {}; }
  bool operator==(const FocusTarget&) const = default;
};

struct GridRequest {
  enum class Kind { Focus, Beep, Status, ClearGraph };
  Kind kind = Kind::Beep;
  FocusTarget focus;
  std::string text;       // Status
  rt::Colour colour = 0;  // Status background
};

// The window's side.
class PosGridObserver {
 public:
  virtual ~PosGridObserver() = default;
  virtual void CellChanged(PosCol col, int row) = 0;
  virtual void BoxChanged(PosBox box, int row) = 0;
  // Focus moves and beeps are carried out by the window; the status texts
  // have already gone to the main window's status bar.
  virtual void Requested(const GridRequest& request) = 0;
  // The graph button, the graph-unit list or the flags below changed.
  virtual void StateChanged() = 0;
};

class PosGrid {
 public:
  PosGrid();

  // Every cell and box as a new window shows them: empty, entered, enabled.
  void ResetRows();

  const GridCell& Cell(PosCol col, int row) const;
  const GridBox& Box(PosBox box, int row) const;
  std::string CellText(PosCol col, int row) const { return Cell(col, row).text; }

  void SetCellText(PosCol col, int row, const std::string& text);
  void SetCellBack(PosCol col, int row, int32_t colour);
  void SetCellEnabled(PosCol col, int row, bool enabled);
  void SetCellMaxLength(PosCol col, int row, int maxLength);
  void SetBoxValue(PosBox box, int row, int16_t value);
  void SetBoxEnabled(PosBox box, int row, bool enabled);
  void SetBoxVisible(PosBox box, int row, bool visible);

  // Requests, carried out by the window and kept in order for anyone who
  // mirrors or checks them.
  void RequestFocus(const FocusTarget& target);
  void RequestBeep();
  // Empties the preview graph (through the clearer the editor installs) and
  // tells the window.
  void RequestClearGraph();
  void SetGraphClearer(std::function<void()> clear) { clearGraph_ = std::move(clear); }
  // Shows a text in the main window's status bar.
  void ShowStatus(const std::string& text, rt::Colour back);
  // Shows error n of the editors in the status bar (light red), without
  // keeping it as the calculation's last error.
  void ShowError(int16_t n);
  const std::vector<GridRequest>& Requests() const { return requests_; }
  void ClearRequests() { requests_.clear(); }
  // The last focus request, if any.
  std::optional<FocusTarget> LastFocus() const;
  int BeepCount() const;

  // Window states that the solver reads or sets.
  bool GraphButtonEnabled() const { return graphButtonEnabled_; }      // cmdGRA
  bool GraphUnitListEnabled() const { return graphUnitListEnabled_; }  // cmbSPGRA
  int16_t GraphShown() const { return graphShown_; }                   // mGraphShown
  int16_t ErrFocusLock() const { return errFocusLock_; }               // mErrFocusLock
  void SetGraphButtonEnabled(bool on);
  void SetGraphUnitListEnabled(bool on);
  void SetGraphShown(int16_t shown);
  void SetErrFocusLock(int16_t lock);

  // The list index of the speed-unit list (cmbSPTAB); -1 when none is chosen.
  int16_t SpeedListIndex() const { return speedListIndex_; }
  void SetSpeedListIndex(int16_t index) { speedListIndex_ = index; }
  // The limits of the record's unit system (set by the window's load).
  const PosEditorLimits& Limits() const { return limits_; }
  void SetLimits(const PosEditorLimits& limits) { limits_ = limits; }
  // The window that owns the boxes the solver shows, and its caption.
  platform::WindowRef Owner() const { return owner_; }
  void SetOwner(platform::WindowRef owner) { owner_ = owner; }

  void SetObserver(PosGridObserver* observer) { observer_ = observer; }

 private:
  template <typename Edit>
  void EditCell(PosCol col, int row, Edit edit) {
    edit(rt::At(rt::At(cells_, row), static_cast<int>(col)));
    if (observer_) observer_->CellChanged(col, row);
  }
  template <typename Edit>
  void EditBox(PosBox box, int row, Edit edit) {
    edit(rt::At(rt::At(boxes_, row), static_cast<int>(box)));
    if (observer_) observer_->BoxChanged(box, row);
  }
  void Push(GridRequest request);
  void NotifyState();

  std::array<std::array<GridCell, kPosCols>, kPosRows> cells_{};
  std::array<std::array<GridBox, kPosBoxes>, kPosRows> boxes_{};
  std::vector<GridRequest> requests_;
  bool graphButtonEnabled_ = false;
  bool graphUnitListEnabled_ = false;
  int16_t graphShown_ = 0;
  int16_t errFocusLock_ = 0;
  int16_t speedListIndex_ = 0;
  PosEditorLimits limits_;
  platform::WindowRef owner_ = nullptr;
  PosGridObserver* observer_ = nullptr;
  std::function<void()> clearGraph_;
};

}  // namespace editors
