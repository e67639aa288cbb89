#pragma once
// Speed and motor torque over the operation pattern: the graph data built
// from the last result, the scales of the time, speed and torque axes, and
// the two plots (positioning pattern, speed pattern). One routine draws for
// the screen and for the printed page: the plots draw into a GraphCanvas
// (normally a display list) and write the scale labels through a GraphHost,
// which the graph window, the pattern editors and the printed pages implement.
#include <array>
#include <cstdint>
#include <string>

#include "platform/display_list.h"
#include "results/graph_state.h"
#include "runtime/colour.h"

namespace GRAPH {

// The windows and pages that host a graph. The first three are the result
// graphs (torque drawn, the user's time per division applies); the others show
// the pattern alone with the automatic time per division.
enum class HostKind {
  GraphWindow,
  StandardPage,
  InquiryPage2,
  PositioningEditor,
  SpeedEditor,
  PositioningPage,
  SpeedPage,
};

bool IsResultGraph(HostKind kind);

// Screen or printed page: the grid is dotted black and blue on the screen and
// solid light grey on paper.
enum class Mode { Screen, Print };

// The drawing area: a logical scale W x H, origin top left, y downward.
class GraphCanvas {
 public:
  virtual ~GraphCanvas() = default;
  virtual double ScaleWidth() const = 0;
  virtual double ScaleHeight() const = 0;
  virtual void Clear() = 0;
  virtual void Line(double x1, double y1, double x2, double y2, rt::Colour colour,
                    gfx::LineStyle style, int width) = 0;
};

// A canvas that keeps the drawing as a display list (the persistent drawing a
// widget repaints from, or a page replays).
class ListCanvas final : public GraphCanvas {
 public:
  explicit ListCanvas(gfx::DisplayList& list) : list_(list) {}
  double ScaleWidth() const override { return list_.Width(); }
  double ScaleHeight() const override { return list_.Height(); }
  void Clear() override { list_.Clear(); }
  void Line(double x1, double y1, double x2, double y2, rt::Colour colour, gfx::LineStyle style,
            int width) override {
    list_.Line(x1, y1, x2, y2, colour, style, width);
  }

 private:
  gfx::DisplayList& list_;
};

// What a plot needs of the window or page that shows it. Time labels 0 to 5
// run from the left edge to the right edge; value labels 0-4 are the speed
// scale, 5-9 the torque scale and 10-14 the torque in percent of the rated
// value, each from the top down. Hosts without a scroll bar, step box or
// legend line ignore those calls.
class GraphHost {
 public:
  virtual ~GraphHost() = default;
  virtual HostKind Kind() const = 0;
  virtual GraphCanvas& Canvas() = 0;
  virtual void SetTimeLabel(int index, const std::string& text) = 0;
  virtual void SetValueLabel(int index, const std::string& text) = 0;
  virtual void SetScrollEnabled(bool /*enabled*/) {}
  virtual std::string StepText() const { return {}; }
  virtual void SetStepText(const std::string& /*text*/) {}
  virtual void SetLegendColour(rt::Colour /*colour*/) {}
};

// A host that keeps everything it is given: the graph of a widget, of a test
// or of a benchmark.
class RecordedHost : public GraphHost {
 public:
  explicit RecordedHost(HostKind kind, double width = 1, double height = 1)
      : list(width, height), kind_(kind), canvas_(list) {}
  HostKind Kind() const override { return kind_; }
  GraphCanvas& Canvas() override { return canvas_; }
  void SetTimeLabel(int index, const std::string& text) override;
  void SetValueLabel(int index, const std::string& text) override;
  void SetScrollEnabled(bool enabled) override { scrollEnabled = enabled; }
  std::string StepText() const override { return stepText; }
  void SetStepText(const std::string& text) override { stepText = text; }
  void SetLegendColour(rt::Colour colour) override { legendColour = colour; }

  gfx::DisplayList list;
  std::array<std::string, 6> timeLabels{};
  std::array<std::string, 15> valueLabels{};
  bool scrollEnabled = false;
  std::string stepText;
  rt::Colour legendColour = 0;

 private:
  HostKind kind_;
  ListCanvas canvas_;
};

// Graph data (display units of the record's unit system).
// gGraphSpeed (results/graph_state.h, shared with the pattern pages that fill
// it themselves): positioning pattern, element r (0-9) the feed speed of row
// r; speed pattern, element p (0-19) the speed at the end of graph part p.
using QTNMAIN::gGraphSpeed;
// Torque of positioning row r in column c: 0 acceleration, 1 deceleration,
// 2 constant speed, 3 dwell (a standstill row keeps its torque in column 0).
extern std::array<std::array<double, 5>, 11> gGraphTorqueRows;
// Torque of speed-pattern part p.
extern std::array<double, 21> gGraphTorque;

// Scale state (seconds; full scales in display units).
extern double gGraphStep;
extern double gGraphTimeSpan;
extern double gSpeedScaleMax;
extern double gTorqueScaleMax;

// The 1-2-5 series of times per division, 0.001 s to 2000 s.
inline constexpr std::array<double, 20> kStepTable = {0.001, 0.002, 0.005, 0.01, 0.02, 0.05, 0.1,
                                                      0.2,   0.5,   1,     2,    5,    10,   20,
                                                      50,    100,   200,   500,  1000, 2000};

// The full scale of an axis whose largest value is `largest` (0 or more): the
// smallest value with one significant digit that the largest value fills to
// no more than 95 %, so that every curve stays inside the frame.
double FullScale(double largest);
// The automatic time per division for a whole pattern of `span` seconds.
double AutoStep(double span);
// A number as a label shows it: shortest form, at most 15 digits.
std::string PlainNumber(double value);

// Chooses the time per division, writes the time, speed and (on the result
// graphs) torque and percent labels, and keeps the scales for the plots.
// `redraw` non-zero: a redraw of the graph window after a scroll or a new time
// per division, at start time `startTime`.
void SetGraphScales(GraphHost& host, int16_t redraw, double startTime, Mode mode);
// Empties the labels and the drawing and forgets the speed scale and span.
void ClearGraph(GraphHost& host);

// The plots. A printed graph always starts at time 0. `lastPart` is the last
// speed-pattern part whose torque is drawn (the part count less one).
void DrawPositioningGraph(GraphHost& host, Mode mode, int16_t redraw, double startTime);
void DrawSpeedPatternGraph(GraphHost& host, Mode mode, int16_t redraw, double startTime,
                           int16_t lastPart);

// The graph data of the graph window from the working patterns and the last
// result; also sums gPatternTime. Returns the number of speed-pattern parts
// (0 for a positioning pattern).
int16_t BuildWindowGraphData();
// The graph data of a printed result page; `partCount` receives the number of
// speed-pattern parts and is left alone for a positioning pattern.
void BuildPrintGraphData(int16_t& partCount);

// Forgets the graph data and scales (a new session).
void ResetGraph();

// The points of the last plot, for whoever needs the geometry (tests, hit
// tests). Unset points are NaN.
struct PlotPoints {
  double width = 0;
  double height = 0;
  std::array<double, 56> x{};
  std::array<double, 56> speedY{};
  std::array<double, 41> torqueY{};
};
const PlotPoints& LastPlot();

}  // namespace GRAPH

namespace QTNMAIN {
// Replaces a metric machine speed of the given speed unit (0 mm/min, 1 mm/s,
// 2 m/min, 3 m/s, 4 the mechanism's own unit) by the motor speed in r/min
// while the graphs show motor speed (gGraphAxisChoice 1). A travel per motor
// revolution of 0 raises a division by zero.
void ToMotorSpeed(double& speed, int16_t speedUnit);
}  // namespace QTNMAIN
