#pragma once
// The rules of the reduction-ratio calculator: a ratio from the tooth counts
// of two gears or the diameters of two pulleys, whichever panel is active,
// with the checks of its entries and the range of a reduction ratio. The
// first entry of a panel is the motor's gear or pulley, the second the
// load's, so the ratio first / second is the row's 1/n as it stands. Entry
// errors go to the main window's status bar. The window mirrors the state
// kept here and moves the focus where `Focus()` says.
#include <array>
#include <cstdint>
#include <string>

#include "platform/message_box.h"
#include "services/gear_ratio.h"

namespace tools {

class GearCalc {
 public:
  // Where the focus goes after an action.
  enum Target { kNoFocus = -1, kEntry0 = 0, kEntry1, kEntry2, kEntry3, kCalcButton, kInputButton };

  // Input, set by the launcher after loading.
  bool SubStitute = false;
  // Outputs, read by the launcher after the window has closed.
  double resultNum = 0, resultDenom = 0, resultValue = 0;
  bool ResultStatus = false;

  // The load step; `window` owns the messages.
  void Load(platform::WindowRef window);
  // The first activation makes the gear panel active; True when it was the
  // first.
  bool Activate();

  // Makes the pulley panel (True) or the gear panel active; the focus goes
  // to its first entry and a ratio of the other panel is dropped. Nothing
  // happens when it is active already.
  void SelectTab(bool pulley);
  // An entry got the focus: its panel becomes active. A change of panel
  // drops the ratio worked out on the other one.
  void EntryFocused(int entry);
  // The text of an entry changed (typing or code).
  void EntryChanged(int entry, const std::string& text);
  // Enter in an entry: its check; True when it passed.
  bool CheckEntry(int entry);
  // Calculate: True when a ratio was worked out (also when it is out of the
  // range a reduction ratio may have).
  bool CalcRatio();
  // Input: True when the window is to close with the ratio.
  bool InputPressed();

  int Active() const { return active_; }
  const std::string& Entry(int i) const { return entries_[static_cast<std::size_t>(i)]; }
  // lblCALC: " 1/n", n = second / first.
  const std::string& RatioText() const { return calcText_; }
  bool InputEnabled() const { return inputEnabled_; }
  bool Calculated() const { return calculated_; }
  // The focus requested by the last action, then cleared.
  Target TakeFocus() {
    const Target t = focus_;
    focus_ = kNoFocus;
    return t;
  }

  std::string Caption() const;
  // What an entry holds, as a reader of the window names it.
  static std::string EntryName(int entry);

 private:
  void SwitchPanel(int panel);
  void Message(int number);
  void ClearStatus();

  platform::WindowRef window_ = nullptr;
  std::array<std::string, 4> entries_{};
  int active_ = 1;
  bool calculated_ = false;
  bool inputEnabled_ = false;
  bool firstActivate_ = true;
  std::string calcText_;
  Target focus_ = kNoFocus;
};

// The text the main window writes into the reduction-ratio row: "n/d", or
// "1.000" when the ratio is 1; each number plain, with the user's decimal
// separator and without a zero before it (0.5 is ".5", or ",5").
std::string GearRatioRowText(double numerator, double denominator);

}  // namespace tools
