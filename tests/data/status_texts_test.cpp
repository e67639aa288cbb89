// The series texts, the result texts with their validity, and the gear-ratio
// check of a new manual output.
#include <gtest/gtest.h>

#include "calc/runs/series_check.h"
#include "data/catalog_files.h"
#include "data/catalog_globals.h"
#include "data/kdf_file.h"
#include "data/setup_env.h"
#include "runtime/fault.h"
#include "support/temp_dir.h"

using testing_support::SetupEnv;

namespace {

class StatusTexts : public SetupEnv {
 protected:
  void FillResults(MechRecord& r) {
    r.ResultMotor = " RW-ZL0403 ";
    r.ResultAmp = "QS-V8-40A";
    r.ResultInertia = {"3.2", "times", "32 %"};
    r.ResultPeak = {"1.1", "N·m", "29 %"};
    r.ResultRms = {"0.5", "N·m", "39 %"};
    r.ResultRegen = {"2.0", "W", "10 %"};
    r.ResultCurrent = {"1.2", "A", "45 %"};
    r.ResultPeakColor = "255";
  }
};

TEST_F(StatusTexts, WithoutACurrentMachineTheSeriesTextsAreCleared) {
  EXPECT_FALSE(User().UpdateSeriesStatus(true, 0));
  EXPECT_EQ(User().SeriesStatus(9), "");
  EXPECT_EQ(User().SeriesStatus(1), "");
  EXPECT_EQ(User().SeriesStatus(0), Text(62));
  EXPECT_EQ(User().SeriesStatus(2), Text(61));
  EXPECT_EQ(window.seriesNote, "untouched");
}

TEST_F(StatusTexts, SeriesTextsOfADefaultMachine) {
  ASSERT_TRUE(Show(0));
  EXPECT_EQ(User().SeriesStatus(1), "QS-V8");
  EXPECT_NE(User().SeriesStatus(3).find("RW-ZL"), std::string::npos);
  EXPECT_NE(User().SeriesStatus(3).find(Text(1266)), std::string::npos);
  EXPECT_EQ(User().SeriesStatus(4), Text(91));
  EXPECT_EQ(User().SeriesStatus(5), "");
  EXPECT_EQ(User().SeriesStatus(6), Text(94));
  EXPECT_EQ(User().SeriesStatus(7), Text(1475));
  EXPECT_EQ(User().SeriesStatus(9), Text(1228));
  // The take-over updates the texts before the machine is current; the
  // window's own update then records the gear text.
  User().UpdateSeriesStatus(true, 0);
  EXPECT_EQ(User().MachItem(0).GearText, Text(91));
  EXPECT_EQ(window.seriesNote, "");
  EXPECT_EQ(QTNMAIN::gLastMotOptionSave[1], Text(91));
  // Without a gear head the gear check holds for any output.
  EXPECT_TRUE(User().ComapreGearRate(0.2));
  EXPECT_TRUE(User().ComapreGearRate(0.75));
}

TEST_F(StatusTexts, ResultValidityRules) {
  struct Case {
    const char* name;
    int16_t patternKind;
    int16_t done;
    int16_t mode;
    bool motor;
    bool valid;
  };
  const Case cases[] = {
      {"positioning done", 0, 1, 1, true, true},
      {"positioning not done", 0, 0, 1, true, false},
      {"speed done", 1, 1, 1, true, true},
      {"speed not done", 1, 0, 1, true, false},
      {"refresh without motor", 0, 1, 2, false, false},
      {"refresh with motor", 0, 1, 2, true, true},
      {"no result", 0, 1, 0, true, false},
  };
  ASSERT_TRUE(Show(0));
  for (const Case& c : cases) {
    MechRecord& r = Record(0);
    FillResults(r);
    if (!c.motor) r.ResultMotor = "  ";
    r.PatternKind = c.patternKind;
    r.PosPatternDone = c.patternKind == 0 ? c.done : 0;
    r.SpdPatternDone = c.patternKind == 1 ? c.done : 0;
    MSIZCAL::gCalcDone = 1;
    QTNMAIN::gGearNote = "note";
    EXPECT_EQ(User().UpdateResultStatus(c.mode), c.valid) << c.name;
    if (c.valid) {
      EXPECT_EQ(User().ResultStatus(1), "RW-ZL0403") << c.name;
      EXPECT_EQ(User().ResultStatus(10), "N·m");
      EXPECT_EQ(User().ResultStatus(16), Text(68));
      EXPECT_EQ(User().ResultStatus(19), "10 %");
      EXPECT_EQ(User().ResultStatus(24), Text(156));
      EXPECT_EQ(MSIZCAL::gCalcDone, 1);
    } else {
      for (int i : {1, 3, 5, 9, 15, 19}) EXPECT_EQ(User().ResultStatus(i), "") << c.name << i;
      EXPECT_EQ(User().ResultStatus(4), Text(65));
      EXPECT_EQ(r.ResultMotor, "") << c.name;
      EXPECT_EQ(r.ResultRegen[2], "");
      EXPECT_EQ(r.ResultPeakColor, "0");
      EXPECT_EQ(MSIZCAL::gCalcDone, 0);
      EXPECT_EQ(QTNMAIN::gGearNote, "");
    }
  }
  EXPECT_EQ(User().ResultStatus(25), "");
}

TEST_F(StatusTexts, CurrentRowAndMultiAxisCaptions) {
  ASSERT_TRUE(Show(0));
  MechRecord& r = Record(0);
  FillResults(r);
  r.PosPatternDone = 1;
  MSIZCAL::gCurrentOver = -1;
  ASSERT_TRUE(User().UpdateResultStatus(1));
  EXPECT_EQ(User().ResultStatus(16), Text(139));
  EXPECT_EQ(User().ResultStatus(17), "1.2");
  EXPECT_EQ(User().ResultStatus(20), Text(68));
  EXPECT_EQ(User().ResultStatus(23), "10 %");

  QTNMAIN::gMultiAxisV6W[0] = -1;
  ASSERT_TRUE(User().UpdateResultStatus(1));
  EXPECT_EQ(User().ResultStatus(20), Text(69));
  EXPECT_EQ(User().ResultStatus(24), "");
  MSIZCAL::gCurrentOver = 0;
  ASSERT_TRUE(User().UpdateResultStatus(1));
  EXPECT_EQ(User().ResultStatus(16), Text(69));
  EXPECT_EQ(User().ResultStatus(20), "");
  EXPECT_EQ(User().ResultStatus(21), "");
  EXPECT_EQ(User().ResultStatus(24), "");
}

TEST_F(StatusTexts, WindingResultsLastUntilShownOnce) {
  // The winding machines are never in the machine list; the main window makes
  // them current after a winding run.
  for (int16_t kind : {8, 9}) {
    QTNMAIN::gMechKind = kind;
    static_cast<void>(User().ComapreGearRate(0));  // makes the kind the class's machine
    MechRecord& r = Record(kind);
    FillResults(r);
    r.PatternKind = 2;
    QTNMAIN::gResultShown = 0;
    User().UpdateResultStatus(0);  // clears 20 to 23 once
    FillResults(r);
    ASSERT_TRUE(User().UpdateResultStatus(1)) << kind;
    EXPECT_EQ(User().ResultStatus(4), Text(115));
    EXPECT_EQ(User().ResultStatus(8), Text(117));
    EXPECT_EQ(User().ResultStatus(12), "");
    EXPECT_EQ(User().ResultStatus(16), kind == 9 ? Text(116) : "");
    EXPECT_EQ(User().ResultStatus(17), "2.0");
    EXPECT_EQ(User().ResultStatus(21), "");
    EXPECT_EQ(User().ResultStatus(24), Text(156));
    // Shown: the refresh after a unit switch clears them.
    QTNMAIN::gResultShown = 1;
    EXPECT_FALSE(User().UpdateResultStatus(2)) << kind;
    EXPECT_EQ(r.ResultMotor, "");
    EXPECT_EQ(User().ResultStatus(1), "");
    EXPECT_EQ(QTNMAIN::gResultShown, 0);
  }
}

// RW-ZG (Id 4) at 3000 r/min with its first gear kind.
class GearCheck : public StatusTexts {
 protected:
  void SetUp() override {
    StatusTexts::SetUp();
    MechRecord& r = Record(0);
    r.MotorCode = static_cast<int16_t>((1 << 8) | 5);
    r.OutPowerMode = 2;
    r.OutPowerIndex = -1;
    FileCtrls::ReadMotDataFile(manager->DataPath() + "RWZG3.MDT", models, QTNMAIN::gMechKind);
    CUserMaster::InstallPrepareChosenMotor([this] {
      for (const MotorRecord& m : models)
        if (m.RatedOutput == QTNMAIN::gSelMotPower) QTNMAIN::gCurMotor = m;
      if (dropRatios)
        for (auto& e : QTNMAIN::gCurMotor.GearRates) e = GearRateEntry{};
      return true;
    });
  }
  std::vector<MotorRecord> models;
  bool dropRatios = false;
};

TEST_F(GearCheck, ARatioOfTheNewOutputMovesTheRatioNumber) {
  MechRecord& r = Record(0);
  r.GearCode = static_cast<int16_t>((1 << 8) | 1);
  QTNMAIN::gMechKind = 0;
  QTNMAIN::gSelMotPower = 0.1;
  ASSERT_TRUE(User().UpdateSeriesStatus(true, 0.1));
  const std::string shown = User().SeriesStatus(5);
  EXPECT_EQ(shown, "1/9");
  EXPECT_TRUE(User().ComapreGearRate(0.2));
  EXPECT_EQ(QTNMAIN::gSelMotPower, 0.2);
  EXPECT_EQ(r.GearCode, (1 << 8) | 1);
  // The number found names the same ratio for the new output.
  QTNMAIN::gSelMotPower = 0.2;
  ASSERT_TRUE(User().UpdateSeriesStatus(true, 0.2));
  EXPECT_EQ(User().SeriesStatus(5), shown);
}

// A record keeps its gear ratio as a position in its gear kind's list, so
// the list keeps the order records were saved with: a record saved with each
// rotary-table ratio (the fourth kind) opens with that ratio again.
TEST_F(GearCheck, ARecordOfEachStoredRatioPositionOpensWithItsRatio) {
  testing_support::TempDir dir;
  const char* const ratios[] = {"1/10", "1/20", "3/35", "1/50"};
  QTNMAIN::gMechKind = 0;
  QTNMAIN::gSelMotPower = 0.1;
  for (int position = 0; position < 4; ++position) {
    SCOPED_TRACE(ratios[position]);
    MechRecord saved = Record(0);
    saved.GearCode = static_cast<int16_t>((position << 8) | 4);
    const std::string path = dir.Path() + "rotary" + std::to_string(position) + ".KDF";
    ASSERT_EQ(FileCtrls::WriteKdfFile(path, saved), 0);
    MechRecord opened = FileCtrls::NewMechRecord();
    ASSERT_EQ(FileCtrls::ReadKdfFile(path, 0, opened), 0);
    EXPECT_EQ(opened.GearCode, saved.GearCode);
    opened.MotorCode = Record(0).MotorCode;  // the rated-speed entry, as the main window sets it
    Record(0) = opened;
    ASSERT_TRUE(User().UpdateSeriesStatus(true, 0.1));
    EXPECT_EQ(User().SeriesStatus(5), ratios[position]);
  }
}

TEST_F(GearCheck, AMissingRatioLeavesTheGearCode) {
  MechRecord& r = Record(0);
  r.GearCode = static_cast<int16_t>((1 << 8) | 1);
  QTNMAIN::gMechKind = 0;
  QTNMAIN::gSelMotPower = 0.1;
  dropRatios = true;
  EXPECT_FALSE(User().ComapreGearRate(0.2));
  EXPECT_EQ(r.GearCode, (1 << 8) | 1);
}

TEST_F(GearCheck, TheRunsPrepareTheMotorOfTheNewOutput) {
  CUserMaster::InstallPrepareChosenMotor(MSIZCAL::PrepareChosenMotorForCheck);
  MechRecord& r = Record(0);
  r.GearCode = static_cast<int16_t>((2 << 8) | 1);
  QTNMAIN::gMechKind = 0;
  QTNMAIN::gSelMotPower = 0.1;
  EXPECT_TRUE(User().ComapreGearRate(0.2));
  EXPECT_EQ(QTNMAIN::gCurMotor.RatedOutput, 0.2);
  EXPECT_EQ(r.GearCode, (2 << 8) | 1);
  // A series the runs cannot prepare proves nothing about the ratio.
  r.AmpCode = 0;
  EXPECT_FALSE(User().ComapreGearRate(0.4));
  EXPECT_EQ(r.GearCode, (2 << 8) | 1);
}

// A check without a motor preparation is a fault of the program's wiring: it
// must not pass for a ratio that was never looked up.
TEST_F(GearCheck, WithoutAMotorPreparationTheCheckIsAFault) {
  CUserMaster::InstallPrepareChosenMotor({});
  Record(0).GearCode = static_cast<int16_t>((1 << 8) | 1);
  QTNMAIN::gMechKind = 0;
  QTNMAIN::gSelMotPower = 0.1;
  EXPECT_THROW(User().ComapreGearRate(0.2), rt::RuntimeFault);
}

}  // namespace
