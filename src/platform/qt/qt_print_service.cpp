#include "platform/qt/qt_print_service.h"

#include <sys/stat.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinterInfo>
#include <cerrno>

#include "platform/qt/qt_user_interface.h"
#include "runtime/files.h"
#include "runtime/item_stream.h"

namespace platform {
namespace {

QPageLayout::Orientation ToQt(PageOrientation o) {
  return o == PageOrientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// False for a folder that is missing or has no write permission in its mode.
bool FolderTakesFiles(const std::string& folder) {
  struct stat st {};
  return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
         (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

// Why the temporary folder took no scratch file, by the system's error: as a
// save names it, a full disk is one and a folder that refuses files is one.
int ScratchFolderCause(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
      return rt::kDiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
    case ENOENT:
    case ENOTDIR:
      return kScratchFolderNotWritable;
    default:
      return -7;
  }
}

// The system's temporary folder, as the user named it. Qt gives an empty
// path for a TMPDIR that names no folder, which as a folder name is the
// file system's root: the named folder is what is missing, and the cause a
// printout that cannot be painted names.
QString SystemTemporaryFolder() {
  const QString temp = QDir::tempPath();
  if (!temp.isEmpty()) return temp;
  const QString named = qEnvironmentVariable("TMPDIR");
  return QDir::cleanPath(named.isEmpty() ? QStringLiteral("/tmp") : named);
}

// The desktop print system's job options (pages per sheet, page set, banner
// pages, priority, the printer's own options): its print dialog keeps them
// on the printer's engine under this key, outside the printer's own
// settings. A printer without that system has no such property.
constexpr auto kPrintSystemJobOptions = static_cast<QPrintEngine::PrintEnginePropertyKey>(0xfe00);

// A printer that has painted nothing, with every choice of `chosen`: the
// printer or PDF file, paper, orientation, margins, copies, colour and the
// rest of what the print dialog sets.
std::unique_ptr<QPrinter> PrinterLike(const QPrinter& chosen) {
  std::unique_ptr<QPrinter> printer;
  // The printer or the PDF writer first: naming a printer, or a file of its
  // own type, changes the printer's kind, and every setting after it stays.
  if (chosen.outputFormat() == QPrinter::NativeFormat) {
    printer = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(chosen.printerName()),
                                         QPrinter::HighResolution);
  } else {
    printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
  }
  // An empty name would turn a PDF writer into the desktop's printer.
  if (!chosen.outputFileName().isEmpty()) printer->setOutputFileName(chosen.outputFileName());
  printer->setPrinterSelectionOption(chosen.printerSelectionOption());
  printer->setResolution(chosen.resolution());
  printer->setCopyCount(chosen.copyCount());
  printer->setCollateCopies(chosen.collateCopies());
  printer->setColorMode(chosen.colorMode());
  printer->setDuplex(chosen.duplex());
  printer->setPageOrder(chosen.pageOrder());
  printer->setPaperSource(chosen.paperSource());
  printer->setPrintRange(chosen.printRange());
  printer->setFromTo(chosen.fromPage(), chosen.toPage());
  printer->setDocName(chosen.docName());
  printer->setCreator(chosen.creator());
  printer->setFontEmbeddingEnabled(chosen.fontEmbeddingEnabled());
  printer->setPdfVersion(chosen.pdfVersion());
  printer->setFullPage(chosen.fullPage());
  // Paper, orientation and margins last: the full-page mode above is part
  // of the layout.
  printer->setPageLayout(chosen.pageLayout());
  const QVariant jobOptions = chosen.printEngine()->property(kPrintSystemJobOptions);
  if (jobOptions.isValid()) printer->printEngine()->setProperty(kPrintSystemJobOptions, jobOptions);
  return printer;
}

}  // namespace

PrinterChoice ShowPrintDialog(QPrinter& printer, QWidget* owner, int32_t flags) {
  QPrintDialog dialog(&printer, owner);
  // The set-up form chooses printer, paper and copies; the pages to print are
  // the program's own choice.
  QAbstractPrintDialog::PrintDialogOptions options =
      QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize;
  if ((flags & kPrintSetupFlag) == 0) options |= QAbstractPrintDialog::PrintCollateCopies;
  dialog.setOptions(options);
  OwnerCentring centring(owner);
  return dialog.exec() == QDialog::Accepted ? PrinterChoice::Confirmed : PrinterChoice::Cancelled;
}

QtPrintService::QtPrintService() = default;

QtPrintService::~QtPrintService() = default;

QPrinter& QtPrintService::Device() const {
  if (!printer_) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // The margins most printers can print within; the page layouts of the
    // program leave their own margins inside them.
    printer_->setPageMargins(QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
  }
  return *printer_;
}

PrinterChoice QtPrintService::ChoosePrinter(WindowRef owner, int32_t flags) {
  QWidget* widget = ToWidget(owner);
  return chooser_ ? chooser_(Device(), widget, flags) : ShowPrintDialog(Device(), widget, flags);
}

std::string QtPrintService::PrinterName() const {
  const QPrinter& printer = Device();
  if (printer.outputFormat() == QPrinter::PdfFormat) return printer.outputFileName().toStdString();
  return printer.printerName().toStdString();
}

void QtPrintService::PageSize(double& width, double& height) {
  QPageLayout layout = Device().pageLayout();
  layout.setOrientation(QPageLayout::Portrait);
  const QRectF paint = layout.paintRect(QPageLayout::Point);
  width = paint.width() * 20;
  height = paint.height() * 20;
}

bool QtPrintService::Output(const std::string& title, const std::vector<RecordedPage>& pages) {
  if (pages.empty()) return true;
  const QPrinter& printer = Device();
  const bool done =
      printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()
          ? PaintToFile(title, pages)
          : Paint(title, pages);
  // A printer whose document once met a write that failed (a full disk or
  // temporary folder) writes nothing from then on, and says nothing of it;
  // the desktop's print system is painted through a temporary file the
  // same way, and what became of that file cannot be seen from here. The
  // next printout paints on a printer that has painted nothing, with every
  // choice of this one, so that the print dialog shows them as before.
  printer_ = PrinterLike(printer);
  return done;
}

bool QtPrintService::Paint(const std::string& title, const std::vector<RecordedPage>& pages) {
  QPrinter& printer = Device();
  printer.setDocName(ToQ(title));
  printer.setPageOrientation(ToQt(pages.front().orientation));
  QtPageCanvas canvas(&printer);
  if (!canvas.IsActive()) return false;
  Replay(pages, canvas);
  return printer.printerState() != QPrinter::Error;
}

bool QtPrintService::PaintToFile(const std::string& title, const std::vector<RecordedPage>& pages) {
  QPrinter& printer = Device();
  const QString target = printer.outputFileName();
  const std::string targetPath = target.toStdString();
  // A name the system cannot take is said to be one before anything is
  // painted: no folder or disk is at fault.
  if (rt::NameTooLong(targetPath)) {
    SetFailedFile(targetPath, kNameTooLong);
    return false;
  }
  // The printer paints a scratch file; the finished document then takes the
  // target's place the one way every file of the program is written, so it
  // gets the same mode as the program's other files (and keeps the mode of a
  // file it replaces) and a failure leaves the old file as it was.
  const std::string scratchFolder =
      (scratchFolder_.isEmpty() ? SystemTemporaryFolder() : scratchFolder_).toStdString();
  const std::string folder = rt::WithTrailingSlash(scratchFolder);
  // The scratch files of printouts stopped while they painted (the program
  // killed) go first, as a save clears those of saves stopped part-way.
  rt::RemoveDeadScratchFiles(folder);
  // The temporary folder must take the file whoever the user is, as a save's
  // folder must (the superuser would pass by a folder made read-only).
  if (!FolderTakesFiles(folder)) {
    SetFailedFile(targetPath, kScratchFolderNotWritable, scratchFolder);
    return false;
  }
  // Only this user reads the printout while it is painted.
  rt::ScratchFile scratch(folder, 0600);
  if (!scratch.IsOpen()) {
    const int cause = ScratchFolderCause(scratch.Error());
    SetFailedFile(targetPath, cause,
                  cause == kScratchFolderNotWritable ? scratchFolder : std::string());
    return false;
  }
  const QString painting = QString::fromStdString(scratch.Path());
  printer.setOutputFileName(painting);
  const bool painted = Paint(title, pages);
  printer.setOutputFileName(target);
  // 0 while the document has not come out whole; then what the file's place
  // said to it.
  int cause = 0;
  bool done = false;
  QFile document(painting);
  if (painted && document.open(QIODevice::ReadOnly)) {
    const QByteArray content = document.readAll();
    // The PDF writer does not report a write that failed (a full disk or
    // temporary folder): only a document that is whole replaces the file.
    if (document.error() == QFileDevice::NoError && IsWholePdf(content)) {
      cause = rt::ReplaceFileSafely(targetPath, content.toStdString());
      done = cause == 0;
    }
  }
  if (!done) SetFailedFile(targetPath, cause);
  return done;
}

bool IsWholePdf(const QByteArray& content) {
  if (!content.startsWith("%PDF-")) return false;
  // A document ends with its cross-reference pointer and the end mark; blank
  // lines may follow.
  const QByteArray end = content.right(1024).trimmed();
  return end.endsWith("%%EOF") && end.contains("startxref");
}

}  // namespace platform
