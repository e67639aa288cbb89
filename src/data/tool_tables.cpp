#include "data/tool_tables.h"

#include <cmath>

#include "runtime/item_stream.h"
#include "runtime/text.h"
#include "services/lang_texts.h"

namespace QTNMAIN {
std::vector<OptionItemRow> gOptionItems(1);

void ResetOptionItems() {
  gOptionItems.assign(1, OptionItemRow{});
}
}  // namespace QTNMAIN

namespace FileCtrls {
namespace {

// The shared pattern: open, read rows while items remain, keep the counted
// ones, and leave one empty row after them. `readRow` reads one row and tells
// whether it counts.
template <typename Row, typename ReadRow>
int16_t ReadTable(const std::string& path, std::vector<Row>& table, ReadRow readRow) {
  table.assign(1, Row{});
  rt::ItemReader in;
  if (const int rc = rt::OpenItemFile(path, in); rc != 0) return static_cast<int16_t>(rc);
  int n = 0;
  while (!in.AtEnd()) {
    if (static_cast<int>(table.size()) <= n) table.resize(static_cast<std::size_t>(n) + 1);
    Row row;
    bool counts = false;
    if (!readRow(in, row, counts) || n >= 32766) {
      table.assign(1, Row{});
      return -4;
    }
    table[static_cast<std::size_t>(n)] = std::move(row);
    if (counts) ++n;
  }
  table.resize(static_cast<std::size_t>(n) + 1);
  return static_cast<int16_t>(n);
}

}  // namespace

int16_t ReadCalwSetTable(const std::string& path, std::vector<CalcItemDef>& table) {
  return ReadTable(path, table, [](rt::ItemReader& in, CalcItemDef& r, bool& counts) {
    if (!in.ReadString(r.Label) || !in.ReadString(r.UnitCode)) return false;
    r.Label = rt::Trim(r.Label);
    r.UnitCode = rt::Trim(r.UnitCode);
    counts = true;
    return true;
  });
}

int16_t ReadDensityTable(const std::string& path, std::vector<DensityEntry>& table) {
  return ReadTable(path, table, [](rt::ItemReader& in, DensityEntry& r, bool& counts) {
    if (!in.ReadString(r.ListName) || !in.ReadString(r.DensityMetric) ||
        !in.ReadString(r.DensityInch) || !in.ReadString(r.DialogName))
      return false;
    r.ListName = rt::Trim(r.ListName);
    r.DensityMetric = ToLocalDecimal(rt::Trim(r.DensityMetric));
    r.DensityInch = ToLocalDecimal(rt::Trim(r.DensityInch));
    r.DialogName = rt::Trim(r.DialogName);
    counts = !r.ListName.empty();
    return true;
  });
}

int16_t ReadToolTable(const std::string& path, std::vector<CoefRange>& table) {
  return ReadTable(path, table, [](rt::ItemReader& in, CoefRange& r, bool& counts) {
    if (!in.ReadString(r.Name) || !in.ReadDouble(r.Min) || !in.ReadDouble(r.Max)) return false;
    r.Name = rt::Trim(r.Name);
    counts = true;
    // A friction coefficient or an efficiency lies from 0 to 1, the range the
    // parameter rows take; a bound outside it (or a range upside down) is a
    // damaged table, not a value for the picker's arithmetic.
    return std::isfinite(r.Min) && std::isfinite(r.Max) && r.Min >= 0 && r.Max <= 1 &&
           r.Min <= r.Max;
  });
}

int16_t ReadInertiaCalcLayout(const std::string& path, std::vector<CalcLayoutRow>& table) {
  return ReadTable(path, table, [](rt::ItemReader& in, CalcLayoutRow& r, bool& counts) {
    counts = true;
    return in.ReadString(r.Heading) && in.ReadString(r.Label) && in.ReadI16(r.ValueFlag) &&
           in.ReadString(r.UnitCode) && in.ReadI16(r.FormulaFlag) && in.ReadI16(r.LineIndex);
  });
}

int16_t ReadOptionSymbolTable(const std::string& path, std::vector<OptionItemRow>& table) {
  int16_t n = ReadTable(path, table, [](rt::ItemReader& in, OptionItemRow& r, bool& counts) {
    counts = true;
    if (!in.ReadString(r.Symbol) || !in.ReadString(r.Meaning) || !in.ReadString(r.Value) ||
        !in.ReadString(r.UnitCode) || !in.ReadI16(r.UnitRow))
      return false;
    for (auto& f : r.PrintFlags)
      if (!in.ReadI16(f)) return false;
    return true;
  });
  if (n < 0) return n;
  // No rows cannot be cut to "rows read minus one".
  if (n == 0) {
    table.assign(1, OptionItemRow{});
    return -4;
  }
  table.resize(static_cast<std::size_t>(n));
  return static_cast<int16_t>(n - 1);
}

}  // namespace FileCtrls
