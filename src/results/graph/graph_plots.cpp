// The positioning-pattern and speed-pattern plots: grid, speed curve and, on
// the result graphs, the motor torque as a step curve.
#include <cmath>
#include <limits>

#include "calc/state/pattern_state.h"
#include "data/mech_record.h"
#include "platform/message_box.h"
#include "results/graph/graph.h"
#include "results/graph/graph_internal.h"
#include "results/graph_state.h"
#include "runtime/fault.h"
#include "runtime/index.h"
#include "runtime/text.h"
#include "services/globals.h"

namespace GRAPH {

namespace {

// Each point array is filled with this at the start of a plot, so any point a plot leaves unset
// reads as NaN in LastPlot, and every comparison with it is false.
constexpr double kUnset = std::numeric_limits<double>::quiet_NaN();
constexpr rt::Colour kBlack = rt::RGB(0, 0, 0);
constexpr rt::Colour kBlue = rt::RGB(0, 0, 255);
constexpr rt::Colour kRed = rt::RGB(255, 0, 0);
constexpr rt::Colour kPrintGrid = rt::RGB(200, 200, 200);

// Points of the last plot, kept for LastPlot. A positioning row r has speed points 5r+1 to 5r+5
// and torque levels 4r to 4r+3; speed-pattern part p has points 2p+1 and 2p+2 and torque level p.
PlotPoints gPlot;

// The hourglass is shown while a plot runs and released on every way out,
// a failing plot included.
class BusyCursor {
 public:
  BusyCursor() { platform::Ui().SetBusyCursor(true); }
  ~BusyCursor() { platform::Ui().SetBusyCursor(false); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

// One plot in progress: the drawing frame both plots share.
class Plot {
 public:
  // The grid is drawn first. SetGraphScales then fixes the step, span and full scales that the
  // offset and the mappings below read.
  Plot(GraphHost& host, Mode mode, int16_t redraw, double startTime)
      : host_(host), canvas_(host.Canvas()) {
    gPlot.x.fill(kUnset);
    gPlot.speedY.fill(kUnset);
    gPlot.torqueY.fill(kUnset);
    W = gPlot.width = canvas_.ScaleWidth();
    H = gPlot.height = std::abs(canvas_.ScaleHeight());
    // A printed graph always starts at the beginning of the pattern, whatever
    // the graph window was scrolled to.
    if (mode == Mode::Print) {
      redraw = 0;
      startTime = 0;
    }
    DrawGrid(mode);
    SetGraphScales(host, redraw, startTime, mode);
    // One division is W/5 wide and covers gGraphStep seconds: with W 500, step 0.1 and startTime
    // 0.3 the offset is 300, so the first three divisions scroll out to the left.
    offset_ = gGraphStep != 0 ? (W / 5) * startTime / gGraphStep : 0;
    torque_ = IsResultGraph(host.Kind());
  }

  // The width of a duration on the time axis.
  double Dx(double t) const {
    // After SetGraphScales the span is gGraphDivCount × gGraphStep, so this comes to t × (W/5) /
    // gGraphStep: with W 500 and step 0.1, 0.3 s is 300 wide.
    return gGraphTimeSpan == 0 ? 0 : t * (QTNMAIN::gGraphDivCount * W / 5) / gGraphTimeSpan;
  }
  // Zero speed lies on the middle line and full scale on the top edge; a mirrored speed, from a
  // negative distance, goes below the middle line. With H 400 and full scale 100, a speed of 50
  // lies at 100, or at 300 mirrored.
  double SpeedY(double v, bool mirrored) const {
    if (gSpeedScaleMax == 0) return H / 2;
    const double dy = v * (H / 2) / gSpeedScaleMax;
    return mirrored ? H / 2 + dy : H / 2 - dy;
  }
  // Signed torque on the same middle zero line, positive upwards. A zero full scale keeps every
  // level on that line.
  double TorqueY(double q) const {
    return gTorqueScaleMax == 0 ? H / 2 : H / 2 - q * (H / 2) / gTorqueScaleMax;
  }
  // A line between two time positions (before the scroll offset).
  void Line(double x1, double y1, double x2, double y2, rt::Colour colour, int width) {
    canvas_.Line(x1 - offset_, y1, x2 - offset_, y2, colour, gfx::LineStyle::Solid, width);
  }
  bool DrawsTorque() const { return torque_; }
  void ColourLegend() { host_.SetLegendColour(kRed); }

  double W = 1;
  double H = 1;

 private:
  // Four vertical lines split the width into the five time divisions, and three horizontal lines
  // split the height into quarters. On screen the middle, zero line is black and the others blue;
  // in print all are light grey and solid.
  void DrawGrid(Mode mode) {
    const bool print = mode == Mode::Print;
    const gfx::LineStyle style = print ? gfx::LineStyle::Solid : gfx::LineStyle::Dotted;
    for (int i = 1; i <= 4; ++i)
      canvas_.Line(i * W / 5, H, i * W / 5, 0, print ? kPrintGrid : kBlack, style, 1);
    for (int i = 1; i <= 3; ++i) {
      const rt::Colour colour = print ? kPrintGrid : i == 2 ? kBlack : kBlue;
      canvas_.Line(0, i * H / 4, W, i * H / 4, colour, style, 1);
    }
  }

  GraphHost& host_;
  GraphCanvas& canvas_;
  double offset_ = 0;
  bool torque_ = false;
};

using rt::U;
double& X(int i) {
  return gPlot.x[U(i)];
}
double& SY(int i) {
  return gPlot.speedY[U(i)];
}
double& TY(int i) {
  return gPlot.torqueY[U(i)];
}

enum class RowClass { Moving, Standing, Ending };

}  // namespace

const PlotPoints& LastPlot() {
  return gPlot;
}

void detail::ResetLastPlot() {
  gPlot = PlotPoints{};
}

void DrawPositioningGraph(GraphHost& host, Mode mode, int16_t redraw, double startTime) {
  BusyCursor busy;
  const MechRecord* record = QTNMAIN::CurrentRecord();
  if (!record) rt::Raise(91, "no current record");
  Plot plot(host, mode, redraw, startTime);
  const auto& pos = QTNMAIN::gPosPattern;
  const double zero = plot.H / 2;

  // Speed curve: points 5r+1 to 5r+5 of row r.
  double sum = 0;
  for (int r = 0; r < 10; ++r) {
    const std::size_t ur = U(r);
    const int b = 5 * r;
    // A row starts where the previous one ended, at its fifth point X(5r).
    X(b + 1) = r == 0 ? 0 : X(b);
    if (pos.gPosDist[ur] != 0) {
      const bool runOn = pos.gPosRowFlag[ur] == 1;
      const bool mirrored = pos.gPosDist[ur] < 0;
      SY(b + 1) = r == 0 ? zero : SY(b);
      // Points 2 to 5 end the acceleration, constant, deceleration and settle-plus-dwell parts.
      // With Dx(t) = 1000t, acc 0.1, time 0.5, dec 0.1, settle 0.05 and dwell 0.2, starting from x
      // 0, they lie at 100, 350, 450 and 700.
      sum += plot.Dx(pos.gPosAccTime[ur]);
      X(b + 2) = sum;
      const double settle = runOn ? 0 : pos.gSettleTime;
      sum += plot.Dx(pos.gPosTime[ur] - pos.gPosAccTime[ur] - pos.gPosDecTime[ur] - settle);
      X(b + 3) = sum;
      // A run-on row has no settle time, and its deceleration and dwell points fall onto the end
      // of its constant part at its own speed.
      if (runOn) {
        X(b + 4) = X(b + 5) = X(b + 3);
      } else {
        sum += plot.Dx(pos.gPosDecTime[ur]);
        X(b + 4) = sum;
        sum += plot.Dx(pos.gSettleTime + pos.gPosDwell[ur]);
        X(b + 5) = sum;
      }
      const double y = plot.SpeedY(gGraphSpeed[ur], mirrored);
      SY(b + 2) = SY(b + 3) = y;
      SY(b + 4) = SY(b + 5) = runOn ? y : zero;
      for (int k = 1; k <= 4; ++k)
        plot.Line(X(b + k), SY(b + k), X(b + k + 1), SY(b + k + 1), kBlack, 1);
    } else {
      // A row without a distance is a dwell on the zero line; its points 3 and 4 stay unset.
      sum += plot.Dx(pos.gPosDwell[ur]);
      X(b + 2) = X(b + 5) = sum;
      SY(b + 1) = SY(b + 2) = SY(b + 5) = zero;
      plot.Line(X(b + 1), zero, X(b + 2), zero, kBlack, 1);
    }
  }

  if (!plot.DrawsTorque()) return;
  plot.ColourLegend();
  const double T = gTorqueScaleMax;
  const std::string zeroText = detail::ZeroText();
  // A row with a distance and a nonzero first torque is a move, and a zero-text distance with a
  // dwell is a standstill. Any other row, an empty one included, ends the curve.
  const auto rowClass = [&](std::size_t r) {
    const std::string dist = rt::Trim(record->PosDist[r]);
    if (dist != zeroText && gGraphTorqueRows[r][0] != 0) return RowClass::Moving;
    if (dist == zeroText && rt::Trim(record->PosDwell[r]) != zeroText) return RowClass::Standing;
    return RowClass::Ending;
  };
  // Column 0 is drawn over the acceleration, column 2 over the constant part, column 1 over the
  // deceleration and column 3 over the dwell.
  const auto rows = [&](int r, int c) { return gGraphTorqueRows[U(r)][U(c)]; };
  const auto vertical = [&](double x, double y1, double y2) { plot.Line(x, y1, x, y2, kRed, 2); };

  int n = 10;
  for (int r = 0; r < 10; ++r) {
    const std::size_t ur = U(r);
    const int b = 5 * r;
    const int l = 4 * r;
    const RowClass cls = rowClass(ur);
    if (cls == RowClass::Ending) {
      // With a zero torque scale only an empty distance stops the loop. Other rows are passed
      // over, and n stays 10 unless that happens.
      if (T != 0 || rt::Trim(record->PosDist[ur]).empty()) {
        n = r;
        break;
      }
      continue;
    }
    if (T == 0) continue;
    if (cls == RowClass::Moving) {
      TY(l) = plot.TorqueY(rows(r, 0));
      TY(l + 1) = plot.TorqueY(rows(r, 2));
      // A run-on row that spends its whole time accelerating has no constant part, so its constant
      // level is its acceleration level.
      if (record->PosRunOn[ur] == 1 &&
          detail::TextNumber(record->PosAccTime[ur]) == detail::TextNumber(record->PosTime[ur]))
        TY(l + 1) = TY(l);
      // A run-on row holds that level through its merged deceleration and dwell points.
      if (record->PosRunOn[ur] != 0) {
        TY(l + 2) = TY(l + 3) = TY(l + 1);
      } else {
        TY(l + 2) = plot.TorqueY(rows(r, 1));
        TY(l + 3) = plot.TorqueY(rows(r, 3));
        // A slower row after a run-on row without a constant part steps
        // straight from its acceleration torque to its deceleration torque.
        if (r > 0 && record->PosRunOn[ur - 1] != 0 &&
            detail::TextNumber(record->PosSpeed[ur]) <
                detail::TextNumber(record->PosSpeed[ur - 1]) &&
            X(b + 2) == X(b + 3))
          TY(l + 1) = TY(l + 2);
      }
      // The joining step rises from zero at the first row. After a row whose points 4 and 5 meet,
      // it rises from that row's deceleration level TY(l-2), otherwise from its dwell level
      // TY(l-1). After a standstill, point 4 is NaN, so the test fails and the TY(l-1) the
      // standstill set is used.
      if (r == 0) {
        vertical(0, zero, TY(0));
      } else if (X(b) == X(b - 1)) {
        vertical(X(b), TY(l - 2), TY(l));
      } else {
        vertical(X(b), TY(l - 1), TY(l));
      }
      plot.Line(X(b + 1), TY(l), X(b + 2), TY(l), kRed, 2);
      vertical(X(b + 2), TY(l), TY(l + 1));
      plot.Line(X(b + 2), TY(l + 1), X(b + 3), TY(l + 1), kRed, 2);
      vertical(X(b + 3), TY(l + 1), TY(l + 2));
      plot.Line(X(b + 3), TY(l + 2), X(b + 4), TY(l + 2), kRed, 2);
      // The dwell step is drawn only when the row has a settle or dwell width.
      if (X(b + 4) != X(b + 5)) {
        vertical(X(b + 4), TY(l + 2), TY(l + 3));
        plot.Line(X(b + 4), TY(l + 3), X(b + 5), TY(l + 3), kRed, 2);
      }
    } else {
      // A standstill also stores its level as its fourth level, so the next row's joining step
      // starts from it.
      TY(l) = TY(l + 3) = plot.TorqueY(rows(r, 0));
      if (r > 0) vertical(X(b), TY(l - 1), TY(l));
      plot.Line(X(b + 1), TY(l), X(b + 2), TY(l), kRed, 2);
    }
  }

  // A loop that ends at the first row has no row to close.
  if (n == 0) return;
  // Row n-1 drops to zero from its deceleration level when it has no dwell width, and from its
  // dwell level otherwise. A standstill's unset point 4 sends it to the second case.
  if (T != 0) {
    if (X(5 * n - 1) == X(5 * n)) {
      vertical(X(5 * n - 1), TY(4 * n - 2), zero);
    } else {
      vertical(X(5 * n), TY(4 * n - 1), zero);
    }
  } else {
    // Without a torque scale the torque curve is a thin line along zero up to the end of row n-1.
    plot.Line(0, zero, X(5 * n), zero, kRed, 1);
  }
}

void DrawSpeedPatternGraph(GraphHost& host, Mode mode, int16_t redraw, double startTime,
                           int16_t lastPart) {
  BusyCursor busy;
  Plot plot(host, mode, redraw, startTime);
  const auto& spd = QTNMAIN::gSpdPattern;
  const double zero = plot.H / 2;

  int p = 0;
  double sum = 0;
  // Each part adds its duration to the running x and ends at gGraphSpeed[p], so the 20 speeds are
  // the end speeds of the parts in order.
  const auto part = [&](double duration) {
    sum += plot.Dx(duration);
    X(2 * p + 2) = sum;
    SY(2 * p + 2) = plot.SpeedY(gGraphSpeed[U(p)], false);
    plot.Line(X(2 * p + 1), SY(2 * p + 1), X(2 * p + 2), SY(2 * p + 2), kBlack, 1);
    ++p;
  };
  // A row gives at most two parts, so 20 parts hold 10 rows. The start point is set before the
  // empty-row test, which ends the pattern at a row with neither a rise nor a fall text.
  for (std::size_t i = 0; i < 10 && p < 20; ++i) {
    X(2 * p + 1) = p == 0 ? 0 : X(2 * p);
    SY(2 * p + 1) = p == 0 ? zero : SY(2 * p);
    if (spd.gSpdRiseText[i].empty() && spd.gSpdFallText[i].empty()) break;
    const double s = spd.gSpdStart[i];
    const double e = spd.gSpdEnd[i];
    const auto acc = [&] { return detail::TextNumber(spd.gSpdAccTimeText[i]); };
    const auto dec = [&] { return detail::TextNumber(spd.gSpdDecTimeText[i]); };
    if (s == e) {
      part(detail::TextNumber(spd.gSpdConstTimeText[i]));
    } else if ((s > 0 && e < 0) || (s < 0 && e > 0)) {
      part(std::abs(dec()));
      X(2 * p + 1) = X(2 * p);
      SY(2 * p + 1) = SY(2 * p);
      part(acc());
    } else if (s == 0 || std::abs(e) > std::abs(s)) {
      part(acc());
    } else {
      part(dec());
    }
  }

  if (!plot.DrawsTorque()) return;
  plot.ColourLegend();
  // Parts the speed curve did not draw have no points to hang a torque on.
  const int last = std::min<int>(lastPart, p - 1);
  if (last < 0) return;
  // Each part's torque is one level over its width, with a vertical step at its start from the
  // previous part's level, or from zero for the first part.
  for (int k = 0; k <= last; ++k) {
    TY(k) = plot.TorqueY(gGraphTorque[U(k)]);
    if (k == 0) {
      plot.Line(0, zero, 0, TY(0), kRed, 2);
    } else {
      plot.Line(X(2 * k), TY(k - 1), X(2 * k), TY(k), kRed, 2);
    }
    plot.Line(X(2 * k + 1), TY(k), X(2 * k + 2), TY(k), kRed, 2);
  }
  // The curve closes with a drop to zero at the end of the last part drawn.
  plot.Line(X(2 * last + 2), TY(last), X(2 * last + 2), zero, kRed, 2);
}

}  // namespace GRAPH
