#pragma once
// The real main window on the shipped data folder, with the platform's boxes,
// settings, desktop and file dialogs replaced by recording fakes.
#include <gtest/gtest.h>

#include <QLabel>
#include <memory>
#include <string>

#include "support/active_window_qt.h"
#include "support/fake_desktop.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_settings.h"
#include "support/fake_ui.h"
#include "support/main_form_env.h"
#include "support/stand_in_launchers.h"
#include "ui/main/qt/main_window.h"
#include "ui/session.h"

namespace testing_support {

class MainWindowTest : public ::testing::Test {
 protected:
  MainWindowTest() { ProgramStartState(); }
  void TearDown() override {
    window.reset();
    ResetSession();
  }

  // Builds, shows and activates the window with the stand-in launchers.
  uimain::frmMAIN& Open() {
    window = std::make_unique<uimain::frmMAIN>(testing_support::StandInLaunchers(),
                                               ManagerOn(KALVE_SYSDATA));
    window->show();
    window->Activate();
    EXPECT_TRUE(ShowActive(window.get()));
    return *window;
  }

  static QColor Colour(QLabel* label) { return label->palette().color(QPalette::WindowText); }
  static std::string Caption(QLabel* label) { return label->text().toStdString(); }

  FakeSettings settings;
  FakeUi ui;
  FakeDesktop desktop;
  FakeFileDialogs dialogs;
  std::unique_ptr<uimain::frmMAIN> window;
};

}  // namespace testing_support
