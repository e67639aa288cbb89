#pragma once
// The detailed report: fixed-pitch text lines straight onto the page. A first
// section lists every input, result and option item of the current record
// with its value and unit, then notes; a second section, with its own line
// count and continuation headings, carries the calculation sheet and then the
// run's messages or the judgement warnings.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/page_canvas.h"

namespace printing {

// The layout of one language setting: "JP", or any other.
struct ReportLayout {
  int singleRule = 164;  // characters "-"
  int doubleRule = 95;   // characters "="
  double rulePoints = 8;
  double bodyPoints = 7;
  int32_t meaningX = 1850;
  int32_t thirdHeadingX = 6700;
  int32_t unitX = 7450;
  int16_t maxBytes = 164;  // most bytes of a piece of a wrapped text without blanks
};
ReportLayout ReportLayoutFor(const std::string& language);

// The judgement warnings as the report prints them ("prt" mode): each prints
// its block at x 900 on the printer (platform::Printer(), which is the
// report's canvas while the report prints) when its flag is set. Unset
// entries print nothing.
struct ReportWarnings {
  std::function<void(const std::string&mode)> inertia, torqueRatio, load, current, power, over100;
};
void InstallReportWarnings(ReportWarnings warnings);
// The program's own: the result display's judgement warnings. The session
// installs them at start-up (and ResetSession again).
ReportWarnings JudgementReportWarnings();

class DetailReport {
 public:
  // The layout follows the language setting of the program, or `language`.
  explicit DetailReport(platform::PageCanvas& canvas);
  DetailReport(platform::PageCanvas& canvas, std::string language);

  // Prints the whole report, numbering its pages on from PageNo.
  void DetailPri(int16_t& PageNo);
  // Counts one line of the second section, or starts a continuation page.
  void LineChk(int16_t& LineCount, int16_t& PageNo);
  // Starts a continuation page of the second section: its number, the
  // heading and the count of 4.
  void ContinuationPage(int16_t& LineCount, int16_t& PageNo);
  // The line count above which LineChk starts a new page: the report's limit
  // (63, or 70 for "JP"), or less where the page it prints on holds fewer
  // lines of the second section (less the lines a continuation page prints
  // besides its count), so that LineChk breaks the page before it is full.
  int16_t LinesPerPage();
  // How many more lines LineChk lets onto this page at `LineCount`.
  int LinesLeft(int16_t LineCount);
  // Prints a text at x, drawn smaller when it would run past the printable
  // width; the line keeps the height of the current font.
  void PrintAt(double x, const std::string& text, bool endLine = true);
  // Prints WrapText from LeftX on as many lines as the width of RefLine needs;
  // a text without blanks is cut into pieces of at most MaxBytes bytes.
  void PrintWrappedText(const std::string& RefLine, const std::string& WrapText, int32_t LeftX,
                        int16_t MaxBytes);

 private:
  void SetUp();
  // PrintAt, and in the first section a new page first when the line that
  // starts does not fit on this one.
  void At(double x, const std::string& text, bool endLine = true);
  void FirstSectionHeading(int16_t& PageNo);
  void FirstSectionPage();
  double LineHeight();
  void Blank();
  void Rule(char c, int length);
  void Row(const std::string& symbol, const std::string& meaning, const std::string& value,
           const std::string& unit);
  void FirstSection(int16_t& PageNo);
  void Items();
  void Notes();
  // False when the calculation sheet failed (its failure is printed).
  bool SecondSection(int16_t& PageNo);
  void MessagesOrWarnings(int16_t& PageNo);

  platform::PageCanvas& canvas_;
  std::string language_;
  ReportLayout layout_;
  std::string title_;
  int16_t lineCount_ = 0;
  // The first section breaks its own pages: its page counter while it prints.
  int16_t* firstSectionPage_ = nullptr;
  bool lineOpen_ = false;
  int16_t linesPerPage_ = 0;
};

// The report as the print job runs it (see print_pages.h).
void PrintDetailedReport(platform::PageCanvas& canvas, int16_t& pageNo);

}  // namespace printing
