#pragma once
// Where the calculation sheet goes: the list of the calculation-sheet window
// (list mode) or the printer inside the detailed report (printer mode). The
// renderer reaches its caller only through this interface.
#include <cstdint>
#include <string>
#include <vector>

namespace calc_sheet {

class SheetSink {
 public:
  virtual ~SheetSink() = default;

  // List mode: appends one line to the sheet list.
  virtual void AddItem(const std::string& text) = 0;
  // List mode: the value text of the inertia-ratio line of kinds 3 and 10.
  virtual std::string UnitCnv() = 0;

  // Printer mode: the report's page control, called before every printed
  // line with the report's line counter.
  virtual void LineChk(int16_t& lineCount) = 0;
  // Printer mode: prints one line starting at x (twips).
  virtual void PrintLine(int16_t x, const std::string& text) = 0;
  // Printer mode: prints an empty line, the current x unchanged.
  virtual void PrintBlankLine() = 0;

  // Printer mode: one line of an item of the sheet, an empty one or a text
  // at x (twips).
  // `keepWithNext`: a page break must not fall between this line and the
  // next (a formula with its filled-in and result lines, a row's filled-in
  // line with its result).
  struct Line {
    bool blank = false;
    int16_t x = 0;
    std::string text;
    bool keepWithNext = false;
  };
  // Printer mode: the lines of one item of the sheet (its separator, caption,
  // formula, filled-in and result lines, and those of the continuation items
  // that follow it), handed over whole so that the page control can keep the
  // caption with its formula and each result with the lines it is worked out
  // on. The default prints them as they come, each after LineChk.
  virtual void PrintItem(int16_t& lineCount, const std::vector<Line>& lines) {
    for (const Line& line : lines) {
      LineChk(lineCount);
      if (line.blank)
        PrintBlankLine();
      else
        PrintLine(line.x, line.text);
    }
  }
};

// The sheet as list lines, the way the calculation-sheet window and the text
// export take it; printer calls are not expected and change nothing.
class ListSheet : public SheetSink {
 public:
  void AddItem(const std::string& text) override { lines.push_back(text); }
  std::string UnitCnv() override;
  void LineChk(int16_t&) override {}
  void PrintLine(int16_t, const std::string&) override {}
  void PrintBlankLine() override {}

  std::vector<std::string> lines;
};

}  // namespace calc_sheet
