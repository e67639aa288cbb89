// The calculation sheet of the longest shipped default machine rendered in
// list mode, as the calculation-sheet window renders it on opening.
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
#include "results/calc_sheet/calc_sheet.h"
#include "services/globals.h"
#include "shipped_manager.h"

namespace {

using bench_support::kData;

// Runs the default machine of `kind`; the number of sheet lines, or 0.
std::size_t RunAndRender(int kind) {
  MechRecord r = FileCtrls::NewMechRecord();
  if (FileCtrls::ReadKdfFile(kData + "/INIDT" + std::to_string(kind) + ".KDF", 0, r) != 0) return 0;
  QTNMAIN::gMechKind = static_cast<int16_t>(kind);
  QTNMAIN::gMechData[static_cast<std::size_t>(kind)] = r;
  if (r.PatternKind == 0) QTNMAIN::LoadPosPattern();
  if (r.PatternKind == 1) QTNMAIN::LoadSpeedPattern();
  MSIZCAL::gCalcError = 0;
  MSIZCAL::RunAutoSelection();
  if (MSIZCAL::gCalcError != 0) return 0;
  calc_sheet::ListSheet sheet;
  int16_t count = 0;
  if (!QTNMAIN::RenderCalcSheet(0, sheet, count).Succeeded()) return 0;
  return sheet.lines.size();
}

void BM_CalcSheetLongestShipped(benchmark::State& state) {
  const auto manager = bench_support::StartShipped(state);
  // The rotary kinds share one catalog; the longest of their sheets.
  int longest = -1;
  std::size_t most = 0;
  for (int kind : {0, 1, 2, 3, 4, 5, 6, 7, 10}) {
    const std::size_t n = RunAndRender(kind);
    if (n > most) most = n, longest = kind;
  }
  if (longest < 0 || RunAndRender(longest) == 0) state.SkipWithError("no sheet rendered");
  std::size_t lines = 0;
  for (auto _ : state) {
    calc_sheet::ListSheet sheet;
    int16_t count = 0;
    const calc_sheet::SheetResult result = QTNMAIN::RenderCalcSheet(0, sheet, count);
    lines = sheet.lines.size();
    benchmark::DoNotOptimize(result);
  }
  state.SetLabel("INIDT" + std::to_string(longest) + ".KDF, " + std::to_string(lines) + " lines");
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * lines));
  QTNMAIN::gPrjManager = nullptr;
}
BENCHMARK(BM_CalcSheetLongestShipped)->Unit(benchmark::kMicrosecond);

}  // namespace
