// The calculate command on the real main window over the shipped data folder:
// the default ball screw sized automatically, then its chosen output checked,
// each ending in the completion box with the result panel filled.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <stdexcept>

#include "app/prj_manager.h"
#include "calc/state/calc_context.h"
#include "calc/state/run_results.h"
#include "data/mech_record.h"
#include "data/setup_state.h"
#include "data/user_master.h"
#include "runtime/colour.h"
#include "runtime/text.h"
#include "services/lang_texts.h"
#include "support/active_window_qt.h"
#include "support/main_window_env_qt.h"
#include "support/screenshots_qt.h"
#include "ui/main/qt/main_window.h"

namespace {

const QColor kBlack(0, 0, 0);

class CalculateWindow : public testing_support::MainWindowTest {
 protected:
  std::string Completion(int first) {
    return QTNMAIN::GetMsgText(static_cast<int16_t>(first)) + "\n" + QTNMAIN::GetMsgText(402) +
           "\n" + QTNMAIN::GetMsgText(1381) + QTNMAIN::GetMsgText(1382);
  }
};

TEST_F(CalculateWindow, TheDefaultBallScrewIsSizedAndItsChosenOutputChecked) {
  uimain::frmMAIN& w = Open();
  ASSERT_TRUE(w.cmdRES->isEnabled());
  ui.boxes.clear();
  w.cmdRES->click();
  ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
  EXPECT_EQ(MSIZCAL::gCalcDone, 1);
  ASSERT_FALSE(ui.boxes.empty());
  EXPECT_EQ(ui.boxes.back().text, Completion(401));
  EXPECT_EQ(ui.boxes.back().title, QTNMAIN::GetMsgText(403));
  EXPECT_EQ(ui.boxes.back().owner, w.Ref());

  // The motor, the amplifier and the regenerative device of the run.
  const MechRecord& r = QTNMAIN::gMechData[0];
  EXPECT_FALSE(MSIZCAL::gSelMotorName.empty());
  EXPECT_NE(Caption(w.lblRESULT[1]).find(MSIZCAL::gSelMotorName), std::string::npos);
  EXPECT_EQ(Caption(w.lblRESULT[1]), r.ResultMotor);
  EXPECT_EQ(r.ResultAmp.rfind(MSIZCAL::gSelAmpName, 0), 0u) << r.ResultAmp;
  EXPECT_NE(r.ResultAmp.find(MSIZCAL::gSelRegenOption), std::string::npos) << r.ResultAmp;
  EXPECT_FALSE(Caption(w.lblRESULT[3]).empty());
  // No judgement flag on the default machine: every ratio black.
  for (int label : {7, 11, 15}) {
    EXPECT_FALSE(Caption(w.lblRESULT[static_cast<std::size_t>(label)]).empty()) << label;
    EXPECT_EQ(Colour(w.lblRESULT[static_cast<std::size_t>(label)]), kBlack) << label;
  }
  EXPECT_TRUE(w.cmdGRAPH->isEnabled());
  EXPECT_TRUE(w.cmdPROCS->isEnabled());
  testing_support::SaveGrab(w, "calculate_automatic");
  const std::string motor = MSIZCAL::gSelMotorName;

  // The output the run chose, checked by hand.
  w.optMAN->click();
  ASSERT_TRUE(w.optMAN->isChecked());
  ASSERT_TRUE(w.cmdRES->isEnabled());
  ui.boxes.clear();
  w.cmdRES->click();
  ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
  ASSERT_FALSE(ui.boxes.empty());
  EXPECT_EQ(ui.boxes.back().text, Completion(406));
  EXPECT_EQ(MSIZCAL::gCalcStage, 7);
  EXPECT_FALSE(Caption(w.lblRESULT[1]).empty());
  testing_support::SaveGrab(w, "calculate_chosen_output");
}

// A run that fails on the speed check stops before it computes the load
// inertia: its row says n/a, as the pages do, and shows no 0.000 as a load.
TEST_F(CalculateWindow, ARunStoppedBeforeTheLoadInertiaShowsNaForIt) {
  uimain::frmMAIN& w = Open();
  CUserMaster& user = QTNMAIN::gPrjManager->User();
  for (int16_t row = 0; row < w.lstDAT->topLevelItemCount(); ++row) {
    const int16_t item = user.MechListIndexToItemNo(row);
    if (item >= 0 && user.MechListEntry(item).UnitCode == "&H1000")
      QTNMAIN::gMechData[0].ParamText[static_cast<std::size_t>(item)] = "1/100";
  }
  ui.boxes.clear();
  w.cmdRES->click();
  ASSERT_EQ(MSIZCAL::gCalcError, 1);
  ASSERT_EQ(MSIZCAL::gCalcStage, 1);
  EXPECT_EQ(Caption(w.lblRESULT[5]), QTNMAIN::GetMsgText(1227));
  EXPECT_EQ(Caption(w.lblRESULT[6]), "");
  EXPECT_FALSE(Caption(w.lblRESULT[4]).empty());
  testing_support::SaveGrab(w, "main_failed_speed_check");
}

// A run of the chosen output that fails on an impossible value shows the
// run's message in the status bar whole, however long: over two lines and,
// when even they are too short, smaller, never cut at the bar's edge.
TEST_F(CalculateWindow, AFailedRunShowsItsWholeMessageInTheStatusBar) {
  uimain::frmMAIN& w = Open();
  w.optMAN->click();
  ASSERT_TRUE(w.optMAN->isChecked());
  // A ball-screw lead of 0, as a file saved before entry refused it brings;
  // the list shows what the record holds.
  QTNMAIN::gMechData[0].ParamText[6] = "0";
  w.lstDAT->topLevelItem(6)->setText(2, QStringLiteral("0.000"));
  ui.boxes.clear();
  w.cmdRES->click();
  ASSERT_NE(MSIZCAL::gCalcError, 0);
  const QString text = w.lblSTARTUS->text();
  EXPECT_EQ(text.trimmed().toStdString(), MSIZCAL::gCalcMessages[0]);
  const QRect box = w.lblSTARTUS->contentsRect();
  // One line at the bar's own size would cut it.
  ASSERT_GT(QFontMetrics(w.lblSTARTUS->font()).horizontalAdvance(text), box.width());
  const QRect needed =
      QFontMetrics(w.lblSTARTUS->FittedFont())
          .boundingRect(box, static_cast<int>(w.lblSTARTUS->alignment()) | Qt::TextWordWrap, text);
  EXPECT_LE(needed.height(), box.height());
  EXPECT_LE(needed.width(), box.width());
  EXPECT_GE(w.lblSTARTUS->FittedFont().pointSizeF(), 7);  // still readable
  testing_support::SaveGrab(w, "main_failed_run_long_status");
}

// A status text that even two lines of a smaller font cannot hold is drawn
// no smaller than 7 pt, and the label's tooltip holds it whole; so does the
// tooltip of a short text, and a cleared bar has none.
TEST_F(CalculateWindow, ALongStatusTextStopsShrinkingAtSevenPointsAndIsWholeInTheTooltip) {
  uimain::frmMAIN& w = Open();
  std::string text;
  for (int i = 1; text.size() < 600; ++i)
    text += "Clause " + std::to_string(i) + " of a status text longer than the bar. ";
  QTNMAIN::gPrjManager->SetStatusBar(text, rt::kLightRed);
  QApplication::processEvents();
  const QFont fitted = w.lblSTARTUS->FittedFont();
  EXPECT_EQ(fitted.pointSizeF(), 7);
  // At 7 pt it still does not fit: the bar shows the lines it holds, whole,
  // the last one ending in an ellipsis.
  const QRect box = w.lblSTARTUS->contentsRect();
  const int flags = static_cast<int>(w.lblSTARTUS->alignment()) | Qt::TextWordWrap;
  const QFontMetrics metrics(fitted);
  EXPECT_GT(metrics.boundingRect(box, flags, w.lblSTARTUS->text()).height(), box.height());
  const QString shown = w.lblSTARTUS->ShownText();
  EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
  EXPECT_GE(shown.count(QLatin1Char('\n')), 1);
  EXPECT_LE(metrics.boundingRect(box, flags, shown).height(), box.height());
  EXPECT_EQ(w.lblSTARTUS->toolTip().toStdString(), rt::Trim(text));
  testing_support::SaveGrab(w, "main_status_longer_than_the_bar");

  QTNMAIN::gPrjManager->SetStatusBar("Short", rt::kLightRed);
  EXPECT_EQ(w.lblSTARTUS->toolTip().toStdString(), "Short");
  EXPECT_EQ(w.lblSTARTUS->FittedFont().pointSizeF(), w.lblSTARTUS->font().pointSizeF());
  EXPECT_EQ(w.lblSTARTUS->ShownText(), w.lblSTARTUS->text());
  QTNMAIN::gPrjManager->SetStatusBar("", rt::kSysButtonFace);
  EXPECT_TRUE(w.lblSTARTUS->toolTip().isEmpty());
}

// A fault caught inside the automatic run ends the command with its box; the
// button the run disabled takes clicks again, and the next run calculates.
TEST_F(CalculateWindow, AfterAFaultInTheAutomaticRunTheButtonCalculatesAgain) {
  uimain::frmMAIN& w = Open();
  ASSERT_TRUE(w.optAUTO->isChecked());
  w.Model().SetSizingRun([](MSIZCAL::RunMode) { throw std::out_of_range("row"); });
  ui.boxes.clear();
  QTest::mouseClick(w.cmdRES, Qt::LeftButton);
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, QTNMAIN::GetMsgText(452));
  EXPECT_TRUE(w.cmdRES->isEnabled());
  testing_support::SaveGrab(w, "calculate_after_fault");

  w.Model().SetSizingRun(nullptr);
  ui.boxes.clear();
  QTest::mouseClick(w.cmdRES, Qt::LeftButton);
  ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
  ASSERT_FALSE(ui.boxes.empty());
  EXPECT_EQ(ui.boxes.back().text, Completion(401));
}

TEST_F(CalculateWindow, EnterInTheAccelerationMovesToThePatternButton) {
  uimain::frmMAIN& w = Open();
  ASSERT_TRUE(testing_support::ShowActive(&w));
  w.chkICHI->click();
  ASSERT_TRUE(w.txtICHI->isVisible());
  w.cmdRES->setFocus();
  w.txtICHI->setText(QStringLiteral("  250 "));
  w.txtICHI->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(w.txtICHI->text().toStdString(), "250");
  QTest::keyClick(w.txtICHI, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), w.cmdICHI);
  // No editor opened: the stand-in would have shown its box.
  EXPECT_TRUE(ui.boxes.empty());
}

}  // namespace
