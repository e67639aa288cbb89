#pragma once
// The rules of the calculation-sheet window (frmCAL), without widgets: the
// heading and caution texts, the lines of the sheet list, the symbol grid,
// the toggle of the grid, the layout rules and the text export. The window
// in results/qt/ mirrors this state on its controls.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/message_box.h"
#include "results/calc_sheet/symbol_grid.h"

namespace calc_sheet {

// The caution texts (text numbers, 0 for an empty line) of the current kind
// and output mode.
std::array<int32_t, 4> CautionNumbers(int kind, bool automaticOutput);

// The header lines (text numbers) of the sheet list.
std::vector<int32_t> HeaderNumbers(int kind, bool multiAxis, const std::string& language);

// ---- Layout ----------------------------------------------------------------

// A control's place in window units (pixels).
struct Box {
  int left = 0, top = 0, width = 0, height = 0;
  int Bottom() const { return top + height; }
};

// The controls the window lays out, and the inner size they share.
struct SheetLayout {
  int innerWidth = 0;
  int innerHeight = 0;  // above the status bar
  Box lblCAL, lstCAL, GridMark, cmdCalMark, cmdQUIT, cmdFileOut;
  std::array<Box, 4> lblCAU{};
};

// The design places (twips / 15) of the window's controls.
SheetLayout DesignLayout();

// The Resize rules: the list, the buttons and, while shown, the grid and the
// caution lines stacked above the buttons (four in automatic output mode,
// three otherwise). The caution heights are taken as given.
void ApplyResize(SheetLayout& layout, bool markShown, bool automaticOutput);

// The smallest outer size in twips, from the layout at load and the window's
// outer size in twips; the status bar has `statusHeight` units.
struct MinimumSize {
  int width = 0;
  int height = 0;
};
MinimumSize ComputeMinimumSize(const SheetLayout& layout, int statusHeight, int outerWidthTwips,
                               int outerHeightTwips);

// ---- The window's state -------------------------------------------------

class CalcSheetWindow {
 public:
  // The Load: cautions, header lines, the sheet, the rule and the run's
  // messages, then the symbol grid. Reads the calculation arrays and the
  // current record; changes none of them.
  void Load();

  // Text of the window caption, heading and buttons.
  static std::string Text(int32_t n);

  const std::array<std::string, 4>& Cautions() const { return cautions_; }
  const std::vector<std::string>& Lines() const { return lines_; }
  const MemoryGrid& Grid() const { return grid_; }
  bool AutomaticOutput() const { return automatic_; }

  // True when the renderer finished the sheet (the rule, the messages and the
  // grid followed it).
  bool Rendered() const { return rendered_; }
  // A failure the window shows in a box once it is on screen: the sheet's
  // layout, or a fault of the Load; empty when none.
  const std::string& FailureText() const { return failureText_; }
  const std::string& FailureTitle() const { return failureTitle_; }
  int32_t FailureStyle() const { return failureStyle_; }
  // What the window's status bar shows: which symbol table let the grid
  // down, or the sheet's failure; empty when all is well.
  const std::string& StatusText() const { return statusText_; }

  // cmdCalMark: shows or hides the grid and the cautions.
  void DspCalMark() { mMarkShown = mMarkShown == -1 ? 0 : -1; }
  bool MarkShown() const { return mMarkShown == -1; }

  // The inertia fraction of kinds 3 and 10 ("a/b").
  static std::string UnitCnv();

  // cmdFileOut: asks for a file name and writes the export. True when a file
  // was written; a failure is shown in a box and keeps the old file.
  bool FileOutput(platform::WindowRef owner);
  const std::string& LastFileName() const { return mLastFileName; }

 private:
  void LoadSteps();

  std::array<std::string, 4> cautions_{};
  std::vector<std::string> lines_;
  MemoryGrid grid_;
  bool automatic_ = false;
  bool rendered_ = false;
  std::string failureText_;
  std::string failureTitle_;
  int32_t failureStyle_ = platform::MB_ICONINFORMATION;
  std::string statusText_;
  int16_t mMarkShown = 0;
  std::string mLastFileName;
};

}  // namespace calc_sheet
