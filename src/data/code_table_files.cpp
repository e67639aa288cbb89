#include "data/code_table_files.h"

#include <map>
#include <memory>
#include <utility>

#include "data/mech_record.h"
#include "runtime/item_stream.h"
#include "services/globals.h"

namespace QTNMAIN {
namespace {

// A table as read from the bytes it was read from. A new machine asks for the
// same three tables for each of its default records, which a read-once scope
// hands over as the very same bytes; bytes read before give back the rows
// parsed then.
template <std::size_t N>
struct ParsedTable {
  std::shared_ptr<const std::string> content;
  std::array<CompRow, N> table;
  int16_t count = 0;
};

// Reads rows of `items` fields (a name and 2 to 4 numbers) into a table that
// starts empty. On any failure the table is left empty, so that no code is
// translated by a half-read table.
template <std::size_t N>
bool ReadTable(const std::string& dataDir, const std::string& name, int items,
               std::array<CompRow, N>& table, int16_t& count, std::string& errorText) {
  table.fill(CompRow{});
  count = 0;
  auto fail = [&](const std::string& why) {
    table.fill(CompRow{});
    count = 0;
    errorText += why + ": " + dataDir + name + "\n";
    return false;
  };
  std::shared_ptr<const std::string> content;
  const int rc = rt::ReadWholeFile(dataDir + name, content);
  if (rc == -2) return fail("File not found");
  if (rc != 0) return fail("Cannot open the file");
  static std::map<std::pair<std::string, int>, ParsedTable<N>> parsed;
  const std::pair<std::string, int> key(dataDir + name, items);
  if (const auto it = parsed.find(key);
      it != parsed.end() && (it->second.content == content || *it->second.content == *content)) {
    it->second.content = content;
    table = it->second.table;
    count = it->second.count;
    return true;
  }
  rt::ItemReader in(*content);
  std::size_t i = 0;
  while (!in.AtEnd()) {
    if (i >= N) return fail("Too many rows");
    CompRow row;
    bool ok = in.ReadString(row.Name) && in.ReadI16(row.MemCode) && in.ReadI16(row.FileCode);
    if (ok && items >= 4) ok = in.ReadI16(row.Flag);
    if (ok && items >= 5) ok = in.ReadI16(row.CommentType);
    if (!ok) return fail("Read error in row " + std::to_string(i + 1));
    table[i++] = std::move(row);
  }
  count = static_cast<int16_t>(i);
  // A few tables in a few folders; a bound keeps a long session of other
  // folders from growing the store without end.
  if (parsed.size() >= 32) parsed.clear();
  parsed[key] = ParsedTable<N>{std::move(content), table, count};
  return true;
}

}  // namespace

std::string VolCompFileNameFor(int16_t kind, int16_t dd) {
  if (kind == 11) return "VOLCOMP_LM.ADT";
  if (dd == 1) return "VOLCOMP_DD.ADT";
  return "VOLCOMP.ADT";
}

void SetVolCompFileName(int16_t kind, int16_t dd) {
  gVolCompFileName = VolCompFileNameFor(kind, dd);
}

bool ReadCodeTables(const std::string& dataDir, int16_t kind, int16_t dd, CodeTableSet& set,
                    std::string& errorText) {
  set.VolFileName = VolCompFileNameFor(kind, dd);
  // Every table is read, so that every failure is reported at once.
  const bool vol = ReadTable(dataDir, set.VolFileName, 4, set.Vol, set.VolCount, errorText);
  const bool amp = ReadTable(dataDir, "AMPCOMP.ADT", 5, set.Amp, set.AmpCount, errorText);
  const bool mot = ReadTable(dataDir, "MOTCOMP.MDT", 3, set.Mot, set.MotCount, errorText);
  return vol && amp && mot;
}

bool ReadCodeTablesFor(const std::string& dataDir, const MechRecord& record, CodeTableSet& set,
                       std::string& errorText) {
  return ReadCodeTables(dataDir, record.MechKind, record.OutPowerMode == 3 ? 1 : 0, set, errorText);
}

void IndexFileRead(int16_t Mflg, int16_t DDChkFlg, std::string& errorText) {
  errorText.clear();
  CodeTableSet set;
  ReadCodeTables(gDataDir, Mflg, DDChkFlg, set, errorText);
  gVolCompFileName = set.VolFileName;
  gVolCompTable = set.Vol;
  gAmpCompTable = set.Amp;
  gMotCompTable = set.Mot;
  gVolCompCount = set.VolCount;
  gAmpCompCount = set.AmpCount;
  gMotCompCount = set.MotCount;
}

}  // namespace QTNMAIN
