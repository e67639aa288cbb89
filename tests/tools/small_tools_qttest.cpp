// The friction and efficiency picker, the reduction-ratio calculator, the
// coupling table and the travel calculator on real widgets, opened through
// their launchers as the main window opens them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QPrinter>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <optional>

#include "platform/desktop.h"
#include "platform/page_recording.h"
#include "platform/qt/qt_page_canvas.h"
#include "platform/qt/qt_print_service.h"
#include "platform/qt/qt_user_interface.h"
#include "support/drop_text_qt.h"
#include "support/fake_setup_controls.h"
#include "support/paper_preview_qt.h"
#include "support/pdf_qt.h"
#include "support/recording_canvas.h"
#include "support/screenshots_qt.h"
#include "support/when_modal.h"
#include "tools/coupling_table.h"
#include "tools/density_list.h"
#include "tools/qt/coef_picker_form.h"
#include "tools/qt/coupling_form.h"
#include "tools/qt/distance_form.h"
#include "tools/qt/gear_calc_form.h"
#include "tools/tool_folder_env.h"
#include "tools/tool_state.h"
#include "ui/qt/form_ctrls.h"

namespace {

class SmallTools : public testing_support::ToolFolderEnv {
 protected:
  void SetUp() override {
    ToolFolderEnv::SetUp();
    owner.setGeometry(80, 60, 900, 600);
    owner.show();
    QTNMAIN::gDistancePrimaryIndex = 0;
    QTNMAIN::gDistanceCounts.fill("");
  }
  void TearDown() override {
    QTNMAIN::gDistancePrimaryIndex = 0;
    QTNMAIN::gDistanceCounts.fill("");
    ToolFolderEnv::TearDown();
  }
  QWidget owner;
};

std::string FocusName() {
  return QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                     : "none";
}

// The user presses a key where the focus is.
void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
}

TEST_F(SmallTools, FrictionFromTheTableFineTunedByTheBar) {
  testing_support::WhenModalOf<tools::frmTOOL>([&](tools::frmTOOL* f) {
    ASSERT_NE(f->optFRIC[0], nullptr);
    EXPECT_EQ(f->chkEFFIC[0], nullptr);
    EXPECT_FALSE(f->cmdTOOL[0]->isEnabled());
    EXPECT_TRUE(f->optFRIC[10]->isVisible());  // the right column
    EXPECT_FALSE(f->optFRIC[8]->isVisible());  // an empty place
    QTest::mouseClick(f->optFRIC[0], Qt::LeftButton, {}, QPoint(8, f->optFRIC[0]->height() / 2));
    EXPECT_EQ(f->pnlSET->text(), QStringLiteral(" 0.200"));
    ASSERT_TRUE(f->vscSET->isVisible());
    f->vscSET->triggerAction(QAbstractSlider::SliderSingleStepSub);  // the up arrow
    EXPECT_EQ(f->pnlSET->text(), QStringLiteral(" 0.201"));
    EXPECT_TRUE(f->cmdTOOL[0]->isEnabled());
    testing_support::SaveGrab(*f, "friction_picker");
    QTest::mouseClick(f->cmdTOOL[0], Qt::LeftButton);
  });
  double value = 0;
  EXPECT_TRUE(FormCtrls::ShowToolForm(platform::ToRef(&owner), true, true, value));
  EXPECT_DOUBLE_EQ(value, 0.201);
}

// By keys alone: Space chooses the row, Tab reaches the bar, whose arrow keys
// fine-tune the value and keep the focus, and Space on Set hands it back.
TEST_F(SmallTools, FrictionChosenAndFineTunedByKeys) {
  testing_support::WhenModalOf<tools::frmTOOL>([&](tools::frmTOOL* f) {
    ASSERT_TRUE(f->optFRIC[0]->hasFocus()) << FocusName();
    Key(Qt::Key_Space);
    EXPECT_EQ(f->pnlSET->text(), QStringLiteral(" 0.200"));
    Key(Qt::Key_Tab);
    ASSERT_TRUE(f->vscSET->hasFocus()) << FocusName();
    EXPECT_FALSE(f->vscSET->accessibleName().isEmpty());
    Key(Qt::Key_Up);
    EXPECT_EQ(f->pnlSET->text(), QStringLiteral(" 0.201"));
    EXPECT_TRUE(f->vscSET->hasFocus()) << FocusName();
    Key(Qt::Key_Up);
    Key(Qt::Key_Down);
    EXPECT_EQ(f->pnlSET->text(), QStringLiteral(" 0.201"));
    Key(Qt::Key_Tab);
    ASSERT_TRUE(f->cmdTOOL[0]->hasFocus()) << FocusName();
    testing_support::SaveGrab(*f, "friction_picker_by_keys");
    Key(Qt::Key_Space);
  });
  double value = 0;
  EXPECT_TRUE(FormCtrls::ShowToolForm(platform::ToRef(&owner), true, true, value));
  EXPECT_DOUBLE_EQ(value, 0.201);
}

TEST_F(SmallTools, EfficienciesTickedTogetherAndCancelled) {
  testing_support::WhenModalOf<tools::frmTOOL>([&](tools::frmTOOL* f) {
    ASSERT_NE(f->chkEFFIC[0], nullptr);
    // Both columns hold rows under their titles.
    EXPECT_TRUE(f->chkEFFIC[10]->isVisible());
    for (QLabel* title : f->lblTIT) EXPECT_FALSE(title->text().isEmpty());
    f->chkEFFIC[1]->click();  // trapezoidal screw 0.3 - 0.5
    f->chkEFFIC[2]->click();  // rack and pinion 0.8 - 0.9
    EXPECT_EQ(f->pnlSET->text(), QStringLiteral(" 0.345"));
    EXPECT_FALSE(f->cmdTOOL[0]->isEnabled());  // nothing can take the value
    testing_support::SaveGrab(*f, "efficiency_picker");
    QTest::mouseClick(f->cmdTOOL[1], Qt::LeftButton);
  });
  double value = 1;
  EXPECT_FALSE(FormCtrls::ShowToolForm(platform::ToRef(&owner), false, false, value));
  EXPECT_EQ(value, 0);
}

// The colour of the frame the picture draws around an entry's place.
QColor FrameColour(QLabel* picture, QWidget* entry) {
  return picture->pixmap().toImage().pixelColor(entry->x() - 2, entry->y() + entry->height() / 2);
}

TEST_F(SmallTools, GearTeethToARatioThatIsHandedBack) {
  testing_support::WhenModalOf<tools::frmGENCAL>([&](tools::frmGENCAL* f) {
    EXPECT_EQ(f->logic.Active(), 0);
    EXPECT_FALSE(f->picGENCAL[0]->pixmap().isNull());
    // The first entry of each panel is the motor's, framed and named in the
    // motor's colour; the second the load's.
    const QColor motor(56, 64, 78), load(60, 116, 190);
    for (std::size_t panel = 0; panel < 2; ++panel) {
      EXPECT_EQ(FrameColour(f->picGENCAL[panel], f->txtDSET[2 * panel]), motor) << panel;
      EXPECT_EQ(FrameColour(f->picGENCAL[panel], f->txtDSET[2 * panel + 1]), load) << panel;
    }
    // The hint and the ratio's name are read whole.
    for (QLabel* label : {f->lblGTIT[0], f->lblGTIT[1], f->lblIND, f->lblITEM[0], f->lblITEM[1]})
      EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
          << label->text().toStdString();
    QTest::keyClicks(f->txtDSET[0], QStringLiteral("30"));
    QTest::keyClick(f->txtDSET[0], Qt::Key_Return);
    EXPECT_TRUE(f->txtDSET[1]->hasFocus())
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                        : "none");
    QTest::keyClicks(f->txtDSET[1], QStringLiteral("10"));
    QTest::keyClick(f->txtDSET[1], Qt::Key_Return);
    EXPECT_TRUE(f->cmdGCAL[0]->hasFocus())
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                        : "none");
    QTest::mouseClick(f->cmdGCAL[0], Qt::LeftButton);
    // 30 teeth on the motor and 10 on the load: a step-up, 1/n with n = 1/3.
    EXPECT_EQ(f->lblCALC->text(), QStringLiteral(" 1/0.3333"));
    EXPECT_TRUE(f->cmdGCAL[1]->isEnabled());
    EXPECT_TRUE(f->cmdGCAL[1]->hasFocus())
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                        : "none");
    testing_support::SaveGrab(*f, "ratio_calculator_gears");
    // A click into a pulley entry makes the pulleys active; a lone entry
    // there is reported and the focus goes to the empty one.
    QTest::mouseClick(f->txtDSET[2], Qt::LeftButton);
    EXPECT_EQ(f->logic.Active(), 1);
    QTest::keyClicks(f->txtDSET[2], QStringLiteral("100"));
    QTest::mouseClick(f->cmdGCAL[0], Qt::LeftButton);
    EXPECT_EQ(window.status, Text(1108));
    EXPECT_TRUE(f->txtDSET[3]->hasFocus())
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                        : "none");
    testing_support::SaveGrab(*f, "ratio_calculator_pulleys");
    QTest::keyClicks(f->txtDSET[3], QStringLiteral("12345"));
    QTest::keyClick(f->txtDSET[3], Qt::Key_Return);
    EXPECT_EQ(window.status, Text(2193));
    f->txtDSET[3]->setText(QStringLiteral("40"));
    QTest::mouseClick(f->cmdGCAL[0], Qt::LeftButton);
    QTest::mouseClick(f->cmdGCAL[1], Qt::LeftButton);
  });
  GearRatioResult r;
  ASSERT_TRUE(FormCtrls::ShowGearCalcForm(platform::ToRef(&owner), true, r));
  EXPECT_DOUBLE_EQ(r.Ratio, 2.5);
  EXPECT_DOUBLE_EQ(r.Numerator, 100);
  EXPECT_DOUBLE_EQ(r.Denominator, 40);
}

// By keys alone: Tab keeps to the panel in use, a header's access key
// changes it and drops the other panel's ratio, a refusal names the missing
// entry in the calculator's own line, and Enter presses the focused button.
TEST_F(SmallTools, TheRatioCalculatorByKeys) {
  testing_support::WhenModalOf<tools::frmGENCAL>([&](tools::frmGENCAL* f) {
    ASSERT_TRUE(f->txtDSET[0]->hasFocus()) << FocusName();
    for (QPushButton* b : f->cmdGCAL) {
      EXPECT_FALSE(b->text().isEmpty());
      EXPECT_FALSE(b->accessibleName().isEmpty());
      EXPECT_FALSE(b->accessibleName().contains(QLatin1Char('&')));
      EXPECT_FALSE(b->toolTip().contains(QLatin1Char('&')));
    }
    for (QLineEdit* e : f->txtDSET) EXPECT_FALSE(e->accessibleName().isEmpty());
    QTest::keyClicks(f->txtDSET[0], QStringLiteral("30"));
    Key(Qt::Key_Tab);
    EXPECT_TRUE(f->txtDSET[1]->hasFocus()) << FocusName();
    QTest::keyClicks(f->txtDSET[1], QStringLiteral("10"));
    Key(Qt::Key_Tab);
    EXPECT_TRUE(f->cmdGCAL[0]->hasFocus()) << FocusName();
    EXPECT_EQ(f->logic.Active(), 0);
    Key(Qt::Key_Return);
    EXPECT_EQ(f->lblCALC->text(), QStringLiteral(" 1/0.3333"));
    EXPECT_TRUE(f->cmdGCAL[1]->hasFocus()) << FocusName();
    // Alt+P: the pulleys, whose ratio is still to be worked out.
    Key(Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(f->logic.Active(), 1);
    EXPECT_TRUE(f->txtDSET[2]->hasFocus()) << FocusName();
    EXPECT_EQ(f->lblCALC->text(), QString());
    EXPECT_FALSE(f->cmdGCAL[1]->isEnabled());
    QTest::keyClicks(f->txtDSET[2], QStringLiteral("100"));
    Key(Qt::Key_Tab);
    EXPECT_TRUE(f->txtDSET[3]->hasFocus()) << FocusName();
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(f->txtDSET[2]->hasFocus()) << FocusName();
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    EXPECT_TRUE(f->cmdGCAL[0]->hasFocus()) << FocusName();
    Key(Qt::Key_Return);
    EXPECT_EQ(f->statusLine->text().toStdString(), Text(1108));
    EXPECT_TRUE(f->txtDSET[3]->hasFocus()) << FocusName();
    EXPECT_EQ(f->logic.Active(), 1);
    testing_support::SaveGrab(*f, "ratio_calculator_refusal_by_keys");
    QTest::keyClicks(f->txtDSET[3], QStringLiteral("40"));
    Key(Qt::Key_Return);
    EXPECT_TRUE(f->cmdGCAL[0]->hasFocus()) << FocusName();
    Key(Qt::Key_Return);
    EXPECT_EQ(f->lblCALC->text(), QStringLiteral(" 1/0.4000"));
    EXPECT_EQ(f->statusLine->text(), QString());
    testing_support::SaveGrab(*f, "ratio_calculator_pulleys_by_keys");
    EXPECT_TRUE(f->cmdGCAL[1]->hasFocus()) << FocusName();
    Key(Qt::Key_Return);
  });
  GearRatioResult r;
  ASSERT_TRUE(FormCtrls::ShowGearCalcForm(platform::ToRef(&owner), true, r));
  EXPECT_DOUBLE_EQ(r.Numerator, 100);
  EXPECT_DOUBLE_EQ(r.Denominator, 40);
}

// A number dropped on an entry replaces its value ("12.5" dropped on "18"
// is 12.5, not "1812.5"), or the entry refuses it and the source keeps it.
TEST_F(SmallTools, ANumberDroppedOnTheRatioCalculatorReplacesTheEntry) {
  using testing_support::DroppedAs;
  testing_support::WhenModalOf<tools::frmGENCAL>([&](tools::frmGENCAL* f) {
    QTest::keyClicks(f->txtDSET[0], QStringLiteral("18"));
    QTest::keyClicks(f->txtDSET[1], QStringLiteral("10"));
    EXPECT_EQ(DroppedAs(f->txtDSET[0], QStringLiteral("12.5")), Qt::CopyAction);
    EXPECT_EQ(f->txtDSET[0]->text(), QStringLiteral("12.5"));
    EXPECT_EQ(DroppedAs(f->txtDSET[1], QStringLiteral("50\n60")), Qt::IgnoreAction);
    EXPECT_EQ(DroppedAs(f->txtDSET[1], QStringLiteral("1234567890123456")), Qt::IgnoreAction);
    EXPECT_EQ(f->txtDSET[1]->text(), QStringLiteral("10"));
    EXPECT_EQ(DroppedAs(f->txtDSET[1], QStringLiteral("50")), Qt::CopyAction);
    QTest::mouseClick(f->cmdGCAL[0], Qt::LeftButton);
    EXPECT_EQ(f->statusLine->text(), QString());
    EXPECT_EQ(f->lblCALC->text(), QStringLiteral(" 1/4.0000"));
    // A number dropped on the other panel's entry starts work there: the
    // entry takes the focus, as a click into it would.
    EXPECT_EQ(DroppedAs(f->txtDSET[2], QStringLiteral("100")), Qt::CopyAction);
    QApplication::processEvents();
    EXPECT_TRUE(f->txtDSET[2]->hasFocus()) << FocusName();
    EXPECT_EQ(f->logic.Active(), 1);
    EXPECT_EQ(f->lblCALC->text(), QString());
    f->reject();
  });
  GearRatioResult r;
  EXPECT_FALSE(FormCtrls::ShowGearCalcForm(platform::ToRef(&owner), true, r));
}

// A count dropped on the travel calculator replaces the count and takes the
// travel worked out for the old one off, as a typed count does.
TEST_F(SmallTools, ACountDroppedOnTheTravelCalculatorReplacesTheCount) {
  using testing_support::DroppedAs;
  testing_support::WhenModalOf<tools::frmDISTANCE>([&](tools::frmDISTANCE* f) {
    f->Combo1->setCurrentIndex(3);
    emit f->Combo1->activated(3);
    f->Text1[0]->setFocus();
    QTest::keyClicks(f->Text1[0], QStringLiteral("2"));
    QTest::keyClick(f->Text1[0], Qt::Key_Return);
    ASSERT_EQ(f->Label1[1]->text(), QStringLiteral("30"));
    EXPECT_EQ(DroppedAs(f->Text1[0], QStringLiteral("3")), Qt::CopyAction);
    EXPECT_EQ(f->Text1[0]->text(), QStringLiteral("3"));
    EXPECT_EQ(f->Label1[1]->text(), QString());
    QApplication::processEvents();
    EXPECT_TRUE(f->Text1[0]->hasFocus()) << FocusName();
    QTest::keyClick(f->Text1[0], Qt::Key_Return);
    EXPECT_EQ(f->Label1[1]->text(), QStringLiteral("150"));  // 3 x 120 - 210
    EXPECT_EQ(DroppedAs(f->Text1[0], QStringLiteral("3\n4")), Qt::IgnoreAction);
    EXPECT_EQ(f->Label1[1]->text(), QStringLiteral("150"));
    f->reject();
  });
  FormCtrls::ShowDistanceForm(platform::ToRef(&owner));
}

TEST_F(SmallTools, TravelOfALinearMotorAndABadCountThatHoldsTheFocus) {
  testing_support::WhenModalOf<tools::frmDISTANCE>([&](tools::frmDISTANCE* f) {
    ASSERT_GT(f->Combo1->count(), 3);
    f->Combo1->setCurrentIndex(3);
    emit f->Combo1->activated(3);  // LM-RGNS-200: 210 mm on plates of 120 to 960 mm
    EXPECT_EQ(f->Label1[0]->text(), QStringLiteral("210"));
    EXPECT_TRUE(f->Text1[3]->isEnabled());
    f->Text1[0]->setFocus();
    QTest::keyClicks(f->Text1[0], QStringLiteral("2"));
    QTest::keyClick(f->Text1[0], Qt::Key_Return);
    EXPECT_EQ(f->Label1[1]->text(), QStringLiteral("30"));
    QTest::keyClicks(f->Text1[0], QStringLiteral("5"));  // typing empties the travel
    EXPECT_EQ(f->Label1[1]->text(), QString());
    QTest::keyClick(f->Text1[0], Qt::Key_Backspace);
    QTest::keyClick(f->Text1[0], Qt::Key_Return);
    testing_support::SaveGrab(*f, "travel_calculator");
    f->Text1[1]->setFocus();
    QTest::keyClicks(f->Text1[1], QStringLiteral("12.5"));
    f->Text1[2]->setFocus();  // leaving the box checks it
    QApplication::processEvents();
    EXPECT_EQ(window.status, Text(2236));
    // The refusal stands in the calculator, which covers the status bar.
    EXPECT_EQ(f->statusLine->text().toStdString(), Text(2236));
    testing_support::SaveGrab(*f, "travel_calculator_refused");
    EXPECT_TRUE(f->Text1[1]->hasFocus())
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                        : "none");
    EXPECT_EQ(f->Text1[1]->selectedText(), QStringLiteral("12.5"));
    QTest::mouseClick(f->cmdCLOSE, Qt::LeftButton);  // Close does not check
  });
  FormCtrls::ShowDistanceForm(platform::ToRef(&owner));
  EXPECT_EQ(QTNMAIN::gDistancePrimaryIndex, 0);  // the bad count kept nothing
  EXPECT_EQ(QTNMAIN::gDistanceCounts[0], "");

  testing_support::WhenModalOf<tools::frmDISTANCE>([&](tools::frmDISTANCE* f) {
    emit f->Combo1->activated(5);
    f->Text1[0]->setFocus();
    QTest::keyClicks(f->Text1[0], QStringLiteral("3"));
    QTest::keyClick(f->Text1[0], Qt::Key_Return);
    f->reject();
  });
  FormCtrls::ShowDistanceForm(platform::ToRef(&owner));
  EXPECT_EQ(QTNMAIN::gDistancePrimaryIndex, 5);
  testing_support::WhenModalOf<tools::frmDISTANCE>([&](tools::frmDISTANCE* f) {
    EXPECT_EQ(f->Combo1->currentIndex(), 5);
    EXPECT_EQ(f->Text1[0]->text(), QStringLiteral("3"));
    EXPECT_EQ(f->Label1[1]->text(), QStringLiteral("350"));  // 3 x 240 - 370
    f->reject();
  });
  FormCtrls::ShowDistanceForm(platform::ToRef(&owner));
}

TEST_F(SmallTools, TheCouplingTablePrintsToPdfAndKeepsItsGrid) {
  std::string table;
  for (int i = 0; i < 90; ++i) {
    table += "\"KC-" + std::to_string(i / 10) + "\",\"M" + std::to_string(i) + "\"";
    for (int c = 2; c < 16; ++c) table += ",\"" + std::to_string(c * (i % 3)) + ".25\"";
    table += "\r\n";
  }
  OwnFolder({{"MIKIPULI.TBL", table}});
  const QString pdf = QString::fromStdString(folder.Path() + "couplings.pdf");
  std::optional<testing_support::PdfPrinting> printing(std::in_place, pdf);
  testing_support::WhenModalOf<tools::frmMIKI>([&](tools::frmMIKI* f) {
    EXPECT_EQ(f->flxGrid->columnSpan(0, 2), 5);
    EXPECT_EQ(f->flxGrid->rowSpan(0, 0), 3);
    EXPECT_TRUE(f->flxGrid->isRowHidden(13));  // between the first two groups
    const int width = f->flxGrid->columnWidth(5), height = f->flxGrid->rowHeight(4);
    QTest::mouseClick(f->cmdPRINT, Qt::LeftButton);
    EXPECT_EQ(f->flxGrid->columnWidth(5), width);
    EXPECT_EQ(f->flxGrid->rowHeight(4), height);
    EXPECT_TRUE(f->cmdPRINT->isEnabled());
    const QSize size = f->size();
    f->resize(size.width() - 100, size.height() - 100);
    EXPECT_EQ(f->size(), size);  // never smaller than after loading
    f->resize(size.width() + 100, size.height() + 60);
    QApplication::processEvents();
    EXPECT_EQ(f->Label1->geometry().bottom(), f->height() - 1);
    testing_support::SaveGrab(*f, "coupling_table");
    QTest::mouseClick(f->cmdCLOSE, Qt::LeftButton);
  });
  FormCtrls::ShowCouplingForm(platform::ToRef(&owner));
  printing.reset();
  EXPECT_GE(testing_support::PdfPages(pdf), 2);
  EXPECT_TRUE(ui.boxes.empty());
}

// The shipped coupling table as the printer lays it out with its real font:
// every text, the header's above all, stands within its cell's rules; the
// page's head (title, date, number) above the grid and the table's two
// notes below it, all on the paper.
TEST_F(SmallTools, TheShippedCouplingTablePrintsEveryTextWithinItsCell) {
  tools::CouplingTable table;
  ASSERT_TRUE(table.Load(platform::ToRef(&owner)));
  platform::QtPageMetrics metrics;
  platform::RecordingCanvas recording(metrics, 11906 - 720, 16838 - 720,
                                      platform::PageOrientation::Landscape);
  {
    const platform::PrinterScope printer(&recording);
    ASSERT_TRUE(tools::PrintCouplingGrid(table.Grid(), manager->FontName(),
                                         std::stoi(manager->FontSize()), table.Caption(),
                                         table.Notes()));
  }
  recording.EndDoc();
  ASSERT_FALSE(recording.Pages().empty());
  const platform::RecordedPage& page = recording.Pages().front();
  std::vector<platform::rec::Box> boxes;
  std::vector<platform::rec::Text> texts;
  for (const platform::PageOp& op : page.ops) {
    if (const auto* b = std::get_if<platform::rec::Box>(&op)) boxes.push_back(*b);
    if (const auto* t = std::get_if<platform::rec::Text>(&op)) texts.push_back(*t);
  }
  ASSERT_FALSE(texts.empty());
  double gridTop = 1e9, gridBottom = 0;
  for (const platform::rec::Box& b : boxes) {
    gridTop = std::min(gridTop, b.y1);
    gridBottom = std::max(gridBottom, b.y2);
  }
  const std::vector<std::string> head = {table.Caption(), "Page. 1",
                                         platform::DesktopServices().ShortDate()};
  const std::vector<std::string> notes = table.Notes();
  int headTexts = 0, noteTexts = 0;
  for (const platform::rec::Text& t : texts) {
    const double w = metrics.TextWidth(t.font, t.text), h = metrics.TextHeight(t.font, t.text);
    EXPECT_LE(t.x + w, 16838 - 720) << t.text;
    if (std::find(head.begin(), head.end(), t.text) != head.end()) {
      ++headTexts;
      EXPECT_LE(t.y + h, gridTop) << t.text;
      continue;
    }
    if (std::find(notes.begin(), notes.end(), t.text) != notes.end()) {
      ++noteTexts;
      EXPECT_GE(t.y, gridBottom) << t.text;
      EXPECT_LE(t.y + h, 11906 - 720) << t.text;
      continue;
    }
    bool inside = false;
    for (const platform::rec::Box& b : boxes)
      inside = inside || (t.x >= b.x1 - 0.5 && t.x + w <= b.x2 + 0.5 && t.y >= b.y1 - 0.5 &&
                          t.y + h <= b.y2 + 0.5);
    EXPECT_TRUE(inside) << t.text << " at " << t.x << ", " << t.y << " (" << w << " x " << h << ")";
  }
  EXPECT_GE(headTexts, 2);
  EXPECT_EQ(noteTexts, 2);
  QImage sheet(1754, 1240, QImage::Format_RGB32);
  sheet.setDotsPerMeterX(5906);
  sheet.setDotsPerMeterY(5906);
  sheet.fill(Qt::white);
  {
    platform::QtPageCanvas canvas(&sheet);
    platform::Replay({page}, canvas);
  }
  testing_support::SaveImage(sheet, "coupling_table_print_page1");
}

// The shipped density list on A4 with the printer's metrics: the title, the
// date and the page number above the columns, everything on the paper.
TEST_F(SmallTools, TheDensityListPrintsUnderItsTitleDateAndNumber) {
  testing_support::FakeListView view;
  tools::DensityList list(view);
  list.Load();
  ASSERT_TRUE(list.PrintEnabled());
  platform::QtPageMetrics metrics;
  const QSizeF printable = testing_support::PrintableTwips(QPageSize::A4);
  platform::RecordingCanvas recording(metrics, printable.width(), printable.height());
  {
    const platform::PrinterScope printer(&recording);
    ASSERT_TRUE(list.PrintList());
  }
  recording.EndDoc();
  ASSERT_FALSE(recording.Pages().empty());
  const auto texts = testing_support::TopDownTexts(recording.Pages().front());
  ASSERT_GE(texts.size(), 4u);
  EXPECT_EQ(texts[0], list.Caption());
  EXPECT_NE(std::find(texts.begin(), texts.begin() + 3, "Page. 1"), texts.begin() + 3);
  const std::string date = platform::DesktopServices().ShortDate();
  if (!date.empty()) {
    EXPECT_NE(std::find(texts.begin(), texts.begin() + 3, date), texts.begin() + 3);
  }
  EXPECT_EQ(testing_support::TextsOutOfPlace(recording.Pages(), metrics, printable),
            std::vector<std::string>{});
  testing_support::SaveImage(testing_support::PaperSheet(recording.Pages().front(), QPageSize::A4),
                             "density_list_print_page1");
}

// The table opens as wide as the screen allows for every column, the
// inertias beyond the sizes included; on a screen wide enough nothing is cut:
// no column ends beyond the grid and every header text fits its cell.
TEST_F(SmallTools, TheCouplingTableOpensWithEveryColumnWhole) {
  bool shown = false;
  testing_support::WhenModalOf<tools::frmMIKI>([&](tools::frmMIKI* f) {
    shown = true;
    const int available = f->screen()->availableGeometry().width();
    EXPECT_EQ(f->width(), f->OpeningWidth(available));
    EXPECT_GE(f->OpeningWidth(available), f->Defw);
    f->resize(f->OpeningWidth(1920), f->height());
    QApplication::processEvents();
    QTableWidget* g = f->flxGrid;
    const int last = g->columnCount() - 1;
    EXPECT_LE(g->columnViewportPosition(last) + g->columnWidth(last), g->viewport()->width());
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c <= last; ++c) {
        const QTableWidgetItem* item = g->item(r, c);
        if (!item || item->text().isEmpty()) continue;
        const QRect cell = g->visualRect(g->model()->index(r, c));
        // The cell's text stands within the style's margin on each side.
        const int margin = g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1;
        const QRect needed = QFontMetrics(item->font())
                                 .boundingRect(cell.adjusted(margin, 0, -margin, 0),
                                               Qt::AlignCenter | Qt::TextWordWrap, item->text());
        EXPECT_LE(needed.width(), cell.width() - 2 * margin)
            << r << " " << c << " " << item->text().toStdString();
        EXPECT_LE(needed.height(), cell.height())
            << r << " " << c << " " << item->text().toStdString();
      }
    testing_support::SaveGrab(*f, "coupling_table_whole");
    f->reject();
  });
  FormCtrls::ShowCouplingForm(platform::ToRef(&owner));
  EXPECT_TRUE(shown);
}

TEST_F(SmallTools, TheShippedCouplingTableAndAFailedPrint) {
  testing_support::FakePrintService printing;
  printing.failOutput = true;
  testing_support::WhenModalOf<tools::frmMIKI>([&](tools::frmMIKI* f) {
    EXPECT_GT(f->flxGrid->rowCount(), 10);
    QTest::mouseClick(f->cmdPRINT, Qt::LeftButton);
    EXPECT_TRUE(f->cmdPRINT->isEnabled());
    EXPECT_TRUE(f->cmdCLOSE->isEnabled());
    testing_support::SaveGrab(*f, "coupling_table_shipped");
    f->reject();
  });
  FormCtrls::ShowCouplingForm(platform::ToRef(&owner));
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, QTNMAIN::GetMsgText(506));
}

}  // namespace
