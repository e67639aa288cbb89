#pragma once
// The settling-time dialog without its widgets: it shows the settling time of
// the response level chosen in the positioning editor and, at the user's own
// level, takes a settling time typed by the user. Its results are the shared
// settling times, the editor's settling-time label and the confirmed level.
#include <array>
#include <string>

#include "ui/pattern/ichi_form.h"

namespace editors {

struct PaternFormState {
  std::string caption;
  std::array<std::string, 12> lblPAT;  // legends 0-1, explanations 2-9, 11 the unit
  std::string txtSetts;
  bool textTabStop = false;  // only the user's own level is typed
  ButtonFace ok, cancel;
};

class PaternForm {
 public:
  enum class Focus { None, Text, Ok };

  // `editor` is the positioning editor that opened the dialog.
  explicit PaternForm(IchiForm& editor) : editor_(editor) {}

  const PaternFormState& State() const { return state_; }
  bool Unloaded() const { return unloaded_; }
  bool UserLevel() const;
  // Where the dialog wants the focus after an event; reset by the caller.
  Focus TakeFocus();

  void Load();
  // True on the first activation, when the window places itself and loads
  // its picture.
  bool Activate();
  void TextGotFocus();
  void TextKeyPress(int& ch);
  void TextEdited(const std::string& text) { state_.txtSetts = text; }
  void OkClick();
  void CancelClick() { unloaded_ = true; }

 private:
  IchiForm& editor_;
  PaternFormState state_;
  bool firstActivate_ = true;
  bool unloaded_ = false;
  Focus focus_ = Focus::None;
};

}  // namespace editors
