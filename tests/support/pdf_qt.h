#pragma once
// Reading back a PDF file that a test printed.
#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QString>

#include "platform/qt/qt_print_service.h"

namespace testing_support {

// The number of pages of a PDF file, -1 when it cannot be read.
inline int PdfPages(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  const QByteArray pdf = file.readAll();
  return static_cast<int>(
      QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

// A Qt print service whose printer choice is confirmed with the PDF file
// `path`; installed while it lives.
class PdfPrinting {
 public:
  explicit PdfPrinting(const QString& path) : path_(path) {
    service_.SetChooser([this](QPrinter& printer, QWidget*, int32_t) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(path_);
      return platform::PrinterChoice::Confirmed;
    });
    platform::InstallPrintService(&service_);
  }
  ~PdfPrinting() { platform::InstallPrintService(nullptr); }
  PdfPrinting(const PdfPrinting&) = delete;
  PdfPrinting& operator=(const PdfPrinting&) = delete;

 private:
  QString path_;
  platform::QtPrintService service_;
};

}  // namespace testing_support
