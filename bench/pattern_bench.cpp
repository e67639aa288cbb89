// The positioning solver: one Calculate over ten rows that each give only
// their time, so that every row runs a search (from rest, running on, and
// from the speed of a run-on row), and the two longest failing searches.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/prj_manager.h"
#include "calc/state/calc_context.h"
#include "calc/state/pattern_state.h"
#include "data/catalog_globals.h"
#include "data/mech_record.h"
#include "runtime/number_text.h"
#include "services/globals.h"
#include "ui/pattern/pos_grid.h"
#include "ui/pattern/pos_solver.h"

namespace {

const std::string kData = std::string(KALVE_SYSDATA);

// Kind 0 in mm/s with 10 mm per motor revolution at 3000 r/min: a search
// bound of 500 mm/s.
struct Bench {
  Bench() {
    app::DataFolderProbe probe;
    probe.root = kData;
    manager = std::make_unique<CPrjManager>(probe);
    QTNMAIN::gPrjManager = manager.get();
    ok = manager->initPublicData(4);
    QTNMAIN::gMechKind = 0;
    QTNMAIN::gMechData[0] = FileCtrls::NewMechRecord();
    QTNMAIN::gMechData[0].PosSpeedUnit = 1;
    MSIZCAL::gCalcInputs[7] = 10;
    MSIZCAL::gCalcInputs[3] = 1;
    QTNMAIN::gCurMotor = MotorRecord{};
    QTNMAIN::gCurMotor.RatedSpeed = 3000;
    QTNMAIN::gPosPattern = PosPatternWork{};
    QTNMAIN::gPosPattern.gPosSpeedUnit = 1;
    QTNMAIN::gPosPattern.gSettleTime = 0.02;
    grid.SetSpeedListIndex(1);
  }
  ~Bench() { QTNMAIN::gPrjManager = nullptr; }

  // The last status text the solver showed.
  std::string Status() const {
    for (auto it = grid.Requests().rbegin(); it != grid.Requests().rend(); ++it)
      if (it->kind == editors::GridRequest::Kind::Status) return it->text;
    return {};
  }

  std::unique_ptr<CPrjManager> manager;
  bool ok = false;
  editors::PosGrid grid;
  editors::CalcInputsAccel accel;
  editors::PosSolver solver{grid, accel};
};

void BM_CalculateTenSearchingRows(benchmark::State& state) {
  Bench b;
  if (!b.ok) state.SkipWithError("data folder did not load");
  struct Row {
    const char* dist;
    const char* time;
    bool runOn;
  };
  const Row rows[10] = {{"300", "0.5", false},  {"150", "0.6", true},  {"200", "0.8", false},
                        {"-60", "0.4", false},  {"-120", "0.5", true}, {"-180", "0.5", true},
                        {"-250", "0.9", false}, {"20", "0.3", false},  {"450", "1.2", false},
                        {"-450", "1.1", false}};
  for (int r = 0; r < 10; ++r) {
    b.grid.SetCellText(editors::PosCol::Dstan, r, rows[r].dist);
    b.grid.SetCellText(editors::PosCol::Posi, r, rows[r].time);
    QTNMAIN::gPosPattern.gPosRowFlag[static_cast<std::size_t>(r)] = rows[r].runOn ? 1 : 0;
  }
  std::size_t cases = 0, searches = 0;
  for (auto _ : state) {
    b.grid.ClearRequests();
    const auto outcome = b.solver.Calculate();
    if (outcome != editors::PosSolver::Outcome::Passed) {
      state.SkipWithError(("not solved: " + b.Status()).c_str());
      break;
    }
    cases = b.solver.CaseLog().size();
  }
  for (const auto& c : b.solver.CaseLog()) searches += c.number % 6 == 4 ? 1 : 0;
  state.SetLabel(std::to_string(searches) + " searches, " + std::to_string(cases) + " cases");
}
BENCHMARK(BM_CalculateTenSearchingRows)->Unit(benchmark::kMicrosecond);

// The longest failing searches: a run-on row after a run-on row that covers
// its distance at the entry speed exactly, so that every other speed misses
// it (38 falling and 10000 rising trials), and a stopping row entered at a
// speed from which no ramps reach rest in time (10000 trials). Each ends with
// its error in the status bar.
// Runs one failing case of row 0 with the row's time T; the case gets the
// solver and its arguments through `run`.
template <typename Run>
void FailingSearch(benchmark::State& state, double T, Run run) {
  Bench b;
  if (!b.ok) state.SkipWithError("data folder did not load");
  QTNMAIN::gPosPattern.gPosTime[0] = T;
  std::size_t trials = 0;
  for (auto _ : state) {
    if (run(b.solver) != 1) state.SkipWithError("it found a ramp");
    trials = b.solver.Trials().size();
    b.grid.ClearRequests();
  }
  state.SetLabel(std::to_string(trials) + " trials");
}

void BM_FailingSearchRunOnAfterRunOn(benchmark::State& state) {
  FailingSearch(state, 0.5, [](editors::PosSolver& s) {
    int16_t i = 0;
    double ts = 0, D = 100, vp = 200, N0 = 3000, tsa = 0, v0 = 0;
    return s.Pattern22(i, ts, D, vp, N0, tsa, v0);
  });
}
BENCHMARK(BM_FailingSearchRunOnAfterRunOn)->Unit(benchmark::kMicrosecond);

void BM_FailingSearchStopAfterRunOn(benchmark::State& state) {
  FailingSearch(state, 0.6, [](editors::PosSolver& s) {
    int16_t i = 0;
    double ts = 0.02, D = 100, vp = 1200, N0 = 3000, tsa = 0, v0 = 0;
    return s.Pattern10(i, ts, D, vp, N0, tsa, v0);
  });
}
BENCHMARK(BM_FailingSearchStopAfterRunOn)->Unit(benchmark::kMicrosecond);

}  // namespace
