#pragma once
// The printer choice that every printout of the program asks for first.
#include "platform/message_box.h"

namespace QTNMAIN {

// Lets the user choose and set up the printer in a dialog owned by `form`:
// True when the user confirmed one, which is then the printer of the jobs
// that follow; False when the user cancelled or the dialog failed (a failure
// of the print dialog is reported in a box owned by `form`).
bool SelectPrinter(platform::WindowRef form);

// The box after a job that did not print, owned by `form`: a PDF file that
// could not be written as a whole is named (the file there before is kept);
// any other failure gets the printout's fault box (message 506).
void ShowPrintFailure(platform::WindowRef form);

}  // namespace QTNMAIN
