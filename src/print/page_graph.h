#pragma once
// The graph of a printed page and what the page asks of the graph module.
// The graph module draws into the page's drawing area (a display list), writes
// the scale labels and colours the torque legend line; the page replays the
// list into its graph rectangle when it is printed.
#include <array>
#include <cstdint>
#include <functional>

#include "print/page_model.h"

namespace printing {

// The printed pages that carry a graph.
enum class GraphPage { Standard, InquirySecond, PositioningPattern, SpeedPattern };

// The graph host of a printed page. Labels the page does not have are null.
struct PageGraph {
  GraphPage page = GraphPage::Standard;
  GraphArea* area = nullptr;             // PicGra: the drawing and its scale W x H
  std::array<Label*, 6> timeLabels{};    // lblWScal(0) to (5)
  std::array<Label*, 15> valueLabels{};  // lblHSCAL(0) to (14)
  PageLine* torqueLegend = nullptr;      // the legend line the torque colour goes to
};

// The graph module's services for printed pages. A member left empty does
// nothing (or answers 0); until the graph module installs its own, a page's
// graph area stays empty.
struct GraphServices {
  // Before a page draws: the pattern's time span is computed afresh and the
  // whole pattern spans one graph width of five divisions (gPatternTime = 0,
  // gGraphDivCount = 5).
  std::function<void()> startPage;
  // The speed axis of the graphs: 0 the machine's speed unit, 1 the motor's
  // speed in r/min (gGraphAxisChoice).
  std::function<int16_t()> axisChoice;
  // The speed-unit code of the graph axis, 0 to 4 machine speed units, 5
  // r/min (gGraphSpeedUnit).
  std::function<void(int16_t code)> setSpeedUnit;
  // Clears the page's graph and draws the pattern of the current record in
  // print mode (positioning pattern for pattern kind 0, speed pattern for 1,
  // nothing for any other), the graph's own data built from the result.
  std::function<void(PageGraph& graph, int16_t patternKind)> draw;
};

void InstallGraphServices(GraphServices services);
const GraphServices& Graph();

}  // namespace printing
