#pragma once
// Where the calculation sheet goes: the list of the calculation-sheet window
// (list mode) or the printer inside the detailed report (printer mode). The
// renderer reaches its caller only through this interface.
#include <cstdint>
#include <string>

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
};

}  // namespace calc_sheet
