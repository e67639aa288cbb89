#pragma once
// The one printer of the program and the jobs printed on it. Every printout
// asks for the printer first (the choice stays for the jobs that follow) and
// then draws its pages as one job on a page canvas. A job is drawn whole
// before any of it goes out: a job that fails halfway prints nothing and
// leaves no file behind. The Qt layer offers the desktop's printers and PDF
// files; tests install a fake.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/message_box.h"
#include "platform/page_canvas.h"
#include "platform/page_recording.h"

namespace platform {

enum class PrinterChoice {
  Confirmed,  // the user chose a printer (or a file); it is the current printer
  Cancelled,  // the user closed the dialog; the printer stays as it was
  Failed,     // no printer could be offered or set up
};

// The cause of a PDF file not written because its name, or its path, is
// longer than the system takes (rt::NameTooLong): nothing was painted. No
// result of rt::ReplaceFileSafely has this value.
inline constexpr int kNameTooLong = -11;
// The cause of a PDF file not written because the temporary folder it is
// painted in first takes no file (no write permission in its mode, whoever
// the user is, a read-only file system, or no such folder); FailedFolder()
// names that folder. The file's own place was not tried.
inline constexpr int kScratchFolderNotWritable = -12;

enum class JobResult {
  Printed,    // every page went to the printer
  Abandoned,  // the drawing gave up; nothing was printed
  Failed,     // the printer or the file refused the pages; nothing was printed
};

// Flags of the printer choice: the print set-up form rather than the full
// print dialog.
inline constexpr int32_t kPrintSetupFlag = 64;

class PrintService {
 public:
  virtual ~PrintService() = default;

  // Lets the user choose the printer (or a PDF file) and its settings in a
  // dialog owned by `owner`.
  virtual PrinterChoice ChoosePrinter(WindowRef owner, int32_t flags) = 0;
  // What the current printer is called (a printer's name or the output file).
  virtual std::string PrinterName() const = 0;
  // The file that the last job's pages could not be written to as a whole
  // (the file there before is kept as it was); empty when the last job was
  // printed, or failed elsewhere than in writing its file.
  const std::string& FailedFile() const { return failedFile_; }
  // Why that file was not written: kNameTooLong or kScratchFolderNotWritable
  // (above), the result of rt::ReplaceFileSafely (kFolderNotWritable,
  // kDiskFull, -6, -7; also what the temporary folder said when it took no
  // file for another reason), or 0 when the document did not come out whole
  // before it was to take the file's place.
  int FailedCause() const { return failedCause_; }
  // The temporary folder that took no file (kScratchFolderNotWritable);
  // empty for every other cause.
  const std::string& FailedFolder() const { return failedFolder_; }

  // Runs one document on the current printer. `draw` gets the canvas (which
  // is also platform::Printer() meanwhile) and returns True when its pages
  // are complete; they are printed only then. When it returns False, or
  // throws, nothing is printed; a fault passes on to the caller once the
  // document is abandoned.
  JobResult RunJob(const std::string& title, const std::function<bool(PageCanvas&)>& draw,
                   PageOrientation first = PageOrientation::Portrait);

 protected:
  // Text metrics of the current printer.
  virtual PageMetrics& Metrics() = 0;
  // Printable size of a portrait page of the current printer, in twips.
  virtual void PageSize(double& width, double& height) = 0;
  // Sends finished pages to the current printer; False when it failed (then
  // nothing of them may remain, neither a printer job nor a file).
  virtual bool Output(const std::string& title, const std::vector<RecordedPage>& pages) = 0;
  // Output tells which file it could not write, and why.
  void SetFailedFile(std::string path, int cause = 0, std::string folder = {}) {
    failedFile_ = std::move(path);
    failedCause_ = cause;
    failedFolder_ = std::move(folder);
  }

 private:
  std::string failedFile_;
  int failedCause_ = 0;
  std::string failedFolder_;
};

// Makes `canvas` the printer (platform::Printer()) for as long as the scope
// lives, then gives the printer back to what it was.
class PrinterScope {
 public:
  explicit PrinterScope(PageCanvas* canvas) : previous_(Printer()) { InstallPrinter(canvas); }
  ~PrinterScope() { InstallPrinter(previous_); }
  PrinterScope(const PrinterScope&) = delete;
  PrinterScope& operator=(const PrinterScope&) = delete;

 private:
  PageCanvas* previous_;
};

// The installed service. Until one is installed, a service without any
// printer: the choice fails and no job prints.
PrintService& Printing();
void InstallPrintService(PrintService* service);

}  // namespace platform
