// Loading the shipped catalog: both indexes with the migration tables, and the
// motor side's output-power table, which reads every rated-speed variant file;
// and one long regenerative option table, whose reading must stay linear.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "data/amp_master.h"
#include "data/catalog_files.h"
#include "data/mot_master.h"
#include "services/globals.h"
#include "ui/session.h"

namespace {

// Ends in a slash, so the masters below get the folder path with its separator already on.
const std::string kData = std::string(KALVE_SYSDATA) + "/";

// Each iteration builds fresh amplifier and motor masters, so every repetition times a full load
// of both indexes rather than a cached one. This time is the denominator of the run-to-load ratio
// that bench_main.cpp prints.
void BM_LoadCatalog(benchmark::State& state) {
  ResetSession();
  QTNMAIN::gDataDir = kData;
  QTNMAIN::gMechKind = 0;
  for (auto _ : state) {
    CAmpMaster amp;
    CMotMaster mot;
    // The && means the motor index is not read at all when the amplifier index fails.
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
  // The index is loaded once, outside the timed loop, so only the per-series listing is measured.
  if (!mot.loadIndex(kData, 0)) state.SkipWithError("catalog did not load");
  for (auto _ : state)
    for (int16_t dsp = 0; dsp < mot.count(); ++dsp) {
      mot.ListIndex(dsp);
      benchmark::DoNotOptimize(mot.SubCount());
    }
}
BENCHMARK(BM_SelectEveryMotorSeries)->Unit(benchmark::kMillisecond);

void BM_ReadOptionTable32000Rows(benchmark::State& state) {
  const auto path = std::filesystem::temp_directory_path() / "kalve-bench-32000.RDT";
  {
    // The file is written once before timing: 32000 CRLF lines, each a quoted name and three
    // numbers.
    std::ofstream out(path, std::ios::binary);
    for (int i = 0; i < 32000; ++i) out << "\"RB-" << i << "\",100,300,3\r\n";
  }
  // The same vector is handed to every read. A count other than 32000 fails the benchmark.
  std::vector<RegenOptionRecord> rows;
  for (auto _ : state)
    if (FileCtrls::ReadRegenOptionFile(path.string(), rows) != 32000)
      state.SkipWithError("the table did not read");
  std::filesystem::remove(path);
}
BENCHMARK(BM_ReadOptionTable32000Rows)->Unit(benchmark::kMillisecond);

}  // namespace
