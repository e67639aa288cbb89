#pragma once
// The series choice of a machine record as the selection dialogs take it, and
// the packing of that choice into the record's codes and back. The record and
// the catalog indexes are reached through the small views below, so that the
// records manager and the catalogs can hand in what they hold.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct SeriesSelection {
  double OutPower = 0;
  int16_t AmpId = -1;
  int16_t MotId = -1;
  int16_t NoMotor = 0;  // -1 true
  int16_t RpmNo = -1;
  int16_t GearDNo = -1;
  int16_t GearRateNo = -1;
  int16_t BrkOpt = 0;
  int16_t CoolSel = 0;
  int16_t PriName = 0;
  int16_t TorqueUp = 0;
};

namespace FormCtrls {

// The series codes of one machine record.
struct SeriesRecordCodes {
  int16_t AmpCode = 0;    // low byte: amplifier Id + 1; high byte: variant bits
  int16_t MotorCode = 0;  // low byte: motor Id + 1; high byte: rated-speed entry + 1
  int16_t GearCode = 0;   // low byte: gear kind; high byte: gear-ratio number
  int16_t BrakeOpt = 0;
  int16_t CoolingSel = 0;
  int16_t PrintNameNo = 0;
  int16_t TorqueUp = 0;
  int16_t NoMotor = 0;  // -1 when the record holds no motor
};

// What the exchange asks of the catalog indexes.
struct SeriesLookups {
  std::function<bool(int16_t)> ChkAmpIdIn;
  std::function<int16_t(int16_t)> GetAmpIdToDsp;
  std::function<bool(int16_t)> ChkMotIdIn;
  std::function<int16_t(int16_t)> GetMotIdToDsp;
};

// Display positions handed to the motor option dialog on the way.
struct OptionDialogPositions {
  int16_t SelectAmpIndex = -1;
  int16_t SelectMotIndex = 0;
};

// Fills the selection from the record (the guard on the current mechanism
// kind stays with the caller, which owns the records).
void SelectionFromRecord(const SeriesRecordCodes& record, double outPower,
                         SeriesSelection& selection, const SeriesLookups& lookups,
                         OptionDialogPositions& positions);
// Writes a confirmed selection back; the torque-up choice is never written.
void RecordFromSelection(SeriesSelection& selection, SeriesRecordCodes& record, double& outPower);

// The list position of the item that matches the text, 0 when none does. In
// the rated-speed list (combo index 0) an item's key is its text before the
// first "/" less the one character before it, trimmed.
int16_t FindComboItem(const std::vector<std::string>& items, int16_t comboIndex,
                      const std::string& text);

}  // namespace FormCtrls
