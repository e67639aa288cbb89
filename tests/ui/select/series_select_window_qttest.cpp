// The series selection and motor option dialogs on real widgets, opened
// through their launcher as the main window's series buttons open them, on
// the shipped data folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/qt/qt_user_interface.h"
#include "select_env.h"
#include "services/lang_texts.h"
#include "support/keyboard_way_qt.h"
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

  // The user presses `key` on the control that has the focus.
  static void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* at = QApplication::focusWidget();
    ASSERT_NE(at, nullptr);
    QTest::keyClick(at, static_cast<Qt::Key>(key), modifiers);
    QApplication::processEvents();
  }
  // Tab (Shift+Tab with `back`) until `target` has the focus; false when
  // it never comes.
  static bool TabTo(QWidget* target, bool back = false) {
    for (int i = 0; i < 12 && QApplication::focusWidget() != target; ++i)
      Key(back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
    return QApplication::focusWidget() == target;
  }
  // The name of the series slot `k` shows.
  static std::string SlotName(frmAMSELECT* f, int k) {
    return f->cmdIMAGE[static_cast<std::size_t>(k)]->toolTip().toStdString();
  }
  static int ShownSlots(frmAMSELECT* f) {
    int n = 0;
    for (QPushButton* b : f->cmdIMAGE) n += b->isHidden() ? 0 : 1;
    return n;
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

// Tab reaches the scroll bar after the five series and before the buttons,
// Shift+Tab takes the same way back, and its keys page through the series:
// the arrows by one, the Page keys by five, Home and End to the ends, the
// slots following as they follow the mouse. It shows when it has the focus.
// The bar once took no focus: 17 of the 22 amplifier series were out of a
// keyboard user's reach.
TEST_F(SeriesSelectWindow, TheScrollBarTakesTheKeysAndThePageFollows) {
  SeriesSelection s = Machine("QS-V8", "", 0);  // every series can be chosen, Clear enabled
  int16_t changed = 0;
  bool ran = false;
  testing_support::WhenModalOf<frmAMSELECT>([&](frmAMSELECT* f) {
    ran = true;
    [&] {
      const int count = f->logic.SeriesCount();
      ASSERT_EQ(count, Amp().count());
      ASSERT_GT(count, 10);
      ASSERT_TRUE(f->scrPAGE->isEnabled());
      ASSERT_TRUE(TabTo(f->scrPAGE)) << "Tab never reaches the scroll bar";
      std::vector<QWidget*> order(f->cmdIMAGE.begin(), f->cmdIMAGE.end());
      for (QWidget* w : {static_cast<QWidget*>(f->scrPAGE), static_cast<QWidget*>(f->cmdCLEAR),
                         static_cast<QWidget*>(f->cmdCANCEL)})
        order.push_back(w);
      order = testing_support::Reachable(order);
      EXPECT_EQ(testing_support::TabRound(false),
                testing_support::RoundFrom(order, f->scrPAGE, false));
      EXPECT_EQ(testing_support::TabRound(true),
                testing_support::RoundFrom(order, f->scrPAGE, true));
      ASSERT_EQ(QApplication::focusWidget(), f->scrPAGE);

      struct Step {
        const char* name;
        Qt::Key key;
        int top;  // the scroll value and the position plus one of the first slot
      };
      const int last = count;
      const Step steps[] = {{"Down", Qt::Key_Down, 2},
                            {"Page Down", Qt::Key_PageDown, 7},
                            {"Page Down", Qt::Key_PageDown, 12},
                            {"Up", Qt::Key_Up, 11},
                            {"Page Up", Qt::Key_PageUp, 6},
                            {"Page Up", Qt::Key_PageUp, 1},
                            {"Up", Qt::Key_Up, 1},
                            {"End", Qt::Key_End, last},
                            {"Down", Qt::Key_Down, last},
                            {"Page Down", Qt::Key_PageDown, last},
                            {"Page Up", Qt::Key_PageUp, last - 5},
                            {"Home", Qt::Key_Home, 1}};
      for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.name) + " to " + std::to_string(step.top));
        Key(step.key);
        EXPECT_EQ(QApplication::focusWidget(), f->scrPAGE);
        EXPECT_EQ(f->scrPAGE->value(), step.top);
        EXPECT_EQ(f->logic.PageTop(), step.top);
        EXPECT_EQ(SlotName(f, 0), Amp().AmpSNames(static_cast<int16_t>(step.top - 1)));
        EXPECT_EQ(ShownSlots(f), std::min(5, count - step.top + 1));
      }

      // The bar shows that it has the keyboard.
      Key(Qt::Key_PageDown);
      const QImage focused = f->scrPAGE->grab().toImage();
      testing_support::SaveGrab(*f, "series_select_scroll_bar_focused");
      Key(Qt::Key_Tab);
      ASSERT_EQ(QApplication::focusWidget(), f->cmdCLEAR);
      EXPECT_NE(f->scrPAGE->grab().toImage(), focused) << "the focus does not show on the bar";
      testing_support::SaveGrab(*f, "series_select_scroll_bar_left");
    }();
    if (f->isVisible()) f->reject();
  });
  EXPECT_EQ(FormCtrls::ShowAmpSelectForm(platform::ToRef(&owner), 0, s, changed), 0);
  EXPECT_TRUE(ran);
}

// Every series of the catalog is chosen by keys alone, amplifier and motor
// series alike: Tab to the scroll bar, Home, Page Down and Down until the
// series stands in the first slot, Shift+Tab back to it and Space; a motor
// series then takes its options with Tab to Apply and Enter.
TEST_F(SeriesSelectWindow, EverySeriesIsChosenWithKeysAlone) {
  for (const int16_t mode : {int16_t{0}, int16_t{-1}}) {
    const bool motor = mode != 0;
    const int16_t count = motor ? Mot().count() : Amp().count();
    EXPECT_GT(count, 5);
    for (int16_t p = 0; p < count; ++p) {
      const std::string name = motor ? Mot().MotSNames(p) : Amp().AmpSNames(p);
      SCOPED_TRACE(name);
      SeriesSelection s = Machine("", "", 0);
      int16_t changed = 0;
      bool applied = false;
      testing_support::WhenModalOf<frmAMSELECT>([&](frmAMSELECT* f) {
        [&] {
          ASSERT_TRUE(TabTo(f->scrPAGE)) << "Tab never reaches the scroll bar";
          Key(Qt::Key_Home);
          for (int i = 0; i < p / 5; ++i) Key(Qt::Key_PageDown);
          for (int i = 0; i < p % 5; ++i) Key(Qt::Key_Down);
          ASSERT_EQ(SlotName(f, 0), name);
          ASSERT_TRUE(TabTo(f->cmdIMAGE[0], true));
          if (motor)
            testing_support::WhenModalOf<frmMTOPTION>([&](frmMTOPTION* o) {
              if (TabTo(o->cmdAPPLY)) Key(Qt::Key_Return);
              applied = !o->isVisible();
              if (o->isVisible()) o->reject();
            });
          Key(Qt::Key_Space);
        }();
        if (f->isVisible()) f->reject();
      });
      EXPECT_EQ(FormCtrls::ShowAmpSelectForm(platform::ToRef(&owner), mode, s, changed), -1);
      EXPECT_EQ(changed, 1);
      if (motor) {
        EXPECT_TRUE(applied);
        EXPECT_EQ(s.MotId, MotId(name));
      } else {
        EXPECT_EQ(s.AmpId, AmpId(name));
      }
    }
  }
}

}  // namespace
