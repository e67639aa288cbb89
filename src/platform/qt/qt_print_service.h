#pragma once
// The program's one printer as a QPrinter: the printer choice is the
// desktop's print dialog (its CUPS printers and "Print to file (PDF)"), and
// finished jobs are painted on the printer. A PDF file is painted aside and
// takes its place, complete, through the program's one file replacement;
// a painted file that is not a whole PDF never takes it.
// The printer is set up when it is first asked for: setting one up loads the
// desktop's print system, which a start that prints nothing does not need.
// Each printout leaves a new printer with the same choices behind it.
#include <QByteArray>
#include <QPrinter>
#include <functional>
#include <memory>

#include "platform/print_service.h"
#include "platform/qt/qt_page_canvas.h"

class QWidget;

namespace platform {

class QtPrintService final : public PrintService {
 public:
  QtPrintService();
  ~QtPrintService() override;
  QtPrintService(const QtPrintService&) = delete;
  QtPrintService& operator=(const QtPrintService&) = delete;

  // The current printer, with the user's choices; a printout leaves another
  // in its place.
  QPrinter& Device() const;

  // What stands in for the dialog (tests answer it without a screen); an
  // empty one restores the print dialog.
  using Chooser = std::function<PrinterChoice(QPrinter& printer, QWidget* owner, int32_t flags)>;
  void SetChooser(Chooser chooser) { chooser_ = std::move(chooser); }
  // Where a PDF file is painted before it takes its place; empty for the
  // system's temporary folder.
  void SetScratchFolder(QString folder) { scratchFolder_ = std::move(folder); }

  PrinterChoice ChoosePrinter(WindowRef owner, int32_t flags) override;
  std::string PrinterName() const override;

 protected:
  PageMetrics& Metrics() override { return metrics_; }
  void PageSize(double& width, double& height) override;
  bool Output(const std::string& title, const std::vector<RecordedPage>& pages) override;

 private:
  bool Paint(const std::string& title, const std::vector<RecordedPage>& pages);
  bool PaintToFile(const std::string& title, const std::vector<RecordedPage>& pages);

  mutable std::unique_ptr<QPrinter> printer_;
  Chooser chooser_;
  QString scratchFolder_;
  QtPageMetrics metrics_;
};

// True when `content` is a PDF document written to its end.
bool IsWholePdf(const QByteArray& content);

// The desktop's print dialog on the printer, owned by `owner`.
PrinterChoice ShowPrintDialog(QPrinter& printer, QWidget* owner, int32_t flags);

}  // namespace platform
