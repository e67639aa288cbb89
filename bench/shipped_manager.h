#pragma once
// The program's services started on the shipped data folder for a benchmark,
// on a fresh session, with the code tables of the rotary kinds read.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/prj_manager.h"
#include "data/code_table_files.h"
#include "services/globals.h"
#include "ui/session.h"

namespace bench_support {

inline const std::string kData = std::string(KALVE_SYSDATA);

// The manager is the program's one manager while it lives; the caller clears
// QTNMAIN::gPrjManager when it is done.
inline std::unique_ptr<CPrjManager> StartShipped(benchmark::State& state) {
  ResetSession();
  app::DataFolderProbe probe;
  probe.root = kData;
  auto manager = std::make_unique<CPrjManager>(probe);
  QTNMAIN::gPrjManager = manager.get();
  if (!manager->initPublicData(4)) state.SkipWithError("data folder did not load");
  std::string error;
  QTNMAIN::IndexFileRead(0, 0, error);
  return manager;
}

}  // namespace bench_support
