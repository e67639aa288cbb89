/*
 * Holds the OS-version state that picks a printer dialog, wraps the print service's printer choice
 * in the two dialogs' return conventions, and fills a page's amplifier result labels.
 * SetResultLabels splits the amplifier text, sets the captions from user result texts, then places
 * model and option at the right edge of their captions.
 */
#include "print/printer_module.h"

#include "data/catalogs.h"
#include "data/user_master.h"
#include "platform/print_service.h"
#include "print/page_model.h"
#include "print/print_state.h"
#include "results/result_comments.h"
#include "runtime/fault.h"
#include "runtime/text.h"
#include "services/globals.h"

namespace Print {

OsVersionInfo gOsVersion;
int16_t gOsKind = 0;

void ResetPrintState() {
  gOsVersion = OsVersionInfo{};
  gOsKind = 0;
  QTNMAIN::gPrintPageNo = 0;
  QTNMAIN::gPrintPageNumbers = 0;
}

int16_t OsKindOf(const OsVersionInfo& v, int16_t before) {
  // NT 5.1 gives 3 and NT 5.2 keeps `before`; platformId 0, the empty version that GetOsKind
  // reads, also keeps `before`.
  if (v.platformId == 1) return 0;
  if (v.platformId != 2) return before;
  if (v.major == 5) {
    if (v.minor == 0) return 2;
    if (v.minor == 1) return 3;
    return before;
  }
  if (v.major == 6) return 4;
  return 1;
}

void GetOsKind() {
  // The desktops this program runs on report no version of the kind the
  // choice asks about: the kind keeps its value and both ways of choosing
  // end in the print service's one printer choice.
  gOsVersion = OsVersionInfo{};
  gOsKind = OsKindOf(gOsVersion, gOsKind);
}

int32_t ShowPrintDlg(platform::WindowRef owner, int32_t flags) {
  switch (platform::Printing().ChoosePrinter(owner, flags)) {
    case platform::PrinterChoice::Confirmed:
      return 1;
    case platform::PrinterChoice::Cancelled:
      return 0;
    case platform::PrinterChoice::Failed:
      break;
  }
  rt::Raise(482, "no printer");
}

int16_t ShowPrinterDialog(int32_t flags, platform::WindowRef owner) {
  const platform::PrinterChoice choice = platform::Printing().ChoosePrinter(owner, flags);
  return choice == platform::PrinterChoice::Confirmed ? 0 : -1;
}

void SplitAmpResult(const std::string& text, std::string& model, std::string& rest) {
  const std::size_t blank = text.find(' ');
  if (blank == std::string::npos) {
    model = rt::Trim(text);
    rest.clear();
    return;
  }
  // For "ABC-10 opt or XYZ" the blank is at 6: model is "ABC-10", after is " opt or XYZ", "or" is
  // at 5, and rest is "opt or", CR LF, "XYZ".
  model = rt::Trim(text.substr(0, blank + 1));
  const std::string after = text.substr(blank);
  const std::size_t orAt = after.find("or");
  if (orAt == std::string::npos) {
    rest = rt::Trim(after);
    return;
  }
  rest = rt::Trim(after.substr(0, orAt + 2)) + "\r\n" + rt::Trim(after.substr(orAt + 2));
}

void SetResultLabels(const std::string& ampText, const ResultLabels& page, int16_t comment) {
  // All five labels are checked before any caption changes, so a missing one raises the subscript
  // fault with the page untouched.
  for (int i = 1; i <= 5; ++i)
    if (!page[static_cast<std::size_t>(i)]) rt::Raise(rt::kSubscriptOutOfRange, "lblResult");
  std::string model;
  std::string rest;
  SplitAmpResult(ampText, model, rest);
  CUserMaster* records = catalog::User();
  if (!records) rt::Raise(91, "no project manager");
  CUserMaster& user = *records;
  printing::Label& caption1 = *page[1];
  printing::Label& caption2 = *page[2];
  caption1.SetCaption(user.ResultStatus(2));
  caption2.SetCaption(user.ResultStatus(24));
  page[3]->SetCaption(model);
  page[4]->SetCaption(rest);
  page[5]->SetCaption(QTNMAIN::ResultComent(user.ResultStatus(3), user.ResultStatus(15), comment));
  // A caption at left 100 with width 800 puts the model at 900; the captions are read after they
  // were set.
  page[3]->MoveLeft(caption1.Left() + caption1.Width());
  page[4]->MoveLeft(caption2.Left() + caption2.Width());
}

}  // namespace Print
