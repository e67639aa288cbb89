// The program's start: the platform services over Qt, then the main window,
// which loads the data folder and runs the program until it is closed.
#include "app/qt/event_guard.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_desktop.h"
#include "platform/qt/qt_file_dialogs.h"
#include "platform/qt/qt_font_warmup.h"
#include "platform/qt/qt_help_viewer.h"
#include "platform/qt/qt_print_service.h"
#include "platform/qt/qt_settings_store.h"
#include "platform/qt/qt_user_interface.h"
#include "print/page_graph.h"
#include "ui/main/qt/main_window.h"
#include "ui/qt/form_ctrls.h"
#include "ui/session.h"

#ifdef KALVE_START_PROBE
// The start benchmark's build of the program (bench/): the splash is skipped,
// and the process tells when its window is shown and ends.
#include "start_probe.h"
#endif

int main(int argc, char** argv) {
  // The font configuration is read while the application connects to the
  // display and the services are installed.
  platform::FontWarmup fonts;
  app::GuardedApplication application(argc, argv);
  // Every module's state at its start, and the core's own services installed
  // (among them the detailed report's judgement warnings).
  ResetSession();
  platform::QtSettingsStore settings;
  platform::InstallSettings(&settings);
  // Faults the event guard catches are kept beside the user's settings.
  application.SetFaultLog(app::FaultLogBeside(settings.userFile().toStdString()));
  platform::QtUserInterface ui;
  platform::InstallUi(&ui);
  platform::QtFileDialogs fileDialogs;
  platform::InstallFileDialogs(&fileDialogs);
  platform::QtDesktop desktop;
  platform::InstallDesktop(&desktop);
  platform::QtHelpViewer help;
  platform::InstallHelpViewer(&help);
  platform::QtPrintService printer;
  platform::InstallPrintService(&printer);
  platform::QtClipboard clipboard;
  platform::InstallClipboard(&clipboard);
  platform::TakeDesktopDecimalSeparator();
  printing::InstallPrintGraph();
  // Every window opens the others through the one table of the real windows.
#ifdef KALVE_START_PROBE
  FormCtrls::Launchers launchers = FormCtrls::WindowLaunchers(0);
  launchers.ShowSplash = [] {};
  launchers.CloseSplash = [] {};
  FormCtrls::InstallLaunchers(launchers);
#else
  FormCtrls::InstallLaunchers(FormCtrls::WindowLaunchers());
#endif

  int rc = 0;
  {
    // The window's Load event creates the project manager and loads every
    // table; its first activation ends the program when one is missing.
    fonts.Wait();
    uimain::frmMAIN window(FormCtrls::Launch());
    window.show();
#ifdef KALVE_START_PROBE
    start_probe::TellWhenShown(window);
#endif
    rc = application.exec();
    // A start that could not read its data is a failure to whoever started
    // the program.
    if (rc == 0 && window.Model().StartFailed()) rc = 1;
  }
  platform::InstallClipboard(nullptr);
  platform::InstallPrintService(nullptr);
  platform::InstallHelpViewer(nullptr);
  platform::InstallDesktop(nullptr);
  platform::InstallFileDialogs(nullptr);
  platform::InstallUi(nullptr);
  platform::InstallSettings(nullptr);
  return rc;
}
