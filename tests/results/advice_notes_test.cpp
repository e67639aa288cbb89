// The advice notes after a result: when each shows its box, with which lines
// and icon, and their order after a run.
#include <gtest/gtest.h>

#include "results/advice_notes.h"
#include "results_env.h"

namespace {

using testing_support::ResultsEnv;

class AdviceNotes : public ResultsEnv {
 protected:
  // Joins the message texts with CRLF between them and no leading break. For example, {3124, 3125}
  // gives Text(3124) + "\r\n" + Text(3125).
  std::string Lines(std::initializer_list<int32_t> numbers) {
    std::string text;
    for (int32_t n : numbers) text += (text.empty() ? "" : "\r\n") + Text(n);
    return text;
  }
};

// Only motors 47 and 48 get the note. In automatic mode it always shows the "auto" lines, whatever
// the judge warning. In manual mode it shows only when gJudgeWarn is nonzero (1 or 3). The two
// variants differ only in their last two lines: 3132/3133 against 3134/3135.
TEST_F(AdviceNotes, TheOutputPowerNoteOfTheSealedMotors) {
  struct Case {
    int16_t motorId;
    int16_t automatic;
    int16_t judgeWarn;
    const char* box;  // "auto", "manual" or ""
  };
  for (const Case& c : {Case{48, 1, 0, "auto"}, Case{48, 1, 1, "auto"}, Case{47, 1, 0, "auto"},
                        Case{47, 0, 1, "manual"}, Case{48, 0, 3, "manual"}, Case{47, 0, 0, ""},
                        Case{46, 1, 1, ""}, Case{0, 1, 1, ""}}) {
    SCOPED_TRACE(std::to_string(c.motorId) + " " + std::to_string(c.automatic) + " " +
                 std::to_string(c.judgeWarn));
    // Boxes accumulate across iterations, so each case starts from an empty list.
    ui.boxes.clear();
    MakeCurrent(0, 0, c.motorId);
    QTNMAIN::gOutPowerAuto = c.automatic;
    MSIZCAL::gJudgeWarn = c.judgeWarn;
    QTNMAIN::ShowOutputPowerNote();
    const std::string box = c.box;
    ASSERT_EQ(ui.boxes.size(), box.empty() ? 0u : 1u);
    if (box.empty()) continue;
    EXPECT_EQ(ui.boxes[0].text, box == "auto" ? Lines({3129, 3130, 3131, 3132, 3133})
                                              : Lines({3129, 3130, 3131, 3134, 3135}));
    EXPECT_EQ(ui.boxes[0].title, Text(3037));
    EXPECT_EQ(ui.boxes[0].style, platform::MB_OK | platform::MB_ICONEXCLAMATION);
    EXPECT_TRUE(ui.boxes[0].plain);
  }
}

// Kinds 1 and 6 without a brake show 3125 whatever input 100 holds. Kind 7 shows 3126 only when
// input 100 is positive: 1 shows it, 0 and -1 do not. A brake suppresses the note in every case,
// and kinds 0 and 2 never show it.
TEST_F(AdviceNotes, TheMechanismNoteForAxesWithoutBrake) {
  struct Case {
    int16_t kind;
    int16_t brake;
    double input100;
    int32_t second;  // 0: no note
  };
  for (const Case& c : {Case{1, 0, 0, 3125}, Case{6, 0, 0, 3125}, Case{6, 1, 0, 0},
                        Case{7, 0, 1, 3126}, Case{7, 0, 0, 0}, Case{7, 0, -1, 0}, Case{7, 1, 1, 0},
                        Case{0, 0, 1, 0}, Case{2, 0, 1, 0}}) {
    SCOPED_TRACE(std::to_string(c.kind) + " brake " + std::to_string(c.brake));
    ui.boxes.clear();
    MakeCurrent(c.kind);
    Record().BrakeOpt = c.brake;
    MSIZCAL::gCalcInputs[100] = c.input100;
    QTNMAIN::ShowMechKindNote();
    ASSERT_EQ(ui.boxes.size(), c.second ? 1u : 0u);
    if (!c.second) continue;
    EXPECT_EQ(ui.boxes[0].text, Lines({3124, c.second}));
    EXPECT_EQ(ui.boxes[0].style, platform::MB_OK | platform::MB_ICONINFORMATION);
  }
}

TEST_F(AdviceNotes, TheMotorFamilyAndMotorCodeNotes) {
  struct Family {
    const char* line;
    bool note;
  };
  // The family note appears for the upper-case "RN-YU0136" line but not for an empty line, the
  // lower-case spelling or another family.
  for (const Family& c : {Family{"RN-YU0136 [100 W]", true}, Family{"", false},
                          Family{"rn-yu0136", false}, Family{"RW-ZL0430 [400 W]", false}}) {
    ui.boxes.clear();
    Record().ResultMotor = c.line;
    QTNMAIN::ShowMotorFamilyNote();
    ASSERT_EQ(ui.boxes.size(), c.note ? 1u : 0u) << c.line;
    if (c.note) {
      EXPECT_EQ(ui.boxes[0].text, Lines({3119, 3127}));
    }
  }
  struct Code {
    int16_t motorId;
    int16_t torqueUp;
    bool note;
  };
  // The motor-code note needs motor 51 or 52 together with TorqueUp exactly 1.
  for (const Code& c : {Code{51, 1, true}, Code{52, 1, true}, Code{51, 2, false},
                        Code{51, 0, false}, Code{5, 1, false}}) {
    ui.boxes.clear();
    MakeCurrent(0, 0, c.motorId);
    Record().TorqueUp = c.torqueUp;
    QTNMAIN::ShowMotorCodeNote();
    ASSERT_EQ(ui.boxes.size(), c.note ? 1u : 0u) << c.motorId << " " << c.torqueUp;
    if (c.note) {
      EXPECT_EQ(ui.boxes[0].text, Text(3136));
      EXPECT_EQ(ui.boxes[0].style, platform::MB_OK | platform::MB_ICONEXCLAMATION);
    }
  }
}

TEST_F(AdviceNotes, AfterARunTheNotesFollowInTheirOrder) {
  // A machine that meets every condition: only one motor series can, so
  // the pairing note and the sealed-motor note stand apart.
  MakeCurrent(1, 20, 32);
  Record().BrakeOpt = 0;
  Record().ResultMotor = "RN-YU0136";
  QTNMAIN::ShowAdviceNotes();
  // The mechanism note comes first, then the family note, then Text(3123).
  ASSERT_EQ(ui.boxes.size(), 3u);
  EXPECT_EQ(ui.boxes[0].text, Lines({3124, 3125}));
  EXPECT_EQ(ui.boxes[1].text, Lines({3119, 3127}));
  EXPECT_EQ(ui.boxes[2].text, Text(3123));

  ui.boxes.clear();
  MakeCurrent(6, 0, 48);
  QTNMAIN::gOutPowerAuto = 1;
  Record().TorqueUp = 1;
  QTNMAIN::ShowAdviceNotes();
  // Here the output-power note precedes the mechanism note. Motor 48 with TorqueUp 1 adds no
  // motor-code note, and both boxes share the title Text(3037).
  ASSERT_EQ(ui.boxes.size(), 2u);
  EXPECT_EQ(ui.boxes[0].text, Lines({3129, 3130, 3131, 3132, 3133}));
  EXPECT_EQ(ui.boxes[1].text, Lines({3124, 3125}));
  for (const auto& box : ui.boxes) EXPECT_EQ(box.title, Text(3037));
}

}  // namespace
