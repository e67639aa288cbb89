/*
 * Turns a calculation value into trimmed formula text: the plain code gets three decimals, and
 * every other code goes through the unit conversion.
 */
#include "calc/state/calc_context.h"
#include "runtime/number_text.h"
#include "runtime/text.h"
#include "services/units_master.h"

namespace MSIZCAL {

std::string FormatCalcValue(double value, const std::string& code) {
  std::string text;
  if (code == "&H1000") {
    text = rt::Format(value, "0.000");
  } else {
    std::string unitName;
    QTNMAIN::ConvertUnitValue(value, code, text, unitName, "SEL", 0, -1);
  }
  return rt::Trim(text);
}

}  // namespace MSIZCAL
