#include "app/units_master.h"
#include "calc/load/calc_context.h"
#include "runtime/number_text.h"
#include "runtime/text.h"

namespace MSIZCAL {

std::string FormatCalcValue(double value, const std::string& code) {
  if (code == "&H1000") return rt::Format(value, "0.000");
  // The arrays keep the units of system 0; only the text follows the record.
  std::string text, unitName;
  QTNMAIN::ConvertUnitValue(value, code, text, unitName, "SEL", 0, -1);
  return rt::Trim(text);
}

}  // namespace MSIZCAL
