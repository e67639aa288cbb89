/*
 * Keeps the state of the friction and efficiency picker window. Activate reads the mode's table
 * once into up to 20 row places. A chosen row (friction) or the product of the ticked rows
 * (efficiency) becomes a range in thousandths through SetRange. Scroll then moves the value inside
 * that range on a mirrored bar, and SetPressed hands the value to the launcher; the window only
 * reads the accessors after each call.
 */
#include "tools/coef_picker.h"

#include <algorithm>

#include "runtime/number_text.h"
#include "services/com_dialogs.h"
#include "services/units_master.h"
#include "tools/tool_services.h"

namespace tools {
namespace {

// A bound in whole thousandths: rounded to three decimals and read back from
// its text, so that no binary remainder (0.1 * 1000 = 100.00000000000001) is
// carried into the count.
int32_t Thousandths(double value) {
  return rt::CLng(rt::Val(rt::NumberText(QTNMAIN::Round3(value) * 1000, '.')));
}

// A leading blank, then three decimals: 1250 shows as 1.250 after one blank.
std::string ValueShown(int32_t thousandths) {
  return " " + rt::Format(thousandths / 1000.0, "0.000");
}

}  // namespace

void CoefPicker::Load() {
  SubStitute = false;
  firstActivate_ = true;
  ResultStatus = false;
  resultValue = 0;
  barOn_ = false;
  valueText_.clear();
  setEnabled_ = false;
  current_ = rangeMin_ = rangeMax_ = barValue_ = 0;
  rows_ = {};
  count_ = 0;
}

std::string CoefPicker::Caption() const {
  return Text(frictionalMode ? 1081 : 1071);
}
std::string CoefPicker::Heading(int column) const {
  // Both tables keep two kinds apart, left and right: sliding and rolling
  // contacts, and screws, belts and chains beside gears and gear heads.
  if (!frictionalMode) return Text(column == 0 ? 1076 : 1077);
  return Text(column == 0 ? 1082 : 1083);
}
std::string CoefPicker::ValueName() const {
  return Text(frictionalMode ? 1084 : 1073);
}
std::string CoefPicker::Note() const {
  return frictionalMode ? std::string() : Text(1072);
}

bool CoefPicker::Activate(platform::WindowRef window) {
  if (!firstActivate_) return false;
  firstActivate_ = false;
  const std::string path = DataPath() + (frictionalMode ? "FRICTBL.DAT" : "EFFCTBL.DAT");
  const int16_t n = FileCtrls::ReadToolTable(path, table_);
  // A count below 0 gives no rows and one above kCoefRows keeps only the first 20 places, while n
  // itself still goes to the failure text below.
  count_ = static_cast<int16_t>(std::clamp<int>(n, 0, kCoefRows));
  rows_ = {};
  for (int i = 0; i < count_; ++i) {
    const CoefRange& r = table_[static_cast<std::size_t>(i)];
    if (r.Min == 0 && r.Max == 0) continue;  // an empty place; later rows keep theirs
    CoefRowView& v = rows_[static_cast<std::size_t>(i)];
    v.Visible = v.Enabled = true;
    v.Caption = r.Name;
    v.RangeText = rt::Format(r.Min, "0.000");
    // A range of one value shows that value alone, such as 0.150; otherwise it shows both bounds,
    // such as 0.150 - 0.300.
    if (r.Min != r.Max) v.RangeText += " - " + rt::Format(r.Max, "0.000");
  }
  if (count_ <= 0)
    ComDialogs::ShowMessage(window, app::DataFileFailureText(path, n),
                            platform::MB_OK | platform::MB_ICONEXCLAMATION, Caption());
  return true;
}

void CoefPicker::ChooseRow(int i) {
  // Exactly one place is left checked, and that place's own Min and Max become the range.
  if (!frictionalMode || i < 0 || i >= count_) return;
  for (int k = 0; k < kCoefRows; ++k) rows_[static_cast<std::size_t>(k)].Checked = k == i;
  const CoefRange& r = table_[static_cast<std::size_t>(i)];
  SetRange(r.Min, r.Max);
}

void CoefPicker::TickRow(int i, bool ticked) {
  if (frictionalMode || i < 0 || i >= kCoefRows) return;
  rows_[static_cast<std::size_t>(i)].Checked = ticked;
  double lo = 1.0, hi = 1.0;
  bool any = false;
  // Ticked efficiencies multiply bound by bound: 0.90-0.95 ticked with 0.80-0.90 gives 0.72-0.855.
  // Places at or past count_ never join the product, and unticking every place clears the value.
  for (int k = 0; k < std::min<int>(kCoefRows, count_); ++k) {
    if (!rows_[static_cast<std::size_t>(k)].Checked) continue;
    lo *= table_[static_cast<std::size_t>(k)].Min;
    hi *= table_[static_cast<std::size_t>(k)].Max;
    any = true;
  }
  if (any)
    SetRange(lo, hi);
  else
    SetRange(0, 0);
}

void CoefPicker::SetRange(double min, double max) {
  rangeMin_ = Thousandths(min);
  rangeMax_ = Thousandths(max);
  current_ = 0;
  setEnabled_ = false;
  valueText_.clear();
  barOn_ = false;
  // A zero bound, including the all-unticked case, leaves no value, no bar and Set disabled.
  if (rangeMin_ == 0 || rangeMax_ == 0) return;
  if (rangeMin_ == rangeMax_) {
    current_ = rangeMin_;
  } else {
    current_ = Thousandths((min + max) / 2);
    // The bar runs opposite to the value, barValue_ = max + min - current, so the bar's low end
    // stands for the range maximum.
    barValue_ = rangeMax_ + rangeMin_ - current_;
    barOn_ = true;
  }
  ShowValue();
}

void CoefPicker::ShowValue() {
  valueText_ = ValueShown(current_);
  // Set is enabled only when the launcher allowed substitution.
  setEnabled_ = SubStitute;
}

void CoefPicker::Scroll(int32_t value) {
  if (!barOn_) return;
  // A value outside the range puts the bar back on the unchanged current value.
  if (value < rangeMin_ || value > rangeMax_) {
    barValue_ = rangeMax_ + rangeMin_ - current_;
    return;
  }
  barValue_ = value;
  // Mirrored back: with a range of 100 to 400, the bar at 150 makes the value 350.
  current_ = rangeMax_ + rangeMin_ - value;
  ShowValue();
}

bool CoefPicker::SetPressed() {
  // A zero value, with no range chosen, keeps the window open; the result goes out in thousandths.
  if (current_ <= 0) return false;
  ResultStatus = true;
  resultValue = current_;
  return true;
}

void CoefPicker::CancelPressed() {
  resultValue = 0;
}

}  // namespace tools
