/*
 * Catches, at the one point where every event is handed out, any exception a handler lets escape.
 * notify records the fault's text and shows the fault box, then returns false so the program goes
 * on taking events. RecordFault always writes the line to standard error, and also appends it to
 * the file that SetFaultLog names.
 */
#include "app/qt/event_guard.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <exception>
#include <fstream>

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
  std::string text;
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& fault) {
    text = fault.what();
    // An exception whose what() is empty still gets a line that says a fault was caught.
    if (text.empty()) text = "a fault without a text";
  } catch (...) {
    text = "a fault that is no standard exception";
  }
  RecordFault(text);
  // A modal dialog comes before the active window, so the box shows over the dialog the user is
  // in.
  QWidget* owner = QApplication::activeModalWidget();
  if (!owner) owner = QApplication::activeWindow();
  ShowFaultBox(owner);
  return false;
}

void GuardedApplication::RecordFault(const std::string& text) const {
  const std::string line =
      QDateTime::currentDateTime().toString(Qt::ISODate).toStdString() +
      " The command stopped at a fault it did not trap; nothing was rolled back: " + text;
  std::fprintf(stderr, "%s\n", line.c_str());
  std::fflush(stderr);
  if (faultLog_.empty()) return;
  // The log's folder is made first; the file opens to append, and in binary so each line ends in a
  // bare newline.
  QDir().mkpath(QFileInfo(QString::fromStdString(faultLog_)).absolutePath());
  std::ofstream log(faultLog_, std::ios::app | std::ios::binary);
  log << line << '\n';
}

// For /u/app.cfg.ini, completeBaseName gives app.cfg, and the log is /u/app.cfg.log.
std::string FaultLogBeside(const std::string& settingsFile) {
  const QFileInfo settings(QString::fromStdString(settingsFile));
  return (settings.absolutePath() + QLatin1Char('/') + settings.completeBaseName() +
          QStringLiteral(".log"))
      .toStdString();
}

void ShowFaultBox(QWidget* owner) {
  if (QTNMAIN::gPrjManager) QTNMAIN::gPrjManager->SetStatusBar("", rt::kSysButtonFace);
  platform::Ui().SetBusyCursor(false);
  ComDialogs::ShowMessage(platform::ToRef(owner), QTNMAIN::GetMsgText(452),
                          platform::MB_OK | platform::MB_ICONINFORMATION, QTNMAIN::GetMsgText(435));
}

}  // namespace app
