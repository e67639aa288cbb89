#pragma once
// The option file of the multi-axis regenerative option calculator. A file
// belongs to one multi-axis line; the reader refuses a file of another line.
#include <array>
#include <cstdint>
#include <string>

struct MultiAxisOptionRecord {
  std::string AxisCount;
  std::string SupplyVoltage;
  std::string UnitCycle;
  std::string NeedText;
  std::string RegenPower;
  std::string OptionModel;
  std::array<std::string, 9> AxisNo;
  std::array<std::string, 9> Motor;
  std::array<std::string, 9> DriveUnit;
  std::array<std::string, 9> Energy;
  std::array<std::string, 9> PeakPct;
  std::array<std::string, 9> CycleTime;
  std::array<std::string, 9> Group;
  int16_t SupplySel = 1;
};

namespace QTNMAIN {
// The line the calculator shows: 0 "QS-V6W", 1 "QS-V5M", 2 "QS-V8W"; index 1 is
// the small-capacity DC model of the line.
extern int16_t gOptionToolMode;
extern int16_t gOptionToolIndex;
void ResetOptionTool();
}  // namespace QTNMAIN

// What the reader sets in the calculator while it reads.
class OptionToolLists {
 public:
  virtual ~OptionToolLists() = default;
  virtual void SetAxisCountPosition(int /*position*/) {}
  virtual void SelectSupplyByItemData(int16_t /*itemData*/) {}
};

namespace FileCtrls {

MultiAxisOptionRecord NewAxisOptionRecord();
// 0 written, -1 empty path, -6 cannot create, -7 write failure. The file
// already there stays whole when writing fails.
int16_t WriteQsoFile(const std::string& path, const MultiAxisOptionRecord& record);
// 0 read, -1 empty path, -2 no file, -3 cannot open, -4 read failure (also a
// file far larger than any option file, refused before it is read, and a
// file that is no option file: one whose items are not those of an option
// file, or whose axis count no line writes), -12 a whole option file of
// another line. After -3, -4 and -12 the record is a new record. A DC
// model's supply is selected in `lists` also when the file has no supply line
// (then 48 V, as a new record's).
int16_t ReadQsoFile(const std::string& path, MultiAxisOptionRecord& record,
                    OptionToolLists* lists = nullptr);

}  // namespace FileCtrls
