#pragma once
// The graph of a printed page and what the page asks of the graph module.
// The graph module draws into the page's drawing area (a display list), writes
// the scale labels and colours the torque legend line; the page replays the
// list into its graph rectangle when it is printed.
#include <array>
#include <cstdint>
#include <functional>
#include <span>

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

// The graph module's drawing on printed pages. Until the graph module installs
// it, a page's graph area stays empty.
struct GraphServices {
  // Clears the page's graph and draws the pattern of the current record in
  // print mode (positioning pattern for pattern kind 0, speed pattern for 1,
  // nothing for any other). On the standard and inquiry pages the graph's
  // own data is built from the result; the pattern pages have put their
  // speeds into QTNMAIN::gGraphSpeed (rows, or points of a speed pattern)
  // and take no torque curve.
  std::function<void(PageGraph& graph, int16_t patternKind)> draw;
};

void InstallGraphServices(GraphServices services);
const GraphServices& Graph();

// Has the graph module draw the pattern of `patternKind` into a page's area
// with the page's scale labels (as many as it has) and torque legend line
// (null when it has none); nothing while no graph module is installed.
void DrawPageGraph(GraphPage which, GraphArea* area, std::span<Label* const> timeLabels,
                   std::span<Label* const> valueLabels, PageLine* torqueLegend,
                   int16_t patternKind);
// Installs the graph module's drawing: what the program does at start-up.
void InstallPrintGraph();

}  // namespace printing
