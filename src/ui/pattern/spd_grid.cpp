/*
 * Holds the speed table in fixed arrays of 10 rows, with 2 cells and 2 boxes per row, reached by
 * row and column through rt::At. Each setter edits one element and then names it to the observer,
 * if one is set. Requests are appended to requests_ and reported as they arrive. LastFocus,
 * BeepCount and LastStatus scan that list, which grows until ClearRequests.
 */
#include "ui/pattern/spd_grid.h"

#include "services/globals.h"
#include "services/project.h"
#include "ui/pattern/editor_messages.h"

namespace editors {

SpdGrid::SpdGrid() {
  // Only time cells take 8 characters; end-speed cells keep the SpdCell default of 13.
  for (auto& row : cells_) row[static_cast<std::size_t>(SpdCol::Time)].maxLength = 8;
}

const SpdCell& SpdGrid::Cell(SpdCol col, int row) const {
  return rt::At(rt::At(cells_, row), static_cast<int>(col));
}

const std::string& SpdGrid::IniText(int row) const {
  return rt::At(ini_, row);
}

const GridBox& SpdGrid::Box(SpdBox box, int row) const {
  return rt::At(rt::At(boxes_, row), static_cast<int>(box));
}

void SpdGrid::SetCellText(SpdCol col, int row, const std::string& text) {
  // EditCell applies the edit before calling CellChanged, so the observer already reads the new
  // value.
  EditCell(col, row, [&](SpdCell& c) { c.text = text; });
}

void SpdGrid::SetCellEnabled(SpdCol col, int row, bool enabled) {
  EditCell(col, row, [&](SpdCell& c) { c.enabled = enabled; });
}

void SpdGrid::SetCellMaxLength(SpdCol col, int row, int maxLength) {
  EditCell(col, row, [&](SpdCell& c) { c.maxLength = maxLength; });
}

void SpdGrid::SetCellSelection(SpdCol col, int row, int start, int length) {
  EditCell(col, row, [&](SpdCell& c) {
    c.selStart = start;
    c.selLength = length;
  });
}

void SpdGrid::SetIniText(int row, const std::string& text) {
  rt::At(ini_, row) = text;
  if (observer_) observer_->IniChanged(row);
}

void SpdGrid::SetBoxValue(SpdBox box, int row, int16_t value) {
  EditBox(box, row, [&](GridBox& b) { b.value = value; });
}

void SpdGrid::SetBoxEnabled(SpdBox box, int row, bool enabled) {
  EditBox(box, row, [&](GridBox& b) { b.enabled = enabled; });
}

void SpdGrid::SetBoxVisible(SpdBox box, int row, bool visible) {
  EditBox(box, row, [&](GridBox& b) { b.visible = visible; });
}

void SpdGrid::Push(SpdRequest request) {
  requests_.push_back(std::move(request));
  // The observer gets a reference into requests_, which holds only until the next push or
  // ClearRequests.
  if (observer_) observer_->Requested(requests_.back());
}

void SpdGrid::RequestFocus(SpdCol col, int row) {
  SpdRequest r;
  r.kind = SpdRequest::Kind::Focus;
  r.focus = {col, row};
  Push(r);
}

void SpdGrid::RequestBeep() {
  // Fields in aggregate order: kind, focus, text, colour.
  Push({SpdRequest::Kind::Beep, {}, {}, 0});
}

void SpdGrid::RequestClearGraph() {
  // The clearer runs before the request is pushed, so the graph is already empty when the observer
  // hears of it.
  if (clearGraph_) clearGraph_();
  Push({SpdRequest::Kind::ClearGraph, {}, {}, 0});
}

void SpdGrid::ShowStatus(const std::string& text, rt::Colour back) {
  app::SetStatusBar(text, back);
  Push({SpdRequest::Kind::Status, {}, text, back});
}

void SpdGrid::ShowError(int16_t n) {
  // Only the request is recorded here; the text comes from ShowEditorError and is shown on light
  // red.
  Push({SpdRequest::Kind::Status, {}, ShowEditorError(n), rt::kLightRed});
}

std::optional<SpdFocus> SpdGrid::LastFocus() const {
  // Scans from the back so the latest focus wins: for Focus(End, 2), Beep, Focus(Time, 3) this
  // returns {Time, 3}.
  for (auto it = requests_.rbegin(); it != requests_.rend(); ++it)
    if (it->kind == SpdRequest::Kind::Focus) return it->focus;
  return std::nullopt;
}

int SpdGrid::BeepCount() const {
  // Counts every beep since the last ClearRequests.
  int n = 0;
  for (const auto& r : requests_)
    if (r.kind == SpdRequest::Kind::Beep) ++n;
  return n;
}

std::string SpdGrid::LastStatus() const {
  for (auto it = requests_.rbegin(); it != requests_.rend(); ++it)
    if (it->kind == SpdRequest::Kind::Status) return it->text;
  return {};
}

void SpdGrid::NotifyState() {
  if (observer_) observer_->StateChanged();
}

void SpdGrid::SetGraphUnitListEnabled(bool on) {
  // The observer hears of it even when the value is unchanged.
  graphUnitListEnabled_ = on;
  NotifyState();
}

void SpdGrid::SetErrFocusLock(int16_t lock) {
  errFocusLock_ = lock;
  NotifyState();
}

}  // namespace editors
