// The pattern page and the detailed report through the Qt printer: one job
// to a PDF file with the standard page, and the sheets as they look on paper.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QRegularExpression>

#include "platform/qt/qt_page_canvas.h"
#include "platform/qt/qt_print_service.h"
#include "print/detail_report.h"
#include "print/pattern_pages.h"
#include "print/print_env.h"
#include "print/print_state.h"
#include "print/qt/frm_print.h"
#include "support/screenshots_qt.h"
#include "support/temp_dir.h"
#include "support/when_modal.h"

namespace {

using testing_support::WhenModal;

int PdfPages(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  static const QRegularExpression box(QStringLiteral("/MediaBox \\["));
  return static_cast<int>(QString::fromLatin1(file.readAll()).count(box));
}

class PatternAndReport : public testing_support::PrintEnv {
 protected:
  void SetUp() override {
    PrintEnv::SetUp();
    owner.setGeometry(40, 40, 800, 600);
    owner.show();
  }
  // A recorded page as it looks at 150 dpi, saved for a look.
  static QImage Sheet(const platform::RecordedPage& page, const std::string& name) {
    // 1240 x 1754 pixels is 8.27 x 11.69 inches at 150 dpi, the size of A4, so a full recorded
    // page fits the image.
    QImage sheet(1240, 1754, QImage::Format_RGB32);  // A4 at 150 dpi
    // 5906 dots per metre is 150 dpi (150 / 0.0254 ≈ 5905.5), which tells the canvas how many
    // pixels to use per twip.
    sheet.setDotsPerMeterX(5906);
    sheet.setDotsPerMeterY(5906);
    sheet.fill(Qt::white);
    {
      // The canvas lives in its own scope, so it is gone before the sheet is saved and returned.
      platform::QtPageCanvas canvas(&sheet);
      platform::Replay({page}, canvas);
    }
    testing_support::SaveImage(sheet, name);
    return sheet;
  }
  // Samples every second pixel in both directions, about a quarter of the sheet: a 1240 x 1754
  // sheet gives 620 x 877 = 543,740 samples, and the thresholds below count samples, not pixels.
  static int Inked(const QImage& sheet) {
    int n = 0;
    for (int y = 0; y < sheet.height(); y += 2)
      for (int x = 0; x < sheet.width(); x += 2)
        if (sheet.pixelColor(x, y) != QColor(Qt::white)) ++n;
    return n;
  }
  QWidget owner;
};

TEST_F(PatternAndReport, OneJobToPdfHoldsTheStandardPageThePatternPageAndTheReport) {
  Calculate(0);
  Record(0).PosPatternDone = 1;
  testing_support::TempDir dir;
  const QString path = QString::fromStdString(dir.Path() + "job.pdf");
  platform::QtPrintService service;
  // Sends the job to a PDF file in the temporary folder on A4 paper and confirms the choice.
  service.SetChooser([&](QPrinter& p, QWidget*, int32_t) {
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(path);
    p.setPageSize(QPageSize(QPageSize::A4));
    return platform::PrinterChoice::Confirmed;
  });
  platform::InstallPrintService(&service);
  // Ticks boxes 1 to 3 and leaves box 0 as the dialog opens it.
  WhenModal([](QWidget* w) {
    auto* form = qobject_cast<printing::frmPRINT*>(w);
    ASSERT_NE(form, nullptr);
    form->chkPRISEL[1]->click();
    form->chkPRISEL[2]->click();
    form->chkPRISEL[3]->click();
    form->cmdOK->click();
  });
  EXPECT_FALSE(FormCtrls::ShowPrintForm(&owner));
  // Puts the fixture's recording printer back before the local `service` goes out of scope.
  platform::InstallPrintService(&printer);
  EXPECT_TRUE(ui.boxes.empty());
  // Expects at least four sheets: the standard page, the pattern page and at least two report
  // pages.
  EXPECT_GE(PdfPages(path), 4);
  EXPECT_GE(QTNMAIN::gPrintPageNo, 5);
}

TEST_F(PatternAndReport, TheSheetsAsTheyLookOnPaper) {
  Calculate(0);
  MechRecord& r = Record(0);
  r.PosPatternDone = 1;
  r.PosSpeedColor[0] = "16776960";
  r.PosRunOn[1] = 1;
  QTNMAIN::gPrintPageNumbers = 1;
  QTNMAIN::gPrintPageNo = 2;
  platform::QtPageMetrics qtMetrics;
  // A4 is 11906 x 16838 twips; 720 twips less in each direction gives the area the page is laid
  // out in.
  platform::RecordingCanvas recording(qtMetrics, 11906 - 720, 16838 - 720);
  {
    printing::frmpriichi page(recording, &owner);
    page.Load();
    page.Sheet().Draw(recording);
  }
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_GT(Inked(Sheet(recording.Pages().at(0), "pattern_page_positioning")), 2000);

  // Turns the same record into a speed pattern of two segments for the second sheet.
  r.PatternKind = 1;
  r.SpdPatternDone = 1;
  r.SpdStart[0] = "0";
  r.SpdEnd[0] = "1000";
  r.SpdTime[0] = "0.2";
  r.SpdStart[1] = "1000";
  r.SpdEnd[1] = "-500";
  r.SpdTime[1] = "0.3";
  r.SpdMass[1] = 1;
  platform::RecordingCanvas speed(qtMetrics, 11906 - 720, 16838 - 720);
  {
    printing::frmprispeed page(speed, &owner);
    page.Load();
    page.Sheet().Draw(speed);
  }
  EXPECT_GT(Inked(Sheet(speed.Pages().at(0), "pattern_page_speed")), 2000);
  // Puts the record back to the positioning pattern before the report is drawn.
  r.PatternKind = 0;

  platform::RecordingCanvas report(qtMetrics, 11906 - 720, 16838 - 720);
  // `DetailPri` takes the page number by reference, and numbering here starts at 3.
  int16_t pageNo = 3;
  printing::DetailReport(report, "US").DetailPri(pageNo);
  ASSERT_GE(report.Pages().size(), 2u);
  EXPECT_GT(Inked(Sheet(report.Pages().at(0), "detail_report_first")), 2000);
  // The last report page may hold little, so its threshold is lower than the first page's.
  EXPECT_GT(Inked(Sheet(report.Pages().back(), "detail_report_sheet")), 500);
}

}  // namespace
