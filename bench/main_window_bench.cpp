// The main window built through its first activation on the shipped data
// folder (the splash not waited for), beside a bare main window shown the same
// way: what the program's own start costs over Qt's.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMainWindow>

#include "app/prj_manager.h"
#include "data/catalog_globals.h"
#include "runtime/number_text.h"
#include "services/globals.h"
#include "ui/main/qt/main_window.h"
#include "ui/qt/form_ctrls.h"

namespace {

void BM_MainWindowFirstActivation(benchmark::State& state) {
  rt::SetDecimalSeparator('.');
  for (auto _ : state) {
    QTNMAIN::gMechKind = 0;
    QTNMAIN::gAmpIndexFileName = "AMPINDX.ADT";
    QTNMAIN::gMotIndexFileName = "MOTINDX.MDT";
    uimain::frmMAIN window(FormCtrls::WindowLaunchers(0), [] {
      app::DataFolderProbe probe;
      probe.root = std::string(KALVE_SYSDATA) + "/none";
      probe.current = KALVE_SYSDATA;
      return std::make_unique<CPrjManager>(probe);
    });
    window.show();
    window.Activate();
    if (window.Model().mDataReady == 0 || QTNMAIN::gMechKind != 0)
      state.SkipWithError("the main window did not start on sysdata/");
    QApplication::processEvents();
    benchmark::DoNotOptimize(window.Model().mFirstActivate);
  }
}
BENCHMARK(BM_MainWindowFirstActivation)->Unit(benchmark::kMillisecond);

void BM_BareMainWindowShown(benchmark::State& state) {
  for (auto _ : state) {
    QMainWindow window;
    window.resize(790, 580);
    window.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(window.isVisible());
  }
}
BENCHMARK(BM_BareMainWindowShown)->Unit(benchmark::kMillisecond);

}  // namespace
