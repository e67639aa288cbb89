#pragma once
// The text export of the calculation-sheet window: fixed records of 110
// columns plus CR LF. The text is UTF-8 and a record is measured in columns
// (a double-width character counts 2), so a sheet of plain ASCII gives
// records of exactly 112 bytes.
#include <array>
#include <string>
#include <vector>

#include "platform/controls.h"

namespace calc_sheet {

inline constexpr int kRecordWidth = 110;

// Cuts `Str` (longer than `Count` columns) for the export: at the last space
// within the first Count columns when that lies past the middle, otherwise at
// Count columns; a first part with an odd number of characters gives its last
// one to the rest. Pustr receives the first part, Pdstr the rest (untrimmed).
void PartChr(const std::string& Str, int Count, std::string& Pustr, std::string& Pdstr);

// The name the save box proposes: "" before the first export; the last name
// with a three-letter extension replaced by ".TXT", or with ".TXT" appended.
std::string ProposedExportName(const std::string& lastFileName);

// What the window holds, in the order the file lists it.
struct SheetExport {
  std::string title;
  const controls::GridPort* grid = nullptr;  // may be null: no grid rows
  std::array<std::string, 4> cautions{};
  std::vector<std::string> lines;
};

// The whole file: title, rule, grid (headings, a rule of dashes, its rows),
// cautions, then the sheet lines; a text longer than a record goes on in the
// records after it.
std::string ExportText(const SheetExport& sheet);

}  // namespace calc_sheet
