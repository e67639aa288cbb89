// Test entry for window tests: one application object for the whole run.
#include <gtest/gtest.h>

#include "app/qt/event_guard.h"
#include "platform/qt/qt_user_interface.h"
#include "ui/qt/form_ctrls.h"

int main(int argc, char** argv) {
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
