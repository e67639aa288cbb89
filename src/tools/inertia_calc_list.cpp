/*
 * Turns an inertia result and its layout rows into the CR-separated calculation list text. It also
 * splits such a text into the viewer's lines behind fixed header lines.
 */
#include "tools/inertia_calc_list.h"

#include "runtime/number_text.h"
#include "runtime/text.h"
#include "services/globals.h"
#include "services/lang_texts.h"
#include "services/project.h"
#include "services/units_master.h"
#include "tools/tool_services.h"

namespace tools {
namespace {

// A ValueFlag or FormulaFlag of 9999 marks a row without a value or without formula lines.
constexpr int16_t kNone = 9999;
constexpr int kRuleLength = 168;

}  // namespace

std::string BuildInertiaCalcText(const InertiaCalcResult& result,
                                 const std::vector<CalcLayoutRow>& layout,
                                 const std::string& cnvMode) {
  const int last = static_cast<int>(result.LineValues.size()) - 1;
  const bool withFormulas = !result.FormulaLines.empty() && !result.FormulaLines[0].empty();
  CUnitsMaster* units = app::Project() ? &app::Project()->Units() : nullptr;
  std::string out;
  for (std::size_t i = 0; i < layout.size(); ++i) {
    const CalcLayoutRow& row = layout[i];
    // Output stops at the first row whose LineIndex passes the result's last line. With one
    // formula line plus the empty one Store appends, last is 1.
    if (row.LineIndex > last) break;
    // A row past the result's lines has nothing to show: it reads as a row
    // without a value.
    const bool inResult = static_cast<int>(i) <= last;
    std::string value(10, ' '), unit(10, ' ');
    // Values are converted only when a project provides the units service; otherwise the value
    // shows as ten blanks.
    if (row.ValueFlag != kNone && inResult && units) {
      unit.clear();
      value = units->ConvertDoubleUnits(result.LineValues[i], row.UnitCode, cnvMode, unit, 0, -1);
      // Density values are printed with five decimals, as FormatDensity writes them.
      if (row.UnitCode == "&HF00B") value = rt::Format(units->StrtoDbl(value), "0.00000");
    }
    const std::string heading = rt::Trim(row.Heading);
    if (!heading.empty() && heading != "-") out += row.Heading + "\r";
    out += "    " + row.Label + "\r";
    int16_t n = 0;
    QTNMAIN::FindEqualSign(row.Label, n);
    // A row without a formula shows only its heading and its label.
    if (row.FormulaFlag == kNone) continue;
    const std::string indent(static_cast<std::size_t>(n) + 4, ' ');
    // The "= formula" line appears only when the result carries formula texts.
    if (withFormulas) {
      const std::string formula =
          inResult && i < result.FormulaLines.size() ? result.FormulaLines[i] : std::string();
      out += indent + "= " + formula + "\r";
    }
    out += indent + "= " + value + " [" + rt::Trim(unit) + "]\r";
  }
  out += std::string(kRuleLength, '-');
  return out;
}

std::vector<std::string> InertiaCalcViewLines(const std::string& text) {
  std::vector<std::string> lines{Text(1054), Text(1055), Text(1056), Text(1057), ""};
  if (text.empty()) return lines;
  // The whole text gets the user's decimal separator before the split; a trailing CR gives a final
  // empty line.
  const std::string local = FileCtrls::ToLocalDecimal(text);
  std::size_t start = 0;
  for (;;) {
    const auto cr = local.find('\r', start);
    if (cr == std::string::npos) {
      lines.push_back(local.substr(start));
      break;
    }
    lines.push_back(local.substr(start, cr - start));
    start = cr + 1;
  }
  return lines;
}

}  // namespace tools
