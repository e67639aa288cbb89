// The main window's wiring: widgets named as their controls, the model's
// rules reaching them, user actions reaching the model, closing, the hidden
// keys, and grabs of its states.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>

#include "app/prj_manager.h"
#include "app/qt/control_adapters.h"
#include "app/qt/picture_box.h"
#include "calc/state/calc_context.h"
#include "data/catalog_globals.h"
#include "data/mech_record.h"
#include "platform/qt/qt_user_interface.h"
#include "runtime/number_text.h"
#include "services/globals.h"
#include "services/lang_texts.h"
#include "support/drop_text_qt.h"
#include "support/fake_desktop.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_settings.h"
#include "support/fake_ui.h"
#include "support/main_form_env.h"
#include "support/paste_text_qt.h"
#include "support/screenshots_qt.h"
#include "support/series_dialog_qt.h"
#include "support/stand_in_launchers.h"
#include "support/when_modal.h"
#include "ui/main/main_state.h"
#include "ui/main/qt/main_window.h"
#include "ui/qt/form_ctrls.h"
#include "ui/select/qt/mot_option_window.h"
#include "ui/select/qt/series_select_window.h"

namespace {

using testing_support::DataCopy;
using testing_support::FakeDesktop;
using testing_support::FakeFileDialogs;
using testing_support::FakeSettings;
using testing_support::FakeUi;
using testing_support::SaveGrab;
using uimain::frmMAIN;

class MainWindow : public ::testing::Test {
 protected:
  MainWindow() { testing_support::ProgramStartState(); }
  void TearDown() override {
    window.reset();
    ResetSession();
  }

  void Setting(const std::string& name, const std::string& value) {
    settings.Put(platform::SettingsRoot::MachineWide, app::kSettingsKey, name, value);
  }

  // Builds the window on a data folder (its Load event runs) and shows it;
  // the first activation follows when asked.
  frmMAIN& Open(const std::string& folder = KALVE_SYSDATA, bool activate = true,
                FormCtrls::Launchers launchers = testing_support::StandInLaunchers()) {
    launchers.ShowVersionForm = [this](platform::WindowRef) { ++versionShown; };
    window = std::make_unique<frmMAIN>(std::move(launchers), testing_support::ManagerOn(folder));
    window->show();
    if (activate) {
      window->Activate();
      EXPECT_TRUE(testing_support::ShowActive(window.get()));
    }
    return *window;
  }

  std::string Text(int n) { return QTNMAIN::gPrjManager->Langs(n); }
  static std::string Caption(frmMAIN& w, int series) {
    return w.lblSERIES[static_cast<std::size_t>(series)]->text().toStdString();
  }

  void Choose(QComboBox* box, int position) {
    box->setCurrentIndex(position);
    emit box->activated(position);
  }

  int PositionOfKind(frmMAIN& w, int kind) {
    QComboBox* kinds = w.lstMODE[0];
    for (int i = 0; i < kinds->count(); ++i)
      if (kinds->itemData(i).toInt() == kind) return i;
    return -1;
  }

  FakeSettings settings;
  FakeUi ui;
  FakeDesktop desktop;
  FakeFileDialogs dialogs;
  std::unique_ptr<frmMAIN> window;
  int versionShown = 0;
};

TEST_F(MainWindow, OpensCentredOnTheDefaultMachine) {
  frmMAIN& w = Open(KALVE_SYSDATA, false);
  const QRect screen = w.screen()->geometry();
  EXPECT_EQ(w.pos(), QPoint(screen.width(), screen.height()));
  w.Activate();
  EXPECT_EQ(w.objectName(), QStringLiteral("frmMAIN"));
  EXPECT_NE(w.pos(), QPoint(screen.width(), screen.height()));
  EXPECT_NEAR(w.frameGeometry().center().x(), screen.center().x(), 2);
  EXPECT_EQ(w.minimumSize(), w.maximumSize());
  EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(w.centralWidget()->size(), QSize(790, 528));

  EXPECT_EQ(w.lstMODE[0]->currentText().toStdString(), Text(74));
  EXPECT_GT(w.lstDAT->topLevelItemCount(), 0);
  EXPECT_FALSE(w.pnlIMGVIEW->pixmap().isNull());
  EXPECT_FALSE(w.lblIMGMSG->text().isEmpty());
  EXPECT_FALSE(w.lblSERIES[1]->text().isEmpty());
  EXPECT_EQ(w.lblRESULT[0]->text().toStdString(), Text(63));
  EXPECT_EQ(w.lblSTARTUS->text().toStdString(), " " + Text(2080));
  EXPECT_EQ(w.lblMAIN[0]->text().toStdString(), Text(46));
  EXPECT_FALSE(w.cmdAMP->icon().isNull());
  EXPECT_EQ(w.cmdAMP->toolTip().toStdString(), Text(55));
  EXPECT_TRUE(w.cmdRES->isEnabled());
  EXPECT_EQ(w.findChild<QComboBox*>(QStringLiteral("lstMODE(2)")), w.lstMODE[2]);
  EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("lblRESULT(19)")), w.lblRESULT[19]);
  EXPECT_EQ(w.findChild<QAction*>(QStringLiteral("mnuRESULTCOPY")), w.mnuRESULTCOPY);
  EXPECT_TRUE(ui.boxes.empty());
  SaveGrab(w, "main_default");
}

// The setting lists drop down wider than their boxes, so that the longer
// entries show whole: the narrow output list as well.
TEST_F(MainWindow, TheSettingListsDropDownWiderThanTheirBoxes) {
  frmMAIN& w = Open();
  w.optMAN->click();
  for (QComboBox* box : w.lstMODE) {
    if (!box->isEnabled() || !box->isVisible() || box->count() == 0) continue;
    SCOPED_TRACE(box->objectName().toStdString());
    box->showPopup();
    QWidget* popup = box->view()->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
    EXPECT_GE(popup->width(), 220);
    if (box == w.lstMODE[3]) SaveGrab(*popup, "main_output_list_open");
    box->hidePopup();
  }
}

TEST_F(MainWindow, ChoosingTheVerticalBallScrewShowsItsParametersAndPicture) {
  frmMAIN& w = Open();
  const QImage before = w.pnlIMGVIEW->pixmap().toImage();
  Choose(w.lstMODE[0], PositionOfKind(w, 1));
  EXPECT_EQ(QTNMAIN::gMechKind, 1);
  EXPECT_NE(w.pnlIMGVIEW->pixmap().toImage(), before);
  EXPECT_NE(w.lblIMGMSG->text().indexOf(QStringLiteral("Vertical")), -1);
  bool counterweight = false;
  for (int i = 0; i < w.lstDAT->topLevelItemCount(); ++i)
    counterweight |= w.lstDAT->topLevelItem(i)->text(0).contains(QStringLiteral("Counterweight"));
  EXPECT_TRUE(counterweight);
  SaveGrab(w, "main_vertical_ball_screw");
}

TEST_F(MainWindow, TheLinearMotorHidesTheTransmissionList) {
  frmMAIN& w = Open();
  Choose(w.lstMODE[0], PositionOfKind(w, 11));
  EXPECT_TRUE(w.lstMODE[1]->isHidden());
  EXPECT_EQ(w.lstMODE[1]->currentIndex(), w.lstMODE[1]->count() - 1);
  // The linear series' speed entry carries its unit, shown once.
  EXPECT_EQ(w.lblSERIES[3]->text().count(QStringLiteral("m/s")), 1) << Caption(w, 3);
  SaveGrab(w, "main_linear_motor");
  Choose(w.lstMODE[0], PositionOfKind(w, 0));
  EXPECT_FALSE(w.lstMODE[1]->isHidden());
}

TEST_F(MainWindow, ManualOutputThroughTheOptionButtons) {
  frmMAIN& w = Open();
  EXPECT_FALSE(w.lstMODE[3]->isEnabled());
  // The greyed list holds its output behind blanks that give way: the output
  // shows whole in the list's own size, not as a tiny cut digit.
  auto* outputs = static_cast<uiqt::FittingComboBox*>(w.lstMODE[3]);
  ASSERT_TRUE(outputs->currentText().startsWith(QLatin1Char(' ')));
  EXPECT_EQ(outputs->ShownText().trimmed(), outputs->currentText().trimmed());
  EXPECT_EQ(outputs->PaintFont(), outputs->font());
  SaveGrab(w, "main_automatic_output");
  w.optMAN->click();
  EXPECT_TRUE(w.optMAN->isChecked());
  EXPECT_FALSE(w.optAUTO->isChecked());
  EXPECT_TRUE(w.lstMODE[3]->isEnabled());
  EXPECT_TRUE(w.chkDD->isEnabled());
  EXPECT_NE(QTNMAIN::gPrjManager->User().Modify(), 0);
  EXPECT_FALSE(w.lstMODE[3]->currentText().startsWith(QLatin1Char(' ')));
  SaveGrab(w, "main_manual_output");
  w.optAUTO->click();
  EXPECT_TRUE(w.optAUTO->isChecked());
  EXPECT_FALSE(w.lstMODE[3]->isEnabled());
}

TEST_F(MainWindow, TheDirectDriveBoxTurnsTheOutputsIntoTorques) {
  frmMAIN& w = Open();
  w.optMAN->click();
  w.chkDD->click();
  EXPECT_TRUE(w.chkDD->isChecked());
  EXPECT_EQ(w.optMAN->text().toStdString(), Text(148));
  ASSERT_GT(w.lstMODE[3]->count(), 0);
  EXPECT_TRUE(w.lstMODE[3]->currentText().endsWith(QString::fromStdString(Text(149))) ||
              w.lstMODE[3]->currentText().endsWith(QString::fromStdString(Text(150))));
  EXPECT_EQ(QTNMAIN::gMechData[0].OutPowerMode, 3);
  // Every torque shows whole with its unit in the narrow list: "4.0106 N"
  // would read as a force.
  auto* list = static_cast<uiqt::FittingComboBox*>(w.lstMODE[3]);
  QStyleOptionComboBox option;
  option.initFrom(list);
  option.editable = false;
  const int field =
      list->style()
          ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list)
          .width();
  for (int i = 0; i < list->count(); ++i) {
    list->setCurrentIndex(i);
    SCOPED_TRACE(list->currentText().toStdString());
    EXPECT_LE(QFontMetrics(list->PaintFont()).horizontalAdvance(list->currentText()), field);
  }
  list->setCurrentIndex(0);
  SaveGrab(w, "main_direct_drive");
  w.chkDD->click();
  EXPECT_EQ(w.optMAN->text().toStdString(), Text(54));
  EXPECT_EQ(QTNMAIN::gMechData[0].OutPowerMode, 2);
  EXPECT_TRUE(w.lstMODE[3]->currentText().endsWith(QStringLiteral(" W")) ||
              w.lstMODE[3]->currentText().endsWith(QStringLiteral(" kW")));
}

// Every kind the list offers has its picture, comment and parameters in the
// data folder, and shows them when chosen.
TEST_F(MainWindow, EveryKindOfTheListShowsItsPictureCommentAndParameters) {
  frmMAIN& w = Open();
  for (int i = w.lstMODE[0]->count() - 1; i >= 0; --i) {
    Choose(w.lstMODE[0], i);
    const int kind = w.lstMODE[0]->itemData(i).toInt();
    SCOPED_TRACE(kind);
    EXPECT_EQ(QTNMAIN::gMechKind, kind);
    EXPECT_FALSE(w.pnlIMGVIEW->pixmap().isNull());
    EXPECT_FALSE(w.lblIMGMSG->text().isEmpty());
    EXPECT_GT(w.lstDAT->topLevelItemCount(), 0);
    EXPECT_FALSE(w.lblSERIES[1]->text().isEmpty());
    EXPECT_TRUE(ui.boxes.empty());
    SaveGrab(w, "main_kind_" + std::to_string(kind));
  }
}

// The series buttons open the real series dialog (and, for a motor series,
// its option dialog) and the main window shows what the user chose there.
TEST_F(MainWindow, TheSeriesButtonsOpenTheSeriesDialogsAndShowTheChoice) {
  FormCtrls::Launchers launchers = testing_support::StandInLaunchers();
  launchers.ShowAmpSelectForm = FormCtrls::WindowLaunchers(0).ShowAmpSelectForm;
  frmMAIN& w = Open(KALVE_SYSDATA, true, std::move(launchers));
  ASSERT_EQ(w.lblSERIES[1]->text(), QStringLiteral("QS-V8"));

  // The motor: another rated speed of the same series, taken in the options.
  bool motorDialog = false, options = false;
  testing_support::WhenModalOf<uiselect::frmAMSELECT>([&](uiselect::frmAMSELECT* f) {
    motorDialog = true;
    EXPECT_EQ(f->windowTitle().toStdString(), Text(1211));
    const int k = testing_support::SeriesSlot(f, "RW-ZL");
    EXPECT_GE(k, 0);
    if (k < 0) return f->reject();
    testing_support::WhenModalOf<uiselect::frmMTOPTION>([&](uiselect::frmMTOPTION* o) {
      options = true;
      QComboBox* speeds = o->lstOPTIONS[0];
      const int at = speeds->findText(QStringLiteral("2000 ") + QString::fromStdString(Text(1266)));
      EXPECT_GE(at, 0);
      speeds->setCurrentIndex(at);
      emit speeds->activated(at);
      QTest::mouseClick(o->cmdAPPLY, Qt::LeftButton);
    });
    QTest::mouseClick(f->cmdIMAGE[static_cast<std::size_t>(k)], Qt::LeftButton);
  });
  QTest::mouseClick(w.cmdMOT, Qt::LeftButton);
  EXPECT_TRUE(motorDialog);
  EXPECT_TRUE(options);
  EXPECT_TRUE(w.lblSERIES[3]->text().startsWith(QStringLiteral("RW-ZL"))) << Caption(w, 3);
  EXPECT_TRUE(w.lblSERIES[3]->text().contains(QStringLiteral("2000"))) << Caption(w, 3);

  // The amplifier: another series that drives the motor.
  bool ampDialog = false;
  testing_support::WhenModalOf<uiselect::frmAMSELECT>([&](uiselect::frmAMSELECT* f) {
    ampDialog = true;
    EXPECT_EQ(f->windowTitle().toStdString(), Text(1201));
    const int k = testing_support::SeriesSlot(f, "QS-V6");
    EXPECT_GE(k, 0);
    if (k < 0) return f->reject();
    EXPECT_TRUE(f->cmdIMAGE[static_cast<std::size_t>(k)]->isEnabled());
    QTest::mouseClick(f->cmdIMAGE[static_cast<std::size_t>(k)], Qt::LeftButton);
  });
  QTest::mouseClick(w.cmdAMP, Qt::LeftButton);
  EXPECT_TRUE(ampDialog);
  EXPECT_EQ(w.lblSERIES[1]->text(), QStringLiteral("QS-V6"));
  EXPECT_NE(QTNMAIN::gPrjManager->User().Modify(), 0);
  SaveGrab(w, "main_series_chosen");

  // Cancel in the dialog leaves the window as it was.
  testing_support::WhenModalOf<uiselect::frmAMSELECT>(
      [](uiselect::frmAMSELECT* f) { QTest::mouseClick(f->cmdCANCEL, Qt::LeftButton); });
  QTest::mouseClick(w.cmdAMP, Qt::LeftButton);
  EXPECT_EQ(w.lblSERIES[1]->text(), QStringLiteral("QS-V6"));
  EXPECT_TRUE(ui.boxes.empty());
}

// A geared motor's gear head and ratio stand side by side in the setup
// panel, each read whole; so does the chosen row's caption under the list.
TEST_F(MainWindow, TheGearHeadItsRatioAndTheRowCaptionAreReadWhole) {
  FormCtrls::Launchers launchers = testing_support::StandInLaunchers();
  launchers.ShowAmpSelectForm = FormCtrls::WindowLaunchers(0).ShowAmpSelectForm;
  frmMAIN& w = Open(KALVE_SYSDATA, true, std::move(launchers));
  testing_support::WhenModalOf<uiselect::frmAMSELECT>([&](uiselect::frmAMSELECT* f) {
    const int k = testing_support::SeriesSlot(f, "RW-ZG");
    if (k < 0) return f->reject();
    testing_support::WhenModalOf<uiselect::frmMTOPTION>([&](uiselect::frmMTOPTION* o) {
      const auto choose = [](QComboBox* box, const QString& head) {
        int i = 0;
        while (i < box->count() && !box->itemText(i).startsWith(head)) ++i;
        ASSERT_LT(i, box->count()) << head.toStdString();
        box->setCurrentIndex(i);
        emit box->activated(i);
      };
      choose(o->lstOPTIONS[1], QStringLiteral("General-purpose gear head"));
      choose(o->lstOPTIONS[2], QStringLiteral("1/45"));
      QTest::mouseClick(o->cmdAPPLY, Qt::LeftButton);
    });
    QTest::mouseClick(f->cmdIMAGE[static_cast<std::size_t>(k)], Qt::LeftButton);
  });
  QTest::mouseClick(w.cmdMOT, Qt::LeftButton);
  ASSERT_TRUE(w.lblSERIES[4]->text().startsWith(QStringLiteral("General-purpose gear head")))
      << Caption(w, 4);
  ASSERT_TRUE(w.lblSERIES[5]->text().startsWith(QStringLiteral("1/45"))) << Caption(w, 5);
  const auto whole = [](QLabel* label) {
    const auto* fitting = dynamic_cast<uiqt::FittingLabel*>(label);
    const QFont font = fitting ? fitting->PaintFont() : label->font();
    return QFontMetrics(font).horizontalAdvance(label->text().trimmed()) <=
               label->contentsRect().width() &&
           font.pointSizeF() >= 7;
  };
  EXPECT_TRUE(whole(w.lblSERIES[4])) << Caption(w, 4);
  EXPECT_TRUE(whole(w.lblSERIES[5])) << Caption(w, 5);
  // No shown series text lies over another.
  for (QLabel* a : w.lblSERIES)
    for (QLabel* b : w.lblSERIES) {
      if (a == b || !a->isVisible() || !b->isVisible()) continue;
      if (a->text().trimmed().isEmpty() || b->text().trimmed().isEmpty()) continue;
      EXPECT_FALSE(a->geometry().intersects(b->geometry()))
          << a->objectName().toStdString() << " " << b->objectName().toStdString();
    }
  // The longest caption of the parameter list under it, as a user chooses
  // its row.
  for (int i = 0; i < w.lstDAT->topLevelItemCount(); ++i)
    if (w.lstDAT->topLevelItem(i)->text(0).startsWith(QStringLiteral("Other inertia"))) {
      w.lstDAT->setCurrentItem(w.lstDAT->topLevelItem(i));
      QTest::mouseClick(w.lstDAT->viewport(), Qt::LeftButton, Qt::NoModifier,
                        w.lstDAT->visualItemRect(w.lstDAT->topLevelItem(i)).center());
    }
  EXPECT_TRUE(w.lblDAT->text().startsWith(QStringLiteral("Other inertia")))
      << w.lblDAT->text().toStdString();
  EXPECT_TRUE(whole(w.lblDAT)) << w.lblDAT->text().toStdString();
  SaveGrab(w, "main_gear_head_chosen");
}

TEST_F(MainWindow, TheAccuracyBoxShowsItsEntryWithItsUnit) {
  frmMAIN& w = Open();
  w.chkICHI->click();
  EXPECT_TRUE(w.txtICHI->isVisible());
  EXPECT_TRUE(w.lblIchi[0]->isVisible());
  EXPECT_EQ(w.lblIchi[0]->text().toStdString(), Text(123));
  EXPECT_EQ(QTNMAIN::gMechData[0].PosAccuracyOn, 1);
  SaveGrab(w, "main_accuracy");
  w.chkICHI->click();
  EXPECT_FALSE(w.txtICHI->isVisible());
  EXPECT_EQ(QTNMAIN::gMechData[0].PosAccuracyOn, 0);
}

// An acceleration typed into the box is a change of the record: closing
// asks whether to save it rather than lose it without a word.
TEST_F(MainWindow, ClosingAfterAnAccelerationWasTypedAsks) {
  frmMAIN& w = Open();
  w.chkICHI->click();
  ASSERT_TRUE(w.txtICHI->isVisible());
  w.txtICHI->setFocus();
  QTNMAIN::gPrjManager->User().Modify(0);
  w.txtICHI->selectAll();
  QTest::keyClicks(w.txtICHI, QStringLiteral("600"));
  QTest::keyClick(w.txtICHI, Qt::Key_Return);
  EXPECT_EQ(w.txtICHI->text(), QStringLiteral("600"));
  EXPECT_NE(QTNMAIN::gPrjManager->User().Modify(), 0);
  ui.Answer(platform::IDCANCEL);
  EXPECT_FALSE(w.close());
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, Text(3019));
}

TEST_F(MainWindow, ClosingAfterAChangeAsksAndCancelKeepsTheProgram) {
  frmMAIN& w = Open();
  Choose(w.lstMODE[1], 1);
  ASSERT_NE(QTNMAIN::gPrjManager->User().Modify(), 0);
  ui.Answer(platform::IDCANCEL);
  EXPECT_FALSE(w.close());
  EXPECT_TRUE(w.isVisible());
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, Text(3019));
  ui.Answer(platform::IDNO);
  EXPECT_TRUE(w.close());
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(QTNMAIN::gPrjManager, nullptr);
}

TEST_F(MainWindow, QuitFromTheFileMenuClosesThroughTheSameQuestion) {
  frmMAIN& w = Open();
  w.mnuQUIT->trigger();
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(MainWindow, WithoutTheMainTextsTheProgramEndsWithTheEnglishBoxNeverCentred) {
  DataCopy data({"MAINFRM.CHR"});
  frmMAIN& w = Open(data.Path(), false);
  const QRect screen = w.screen()->geometry();
  w.Activate();
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_TRUE(ui.boxes[0].plain);
  EXPECT_EQ(ui.boxes[0].title, "PXTUD6-KALVE402R");
  EXPECT_EQ(ui.boxes[0].style, platform::MB_OK | platform::MB_ICONEXCLAMATION);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(w.pos(), QPoint(screen.width(), screen.height()));
}

TEST_F(MainWindow, WithoutTheThirdUnitNamesTheirErrorFollowsTheDefaultMachine) {
  DataCopy data({"UNITCHR2.CHR"});
  frmMAIN& w = Open(data.Path());
  EXPECT_TRUE(w.isVisible());
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_NE(ui.boxes[0].text.find("UNITCHR2.CHR"), std::string::npos);
  EXPECT_EQ(ui.boxes[0].owner, w.Ref());
  EXPECT_EQ(ui.boxes[0].title, w.windowTitle().toStdString());
  EXPECT_EQ(QTNMAIN::gMechKind, 0);
}

TEST_F(MainWindow, TheUsLanguageHidesTheWebCommandAndLowersLabel24) {
  frmMAIN& plain = Open();
  const int top = plain.lblRESULT[24]->y();
  EXPECT_TRUE(plain.mnuWEBCONNECT->isVisible());
  EXPECT_FALSE(plain.mnuUnit->isVisible());
  window.reset();

  Setting("Language", "US");
  Setting("Unit", "1");
  frmMAIN& us = Open();
  EXPECT_FALSE(us.mnuWEBCONNECT->isVisible());
  EXPECT_EQ(us.lblRESULT[24]->y(), top + 2);
  EXPECT_TRUE(us.mnuUnit->isVisible());
  EXPECT_FALSE(us.mnuSIInch[1]->isVisible());
  EXPECT_TRUE(us.mnuSIInch[0]->isChecked());
}

TEST_F(MainWindow, HiddenKeysShowTheCopyCommandWithOrWithoutCtrl) {
  frmMAIN& w = Open();
  EXPECT_FALSE(w.mnuRESULTCOPY->isVisible());
  QTest::keyClick(w.lstMODE[0], Qt::Key_F9, Qt::ShiftModifier);
  EXPECT_FALSE(w.mnuRESULTCOPY->isVisible());
  QTest::keyClick(w.lstMODE[0], Qt::Key_F9,
                  Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier);
  EXPECT_TRUE(w.mnuRESULTCOPY->isVisible());
  EXPECT_FALSE(w.mnuRESULTCOPY->isEnabled());
  // F5 asks for the rms-current box, which stays hidden without its
  // conditions.
  QTest::keyClick(w.lstDAT, Qt::Key_F5, Qt::ShiftModifier | Qt::AltModifier);
  EXPECT_TRUE(w.ChkIrms->isHidden());
}

TEST_F(MainWindow, AMissingPatternMarksThePatternButton) {
  frmMAIN& w = Open();
  QTNMAIN::gMechData[0].PosPatternDone = 0;
  w.Model().UpdateFormStatus();
  EXPECT_FALSE(w.cmdRES->isEnabled());
  EXPECT_EQ(w.lblSTARTUS->text().toStdString(), " " + Text(3095));
  SaveGrab(w, "main_pattern_missing");
}

// The File menu's hidden entry stays hidden, and when it is triggered it
// asks and writes every machine's record as its default file.
TEST_F(MainWindow, TheHiddenDefaultsEntryAsksAndWritesTheDefaultFiles) {
  DataCopy data;
  frmMAIN& w = Open(data.Path());
  EXPECT_FALSE(w.mnuINITKDF->isVisible());
  const std::string file = data.Path() + "INIDT0.KDF";
  const auto holds = [&file](const std::string& text) {
    std::ifstream in(file, std::ios::binary);
    const std::string content((std::istreambuf_iterator<char>(in)), {});
    return content.find(text) != std::string::npos;
  };
  QTNMAIN::gMechData[0].Title = "Own table";
  w.Model().SetModified();

  ui.Answer(platform::IDNO);
  w.mnuINITKDF->trigger();
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].title, Text(3015));
  EXPECT_FALSE(holds("Own table"));
  EXPECT_NE(QTNMAIN::gPrjManager->User().Modify(), 0);

  ui.Answer(platform::IDYES);
  w.mnuINITKDF->trigger();
  ASSERT_EQ(ui.boxes.size(), 2u);
  EXPECT_TRUE(holds("Own table"));
  EXPECT_EQ(QTNMAIN::gPrjManager->User().Modify(), 0);
  EXPECT_NE(w.windowTitle().toStdString().find("Own table"), std::string::npos);
  EXPECT_NE(w.windowTitle().toStdString().find("INIDT0.KDF"), std::string::npos);
  EXPECT_FALSE(w.mnuINITKDF->isVisible());
}

TEST_F(MainWindow, MenuCommandsReachTheirLaunchers) {
  frmMAIN& w = Open();
  w.mnuABOUT->trigger();
  EXPECT_EQ(versionShown, 1);
  w.cmdGRAPH->setEnabled(true);
  w.cmdGRAPH->click();
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_NE(ui.boxes[0].text.find("not available yet"), std::string::npos);
}

}  // namespace

TEST_F(MainWindow, ADigitTypedInTheListGoesToTheValueBoxAndEnterStoresIt) {
  frmMAIN& w = Open();
  w.lstDAT->setCurrentItem(w.lstDAT->topLevelItem(0));
  MSIZCAL::gFormulaStep = 7;
  QTest::keyClick(w.lstDAT, Qt::Key_8);
  EXPECT_EQ(w.txtDATSET->text(), QStringLiteral("8"));
  EXPECT_EQ(w.txtDATSET->cursorPosition(), 1);
  QTest::keyClick(w.txtDATSET, Qt::Key_0);
  QTest::keyClick(w.txtDATSET, Qt::Key_Return);
  EXPECT_EQ(QTNMAIN::gMechData[0].ParamText[0], "80");
  EXPECT_EQ(w.lstDAT->indexOfTopLevelItem(w.lstDAT->currentItem()), 1);
  EXPECT_EQ(MSIZCAL::gFormulaStep, 0);
  EXPECT_NE(QTNMAIN::gPrjManager->User().ItemModify(0), 0);
  // A letter neither types nor jumps to a row.
  QTest::keyClick(w.lstDAT, Qt::Key_M);
  EXPECT_EQ(w.lstDAT->indexOfTopLevelItem(w.lstDAT->currentItem()), 1);
  SaveGrab(w, "main_value_entered");
}

// A value dropped into the value box comes without a key: the box takes the
// focus as it does for a typed digit, and Enter stores the value in its row
// instead of moving on to the next row and replacing it unseen.
TEST_F(MainWindow, AValueDroppedIntoTheValueBoxIsStoredByEnter) {
  frmMAIN& w = Open();
  w.lstDAT->setCurrentItem(w.lstDAT->topLevelItem(0));
  w.lstDAT->setFocus();
  QApplication::processEvents();
  const std::string before = QTNMAIN::gMechData[0].ParamText[0];
  ASSERT_NE(before, "80");
  w.txtDATSET->clear();
  ASSERT_TRUE(testing_support::DropText(w.txtDATSET, QStringLiteral("80")));
  QApplication::processEvents();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), w.txtDATSET);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(QTNMAIN::gMechData[0].ParamText[0], "80");
  EXPECT_EQ(w.lstDAT->indexOfTopLevelItem(w.lstDAT->currentItem()), 1);
}

// A number dropped on a number box replaces its value, as a user expects,
// instead of going in among its digits where the pointer is ("12.510.000").
TEST_F(MainWindow, ANumberDroppedOnANumberBoxReplacesItsValue) {
  frmMAIN& w = Open();
  w.lstDAT->setCurrentItem(w.lstDAT->topLevelItem(0));
  w.lstDAT->setFocus();
  QApplication::processEvents();
  ASSERT_FALSE(w.txtDATSET->text().isEmpty());
  ASSERT_NE(w.txtDATSET->text(), QStringLiteral("80"));
  ASSERT_TRUE(testing_support::DropText(w.txtDATSET, QStringLiteral(" 80\n")));
  EXPECT_EQ(w.txtDATSET->text(), QStringLiteral("80"));
  QApplication::processEvents();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), w.txtDATSET);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(QTNMAIN::gMechData[0].ParamText[0], "80");

  // The acceleration box alike.
  w.chkICHI->click();
  ASSERT_TRUE(w.txtICHI->isVisible());
  ASSERT_FALSE(w.txtICHI->text().trimmed().isEmpty());
  ASSERT_TRUE(testing_support::DropText(w.txtICHI, QStringLiteral("600")));
  EXPECT_EQ(w.txtICHI->text(), QStringLiteral("600"));
  SaveGrab(w, "main_number_dropped");
}

// A number pasted into a number box that cannot hold it whole is refused
// with a word: cut to the value box's thirteen characters,
// "1.234567890123E+02" would be stored as 1.235.
TEST_F(MainWindow, APasteTooLongForANumberBoxIsRefusedWithAWord) {
  frmMAIN& w = Open();
  w.lstDAT->setCurrentItem(w.lstDAT->topLevelItem(0));
  w.lstDAT->setFocus();
  QApplication::processEvents();
  const std::string stored = QTNMAIN::gMechData[0].ParamText[0];
  const QString shown = w.txtDATSET->text();
  ASSERT_FALSE(shown.trimmed().isEmpty());
  const QString told = QString::fromStdString(Text(app::kPasteTooLongText));
  using testing_support::PasteWay;
  for (PasteWay way : {PasteWay::CtrlV, PasteWay::ShiftInsert, PasteWay::ContextMenu}) {
    SCOPED_TRACE(testing_support::Name(way));
    w.lblSTARTUS->clear();
    w.txtDATSET->setFocus();
    w.txtDATSET->selectAll();
    ASSERT_TRUE(testing_support::Paste(w.txtDATSET, QStringLiteral("1.234567890123E+02"), way));
    EXPECT_EQ(w.txtDATSET->text(), shown);
    EXPECT_EQ(w.lblSTARTUS->text().trimmed(), told);
    ASSERT_TRUE(testing_support::ShowActive(&w));
  }
  SaveGrab(w, "main_paste_refused");
  w.txtDATSET->setFocus();
  QTest::keyClick(w.txtDATSET, Qt::Key_Return);
  EXPECT_EQ(rt::LocaleVal(QTNMAIN::gMechData[0].ParamText[0]), rt::LocaleVal(stored));

  // The acceleration box alike; a number that fits is pasted.
  w.chkICHI->click();
  ASSERT_TRUE(w.txtICHI->isVisible());
  const QString acceleration = w.txtICHI->text();
  w.lblSTARTUS->clear();
  w.txtICHI->setFocus();
  w.txtICHI->selectAll();
  testing_support::Paste(w.txtICHI, QStringLiteral("1.234567890123E+02"), PasteWay::CtrlV);
  EXPECT_EQ(w.txtICHI->text(), acceleration);
  EXPECT_EQ(w.lblSTARTUS->text().trimmed(), told);
  w.txtICHI->selectAll();
  testing_support::Paste(w.txtICHI, QStringLiteral("600"), PasteWay::CtrlV);
  EXPECT_EQ(w.txtICHI->text(), QStringLiteral("600"));
}

// Fault mended: a number copied from a spreadsheet cell carries a line
// break, which the paste put into the box with it, and Enter then answered
// that the value was not a number. The number pasted is the number entered.
TEST_F(MainWindow, ANumberCopiedFromASpreadsheetCellIsEntered) {
  frmMAIN& w = Open();
  w.lstDAT->setCurrentItem(w.lstDAT->topLevelItem(0));
  w.lstDAT->setFocus();
  QApplication::processEvents();
  using testing_support::PasteWay;
  w.lblSTARTUS->clear();
  w.txtDATSET->setFocus();
  w.txtDATSET->selectAll();
  ASSERT_TRUE(testing_support::Paste(w.txtDATSET, QStringLiteral("12.5\r\n"), PasteWay::CtrlV));
  EXPECT_EQ(w.txtDATSET->text(), QStringLiteral("12.5"));
  SaveGrab(w, "main_spreadsheet_cell_pasted");
  QTest::keyClick(w.txtDATSET, Qt::Key_Return);
  EXPECT_EQ(rt::LocaleVal(QTNMAIN::gMechData[0].ParamText[0]), 12.5);
  EXPECT_NE(w.lblSTARTUS->text().trimmed().toStdString(), Text(2002));
  // Two cells are no one value: the box keeps its text and says why.
  const QString shown = w.txtDATSET->text();
  w.txtDATSET->selectAll();
  ASSERT_TRUE(testing_support::Paste(w.txtDATSET, QStringLiteral("12.5\t3\r\n"), PasteWay::CtrlV));
  EXPECT_EQ(w.txtDATSET->text(), shown);
  EXPECT_EQ(w.lblSTARTUS->text().trimmed().toStdString(), Text(app::kPasteNotOneValueText));
  // The paste is an undo step of its own: Ctrl+Z gives back the "7" typed
  // before it, and redo the paste.
  EXPECT_EQ(testing_support::TypePasteUndoRedo(w.txtDATSET, QStringLiteral("17"),
                                               QStringLiteral("2.5\r\n")),
            (QStringList{"17", "172.5", "17", "172.5"}));
}

// Every way of choosing a parameter row moves the edit area with it, so that
// a value typed next goes into the row the list shows selected: "7" typed
// after a right click on the load mass is a load mass, not a screw lead.
TEST_F(MainWindow, ARightClickMovesTheEditAreaToItsRow) {
  frmMAIN& w = Open();
  CUserMaster& user = QTNMAIN::gPrjManager->User();
  auto rowOf = [&](const char* code) {
    for (int row = 0; row < w.lstDAT->topLevelItemCount(); ++row)
      if (user.MechListEntry(user.MechListIndexToItemNo(static_cast<int16_t>(row))).UnitCode ==
          code)
        return row;
    return -1;
  };
  auto param = [&](int row) -> std::string& {
    return QTNMAIN::gMechData[0]
        .ParamText[static_cast<std::size_t>(user.MechListIndexToItemNo(static_cast<int16_t>(row)))];
  };
  auto click = [&](int row, Qt::MouseButton button) {
    QTest::mouseClick(w.lstDAT->viewport(), button, {},
                      w.lstDAT->visualItemRect(w.lstDAT->topLevelItem(row)).center());
  };
  const int lead = rowOf("&H0001");
  const int mass = rowOf("&H0002");
  ASSERT_GE(lead, 0);
  ASSERT_GE(mass, 0);
  click(mass, Qt::LeftButton);
  const QString massCaption = w.lblDAT->text();
  click(lead, Qt::LeftButton);
  const QString leadCaption = w.lblDAT->text();
  ASSERT_NE(massCaption, leadCaption);
  const std::string leadBefore = param(lead);

  click(mass, Qt::RightButton);
  EXPECT_EQ(w.lstDAT->indexOfTopLevelItem(w.lstDAT->currentItem()), mass);
  EXPECT_EQ(w.lblDAT->text(), massCaption);
  EXPECT_EQ(w.txtDATSET->text(), w.lstDAT->topLevelItem(mass)->text(2).trimmed());
  EXPECT_TRUE(ui.boxes.empty());  // a mass row has no tool
  w.txtDATSET->setFocus();
  w.txtDATSET->selectAll();
  QTest::keyClicks(w.txtDATSET, "7");
  QTest::keyClick(w.txtDATSET, Qt::Key_Return);
  EXPECT_EQ(param(mass), "7");
  EXPECT_EQ(param(lead), leadBefore);

  // The keys move it too.
  w.lstDAT->setFocus();
  w.lstDAT->setCurrentItem(w.lstDAT->topLevelItem(lead - 1));
  QTest::keyClick(w.lstDAT, Qt::Key_Down);
  EXPECT_EQ(w.lblDAT->text(), leadCaption);
}

// No text of the parameter list is cut, in any kind the list offers: each
// column is as wide as its texts in the list's own font, all four within the
// list; a caption's tip holds it whole. The kind with the longest names is
// kept as a grab.
TEST_F(MainWindow, TheParameterListShowsEveryCaptionWhole) {
  Setting("Unit", "1");
  frmMAIN& w = Open();
  QTreeWidget* list = w.lstDAT;
  const QFontMetrics metrics(list->font());
  const int margin =
      2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
  int total = 0;
  for (int c = 0; c < 4; ++c) total += list->columnWidth(c);
  EXPECT_LE(total, list->viewport()->width());
  int longest = 0, longestKind = -1;
  // In SI units, then in inch units, whose inertia symbols ("WK2W") are the
  // widest of the symbol column.
  for (const bool inch : {false, true}) {
    SCOPED_TRACE(inch ? "inch" : "SI");
    if (inch) w.mnuSIInch[2]->trigger();
    for (int position = 0; position < w.lstMODE[0]->count(); ++position) {
      Choose(w.lstMODE[0], position);
      const int kind = QTNMAIN::gMechKind;
      ASSERT_GT(list->topLevelItemCount(), 0) << kind;
      for (int row = 0; row < list->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = list->topLevelItem(row);
        for (int c = 0; c < 4; ++c)
          EXPECT_LE(metrics.horizontalAdvance(item->text(c)) + margin, list->columnWidth(c))
              << "kind " << kind << " row " << row << " column " << c << ": "
              << item->text(c).toStdString();
        EXPECT_EQ(item->toolTip(0), item->text(0));
        const int width = metrics.horizontalAdvance(item->text(0));
        if (!inch && width > longest) {
          longest = width;
          longestKind = kind;
        }
      }
    }
    if (inch) {
      Choose(w.lstMODE[0], PositionOfKind(w, 0));
      SaveGrab(w, "main_parameters_inch");
      w.mnuSIInch[0]->trigger();
    }
  }
  ASSERT_GE(longestKind, 0);
  Choose(w.lstMODE[0], PositionOfKind(w, longestKind));
  SaveGrab(w, "main_parameters_longest_captions");
}

TEST_F(MainWindow, ADroppedLocalFileOpensAndAWebAddressIsRefused) {
  frmMAIN& w = Open();
  ASSERT_TRUE(w.pnlIMGVIEW->acceptDrops());
  auto drop = [&w](const QList<QUrl>& urls) {
    QMimeData mime;
    mime.setUrls(urls);
    const QPoint at(20, 20);
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w.pnlIMGVIEW, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent dropped(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w.pnlIMGVIEW, &dropped);
    QCoreApplication::processEvents();
  };
  const std::string file = std::string(KALVE_SYSDATA) + "/INIDT2.KDF";
  drop({QUrl::fromLocalFile(QString::fromStdString(file))});
  EXPECT_EQ(QTNMAIN::gMechKind, 2);
  EXPECT_EQ(w.lstMODE[0]->currentIndex(), PositionOfKind(w, 2));
  EXPECT_TRUE(w.mnuLAST[0]->text().startsWith(QString::fromStdString(file)));
  EXPECT_TRUE(w.mnuLASTMENU->isVisible());
  EXPECT_TRUE(ui.boxes.empty());
  SaveGrab(w, "main_dropped_file");

  drop({QUrl(QStringLiteral("http://example.com/axis.kdf"))});
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].title, Text(3033));
  EXPECT_EQ(QTNMAIN::gMechKind, 2);
}
