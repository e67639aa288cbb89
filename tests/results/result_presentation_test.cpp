// The result presentation: the motor and amplifier lines, the result rows by
// stage and kind, the clearing, the unit switch and the wrapping of the
// amplifier line.
#include <gtest/gtest.h>

#include <tuple>

#include "calc/linear/linear_steps.h"
#include "calc/pattern/peak_torque.h"
#include "results/result_presentation.h"
#include "results_env.h"

namespace {

using testing_support::ResultsEnv;

// Shows a prepared selection through QTNMAIN::ShowResults and reads the fake panel; caption 1 is
// the motor line, 3 the amplifier line, and 0 and 2 their headings.
class ResultLines : public ResultsEnv {
 protected:
  // Presents a successful run and returns the motor line.
  std::string MotorLine() {
    ShowResults("on");
    return panel.caption[1];
  }
  std::string AmpLine() {
    ShowResults("on");
    return panel.caption[3];
  }
  static void ShowResults(const char* mode) { QTNMAIN::ShowResults(mode); }
};

TEST_F(ResultLines, TheMotorLineCarriesBrakeGearAndOutput) {
  struct Case {
    int16_t kind;
    int16_t motorId;
    const char* name;
    int16_t brake;
    int16_t gearKind;
    int16_t ddFlag;
    double output;
    std::string line;
    const char* nameAfter;
  };
  // The direct-drive cases use these two texts as the small and large units of rated torque.
  const std::string nm = Text(149), knm = Text(150);
  for (const Case& c : {
           // Each row is kind, motor Id, selected name, brake, gear kind, DD flag, output,
           // expected line and the name kept in gShownMotorName, which is the line without its
           // output bracket. Brake traces: "A(J)-(J)" gets "B" before each "(J)"; Id 47
           // "RW-ZJ0430J" gets it before the last "J". Output traces: 0.063 gives "63 W", 7 gives
           // "7.0 kW", 1234.5 N gives "1.235 kN" and 1500 N gives "1.5 kN". DD flag 2 shows no
           // bracket at all.
           Case{0, 0, "RW-ZL0430", 0, 0, 0, 0.4, "RW-ZL0430 [400 W]", "RW-ZL0430"},
           // Brake marks: "(J)" everywhere, the sealed series' last "J", else "B".
           Case{0, 33, "RS-EC0430(J)", 1, 0, 0, 0.4, "RS-EC0430B(J) [400 W]", "RS-EC0430B(J)"},
           Case{0, 33, "A(J)-(J)", 1, 0, 0, 0.4, "AB(J)-B(J) [400 W]", "AB(J)-B(J)"},
           Case{0, 47, "RW-ZJ0430J", 1, 0, 0, 0.4, "RW-ZJ0430BJ [400 W]", "RW-ZJ0430BJ"},
           Case{0, 48, "RW-ZK1020J", 1, 0, 0, 1, "RW-ZK1020BJ [1.0 kW]", "RW-ZK1020BJ"},
           Case{0, 47, "RW-ZJ0430J(J)", 1, 0, 0, 0.4, "RW-ZJ0430JB(J) [400 W]", "RW-ZJ0430JB(J)"},
           Case{0, 0, "RW-ZL0430", 1, 0, 0, 0.4, "RW-ZL0430B [400 W]", "RW-ZL0430B"},
           Case{0, 47, "RW-ZJ0430J", 0, 0, 0, 0.4, "RW-ZJ0430J [400 W]", "RW-ZJ0430J"},
           // The gear head's word and entry, which names the ratio: the line
           // names it once.
           Case{0, 4, "RW-ZG0403", 0, 1, 0, 0.4, "RW-ZG0403 G1(1/5(G105)) [400 W]",
                "RW-ZG0403 G1(1/5(G105))"},
           Case{0, 4, "RW-ZG0403", 1, 4, 0, 0.4, "RW-ZG0403B G4(1/5(G105)) [400 W]",
                "RW-ZG0403B G4(1/5(G105))"},
           // Outputs: below 1 kW in watts, from 1 kW in kW with one decimal.
           Case{0, 0, "M", 0, 0, 0, 0.05, "M [50 W]", "M"},
           Case{0, 0, "M", 0, 0, 0, 0.063, "M [63 W]", "M"},
           Case{0, 0, "M", 0, 0, 0, 7, "M [7.0 kW]", "M"},
           Case{0, 0, "M", 0, 0, 0, 1.5, "M [1.5 kW]", "M"},
           Case{0, 0, "M", 0, 0, 0, 0.75, "M [750 W]", "M"},
           // A direct-drive series shows its rated torque with the small word.
           Case{0, 12, "DQ-NGW025", 0, 0, 1, 2.5, "DQ-NGW025 [2.5" + nm + "]", "DQ-NGW025"},
           Case{0, 12, "DQ-NGW025", 0, 0, 1, 25, "DQ-NGW025 [25" + nm + "]", "DQ-NGW025"},
           Case{0, 0, "M", 0, 0, 2, 0.4, "M", "M"},
           // A linear motor: from 1000 N in kN.
           Case{11, 0, "LM-R2", 0, 0, 0, 1500, "LM-R2 [1.5 kN]", "LM-R2"},
           Case{11, 0, "LM-R2", 0, 0, 0, 1234.5, "LM-R2 [1.235 kN]", "LM-R2"},
           Case{11, 0, "LM-R2", 0, 0, 0, 150, "LM-R2 [150 N]", "LM-R2"},
       }) {
    SCOPED_TRACE(c.line);
    // Reset per case, because the unit words below are set only for DD flag 1 and kind 11 and
    // would otherwise carry over to later rows.
    Reset();
    MakeCurrent(c.kind, 0, c.motorId);
    Record().BrakeOpt = c.brake;
    Record().GearCode = c.gearKind;
    MSIZCAL::gGearText = "1/5(G105)";
    MSIZCAL::gGearRatioText = "1/5";
    QTNMAIN::gMotIndexRec.DDFlag = c.ddFlag;
    if (c.ddFlag == 1) {
      QTNMAIN::gPowerUnitSmall = nm;
      QTNMAIN::gPowerUnitLarge = knm;
    }
    if (c.kind == 11) {
      QTNMAIN::gPowerUnitSmall = " N";
      QTNMAIN::gPowerUnitLarge = " kN";
    }
    MSIZCAL::gSelMotorName = c.name;
    MSIZCAL::gSelOutput = c.output;
    EXPECT_EQ(MotorLine(), c.line);
    EXPECT_EQ(Record().ResultMotor, c.line);
    EXPECT_EQ(QTNMAIN::gShownMotorName, c.nameAfter);
    // The decorated name goes only to the panel, the record and gShownMotorName; the run's
    // gSelMotorName is left unchanged.
    EXPECT_EQ(MSIZCAL::gSelMotorName, c.name);
    EXPECT_EQ(panel.caption[0], Text(63));
  }
}

// An entry that does not show the ratio keeps it after the output; one that
// does, as the shipped gear heads' entries do, names it once.
TEST_F(ResultLines, TheMotorLineNamesTheGearRatioOnce) {
  struct Case {
    const char* entry;
    const char* ratio;
    const char* line;
  };
  // If the gear entry equals the ratio text ("1/11"), the ratio appears once inside G2(...). If
  // the entry differs ("G111"), the ratio is added after the output as " (1/11)".
  for (const Case& c : {Case{"1/11", "1/11", "RW-ZG0203B G2(1/11) [200 W]"},
                        Case{"G111", "1/11", "RW-ZG0203B G2(G111) [200 W] (1/11)"}}) {
    SCOPED_TRACE(c.entry);
    Reset();
    MakeCurrent(0, 0, 4);
    Record().BrakeOpt = 1;
    Record().GearCode = 2;
    MSIZCAL::gGearText = c.entry;
    MSIZCAL::gGearRatioText = c.ratio;
    QTNMAIN::gMotIndexRec.DDFlag = 0;
    MSIZCAL::gSelMotorName = "RW-ZG0203";
    MSIZCAL::gSelOutput = 0.2;
    EXPECT_EQ(MotorLine(), c.line);
  }
}

TEST_F(ResultLines, TheAmplifierLineCarriesVariantPairingAndRegenerativeDevice) {
  struct Case {
    const char* amp;
    double output;
    int16_t ampId;
    int16_t motorId;
    int16_t variant;
    const char* prefix;
    int16_t regenUsed;
    bool multiAxis;
    const char* subName;
    std::string line;
  };
  // Single-axis lines end in " " + Msg(105) when gRegenOptionUsed is 0, in the option name when it
  // is 1 and in Msg(118) when it is 2.
  const std::string builtIn = " " + Msg(105);
  for (const Case& c : {
           // Traces: "-CP" survives on amplifier Id 6 only up to 7 kW (7 keeps it, 7.01 and 11
           // drop it), and always on Id 0. A variant above 1 adds a non-empty prefix in
           // parentheses. Amplifier Id 20 with motor Id 32 or 33 loses "/B/C". A sub-name other
           // than "0" is appended to the model.
           Case{"QS-V8-40A", 0.4, 0, 0, 1, "", 1, false, "", "QS-V8-40A QS-ZC32"},
           Case{"QS-V8-40A", 0.4, 0, 0, 1, "", 2, false, "", "QS-V8-40A " + Msg(118)},
           Case{"QS-V8-40A", 0.4, 0, 0, 1, "", 0, false, "", "QS-V8-40A" + builtIn},
           // A multi-axis line names no built-in device, but a chosen option.
           Case{"QS-V6W-44B", 0.4, 11, 0, 1, "", 0, true, "", "QS-V6W-44B"},
           Case{"QS-V6W-44B", 0.4, 11, 0, 1, "", 1, true, "", "QS-V6W-44B QS-ZC32"},
           // "-CP" goes only above 7 kW.
           Case{"QS-V5S-11KA-CP", 11, 6, 0, 1, "", 0, false, "", "QS-V5S-11KA" + builtIn},
           Case{"QS-V5S-70A-CP", 7, 6, 0, 1, "", 0, false, "", "QS-V5S-70A-CP" + builtIn},
           Case{"QS-V5S-11KA-CP", 7.01, 6, 0, 1, "", 0, false, "", "QS-V5S-11KA" + builtIn},
           Case{"QS-V8-11KA-CP", 11, 0, 0, 1, "", 0, false, "", "QS-V8-11KA-CP" + builtIn},
           // Another variant: its prefix in parentheses, never an empty pair.
           Case{"QS-V8-40A", 0.4, 0, 0, 2, "", 0, false, "", "QS-V8-40A" + builtIn},
           Case{"QS-V8-40A", 0.4, 0, 0, 2, "S", 0, false, "", "QS-V8-40A(S)" + builtIn},
           Case{"QS-V8-40A", 0.4, 0, 0, 1, "S", 0, false, "", "QS-V8-40A" + builtIn},
           // The B/C series with the motors Ids 32 and 33 show the plain model.
           Case{"QS-V8-10A/B/C", 0.1, 20, 32, 1, "", 0, false, "", "QS-V8-10A" + builtIn},
           Case{"QS-V8-10A/B/C", 0.1, 20, 33, 1, "", 0, false, "", "QS-V8-10A" + builtIn},
           Case{"QS-V8-10A/B/C", 0.1, 20, 0, 1, "", 0, false, "", "QS-V8-10A/B/C" + builtIn},
           Case{"QS-V8-10A/B/C", 0.1, 0, 32, 1, "", 0, false, "", "QS-V8-10A/B/C" + builtIn},
           // The series' sub-name unless "0".
           Case{"QS-V8-40A", 0.4, 0, 0, 1, "", 1, false, "-S", "QS-V8-40A-S QS-ZC32"},
           Case{"QS-V8-40A", 0.4, 0, 0, 1, "", 1, false, "0", "QS-V8-40A QS-ZC32"},
       }) {
    SCOPED_TRACE(c.line);
    Reset();
    MakeCurrent(0, c.ampId, c.motorId);
    // Variant in the high byte, amplifier Id + 1 in the low byte: variant 2 with Id 0 gives 513.
    Record().AmpCode = static_cast<int16_t>((c.variant << 8) + c.ampId + 1);
    // -1 marks kind 0's line as multi-axis for this case, which drops the built-in device text.
    if (c.multiAxis) QTNMAIN::gMultiAxisV6W[0] = -1;
    QTNMAIN::gAmpNamePrefix = c.prefix;
    QTNMAIN::gAmpSeries.SubName[0] = c.subName;
    MSIZCAL::gSelAmpName = c.amp;
    MSIZCAL::gSelOutput = c.output;
    MSIZCAL::gRegenOptionUsed = c.regenUsed;
    MSIZCAL::gSelRegenOption = "QS-ZC32";
    EXPECT_EQ(AmpLine(), c.line);
    EXPECT_EQ(Record().ResultAmp, c.line);
    EXPECT_EQ(QTNMAIN::gShownAmpName, c.line);
    EXPECT_EQ(MSIZCAL::gSelAmpName, c.amp);
    EXPECT_EQ(MSIZCAL::gRegenOptionUsed, c.regenUsed);
    EXPECT_EQ(panel.caption[2], Text(64));
  }
  // The shipped words cannot split the line a third time.
  for (int16_t n : {105, 118}) EXPECT_EQ(Msg(n).find("or"), std::string::npos) << n;
}

// Showing a run reads its results and leaves them: a second showing, as a
// repaint or a unit switch back might ask, writes the same panel and record.
TEST_F(ResultLines, ShowingARunTwiceGivesTheSamePanelAndLeavesTheRunAlone) {
  for (const int16_t regenUsed : {0, 1, 2}) {
    SCOPED_TRACE(regenUsed);
    Reset();
    MakeCurrent(0, 0, 4);
    // Variant 2 with a prefix and a sub-name, brake and gear set, so every rewrite the line rules
    // can make is exercised twice.
    Record().AmpCode = static_cast<int16_t>((2 << 8) + 1);
    Record().BrakeOpt = 1;
    Record().GearCode = 1;
    QTNMAIN::gAmpNamePrefix = "S";
    QTNMAIN::gAmpSeries.SubName[0] = "-S";
    MSIZCAL::gGearText = "1/5(G105)";
    MSIZCAL::gGearRatioText = "1/5";
    MSIZCAL::gSelMotorName = "RW-ZG0403";
    MSIZCAL::gSelAmpName = "QS-V8-40A";
    MSIZCAL::gSelOutput = 0.4;
    MSIZCAL::gRegenOptionUsed = regenUsed;
    MSIZCAL::gSelRegenOption = "QS-ZC32";
    MSIZCAL::gCalcStage = 7;
    ShowResults("on");
    const auto first = panel.caption;
    const std::string motor = Record().ResultMotor, amp = Record().ResultAmp;
    EXPECT_NE(first[1].find("RW-ZG0403B"), std::string::npos) << first[1];
    ShowResults("on");
    // Identical captions and record fields show that ShowResults builds the lines from the run's
    // values without feeding its own output back in.
    EXPECT_EQ(panel.caption, first);
    EXPECT_EQ(Record().ResultMotor, motor);
    EXPECT_EQ(Record().ResultAmp, amp);
    EXPECT_EQ(MSIZCAL::gSelMotorName, "RW-ZG0403");
    EXPECT_EQ(MSIZCAL::gSelAmpName, "QS-V8-40A");
    EXPECT_EQ(MSIZCAL::gRegenOptionUsed, regenUsed);
    EXPECT_EQ(QTNMAIN::gShownAmpName, amp);
  }
}

TEST_F(ResultLines, ThePairingRuleWithoutATextShowsItsNoteOnlyForThePair) {
  struct Case {
    int16_t ampId, motorId;
    bool note;
  };
  // The note box appears only for amplifier Id 20 paired with motor Id 32 or 33; Id 34, Id 19 and
  // the defaults show nothing.
  for (const Case& c : {Case{20, 32, true}, Case{20, 33, true}, Case{20, 34, false},
                        Case{19, 32, false}, Case{0, 0, false}}) {
    ui.boxes.clear();
    MakeCurrent(0, c.ampId, c.motorId);
    std::string none;
    QTNMAIN::ApplySeriesPairRule(none);
    ASSERT_EQ(ui.boxes.size(), c.note ? 1u : 0u) << c.ampId << "/" << c.motorId;
    if (c.note) {
      EXPECT_EQ(ui.boxes[0].text, Text(3123));
      EXPECT_EQ(ui.boxes[0].title, Text(3037));
      EXPECT_EQ(ui.boxes[0].style, platform::MB_OK | platform::MB_ICONINFORMATION);
      EXPECT_TRUE(ui.boxes[0].plain);
    }
  }
  // A text never asks for the note.
  MakeCurrent(0, 20, 32);
  ui.boxes.clear();
  std::string text = "QS-V8-10A/B/C QS-V8-20A/B/C";
  // Given text, the rule strips "/B/C" from each model in it and shows no note.
  QTNMAIN::ApplySeriesPairRule(text);
  EXPECT_EQ(text, "QS-V8-10A QS-V8-20A");
  EXPECT_TRUE(ui.boxes.empty());
}

// Fills the calculation results with known values and reads the panel's rows; each row is three
// captions, value, unit and ratio, starting at caption 5, 9, 13, 17 or 21.
class ResultRows : public ResultsEnv {
 protected:
  // Distinct values for every result a row can show.
  static void Results() {
    // Each listed index gets 1 + i / 8, so every row has its own value: index 142 gives 18.75 and
    // 148 gives 19.5. gMaxLoadTorque 0.5 stays below these, so the peak row shows the computed
    // maximum.
    for (int i : {7,   8,   12,  14,  19,  20,  32,  35,  67,  142, 143, 148, 149, 282,
                  293, 294, 295, 296, 297, 298, 361, 408, 409, 410, 422, 721, 745})
      SetR(i, 1 + i / 8.0);
    MSIZCAL::gMaxLoadTorque = 0.5;
  }
  std::string Row(int first) {
    return panel.caption[static_cast<std::size_t>(first)] + "|" +
           panel.caption[static_cast<std::size_t>(first + 1)] + "|" +
           panel.caption[static_cast<std::size_t>(first + 2)];
  }
  static std::string Joined(const std::array<std::string, 3>& row) {
    return row[0] + "|" + row[1] + "|" + row[2];
  }
  static std::string Value(double v, const char* code, const std::string& ratio) {
    // Shown returns the value text and the unit text for the given unit code, in the record's unit
    // system.
    const auto shown = Shown(v, code);
    return shown.first + "|" + shown.second + "|" + ratio;
  }
  static double R(int i) { return MSIZCAL::gCalcResults[static_cast<std::size_t>(i)]; }
  // One decimal followed by "%": R(12) = 2.5 gives "2.5%".
  static std::string Ratio(double v) { return rt::Format(v, "###0.0") + "%"; }
};

TEST_F(ResultRows, AFailedAutomaticRunShowsTheRowsOfTheStagesItReached) {
  Results();
  // Stale captions show which cells a show writes and which it leaves alone.
  panel.Fill("stale");
  MSIZCAL::gSelMotorName = "RW-ZL0430";
  MSIZCAL::gCalcError = 1;
  MSIZCAL::gCalcStage = 3;
  QTNMAIN::ShowResults("on");
  // The values are the load's demand; the ratios would judge a motor that the
  // panel names nowhere.
  EXPECT_EQ(Row(5), Value(R(142), "&H0017", ""));
  EXPECT_NE(R(148), 0);
  EXPECT_EQ(Row(9), Value(QTNMAIN::MaxResult32(), "&H0006", "stale"));
  EXPECT_EQ(Row(13), "stale|stale|stale");
  EXPECT_EQ(Row(17), "stale|stale|stale");
  EXPECT_EQ(Joined(Record().ResultInertia), Row(5));
  EXPECT_EQ(Joined(Record().ResultPeak), Value(QTNMAIN::MaxResult32(), "&H0006", ""));
  EXPECT_EQ(Joined(Record().ResultRms), "||");
  // The two lines stay as the clearing left them.
  EXPECT_EQ(panel.caption[1], "stale");
  EXPECT_EQ(panel.caption[3], "stale");
  EXPECT_EQ(Record().ResultMotor, "");
  EXPECT_EQ(MSIZCAL::gSelMotorName, "RW-ZL0430");
  EXPECT_EQ(panel.caption[4], manager->User().ResultStatus(4));
  // One refresh with 1, and the calculate button set enabled once.
  EXPECT_EQ(panel.refreshes, std::vector<int16_t>{1});
  EXPECT_EQ(panel.calcButton, std::vector<bool>{true});
}

TEST_F(ResultRows, EveryKindShowsItsOwnResultsInEachRow) {
  struct Case {
    int16_t kind;
    int16_t workpiece;
    int inertia, inertiaRatio;
    const char* inertiaCode;
    int rms, peakRatio, loadRatio;
    const char* forceCode;
  };
  // Per kind: indices for inertia and its ratio, RMS value, peak and load ratios, and the unit
  // codes. The workpiece flag picks 143/149 over 142/148 for kinds 0 and 6; kinds 3 and 10 use
  // 7/8; the linear kind 11 uses its own indices and codes.
  for (const Case& c : {Case{0, 0, 142, 148, "&H0017", 35, 12, 14, "&H0006"},
                        Case{0, 1, 143, 149, "&H0017", 35, 12, 14, "&H0006"},
                        Case{6, 1, 143, 149, "&H0017", 35, 12, 14, "&H0006"},
                        Case{3, 1, 7, 8, "&H0017", 35, 12, 14, "&H0006"},
                        Case{10, 0, 7, 8, "&H0017", 35, 12, 14, "&H0006"},
                        Case{11, 1, 745, 361, "&HF002", 410, 409, 422, "&HF005"}}) {
    SCOPED_TRACE(c.kind);
    Reset();
    MakeCurrent(c.kind);
    Results();
    MSIZCAL::gWorkpieceLoaded = c.workpiece;
    MSIZCAL::gCalcStage = 7;
    QTNMAIN::ShowResults("on");
    // The peak row shows a computed maximum: MaxResult408 for the linear kind, MaxResult32
    // otherwise.
    const double peak = c.kind == 11 ? QTNMAIN::MaxResult408() : QTNMAIN::MaxResult32();
    EXPECT_EQ(Row(5), Value(R(c.inertia), c.inertiaCode,
                            rt::Format(R(c.inertiaRatio), "###0.0") + Msg(106)));
    EXPECT_EQ(Row(9), Value(peak, c.forceCode, Ratio(R(c.peakRatio))));
    EXPECT_EQ(Row(13), Value(R(c.rms), c.forceCode, Ratio(R(c.loadRatio))));
    EXPECT_EQ(Row(17), Value(R(19), "&H000C", Ratio(R(20))));
    EXPECT_EQ(Joined(Record().ResultRegen), Row(17));
    EXPECT_EQ(Joined(Record().ResultPeak), Row(9));
    EXPECT_EQ(Joined(Record().ResultRms), Row(13));
  }
  // The larger of the peak torque and the largest load torque.
  MSIZCAL::gMaxLoadTorque = 99;
  MakeCurrent(0);
  QTNMAIN::ShowResults("on");
  // At 99, the largest load torque exceeds MaxResult32's value and is shown in the peak row
  // instead, keeping the R(12) ratio.
  EXPECT_EQ(Row(9), Value(99, "&H0006", Ratio(R(12))));
}

TEST_F(ResultRows, AMultiAxisLineShowsItsRegenerativeEnergyWithoutRatio) {
  Results();
  QTNMAIN::gMultiAxisV5M[0] = -1;
  MSIZCAL::gCalcStage = 6;  // what the main window sets after a multi-axis check
  QTNMAIN::ShowResults("on");
  // A multi-axis line shows R(67) under code &HF40F with an empty ratio, both on the panel and in
  // the record.
  EXPECT_EQ(Row(17), Value(R(67), "&HF40F", ""));
  EXPECT_EQ(Joined(Record().ResultRegen), Value(R(67), "&HF40F", ""));
  // A single-axis line: the regenerative power and its ratio.
  QTNMAIN::gMultiAxisV5M[0] = 0;
  MSIZCAL::gCalcStage = 7;
  QTNMAIN::ShowResults("on");
  EXPECT_EQ(Row(17), Value(R(19), "&H000C", Ratio(R(20))));
}

TEST_F(ResultRows, TheCurrentRowTakesRow4AndMovesTheRegenerativeRowDown) {
  Results();
  panel.Fill("stale");
  MSIZCAL::gCurrentOver = -1;
  MSIZCAL::gCalcStage = 7;
  QTNMAIN::ShowResults("on");
  // gCurrentOver -1 puts a ratio-only current row at 17 and moves the regenerative row to 21.
  EXPECT_EQ(Row(17), "||" + Ratio(R(721)));
  EXPECT_EQ(Joined(Record().ResultCurrent), Row(17));
  EXPECT_EQ(Row(21), Value(R(19), "&H000C", Ratio(R(20))));
  EXPECT_EQ(Joined(Record().ResultRegen), Row(21));
  // Stage 6 without the ratio.
  panel.Fill("stale");
  MSIZCAL::gCalcStage = 6;
  QTNMAIN::ShowResults("on");
  EXPECT_EQ(Row(17), "||" + Ratio(R(721)));
  // At stage 6 the regenerative ratio cell is not written, so it keeps "stale".
  EXPECT_EQ(Row(21), Value(R(19), "&H000C", "stale"));
}

TEST_F(ResultRows, WindingMachinesShowTheirRowsWhateverTheStage) {
  for (int16_t kind : {8, 9}) {
    SCOPED_TRACE(kind);
    Reset();
    MakeCurrent(kind);
    Results();
    panel.Fill("stale");
    MSIZCAL::gCalcStage = 0;
    QTNMAIN::ShowResults("on");
    // Kinds 8 and 9 fill their rows even at stage 0. The first row's ratio is "-", the peak row's
    // unit cell holds Msg(1470), and only kind 9 has a fourth row; kind 8's is written empty.
    EXPECT_EQ(Row(5), Value(R(282), "&H000C", "-"));
    const auto torque = Shown(R(293), "&H0006");
    EXPECT_EQ(Row(9), torque.first + "|" + Msg(1470) + "|" + Ratio(R(297)));
    EXPECT_EQ(Row(13), Value(R(294), "&H0006", Ratio(R(298))));
    EXPECT_EQ(Row(17), kind == 9 ? Value(R(295), "&H000C", Ratio(R(296))) : "||");
    EXPECT_EQ(Joined(Record().ResultRegen), Row(17));
    EXPECT_EQ(Joined(Record().ResultPeak), Row(9));
  }
}

TEST_F(ResultRows, TheUnitSwitchRewritesTheRowsAndLeavesTheLines) {
  Results();
  MSIZCAL::gSelMotorName = "RW-ZL0430";
  MSIZCAL::gSelAmpName = "QS-V8-40A";
  MSIZCAL::gSelOutput = 0.4;
  MSIZCAL::gCalcStage = 7;
  QTNMAIN::ShowResults("on");
  const std::string motor = panel.caption[1], amp = panel.caption[3], si = Row(9);
  // Changed after the first show: since "Uchg" keeps the amplifier line, it never picks this up,
  // and it is still 1 afterwards.
  MSIZCAL::gRegenOptionUsed = 1;
  Record().UnitSystem = 2;
  panel.refreshes.clear();
  // "Uchg" rewrites the rows in the record's unit system 2, shown by the "lbf" unit, with one
  // refresh with 1.
  QTNMAIN::ShowResults("Uchg");
  EXPECT_NE(Row(9), si);
  EXPECT_EQ(Row(9), Value(QTNMAIN::MaxResult32(), "&H0006", Ratio(R(12))));
  EXPECT_NE(Row(9).find("lbf"), std::string::npos) << Row(9);
  EXPECT_EQ(Joined(Record().ResultPeak), Row(9));
  EXPECT_EQ(panel.caption[1], motor);
  EXPECT_EQ(panel.caption[3], amp);
  EXPECT_EQ(Record().ResultMotor, motor);
  EXPECT_EQ(MSIZCAL::gSelMotorName, "RW-ZL0430");
  EXPECT_EQ(MSIZCAL::gRegenOptionUsed, 1);
  EXPECT_EQ(panel.refreshes, std::vector<int16_t>{1});
}

TEST_F(ResultRows, ClearingEmptiesTheLinesAndRowsAndKeepsTheOtherHeadings) {
  panel.Fill("stale");
  panel.ampComment = panel.motComment = "stale";
  QTNMAIN::gResultShown = 1;
  QTNMAIN::ShowResults("off");
  for (int i = 0; i < 25; ++i) {
    // Clearing keeps the captions 0, 2 and 20 to 24 and empties the rest, along with both comments
    // and gResultShown; it refreshes with 0 and disables the calculate button.
    const bool kept = i == 0 || i == 2 || i >= 20;
    EXPECT_EQ(panel.caption[static_cast<std::size_t>(i)], kept ? "stale" : "") << i;
  }
  EXPECT_EQ(panel.ampComment, "");
  EXPECT_EQ(panel.motComment, "");
  EXPECT_EQ(QTNMAIN::gResultShown, 0);
  EXPECT_EQ(panel.refreshes, std::vector<int16_t>{0});
  EXPECT_EQ(panel.calcButton, std::vector<bool>{false});
}

TEST_F(ResultRows, AJudgementFlagMarksTheResultUntilTheMainWindowClearsIt) {
  MSIZCAL::gCalcStage = 7;
  // gJudgeAny becomes 1 when gJudgeNG or gJudgeWarn is non-zero. The last tuple, with both 0,
  // still expects 1, because neither "Uchg" nor "off" sets it back to 0.
  for (auto [ng, warn, any] : {std::tuple{0, 0, 0}, {1, 0, 1}, {0, 2, 1}, {0, 0, 1}}) {
    MSIZCAL::gJudgeNG = static_cast<int16_t>(ng);
    MSIZCAL::gJudgeWarn = static_cast<int16_t>(warn);
    QTNMAIN::ShowResults("Uchg");
    EXPECT_EQ(QTNMAIN::gJudgeAny, any) << ng << warn;
  }
  QTNMAIN::ShowResults("off");
  EXPECT_EQ(QTNMAIN::gJudgeAny, 1);
}

TEST(SplitResultText, BreaksBeforeTheFirstBlankAndAfterTheFirstOrOfTheRest) {
  struct Case {
    const char* source;
    const char* out;
    int16_t threeLines;
  };
  // The first blank is kept on both sides of an inserted CR LF. A CR LF after the first later
  // "or", even inside a word like "motor", sets gResultTextThreeLines to -1; otherwise it is 0. An
  // "or" before the first blank ("or first") does not count.
  for (const Case& c : {
           Case{"QS-V8-04A", "QS-V8-04A", 0},
           Case{"", "", 0},
           Case{"QS-V8-04A [RG-50]", "QS-V8-04A \r\n [RG-50]", 0},
           Case{"QS-V8-04A built-in or RG-50", "QS-V8-04A \r\n built-in or\r\n RG-50", -1},
           // "or" inside a word counts as well, and only the first one.
           Case{"QS-V8-04A [motor] or RG", "QS-V8-04A \r\n [motor\r\n] or RG", -1},
           Case{"A B C", "A \r\n B C", 0},
           Case{" lead", " \r\n lead", 0},
           Case{"or first", "or \r\n first", 0},
       }) {
    std::string out = "stale";
    // Preset to 5 so each case proves the call writes the flag, 0 included.
    QTNMAIN::gResultTextThreeLines = 5;
    QTNMAIN::SplitResultText(c.source, out);
    EXPECT_EQ(out, c.out) << c.source;
    EXPECT_EQ(QTNMAIN::gResultTextThreeLines, c.threeLines) << c.source;
  }
}

}  // namespace
