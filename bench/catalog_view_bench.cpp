// The catalog viewer's views over the shipped catalog, built as a change of
// view builds them: the gear view counts the gear kinds over every rated-speed
// file and then reads every geared series' files again; the motor view reads
// the one file of a series type.
#include <benchmark/benchmark.h>

#include "shipped_manager.h"
#include "support/fake_catalog_view.h"
#include "ui/select/catalog_form.h"

namespace {

void BM_CatalogGearView(benchmark::State& state) {
  const auto manager = bench_support::StartShipped(state);
  testing_support::FakeCatalogView view;
  testing_support::FakeGrid grid;
  uiselect::CatalogForm form(view, grid);
  form.Load();
  view.view = uiselect::CatalogFormView::kGearView;
  for (auto _ : state) {
    form.ViewClicked();
    benchmark::DoNotOptimize(grid.Rows());
  }
  if (grid.Rows() < 2) state.SkipWithError("no geared model");
  state.counters["rows"] = grid.Rows();
  QTNMAIN::gPrjManager = nullptr;
}
BENCHMARK(BM_CatalogGearView)->Unit(benchmark::kMillisecond);

void BM_CatalogEveryMotorView(benchmark::State& state) {
  const auto manager = bench_support::StartShipped(state);
  testing_support::FakeCatalogView view;
  testing_support::FakeGrid grid;
  uiselect::CatalogForm form(view, grid);
  form.Load();
  for (auto _ : state)
    for (int32_t t = 0; t < view.list.ListCount(); ++t) {
      view.SelectSeries(t);
      form.SeriesClicked();
      benchmark::DoNotOptimize(grid.Cols());
    }
  state.counters["types"] = view.list.ListCount();
  QTNMAIN::gPrjManager = nullptr;
}
BENCHMARK(BM_CatalogEveryMotorView)->Unit(benchmark::kMillisecond);

}  // namespace
