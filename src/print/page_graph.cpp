/*
 * Connects printed pages to the graph module through one installable drawing function held in
 * g_graph. InstallPrintGraph installs DrawPage there; until that happens DrawPageGraph does
 * nothing. DrawPageGraph copies a page's area, scale labels and legend line into a PageGraph and
 * passes it to the installed function. DrawPage wraps the PageGraph in a PageHost that the graph
 * module draws into. The host records drawing onto the area's display list, writes scale texts to
 * labels by index and colours the legend line.
 */
#include "print/page_graph.h"

#include <algorithm>

#include "results/graph/graph.h"
#include "runtime/fault.h"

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
  // An empty std::function means no graph module is installed.
  if (!g_graph.draw) return;
  PageGraph graph;
  graph.page = which;
  graph.area = area;
  // Copies at most 6 time and 15 value labels; when the page has fewer, the remaining entries stay
  // null.
  std::copy_n(timeLabels.begin(), std::min(timeLabels.size(), graph.timeLabels.size()),
              graph.timeLabels.begin());
  std::copy_n(valueLabels.begin(), std::min(valueLabels.size(), graph.valueLabels.size()),
              graph.valueLabels.begin());
  graph.torqueLegend = torqueLegend;
  g_graph.draw(graph, patternKind);
}

namespace {

GRAPH::HostKind PageHostKind(GraphPage page) {
  switch (page) {
    case GraphPage::Standard:
      return GRAPH::HostKind::StandardPage;
    case GraphPage::InquirySecond:
      return GRAPH::HostKind::InquiryPage2;
    case GraphPage::PositioningPattern:
      return GRAPH::HostKind::PositioningPage;
    case GraphPage::SpeedPattern:
      return GRAPH::HostKind::SpeedPage;
  }
  // Reached only for a value outside the enumerators.
  return GRAPH::HostKind::StandardPage;
}

// The graph of a printed page: its drawing area, scale labels and legend line.
class PageHost final : public GRAPH::GraphHost {
 public:
  explicit PageHost(PageGraph& graph)
      : graph_(graph), canvas_(graph.area->list), kind_(PageHostKind(graph.page)) {}
  GRAPH::HostKind Kind() const override { return kind_; }
  GRAPH::GraphCanvas& Canvas() override { return canvas_; }
  void SetTimeLabel(int index, const std::string& text) override {
    // A null label is skipped, so pages without a given scale label ignore that write.
    if (Label* l = rt::At(graph_.timeLabels, index)) l->SetCaption(text);
  }
  void SetValueLabel(int index, const std::string& text) override {
    if (Label* l = rt::At(graph_.valueLabels, index)) l->SetCaption(text);
  }
  void SetLegendColour(rt::Colour colour) override {
    if (graph_.torqueLegend) graph_.torqueLegend->colour = colour;
  }

 private:
  PageGraph& graph_;
  GRAPH::ListCanvas canvas_;
  GRAPH::HostKind kind_;
};

void DrawPage(PageGraph& graph, int16_t patternKind) {
  if (!graph.area) return;
  PageHost host(graph);
  GRAPH::ClearGraph(host);
  // BuildPrintGraphData sets this only for result graphs; on the pattern pages it stays 0, so the
  // speed pattern is passed −1. With 3 parts it is passed 2.
  int16_t parts = 0;
  // The result pages build their data from the result; the pattern pages
  // have filled the speeds themselves.
  if (GRAPH::IsResultGraph(host.Kind())) GRAPH::BuildPrintGraphData(parts);
  if (patternKind == 0) GRAPH::DrawPositioningGraph(host, GRAPH::Mode::Print, 0, 0);
  if (patternKind == 1)
    GRAPH::DrawSpeedPatternGraph(host, GRAPH::Mode::Print, 0, 0, static_cast<int16_t>(parts - 1));
}

}  // namespace

void InstallPrintGraph() {
  InstallGraphServices({DrawPage});
}

}  // namespace printing
