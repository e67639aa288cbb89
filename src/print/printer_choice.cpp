#include "print/printer_choice.h"

#include <exception>

#include "app/prj_manager.h"
#include "print/printer_module.h"
#include "services/globals.h"

namespace QTNMAIN {

bool SelectPrinter(platform::WindowRef form) {
  try {
    Print::GetOsKind();
    if (Print::gOsKind != 0) return Print::ShowPrintDlg(form, 64) != 0;
    return Print::ShowPrinterDialog(64, form) != -1;
  } catch (const std::exception&) {
    if (gPrjManager) gPrjManager->ErrorMessage(form, 3106, gPrjManager->Langs(1));
    return false;
  }
}

}  // namespace QTNMAIN
