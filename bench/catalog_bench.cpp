// Loading the shipped catalog: both indexes with the migration tables, and the
// motor side's output-power table, which reads every rated-speed variant file.
#include <benchmark/benchmark.h>

#include "app/globals.h"
#include "data/amp_master.h"
#include "data/mot_master.h"
#include "ui/session.h"

namespace {

const std::string kData = std::string(KALVE_SYSDATA) + "/";

void BM_LoadCatalog(benchmark::State& state) {
  ResetSession();
  QTNMAIN::gDataDir = kData;
  QTNMAIN::gMechKind = 0;
  for (auto _ : state) {
    CAmpMaster amp;
    CMotMaster mot;
    bool ok = amp.loadIndex(kData) && mot.loadIndex(kData, 0);
    if (!ok) state.SkipWithError("catalog did not load");
    benchmark::DoNotOptimize(mot.MotOutCount());
  }
}
BENCHMARK(BM_LoadCatalog)->Unit(benchmark::kMillisecond);

void BM_SelectEveryMotorSeries(benchmark::State& state) {
  ResetSession();
  QTNMAIN::gDataDir = kData;
  QTNMAIN::gMechKind = 0;
  CMotMaster mot;
  if (!mot.loadIndex(kData, 0)) state.SkipWithError("catalog did not load");
  for (auto _ : state)
    for (int16_t dsp = 0; dsp < mot.count(); ++dsp) {
      mot.ListIndex(dsp);
      benchmark::DoNotOptimize(mot.SubCount());
    }
}
BENCHMARK(BM_SelectEveryMotorSeries)->Unit(benchmark::kMillisecond);

}  // namespace
