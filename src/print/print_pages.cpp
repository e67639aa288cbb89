/*
 * Keeps the registry of page factories by PageId and the detailed-report printer as function-local
 * statics, filled with the built-in pages on first use, and supplies the helpers that a page's
 * Load and the print job share. MakePage asks the registry for a fresh page. PrintOnePage loads
 * the page, sets the canvas orientation from its sheet and draws it, on a new sheet for each page
 * after the first. TakePageNumber reads and advances the global counter of print_state, so pages
 * get consecutive numbers only when they are loaded in print order.
 */
#include "print/print_pages.h"

#include <array>
#include <cstdlib>
#include <exception>

#include "app/prj_manager.h"
#include "data/catalogs.h"
#include "data/mech_record.h"
#include "data/user_master.h"
#include "platform/message_box.h"
#include "print/detail_report.h"
#include "print/inquiry_pages.h"
#include "print/pattern_pages.h"
#include "print/print_state.h"
#include "print/printer_module.h"
#include "print/standard_page.h"
#include "runtime/colour.h"
#include "runtime/fault.h"
#include "runtime/text.h"
#include "services/com_dialogs.h"
#include "services/globals.h"
#include "services/lang_texts.h"
#include "services/project.h"

namespace printing {
namespace {

// One slot for each PageId enumerator, indexed by the cast enum value, so this count must match
// the enum.
constexpr std::size_t kPageKinds = 5;

std::unique_ptr<PrintPage> MakeInquiryFirst(platform::PageCanvas& measure,
                                            platform::WindowRef owner) {
  return std::make_unique<frmprifrm2>(measure, owner);
}

std::unique_ptr<PrintPage> MakeInquirySecond(platform::PageCanvas& measure,
                                             platform::WindowRef owner) {
  return std::make_unique<frmprifrm3>(measure, owner);
}

std::unique_ptr<PrintPage> MakeStandardPage(platform::PageCanvas& measure,
                                            platform::WindowRef owner) {
  return std::make_unique<frmprifrm1>(measure, owner);
}

std::unique_ptr<PrintPage> MakePositioningPage(platform::PageCanvas& measure,
                                               platform::WindowRef owner) {
  return std::make_unique<frmpriichi>(measure, owner);
}

std::unique_ptr<PrintPage> MakeSpeedPage(platform::PageCanvas& measure, platform::WindowRef owner) {
  return std::make_unique<frmprispeed>(measure, owner);
}

void InstallBuiltInPages(std::array<PageFactory, kPageKinds>& f) {
  // Every slot is cleared first, so ResetPages also drops pages installed later instead of only
  // restoring the built-in ones.
  for (PageFactory& factory : f) factory = nullptr;
  f[static_cast<std::size_t>(PageId::InquiryFirst)] = MakeInquiryFirst;
  f[static_cast<std::size_t>(PageId::InquirySecond)] = MakeInquirySecond;
  f[static_cast<std::size_t>(PageId::Standard)] = MakeStandardPage;
  f[static_cast<std::size_t>(PageId::PositioningPattern)] = MakePositioningPage;
  f[static_cast<std::size_t>(PageId::SpeedPattern)] = MakeSpeedPage;
}

std::array<PageFactory, kPageKinds>& Factories() {
  // Built on the first call, so the registry is filled before any caller reads it, whatever the
  // order of static initialisation.
  static std::array<PageFactory, kPageKinds> factories = [] {
    std::array<PageFactory, kPageKinds> f;
    InstallBuiltInPages(f);
    return f;
  }();
  return factories;
}

ReportPrinter& Report() {
  static ReportPrinter report = PrintDetailedReport;
  return report;
}

}  // namespace

CUserMaster& PageUser() {
  CUserMaster* user = catalog::User();
  if (!user) rt::Raise(91, "no project manager");
  return *user;
}

const MechRecord& PageRecord() {
  const MechRecord* record = QTNMAIN::CurrentRecord();
  if (!record) rt::Raise(91, "no current record");
  return *record;
}

void InstallPage(PageId id, PageFactory factory) {
  Factories()[static_cast<std::size_t>(id)] = std::move(factory);
}

bool PageAvailable(PageId id) {
  return static_cast<bool>(Factories()[static_cast<std::size_t>(id)]);
}

std::unique_ptr<PrintPage> MakePage(PageId id, platform::PageCanvas& measure,
                                    platform::WindowRef owner) {
  const PageFactory& f = Factories()[static_cast<std::size_t>(id)];
  // An empty slot yields nullptr instead of calling an empty std::function, which would throw
  // bad_function_call.
  return f ? f(measure, owner) : nullptr;
}

void ResetPages() {
  InstallBuiltInPages(Factories());
  Report() = PrintDetailedReport;
}

void InstallDetailedReport(ReportPrinter report) {
  Report() = std::move(report);
}

bool DetailedReportAvailable() {
  return static_cast<bool>(Report());
}

const ReportPrinter& DetailedReport() {
  return Report();
}

platform::PageFont PrintFont(bool fixedPitch) {
  platform::PageFont font;
  const CPrjManager* manager = QTNMAIN::gPrjManager;
  // Without a project manager the font keeps PageFont's own defaults.
  if (!manager) return font;
  font.name = rt::Trim(fixedPitch ? manager->FixFontName() : manager->FontName());
  // Without a setting, the desktop's own fixed-pitch family keeps the
  // columns of text printouts straight.
  if (fixedPitch && font.name.empty()) font.name = "monospace";
  // atoi gives 0 for a text that does not start with digits, such as "" or "big", so the default
  // points stay; "10pt" gives 10.
  const int size = std::atoi(manager->FontSize().c_str());
  if (size > 0) font.points = size;
  return font;
}

std::string PageNumberText(int16_t number) {
  // The number as the runtime's Str writes it: a blank for the sign of a
  // number that is not negative.
  return "Page." + std::string(number < 0 ? "" : " ") + std::to_string(number);
}

void TakePageNumber(Label& lblPageNo) {
  // Any value but 1 means off. With the counter at 3, the label reads "Page. 3" and the counter
  // becomes 4.
  if (QTNMAIN::gPrintPageNumbers != 1) return;
  lblPageNo.SetCaption(PageNumberText(QTNMAIN::gPrintPageNo));
  ++QTNMAIN::gPrintPageNo;
}

void ReportFillFault(platform::WindowRef owner) {
  app::SetStatusBar("", rt::kSysButtonFace);
  platform::Ui().SetBusyCursor(false);
  ComDialogs::ShowMessage(owner, QTNMAIN::GetMsgText(452), platform::MB_ICONINFORMATION,
                          QTNMAIN::GetMsgText(435));
}

void FillOrReport(platform::WindowRef owner, const std::function<void()>& fill) {
  // A fault thrown as a std::exception ends the fill at that point; the page keeps whatever it was
  // given up to then.
  try {
    fill();
  } catch (const std::exception&) {
    ReportFillFault(owner);
  }
}

void PrintOnePage(PrintPage& page, platform::PageCanvas& canvas, int& printed) {
  // Load comes first because the sheet's orientation and content come from the fill.
  page.Load();
  const Page& sheet = page.Sheet();
  canvas.SetOrientation(sheet.Orientation());
  // With printed at 0 the page goes on the canvas's opening sheet; at 2, a third page first starts
  // a new sheet.
  if (printed > 0) canvas.NewPage();
  sheet.Draw(canvas);
  ++printed;
}

}  // namespace printing
