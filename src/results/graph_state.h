#pragma once
// Time-axis and scroll state of the speed and torque graphs, shared by the
// graph window, the pattern editors and the printed pattern pages.
#include <cstdint>

namespace QTNMAIN {

// Total time of the pattern: the time extent of the graphs.
extern double gPatternTime;
// Number of time divisions of the whole pattern.
extern int16_t gGraphDivCount;
// Scroll position and last time per division of the graphs, kept for printing.
extern double gGraphXStart;
extern double gGraphSavedStep;
// Speed axis of the graphs: 0 the machine's unit, 1 motor r/min.
extern int16_t gGraphAxisChoice;
// Time per division chosen in the graph window; 0 automatic.
extern double gGraphUserStep;

}  // namespace QTNMAIN
