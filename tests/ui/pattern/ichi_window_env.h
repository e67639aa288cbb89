#pragma once
// The positioning editor's window opened through its launcher over an owner
// window, with row 0 of the record moving 100 mm in 0.65 s and dwelling 0.5 s.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <functional>

#include "platform/qt/qt_user_interface.h"
#include "support/when_modal.h"
#include "ui/pattern/ichi_env.h"
#include "ui/pattern/qt/frm_ichi.h"
#include "ui/qt/form_ctrls.h"

namespace testing_support {

inline QLineEdit* Cell(patternqt::frmICHI& w, editors::PosCol c, int row) {
  return w.cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(c)];
}

class IchiWindowEnv : public IchiEnv {
 protected:
  void SetUp() override {
    IchiEnv::SetUp();
    MechRecord& r = Rec();
    r.PosDist[0] = "100.000";
    r.PosTime[0] = "0.650";
    r.PosDwell[0] = "0.500";
    owner.setWindowTitle(QStringLiteral("Kalve"));
    owner.setGeometry(40, 30, 900, 700);
    owner.show();
  }
  // Opens the editor; `act` drives it while it is up. The launcher's result.
  bool Open(std::function<void(patternqt::frmICHI&)> act) {
    WhenModalOf<patternqt::frmICHI>([act](patternqt::frmICHI* w) { act(*w); });
    return FormCtrls::ShowPosPatternForm(platform::ToRef(&owner));
  }
  QWidget owner;
};

}  // namespace testing_support
