// The graph data of the shipped machines after a sizing run: the torques of
// every kind equal the results (converted into the record's unit system), and
// the printed standard page draws its graph from them.
#include <gtest/gtest.h>

#include <cmath>

#include "print/page_graph.h"
#include "print/print_env.h"
#include "print/standard_page.h"
#include "results/graph/graph.h"
#include "runtime/fault.h"
#include "runtime/text.h"
#include "support/fake_owner.h"

namespace {

using testing_support::PrintEnv;
using testing_support::RecordingCanvas;

double R(int n) {
  return MSIZCAL::gCalcResults[static_cast<std::size_t>(n)];
}
double I(int n) {
  return MSIZCAL::gCalcInputs[static_cast<std::size_t>(n)];
}

class GraphData : public PrintEnv {
 protected:
  void TearDown() override {
    GRAPH::ResetGraph();
    PrintEnv::TearDown();
  }
  // Acceleration torque and constant-speed torque of positioning row r of
  // `kind`, as the results hold them (workpiece and force flags of the row),
  // in the row's direction of travel.
  static std::pair<double, double> RowTorques(int16_t kind, const MechRecord& rec, int r) {
    const int work = rec.PosMass[static_cast<std::size_t>(r)] != 0;
    const int force = rec.PosThrust[static_cast<std::size_t>(r)] != 0;
    switch (kind) {
      case 1:
      case 6:
        return I(160 + r) > 0 ? std::pair{R(180 + r), R(168 + work + 8 * force)}
                              : std::pair{R(200 + r), R(170 + work + 8 * force)};
      case 3:
        return {R(80 + r), R(9)};
      case 4:
      case 5:
        return {R(80 + r), R(work ? 173 : 172)};
      case 7:
        if (I(100) != 0) {
          const double d = rt::ToNumber(rec.PosDist[static_cast<std::size_t>(r)]);
          return {R(80 + r), d > 0   ? R(work ? 147 : 145)
                             : d < 0 ? R(work ? 146 : 144)
                                     : R(work ? 173 : 172)};
        }
        return {R(80 + r), R(work ? 173 : 172)};
      case 10:
        return {R(80 + r), R(330 + r)};
      case 11:
        return {R(386 + r), R((work ? 428 : 364) + force)};
      default:
        return {R(80 + r), R(144 + 2 * work + force)};
    }
  }
};

TEST_F(GraphData, TorquesOfEveryKindEqualTheResultsAndAreConvertedIntoTheUnitSystem) {
  for (int16_t kind : {0, 1, 2, 3, 4, 5, 6, 7, 10}) {
    SCOPED_TRACE(kind);
    Calculate(kind);
    MechRecord& rec = Record(kind);
    // Factor of the display unit in the SI, gravitational and inch systems.
    const std::array<double, 3> factor =
        kind == 11 ? std::array{1.0, 1 / 9.80665, 0.22481} : std::array{1.0, 10.197, 0.737564};
    for (int16_t system : {0, 1, 2}) {
      rec.UnitSystem = system;
      const double f = factor[static_cast<std::size_t>(system)];
      QTNMAIN::gPatternTime = 0;
      GRAPH::gGraphSpeed.fill(0);
      const int16_t parts = GRAPH::BuildWindowGraphData();
      if (rec.PatternKind == 0) {
        int moving = 0;
        for (int r = 0; r < 10; ++r) {
          if (rec.PosSpeed[static_cast<std::size_t>(r)].empty()) continue;
          if ((kind == 1 || kind == 6) && I(160 + r) == 0) continue;
          ++moving;
          const auto [acc, constant] = RowTorques(kind, rec, r);
          // The graph draws them in the axis's frame: a move the other way
          // has the opposite sign.
          const double travel = kind == 1 || kind == 6
                                    ? I(160 + r)
                                    : rt::ToNumber(rec.PosDist[static_cast<std::size_t>(r)]);
          const double sign = travel < 0 ? -1 : 1;
          const auto& row = GRAPH::gGraphTorqueRows[static_cast<std::size_t>(r)];
          EXPECT_NEAR(row[0], sign * acc * f, 0.0015) << "row " << r << " system " << system;
          EXPECT_NEAR(row[2], sign * constant * f, 0.0015) << "row " << r << " system " << system;
          if (system == 0) {
            EXPECT_EQ(row[0], sign * acc);
            EXPECT_EQ(GRAPH::gGraphSpeed[static_cast<std::size_t>(r)],
                      QTNMAIN::gPosPattern.gPosSpeed[static_cast<std::size_t>(r)]);
          }
        }
        EXPECT_GT(moving, 0);
        EXPECT_GT(QTNMAIN::gPatternTime, 0);
      } else if (rec.PatternKind == 1) {
        ASSERT_GT(parts, 0);
        // The first segment starts from standstill: the acceleration torque.
        const double end = QTNMAIN::gSpdPattern.gSpdEnd[0];
        const double first =
            (end < 0 ? -1 : 1) * (kind == 1 || kind == 6 ? (end > 0 ? R(180) : R(200))
                                  : kind == 11           ? R(386)
                                                         : R(80));
        if (QTNMAIN::gSpdPattern.gSpdStart[0] == 0 && QTNMAIN::gSpdPattern.gSpdEnd[0] != 0) {
          EXPECT_NEAR(GRAPH::gGraphTorque[0], first * f, 0.0015) << system;
        }
      }
      // The printed build gives the same torques.
      const auto rows = GRAPH::gGraphTorqueRows;
      const auto torque = GRAPH::gGraphTorque;
      int16_t printed = -7;
      GRAPH::BuildPrintGraphData(printed);
      EXPECT_EQ(GRAPH::gGraphTorqueRows, rows);
      EXPECT_EQ(GRAPH::gGraphTorque, torque);
      EXPECT_EQ(printed, rec.PatternKind == 1 ? parts : -7);
    }
    rec.UnitSystem = 0;
  }
}

// Speed and torque are drawn in one frame, positive in the axis's positive
// direction, with the torque the motor gives: physics fixes the signs. The
// shipped machines move out and back (raise and lower).
TEST_F(GraphData, EveryMoveIsDrawnWithTheSignOfTheMotorsTorqueInTheAxissFrame) {
  {
    SCOPED_TRACE("horizontal ball screw");
    Calculate(0);
    const MechRecord& rec = Record(0);
    ASSERT_GT(rt::ToNumber(rec.PosDist[0]), 0);
    ASSERT_LT(rt::ToNumber(rec.PosDist[1]), 0);
    QTNMAIN::gPatternTime = 0;
    GRAPH::BuildWindowGraphData();
    const auto& out = GRAPH::gGraphTorqueRows[0];
    const auto& back = GRAPH::gGraphTorqueRows[1];
    // Out: the motor accelerates the table, pushes it against the friction
    // and brakes it.
    EXPECT_GT(out[0], 0);
    EXPECT_GT(out[2], 0);
    EXPECT_LT(out[1], 0);
    // Back: the same, the other way round.
    EXPECT_LT(back[0], 0);
    EXPECT_LT(back[2], 0);
    EXPECT_GT(back[1], 0);
    EXPECT_EQ(back[0], -R(81));
    EXPECT_EQ(back[1], -R(91));
    // The judgement keeps its magnitudes.
    EXPECT_GT(R(81), 0);
  }
  for (int16_t kind : {1, 6, 7}) {
    SCOPED_TRACE(kind == 1   ? "vertical ball screw"
                 : kind == 6 ? "vertical axis on a pinion"
                             : "inclined axis");
    Calculate(kind);
    const MechRecord& rec = Record(kind);
    ASSERT_GT(I(160), 0);  // row 0 raises
    ASSERT_LT(I(161), 0);  // row 1 lowers
    const int work = rec.PosMass[1] != 0, force = rec.PosThrust[1] != 0;
    if (kind == 7) {
      ASSERT_NE(I(100), 0) << "the shipped axis is inclined";
    }
    const int holding = kind == 7 ? (work ? 147 : 145) : 164 + work + 10 * force;
    const int lowering = kind == 7 ? (work ? 146 : 144) : 170 + work + 8 * force;
    // Gravity outweighs the counterweight and, lowering, the friction.
    ASSERT_GT(R(holding), 0);
    ASSERT_LT(R(lowering), 0);
    QTNMAIN::gPatternTime = 0;
    GRAPH::BuildWindowGraphData();
    const auto& up = GRAPH::gGraphTorqueRows[0];
    const auto& down = GRAPH::gGraphTorqueRows[1];
    EXPECT_GT(up[0], 0);
    EXPECT_GT(up[2], 0);
    // Lowering at constant speed the motor holds the load back: its torque
    // points up, against the motion, as at standstill.
    EXPECT_GT(down[2], 0);
    EXPECT_GT(down[3], 0);
    // Stopping the falling load takes more than holding it; letting it go
    // takes less.
    EXPECT_GT(down[1], down[2]);
    EXPECT_LT(down[0], down[2]);
  }
}

// A speed-pattern part takes the sign of its direction of travel: a part
// through zero brakes one way and accelerates the other.
TEST_F(GraphData, SpeedPatternPartsAreDrawnInTheAxissFrame) {
  struct Case {
    int16_t kind;
    std::vector<std::pair<int, double>> results;  // as the calculation gives them
    std::array<double, 6> parts;                  // as the graph draws them
  };
  const Case cases[] = {
      // Accelerating, constant (friction), braking: positive out, negative back.
      {0, {{80, 5}, {144, 1}, {92, -4}, {82, 5}, {94, -4}}, {5, 1, -4, -5, -1, 4}},
      // Raising, then lowering: gravity keeps the holding torque up.
      {1, {{180, 5}, {168, 3}, {192, 1}, {202, -2}, {170, -1}, {214, -4}}, {5, 3, 1, 2, 1, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    MechRecord& rec = Record(c.kind);
    rec.PatternKind = 1;
    rec.SpdStart = {"0", "1000", "1000", "-1000", "-1000"};
    rec.SpdEnd = {"1000", "1000", "-1000", "-1000", "0"};
    rec.SpdTime = {"0.2", "0.5", "0.4", "0.5", "0.2"};
    rec.SpdMass.fill(0);
    rec.SpdThrust.fill(0);
    rec.SpdPatternDone = 1;
    Calculate(c.kind);
    for (const auto& [n, v] : c.results) MSIZCAL::gCalcResults[static_cast<std::size_t>(n)] = v;
    QTNMAIN::gPatternTime = 0;
    ASSERT_EQ(GRAPH::BuildWindowGraphData(), 6);
    for (std::size_t p = 0; p < 6; ++p) EXPECT_EQ(GRAPH::gGraphTorque[p], c.parts[p]) << p;
  }
}

TEST_F(GraphData, TheStandardPageDrawsTheGraphOfTheResult) {
  printing::InstallPrintGraph();
  Calculate(0);
  QTNMAIN::gGraphXStart = 3;  // the graph window was scrolled
  RecordingCanvas out;
  printing::frmprifrm1 page(out, testing_support::AnOwner());
  page.Load();
  const gfx::DisplayList& drawing = page.PicGra->list;
  int red = 0, black = 0;
  double leftmost = 1e9;
  for (const gfx::Item& item : drawing.Items()) {
    if (const auto* l = std::get_if<gfx::LineItem>(&item)) {
      if (l->colour == rt::RGB(255, 0, 0)) ++red;
      if (l->colour == rt::RGB(0, 0, 0)) {
        ++black;
        leftmost = std::min(leftmost, l->x1);
      }
    }
  }
  EXPECT_GT(red, 3);
  EXPECT_GE(black, 4);
  EXPECT_EQ(leftmost, 0) << "a printed graph starts at 0";
  EXPECT_EQ(page.lblWScal[0]->Caption(), "0");
  EXPECT_FALSE(page.lblHSCAL[0]->Caption().empty());
  EXPECT_FALSE(page.lblHSCAL[5]->Caption().empty());
  EXPECT_EQ(page.Line3->colour, rt::RGB(255, 0, 0));
}

}  // namespace
