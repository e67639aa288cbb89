#pragma once
// The calculation sheet: every formula of the last run with its numbers, laid
// out by the layout file of the current mechanism kind and unit system.
#include <array>
#include <cstdint>
#include <string>

#include "calc/state/calc_context.h"
#include "results/calc_sheet/sheet_sink.h"

namespace calc_sheet {

enum class SheetOutcome {
  Complete,        // the sheet ended at the end of the file or at the step cut-off
  SkipReachedEnd,  // the QS-V5M skip found no closing line before the end of the file
  Failed,          // the layout is missing, unreadable or names an index out of range
};

// What a rendering ended with. The lines written before a failure stay with
// the caller; `file` and `record` say where the layout let the sheet down
// (record 0: the file itself could not be opened).
struct SheetResult {
  SheetOutcome outcome = SheetOutcome::Complete;
  std::string file;
  int record = 0;
  std::string reason;  // for the log and the tests; users see Message()

  // The renderer's own success: callers go on with the rest of their page
  // only then.
  bool Succeeded() const { return outcome == SheetOutcome::Complete; }
  // The text a caller shows for a failure, from the language texts.
  std::string Message() const;
};

// The layout file name of the current record ("PRICAL1.PDT", "PRICAL1M.PDT",
// "PRICAL1i.PDT"); without a suffix for a unit system outside 0 to 2.
std::string LayoutFileName(int kind, int unitSystem);

// The value text of the inertia-ratio line of kinds 3 and 10: the load and the
// motor inertia converted into the current record's unit system, "a/b".
std::string InertiaFractionText();

// The user text of a data file that let a listing down: `lead` and the file,
// then text 1540 (the file cannot be read) when `position` is 0, otherwise
// `at` and the position.
std::string IncompleteFileText(int32_t lead, const std::string& file, int position, int32_t at);

using FormulaTexts = std::array<std::string, MSIZCAL::kFormulaCount>;

// The formula texts as the window shows them: entries 0 to 320 that hold a
// text with every "." before a digit as the user's decimal separator. The
// calculation's own texts stay as they are for the printed report.
FormulaTexts LocalDecimalFormulas(const FormulaTexts& formulas);

}  // namespace calc_sheet

namespace QTNMAIN {

// Renders the sheet: Mode 0 into the list of `Form`, any other value onto the
// printer through `Form`, passing `LineCount` to its page control. The
// formula texts are the calculation's own unless `formulas` gives others.
calc_sheet::SheetResult RenderCalcSheet(int16_t Mode, calc_sheet::SheetSink& Form,
                                        int16_t& LineCount,
                                        const calc_sheet::FormulaTexts* formulas = nullptr);

// x in twips of a continuation line whose formula has n characters before its
// "=": 1400 + 100 n, or `defaultValue` when that leaves the 16-bit range.
int16_t CalcSheetTextBase(int16_t n, int16_t defaultValue);

}  // namespace QTNMAIN
