// The main window by keys alone: access keys that lead to one place each,
// the arrows in the kind list, the Tab order of the setup panel and the
// unit panel's transfer of the row the keys have chosen.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <map>

#include "app/prj_manager.h"
#include "services/globals.h"
#include "support/main_window_env_qt.h"
#include "support/screenshots_qt.h"

namespace {

using uimain::frmMAIN;

class MainWindowKeys : public testing_support::MainWindowTest {
 protected:
  std::string Text(int n) { return QTNMAIN::gPrjManager->Langs(n); }
  static std::string FocusName() {
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                       : "none";
  }
  // The user presses a key where the focus is.
  static void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
  }
};

// Every access key of a menu, or of the menu bar, leads to one entry.
void ExpectUniqueAccessKeys(QWidget* menu, const std::string& where) {
  std::map<QKeySequence, QString> seen;
  for (QAction* a : menu->actions()) {
    if (a->isSeparator() || !a->isVisible() || a->text().isEmpty()) continue;
    const QKeySequence key = QKeySequence::mnemonic(a->text());
    EXPECT_FALSE(key.isEmpty()) << where << ": \"" << a->text().toStdString() << "\" has none";
    if (!key.isEmpty()) {
      const auto [it, fresh] = seen.emplace(key, a->text());
      EXPECT_TRUE(fresh) << where << ": \"" << it->second.toStdString() << "\" and \""
                         << a->text().toStdString() << "\" share " << key.toString().toStdString();
    }
    if (a->menu()) ExpectUniqueAccessKeys(a->menu(), where + " > " + a->text().toStdString());
  }
}

TEST_F(MainWindowKeys, EveryAccessKeyLeadsToOnePlaceAndCalculateHasOne) {
  frmMAIN& w = Open();
  ExpectUniqueAccessKeys(w.menuBar(), "menu bar");
  const QKeySequence calculate = QKeySequence::mnemonic(w.cmdRES->text());
  ASSERT_FALSE(calculate.isEmpty()) << w.cmdRES->text().toStdString();
  for (QAction* a : w.menuBar()->actions()) {
    if (a->isVisible()) {
      EXPECT_NE(QKeySequence::mnemonic(a->text()), calculate);
    }
  }
  EXPECT_FALSE(w.cmdRES->toolTip().contains(QLatin1Char('&')));
  // Its access key runs the calculation as a click does.
  ASSERT_TRUE(w.cmdRES->isEnabled());
  w.lstDAT->setFocus();
  Key(calculate[0].key(), Qt::AltModifier);
  EXPECT_NE(w.lblSTARTUS->text().toStdString(), " " + Text(2080)) << "Calculate did not run";
}

TEST_F(MainWindowKeys, UpAndDownInTheKindListKeepTheFocusInTheList) {
  frmMAIN& w = Open();
  QComboBox* kinds = w.lstMODE[0];
  kinds->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(kinds->hasFocus());
  const int before = QTNMAIN::gMechKind;
  Key(Qt::Key_Down);
  EXPECT_EQ(QTNMAIN::gMechKind, kinds->itemData(1).toInt());
  EXPECT_NE(QTNMAIN::gMechKind, before);
  EXPECT_TRUE(kinds->hasFocus()) << FocusName();
  Key(Qt::Key_Down);
  EXPECT_EQ(QTNMAIN::gMechKind, kinds->itemData(2).toInt());
  EXPECT_TRUE(kinds->hasFocus()) << FocusName();
  Key(Qt::Key_Up);
  Key(Qt::Key_Up);
  EXPECT_EQ(QTNMAIN::gMechKind, before);
  EXPECT_TRUE(kinds->hasFocus()) << FocusName();
  testing_support::SaveGrab(w, "main_kind_list_by_keys");
}

TEST_F(MainWindowKeys, TheOutputChoiceComesBeforeItsList) {
  frmMAIN& w = Open();
  QTest::mouseClick(w.optMAN, Qt::LeftButton, {}, QPoint(6, w.optMAN->height() / 2));
  ASSERT_TRUE(w.optMAN->isChecked());
  ASSERT_TRUE(w.lstMODE[3]->isEnabled());
  w.lstMODE[2]->setFocus(Qt::TabFocusReason);
  Key(Qt::Key_Tab);
  EXPECT_TRUE(w.optMAN->hasFocus()) << FocusName();
  Key(Qt::Key_Tab);
  EXPECT_TRUE(w.lstMODE[3]->hasFocus()) << FocusName();
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_TRUE(w.optMAN->hasFocus()) << FocusName();
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_TRUE(w.lstMODE[2]->hasFocus()) << FocusName();
}

}  // namespace
