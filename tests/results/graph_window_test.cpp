// The graph window's rules on a recording window: the speed axis in the
// machine's unit and in motor r/min, the times per division offered and typed,
// the scroll range, the linear motor's axes, the once-only first activation
// and the trap of its handlers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calc/state/pattern_state.h"
#include "results/calc_sheet/shipped_sheet_env.h"
#include "results/graph_state.h"
#include "results/graph_window.h"
#include "runtime/number_text.h"
#include "runtime/text.h"
#include "services/lang_texts.h"
#include "services/units_master.h"
#include "support/fake_owner.h"

namespace {

using results::GraphWindow;

// The window's controls as plain values.
class RecordingGraphWindow final : public results::GraphWindowPort {
 public:
  RecordingGraphWindow() : list(1.000935, 0.9980769), canvas_(list) {}

  GRAPH::GraphCanvas& Canvas() override { return canvas_; }
  void SetTimeLabel(int index, const std::string& text) override {
    timeLabels.at(Index(index)) = text;
  }
  void SetValueLabel(int index, const std::string& text) override {
    valueLabels.at(Index(index)) = text;
  }
  void SetScrollEnabled(bool enabled) override { scrollEnabled = enabled; }
  std::string StepText() const override { return stepText; }
  void SetStepText(const std::string& text) override { stepText = text; }
  void SetLegendColour(rt::Colour colour) override { legend = colour; }
  void SetCaption(const std::string& text) override { caption = text; }
  void SetLabel(int index, const std::string& text) override { labels.at(Index(index)) = text; }
  void ClearAxisItems() override { axisItems.clear(); }
  void AddAxisItem(const std::string& text) override { axisItems.push_back(text); }
  void SetAxisIndex(int index) override { axisIndex = index; }
  int AxisIndex() const override { return axisIndex; }
  void SetStepItems(const std::vector<std::string>& items) override { stepItems = items; }
  std::vector<std::string> StepItems() const override { return stepItems; }
  int ScrollValue() const override { return scrollValue; }
  void SetScrollValue(int value) override { scrollValue = value; }
  void SetScrollMax(int max) override { scrollMax = max; }
  int ScrollMax() const override { return scrollMax; }
  void CentreOverOwner() override { ++centred; }

  gfx::DisplayList list;
  std::array<std::string, 6> timeLabels{};
  std::array<std::string, 15> valueLabels{};
  std::array<std::string, 11> labels{};
  std::vector<std::string> axisItems, stepItems;
  std::string caption, stepText;
  bool scrollEnabled = false;
  rt::Colour legend = 0;
  int axisIndex = -1, scrollValue = 0, scrollMax = 50, centred = 0;

 private:
  static std::size_t Index(int i) { return static_cast<std::size_t>(i); }
  GRAPH::ListCanvas canvas_;
};

std::vector<std::string> Texts(const std::vector<double>& values) {
  std::vector<std::string> t;
  for (double v : values) t.push_back(GRAPH::PlainNumber(v));
  return t;
}

class GraphWindowRules : public testing_support::ShippedSheetEnv {
 protected:
  // The shipped machine of `kind` sized automatically; the window loaded.
  void Calculated(int kind, int16_t unitSystem = 0) {
    StartFor(kind);
    RunIn(Shipped(kind), unitSystem);
    ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
    ui.boxes.clear();  // the run's own notes
  }
  // The window opened: Load, then the first activation.
  void Open() {
    graph.Load();
    graph.Activate();
  }
  // The user types a time per division and leaves the box.
  void Type(const std::string& text) {
    port.stepText = text;
    graph.CmbXDiv_Commit();
  }
  void Choose(int axis) {
    port.axisIndex = axis;
    graph.cmbTRGRA_Click();
  }

  RecordingGraphWindow port;
  GraphWindow graph{port, testing_support::AnOwner()};
};

TEST(GraphWindowAxis, MotorSpeedAndBackAreInverse) {
  struct Case {
    const char* what;
    int16_t speedKind;
    double travel, bigUnit, machine, rpm;
  };
  const Case cases[] = {
      {"10 ft/min, 5 mm a revolution", 2, 5 / 25.4, 12, 10, 609.6},
      {"2 m/min, 5 mm a revolution", 2, 5, 1000, 2, 400},
      {"1000 mm/min, 10 mm a revolution", 0, 10, 1000, 1000, 100},
      {"10 mm/s, 10 mm a revolution", 1, 10, 1000, 10, 60},
      {"0.01 m/s, 10 mm a revolution", 3, 10, 1000, 0.01, 60},
      {"360 deg/min, 36 deg a revolution", 4, 36, 1000, 360, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const double n = GraphWindow::ToMotorRpm(c.machine, c.speedKind, c.travel, c.bigUnit);
    EXPECT_NEAR(n, c.rpm, 1e-9);
    EXPECT_NEAR(GraphWindow::FromMotorRpm(n, c.speedKind, c.travel, c.bigUnit), c.machine, 1e-12);
  }
  EXPECT_THROW(GraphWindow::ToMotorRpm(1, 0, 0, 1000), rt::RuntimeFault);
}

TEST(GraphWindowSteps, TheOfferedStepsKeepTheDivisionsCountable) {
  EXPECT_EQ(Texts(GraphWindow::OfferedSteps(5)),
            (std::vector<std::string>{"0.001", "0.002", "0.005", "0.01", "0.02", "0.05", "0.1",
                                      "0.2", "0.5", "1", "2", "5", "10"}));
  const std::vector<double> forty = GraphWindow::OfferedSteps(40);
  ASSERT_EQ(forty.size(), 12u);
  EXPECT_EQ(forty.front(), 0.002);
  EXPECT_TRUE(GraphWindow::OfferedSteps(400000).empty());
}

TEST(GraphWindowSteps, DivisionsAreTheQuotientRoundedUpAndAtLeastFive) {
  struct Case {
    double time, step;
    int16_t divisions;
  };
  for (const Case& c : {Case{2.2, 0.3, 8}, Case{3, 1, 5}, Case{0.9, 0.3, 5}, Case{2.4, 0.3, 8},
                        Case{60, 0.5, 120}, Case{60.0001, 0.5, 121}, Case{40, 0.001, 32767}}) {
    EXPECT_EQ(GraphWindow::DivisionCount(c.time, c.step), c.divisions) << c.time << " " << c.step;
  }
}

// In the inch and gravitational systems (and SI) the axis list turns a row
// speed into motor r/min and back; the same position again only redraws.
TEST_F(GraphWindowRules, TheSpeedAxisShowsMotorSpeedAndReturnsToTheMachineUnit) {
  struct Case {
    int16_t system, speedUnit;
    const char* metricSpeed;  // the record's text
    double travel;            // mm a motor revolution
    double shown, rpm;
    int32_t itemText;
  };
  // 10 ft/min is 3.048 m/min.
  const Case cases[] = {{2, 2, "3.048", 5, 10, 609.6, 1468},
                        {1, 2, "2", 5, 2, 400, 1269},
                        {0, 0, "1500", 10, 1500, 150, 1264},
                        {0, 1, "25", 5, 25, 300, 1265}};
  Calculated(0);
  MechRecord rec = QTNMAIN::gMechData[0];
  ASSERT_EQ(rec.PatternKind, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.metricSpeed);
    rec.UnitSystem = c.system;
    rec.PosSpeedUnit = c.speedUnit;
    rec.PosSpeed[0] = c.metricSpeed;
    MakeCurrent(rec);
    MSIZCAL::gCalcResults[0] = c.travel;
    QTNMAIN::gGraphAxisChoice = 0;
    RecordingGraphWindow w;
    GraphWindow g(w, testing_support::AnOwner());
    g.Load();
    EXPECT_EQ(w.axisItems, (std::vector<std::string>{app::Text(c.itemText), app::Text(1266)}));
    g.Activate();
    EXPECT_NEAR(QTNMAIN::gGraphSpeed[0], c.shown, 1e-9);
    w.axisIndex = 1;
    g.cmbTRGRA_Click();
    EXPECT_NEAR(QTNMAIN::gGraphSpeed[0], c.rpm, 1e-9);
    EXPECT_EQ(QTNMAIN::gGraphSpeedUnit, 5);
    EXPECT_EQ(QTNMAIN::gGraphAxisChoice, 1);
    EXPECT_GE(GRAPH::gSpeedScaleMax, c.rpm);
    EXPECT_EQ(w.valueLabels[0], GRAPH::PlainNumber(GRAPH::gSpeedScaleMax));
    g.cmbTRGRA_Click();  // the same position: drawn again, not converted again
    EXPECT_NEAR(QTNMAIN::gGraphSpeed[0], c.rpm, 1e-9);
    w.axisIndex = 0;
    g.cmbTRGRA_Click();
    EXPECT_NEAR(QTNMAIN::gGraphSpeed[0], c.shown, 1e-9);
    EXPECT_EQ(QTNMAIN::gGraphSpeedUnit, c.speedUnit);
    EXPECT_EQ(QTNMAIN::gGraphAxisChoice, 0);
    // Opened again with motor r/min chosen: converted on the first activation.
    w.axisIndex = 1;
    g.cmbTRGRA_Click();
    RecordingGraphWindow again;
    GraphWindow reopened(again, testing_support::AnOwner());
    reopened.Load();
    EXPECT_EQ(again.axisIndex, 1);
    reopened.Activate();
    EXPECT_NEAR(QTNMAIN::gGraphSpeed[0], c.rpm, 1e-9);
  }
}

TEST_F(GraphWindowRules, ATypedTimePerDivisionIsCheckedAgainstTheSteps) {
  Calculated(0);
  Open();
  QTNMAIN::gPatternTime = 40;
  port.stepItems = Texts(GraphWindow::OfferedSteps(40));
  const std::string refused = app::Text(2155) + " 0.002" + app::Text(2269);
  // The graph opens with the automatic time per division.
  const std::string automatic = port.stepText;
  ASSERT_FALSE(automatic.empty());
  ASSERT_NE(automatic, "0");
  struct Case {
    const char* typed;
    std::string shown;
    double step;
    std::string status;
  };
  // A refused value keeps the time per division the graph is drawn with, in
  // the box too.
  const Case cases[] = {{"0.0004", automatic, 0, refused}, {"150", automatic, 0, refused},
                        {"100", "100", 100, ""},           {"0.002", "0.002", 0.002, ""},
                        {"0.0024", "0.002", 0.002, ""},    {"0.0001", "0.002", 0.002, refused}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    window.status = "untouched";
    Type(c.typed);
    EXPECT_EQ(port.stepText, c.shown);
    EXPECT_EQ(QTNMAIN::gGraphUserStep, c.step);
    EXPECT_EQ(window.status, c.status);
    if (!c.status.empty()) {
      EXPECT_EQ(window.statusBack, rt::RGB(255, 0, 0));
    }
  }
  // Not a number: calculation error 2, nothing else changes.
  Type("abc");
  EXPECT_EQ(window.status, QTNMAIN::GetMsgText(902));
  EXPECT_EQ(port.stepText, "abc");
  EXPECT_EQ(QTNMAIN::gGraphUserStep, 0.002);
  EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(GraphWindowRules, AUserStepSpansThePatternAndTheScrollBarWalksThroughIt) {
  Calculated(0);
  Open();
  QTNMAIN::gPatternTime = 2.2;
  Type("0.3");
  EXPECT_EQ(QTNMAIN::gGraphDivCount, 8);
  EXPECT_EQ(port.scrollMax, 3);
  EXPECT_EQ(port.timeLabels[0], "0");
  EXPECT_EQ(port.timeLabels[5], "1.5");
  EXPECT_TRUE(port.scrollEnabled);
  port.scrollValue = 3;
  graph.HScroll1_Change();
  EXPECT_EQ(port.timeLabels,
            (std::array<std::string, 6>{"0.9", "1.2", "1.5", "1.8", "2.1", "2.4"}));
  EXPECT_TRUE(port.scrollEnabled);
  // A new value starts at the beginning again.
  QTNMAIN::gPatternTime = 3;
  Type("1");
  EXPECT_EQ(port.scrollValue, 0);
  EXPECT_EQ(QTNMAIN::gGraphDivCount, 5);
  EXPECT_EQ(port.scrollMax, 0);
  EXPECT_EQ(port.timeLabels[5], "5");
  // A refused value leaves the view and the scroll bar alone: the box shows
  // the scale drawn, and the bar goes on scrolling it.
  QTNMAIN::gPatternTime = 2.2;
  Type("0.3");
  port.scrollValue = 2;
  graph.HScroll1_Change();
  const auto shown = port.timeLabels;
  const auto drawing = port.list.Items().size();
  for (const char* refused : {"0.0004", "150"}) {
    SCOPED_TRACE(refused);
    Type(refused);
    EXPECT_EQ(port.stepText, "0.3");
    EXPECT_EQ(QTNMAIN::gGraphUserStep, 0.3);
    EXPECT_EQ(port.scrollValue, 2);
    EXPECT_EQ(port.timeLabels, shown);
    EXPECT_EQ(port.list.Items().size(), drawing);
  }
  port.scrollValue = 3;
  graph.HScroll1_Change();
  EXPECT_EQ(port.timeLabels,
            (std::array<std::string, 6>{"0.9", "1.2", "1.5", "1.8", "2.1", "2.4"}));
  port.scrollValue = 0;
  graph.HScroll1_Change();
  EXPECT_EQ(port.timeLabels[5], "1.5");
}

TEST_F(GraphWindowRules, TheLinearMotorHasOneSpeedItemAndAForceAxis) {
  for (int16_t system : {0, 2}) {
    SCOPED_TRACE(system);
    Calculated(11, system);
    // A motor r/min choice made for another machine cannot stand here.
    QTNMAIN::gGraphAxisChoice = 1;
    RecordingGraphWindow w;
    GraphWindow g(w, testing_support::AnOwner());
    g.Load();
    EXPECT_EQ(w.axisItems.size(), 1u);
    EXPECT_EQ(w.axisIndex, 0);
    EXPECT_EQ(QTNMAIN::gGraphAxisChoice, 0);
    EXPECT_EQ(w.labels[3], system == 0 ? "[N]" : "[lbf]");
    const std::string title = app::Text(1439);
    EXPECT_EQ(w.labels[0], rt::Trim(title.substr(0, title.find('/'))));
    g.Activate();
    EXPECT_FALSE(w.valueLabels[5].empty());
    for (const auto& b : ui.boxes) ADD_FAILURE() << b.text;
  }
}

TEST_F(GraphWindowRules, OnlyTheFirstActivationBuildsAndDraws) {
  Calculated(0);
  graph.Load();
  EXPECT_EQ(port.caption, app::Text(1311));
  EXPECT_EQ(port.stepItems.size(), 13u);
  EXPECT_TRUE(graph.FirstActivatePending());
  graph.Activate();
  EXPECT_FALSE(graph.FirstActivatePending());
  EXPECT_EQ(port.centred, 1);
  EXPECT_EQ(port.stepItems, Texts(GraphWindow::OfferedSteps(QTNMAIN::gPatternTime)));
  const std::size_t drawn = port.list.Items().size();
  ASSERT_GT(drawn, 0u);
  EXPECT_EQ(port.legend, rt::RGB(255, 0, 0));
  EXPECT_EQ(port.timeLabels[0], "0");
  // A later activation (after a box, say) leaves the graph as drawn.
  QTNMAIN::gGraphSpeed[0] = 12345;
  graph.Activate();
  EXPECT_EQ(QTNMAIN::gGraphSpeed[0], 12345);
  EXPECT_EQ(port.list.Items().size(), drawn);
  EXPECT_EQ(port.centred, 1);
}

TEST_F(GraphWindowRules, AFaultInAHandlerIsReportedAndTheWindowStays) {
  Calculated(0);
  QTNMAIN::gGraphAxisChoice = 1;
  MSIZCAL::gCalcResults[0] = 0;  // no travel per revolution: no motor speed
  graph.Load();
  window.status = "left over";
  graph.Activate();
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, QTNMAIN::GetMsgText(452));
  EXPECT_EQ(ui.boxes[0].title, QTNMAIN::GetMsgText(435));
  EXPECT_EQ(ui.boxes[0].style & 0xFF, platform::MB_ICONINFORMATION);
  EXPECT_EQ(window.status, "");
  EXPECT_FALSE(ui.busyCursor);
  // The list still answers; the machine unit draws.
  port.axisIndex = 0;
  graph.cmbTRGRA_Click();
  EXPECT_EQ(ui.boxes.size(), 1u);
}

}  // namespace
