#pragma once
// The rules of the friction and efficiency picker: the rows of the friction
// or efficiency table with their ranges, the choice of a row (friction) or
// the ticking of rows whose efficiencies multiply (efficiency), and the value
// fine-tuned within the range in thousandths on a scroll bar whose top end
// stands for the range maximum. The window mirrors the state kept here.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/tool_tables.h"
#include "platform/message_box.h"

namespace tools {

inline constexpr int kCoefRows = 20;

// One place of the row list: its button (option button or check box) and its
// range text. Places 0 to 9 are the left column, 10 to 19 the right one.
struct CoefRowView {
  bool Visible = false;  // the button; the range label is always there
  bool Enabled = false;
  bool Checked = false;
  std::string Caption;
  std::string RangeText;
};

class CoefPicker {
 public:
  // Inputs, set by the launcher after loading.
  bool frictionalMode = true;
  bool SubStitute = false;
  // Outputs, read by the launcher after the window has closed.
  int32_t resultValue = 0;  // thousandths
  bool ResultStatus = false;

  // The load step: no value, no bar, Set disabled.
  void Load();
  // The first activation: the rows of the mode's table; True when this was
  // the first. An empty table is reported once in a box owned by `window`.
  bool Activate(platform::WindowRef window);

  // A click on the option button of place i (friction mode).
  void ChooseRow(int i);
  // A tick or untick of the check box of place i (efficiency mode).
  void TickRow(int i, bool ticked);
  // The scroll bar moved to `value`.
  void Scroll(int32_t value);
  // Set: True when the window is to close with the value.
  bool SetPressed();
  // Cancel: the window closes without a value.
  void CancelPressed();

  // What the window shows.
  std::string Caption() const;
  std::string Heading(int column) const;  // lblTIT(0), lblTIT(1)
  std::string ValueName() const;          // lblTITLE(0)
  std::string Note() const;               // lblTITLE(1)
  const std::array<CoefRowView, kCoefRows>& Rows() const { return rows_; }
  const std::string& ValueText() const { return valueText_; }  // pnlSET
  bool SetEnabled() const { return setEnabled_; }
  bool BarVisible() const { return barOn_; }
  int32_t BarMin() const { return rangeMin_; }
  int32_t BarMax() const { return rangeMax_; }
  int32_t BarValue() const { return barValue_; }
  int32_t Current() const { return current_; }
  // The first place takes the focus at the first activation when it is shown.
  bool FocusFirstRow() const { return rows_[0].Visible; }
  int16_t RowCount() const { return count_; }

 private:
  // Makes [min, max] the range: the midpoint is the value, the bar shows it.
  void SetRange(double min, double max);
  void ShowValue();

  std::vector<CoefRange> table_;
  std::array<CoefRowView, kCoefRows> rows_{};
  int16_t count_ = 0;
  int32_t current_ = 0, rangeMin_ = 0, rangeMax_ = 0, barValue_ = 0;
  bool barOn_ = false;
  bool setEnabled_ = false;
  bool firstActivate_ = true;
  std::string valueText_;
};

}  // namespace tools
