#pragma once
// The page protocol of a print job and the pages that can be printed.
//
// A page of a print job is a class deriving from PrintPage. It is made for
// one job and dropped after it, so that the next job fills it afresh:
//   1. made by its factory with the job's canvas (for measuring texts) and
//      the window that runs the job (owner of any box the fill shows);
//   2. Load(): the page gives itself the print font (PrintFont), takes its
//      page number (TakePageNumber) when it carries one, and fills its
//      labels, pictures and graph from the record, the calculation and the
//      language texts; a fault inside the fill is the page's own to handle
//      (ReportFillFault), and the page is printed with what it holds;
//   3. its Sheet() is drawn on the job's canvas, on a sheet of its own.
// Pages of the print dialog are registered by PageId (InstallPage); a page
// that is not registered cannot be chosen in the dialog.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/message_box.h"
#include "platform/page_canvas.h"
#include "print/page_model.h"

class CUserMaster;
struct MechRecord;

namespace printing {

// What every page fills from: the user data and the current record. Without
// them a fill fails with run-time error 91, which the page reports.
CUserMaster& PageUser();
const MechRecord& PageRecord();

class PrintPage {
 public:
  virtual ~PrintPage() = default;
  // Fills the page, as its window did when it was loaded.
  virtual void Load() = 0;
  virtual const Page& Sheet() const = 0;
};

// The pages of the print dialog, in the order they are printed.
enum class PageId { InquiryFirst, InquirySecond, Standard, PositioningPattern, SpeedPattern };

using PageFactory = std::function<std::unique_ptr<PrintPage>(platform::PageCanvas& measure,
                                                             platform::WindowRef owner)>;

// Registers the page of `id`; an empty factory removes it.
void InstallPage(PageId id, PageFactory factory);
bool PageAvailable(PageId id);
// A new page of `id`; nullptr when none is registered.
std::unique_ptr<PrintPage> MakePage(PageId id, platform::PageCanvas& measure,
                                    platform::WindowRef owner);
// Registers the pages built into the program (the two inquiry-sheet pages,
// the standard page, the two pattern pages and the detailed report) and
// removes every other, as at start-up.
void ResetPages();

// The detailed text report: printed on the job's canvas as lines of text,
// numbering its pages on from `pageNo` (which it advances).
using ReportPrinter = std::function<void(platform::PageCanvas& canvas, int16_t& pageNo)>;
void InstallDetailedReport(ReportPrinter report);
bool DetailedReportAvailable();
const ReportPrinter& DetailedReport();

// The font of the printed pages: the program's normal font and size, or its
// fixed-pitch font.
platform::PageFont PrintFont(bool fixedPitch = false);

// "Page." followed by the number with the blank of its sign: "Page. 3".
std::string PageNumberText(int16_t number);
// Step 2 of the protocol: with page numbers on, the label reads the next
// page number and the counter grows by 1; with them off, nothing changes.
void TakePageNumber(Label& lblPageNo);

// What a page does when its fill fails: empties the status bar, resets the
// mouse pointer and says so (message 452, title message 435) in a box owned
// by `owner`.
void ReportFillFault(platform::WindowRef owner);
// A page's fill under that handling: the page keeps what `fill` put on it
// before the fault.
void FillOrReport(platform::WindowRef owner, const std::function<void()>& fill);

// Loads one page and draws it on the canvas, on a new sheet unless it is the
// first sheet of the job; `printed` counts the sheets of the job so far.
void PrintOnePage(PrintPage& page, platform::PageCanvas& canvas, int& printed);

}  // namespace printing
