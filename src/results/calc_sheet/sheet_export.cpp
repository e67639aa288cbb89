#include "results/calc_sheet/sheet_export.h"

#include <algorithm>
#include <string_view>

#include "runtime/text.h"

namespace calc_sheet {
namespace {

constexpr int kGridFields[4] = {8, 56, 20, 26};
// A continued sheet line keeps its indentation up to this many columns, so a
// cut always moves on through the text.
constexpr int kMaxContinuationIndent = 40;

// A record never breaks its own line: control characters become blanks.
std::string Printable(std::string text) {
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  return text;
}

// The record's measure: bytes of UTF-8.
int Bytes(std::string_view text) {
  return static_cast<int>(text.size());
}

// The leading whole characters of a text that `width` bytes hold.
std::string LeftWhole(std::string_view text, int width) {
  std::size_t n = 0;
  for (const std::string_view ch : rt::Characters(text)) {
    if (static_cast<int>(n + ch.size()) > width) break;
    n += ch.size();
  }
  return std::string(text.substr(0, n));
}

// The text cut to `width` bytes and filled with blanks to it.
std::string Field(const std::string& text, int width) {
  std::string cut = LeftWhole(Printable(text), width);
  return cut + std::string(static_cast<std::size_t>(width - Bytes(cut)), ' ');
}

// A grid cell cut to `width` columns and filled with blanks to it: a reader
// sees the columns of the grid line up whatever letters a cell holds ("Δl"
// takes two columns and three bytes).
std::string Cell(const std::string& text, int width) {
  std::string cut = rt::LeftBytes(Printable(text), width);
  return cut + std::string(static_cast<std::size_t>(width - rt::ByteLen(cut)), ' ');
}

// A grid row as one record: its cells by columns, then blanks to the
// record's bytes. A row whose letters need more bytes than the record holds
// gives up the last letters of its meaning, never of its symbol, value or
// unit; only a row that does not fit even without its meaning is longer.
std::string GridRecord(const std::array<std::string, 4>& cells) {
  std::string meaning = rt::LeftBytes(Printable(cells[1]), kGridFields[1]);
  for (;;) {
    const std::string text =
        rt::TrimRight(Cell(cells[0], kGridFields[0]) + Cell(meaning, kGridFields[1]) +
                      Cell(cells[2], kGridFields[2]) + Cell(cells[3], kGridFields[3]));
    if (Bytes(text) <= kRecordWidth) return Field(text, kRecordWidth);
    if (meaning.empty()) return text;
    meaning.resize(meaning.size() - rt::Characters(meaning).back().size());
  }
}

void Record(std::string& out, const std::string& text) {
  out += Field(text, kRecordWidth);
  out += "\r\n";
}

// A text as one record, or as several when it is longer than a record; each
// continuation starts with `indent` blanks.
void Records(std::string& out, std::string text, int indent) {
  const std::string lead(static_cast<std::size_t>(indent), ' ');
  while (Bytes(text) > kRecordWidth) {
    std::string first, rest;
    PartChr(text, kRecordWidth, first, rest);
    Record(out, first);
    text = lead + rt::Trim(rest);
  }
  Record(out, text);
}

bool IsRule(const std::string& line) {
  return line.size() >= 20 &&
         std::all_of(line.begin(), line.begin() + 20, [](char c) { return c == '-'; });
}

int LeadingBlanks(const std::string& line) {
  const auto n = line.find_first_not_of(' ');
  return n == std::string::npos ? 0 : static_cast<int>(n);
}

}  // namespace

void PartChr(const std::string& Str, int Count, std::string& Pustr, std::string& Pdstr) {
  // Last space within the first Count bytes, as a byte position from 1.
  int p = 0, bytes = 0;
  for (const auto ch : rt::Characters(Str)) {
    if (bytes + Bytes(ch) > Count) break;
    bytes += Bytes(ch);
    if (ch == " ") p = bytes;
  }
  auto dropOddLast = [](std::string& part) {
    const auto chars = rt::Characters(part);
    if (chars.size() % 2 == 1) part.resize(part.size() - chars.back().size());
  };
  if (p > Count / 2) {
    // Through that space; the rest starts with it.
    Pustr = Str.substr(0, static_cast<std::size_t>(p));
    dropOddLast(Pustr);
    Pdstr = Str.substr(static_cast<std::size_t>(p - 1));
  } else {
    Pustr = LeftWhole(Str, Count);
    dropOddLast(Pustr);
    Pdstr = Str.substr(Pustr.size());
  }
}

std::string ProposedExportName(const std::string& lastFileName) {
  if (lastFileName.empty()) return {};
  // Only a dot of the file name itself starts an extension, not one of a
  // folder above it.
  const auto slash = lastFileName.find_last_of("/\\");
  const auto dot = lastFileName.rfind('.');
  const bool inName = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  if (inName && rt::CharCount(lastFileName.substr(dot + 1)) == 3)
    return lastFileName.substr(0, dot) + ".TXT";
  return lastFileName + ".TXT";
}

std::string ExportText(const SheetExport& sheet) {
  std::string out;
  Record(out, sheet.title);
  Record(out, std::string(kRecordWidth, '-'));
  auto gridRecord = [&out](const std::array<std::string, 4>& cells) {
    out += GridRecord(cells);
    out += "\r\n";
  };
  const int rows = sheet.grid ? sheet.grid->Rows() : 0;
  auto gridRow = [&sheet](int r) {
    std::array<std::string, 4> cells;
    for (int c = 0; c < 4; ++c) cells[static_cast<std::size_t>(c)] = sheet.grid->TextMatrix(r, c);
    return cells;
  };
  gridRecord(rows > 0 ? gridRow(0) : std::array<std::string, 4>{});
  gridRecord(
      {std::string(8, '-'), std::string(56, '-'), std::string(20, '-'), std::string(26, '-')});
  for (int r = 1; r < rows; ++r) gridRecord(gridRow(r));
  for (const std::string& caution : sheet.cautions)
    if (!caution.empty()) Records(out, caution, 0);
  for (const std::string& line : sheet.lines) {
    if (IsRule(line))
      Record(out, std::string(kRecordWidth, '-'));
    else
      Records(out, line, std::min(LeadingBlanks(line), kMaxContinuationIndent));
  }
  return out;
}

}  // namespace calc_sheet
