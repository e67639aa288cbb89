#include "app/qt/event_guard.h"

#include <exception>

#include "app/prj_manager.h"
#include "platform/message_box.h"
#include "platform/qt/qt_user_interface.h"
#include "runtime/colour.h"
#include "services/com_dialogs.h"
#include "services/globals.h"
#include "services/lang_texts.h"

namespace app {

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception&) {
  } catch (...) {
  }
  QWidget* owner = QApplication::activeModalWidget();
  if (!owner) owner = QApplication::activeWindow();
  ShowFaultBox(owner);
  return false;
}

void ShowFaultBox(QWidget* owner) {
  if (QTNMAIN::gPrjManager) QTNMAIN::gPrjManager->SetStatusBar("", rt::kSysButtonFace);
  platform::Ui().SetBusyCursor(false);
  ComDialogs::ShowMessage(platform::ToRef(owner), QTNMAIN::GetMsgText(452),
                          platform::MB_OK | platform::MB_ICONINFORMATION, QTNMAIN::GetMsgText(435));
}

}  // namespace app
