// The positioning editor's row menu, graph preview and units on the real
// widgets, opened through the launcher. Grabs go to build/screenshots/.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "results/graph/graph.h"
#include "results/qt/graph_view.h"
#include "support/row_menu_qt.h"
#include "support/screenshots_qt.h"
#include "ui/pattern/ichi_window_env.h"

namespace {

using editors::PosCol;
using patternqt::frmICHI;
using testing_support::Cell;
using testing_support::Item;
using testing_support::Press;
using testing_support::RowCommand;

// Reads a positioning cell with its aligning blanks dropped, so an empty cell compares equal to
// QString() and a filled one to its bare number, such as "-50.000".
QString Trimmed(frmICHI& w, PosCol c, int row) {
  return Cell(w, c, row)->text().trimmed();
}

// Gives row 1 of the record a distance, a time and a dwell before each test opens the window; the
// copy test copies that row into others.
class PositioningEditorTools : public testing_support::IchiWindowEnv {
 protected:
  void SetUp() override {
    IchiWindowEnv::SetUp();
    MechRecord& r = Rec();
    r.PosDist[1] = "-50.000";
    r.PosTime[1] = "0.500";
    r.PosDwell[1] = "0.300";
  }
};

// Row 3 starts empty, and its distance cell is still empty after the menu has opened and closed on
// it.
TEST_F(PositioningEditorTools, TheRowNumberShowsTheMenuWithTheLabelRedWhileItIsOpen) {
  Open([&](frmICHI& w) {
    testing_support::ExpectRedWhileMenuOpen(w, 3, "pattern_editor_row_number_red",
                                            "pattern_editor_row_menu");
    EXPECT_EQ(Trimmed(w, PosCol::Dstan, 3), QString());
    Press(w.cmdOK[1]);
  });
}

// One copy feeds several pastes: LinePaste stays enabled after each paste, and row 6, which lies
// between the two pasted rows, stays empty.
TEST_F(PositioningEditorTools, CopyThenPasteIntoRowsFiveAndSevenUntilEsc) {
  Open([&](frmICHI& w) {
    RowCommand(w, 1, "LineCopy");
    // While a copy is pending, LineCopy is disabled and LinePaste enabled; Esc turns both back.
    EXPECT_FALSE(Item(w.mnuFile, "LineCopy")->isEnabled());
    EXPECT_TRUE(Item(w.mnuFile, "LinePaste")->isEnabled());
    RowCommand(w, 5, "LinePaste");
    RowCommand(w, 7, "LinePaste");
    for (int row : {5, 7}) {
      EXPECT_EQ(Trimmed(w, PosCol::Dstan, row), QStringLiteral("-50.000")) << row;
      EXPECT_EQ(Trimmed(w, PosCol::Posi, row), QStringLiteral("0.500")) << row;
      EXPECT_EQ(Trimmed(w, PosCol::Dwell, row), QStringLiteral("0.300")) << row;
    }
    EXPECT_EQ(Trimmed(w, PosCol::Dstan, 6), QString());
    EXPECT_TRUE(Item(w.mnuFile, "LinePaste")->isEnabled());
    testing_support::SaveGrab(w, "pattern_editor_pasted_rows");

    // Esc gives up the copy and leaves the window open.
    QTest::keyClick(Cell(w, PosCol::Dwell, 4), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(Item(w.mnuFile, "LinePaste")->isEnabled());
    EXPECT_TRUE(Item(w.mnuFile, "LineCopy")->isEnabled());
    EXPECT_TRUE(Item(w.mnuFile, "LineInsert")->isEnabled());

    // Delete the first pasted row: row 7's copy moves up into row 6.
    RowCommand(w, 5, "LineDel");
    EXPECT_EQ(Trimmed(w, PosCol::Dstan, 6), QStringLiteral("-50.000"));
    EXPECT_EQ(Trimmed(w, PosCol::Dstan, 7), QString());
    Press(w.cmdOK[1]);
  });
}

TEST_F(PositioningEditorTools, TheGraphOfASolvedPatternAndAGraphUnitThatSwitchesTheTable) {
  Open([&](frmICHI& w) {
    Press(w.cmdCALC);
    // Everything after this needs a solved pattern, so a failed calculation stops the test here
    // rather than failing every later check.
    ASSERT_EQ(QTNMAIN::gPosPattern.gPosCalcDone, 1);
    ASSERT_TRUE(w.cmdGRA->isEnabled());
    // The solved pattern is shown at once.
    EXPECT_FALSE(w.Model().Graph().list.Empty());
    EXPECT_TRUE(w.cmbSPGRA->isEnabled());
    testing_support::SaveGrab(w, "pattern_editor_preview_after_calculate");

    // The point in the middle of row 0's constant speed, in PicGra's pixels.
    auto curvePixelIsBlack = [&] {
      const GRAPH::PlotPoints& p = GRAPH::LastPlot();
      const QImage img = w.PicGra->grab().toImage();
      const int x = static_cast<int>((p.x[2] + p.x[3]) / 2 / p.width * img.width());
      const int y = static_cast<int>(p.speedY[2] / p.height * img.height());
      for (int dy = -1; dy <= 1; ++dy) {
        const int yy = std::clamp(y + dy, 0, img.height() - 1);
        if (qGray(img.pixel(x, yy)) < 80) return true;
      }
      return false;
    };
    Press(w.cmdGRA);
    ASSERT_FALSE(w.Model().Graph().list.Empty());
    EXPECT_TRUE(curvePixelIsBlack());
    EXPECT_TRUE(w.cmbSPGRA->isEnabled());
    // The graph's unit list opens on the same item as the table's.
    EXPECT_EQ(w.cmbSPGRA->currentIndex(), w.cmbSPTAB->currentIndex());
    EXPECT_FALSE(w.lblHscal[0]->text().isEmpty());
    EXPECT_EQ(w.lblWScal[0]->text(), QStringLiteral("0"));
    testing_support::SaveGrab(w, "pattern_editor_preview");

    // m/min in the graph's list: the graph and the table follow.
    const double perSecond = QTNMAIN::gPosPattern.gPosSpeed[0];
    // The table starts at index 1, and index 2 is m/min. The check expects each stored speed to be
    // multiplied by 60/1000, so a gPosSpeed[0] of 50 becomes 3. The 0.0005 tolerance matches the
    // three decimals shown.
    ASSERT_EQ(w.cmbSPTAB->currentIndex(), 1);
    w.cmbSPGRA->setCurrentIndex(2);
    // setCurrentIndex does not emit activated, so the signal is sent by hand as a user choice
    // would send it. processEvents then lets the table follow.
    emit w.cmbSPGRA->activated(2);
    QApplication::processEvents();
    EXPECT_EQ(w.cmbSPTAB->currentIndex(), 2);
    EXPECT_NEAR(QTNMAIN::gPosPattern.gPosSpeed[0], perSecond * 60 / 1000, 0.0005);
    // Row 0's speed cell shows the converted value in the same three-decimal form.
    EXPECT_EQ(Trimmed(w, PosCol::Send, 0),
              QString::number(QTNMAIN::gPosPattern.gPosSpeed[0], 'f', 3));
    EXPECT_FALSE(w.Model().Graph().list.Empty());
    EXPECT_TRUE(curvePixelIsBlack());
    testing_support::SaveGrab(w, "pattern_editor_preview_m_per_min");

    // An edit empties the preview.
    QTest::mouseClick(Cell(w, PosCol::Posi, 0), Qt::LeftButton);
    QTest::keyClick(Cell(w, PosCol::Posi, 0), Qt::Key_1);
    QApplication::processEvents();
    EXPECT_TRUE(w.Model().Graph().list.Empty());
    EXPECT_FALSE(w.cmdGRA->isEnabled());
    EXPECT_TRUE(w.lblHscal[0]->text().isEmpty());
    Press(w.cmdOK[1]);
  });
}

}  // namespace
