// The graph of a sized shipped machine painted by the widget: the black speed
// curve and the red torque steps lie where the plot placed them. The images
// go to build/screenshots/ for review.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "print/print_env.h"
#include "results/graph/graph.h"
#include "results/qt/graph_view.h"
#include "runtime/fault.h"
#include "support/screenshots_qt.h"

namespace {

using testing_support::PrintEnv;

// The drawing area of the graph window (its user scale).
constexpr double kW = 1.000935;
constexpr double kH = 0.9980769;
constexpr int kPixW = 720;
constexpr int kPixH = 350;

class GraphPicture : public PrintEnv {
 protected:
  void TearDown() override {
    GRAPH::ResetGraph();
    PrintEnv::TearDown();
  }
  // Whether a pixel of about `colour` lies within 2 pixels of the logical point.
  static bool Near(const QImage& image, double x, double y, QColor colour) {
    const int px = static_cast<int>(x / kW * kPixW);
    const int py = static_cast<int>(y / kH * kPixH);
    for (int dx = -2; dx <= 2; ++dx)
      for (int dy = -2; dy <= 2; ++dy) {
        const QPoint p(std::clamp(px + dx, 0, kPixW - 1), std::clamp(py + dy, 0, kPixH - 1));
        const QColor c = image.pixelColor(p);
        if (std::abs(c.red() - colour.red()) < 60 && std::abs(c.green() - colour.green()) < 60 &&
            std::abs(c.blue() - colour.blue()) < 60)
          return true;
      }
    return false;
  }
  // Draws the window graph of the current record into `host` and paints it.
  QImage Draw(GRAPH::RecordedHost& host, const std::string& name) {
    GRAPH::ClearGraph(host);
    GRAPH::gGraphSpeed.fill(0);
    QTNMAIN::gPatternTime = 0;
    QTNMAIN::gGraphDivCount = 5;
    const int16_t parts = GRAPH::BuildWindowGraphData();
    if (QTNMAIN::CurrentRecord()->PatternKind == 0) {
      GRAPH::DrawPositioningGraph(host, GRAPH::Mode::Screen, 0, 0);
    } else {
      GRAPH::DrawSpeedPatternGraph(host, GRAPH::Mode::Screen, 0, 0,
                                   static_cast<int16_t>(parts - 1));
    }
    resultsqt::GraphView view(host.list);
    view.resize(kPixW, kPixH);
    const QImage image = view.grab().toImage();
    EXPECT_TRUE(testing_support::SaveImage(image, name));
    return image;
  }
};

TEST_F(GraphPicture, PositioningGraphOfTheShippedBallScrewAxis) {
  Calculate(0);
  ASSERT_EQ(Record(0).PatternKind, 0);
  GRAPH::RecordedHost host(GRAPH::HostKind::GraphWindow, kW, kH);
  const QImage image = Draw(host, "graph-positioning");
  const auto& pt = GRAPH::LastPlot();
  // The middle of the first constant-speed run and of the first ramp.
  EXPECT_TRUE(Near(image, (pt.x[2] + pt.x[3]) / 2, pt.speedY[2], Qt::black));
  EXPECT_TRUE(Near(image, (pt.x[1] + pt.x[2]) / 2, (pt.speedY[1] + pt.speedY[2]) / 2, Qt::black));
  // The acceleration torque level of the first row, in red.
  ASSERT_FALSE(std::isnan(pt.torqueY[0]));
  EXPECT_TRUE(Near(image, (pt.x[1] + pt.x[2]) / 2, pt.torqueY[0], Qt::red));
  EXPECT_TRUE(Near(image, (pt.x[3] + pt.x[4]) / 2, pt.torqueY[2], Qt::red));
  // Nothing red high above the acceleration level.
  EXPECT_FALSE(Near(image, (pt.x[1] + pt.x[2]) / 2, pt.torqueY[0] - 0.1 * kH, Qt::red));
}

// The shipped ball screw moves out and back at the same speed: the return
// move's constant speed is painted (not lost on the frame's bottom edge), and
// its torque lies below the zero line while it accelerates backwards.
TEST_F(GraphPicture, TheReturnMoveOfTheShippedBallScrewIsPaintedBelowTheZeroLine) {
  Calculate(0);
  ASSERT_LT(rt::ToNumber(Record(0).PosDist[1]), 0);
  GRAPH::RecordedHost host(GRAPH::HostKind::GraphWindow, kW, kH);
  const QImage image = Draw(host, "graph-positioning-out-and-back");
  const auto& pt = GRAPH::LastPlot();
  // Row 1: points 6 to 10, torque levels 4 to 7.
  EXPECT_GT(pt.speedY[7], kH / 2);
  EXPECT_TRUE(Near(image, (pt.x[7] + pt.x[8]) / 2, pt.speedY[7], Qt::black));
  EXPECT_TRUE(Near(image, (pt.x[2] + pt.x[3]) / 2, pt.speedY[2], Qt::black));
  EXPECT_GT(pt.torqueY[4], kH / 2) << "accelerating backwards: a negative torque";
  EXPECT_LT(pt.torqueY[6], kH / 2) << "braking the return move: a positive torque";
  EXPECT_TRUE(Near(image, (pt.x[6] + pt.x[7]) / 2, pt.torqueY[4], Qt::red));
  EXPECT_TRUE(Near(image, (pt.x[8] + pt.x[9]) / 2, pt.torqueY[6], Qt::red));
}

TEST_F(GraphPicture, SpeedPatternGraphOfAShippedMachine) {
  MechRecord& rec = Record(0);
  rec.PatternKind = 1;
  rec.SpdStart = {"0", "1000", "1000", "-500", "-500"};
  rec.SpdEnd = {"1000", "1000", "-500", "-500", "0"};
  rec.SpdTime = {"0.2", "0.5", "0.3", "0.4", "0.2"};
  rec.SpdPatternDone = 1;
  Calculate(0);
  GRAPH::RecordedHost host(GRAPH::HostKind::GraphWindow, kW, kH);
  const QImage image = Draw(host, "graph-speed-pattern");
  const auto& pt = GRAPH::LastPlot();
  // Part 1 is the constant run at 1000, part 2 falls to zero.
  EXPECT_TRUE(Near(image, (pt.x[3] + pt.x[4]) / 2, pt.speedY[4], Qt::black));
  EXPECT_LT(pt.speedY[4], kH / 2);
  EXPECT_TRUE(Near(image, (pt.x[1] + pt.x[2]) / 2, pt.torqueY[0], Qt::red));
  EXPECT_TRUE(Near(image, (pt.x[5] + pt.x[6]) / 2, pt.torqueY[2], Qt::red));
}

}  // namespace
