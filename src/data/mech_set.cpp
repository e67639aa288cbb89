/*
 * Keeps the mechanism table as a flat array of 22 rows per kind, and reads the table file and
 * plain item text files. ReadMechSetTable fills only the caller's vector and never gMechSet.
 */
#include "data/mech_set.h"

#include "runtime/item_stream.h"
#include "runtime/text.h"

namespace QTNMAIN {

std::array<MechSetRow, kMechSetRows + 1> gMechSet{};

void ResetMechSet() {
  gMechSet.fill(MechSetRow{});
}

const MechSetRow& MechSetOf(int kind, int n) {
  static const MechSetRow kEmpty{};
  // Kind 2, row 5 is entry 2 x 22 + 5 = 49. An index past 264 gets the shared empty row.
  const int i = kind * kMechRowsPerKind + n;
  if (kind < 0 || n < 0 || i < 0 || i > kMechSetRows) return kEmpty;
  return gMechSet[static_cast<std::size_t>(i)];
}

}  // namespace QTNMAIN

namespace FileCtrls {

int16_t ReadMechSetTable(const std::string& path, std::vector<MechSetRow>& rows) {
  rows.assign(1, MechSetRow{});
  rt::ItemReader in;
  if (const int rc = rt::OpenItemFile(path, in); rc != 0) return static_cast<int16_t>(rc);
  std::vector<MechSetRow> read;
  while (!in.AtEnd()) {
    MechSetRow row;
    // A failed item, or a 32768th row whose count would overflow the int16 return, leaves one
    // empty row and returns -4.
    if (!in.ReadString(row.Caption) || !in.ReadString(row.UnitCode) || !in.ReadI16(row.Slot) ||
        !in.ReadI16(row.ItemType) || read.size() >= 32767) {
      rows.assign(1, MechSetRow{});
      return -4;
    }
    row.Caption = rt::Trim(row.Caption);
    row.UnitCode = rt::Trim(row.UnitCode);
    read.push_back(std::move(row));
  }
  const auto n = static_cast<int16_t>(read.size());
  read.emplace_back();
  rows = std::move(read);
  return n;
}

int16_t ReadTextFile(const std::string& path, std::string& text) {
  text.clear();
  rt::ItemReader in;
  if (const int rc = rt::OpenItemFile(path, in); rc != 0) return static_cast<int16_t>(rc);
  while (!in.AtEnd()) {
    std::string item;
    if (!in.Next(item)) return -4;
    // Assigning an empty item to an empty text keeps it empty, so leading empty items vanish while
    // later ones still add a separator.
    if (text.empty())
      text = item;
    else
      text += "\r" + item;
  }
  return 0;
}

}  // namespace FileCtrls
