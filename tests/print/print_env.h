#pragma once
// The project manager on the shipped data folder with a default machine on
// the setup panel, a sizing run shown by the result display, a recording
// printer and a graph module that draws a known graph.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/load/calc_inputs.h"
#include "calc/runs/run_calculation.h"
#include "calc/state/calc_context.h"
#include "calc/state/pattern_state.h"
#include "calc/state/run_results.h"
#include "data/code_table_files.h"
#include "data/setup_env.h"
#include "print/page_graph.h"
#include "print/print_pages.h"
#include "print/printer_module.h"
#include "results/graph_state.h"
#include "results/result_presentation.h"
#include "runtime/number_text.h"
#include "support/recording_canvas.h"
#include "ui/main/main_state.h"

namespace testing_support {

// The main window's direct-drive box and series labels as the pages read them.
struct PrintWindow : RecordingMainWindow {
  bool directDrive = false;
  std::string series8 = "series label 8";
  bool DirectDriveTicked() const override { return directDrive; }
  std::string SeriesLabelCaption(int index) const override {
    return index == 8 ? series8 : std::string();
  }
};

// A graph module that draws a speed line in black and a torque step in red
// (width 2) across the whole area, writes two scale labels and colours the
// legend line.
struct FakeGraph {
  int draws = 0;
  int16_t patternKind = -1;
  printing::GraphPage page = printing::GraphPage::SpeedPattern;

  void Install() {
    printing::GraphServices s;
    s.draw = [this](printing::PageGraph& g, int16_t kind) {
      ++draws;
      patternKind = kind;
      page = g.page;
      gfx::DisplayList& list = g.area->list;
      list.Clear();
      const double w = list.Width(), h = list.Height();
      list.Line(0, h / 2, w * 0.2, h / 4, 0);
      list.Line(w * 0.2, h / 4, w * 0.8, h / 4, 0);
      list.Line(w * 0.8, h / 4, w, h / 2, 0);
      list.Line(0, h * 0.3, w * 0.2, h * 0.3, rt::RGB(255, 0, 0), gfx::LineStyle::Solid, 2);
      list.Line(w * 0.2, h * 0.3, w * 0.2, h * 0.45, rt::RGB(255, 0, 0), gfx::LineStyle::Solid, 2);
      g.valueLabels[0]->SetCaption("2000");
      g.timeLabels[0]->SetCaption("0");
      if (g.torqueLegend) g.torqueLegend->colour = rt::RGB(255, 0, 0);
    };
    printing::InstallGraphServices(s);
  }
  ~FakeGraph() { printing::InstallGraphServices({}); }
};

class PrintEnv : public SetupEnv {
 protected:
  void SetUp() override {
    SetupEnv::SetUp();
    app::InstallMainWindow(&printWindow);
    Print::ResetPrintState();
    printing::ResetPages();
    graph.Install();
  }
  void TearDown() override {
    QTNMAIN::gGraphAxisChoice = 0;
    printing::ResetPages();
    Print::ResetPrintState();
    MSIZCAL::ClearCalcResults();
    SetupEnv::TearDown();
  }

  // Makes the default machine of `kind` current, sizes it automatically and
  // shows its results as the result display does.
  void Calculate(int16_t kind) {
    ASSERT_TRUE(Show(kind));
    QTNMAIN::gMechKind = kind;
    QTNMAIN::gOutPowerAuto = 1;
    std::string error;
    QTNMAIN::IndexFileRead(0, 0, error);
    ASSERT_EQ(error, "");
    QTNMAIN::gPosPattern = PosPatternWork{};
    QTNMAIN::gSpdPattern = SpdPatternWork{};
    if (Record(kind).PatternKind == 0) QTNMAIN::LoadPosPattern();
    if (Record(kind).PatternKind == 1) QTNMAIN::LoadSpeedPattern();
    ASSERT_TRUE(MSIZCAL::RunCalculation(MSIZCAL::RunMode::Automatic, nullptr,
                                        [this, kind] { Present(kind); }));
    ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
    ASSERT_TRUE(User().UpdateResultStatus(1));
    ASSERT_EQ(QTNMAIN::gResultShown, 1);
  }

  // The result display after a run: the panel's texts into the record of
  // the current kind.
  void Present(int16_t kind) {
    ASSERT_EQ(QTNMAIN::gMechKind, kind);
    QTNMAIN::gPowerUnitSmall = kind == 11 ? " N" : " W";
    QTNMAIN::gPowerUnitLarge = kind == 11 ? " kN" : " kW";
    QTNMAIN::ShowResults("on");
    QTNMAIN::gResultShown = 1;
  }

  PrintWindow printWindow;
  FakeGraph graph;
  FakePrintService printer;
};

}  // namespace testing_support
