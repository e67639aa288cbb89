#pragma once
// The rules of the graph window: the speed and torque of the last result
// against time, with the speed axis in the machine's unit or in motor r/min, a
// time per division that the user may type, and scrolling through a pattern
// longer than five divisions. The window (results/qt/graph_form.h) holds the
// controls and forwards its events here.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/message_box.h"
#include "results/graph/graph.h"

namespace results {

// What the rules need of the window beyond the graph host (drawing area,
// scale labels, scroll-bar enabling, the step box's text and the legend line).
// Setting the axis list's position or the scroll position runs no handler: the
// rules run the ones that such a change triggers.
class GraphWindowPort : public GRAPH::GraphHost {
 public:
  GRAPH::HostKind Kind() const override { return GRAPH::HostKind::GraphWindow; }
  virtual void SetCaption(const std::string& text) = 0;
  // lblGRA(index).
  virtual void SetLabel(int index, const std::string& text) = 0;
  // The speed-axis list cmbTRGRA.
  virtual void ClearAxisItems() = 0;
  virtual void AddAxisItem(const std::string& text) = 0;
  virtual void SetAxisIndex(int index) = 0;
  virtual int AxisIndex() const = 0;
  // The times per division offered in the step box CmbXDiv.
  virtual void SetStepItems(const std::vector<std::string>& items) = 0;
  virtual std::vector<std::string> StepItems() const = 0;
  // The scroll bar HScroll1.
  virtual int ScrollValue() const = 0;
  virtual void SetScrollValue(int value) = 0;
  virtual void SetScrollMax(int max) = 0;
  virtual int ScrollMax() const = 0;
  // Centres the window over its owner (and so brings it on screen).
  virtual void CentreOverOwner() = 0;
};

class GraphWindow {
 public:
  // The times per division offered, in seconds.
  static constexpr std::array<double, 13> kDivTable = {0.001, 0.002, 0.005, 0.01, 0.02, 0.05, 0.1,
                                                       0.2,   0.5,   1,     2,    5,    10};
  // A typed time per division above this is refused.
  static constexpr double kMaxUserStep = 100;

  GraphWindow(GraphWindowPort& port, platform::WindowRef self) : port_(port), self_(self) {}

  // The window's Load, Activate (the first one builds and draws) and event
  // handlers. The handlers trap every run-time fault: the status bar is
  // cleared and a box tells the user; the window stays open.
  void Load();
  void Activate();
  void cmbTRGRA_Click();
  // LostFocus, Click and the Enter key of the step box.
  void CmbXDiv_Commit();
  // Change and Scroll of the scroll bar.
  void HScroll1_Change();

  // The times per division offered for a pattern of `patternTime` seconds:
  // those that keep the number of divisions at 32767 or below.
  static std::vector<double> OfferedSteps(double patternTime);
  // The number of divisions of a pattern at a time per division: the quotient
  // rounded up, at least 5.
  static int16_t DivisionCount(double patternTime, double step);
  // A machine speed of `speedKind` (0 small unit per minute, 1 small unit per
  // second, 2 large unit per minute, 3 large unit per second, 4 the kind's
  // own unit) as motor r/min and back. `travel` is the travel per motor
  // revolution in the small unit (the own unit for kind 4), `bigUnit` the
  // small units in a large one. A travel of 0 raises a division by zero.
  // The machine speed unit of a pattern in `speedUnit` (the record's code):
  // the text number of its name and its kind as above. The speed axis of
  // every graph of a result, on screen and on paper, is named by it.
  static std::pair<int32_t, int16_t> MachineSpeedItem(int16_t mechKind, int16_t unitSystem,
                                                      int16_t speedUnit);
  static double ToMotorRpm(double v, int16_t speedKind, double travel, double bigUnit);
  static double FromMotorRpm(double n, int16_t speedKind, double travel, double bigUnit);

  int16_t MachineSpeedKind() const { return mMachineSpeedKind; }
  int16_t PointCount() const { return mPointCount; }
  double LengthPerBigUnit() const { return mLengthPerBigUnit; }
  bool FirstActivatePending() const { return mFirstActivate != 0; }

 private:
  template <typename F>
  void Trapped(F&& body);
  void Draw(int16_t redraw, double startTime);
  void ConvertSpeeds(bool toMotor, bool everyNonZero);
  double Travel(int16_t speedKind) const;
  void SetScrollRange();
  void LoadPatternData();

  GraphWindowPort& port_;
  platform::WindowRef self_;
  int16_t mFirstActivate = 0;
  int16_t mSkipUnitClick = 0;
  int16_t mMachineSpeedKind = 0;
  int mPrevAxisIndex = 0;
  double mLengthPerBigUnit = 1000;
  int16_t mPointCount = 0;
};

}  // namespace results
