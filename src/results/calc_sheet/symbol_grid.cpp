/*
 * Builds the symbol grid of the calculation-sheet window: the symbol, meaning, value and unit of
 * the current mechanism's parameters, results and options. ListSymbolRows checks the current
 * record and kind, then has a SymbolLister walk the input table, the result table and the option
 * items in that order. It calls a before-line callback ahead of each table line or item and a row
 * callback for each row shown. FillSymbolGrid uses those callbacks to grow a grid and write rows
 * from 1 on. A fault ends the listing but keeps the rows already written, and the outcome names
 * the table, line and reason.
 */
#include "results/calc_sheet/symbol_grid.h"

#include <cstdint>
#include <functional>
#include <utility>

#include "calc/state/calc_context.h"
#include "data/catalog_globals.h"
#include "data/code_tables.h"
#include "data/mech_record.h"
#include "data/mech_set.h"
#include "data/setup_state.h"
#include "data/tool_tables.h"
#include "results/calc_sheet/calc_sheet.h"
#include "results/calc_sheet/symbol_tables.h"
#include "runtime/fault.h"
#include "runtime/number_text.h"
#include "runtime/text.h"
#include "services/globals.h"
#include "services/lang_texts.h"
#include "services/units_master.h"

namespace calc_sheet {
namespace {

using Align = controls::GridPort::Align;

// Rows the grid gains at a time; SetUpGrid also starts the grid with this many rows, heading row
// included.
constexpr int kGrowBy = 10;
constexpr int kRegenPeakTime = 44;
constexpr int kCapacitorEnergy = 64;
constexpr int kOptionPower = 65;
constexpr int kGravity = 59;
constexpr int kRatedCurrent = 435;
constexpr int kRmsCurrent = 720;
// The motor's current data (excess-current gain, torque constant, the speed
// limits at full and at no current, current constant), which the current
// rows of the sheet use: shown, like the rated current, only where the run
// checks the current.
constexpr int kCurrentDataFirst = 430;
// A result holding exactly this value is listed with the not-shown text instead of a number.
constexpr double kNotComputed = 99999;
// The gear head's ratio as the run rounded it, written with the text of it.
constexpr int kGearRatio = 23;

std::string Langs(int32_t n) {
  return app::Text(n);
}

// A failure of the fill: which table, which line, and why.
struct GridFault {
  std::string file;
  int line = 0;
  std::string reason;
};

// Walks the three blocks, handing each row that is shown to `row_`.
class SymbolLister {
 public:
  // The two callbacks are held by reference, so the functions passed in must outlive the lister;
  // ListSymbolRows keeps it inside its own call.
  SymbolLister(const MechRecord& rec, int kind, const std::function<void()>& beforeLine,
               const std::function<void(const SymbolRow&)>& row)
      : rec_(rec), kind_(kind), beforeLine_(beforeLine), row_(row) {}

  void Parameters();
  void Results();
  void Options();

 private:
  // Called before each line, shown or skipped, so the caller can make room before any row arrives.
  void Grow() {
    if (beforeLine_) beforeLine_();
  }
  void Row(SymbolBlock block, int index, std::string symbol, std::string meaning, std::string value,
           std::string unit) {
    row_(SymbolRow{block, index, std::move(symbol), std::move(meaning), std::move(value),
                   std::move(unit)});
  }
  // Reads a whole table; a table that cannot be read to its end stops the
  // listing after the lines before the damage were listed.
  std::vector<PrintLayoutRow> Read(const std::string& name, bool withIndex,
                                   SymbolTableRead& read) const {
    std::vector<PrintLayoutRow> rows;
    read = ReadPrintSymbolTable(QTNMAIN::gDataDir + name, withIndex, rows);
    return rows;
  }
  static void Stop(const std::string& file, int line, const std::string& reason) {
    throw GridFault{file, line, reason};
  }
  // Fetches message 1227 once and reuses it for every later row of this listing.
  const std::string& NotShown() {
    if (notShown_.empty()) notShown_ = QTNMAIN::GetMsgText(1227);
    return notShown_;
  }

  const MechRecord& rec_;
  int kind_;
  const std::function<void()>& beforeLine_;
  const std::function<void(const SymbolRow&)>& row_;
  std::string notShown_;
};

// Column widths are in twips; row 0 takes the heading texts, and the rows below it stay empty
// until rows are put in.
void SetUpGrid(controls::GridPort& grid) {
  grid.SetCols(kGridCols);
  static const int32_t kWidths[kGridCols] = {1000, 6000, 2000, 1000};
  static const Align kAligns[kGridCols] = {Align::RightCenter, Align::LeftCenter,
                                           Align::RightCenter, Align::LeftCenter};
  static const int32_t kHeadings[kGridCols] = {1362, 1368, 1369, 1522};
  grid.SetRows(kGrowBy);
  for (int c = 0; c < kGridCols; ++c) {
    grid.SetColWidth(c, kWidths[c]);
    grid.SetColAlignment(c, kAligns[c]);
    grid.SetTextMatrix(0, c, Langs(kHeadings[c]));
  }
}

void SymbolLister::Parameters() {
  const std::string file = InputSymbolTableName(kind_);
  SymbolTableRead read;
  const std::vector<PrintLayoutRow> rows = Read(file, false, read);
  for (std::size_t n = 0; n < rows.size(); ++n) {
    Grow();
    const int line = static_cast<int>(n) + 1;
    // Line n describes parameter n; a kind has at most 22.
    if (n >= static_cast<std::size_t>(QTNMAIN::kMechRowsPerKind) ||
        QTNMAIN::MechSetOf(kind_, static_cast<int>(n)).Slot == 0)
      Stop(file, line, "the line is beyond the parameters of the kind");
    const MechSetRow& set = QTNMAIN::MechSetOf(kind_, static_cast<int>(n));
    const int w = set.Slot - 1;
    std::string value, unit, code = rows[n].UnitCode;
    // Transmission 1 hides input slots 3 and 4 and transmission 2 hides slot 5; such a row keeps
    // the table's unit code and has no unit text.
    if ((rec_.Transmission == 1 && (w == 3 || w == 4)) || (rec_.Transmission == 2 && w == 5)) {
      value = NotShown();
    } else if (w == 3) {
      value = rec_.ParamText[n];
      QTNMAIN::FormatPlainNumber(value);
    } else {
      if (w < 0 || w >= MSIZCAL::kInputCount)
        Stop(file, line, "the parameter's input slot is outside the inputs");
      // The mechanism set's unit code replaces the table's, both for formatting the value and for
      // the inertia symbol below.
      code = set.UnitCode;
      QTNMAIN::FormatResultValue(MSIZCAL::gCalcInputs[static_cast<std::size_t>(w)], code, value,
                                 unit, "SEL", 0);
    }
    std::string symbol = rows[n].Symbol;
    QTNMAIN::ReplaceInertiaSymbol(symbol, code, "pri");
    Row(SymbolBlock::Parameter, static_cast<int>(n), symbol, rows[n].Meaning, value, unit);
  }
  // Checked only after the loop, so the lines read before the damage are already listed when the
  // listing stops.
  if (!read.Complete()) Stop(file, read.badLine, "the table is missing or damaged");
}

void SymbolLister::Results() {
  const std::string file = ResultSymbolTableName(kind_);
  SymbolTableRead read;
  const std::vector<PrintLayoutRow> rows = Read(file, true, read);
  // The amplifier flag of the current series decides below whether the current rows have values to
  // show.
  const int16_t ampFlag =
      rt::At(QTNMAIN::gAmpCompTable, QTNMAIN::FindAmpCompRow(QTNMAIN::gAmpSeries.Id)).Flag;
  for (std::size_t n = 0; n < rows.size(); ++n) {
    Grow();
    const PrintLayoutRow& row = rows[n];
    const int index = row.ResultIndex;
    // In unit system 2 the gravity row is left out entirely.
    if (rec_.UnitSystem == 2 && index == kGravity) continue;
    std::string value, unit;
    if (index == kGearRatioRow) {
      // An axis without a gear head has no ratio to list: the item does not
      // apply. With one, the ratio the run worked with; n/a only where the
      // run never reached it.
      value = rec_.GearCode != 0 ? MSIZCAL::gGearRatioText : std::string();
      // Three cases: a gear head with ratio text shows the number; a gear head whose ratio text is
      // empty but whose result 23 was reached shows "---"; no gear head, or one never reached,
      // shows text 1227.
      if (!value.empty())
        QTNMAIN::FormatPlainNumber(value);
      else if (rec_.GearCode != 0 && !MSIZCAL::ResultNeverReached(kGearRatio))
        value = "---";
      else
        value = Langs(1227);
    } else {
      if (index < 0 || index >= MSIZCAL::kResultCount)
        Stop(file, static_cast<int>(n) + 1, "the result index is outside the results");
      const double result = std::as_const(MSIZCAL::gCalcResults)[static_cast<std::size_t>(index)];
      // The current rows are the rated current, the rms current and the current data from 430 up
      // to the rated current. They are hidden when the flag is 0, or when it is 1 and no current
      // excess was recorded. Example: index 432 with flag 1 and gCurrentOver 0 gives the not-shown
      // text.
      const bool current = index == kRatedCurrent || index == kRmsCurrent ||
                           (index >= kCurrentDataFirst && index < kRatedCurrent);
      if (result == kNotComputed || MSIZCAL::ResultNeverReached(index) ||
          (current && ampFlag == 0) || (current && ampFlag == 1 && MSIZCAL::gCurrentOver == 0))
        value = NotShown();
      else
        QTNMAIN::FormatResultValue(result, row.UnitCode, value, unit, "SEL", 0);
    }
    std::string symbol = row.Symbol;
    QTNMAIN::ReplaceInertiaSymbol(symbol, row.UnitCode, "pri");
    // This skip comes after the row's value was worked out; on a multi-axis line these three
    // results are dropped.
    if (OnMultiAxisLine(kind_) &&
        (index == kRegenPeakTime || index == kCapacitorEnergy || index == kOptionPower))
      continue;
    Row(SymbolBlock::Result, index, symbol, row.Meaning, value, unit);
  }
  if (!read.Complete()) Stop(file, read.badLine, "the table is missing or damaged");
}

void SymbolLister::Options() {
  // The name is used only to report a fault; the rows come from the option items already loaded.
  const std::string file = "PRISYMOPE.PDT";
  const auto& items = QTNMAIN::gOptionItems;
  for (std::size_t n = 0; n < items.size(); ++n) {
    Grow();
    const OptionItemRow& item = items[n];
    const int line = static_cast<int>(n) + 1;
    if (kind_ < 0 || kind_ >= static_cast<int>(item.PrintFlags.size()))
      Stop(file, line, "the mechanism kind has no print flag");
    const int16_t f = item.PrintFlags[static_cast<std::size_t>(kind_)];
    // Print flag 3 always shows the item, 1 only for pattern kind 0, 2 only for pattern kind 1;
    // any other flag hides it.
    const bool shown =
        f == 3 || (f == 1 && rec_.PatternKind == 0) || (f == 2 && rec_.PatternKind == 1);
    if (!shown) continue;
    const auto code = static_cast<uint16_t>(QTNMAIN::ReadQuantityCode(item.UnitCode).raw);
    // The unit category is the sum of bits 8 to 11 and bits 0 to 3 of the quantity code. Example:
    // code 0x0305 gives 3 + 5 = 8.
    int category = ((code >> 8) & 15) + (code & 15);
    int alternative = item.UnitRow;
    // Kind 4, and kind 10 with parameter unit 8 set to 1, move category 8 to category 9 and use
    // the alternative one row lower.
    if ((kind_ == 4 || (kind_ == 10 && rec_.ParamUnit[8] == 1)) && category == 8) {
      category = 9;
      alternative = item.UnitRow - 1;
    }
    const int system = rec_.UnitSystem;
    // These bounds match the unit-name table, which has 3 systems, 28 categories and 3
    // alternatives.
    if (system < 0 || system > 2 || category < 0 || category > 27 || alternative < 0 ||
        alternative > 2)
      Stop(file, line, "the unit of the item is outside the unit names");
    const std::string& unitName = QTNMAIN::gUnitNames[system][category][alternative];
    std::string value = item.Value;
    double number = 0;
    // A numeric item value names an input, shown with three decimals; any other text is shown as
    // it stands.
    if (rt::ParseLocaleNumber(rt::Trim(item.Value), number)) {
      const int16_t index = rt::CInt(number);
      if (index < 0 || index >= MSIZCAL::kInputCount)
        Stop(file, line, "the item's input index is outside the inputs");
      value = rt::Format(MSIZCAL::gCalcInputs[static_cast<std::size_t>(index)], "0.000");
    }
    Row(SymbolBlock::Option, static_cast<int>(n), item.Symbol, item.Meaning, value, unitName);
  }
}

}  // namespace

std::string SymbolGridOutcome::Message() const {
  if (complete) return {};
  // Empty for a complete listing; otherwise the incomplete-file message built from texts 1556 and
  // 1557 with the table and line.
  return IncompleteFileText(1556, file, line, 1557);
}

bool OnMultiAxisLine(int kind) {
  // Kinds 0 to 12 are looked up in the three multi-axis tables; any other kind is never on a
  // multi-axis line.
  if (kind < 0 || kind > 12) return false;
  const auto k = static_cast<std::size_t>(kind);
  return QTNMAIN::gMultiAxisV5M[k] != 0 || QTNMAIN::gMultiAxisV6W[k] != 0 ||
         QTNMAIN::gMultiAxisV8W[k] != 0;
}

SymbolGridOutcome ListSymbolRows(const std::function<void()>& beforeLine,
                                 const std::function<void(const SymbolRow&)>& row) {
  SymbolGridOutcome outcome;
  const MechRecord* rec = QTNMAIN::CurrentRecord();
  const int kind = QTNMAIN::gMechKind;
  if (!rec || kind < 0 || kind > 11) {
    outcome.complete = false;
    outcome.reason = "no mechanism kind is current";
    return outcome;
  }
  SymbolLister list(*rec, kind, beforeLine, row);
  // A GridFault carries table, line and reason; a runtime fault from the listing gives only its
  // reason. In both cases the outcome keeps the rows listed so far.
  try {
    list.Parameters();
    list.Results();
    list.Options();
  } catch (const GridFault& fault) {
    outcome.complete = false;
    outcome.file = fault.file;
    outcome.line = fault.line;
    outcome.reason = fault.reason;
  } catch (const rt::RuntimeFault& fault) {
    outcome.complete = false;
    outcome.reason = fault.what();
  }
  return outcome;
}

SymbolGridOutcome FillSymbolGrid(controls::GridPort& grid) {
  const MechRecord* rec = QTNMAIN::CurrentRecord();
  const int kind = QTNMAIN::gMechKind;
  if (!rec || kind > 11) {
    SymbolGridOutcome outcome;
    outcome.complete = false;
    outcome.reason = "no mechanism kind is current";
    return outcome;
  }
  // i is the last row written; row 0 holds the headings, so the first symbol row goes to row 1.
  int i = 0;
  SymbolGridOutcome outcome;
  try {
    SetUpGrid(grid);
  } catch (const rt::RuntimeFault& fault) {
    outcome.complete = false;
    outcome.reason = fault.what();
    return outcome;
  }
  // Before each table line or option item: room for one more row.
  const auto grow = [&grid, &i] {
    // Grows before the row that would hit the end. Example: with 10 rows and i = 9, the grid grows
    // to 20 before row 10 is written.
    if (i >= grid.Rows() - 1) grid.SetRows(grid.Rows() + kGrowBy);
  };
  const auto put = [&grid, &i](const SymbolRow& r) {
    std::string symbol = rt::Trim(r.symbol);
    if (r.block == SymbolBlock::Result)
      symbol = (r.index == kGravity ? "" : r.index == kRmsCurrent ? "**" : "*") + symbol;
    ++i;
    grid.SetTextMatrix(i, 0, symbol);
    grid.SetTextMatrix(i, 1, rt::Trim(r.meaning));
    grid.SetTextMatrix(i, 2, rt::Trim(r.value));
    grid.SetTextMatrix(i, 3, rt::Trim(r.unit));
  };
  outcome = ListSymbolRows(grow, put);
  // Only a complete listing trims the spare rows; with no rows listed only the heading row stays.
  // After a fault the empty grown rows remain.
  if (outcome.complete) grid.SetRows(i + 1);
  return outcome;
}

// ---- MemoryGrid ------------------------------------------------------------

void MemoryGrid::SetCols(int32_t cols) {
  // The column count is clamped to 0 through kGridCols.
  cols_ = cols < 0 ? 0 : cols > kGridCols ? kGridCols : cols;
}

void MemoryGrid::SetRows(int32_t rows) {
  cells_.resize(static_cast<std::size_t>(rows < 0 ? 0 : rows));
}

void MemoryGrid::SetColWidth(int32_t col, int32_t twips) {
  if (col >= 0 && col < kGridCols) widths_[static_cast<std::size_t>(col)] = twips;
}

void MemoryGrid::SetColAlignment(int32_t col, Align align) {
  if (col >= 0 && col < kGridCols) aligns_[static_cast<std::size_t>(col)] = align;
}

void MemoryGrid::SetTextMatrix(int32_t row, int32_t col, const std::string& text) {
  // Writing outside the rows or the set columns raises a subscript fault, while reading there
  // below returns an empty text.
  if (row < 0 || row >= Rows() || col < 0 || col >= cols_) rt::Raise(rt::kSubscriptOutOfRange);
  cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = text;
}

std::string MemoryGrid::TextMatrix(int32_t row, int32_t col) const {
  if (row < 0 || row >= Rows() || col < 0 || col >= cols_) return {};
  return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

int32_t MemoryGrid::ColWidth(int32_t col) const {
  // Width and alignment are kept for every column up to kGridCols, whatever the current column
  // count; a column outside gets 0 or left-center.
  return col >= 0 && col < kGridCols ? widths_[static_cast<std::size_t>(col)] : 0;
}

controls::GridPort::Align MemoryGrid::ColAlignment(int32_t col) const {
  return col >= 0 && col < kGridCols ? aligns_[static_cast<std::size_t>(col)] : Align::LeftCenter;
}

}  // namespace calc_sheet
