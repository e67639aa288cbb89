// The catalog viewer on real widgets, opened through its launcher as the main
// window's catalog menu opens it, on the shipped data folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTableWidget>
#include <QTest>
#include <functional>

#include "platform/qt/qt_page_canvas.h"
#include "platform/qt/qt_user_interface.h"
#include "support/catalog_env.h"
#include "support/fake_ui.h"
#include "support/recording_canvas.h"
#include "support/screenshots_qt.h"
#include "support/when_modal.h"
#include "ui/qt/form_ctrls.h"
#include "ui/select/catalog_print.h"
#include "ui/select/qt/catalog_window.h"

namespace {

using uiselect::frmCATL;

// Runs `act` on the viewer once it is up, then closes it.
void WhenOpen(std::function<void(frmCATL*)> act) {
  // The action runs while the viewer's modal loop is up. Clicking Close afterwards ends that loop,
  // so the launcher's call returns and the test can go on.
  testing_support::WhenModalOf<frmCATL>([act](frmCATL* f) {
    act(f);
    f->cmdCLOSE->click();
  });
}

void SaveGrab(frmCATL* f, const char* name) {
  testing_support::SaveGrab(*f, name);
}

// findText matches exactly and case-sensitively by default, so names must carry their trailing
// space, as in "RW-ZL [3000r/min] ".
void Choose(frmCATL* f, const std::string& item) {
  const int i = f->cmbMOTAS->findText(QString::fromStdString(item));
  // A missing entry stops the test here, with the text in the message, instead of selecting index
  // -1.
  ASSERT_GE(i, 0) << item;
  f->cmbMOTAS->setCurrentIndex(i);
  // setCurrentIndex does not emit activated, which Qt sends only for a user's pick. It is emitted
  // by hand so the viewer reacts as it would to a choice made in the list.
  emit f->cmbMOTAS->activated(i);
}

// The printout of what the viewer shows, laid out with the Qt printer's text
// metrics on landscape A4 and saved page by page as pictures at 150 dpi.
void SavePrintedPages(frmCATL* f, const std::string& name) {
  platform::QtPageMetrics metrics;
  // The pages are recorded in memory with these two page dimensions, each less 720, in landscape,
  // instead of going to a printer.
  platform::RecordingCanvas recording(metrics, 11906 - 720, 16838 - 720,
                                      platform::PageOrientation::Landscape);
  // The printer font is chosen while the recording canvas is the installed printer, so it is set
  // on that canvas. Uninstalling straight after keeps later printing from drawing into it.
  platform::InstallPrinter(&recording);
  QTNMAIN::gPrjManager->SetPrinterFont(false);
  platform::InstallPrinter(nullptr);
  // The font keeps its empty name and shrinks to two thirds of its size: 12 points become 8.
  recording.SetFont("", recording.Font().points / 1.5);
  uiselect::DrawCatalogPages(recording, f->Grid(), uiselect::ReadPrintView(*f));
  recording.EndDoc();
  // At most the first three pages are saved, however many the view fills.
  for (std::size_t i = 0; i < recording.Pages().size() && i < 3; ++i) {
    // 1754 × 1240 pixels is a landscape A4 sheet at 150 dpi (297 mm ≈ 11.69 in × 150 ≈ 1754). 5906
    // dots per metre is 150 / 0.0254.
    QImage sheet(1754, 1240, QImage::Format_RGB32);
    sheet.setDotsPerMeterX(5906);
    sheet.setDotsPerMeterY(5906);
    sheet.fill(Qt::white);
    {
      // The braces end the canvas's life before the sheet is saved, so the replay has finished
      // drawing when it is written.
      platform::QtPageCanvas canvas(&sheet);
      platform::Replay({recording.Pages()[i]}, canvas);
    }
    testing_support::SaveImage(sheet, name + "_page" + std::to_string(i + 1));
  }
}

std::string RowTitle(frmCATL* f, int row) {
  // Reads the viewer's own grid model, whose row 0 is the title row that the widget shows as its
  // header. Its row numbers are therefore one above the widget's: model row 16 is widget row 15.
  return f->Grid().TextMatrix(row, 0);
}

class CatalogWindow : public testing_support::CatalogEnv {
 protected:
  void SetUp() override {
    CatalogEnv::SetUp();
    // The owner is shown first because the viewer is opened with it as owner.
    owner.setGeometry(80, 60, 900, 600);
    owner.show();
  }
  void Open(const std::function<void(frmCATL*)>& act) {
    // ran stays false if the viewer never comes up. The call then returns without running act, and
    // the check after it fails instead of passing silently.
    bool ran = false;
    WhenOpen([&](frmCATL* f) {
      ran = true;
      act(f);
    });
    // The action is registered before this call because the call blocks in the viewer's modal loop
    // until Close is clicked.
    FormCtrls::ShowCatalogForm(platform::ToRef(&owner));
    EXPECT_TRUE(ran);
  }
  QWidget owner;
};

TEST_F(CatalogWindow, MotorViewOfTheFirstSeriesType) {
  Start();
  Open([&](frmCATL* f) {
    EXPECT_EQ(f->windowTitle().toStdString(), Text(1391));
    EXPECT_TRUE(f->optVIEWMODE[0]->isChecked());
    EXPECT_TRUE(f->optVIEWMODE[1]->isEnabled());
    EXPECT_EQ(f->cmbMOTAS->currentIndex(), 0);
    EXPECT_EQ(f->cmbMOTAS->currentText().toStdString(), "RW-ZL [3000r/min] ");
    EXPECT_EQ(f->lblTIT->text().toStdString(), Text(1391));
    EXPECT_EQ(f->gridCAT->rowCount(), 25);  // the title row is the header
    EXPECT_EQ(f->gridCAT->horizontalHeaderItem(0)->text().toStdString(), "RW-ZL0053");
    // Grid sizes are given in the viewer's units divided by 15 to reach pixels: 3800 / 15 = 253
    // pixels for the header column.
    EXPECT_EQ(f->gridCAT->verticalHeader()->width(), 3800 / 15);
    EXPECT_EQ(status.text, Text(3112));
    // A row that no model fills is hidden (Id 17 drives none of these).
    EXPECT_TRUE(f->gridCAT->isRowHidden(2));
    EXPECT_FALSE(f->gridCAT->isRowHidden(0));
    SaveGrab(f, "catalog_motors");
    SavePrintedPages(f, "catalog_print_motors");
  });
  // Closing the viewer clears the status text it had set.
  EXPECT_EQ(status.text, "");
}

TEST_F(CatalogWindow, LinearCatalogWhileKindElevenIsCurrent) {
  Start(KALVE_SYSDATA, 11);
  Open([&](frmCATL* f) {
    // With kind 11 current, the second view option (the gear view of the later test) is disabled.
    EXPECT_FALSE(f->optVIEWMODE[1]->isEnabled());
    EXPECT_EQ(f->gridCAT->rowCount(), 16);  // 17 rows with the title row
    // 620 / 15 = 41 pixels for the tall row of two-line names such as "QS-VL-10A\n20A". Row 4 is
    // 280 / 15 = 18 in integer division, plus one, so 19.
    EXPECT_EQ(f->gridCAT->rowHeight(3), 620 / 15);
    EXPECT_EQ(f->gridCAT->rowHeight(4), 280 / 15 + 1);
    for (int c = 0; c < f->gridCAT->columnCount(); ++c)
      EXPECT_EQ(f->gridCAT->columnWidth(c), 1800 / 15);
    EXPECT_EQ(f->gridCAT->item(3, 0)->text().toStdString(), "QS-VL-10A\n20A");
    SaveGrab(f, "catalog_linear");
    SavePrintedPages(f, "catalog_print_linear");
  });
}

TEST_F(CatalogWindow, MarkedSeriesShowTheirNotes) {
  Start();
  Open([&](frmCATL* f) {
    Choose(f, "RN-YU [3000r/min] ");
    EXPECT_TRUE(f->lblStatus->isVisible());
    EXPECT_EQ(f->lblStatus->text().toStdString(), Text(1549));
    EXPECT_EQ(f->StatusText(), Text(1547));
    EXPECT_EQ(RowTitle(f, 10), Text(1548));
    // Model row 16 is widget row 15, which the check two lines below reads from the vertical
    // header.
    EXPECT_EQ(RowTitle(f, 16), Text(1402) + " " + Text(1550));
    EXPECT_EQ(RowTitle(f, 17), Text(1403) + " " + Text(1550));
    EXPECT_EQ(f->gridCAT->verticalHeaderItem(15)->text().toStdString(),
              Text(1402) + " " + Text(1550));
    SaveGrab(f, "catalog_rnyu");
    // The torque-up type, its entry's text as the catalog writes it.
    Choose(f, "RN-YU [3000Ur/min] UP");
    EXPECT_EQ(f->cmbMOTAS->currentText().toStdString(), "RN-YU [3000Ur/min] UP");
    SaveGrab(f, "catalog_rnyu_torque_up");
    // A series without the note hides the label again, and its columns are 1650 / 15 = 110 pixels
    // wide.
    Choose(f, "RW-ZT4 [3000r/min] ");
    EXPECT_FALSE(f->lblStatus->isVisible());
    for (int c = 0; c < f->gridCAT->columnCount(); ++c)
      EXPECT_EQ(f->gridCAT->columnWidth(c), 1650 / 15);
  });
}

TEST_F(CatalogWindow, GearViewGreysTheListAndSwitchingBackRestoresIt) {
  Start();
  Open([&](frmCATL* f) {
    Choose(f, "RW-ZG [2000r/min] ");
    // The chosen index is kept to check that going back to the motor view restores it.
    const int chosen = f->cmbMOTAS->currentIndex();
    f->optVIEWMODE[1]->click();
    EXPECT_FALSE(f->cmbMOTAS->isEnabled());
    EXPECT_EQ(f->lblTIT->text().toStdString(), Text(1417));
    EXPECT_EQ(f->windowTitle().toStdString(), Text(1417));
    // The note is read whole, in as many lines as it needs, and the grid
    // ends above it.
    QLabel* note = f->pnlSTARTUSPanel;
    EXPECT_EQ(note->text().toStdString(), Text(1418) + Text(1520));
    EXPECT_GE(note->height(), note->heightForWidth(note->width()));
    EXPECT_LE(note->geometry().right(), f->pnlSTARTUS->width());
    EXPECT_LT(f->gridCAT->geometry().bottom(), f->pnlSTARTUS->geometry().top());
    // Sixty columns for six kinds is ten per kind, so column 9 is the last one of the first kind.
    EXPECT_EQ(f->gridCAT->columnCount(), 60);  // six gear kinds by name
    EXPECT_EQ(f->gridCAT->rowCount(), 18);
    // Each ratio with its code and note is read whole.
    const QFontMetrics metrics(f->gridCAT->font());
    for (int r = 0; r < f->gridCAT->rowCount(); ++r)
      for (int c = 0; c < f->gridCAT->columnCount(); ++c) {
        const QTableWidgetItem* item = f->gridCAT->item(r, c);
        if (!item) continue;
        // Strictly less than the column width, so no text reaches the cell's edge.
        EXPECT_LT(metrics.horizontalAdvance(item->text()), f->gridCAT->columnWidth(c))
            << item->text().toStdString();
      }
    auto* header = qobject_cast<uiqt::MergingHeader*>(f->gridCAT->horizontalHeader());
    ASSERT_NE(header, nullptr);
    EXPECT_TRUE(header->Merging());
    // The unused columns of a kind merge down into one empty cell.
    EXPECT_EQ(f->gridCAT->rowSpan(0, 9), 18);
    EXPECT_EQ(f->gridCAT->rowSpan(0, 0), 1);
    SaveGrab(f, "catalog_gears");
    SavePrintedPages(f, "catalog_print_gears");
    // Going back undoes the merge: column 9's span returns to 1 and the 25 motor rows come back.
    f->optVIEWMODE[0]->click();
    EXPECT_TRUE(f->cmbMOTAS->isEnabled());
    EXPECT_EQ(f->cmbMOTAS->currentIndex(), chosen);
    EXPECT_FALSE(header->Merging());
    EXPECT_EQ(f->gridCAT->rowSpan(0, 9), 1);
    EXPECT_EQ(f->gridCAT->rowCount(), 25);
    EXPECT_EQ(f->windowTitle().toStdString(), Text(1391));
  });
}

TEST_F(CatalogWindow, PrintButtonPrintsTheViewAndGivesTheControlsBack) {
  Start();
  // ui collects message boxes. printer records jobs and printer choices and answers the choice
  // from its queued answers.
  testing_support::FakeUi ui;
  testing_support::FakePrintService printer;
  Open([&](frmCATL* f) {
    Choose(f, "RN-YU [3000r/min] ");
    f->cmdPRINT->click();
    ASSERT_EQ(printer.jobs.size(), 1u);
    // Only the first page's texts are searched.
    const auto texts = testing_support::TextsOf(printer.jobs[0].pages.at(0));
    EXPECT_NE(testing_support::FindText(texts, "RN-YU [3000r/min] "), nullptr);
    // The note is printed after three spaces.
    EXPECT_NE(testing_support::FindText(texts, "   " + Text(1549)), nullptr);
    // The printer choice is owned by the viewer's window.
    EXPECT_EQ(printer.choices.at(0).owner, f->Window());
    EXPECT_TRUE(f->cmdPRINT->isEnabled());
    EXPECT_TRUE(f->cmbMOTAS->isEnabled());
    EXPECT_TRUE(f->optVIEWMODE[0]->isEnabled());
    EXPECT_TRUE(f->optVIEWMODE[1]->isEnabled());
    // No message box appeared, so printing ran without an error or a question.
    EXPECT_TRUE(ui.boxes.empty());
    // A cancelled choice prints nothing.
    printer.answers.push_back(platform::PrinterChoice::Cancelled);
    f->cmdPRINT->click();
    EXPECT_EQ(printer.jobs.size(), 1u);
    EXPECT_TRUE(f->cmdPRINT->isEnabled());
  });
}

TEST_F(CatalogWindow, ShrinkingStopsAtTheSmallestSize) {
  Start();
  Open([&](frmCATL* f) {
    const QSize least = f->minimumSize();
    EXPECT_GT(least.width(), 0);
    EXPECT_GT(least.height(), 0);
    // 10 × 10 is far below the minimum size. processEvents lets the resize and layout take effect
    // before sizes are read.
    f->resize(10, 10);
    QCoreApplication::processEvents();
    EXPECT_GE(f->width(), least.width());
    EXPECT_GE(f->height(), least.height());
    EXPECT_GE(f->gridCAT->height(), 0);
    // Grown again, the grid spans the whole width and still ends above the note panel.
    f->resize(900, 600);
    QCoreApplication::processEvents();
    EXPECT_EQ(f->gridCAT->width(), f->width());
    EXPECT_LT(f->gridCAT->geometry().bottom(), f->pnlSTARTUS->geometry().top());
  });
}

}  // namespace
