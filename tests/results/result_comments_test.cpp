// The comments under the amplifier and motor results and the result warning.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/code_tables.h"
#include "data/setup_env.h"
#include "results/result_comments.h"

using testing_support::SetupEnv;

namespace {

// The fake window records the amplifier and motor comment labels' colour and boldness; the rule
// comments are expected blue and bold, the judgement warnings red and not bold.
constexpr rt::Colour kBlue = rt::RGB(0, 0, 255);
constexpr rt::Colour kRed = rt::RGB(255, 0, 0);

// Every test addresses record 0, so SetUp makes it the current kind before any ResultComent call
// reads the current record's amplifier code.
class ResultComments : public SetupEnv {
 protected:
  void SetUp() override {
    SetupEnv::SetUp();
    QTNMAIN::gMechKind = 0;
  }
  // The current record's amplifier series gets comment type t and flag f.
  void Series(int16_t t, int16_t f) {
    // Entry 5 is replaced whole, so each call also resets the flag and type the previous case left
    // there; the record's AmpCode is set to 41 to go with the entry's 41.
    QTNMAIN::gAmpCompTable[5] = {"TEST", 40, 41, f, t};
    Record(0).AmpCode = 41;
  }
  // Two-line comments are expected joined by CR LF, unlike the warning message below, which uses
  // bare CR.
  std::string Lines(int32_t a, int32_t b) const { return Text(a) + "\r\n" + Text(b); }
};

TEST_F(ResultComments, RulesByCommentType) {
  struct Case {
    int16_t type;
    const char* amp;
    const char* eff;
    const char* motor;
    std::string expected;
  };
  // Each row is comment type, amplifier model, effective-load text, motor result and expected
  // comment. The type 2 rows show the cut: "76.000%" gives Text(129) and "75.000%" gives
  // Text(128). For type 1 only the "QS-V6-350A" models get a comment; 500A, DU350A, a bare 350 and
  // 100K get none.
  const Case cases[] = {
      {2, "QS-V8-40A", "76.000%", "", Text(129)},
      {2, "QS-V8-40A", "75.000%", "", Text(128)},
      {1, "QS-V6-350A", "80.000%", "", Text(129)},
      {1, "QS-V6-350A 200V", "60.000%", "", Text(128)},
      {1, "QS-V6-500A", "80.000%", "", ""},
      {1, "QS-V6-DU350A", "80.000%", "", ""},
      {1, "QS-V6-350", "80.000%", "", ""},
      {1, "QS-V6-100K", "80.000%", "", ""},
      {3, "QS-V8W-444B", "91.000%", "", ""},
      {3, "QS-V8W-444B", "90.000%", "", Text(128)},
      {3, "QS-V8W-44B", "91.000%", "", ""},
      {3, "QS-V8W-445B", "91.000%", "", Text(128)},
      {4, "QS-V8-40A", "75.000%", "", Text(129)},
      {4, "QS-V8-40A", "76.000%", "", ""},
      {5, "QS-V8-40A", "10.000%", "", Text(129)},
      {6, "QS-VT-20", "99.000%", "RN-YU0136 (1/5)", Text(128)},
      {6, "QS-VT-20", "76.000%", "RN-YU0236", Lines(158, 159)},
      {6, "QS-VT-20", "75.000%", "RN-YU0236", Text(128)},
      {6, "QS-VT-20", "51.000%", "RW-ZL0403", Lines(158, 159)},
      {7, "QS-V5S-200", "60.000%", "", Lines(128, 161)},
      {7, "QS-V5S-200", "80.000%", "", Lines(160, 161)},
      {7, "QS-V5S-400", "80.000%", "", Text(129)},
      {7, "QS-V5S-400", "60.000%", "", Text(128)},
  };
  for (const Case& c : cases) {
    Series(c.type, 0);
    Record(0).ResultMotor = c.motor;
    // Zeroed per case so the count below proves exactly one styling of the amplifier label, empty
    // results included.
    window.ampStyleCalls = 0;
    EXPECT_EQ(QTNMAIN::ResultComent(c.amp, c.eff, 1), c.expected)
        << c.type << " " << c.amp << " " << c.eff;
    EXPECT_EQ(window.ampStyleCalls, 1);
    EXPECT_EQ(window.ampColour, kBlue);
    EXPECT_TRUE(window.ampBold);
  }
}

TEST_F(ResultComments, WarningsOfTheCheckedSeries) {
  Series(2, 1);
  MSIZCAL::gJudgeCurrentNG = 1;
  MSIZCAL::gJudgePower = 1;
  // Flag 1 on the series plus the current and power judgements yields warning 2240, drawn red and
  // not bold, in place of any rule comment.
  EXPECT_EQ(QTNMAIN::ResultComent("QS-V8-40A", "80.000%", 1), Text(2240));
  EXPECT_EQ(window.ampColour, kRed);
  EXPECT_FALSE(window.ampBold);

  // The rules need the display flag; the warnings do not.
  MSIZCAL::gJudgePower = 0;
  // With only the current judgement left, warning 2246 still comes back even though the display
  // flag is 0.
  EXPECT_EQ(QTNMAIN::ResultComent("QS-V8-40A", "80.000%", 0), Text(2246));
  EXPECT_EQ(window.ampColour, kRed);
  // A series without the flag gets no warning.
  Series(2, 0);
  window.ampStyleCalls = 0;
  // A series without the flag returns empty and leaves the label unstyled, even with a judgement
  // set.
  EXPECT_EQ(QTNMAIN::ResultComent("QS-V8-40A", "80.000%", 0), "");
  EXPECT_EQ(window.ampStyleCalls, 0);
  // No amplifier: nothing, and the label keeps its colours.
  Series(2, 1);
  // An empty amplifier name returns empty before any styling, even with the flag set.
  EXPECT_EQ(QTNMAIN::ResultComent("", "80.000%", 1), "");
  EXPECT_EQ(window.ampStyleCalls, 0);
  // Type 0 and an empty effective-load text skip the rules.
  MSIZCAL::gJudgeCurrentNG = 0;
  Series(0, 0);
  EXPECT_EQ(QTNMAIN::ResultComent("QS-V8-40A", "80.000%", 1), "");
  Series(2, 0);
  EXPECT_EQ(QTNMAIN::ResultComent("QS-V8-40A", "", 1), "");
  EXPECT_EQ(window.ampStyleCalls, 0);
}

TEST_F(ResultComments, GearNoteCommentNeedsAMotorResult) {
  // ResultMotComent takes the motor result from the shown record, so the record gets a motor name
  // and its status is refreshed first.
  ASSERT_TRUE(Show(0));
  Record(0).ResultMotor = "RW-ZL0403";
  Record(0).PosPatternDone = 1;
  User().UpdateResultStatus(1);
  // With gGearNote still empty there is no comment, and the motor label is never styled.
  EXPECT_EQ(QTNMAIN::ResultMotComent(1), "");
  EXPECT_EQ(window.motStyleCalls, 0);
  QTNMAIN::gGearNote = "grease lubrication";
  // Once a gear note exists, Text(142) comes back blue and bold with display flag 0.
  EXPECT_EQ(QTNMAIN::ResultMotComent(0), Text(142));
  EXPECT_EQ(window.motColour, kBlue);
  EXPECT_TRUE(window.motBold);
}

TEST_F(ResultComments, WarningHasFourLinesWithCarriageReturnsOnly) {
  const std::string w = QTNMAIN::ResultWarningMessage();
  // Four texts joined by three bare CRs, with no LF anywhere.
  EXPECT_EQ(std::count(w.begin(), w.end(), '\r'), 3);
  EXPECT_EQ(w.find('\n'), std::string::npos);
  EXPECT_EQ(w, Text(70) + "\r" + Text(71) + "\r" + Text(72) + "\r" + Text(73));
  EXPECT_FALSE(Text(73).empty());
}

}  // namespace
