// The load-inertia calculator, its calculation list and the density list on
// real widgets, opened through their launchers as the main window opens them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QPrinter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <optional>

#include "data/setup_env.h"
#include "platform/qt/qt_print_service.h"
#include "platform/qt/qt_user_interface.h"
#include "services/lang_texts.h"
#include "support/drop_text_qt.h"
#include "support/main_form_env.h"
#include "support/pdf_qt.h"
#include "support/recording_canvas.h"
#include "support/screenshots_qt.h"
#include "support/shipped_manager.h"
#include "support/temp_dir.h"
#include "support/when_modal.h"
#include "tools/qt/calc_list_form.h"
#include "tools/qt/density_list_form.h"
#include "tools/qt/inertia_form.h"
#include "ui/main/qt/main_window.h"
#include "ui/qt/form_ctrls.h"

namespace {

// Takes the widget pointers the tests hold and passes the widget on by reference to the shared
// screenshot helper, under the given file name.
void SaveGrab(QWidget* w, const char* name) {
  testing_support::SaveGrab(*w, name);
}

// Clicks the centre of the row's visual rectangle on the viewport, so the tree's own mouse
// handling sets the current row and the form reacts as to a user's click. A missing row fails the
// test and returns from this helper without a click.
void ClickRow(QTreeWidget* list, int row) {
  QTreeWidgetItem* item = list->topLevelItem(row);
  ASSERT_NE(item, nullptr);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// Each test gets the set-up environment plus a shown 900 by 600 owner widget, which every launcher
// call below is given as the parent of the modal form it opens.
class InertiaWindows : public testing_support::SetupEnv {
 protected:
  // The base environment is set up before the owner widget is placed and shown.
  void SetUp() override {
    SetupEnv::SetUp();
    owner.setGeometry(80, 60, 900, 600);
    owner.show();
  }
  QWidget owner;
};

// Opens the calculator as the main window does, from a selected parameter row, and follows its
// value back into that row and into the record.
TEST(InertiaFromTheMainWindow, FromTheParameterRowToTheValueInTheRow) {
  testing_support::FakeSettings settings;
  testing_support::FakeUi ui;
  testing_support::ProgramStartState();
  // Built with window launchers, over a project manager on the shipped system data folder.
  uimain::frmMAIN window(FormCtrls::WindowLaunchers(0), testing_support::ManagerOn(KALVE_SYSDATA));
  window.show();
  window.Activate();
  // The main window must be active before rows are clicked in its list.
  ASSERT_TRUE(testing_support::ShowActive(&window));
  ASSERT_EQ(QTNMAIN::gMechKind, 0);
  // Row 11 of the default machine is the coupling inertia ("&H0217"), which
  // calculators 0 and 1 may fill; its popup sets the write-back.
  CUserMaster& user = QTNMAIN::gPrjManager->User();
  // The list row is mapped to the item number that indexes the record's parameter texts checked at
  // the end.
  const int16_t item = user.MechListIndexToItemNo(11);
  ASSERT_EQ(user.MechListEntry(item).UnitCode, "&H0217");
  ClickRow(window.lstDAT, 11);
  // Only non-fatal checks follow, so the reset to 0 at the end always runs.
  window.Model().mToolFromList = -1;

  // Set only inside the handler, so it shows the calculator really opened and the handler ran to
  // its end.
  bool grabbed = false;
  // The handler is registered before the menu trigger, because the trigger blocks in the dialog's
  // modal loop and the handler runs inside it.
  testing_support::WhenModalOf<tools::frmINASYA>([&](tools::frmINASYA* f) {
    EXPECT_EQ(f->windowTitle().toStdString(), QTNMAIN::gPrjManager->Langs(107));
    EXPECT_FALSE(f->cmdINPUT->isEnabled());
    // The first value typed straight into the list goes to the entry box.
    ClickRow(f->lstINADAT, 0);
    QTest::keyClicks(f->lstINADAT, "1");
    EXPECT_EQ(f->txtIDATSET->text(), QStringLiteral("1"));
    EXPECT_EQ(f->focusWidget(), f->txtIDATSET);
    // Appended to the "1" already in the box, making 100 for row 0.
    QTest::keyClicks(f->txtIDATSET, "00");
    QTest::keyClick(f->txtIDATSET, Qt::Key_Return);
    const char* values[] = {"50", "200", "0.00785"};
    for (int r = 1; r <= 3; ++r) {
      ClickRow(f->lstINADAT, r);
      // Focus and select-all make the typed text replace the row's value instead of being added to
      // it.
      f->txtIDATSET->setFocus();
      f->txtIDATSET->selectAll();
      QTest::keyClicks(f->txtIDATSET, values[r - 1]);
      QTest::keyClick(f->txtIDATSET, Qt::Key_Return);
    }
    EXPECT_EQ(f->lstINADAT->topLevelItem(3)->text(2).toStdString(), "0.00785");
    EXPECT_FALSE(f->lstHIJUU->isEnabled());  // back on row 0: the density list is greyed
    // Calculating enables the write-back and calculation-list buttons checked next.
    QTest::mouseClick(f->cmdINACAL, Qt::LeftButton);
    EXPECT_TRUE(f->cmdINPUT->isEnabled());
    EXPECT_TRUE(f->cmdCALLIST->isEnabled());
    // Inputs 100, 50, 200 and 0.00785 give ((3.1416 * 0.00785 * 20) / 32) * (10^4 - 5^4) =
    // 0.015413475 * 9375 = 144.501328125, shown rounded to three decimals.
    EXPECT_NE(f->lblINA[2]->text().toStdString().find("144.501"), std::string::npos);
    SaveGrab(f, "inertia_calculator_hollow_cylinder");
    grabbed = true;
    // Handing the value back closes the dialog, which lets the trigger return.
    QTest::mouseClick(f->cmdINPUT, Qt::LeftButton);
  });
  window.mnuINERTIAE[0]->trigger();
  EXPECT_TRUE(grabbed);
  MechRecord& record = QTNMAIN::gMechData[0];
  // The record keeps the full-precision value, while the main list shows it with three decimals.
  EXPECT_EQ(record.ParamText[static_cast<std::size_t>(item)], "144.501328125");
  EXPECT_EQ(window.lstDAT->topLevelItem(11)->text(2).toStdString(), "144.501");
  // The calculator's inputs are kept in the record as texts: the diameter with three decimals, the
  // density as typed.
  EXPECT_EQ(record.InertiaMemo[0][0], "100.000");
  EXPECT_EQ(record.InertiaMemo[0][3], "0.00785");
  SaveGrab(&window, "main_window_coupling_inertia_from_calculator");
  window.Model().mToolFromList = 0;
}

// Opened from the Tools menu and closed again, the calculator changed nothing:
// the record is not marked modified, so quitting asks no save question.
TEST(InertiaFromTheMainWindow, OpenedAndClosedWithoutAChangeTheRecordStaysUnmodified) {
  testing_support::FakeSettings settings;
  testing_support::FakeUi ui;
  testing_support::ProgramStartState();
  uimain::frmMAIN window(FormCtrls::WindowLaunchers(0), testing_support::ManagerOn(KALVE_SYSDATA));
  window.show();
  window.Activate();
  ASSERT_EQ(QTNMAIN::gPrjManager->User().Modify(), 0);
  // Both the first inertia entry and the fifth inertia menu entry are tried. Each one opens the
  // calculator, and Quit closes it at once.
  for (QAction* entry : {window.mnuINERTIAE[0], window.mnuINERTIA[4]}) {
    bool shown = false;
    testing_support::WhenModalOf<tools::frmINASYA>([&](tools::frmINASYA* f) {
      shown = true;
      QTest::mouseClick(f->cmdQUIT, Qt::LeftButton);
    });
    entry->trigger();
    EXPECT_TRUE(shown);
    EXPECT_EQ(QTNMAIN::gPrjManager->User().Modify(), 0);
  }
}

// A refused entry shows its numbered message in the dialog, which covers the
// main window's status bar; like every Set it has cleared the result first.
TEST_F(InertiaWindows, ARefusalShowsItsMessageInTheDialog) {
  // The request is built directly and handed to the launcher, with no main window involved.
  InertiaCalcRequest request;
  request.InasyaKind = 0;
  request.Memo = {"100", "50", "200", "0.00785"};
  testing_support::WhenModalOf<tools::frmINASYA>([&](tools::frmINASYA* f) {
    QTest::mouseClick(f->cmdINACAL, Qt::LeftButton);
    // Kept so each pass can first restore exactly this result before the refusal is typed.
    const QString result = f->lblINA[2]->text();
    ASSERT_NE(result.toStdString().find("144.501"), std::string::npos);
    EXPECT_TRUE(f->statusLine->text().isEmpty());
    struct Case {
      const char* typed;
      int message;
    };
    for (const Case c : {Case{"abc", 2002}, Case{"-5", 2003}}) {
      // Recalculating restores the result and the calculation-list button, so each refusal is seen
      // clearing them again.
      QTest::mouseClick(f->cmdINACAL, Qt::LeftButton);
      ASSERT_EQ(f->lblINA[2]->text(), result);
      ASSERT_TRUE(f->cmdCALLIST->isEnabled());
      ClickRow(f->lstINADAT, 0);
      f->txtIDATSET->setFocus();
      f->txtIDATSET->selectAll();
      QTest::keyClicks(f->txtIDATSET, c.typed);
      QTest::keyClick(f->txtIDATSET, Qt::Key_Return);
      // The message is looked up by its number in the environment's manager.
      EXPECT_EQ(f->statusLine->text().toStdString(), manager->Langs(c.message)) << c.typed;
      EXPECT_TRUE(f->statusLine->isVisible());
      EXPECT_EQ(f->lblINA[2]->text().toStdString(), manager->Langs(1047)) << c.typed;
      EXPECT_FALSE(f->cmdCALLIST->isEnabled()) << c.typed;
      // The whole text fits the line.
      const QFontMetrics metrics(f->statusLine->font());
      // The wrapped height the message needs inside the line's contents rectangle must fit that
      // rectangle.
      const QRect needed = metrics.boundingRect(f->statusLine->contentsRect(), Qt::TextWordWrap,
                                                f->statusLine->text());
      EXPECT_LE(needed.height(), f->statusLine->contentsRect().height()) << c.typed;
    }
    SaveGrab(f, "inertia_calculator_refusal");
    QTest::mouseClick(f->cmdQUIT, Qt::LeftButton);
  });
  // The launcher needs an output value. This test does not read it.
  double value = 0;
  FormCtrls::ShowInertiaForm(platform::ToRef(&owner), request, value);
}

// A number dropped on the entry box replaces its value ("12.5" dropped on
// "0.000" is 12.5, not "12.50.000"), and Set takes it as a typed one; a text
// the box could not take is refused and the source keeps it.
TEST_F(InertiaWindows, ANumberDroppedOnTheEntryReplacesItsValue) {
  using testing_support::DroppedAs;
  InertiaCalcRequest request;
  request.InasyaKind = 0;
  request.Memo = {"100", "50", "200", "0.00785"};
  testing_support::WhenModalOf<tools::frmINASYA>([&](tools::frmINASYA* f) {
    ClickRow(f->lstINADAT, 0);
    // The existing text the drop must replace, not extend.
    f->txtIDATSET->setText(QStringLiteral("0.000"));
    EXPECT_EQ(DroppedAs(f->txtIDATSET, QStringLiteral("12.5")), Qt::CopyAction);
    EXPECT_EQ(f->txtIDATSET->text(), QStringLiteral("12.5"));
    // A text with a line break is refused, and the box keeps "12.5".
    EXPECT_EQ(DroppedAs(f->txtIDATSET, QStringLiteral("12.5\n13")), Qt::IgnoreAction);
    EXPECT_EQ(f->txtIDATSET->text(), QStringLiteral("12.5"));
    // Pending events are delivered before the focus is checked.
    QApplication::processEvents();
    ASSERT_TRUE(f->txtIDATSET->hasFocus());
    // Return sets the dropped value as if it had been typed; the row then shows it with three
    // decimals.
    QTest::keyClick(f->txtIDATSET, Qt::Key_Return);
    EXPECT_TRUE(f->statusLine->text().isEmpty()) << f->statusLine->text().toStdString();
    EXPECT_EQ(f->lstINADAT->topLevelItem(0)->text(2).trimmed(), QStringLiteral("12.500"));
    QTest::mouseClick(f->cmdQUIT, Qt::LeftButton);
  });
  double value = 0;
  FormCtrls::ShowInertiaForm(platform::ToRef(&owner), request, value);
}

// Quitting the calculator leaves the request's input texts as they were and returns false with a
// zero value.
TEST_F(InertiaWindows, ClosingKeepsTheInputsAndHandsBackNothing) {
  InertiaCalcRequest request;
  // Kind 3 in the inch system: the request's texts are shown converted, so 25.4 in the first entry
  // appears as "1.000".
  request.InasyaKind = 3;
  request.UnitFlag = 2;
  Record(0).UnitSystem = 2;
  QTNMAIN::gMechKind = 0;
  request.Memo = {"25.4", "50.8", "", "12.7", "", "0.45359"};
  testing_support::WhenModalOf<tools::frmINASYA>([&](tools::frmINASYA* f) {
    EXPECT_EQ(f->lstINADAT->topLevelItem(0)->text(2).toStdString(), "1.000");
    EXPECT_EQ(f->lstINADAT->topLevelItem(3)->text(2).toStdString(), "1.000");
    EXPECT_TRUE(f->lstHIJUU->isHidden());
    QTest::mouseClick(f->cmdINACAL, Qt::LeftButton);
    EXPECT_FALSE(f->cmdINPUT->isEnabled());  // no write-back
    SaveGrab(f, "inertia_calculator_prism_by_mass_inch");
    QTest::mouseClick(f->cmdQUIT, Qt::LeftButton);
  });
  // Starts at 7, so the zero checked afterwards must have been written by the launcher.
  double value = 7;
  EXPECT_FALSE(FormCtrls::ShowInertiaForm(platform::ToRef(&owner), request, value));
  EXPECT_EQ(value, 0);
  // Memo texts keep their SI values, and blank entries stay blank after the dialog closes.
  EXPECT_EQ(rt::Val(request.Memo[0]), 25.4);
  EXPECT_EQ(request.Memo[2], "");
}

TEST_F(InertiaWindows, DensityRowOpensTheDensityListAndTheResultItsCalculationList) {
  InertiaCalcRequest request;
  request.InasyaKind = 2;
  request.Memo = {"50", "100", "200", "0", "0.00785"};
  bool listed = false, viewed = false;
  testing_support::WhenModalOf<tools::frmINASYA>([&](tools::frmINASYA* f) {
    // Row 4 is the density row, which enables the material list.
    ClickRow(f->lstINADAT, 4);
    EXPECT_TRUE(f->lstHIJUU->isEnabled());
    SaveGrab(f, "inertia_calculator_prism_density_row");
    // With the entry box empty, Set opens the density list, as the handler registered next
    // expects.
    f->txtIDATSET->clear();
    // Registered before the click because the density list is modal inside the calculator's modal
    // loop.
    testing_support::WhenModalOf<tools::frmLIST>([&](tools::frmLIST* l) {
      EXPECT_GT(l->lstCAL->topLevelItemCount(), 10);
      SaveGrab(l, "density_list");
      listed = true;
      QTest::mouseClick(l->cmdQUIT, Qt::LeftButton);
    });
    QTest::mouseClick(f->cmdIDATSET, Qt::LeftButton);
    EXPECT_TRUE(listed);
    QTest::mouseClick(f->cmdINACAL, Qt::LeftButton);
    testing_support::WhenModalOf<tools::frmINACAL>([&](tools::frmINACAL* v) {
      EXPECT_EQ(v->lstCAL->item(0)->text().toStdString(), manager->Langs(1054));
      // The calculation list ends with a rule of 168 dashes.
      EXPECT_EQ(v->lstCAL->item(v->lstCAL->count() - 1)->text(), QString(168, '-'));
      EXPECT_EQ(v->lstCAL->currentRow(), 0);
      SaveGrab(v, "inertia_calculation_list");
      // Smaller than its minimum it snaps back.
      v->resize(50, 50);
      QApplication::processEvents();
      EXPECT_GE(v->width(), v->mMinWidth);
      EXPECT_GE(v->height(), v->mMinHeight);
      // The Quit button must stay above the status panel after the snap back.
      EXPECT_LE(v->cmdQUIT->geometry().bottom(), v->pnlSTARTUS->y());
      viewed = true;
      QTest::mouseClick(v->cmdQUIT, Qt::LeftButton);
    });
    QTest::mouseClick(f->cmdCALLIST, Qt::LeftButton);
    EXPECT_TRUE(viewed);
    QTest::mouseClick(f->cmdQUIT, Qt::LeftButton);
  });
  double value = 0;
  FormCtrls::ShowInertiaForm(platform::ToRef(&owner), request, value);
  // Checked again outside the handlers, after the launcher has returned.
  EXPECT_TRUE(listed);
  EXPECT_TRUE(viewed);
}

// Names the focused widget in failure messages, or "none" when no widget has the focus.
std::string FocusName() {
  return QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                     : "none";
}

// By keys the material list is reached with Tab from the density row, and
// its first material is taken like any other: with Space on the row the
// list starts on, or with the arrows.
TEST_F(InertiaWindows, TheFirstMaterialIsTakenByKeys) {
  InertiaCalcRequest request;
  request.InasyaKind = 2;
  request.Memo = {"50", "100", "200", "0", "0.002"};  // none of the materials
  bool shown = false;
  testing_support::WhenModalOf<tools::frmINASYA>([&](tools::frmINASYA* f) {
    shown = true;
    ClickRow(f->lstINADAT, 4);
    QTreeWidget* materials = f->lstHIJUU;
    ASSERT_TRUE(materials->isEnabled());
    const QString first = materials->topLevelItem(0)->text(1).trimmed();
    const QString second = materials->topLevelItem(1)->text(1).trimmed();
    ASSERT_NE(first, second);
    ASSERT_NE(f->txtIDATSET->text().trimmed(), first);
    // Bounded to eight Tabs, so a focus chain that never reaches the list ends the loop and the
    // next assertion reports where the focus is.
    for (int i = 0; i < 8 && !materials->hasFocus(); ++i)
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(materials->hasFocus()) << FocusName();
    // Space takes the row the list starts on, the first material.
    QTest::keyClick(materials, Qt::Key_Space);
    EXPECT_EQ(f->txtIDATSET->text().trimmed(), first);
    QTest::keyClick(materials, Qt::Key_Down);
    EXPECT_EQ(f->txtIDATSET->text().trimmed(), second);
    QTest::keyClick(materials, Qt::Key_Up);
    EXPECT_EQ(f->txtIDATSET->text().trimmed(), first);
    EXPECT_TRUE(materials->hasFocus()) << FocusName();
    // The box is put back to a value that is not a material, so Return is seen taking the current
    // row again.
    f->txtIDATSET->setText(QStringLiteral("0.002"));
    QTest::keyClick(materials, Qt::Key_Return);
    EXPECT_EQ(f->txtIDATSET->text().trimmed(), first);
    SaveGrab(f, "inertia_calculator_material_by_keys");
    QTest::mouseClick(f->cmdQUIT, Qt::LeftButton);
  });
  double value = 0;
  FormCtrls::ShowInertiaForm(platform::ToRef(&owner), request, value);
  EXPECT_TRUE(shown);
}

// The material list shows whole rows, no row cut at its bottom edge, and
// every material, density and unit whole, without a scroll bar sideways;
// the unit is spelt as the calculator's density row spells it.
TEST_F(InertiaWindows, TheMaterialListShowsWholeRowsAndTexts) {
  InertiaCalcRequest request;
  request.InasyaKind = 2;
  request.Memo = {"50", "100", "200", "0", "0.00785"};
  bool shown = false;
  testing_support::WhenModalOf<tools::frmINASYA>([&](tools::frmINASYA* f) {
    shown = true;
    ClickRow(f->lstINADAT, 4);
    QTreeWidget* materials = f->lstHIJUU;
    ASSERT_TRUE(materials->isVisible());
    ASSERT_GT(materials->topLevelItemCount(), 4);
    // The height of one row, the unit the viewport's height must be a whole multiple of.
    const int row = materials->sizeHintForRow(0);
    ASSERT_GT(row, 0);
    EXPECT_EQ(materials->viewport()->height() % row, 0)
        << materials->viewport()->height() << " " << row;
    EXPECT_FALSE(materials->horizontalScrollBar()->isVisible());
    const QFontMetrics metrics(materials->font());
    // The style's focus-frame margin plus one pixel, on both sides of a cell's text.
    const int margin =
        2 * (materials->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, materials) + 1);
    int total = 0;
    // The three column widths together must fit the viewport, which keeps the sideways scroll bar
    // away.
    for (int c = 0; c < 3; ++c) total += materials->columnWidth(c);
    EXPECT_LE(total, materials->viewport()->width());
    for (int i = 0; i < materials->topLevelItemCount(); ++i)
      for (int c = 0; c < 3; ++c)
        EXPECT_LE(metrics.horizontalAdvance(materials->topLevelItem(i)->text(c)) + margin,
                  materials->columnWidth(c))
            << materials->topLevelItem(i)->text(c).toStdString();
    // The unit column matches the unit label beside the calculator's density row.
    EXPECT_EQ(materials->topLevelItem(0)->text(2), f->lblSETU->text());
    SaveGrab(f, "inertia_calculator_material_list");
    QTest::mouseClick(f->cmdQUIT, Qt::LeftButton);
  });
  double value = 0;
  FormCtrls::ShowInertiaForm(platform::ToRef(&owner), request, value);
  EXPECT_TRUE(shown);
}

TEST_F(InertiaWindows, BallScrewShowsItsNoteInPlaceOfTheDensities) {
  InertiaCalcRequest request;
  request.InasyaKind = 5;
  testing_support::WhenModalOf<tools::frmINASYA>([&](tools::frmINASYA* f) {
    // Kind 5 hides the material list and shows a word-wrapped note in the fourth result label
    // instead.
    EXPECT_TRUE(f->lstHIJUU->isHidden());
    EXPECT_FALSE(f->lblINA[3]->isHidden());
    EXPECT_TRUE(f->lblINA[3]->wordWrap());
    SaveGrab(f, "inertia_calculator_ball_screw");
    // Closes the dialog without Quit; the launcher's result is not checked here.
    f->reject();
  });
  double value = 0;
  FormCtrls::ShowInertiaForm(platform::ToRef(&owner), request, value);
}

// A data folder whose density table is long enough for several pages.
class DensityPrint : public ::testing::Test {
 protected:
  // Copies the shipped texts and pictures into the temporary folder but not the density table,
  // which each test writes, copies or leaves out. Path() is joined to the file names without a
  // separator.
  DensityPrint() {
    for (const char* f :
         {"MAINFRM.CHR", "SUBFRM.CHR", "ERRMESG.CHR", "MESGCHR.CHR", "60048.BMP", "60067.BMP"})
      std::filesystem::copy_file(std::string(KALVE_SYSDATA) + "/" + f, folder.Path() + f);
  }
  // Declared first, so the folder exists before the constructor copies into it and outlives the
  // members after it.
  testing_support::TempDir folder;
  // Records the message boxes shown, which the tests read through ui.boxes.
  testing_support::FakeUi ui;
  QWidget owner;
};

TEST_F(DensityPrint, ALongListPrintsToPdfOverSeveralPages) {
  std::string table;
  // 160 rows in the density-table format. Row 0, for example, is "Material
  // 0","0.00100","0.0300","m".
  for (int i = 0; i < 160; ++i)
    table += "\"Material " + std::to_string(i) + "\",\"0.00" + std::to_string(100 + i) +
             "\",\"0.0" + std::to_string(300 + i) + "\",\"m\"\r\n";
  folder.Write("DENCTBL.DAT", table);
  testing_support::ShippedManager m(folder.Path());
  const QString pdf = QString::fromStdString(folder.Path() + "densities.pdf");
  // Held in an optional so it can be ended before the pages are counted, once the PDF is written.
  std::optional<testing_support::PdfPrinting> printing(std::in_place, pdf);
  testing_support::WhenModalOf<tools::frmLIST>([&](tools::frmLIST* l) {
    EXPECT_TRUE(l->cmdPRINT->isEnabled());
    QTest::mouseClick(l->cmdPRINT, Qt::LeftButton);
    // Printing gives the button back enabled.
    EXPECT_TRUE(l->cmdPRINT->isEnabled());
    l->CloseForm();
  });
  FormCtrls::ShowDensityListForm(platform::ToRef(&owner));
  printing.reset();
  EXPECT_GE(testing_support::PdfPages(pdf), 2);
  // A successful print shows no message box.
  EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(DensityPrint, ACancelledChoicePrintsNothingAndAFailedJobSaysSo) {
  std::filesystem::copy_file(std::string(KALVE_SYSDATA) + "/DENCTBL.DAT",
                             folder.Path() + "DENCTBL.DAT");
  testing_support::ShippedManager m(folder.Path());
  testing_support::FakePrintService printing;
  // Only one answer is queued: the first print click is cancelled.
  printing.answers.push_back(platform::PrinterChoice::Cancelled);
  testing_support::WhenModalOf<tools::frmLIST>([&](tools::frmLIST* l) {
    QTest::mouseClick(l->cmdPRINT, Qt::LeftButton);  // cancelled: nothing printed
    EXPECT_TRUE(printing.jobs.empty());
    EXPECT_TRUE(ui.boxes.empty());
    // The second click reaches output, which this fake then fails.
    printing.failOutput = true;
    QTest::mouseClick(l->cmdPRINT, Qt::LeftButton);
    EXPECT_TRUE(l->cmdPRINT->isEnabled());
    l->CloseForm();
  });
  FormCtrls::ShowDensityListForm(platform::ToRef(&owner));
  // Both clicks asked for a printer, the cancelled one included.
  EXPECT_EQ(printing.choices.size(), 2u);
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, QTNMAIN::GetMsgText(506));
  EXPECT_EQ(ui.boxes[0].title, QTNMAIN::GetMsgText(435));
  // The failure box carries the information icon.
  EXPECT_EQ(ui.boxes[0].style & platform::MB_ICONINFORMATION, platform::MB_ICONINFORMATION);
}

TEST_F(DensityPrint, AnEmptyTableOpensOnceWithItsBoxAndCannotPrint) {
  // No density table was copied into the folder, so the list opens empty.
  testing_support::ShippedManager m(folder.Path());
  testing_support::WhenModalOf<tools::frmLIST>([&](tools::frmLIST* l) {
    EXPECT_FALSE(l->cmdPRINT->isEnabled());
    EXPECT_EQ(l->lstCAL->topLevelItemCount(), 0);
    l->CloseForm();
  });
  FormCtrls::ShowDensityListForm(platform::ToRef(&owner));
  // Exactly one box is shown, so the list does not open a second time.
  ASSERT_EQ(ui.boxes.size(), 1u);
  // The box text is two numbered messages around the missing table's full path, joined by CR-LF
  // pairs.
  EXPECT_EQ(ui.boxes[0].text,
            m->Langs(3018) + "\r\n" + folder.Path() + "DENCTBL.DAT\r\n" + m->Langs(3021));
}

}  // namespace
