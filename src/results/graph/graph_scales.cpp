// Scales of the pattern graphs: time per division and time labels, the full
// scales of the speed and torque axes and their labels.
#include <cmath>
#include <limits>

#include "calc/state/calc_context.h"
#include "calc/state/pattern_state.h"
#include "data/mech_record.h"
#include "results/graph/graph.h"
#include "results/graph/graph_internal.h"
#include "results/graph_state.h"
#include "runtime/fault.h"
#include "runtime/number_text.h"
#include "runtime/text.h"
#include "services/globals.h"
#include "services/units_master.h"

namespace GRAPH {

double gGraphStep = 0;
double gGraphTimeSpan = 0;
double gSpeedScaleMax = 0;
double gTorqueScaleMax = 0;

bool IsResultGraph(HostKind kind) {
  return kind == HostKind::GraphWindow || kind == HostKind::StandardPage ||
         kind == HostKind::InquiryPage2;
}

void RecordedHost::SetTimeLabel(int index, const std::string& text) {
  rt::At(timeLabels, index) = text;
}

void RecordedHost::SetValueLabel(int index, const std::string& text) {
  rt::At(valueLabels, index) = text;
}

std::string PlainNumber(double value) {
  return rt::NumberText(value);
}

namespace {

// The share of a full scale the curves may fill: a twentieth stays clear at
// each end, so that no part of a curve lies on the frame's edge (a return move
// at minus full scale would lie on the bottom edge and not be drawn).
constexpr double kScaleFill = 0.95;

}  // namespace

double FullScale(double largest) {
  if (largest <= 0) return 0;
  // The digits before the decimal point less one (0 below 10).
  const int n = static_cast<int>(rt::Format(largest, "####0.000").size()) - 5;
  for (double unit = std::pow(10.0, n);; unit *= 10)
    for (int digit = 1; digit <= 9; ++digit)
      if (largest <= kScaleFill * digit * unit) return rt::RoundHalfEven(digit * unit);
}

double AutoStep(double span) {
  const double perDivision = span / 5;
  // The spans are rounded to milliseconds: a quotient a rounding error above a
  // table value is that value.
  for (double step : kStepTable)
    if (step * (1 + 1e-9) >= perDivision) return step;
  return kStepTable.back();
}

namespace detail {

std::string ZeroText() {
  return rt::Format(0, "0.000");
}

double TextNumber(const std::string& text) {
  const std::string t = rt::Trim(text);
  return t.empty() ? 0 : rt::ToNumber(t);
}

double ShownTorque(double value) {
  std::string text, unit;
  QTNMAIN::FormatResultValue(value, QTNMAIN::gMechKind == 11 ? "&HF005" : "&HF006", text, unit,
                             "SEL", 0);
  return TextNumber(text);
}

}  // namespace detail

namespace {

bool IsPatternHost(HostKind kind) {
  return !IsResultGraph(kind);
}

double PatternTimeOf(const MechRecord& record) {
  const auto& pos = QTNMAIN::gPosPattern;
  double total = 0;
  if (record.PatternKind == 0) {
    for (std::size_t r = 0; r < 10; ++r) {
      if (pos.gPosDist[r] != 0) {
        total += pos.gPosTime[r] + pos.gPosDwell[r];
      } else if (rt::Trim(record.PosDist[r]) == detail::ZeroText()) {
        total += pos.gPosDwell[r];
      }
    }
  } else if (record.PatternKind == 1) {
    for (std::size_t k = 0; k < 10; ++k) total += QTNMAIN::gSpdPattern.gSpdTime[k];
  }
  return total;
}

// Labels i x step for i = 0 to 5, from `start`, as the running sum of steps.
void WriteTimeLabels(GraphHost& host, double start, double step) {
  double t = start;
  for (int i = 0; i <= 5; ++i) {
    host.SetTimeLabel(i, PlainNumber(t));
    t += step;
  }
}

void WriteFiveLabels(GraphHost& host, int first, double full) {
  host.SetValueLabel(first, PlainNumber(full));
  host.SetValueLabel(first + 1, PlainNumber(full / 2));
  host.SetValueLabel(first + 2, "0");
  host.SetValueLabel(first + 3, PlainNumber(-full / 2));
  host.SetValueLabel(first + 4, PlainNumber(-full));
}

}  // namespace

void SetGraphScales(GraphHost& host, int16_t redraw, double startTime, Mode mode) {
  using QTNMAIN::gGraphDivCount;
  using QTNMAIN::gPatternTime;
  const MechRecord* record = QTNMAIN::CurrentRecord();
  if (!record) rt::Raise(91, "no current record");
  const int16_t patternKind = record->PatternKind;
  const HostKind kind = host.Kind();
  const bool window = mode == Mode::Screen && kind == HostKind::GraphWindow;

  if (gGraphDivCount == 0) gGraphDivCount = 5;
  if (gPatternTime == 0) gPatternTime = PatternTimeOf(*record);
  gGraphTimeSpan = rt::RoundAt(gPatternTime, 3);

  if (redraw == 0) {
    if (gGraphTimeSpan != 0) {
      gGraphStep = QTNMAIN::gGraphUserStep != 0 && !IsPatternHost(kind) ? QTNMAIN::gGraphUserStep
                                                                        : AutoStep(gGraphTimeSpan);
      WriteTimeLabels(host, 0, gGraphStep);
      if (window) {
        host.SetScrollEnabled(5 * gGraphStep < gPatternTime);
        host.SetStepText(PlainNumber(gGraphStep));
      }
    }
    QTNMAIN::gGraphXStart = startTime;
  } else if (mode == Mode::Screen) {
    gGraphStep = detail::TextNumber(host.StepText());
    QTNMAIN::gGraphXStart = startTime;
    WriteTimeLabels(host, startTime, gGraphStep);
    host.SetScrollEnabled(!(startTime + 5 * gGraphStep >= gPatternTime && startTime == 0));
  }
  gGraphTimeSpan = gGraphDivCount * gGraphStep;

  const auto& pos = QTNMAIN::gPosPattern;
  double speed = 0;
  if (patternKind == 0) {
    for (std::size_t r = 0; r < 10; ++r)
      if (pos.gPosDist[r] != 0) speed = std::max(speed, gGraphSpeed[r]);
  } else if (patternKind == 1) {
    for (std::size_t p = 0; p < 20; ++p) speed = std::max(speed, std::abs(gGraphSpeed[p]));
  }
  gSpeedScaleMax = FullScale(speed);
  WriteFiveLabels(host, 0, gSpeedScaleMax != 0 ? gSpeedScaleMax : 2);

  if (!IsResultGraph(kind)) return;

  double torque = 0;
  if (patternKind == 0) {
    for (std::size_t r = 0; r < 10; ++r)
      for (std::size_t c = 0; c < 3; ++c)
        torque = std::max(torque, std::abs(gGraphTorqueRows[r][c]));
  } else if (patternKind == 1) {
    for (std::size_t p = 0; p < 20; ++p) torque = std::max(torque, std::abs(gGraphTorque[p]));
  }
  gTorqueScaleMax = FullScale(torque);
  const double T = gTorqueScaleMax;
  const double rated =
      detail::ShownTorque(MSIZCAL::gCalcResults[QTNMAIN::gMechKind == 11 ? 426 : 61]);

  if (T != 0) {
    WriteFiveLabels(host, 5, T);
  } else {
    for (int i : {5, 6, 8, 9}) host.SetValueLabel(i, "");
    host.SetValueLabel(7, "0");
  }
  // Without a torque or a rated value there is no percentage to show.
  if (T != 0 && rated != 0) {
    const double P = QTNMAIN::Round3(T / rated * 100);
    const double H = QTNMAIN::Round3(P / 2);
    host.SetValueLabel(10, rt::Format(P, "####0.000"));
    host.SetValueLabel(11, rt::Format(H, "####0.000"));
    host.SetValueLabel(13, rt::Format(-H, "####0.000"));
    host.SetValueLabel(14, rt::Format(-P, "####0.000"));
  } else {
    for (int i : {10, 11, 13, 14}) host.SetValueLabel(i, "");
  }
  host.SetValueLabel(12, "0");
}

void ClearGraph(GraphHost& host) {
  gSpeedScaleMax = 0;
  gGraphTimeSpan = 0;
  for (int i = 0; i <= 5; ++i) host.SetTimeLabel(i, "");
  const int last = host.Kind() == HostKind::GraphWindow ? 14 : 4;
  for (int i = 0; i <= last; ++i) host.SetValueLabel(i, "");
  host.Canvas().Clear();
}

}  // namespace GRAPH
