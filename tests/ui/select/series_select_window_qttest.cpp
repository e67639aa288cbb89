// The series selection and motor option dialogs on real widgets, opened
// through their launcher as the main window's series buttons open them, on
// the shipped data folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <functional>

#include "platform/qt/qt_user_interface.h"
#include "select_env.h"
#include "services/lang_texts.h"
#include "support/screenshots_qt.h"
#include "support/series_dialog_qt.h"
#include "support/when_modal.h"
#include "ui/qt/form_ctrls.h"
#include "ui/select/qt/mot_option_window.h"
#include "ui/select/qt/series_select_window.h"

namespace {

using uiselect::frmAMSELECT;
using uiselect::frmMTOPTION;

class SeriesSelectWindow : public testing_support::SelectEnv {
 protected:
  void SetUp() override {
    SelectEnv::SetUp();
    Start();
    owner.setGeometry(80, 60, 900, 600);
    owner.show();
  }
  static int Slot(frmAMSELECT* f, const std::string& name) {
    return testing_support::SeriesSlot(f, name);
  }
  static void Choose(QComboBox* box, const std::string& head) {
    int i = 0;
    while (i < box->count() && box->itemText(i).toStdString().rfind(head, 0) != 0) ++i;
    EXPECT_LT(i, box->count()) << head;
    if (i >= box->count()) return;
    box->setCurrentIndex(i);
    emit box->activated(i);
  }
  // True when the box shows its chosen entry whole.
  static bool ShownWhole(QComboBox* box) {
    QStyleOptionComboBox option;
    option.initFrom(box);
    const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                     QStyle::SC_ComboBoxEditField, box);
    return box->fontMetrics().horizontalAdvance(box->currentText()) <= field.width();
  }
  static std::vector<std::string> Lines(QComboBox* box) {
    std::vector<std::string> lines;
    for (int i = 0; i < box->count(); ++i) lines.push_back(box->itemText(i).toStdString());
    return lines;
  }

  QWidget owner;
};

TEST_F(SeriesSelectWindow, AmplifierModeGreysWhatCannotDriveTheMotor) {
  SeriesSelection s = Machine("QS-V8", "RW-ZL", 0);
  int16_t changed = 0;
  bool ran = false;
  testing_support::WhenModalOf<frmAMSELECT>([&](frmAMSELECT* f) {
    ran = true;
    EXPECT_EQ(f->windowTitle().toStdString(), app::Text(1201));
    EXPECT_TRUE(f->scrPAGE->isEnabled());
    EXPECT_EQ(f->cmdIMAGE[0]->toolTip().toStdString(), "QS-V8");
    EXPECT_TRUE(f->cmdIMAGE[0]->isEnabled());
    EXPECT_FALSE(f->cmdIMAGE[0]->icon().isNull());  // the series picture
    EXPECT_EQ(f->shpSELBOX->Border(), uiselect::kSelectionFrameColour);
    testing_support::SaveGrab(*f, "series_select_amplifier");
    const int k = Slot(f, "QS-V5M");  // drives RW-ZLA only
    if (k < 0) return f->reject();
    EXPECT_FALSE(f->cmdIMAGE[static_cast<std::size_t>(k)]->isEnabled());
    testing_support::SaveGrab(*f, "series_select_amplifier_greyed");
    const int v6 = Slot(f, "QS-V6");
    EXPECT_EQ(v6, 1);
    if (v6 < 0) return f->reject();
    QTest::mouseClick(f->cmdIMAGE[static_cast<std::size_t>(v6)], Qt::LeftButton);
  });
  EXPECT_EQ(FormCtrls::ShowAmpSelectForm(platform::ToRef(&owner), 0, s, changed), -1);
  EXPECT_TRUE(ran);
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(s.AmpId, AmpId("QS-V6"));
}

TEST_F(SeriesSelectWindow, MotorModeOnGearedSeriesAppliesTheOptions) {
  SeriesSelection s = Machine("", "RW-ZL", 0.4);
  int16_t changed = 0;
  bool options = false;
  testing_support::WhenModalOf<frmAMSELECT>([&](frmAMSELECT* f) {
    EXPECT_EQ(f->windowTitle().toStdString(), app::Text(1211));
    const int k = Slot(f, "RW-ZG");
    EXPECT_GE(k, 0);
    if (k < 0) return f->reject();
    testing_support::WhenModalOf<frmMTOPTION>([&](frmMTOPTION* o) {
      options = true;
      EXPECT_EQ(Lines(o->lstOPTIONS[0]), std::vector<std::string>{"3000 " + app::Text(1266)});
      EXPECT_EQ(o->lstOPTIONS[1]->count(), 5);
      EXPECT_EQ(o->lstOPTIONS[1]->itemText(0).toStdString(), app::Text(1221));
      EXPECT_FALSE(o->lstOPTIONS[2]->isEnabled());
      Choose(o->lstOPTIONS[1], "General-purpose gear head");
      EXPECT_TRUE(o->lstOPTIONS[2]->isEnabled());
      EXPECT_EQ(Lines(o->lstOPTIONS[2]),
                (std::vector<std::string>{"1/5", "1/9", "1/20", "1/29",
                                          "1/45<output shaft load limited>"}));
      Choose(o->lstOPTIONS[2], "1/20");
      Choose(o->lstOPTIONS[3], app::Text(1225));
      EXPECT_TRUE(o->lstOPTIONS[5]->isEnabled());  // the model of 0.4 kW
      for (QComboBox* box : o->lstOPTIONS)
        EXPECT_TRUE(!box->isVisible() || ShownWhole(box)) << box->currentText().toStdString();
      testing_support::SaveGrab(*o, "motor_options_geared");
      QTest::mouseClick(o->cmdAPPLY, Qt::LeftButton);
    });
    testing_support::SaveGrab(*f, "series_select_motor");
    QTest::mouseClick(f->cmdIMAGE[static_cast<std::size_t>(k)], Qt::LeftButton);
  });
  EXPECT_EQ(FormCtrls::ShowAmpSelectForm(platform::ToRef(&owner), -1, s, changed), -1);
  EXPECT_TRUE(options);
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(s.MotId, MotId("RW-ZG"));
  EXPECT_EQ(s.RpmNo, 0);
  EXPECT_EQ(s.GearDNo, 1);
  EXPECT_EQ(s.GearRateNo, 2);
  EXPECT_EQ(s.BrkOpt, 1);
  EXPECT_EQ(s.OutPower, 0.4);
}

TEST_F(SeriesSelectWindow, CancelLeavesTheRecordUnchanged) {
  SeriesSelection s = Machine("QS-V8", "RN-YZ", 0, 1);
  const MechRecord before = Record();
  const SeriesSelection asked = s;
  int16_t changed = 7;
  testing_support::WhenModalOf<frmAMSELECT>([&](frmAMSELECT* f) {
    const int k = Slot(f, "RW-ZL");
    EXPECT_GE(k, 0);
    if (k < 0) return f->reject();
    testing_support::WhenModalOf<frmMTOPTION>(
        [&](frmMTOPTION* o) { QTest::mouseClick(o->cmdCANCEL, Qt::LeftButton); });
    QTest::mouseClick(f->cmdIMAGE[static_cast<std::size_t>(k)], Qt::LeftButton);
    EXPECT_TRUE(f->isVisible());  // the options were cancelled: still open
    QTest::mouseClick(f->cmdCANCEL, Qt::LeftButton);
  });
  EXPECT_EQ(FormCtrls::ShowAmpSelectForm(platform::ToRef(&owner), -1, s, changed), 0);
  EXPECT_EQ(changed, 7);
  EXPECT_EQ(s.MotId, asked.MotId);
  EXPECT_EQ(s.AmpId, asked.AmpId);
  EXPECT_EQ(Record().TorqueUp, before.TorqueUp);
  EXPECT_EQ(Record().MotorCode, before.MotorCode);
  EXPECT_EQ(Record().AmpCode, before.AmpCode);
}

TEST_F(SeriesSelectWindow, LinearMotorOptions) {
  Start(KALVE_SYSDATA, 11);
  SeriesSelection s = Machine("", "LM-RG", 0);
  bool ran = false;
  testing_support::WhenModalOf<frmMTOPTION>([&](frmMTOPTION* o) {
    ran = true;
    EXPECT_EQ(o->windowTitle().toStdString(), app::Text(1472));
    EXPECT_TRUE(o->lstOPTIONS[1]->isHidden());
    EXPECT_FALSE(o->lstOPTIONS[4]->isHidden());
    EXPECT_EQ(o->lstOPTIONS[4]->count(), 2);
    testing_support::SaveGrab(*o, "motor_options_linear");
    QTest::mouseClick(o->cmdAPPLY, Qt::LeftButton);
  });
  Mot().ListIndex(MotPos("LM-RG"));
  EXPECT_TRUE(FormCtrls::ShowMotOptionForm(platform::ToRef(&owner), s));
  EXPECT_TRUE(ran);
  EXPECT_EQ(s.CoolSel, 0);
}

// The brake rule of the large motors refuses a braked output; the dialog
// covers the main window's status bar, so its own line says why. The shipped
// catalog lists a brake only where the rule allows it: a copy gives a 12 kW
// model at 1500 r/min a brake.
TEST_F(SeriesSelectWindow, ARefusedBrakeIsExplainedInTheOptionDialog) {
  const std::string folder = Copy();
  Patch(folder + "/RJXGD1M.MDT", "\"RJ-XGD1501m2\",15,", "\"RJ-XGD1201m2\",12,");
  Start(folder);
  SeriesSelection s = Machine("", "RJ-XGD", 12);
  bool ran = false;
  testing_support::WhenModalOf<frmMTOPTION>([&](frmMTOPTION* o) {
    ran = true;
    // Every caption and the chosen entries are read whole.
    for (QLabel* l : o->lblCAPTION) {
      if (!l->isVisible()) continue;
      EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width())
          << l->text().toStdString();
    }
    Choose(o->lstOPTIONS[0], "1500");
    Choose(o->lstOPTIONS[3], app::Text(1225));
    QTest::mouseClick(o->cmdAPPLY, Qt::LeftButton);
    EXPECT_TRUE(o->isVisible());
    EXPECT_EQ(o->statusLine->text().toStdString(), QTNMAIN::GetMsgText(1119));
    testing_support::SaveGrab(*o, "motor_options_brake_refused");
    Choose(o->lstOPTIONS[3], app::Text(1224));
    QTest::mouseClick(o->cmdAPPLY, Qt::LeftButton);
  });
  Mot().ListIndex(MotPos("RJ-XGD"));
  EXPECT_TRUE(FormCtrls::ShowMotOptionForm(platform::ToRef(&owner), s));
  EXPECT_TRUE(ran);
  EXPECT_EQ(s.BrkOpt, 0);
}

}  // namespace
