// The Qt printer: jobs into PDF files under the printer choice, pages of both
// orientations in one document, and display lists painted on widgets.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <csignal>
#include <memory>
#include <stdexcept>

#include "platform/qt/qt_display_list.h"
#include "platform/qt/qt_print_service.h"
#include "runtime/item_stream.h"
#include "support/temp_dir.h"

namespace {

// The media boxes of a PDF's pages in order, as "width x height" in points.
QStringList MediaBoxes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QString pdf = QString::fromLatin1(file.readAll());
  QStringList boxes;
  static const QRegularExpression box(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
  auto it = box.globalMatch(pdf);
  while (it.hasNext()) {
    const auto m = it.next();
    boxes << QString::number(qRound(m.captured(1).toDouble())) + "x" +
                 QString::number(qRound(m.captured(2).toDouble()));
  }
  return boxes;
}

class PdfPrinter : public ::testing::Test {
 protected:
  void SetUp() override {
    path = QString::fromStdString(dir.Path() + "job.pdf");
    service.SetChooser([this](QPrinter& printer, QWidget*, int32_t flags) {
      lastFlags = flags;
      if (cancel) return platform::PrinterChoice::Cancelled;
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(path);
      printer.setPageSize(QPageSize(QPageSize::A4));
      return platform::PrinterChoice::Confirmed;
    });
    platform::InstallPrintService(&service);
  }
  void TearDown() override { platform::InstallPrintService(nullptr); }

  // Files of the folder other than the finished PDF.
  QStringList Leftovers() const {
    QDir folder(QString::fromStdString(dir.Path()));
    QStringList names = folder.entryList(QDir::Files | QDir::Hidden);
    names.removeAll(QStringLiteral("job.pdf"));
    return names;
  }

  testing_support::TempDir dir;
  platform::QtPrintService service;
  QString path;
  bool cancel = false;
  int32_t lastFlags = -1;
};

TEST_F(PdfPrinter, ACancelledChoiceKeepsThePrinter) {
  cancel = true;
  EXPECT_EQ(platform::Printing().ChoosePrinter(nullptr, 64), platform::PrinterChoice::Cancelled);
  EXPECT_EQ(lastFlags, 64);
  EXPECT_NE(service.PrinterName(), path.toStdString());
}

TEST_F(PdfPrinter, PagesOfBothOrientationsInOneFile) {
  ASSERT_EQ(platform::Printing().ChoosePrinter(nullptr, 64), platform::PrinterChoice::Confirmed);
  EXPECT_EQ(service.PrinterName(), path.toStdString());
  const auto result = platform::Printing().RunJob("two pages", [](platform::PageCanvas& c) {
    c.TextAt(1000, 1000, "portrait");
    c.SetOrientation(platform::PageOrientation::Landscape);
    c.NewPage();
    EXPECT_GT(c.ScaleWidth(), c.ScaleHeight());
    c.TextAt(1000, 1000, "landscape");
    c.Line(0, 0, 5000, 0, 0, {30, true});
    return true;
  });
  EXPECT_EQ(result, platform::JobResult::Printed);
  EXPECT_EQ(MediaBoxes(path), (QStringList{"595x842", "842x595"}));
  EXPECT_TRUE(Leftovers().isEmpty()) << Leftovers().join(",").toStdString();
}

TEST_F(PdfPrinter, AJobThatFailsOnItsSecondPageLeavesNoFileAndTheNextPrintsWhole) {
  ASSERT_EQ(platform::Printing().ChoosePrinter(nullptr, 64), platform::PrinterChoice::Confirmed);
  EXPECT_THROW(platform::Printing().RunJob("failing",
                                           [](platform::PageCanvas& c) -> bool {
                                             c.TextAt(1000, 1000, "page 1");
                                             c.NewPage();
                                             c.TextAt(1000, 1000, "page 2");
                                             throw std::runtime_error("fault on page 2");
                                           }),
               std::runtime_error);
  EXPECT_FALSE(QFile::exists(path));
  EXPECT_TRUE(Leftovers().isEmpty());
  const auto result = platform::Printing().RunJob("whole", [](platform::PageCanvas& c) {
    c.TextAt(1000, 1000, "page 1");
    c.NewPage();
    c.TextAt(1000, 1000, "page 2");
    return true;
  });
  EXPECT_EQ(result, platform::JobResult::Printed);
  EXPECT_EQ(MediaBoxes(path).size(), 2);
  EXPECT_TRUE(Leftovers().isEmpty());
}

// The permission bits of a file; -1 when it does not exist.
int ModeOf(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
}

// A printout written to a PDF file gets the mode every other file of the
// program gets (with a umask of 022 a colleague may read it), and a PDF that
// is printed again keeps the mode its owner gave it.
TEST_F(PdfPrinter, APdfFileGetsTheModeOfEveryFileTheProgramWrites) {
  struct Umask {
    mode_t before = ::umask(022);
    ~Umask() { ::umask(before); }
  } umask022;
  ASSERT_EQ(platform::Printing().ChoosePrinter(nullptr, 64), platform::PrinterChoice::Confirmed);
  const auto print = [] {
    return platform::Printing().RunJob("mode", [](platform::PageCanvas& c) {
      c.TextAt(1000, 1000, "page 1");
      return true;
    });
  };
  EXPECT_EQ(print(), platform::JobResult::Printed);
  const std::string data = dir.Path() + "axis.KDF";
  ASSERT_EQ(rt::ReplaceFileSafely(data, "data\r\n"), 0);
  EXPECT_EQ(ModeOf(path.toStdString()), ModeOf(data));
  EXPECT_EQ(ModeOf(path.toStdString()), 0644);

  ASSERT_EQ(::chmod(path.toStdString().c_str(), 0640), 0);
  EXPECT_EQ(print(), platform::JobResult::Printed);
  EXPECT_EQ(ModeOf(path.toStdString()), 0640);
  EXPECT_EQ(MediaBoxes(path).size(), 1);
  QStringList left = Leftovers();
  left.removeAll(QStringLiteral("axis.KDF"));
  EXPECT_TRUE(left.isEmpty()) << left.join(",").toStdString();
}

TEST_F(PdfPrinter, AFileThatCannotBeWrittenFailsTheJob) {
  path = QString::fromStdString(dir.Path() + "missing/folder/job.pdf");
  ASSERT_EQ(platform::Printing().ChoosePrinter(nullptr, 64), platform::PrinterChoice::Confirmed);
  const auto result = platform::Printing().RunJob("x", [](platform::PageCanvas& c) {
    c.TextAt(0, 0, "x");
    return true;
  });
  EXPECT_EQ(result, platform::JobResult::Failed);
}

// The bytes of a file; empty when it cannot be read.
std::string BytesOf(const QString& path) {
  std::string content;
  rt::ReadWholeFile(path.toStdString(), content);
  return content;
}

// A temporary folder that is full: every file written from now on stops at a
// few hundred bytes, which the PDF writer does not report.
class FullDisk {
 public:
  explicit FullDisk(rlim_t bytes) {
    previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit cut = previous_;
    cut.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &cut);
  }
  ~FullDisk() {
    ::setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousSignal_);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit previous_{};
  void (*previousSignal_)(int) = nullptr;
};

// A printout that cannot be written whole (the temporary folder is full)
// never replaces the PDF file it was to replace: the job fails, names the
// file, and the good file stays byte for byte.
TEST_F(PdfPrinter, APdfCutShortOnAFullDiskNeverReplacesTheFileThere) {
  ASSERT_EQ(platform::Printing().ChoosePrinter(nullptr, 64), platform::PrinterChoice::Confirmed);
  const auto print = [] {
    return platform::Printing().RunJob("report", [](platform::PageCanvas& c) {
      c.TextAt(1000, 1000, "a page with text and a rule");
      c.Line(0, 0, 5000, 0, 0, {30, true});
      return true;
    });
  };
  ASSERT_EQ(print(), platform::JobResult::Printed);
  const std::string good = BytesOf(path);
  ASSERT_GT(good.size(), 2048u);
  ASSERT_TRUE(platform::IsWholePdf(QByteArray::fromStdString(good)));
  EXPECT_TRUE(platform::Printing().FailedFile().empty());

  platform::JobResult result = platform::JobResult::Printed;
  {
    FullDisk full(1024);
    result = print();
  }
  EXPECT_EQ(result, platform::JobResult::Failed);
  EXPECT_EQ(platform::Printing().FailedFile(), path.toStdString());
  const std::string after = BytesOf(path);
  EXPECT_TRUE(after == good) << "the good file was replaced by " << after.size() << " bytes";
  EXPECT_TRUE(Leftovers().isEmpty()) << Leftovers().join(",").toStdString();

  // With room again the same printer writes the file whole.
  EXPECT_EQ(print(), platform::JobResult::Printed);
  EXPECT_TRUE(platform::Printing().FailedFile().empty());
}

// What a print dialog shows of a printer: the choices a user makes there.
std::string ChoicesOf(const QPrinter& p) {
  const QPageLayout layout = p.pageLayout();
  const QMarginsF m = layout.margins(QPageLayout::Millimeter);
  return QStringLiteral(
             "file %1, paper %2, %3, margins %4 %5 %6 %7 mm, %8 copies%9, %10, "
             "duplex %11, %12, %13 dpi%14")
      .arg(p.outputFileName(), layout.pageSize().key(),
           layout.orientation() == QPageLayout::Landscape ? "landscape" : "portrait")
      .arg(m.left())
      .arg(m.top())
      .arg(m.right())
      .arg(m.bottom())
      .arg(p.copyCount())
      .arg(p.collateCopies() ? " collated" : "")
      .arg(p.colorMode() == QPrinter::Color ? "colour" : "greyscale")
      .arg(static_cast<int>(p.duplex()))
      .arg(p.pageOrder() == QPrinter::FirstPageFirst ? "first page first" : "last page first")
      .arg(p.resolution())
      .arg(p.fullPage() ? ", full page" : "")
      .toStdString();
}

// Fault mended: a PDF writer that once met a write that failed writes
// nothing from then on, and the program kept one printer for the whole run:
// after a printout cut short by a full disk, every later printout failed
// too, blaming a full disk, until the program was restarted. With room again
// the next printout is whole, to the same file or another, and the print
// dialog shows the choices the user made.
TEST_F(PdfPrinter, APrintoutAfterOneCutShortOnAFullDiskIsWholeWithTheUsersChoices) {
  int choices = 0;
  QString next = path;  // the file the user chooses in the dialog
  std::vector<std::string> shown;
  service.SetChooser([&](QPrinter& printer, QWidget*, int32_t) {
    if (choices++ == 0) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape,
                                        QMarginsF(12, 8, 6, 4), QPageLayout::Millimeter));
      printer.setCopyCount(3);
      printer.setCollateCopies(false);
      printer.setColorMode(QPrinter::GrayScale);
      printer.setDuplex(QPrinter::DuplexLongSide);
      printer.setPageOrder(QPrinter::LastPageFirst);
    } else {
      shown.push_back(ChoicesOf(printer));
    }
    printer.setOutputFileName(next);
    return platform::PrinterChoice::Confirmed;
  });
  // Pages enough that the writer meets the full disk while it paints, not
  // only when it closes the file.
  const auto print = [] {
    return platform::Printing().RunJob(
        "report",
        [](platform::PageCanvas& c) {
          for (int page = 0; page < 6; ++page) {
            if (page > 0) c.NewPage();
            for (int line = 0; line < 30; ++line)
              c.TextAt(500, 300 + line * 250,
                       "page " + std::to_string(page) + ", line " + std::to_string(line) +
                           ": the quick brown fox jumps over the lazy dog 0123456789");
          }
          return true;
        },
        platform::PageOrientation::Landscape);
  };
  const QString other = QString::fromStdString(dir.Path() + "other.pdf");
  const std::string a5Landscape = "595x420";
  std::string chosen;
  for (const QString& target : {path, other}) {
    SCOPED_TRACE(target.toStdString());
    next = target;
    ASSERT_EQ(platform::Printing().ChoosePrinter(nullptr, 0), platform::PrinterChoice::Confirmed);
    if (chosen.empty()) chosen = ChoicesOf(service.Device());
    platform::JobResult result = platform::JobResult::Printed;
    {
      FullDisk full(1024);
      result = print();
    }
    ASSERT_EQ(result, platform::JobResult::Failed);
    EXPECT_EQ(platform::Printing().FailedFile(), target.toStdString());
    EXPECT_FALSE(QFile::exists(target));

    ASSERT_EQ(platform::Printing().ChoosePrinter(nullptr, 0), platform::PrinterChoice::Confirmed);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), chosen);
    EXPECT_EQ(print(), platform::JobResult::Printed);
    EXPECT_TRUE(platform::Printing().FailedFile().empty());
    EXPECT_TRUE(platform::IsWholePdf(QByteArray::fromStdString(BytesOf(target))));
    EXPECT_EQ(MediaBoxes(target).join(' ').toStdString(),
              QStringList(6, QString::fromStdString(a5Landscape)).join(' ').toStdString());
    if (target == path)
      chosen.replace(chosen.find(path.toStdString()), path.size(), other.toStdString());
  }
  EXPECT_EQ(ChoicesOf(service.Device()), chosen);
  EXPECT_EQ(Leftovers(), QStringList{QStringLiteral("other.pdf")});
}

// The same when the scratch folder takes no file at all.
TEST_F(PdfPrinter, AScratchFolderThatTakesNoFileFailsTheJobAndKeepsTheFile) {
  ASSERT_EQ(platform::Printing().ChoosePrinter(nullptr, 64), platform::PrinterChoice::Confirmed);
  const auto print = [] {
    return platform::Printing().RunJob("x", [](platform::PageCanvas& c) {
      c.TextAt(0, 0, "x");
      return true;
    });
  };
  ASSERT_EQ(print(), platform::JobResult::Printed);
  const std::string good = BytesOf(path);
  service.SetScratchFolder(QString::fromStdString(dir.Path() + "no/such/folder"));
  EXPECT_EQ(print(), platform::JobResult::Failed);
  EXPECT_EQ(platform::Printing().FailedFile(), path.toStdString());
  EXPECT_TRUE(BytesOf(path) == good) << "the good file was replaced";
}

// A PDF file in a folder that takes no file fails the job and says why: the
// folder, not a full disk. The file there stays.
TEST_F(PdfPrinter, AFolderThatTakesNoFileIsTheCauseOfTheFailure) {
  const std::string folder = dir.Path() + "locked";
  path = QString::fromStdString(folder + "/job.pdf");
  dir.Write("locked/job.pdf", "%PDF-1.4 kept\n%%EOF\n");
  ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
  ASSERT_EQ(platform::Printing().ChoosePrinter(nullptr, 64), platform::PrinterChoice::Confirmed);
  const auto result = platform::Printing().RunJob("x", [](platform::PageCanvas& c) {
    c.TextAt(0, 0, "x");
    return true;
  });
  ::chmod(folder.c_str(), 0755);
  EXPECT_EQ(result, platform::JobResult::Failed);
  EXPECT_EQ(platform::Printing().FailedFile(), path.toStdString());
  EXPECT_EQ(platform::Printing().FailedCause(), rt::kFolderNotWritable);
  EXPECT_EQ(BytesOf(path), "%PDF-1.4 kept\n%%EOF\n");
  // A document cut short names no cause of the file's place.
  {
    FullDisk full(1024);
    path = QString::fromStdString(dir.Path() + "job.pdf");
    ASSERT_EQ(platform::Printing().ChoosePrinter(nullptr, 64), platform::PrinterChoice::Confirmed);
    platform::Printing().RunJob("y", [](platform::PageCanvas& c) {
      c.TextAt(1000, 1000, "a page with text and a rule");
      return true;
    });
  }
  EXPECT_EQ(platform::Printing().FailedFile(), path.toStdString());
  EXPECT_EQ(platform::Printing().FailedCause(), 0);
}

// A PDF name the system refuses for its length is the cause of the failure
// (not a read-only file or a missing folder), found before anything is
// painted; the longest name the folder takes prints.
TEST_F(PdfPrinter, ANameTooLongForTheSystemIsTheCauseOfTheFailure) {
  const std::string scratch = dir.Path() + "scratch/";
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(scratch)));
  service.SetScratchFolder(QString::fromStdString(scratch));
  std::string deep = dir.Path();
  while (deep.size() < 4100) deep += "folder/";
  const struct {
    const char* what;
    std::string pdf;
    int cause;  // 0: printed
  } cases[] = {
      {"a name longer than its folder takes", dir.Path() + std::string(300, 'n') + ".pdf",
       platform::kNameTooLong},
      {"a path longer than the system takes", deep + "job.pdf", platform::kNameTooLong},
      {"a folder that is not there", dir.Path() + "missing/job.pdf", -6},
      {"the longest name", dir.Path() + std::string(251, 'n') + ".pdf", 0},
  };
  for (const auto& c : cases) {
    path = QString::fromStdString(c.pdf);
    ASSERT_EQ(platform::Printing().ChoosePrinter(nullptr, 64), platform::PrinterChoice::Confirmed);
    const auto result = platform::Printing().RunJob("x", [](platform::PageCanvas& p) {
      p.TextAt(1000, 1000, "x");
      return true;
    });
    EXPECT_EQ(result, c.cause == 0 ? platform::JobResult::Printed : platform::JobResult::Failed)
        << c.what;
    EXPECT_EQ(platform::Printing().FailedFile(), c.cause == 0 ? std::string() : c.pdf) << c.what;
    EXPECT_EQ(platform::Printing().FailedCause(), c.cause) << c.what;
    EXPECT_EQ(QFile::exists(path), c.cause == 0) << c.what;
    EXPECT_TRUE(QDir(QString::fromStdString(scratch))
                    .entryList(QDir::Files | QDir::Hidden | QDir::System)
                    .isEmpty())
        << c.what;
  }
}

// A read-only folder, whoever the user is (the superuser included), while
// the object lives: its mode has no write permission, which the program
// keeps to as a save does.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(std::string folder) : folder_(std::move(folder)) {
    QDir().mkpath(QString::fromStdString(folder_));
    ::chmod(folder_.c_str(), 0555);
  }
  ~ReadOnlyFolder() { ::chmod(folder_.c_str(), 0755); }
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

 private:
  std::string folder_;
};

// Fault mended: a PDF printout whose temporary folder takes no file was
// reported as a full disk or temporary folder. That folder is named as the
// cause, as a read-only folder of the file is; the file there stays.
TEST_F(PdfPrinter, AReadOnlyFolderIsNamedAsTheCauseWhicheverFolderItIs) {
  const std::string kept = "%PDF-1.4 kept\n%%EOF\n";
  const std::string tmp = dir.Path() + "tmp";
  const std::string gone = dir.Path() + "gone";
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(tmp)));
  const struct {
    const char* what;
    std::string scratch;  // the temporary folder
    std::string locked;   // the folder made read-only, if any
    std::string pdf;
    int cause;
    std::string failedFolder;
  } cases[] = {
      {"a read-only folder of the file", tmp, dir.Path() + "locked", dir.Path() + "locked/job.pdf",
       rt::kFolderNotWritable, ""},
      {"a read-only temporary folder", tmp, tmp, dir.Path() + "out/job.pdf",
       platform::kScratchFolderNotWritable, tmp},
      {"a temporary folder that is not there", gone, "", dir.Path() + "out/job.pdf",
       platform::kScratchFolderNotWritable, gone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    dir.Write(c.pdf.substr(dir.Path().size()), kept);
    service.SetScratchFolder(QString::fromStdString(c.scratch));
    path = QString::fromStdString(c.pdf);
    ASSERT_EQ(platform::Printing().ChoosePrinter(nullptr, 64), platform::PrinterChoice::Confirmed);
    platform::JobResult result = platform::JobResult::Printed;
    {
      std::unique_ptr<ReadOnlyFolder> locked;
      if (!c.locked.empty()) locked = std::make_unique<ReadOnlyFolder>(c.locked);
      result = platform::Printing().RunJob("x", [](platform::PageCanvas& p) {
        p.TextAt(1000, 1000, "x");
        return true;
      });
    }
    EXPECT_EQ(result, platform::JobResult::Failed);
    EXPECT_EQ(platform::Printing().FailedFile(), c.pdf);
    EXPECT_EQ(platform::Printing().FailedCause(), c.cause);
    EXPECT_EQ(platform::Printing().FailedFolder(), c.failedFolder);
    EXPECT_EQ(BytesOf(path), kept);
  }
  // The next job that prints names no folder.
  service.SetScratchFolder(QString::fromStdString(tmp));
  path = QString::fromStdString(dir.Path() + "job.pdf");
  ASSERT_EQ(platform::Printing().ChoosePrinter(nullptr, 64), platform::PrinterChoice::Confirmed);
  EXPECT_EQ(platform::Printing().RunJob("y",
                                        [](platform::PageCanvas& p) {
                                          p.TextAt(1000, 1000, "y");
                                          return true;
                                        }),
            platform::JobResult::Printed);
  EXPECT_TRUE(platform::Printing().FailedFolder().empty());
}

// Fault mended: with TMPDIR naming a folder that is not there, Qt gives no
// temporary folder, and the printout was painted in the file system's root:
// as the superuser the PDF was written without a word, as another user the
// message named an empty folder. The missing folder is named as the cause,
// and nothing is written outside the temporary and the target folders.
TEST_F(PdfPrinter, ATemporaryFolderThatIsNotThereIsNamedAndNothingIsWrittenElsewhere) {
  const QByteArray before = qgetenv("TMPDIR");
  const bool had = qEnvironmentVariableIsSet("TMPDIR");
  const std::string missing = dir.Path() + "no-such-tmp";
  struct Case {
    const char* what;
    std::string tmpdir;
    std::string named;
  };
  const Case cases[] = {
      {"a folder that is not there", missing, missing},
      {"the same with a slash at its end", missing + "/", missing},
  };
  const QDir root(QStringLiteral("/"));
  const QDir::Filters all = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    qputenv("TMPDIR", QByteArray::fromStdString(c.tmpdir));
    ASSERT_TRUE(QDir::tempPath().isEmpty());
    service.SetScratchFolder(QString());
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(dir.Path() + "out")));
    path = QString::fromStdString(dir.Path() + "out/job.pdf");
    const QStringList rootBefore = root.entryList(all);
    ASSERT_EQ(platform::Printing().ChoosePrinter(nullptr, 64), platform::PrinterChoice::Confirmed);
    const platform::JobResult result =
        platform::Printing().RunJob("x", [](platform::PageCanvas& p) {
          p.TextAt(1000, 1000, "x");
          return true;
        });
    EXPECT_EQ(result, platform::JobResult::Failed);
    EXPECT_EQ(platform::Printing().FailedFile(), path.toStdString());
    EXPECT_EQ(platform::Printing().FailedCause(), platform::kScratchFolderNotWritable);
    EXPECT_EQ(platform::Printing().FailedFolder(), c.named);
    EXPECT_EQ(root.entryList(all), rootBefore);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(missing)));
    EXPECT_TRUE(QDir(QString::fromStdString(dir.Path() + "out")).entryList(all).isEmpty());
  }
  if (had)
    qputenv("TMPDIR", before);
  else
    qunsetenv("TMPDIR");
}

// Sets a file's time of last writing an hour back.
void LastWrittenAnHourAgo(const std::string& path) {
  struct timespec times[2];
  times[0].tv_sec = times[1].tv_sec = ::time(nullptr) - 3600;
  times[0].tv_nsec = times[1].tv_nsec = 0;
  ::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW);
}

// A printout killed while it paints its PDF (here by the limit of a file's
// size) leaves its scratch file in the temporary folder; once it has been
// quiet a while, the next PDF printout clears it, as a save clears what
// killed saves left, and leaves nothing of its own.
TEST_F(PdfPrinter, TheScratchFileOfAPrintoutKilledWhileItPaintedIsCleared) {
  const QString scratch = QString::fromStdString(dir.Path() + "scratch");
  ASSERT_TRUE(QDir().mkpath(scratch));
  service.SetScratchFolder(scratch);
  ASSERT_EQ(platform::Printing().ChoosePrinter(nullptr, 64), platform::PrinterChoice::Confirmed);
  const auto print = [] {
    return platform::Printing().RunJob("report", [](platform::PageCanvas& c) {
      c.TextAt(1000, 1000, "a page with text and a rule");
      c.Line(0, 0, 5000, 0, 0, {30, true});
      return true;
    });
  };
  const pid_t child = ::fork();
  if (child == 0) {
    // The file grows past 1 KB: the system ends the program there.
    ::alarm(30);
    std::signal(SIGXFSZ, SIG_DFL);
    rlimit none{0, 0};
    ::setrlimit(RLIMIT_CORE, &none);
    rlimit cut{};
    ::getrlimit(RLIMIT_FSIZE, &cut);
    cut.rlim_cur = 1024;
    ::setrlimit(RLIMIT_FSIZE, &cut);
    print();
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
  const QStringList left = QDir(scratch).entryList(QDir::Files | QDir::Hidden | QDir::System);
  ASSERT_EQ(left.size(), 1) << left.join(",").toStdString();
  // The scratch file names the program that painted it.
  const QString owner = QStringLiteral(".%1-").arg(static_cast<qlonglong>(child), 0, 16);
  EXPECT_TRUE(left[0].startsWith(owner)) << left[0].toStdString();
  EXPECT_FALSE(QFile::exists(path));

  LastWrittenAnHourAgo((scratch + "/" + left[0]).toStdString());
  EXPECT_EQ(print(), platform::JobResult::Printed);
  EXPECT_TRUE(platform::IsWholePdf(QByteArray::fromStdString(BytesOf(path))));
  EXPECT_TRUE(QDir(scratch).entryList(QDir::Files | QDir::Hidden | QDir::System).isEmpty())
      << QDir(scratch).entryList(QDir::Files | QDir::Hidden).join(",").toStdString();
}

TEST(PdfDocument, OnlyADocumentWrittenToItsEndIsWhole) {
  EXPECT_TRUE(platform::IsWholePdf("%PDF-1.4\n1 0 obj\nendobj\nstartxref\n9\n%%EOF\n"));
  EXPECT_TRUE(platform::IsWholePdf("%PDF-1.7\nstartxref\n9\n%%EOF"));
  EXPECT_FALSE(platform::IsWholePdf(""));
  EXPECT_FALSE(platform::IsWholePdf("%PDF-1.4\n1 0 obj\n<< /Type /Page"));
  EXPECT_FALSE(platform::IsWholePdf("%PDF-1.4\n%%EOF\n"));
  EXPECT_FALSE(platform::IsWholePdf("PK\x03\x04 startxref %%EOF"));
}

TEST(DisplayListOnScreen, LinesAreStretchedOntoTheTargetAndClipped) {
  QImage image(200, 100, QImage::Format_RGB32);
  image.fill(Qt::white);
  gfx::DisplayList list(5, 4);
  list.Line(0, 2, 5, 2, rt::RGB(255, 0, 0), gfx::LineStyle::Solid, 2);  // zero line
  list.Line(2.5, 0, 2.5, 8, 0);                                         // runs past the bottom
  {
    QPainter painter(&image);
    platform::PaintDisplayList(painter, list, QRectF(50, 20, 100, 40));
  }
  EXPECT_EQ(image.pixelColor(100, 40), QColor(Qt::black));  // the crossing: black drawn last
  EXPECT_EQ(image.pixelColor(60, 40), QColor(Qt::red));     // the red line at y = 20 + 40 / 2
  EXPECT_EQ(image.pixelColor(40, 40), QColor(Qt::white));   // left of the target
  EXPECT_EQ(image.pixelColor(100, 70), QColor(Qt::white));  // below the target: clipped
  EXPECT_EQ(image.pixelColor(100, 30), QColor(Qt::black));  // the vertical line inside
}

}  // namespace
