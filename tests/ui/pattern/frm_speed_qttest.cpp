// The speed-pattern editor on its real widgets, opened through its launcher
// (typing into the table, Enter and Esc, the checks on leaving a cell, OK's
// question, the columns of each kind), and the road from the main window's
// pattern button to a sized axis. Grabs go to build/screenshots/.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <vector>

#include "app/qt/status_line.h"
#include "calc/state/calc_context.h"
#include "calc/state/pattern_state.h"
#include "calc/state/run_results.h"
#include "platform/qt/qt_user_interface.h"
#include "runtime/number_text.h"
#include "support/keyboard_way_qt.h"
#include "support/main_window_env_qt.h"
#include "support/screenshots_qt.h"
#include "support/stand_in_launchers.h"
#include "support/when_modal.h"
#include "ui/main/qt/main_window.h"
#include "ui/pattern/qt/frm_speed.h"
#include "ui/pattern/speed_env.h"
#include "ui/pattern/speed_window_env.h"
#include "ui/qt/form_ctrls.h"

namespace {

using editors::SpdCol;
using patternqt::frmSPEED;
using testing_support::WhenModalOf;

using testing_support::ClickInto;
using testing_support::Press;
using testing_support::Shown;
using testing_support::TypeInto;
using testing_support::TypeSegment;

class SpeedEditor : public testing_support::SpeedWindowEnv {};

TEST_F(SpeedEditor, EachAcceptedEndSpeedStartsTheNextRowAndOkStoresThePattern) {
  const bool changed = Open([&](frmSPEED& w) {
    EXPECT_EQ(Shown(w.lblIniSPD[0]), "0.000");
    TypeInto(w.TxtEndSPD[0], "1500");
    ClickInto(w.TxtTime[0]);
    EXPECT_EQ(w.TxtEndSPD[0]->text().toStdString(), "    1500.000");
    EXPECT_EQ(w.lblIniSPD[1]->text().toStdString(), "    1500.000");
    QTest::keyClicks(w.TxtTime[0], QStringLiteral("0.5"));
    ClickInto(w.TxtEndSPD[1]);
    EXPECT_EQ(w.TxtTime[0]->text().toStdString(), "  0.500");
    TypeSegment(w, 1, "1500", "2");
    TypeSegment(w, 2, "0", "0.5");
    EXPECT_EQ(Shown(w.lblIniSPD[3]), "0.000");
    testing_support::SaveGrab(w, "speed_editor_entered");
    Press(w.cmdOK[0]);
  });
  EXPECT_TRUE(changed);
  EXPECT_TRUE(ui.boxes.empty()) << ui.boxes.front().text;
  const MechRecord& r = Rec();
  EXPECT_EQ(r.SpdEnd[0], "1500.000");
  EXPECT_EQ(r.SpdStart[1], "1500.000");
  EXPECT_EQ(r.SpdTime[1], "2.000");
  EXPECT_EQ(r.SpdEnd[2], "0.000");
  EXPECT_EQ(r.SpdPatternDone, 1);
  EXPECT_EQ(W().gSpdAccTimeText[0], "0.5");
}

TEST_F(SpeedEditor, ARejectedCellTakesTheFocusBackOnceAndCancelChecksNothing) {
  const MechRecord before = Rec();
  const bool changed = Open([&](frmSPEED& w) {
    TypeInto(w.TxtTime[2], "0");
    ClickInto(w.TxtEndSPD[4]);
    EXPECT_EQ(QApplication::focusWidget(), w.TxtTime[2]);
    EXPECT_EQ(window.status, Err(154));
    // Seen in the editor itself, which covers the main window's status bar.
    EXPECT_EQ(w.statusLine->text().toStdString(), Err(154));
    testing_support::SaveGrab(w, "speed_editor_rejected_cell");
    // Leaving it again with the entry still wrong: the error, but the focus
    // goes where the user put it.
    ClickInto(w.TxtEndSPD[4]);
    EXPECT_EQ(QApplication::focusWidget(), w.TxtEndSPD[4]);
    // A wrong end speed, then Cancel: nothing is checked or stored.
    const std::string status = window.status;
    TypeInto(w.TxtEndSPD[4], "abc");
    Press(w.cmdOK[1]);
    EXPECT_EQ(window.status, status);
  });
  EXPECT_FALSE(changed);
  EXPECT_EQ(Rec().SpdEnd, before.SpdEnd);
  EXPECT_EQ(Rec().SpdTime, before.SpdTime);
  EXPECT_TRUE(ui.boxes.empty());
}

// "." is a key of its own, not Delete: typed after a refusal it leaves the
// refusal in the status line and the lock on, so that leaving the cell again
// lets the focus go where the user put it.
TEST_F(SpeedEditor, APointTypedAfterARefusalIsNotTheDeleteKey) {
  Open([&](frmSPEED& w) {
    TypeInto(w.TxtTime[2], "0");
    ClickInto(w.TxtEndSPD[4]);
    ASSERT_EQ(QApplication::focusWidget(), w.TxtTime[2]);
    ASSERT_EQ(w.statusLine->text().toStdString(), Err(154));
    QTest::keyClick(w.TxtTime[2], Qt::Key_Period);
    EXPECT_TRUE(w.TxtTime[2]->text().endsWith(QLatin1Char('.')));
    EXPECT_EQ(w.statusLine->text().toStdString(), Err(154));
    EXPECT_EQ(w.Model().Grid().ErrFocusLock(), 1);
    ClickInto(w.TxtEndSPD[4]);
    EXPECT_EQ(QApplication::focusWidget(), w.TxtEndSPD[4]);
    Press(w.cmdOK[1]);
  });
}

// Enter moves on from cell to cell and presses nothing on a list or the
// window, and on a button it presses the button. Esc gives up a pending row
// copy and nothing else (see the row menu's tests): typed in a cell or on a
// button it leaves the window open, the cell its text and its focus, and
// every edit of the pattern for OK to store.
TEST_F(SpeedEditor, EnterMovesOnInTheCellsAndEscKeepsTheWindowAndItsEdits) {
  struct Case {
    const char* name;
    std::function<void(frmSPEED&)> keys;
    bool closes;        // the keys close the window
    bool stored;        // the edits reach the record
    const char* time1;  // what the record's second time holds then
  };
  const Case cases[] = {
      {"Esc in a cell",
       [](frmSPEED& w) {
         TypeInto(w.TxtTime[1], "2");
         QTest::keyClick(w.TxtTime[1], Qt::Key_Escape);
         QApplication::processEvents();
         EXPECT_EQ(w.TxtTime[1]->text(), QStringLiteral("2"));
         EXPECT_EQ(QApplication::focusWidget(), w.TxtTime[1]);
         testing_support::SaveGrab(w, "speed_editor_esc_in_a_cell");
       },
       false, true, "2.000"},
      {"Esc on the speed unit list",
       [](frmSPEED& w) {
         w.cmbENDSP->setFocus(Qt::OtherFocusReason);
         QTest::keyClick(w.cmbENDSP, Qt::Key_Escape);
       },
       false, true, "1.000"},
      {"Esc on OK",
       [](frmSPEED& w) {
         w.cmdOK[0]->setFocus(Qt::OtherFocusReason);
         QTest::keyClick(w.cmdOK[0], Qt::Key_Escape);
       },
       false, true, "1.000"},
      {"Enter on Cancel",
       [](frmSPEED& w) {
         w.cmdOK[1]->setFocus(Qt::OtherFocusReason);
         QTest::keyClick(w.cmdOK[1], Qt::Key_Return);
       },
       true, false, ""},
      {"Enter on OK",
       [](frmSPEED& w) {
         w.cmdOK[0]->setFocus(Qt::OtherFocusReason);
         QTest::keyClick(w.cmdOK[0], Qt::Key_Enter);
       },
       true, true, "1.000"},
  };
  const MechRecord before = Rec();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rec() = before;
    bool closed = false;
    const bool changed = Open([&](frmSPEED& w) {
      ASSERT_TRUE(testing_support::ShowActive(&w));
      TypeInto(w.TxtEndSPD[0], "200");
      QTest::keyClick(w.TxtEndSPD[0], Qt::Key_Return);
      QApplication::processEvents();
      EXPECT_EQ(QApplication::focusWidget(), w.TxtTime[0]);
      EXPECT_EQ(Shown(w.TxtEndSPD[0]), "200.000");
      TypeInto(w.TxtTime[0], "1");
      TypeInto(w.TxtEndSPD[1], "0");
      TypeInto(w.TxtTime[1], "1");
      QTest::keyClick(w.TxtTime[1], Qt::Key_Enter);
      QApplication::processEvents();
      EXPECT_EQ(QApplication::focusWidget(), w.TxtEndSPD[2]);
      ClickInto(w.TxtTime[9]);
      QTest::keyClick(w.TxtTime[9], Qt::Key_Enter);
      QApplication::processEvents();
      EXPECT_EQ(QApplication::focusWidget(), w.TxtEndSPD[0]);
      // Enter on the window or a list presses nothing and closes nothing.
      QTest::keyClick(&w, Qt::Key_Return);
      QTest::keyClick(w.cmbENDSP, Qt::Key_Return);
      QApplication::processEvents();
      EXPECT_TRUE(w.isVisible());
      const QPointer<frmSPEED> editor(&w);
      c.keys(w);
      QApplication::processEvents();
      closed = !editor || !editor->isVisible();
      if (closed) return;
      EXPECT_EQ(Shown(w.TxtEndSPD[0]), "200.000");
      Press(w.cmdOK[0]);
    });
    EXPECT_EQ(closed, c.closes);
    EXPECT_EQ(changed, c.stored);
    if (c.stored)
      EXPECT_EQ(rt::ToNumber(Rec().SpdEnd[0]), 200);
    else
      EXPECT_EQ(Rec().SpdEnd[0], "");
    EXPECT_EQ(Rec().SpdTime[1], c.time1);
  }
}

// Tab leaves a cell as a click elsewhere does: the cell's value is taken
// (the end speed also starts the next row) and the focus moves on through
// the row's boxes to the next row.
TEST_F(SpeedEditor, TabTakesTheCellsValueAndMovesOn) {
  Open([&](frmSPEED& w) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    TypeInto(w.TxtEndSPD[0], "200");
    QTest::keyClick(w.TxtEndSPD[0], Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), w.TxtTime[0]);
    EXPECT_EQ(Shown(w.TxtEndSPD[0]), "200.000");
    EXPECT_EQ(Shown(w.lblIniSPD[1]), "200.000");
    QTest::keyClicks(w.TxtTime[0], QStringLiteral("0.5"));
    QTest::keyClick(w.TxtTime[0], Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), w.ChkMass[0]);
    EXPECT_EQ(w.TxtTime[0]->text().toStdString(), "  0.500");
    EXPECT_EQ(W().gSpdTime[0], 0.5);
    QTest::keyClick(w.ChkMass[0], Qt::Key_Tab);
    QTest::keyClick(w.ChkRepu[0], Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w.TxtEndSPD[1]);
    // Shift+Tab goes back, and a refused value pulls the focus back as ever.
    for (QWidget* back : {static_cast<QWidget*>(w.ChkRepu[0]), static_cast<QWidget*>(w.ChkMass[0]),
                          static_cast<QWidget*>(w.TxtTime[0])}) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
      QApplication::processEvents();
      EXPECT_EQ(QApplication::focusWidget(), back);
    }
    w.TxtTime[0]->selectAll();
    QTest::keyClicks(w.TxtTime[0], QStringLiteral("0"));
    QTest::keyClick(w.TxtTime[0], Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), w.TxtTime[0]);
    EXPECT_EQ(w.statusLine->text().toStdString(), Err(154));
    EXPECT_EQ(W().gSpdTime[0], 0.5);
    // A value taken puts the refusal away.
    w.TxtTime[0]->selectAll();
    QTest::keyClicks(w.TxtTime[0], QStringLiteral("0.25"));
    QTest::keyClick(w.TxtTime[0], Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), w.ChkMass[0]);
    EXPECT_NE(w.statusLine->text().toStdString(), Err(154));
    EXPECT_EQ(W().gSpdTime[0], 0.25);
    Press(w.cmdOK[1]);
  });
}

// The window's controls in their order on screen: the speed unit over its
// column, each row left to right, the controls below the table.
std::vector<QWidget*> ControlsInOrder(frmSPEED& w) {
  std::vector<QWidget*> order{w.cmbENDSP};
  for (std::size_t r = 0; r < w.TxtEndSPD.size(); ++r)
    order.insert(order.end(), {w.TxtEndSPD[r], w.TxtTime[r], w.ChkMass[r], w.ChkRepu[r]});
  order.insert(order.end(), {w.cmbSPGRA, w.cmdCLR, w.cmdGRA, w.cmdOK[0], w.cmdOK[1]});
  return testing_support::Reachable(order);
}

// Tab and Shift+Tab go through every control of the window in its order and
// round again: after the last row come the controls below the table, before
// the first row the unit list above it. The table once kept Tab among its
// cells, from the last row back to the first.
TEST_F(SpeedEditor, TabAndShiftTabGoThroughEveryControlOfTheWindow) {
  Open([&](frmSPEED& w) {
    ASSERT_TRUE(testing_support::ShowActive(&w));
    QTest::mouseClick(w.TxtEndSPD[0], Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), w.TxtEndSPD[0]);
    const std::vector<QWidget*> order = ControlsInOrder(w);
    EXPECT_EQ(testing_support::TabRound(false),
              testing_support::RoundFrom(order, w.TxtEndSPD[0], false));
    EXPECT_EQ(testing_support::TabRound(true),
              testing_support::RoundFrom(order, w.TxtEndSPD[0], true));
    QTest::keyClick(w.TxtEndSPD[0], Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), w.cmbENDSP);
    w.TxtTime[9]->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(w.TxtTime[9], Qt::Key_Tab);
    QTest::keyClick(w.ChkMass[9], Qt::Key_Tab);
    QTest::keyClick(w.ChkRepu[9], Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), w.TxtEndSPD[0]);
    w.cmdGRA->isEnabled() ? w.cmdGRA->setFocus() : w.cmdCLR->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w.cmdOK[0]);
    testing_support::SaveGrab(w, "speed_editor_focus_ok");
    QTest::keyClick(w.cmdOK[0], Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w.cmdOK[1]);
    testing_support::SaveGrab(w, "speed_editor_focus_cancel");
    Press(w.cmdOK[1]);
  });
}

TEST_F(SpeedEditor, OkOnATableWithAGapAsksAndCancelKeepsTheWindowOpen) {
  ui.Answer(platform::IDCANCEL);
  ui.Answer(platform::IDOK);
  int asked = 0;
  const bool changed = Open([&](frmSPEED& w) {
    TypeSegment(w, 0, "0", "1");  // a standstill, then an empty row
    TypeInto(w.TxtEndSPD[2], "0");
    TypeInto(w.TxtTime[2], "1");
    Press(w.cmdOK[0]);
    QApplication::processEvents();
    asked = static_cast<int>(ui.boxes.size());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(window.status, Err(123));
    EXPECT_EQ(QApplication::focusWidget(), w.TxtEndSPD[1]);
    Press(w.cmdOK[0]);
  });
  EXPECT_EQ(asked, 1);
  ASSERT_EQ(ui.boxes.size(), 2u);
  EXPECT_EQ(ui.boxes[0].text, QTNMAIN::GetMsgText(479));
  EXPECT_EQ(Rec().SpdEnd[2], "0.000");
  EXPECT_EQ(Rec().SpdPatternDone, 0);
  EXPECT_TRUE(changed);
}

// Which flag columns and unit items each kind shows.
TEST_F(SpeedEditor, EachKindShowsItsColumnsAndUnits) {
  struct Case {
    int16_t kind;
    bool mass, repu;
    int units;
  };
  for (const Case c : {Case{0, true, true, 4}, Case{3, false, false, 4}, Case{4, true, false, 1},
                       Case{10, true, true, 5}}) {
    SCOPED_TRACE(c.kind);
    Record(c.kind, 0);
    Open([&](frmSPEED& w) {
      EXPECT_EQ(!w.grid->isColumnHidden(4), c.mass);
      EXPECT_EQ(!w.grid->isColumnHidden(5), c.repu);
      EXPECT_EQ(w.cmbENDSP->count(), c.units);
      EXPECT_EQ(w.cmbSPGRA->count(), c.units);
      EXPECT_FALSE(w.lblINISP->text().isEmpty());
      // No empty room right of the last column shown.
      int shown = 0;
      for (int col = 0; col < w.grid->columnCount(); ++col)
        if (!w.grid->isColumnHidden(col)) shown += w.grid->columnWidth(col);
      EXPECT_LE(w.grid->width(), shown + 2 * w.grid->frameWidth());
      testing_support::SaveGrab(w, "speed_editor_kind" + std::to_string(c.kind));
      Press(w.cmdOK[1]);
    });
  }
}

TEST_F(SpeedEditor, AFailedLoadOffersOnlyCancel) {
  Rec().SpdSpeedUnit = 7;
  Open([&](frmSPEED& w) {
    EXPECT_FALSE(w.TxtEndSPD[0]->isEnabled());
    EXPECT_FALSE(w.cmdOK[0]->isEnabled());
    EXPECT_FALSE(w.cmdCLR->isEnabled());
    EXPECT_TRUE(w.cmdOK[1]->isEnabled());
    Press(w.cmdOK[1]);
  });
  EXPECT_FALSE(ui.boxes.empty());
}

// The road through the program: the ball screw switched to a speed pattern,
// the pattern entered in the editor opened by the main window's pattern
// button, OK, and the main window's Calculate sizes the axis on it.
class SpeedRoad : public testing_support::MainWindowTest {
 protected:
  uimain::frmMAIN& OpenWithEditor() {
    FormCtrls::Launchers l = testing_support::StandInLaunchers();
    l.ShowSpeedPatternForm = [](platform::WindowRef owner) {
      return FormCtrls::ShowSpeedPatternForm(owner);
    };
    window = std::make_unique<uimain::frmMAIN>(l, testing_support::ManagerOn(KALVE_SYSDATA));
    window->show();
    window->Activate();
    EXPECT_TRUE(testing_support::ShowActive(window.get()));
    return *window;
  }
};

TEST_F(SpeedRoad, ASpeedPatternEnteredInTheEditorIsSizedByTheMainWindow) {
  uimain::frmMAIN& w = OpenWithEditor();
  ASSERT_EQ(QTNMAIN::gMechKind, 0);
  // The user picks the speed pattern in the control-mode list.
  QComboBox* mode = w.lstMODE[2];
  const int speed = mode->findData(1);
  ASSERT_GE(speed, 0);
  mode->setCurrentIndex(speed);
  emit mode->activated(speed);
  QApplication::processEvents();
  ASSERT_EQ(QTNMAIN::gMechData[0].PatternKind, 1);
  EXPECT_EQ(w.shpICHI->Border(), rt::RGB(255, 0, 0));
  EXPECT_FALSE(w.cmdRES->isEnabled());

  std::vector<std::string> initial;
  testing_support::WhenModalOf<frmSPEED>([&](frmSPEED* e) {
    TypeSegment(*e, 0, "1000", "0.2");
    initial.push_back(Shown(e->lblIniSPD[1]));
    TypeSegment(*e, 1, "1000", "1");
    initial.push_back(Shown(e->lblIniSPD[2]));
    TypeSegment(*e, 2, "0", "0.2");
    initial.push_back(Shown(e->lblIniSPD[3]));
    testing_support::SaveGrab(*e, "speed_road_editor");
    QTest::mouseClick(e->cmdOK[0], Qt::LeftButton);
  });
  w.cmdICHI->click();
  EXPECT_EQ(initial, (std::vector<std::string>{"1000.000", "1000.000", "0.000"}));
  const MechRecord& r = QTNMAIN::gMechData[0];
  EXPECT_EQ(r.SpdEnd[1], "1000.000");
  EXPECT_EQ(r.SpdTime[2], "0.200");
  EXPECT_EQ(r.SpdPatternDone, 1);
  EXPECT_NE(w.shpICHI->Border(), rt::RGB(255, 0, 0));
  ASSERT_TRUE(w.cmdRES->isEnabled());
  w.cmdRES->click();
  ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
  EXPECT_FALSE(MSIZCAL::gSelMotorName.empty());
  EXPECT_NE(Caption(w.lblRESULT[1]).find(MSIZCAL::gSelMotorName), std::string::npos);
  testing_support::SaveGrab(w, "speed_road_sized");
}

}  // namespace
