#pragma once
// The text export of the calculation-sheet window: fixed records of 110
// bytes of UTF-8 text plus CR LF, so that record n starts at byte
// (n - 1) x 112 whatever characters the text holds. A text record is filled
// with blanks to its width in bytes and is cut only between characters (a
// character that would end past the record goes on in the next record, or
// gives its bytes to the blanks). The fields of a grid record are measured
// in columns, as a reader sees them, so that the grid's columns line up; the
// blanks at its end fill it to its bytes.
#include <array>
#include <string>
#include <vector>

#include "platform/controls.h"

namespace calc_sheet {

inline constexpr int kRecordWidth = 110;

// Cuts `Str` (longer than `Count` bytes) for the export: at the last space
// within the first Count bytes when that lies past the middle, otherwise at
// Count bytes, never inside a character; a first part with an odd number of
// characters gives its last one to the rest. Pustr receives the first part,
// Pdstr the rest (untrimmed).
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
