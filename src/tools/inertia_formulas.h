#pragma once
// The ten load calculators: the moment of inertia of nine bodies and drives
// and one friction force, each with the formula text of every line in the
// unit system of the display. Values are SI: lengths mm, masses kg,
// densities kg/cm3, forces N; results kg·cm2 (kind 9: N). Pi is 3.1416 in
// every value and every text, as the calculation sheets print it.
#include <cstdint>
#include <string>
#include <vector>

namespace tools {

inline constexpr int kInertiaKinds = 10;

// The result block of the calculator: filled by the formulas, converted for
// display by the dialog and listed by the calculation list.
struct InertiaCalcResult {
  std::string ResultText;  // the text shown
  double Value = 0;        // SI until the dialog converts it to the display unit
  std::string PdtName;     // layout of the calculation list
  // Elements 0 to N - 1 are the lines of the calculation (the last one the
  // result); element N stays empty.
  std::vector<std::string> FormulaLines;
  std::vector<double> LineValues;
};

// Input rows and result lines of each kind.
int InertiaInputCount(int kind);
int InertiaLineCount(int kind);

// The value text of a metric value in the current record's unit system,
// formatted as its quantity (code "&H1000" as "0.000"); SI in its quantity's
// format while no mechanism kind is current.
std::string FormatUnitValue(double value, const std::string& code);
// A density (kg/cm3) in the current unit system with five decimals.
std::string FormatDensity(double value);
// Every occurrence of `symbol`, letter case ignored, replaced from left to
// right; the inserted text is not searched again.
std::string ReplaceSymbol(const std::string& text, const std::string& symbol,
                          const std::string& with);

// What a calculation came to.
enum class InertiaOutcome {
  Done,        // the result block is filled
  TooFewRows,  // the calculator has fewer input rows than the kind needs
  BadInputs,   // the inputs do not describe a body (message 2004)
};

// Computes calculator `kind` from its inputs in SI, in list order, with the
// formula texts for unit system `unitFlag` (0 SI, 1 gravitational GD2, 2
// inch). Only Done writes the result block: Value, FormulaLines, LineValues.
InertiaOutcome ComputeInertia(int kind, const std::vector<double>& inputs, int16_t unitFlag,
                              InertiaCalcResult& result);

}  // namespace tools
