// The printed result pages as they come out on paper, laid out with the Qt
// printer's metrics on A4 and Letter: the speed axis named in the unit of its
// curve, the parameter rows' names clear of their symbols, the result
// captions in one size, a failed run's values that were never reached, the
// inch inertias that can be checked by hand, and the detailed report's pages
// broken where an item's caption keeps its formula and a result keeps the
// lines it is worked out on.
#include <gtest/gtest.h>

#include <QPageSize>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "print/detail_report.h"
#include "print/inquiry_pages.h"
#include "print/page_graph.h"
#include "print/pattern_pages.h"
#include "print/print_env.h"
#include "print/print_pages.h"
#include "print/print_state.h"
#include "print/standard_page.h"
#include "results/graph_window.h"
#include "runtime/fault.h"
#include "runtime/number_text.h"
#include "runtime/text.h"
#include "support/fake_owner.h"
#include "support/paper_preview_qt.h"
#include "support/report_pages_qt.h"
#include "support/screenshots_qt.h"

namespace {

using testing_support::PrintEnv;

std::string Msg(int n) {
  return QTNMAIN::GetMsgText(static_cast<int16_t>(n));
}

// A text of a recorded page where it lies on the paper, with its font.
struct Placed {
  double x = 0, y = 0;
  platform::PageFont font;
  std::string text;
};

std::vector<Placed> PlacedTexts(const platform::RecordedPage& page) {
  std::vector<Placed> all;
  for (const platform::PageOp& op : page.ops)
    if (const auto* t = std::get_if<platform::rec::Text>(&op))
      if (t->text.find_first_not_of(' ') != std::string::npos)
        all.push_back({t->place.offsetX + t->x, t->place.offsetY + t->y, t->font, t->text});
  std::stable_sort(all.begin(), all.end(), [](const Placed& a, const Placed& b) {
    return a.y != b.y ? a.y < b.y : a.x < b.x;
  });
  return all;
}

const Placed* Find(const std::vector<Placed>& texts, const std::string& text) {
  for (const Placed& t : texts)
    if (t.text == text) return &t;
  return nullptr;
}

// The speed axis of the graph window for the current record: the name of
// its first item (the machine's speed unit).
class AxisOfTheWindow final : public results::GraphWindowPort {
 public:
  AxisOfTheWindow() : list_(1, 1), canvas_(list_) {}
  GRAPH::GraphCanvas& Canvas() override { return canvas_; }
  void SetTimeLabel(int, const std::string&) override {}
  void SetValueLabel(int, const std::string&) override {}
  void SetCaption(const std::string&) override {}
  void SetLabel(int, const std::string&) override {}
  void ClearAxisItems() override { items.clear(); }
  void AddAxisItem(const std::string& text) override { items.push_back(text); }
  void SetAxisIndex(int i) override { index = i; }
  int AxisIndex() const override { return index; }
  void SetStepItems(const std::vector<std::string>&) override {}
  std::vector<std::string> StepItems() const override { return {}; }
  int ScrollValue() const override { return 0; }
  void SetScrollValue(int) override {}
  void SetScrollMax(int) override {}
  int ScrollMax() const override { return 0; }
  void CentreOverOwner() override {}

  std::vector<std::string> items;
  int index = -1;

 private:
  gfx::DisplayList list_;
  GRAPH::ListCanvas canvas_;
};

class PrintedResults : public PrintEnv {
 protected:
  void SetUp() override {
    PrintEnv::SetUp();
    // The graph as the program draws it.
    printing::InstallPrintGraph();
    QTNMAIN::gPrintPageNumbers = 1;
    QTNMAIN::gPrintPageNo = 1;
  }

  // A page of type T filled and drawn as a print job does, on `size` paper
  // with the Qt printer's metrics.
  template <typename T>
  struct Printed {
    std::unique_ptr<platform::RecordingCanvas> canvas;
    std::unique_ptr<T> page;
    const platform::RecordedPage& Sheet() const { return canvas->Pages().at(0); }
  };
  template <typename T>
  Printed<T> Print(QPageSize::PageSizeId size = QPageSize::A4) {
    const QSizeF printable = testing_support::PrintableTwips(size);
    Printed<T> p;
    p.canvas =
        std::make_unique<platform::RecordingCanvas>(metrics, printable.width(), printable.height());
    p.page = std::make_unique<T>(*p.canvas, owner);
    p.page->Load();
    p.page->Sheet().Draw(*p.canvas);
    EXPECT_EQ(testing_support::TextsOutOfPlace(p.canvas->Pages(), metrics, printable),
              std::vector<std::string>{});
    return p;
  }
  // The detailed report on `size` paper.
  std::vector<platform::RecordedPage> Report(const std::string& language,
                                             QPageSize::PageSizeId size = QPageSize::A4) {
    const QSizeF printable = testing_support::PrintableTwips(size);
    platform::RecordingCanvas canvas(metrics, printable.width(), printable.height());
    int16_t pageNo = 1;
    printing::DetailReport(canvas, language).DetailPri(pageNo);
    EXPECT_EQ(testing_support::TextsOutOfPlace(canvas.Pages(), metrics, printable),
              std::vector<std::string>{});
    return canvas.Pages();
  }
  static void Save(const platform::RecordedPage& page, const std::string& name,
                   QPageSize::PageSizeId size = QPageSize::A4) {
    testing_support::SaveImage(testing_support::PaperSheet(page, size), name);
  }

  // The graph window's name of the speed axis for the current record.
  std::string WindowAxisUnit() {
    AxisOfTheWindow port;
    results::GraphWindow graphWindow(port, owner);
    graphWindow.Load();
    EXPECT_FALSE(port.items.empty());
    return port.items.empty() ? std::string() : port.items.front();
  }

  // A sizing of the default machine of kind 0 that finds no motor: a load
  // far beyond the series.
  void FailedRun() {
    ASSERT_TRUE(Show(0));
    QTNMAIN::gMechKind = 0;
    QTNMAIN::gOutPowerAuto = 1;
    std::string error;
    QTNMAIN::IndexFileRead(0, 0, error);
    Record(0).ParamText[0] = "90000";
    QTNMAIN::LoadPosPattern();
    ASSERT_TRUE(MSIZCAL::RunCalculation(MSIZCAL::RunMode::Automatic, nullptr,
                                        [] { QTNMAIN::ShowResults("on"); }));
    ASSERT_NE(MSIZCAL::gCalcError, 0);
    User().UpdateResultStatus(1);
  }

  platform::QtPageMetrics metrics;
  const platform::WindowRef owner = testing_support::AnOwner();
};

// ---- the speed axis ------------------------------------------------------

// Every printed result graph names its speed axis in the unit its curve is
// drawn in, as the graph window names it: in every kind and unit system, the
// rotary table and kind 10 in degrees in deg/min.
TEST_F(PrintedResults, TheSpeedAxisIsNamedAsTheGraphWindowNamesIt) {
  struct Case {
    int16_t kind;
    bool degrees;  // kind 10 in its own unit
  };
  for (const Case c :
       {Case{0, false}, Case{1, false}, Case{2, false}, Case{3, false}, Case{4, false},
        Case{5, false}, Case{6, false}, Case{7, false}, Case{10, false}, Case{10, true}}) {
    Calculate(c.kind);
    MechRecord& r = Record(c.kind);
    if (c.degrees) {
      r.ParamUnit[8] = 1;
      r.PosSpeedUnit = r.SpdSpeedUnit = 4;
    }
    for (const int16_t system : {0, 1, 2}) {
      SCOPED_TRACE(testing::Message() << "kind " << c.kind << (c.degrees ? " in degrees" : "")
                                      << ", unit system " << system);
      r.UnitSystem = system;
      const std::string unit = "[" + WindowAxisUnit() + "]";
      const auto standard = Print<printing::frmprifrm1>();
      EXPECT_EQ(standard.page->lblGRA[1]->Caption(), unit);
      EXPECT_NE(Find(PlacedTexts(standard.Sheet()), unit), nullptr);
      const auto inquiry = Print<printing::frmprifrm3>();
      EXPECT_EQ(inquiry.page->lblGRA[1]->Caption(), unit);
      EXPECT_NE(Find(PlacedTexts(inquiry.Sheet()), unit), nullptr);
    }
  }
}

// The shipped rotary table turns its load at 10800 deg/min: its printed graph
// reads that on a deg/min axis, not as r/min of the motor (600 r/min).
TEST_F(PrintedResults, TheRotaryTableGraphReadsInDegreesPerMinute) {
  Calculate(4);
  ASSERT_EQ(rt::ToNumber(Record(4).PosSpeed[0]), 10800);
  const auto standard = Print<printing::frmprifrm1>();
  Save(standard.Sheet(), "printed_rotary_table_standard_page");
  const auto inquiry = Print<printing::frmprifrm3>();
  Save(inquiry.Sheet(), "printed_rotary_table_inquiry_graph");
  const std::string degrees = "[" + app::Text(1268) + "]";
  for (const auto* page : {&standard.page->lblGRA, &inquiry.page->lblGRA}) {
    EXPECT_EQ((*page)[0]->Caption(), app::Text(1312));
    EXPECT_EQ((*page)[1]->Caption(), degrees);
  }
  // The full scale above the curve's 10800.
  EXPECT_EQ(standard.page->lblHSCAL[0]->Caption(), "20000");
}

// ---- the pattern pages' notes -------------------------------------------------

// The heads a note explains: "Ticked: A = ...; B = ...".
std::vector<std::string> NamedHeads(const std::string& note) {
  std::vector<std::string> heads;
  std::string rest = note.substr(note.find(':') + 1);
  for (std::size_t at = 0; at < rest.size();) {
    const std::size_t end = std::min(rest.find(';', at), rest.size());
    const std::string part = rest.substr(at, end - at);
    if (part.find(" = ") != std::string::npos)
      heads.push_back(rt::Trim(part.substr(0, part.find(" = "))));
    at = end + 1;
  }
  std::sort(heads.begin(), heads.end());
  return heads;
}

std::vector<std::string> VisibleHeads(std::initializer_list<const printing::Label*> heads) {
  std::vector<std::string> shown;
  for (const printing::Label* h : heads)
    if (h->visible) shown.push_back(rt::Trim(h->Caption()));
  std::sort(shown.begin(), shown.end());
  return shown;
}

// The notes under a pattern table name only the mark columns it shows, by
// the heads they carry; the speed pattern, which has no run-on column, has no
// run-on lines and says what the table shows, as the positioning page does.
TEST_F(PrintedResults, ThePatternPagesNotesNameOnlyTheirOwnColumns) {
  for (const int16_t kind : {0, 3, 4, 5, 10}) {
    SCOPED_TRACE(testing::Message() << "kind " << kind);
    Calculate(kind);
    MechRecord& r = Record(kind);
    r.PosPatternDone = r.SpdPatternDone = 1;
    if (r.PatternKind == 1) QTNMAIN::LoadSpeedPattern();
    const auto positioning = Print<printing::frmpriichi>();
    const auto& ichi = *positioning.page;
    EXPECT_EQ(NamedHeads(ichi.lblSmCmt->Caption()),
              VisibleHeads({ichi.lblIchi[3], ichi.lblIchi[15], ichi.lblIchi[16]}))
        << ichi.lblSmCmt->Caption();
    EXPECT_EQ(ichi.lblPmCmt->Caption(), app::Text(1527));

    const auto speed = Print<printing::frmprispeed>();
    const auto& spd = *speed.page;
    EXPECT_EQ(NamedHeads(spd.lblSmCmt->Caption()), VisibleHeads({spd.lblSpeed[7], spd.lblSpeed[8]}))
        << spd.lblSmCmt->Caption();
    const std::vector<Placed> texts = PlacedTexts(speed.Sheet());
    EXPECT_EQ(Find(texts, app::Text(1527)), nullptr);
    EXPECT_NE(Find(texts, Msg(1424)), nullptr);
    for (const Placed& t : texts)
      EXPECT_EQ(t.text.find(ichi.lblIchi[3]->Caption()), std::string::npos);
    if (kind == 5) Save(speed.Sheet(), "printed_conveyor_speed_pattern_page");
    if (kind == 4) Save(positioning.Sheet(), "printed_rotary_table_pattern_page");
  }
}

// ---- the parameter rows ----------------------------------------------------

// A row's name ends clear of its symbol, also where the inch system writes a
// wide symbol (WK2O) beside a long name.
TEST_F(PrintedResults, ParameterNamesNeverTouchTheirSymbols) {
  for (const int16_t kind : {0, 2, 4}) {
    Record(kind).UnitSystem = 2;
    Calculate(kind);
    SCOPED_TRACE(testing::Message() << "kind " << kind);
    const auto standard = Print<printing::frmprifrm1>();
    const auto inquiry = Print<printing::frmprifrm2>();
    if (kind == 0) {
      Save(standard.Sheet(), "printed_inch_ball_screw_standard_page");
      Save(inquiry.Sheet(), "printed_inch_ball_screw_inquiry_sheet");
    }
    const auto check = [&](const std::vector<Placed>& texts, const auto& names,
                           const auto& symbols) {
      for (std::size_t r = 0; r < names.size(); ++r) {
        const std::string name = names[r]->Caption(), symbol = symbols[r]->Caption();
        if (name.empty() || symbol.empty()) continue;
        const Placed* n = Find(texts, name);
        const Placed* s = Find(texts, symbol);
        ASSERT_NE(n, nullptr) << name;
        ASSERT_NE(s, nullptr) << symbol;
        const double nameEnd = n->x + metrics.TextWidth(n->font, n->text);
        // At least the width of a blank between them.
        EXPECT_GE(s->x - nameEnd, metrics.TextWidth(n->font, " ") * 0.9)
            << "\"" << name << "\" and \"" << symbol << "\"";
      }
    };
    check(PlacedTexts(standard.Sheet()), standard.page->lblName, standard.page->lblKigou);
    check(PlacedTexts(inquiry.Sheet()), inquiry.page->lblName, inquiry.page->lblKigou);
  }
}

// The gear head is named on the settings block as the option dialog and the
// main window name it, whole on the paper.
TEST_F(PrintedResults, TheGearHeadIsNamedOnTheSettingsBlock) {
  Calculate(0);
  Record(0).MotorCode = (1 << 8) + 4 + 1;  // "RW-ZG", 3000 r/min
  Record(0).GearCode = 1;
  ASSERT_TRUE(Show(0));
  const auto standard = Print<printing::frmprifrm1>();
  const std::string caption = User().SeriesStatus(4) + app::Text(1580);
  EXPECT_EQ(standard.page->lblpri[7]->Caption(), caption);
  // The caption breaks into the lines of its two-line label.
  std::string printed;
  for (const Placed& t : PlacedTexts(standard.Sheet()))
    if (caption.find(t.text) != std::string::npos && t.x < 720 + 30 + 2475)
      printed += (printed.empty() ? "" : " ") + t.text;
  EXPECT_EQ(printed, caption);
  Save(standard.Sheet(), "printed_gear_head_standard_page");
}

// ---- the result block --------------------------------------------------------

// The captions of the judged results are printed in one size, the longest
// one setting it.
TEST_F(PrintedResults, TheResultCaptionsArePrintedInOneSize) {
  Calculate(4);
  for (const QPageSize::PageSizeId size : {QPageSize::A4, QPageSize::Letter}) {
    const auto standard = Print<printing::frmprifrm1>(size);
    const auto inquiry = Print<printing::frmprifrm2>(size);
    for (const auto& sheet : {standard.Sheet(), inquiry.Sheet()}) {
      const std::vector<Placed> texts = PlacedTexts(sheet);
      std::vector<double> sizes;
      for (const int16_t n : {4, 8, 12, 16}) {
        const Placed* caption = Find(texts, User().ResultStatus(n));
        ASSERT_NE(caption, nullptr) << User().ResultStatus(n);
        sizes.push_back(caption->font.points);
      }
      EXPECT_EQ(std::count(sizes.begin(), sizes.end(), sizes[0]), 4)
          << sizes[0] << " " << sizes[1] << " " << sizes[2] << " " << sizes[3];
    }
  }
}

// A run that found no motor reached the load inertia and nothing after it:
// the sheets say n/a for every value it never reached, as the report's own
// note describes, and the report's symbol list prints no 0.000 for a motor
// that was never chosen. What the load inertia took up (no gear head, no
// brake: their inertias 0 and the ratio 1) prints as the report's
// calculation sheet works with it, not as n/a.
TEST_F(PrintedResults, AFailedRunPrintsNaForEveryValueItNeverReached) {
  FailedRun();
  const std::string na = Msg(1227);
  // The panel shows the load inertia it reached and leaves the stages after
  // it empty.
  EXPECT_FALSE(rt::Trim(Record(0).ResultInertia[0]).empty());
  EXPECT_NE(rt::Trim(Record(0).ResultInertia[0]), na);
  EXPECT_EQ(Record(0).ResultPeak[0], "");
  const auto standard = Print<printing::frmprifrm1>();
  const auto inquiry = Print<printing::frmprifrm2>();
  Save(standard.Sheet(), "printed_failed_run_standard_page");
  Save(inquiry.Sheet(), "printed_failed_run_inquiry_sheet");
  for (const auto* grid : {&standard.page->lblMain, &inquiry.page->lblMain}) {
    // The load inertia was reached; its ratio, the torques and the
    // regenerative power were not.
    EXPECT_NE((*grid)[10]->Caption(), na);
    EXPECT_FALSE((*grid)[10]->Caption().empty());
    EXPECT_EQ((*grid)[30]->Caption(), na);
    for (std::size_t r : {1u, 2u, 3u}) {
      EXPECT_EQ((*grid)[10 + r]->Caption(), na) << r;
      EXPECT_EQ((*grid)[30 + r]->Caption(), na) << r;
    }
  }
  EXPECT_NE(Find(PlacedTexts(standard.Sheet()), na), nullptr);

  const auto pages = Report("US");
  Save(pages.at(0), "printed_failed_run_report_symbols");
  // Each result row of the symbol list: its symbol (with its star) and its
  // value; and the line of the calculation sheet that adds up the load
  // inertia with the gear head's and the brake's. The axis has no gear head,
  // so its ratio is an item that does not apply.
  const std::map<std::string, std::string> takenUp = {
      {"*JGH", "0.000"}, {"*JBr", "0.000"}, {"*iG", na}};
  std::map<std::string, std::string> listed;
  std::string loadInertia;
  int rows = 0;
  for (const auto& page : pages) {
    const std::vector<Placed> texts = PlacedTexts(page);
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const std::string symbol = rt::Trim(texts[i].text);
      if (symbol.rfind("JL = ", 0) == 0 && i + 1 < texts.size())
        loadInertia = rt::Trim(texts[i + 1].text);
      if (symbol.empty() || symbol[0] != '*' || texts[i].x > 1000) continue;
      std::string value;
      for (std::size_t j = i + 1; j < texts.size() && texts[j].y == texts[i].y; ++j)
        if (texts[j].x >= 6400 && texts[j].x < 7400) value = rt::Trim(texts[j].text);
      ++rows;
      listed[symbol] = value;
      if (takenUp.count(symbol) == 0) {
        EXPECT_NE(value, "0.000") << symbol;
      }
      if (symbol == "*JM" || symbol == "*TR" || symbol == "*TM" || symbol == "*Tp" ||
          symbol == "*Trms" || symbol == "*PR") {
        EXPECT_EQ(value, na) << symbol;
      }
    }
  }
  EXPECT_GT(rows, 20);
  for (const auto& [symbol, value] : takenUp) EXPECT_EQ(listed[symbol], value) << symbol;
  EXPECT_EQ(loadInertia.rfind("= 0.000 + 0.000 + ", 0), 0u) << loadInertia;
  EXPECT_NE(loadInertia.find("* (1.000)^2"), std::string::npos) << loadInertia;
}

// A run that the inertia ratio stopped reached the ratio, which the panel
// leaves out (it would judge a motor the panel names nowhere): the sheets
// leave it out as well and say n/a only for what the run never reached.
TEST_F(PrintedResults, AFailedRunLeavesOutARatioItReachedAsThePanelDoes) {
  ASSERT_TRUE(Show(0));
  QTNMAIN::gMechKind = 0;
  ASSERT_TRUE(MSIZCAL::RunCalculation(
      MSIZCAL::RunMode::Automatic, nullptr, [] { QTNMAIN::ShowResults("on"); },
      [] {
        MSIZCAL::ClearCalcResults();
        MSIZCAL::gWorkpieceLoaded = 0;
        MSIZCAL::gCalcStage = 2;
        MSIZCAL::gCalcResults[142] = 3.146;  // the load inertia
        MSIZCAL::gCalcResults[148] = 31.5;   // its ratio, over the allowed
        MSIZCAL::gCalcError = 1;
      }));
  User().UpdateResultStatus(1);
  EXPECT_EQ(rt::Trim(Record(0).ResultInertia[0]), "3.146");
  EXPECT_EQ(Record(0).ResultInertia[2], "");
  const std::string na = Msg(1227);
  const auto standard = Print<printing::frmprifrm1>();
  const auto inquiry = Print<printing::frmprifrm2>();
  for (const auto* grid : {&standard.page->lblMain, &inquiry.page->lblMain}) {
    EXPECT_EQ(rt::Trim((*grid)[10]->Caption()), "3.146");
    EXPECT_EQ((*grid)[30]->Caption(), "");
    for (std::size_t r : {1u, 2u, 3u}) {
      EXPECT_EQ((*grid)[10 + r]->Caption(), na) << r;
      EXPECT_EQ((*grid)[30 + r]->Caption(), na) << r;
    }
  }
}

// Fault mended: the result block of a failed run printed "n/a" for every
// value that reads 0, also one the run reached (a small load in the inch
// system reads 0.000). The panel says n/a for what the run never reached;
// the page prints what the panel shows and n/a where it shows nothing.
TEST_F(PrintedResults, AFailedRunPrintsAReachedValueOf0AsThePanelShowsIt) {
  FailedRun();
  Record(0).ResultInertia[0] = "     0.000";
  User().UpdateResultStatus(1);
  const std::string na = Msg(1227);
  const auto standard = Print<printing::frmprifrm1>();
  const auto inquiry = Print<printing::frmprifrm2>();
  for (const auto* grid : {&standard.page->lblMain, &inquiry.page->lblMain}) {
    EXPECT_EQ(rt::Trim((*grid)[10]->Caption()), "0.000");
    EXPECT_EQ((*grid)[30]->Caption(), na);
    EXPECT_EQ((*grid)[11]->Caption(), na);
  }
}

// ---- inch inertias ------------------------------------------------------------

// In the inch system an inertia in lb·ft² is small: the rotor inertia prints
// with significant digits, and the inertia ratio's line on the report can be
// checked by hand.
TEST_F(PrintedResults, InchInertiasCanBeCheckedByHand) {
  Record(0).UnitSystem = 2;
  Calculate(0);
  const auto pages = Report("US", QPageSize::Letter);
  std::vector<Placed> lines;
  for (std::size_t p = 0; p < pages.size(); ++p) {
    const auto texts = PlacedTexts(pages[p]);
    lines.insert(lines.end(), texts.begin(), texts.end());
  }
  bool checked = false;
  for (std::size_t i = 0; i + 3 < lines.size(); ++i) {
    if (lines[i].text.find("Load inertia ratio, without workpiece") == std::string::npos) continue;
    // m = WK2L/WK2M, then the two inertias, then the ratio.
    const std::string filled = rt::Trim(lines[i + 2].text);
    const std::string ratio = rt::Trim(lines[i + 3].text);
    SCOPED_TRACE(filled + " " + ratio);
    ASSERT_EQ(filled.rfind("= ", 0), 0u);
    const std::size_t slash = filled.find('/');
    ASSERT_NE(slash, std::string::npos);
    double load = 0, rotor = 0, shown = 0;
    ASSERT_TRUE(rt::ParseLocaleNumber(rt::Trim(filled.substr(2, slash - 2)), load));
    ASSERT_TRUE(rt::ParseLocaleNumber(rt::Trim(filled.substr(slash + 1)), rotor));
    ASSERT_TRUE(rt::ParseLocaleNumber(rt::Trim(ratio.substr(2, ratio.find('[') - 2)), shown));
    EXPECT_GT(rotor, 0);
    EXPECT_GT(load, 0);
    // The quotient of the printed numbers is the printed ratio, to its last digit.
    EXPECT_NEAR(load / rotor, shown, 0.06);
    checked = true;
    break;
  }
  EXPECT_TRUE(checked);
  // The rotor inertia of the symbol list.
  for (const auto& page : pages) {
    const auto texts = PlacedTexts(page);
    for (std::size_t i = 0; i < texts.size(); ++i) {
      if (rt::Trim(texts[i].text) != "*WK2M") continue;
      for (std::size_t j = i + 1; j < texts.size() && texts[j].y == texts[i].y; ++j) {
        if (texts[j].x >= 6400 && texts[j].x < 7400) {
          EXPECT_NE(rt::Trim(texts[j].text), "0.000");
        }
      }
    }
  }
  Save(pages.back(), "printed_inch_ball_screw_report_last", QPageSize::Letter);
}

// ---- the detailed report's pages ----------------------------------------------

// The report's lines per page: the report's own limit of 63 (70 for "JP"),
// or less where the paper holds fewer. What a paper holds depends on the
// printer font the machine has; A3 holds more than either limit in any.
TEST_F(PrintedResults, TheReportCountsNoMoreLinesAPageThanItsLimit) {
  Calculate(0);
  int limited = 0;
  for (const QPageSize::PageSizeId size : {QPageSize::A4, QPageSize::Letter, QPageSize::A3}) {
    const QSizeF printable = testing_support::PrintableTwips(size);
    for (const std::string language : {"US", "JP"}) {
      SCOPED_TRACE(language + " on " + QPageSize::name(size).toStdString());
      platform::RecordingCanvas canvas(metrics, printable.width(), printable.height());
      printing::DetailReport report(canvas, language);
      canvas.SetFont(printing::PrintFont(true).name, 9);
      const double line = canvas.TextHeight("X");
      // What the paper holds less the lines a continuation page prints
      // besides its count.
      const int fits = static_cast<int>(std::floor((printable.height() - 2) / line)) - 6;
      ASSERT_GT(fits, 20) << "a line of the printer font is " << line << " twips high";
      const int limit = language == "JP" ? 70 : 63;
      if (fits > limit) ++limited;
      EXPECT_EQ(report.LinesPerPage(), std::min(fits, limit));
    }
  }
  // The limit itself is at work on some paper.
  EXPECT_GE(limited, 2);
}

// The second section of the report breaks its pages where an item's caption
// keeps its formula and first filled-in line, and a result keeps the lines it
// is worked out on: no page ends with a caption whose formula is on the next
// page, and none starts with a result line alone or with a working line
// apart from its formula. Every default machine, A4 and Letter, both layouts.
TEST_F(PrintedResults, TheReportKeepsAnItemsCaptionWithItsFormula) {
  int inside = 0, reports = 0;
  for (const int16_t kind : {0, 1, 2, 3, 4, 5, 6, 7, 10}) {
    Calculate(kind);
    for (const QPageSize::PageSizeId size : {QPageSize::A4, QPageSize::Letter}) {
      for (const std::string language : {"US", "JP"}) {
        SCOPED_TRACE(testing::Message() << "kind " << kind << ", " << language
                                        << (size == QPageSize::A4 ? " on A4" : " on Letter"));
        ++reports;
        EXPECT_EQ(
            testing_support::BadSheetBreaks(Report(language, size), metrics, Msg(1371), inside),
            std::vector<std::string>{});
      }
    }
  }
  EXPECT_EQ(reports, 36);
  // The rule is at work: page breaks fall inside items (fewer than once,
  // now that a formula worked out to its result goes to the next page whole).
  EXPECT_GE(inside, 5);
}

// A row's filled-in line and its result are read as one: no page break falls
// between them, nor inside a formula worked out to its result. Kind 10 with
// its travel in degrees, in inches, once opened a page with a row's result
// ("= 1.833 [lbf·ft]    (Row 2)") whose filled-in line ended the page before.
TEST_F(PrintedResults, TheReportKeepsAResultWithItsFilledInLine) {
  Calculate(10);
  MechRecord& r = Record(10);
  r.ParamUnit[8] = 1;
  r.PosSpeedUnit = r.PosGraphUnit = 4;
  r.UnitSystem = 2;
  QTNMAIN::gPosPattern = PosPatternWork{};
  QTNMAIN::LoadPosPattern();
  ASSERT_TRUE(
      MSIZCAL::RunCalculation(MSIZCAL::RunMode::Automatic, nullptr, [this] { Present(10); }));
  ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
  ASSERT_TRUE(User().UpdateResultStatus(1));
  int inside = 0;
  for (const QPageSize::PageSizeId size : {QPageSize::A4, QPageSize::Letter}) {
    for (const std::string language : {"US", "JP"}) {
      SCOPED_TRACE(language + (size == QPageSize::A4 ? " on A4" : " on Letter"));
      const std::vector<platform::RecordedPage> pages = Report(language, size);
      EXPECT_EQ(testing_support::BadSheetBreaks(pages, metrics, Msg(1371), inside),
                std::vector<std::string>{});
      if (size == QPageSize::A4 && language == "US") {
        // A look at both sides of each break inside an item.
        const auto sheet = testing_support::SheetBlocks(pages, metrics, Msg(1371));
        const std::size_t first = pages.size() - sheet.size();
        for (std::size_t p = 1; p < sheet.size(); ++p) {
          if (sheet[p].empty() || sheet[p].front().front().x < 1390) continue;
          for (const std::size_t at : {first + p - 1, first + p})
            Save(pages[at], "printed_kind10_degrees_inch_report_page" + std::to_string(at + 1));
        }
      }
    }
  }
  EXPECT_GT(inside, 0);
}

}  // namespace
