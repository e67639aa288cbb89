#pragma once
// The table of the speed-pattern editor without widgets: per segment the
// initial-speed caption, the end-speed and time cells and the workpiece and
// force boxes, the few window states the cell events change, and the
// requests (focus, beep, status text, graph clear) that the window carries
// out. The window mirrors it as the observer reports changes.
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
#include "ui/pattern/pos_grid.h"

namespace editors {

inline constexpr int kSpdRows = 10;

// The cells of a segment: TxtEndSPD (end speed) and TxtTime (seconds).
enum class SpdCol : int { End = 0, Time };
inline constexpr int kSpdCols = 2;
// The boxes of a segment: ChkMass (workpiece carried), ChkRepu (external force).
enum class SpdBox : int { Mass = 0, Repu };
inline constexpr int kSpdBoxes = 2;

// An end-speed or time cell. The selection is what the cell's GotFocus asks
// for (start and length); maxLength is the number of characters it takes.
struct SpdCell {
  std::string text;
  bool enabled = true;
  int maxLength = 13;
  int selStart = 0;
  int selLength = 0;
};

// Where a focus request points: a cell of a row.
struct SpdFocus {
  SpdCol col = SpdCol::End;
  int row = 0;
  bool operator==(const SpdFocus&) const = default;
};

struct SpdRequest {
  enum class Kind { Focus, Beep, Status, ClearGraph };
  Kind kind = Kind::Beep;
  SpdFocus focus;         // Focus
  std::string text;       // Status
  rt::Colour colour = 0;  // Status background
};

// The window's side.
class SpdGridObserver {
 public:
  virtual ~SpdGridObserver() = default;
  // A cell's text, enabled state, length or selection changed.
  virtual void CellChanged(SpdCol col, int row) = 0;
  // The caption of lblIniSPD(row) changed.
  virtual void IniChanged(int row) = 0;
  // A box's value, enabled state or visibility changed.
  virtual void BoxChanged(SpdBox box, int row) = 0;
  // Focus moves (in the order asked; the last one wins), beeps and graph
  // clears are carried out by the window; status texts have already gone to
  // the main window's status bar.
  virtual void Requested(const SpdRequest& request) = 0;
  // The graph-unit list's enabled state or the focus lock changed.
  virtual void StateChanged() = 0;
};

class SpdGrid {
 public:
  SpdGrid();

  const SpdCell& Cell(SpdCol col, int row) const;
  std::string CellText(SpdCol col, int row) const { return Cell(col, row).text; }
  // The caption of lblIniSPD(row).
  const std::string& IniText(int row) const;
  const GridBox& Box(SpdBox box, int row) const;

  void SetCellText(SpdCol col, int row, const std::string& text);
  void SetCellEnabled(SpdCol col, int row, bool enabled);
  void SetCellMaxLength(SpdCol col, int row, int maxLength);
  void SetCellSelection(SpdCol col, int row, int start, int length);
  void SetIniText(int row, const std::string& text);
  void SetBoxValue(SpdBox box, int row, int16_t value);
  void SetBoxEnabled(SpdBox box, int row, bool enabled);
  void SetBoxVisible(SpdBox box, int row, bool visible);

  // Requests, carried out by the window and kept in order for anyone who
  // mirrors or checks them.
  void RequestFocus(SpdCol col, int row);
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
  const std::vector<SpdRequest>& Requests() const { return requests_; }
  void ClearRequests() { requests_.clear(); }
  std::optional<SpdFocus> LastFocus() const;
  int BeepCount() const;
  // The text of the last status request; empty when there was none.
  std::string LastStatus() const;

  // cmbSPGRA, enabled only while a checked pattern is drawn.
  bool GraphUnitListEnabled() const { return graphUnitListEnabled_; }
  void SetGraphUnitListEnabled(bool on);
  // mErrFocusLock: 1 after a failed cell check, so that a second failing
  // cell does not pull the focus back.
  int16_t ErrFocusLock() const { return errFocusLock_; }
  void SetErrFocusLock(int16_t lock);

  void SetObserver(SpdGridObserver* observer) { observer_ = observer; }

 private:
  template <typename Edit>
  void EditCell(SpdCol col, int row, Edit edit) {
    edit(rt::At(rt::At(cells_, row), static_cast<int>(col)));
    if (observer_) observer_->CellChanged(col, row);
  }
  template <typename Edit>
  void EditBox(SpdBox box, int row, Edit edit) {
    edit(rt::At(rt::At(boxes_, row), static_cast<int>(box)));
    if (observer_) observer_->BoxChanged(box, row);
  }
  void Push(SpdRequest request);
  void NotifyState();

  std::array<std::array<SpdCell, kSpdCols>, kSpdRows> cells_{};
  std::array<std::string, kSpdRows> ini_{};
  std::array<std::array<GridBox, kSpdBoxes>, kSpdRows> boxes_{};
  std::vector<SpdRequest> requests_;
  bool graphUnitListEnabled_ = false;
  int16_t errFocusLock_ = 0;
  SpdGridObserver* observer_ = nullptr;
  std::function<void()> clearGraph_;
};

}  // namespace editors
