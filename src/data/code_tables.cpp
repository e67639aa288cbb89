/*
 * Defines the shared code tables, their counts and lookups over them; both lookups scan every slot
 * of an array, not only the first count rows.
 */
#include "data/code_tables.h"

namespace QTNMAIN {

std::array<CompRow, 51> gVolCompTable{};
std::array<CompRow, 51> gAmpCompTable{};
std::array<CompRow, 61> gMotCompTable{};
int16_t gVolCompCount = 0;
int16_t gAmpCompCount = 0;
int16_t gMotCompCount = 0;
std::string gVolCompFileName;

// Reset rows have Flag and MemCode 0, so GetDefaultVolCode then gives 0 and FindAmpCompRow(0)
// matches row 0.
void ResetCodeTables() {
  gVolCompTable.fill(CompRow{});
  gAmpCompTable.fill(CompRow{});
  gMotCompTable.fill(CompRow{});
  gVolCompCount = gAmpCompCount = gMotCompCount = 0;
  gVolCompFileName.clear();
}

int16_t GetDefaultVolCode() {
  for (const CompRow& row : gVolCompTable)
    if (row.Flag == 1) return row.MemCode;
  return 0;
}

int16_t FindAmpCompRow(int16_t code) {
  for (std::size_t i = 0; i < gAmpCompTable.size(); ++i)
    if (gAmpCompTable[i].MemCode == code) return static_cast<int16_t>(i);
  return 0;
}

}  // namespace QTNMAIN
