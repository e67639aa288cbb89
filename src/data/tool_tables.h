#pragma once
// The read-only tables of the engineering tools and of the printed option
// symbols. Every reader replaces the table; after any failure it holds exactly
// one empty row.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct CalcItemDef {
  std::string Label;     // name and symbol, separated by the last blank
  std::string UnitCode;  // quantity code text such as "&HF001"
};

struct DensityEntry {
  std::string ListName;
  std::string DensityMetric;  // kg/cm3, in the user's decimal form
  std::string DensityInch;    // lb/inch3, in the user's decimal form
  std::string DialogName;
};

struct CoefRange {
  std::string Name;
  double Min = 0;
  double Max = 0;
};

struct CalcLayoutRow {
  std::string Heading;
  std::string Label;
  int16_t ValueFlag = 0;
  std::string UnitCode;
  int16_t FormulaFlag = 0;
  int16_t LineIndex = 0;
};

struct OptionItemRow {
  std::string Symbol;
  std::string Meaning;
  std::string Value;
  std::string UnitCode;
  int16_t UnitRow = 0;
  std::array<int16_t, 12> PrintFlags{};
};

namespace FileCtrls {

// Rows read (the table holds them and one empty row more), or -1 empty path,
// -2 no such file, -3 cannot open, -4 read error.
int16_t ReadCalwSetTable(const std::string& path, std::vector<CalcItemDef>& table);
// Rows with a name.
int16_t ReadDensityTable(const std::string& path, std::vector<DensityEntry>& table);
// Friction or efficiency table; a bound outside 0 to 1, or a minimum above
// its maximum, is a read error.
int16_t ReadToolTable(const std::string& path, std::vector<CoefRange>& table);
int16_t ReadInertiaCalcLayout(const std::string& path, std::vector<CalcLayoutRow>& table);
// The index of the last row (rows read minus one); an empty file is -4.
int16_t ReadOptionSymbolTable(const std::string& path, std::vector<OptionItemRow>& table);

}  // namespace FileCtrls

namespace QTNMAIN {
// The option symbol rows of the printed reports, loaded at start.
extern std::vector<OptionItemRow> gOptionItems;
// The option table unread: one empty row.
void ResetOptionItems();
}  // namespace QTNMAIN
