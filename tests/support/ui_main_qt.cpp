// Test entry for window tests: one application object for the whole run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "app/qt/event_guard.h"
#include "platform/qt/qt_user_interface.h"
#include "ui/qt/form_ctrls.h"

namespace {

// "--desktop-locale=NAME" runs the tests as on a desktop of that locale: the
// application takes it from the environment as the program does, and the
// grabs of the run go to a folder of their own. A test that starts as the
// program does takes the decimal separator from it the program's way
// (platform::TakeDesktopDecimalSeparator); every session of the others starts
// with the "." the tests fix.
void TakeDesktopLocale(int& argc, char** argv) {
  static const char kFlag[] = "--desktop-locale=";
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], kFlag, sizeof kFlag - 1) != 0) continue;
    const std::string name = argv[i] + sizeof kFlag - 1;
#ifdef KALVE_LOCALE_DIR
    setenv("LOCPATH", KALVE_LOCALE_DIR, 1);
#endif
    setenv("LC_ALL", name.c_str(), 1);
    setenv("LANG", name.c_str(), 1);
    setenv("LANGUAGE", name.substr(0, name.find('_')).c_str(), 1);
    setenv("KALVE_DESKTOP_LOCALE", name.c_str(), 1);
    setenv("KALVE_SCREENSHOT_DIR", (std::string(KALVE_SCREENSHOTS) + "/" + name).c_str(), 1);
    for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
    argv[--argc] = nullptr;
    return;
  }
}

}  // namespace

int main(int argc, char** argv) {
  TakeDesktopLocale(argc, argv);
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  // The program's own application object, with its guard at the event boundary.
  app::GuardedApplication application(argc, argv);
  // Windows open each other through the program's own table, as in the
  // program; a test that stands in for a window replaces it for its time.
  FormCtrls::InstallLaunchers(FormCtrls::WindowLaunchers(0));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
