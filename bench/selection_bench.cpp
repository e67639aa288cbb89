// One automatic selection over the largest shipped motor series file: the
// ball-screw table of the default machine made heavy enough (20 t) that the
// search runs through the whole file and takes its last motor.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/prj_manager.h"
#include "calc/load/calc_inputs.h"
#include "calc/runs/selection_runs.h"
#include "calc/state/calc_context.h"
#include "data/code_table_files.h"
#include "data/kdf_file.h"
#include "data/mech_record.h"
#include "services/globals.h"
#include "shipped_manager.h"

namespace {

using bench_support::kData;

void BM_AutoSelectionLargestSeries(benchmark::State& state) {
  const auto manager = bench_support::StartShipped(state);
  MechRecord r = FileCtrls::NewMechRecord();
  if (FileCtrls::ReadKdfFile(kData + "/INIDT0.KDF", 0, r) != 0)
    state.SkipWithError("default machine did not load");
  // "RW-ZM" (Id 1) at 1500 r/min (entry 2): six motors from 0.85 kW to 7 kW.
  r.MotorCode = (2 << 8) + 1 + 1;
  r.ParamText[0] = "20000.000";
  r.PosSpeed[0] = r.PosSpeed[1] = "200.000";
  r.PosAccTime[0] = r.PosAccTime[1] = r.PosDecTime[0] = r.PosDecTime[1] = "0.200";
  r.PosTime[0] = r.PosTime[1] = "1.250";
  QTNMAIN::gMechKind = 0;
  QTNMAIN::gMechData[0] = r;
  QTNMAIN::LoadPosPattern();
  for (auto _ : state) {
    MSIZCAL::gCalcError = 0;
    MSIZCAL::RunAutoSelection();
    if (MSIZCAL::gCalcError != 0) state.SkipWithError(MSIZCAL::gCalcMessages[0].c_str());
    benchmark::DoNotOptimize(MSIZCAL::gSelMotorName);
  }
  state.SetLabel(MSIZCAL::gSelMotorName + " / " + MSIZCAL::gSelAmpName);
  QTNMAIN::gPrjManager = nullptr;
}
BENCHMARK(BM_AutoSelectionLargestSeries)->Unit(benchmark::kMicrosecond);

}  // namespace
