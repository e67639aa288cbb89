// The program's start. Until the main window exists, a plain window shows that
// the program found its data folder and loaded its texts, tables and catalogs.
#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QMainWindow>

#include "app/globals.h"
#include "app/prj_manager.h"
#include "platform/qt/qt_desktop.h"
#include "platform/qt/qt_file_dialogs.h"
#include "platform/qt/qt_print_service.h"
#include "platform/qt/qt_settings_store.h"
#include "platform/qt/qt_user_interface.h"
#include "runtime/number_text.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  platform::QtSettingsStore settings;
  platform::InstallSettings(&settings);
  platform::QtUserInterface ui;
  platform::InstallUi(&ui);
  platform::QtFileDialogs fileDialogs;
  platform::InstallFileDialogs(&fileDialogs);
  platform::QtDesktop desktop;
  platform::InstallDesktop(&desktop);
  platform::QtPrintService printer;
  platform::InstallPrintService(&printer);
  const QString point = QLocale::system().decimalPoint();
  rt::SetDecimalSeparator(point.isEmpty() ? '.' : point.at(0).toLatin1());

  QTNMAIN::gLinearTermsLoaded = false;
  auto manager = std::make_unique<CPrjManager>();
  QTNMAIN::gPrjManager = manager.get();
  QTNMAIN::gMechKind = -1;
  QTNMAIN::gDataDir = manager->DataPath();

  // Every table, catalog index and language file the program needs; the
  // recent-file list follows the four entries of the File menu.
  const bool ready = manager->initPublicData(4);
  if (!ready) {
    // Fixed texts: the language files may be what could not be read.
    ui.ShowPlainMessage(
        "The necessary data for the program was not able to be read.\r"
        "Could you please prepare all the data files and execute again.    ",
        platform::MB_OK | platform::MB_ICONEXCLAMATION, "PXTUD6-KALVE402R");
    QTNMAIN::gPrjManager = nullptr;
    return 1;
  }

  QMainWindow window;
  window.setWindowTitle(QString::fromStdString(manager->Langs(1)));
  auto* label = new QLabel(QString::fromStdString(manager->Langs(2)));
  label->setAlignment(Qt::AlignCenter);
  window.setCentralWidget(label);
  window.resize(640, 400);
  window.show();
  const int rc = application.exec();
  QTNMAIN::gPrjManager = nullptr;
  platform::InstallPrintService(nullptr);
  platform::InstallDesktop(nullptr);
  platform::InstallFileDialogs(nullptr);
  platform::InstallUi(nullptr);
  return rc;
}
