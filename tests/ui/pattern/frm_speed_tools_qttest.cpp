// The speed-pattern editor's row menu, graph preview and unit lists on the
// real widgets, opened through the launcher. Grabs go to build/screenshots/.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <algorithm>

#include "calc/state/pattern_state.h"
#include "results/graph/graph.h"
#include "results/graph_state.h"
#include "results/qt/graph_view.h"
#include "services/lang_texts.h"
#include "support/drop_text_qt.h"
#include "support/paste_text_qt.h"
#include "support/row_menu_qt.h"
#include "support/screenshots_qt.h"
#include "ui/pattern/qt/editor_widgets.h"
#include "ui/pattern/speed_window_env.h"

namespace {

using patternqt::frmSPEED;
using testing_support::Item;
using testing_support::Press;
using testing_support::RowCommand;
using testing_support::Shown;

// Chooses item `index` of a list as the user does.
void Choose(QComboBox* box, int index) {
  box->setCurrentIndex(index);
  emit box->activated(index);
  QApplication::processEvents();
}

class SpeedEditorTools : public testing_support::SpeedWindowEnv {
 protected:
  // The stored, checked pattern 0 -> 1000 mm/min in 0.2 s, on to -500 in
  // 1 s, back to standstill in 0.3 s.
  void SetUp() override {
    SpeedWindowEnv::SetUp();
    MechRecord& r = Rec();
    const char* starts[] = {"0.000", "1000.000", "-500.000"};
    const char* ends[] = {"1000.000", "-500.000", "0.000"};
    const char* times[] = {"0.200", "1.000", "0.300"};
    for (std::size_t k = 0; k < 3; ++k) {
      r.SpdStart[k] = starts[k];
      r.SpdEnd[k] = ends[k];
      r.SpdTime[k] = times[k];
      r.SpdMass[k] = 1;
    }
    r.SpdPatternDone = 1;
  }
  // Whether the preview shows the speed curve, as a user sees it: a dark
  // pixel halfway up the first segment's line.
  static bool CurveDrawn(frmSPEED& w) {
    const GRAPH::PlotPoints& p = GRAPH::LastPlot();
    const QImage img = w.PicGra->grab().toImage();
    const int x = static_cast<int>((p.x[1] + p.x[2]) / 2 / p.width * img.width());
    const int y = static_cast<int>((p.speedY[1] + p.speedY[2]) / 2 / p.height * img.height());
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const int xx = std::clamp(x + dx, 0, img.width() - 1);
        const int yy = std::clamp(y + dy, 0, img.height() - 1);
        if (qGray(img.pixel(xx, yy)) < 80) return true;
      }
    return false;
  }
};

TEST_F(SpeedEditorTools, ACheckedPatternIsDrawnAtOnceAndAGraphUnitSwitchesTheTable) {
  Open([&](frmSPEED& w) {
    // The first activation drew the stored pattern.
    ASSERT_FALSE(w.Model().Graph().list.Empty());
    EXPECT_TRUE(w.cmbSPGRA->isEnabled());
    EXPECT_EQ(w.lblWScal[0]->text(), QStringLiteral("0"));
    EXPECT_FALSE(w.lblHscal[0]->text().isEmpty());
    EXPECT_EQ(QTNMAIN::gGraphSpeed[1], 0);  // the reversal passes through 0
    EXPECT_EQ(QTNMAIN::gGraphSpeed[2], -500);
    testing_support::SaveGrab(w, "speed_editor_preview");
    testing_support::SaveGrab(*w.PicGra, "speed_editor_preview_picture");
    EXPECT_TRUE(CurveDrawn(w));

    // m/min in the graph's list: the table and its caption follow.
    Choose(w.cmbSPGRA, 2);
    EXPECT_EQ(w.cmbENDSP->currentIndex(), 2);
    EXPECT_EQ(Shown(w.TxtEndSPD[0]), "1.000");
    EXPECT_EQ(Shown(w.lblIniSPD[2]), "-0.500");
    EXPECT_EQ(w.lblINISP->text().toStdString(), "[" + app::Text(1448) + "]");
    EXPECT_EQ(QTNMAIN::gGraphSpeed[0], 1);
    EXPECT_TRUE(CurveDrawn(w));
    testing_support::SaveGrab(w, "speed_editor_preview_m_per_min");

    // A key in the graph's list reaches the Esc handling; typing empties the
    // preview and closes the list.
    QTest::mouseClick(w.TxtTime[1], Qt::LeftButton);
    QTest::keyClick(w.TxtTime[1], Qt::Key_2);
    QApplication::processEvents();
    EXPECT_TRUE(w.Model().Graph().list.Empty());
    EXPECT_FALSE(w.cmbSPGRA->isEnabled());
    EXPECT_TRUE(w.lblHscal[0]->text().isEmpty());
    EXPECT_FALSE(CurveDrawn(w));

    // The graph button checks and draws again.
    Press(w.cmdGRA);
    EXPECT_FALSE(w.Model().Graph().list.Empty());
    EXPECT_TRUE(w.cmbSPGRA->isEnabled());
    Press(w.cmdOK[1]);
  });
}

// A text dropped into a cell comes without a key; it is an edit all the
// same: the preview goes, the table is no longer checked, and the cell takes
// the focus so that leaving it checks the entry.
TEST_F(SpeedEditorTools, ATextDroppedOnACheckedPatternIsAnEdit) {
  Open([&](frmSPEED& w) {
    ASSERT_FALSE(w.Model().Graph().list.Empty());
    ASSERT_TRUE(w.cmbSPGRA->isEnabled());
    ASSERT_EQ(QTNMAIN::gSpdPattern.gSpdCheckDone, 1);
    ASSERT_NE(QApplication::focusWidget(), w.TxtTime[3]);
    ASSERT_TRUE(testing_support::DropText(w.TxtTime[3], QStringLiteral("2")));
    QApplication::processEvents();
    EXPECT_TRUE(w.Model().Graph().list.Empty());
    EXPECT_FALSE(w.cmbSPGRA->isEnabled());
    EXPECT_EQ(QTNMAIN::gSpdPattern.gSpdCheckDone, 0);
    EXPECT_FALSE(CurveDrawn(w));
    EXPECT_EQ(QApplication::focusWidget(), w.TxtTime[3]);
    testing_support::SaveGrab(w, "speed_editor_text_dropped");
    Press(w.cmdOK[1]);
  });
}

// A number dragged from another program onto a cell the user has not entered
// (its value padded to the cell's width) replaces the value; a text the cell
// could not take by typing is refused, and the source is told so.
TEST_F(SpeedEditorTools, ADroppedNumberReplacesTheValueOrIsRefused) {
  Open([&](frmSPEED& w) {
    ASSERT_NE(QApplication::focusWidget(), w.TxtTime[1]);
    ASSERT_EQ(w.TxtTime[1]->text(), QStringLiteral("  1.000"));
    EXPECT_TRUE(testing_support::DropText(w.TxtTime[1], QStringLiteral("2.5")));
    EXPECT_EQ(w.TxtTime[1]->text(), QStringLiteral("2.5"));
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), w.TxtTime[1]);
    const QString end = w.TxtEndSPD[0]->text();
    EXPECT_FALSE(testing_support::DropText(w.TxtEndSPD[0], QStringLiteral("1000 mm/min, then 0")));
    EXPECT_EQ(w.TxtEndSPD[0]->text(), end);
    // Left, the entry is checked and taken as a typed one.
    QTest::mouseClick(w.TxtTime[2], Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(w.TxtTime[1]->text(), QStringLiteral("  2.500"));
    EXPECT_DOUBLE_EQ(QTNMAIN::gSpdPattern.gSpdTime[1], 2.5);
    testing_support::SaveGrab(w, "speed_editor_number_dropped");
    Press(w.cmdOK[1]);
  });
}

// A number pasted into a cell that cannot hold it whole is refused with a
// word: cut to the time cell's eight characters, "12.345678901" would be
// 12.34567 s.
TEST_F(SpeedEditorTools, APasteTooLongForACellIsRefusedWithAWord) {
  Open([&](frmSPEED& w) {
    QLineEdit* time = w.TxtTime[1];
    time->setFocus();
    QApplication::processEvents();
    const QString shown = time->text();
    time->selectAll();
    testing_support::Paste(time, QStringLiteral("12.345678901"), testing_support::PasteWay::CtrlV);
    EXPECT_EQ(time->text(), shown);
    EXPECT_EQ(w.statusLine->text().toStdString(), app::Text(app::kPasteTooLongText));
    testing_support::SaveGrab(w, "speed_editor_paste_refused");
    time->selectAll();
    testing_support::Paste(time, QStringLiteral("2.5"), testing_support::PasteWay::CtrlV);
    EXPECT_EQ(time->text(), QStringLiteral("2.5"));
    Press(w.cmdOK[1]);
  });
}

// Fault mended: a number copied from a spreadsheet cell carries a line
// break, which the paste put into the cell with it. The number pasted is the
// number entered, and the cell takes it as a typed one.
TEST_F(SpeedEditorTools, ANumberCopiedFromASpreadsheetCellIsEntered) {
  Open([&](frmSPEED& w) {
    QLineEdit* time = w.TxtTime[1];
    time->setFocus();
    QApplication::processEvents();
    time->selectAll();
    testing_support::Paste(time, QStringLiteral("2.5\r\n"), testing_support::PasteWay::CtrlV);
    EXPECT_EQ(time->text(), QStringLiteral("2.5"));
    QTest::mouseClick(w.TxtTime[2], Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(time->text(), QStringLiteral("  2.500"));
    EXPECT_DOUBLE_EQ(QTNMAIN::gSpdPattern.gSpdTime[1], 2.5);
    // Eight characters, the cell's length, with the break after them.
    w.TxtTime[2]->selectAll();
    testing_support::Paste(w.TxtTime[2], QStringLiteral("1234.567\n"),
                           testing_support::PasteWay::CtrlV);
    EXPECT_EQ(w.TxtTime[2]->text(), QStringLiteral("1234.567"));
    // A cell undoes a paste as a step of its own, and redoes it.
    EXPECT_EQ(testing_support::TypePasteUndoRedo(w.TxtTime[3], QStringLiteral("17"),
                                                 QStringLiteral("2.5\r\n")),
              (QStringList{"17", "172.5", "17", "172.5"}));
    Press(w.cmdOK[1]);
  });
}

// Fault mended: "30000.000" in an end-speed cell was drawn smaller than its
// neighbours, because the cell's fitting counted the blanks that align it.
// Those give way first: the number is drawn in the cell's own size, loaded
// from the record and entered alike.
TEST_F(SpeedEditorTools, AFiveDigitEndSpeedIsDrawnInTheCellsOwnSize) {
  Rec().SpdEnd[0] = Rec().SpdStart[1] = "30000.000";
  Open([&](frmSPEED& w) {
    auto drawnWhole = [&](int row) {
      SCOPED_TRACE("row " + std::to_string(row));
      auto* cell = static_cast<patternqt::FitCell*>(w.TxtEndSPD[static_cast<std::size_t>(row)]);
      ASSERT_NE(QApplication::focusWidget(), cell);
      ASSERT_EQ(cell->text().trimmed(), QStringLiteral("30000.000"));
      ASSERT_NE(cell->text(), cell->text().trimmed());  // aligned with blanks
      EXPECT_FALSE(cell->Smaller()) << cell->font().pointSizeF();
      EXPECT_FALSE(cell->TooWide());
      EXPECT_EQ(cell->font(), w.TxtEndSPD[2]->font());
      EXPECT_EQ(cell->ShownText().trimmed(), QStringLiteral("30000.000"));
    };
    drawnWhole(0);
    QLineEdit* entered = w.TxtEndSPD[1];
    QTest::mouseClick(entered, Qt::LeftButton);
    QApplication::processEvents();
    entered->selectAll();
    QTest::keyClicks(entered, QStringLiteral("30000"));
    QTest::mouseClick(w.TxtTime[1], Qt::LeftButton);
    QApplication::processEvents();
    drawnWhole(1);
    testing_support::SaveGrab(w, "speed_editor_five_digit_end_speed");
    Press(w.cmdOK[1]);
  });
}

TEST_F(SpeedEditorTools, AUnitThatWouldShowASpeedAsZeroIsRefusedInTheList) {
  Rec().SpdEnd[0] = Rec().SpdStart[1] = "20.000";
  Open([&](frmSPEED& w) {
    const int beeps = ui.beeps;
    Choose(w.cmbENDSP, 3);
    EXPECT_EQ(w.cmbENDSP->currentIndex(), 0);
    EXPECT_EQ(Shown(w.TxtEndSPD[0]), "20.000");
    EXPECT_EQ(window.status, Err(231));
    EXPECT_EQ(ui.beeps, beeps + 1);
    testing_support::SaveGrab(w, "speed_editor_unit_refused");
    Choose(w.cmbENDSP, 1);  // 20 mm/min is 0.333 mm/s
    EXPECT_EQ(Shown(w.TxtEndSPD[0]), "0.333");
    EXPECT_EQ(Shown(w.lblIniSPD[1]), "0.333");
    Press(w.cmdOK[1]);
  });
}

TEST_F(SpeedEditorTools, TheRowNumberOpensTheMenuRedCopyPastesUntilEsc) {
  Open([&](frmSPEED& w) {
    testing_support::ExpectRedWhileMenuOpen(w, 3, "speed_editor_row_number_red",
                                            "speed_editor_row_menu");

    RowCommand(w, 1, "LineCopy");
    EXPECT_TRUE(Item(w.mnuFile, "LinePaste")->isEnabled());
    RowCommand(w, 5, "LinePaste");
    RowCommand(w, 7, "LinePaste");
    for (int row : {5, 7}) {
      EXPECT_EQ(Shown(w.lblIniSPD[static_cast<std::size_t>(row)]), "1000.000") << row;
      EXPECT_EQ(Shown(w.TxtEndSPD[static_cast<std::size_t>(row)]), "-500.000") << row;
      EXPECT_EQ(Shown(w.TxtTime[static_cast<std::size_t>(row)]), "1.000") << row;
    }
    EXPECT_TRUE(w.Model().Graph().list.Empty());  // a paste empties the preview
    testing_support::SaveGrab(w, "speed_editor_pasted_rows");
    // Esc gives up the copy and leaves the window open.
    QTest::keyClick(w.TxtTime[4], Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(Item(w.mnuFile, "LinePaste")->isEnabled());
    EXPECT_TRUE(Item(w.mnuFile, "LineCopy")->isEnabled());

    // Deleting row 0 is refused: row 1 does not start at standstill.
    RowCommand(w, 0, "LineDel");
    EXPECT_EQ(window.status, Err(156));
    // Inserting at row 0 gives an empty first row starting at standstill.
    RowCommand(w, 0, "LineInsert");
    EXPECT_EQ(Shown(w.lblIniSPD[0]), "0.000");
    EXPECT_EQ(Shown(w.TxtEndSPD[0]), "");
    EXPECT_EQ(Shown(w.TxtEndSPD[1]), "1000.000");
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), w.TxtEndSPD[0]);
    testing_support::SaveGrab(w, "speed_editor_row_inserted");
    Press(w.cmdOK[1]);
  });
}

}  // namespace
