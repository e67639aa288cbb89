/*
 * Holds the positioning grid's cells and boxes and keeps a log of what it asks the window to do.
 * Each setter changes a single field through EditCell or EditBox. Push appends a focus, beep,
 * clear-graph or status request to requests_ and forwards it to the observer; LastFocus and
 * BeepCount read that log back. The graph and error-lock setters store their flag and then tell
 * the observer the state changed.
 */
#include "ui/pattern/pos_grid.h"

#include "runtime/fault.h"
#include "services/globals.h"
#include "services/project.h"
#include "ui/pattern/editor_messages.h"

namespace editors {

// Character widths: 11 for the distance, 10 for the feed speed, 7 for every other column.
int ColumnWidth(PosCol col) {
  switch (col) {
    case PosCol::Dstan:
      return 11;
    case PosCol::Send:
      return 10;
    default:
      return 7;
  }
}

// Each cell of each row starts with its column's width as maxLength.
PosGrid::PosGrid() {
  for (auto& row : cells_)
    for (int c = 0; c < kPosCols; ++c)
      row[static_cast<std::size_t>(c)].maxLength = ColumnWidth(static_cast<PosCol>(c));
}

// rt::At indexes the row first and then the column.
const GridCell& PosGrid::Cell(PosCol col, int row) const {
  return rt::At(rt::At(cells_, row), static_cast<int>(col));
}

const GridBox& PosGrid::Box(PosBox box, int row) const {
  return rt::At(rt::At(boxes_, row), static_cast<int>(box));
}

void PosGrid::SetCellText(PosCol col, int row, const std::string& text) {
  EditCell(col, row, [&](GridCell& c) { c.text = text; });
}

void PosGrid::SetCellBack(PosCol col, int row, int32_t colour) {
  EditCell(col, row, [&](GridCell& c) { c.backColour = colour; });
}

void PosGrid::SetCellEnabled(PosCol col, int row, bool enabled) {
  EditCell(col, row, [&](GridCell& c) { c.enabled = enabled; });
}

void PosGrid::SetCellMaxLength(PosCol col, int row, int maxLength) {
  EditCell(col, row, [&](GridCell& c) { c.maxLength = maxLength; });
}

void PosGrid::SetBoxValue(PosBox box, int row, int16_t value) {
  EditBox(box, row, [&](GridBox& b) { b.value = value; });
}

void PosGrid::SetBoxEnabled(PosBox box, int row, bool enabled) {
  EditBox(box, row, [&](GridBox& b) { b.enabled = enabled; });
}

void PosGrid::SetBoxVisible(PosBox box, int row, bool visible) {
  EditBox(box, row, [&](GridBox& b) { b.visible = visible; });
}

// Each cell and box is replaced by its default value, maxLength included; the constructor's column
// widths are not applied again here.
void PosGrid::ResetRows() {
  for (int r = 0; r < kPosRows; ++r) {
    for (int c = 0; c < kPosCols; ++c)
      EditCell(static_cast<PosCol>(c), r, [](GridCell& g) { g = {}; });
    for (int b = 0; b < kPosBoxes; ++b)
      EditBox(static_cast<PosBox>(b), r, [](GridBox& g) { g = {}; });
  }
}

// The request stays in requests_, which nothing here empties, and the observer is passed the
// stored copy.
void PosGrid::Push(GridRequest request) {
  requests_.push_back(request);
  if (observer_) observer_->Requested(requests_.back());
}

void PosGrid::RequestFocus(const FocusTarget& target) {
  GridRequest r;
  r.kind = GridRequest::Kind::Focus;
  r.focus = target;
  Push(r);
}

void PosGrid::RequestBeep() {
  GridRequest r;
  r.kind = GridRequest::Kind::Beep;
  Push(r);
}

// The clear-graph callback runs before the request is logged.
void PosGrid::RequestClearGraph() {
  if (clearGraph_) clearGraph_();
  GridRequest r;
  r.kind = GridRequest::Kind::ClearGraph;
  Push(r);
}

// The status bar is set at once, and the same text and colour are also logged for the window.
void PosGrid::ShowStatus(const std::string& text, rt::Colour back) {
  app::SetStatusBar(text, back);
  GridRequest r;
  r.kind = GridRequest::Kind::Status;
  r.text = text;
  r.colour = back;
  Push(r);
}

// The logged text is whatever ShowEditorError returns for n, on light red.
void PosGrid::ShowError(int16_t n) {
  GridRequest r;
  r.kind = GridRequest::Kind::Status;
  r.text = ShowEditorError(n);
  r.colour = rt::kLightRed;
  Push(r);
}

// Searches from the newest request, so the latest focus request wins; with none it returns
// nullopt.
std::optional<FocusTarget> PosGrid::LastFocus() const {
  for (auto it = requests_.rbegin(); it != requests_.rend(); ++it)
    if (it->kind == GridRequest::Kind::Focus) return it->focus;
  return std::nullopt;
}

// Counts every beep in the log, not just those since some point.
int PosGrid::BeepCount() const {
  int n = 0;
  for (const auto& r : requests_)
    if (r.kind == GridRequest::Kind::Beep) ++n;
  return n;
}

// Without an observer a changed flag is stored and nobody is told.
void PosGrid::NotifyState() {
  if (observer_) observer_->StateChanged();
}

void PosGrid::SetGraphButtonEnabled(bool on) {
  graphButtonEnabled_ = on;
  NotifyState();
}

void PosGrid::SetGraphUnitListEnabled(bool on) {
  graphUnitListEnabled_ = on;
  NotifyState();
}

void PosGrid::SetGraphShown(int16_t shown) {
  graphShown_ = shown;
  NotifyState();
}

void PosGrid::SetErrFocusLock(int16_t lock) {
  errFocusLock_ = lock;
  NotifyState();
}

}  // namespace editors
