// The positioning editor's speed unit, graph unit and graph preview, driven as
// a user would on the headless form.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "results/graph/graph.h"
#include "results/graph_state.h"
#include "support/fake_ui.h"
#include "ui/pattern/ichi_env.h"

namespace {

using editors::PosCol;
using testing_support::IchiEnv;

PosPatternWork& W() {
  return QTNMAIN::gPosPattern;
}

constexpr double kAny = std::numeric_limits<double>::quiet_NaN();

class IchiUnits : public IchiEnv {
 protected:
  // Row 0 of a pattern marked done, in speed unit `unit` (record texts are
  // metric), opened as the launcher does: the first activation draws it.
  void OpenDone(int16_t kind, int16_t system, int16_t unit, const std::string& speed,
                const std::string& dist = "100.000", int16_t graphUnit = -1) {
    MechRecord& r = Record(kind, system);
    r.PosSpeedUnit = unit;
    r.PosGraphUnit = graphUnit < 0 ? unit : graphUnit;
    r.PosDist[0] = dist;
    r.PosTime[0] = "1.000";
    r.PosSpeed[0] = speed;
    r.PosAccTime[0] = r.PosDecTime[0] = "0.100";
    r.PosPatternDone = 1;
    Open();
  }
  std::string Trimmed(PosCol c, int row) { return rt::Trim(Text(c, row)); }
  bool Drawn() const { return !form.Graph().list.Items().empty(); }
};

TEST_F(IchiUnits, ASpeedUnitSwitchConvertsChecksAndKeepsTheDoneMarkOnlyForAnExactValue) {
  struct Case {
    const char* what;
    int16_t kind, system, from;
    const char* speed;  // record text (metric)
    const char* dist;
    int16_t to;
    const char* shown;  // speed cell afterwards, trimmed
    double value;       // gPosSpeed afterwards (kAny: not checked)
    const char* shownDist;
    int16_t done;
    int error;
  };
  const Case cases[] = {
      {"1200 mm/min to m/s", 0, 0, 0, "1200.000", "100.000", 3, "0.020", 0.02, nullptr, 1, 0},
      {"0.020 m/s back to mm/min", 0, 0, 3, "0.020", "100.000", 0, "1200.000", 1200, nullptr, 1, 0},
      {"50 mm/min to m/s is rounded up to 60 mm/min", 0, 0, 0, "50.000", "100.000", 3, "0.001",
       0.001, nullptr, 0, 0},
      {"20 mm/min to m/s shows zero", 0, 0, 0, "20.000", "100.000", 3, "0.000", kAny, nullptr, 0,
       147},
      {"in/min to ft/s", 0, 2, 0, "36576.000", "100.000", 3, "2.000", 2, nullptr, 1, 0},
      {"kind 10, SI: mm/min to own unit", 10, 0, 0, "123.456", "100.000", 4, "123.456", 123.456,
       "100.000", 1, 0},
      {"kind 10, SI: own unit back to mm/min is checked", 10, 0, 4, "5000000.000", "100.000", 0,
       "5000000.000", kAny, nullptr, 0, 114},
      {"kind 10, inch: in/min to own unit", 10, 2, 0, "254.000", "25.400", 4, "254.000", 254,
       "25.400", 1, 0},
      {"kind 10, inch: in/s to own unit", 10, 2, 1, "25.400", "25.400", 4, "1524.000", 1524,
       "25.400", 1, 0},
      {"kind 10, inch: own unit to in/min", 10, 2, 4, "254.000", "25.400", 0, "10.000", 10, "1.000",
       1, 0},
      {"kind 10, inch: 0.394 in made millimetres", 10, 2, 0, "254.000", "10.000", 4, "254.000", 254,
       "10.008", 0, 0},
      // 0.123 in/s is exactly 187.452 in the own unit; rounding on the way would give 187.440.
      {"kind 10, inch: in/s to own unit rounded once", 10, 2, 1, "3.124", "25.400", 4, "187.452",
       187.452, "25.400", 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OpenDone(c.kind, c.system, c.from, c.speed, c.dist);
    ASSERT_EQ(W().gPosCalcDone, 1);
    ASSERT_TRUE(grid().GraphButtonEnabled());
    form.SpeedUnitChangedByUser(c.to);
    EXPECT_EQ(W().gPosSpeedUnit, c.to);
    EXPECT_EQ(Trimmed(PosCol::Send, 0), c.shown);
    if (!std::isnan(c.value)) {
      EXPECT_NEAR(W().gPosSpeed[0], c.value, 1e-9);
    }
    if (c.shownDist) {
      EXPECT_EQ(Trimmed(PosCol::Dstan, 0), c.shownDist);
      EXPECT_DOUBLE_EQ(W().gPosDist[0], rt::ToNumber(c.shownDist));
    }
    EXPECT_EQ(W().gPosCalcDone, c.done);
    // The graph shown is the solved pattern only while the mark stays.
    EXPECT_EQ(grid().GraphButtonEnabled(), c.done == 1);
    EXPECT_EQ(grid().GraphShown(), c.done);
    if (c.error != 0) {
      EXPECT_EQ(LastStatus(), Err(c.error));
      EXPECT_EQ(grid().LastFocus(), editors::FocusTarget::Cell(PosCol::Send, 0));
    } else {
      EXPECT_FALSE(grid().LastFocus().has_value());
    }
  }
}

TEST_F(IchiUnits, TheSwitchedUnitIsStoredWithTheTextsShown) {
  OpenDone(0, 0, 0, "50.000");
  form.SpeedUnitChangedByUser(3);
  form.OkClick();
  EXPECT_TRUE(form.ResultUpdate());
  EXPECT_EQ(Rec().PosSpeedUnit, 3);
  EXPECT_EQ(Rec().PosSpeed[0], "0.001");
  EXPECT_EQ(Rec().PosPatternDone, 0);
}

TEST_F(IchiUnits, TheDistanceLabelFollowsTheOwnUnitOfKindTen) {
  OpenDone(10, 2, 0, "254.000", "25.400");
  form.SpeedUnitChangedByUser(4);
  EXPECT_EQ(form.State().lblICHI[8], app::Text(1267));
  form.SpeedUnitChangedByUser(1);
  EXPECT_EQ(form.State().lblICHI[8], app::Text(1465));
  EXPECT_EQ(Trimmed(PosCol::Dstan, 0), "1.000");
}

// The preview offers the units of the machine's travel: kind 10 in its own
// unit draws in deg/min only, in a length unit in the length units only; the
// unit it stands in stays offered.
TEST_F(IchiUnits, ThePreviewOffersTheUnitsOfTheTravel) {
  struct Case {
    const char* what;
    int16_t kind, system, unit, paramUnit;
    std::vector<int> offered;
  };
  const Case cases[] = {
      {"kind 10 in degrees, SI", 10, 0, 4, 1, {4}},
      {"kind 10 in degrees, inch", 10, 2, 4, 1, {4}},
      {"kind 10 in mm", 10, 0, 0, 0, {0, 1, 2, 3}},
      {"kind 10 in inch", 10, 2, 1, 0, {0, 1, 2, 3}},
      {"kind 0", 0, 2, 0, 0, {0, 1, 2, 3}},
      {"kind 10 in degrees with a stored length unit", 10, 0, 1, 1, {1, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Record(c.kind, c.system).ParamUnit[8] = c.paramUnit;
    OpenDone(c.kind, c.system, c.unit, "200.000");
    EXPECT_EQ(editors::GraphListUnits(form.State()), c.offered);
    for (const int unit : c.offered)
      EXPECT_LT(static_cast<std::size_t>(unit), form.State().unitItems.size());
  }
}

TEST_F(IchiUnits, ThePatternMarkedDoneOpensWithItsGraphInTheTablesUnit) {
  OpenDone(0, 0, 1, "100.000", "100.000", 3);  // a graph unit other than the table's
  EXPECT_TRUE(Drawn());
  EXPECT_EQ(grid().GraphShown(), 1);
  EXPECT_TRUE(grid().GraphButtonEnabled());
  EXPECT_TRUE(grid().GraphUnitListEnabled());
  EXPECT_EQ(form.State().graphIndex, 1);
  EXPECT_EQ(W().gPosGraphUnit, 1);
  EXPECT_DOUBLE_EQ(QTNMAIN::gGraphSpeed[0], 100);
  EXPECT_FALSE(form.Graph().valueLabels[0].empty());
  EXPECT_FALSE(form.Graph().timeLabels[5].empty());
  EXPECT_GT(editorWindow.graphChanges, 0);

  // An edit empties it.
  Type(PosCol::Posi, 0, "2");
  EXPECT_FALSE(Drawn());
  EXPECT_EQ(form.Graph().valueLabels[0], "");
  EXPECT_FALSE(grid().GraphUnitListEnabled());
}

TEST_F(IchiUnits, AGraphUnitConvertsTheGraphAndSwitchesTheTable) {
  OpenDone(0, 0, 1, "100.000");
  const std::string scaleInMmPerS = form.Graph().valueLabels[0];
  form.GraphUnitChangedByUser(3);
  EXPECT_DOUBLE_EQ(QTNMAIN::gGraphSpeed[0], 0.1);
  EXPECT_EQ(W().gPosGraphUnit, 3);
  EXPECT_EQ(form.State().speedIndex, 3);
  EXPECT_EQ(W().gPosSpeedUnit, 3);
  EXPECT_EQ(Trimmed(PosCol::Send, 0), "0.100");
  EXPECT_TRUE(Drawn());
  EXPECT_NE(form.Graph().valueLabels[0], scaleInMmPerS);  // the scale of the new unit
  EXPECT_EQ(grid().GraphShown(), 1);
  EXPECT_EQ(W().gPosCalcDone, 1);
  EXPECT_TRUE(grid().GraphButtonEnabled());
  // OK keeps the graph unit chosen while the graph is shown.
  form.OkClick();
  EXPECT_EQ(Rec().PosGraphUnit, 3);
  EXPECT_EQ(Rec().PosSpeedUnit, 3);
}

TEST_F(IchiUnits, AGraphUnitWhoseTableFailsItsCheckStillDrawsButLocksTheGraph) {
  OpenDone(0, 0, 0, "20.000");
  form.GraphUnitChangedByUser(3);
  EXPECT_EQ(LastStatus(), Err(147));
  EXPECT_TRUE(Drawn());
  EXPECT_EQ(grid().GraphShown(), 1);
  EXPECT_FALSE(grid().GraphButtonEnabled());
  EXPECT_FALSE(grid().GraphUnitListEnabled());
  EXPECT_EQ(W().gPosCalcDone, 0);
}

TEST_F(IchiUnits, AFailingGraphShowsItsBoxAndTheNextGraphUnitOnlyEndsTheDrawing) {
  OpenDone(0, 0, 1, "100.000");
  const int16_t kind = QTNMAIN::gMechKind;
  QTNMAIN::gMechKind = -1;  // no record to draw from
  const std::size_t boxes = ui.boxes.size();
  form.GraphClick();
  QTNMAIN::gMechKind = kind;
  ASSERT_EQ(ui.boxes.size(), boxes + 1);
  EXPECT_EQ(ui.boxes.back().text, QTNMAIN::GetMsgText(452));
  EXPECT_EQ(ui.boxes.back().title, QTNMAIN::GetMsgText(435));
  EXPECT_FALSE(ui.busyCursor);

  form.GraphUnitChangedByUser(3);  // ends the drawing that failed
  EXPECT_EQ(W().gPosGraphUnit, 1);
  EXPECT_EQ(form.State().speedIndex, 1);
  form.GraphUnitChangedByUser(3);
  EXPECT_EQ(W().gPosGraphUnit, 3);
  EXPECT_EQ(form.State().speedIndex, 3);
}

TEST_F(IchiUnits, AGraphUnitListWithoutAGraphTakesNoChoice) {
  Open();
  ASSERT_FALSE(grid().GraphUnitListEnabled());
  form.GraphUnitChangedByUser(3);
  EXPECT_EQ(W().gPosGraphUnit, 1);
  EXPECT_EQ(W().gPosSpeedUnit, 1);
}

}  // namespace

namespace {

// Switching back and forth at random: the working speeds are always the texts
// shown, and while the pattern stays marked done its speeds are the ones it
// was solved with.
TEST_F(IchiUnits, RandomSwitchesKeepTheDoneMarkOnlyWhileTheSpeedsAreUnchanged) {
  std::mt19937 random(2912);
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  const double perMinute[] = {1, 60, 1000, 60000};  // mm/min of one unit of codes 0 to 3
  for (int run = 0; run < 20; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    MechRecord& r = Record(0, 0);
    r.PosSpeedUnit = r.PosGraphUnit = 0;
    std::array<double, 10> solved{};
    for (std::size_t k = 0; k < 4; ++k) {
      solved[k] = (60 + pick(200000)) / 10.0;  // 6 to 20006 mm/min
      r.PosDist[k] = "100.000";
      r.PosTime[k] = "9.000";
      r.PosSpeed[k] = rt::Format(solved[k], "0.000");
    }
    r.PosPatternDone = 1;
    Open();
    for (int step = 0; step < 8; ++step) {
      const int16_t to = static_cast<int16_t>(pick(4));
      form.SpeedUnitChangedByUser(to);
      if (grid().ErrFocusLock() == 1) break;  // a speed the unit cannot show
      for (std::size_t k = 0; k < 4; ++k) {
        const std::string t = rt::Trim(Text(PosCol::Send, static_cast<int>(k)));
        ASSERT_DOUBLE_EQ(W().gPosSpeed[k], rt::ToNumber(t)) << "step " << step;
        if (W().gPosCalcDone == 1) {
          EXPECT_NEAR(W().gPosSpeed[k] * perMinute[to], solved[k], 1e-6 * solved[k])
              << "step " << step << " row " << k;
        }
      }
      EXPECT_EQ(grid().GraphButtonEnabled(), W().gPosCalcDone == 1);
    }
  }
}

}  // namespace
