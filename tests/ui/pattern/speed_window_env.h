#pragma once
// The speed-pattern editor's window opened through its launcher over an
// owner window, and a user's typing and clicks on its cells and buttons.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <functional>
#include <string>

#include "platform/qt/qt_user_interface.h"
#include "support/when_modal.h"
#include "ui/pattern/qt/frm_speed.h"
#include "ui/pattern/speed_env.h"
#include "ui/qt/form_ctrls.h"

namespace testing_support {

inline std::string Shown(const QLabel* l) {
  return l->text().trimmed().toStdString();
}
inline std::string Shown(const QLineEdit* e) {
  return e->text().trimmed().toStdString();
}

// The user clicks into a cell and types over what it holds.
inline void TypeInto(QLineEdit* e, const char* text) {
  QTest::mouseClick(e, Qt::LeftButton);
  QApplication::processEvents();
  e->selectAll();
  QTest::keyClicks(e, QString::fromLatin1(text));
}

// The user clicks somewhere else (the focus moves, the cell is checked).
inline void ClickInto(QWidget* w) {
  QTest::mouseClick(w, Qt::LeftButton);
  QApplication::processEvents();
  QApplication::processEvents();
}

// A segment typed as a user does: end speed, time, then on to the next row.
inline void TypeSegment(patternqt::frmSPEED& w, int row, const char* end, const char* time) {
  const auto r = static_cast<std::size_t>(row);
  TypeInto(w.TxtEndSPD[r], end);
  TypeInto(w.TxtTime[r], time);
  ClickInto(w.TxtEndSPD[r + 1]);
}

class SpeedWindowEnv : public SpeedEnv {
 protected:
  void SetUp() override {
    SpeedEnv::SetUp();
    owner.setWindowTitle(QStringLiteral("Kalve"));
    owner.setGeometry(40, 30, 900, 700);
    owner.show();
  }
  bool Open(std::function<void(patternqt::frmSPEED&)> act) {
    WhenModalOf<patternqt::frmSPEED>([act](patternqt::frmSPEED* w) { act(*w); });
    return FormCtrls::ShowSpeedPatternForm(platform::ToRef(&owner));
  }
  QWidget owner;
};

}  // namespace testing_support
