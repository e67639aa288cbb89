/*
 * Translates between the packed series codes of a record and the selection that the series dialogs
 * edit, and finds a combo item by its text. Each code holds two numbers in the high and low bytes
 * of a 16-bit value, and Ids are stored one above their value, so an Id of -1 is kept as 0.
 */
#include "services/series_exchange.h"

#include "runtime/codes.h"
#include "runtime/text.h"

namespace FormCtrls {
namespace {

using rt::HighByte;
using rt::LowByte;
// Packs two bytes; the high one as a signed byte, the low one modulo 256.
int16_t Pack(int high, int low) {
  const auto h = static_cast<uint16_t>(static_cast<uint8_t>(static_cast<int8_t>(high)));
  const auto l = static_cast<uint16_t>(static_cast<uint8_t>(low & 0xFF));
  // Example: high -1 and low 258 give the bits 0xFF02, read as -254.
  return static_cast<int16_t>(static_cast<uint16_t>((h << 8) | l));
}

}  // namespace

void SelectionFromRecord(const SeriesRecordCodes& record, double outPower,
                         SeriesSelection& selection, const SeriesLookups& lookups,
                         OptionDialogPositions& positions) {
  selection.OutPower = outPower;
  // A stored 0, an Id the lookup refuses, or a missing lookup all give -1.
  selection.AmpId = static_cast<int16_t>(LowByte(record.AmpCode) - 1);
  if (selection.AmpId < 0 || !lookups.ChkAmpIdIn || !lookups.ChkAmpIdIn(selection.AmpId))
    selection.AmpId = -1;
  positions.SelectAmpIndex = lookups.GetAmpIdToDsp ? lookups.GetAmpIdToDsp(selection.AmpId) : -1;
  selection.MotId = static_cast<int16_t>(LowByte(record.MotorCode) - 1);
  // The dialog gets the position of the Id as stored, before a missing Id
  // becomes -1.
  positions.SelectMotIndex = lookups.GetMotIdToDsp ? lookups.GetMotIdToDsp(selection.MotId) : 0;
  if (selection.MotId < 0 || !lookups.ChkMotIdIn || !lookups.ChkMotIdIn(selection.MotId))
    selection.MotId = -1;
  selection.NoMotor = record.NoMotor == -1 ? -1 : 0;
  // Without a motor, the cooling, print name and torque-up fields keep their earlier values.
  if (selection.NoMotor) {
    selection.RpmNo = -1;
    selection.GearDNo = -1;
    selection.GearRateNo = -1;
    selection.BrkOpt = 0;
    return;
  }
  selection.RpmNo = static_cast<int16_t>(HighByte(record.MotorCode) - 1);
  selection.GearDNo = LowByte(record.GearCode);
  selection.GearRateNo = HighByte(record.GearCode);
  selection.BrkOpt = record.BrakeOpt;
  selection.CoolSel = record.CoolingSel;
  selection.PriName = record.PrintNameNo;
  selection.TorqueUp = record.TorqueUp;
}

void RecordFromSelection(SeriesSelection& selection, SeriesRecordCodes& record, double& outPower) {
  outPower = selection.OutPower;
  // A negative speed number also means no motor, and RpmNo is then reset to 0 in the caller's
  // selection too.
  const bool noMotor = selection.RpmNo < 0 || selection.NoMotor != 0;
  if (noMotor) selection.RpmNo = 0;
  // The amplifier code keeps its stored high byte; only the Id changes.
  record.AmpCode = Pack(HighByte(record.AmpCode), selection.AmpId + 1);
  record.MotorCode = Pack(selection.RpmNo + 1, selection.MotId + 1);
  if (noMotor) {
    record.NoMotor = -1;
    record.GearCode = 0;
    record.BrakeOpt = 0;
    record.CoolingSel = 0;
    return;
  }
  record.NoMotor = 0;
  record.GearCode = Pack(selection.GearRateNo, selection.GearDNo);
  record.BrakeOpt = selection.BrkOpt;
  record.CoolingSel = selection.CoolSel;
  record.PrintNameNo = selection.PriName;
}

int16_t FindComboItem(const std::vector<std::string>& items, int16_t comboIndex,
                      const std::string& text) {
  // Empty text and no match both give 0, the first item.
  if (text.empty()) return 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    std::string key = items[i];
    if (comboIndex == 0) {
      const std::size_t slash = key.find('/');
      // Combo 0 compares only the trimmed part before the slash, minus the character just in front
      // of it: "100 / 200" gives "100".
      if (slash != std::string::npos) key = rt::Trim(key.substr(0, slash == 0 ? 0 : slash - 1));
    }
    if (key == text) return static_cast<int16_t>(i);
  }
  return 0;
}

}  // namespace FormCtrls
