/*
 * Shows the pattern editors' messages: an error on the status bar, the fault boxes of an event or
 * of a load, and the question before the table is cleared. Each one that ends a run of work also
 * drops the busy cursor, so the pointer is normal while the box waits.
 */
#include "ui/pattern/editor_messages.h"

#include "platform/message_box.h"
#include "runtime/colour.h"
#include "services/com_dialogs.h"
#include "services/globals.h"
#include "services/lang_texts.h"
#include "services/project.h"

namespace editors {

std::string ShowEditorError(int16_t n) {
  platform::Ui().SetBusyCursor(false);
  // Error texts sit 900 above the editor's error number: ShowEditorError(149) shows text 1049.
  const std::string text = QTNMAIN::GetMsgText(static_cast<int16_t>(900 + n));
  app::SetStatusBar(text, rt::kLightRed);
  return text;
}

void ShowSolverFault(platform::WindowRef owner) {
  // The status bar is emptied in the button-face colour before the box opens, so no earlier error
  // stays behind it.
  app::SetStatusBar("", rt::kSysButtonFace);
  platform::Ui().SetBusyCursor(false);
  ComDialogs::ShowMessage(owner, QTNMAIN::GetMsgText(452),
                          platform::MB_OK | platform::MB_ICONINFORMATION, QTNMAIN::GetMsgText(435));
}

void ShowLoadFault(platform::WindowRef owner) {
  app::SetStatusBar("", rt::kSysButtonFace);
  platform::Ui().SetBusyCursor(false);
  ComDialogs::ShowMessage(owner, QTNMAIN::GetMsgText(452) + "\n\n" + QTNMAIN::GetMsgText(467),
                          platform::MB_OK | platform::MB_ICONINFORMATION, QTNMAIN::GetMsgText(435));
}

bool ConfirmClearTable(platform::WindowRef owner) {
  return ComDialogs::ShowMessage(owner, app::Text(3065),
                                 platform::MB_YESNO | platform::MB_ICONQUESTION,
                                 app::Text(3066)) == platform::IDYES;
}

}  // namespace editors
