#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <cmath>

#include "app/prj_manager.h"
#include "platform/qt/qt_page_canvas.h"
#include "support/fake_settings.h"
#include "support/temp_dir.h"

namespace {

// The page contents of a PDF that Qt wrote: its streams unpacked.
QByteArray PageContents(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray pdf = file.readAll();
  QByteArray all;
  qsizetype pos = 0;
  while ((pos = pdf.indexOf("stream\n", pos)) >= 0) {
    const qsizetype start = pos + 7;
    const qsizetype end = pdf.indexOf("endstream", start);
    if (end < 0) break;
    // qUncompress wants the expected size in front of the zlib data.
    QByteArray sized("\x00\x10\x00\x00", 4);
    sized += pdf.mid(start, end - start);
    const QByteArray unpacked = qUncompress(sized);
    all += unpacked.isEmpty() ? pdf.mid(start, end - start) : unpacked;
    pos = end;
  }
  return all;
}

TEST(PrintedPage, TextInARectangleKeepsItsMarginInThePdf) {
  testing_support::FakeSettings settings;
  testing_support::TempDir dir;
  CPrjManager manager;
  const QString path = QString::fromStdString(dir.Path() + "page.pdf");
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  const std::string text = "Rated torque of axis 2";
  double width = 0;
  {
    platform::QtPageCanvas page(&printer);
    ASSERT_TRUE(page.IsActive());
    platform::InstallPrinter(&page);
    manager.SetPrinterFont(false);
    width = page.TextWidth(text);
    // The case of a text 2000 twips wide in a rectangle 10 000 wide.
    ASSERT_NEAR(std::lround(width), 2000, 49);
    manager.PrtDrawTextRect(1440, 1440, 11440, 2440, text, 8);
    page.EndDoc();
    platform::InstallPrinter(nullptr);
  }
  // Qt writes the page in the painter's units, here twips: the first glyph
  // of the text is placed with "x y Td".
  const QByteArray contents = PageContents(path);
  const QRegularExpression td(QStringLiteral("(-?[0-9.]+) (-?[0-9.]+) Td"));
  const QRegularExpressionMatch first = td.match(QString::fromLatin1(contents));
  ASSERT_TRUE(first.hasMatch()) << contents.left(400).constData();
  const double x = first.captured(1).toDouble();
  const double baseline = -first.captured(2).toDouble();
  EXPECT_EQ(std::lround(x), 11440 - std::lround(width) - 80);
  // The right edge of the text lies 80 twips inside the rectangle.
  EXPECT_NEAR(11440 - (x + width), 80, 0.5);
  // Bottom-aligned: the baseline is inside the rectangle's lower part.
  EXPECT_GT(baseline, 2440 - 220);
  EXPECT_LT(baseline, 2440);
}

TEST(PrintedPage, MeasuresInTwipsWhateverTheDevice) {
  QImage low(800, 600, QImage::Format_RGB32), high(1600, 1200, QImage::Format_RGB32);
  low.setDotsPerMeterX(3780);  // 96 dpi
  low.setDotsPerMeterY(3780);
  high.setDotsPerMeterX(7560);
  high.setDotsPerMeterY(7560);
  platform::QtPageCanvas a(&low), b(&high);
  a.SetFont("", 9);
  b.SetFont("", 9);
  EXPECT_DOUBLE_EQ(a.TextWidth("Load inertia"), b.TextWidth("Load inertia"));
  EXPECT_NEAR(a.ScaleWidth(), 800 * 15, 15);
  EXPECT_NEAR(b.ScaleWidth(), 800 * 15, 15);
  // Two lines are twice as high as one.
  EXPECT_DOUBLE_EQ(a.TextHeight("A\r\nB"), 2 * a.TextHeight("A"));
}

}  // namespace
