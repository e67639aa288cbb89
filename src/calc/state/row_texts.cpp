#include "calc/state/row_texts.h"

#include "runtime/number_text.h"
#include "runtime/text.h"

namespace MSIZCAL {

bool IsZeroDistance(const std::string& text) {
  double v = 0;
  const std::string t = rt::Trim(text);
  // Empty or unparseable text never counts as zero, so only a real numeric 0 marks a dwell row.
  return !t.empty() && rt::ParseLocaleNumber(t, v) && v == 0;
}

bool IsEmptyText(const std::string& text) {
  return rt::Trim(text).empty();
}

}  // namespace MSIZCAL
