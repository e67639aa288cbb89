#include "tools/gear_calc.h"

#include "runtime/colour.h"
#include "runtime/number_text.h"
#include "runtime/text.h"
#include "services/globals.h"
#include "services/lang_texts.h"
#include "services/project.h"
#include "services/units_master.h"
#include "tools/tool_services.h"

namespace tools {
namespace {

constexpr std::size_t kMaxLength = 4;

CUnitsMaster* Units() {
  return app::Project() ? &app::Project()->Units() : nullptr;
}

// The value of an entry as the user typed it, with the user's separator.
double ValueOf(const std::string& text) {
  CUnitsMaster* units = Units();
  return units ? units->StrtoDbl(text) : rt::Val(text);
}

// The ratio row reads its text with the user's separator, as a typed value:
// a "." would make "12.5/50" a text it refuses on a desktop that writes 12,5.
std::string PlainNumber(double value) {
  std::string s = rt::NumberText(value);
  const std::string zero = std::string("0") + rt::DecimalSeparator();
  if (s.rfind(zero, 0) == 0) s.erase(0, 1);
  if (s.rfind("-" + zero, 0) == 0) s.erase(1, 1);
  return s;
}

}  // namespace

std::string GearRatioRowText(double numerator, double denominator) {
  if (numerator / denominator == 1) return rt::Format(1, "0.000");
  return PlainNumber(numerator) + "/" + PlainNumber(denominator);
}

std::string GearCalc::Caption() const {
  return Text(1091);
}

void GearCalc::Load(platform::WindowRef window) {
  window_ = window;
  resultNum = resultDenom = resultValue = 0;
  SubStitute = false;
  firstActivate_ = true;
  active_ = 1;
  ResultStatus = false;
  entries_ = {};
  calcText_.clear();
  inputEnabled_ = false;
  calculated_ = false;
  focus_ = kNoFocus;
}

bool GearCalc::Activate() {
  if (!firstActivate_) return false;
  firstActivate_ = false;
  SelectTab(false);
  return true;
}

void GearCalc::SelectTab(bool pulley) {
  const int wanted = pulley ? 1 : 0;
  if (wanted == active_) return;
  SwitchPanel(wanted);
  focus_ = pulley ? kEntry2 : kEntry0;
}

void GearCalc::EntryFocused(int entry) {
  const int panel = entry >= 2 ? 1 : 0;
  if (panel != active_) SwitchPanel(panel);  // the focus is there already
}

void GearCalc::SwitchPanel(int panel) {
  active_ = panel;
  // The ratio shown and the one Transfer hands back belong to the panel in
  // view: a ratio worked out on the other panel is not handed back unseen.
  if (calculated_ || !calcText_.empty()) {
    calculated_ = false;
    calcText_.clear();
    inputEnabled_ = false;
    ClearStatus();
  }
}

std::string GearCalc::EntryName(int entry) {
  return entry >= 0 && entry <= 3 ? Text(1096 + entry) : std::string();
}

void GearCalc::EntryChanged(int entry, const std::string& text) {
  if (entry < 0 || entry > 3) return;
  entries_[static_cast<std::size_t>(entry)] = text;
  calculated_ = false;
  calcText_.clear();
  inputEnabled_ = false;
}

void GearCalc::Message(int number) {
  app::ErrorMessage(window_, number, "");
}

void GearCalc::ClearStatus() {
  app::SetStatusBar("", rt::kSysButtonFace);
}

bool GearCalc::CheckEntry(int entry) {
  if (entry < 0 || entry > 3) return false;
  ClearStatus();
  const std::string& text = entries_[static_cast<std::size_t>(entry)];
  int message = 0;
  if (!rt::IsNumeric(text))
    message = 2002;
  else if (ValueOf(text) <= 0)
    message = 2003;
  else if (rt::CharCount(text) > kMaxLength)
    message = 2193;
  if (message != 0) {
    Message(message);
    focus_ = static_cast<Target>(entry);
    return false;
  }
  const int first = entry < 2 ? 0 : 2;
  if (entry == first)
    focus_ = static_cast<Target>(first + 1);
  else
    focus_ = entries_[static_cast<std::size_t>(first)].empty() ? static_cast<Target>(first)
                                                               : kCalcButton;
  return true;
}

bool GearCalc::CalcRatio() {
  inputEnabled_ = false;
  calcText_.clear();
  ClearStatus();
  const int first = active_ == 1 ? 2 : 0;
  const std::string typed[2] = {entries_[static_cast<std::size_t>(first)],
                                entries_[static_cast<std::size_t>(first + 1)]};
  const std::string text[2] = {rt::Trim(typed[0]), rt::Trim(typed[1])};
  const auto fail = [this](int message, int entry) {
    Message(message);
    if (entry >= 0) focus_ = static_cast<Target>(entry);
    calculated_ = false;
    return false;
  };
  if (text[0].empty() || text[1].empty()) {
    int entry = -1;
    if (typed[0].empty())
      entry = first;
    else if (typed[1].empty())
      entry = first + 1;
    // The refusal names the entries still to be given, on the panel in use.
    const int which = text[0].empty() && text[1].empty() ? 2 : text[0].empty() ? 0 : 1;
    return fail((active_ == 1 ? 1107 : 1100) + which, entry);
  }
  int failed = -1, code = 0;
  for (int k = 0; k < 2 && failed < 0; ++k) {
    if (!rt::IsNumeric(text[k]))
      code = 2;
    else if (ValueOf(text[k]) <= 0)
      code = 3;
    else
      continue;
    failed = first + k;
  }
  for (int k = 0; k < 2; ++k)
    if (rt::CharCount(text[k]) > kMaxLength) return fail(2193, first + k);
  if (failed >= 0) return fail(2000 + code, failed);
  resultNum = ValueOf(text[0]);
  resultDenom = ValueOf(text[1]);
  resultValue = resultNum / resultDenom;
  // Shown as the row "1/n" reads it: a reduction 20/60 is 1/3.0000, never
  // a bare 0.3333 or 3.0000 that leaves the reader to guess the direction.
  calcText_ = " 1/" + rt::Format(resultDenom / resultNum, "0.0000");
  CUnitsMaster* units = Units();
  const bool inRange = units && units->CheckInputValueSize(resultValue, "&H1000", false, -1);
  inputEnabled_ = inRange && SubStitute;
  if (inputEnabled_) focus_ = kInputButton;
  calculated_ = true;
  return true;
}

bool GearCalc::InputPressed() {
  if (!calculated_) return false;
  ResultStatus = true;
  return true;
}

}  // namespace tools
