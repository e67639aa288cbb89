// The print dialog's widgets over its rules, the standard page printed to a
// PDF file through the Qt printer, one job with the pattern page and the
// report, and the sheets as they look on paper.
#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTimer>
#include <functional>
#include <optional>

#include "platform/qt/qt_page_canvas.h"
#include "platform/qt/qt_print_service.h"
#include "platform/qt/qt_user_interface.h"
#include "print/detail_report.h"
#include "print/inquiry_pages.h"
#include "print/page_graph.h"
#include "print/pattern_pages.h"
#include "print/print_env.h"
#include "print/print_state.h"
#include "print/qt/frm_print.h"
#include "print/standard_page.h"
#include "support/paper_preview_qt.h"
#include "support/scoped_launchers.h"
#include "support/screenshots_qt.h"
#include "support/temp_dir.h"
#include "support/when_modal.h"
#include "ui/qt/form_ctrls.h"

namespace {

using testing_support::WhenModal;

int PdfPages(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  static const QRegularExpression box(QStringLiteral("/MediaBox \\["));
  return static_cast<int>(QString::fromLatin1(file.readAll()).count(box));
}

// A recorded page as it looks at 150 dpi, saved for a look.
QImage SheetImage(const platform::RecordedPage& page, const std::string& name) {
  QImage sheet(1240, 1754, QImage::Format_RGB32);  // A4 at 150 dpi
  sheet.setDotsPerMeterX(5906);
  sheet.setDotsPerMeterY(5906);
  sheet.fill(Qt::white);
  {
    platform::QtPageCanvas canvas(&sheet);
    platform::Replay({page}, canvas);
  }
  testing_support::SaveImage(sheet, name);
  return sheet;
}

int Inked(const QImage& sheet) {
  int n = 0;
  for (int y = 0; y < sheet.height(); y += 2)
    for (int x = 0; x < sheet.width(); x += 2)
      if (sheet.pixelColor(x, y) != QColor(Qt::white)) ++n;
  return n;
}

class PrintDialog : public testing_support::PrintEnv {
 protected:
  void SetUp() override {
    PrintEnv::SetUp();
    // These dialogs are opened without the inquiry-sheet editor.
    launchers.emplace(testing_support::WithoutInquiryEditor());
    owner.setGeometry(40, 40, 800, 600);
    owner.show();
  }
  // Prints the pages of the dialog's boxes `chosen` through the Qt printer
  // to a PDF file; the number of pages the file holds.
  int PrintToPdf(const std::vector<int>& chosen) {
    testing_support::TempDir dir;
    const QString path = QString::fromStdString(dir.Path() + "job.pdf");
    platform::QtPrintService service;
    service.SetChooser([&](QPrinter& p, QWidget* dialogOwner, int32_t flags) {
      EXPECT_EQ(flags, 64);
      EXPECT_NE(dialogOwner, nullptr);
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(path);
      p.setPageSize(QPageSize(QPageSize::A4));
      return platform::PrinterChoice::Confirmed;
    });
    platform::InstallPrintService(&service);
    WhenModal([&chosen](QWidget* w) {
      auto* form = qobject_cast<printing::frmPRINT*>(w);
      ASSERT_NE(form, nullptr);
      // Exactly the chosen boxes ticked (the inquiry sheet comes ticked).
      for (std::size_t box = 0; box < form->chkPRISEL.size(); ++box) {
        const bool wanted =
            std::find(chosen.begin(), chosen.end(), static_cast<int>(box)) != chosen.end();
        if (form->chkPRISEL[box]->isChecked() != wanted) form->chkPRISEL[box]->click();
      }
      form->cmdOK->click();
    });
    EXPECT_FALSE(FormCtrls::ShowPrintForm(platform::ToRef(&owner)));
    platform::InstallPrintService(&printer);
    EXPECT_TRUE(ui.boxes.empty());
    return PdfPages(path);
  }
  QWidget owner;
  std::optional<testing_support::ScopedLaunchers> launchers;
};

TEST_F(PrintDialog, OffersThePagesThatCanBePrintedAndClosesWithoutPrinting) {
  bool checked = false;
  WhenModal([&](QWidget* w) {
    auto* form = qobject_cast<printing::frmPRINT*>(w);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle().toStdString(), Text(1011));
    EXPECT_EQ(form->chkPRISEL[1]->text().toStdString(), Text(1013));
    // The inquiry sheet comes ticked.
    EXPECT_TRUE(form->chkPRISEL[0]->isEnabled());
    EXPECT_TRUE(form->chkPRISEL[0]->isChecked());
    EXPECT_TRUE(form->chkPRISEL[1]->isEnabled());
    EXPECT_TRUE(form->chkPRISEL[2]->isEnabled());
    EXPECT_TRUE(form->chkPRISEL[3]->isEnabled());
    EXPECT_FALSE(form->cmdFAX->isEnabled());
    EXPECT_TRUE(form->chkPAGE->isChecked());
    EXPECT_EQ(form->y(), 200);
    form->chkPRISEL[1]->click();
    EXPECT_EQ(form->logic.chkPRISEL[1], 1);
    testing_support::SaveGrab(*form, "frmPRINT");
    checked = true;
    form->cmdQUIT->click();
  });
  EXPECT_FALSE(FormCtrls::ShowPrintForm(platform::ToRef(&owner)));
  EXPECT_TRUE(checked);
  EXPECT_TRUE(printer.choices.empty());
}

TEST_F(PrintDialog, NothingChosenKeepsTheDialogOpen) {
  int beeps = -1;
  WhenModal([&](QWidget* w) {
    auto* form = qobject_cast<printing::frmPRINT*>(w);
    ASSERT_NE(form, nullptr);
    form->chkPRISEL[0]->click();
    form->cmdOK->click();
    EXPECT_TRUE(form->isVisible());
    beeps = ui.beeps;
    form->cmdQUIT->click();
  });
  FormCtrls::ShowPrintForm(platform::ToRef(&owner));
  EXPECT_EQ(beeps, 1);
}

TEST_F(PrintDialog, PrintToPdfGivesTheStandardPageOnOneSheet) {
  Calculate(0);
  EXPECT_EQ(PrintToPdf({1}), 1);
}

TEST_F(PrintDialog, TheStandardPageAsItLooksOnPaper) {
  // The graph as the program draws it.
  printing::InstallPrintGraph();
  Calculate(0);
  Record(0).ResultPeakColor = "255";
  User().UpdateResultStatus(1);
  // Pages laid out with the metrics of the Qt printer.
  platform::QtPageMetrics qtMetrics;
  platform::RecordingCanvas recording(qtMetrics, 11906 - 720, 16838 - 720);
  double scale = 1;  // A4 is narrower than the layout: the page is drawn smaller
  {
    printing::frmprifrm1 page(recording, platform::ToRef(&owner));
    page.Load();
    page.Sheet().Draw(recording);
    scale = page.Sheet().ScaleOn(recording);
  }
  EXPECT_LT(scale, 1);
  QImage sheet(2480, 3508, QImage::Format_RGB32);  // A4 at 300 dpi
  sheet.setDotsPerMeterX(11811);
  sheet.setDotsPerMeterY(11811);
  sheet.fill(Qt::white);
  {
    platform::QtPageCanvas canvas(&sheet);
    platform::Replay(recording.Pages(), canvas);
  }
  testing_support::SaveImage(sheet, "standard_page");
  // The red torque steps lie inside the graph rectangle (3000, 8610, 5385 x
  // 2625 twips), the legend line took their colour, and the mechanism picture
  // is not blank.
  const auto px = [scale](double twips) { return static_cast<int>(twips * scale * 300 / 1440); };
  int red = 0, outside = 0;
  for (int y = 0; y < sheet.height(); ++y)
    for (int x = 0; x < sheet.width(); ++x) {
      const QColor c = sheet.pixelColor(x, y);
      if (c.red() > 200 && c.green() < 80 && c.blue() < 80) {
        const bool in = x >= px(3000) && x <= px(8385) && y >= px(8610) && y <= px(11235);
        const bool legend = x >= px(840) && x <= px(1440) && y >= px(11800) && y <= px(11900);
        if (!legend) ++(in ? red : outside);
      }
    }
  EXPECT_GT(red, 50);
  EXPECT_EQ(outside, 0);
  int coloured = 0;
  for (int y = px(480 + 270); y < px(480 + 270 + 3675); ++y)
    for (int x = px(720 + 5190); x < px(720 + 5190 + 5295); ++x)
      if (sheet.pixelColor(x, y) != QColor(Qt::white)) ++coloured;
  EXPECT_GT(coloured, 1000);
}

TEST_F(PrintDialog, OneJobToPdfHoldsTheStandardPageThePatternPageAndTheReport) {
  Calculate(0);
  Record(0).PosPatternDone = 1;
  EXPECT_GE(PrintToPdf({1, 2, 3}), 4);
  EXPECT_GE(QTNMAIN::gPrintPageNo, 5);
}

TEST_F(PrintDialog, OneJobToPdfHoldsEveryPageWithTheInquirySheetFirst) {
  Calculate(0);
  Record(0).PosPatternDone = 1;
  Record(0).Name1 = "Ms. Lee";
  // Two inquiry pages, the standard page, the pattern page and a report of
  // at least two pages.
  EXPECT_GE(PrintToPdf({0, 1, 2, 3}), 6);
  EXPECT_GE(QTNMAIN::gPrintPageNo, 7);
}

TEST_F(PrintDialog, TheInquirySheetAsItLooksOnPaper) {
  Calculate(0);
  MechRecord& r = Record(0);
  r.FaxNo1 = "+1 555 0100";
  r.Company1 = "Acme, Inc.";
  r.Depamnt1 = "Purchasing";
  r.Name1 = "Ms. Lee";
  r.TelNo2 = "+1 555 0199";
  r.FaxNo2 = "+1 555 0198";
  r.Company2 = "Kalve Systems";
  r.Depamnt2 = "Sizing";
  r.Name2 = "J. Doe";
  r.FaxTitle = "Axis 3 of the press line";
  r.FaxComment = {"Please check the sizing below.", "The pattern is the worst case.", "", "", ""};
  QTNMAIN::gPrintPageNumbers = 1;
  QTNMAIN::gPrintPageNo = 1;
  platform::QtPageMetrics qtMetrics;
  platform::RecordingCanvas first(qtMetrics, 11906 - 720, 16838 - 720);
  {
    printing::frmprifrm2 page(first, platform::ToRef(&owner));
    page.Load();
    page.Sheet().Draw(first);
  }
  platform::RecordingCanvas second(qtMetrics, 11906 - 720, 16838 - 720);
  {
    printing::frmprifrm3 page(second, platform::ToRef(&owner));
    page.Load();
    page.Sheet().Draw(second);
  }
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_GT(Inked(SheetImage(first.Pages().at(0), "inquiry_page_first")), 3000);
  EXPECT_GT(Inked(SheetImage(second.Pages().at(0), "inquiry_page_second")), 1500);
  EXPECT_EQ(QTNMAIN::gPrintPageNo, 3);
  // Every text whole in its label and on the paper, the date with its year.
  const QSizeF printable(11906 - 720, 16838 - 720);
  EXPECT_EQ(testing_support::TextsOutOfPlace(first.Pages(), qtMetrics, printable),
            std::vector<std::string>{});
  EXPECT_EQ(testing_support::TextsOutOfPlace(second.Pages(), qtMetrics, printable),
            std::vector<std::string>{});
}

TEST_F(PrintDialog, TheSheetsAsTheyLookOnPaper) {
  Calculate(0);
  MechRecord& r = Record(0);
  r.PosPatternDone = 1;
  r.PosSpeedColor[0] = "16776960";
  r.PosRunOn[1] = 1;
  QTNMAIN::gPrintPageNumbers = 1;
  QTNMAIN::gPrintPageNo = 2;
  platform::QtPageMetrics qtMetrics;
  platform::RecordingCanvas recording(qtMetrics, 11906 - 720, 16838 - 720);
  {
    printing::frmpriichi page(recording, platform::ToRef(&owner));
    page.Load();
    page.Sheet().Draw(recording);
  }
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_GT(Inked(SheetImage(recording.Pages().at(0), "pattern_page_positioning")), 2000);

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
    printing::frmprispeed page(speed, platform::ToRef(&owner));
    page.Load();
    page.Sheet().Draw(speed);
  }
  EXPECT_GT(Inked(SheetImage(speed.Pages().at(0), "pattern_page_speed")), 2000);
  r.PatternKind = 0;

  platform::RecordingCanvas report(qtMetrics, 11906 - 720, 16838 - 720);
  int16_t pageNo = 3;
  printing::DetailReport(report, "US").DetailPri(pageNo);
  ASSERT_GE(report.Pages().size(), 2u);
  EXPECT_GT(Inked(SheetImage(report.Pages().at(0), "detail_report_first")), 2000);
  EXPECT_GT(Inked(SheetImage(report.Pages().back(), "detail_report_sheet")), 500);
}

// The detailed report on real pages, measured with the Qt printer's metrics:
// LineChk breaks every page before the page is full, so that each page of
// the report starts with its number and a heading, none is blank and no line
// runs past the bottom or the printable width, on A4 and on Letter, in both
// layouts.
TEST_F(PrintDialog, TheDetailedReportBreaksItsPagesByThePaperItPrintsOn) {
  Calculate(0);
  QTNMAIN::gPrintPageNumbers = 1;
  platform::QtPageMetrics qtMetrics;
  const std::vector<std::string> headings = {"  [" + QTNMAIN::GetMsgText(215) + "]",
                                             QTNMAIN::GetMsgText(1371), QTNMAIN::GetMsgText(1294)};
  for (const QPageSize::PageSizeId size : {QPageSize::A4, QPageSize::Letter})
    for (const std::string language : {"US", "JP"}) {
      SCOPED_TRACE(language + (size == QPageSize::A4 ? " on A4" : " on Letter"));
      const QSizeF printable = testing_support::PrintableTwips(size);
      platform::RecordingCanvas report(qtMetrics, printable.width(), printable.height());
      int16_t pageNo = 1;
      printing::DetailReport(report, language).DetailPri(pageNo);
      const auto& pages = report.Pages();
      ASSERT_GE(pages.size(), 3u);
      EXPECT_EQ(pageNo, static_cast<int16_t>(pages.size() + 1));
      for (std::size_t p = 0; p < pages.size(); ++p) {
        const auto texts = testing_support::TopDownTexts(pages[p]);
        ASSERT_GE(texts.size(), 3u) << "page " << p + 1;
        const std::string number = "Page. " + std::to_string(p + 1);
        EXPECT_TRUE(texts[0] == number || texts[1] == number)
            << "page " << p + 1 << ": " << texts[0] << " / " << texts[1];
        EXPECT_TRUE(std::any_of(texts.begin(), texts.begin() + 3,
                                [&](const std::string& t) {
                                  return std::find(headings.begin(), headings.end(), t) !=
                                         headings.end();
                                }))
            << "page " << p + 1 << ": " << texts[0] << " / " << texts[1] << " / " << texts[2];
        EXPECT_GT(testing_support::DarkPixels(testing_support::PaperSheet(pages[p], size)), 0)
            << "page " << p + 1 << " is blank";
      }
      EXPECT_EQ(testing_support::TextsOutOfPlace(pages, qtMetrics, printable),
                std::vector<std::string>{});
    }
}

// The standard page of the inclined axis on A4: every text lies whole in its
// label and on the paper; the mechanism's name is not cut at its comma.
TEST_F(PrintDialog, TheInclinedAxisStandardPageShowsEveryTextWhole) {
  Calculate(7);
  QTNMAIN::gPrintPageNumbers = 1;
  QTNMAIN::gPrintPageNo = 1;
  platform::QtPageMetrics qtMetrics;
  const QSizeF printable = testing_support::PrintableTwips(QPageSize::A4);
  platform::RecordingCanvas recording(qtMetrics, printable.width(), printable.height());
  {
    printing::frmprifrm1 page(recording, platform::ToRef(&owner));
    page.Load();
    page.Sheet().Draw(recording);
  }
  EXPECT_TRUE(ui.boxes.empty());
  const auto texts = testing_support::TopDownTexts(recording.Pages().at(0));
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Rack and pinion or belt, inclined"),
            texts.end());
  EXPECT_EQ(testing_support::TextsOutOfPlace(recording.Pages(), qtMetrics, printable),
            std::vector<std::string>{});
  const QImage sheet = testing_support::PaperSheet(recording.Pages().at(0), QPageSize::A4);
  testing_support::SaveImage(sheet, "standard_page_inclined_axis");
  EXPECT_EQ(testing_support::DarkPixels(sheet, testing_support::kSheetDpi / 4), 0);
}

}  // namespace
