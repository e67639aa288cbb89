/*
 * Tests the motor lookup behind the editors' guide line. SetUp writes a two-series motor index and
 * the motor files into a temporary directory, loads the index and points the data directory and
 * amplifier series at them. Choose writes a series and rated-speed entry into the current record's
 * motor code. FileReadAuto or FileReadVolu then fills gCurMotor, and GuideMesSet turns that
 * motor's rated speed and the travel inputs into the status-bar guide line. Earlier plants a stale
 * motor, so a failed load can be seen to clear it.
 */
#include "ui/pattern/motor_guide.h"

#include <gtest/gtest.h>

#include "calc/runs/series_check.h"
#include "data/catalog_fixture.h"
#include "data/catalog_globals.h"
#include "data/setup_state.h"
#include "support/temp_dir.h"
#include "ui/pattern/pos_env.h"

namespace {

using catalog_fixture::MotIndexRow;
using catalog_fixture::MotorRow;
using editors::EditorForm;

class MotorGuide : public testing_support::PosEnv {
 protected:
  void SetUp() override {
    PosEnv::SetUp();
    // Series Id 3 offers 3000 and 2000 r/min; its 3000 file holds two
    // motors of 0.2 kW.
    dir_.Write("MOTINDX.MDT", MotIndexRow(0, 3, "RT-A", "RTA", {"3000", "2000"}) +
                                  MotIndexRow(1, 4, "RT-B", "RTB", {"1000"}));
    dir_.Write("MOTMCOMP.MDT", "\"x\",5,9\r\n");
    dir_.Write("RTA3.MDT", MotorRow("A1", 0.1, 0.32) + MotorRow("A2", 0.2, 0.64) +
                               MotorRow("A2H", 0.2, 0.64) + MotorRow("A4", 0.4, 1.27));
    dir_.Write("RTB1.MDT", MotorRow("B1", 0.1, 0.95));
    QTNMAIN::gMotIndexFileName = "MOTINDX.MDT";
    // The count check proves both index rows were read; with no RTA2.MDT, entry 2 of series 3
    // names a file that is absent.
    manager->MotIndex().loadIndex(dir_.Path(), 0);  // RTA2.MDT is missing on purpose
    ASSERT_EQ(manager->MotIndex().count(), 2);
    QTNMAIN::gDataDir = dir_.Path();
    QTNMAIN::gAmpSeries = AmpSeriesRecord{};
    QTNMAIN::gAmpSeries.SeriesName = "QS-V8";
    QTNMAIN::gAmpSeries.DatFil = "QSV8";
    MSIZCAL::gCombFileStem.clear();
  }
  // Series Id s and rated-speed entry e (counted from 1) in the record's motor code.
  void Choose(int s, int e) {
    // Entry in the high byte, series plus one in the low byte: Choose(3, 1) gives (1 << 8) | 4 =
    // 260, and series -1 leaves the low byte 0, which the cases treat as no series.
    QTNMAIN::CurrentRecord()->MotorCode = static_cast<int16_t>((e << 8) | (s + 1));
  }
  // The motor left in gCurMotor after an earlier load.
  void Earlier() {
    QTNMAIN::gCurMotor = MotorRecord{};
    QTNMAIN::gCurMotor.ModelName = "EARLIER";
    QTNMAIN::gCurMotor.RatedSpeed = 2500;
  }

  // Holds the index and motor files and becomes gDataDir, so every load reads only what SetUp
  // wrote.
  testing_support::TempDir dir_;
  // Receives a run-time fault's text from the load calls; it stays empty when a load fails without
  // a fault.
  std::string readError_;
};

TEST_F(MotorGuide, AutomaticOutputTakesTheLastRowManualTheFirstOfItsOutput) {
  Choose(3, 1);
  editors::FileReadAuto(EditorForm::Ichi, readError_);
  EXPECT_EQ(QTNMAIN::gCurMotor.ModelName, "A4");
  EXPECT_EQ(MSIZCAL::gCombFileStem, "QSV8");

  struct Case {
    double power;
    const char* model;
  };
  // 0.2 takes A2, the first of the two 0.2 kW rows, not A2H; 0.3 and 0 match no row and get A4,
  // the last one. Resetting the stem each pass shows the manual load never writes it.
  for (const Case c : {Case{0.2, "A2"}, Case{0.1, "A1"}, Case{0.3, "A4"}, Case{0, "A4"}}) {
    QTNMAIN::gSelMotPower = c.power;
    MSIZCAL::gCombFileStem = "unchanged";
    editors::FileReadVolu(EditorForm::Ichi, readError_);
    EXPECT_EQ(QTNMAIN::gCurMotor.ModelName, c.model) << c.power;
    EXPECT_EQ(MSIZCAL::gCombFileStem, "unchanged");
  }
  EXPECT_EQ(readError_, "");
}

TEST_F(MotorGuide, AFailedLoadLeavesNoMotorOfAnEarlierLoad) {
  struct Case {
    const char* what;
    int series, entry;
    EditorForm form;
    int error;  // 0: none shown
  };
  // The positioning editor shows no message for any failure; only the speed editor reports 12 or
  // 13.
  for (const Case c : {Case{"missing motor file", 3, 2, EditorForm::Ichi, 0},
                       Case{"series not in the index", 7, 1, EditorForm::Ichi, 0},
                       Case{"no series, positioning editor", -1, 1, EditorForm::Ichi, 0},
                       Case{"no series, speed editor", -1, 1, EditorForm::Speed, 12},
                       Case{"no rated speed", 3, 0, EditorForm::Speed, 13}}) {
    Earlier();
    window.status.clear();
    Choose(c.series, c.entry);
    editors::FileReadVolu(c.form, readError_);
    EXPECT_EQ(QTNMAIN::gCurMotor.ModelName, "") << c.what;
    EXPECT_EQ(QTNMAIN::gCurMotor.RatedSpeed, 0) << c.what;
    EXPECT_EQ(window.status, c.error ? Err(c.error) : "") << c.what;
    // No guide line then, and the search starts from 1000 r/min.
    EXPECT_EQ(editors::GuideLineText(c.form), "") << c.what;
  }
  EXPECT_EQ(readError_, "");
}

TEST_F(MotorGuide, ARunTimeFaultIsKeptForTheFirstActivation) {
  // The fault lands in readError_ rather than in a message box, so it can be shown on the first
  // activation.
  Choose(3, 9);  // beyond the seven rated-speed entries
  editors::FileReadAuto(EditorForm::Ichi, readError_);
  EXPECT_EQ(readError_, "Subscript out of range");
  EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(MotorGuide, GuideLine) {
  struct Case {
    const char* what;
    int16_t kind, system;
    EditorForm form;
    std::string line;
    bool degrees = false;  // kind 10 in its own unit
  };
  const std::string lead = manager->Langs(3103);
  // With the 3000 r/min motor from PosEnv and 10 per revolution, 3000 × 10 = 30000 mm/min or
  // deg/min; in inch, 30000 / 25.4 = 1181.102 in/min.
  const std::vector<Case> cases = {
      // Kind 10 travels 10 deg or 10 mm a revolution.
      {"kind 10 in degrees, SI", 10, 0, EditorForm::Ichi, lead + "30000.000" + manager->Langs(3122),
       true},
      {"kind 10 in degrees, inch", 10, 2, EditorForm::Ichi,
       lead + "30000.000" + manager->Langs(3122), true},
      {"kind 10 in mm, inch", 10, 2, EditorForm::Ichi, lead + "1181.102" + manager->Langs(3109)},
      {"SI", 0, 0, EditorForm::Ichi, lead + "30000.000" + manager->Langs(3104)},
      {"inch kind 2", 2, 2, EditorForm::Ichi, lead + "1181.102" + manager->Langs(3109)},
      {"inch kind 4", 4, 2, EditorForm::Ichi, lead + "30000.000" + manager->Langs(3122)},
      {"SI kind 4", 4, 0, EditorForm::Speed, lead + "30000.000" + manager->Langs(3122)},
      {"vertical, positioning editor", 1, 0, EditorForm::Ichi,
       manager->Langs(3105) + lead + "30000.000" + manager->Langs(3104)},
      {"vertical, speed editor", 6, 0, EditorForm::Speed,
       manager->Langs(3093) + lead + "30000.000" + manager->Langs(3104)},
  };
  for (const Case& c : cases) {
    // Unit 1 in slot 8 puts kind 10 into degrees; 0 keeps it in a length unit.
    Record(c.kind, c.system).ParamUnit[8] = c.degrees ? 1 : 0;
    MSIZCAL::gCalcInputs[44] = 10;
    // P = 10 mm per revolution (kind 2 a diameter, kind 4 a share of 360).
    MSIZCAL::gCalcInputs[3] = c.kind == 4 ? 10.0 / 360 : 1;
    MSIZCAL::gCalcInputs[7] = 10;
    // The two inputs given as 10 / 3.1416 come to about 10 once multiplied by pi, so every kind
    // travels about 10 per revolution.
    MSIZCAL::gCalcInputs[17] = 10 / 3.1416;
    MSIZCAL::gCalcInputs[35] = 10 / 3.1416;
    editors::GuideMesSet(c.form);
    EXPECT_EQ(window.status, c.line) << c.what;
    EXPECT_EQ(window.statusBack, rt::RGB(0, 0, 255)) << c.what;
  }
  // Without this check, empty texts would let the expected lines match trivially.
  for (int n : {3093, 3103, 3104, 3105, 3109, 3122}) EXPECT_NE(manager->Langs(n), "") << n;

  // A motor without a rated speed leaves the bar as it is.
  window.status = "an error";
  // A rated speed of 0 gives no feed speed, so the bar keeps its earlier text.
  QTNMAIN::gCurMotor.RatedSpeed = 0;
  editors::GuideMesSet(EditorForm::Ichi);
  EXPECT_EQ(window.status, "an error");
}

}  // namespace
