#include "calc/pattern/pattern_common.h"

#include "app/comfjpn.h"
#include "runtime/fault.h"
#include "runtime/number_text.h"
#include "runtime/text.h"

namespace MSIZCAL::pattern {

const MechRecord& Record() {
  const MechRecord* r = QTNMAIN::CurrentRecord();
  if (r == nullptr) rt::Raise(rt::kSubscriptOutOfRange, "No mechanism kind is current");
  return *r;
}

std::string UnitConstantText(int16_t unitSystem) {
  switch (unitSystem) {
    case 0:
      return rt::Format(9.55, "0.00") + "*10000*";
    case 1:
      return rt::Format(3.75, "0.00") + "*10000*";
    case 2:
      return rt::Format(307.241, "0.000") + "*";
    default:
      return "";
  }
}

double TextValue(const std::string& text) {
  return COMFJPN::ValJ(text);
}

bool IsZeroDistance(const std::string& text) {
  double v = 0;
  const std::string t = rt::Trim(text);
  return !t.empty() && rt::ParseLocaleNumber(t, v) && v == 0;
}

bool IsEmptyText(const std::string& text) {
  return rt::Trim(text).empty();
}

double InertiaDriving(double j, double e, double jm) {
  return rt::Div(j, e) + jm;
}

double InertiaBraking(double j, double e, double jm) {
  return j * e + jm;
}

}  // namespace MSIZCAL::pattern
