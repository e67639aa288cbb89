// The series choice travels between the current machine record and the
// selection dialogs without losing what the dialogs do not own.
#include <gtest/gtest.h>

#include "data/mech_record.h"
#include "data/series_selection_current.h"
#include "support/units_env.h"

namespace {

class SeriesSelectionCurrent : public testing_support::UnitsEnv {
 protected:
  void SetUp() override {
    UnitsEnv::SetUp();
    ASSERT_TRUE(manager->AmpIndex().loadIndex(manager->DataPath()));
    ASSERT_TRUE(manager->MotIndex().loadIndex(manager->DataPath(), 0));
  }
};

TEST_F(SeriesSelectionCurrent, NothingHappensWithoutACurrentMachine) {
  SeriesSelection sel;
  sel.AmpId = 42;
  double out = 7;
  EXPECT_FALSE(FormCtrls::GetSeriesSelection(0.4, sel));
  EXPECT_EQ(sel.AmpId, 42);
  EXPECT_FALSE(FormCtrls::SetSeriesSelection(sel, out));
  EXPECT_EQ(out, 7);
}

TEST_F(SeriesSelectionCurrent, ARecordReadAndWrittenBackKeepsItsCodes) {
  MechRecord& r = Use(0, 0);
  r.AmpCode = (2 << 8) + 1 + 1;    // amplifier Id 1, variant bits 2
  r.MotorCode = (2 << 8) + 3 + 1;  // motor Id 3, rated-speed entry 1
  r.GearCode = (1 << 8) + 2;
  r.BrakeOpt = 1;
  r.PrintNameNo = 3;
  r.TorqueUp = 1;
  SeriesSelection sel;
  ASSERT_TRUE(FormCtrls::GetSeriesSelection(0.4, sel));
  EXPECT_EQ(sel.AmpId, 1);
  EXPECT_EQ(sel.MotId, 3);
  EXPECT_EQ(sel.RpmNo, 1);
  EXPECT_EQ(sel.GearDNo, 2);
  EXPECT_EQ(sel.GearRateNo, 1);
  EXPECT_EQ(sel.BrkOpt, 1);
  EXPECT_EQ(sel.PriName, 3);

  const MechRecord before = r;
  double out = 0;
  sel.OutPower = 0.75;
  ASSERT_TRUE(FormCtrls::SetSeriesSelection(sel, out));
  EXPECT_EQ(out, 0.75);
  EXPECT_EQ(r.AmpCode, before.AmpCode);  // variant bits kept
  EXPECT_EQ(r.MotorCode, before.MotorCode);
  EXPECT_EQ(r.GearCode, before.GearCode);
  EXPECT_EQ(r.BrakeOpt, 1);

  // The dialog never writes the torque-up choice; no rated speed means no motor.
  sel.TorqueUp = 0;
  sel.RpmNo = -1;
  ASSERT_TRUE(FormCtrls::SetSeriesSelection(sel, out));
  EXPECT_EQ(r.TorqueUp, 1);
  EXPECT_EQ(r.NoMotor, -1);
  EXPECT_EQ(r.GearCode, 0);
  EXPECT_EQ(r.BrakeOpt, 0);
  EXPECT_EQ(r.MotorCode, (1 << 8) + 3 + 1);
  EXPECT_EQ(r.PrintNameNo, 3);
}

TEST_F(SeriesSelectionCurrent, AnIdMissingFromTheIndexBecomesNone) {
  MechRecord& r = Use(0, 0);
  r.AmpCode = 60 + 1;
  r.MotorCode = (1 << 8) + 60 + 1;
  SeriesSelection sel;
  ASSERT_TRUE(FormCtrls::GetSeriesSelection(0, sel));
  EXPECT_EQ(sel.AmpId, -1);
  EXPECT_EQ(sel.MotId, -1);
  EXPECT_EQ(FormCtrls::gOptionDialogPositions.SelectAmpIndex, -1);
}

}  // namespace
