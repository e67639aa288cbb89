// The speed-pattern editor's speed unit, graph unit and graph button, driven
// on the headless form as a user drives the window.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "calc/state/calc_context.h"
#include "results/graph_state.h"
#include "services/lang_texts.h"
#include "ui/pattern/speed_env.h"

namespace {

using editors::SpdCol;
using editors::SpdFocus;
using testing_support::SpeedEnv;

class SpeedUnits : public SpeedEnv {
 protected:
  // A pattern typed in the record's unit and drawn by the graph button, so
  // that it is checked and the graph unit can be chosen.
  void DrawnPattern(const std::vector<std::array<std::string, 2>>& segments) {
    for (std::size_t k = 0; k < segments.size(); ++k)
      Segment(static_cast<int>(k), segments[k][0], segments[k][1]);
    form.GraphClick();
    ASSERT_EQ(W().gSpdCheckDone, 1) << LastStatus();
    ASSERT_TRUE(grid().GraphUnitListEnabled());
    grid().ClearRequests();
  }
  static std::vector<double> Points(std::size_t n) {
    return {QTNMAIN::gGraphSpeed.begin(), QTNMAIN::gGraphSpeed.begin() + static_cast<long>(n)};
  }
};

struct SwitchCase {
  const char* name;
  int16_t kind;
  int16_t system;
  int16_t from;
  std::string typed;
  int16_t to;
  std::string shown;  // the end-speed cell and the next initial speed
  double value;       // the working end speed afterwards
  int caption;        // language text of the unit caption
  bool checkedStays;  // the switch kept every speed exactly
};

TEST_F(SpeedUnits, ASwitchShowsEveryEndSpeedInTheNewUnitAndCarriesItIntoTheNextSegment) {
  const SwitchCase cases[] = {
      {"mm/min to mm/s", 0, 0, 0, "1000", 1, "   16.667", 16.667, 1447, false},
      {"mm/min to m/s", 0, 0, 0, "1200", 3, " 0.020", 0.02, 1449, true},
      {"m/s back to mm/min", 0, 0, 3, "0.02", 0, "   1200.000", 1200, 1446, true},
      {"m/min to mm/min", 0, 0, 2, "1.5", 0, "   1500.000", 1500, 1446, true},
      {"mm/min to m/min", 0, 0, 0, "-2500", 2, "  -2.500", -2.5, 1448, true},
      {"in/min to ft/s: by 12 and by 60", 0, 2, 0, "720", 3, " 1.000", 1, 1469, true},
      {"ft/min to in/s", 0, 2, 2, "5", 1, "    1.000", 1, 1467, true},
      {"kind 10 SI, code 0 to 4 unchanged", 10, 0, 0, "1500", 4, "    1500.000", 1500, 1450, true},
      {"kind 10 SI, code 4 to 0 unchanged", 10, 0, 4, "1500", 0, "   1500.000", 1500, 1446, true},
      {"kind 10 inch, in/min to own unit x25.4", 10, 2, 0, "10", 4, "     254.000", 254, 1451,
       true},
      {"kind 10 inch, in/s to own unit x25.4 x60", 10, 2, 1, "1", 4, "    1524.000", 1524, 1451,
       true},
      {"kind 10 inch, own unit to in/min", 10, 2, 4, "254", 0, "     10.000", 10, 1466, true},
  };
  for (const SwitchCase& c : cases) {
    SCOPED_TRACE(c.name);
    Record(c.kind, c.system).SpdSpeedUnit = c.from;
    Open();
    DrawnPattern({{c.typed, "1"}, {"0", "1"}});
    form.SpeedUnitChangedByUser(c.to);
    EXPECT_EQ(form.State().speedIndex, c.to);
    EXPECT_EQ(W().gSpdSpeedUnit, c.to);
    EXPECT_EQ(Text(SpdCol::End, 0), c.shown);
    EXPECT_EQ(Ini(1), c.shown);
    // The working values are those of the texts shown.
    EXPECT_DOUBLE_EQ(W().gSpdEnd[0], c.value);
    EXPECT_DOUBLE_EQ(W().gSpdStart[1], c.value);
    EXPECT_EQ(form.State().lblINISP, "[" + app::Text(c.caption) + "]");
    // A standstill end and the first initial speed are not touched.
    EXPECT_EQ(Ini(0), Zero());
    EXPECT_EQ(W().gSpdEnd[1], 0);
    EXPECT_EQ(W().gSpdCheckDone, c.checkedStays ? 1 : 0);
    EXPECT_EQ(grid().GraphUnitListEnabled(), c.checkedStays);
    EXPECT_EQ(form.Graph().list.Empty(), !c.checkedStays);
    EXPECT_EQ(grid().BeepCount(), 0);
  }
}

TEST_F(SpeedUnits, ASwitchThatWouldShowASpeedAsZeroIsRefused) {
  const std::string text = QTNMAIN::GetMsgText(900 + 231);
  ASSERT_FALSE(text.empty());
  Open();
  DrawnPattern({{"1000", "1"}, {"20", "1"}, {"0", "1"}});
  form.SpeedUnitChangedByUser(3);  // 20 mm/min is 0.000333 m/s
  EXPECT_EQ(form.State().speedIndex, 0);
  EXPECT_EQ(W().gSpdSpeedUnit, 0);
  EXPECT_EQ(Text(SpdCol::End, 0), "    1000.000");  // nothing converted, not even row 0
  EXPECT_EQ(Text(SpdCol::End, 1), "      20.000");
  EXPECT_EQ(W().gSpdEnd[1], 20);
  EXPECT_EQ(LastStatus(), text);
  EXPECT_EQ(grid().BeepCount(), 1);
  EXPECT_EQ(W().gSpdCheckDone, 1);
  EXPECT_TRUE(grid().GraphUnitListEnabled());
  EXPECT_EQ(form.State().lblINISP, "[" + app::Text(1446) + "]");

  // 50 mm/min still shows as 0.001 m/s: taken, and 60 mm/min on the way back.
  Edit(SpdCol::End, 1, "50");
  form.GraphClick();
  ASSERT_EQ(W().gSpdCheckDone, 1);
  form.SpeedUnitChangedByUser(3);
  EXPECT_EQ(Text(SpdCol::End, 1), " 0.001");
  EXPECT_EQ(W().gSpdEnd[1], 0.001);
  EXPECT_EQ(W().gSpdCheckDone, 0);
  form.SpeedUnitChangedByUser(0);
  EXPECT_EQ(Text(SpdCol::End, 1), "     60.000");
  EXPECT_EQ(Ini(2), "     60.000");
}

TEST_F(SpeedUnits, TheGraphButtonChecksSplitsAndDrawsAZeroPointAtEachReversal) {
  Open();
  QTNMAIN::gPatternTime = 99;
  Segment(0, "1000", "0.2");
  Segment(1, "-500", "1");
  Segment(2, "0", "0.3");
  form.GraphClick();
  EXPECT_EQ(W().gSpdCheckDone, 1);
  EXPECT_EQ(Points(6), (std::vector<double>{1000, 0, -500, 0, 0, 0}));
  EXPECT_DOUBLE_EQ(QTNMAIN::gPatternTime, 1.5);
  // The split of the reversing segment: down to 0 in 2/3 s, up to -500 in 1/3 s.
  EXPECT_EQ(W().gSpdFallText[1], "1000");
  EXPECT_EQ(W().gSpdRiseText[1], "500");
  EXPECT_EQ(W().gSpdFallText[2], "500");
  EXPECT_TRUE(W().gSpdRiseText[3].empty());
  EXPECT_FALSE(form.Graph().list.Empty());
  EXPECT_FALSE(form.Graph().timeLabels[5].empty());
  EXPECT_TRUE(grid().GraphUnitListEnabled());
  EXPECT_EQ(form.State().graphIndex, 0);
  EXPECT_EQ(W().gSpdGraphUnit, 0);

  // A table that fails its check draws nothing and leaves the graph as it was.
  const auto drawn = form.Graph().list.Items().size();
  Put(3, Ini(3), "200", "");
  form.GraphClick();
  EXPECT_EQ(LastStatus(), Err(159));
  EXPECT_EQ(grid().LastFocus(), (SpdFocus{SpdCol::Time, 3}));
  EXPECT_EQ(form.Graph().list.Items().size(), drawn);
  EXPECT_EQ(Points(4), (std::vector<double>{1000, 0, -500, 0}));
  EXPECT_DOUBLE_EQ(QTNMAIN::gPatternTime, 1.5);
}

TEST_F(SpeedUnits, AGraphUnitConvertsThePointsAndTheTableFollows) {
  Open();
  DrawnPattern({{"1000", "0.2"}, {"-500", "1"}, {"0", "0.3"}});
  form.GraphUnitChangedByUser(2);  // m/min: every speed exact
  EXPECT_EQ(Points(5), (std::vector<double>{1, 0, -0.5, 0, 0}));
  EXPECT_EQ(W().gSpdGraphUnit, 2);
  EXPECT_EQ(form.State().speedIndex, 2);
  EXPECT_EQ(Text(SpdCol::End, 1), "  -0.500");
  EXPECT_TRUE(grid().GraphUnitListEnabled());
  EXPECT_FALSE(form.Graph().list.Empty());

  // mm/s rounds 1 m/min to 16.667: the graph is drawn again from the table,
  // which is checked again.
  form.GraphUnitChangedByUser(1);
  EXPECT_EQ(Text(SpdCol::End, 0), "   16.667");
  EXPECT_EQ(Points(4), (std::vector<double>{16.667, 0, -8.333, 0}));
  EXPECT_EQ(W().gSpdCheckDone, 1);
  EXPECT_TRUE(grid().GraphUnitListEnabled());
  EXPECT_FALSE(form.Graph().list.Empty());

  // A list position the list does not hold ends in the trap of the graph.
  ui.boxes.clear();
  form.GraphUnitChangedByUser(7);
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, QTNMAIN::GetMsgText(452));
  EXPECT_EQ(ui.boxes[0].title, QTNMAIN::GetMsgText(435));
}

TEST_F(SpeedUnits, AGraphUnitTheTableCannotTakeIsRefusedAndAClosedListTakesNothing) {
  Open();
  DrawnPattern({{"20", "1"}, {"0", "1"}});
  form.GraphUnitChangedByUser(3);
  EXPECT_EQ(form.State().graphIndex, 0);
  EXPECT_EQ(form.State().speedIndex, 0);
  EXPECT_EQ(Points(2), (std::vector<double>{20, 0}));
  EXPECT_EQ(LastStatus(), Err(231));

  // Typing closes the list until the graph is drawn again.
  Type(SpdCol::Time, 0, "2");
  EXPECT_TRUE(form.Graph().list.Empty());
  form.GraphUnitChangedByUser(2);
  EXPECT_EQ(form.State().graphIndex, 0);
  EXPECT_EQ(W().gSpdGraphUnit, 0);
  EXPECT_EQ(Points(2), (std::vector<double>{20, 0}));
}

// Random patterns through random unit switches: whatever the order, each
// end speed shows its working value, carries it into the next segment, no
// speed turns into a standstill, and the table still passes its check.
TEST_F(SpeedUnits, RandomSwitchesKeepTextsAndValuesTogether) {
  std::mt19937 random(29);
  std::uniform_int_distribution<int> unit(0, 4), speed(-200000, 200000), rows(1, 8);
  int refusals = 0, switches = 0;
  for (int round = 0; round < 60; ++round) {
    SCOPED_TRACE(round);
    Record(10, round % 2 == 0 ? 0 : 2);  // kind 10 offers all five units
    Open();
    const int n = rows(random);
    for (int k = 0; k < n; ++k)
      Segment(k, k == n - 1 ? "0" : std::to_string(speed(random) / 100.0), "1");
    ASSERT_EQ(Check(), 0) << LastStatus();
    for (int step = 0; step < 8; ++step) {
      const int to = unit(random);
      form.SpeedUnitChangedByUser(to);
      const bool refused = form.State().speedIndex != to;
      EXPECT_EQ(refused, LastStatus() == Err(231));
      (refused ? refusals : switches) += 1;
      EXPECT_EQ(W().gSpdSpeedUnit, form.State().speedIndex);
      for (int k = 0; k < n; ++k) {
        const std::size_t i = static_cast<std::size_t>(k);
        const std::string end = rt::Trim(Text(SpdCol::End, k));
        double shown = 0;
        ASSERT_TRUE(rt::ParseLocaleNumber(end, shown)) << end;
        EXPECT_DOUBLE_EQ(shown, W().gSpdEnd[i]) << k;
        EXPECT_EQ(W().gSpdEnd[i] == 0, k == n - 1) << k;
        // (The check removed the left-over zero after the last segment.)
        if (k + 1 < n) {
          EXPECT_EQ(rt::Trim(Ini(k + 1)), end) << k;
          EXPECT_DOUBLE_EQ(W().gSpdStart[i + 1], W().gSpdEnd[i]) << k;
        }
      }
      EXPECT_EQ(Check(), 0) << LastStatus();
      grid().ClearRequests();
    }
  }
  // Both ways were taken.
  EXPECT_GT(refusals, 0);
  EXPECT_GT(switches, 100);
}

TEST_F(SpeedUnits, AStoredCheckedMarkIsCheckedAgainWhenTheWindowOpens) {
  MechRecord& r = Rec();
  r.SpdStart[0] = "0.000";
  r.SpdEnd[0] = r.SpdStart[1] = "1000.000";
  r.SpdEnd[1] = "500.000";  // the pattern does not end at standstill
  r.SpdTime[0] = r.SpdTime[1] = "1.000";
  r.SpdPatternDone = 1;
  form.Load();
  form.Activate();
  EXPECT_EQ(LastStatus(), Err(158));
  EXPECT_EQ(W().gSpdCheckDone, 0);
  EXPECT_TRUE(form.Graph().list.Empty());
  EXPECT_FALSE(grid().GraphUnitListEnabled());

  // Ending it at standstill: the graph button draws it.
  Segment(2, "0", "0.5");
  form.GraphClick();
  EXPECT_FALSE(form.Graph().list.Empty());
  EXPECT_TRUE(grid().GraphUnitListEnabled());
  EXPECT_DOUBLE_EQ(QTNMAIN::gPatternTime, 2.5);
  EXPECT_EQ(Points(4), (std::vector<double>{1000, 500, 0, 0}));
}

TEST_F(SpeedUnits, EveryKeyOfTheUnitAndGraphControlsReachesTheEscKey) {
  Open();
  Segment(0, "100", "1");
  form.RowNumberClick(0);
  form.LineCopyClick();
  EXPECT_EQ(form.State().menuEnabled, (std::array<bool, 4>{false, false, false, true}));
  form.FormKeyDown('A');
  EXPECT_EQ(form.State().menuEnabled, (std::array<bool, 4>{false, false, false, true}));
  form.FormKeyDown(editors::kKeyEsc);
  EXPECT_EQ(form.State().menuEnabled, (std::array<bool, 4>{true, true, true, false}));
}

}  // namespace
