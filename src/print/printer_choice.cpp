#include "print/printer_choice.h"

#include <exception>

#include "platform/print_service.h"
#include "print/printer_module.h"
#include "runtime/files.h"
#include "runtime/item_stream.h"
#include "services/com_dialogs.h"
#include "services/globals.h"
#include "services/lang_texts.h"
#include "services/project.h"

namespace QTNMAIN {

bool SelectPrinter(platform::WindowRef form) {
  try {
    Print::GetOsKind();
    if (Print::gOsKind != 0) return Print::ShowPrintDlg(form, 64) != 0;
    return Print::ShowPrinterDialog(64, form) != -1;
  } catch (const std::exception&) {
    app::ErrorMessage(form, 3106, app::Text(1));
    return false;
  }
}

void ShowPrintFailure(platform::WindowRef form) {
  const std::string& file = platform::Printing().FailedFile();
  if (file.empty()) {
    ComDialogs::ShowMessage(form, GetMsgText(506), platform::MB_ICONINFORMATION, GetMsgText(435));
    return;
  }
  // A temporary folder that takes no file is named itself: the file's own
  // place was not tried, and choosing another would not help.
  if (platform::Printing().FailedCause() == platform::kScratchFolderNotWritable) {
    ComDialogs::ShowMessage(
        form, app::Text(app::kPdfScratchFolderText) + "\r\n" + platform::Printing().FailedFolder(),
        platform::MB_ICONEXCLAMATION, GetMsgText(435));
    return;
  }
  // The cause when the file's place gave one; a document that did not come
  // out whole may have met a full disk or temporary folder.
  int head = app::kPdfNotWrittenText;
  switch (platform::Printing().FailedCause()) {
    case rt::kFolderNotWritable:
      head = app::kPdfFolderNotWritableText;
      break;
    case rt::kDiskFull:
      head = app::kPdfDiskFullText;
      break;
    case platform::kNameTooLong:
      head = app::kPdfNameTooLongText;
      break;
    case -6:
      head = app::kPdfReadOnlyText;
      break;
    case 0:
      break;
    default:
      head = app::kPdfWriteFailedText;
      break;
  }
  std::string text = app::Text(head) + "\r\n" + file;
  if (rt::FileExists(file)) text += "\r\n" + app::Text(app::kPdfKeptText);
  ComDialogs::ShowMessage(form, text, platform::MB_ICONEXCLAMATION, GetMsgText(435));
}

}  // namespace QTNMAIN
