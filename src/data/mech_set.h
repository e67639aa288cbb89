#pragma once
// The mechanism table: 22 parameter rows per mechanism kind, each naming the
// parameter's caption, quantity code, calculation input slot and type.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct MechSetRow {
  std::string Caption;   // name, a blank and the symbol, optionally ":" and more
  std::string UnitCode;  // quantity code such as "&H0117"
  int16_t Slot = 0;      // calculation input counted from 1; 0 ends the kind's rows
  int16_t ItemType = 0;  // kNonZeroItem: a value of 0 makes the machine impossible

  bool operator==(const MechSetRow&) const = default;
};

// The type of a row whose 0 the mechanism cannot work with (a screw lead, a
// pinion, pulley or roll diameter): entry refuses 0 there.
inline constexpr int16_t kNonZeroItem = 4;

namespace QTNMAIN {
inline constexpr int kMechRowsPerKind = 22;
inline constexpr int kMechSetRows = 264;  // 12 kinds x 22 rows
// Entries 0 to 263 hold the table's first 264 rows; entry 264 stays empty.
extern std::array<MechSetRow, kMechSetRows + 1> gMechSet;
// The mechanism table unread.
void ResetMechSet();
// Row n of mechanism kind `kind`; an empty row for indexes outside the table.
const MechSetRow& MechSetOf(int kind, int n);
}  // namespace QTNMAIN

namespace FileCtrls {

// Reads the mechanism table: the number of rows read (the array then holds
// that many rows plus one empty), or -1 no path, -2 no such file, -3 cannot
// open, -4 read error (the array is then one empty row).
int16_t ReadMechSetTable(const std::string& path, std::vector<MechSetRow>& rows);

// Reads a text file of items and joins them with carriage returns; empty items
// before the first text vanish. 0, or -1 to -4 as above; after -4 the text
// keeps what was read.
int16_t ReadTextFile(const std::string& path, std::string& text);

}  // namespace FileCtrls
