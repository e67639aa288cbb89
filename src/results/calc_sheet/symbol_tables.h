#pragma once
// The print symbol tables of the data folder: for each mechanism kind the
// symbols of its parameters ("prisym1.pdt" .. "prisym12.pdt", line n for
// parameter n) and the symbols of the results ("prisymC.pdt", "prisymM.pdt"
// for the winding machines, "prisymL.pdt" for the linear servo motor). The
// calculation-sheet window and the detailed report both list them.
#include <cstdint>
#include <string>
#include <vector>

// One line of a print symbol table. Input tables carry no result index.
struct PrintLayoutRow {
  std::string Symbol;
  std::string Meaning;
  std::string UnitCode;     // quantity code, "&H" and four hexadecimal digits
  int16_t ResultIndex = 0;  // gCalcResults index; 9999 the gear-ratio row
};

namespace calc_sheet {

inline constexpr int16_t kGearRatioRow = 9999;

// "prisym" + (kind + 1) + ".pdt".
std::string InputSymbolTableName(int kind);
// "prisymL.pdt" for kind 11, "prisymM.pdt" for kinds 8 and 9, else "prisymC.pdt".
std::string ResultSymbolTableName(int kind);

// How far a table could be read. The lines before a damaged one stay read.
struct SymbolTableRead {
  int code = 0;     // 0 read to its end, -2 no such file, -3 cannot open, -4 a damaged line
  int badLine = 0;  // with -4: the line (from 1) that could not be read
  bool Complete() const { return code == 0; }
};

// Reads an input table (three items a line) or, with `withIndex`, a result
// table (four, the last a 16-bit index).
SymbolTableRead ReadPrintSymbolTable(const std::string& path, bool withIndex,
                                     std::vector<PrintLayoutRow>& rows);

}  // namespace calc_sheet
