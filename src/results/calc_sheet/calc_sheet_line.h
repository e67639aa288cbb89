#pragma once
// One record of a calculation-sheet layout file ("PRICAL<n>[M|i].PDT").
#include <cstdint>
#include <string>

namespace calc_sheet {

struct CalcSheetLine {
  std::string Label;        // caption; "-" a continuation item; "" no caption
  std::string FormulaText;  // symbolic formula; its text before "=" is the symbol
  int16_t ResultIndex = 0;  // gCalcResults index; 9999 no result
  std::string QuantityCode;
  int16_t FormulaNo = 0;    // gCalcFormulas index and the key of the special rules
  int16_t Step = 0;         // calculation step that produces the item
  int16_t ResultBase = 0;   // first result index of a row family; 0 single item
  int16_t FormulaBase = 0;  // first formula index of a row family or multi-line formula
};

inline constexpr int16_t kNoResult = 9999;
inline constexpr int16_t kNoFormula = 9999;
inline constexpr int16_t kCaptionOnly = 9998;

}  // namespace calc_sheet
