// One print job of a sized shipped default machine rendered to PDF: the
// standard page, the positioning-pattern page and the detailed report with
// its calculation sheet, as the print dialog sends them.
#include <benchmark/benchmark.h>

#include <QPrinter>
#include <filesystem>
#include <memory>
#include <string>

#include "app/prj_manager.h"
#include "calc/load/calc_inputs.h"
#include "calc/runs/selection_runs.h"
#include "calc/state/calc_context.h"
#include "data/kdf_file.h"
#include "data/mech_record.h"
#include "data/setup_state.h"
#include "platform/qt/qt_print_service.h"
#include "print/print_pages.h"
#include "print/print_state.h"
#include "results/graph_state.h"
#include "services/globals.h"
#include "shipped_manager.h"

namespace {

using bench_support::kData;

// Reads INIDT<kind>.KDF (kind 0 gives kData + "/INIDT0.KDF"), makes it the current machine and
// runs the automatic selection. It returns true only when the selection reported no error and the
// machine uses a positioning pattern (PatternKind 0), because the job prints the
// positioning-pattern page.
bool Size(int kind) {
  MechRecord r = FileCtrls::NewMechRecord();
  if (FileCtrls::ReadKdfFile(kData + "/INIDT" + std::to_string(kind) + ".KDF", 0, r) != 0)
    return false;
  QTNMAIN::gMechKind = static_cast<int16_t>(kind);
  QTNMAIN::gMechData[static_cast<std::size_t>(kind)] = r;
  QTNMAIN::LoadPosPattern();
  MSIZCAL::gCalcError = 0;
  MSIZCAL::RunAutoSelection();
  QTNMAIN::gResultShown = 1;
  return MSIZCAL::gCalcError == 0 && r.PatternKind == 0;
}

// The drawing callback of one job. It numbers pages from 1, prints the standard page and then the
// positioning-pattern page, and finishes with the detailed report on a new page. It returns false,
// ending the job, when a page cannot be made.
bool DrawJob(platform::PageCanvas& canvas) {
  QTNMAIN::gPrintPageNumbers = 1;
  QTNMAIN::gPrintPageNo = 1;
  int printed = 0;
  for (printing::PageId id : {printing::PageId::Standard, printing::PageId::PositioningPattern}) {
    // Set before each page, since drawing a page may change it.
    QTNMAIN::gGraphDivCount = 5;
    if (id == printing::PageId::PositioningPattern) QTNMAIN::LoadPosPattern();
    auto page = printing::MakePage(id, canvas, nullptr);
    if (!page) return false;
    printing::PrintOnePage(*page, canvas, printed);
  }
  canvas.NewPage();
  printing::DetailedReport()(canvas, QTNMAIN::gPrintPageNo);
  return true;
}

void BM_PrintJobToPdf(benchmark::State& state) {
  // The manager is kept until the function returns, so the global pointer stays valid throughout.
  const auto manager = bench_support::StartShipped(state);
  if (!Size(0)) state.SkipWithError("the default machine did not size");
  const std::string path =
      (std::filesystem::temp_directory_path() / "kalve-print-job-bench.pdf").string();
  platform::QtPrintService service;
  // Stands in for the print dialog: every job goes to an A4 PDF at path and is confirmed with no
  // user involved.
  service.SetChooser([&path](QPrinter& printer, QWidget*, int32_t) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(path));
    printer.setPageSize(QPageSize(QPageSize::A4));
    return platform::PrinterChoice::Confirmed;
  });
  // Makes Printing() use this service. It is removed at the end, before the service goes out of
  // scope.
  platform::InstallPrintService(&service);
  // Choosing the printer once before the loop keeps that setup out of the timed jobs.
  if (service.ChoosePrinter(nullptr, 0) != platform::PrinterChoice::Confirmed)
    state.SkipWithError("no PDF printer");
  for (auto _ : state) {
    const platform::JobResult result = platform::Printing().RunJob("Kalve", DrawJob);
    if (result != platform::JobResult::Printed) state.SkipWithError("the job did not print");
  }
  // Passing ec keeps a missing file from throwing in file_size and remove.
  std::error_code ec;
  state.SetLabel(std::to_string(QTNMAIN::gPrintPageNo - 1) + " numbered pages, " +
                 std::to_string(std::filesystem::file_size(path, ec) / 1024) + " KB");
  std::filesystem::remove(path, ec);
  platform::InstallPrintService(nullptr);
  // Cleared before the manager is destroyed on return.
  QTNMAIN::gPrjManager = nullptr;
}
BENCHMARK(BM_PrintJobToPdf)->Unit(benchmark::kMillisecond);

}  // namespace
