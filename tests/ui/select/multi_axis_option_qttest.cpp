// The option calculator on real widgets, opened through its launcher as the
// main window's menu opens it, on the shipped data folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <variant>
#include <vector>

#include "data/qso_file.h"
#include "platform/qt/qt_page_canvas.h"
#include "platform/qt/qt_print_service.h"
#include "platform/qt/qt_user_interface.h"
#include "runtime/number_text.h"
#include "services/lang_texts.h"
#include "support/catalog_env.h"
#include "support/drop_text_qt.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_ui.h"
#include "support/keyboard_way_qt.h"
#include "support/paper_preview_qt.h"
#include "support/paste_text_qt.h"
#include "support/recording_canvas.h"
#include "support/screenshots_qt.h"
#include "support/temp_dir.h"
#include "support/when_modal.h"
#include "ui/qt/form_ctrls.h"
#include "ui/select/multi_axis_print.h"
#include "ui/select/qt/multi_axis_option_window.h"

namespace {

using uiselect::frmV5MOP;

void Choose(QComboBox* box, const std::string& item) {
  const int i = box->findText(QString::fromStdString(item));
  ASSERT_GE(i, 0) << item;
  box->setCurrentIndex(i);
  emit box->activated(i);
}

// The axis most cases size: a linear motor and the drive unit made for it.
void ChooseMotorAndDriveUnit(frmV5MOP* f) {
  Choose(f->cmbMOTA, "RW-ZLA0403");
  Choose(f->cmbAMP, "QS-V5M-40A");
}

void Type(QLineEdit* edit, const char* text) {
  edit->setFocus();
  edit->selectAll();
  QTest::keyClicks(edit, QString::fromLatin1(text));
}

// The printed page as a picture at 150 dpi, laid out with the Qt printer's metrics.
void SavePrintedPage(const uiselect::MultiAxisOptionForm& form, const std::string& name) {
  platform::QtPageMetrics metrics;
  platform::RecordingCanvas recording(metrics, 12240 - 720, 15840 - 720,
                                      platform::PageOrientation::Portrait);
  {
    printing::Page page(recording);
    uiselect::FillOptionPage(page, form);
    page.Draw(recording);
  }
  recording.EndDoc();
  QImage sheet(1275, 850, QImage::Format_RGB32);
  sheet.setDotsPerMeterX(5906);
  sheet.setDotsPerMeterY(5906);
  sheet.fill(Qt::white);
  {
    platform::QtPageCanvas canvas(&sheet);
    platform::Replay({recording.Pages().front()}, canvas);
  }
  testing_support::SaveImage(sheet, name);
}

class OptionWindow : public testing_support::CatalogEnv {
 protected:
  void SetUp() override {
    CatalogEnv::SetUp();
    Start();
    owner.setGeometry(80, 60, 900, 600);
    owner.show();
  }
  void TearDown() override {
    QTNMAIN::gOptionToolMode = 0;
    QTNMAIN::gOptionToolIndex = 0;
    CatalogEnv::TearDown();
  }
  void Open(int16_t mode, bool dc, const std::function<void(frmV5MOP*)>& act) {
    QTNMAIN::gOptionToolMode = mode;
    QTNMAIN::gOptionToolIndex = dc ? 1 : 0;
    bool ran = false;
    testing_support::WhenModalOf<frmV5MOP>([&](frmV5MOP* f) {
      act(f);
      ran = true;
      if (f->isVisible()) f->cmdCLOSE->click();
    });
    FormCtrls::ShowMultiAxisOptionForm(platform::ToRef(&owner));
    EXPECT_TRUE(ran);
  }
  QWidget owner;
  testing_support::FakeUi ui;
};

TEST_F(OptionWindow, AnAxisIsStoredCalculatedAndPrintedFromTheWidgets) {
  QTNMAIN::gMechKind = 2;
  Open(1, false, [&](frmV5MOP* f) {
    EXPECT_EQ(f->cmbJIKU->currentText(), "  8");
    EXPECT_TRUE(f->lblMOTA[7]->isVisible());
    EXPECT_TRUE(f->optJIKU[0]->isChecked());
    ChooseMotorAndDriveUnit(f);
    Type(f->txtENE, "10");
    Type(f->txtPEAK, "100");
    Type(f->txtCYCLE, "2");
    f->cmdINDAT->click();
    EXPECT_EQ(f->lblMOTA[0]->text(), "RW-ZLA0403");
    EXPECT_EQ(f->lblENE[0]->text(), "10.000 ");
    f->cmdKAICAL->click();
    EXPECT_EQ(f->lblRBPOW->text(), "2.258");
    EXPECT_EQ(f->lblCYTIM->text(), "2.000");
    // Needed: no line of what the unit takes itself.
    EXPECT_EQ(f->lblABSORB->text(), QString());
    EXPECT_EQ(f->lblQSZC->text(), "QS-ZC30M");
    // Enter moves on from the motor to the drive unit.
    f->cmbMOTA->setFocus();
    QTest::keyClick(f->cmbMOTA, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), f->cmbAMP);
    testing_support::SaveGrab(*f, "multi_axis_v5m");
    SavePrintedPage(f->logic, "multi_axis_v5m_page");
    // The stored row asks the save question's way: No closes.
    ui.Answer(platform::IDNO);
  });
  EXPECT_EQ(QTNMAIN::gMechKind, 2);
  ASSERT_FALSE(ui.boxes.empty());
  EXPECT_EQ(ui.boxes.back().text, Text(1174));  // not yet in a file
}

// A voltage typed after a calculation takes its result off the window (and
// so off its printout): the result belongs to the voltage it was worked at.
TEST_F(OptionWindow, ATypedVoltageTakesTheResultOff) {
  Open(1, false, [&](frmV5MOP* f) {
    ChooseMotorAndDriveUnit(f);
    Type(f->txtENE, "10");
    Type(f->txtPEAK, "100");
    Type(f->txtCYCLE, "2");
    f->cmdINDAT->click();
    f->cmdKAICAL->click();
    ASSERT_EQ(f->lblRBPOW->text(), "2.258");
    Type(f->txtDEN, "170");
    EXPECT_EQ(f->txtDEN->text(), "170");
    for (QLabel* shown : {f->lblCYTIM, f->lblUMU, f->lblRBPOW, f->lblQSZC})
      EXPECT_TRUE(shown->text().isEmpty()) << shown->objectName().toStdString();
    ui.Answer(platform::IDNO);
  });
}

// A number dragged from another program onto a box replaces its value, as
// typing it does, never going in among the digits ("120.000" J from a
// dropped 12) nor lost while the source is told it was copied; a text the
// box could not take is refused and the source keeps it.
TEST_F(OptionWindow, ANumberDroppedOnABoxReplacesItsValueOrIsRefused) {
  using testing_support::DroppedAs;
  Open(1, false, [&](frmV5MOP* f) {
    ChooseMotorAndDriveUnit(f);
    Type(f->txtPEAK, "100");
    ASSERT_FALSE(f->txtENE->text().isEmpty());
    ASSERT_FALSE(f->txtCYCLE->text().isEmpty());
    f->cmbGROUP->setFocus();
    EXPECT_EQ(DroppedAs(f->txtENE, QStringLiteral("12")), Qt::CopyAction);
    EXPECT_EQ(f->txtENE->text(), QStringLiteral("12"));
    EXPECT_EQ(DroppedAs(f->txtCYCLE, QStringLiteral(" 2\r\n")), Qt::CopyAction);
    EXPECT_EQ(f->txtCYCLE->text(), QStringLiteral("2"));
    for (const QString& refused : {QStringLiteral("12345678"), QStringLiteral("1\n2")}) {
      EXPECT_EQ(DroppedAs(f->txtENE, refused), Qt::IgnoreAction) << refused.toStdString();
      EXPECT_EQ(f->txtENE->text(), QStringLiteral("12"));
    }
    f->cmdINDAT->click();
    EXPECT_EQ(f->lblENE[0]->text(), "12.000 ");
    EXPECT_EQ(f->lblCYCLE[0]->text(), "2.000 ");
    f->cmdKAICAL->click();
    ASSERT_FALSE(f->lblRBPOW->text().isEmpty());

    // The supply voltage's box is full: the dropped voltage replaces it and,
    // as a typed one, takes the result off.
    ASSERT_EQ(f->txtDEN->text().size(), f->txtDEN->maxLength());
    EXPECT_EQ(DroppedAs(f->txtDEN, QStringLiteral("170")), Qt::CopyAction);
    EXPECT_EQ(f->txtDEN->text(), QStringLiteral("170"));
    EXPECT_EQ(f->logic.FieldText(uiselect::OptionField::txtDEN), "170");
    EXPECT_TRUE(f->lblRBPOW->text().isEmpty());
    EXPECT_EQ(DroppedAs(f->txtDEN, QStringLiteral("1700")), Qt::IgnoreAction);
    EXPECT_EQ(f->txtDEN->text(), QStringLiteral("170"));

    // A dropped text that is no number is refused with a word, as typed.
    EXPECT_EQ(DroppedAs(f->txtENE, QStringLiteral("abc")), Qt::CopyAction);
    f->cmdINDAT->click();
    EXPECT_EQ(f->statusLine->text().toStdString(), Text(2002));
    EXPECT_EQ(f->lblENE[0]->text(), "12.000 ");
    testing_support::SaveGrab(*f, "multi_axis_dropped");
    ui.Answer(platform::IDNO);
  });
}

// Fault mended: a number copied from a spreadsheet cell carries a line
// break; the paste put it into the box ("12.5" was then no number), and at
// exactly the box's length refused it as too long. The number pasted is the
// number entered, counted without the break.
TEST_F(OptionWindow, ANumberCopiedFromASpreadsheetCellIsEntered) {
  using testing_support::PasteWay;
  Open(1, false, [&](frmV5MOP* f) {
    ChooseMotorAndDriveUnit(f);
    Type(f->txtPEAK, "100");
    auto paste = [f](QLineEdit* box, const QString& text) {
      f->statusLine->clear();
      box->setFocus();
      box->selectAll();
      testing_support::Paste(box, text, PasteWay::CtrlV);
    };
    paste(f->txtENE, QStringLiteral("12.5\r\n"));
    EXPECT_EQ(f->txtENE->text(), QStringLiteral("12.5"));
    paste(f->txtCYCLE, QStringLiteral("2\n"));
    EXPECT_EQ(f->txtCYCLE->text(), QStringLiteral("2"));
    f->cmdINDAT->click();
    EXPECT_NE(f->statusLine->text().toStdString(), Text(2002));
    EXPECT_EQ(f->lblENE[0]->text(), "12.500 ");
    EXPECT_EQ(f->lblCYCLE[0]->text(), "2.000 ");
    // The energy box takes seven characters: a number of seven is taken, one
    // of nine still refused.
    paste(f->txtENE, QStringLiteral("123.456\r\n"));
    EXPECT_EQ(f->txtENE->text(), QStringLiteral("123.456"));
    EXPECT_TRUE(f->statusLine->text().isEmpty());
    testing_support::SaveGrab(*f, "multi_axis_spreadsheet_cell_pasted");
    paste(f->txtENE, QStringLiteral("1234.5678\r\n"));
    EXPECT_EQ(f->txtENE->text(), QStringLiteral("123.456"));
    EXPECT_EQ(f->statusLine->text().toStdString(), Text(app::kPasteTooLongText));
    // Each box undoes a paste as a step of its own, and redoes it; the
    // count of axes takes three characters.
    for (QLineEdit* box : {f->txtDEN, f->txtENE, f->txtPEAK, f->txtCYCLE}) {
      SCOPED_TRACE(box->objectName().toStdString());
      EXPECT_EQ(
          testing_support::TypePasteUndoRedo(box, QStringLiteral("1"), QStringLiteral("2\r\n")),
          (QStringList{"1", "12", "1", "12"}));
    }
    ui.Answer(platform::IDNO);
  });
}

// A number pasted into a box that cannot hold it whole is refused with a
// word: cut to the energy box's seven characters, "1.5E+003" would be 1.5 J.
TEST_F(OptionWindow, APasteTooLongForABoxIsRefusedWithAWord) {
  using testing_support::PasteWay;
  Open(1, false, [&](frmV5MOP* f) {
    ChooseMotorAndDriveUnit(f);
    Type(f->txtENE, "10");
    Type(f->txtPEAK, "100");
    for (PasteWay way : {PasteWay::CtrlV, PasteWay::ShiftInsert, PasteWay::ContextMenu}) {
      SCOPED_TRACE(testing_support::Name(way));
      f->statusLine->clear();
      f->txtENE->setFocus();
      f->txtENE->selectAll();
      ASSERT_TRUE(testing_support::Paste(f->txtENE, QStringLiteral("1.5E+003"), way));
      EXPECT_EQ(f->txtENE->text(), QStringLiteral("10"));
      EXPECT_EQ(f->statusLine->text().toStdString(), Text(app::kPasteTooLongText));
    }
    testing_support::SaveGrab(*f, "multi_axis_paste_refused");
    // The supply voltage's box takes three characters.
    f->txtDEN->setFocus();
    f->txtDEN->selectAll();
    const QString voltage = f->txtDEN->text();
    testing_support::Paste(f->txtDEN, QStringLiteral("2000"), PasteWay::CtrlV);
    EXPECT_EQ(f->txtDEN->text(), voltage);
    // A number that fits is pasted.
    f->txtENE->setFocus();
    f->txtENE->selectAll();
    testing_support::Paste(f->txtENE, QStringLiteral("1.5E+02"), PasteWay::CtrlV);
    EXPECT_EQ(f->txtENE->text(), QStringLiteral("1.5E+02"));
    f->cmdINDAT->click();
    EXPECT_EQ(f->lblENE[0]->text(), "150.000 ");
    ui.Answer(platform::IDNO);
  });
}

TEST_F(OptionWindow, CancelInTheSaveQuestionKeepsTheWindow) {
  Open(2, false, [&](frmV5MOP* f) {
    Choose(f->cmbJIKU, "  3");
    EXPECT_TRUE(f->lblMOTA[2]->isVisible());
    Choose(f->cmbMOTA, f->cmbMOTA->itemText(0).toStdString());
    f->cmdINDAT->click();
    ui.Answer(platform::IDCANCEL);
    f->cmdCLOSE->click();
    EXPECT_TRUE(f->isVisible());
    testing_support::SaveGrab(*f, "multi_axis_v8w");
    SavePrintedPage(f->logic, "multi_axis_v8w_page");
    ui.Answer(platform::IDNO);
    f->cmdCLOSE->click();
    EXPECT_FALSE(f->isVisible());
  });
}

// A two-axis unit whose built-in resistor takes the power: the window says
// how much it takes beside "not needed", with seconds as "s"; the cycle
// shown is named as the axes' longest. Closing after the stored row asks.
TEST_F(OptionWindow, NotNeededShowsWhatTheUnitTakes) {
  Open(0, false, [&](frmV5MOP* f) {
    Choose(f->cmbMOTA, "RW-ZL0203");
    Choose(f->cmbAMP, "QS-V6W-22B");
    Type(f->txtENE, "10");
    Type(f->txtPEAK, "10");
    Type(f->txtCYCLE, "1");
    f->cmdINDAT->click();
    ui.Answer(platform::IDOK);
    f->cmdKAICAL->click();
    EXPECT_EQ(f->lblUMU->text().toStdString(), Text(1151));
    EXPECT_FALSE(f->lblABSORB->text().isEmpty());
    EXPECT_TRUE(f->lblABSORB->isVisible());
    EXPECT_LE(f->lblABSORB->fontMetrics().horizontalAdvance(f->lblABSORB->text()),
              f->lblABSORB->width());
    EXPECT_EQ(f->lblKOSEI[2]->text().toStdString(), Text(1135));
    EXPECT_FALSE(f->lblCYTIM->toolTip().isEmpty());
    for (QLabel* mark : f->findChildren<QLabel*>()) EXPECT_NE(mark->text(), QStringLiteral("S"));
    testing_support::SaveGrab(*f, "multi_axis_v6w_not_needed");
    SavePrintedPage(f->logic, "multi_axis_v6w_not_needed_page");
    ui.Answer(platform::IDNO);
  });
  ASSERT_FALSE(ui.boxes.empty());
  EXPECT_EQ(ui.boxes.back().text, Text(1174));
}

// A QS-V5M unit of four axes prints the eight rows of its page, the four
// beyond its axes as empty cells, within the frame on A4; nothing is cut and
// the title stands alone on its line (no date, no page number).
TEST_F(OptionWindow, AFourAxisV5mUnitPrintsTheEightRowsOfItsPage) {
  testing_support::PaperPreview paper(QPageSize::A4);
  Open(1, false, [&](frmV5MOP* f) {
    Choose(f->cmbJIKU, "  4");
    EXPECT_TRUE(f->lblMOTA[3]->isVisible());
    EXPECT_FALSE(f->lblMOTA[4]->isVisible());
    f->mnuSub1[3]->trigger();
    EXPECT_TRUE(ui.boxes.empty());
  });
  ASSERT_EQ(paper.pages.size(), 1u);
  const platform::RecordedPage& page = paper.pages[0];
  std::map<double, int> rows;  // the axis table's rows of seven cells, by top
  double frameBottom = 0;
  for (const platform::PageOp& op : page.ops)
    if (const auto* b = std::get_if<platform::rec::Box>(&op)) {
      frameBottom = std::max(frameBottom, b->y2);
      if (b->y1 >= 3300 - 1) ++rows[b->y1];
    }
  std::vector<double> tops;
  for (const auto& [top, cells] : rows)
    if (cells == 7) tops.push_back(top);
  EXPECT_EQ(tops, (std::vector<double>{3300, 3690, 4080, 4440, 4800, 5160, 5520, 5880}));
  EXPECT_NEAR(frameBottom, 6600, 1);
  EXPECT_TRUE(paper.OutOfPlace().empty()) << paper.OutOfPlace().front();
  const std::vector<std::string> texts = testing_support::TopDownTexts(page);
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(texts[0], Text(1121));
  for (const std::string& t : texts) EXPECT_EQ(t.find("Page."), std::string::npos) << t;
  const QImage sheet = paper.Sheets().front();
  EXPECT_GT(testing_support::DarkPixels(sheet), 0);
  // Nothing in the margins.
  EXPECT_EQ(testing_support::DarkPixels(sheet, testing_support::kSheetDpi / 4), 0);
  testing_support::SaveImage(sheet, "multi_axis_v5m_four_axes_page");
}

// A PDF file whose name is longer than its folder takes is reported with
// that cause, not as a read-only file or a missing folder; nothing is
// written and the menu entry is back.
TEST_F(OptionWindow, APdfNameTooLongIsNamedAsTheCause) {
  testing_support::TempDir out;
  const std::string pdf = out.Path() + std::string(300, 'n') + ".pdf";
  platform::QtPrintService service;
  service.SetChooser([&](QPrinter& printer, QWidget*, int32_t) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    return platform::PrinterChoice::Confirmed;
  });
  platform::InstallPrintService(&service);
  Open(1, false, [&](frmV5MOP* f) {
    f->mnuSub1[3]->trigger();
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, Text(app::kPdfNameTooLongText) + "\r\n" + pdf);
    EXPECT_EQ(ui.boxes[0].title, QTNMAIN::GetMsgText(435));
    EXPECT_TRUE(f->mnuSub1[3]->isEnabled());
  });
  platform::InstallPrintService(nullptr);
  EXPECT_TRUE(std::filesystem::is_empty(out.Path()));
}

// Fault mended: a PDF whose temporary folder takes no file was reported as
// "is the disk or the temporary folder full?". The box names that folder as
// the cause; nothing is written and the menu entry is back.
TEST_F(OptionWindow, AReadOnlyTemporaryFolderIsNamedAsTheCause) {
  testing_support::TempDir out;
  const std::string pdf = out.Path() + "unit.pdf";
  const std::string scratch = out.Path() + "tmp";
  ASSERT_TRUE(std::filesystem::create_directory(scratch));
  // A mode without write permission, which the program keeps to whoever the
  // user is (the superuser too).
  std::filesystem::permissions(scratch,
                               std::filesystem::perms::owner_write |
                                   std::filesystem::perms::group_write |
                                   std::filesystem::perms::others_write,
                               std::filesystem::perm_options::remove);
  platform::QtPrintService service;
  service.SetScratchFolder(QString::fromStdString(scratch));
  service.SetChooser([&](QPrinter& printer, QWidget*, int32_t) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    return platform::PrinterChoice::Confirmed;
  });
  platform::InstallPrintService(&service);
  Open(1, false, [&](frmV5MOP* f) {
    f->mnuSub1[3]->trigger();
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, Text(app::kPdfScratchFolderText) + "\r\n" + scratch);
    EXPECT_EQ(ui.boxes[0].text.find("full"), std::string::npos);
    EXPECT_TRUE(f->mnuSub1[3]->isEnabled());
  });
  platform::InstallPrintService(nullptr);
  std::filesystem::permissions(scratch, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add);
  EXPECT_FALSE(std::filesystem::exists(pdf));
  EXPECT_TRUE(std::filesystem::is_empty(scratch));
}

TEST_F(OptionWindow, TheDcModelShowsItsSupplyChoice) {
  Open(0, true, [&](frmV5MOP* f) {
    EXPECT_TRUE(f->cmbPwrSp->isVisible());
    EXPECT_FALSE(f->cmbJIKU->isVisible());
    EXPECT_EQ(f->cmbPwrSp->currentText(), " 48V");
    Choose(f->cmbPwrSp, " 24V");
    EXPECT_EQ(f->txtDEN->text(), "24");
    testing_support::SaveGrab(*f, "multi_axis_v6w_dc");
  });
}

// On a desktop that writes a decimal comma the boxes offer their values with
// a comma, and the cycle time left as offered is taken with the typed energy
// and peak.
TEST_F(OptionWindow, TheOfferedCycleTimeIsTakenOnACommaDesktop) {
  rt::SetDecimalSeparator(',');
  Open(1, false, [&](frmV5MOP* f) {
    EXPECT_EQ(f->txtENE->text().toStdString(), "0,000");
    EXPECT_EQ(f->txtPEAK->text().toStdString(), "0,0");
    EXPECT_EQ(f->txtCYCLE->text().toStdString(), "1,000");
    ChooseMotorAndDriveUnit(f);
    Type(f->txtENE, "12,5");
    Type(f->txtPEAK, "100");
    f->cmdINDAT->click();
    EXPECT_EQ(f->statusLine->text().toStdString(), "");
    EXPECT_EQ(f->lblMOTA[0]->text(), "RW-ZLA0403");
    EXPECT_EQ(f->lblENE[0]->text().toStdString(), "12,500 ");
    EXPECT_EQ(f->lblCYCLE[0]->text().toStdString(), "1,000 ");
    testing_support::SaveGrab(*f, "multi_axis_comma_offered_cycle");
    ui.Answer(platform::IDNO);
  });
}

// The calculator covers the main window's status bar: each refusal stands in
// its own line, beside its buttons, while it is open.
TEST_F(OptionWindow, EachRefusalIsShownInTheCalculator) {
  testing_support::FakeFileDialogs dialogs;
  Open(1, false, [&](frmV5MOP* f) {
    const auto shown = [f] { return f->statusLine->text().toStdString(); };
    EXPECT_EQ(shown(), Text(2107));  // the first activation's guide
    ChooseMotorAndDriveUnit(f);
    Type(f->txtENE, "abc");
    f->cmdINDAT->click();
    EXPECT_EQ(shown(), Text(2002));
    Type(f->txtENE, "10");
    Type(f->txtCYCLE, "0");
    f->cmdINDAT->click();
    EXPECT_EQ(shown(), Text(2104));
    Type(f->txtDEN, "300");
    QTest::keyClick(f->txtDEN, Qt::Key_Return);
    EXPECT_EQ(shown(), Text(2102));
    testing_support::SaveGrab(*f, "multi_axis_voltage_refused");
    // A sizing file of another line is not taken.
    dialogs.Pick(std::string(KALVE_SYSDATA) + "/INIDT0.KDF");
    f->cmdFileRead->click();
    QApplication::processEvents();
    EXPECT_EQ(shown(), Text(2105));
    testing_support::SaveGrab(*f, "multi_axis_import_refused");
    // The typed values made the sheet a changed one: closing asks to keep it.
    ui.Answer(platform::IDNO);
  });
}

}  // namespace

// A user without a mouse reaches every control: Tab goes round all of them
// and back to where it started, and Shift+Tab takes the same way back.
TEST_F(OptionWindow, TabGoesRoundEveryControlAndShiftTabBack) {
  Open(1, false, [&](frmV5MOP* f) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    testing_support::ExpectTabGoesRound(f);
  });
}
