/*
 * Runs the settling-time dialog's logic. Load fills the captions and the text for the level held
 * in gPosPattern and marks the dialog open with gSettleDlgState = -1. OkClick stores the settling
 * time, hands the text and the list index back to the editor, and sets the state to 0. Focus
 * wishes pile up in focus_ until the caller takes them.
 */
#include "ui/pattern/patern_form.h"

#include "calc/load/calc_inputs.h"
#include "calc/state/pattern_state.h"
#include "platform/message_box.h"
#include "runtime/fault.h"
#include "runtime/number_text.h"
#include "runtime/text.h"
#include "services/globals.h"
#include "services/lang_texts.h"
#include "services/units_master.h"
#include "ui/pattern/editor_messages.h"
#include "ui/pattern/pattern_editor_state.h"

namespace editors {

namespace {

// Three decimals, right-aligned to 8 characters: 1.5 becomes "   1.500".
std::string SettleText(double seconds) {
  std::string t = rt::Format(seconds, "0.000");
  QTNMAIN::RightAlign(8, t);
  return t;
}

}  // namespace

bool PaternForm::UserLevel() const {
  return QTNMAIN::gPosPattern.gRespLevel == 3;
}

PaternForm::Focus PaternForm::TakeFocus() {
  const Focus f = focus_;
  focus_ = Focus::None;
  return f;
}

void PaternForm::Load() {
  firstActivate_ = true;
  unloaded_ = false;
  const bool user = UserLevel();
  state_.textTabStop = user;
  state_.caption = app::Text(user ? 1273 : 1271);
  state_.ok = user ? ButtonFace{1274, "60052", ""} : ButtonFace{1272, "60044", ""};
  for (int n = 0; n <= 9; ++n) state_.lblPAT[static_cast<std::size_t>(n)] = app::Text(1275 + n);
  // The explanation in slot 8 is picked by the level: 1285 plus gRespLevel.
  state_.lblPAT[8] = app::Text(1285 + QTNMAIN::gPosPattern.gRespLevel);
  state_.lblPAT[11] = "sec";
  state_.cancel = {1289, "60046", ""};
  if (user) {
    // The user's own level starts from the settling time in use: the one the
    // user gave before, or the level's that was in use until now.
    state_.txtSetts = SettleText(QTNMAIN::gPosPattern.gSettleTime);
  } else {
    QTNMAIN::GetSettleTimeText(state_.txtSetts);
  }
  QTNMAIN::gSettleDlgState = -1;
}

bool PaternForm::Activate() {
  // Only the first call returns true.
  if (!firstActivate_) return false;
  firstActivate_ = false;
  platform::Ui().SetBusyCursor(false);
  focus_ = UserLevel() ? Focus::Text : Focus::Ok;
  return true;
}

void PaternForm::TextGotFocus() {
  // At the fixed levels the text cannot be typed, so the focus moves on to OK.
  if (!UserLevel()) focus_ = Focus::Ok;
}

void PaternForm::TextKeyPress(int& ch) {
  // Enter is swallowed and moves the focus to OK.
  if (ch != kKeyEnter) return;
  ch = 0;
  focus_ = Focus::Ok;
}

void PaternForm::OkClick() {
  PosPatternWork& w = QTNMAIN::gPosPattern;
  if (UserLevel()) {
    double v = 0;
    if (!rt::ParseLocaleNumber(rt::Trim(state_.txtSetts), v)) {
      ShowEditorError(2);
      focus_ = Focus::Text;
      return;
    }
    // The range is checked on the value rounded to three decimals: 999.9996 shows as 1000.000 and
    // is refused. The unrounded v is the one stored.
    const std::string s = rt::Format(v, "0.000");
    const double shown = rt::ToNumber(s);
    if (shown < 0 || shown > 999.999) {
      state_.txtSetts = s;
      ShowEditorError(132);
      focus_ = Focus::Text;
      return;
    }
    w.gSettleTime = v;
    QTNMAIN::gUserSettleTime = v;
    state_.txtSetts = SettleText(shown);
  } else {
    // At the fixed levels, text that cannot be read gives a settling time of 0.
    double v = 0;
    w.gSettleTime = rt::ParseLocaleNumber(rt::Trim(state_.txtSetts), v) ? v : 0;
  }
  editor_.SetSettleLabel(state_.txtSetts);
  // The editor's list index is saved as the level for the current kind.
  rt::At(QTNMAIN::gRespSelect, QTNMAIN::gMechKind) = static_cast<int16_t>(editor_.RespListIndex());
  QTNMAIN::gSettleDlgState = 0;
  unloaded_ = true;
}

}  // namespace editors
