/*
 * Tests the exchange between SeriesRecordCodes and SeriesSelection. SelectionFromRecord unpacks
 * the amplifier, motor and gear codes and the options, and it finds list positions through the
 * SeriesLookups callbacks. RecordFromSelection packs a selection back into codes. The no-motor
 * flag changes what both directions write. FindComboItem's matching of a key against combo items
 * is tested separately.
 */
#include <gtest/gtest.h>

#include "services/series_exchange.h"

namespace {

using FormCtrls::SeriesRecordCodes;

// An amplifier index holding Ids 0 to 4 at positions 10 + Id, and a motor
// index holding Ids 0 to 2 at positions 20 + Id (0 for an Id it lacks).
FormCtrls::SeriesLookups Lookups() {
  // The two position callbacks answer a miss differently, -1 for the amplifier and 0 for the
  // motor. This lets a test show that each position comes from its own lookup.
  return {[](int16_t id) { return id >= 0 && id <= 4; },
          [](int16_t id) { return static_cast<int16_t>(id >= 0 && id <= 4 ? 10 + id : -1); },
          [](int16_t id) { return id >= 0 && id <= 2; },
          [](int16_t id) { return static_cast<int16_t>(id >= 0 && id <= 2 ? 20 + id : 0); }};
}

TEST(SeriesExchange, ReadsTheRecordCodes) {
  SeriesRecordCodes r;
  r.AmpCode = 0x0203;    // variant 2, Id 2
  r.MotorCode = 0x0302;  // speed entry 2, Id 1
  // The expectations read the low byte as GearDNo (1) and the high byte as GearRateNo (5).
  r.GearCode = 0x0501;
  r.BrakeOpt = 1;
  r.CoolingSel = 2;
  r.PrintNameNo = 3;
  r.TorqueUp = 1;
  SeriesSelection s;
  FormCtrls::OptionDialogPositions pos;
  FormCtrls::SelectionFromRecord(r, 0.4, s, Lookups(), pos);
  EXPECT_EQ(s.OutPower, 0.4);
  EXPECT_EQ(s.AmpId, 2);
  EXPECT_EQ(s.MotId, 1);
  EXPECT_EQ(s.RpmNo, 2);
  EXPECT_EQ(s.GearDNo, 1);
  EXPECT_EQ(s.GearRateNo, 5);
  EXPECT_EQ(s.BrkOpt, 1);
  EXPECT_EQ(s.TorqueUp, 1);
  // The positions are 10 + 2 and 20 + 1, from the lookups for Ids 2 and 1.
  EXPECT_EQ(pos.SelectAmpIndex, 12);
  EXPECT_EQ(pos.SelectMotIndex, 21);
}

// The Id 8 found in the record is missing from both lookups, and each lookup returns its own miss
// value.
TEST(SeriesExchange, MissingIdsBecomeMinusOneWithDifferentPositions) {
  SeriesRecordCodes r;
  r.AmpCode = 0x0009;  // Id 8: not in the index
  r.MotorCode = 0x0108;
  SeriesSelection s;
  FormCtrls::OptionDialogPositions pos;
  FormCtrls::SelectionFromRecord(r, 0, s, Lookups(), pos);
  EXPECT_EQ(s.AmpId, -1);
  EXPECT_EQ(pos.SelectAmpIndex, -1);
  EXPECT_EQ(s.MotId, -1);
  EXPECT_EQ(pos.SelectMotIndex, 0);
}

// A record flagged with NoMotor -1 gives -1 for speed and gear and 0 for the brake, and leaves the
// cooling selection as the caller set it. Written back, it sets the motor code's high byte to 1
// and clears the gear, brake and cooling fields, but keeps the print name, the amplifier variant
// and TorqueUp.
TEST(SeriesExchange, NoMotorRecordStaysWithoutMotor) {
  SeriesRecordCodes r;
  r.AmpCode = 0x0A02;
  r.MotorCode = 0x0302;
  r.GearCode = 0x0501;
  r.BrakeOpt = 1;
  r.CoolingSel = 1;
  r.PrintNameNo = 4;
  r.TorqueUp = 1;
  r.NoMotor = -1;
  SeriesSelection s;
  s.CoolSel = 7;  // left as the caller had it
  FormCtrls::OptionDialogPositions pos;
  FormCtrls::SelectionFromRecord(r, 0, s, Lookups(), pos);
  EXPECT_EQ(s.RpmNo, -1);
  EXPECT_EQ(s.GearDNo, -1);
  EXPECT_EQ(s.GearRateNo, -1);
  EXPECT_EQ(s.BrkOpt, 0);
  EXPECT_EQ(s.CoolSel, 7);
  s.RpmNo = 3;  // whatever the dialog answers: the flag keeps the no-motor case
  double power = -1;
  FormCtrls::RecordFromSelection(s, r, power);
  EXPECT_EQ(r.MotorCode >> 8, 1);
  EXPECT_EQ(r.GearCode, 0);
  EXPECT_EQ(r.BrakeOpt, 0);
  EXPECT_EQ(r.CoolingSel, 0);
  EXPECT_EQ(r.NoMotor, -1);
  EXPECT_EQ(r.PrintNameNo, 4);
  EXPECT_EQ(r.AmpCode, 0x0A02);  // variant bits kept
  EXPECT_EQ(r.TorqueUp, 1);
}

// A speed entry of -1 alone makes the record no-motor, and OutPower is copied into power. AmpId 4
// becomes 0x0305 while the variant byte 03 is kept. Once NoMotor is 0, RpmNo 1 writes high byte 2
// (0x0203), and the gear becomes rate 6 over entry 2 (0x0602).
TEST(SeriesExchange, NoSpeedEntryMakesANoMotorRecord) {
  SeriesRecordCodes r;
  r.AmpCode = 0x0300;
  SeriesSelection s;
  s.AmpId = 4;
  s.MotId = 2;
  s.RpmNo = -1;
  s.OutPower = 0.75;
  double power = 0;
  FormCtrls::RecordFromSelection(s, r, power);
  EXPECT_EQ(power, 0.75);
  EXPECT_EQ(r.AmpCode, 0x0305);
  EXPECT_EQ(r.MotorCode, 0x0103);
  EXPECT_EQ(r.NoMotor, -1);
  s.NoMotor = 0;
  s.RpmNo = 1;
  s.GearDNo = 2;
  s.GearRateNo = 6;
  s.BrkOpt = 1;
  FormCtrls::RecordFromSelection(s, r, power);
  EXPECT_EQ(r.NoMotor, 0);
  EXPECT_EQ(r.MotorCode, 0x0203);
  EXPECT_EQ(r.GearCode, 0x0602);
  EXPECT_EQ(r.BrakeOpt, 1);
}

// With 0 as the second argument, the key must match the number at the start of an item, so "150"
// does not find "1500r/min". With 2, only an exact, case-sensitive text matches. Every miss and an
// empty key return 0, which is also the first item's index.
TEST(FindComboItem, MatchesByKey) {
  const std::vector<std::string> speeds = {"3000 r/min", "2000 r/min", "1500r/min"};
  EXPECT_EQ(FormCtrls::FindComboItem(speeds, 0, "2000"), 1);
  EXPECT_EQ(FormCtrls::FindComboItem(speeds, 0, "1500"), 2);  // the unit letter is dropped
  EXPECT_EQ(FormCtrls::FindComboItem(speeds, 0, "150"), 0);
  const std::vector<std::string> brakes = {"None", "With brake"};
  EXPECT_EQ(FormCtrls::FindComboItem(brakes, 2, "With brake"), 1);
  EXPECT_EQ(FormCtrls::FindComboItem(brakes, 2, "None"), 0);
  EXPECT_EQ(FormCtrls::FindComboItem(brakes, 2, "with brake"), 0);
  EXPECT_EQ(FormCtrls::FindComboItem(brakes, 2, ""), 0);
}

}  // namespace
