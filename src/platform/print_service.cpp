/*
 * Runs print jobs by drawing every page onto a RecordingCanvas and passing the pages to Output
 * only once drawing succeeded; without an installed service, a fallback with no printer answers.
 */
#include "platform/print_service.h"

namespace platform {
namespace {

// The service of a machine without printers.
class NoPrinter final : public PrintService {
 public:
  PrinterChoice ChoosePrinter(WindowRef, int32_t) override { return PrinterChoice::Failed; }
  std::string PrinterName() const override { return {}; }

 protected:
  PageMetrics& Metrics() override { return metrics_; }
  void PageSize(double& width, double& height) override {
    // A4 less margins of a quarter inch.
    width = 11906 - 720;
    height = 16838 - 720;
  }
  bool Output(const std::string&, const std::vector<RecordedPage>&) override { return false; }

 private:
  PlainMetrics metrics_;
};

NoPrinter g_none;
PrintService* g_service = nullptr;

}  // namespace

JobResult PrintService::RunJob(const std::string& title,
                               const std::function<bool(PageCanvas&)>& draw,
                               PageOrientation first) {
  // Failure details are cleared first so they describe only this job; Output sets them through
  // SetFailedFile.
  failedFile_.clear();
  failedCause_ = 0;
  failedFolder_.clear();
  double width = 0;
  double height = 0;
  PageSize(width, height);
  RecordingCanvas canvas(Metrics(), width, height, first);
  bool complete = false;
  {
    // The job's canvas is the printer while the job draws.
    PrinterScope scope(&canvas);
    // On a throw the canvas is aborted and the fault rethrown, and the scope's destructor still
    // restores the previous printer.
    try {
      complete = draw(canvas);
    } catch (...) {
      canvas.AbortDoc();
      throw;
    }
  }
  // A job is abandoned when draw returns false or when it called AbortDoc on the canvas itself.
  if (!complete || canvas.Aborted()) {
    canvas.AbortDoc();
    return JobResult::Abandoned;
  }
  canvas.EndDoc();
  // Output gets the pages only after EndDoc has closed any open areas.
  return Output(title, canvas.Pages()) ? JobResult::Printed : JobResult::Failed;
}

PrintService& Printing() {
  return g_service ? *g_service : g_none;
}

void InstallPrintService(PrintService* service) {
  g_service = service;
}

}  // namespace platform
