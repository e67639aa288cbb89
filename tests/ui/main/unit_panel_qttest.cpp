// The unit calculator and the unit-system switch on the real main window,
// its popup and arrows, and the help window opened from the Help menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QTreeWidget>

#include "app/prj_manager.h"
#include "data/mech_record.h"
#include "platform/qt/qt_help_viewer.h"
#include "services/globals.h"
#include "support/active_window_qt.h"
#include "support/fake_desktop.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_settings.h"
#include "support/fake_ui.h"
#include "support/main_form_env.h"
#include "support/screenshots_qt.h"
#include "support/stand_in_launchers.h"
#include "ui/main/qt/main_window.h"

namespace {

using testing_support::SaveGrab;
using uimain::frmMAIN;

class UnitPanelWindow : public ::testing::Test {
 protected:
  // Runs after the fakes declared below are built, so the start state is set while they are in
  // place.
  UnitPanelWindow() { testing_support::ProgramStartState(); }
  void TearDown() override {
    // The window goes before ResetSession, so it is destroyed while the session it uses still
    // stands.
    window.reset();
    ResetSession();
  }

  frmMAIN& Open() {
    // "Unit" is stored machine-wide before the window is built, so the window finds it when it
    // starts.
    settings.Put(platform::SettingsRoot::MachineWide, app::kSettingsKey, "Unit", "1");
    window = std::make_unique<frmMAIN>(testing_support::StandInLaunchers(),
                                       testing_support::ManagerOn(KALVE_SYSDATA));
    window->show();
    window->Activate();
    EXPECT_TRUE(testing_support::ShowActive(window.get()));
    return *window;
  }
  std::string Text(int n) { return QTNMAIN::gPrjManager->Langs(n); }
  // Indexes the mechanism records by QTNMAIN::gMechKind, which must not be negative here.
  MechRecord& Current() { return QTNMAIN::gMechData[static_cast<std::size_t>(QTNMAIN::gMechKind)]; }
  void Choose(QComboBox* box, const QString& unit) {
    // findText matches the whole entry, so "in" finds only the inch unit.
    const int position = box->findText(unit);
    // A missing unit fails this helper only; the test goes on unless it checks HasFatalFailure.
    ASSERT_GE(position, 0) << unit.toStdString();
    box->setCurrentIndex(position);
    // setCurrentIndex alone never emits activated, which Qt sends only for user picks, so it is
    // emitted by hand as a click would.
    emit box->activated(position);
  }
  // The list row whose unit column reads `unit` and whose name holds `word`.
  QTreeWidgetItem* Row(frmMAIN& w, const QString& word) {
    // Only column 0 is searched, without regard to case; the first match wins, and the result is
    // nullptr when no row matches.
    for (int i = 0; i < w.lstDAT->topLevelItemCount(); ++i)
      if (w.lstDAT->topLevelItem(i)->text(0).contains(word, Qt::CaseInsensitive))
        return w.lstDAT->topLevelItem(i);
    return nullptr;
  }
  // The panel opened on lengths, from in to mm; false when it did not open.
  bool OpenLengthsFromInchToMillimetre(frmMAIN& w) {
    // mnuUnits[2] opens the panel on lengths; a panel that stays hidden gives false and no unit is
    // chosen.
    w.mnuUnits[2]->trigger();
    if (!w.pnlUCALPANEL->isVisible()) return false;
    Choose(w.cmbUCNV[0], QStringLiteral("in"));
    Choose(w.cmbUCNV[1], QStringLiteral("mm"));
    return true;
  }
  void ClickRow(frmMAIN& w, QTreeWidgetItem* item) {
    // Clicks the centre of the row's rectangle on the viewport, so the row must be in view.
    const QRect place = w.lstDAT->visualItemRect(item);
    QTest::mouseClick(w.lstDAT->viewport(), Qt::LeftButton, {}, place.center());
  }
  // Closes the next popup menu once it is up and keeps its entries.
  void WhenPopup(QStringList& entries) {
    // The timer is allocated on the heap because the popup only comes up later, during the click
    // that follows. It stops and deletes itself at the first menu it handles, and `entries` must
    // outlive it.
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, &entries] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      // Skips a menu that testing_support::Driven reports, and keeps polling until another menu is
      // up.
      if (!menu || testing_support::Driven(menu)) return;
      timer->stop();
      timer->deleteLater();
      testing_support::ActOnActive(menu, [&] {
        for (QAction* a : menu->actions()) entries << a->objectName();
        menu->close();
      });
    });
    timer->start();
  }

  testing_support::FakeSettings settings;
  testing_support::FakeUi ui;
  testing_support::FakeDesktop desktop;
  testing_support::FakeFileDialogs dialogs;
  // Declared last, so the window would go before the fakes even without TearDown.
  std::unique_ptr<frmMAIN> window;
};

TEST_F(UnitPanelWindow, AnInchConvertedIntoTheScrewLeadThenTheWholeMachineInInch) {
  frmMAIN& w = Open();
  ASSERT_TRUE(w.mnuUnit->isVisible());
  // A shown result, which the transfer keeps.
  Current().ResultMotor = "KM-TEST 400W";
  Current().PosPatternDone = 1;
  w.Model().UpdateResultValue(1);
  ASSERT_EQ(w.lblRESULT[1]->text(), QStringLiteral("KM-TEST 400W"));

  w.mnuUnits[2]->trigger();
  ASSERT_TRUE(w.pnlUCALPANEL->isVisible());
  // While the panel is open, frame 1 and the parameter list are disabled. The transfer enables the
  // list again.
  EXPECT_FALSE(w.pnlFRAME[1]->isEnabled());
  EXPECT_FALSE(w.lstDAT->isEnabled());
  Choose(w.cmbUCNV[0], QStringLiteral("in"));
  Choose(w.cmbUCNV[1], QStringLiteral("mm"));
  w.txtUDAT[0]->setFocus();
  w.txtUDAT[0]->setText(QStringLiteral("1"));
  QTest::keyClick(w.txtUDAT[0], Qt::Key_Return);
  // 1 in times 25.4 gives 25.4 mm.
  EXPECT_EQ(w.txtUDAT[1]->text(), QStringLiteral("25.4"));
  ASSERT_TRUE(w.cmdUCNV[1]->isEnabled());
  QTest::mouseClick(w.cmdUCNV[1], Qt::LeftButton);
  EXPECT_EQ(w.Model().mUnitCnvMode, 2);
  EXPECT_TRUE(w.lstDAT->isEnabled());
  EXPECT_EQ(w.lblSTARTUS->text().toStdString(), " " + Text(2081));
  SaveGrab(w, "unit_panel_waiting_for_a_row");

  QTreeWidgetItem* lead = Row(w, QStringLiteral("lead"));
  ASSERT_NE(lead, nullptr);
  EXPECT_EQ(lead->text(3), QStringLiteral("mm"));
  // The modified flag is cleared first, so the later check proves the transfer set it.
  QTNMAIN::gPrjManager->User().Modify(0);
  // The answer is given ahead of the box. The click must raise exactly one box, with title 3013,
  // and its yes lets the value go into the row.
  ui.Answer(platform::IDYES);
  ClickRow(w, lead);
  ASSERT_EQ(ui.boxes.size(), 1u);  // asked once
  EXPECT_EQ(ui.boxes[0].title, Text(3013));
  // The row shows the transferred 25.4 mm with three decimals, and the mode falls back from 2 to
  // 1.
  EXPECT_EQ(lead->text(2), QStringLiteral("25.400"));
  EXPECT_NE(QTNMAIN::gPrjManager->User().Modify(), 0);
  EXPECT_EQ(w.Model().mUnitCnvMode, 1);
  // Another lead: the result of the old one goes, as after typing.
  EXPECT_EQ(w.lblRESULT[1]->text(), QString());
  SaveGrab(w, "unit_panel_value_transferred");

  QTest::mouseClick(w.cmdUCNV[2], Qt::LeftButton);
  EXPECT_FALSE(w.pnlUCALPANEL->isVisible());
  EXPECT_TRUE(w.mnuUnit->isEnabled());
  // After the switch the same lead reads 25.400 mm / 25.4 = 1.000 in, and the cleared result stays
  // cleared.
  w.mnuSIInch[2]->trigger();
  EXPECT_TRUE(w.mnuSIInch[2]->isChecked());
  lead = Row(w, QStringLiteral("lead"));
  ASSERT_NE(lead, nullptr);
  EXPECT_EQ(lead->text(3), QStringLiteral("in"));
  EXPECT_EQ(lead->text(2), QStringLiteral("1.000"));
  EXPECT_EQ(w.lblRESULT[1]->text(), QString());
  SaveGrab(w, "units_inch");
}

// By keys alone: the arrows walk the parameter list without a question for
// each row they pass, and Enter hands the value to the row they reached.
TEST_F(UnitPanelWindow, TheArrowsReachARowAndEnterTransfersToIt) {
  frmMAIN& w = Open();
  ASSERT_TRUE(OpenLengthsFromInchToMillimetre(w));
  w.txtUDAT[0]->setFocus();
  QTest::keyClicks(w.txtUDAT[0], QStringLiteral("1"));
  QTest::keyClick(w.txtUDAT[0], Qt::Key_Return);
  ASSERT_EQ(w.txtUDAT[1]->text(), QStringLiteral("25.4"));
  // Return in the input both converts and hands the focus to the transfer button.
  ASSERT_TRUE(w.cmdUCNV[1]->hasFocus());
  QTest::keyClick(w.cmdUCNV[1], Qt::Key_Space);
  ASSERT_EQ(w.Model().mUnitCnvMode, 2);
  ASSERT_TRUE(w.lstDAT->hasFocus());
  QTreeWidgetItem* lead = Row(w, QStringLiteral("lead"));
  ASSERT_NE(lead, nullptr);
  QTest::keyClick(w.lstDAT, Qt::Key_Home);
  // The loop is bounded by the row count, so it ends even if the lead row is never reached.
  for (int i = 0; i < w.lstDAT->topLevelItemCount() && w.lstDAT->currentItem() != lead; ++i)
    QTest::keyClick(w.lstDAT, Qt::Key_Down);
  ASSERT_EQ(w.lstDAT->currentItem(), lead);
  // The message is built only on failure, when the box list is non-empty, so front() is then
  // valid.
  EXPECT_TRUE(ui.boxes.empty()) << ui.boxes.front().text;
  EXPECT_EQ(w.Model().mUnitCnvMode, 2);
  ui.Answer(platform::IDYES);
  QTest::keyClick(w.lstDAT, Qt::Key_Return);
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].title, Text(3013));
  EXPECT_EQ(lead->text(2), QStringLiteral("25.400"));
  EXPECT_EQ(w.Model().mUnitCnvMode, 1);
  SaveGrab(w, "unit_panel_transferred_by_keys");
}

// Enter on a focused button of the panel presses it, as in the dialogs: the
// conversion, the transfer it hands the focus to, and the closing.
TEST_F(UnitPanelWindow, EnterOnAFocusedButtonPressesIt) {
  frmMAIN& w = Open();
  ASSERT_TRUE(OpenLengthsFromInchToMillimetre(w));
  w.txtUDAT[0]->setFocus();
  QTest::keyClicks(w.txtUDAT[0], QStringLiteral("2"));
  w.cmdUCNV[0]->setFocus();
  ASSERT_TRUE(w.cmdUCNV[0]->hasFocus());
  QTest::keyClick(w.cmdUCNV[0], Qt::Key_Return);
  EXPECT_EQ(w.txtUDAT[1]->text(), QStringLiteral("50.8"));
  ASSERT_TRUE(w.cmdUCNV[1]->hasFocus());
  // The keypad Enter carries KeypadModifier, as a real keypad key would, and must press the button
  // just like Return.
  QTest::keyClick(w.cmdUCNV[1], Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(w.Model().mUnitCnvMode, 2);
  EXPECT_TRUE(w.lstDAT->hasFocus());
  SaveGrab(w, "unit_panel_transfer_by_enter");

  w.cmdUCNV[2]->setFocus();
  ASSERT_TRUE(w.cmdUCNV[2]->hasFocus());
  QTest::keyClick(w.cmdUCNV[2], Qt::Key_Return);
  EXPECT_FALSE(w.pnlUCALPANEL->isVisible());
  // Closing the panel sets the mode back to 0 and raises no box.
  EXPECT_EQ(w.Model().mUnitCnvMode, 0);
  EXPECT_TRUE(ui.boxes.empty()) << ui.boxes.front().text;
}

TEST_F(UnitPanelWindow, TheTitlesRightClickPopsUpTheCategoriesAndTheArrowsWrap) {
  frmMAIN& w = Open();
  w.mnuUnits[0]->trigger();
  QStringList entries;
  // The watcher is armed before the click, because the popup runs its own loop inside the click
  // and returns only once closed.
  WhenPopup(entries);
  QTest::mouseClick(w.lblUCAL, Qt::RightButton);
  ASSERT_EQ(entries.size(), 6);
  EXPECT_EQ(entries[0], QStringLiteral("mnuUnits(0)"));
  EXPECT_EQ(entries[5], QStringLiteral("mnuUnits(5)"));

  QComboBox* list = w.cmbUCNV[0];
  QSpinBox* arrows = w.spnUCNV[0];
  // The range runs one past each end of the list. Stepping to -1 wraps to the last unit and
  // stepping to count wraps to 0, and the spin box is set to that same index.
  EXPECT_EQ(arrows->minimum(), -1);
  EXPECT_EQ(arrows->maximum(), list->count());
  arrows->setValue(0);
  EXPECT_EQ(list->currentIndex(), 0);
  arrows->stepBy(-1);  // below the first unit
  EXPECT_EQ(list->currentIndex(), list->count() - 1);
  EXPECT_EQ(arrows->value(), list->count() - 1);
  arrows->stepBy(1);  // past the last
  EXPECT_EQ(list->currentIndex(), 0);
  EXPECT_EQ(arrows->value(), 0);
  SaveGrab(w, "unit_panel_inertia");
}

TEST_F(UnitPanelWindow, HelpContentsOpensTheHelpWindowAndItsLinksWork) {
  platform::QtHelpViewer help;
  // The viewer is installed before the window opens. It is removed at the end, before the local
  // viewer is destroyed.
  platform::InstallHelpViewer(&help);
  frmMAIN& w = Open();
  w.mnuSHOWHELP->trigger();
  platform::HelpWindow* h = help.Window();
  ASSERT_NE(h, nullptr);
  EXPECT_TRUE(h->isVisible());
  QTextBrowser* browser = h->Browser();
  EXPECT_TRUE(browser->source().toLocalFile().endsWith(QStringLiteral("help/index.html")));
  EXPECT_TRUE(ui.boxes.empty());
  SaveGrab(*h, "help_contents");

  // A click on the link to the main window's page.
  const QTextCursor link = browser->document()->find(QStringLiteral("The main window"));
  ASSERT_FALSE(link.isNull());
  QTextCursor inside = link;
  // The cursor is moved to the middle of the found text, so the click lands inside the link and
  // not on its edge.
  inside.setPosition((link.selectionStart() + link.selectionEnd()) / 2);
  const QPoint at = browser->cursorRect(inside).center();
  QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, at);
  EXPECT_TRUE(browser->source().toLocalFile().endsWith(QStringLiteral("help/main.html")));
  EXPECT_EQ(h->windowTitle(), QStringLiteral("The main window"));
  SaveGrab(*h, "help_main_window");
  // backward() must bring back the index page that the link was followed from.
  browser->backward();
  EXPECT_TRUE(browser->source().toLocalFile().endsWith(QStringLiteral("help/index.html")));
  platform::InstallHelpViewer(nullptr);
}

}  // namespace
