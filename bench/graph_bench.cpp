// One clear-and-redraw of the graph window: while its scroll thumb is dragged
// the window clears and redraws the whole pattern for every position. Ten
// moves with torques and a speed pattern of twenty parts.
#include <benchmark/benchmark.h>

#include "calc/state/pattern_state.h"
#include "data/mech_record.h"
#include "results/graph/graph.h"
#include "results/graph_state.h"
#include "runtime/number_text.h"
#include "services/globals.h"

namespace {

// Sets up ten positioning rows with alternating distances of +100 and -100 and speeds from 500 to
// 950 (row r gets 500 + 50 r). The working pattern, the record's text fields and the graph arrays
// are all filled, so the drawing sees the same values in each.
void Positioning() {
  QTNMAIN::gMechKind = 0;
  MechRecord& rec = QTNMAIN::gMechData[0];
  rec = MechRecord{};
  rec.PatternKind = 0;
  auto& p = QTNMAIN::gPosPattern;
  p = PosPatternWork{};
  p.gSettleTime = 0.05;
  for (std::size_t r = 0; r < 10; ++r) {
    const double dist = r % 2 ? -100 : 100;
    p.gPosDist[r] = dist;
    p.gPosTime[r] = 1;
    p.gPosSpeed[r] = 500 + 50 * static_cast<double>(r);
    p.gPosAccTime[r] = 0.2;
    p.gPosDecTime[r] = 0.2;
    p.gPosDwell[r] = 0.3;
    // Text is formatted with "0.000", so row 3's speed 650 becomes "650.000". This relies on the
    // decimal separator set at the start of RedrawWhileScrolling.
    rec.PosDist[r] = rt::Format(dist, "0.000");
    rec.PosDwell[r] = "0.300";
    rec.PosSpeed[r] = rt::Format(p.gPosSpeed[r], "0.000");
    rec.PosTime[r] = "1.000";
    rec.PosAccTime[r] = "0.200";
    GRAPH::gGraphSpeed[r] = p.gPosSpeed[r];
    GRAPH::gGraphTorqueRows[r] = {2.5, -2.1, 0.4, 0.1, 0};
  }
}

// Ten speed parts that swing between +800 and -800. Each part gives two graph points: a zero speed
// at 2i and the part's end speed at 2i+1, which makes twenty points in all.
void Speed() {
  QTNMAIN::gMechKind = 0;
  QTNMAIN::gMechData[0].PatternKind = 1;
  auto& s = QTNMAIN::gSpdPattern;
  s = SpdPatternWork{};
  for (std::size_t i = 0; i < 10; ++i) {
    s.gSpdStart[i] = i % 2 ? -800 : 800;
    s.gSpdEnd[i] = i % 2 ? 800 : -800;
    s.gSpdTime[i] = 0.5;
    s.gSpdFallText[i] = "1";
    s.gSpdAccTimeText[i] = "0.25";
    s.gSpdDecTimeText[i] = "0.25";
    GRAPH::gGraphSpeed[2 * i] = 0;
    GRAPH::gGraphSpeed[2 * i + 1] = s.gSpdEnd[i];
    GRAPH::gGraphTorque[2 * i] = -2;
    GRAPH::gGraphTorque[2 * i + 1] = 2.5;
  }
}

void RedrawWhileScrolling(benchmark::State& state, bool positioning) {
  // Set before either setup, so the formatted texts always use a point.
  rt::SetDecimalSeparator('.');
  positioning ? Positioning() : Speed();
  QTNMAIN::gPatternTime = 0;
  QTNMAIN::gGraphDivCount = 40;
  GRAPH::RecordedHost host(GRAPH::HostKind::GraphWindow, 1.000935, 0.9980769);
  host.stepText = "0.2";
  double start = 0;
  for (auto _ : state) {
    GRAPH::ClearGraph(host);
    if (positioning) {
      GRAPH::DrawPositioningGraph(host, GRAPH::Mode::Screen, 1, start);
    } else {
      GRAPH::DrawSpeedPatternGraph(host, GRAPH::Mode::Screen, 1, start, 19);
    }
    benchmark::DoNotOptimize(host.list.Items().data());
    // Each iteration moves the drawing start by 0.2, the same as stepText, as a dragged thumb
    // would. Once start reaches 7 it goes back to 0, so the sweep repeats.
    start = start >= 7 ? 0 : start + 0.2;
  }
  // Clears the shared graph state so later benchmarks in the same process start without it.
  QTNMAIN::gGraphDivCount = 0;
  GRAPH::ResetGraph();
}

void BM_GraphRedrawPositioning(benchmark::State& state) {
  RedrawWhileScrolling(state, true);
}
void BM_GraphRedrawSpeedPattern(benchmark::State& state) {
  RedrawWhileScrolling(state, false);
}

}  // namespace

// No unit is given, so these report in the library's default nanoseconds.
BENCHMARK(BM_GraphRedrawPositioning);
BENCHMARK(BM_GraphRedrawSpeedPattern);
