#include "results/calc_sheet/symbol_tables.h"

#include "runtime/files.h"
#include "runtime/item_stream.h"

namespace calc_sheet {

std::string InputSymbolTableName(int kind) {
  return "prisym" + std::to_string(kind + 1) + ".pdt";
}

std::string ResultSymbolTableName(int kind) {
  if (kind == 11) return "prisymL.pdt";
  if (kind == 8 || kind == 9) return "prisymM.pdt";
  return "prisymC.pdt";
}

SymbolTableRead ReadPrintSymbolTable(const std::string& path, bool withIndex,
                                     std::vector<PrintLayoutRow>& rows) {
  rows.clear();
  SymbolTableRead read;
  std::string content;
  if (const int rc = rt::ReadWholeFile(rt::ResolvePath(path), content); rc != 0) {
    read.code = rc;
    return read;
  }
  // Line by line, so that a line with an item too many or too few is caught
  // where it stands instead of shifting every line after it.
  int lineNo = 0;
  std::size_t start = 0;
  while (start < content.size()) {
    std::size_t end = content.find('\n', start);
    if (end == std::string::npos) end = content.size();
    std::string line = content.substr(start, end - start);
    start = end + 1;
    ++lineNo;
    rt::ItemReader in(std::move(line));
    if (in.AtEnd()) continue;
    PrintLayoutRow row;
    const bool ok = in.ReadString(row.Symbol) && in.ReadString(row.Meaning) &&
                    in.ReadString(row.UnitCode) && (!withIndex || in.ReadI16(row.ResultIndex)) &&
                    in.AtEnd();
    if (!ok) {
      read.code = -4;
      read.badLine = lineNo;
      return read;
    }
    rows.push_back(std::move(row));
  }
  return read;
}

}  // namespace calc_sheet
