#pragma once
// Time-axis and scroll state of the speed and torque graphs, shared by the
// graph window, the pattern editors and the printed pattern pages (the
// pattern's total time is gPatternTime, calc/state/pattern_state.h).
#include <array>
#include <cstdint>
#include <string>

namespace QTNMAIN {

// Number of time divisions of the whole pattern.
extern int16_t gGraphDivCount;
// Scroll position and last time per division of the graphs, kept for printing.
extern double gGraphXStart;
extern double gGraphSavedStep;
// Speed axis of the graphs: 0 the machine's unit, 1 motor r/min.
extern int16_t gGraphAxisChoice;
// Time per division chosen in the graph window; 0 automatic.
extern double gGraphUserStep;
// Speed-unit code of the graph axis: 0 to 4 the machine's speed units, 5 r/min.
extern int16_t gGraphSpeedUnit;
// Speeds of the graph in display units: one per row of a positioning pattern
// (0 to 9), or the points of a speed pattern (at most 20).
extern std::array<double, 20> gGraphSpeed;
void ResetGraphState();
// The division count alone; the axis and unit choices are kept.
void ClearGraphDivisions();

// The caption of the graphs' torque axis ("[N·m]", "[lbf·ft]", ...): the unit
// the plotted values are converted into, for the current mechanism kind.
std::string TorqueAxisCaption(int16_t unitSystem);

}  // namespace QTNMAIN
