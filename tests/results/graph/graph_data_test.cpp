// The graph data of the shipped machines after a sizing run: the torques of
// every kind equal the results (converted into the record's unit system), and
// the printed standard page draws its graph from them.
#include <gtest/gtest.h>

#include <cmath>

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
  // `kind`, as the results hold them (workpiece and force flags of the row).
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
          const auto& row = GRAPH::gGraphTorqueRows[static_cast<std::size_t>(r)];
          EXPECT_NEAR(row[0], acc * f, 0.0015) << "row " << r << " system " << system;
          EXPECT_NEAR(row[2], constant * f, 0.0015) << "row " << r << " system " << system;
          if (system == 0) {
            EXPECT_EQ(row[0], acc);
            EXPECT_EQ(GRAPH::gGraphSpeed[static_cast<std::size_t>(r)],
                      QTNMAIN::gPosPattern.gPosSpeed[static_cast<std::size_t>(r)]);
          }
        }
        EXPECT_GT(moving, 0);
        EXPECT_GT(QTNMAIN::gPatternTime, 0);
      } else if (rec.PatternKind == 1) {
        ASSERT_GT(parts, 0);
        // The first segment starts from standstill: the acceleration torque.
        const double first = kind == 1 || kind == 6
                                 ? (QTNMAIN::gSpdPattern.gSpdEnd[0] > 0 ? R(180) : R(200))
                             : kind == 11 ? R(386)
                                          : R(80);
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

TEST_F(GraphData, TheStandardPageDrawsTheGraphOfTheResult) {
  GRAPH::InstallPrintGraph();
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
