#pragma once
// The regenerative power of one multi-axis amplifier unit and the option that
// absorbs it, worked out from the calculator's axis table. Plain functions of
// the table, the line's drive units and options, and the motor rows that a
// motor source hands in; the window shows what they give.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/catalog_records.h"

namespace uiselect {

// The amplifier lines of the calculator, numbered as gOptionToolMode.
enum class AxisLine : int16_t { V6W = 0, V5M = 1, V8W = 2 };

// One row of the axis table as texts; a row is filled when Motor is not "".
struct AxisRow {
  std::string Motor;
  std::string DriveUnit;
  std::string Energy;     // J
  std::string PeakPct;    // %
  std::string CycleTime;  // s
  std::string Group;      // "0" no group, "1" to "8"
  bool Filled() const { return !Motor.empty(); }
};

// The motor data file that holds a row's motor, and the mechanism kind its
// rows are laid out in (-1: whatever kind is current).
struct MotorFile {
  bool ok = false;  // false: the name gives no file of the data folder
  std::string stem;
  int16_t mechKind = -1;
  bool linear = false;
};

// The file of motor M on a line. A name that gives no file of its own (a
// linear name ending neither in "M" nor "P"), or whose stem would hold other
// characters than letters, digits and "-", gives ok false.
MotorFile MotorFileOf(AxisLine line, bool dcModel, int16_t supplySel, const std::string& motor);

// Reads the rows of a motor data file: the reader's count (0 an empty file)
// or its negative code.
using MotorSource = std::function<int16_t(const MotorFile& file, std::vector<MotorRecord>& rows)>;

// Everything the calculation reads besides the motor files.
struct UnitRegenInput {
  AxisLine line = AxisLine::V5M;
  bool dcModel = false;
  int16_t supplySel = 1;
  double limitVolt = 370;      // Vr
  double supplyVoltage = 230;  // V
  int16_t lastRow = 7;         // the last visible row
  std::array<AxisRow, 8> rows{};
  std::vector<CombRecord> drvUnits;        // the line's drive-unit file
  std::vector<RegenOptionRecord> options;  // the line's option table
};

// Why a calculation gave no result.
enum class RegenStop : int16_t {
  None = 0,
  DifferentUnits,  // V6W/V8W rows 0 to 2 name different drive units (message 3117)
  NoRows,          // no filled visible row, or a motor file without rows (text 2004)
  NoMotorData,     // `row`: its motor is not in its file, or has no file (text 2004)
  FileError,       // `fileCode`: a motor file missing or unreadable (last failing row)
  BadEnergy,       // `row`: energy not a number from 0 to 999.999 (text 2103)
  BadPeak,         // `row`: peak not a number from 0 to 400 (text 2110)
  BadCycle,        // `row`: cycle not a number from 0.001 to 999.999 (text 2104)
  BadGroup,        // `row`: group not a whole number from 0 to 8
};

// What the option choice found.
enum class RegenChoice : int16_t {
  NotNeeded,  // PR 0, or the drive unit's built-in resistor takes it
  Option,     // `optionName`
  NoFit,      // no option absorbs it
};

struct UnitRegenResult {
  RegenStop stop = RegenStop::None;
  int16_t row = -1;
  int16_t fileCode = 0;

  double T = 0;     // unit cycle, s
  double Ec = 0;    // energy the capacitors take, J
  double PR = 0;    // regenerative power, W
  double Pmax = 0;  // largest peak regenerative power, W
  std::array<double, 9> SumE{};
  std::array<double, 9> SumP{};
  std::array<double, 9> MaxR{};
  std::string unitCycleText;  // T "##0.000"
  std::string powerText;      // PR "######0.000"

  RegenChoice choice = RegenChoice::NotNeeded;
  // NotNeeded by the drive unit's built-in resistor: what it takes, W.
  bool builtin = false;
  double builtinPower = 0, builtinPeak = 0;
  std::string optionName;
  int32_t message = 0;  // 0, 3036, 3069, 3070 or 3071
};

// The table's error text of a stop (0 for None and FileError; 3117 for
// DifferentUnits).
int32_t RegenStopText(RegenStop stop);

// Checks one filled row's numbers as the row editor would have stored them;
// RegenStop::None when they are fit to calculate.
RegenStop CheckAxisRow(const AxisRow& row);

UnitRegenResult CalculateUnitRegen(const UnitRegenInput& in, const MotorSource& motors);

}  // namespace uiselect
