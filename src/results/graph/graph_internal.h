#pragma once
// Helpers shared by the graph module's files.
#include <string>

namespace GRAPH::detail {

// Zero as the record's three-decimal texts write it ("0.000").
std::string ZeroText();
// The number of a record text; an empty text is 0, any other text that is not
// a number raises a type mismatch.
double TextNumber(const std::string& text);
// A torque (a force for the linear motor) of the result in the display unit
// of the current record's unit system, as the result panel shows it.
double ShownTorque(double value);
// Forgets the points of the last plot.
void ResetLastPlot();

}  // namespace GRAPH::detail
