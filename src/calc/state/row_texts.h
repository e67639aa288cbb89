#pragma once
// How the steps read the distance text of a positioning row: one rule for
// every step that tells a dwell row from a moving one.
#include <string>

namespace MSIZCAL {

// Whether a row's distance text marks a row that does not move: a number
// equal to 0, however it is written ("0", "0.000", "-0,0").
bool IsZeroDistance(const std::string& text);

// The text without blanks around it is empty.
bool IsEmptyText(const std::string& text);

}  // namespace MSIZCAL
