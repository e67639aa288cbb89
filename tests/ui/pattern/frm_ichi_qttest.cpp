// The positioning editor on its real widgets, opened through its launcher:
// typing into the grid, Calculate, OK and Cancel, the settling-time dialog.
// Grabs go to build/screenshots/.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <vector>

#include "app/qt/status_line.h"
#include "results/qt/graph_view.h"
#include "runtime/number_text.h"
#include "support/drop_text_qt.h"
#include "support/keyboard_way_qt.h"
#include "support/paste_text_qt.h"
#include "support/screenshots_qt.h"
#include "support/when_modal.h"
#include "ui/pattern/ichi_window_env.h"
#include "ui/pattern/qt/frm_ichi.h"
#include "ui/pattern/qt/frm_patern.h"
#include "ui/qt/form_ctrls.h"

namespace {

using editors::kColorComputed;
using editors::PosCol;
using patternqt::frmICHI;
using testing_support::Cell;
using testing_support::Press;
using testing_support::WhenModalOf;

// The user clicks into a cell and types.
void TypeInto(QLineEdit* e, const char* text) {
  QTest::mouseClick(e, Qt::LeftButton);
  QApplication::processEvents();
  e->selectAll();
  QTest::keyClicks(e, QString::fromLatin1(text));
}

class PositioningEditor : public testing_support::IchiWindowEnv {};

TEST_F(PositioningEditor, CalculateFillsTheRowAndOkStoresIt) {
  bool solved = false;
  const bool changed = Open([&](frmICHI& w) {
    TypeInto(Cell(w, PosCol::Dstan, 1), "-100");
    TypeInto(Cell(w, PosCol::Posi, 1), "0.65");
    Press(w.cmdCALC);
    for (PosCol c : {PosCol::Send, PosCol::Up, PosCol::Down}) {
      QLineEdit* e = Cell(w, c, 1);
      EXPECT_FALSE(e->text().trimmed().isEmpty());
      EXPECT_EQ(e->palette().color(QPalette::Base), QColor(0, 255, 255));
    }
    solved = QTNMAIN::gPosPattern.gPosCalcDone == 1;
    EXPECT_TRUE(solved) << window.status << " [" << Cell(w, PosCol::Dstan, 1)->text().toStdString()
                        << "][" << Cell(w, PosCol::Posi, 1)->text().toStdString() << "]";
    EXPECT_TRUE(w.cmdGRA->isEnabled());
    testing_support::SaveGrab(w, "pattern_editor_solved");
    Press(w.cmdOK[0]);
  });
  EXPECT_TRUE(solved);
  EXPECT_TRUE(changed);
  const MechRecord& r = Rec();
  EXPECT_EQ(r.PosDist[1], "-100.000");
  EXPECT_EQ(r.PosTime[1], "0.650");
  EXPECT_FALSE(r.PosSpeed[1].empty());
  EXPECT_EQ(r.PosSpeedColor[1], std::to_string(kColorComputed));
  EXPECT_EQ(r.PosAccColor[1], std::to_string(kColorComputed));
  EXPECT_EQ(r.PosPatternDone, 1);
}

TEST_F(PositioningEditor, CancelAfterEditsLeavesTheRecord) {
  const MechRecord before = Rec();
  const bool changed = Open([&](frmICHI& w) {
    TypeInto(Cell(w, PosCol::Dstan, 0), "150");
    TypeInto(Cell(w, PosCol::Posi, 0), "abc");
    // Leaving for Cancel checks nothing and stores nothing.
    Press(w.cmdOK[1]);
  });
  EXPECT_FALSE(changed);
  EXPECT_EQ(Rec().PosDist, before.PosDist);
  EXPECT_EQ(Rec().PosTime, before.PosTime);
  EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(PositioningEditor, ARejectedCellTakesTheFocusBack) {
  Open([&](frmICHI& w) {
    TypeInto(Cell(w, PosCol::Posi, 2), "0");
    QTest::mouseClick(Cell(w, PosCol::Dwell, 2), Qt::LeftButton);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), Cell(w, PosCol::Posi, 2));
    EXPECT_EQ(w.Model().Grid().ErrFocusLock(), 1);
    testing_support::SaveGrab(w, "pattern_editor_rejected_cell");
    Press(w.cmdOK[1]);
  });
}

// Calculate ends early on a cell it cannot read: it puts the focus into that
// cell and then on itself, and the cell's own check must run on the way, so
// that its refusal is shown and the cell keeps the focus.
TEST_F(PositioningEditor, CalculatePassesTheFocusThroughACellItCannotReadSoTheCellsCheckRuns) {
  struct Case {
    const char* what;
    std::function<void(frmICHI&)> enter;
    PosCol col;
    int error;
  };
  const Case cases[] = {
      {"a stop row with a dwell of 0",
       [](frmICHI& w) {
         // A dwell of 0 is taken while the row moves; the row then stops.
         TypeInto(Cell(w, PosCol::Dstan, 1), "10");
         TypeInto(Cell(w, PosCol::Dwell, 1), "0");
         TypeInto(Cell(w, PosCol::Dstan, 1), "0");
       },
       PosCol::Dwell, 255},
      {"a distance that is no number",
       [](frmICHI& w) { TypeInto(Cell(w, PosCol::Dstan, 1), "abc"); }, PosCol::Dstan, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open([&](frmICHI& w) {
      ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
      c.enter(w);
      Press(w.cmdCALC);
      QApplication::processEvents();
      EXPECT_EQ(QApplication::focusWidget(), Cell(w, c.col, 1));
      EXPECT_EQ(window.status, Err(c.error));
      EXPECT_EQ(w.statusLine->text().toStdString(), Err(c.error));
      EXPECT_EQ(QTNMAIN::gPosPattern.gPosCalcDone, 0);
      EXPECT_FALSE(w.cmdGRA->isEnabled());
      Press(w.cmdOK[1]);
    });
  }
}

// The editor covers the main window's status bar: its own line shows the
// guide line from the start and every refusal while it is open.
TEST_F(PositioningEditor, ARefusalIsSeenInTheEditorsOwnStatusLine) {
  Open([&](frmICHI& w) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ASSERT_NE(w.statusLine, nullptr);
    EXPECT_TRUE(w.statusLine->isVisible());
    EXPECT_EQ(app::TopStatusLine(), w.statusLine);
    EXPECT_EQ(w.statusLine->text().toStdString(), window.status);  // the guide line, if any

    TypeInto(Cell(w, PosCol::Dstan, 1), "abc");
    Press(w.cmdCALC);
    QApplication::processEvents();
    EXPECT_EQ(w.statusLine->text().toStdString(), Err(2));
    EXPECT_EQ(QApplication::focusWidget(), Cell(w, PosCol::Dstan, 1));
    // Inside the window, under everything else.
    const QRect line = w.statusLine->geometry();
    EXPECT_TRUE(w.rect().contains(line));
    EXPECT_GT(line.top(), w.PicGra->geometry().bottom());
    testing_support::SaveGrab(w, "pattern_editor_abc_calculate");
    Press(w.cmdOK[1]);
  });
  EXPECT_EQ(app::TopStatusLine(), nullptr);
}

// A text dropped into a cell of a solved pattern comes without a key; it is
// an edit all the same: the solved mark and the graph go, the cell takes the
// focus so that leaving it checks the entry, and OK stores the pattern as
// still to be solved (Calculate refuses a row with a distance only).
TEST_F(PositioningEditor, ATextDroppedOnASolvedPatternIsAnEdit) {
  Open([&](frmICHI& w) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // The user passed through the second row's empty distance, which took
    // away its padding: the cell has room for a drop.
    QLineEdit* cell = Cell(w, PosCol::Dstan, 1);
    QTest::mouseClick(cell, Qt::LeftButton);
    Press(w.cmdCALC);
    ASSERT_EQ(QTNMAIN::gPosPattern.gPosCalcDone, 1) << window.status;
    Press(w.cmdGRA);
    ASSERT_TRUE(w.cmbSPGRA->isEnabled());
    ASSERT_FALSE(w.Model().Graph().list.Empty());
    ASSERT_NE(QApplication::focusWidget(), cell);
    ASSERT_TRUE(testing_support::DropText(cell, QStringLiteral("50")));
    EXPECT_EQ(cell->text(), QStringLiteral("50"));
    QApplication::processEvents();
    EXPECT_EQ(QTNMAIN::gPosPattern.gPosCalcDone, 0);
    EXPECT_FALSE(w.cmdGRA->isEnabled());
    EXPECT_FALSE(w.cmbSPGRA->isEnabled());
    EXPECT_TRUE(w.Model().Graph().list.Empty());
    EXPECT_EQ(QApplication::focusWidget(), cell);
    testing_support::SaveGrab(w, "pattern_editor_text_dropped");
    Press(w.cmdOK[0]);
  });
  EXPECT_EQ(Rec().PosDist[1], "50.000");
  EXPECT_EQ(Rec().PosPatternDone, 0);
}

// A ramp time that its cell refuses is never solved with nor stored: after
// the refusal shown on Tab, Calculate ends on the cell with the refusal in
// the status line (it once solved with -0.05 s and cleared the message), and
// OK keeps the window open on it (it once stored the refused text).
TEST_F(PositioningEditor, ARefusedRampTimeIsNeitherSolvedWithNorStored) {
  struct Case {
    const char* name;
    PosCol col;
    const char* text;
    int error;
  };
  const Case cases[] = {
      {"acceleration -0.05", PosCol::Up, "-0.05", 116},
      {"deceleration 0.0005", PosCol::Down, "0.0005", 117},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MechRecord before = Rec();
    bool keptOpen = false;
    const bool changed = Open([&](frmICHI& w) {
      ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
      // Row 1 solved: its speed and ramps computed.
      Press(w.cmdCALC);
      ASSERT_EQ(QTNMAIN::gPosPattern.gPosCalcDone, 1) << window.status;
      QLineEdit* cell = Cell(w, c.col, 0);
      TypeInto(cell, c.text);
      QTest::keyClick(cell, Qt::Key_Tab);
      QApplication::processEvents();
      QApplication::processEvents();
      EXPECT_EQ(w.statusLine->text().toStdString(), Err(c.error));
      EXPECT_EQ(QApplication::focusWidget(), cell);

      Press(w.cmdCALC);
      QApplication::processEvents();
      EXPECT_EQ(QTNMAIN::gPosPattern.gPosCalcDone, 0);
      EXPECT_FALSE(w.cmdGRA->isEnabled());
      EXPECT_EQ(w.statusLine->text().toStdString(), Err(c.error));
      EXPECT_EQ(QApplication::focusWidget(), cell);
      EXPECT_EQ(cell->text().toStdString(), c.text);
      EXPECT_EQ(Cell(w, PosCol::Posi, 0)->text().trimmed(), QStringLiteral("0.650"));

      Press(w.cmdOK[0]);
      QApplication::processEvents();
      keptOpen = w.isVisible();
      if (!keptOpen) return;
      EXPECT_EQ(w.statusLine->text().toStdString(), Err(c.error));
      EXPECT_EQ(QApplication::focusWidget(), cell);
      testing_support::SaveGrab(w, "pattern_editor_refused_ramp_ok");
      Press(w.cmdOK[1]);
    });
    EXPECT_TRUE(keptOpen);
    EXPECT_FALSE(changed);
    EXPECT_EQ(Rec().PosAccTime[0], before.PosAccTime[0]);
    EXPECT_EQ(Rec().PosDecTime[0], before.PosDecTime[0]);
    EXPECT_EQ(Rec().PosPatternDone, before.PosPatternDone);
  }
}

// A text dragged from another program onto a cell the user has not entered
// (its value padded to the cell's width) replaces the value; one the cell
// could not take by typing is refused, and the source is told so.
TEST_F(PositioningEditor, ADroppedNumberReplacesTheValueOrIsRefused) {
  Open([&](frmICHI& w) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QLineEdit* time = Cell(w, PosCol::Posi, 0);
    ASSERT_NE(QApplication::focusWidget(), time);
    ASSERT_EQ(time->text(), QStringLiteral("  0.650"));
    EXPECT_TRUE(testing_support::DropText(time, QStringLiteral("0.8")));
    EXPECT_EQ(time->text(), QStringLiteral("0.8"));
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), time);
    testing_support::SaveGrab(w, "pattern_editor_number_dropped");

    QLineEdit* dwell = Cell(w, PosCol::Dwell, 0);
    const QString shown = dwell->text();
    EXPECT_FALSE(testing_support::DropText(dwell, QStringLiteral("0.5 s, then 0.25 s")));
    EXPECT_FALSE(testing_support::DropText(dwell, QStringLiteral("1\n2")));
    EXPECT_EQ(dwell->text(), shown);
    Press(w.cmdOK[0]);
  });
  EXPECT_EQ(Rec().PosTime[0], "0.800");
  EXPECT_EQ(Rec().PosDwell[0], "0.500");
}

// "." is a key of its own, not Delete: typed after a refusal it leaves the
// refusal in the status line and the lock on, so that leaving the cell again
// shows the refusal and lets the focus go where the user put it.
TEST_F(PositioningEditor, APointTypedAfterARefusalIsNotTheDeleteKey) {
  Open([&](frmICHI& w) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // The cell the user leaves for is empty: leaving it again takes nothing
    // and so keeps the lock.
    QLineEdit* up = Cell(w, PosCol::Up, 0);
    QLineEdit* dwell = Cell(w, PosCol::Down, 0);
    TypeInto(up, "abc");
    QTest::mouseClick(dwell, Qt::LeftButton);
    QApplication::processEvents();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), up);
    ASSERT_EQ(w.statusLine->text().toStdString(), Err(2));
    QTest::keyClick(up, Qt::Key_Period);
    EXPECT_TRUE(up->text().endsWith(QLatin1Char('.')));
    EXPECT_EQ(w.statusLine->text().toStdString(), Err(2));
    EXPECT_EQ(w.Model().Grid().ErrFocusLock(), 1);
    testing_support::SaveGrab(w, "pattern_editor_point_after_refusal");
    QTest::mouseClick(dwell, Qt::LeftButton);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), dwell);
    EXPECT_EQ(w.statusLine->text().toStdString(), Err(2));
    Press(w.cmdOK[1]);
  });
}

TEST_F(PositioningEditor, TheUsersOwnLevelOpensTheSettlingTimeDialog) {
  Open([&](frmICHI& w) {
    WhenModalOf<patternqt::frmPATERN>([](patternqt::frmPATERN* d) {
      QApplication::processEvents();
      EXPECT_EQ(d->lblPAT[11]->text(), QStringLiteral("sec"));
      // The pictures stay inside the low buttons.
      for (const QPushButton* b : d->cmdOK) {
        EXPECT_FALSE(b->icon().isNull());
        EXPECT_LE(b->iconSize().height(), b->height() - 6);
      }
      testing_support::SaveGrab(*d, "settling_time_dialog");
      // A refused time is seen in the editor's line, which the dialog over
      // it leaves uncovered.
      d->txtSetts->setText(QStringLiteral("2000"));
      d->Model().TextEdited("2000");
      QTest::mouseClick(d->cmdOK[0], Qt::LeftButton);
      QApplication::processEvents();
      EXPECT_TRUE(d->isVisible());
      auto* editor = qobject_cast<frmICHI*>(d->parentWidget());
      if (editor) {
        EXPECT_EQ(editor->statusLine->text().toStdString(), Err(132));
        const QRect line(editor->statusLine->mapToGlobal(QPoint(0, 0)), editor->statusLine->size());
        EXPECT_FALSE(d->frameGeometry().intersects(line));
      } else {
        ADD_FAILURE() << "the dialog is not the editor's";
      }
      d->txtSetts->setText(QStringLiteral("0.12345"));
      d->Model().TextEdited("0.12345");
      QTest::mouseClick(d->cmdOK[0], Qt::LeftButton);
    });
    w.cmbRESP->setCurrentIndex(3);
    emit w.cmbRESP->activated(3);
    QApplication::processEvents();
    EXPECT_EQ(w.lblts->text(), QStringLiteral("   0.123"));
    EXPECT_DOUBLE_EQ(QTNMAIN::gPosPattern.gSettleTime, 0.12345);
    testing_support::SaveGrab(w, "pattern_editor_user_level");
    Press(w.cmdOK[1]);
  });
}

// At the user's own level Enter in the settling time goes on to OK without
// pressing it; a second Enter, on OK, presses it.
TEST_F(PositioningEditor, ASecondEnterInTheSettlingTimeDialogPressesOk) {
  Open([&](frmICHI& w) {
    bool closed = false;
    WhenModalOf<patternqt::frmPATERN>([&closed](patternqt::frmPATERN* d) {
      EXPECT_TRUE(QTest::qWaitFor([d] { return QApplication::focusWidget() == d->txtSetts; }));
      d->txtSetts->selectAll();
      QTest::keyClicks(d->txtSetts, QStringLiteral("0.25"));
      QTest::keyClick(d->txtSetts, Qt::Key_Return);
      QApplication::processEvents();
      EXPECT_TRUE(d->isVisible());
      EXPECT_TRUE(QTest::qWaitFor([d] { return QApplication::focusWidget() == d->cmdOK[0]; }));
      const QPointer<patternqt::frmPATERN> dialog(d);
      QTest::keyClick(d->cmdOK[0], Qt::Key_Return);
      QApplication::processEvents();
      closed = !dialog || !dialog->isVisible();
      // A dialog the key left open is closed by its Cancel.
      if (!closed && dialog) QTest::mouseClick(dialog->cmdOK[1], Qt::LeftButton);
    });
    w.cmbRESP->setCurrentIndex(3);
    emit w.cmbRESP->activated(3);
    QApplication::processEvents();
    EXPECT_TRUE(closed);
    EXPECT_EQ(w.lblts->text(), QStringLiteral("   0.250"));
    EXPECT_DOUBLE_EQ(QTNMAIN::gPosPattern.gSettleTime, 0.25);
    Press(w.cmdOK[1]);
  });
}

// OK of the settling-time dialog; a dialog it leaves open is a failure and
// is closed by its Cancel.
void ConfirmSettlingTime(patternqt::frmPATERN* d) {
  const QPointer<patternqt::frmPATERN> dialog(d);
  QTest::mouseClick(d->cmdOK[0], Qt::LeftButton);
  QApplication::processEvents();
  if (!dialog || !dialog->isVisible()) return;
  ADD_FAILURE() << "OK left the settling-time dialog open";
  QTest::mouseClick(dialog->cmdOK[1], Qt::LeftButton);
}

// A number dropped on the settling time at the user's own level is the new
// time, as typed: it once went in among the shown digits ("2" on "0.050"
// made 0.205 s, which OK took without a word). A text the box could not take
// typed is refused; a computed level's time takes no drop at all.
TEST_F(PositioningEditor, ANumberDroppedOnTheSettlingTimeReplacesIt) {
  Open([&](frmICHI& w) {
    WhenModalOf<patternqt::frmPATERN>([](patternqt::frmPATERN* d) {
      EXPECT_TRUE(QTest::qWaitFor([d] { return QApplication::focusWidget() == d->txtSetts; }));
      d->txtSetts->selectAll();
      QTest::keyClicks(d->txtSetts, QStringLiteral("0.050"));
      d->cmdOK[1]->setFocus(Qt::OtherFocusReason);
      EXPECT_EQ(testing_support::DroppedAs(d->txtSetts, QStringLiteral("2")), Qt::CopyAction);
      EXPECT_EQ(d->txtSetts->text(), QStringLiteral("2"));
      QApplication::processEvents();
      EXPECT_EQ(QApplication::focusWidget(), d->txtSetts);
      testing_support::SaveGrab(*d, "settling_time_dialog_number_dropped");
      EXPECT_EQ(testing_support::DroppedAs(d->txtSetts, QStringLiteral("0.5\n0.25")),
                Qt::IgnoreAction);
      EXPECT_EQ(d->txtSetts->text(), QStringLiteral("2"));
      // A number copied from a spreadsheet cell, with its line break, is
      // pasted as the number.
      d->txtSetts->setFocus();
      d->txtSetts->selectAll();
      testing_support::Paste(d->txtSetts, QStringLiteral("1.5\r\n"),
                             testing_support::PasteWay::CtrlV);
      EXPECT_EQ(d->txtSetts->text(), QStringLiteral("1.5"));
      // The paste is an undo step of its own, and redo gives it back.
      EXPECT_EQ(testing_support::TypePasteUndoRedo(d->txtSetts, QStringLiteral("0.0"),
                                                   QStringLiteral("5\r\n")),
                (QStringList{"0.0", "0.05", "0.0", "0.05"}));
      d->txtSetts->selectAll();
      QTest::keyClicks(d->txtSetts, QStringLiteral("1.5"));
      ConfirmSettlingTime(d);
    });
    w.cmbRESP->setCurrentIndex(3);
    emit w.cmbRESP->activated(3);
    QApplication::processEvents();
    EXPECT_EQ(w.lblts->text(), QStringLiteral("   1.500"));
    EXPECT_DOUBLE_EQ(QTNMAIN::gPosPattern.gSettleTime, 1.5);

    QString computed;
    WhenModalOf<patternqt::frmPATERN>([&computed](patternqt::frmPATERN* d) {
      EXPECT_TRUE(QTest::qWaitFor([d] { return QApplication::focusWidget() == d->cmdOK[0]; }));
      computed = d->txtSetts->text();
      EXPECT_EQ(testing_support::DroppedAs(d->txtSetts, QStringLiteral("2")), Qt::IgnoreAction);
      EXPECT_EQ(d->txtSetts->text(), computed);
      testing_support::SaveGrab(*d, "settling_time_dialog_computed_level");
      ConfirmSettlingTime(d);
    });
    w.cmbRESP->setCurrentIndex(2);
    emit w.cmbRESP->activated(2);
    QApplication::processEvents();
    EXPECT_FALSE(computed.isEmpty());
    EXPECT_EQ(w.lblts->text(), computed);
    EXPECT_DOUBLE_EQ(QTNMAIN::gPosPattern.gSettleTime,
                     rt::ToNumber(computed.trimmed().toStdString()));
    Press(w.cmdOK[1]);
  });
}

// The settling-time dialog over the editor is left by the keyboard too: Tab
// goes from its time to OK and Cancel, and Esc closes it as Cancel does (the
// level the user confirmed last comes back).
TEST_F(PositioningEditor, TheSettlingTimeDialogIsLeftByTheKeyboard) {
  Open([&](frmICHI& w) {
    bool visited = false;
    WhenModalOf<patternqt::frmPATERN>([&visited](patternqt::frmPATERN* d) {
      EXPECT_TRUE(QTest::qWaitFor([d] { return QApplication::focusWidget() == d->txtSetts; }));
      QTest::keyClick(d->txtSetts, Qt::Key_Tab);
      EXPECT_EQ(QApplication::focusWidget(), d->cmdOK[0]);
      QTest::keyClick(d->cmdOK[0], Qt::Key_Tab);
      EXPECT_EQ(QApplication::focusWidget(), d->cmdOK[1]);
      visited = true;
      const QPointer<patternqt::frmPATERN> dialog(d);
      QTest::keyClick(d->cmdOK[1], Qt::Key_Escape);
      QApplication::processEvents();
      if (dialog && dialog->isVisible()) {
        ADD_FAILURE() << "Esc left the dialog open";
        QTest::mouseClick(dialog->cmdOK[1], Qt::LeftButton);
      }
    });
    w.cmbRESP->setCurrentIndex(3);
    emit w.cmbRESP->activated(3);
    QApplication::processEvents();
    EXPECT_TRUE(visited);
    EXPECT_EQ(w.cmbRESP->currentIndex(),
              QTNMAIN::gRespSelect[static_cast<std::size_t>(QTNMAIN::gMechKind)]);
    EXPECT_TRUE(w.isVisible());
    Press(w.cmdOK[1]);
  });
}

// The window's controls in their order on screen: the top line, the speed
// unit over its column, each row left to right, the controls below.
std::vector<QWidget*> ControlsInOrder(frmICHI& w) {
  std::vector<QWidget*> order{w.cmbRESP, w.cmbSPTAB};
  for (std::size_t r = 0; r < w.cells.size(); ++r) {
    order.push_back(w.boxes[r][0]);
    order.insert(order.end(), w.cells[r].begin(), w.cells[r].end());
    order.push_back(w.boxes[r][1]);
    order.push_back(w.boxes[r][2]);
  }
  order.insert(order.end(), {w.cmbSPGRA, w.cmdCLR, w.cmdCALC, w.cmdGRA, w.cmdOK[0], w.cmdOK[1]});
  return testing_support::Reachable(order);
}

// Tab and Shift+Tab go through every control of the window in its order and
// round again: after the last row come the controls below the table, before
// the first row the lists above it. The table once kept Tab among its rows.
TEST_F(PositioningEditor, TabAndShiftTabGoThroughEveryControlOfTheWindow) {
  Open([&](frmICHI& w) {
    ASSERT_TRUE(testing_support::ShowActive(&w));
    QLineEdit* first = Cell(w, PosCol::Dstan, 0);
    QTest::mouseClick(first, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), first);
    const std::vector<QWidget*> order = ControlsInOrder(w);
    EXPECT_EQ(testing_support::TabRound(false), testing_support::RoundFrom(order, first, false));
    EXPECT_EQ(testing_support::TabRound(true), testing_support::RoundFrom(order, first, true));

    // From the first row's run-on box Shift+Tab goes up to the speed unit;
    // from the last row's last control Tab goes on below the table.
    w.boxes[0][0]->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(w.boxes[0][0], Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), w.cmbSPTAB);
    w.boxes[9][2]->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(w.boxes[9][2], Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w.cmdCLR);
    // OK and Cancel are on the way.
    w.cmdGRA->isEnabled() ? w.cmdGRA->setFocus() : w.cmdCALC->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w.cmdOK[0]);
    testing_support::SaveGrab(w, "pattern_editor_focus_ok");
    QTest::keyClick(w.cmdOK[0], Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w.cmdOK[1]);
    testing_support::SaveGrab(w, "pattern_editor_focus_cancel");
    Press(w.cmdOK[1]);
  });
}

// Esc gives up a pending row copy and nothing else (see the row menu's
// tests): typed in a cell or on a box it leaves the window open, the cell its
// text and its focus, and every edit of the pattern for OK to store. Enter
// presses the button that has the focus; Enter in a cell still moves on.
TEST_F(PositioningEditor, EscKeepsTheWindowAndItsEditsAndEnterPressesTheFocusedButton) {
  struct Case {
    const char* name;
    std::function<void(frmICHI&)> keys;
    bool closes;              // the keys close the window
    bool stored;              // the edits reach the record
    const char* dwell1 = "";  // what the record's second dwell holds then
  };
  const Case cases[] = {
      {"Esc in a cell",
       [](frmICHI& w) {
         QLineEdit* dwell = Cell(w, PosCol::Dwell, 1);
         TypeInto(dwell, "0.9");
         QTest::keyClick(dwell, Qt::Key_Escape);
         QApplication::processEvents();
         EXPECT_EQ(dwell->text(), QStringLiteral("0.9"));
         EXPECT_EQ(QApplication::focusWidget(), dwell);
         testing_support::SaveGrab(w, "pattern_editor_esc_in_a_cell");
       },
       false, true, "0.900"},
      {"Esc on a workpiece box",
       [](frmICHI& w) {
         w.boxes[0][1]->setFocus(Qt::OtherFocusReason);
         QTest::keyClick(w.boxes[0][1], Qt::Key_Escape);
         QApplication::processEvents();
         EXPECT_EQ(QApplication::focusWidget(), w.boxes[0][1]);
       },
       false, true},
      {"Esc on the speed unit list",
       [](frmICHI& w) {
         w.cmbSPTAB->setFocus(Qt::OtherFocusReason);
         QTest::keyClick(w.cmbSPTAB, Qt::Key_Escape);
       },
       false, true},
      {"Esc on Cancel",
       [](frmICHI& w) {
         w.cmdOK[1]->setFocus(Qt::OtherFocusReason);
         QTest::keyClick(w.cmdOK[1], Qt::Key_Escape);
       },
       false, true},
      {"Enter on Cancel",
       [](frmICHI& w) {
         w.cmbRESP->setFocus(Qt::OtherFocusReason);
         QTest::keyClick(w.cmbRESP, Qt::Key_Backtab, Qt::ShiftModifier);
         EXPECT_EQ(QApplication::focusWidget(), w.cmdOK[1]);
         QTest::keyClick(w.cmdOK[1], Qt::Key_Return);
       },
       true, false},
      {"Enter on OK",
       [](frmICHI& w) {
         w.cmbRESP->setFocus(Qt::OtherFocusReason);
         QTest::keyClick(w.cmbRESP, Qt::Key_Backtab, Qt::ShiftModifier);
         QTest::keyClick(w.cmdOK[1], Qt::Key_Backtab, Qt::ShiftModifier);
         EXPECT_EQ(QApplication::focusWidget(), w.cmdOK[0]);
         QTest::keyClick(w.cmdOK[0], Qt::Key_Enter);
       },
       true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MechRecord before = Rec();
    bool closed = false;
    const bool changed = Open([&](frmICHI& w) {
      ASSERT_TRUE(testing_support::ShowActive(&w));
      QLineEdit* dwell = Cell(w, PosCol::Dwell, 0);
      TypeInto(dwell, "0.7");
      QTest::keyClick(dwell, Qt::Key_Return);
      QApplication::processEvents();
      EXPECT_EQ(QApplication::focusWidget(), Cell(w, PosCol::Dstan, 1));
      // Enter on a list presses nothing.
      QTest::keyClick(w.cmbSPTAB, Qt::Key_Return);
      QApplication::processEvents();
      EXPECT_TRUE(w.isVisible());
      const QPointer<frmICHI> editor(&w);
      c.keys(w);
      QApplication::processEvents();
      closed = !editor || !editor->isVisible();
      if (closed) return;
      EXPECT_EQ(dwell->text(), QStringLiteral("  0.700"));
      Press(w.cmdOK[0]);
    });
    EXPECT_EQ(closed, c.closes);
    EXPECT_EQ(changed, c.stored);
    if (c.stored)
      EXPECT_EQ(rt::ToNumber(Rec().PosDwell[0]), 0.7);
    else
      EXPECT_EQ(Rec().PosDwell[0], before.PosDwell[0]);
    EXPECT_EQ(Rec().PosDwell[1], c.dwell1);
    Rec() = before;
  }
}

// A time the solver works out beyond what the cell shows at its size (here
// about 100000 s, which the pattern check then refuses) is drawn smaller and
// shown whole, with the whole value as the cell's tip; it once showed only
// "00000.150". OK stores it as shown.
TEST_F(PositioningEditor, ASolvedTimeTooLongForItsCellIsShownWhole) {
  std::string shown;
  const bool changed = Open([&](frmICHI& w) {
    ASSERT_TRUE(testing_support::ShowActive(&w));
    TypeInto(Cell(w, PosCol::Dstan, 1), "100000");
    TypeInto(Cell(w, PosCol::Send, 1), "1");
    TypeInto(Cell(w, PosCol::Up, 1), "0.05");
    TypeInto(Cell(w, PosCol::Down, 1), "0.05");
    Press(w.cmdCALC);
    QApplication::processEvents();
    EXPECT_EQ(w.statusLine->text().toStdString(), Err(134));
    QLineEdit* time = Cell(w, PosCol::Posi, 1);
    shown = time->text().trimmed().toStdString();
    EXPECT_GT(rt::ToNumber(shown), 99999.0) << shown;
    // Whole: the text takes no more than the room the cell gives it before
    // it would scroll it.
    const int room = time->contentsRect().marginsRemoved(time->textMargins()).width() - 2 * 2 - 2;
    EXPECT_LE(QFontMetrics(time->font()).horizontalAdvance(time->text()), room)
        << time->font().pointSizeF() << " pt";
    EXPECT_EQ(time->toolTip().toStdString(), shown);
    testing_support::SaveGrab(w, "pattern_editor_long_time");
    // Left (its check then names the cell's limit), it shows the same.
    QTest::mouseClick(Cell(w, PosCol::Dwell, 3), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(time->text().trimmed().toStdString(), shown);
    EXPECT_LE(QFontMetrics(time->font()).horizontalAdvance(time->text()), room);
    testing_support::SaveGrab(w, "pattern_editor_long_time_left");
    Press(w.cmdOK[0]);
  });
  EXPECT_TRUE(changed);
  EXPECT_EQ(Rec().PosTime[1], shown);
}

}  // namespace
