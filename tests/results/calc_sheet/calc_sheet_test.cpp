// The calculation-sheet renderer on small layouts written by each test, with
// the calculation arrays set by hand.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "calc/runs/runs_env.h"
#include "data/setup_state.h"
#include "results/calc_sheet/calc_sheet.h"

namespace {

using Lines = std::vector<std::string>;

std::string Rule() {
  return std::string(168, '-');
}

// One layout record.
std::string L(const std::string& label, const std::string& formula, int r, const std::string& code,
              int f, int step, int rb = 0, int fb = 0) {
  return "\"" + label + "\",\"" + formula + "\"," + std::to_string(r) + ",\"" + code + "\"," +
         std::to_string(f) + "," + std::to_string(step) + "," + std::to_string(rb) + "," +
         std::to_string(fb) + "\r\n";
}

// The printer calls in order: "chk" before a line, then "x:text" or "blank".
class PrinterLog : public calc_sheet::SheetSink {
 public:
  void AddItem(const std::string& text) override { calls.push_back("list:" + text); }
  std::string UnitCnv() override { return "unused"; }
  void LineChk(int16_t& lineCount) override {
    ++lineCount;
    calls.push_back("chk");
  }
  void PrintLine(int16_t x, const std::string& text) override {
    calls.push_back(std::to_string(x) + ":" + text);
  }
  void PrintBlankLine() override { calls.push_back("blank"); }
  Lines calls;
};

class CalcSheet : public testing_support::RunsEnv {
 protected:
  void SetUp() override {
    RunsEnv::SetUp();
    Start(KALVE_SYSDATA);
    std::string error;
    ASSERT_TRUE(QTNMAIN::LoadUnitNameFiles(manager->DataPath(), error)) << error;
    // The second numbering reads its texts from the data folder at each call.
    for (const char* f : {"MAINFRM.CHR", "SUBFRM.CHR", "MESGCHR.CHR", "ERRMESG.CHR"})
      std::filesystem::copy_file(std::string(KALVE_SYSDATA) + "/" + f, layouts.Path() + f);
    QTNMAIN::gDataDir = layouts.Path();
    Kind(0);
  }
  void TearDown() override {
    QTNMAIN::gIrmsCheck = 0;
    RunsEnv::TearDown();
  }

  // A fresh record of `kind` made current, the arrays cleared and every step
  // counted as done.
  MechRecord& Kind(int kind, int16_t pattern = 0) {
    QTNMAIN::gMechKind = static_cast<int16_t>(kind);
    MechRecord& r = QTNMAIN::gMechData[static_cast<std::size_t>(kind)];
    r = FileCtrls::NewMechRecord();
    r.MechKind = static_cast<int16_t>(kind);
    r.PatternKind = pattern;
    MSIZCAL::ClearCalcResults();
    MSIZCAL::gFormulaStep = 19;
    return r;
  }
  void Layout(const std::string& content, int kind = 0, const std::string& suffix = ".PDT") {
    layouts.Write("PRICAL" + std::to_string(kind + 1) + suffix, content);
  }
  Lines List(calc_sheet::SheetOutcome expected = calc_sheet::SheetOutcome::Complete) {
    calc_sheet::ListSheet sheet;
    int16_t count = 0;
    result = QTNMAIN::RenderCalcSheet(0, sheet, count);
    EXPECT_EQ(result.outcome, expected) << result.reason;
    EXPECT_EQ(count, 0);
    return sheet.lines;
  }
  static std::string& F(int n) { return MSIZCAL::gCalcFormulas[static_cast<std::size_t>(n)]; }
  static double& Rs(int n) { return MSIZCAL::gCalcResults[static_cast<std::size_t>(n)]; }

  testing_support::TempDir layouts;
  calc_sheet::SheetResult result;
};

// Numbers, separators, continuation items and captionless items.
TEST_F(CalcSheet, NumbersSeparatorsAndContinuations) {
  Layout(L("First", "A = x", 1, "&HF003", 5, 1) + L("-", "Bb = y", 2, "&HF003", 6, 1) +
         L("Second", "C = z", 3, "&HF003", 7, 1) + L("", "D = w", 9999, "&HF003", 9999, 1) +
         L("Third", "E = v", 4, "&HF003", 8, 1));
  Rs(1) = 1.5, Rs(2) = 2.25, Rs(3) = 3, Rs(4) = 4;
  F(5) = "1+0.5";
  F(6) = "2+0.25";
  F(8) = "4";
  EXPECT_EQ(List(),
            (Lines{" 1.First", "    A = x", "      = 1+0.5", "      =      1.500 [s]", "    Bb = y",
                   "       = 2+0.25", "       =      2.250 [s]", Rule(), " 2.Second", "    C = z",
                   "      =      3.000 [s]", Rule(), "    D = w", Rule(), " 3.Third", "    E = v",
                   "      = 4", "      =      4.000 [s]"}));
}

// A conditional line that is not shown leaves no trace: no number, no
// separator, and no end of the sheet although its step is above the last.
TEST_F(CalcSheet, DroppedConditionalLinesNeitherCountNorEndTheSheet) {
  MSIZCAL::gFormulaStep = 12;
  Layout(L("Hidden current", "I = x", 720, "&HFA0F", 710, 14) +
         L("First", "A = x", 1, "&HF003", 5, 1) +
         L("Hidden rows", "I = x", 9999, "&HFA0F", 420, 13, 440, 420) +
         L("Second", "B = y", 2, "&HF003", 6, 2));
  F(5) = "1";
  F(6) = "2";
  EXPECT_EQ(List(), (Lines{" 1.First", "    A = x", "      = 1", "      =      0.000 [s]", Rule(),
                           " 2.Second", "    B = y", "      = 2", "      =      0.000 [s]"}));
}

// The first line above the last finished step ends the sheet, whatever follows.
TEST_F(CalcSheet, StepCutOff) {
  MSIZCAL::gFormulaStep = 5;
  Layout(L("Shown", "A = x", 1, "&HF003", 5, 5) + L("Cut", "B = y", 2, "&HF003", 6, 6) +
         L("Not reached", "C = z", 3, "&HF003", 7, 2));
  F(5) = F(6) = F(7) = "1";
  const Lines lines = List();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], " 1.Shown");
}

// For a QS-V5M line the lines of steps 14 and 15 are left out; the first
// step-16 line is shown even above the last finished step.
TEST_F(CalcSheet, QsV5mSkip) {
  QTNMAIN::gMultiAxisV5M[0] = -1;
  MSIZCAL::gFormulaStep = 13;
  const std::string head = L("Before", "A = x", 1, "&HF003", 5, 13) +
                           L("Ratio", "B = y", 2, "&HF003", 6, 14) +
                           L("Power", "C = z", 3, "&HF003", 7, 15);
  F(5) = F(6) = F(7) = F(8) = "1";
  Layout(head + L("Regeneration", "D = w", 4, "&HF003", 8, 16) +
         L("After", "E = v", 4, "&HF003", 8, 17));
  Lines lines = List();
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[0], " 1.Before");
  EXPECT_EQ(lines[5], " 2.Regeneration");
  EXPECT_EQ(lines[6], "    D = w");

  // Without a step-16 line the skip runs into the end of the file.
  Layout(head);
  lines = List(calc_sheet::SheetOutcome::SkipReachedEnd);
  EXPECT_EQ(lines.size(), 4u);
  EXPECT_FALSE(result.Succeeded());
  QTNMAIN::gMultiAxisV5M[0] = 0;
}

TEST_F(CalcSheet, LinesWithoutResultOrFormula) {
  F(5) = "1";
  Layout(L("No result", "A = x", 9999, "&HF003", 5, 1) +
         L("No formula", "B = y", 2, "&HF003", 9999, 1) +
         L("Caption only", "C = z", 3, "&HF003", 9998, 1));
  EXPECT_EQ(List(), (Lines{" 1.No result", "    A = x", "      = 1", "      =            []",
                           Rule(), " 2.No formula", "    B = y", Rule(), " 3.Caption only"}));
  // Beyond kinds 0, 2 and 11 on a positioning pattern, 9998 keeps its formula.
  Kind(1);
  Layout(L("Caption only", "C = z", 3, "&HF003", 9998, 1), 1);
  EXPECT_EQ(List(), (Lines{" 1.Caption only", "    C = z"}));
}

// A filled-in formula over three lines, split at carriage returns.
TEST_F(CalcSheet, FilledInFormulaOfThreePieces) {
  F(5) = "(1 + 2)\r* 3\r   / 4   ";
  F(6) = "5\r";
  Layout(L("Pieces", "A = x", 1, "&HF003", 5, 1) + L("Trailing", "B = y", 2, "&HF003", 6, 1));
  const Lines lines = List();
  EXPECT_EQ(Lines(lines.begin() + 1, lines.begin() + 5),
            (Lines{"    A = x", "      = (1 + 2)", "        * 3", "        / 4"}));
  EXPECT_EQ(Lines(lines.begin() + 8, lines.begin() + 10), (Lines{"    B = y", "      = 5"}));
  EXPECT_EQ(lines.size(), 11u);
}

TEST_F(CalcSheet, TextBaseStaysInSixteenBits) {
  EXPECT_EQ(QTNMAIN::CalcSheetTextBase(0, 1900), 1400);
  EXPECT_EQ(QTNMAIN::CalcSheetTextBase(5, 1900), 1900);
  EXPECT_EQ(QTNMAIN::CalcSheetTextBase(313, 1900), 32700);
  EXPECT_EQ(QTNMAIN::CalcSheetTextBase(314, 1900), 1900);
  EXPECT_EQ(QTNMAIN::CalcSheetTextBase(-327, 1900), -31300);
  EXPECT_EQ(QTNMAIN::CalcSheetTextBase(-328, 1400), 1400);
}

TEST_F(CalcSheet, SpeedPatternSegmentsStartAndEnd) {
  MechRecord& r = Kind(0, 1);
  r.SpdStart[0] = "0.000", r.SpdStart[1] = "10.000", r.SpdStart[2] = "10.000";
  for (int k = 0; k < 3; ++k) {
    F(40 + k) = "s" + std::to_string(k);
    F(170 + k) = "e" + std::to_string(k);
    Rs(70 + k) = 100 * k;
    Rs(150 + k) = 100 * k + 50;
  }
  Layout(L("Motor speed", "N = V/P", 9999, "&HF00A", 2, 3, 70, 40));
  const Lines lines = List();
  const std::string start = manager->Langs(1433), end = manager->Langs(1434);
  EXPECT_EQ(lines,
            (Lines{" 1.Motor speed", "    N = V/P", "    N_ 1_1 = s0",
                   "           =      0.000 [r/min]    (Row 1 " + start + ")", "    N_ 1_2 = e0",
                   "           =     50.000 [r/min]    (Row 1 " + end + ")", "    N_ 2_1 = s1",
                   "           =    100.000 [r/min]    (Row 2 " + start + ")", "    N_ 2_2 = e1",
                   "           =    150.000 [r/min]    (Row 2 " + end + ")", "    N_ 3_1 = s2",
                   "           =    200.000 [r/min]    (Row 3 " + start + ")", "    N_ 3_2 = e2",
                   "           =    250.000 [r/min]    (Row 3 " + end + ")"}));
  EXPECT_EQ(manager->Langs(1378), "Row");
}

// A row that runs on into a slower one brakes in its own acceleration part:
// the acceleration family defers it, the deceleration family shows it where
// the earlier row would have decelerated.
TEST_F(CalcSheet, RunOnIntoASlowerRow) {
  const std::string layout = L("Acceleration", "Ta = x", 10, "&HF006", 18, 9, 80, 50) +
                             L("Deceleration", "Td = y", 11, "&HF006", 19, 9, 90, 60);
  auto setUp = [&](const char* first, const char* second) {
    MechRecord& r = Kind(0);
    r.PosSpeed[0] = first, r.PosSpeed[1] = second;
    r.PosDist[0] = r.PosDist[1] = "100.000";
    r.PosRunOn[0] = 1;
    F(50) = "a0", F(51) = "a1", F(61) = "d1";
    Rs(80) = 1, Rs(81) = -2, Rs(91) = -3, Rs(10) = 1, Rs(11) = 3;
    Layout(layout);
  };
  setUp("1000.000", "500.000");
  EXPECT_EQ(List(),
            (Lines{" 1.Acceleration", "    Ta = x", "    Ta_ 1 = a0",
                   "          =      1.000 [N·m]    (Row 1)",
                   "    Ta_Max =      1.000 [N·m]    (Maximum)", Rule(), " 2.Deceleration",
                   "    Td = y", "    Td_ 2 = a1", "          =     -2.000 [N·m]    (Row 2)",
                   "    Td_ 2 = d1", "          =     -3.000 [N·m]    (Row 2)",
                   "    Td_Max =      3.000 [N·m]    (Maximum)"}));
  setUp("500.000", "1000.000");
  EXPECT_EQ(List(),
            (Lines{" 1.Acceleration", "    Ta = x", "    Ta_ 1 = a0",
                   "          =      1.000 [N·m]    (Row 1)", "    Ta_ 2 = a1",
                   "          =     -2.000 [N·m]    (Row 2)",
                   "    Ta_Max =      1.000 [N·m]    (Maximum)", Rule(), " 2.Deceleration",
                   "    Td = y", "    Td_ 2 = d1", "          =     -3.000 [N·m]    (Row 2)",
                   "    Td_Max =      3.000 [N·m]    (Maximum)"}));
}

// The run-on store across two family lines, by kind, family and direction:
// row 0 runs on into the slower row 1, whose text the first family defers;
// the second family, where row 0 has no text, shows it as row 2 only where
// its number fills in for the kind (the vertical kinds by the sign of row 0's
// distance, the linear motor by its own families; its family 396 takes the
// text and value of row 0's own run-on result).
TEST_F(CalcSheet, RunOnFillInByFamilyKindAndDirection) {
  struct Case {
    int kind;
    int16_t defers, fills;
    const char* distance;  // of row 0
    bool shown;
  };
  const Case cases[] = {
      {0, 18, 19, "100.000", true},
      {0, 18, 30, "-100.000", true},
      {0, 18, 21, "100.000", false},
      {0, 18, 23, "-100.000", false},
      {1, 18, 19, "-100.000", true},
      {1, 18, 21, "100.000", true},
      {1, 18, 21, "-100.000", false},
      {1, 20, 30, "100.000", true},
      {1, 20, 30, "-100.000", false},
      {1, 22, 23, "-100.000", true},
      {1, 22, 23, "100.000", false},
      {6, 29, 30, "100.000", true},
      {6, 32, 33, "-100.000", true},
      {6, 32, 33, "100.000", false},
      {11, 330, 340, "100.000", true},
      {11, 350, 360, "100.000", true},
      {11, 712, 396, "100.000", true},
      // The linear motor neither defers nor fills in the rotary families.
      {11, 18, 19, "100.000", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind) + ", " + std::to_string(c.defers) + " then " +
                 std::to_string(c.fills) + ", row 0 " + c.distance);
    MechRecord& r = Kind(c.kind);
    r.PosSpeed[0] = "1000.000", r.PosSpeed[1] = "500.000";
    r.PosDist[0] = c.distance, r.PosDist[1] = c.distance;
    r.PosRunOn[0] = 1;
    F(50) = "a0", F(51) = "a1", F(61) = "d1";
    Rs(80) = 1, Rs(81) = -2, Rs(91) = -3, Rs(10) = 1, Rs(11) = 3;
    F(713) = "s0", Rs(735) = -4;
    Layout(L("First", "Ta = x", 10, "&HF006", c.defers, 9, 80, 50) +
               L("Second", "Td = y", 11, "&HF006", c.fills, 9, 90, 60),
           c.kind);
    const Lines lines = List();
    const auto at = [&](const std::string& line) {
      return std::find(lines.begin(), lines.end(), line) - lines.begin();
    };
    const auto second = at(" 2.Second");
    if (second >= static_cast<std::ptrdiff_t>(lines.size())) {
      ADD_FAILURE() << "no second family";
      continue;
    }
    const bool deferred = c.kind == 11 ? c.defers != 18 : true;
    EXPECT_EQ(at("    Ta_ 2 = a1") < second, !deferred);
    const bool fromRow0 = c.fills == 396;
    const auto filled = at(fromRow0 ? "    Td_ 2 = s0" : "    Td_ 2 = a1");
    const bool found = filled < static_cast<std::ptrdiff_t>(lines.size());
    EXPECT_EQ(found, c.shown);
    if (!found || !c.shown) continue;
    EXPECT_GT(filled, second);
    const std::string& value = lines[static_cast<std::size_t>(filled + 1)];
    EXPECT_NE(value.find(fromRow0 ? "-4.000" : "-2.000"), std::string::npos) << value;
    EXPECT_NE(value.find("(Row 2)"), std::string::npos) << value;
    // The row's own text follows.
    EXPECT_EQ(lines[static_cast<std::size_t>(filled + 2)], "    Td_ 2 = d1");
  }
}

// Rows of several lines each: only the first split piece of the whole block
// opens with "= "; a row without a return always does.
TEST_F(CalcSheet, RowsSplitAtReturnsOpenOnce) {
  QTNMAIN::gIrmsCheck = -1;
  MSIZCAL::gCurrentOver = -1;
  F(700) = "p1\rp2";
  F(701) = "q";
  F(702) = "r1\r  r2  ";
  Rs(720) = 1.25;
  Layout(L("Rms current", "Irms = x", 720, "&HFA0F", 700, 13, 0, 700));
  EXPECT_EQ(List(),
            (Lines{" 1.Rms current", "    Irms = x", "         = p1", "           p2",
                   "         = q", "           r1", "           r2", "         =      1.250 [A]"}));
}

TEST_F(CalcSheet, CurrentFamiliesBySubRowsOrByRows) {
  QTNMAIN::gIrmsCheck = -1;
  const std::string layout = L("Current", "I = x", 9999, "&HFA0F", 420, 13, 440, 420);
  // A speed pattern has one text per row.
  Kind(0, 1);
  MSIZCAL::gCurrentOver = -1;
  F(420) = "i0", F(421) = "i1";
  Rs(440) = 1, Rs(441) = 2;
  Layout(layout);
  EXPECT_EQ(List(), (Lines{" 1.Current", "    I = x", "    I_ 1 = i0",
                           "         =      1.000 [A]    (Row 1)", "    I_ 2 = i1",
                           "         =      2.000 [A]    (Row 2)"}));
  // A positioning row has four parts.
  Kind(0, 0);
  MSIZCAL::gCurrentOver = -1;
  F(420) = "i0", F(422) = "i2";
  Rs(440) = 1, Rs(442) = 3;
  Layout(layout);
  EXPECT_EQ(List(), (Lines{" 1.Current", "    I = x", "    I_ 1_ 0 = i0",
                           "            =      1.000 [A]    (Row 1)", "    I_ 1_ 2 = i2",
                           "            =      3.000 [A]    (Row 1)"}));
}

TEST_F(CalcSheet, LinearSpeedsOneLinePerRow) {
  Kind(11);
  F(315) = "1.000", F(316) = "2.000";
  Rs(341) = 1, Rs(342) = 2;
  Layout(L("Speed", "V = v/60000", 9999, "&HF90F", 315, 1, 341, 315), 11);
  EXPECT_EQ(List(), (Lines{" 1.Speed", "    V_ 1 =      1.000 [m/s]    (Row 1)",
                           "    V_ 2 =      2.000 [m/s]    (Row 2)"}));
}

// The special lines of the winding kinds, the regeneration and the effective
// torque.
TEST_F(CalcSheet, SpecialResultLines) {
  Kind(9);
  MSIZCAL::gCalcInputs[175] = 20;
  Rs(280) = 2, Rs(287) = 3, Rs(288) = 8.5, Rs(300) = 7, Rs(301) = 25;
  F(240) = F(247) = F(252) = F(254) = "f";
  const std::string to = QTNMAIN::GetMsgText(1470);
  Layout(L("Ratio", "Dr = a", 280, "&HF00F", 240, 1) + L("Range", "n = b", 287, "&HF00F", 247, 9) +
             L("Chosen", "n = c", 300, "&HF00F", 252, 11) +
             L("Tension", "F = d", 301, "&HF005", 254, 17),
         9);
  const Lines lines = List();
  EXPECT_EQ(lines[3], "       =      2.000");
  EXPECT_EQ(lines[8], "      =      3.000" + to + "     8.500");
  EXPECT_EQ(lines[13], "      -->      7.000");
  EXPECT_EQ(lines[18], "      =     25.000 [N] > 20.000");

  Kind(0);
  Rs(35) = 1.5, Rs(19) = 12;
  F(35) = "p";
  F(290) = "SQRT{{a+";
  F(293) = "      b";
  F(302) = "     }/2}";
  Layout(L("Effective torque", "Trms = SQRT{SUM(T^2*t)/t0}", 35, "&HF006", 9999, 11) +
         L("-", "     = SQRT{(Ta^2*ta + TL^2*tc + TH^2*th)/t0}", 35, "&HF006", 26, 11, 0, 290) +
         L("Regenerative power", "PR = e", 19, "&HF00C", 35, 17));
  EXPECT_EQ(List(),
            (Lines{" 1.Effective torque", "    Trms = SQRT{SUM(T^2*t)/t0}",
                   "         = SQRT{(Ta^2*ta + TL^2*tc)/t0}", "         = SQRT{{a+",
                   "                 b", "                }/2}", "         =      1.500 [N·m]",
                   Rule(), " 2.Regenerative power", "    PR = e", "       = p",
                   "       =     12.000 [W]    (" + manager->Langs(1528) + ")"}));
}

// The lowering torques of the vertical kinds show the condition, then the
// value formula under "TLd".
TEST_F(CalcSheet, LoweringTorqueOfTheVerticalKinds) {
  Kind(1);
  F(190) = "(-0.5 + 0.1 = -0.4) < 0";
  F(191) = "(-0.5 + 0.1)*0.9*1";
  Rs(170) = -0.36;
  Layout(L("Lowering torque", "TLd0 = z", 170, "&HF006", 190, 7), 1);
  EXPECT_EQ(List(),
            (Lines{" 1.Lowering torque", "    TLd0 = z", "         = (-0.5 + 0.1 = -0.4) < 0",
                   "     TLd = (-0.5 + 0.1)*0.9*1", "         =     -0.360 [N·m]"}));
}

TEST_F(CalcSheet, WhatTheKindAndPatternLeaveOut) {
  // Kind 7 on the level leaves out the incline lines whole: no caption
  // stands with nothing under it, and the numbers go on without them.
  Kind(7);
  F(164) = "incline", F(194) = "level";
  Rs(144) = 1, Rs(172) = 2;
  Layout(
      L("Incline", "TL0 = a", 144, "&HF006", 164, 7) + L("Level", "TL = b", 172, "&HF006", 194, 7),
      7);
  EXPECT_EQ(List(),
            (Lines{" 1.Level", "    TL = b", "       = level", "       =      2.000 [N·m]"}));
  // A speed pattern has no settling time: a note replaces the formula.
  Kind(0, 1);
  F(4) = "3 * 1/100";
  Layout(L("Settling", "ts = 3/Kp", 3, "&HF003", 4, 4));
  EXPECT_EQ(List(), (Lines{" 1.Settling", " " + QTNMAIN::GetMsgText(497)}));
  // The inertia fraction of kinds 3 and 10 comes from the window in list mode.
  Kind(3);
  Rs(7) = 12.5, Rs(27) = 0.31, Rs(8) = 40.3;
  F(17) = "12.500/0.310";
  Layout(L("Ratio", "m = JL/JM", 8, "&HF80F", 17, 8), 3);
  EXPECT_EQ(List(), (Lines{" 1.Ratio", "    m = JL/JM", "      = 12.5/0.31",
                           "      =       40.3 [times]"}));
}

TEST_F(CalcSheet, PrinterModeColumnsAndPageControl) {
  Layout(L("First", "Ab = x", 1, "&HF003", 5, 1) + L("Second", "B = y", 2, "&HF003", 9999, 1));
  F(5) = "2";
  Rs(1) = 2;
  PrinterLog printer;
  int16_t count = 7;
  result = QTNMAIN::RenderCalcSheet(1, printer, count);
  EXPECT_TRUE(result.Succeeded());
  EXPECT_EQ(printer.calls, (Lines{"chk", "1100: 1.First", "chk", "1400:Ab = x", "chk", "1700:= 2",
                                  "chk", "1700:=      2.000 [s]", "chk", "blank", "chk",
                                  "1100: 2.Second", "chk", "1400:B = y"}));
  EXPECT_EQ(count, 14);
}

// A layout that lets the sheet down ends it with a failure that names the
// file and the record; the lines written so far stay.
TEST_F(CalcSheet, DamagedLayoutsFailWithFileAndRecord) {
  struct Case {
    const char* what;
    std::string layout;
    int record;
    std::size_t kept;
  };
  const std::string good = L("Good", "A = x", 1, "&HF003", 5, 1);
  const std::vector<Case> cases = {
      {"too few items", good + "\"Short\",\"B = y\",2,\"&HF003\"\r\n", 2, 4},
      {"a number item that is text",
       good + L("Bad", "B = y", 2, "&HF003", 5, 1).replace(15, 1, "x"), 2, 4},
      {"a result index out of range", good + L("Bad", "B = y", 757, "&HF003", 5, 1), 2, 5},
      {"a formula index out of range", L("Bad", "B = y", 2, "&HF003", 761, 1), 1, 2},
      // Rows 1 to 7 are written; row 8 would read result 757.
      {"a row index out of range", L("Rows", "T = y", 9999, "&HF006", 80, 9, 750, 50), 1, 16},
      {"a 16-bit item that overflows",
       good + L("Bad", "B = y", 2, "&HF003", 5, 1).replace(15, 1, "99999"), 2, 4},
  };
  F(5) = "1";
  F(50) = F(51) = F(52) = F(53) = F(54) = F(55) = F(56) = F(57) = F(58) = F(59) = "t";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Layout(c.layout);
    const Lines lines = List(calc_sheet::SheetOutcome::Failed);
    EXPECT_EQ(result.file, "PRICAL1.PDT");
    EXPECT_EQ(result.record, c.record);
    EXPECT_EQ(lines.size(), c.kept);
    EXPECT_NE(result.Message().find("PRICAL1.PDT"), std::string::npos);
  }
  // The paired line of the vertical kinds' effective torque is missing.
  Kind(1);
  F(290) = "SQRT{{x";
  Layout(L("Effective torque", "Trms = x", 35, "&HF006", 26, 11, 0, 290), 1);
  List(calc_sheet::SheetOutcome::Failed);
  EXPECT_EQ(result.record, 1);
}

TEST_F(CalcSheet, MissingOrEmptyLayout) {
  std::filesystem::remove(layouts.Path() + "PRICAL1.PDT");
  EXPECT_TRUE(List(calc_sheet::SheetOutcome::Failed).empty());
  EXPECT_EQ(result.file, "PRICAL1.PDT");
  EXPECT_EQ(result.record, 0);
  EXPECT_EQ(result.Message(), manager->Langs(1538) + " PRICAL1.PDT " + manager->Langs(1540));
  // A unit system without a layout of its own.
  QTNMAIN::gMechData[0].UnitSystem = 3;
  List(calc_sheet::SheetOutcome::Failed);
  EXPECT_EQ(result.file, "PRICAL1");
  // An empty layout is an empty sheet.
  QTNMAIN::gMechData[0].UnitSystem = 2;
  Layout("", 0, "i.PDT");
  EXPECT_TRUE(List().empty());
  EXPECT_EQ(calc_sheet::LayoutFileName(11, 1), "PRICAL12M.PDT");
}

}  // namespace
