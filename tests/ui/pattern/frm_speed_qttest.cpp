// The speed-pattern editor on its real widgets, opened through its launcher.
// Grabs go to build/screenshots/.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "calc/load/load_env.h"
#include "support/screenshots_qt.h"
#include "support/when_modal.h"
#include "ui/pattern/qt/frm_speed.h"
#include "ui/pattern/qt/pattern_launchers.h"

namespace {

using patternqt::frmSPEED;
using testing_support::WhenModalOf;

class SpeedEditor : public testing_support::LoadEnv {
 protected:
  void SetUp() override {
    LoadEnv::SetUp();
    Use(0, 0).PatternKind = 1;
    owner.setWindowTitle(QStringLiteral("Kalve"));
    owner.setGeometry(40, 30, 900, 700);
    owner.show();
  }
  bool Open(std::function<void(frmSPEED&)> act) {
    WhenModalOf<frmSPEED>([act](frmSPEED* w) {
      QApplication::setActiveWindow(w);
      QApplication::processEvents();
      act(*w);
    });
    return FormCtrls::ShowSpeedPatternForm(&owner);
  }
  QWidget owner;
};

TEST_F(SpeedEditor, Layout) {
  Open([&](frmSPEED& w) {
    testing_support::SaveGrab(w, "speed_editor_layout");
    QTest::mouseClick(w.cmdOK[1], Qt::LeftButton);
    w.close();
  });
}

}  // namespace
