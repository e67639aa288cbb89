#pragma once
// A page canvas that keeps every call for a test to read back, with text
// metrics a test can predict, and a print service that answers the printer
// choice from a script and keeps the jobs it printed.
#include <deque>
#include <string>
#include <vector>

#include "platform/page_recording.h"
#include "platform/print_service.h"

namespace testing_support {

// Fixed text sizes: `charWidth` twips a character (0: half the font size, as
// PlainMetrics) and `lineHeight` twips a line (0: 1.2 times the font size).
class FixedMetrics final : public platform::PageMetrics {
 public:
  double charWidth = 0;
  double lineHeight = 0;
  double TextWidth(const platform::PageFont& font, const std::string& text) override;
  double TextHeight(const platform::PageFont& font, const std::string& text) override;
  bool CanReadPicture(const std::string& path) override;
};

// Size of the printable part of an A4 page with quarter-inch margins.
inline constexpr double kPageWidth = 11906 - 720;
inline constexpr double kPageHeight = 16838 - 720;
// The same of a Letter page, where the print dialog's page layouts fit 1:1.
inline constexpr double kLetterWidth = 12240 - 720;
inline constexpr double kLetterHeight = 15840 - 720;

// A recorded text, line, box or picture with its place on the page: the
// coordinates as drawn plus the offset of the area it was drawn in.
struct PlacedText {
  double x, y;
  std::string text;
  platform::PageFont font;
  platform::PageRect clip;
};

class RecordingCanvas : public platform::RecordingCanvas {
 public:
  explicit RecordingCanvas(double width = kPageWidth, double height = kPageHeight)
      : platform::RecordingCanvas(metrics, width, height) {}

  FixedMetrics metrics;
};

// Reading a recording back. Page numbers count from 0.
std::vector<PlacedText> TextsOf(const platform::RecordedPage& page);
std::vector<platform::rec::Line> LinesOf(const platform::RecordedPage& page);
std::vector<platform::rec::Box> BoxesOf(const platform::RecordedPage& page);
std::vector<platform::rec::Picture> PicturesOf(const platform::RecordedPage& page);
// The first text that equals `text`; nullptr when none does.
const PlacedText* FindText(const std::vector<PlacedText>& texts, const std::string& text);
// Every text of the page joined by line feeds, for messages of failed checks.
std::string Dump(const platform::RecordedPage& page);

class FakePrintService final : public platform::PrintService {
 public:
  FakePrintService() { platform::InstallPrintService(this); }
  ~FakePrintService() override { platform::InstallPrintService(nullptr); }
  FakePrintService(const FakePrintService&) = delete;
  FakePrintService& operator=(const FakePrintService&) = delete;

  // The answers of the next printer choices; an unscripted choice confirms.
  std::deque<platform::PrinterChoice> answers;
  struct Choice {
    platform::WindowRef owner;
    int32_t flags;
  };
  std::vector<Choice> choices;
  // When set, the printer refuses the next finished job; with a file named,
  // as a PDF file that could not be written, for the cause given (a result
  // of rt::ReplaceFileSafely, 0 a document cut short; with the temporary
  // folder that took no file for platform::kScratchFolderNotWritable).
  bool failOutput = false;
  std::string failFile;
  int failCause = 0;
  std::string failFolder;
  struct Job {
    std::string title;
    std::vector<platform::RecordedPage> pages;
  };
  std::vector<Job> jobs;
  FixedMetrics metrics;
  // The printable size of a portrait page.
  double pageWidth = kPageWidth;
  double pageHeight = kPageHeight;

  platform::PrinterChoice ChoosePrinter(platform::WindowRef owner, int32_t flags) override;
  std::string PrinterName() const override { return "Recording printer"; }

 protected:
  platform::PageMetrics& Metrics() override { return metrics; }
  void PageSize(double& width, double& height) override {
    width = pageWidth;
    height = pageHeight;
  }
  bool Output(const std::string& title, const std::vector<platform::RecordedPage>& pages) override;
};

}  // namespace testing_support
