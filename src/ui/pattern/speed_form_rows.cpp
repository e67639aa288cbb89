// The speed-pattern editor's row menu: insert an empty segment, delete one,
// copy one and paste it over another. Initial speeds move with their rows; the
// first segment must start at standstill.
#include <cstddef>
#include <string>

#include "calc/state/pattern_state.h"
#include "runtime/index.h"
#include "runtime/number_text.h"
#include "runtime/text.h"
#include "ui/pattern/speed_form.h"
#include "ui/pattern/speed_form_detail.h"

namespace editors {

namespace {

using rt::U;
using speed_detail::Work;
using speed_detail::ZeroText;

bool IsNumber(const std::string& text, double& v) {
  return rt::ParseLocaleNumber(rt::Trim(text), v);
}

// The five working fields of a segment.
void CopyWorkRow(SpdPatternWork& w, std::size_t from, std::size_t to) {
  w.gSpdStart[to] = w.gSpdStart[from];
  w.gSpdEnd[to] = w.gSpdEnd[from];
  w.gSpdTime[to] = w.gSpdTime[from];
  w.gSpdMassFlag[to] = w.gSpdMassFlag[from];
  w.gSpdRepuFlag[to] = w.gSpdRepuFlag[from];
}

}  // namespace

void SpeedForm::RowNumberClick(int row) {
  if (loadFailed_ || row < 0 || row >= kSpdRows) return;
  menu_.Open(
      row,
      [this] {
        if (window_) window_->PopupRowMenu();
      },
      [this] { Changed(); });
}

void SpeedForm::LineCopyClick() {
  if (loadFailed_ || !menu_.Enabled(RowCommand::Copy)) return;
  menu_.Copy();
  SyncMenu();
}

// The focus goes to the end-speed cell first, then the error shows.
void SpeedForm::RefuseRowCommand(int16_t n, int focusRow) {
  if (focusRow >= 0 && grid_.Cell(SpdCol::End, focusRow).enabled)
    grid_.RequestFocus(SpdCol::End, focusRow);
  ShowError(n);
  grid_.RequestBeep();
}

// What the row's cells hold is taken in as if the focus left them; an error
// they show does not stop the command.
void SpeedForm::CommitRow(int row) {
  const bool toCancel = (window_ && window_->CancelHasFocus());
  CellLostFocus(SpdCol::End, row, toCancel);
  CellLostFocus(SpdCol::Time, row, toCancel);
}

void SpeedForm::MoveRow(int s, int t, bool insert) {
  CommitRow(s);
  CopyWorkRow(Work(), U(s), U(t));
  grid_.SetIniText(t, grid_.IniText(s));
  std::string end = grid_.CellText(SpdCol::End, s);
  double v = 0;
  // A number moved down loses its leading blanks; other texts move as they are.
  if (insert && IsNumber(end, v)) end = rt::Format(v, "########0.000");
  grid_.SetCellText(SpdCol::End, t, end);
  grid_.SetCellText(SpdCol::Time, t, grid_.CellText(SpdCol::Time, s));
  SetCheck(SpdBox::Mass, t, grid_.Box(SpdBox::Mass, s).value);
  SetCheck(SpdBox::Repu, t, grid_.Box(SpdBox::Repu, s).value);
}

void SpeedForm::EmptyRow(int e) {
  SpdPatternWork& w = Work();
  const std::size_t i = U(e);
  w.gSpdStart[i] = w.gSpdEnd[i] = w.gSpdTime[i] = 0;
  w.gSpdMassFlag[i] = w.gSpdRepuFlag[i] = 0;
  grid_.SetIniText(e, "");
  grid_.SetCellText(SpdCol::End, e, "");
  grid_.SetCellText(SpdCol::Time, e, "");
  SetCheck(SpdBox::Mass, e, 0);
  SetCheck(SpdBox::Repu, e, 0);
}

void SpeedForm::LineDelClick() {
  if (loadFailed_ || !menu_.Enabled(RowCommand::Del)) return;
  const int m = menu_.MenuRow();
  // The row that would become the first must start at standstill.
  if (m == 0 && rt::Trim(grid_.IniText(1)) != ZeroText()) {
    RefuseRowCommand(156, 1);
    Changed();
    return;
  }
  for (int t = m; t < kSpdRows - 1; ++t) MoveRow(t + 1, t, false);
  EmptyRow(kSpdRows - 1);
  GraphReset();
  Changed();
}

void SpeedForm::LineInsertClick() {
  if (loadFailed_ || !menu_.Enabled(RowCommand::Insert)) return;
  const int m = menu_.MenuRow();
  // The last segment would drop out: it is in use when it holds an end speed
  // or a time. Its boxes do not count, since Clear ticks them all.
  const int last = kSpdRows - 1;
  if (!rt::Trim(grid_.CellText(SpdCol::End, last)).empty() ||
      !rt::Trim(grid_.CellText(SpdCol::Time, last)).empty()) {
    RefuseRowCommand(177, -1);
    Changed();
    return;
  }
  for (int t = last; t > m; --t) MoveRow(t - 1, t, true);
  EmptyRow(m);
  SpdPatternWork& w = Work();
  if (m == 0) {
    w.gSpdStart[0] = 0;
    grid_.SetIniText(0, ZeroText());
  } else {
    const std::string above = grid_.CellText(SpdCol::End, m - 1);
    double v = 0;
    if (IsNumber(above, v)) {
      w.gSpdStart[U(m)] = w.gSpdEnd[U(m - 1)];
      grid_.SetIniText(m, above);
    }
  }
  grid_.RequestFocus(SpdCol::End, m);
  GraphReset();
  Changed();
}

void SpeedForm::LinePasteClick() {
  if (loadFailed_ || !menu_.Enabled(RowCommand::Paste)) return;
  const int m = menu_.MenuRow();
  const int k = menu_.CopyRow();
  if (m == 0 && rt::Trim(grid_.IniText(k)) != ZeroText()) {
    RefuseRowCommand(156, k);
    Changed();
    return;
  }
  CommitRow(k);
  CopyWorkRow(Work(), U(k), U(m));
  grid_.SetIniText(m, grid_.IniText(k));
  grid_.SetCellText(SpdCol::End, m, rt::Trim(grid_.CellText(SpdCol::End, k)));
  grid_.SetCellText(SpdCol::Time, m, rt::Trim(grid_.CellText(SpdCol::Time, k)));
  SetCheck(SpdBox::Mass, m, grid_.Box(SpdBox::Mass, k).value);
  SetCheck(SpdBox::Repu, m, grid_.Box(SpdBox::Repu, k).value);
  GraphReset();
  Work().gSpdCheckDone = 0;
  Changed();
}

}  // namespace editors
