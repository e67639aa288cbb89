#pragma once
// Units: quantity codes, the conversion of stored values into the shown unit
// of the current record's unit system and back, number entry with fractions,
// the range of every quantity, and the unit-conversion calculator.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/message_box.h"

namespace app {

// A list the calculator fills (the two unit combo boxes of the panel).
class ListTarget {
 public:
  virtual ~ListTarget() = default;
  virtual void Clear() = 0;
  virtual void AddItem(const std::string& text) = 0;
  virtual void SetListIndex(int index) = 0;
};

}  // namespace app

// A quantity code taken apart. Bits 0-3 base kind, 4-7 sub-unit (lengths),
// 8-15 class; a code whose top four bits are set names the kinds 16 to 30 as
// base kind plus bits 8-11, and its class counts as 0.
struct QuantityCode {
  int16_t raw = 0;
  int kind = 0;      // the kind, extended form included
  int baseKind = 0;  // bits 0-3 only
  int sub = 0;
  int high = 0;
};

struct UnitCnvRow {
  std::string Name;
  std::string Code;
};

namespace QTNMAIN {

// Unit names by system (0-2), kind (0-27) and unit choice (0-2), and by
// system, length sub-unit (0-5) and unit choice.
extern std::string gUnitNames[3][28][3];
extern std::string gSubUnitNames[3][6][3];
// 1 when the text last given to the parser was a well-formed fraction.
extern int16_t gInputIsFraction;
// The unit names unread and the fraction flag clear.
void ResetUnitNames();

QuantityCode ReadQuantityCode(const std::string& code);

void ConvertUnitValue(double value, const std::string& code, std::string& text,
                      std::string& unitName, const std::string& selector, int16_t unitChoice,
                      int16_t direction);
// The pattern of an inertia shown in lb·ft²: below 0.1 it keeps four
// significant digits.
std::string InchInertiaPattern(double shown);
// The number ConvertUnitValue formats, unrounded.
double ConvertUnitNumber(double value, const std::string& code, const std::string& selector,
                         int16_t unitChoice, int16_t direction);
void FormatResultValue(double value, const std::string& code, std::string& text,
                       std::string& unitName, const std::string& selector, int16_t unitChoice);
double ApplyRatio(double value, double factor, int16_t direction);
void FormatInputValue(int16_t item, std::string& text);
void GetInputUnitName(int16_t item, std::string& unitName);
void ReplaceInertiaSymbol(std::string& text, const std::string& code, const std::string& mode);
double Round3(double value);
void RightAlign(int16_t width, std::string& text);
void FindEqualSign(const std::string& text, int16_t& position);
void FormatPlainNumber(std::string& text);

// The calculator code of the unit in which parameter `item` of the current
// record is shown (0 for a quantity the calculator does not convert).
int32_t ShownUnitCode(int16_t item);

// What the units read of the machine being edited: its unit system, and the
// unit choice and stored text of each parameter (0-21 used).
struct RecordUnits {
  int16_t UnitSystem = 0;
  const std::array<int16_t, 23>* ParamUnit = nullptr;
  const std::array<std::string, 23>* ParamText = nullptr;
  int16_t Unit(int item) const { return (*ParamUnit)[static_cast<std::size_t>(item)]; }
  const std::string& Text(int item) const { return (*ParamText)[static_cast<std::size_t>(item)]; }
};

// The machine records sit on the floor above the units and give them this:
// the current record's units (none while no mechanism kind is current), the
// quantity code of a parameter of the current kind, and the parameter shown
// in a row of the parameter list (-1 without a records manager). The records
// install it (ResetMechData); a member that is missing is a fault when asked.
struct RecordUnitsSource {
  std::function<std::optional<RecordUnits>()> current;
  std::function<std::string(int16_t item)> paramCode;
  std::function<int16_t(int16_t row)> itemOfListRow;
};
void InstallRecordUnitsSource(RecordUnitsSource source);
std::optional<RecordUnits> CurrentRecordUnits();
std::string ParamUnitCode(int16_t item);
int16_t ItemOfListRow(int16_t row);

// Reads the three "UNITCHR" files and "UNITSUB.CHR" row by row, every row
// whatever its number, into the unit-name tables. False with the reason in
// `error` when a file is missing or ends early.
bool LoadUnitNameFiles(const std::string& dataPath, std::string& error);

}  // namespace QTNMAIN

namespace FileCtrls {
// Rows of the conversion table: their number, or -1 no path, -2 no file,
// -3 cannot open, -4 read error (rows empty).
int16_t ReadUnitCnvTable(const std::string& path, std::vector<UnitCnvRow>& rows);
}  // namespace FileCtrls

class CUnitsMaster {
 public:
  CUnitsMaster() { CnvClear(); }
  ~CUnitsMaster() { CnvClear(); }
  CUnitsMaster(const CUnitsMaster&) = delete;
  CUnitsMaster& operator=(const CUnitsMaster&) = delete;

  std::string ConvertValueUnits(const std::string& SrcData, const std::string& CnvType,
                                const std::string& CnvMode, std::string& resUnits,
                                int16_t CalcMode);
  std::string ConvertDoubleUnits(double Value, const std::string& CnvType,
                                 const std::string& CnvMode, std::string& resUnits,
                                 int16_t ItemUnit, int16_t CalcMode);

  int16_t StrtoDblChk(const std::string& StrData, double& resValue);
  double StrtoDbl(const std::string& StrData);
  bool CheckInputValueSize(double Value, const std::string& UnitCnv, bool ZeroOK,
                           int16_t ItemViewIndex);
  double ChangeInputDefaultValue(double Value, int16_t ListIndex);

  void ResetUnitsCnv();
  int16_t SetUnitsCnvList(int16_t ToolSelIndex, app::ListTarget& SrvList, app::ListTarget& DesList);
  int16_t CalcUnitCnvMain(const std::string& srcText, int16_t SrcIndex, int16_t DesIndex,
                          std::string& ResText);
  bool CheckUnitMach(platform::WindowRef ownerForm, int16_t LstIndex, int16_t DesIndex);
  bool loadUnitsFiles(const std::string& DataPath);
  // The file that made the last loadUnitsFiles fail; empty after success.
  const std::string& FailedFile() const { return mFailedFile; }
  void CnvClear();

  int16_t CnvRowCount() const { return mCnvRowCount; }
  int16_t CnvKind() const { return mCnvKind; }
  int16_t CnvCount() const { return mCnvCount; }
  const std::vector<int16_t>& CnvCodes() const { return mCnvCodes; }

  // The calculator's conversion of a value in unit `code` into the base unit
  // of the code's conversion kind; false for a unit it does not know.
  static bool ToBaseUnit(int32_t code, double value, double& base);

 private:
  void SetCnvResultText(std::string& text, double value);

  std::vector<UnitCnvRow> mCnvRows;
  std::string mFailedFile;
  int16_t mCnvRowCount = 0;
  int16_t mCnvKind = -1;
  int16_t mCnvCount = 0;
  std::vector<int16_t> mCnvCodes;
};
