#include "print/page_graph.h"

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

}  // namespace printing
