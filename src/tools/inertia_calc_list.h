#pragma once
// The calculation list of the load-inertia calculator: a text that walks
// through the calculation line by line as its layout file lays it out, and
// the viewer's share of showing it.
#include <string>
#include <vector>

#include "data/tool_tables.h"
#include "tools/inertia_formulas.h"

namespace tools {

// The list text: for each layout row up to the last result line, its heading,
// its label indented by four blanks, then "= formula" and "= value [unit]"
// with their equal signs under the label's own; lines end in CR, and a rule
// of 168 "-" closes the text. Values go from SI into the display system of
// `cnvMode` ("SI", or the current record's system).
std::string BuildInertiaCalcText(const InertiaCalcResult& result,
                                 const std::vector<CalcLayoutRow>& layout,
                                 const std::string& cnvMode);

// The viewer's lines: the header lines (texts 1054 to 1057 and an empty
// line), then the text cut at each CR with the user's decimal separator.
std::vector<std::string> InertiaCalcViewLines(const std::string& text);

}  // namespace tools
