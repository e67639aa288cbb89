#include "data/qso_file.h"

#include "runtime/item_stream.h"
#include "runtime/number_text.h"
#include "runtime/text.h"
#include "services/lang_texts.h"

namespace QTNMAIN {
int16_t gOptionToolMode = 0;
int16_t gOptionToolIndex = 0;

void ResetOptionTool() {
  gOptionToolMode = 0;
  gOptionToolIndex = 0;
}
}  // namespace QTNMAIN

namespace FileCtrls {
namespace {

std::string LineMark() {
  using QTNMAIN::gOptionToolIndex;
  using QTNMAIN::gOptionToolMode;
  if (gOptionToolMode == 2) return gOptionToolIndex == 0 ? "V8W" : "V8WK4";
  if (gOptionToolMode == 0 && gOptionToolIndex == 1) return "V6WK4";
  return {};
}

std::string RemoveAll(std::string text, const std::string& what) {
  for (auto p = text.find(what); p != std::string::npos; p = text.find(what))
    text.erase(p, what.size());
  return text;
}

// Tests the axis-count text against the line shown and strips its mark; false
// when the file belongs to another line.
bool TakeAxisCount(std::string& count) {
  using QTNMAIN::gOptionToolIndex;
  using QTNMAIN::gOptionToolMode;
  if (gOptionToolMode == 1) return rt::IsNumeric(count) && count != "2";
  if (gOptionToolMode == 2 && gOptionToolIndex == 0) {
    if (count.find("V8W") == std::string::npos || count.find("V8WK4") != std::string::npos)
      return false;
    count = RemoveAll(count, "V8W");
    return true;
  }
  if (gOptionToolMode == 2) {
    if (count.find("V8WK4") == std::string::npos) return false;
    count = RemoveAll(count, "V8WK4");
    return true;
  }
  if (gOptionToolIndex == 0) return count == "2";
  if (count.find("V6WK4") == std::string::npos) return false;
  count = RemoveAll(count, "V6WK4");
  return true;
}

// True when the axis-count text is one that some line writes: the mark of a
// line ("V8W", "V8WK4", "V6WK4") before what its window shows, or a number.
bool IsAxisCountOfALine(const std::string& count) {
  for (const char* mark : {"V8WK4", "V6WK4", "V8W"})
    if (count.rfind(mark, 0) == 0) return true;
  return rt::IsNumeric(count);
}

}  // namespace

MultiAxisOptionRecord NewAxisOptionRecord() {
  MultiAxisOptionRecord r;
  for (int i = 0; i < 8; ++i) r.AxisNo[static_cast<std::size_t>(i)] = std::to_string(i + 1);
  r.SupplySel = 1;
  return r;
}

int16_t WriteQsoFile(const std::string& path, const MultiAxisOptionRecord& record) {
  if (rt::Trim(path).empty()) return -1;
  rt::ItemWriter w;
  w.String(LineMark() + record.AxisCount)
      .String(record.SupplyVoltage)
      .String(ToFileNumber(record.UnitCycle))
      .EndLine();
  for (std::size_t i = 0; i < 8; ++i)
    w.String(record.AxisNo[i])
        .String(record.Motor[i])
        .String(record.DriveUnit[i])
        .String(ToFileNumber(record.Energy[i]))
        .String(ToFileNumber(record.PeakPct[i]))
        .String(ToFileNumber(record.CycleTime[i]))
        .String(record.Group[i])
        .EndLine();
  w.String(record.NeedText)
      .String(ToFileNumber(record.RegenPower))
      .String(record.OptionModel)
      .EndLine();
  w.Int(record.SupplySel).EndLine();
  if (!w.Ok()) return -7;
  return static_cast<int16_t>(rt::ReplaceFileSafely(path, w.Text()));
}

int16_t ReadQsoFile(const std::string& path, MultiAxisOptionRecord& record,
                    OptionToolLists* lists) {
  record = NewAxisOptionRecord();
  rt::ItemReader in;
  if (const int rc = rt::OpenItemFile(path, in, rt::kUserFileLimit); rc != 0)
    return static_cast<int16_t>(rc);
  MultiAxisOptionRecord r = NewAxisOptionRecord();
  auto fail = [&](int16_t code) {
    record = NewAxisOptionRecord();
    return code;
  };
  if (!in.ReadString(r.AxisCount) || !in.ReadString(r.SupplyVoltage) || !in.ReadString(r.UnitCycle))
    return fail(-4);
  // Only a file that is an option file throughout belongs to a line at all:
  // any other file could not be read, whatever its first item says.
  const bool optionFile = IsAxisCountOfALine(r.AxisCount);
  r.UnitCycle = ToLocalNumber(r.UnitCycle);
  for (std::size_t i = 0; i < 8; ++i) {
    if (!in.ReadString(r.AxisNo[i]) || !in.ReadString(r.Motor[i]) ||
        !in.ReadString(r.DriveUnit[i]) || !in.ReadString(r.Energy[i]) ||
        !in.ReadString(r.PeakPct[i]) || !in.ReadString(r.CycleTime[i]) ||
        !in.ReadString(r.Group[i]))
      return fail(-4);
    r.Energy[i] = ToLocalNumber(r.Energy[i]);
    r.PeakPct[i] = ToLocalNumber(r.PeakPct[i]);
    r.CycleTime[i] = ToLocalNumber(r.CycleTime[i]);
  }
  if (!in.ReadString(r.NeedText) || !in.ReadString(r.RegenPower) || !in.ReadString(r.OptionModel))
    return fail(-4);
  r.RegenPower = ToLocalNumber(r.RegenPower);
  if (!in.AtEnd()) {
    if (!in.ReadI16(r.SupplySel)) return fail(-4);
  }
  // Nothing follows the supply line in an option file.
  if (!optionFile || !in.AtEnd()) return fail(-4);
  if (!TakeAxisCount(r.AxisCount)) return fail(-12);
  if (QTNMAIN::gOptionToolMode == 2 && QTNMAIN::gOptionToolIndex == 0) {
    double n = 0;
    int32_t count = 0;
    if (!rt::ParseLocaleNumber(r.AxisCount, n) || !rt::ToInt32(n, count) || count < INT32_MIN + 2)
      return fail(-4);
    if (lists) lists->SetAxisCountPosition(count - 2);
  }
  // A DC unit's file without its supply line holds the supply of a new table
  // (48 V); the window shows the supply the file is used with.
  if (QTNMAIN::gOptionToolIndex == 1 && lists) lists->SelectSupplyByItemData(r.SupplySel);
  record = std::move(r);
  return 0;
}

}  // namespace FileCtrls
