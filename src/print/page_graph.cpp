#include "print/page_graph.h"

#include <algorithm>

namespace printing {
namespace {
GraphServices g_graph;
}

void InstallGraphServices(GraphServices services) {
  g_graph = std::move(services);
}

const GraphServices& Graph() {
  return g_graph;
}

void DrawPageGraph(GraphPage which, GraphArea* area, std::span<Label* const> timeLabels,
                   std::span<Label* const> valueLabels, PageLine* torqueLegend,
                   int16_t patternKind) {
  if (!g_graph.draw) return;
  PageGraph graph;
  graph.page = which;
  graph.area = area;
  std::copy_n(timeLabels.begin(), std::min(timeLabels.size(), graph.timeLabels.size()),
              graph.timeLabels.begin());
  std::copy_n(valueLabels.begin(), std::min(valueLabels.size(), graph.valueLabels.size()),
              graph.valueLabels.begin());
  graph.torqueLegend = torqueLegend;
  g_graph.draw(graph, patternKind);
}

}  // namespace printing
