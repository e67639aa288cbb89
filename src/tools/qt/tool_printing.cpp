/*
 * Prints a tool's list as one print-service job between the printer choice and a failure report,
 * keeping the button greyed while the job runs.
 */
#include "tools/qt/tool_printing.h"

#include <exception>

#include "platform/print_service.h"
#include "platform/qt/qt_user_interface.h"
#include "print/printer_choice.h"
#include "services/com_dialogs.h"
#include "services/lang_texts.h"

namespace tools {

void PrintToolList(QWidget* owner, QPushButton* button, const std::string& title,
                   const std::function<bool()>& draw, platform::PageOrientation orientation) {
  if (!QTNMAIN::SelectPrinter(platform::ToRef(owner))) return;
  button->setEnabled(false);
  // The repaint makes the greyed state show before the job starts.
  button->repaint();
  platform::JobResult result = platform::JobResult::Failed;
  try {
    result = platform::Printing().RunJob(
        title, [&draw](platform::PageCanvas&) { return draw(); }, orientation);
  } catch (const std::exception&) {
    // An exception counts as a failed job: the button is still enabled again and the failure box
    // is shown.
    result = platform::JobResult::Failed;
  }
  button->setEnabled(true);
  if (result != platform::JobResult::Printed) QTNMAIN::ShowPrintFailure(platform::ToRef(owner));
}

}  // namespace tools
