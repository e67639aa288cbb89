// The printed documents as an engineer prints them from the main window over
// the shipped data folder, every document of the print dialog at once: the
// rotary table in SI, a ball screw in inch, a run that found no motor, the
// conveyor's speed pattern and the linear motor's report. Each job's sheets
// go to build/screenshots/road_print_<name>_page_<n>.png.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "app/prj_manager.h"
#include "calc/state/calc_context.h"
#include "data/mech_record.h"
#include "platform/page_recording.h"
#include "print/page_graph.h"
#include "print/qt/frm_print.h"
#include "runtime/text.h"
#include "support/main_window_road_qt.h"
#include "support/paper_preview_qt.h"
#include "support/report_pages_qt.h"
#include "support/screenshots_qt.h"
#include "support/when_modal.h"
#include "ui/main/qt/main_window.h"
#include "ui/qt/form_ctrls.h"

namespace {

using testing_support::PaperPreview;
using testing_support::WhenModalOf;
using uimain::frmMAIN;

// The texts of all sheets of a job, page by page, from the top down.
std::vector<std::vector<std::string>> PageTexts(const PaperPreview& preview) {
  std::vector<std::vector<std::string>> pages;
  for (const auto& page : preview.pages) pages.push_back(testing_support::TopDownTexts(page));
  return pages;
}

bool Has(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The page of a job that carries `heading`; empty when none does.
std::vector<std::string> PageWith(const std::vector<std::vector<std::string>>& pages,
                                  const std::string& heading) {
  for (const auto& texts : pages)
    if (Has(texts, heading)) return texts;
  return {};
}

class PrintedDocuments : public testing_support::MainWindowRoad {
 protected:
  // File > Print with every document ticked; the sheets checked (none
  // blank, nothing in the outer quarter inch, every text whole in its place)
  // and saved.
  void PrintAll(PaperPreview& preview, const std::string& name) {
    bool shown = false;
    WhenModalOf<printing::frmPRINT>([&](printing::frmPRINT* f) {
      shown = true;
      for (QCheckBox* box : f->chkPRISEL)
        if (box->isEnabled() && !box->isChecked()) box->click();
      f->cmdOK->click();
      if (f->isVisible()) {
        ADD_FAILURE() << "the print dialog stayed open";
        f->cmdQUIT->click();
      }
    });
    W().mnuPRIMENU->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(shown);
    testing_support::CheckSheets(preview, "road_print_" + name);
  }
};

// The rotary table in SI: the speed axis of both result graphs in deg/min,
// as its curve is drawn, and the pattern page's notes without a Force column.
TEST_F(PrintedDocuments, TheRotaryTableInSI) {
  Start();
  ChooseKind(4);
  Calculate();
  ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
  PaperPreview preview;
  PrintAll(preview, "rotary_table");
  const auto pages = PageTexts(preview);
  ASSERT_GE(pages.size(), 5u);
  const std::string degrees = "[" + Text(1268) + "]";
  // Inquiry sheet page 2 and the standard page.
  for (const std::size_t p : {1u, 2u}) {
    EXPECT_TRUE(Has(pages[p], degrees)) << "page " << p + 1;
    EXPECT_FALSE(Has(pages[p], Text(1315))) << "page " << p + 1;
  }
  const auto pattern = PageWith(pages, "[" + Msg(214) + "]");
  ASSERT_FALSE(pattern.empty());
  EXPECT_TRUE(Has(pattern, Text(1576)));
  EXPECT_FALSE(Has(pattern, Text(1471)));
}

// A ball screw in inch on Letter: the rotor inertia and the inertia ratio's
// line can be read and checked, and the pages are numbered on.
TEST_F(PrintedDocuments, ABallScrewInInchOnLetter) {
  Start();
  W().mnuSIInch[2]->trigger();
  QApplication::processEvents();
  ASSERT_EQ(Rec().UnitSystem, 2);
  Calculate();
  ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
  PaperPreview preview(QPageSize::Letter);
  PrintAll(preview, "inch_ball_screw");
  const auto pages = PageTexts(preview);
  ASSERT_GE(pages.size(), 6u);
  const std::regex zeroDivisor(R"(/0\.000($|[^0-9]))");
  bool ratioLine = false;
  for (const auto& texts : pages)
    for (const std::string& t : texts) ratioLine = ratioLine || t.rfind("= 0.004459/", 0) == 0;
  EXPECT_TRUE(ratioLine);
  for (std::size_t p = 0; p < pages.size(); ++p) {
    const std::string number =
        p + 1 < 10 ? "Page. " + std::to_string(p + 1) : "Page." + std::to_string(p + 1);
    EXPECT_TRUE(Has(pages[p], number) || Has(pages[p], "Page. " + std::to_string(p + 1)))
        << "page " << p + 1;
    // No quotient over an inertia that printed as 0.000.
    for (const std::string& t : pages[p])
      EXPECT_FALSE(std::regex_search(t, zeroDivisor)) << "page " << p + 1 << ": " << t;
  }
}

// A load far beyond the series: the run finds no motor, and the printed
// documents say n/a for every value it never reached.
TEST_F(PrintedDocuments, ARunThatFoundNoMotor) {
  Start();
  TypeValue(Row("mass"), "90000");
  Calculate();
  ASSERT_NE(MSIZCAL::gCalcError, 0);
  // The dialog asks whether to print although the results are not current.
  ui.Answer(platform::IDOK);
  ui.Answer(platform::IDOK);
  PaperPreview preview;
  PrintAll(preview, "failed_run");
  const auto pages = PageTexts(preview);
  ASSERT_GE(pages.size(), 3u);
  const std::string na = Msg(1227);
  const auto standard = PageWith(pages, "[" + Msg(213) + "]");
  ASSERT_FALSE(standard.empty());
  EXPECT_GE(std::count(standard.begin(), standard.end(), na), 6);
  const auto inquiry = PageWith(pages, "[" + Msg(212) + "]");
  ASSERT_FALSE(inquiry.empty());
  EXPECT_GE(std::count(inquiry.begin(), inquiry.end(), na), 6);
  // The report's symbol list: the motor's and the run's values not reached.
  int reportNa = 0;
  for (const auto& texts : pages)
    for (const std::string& t : texts) reportNa += rt::Trim(t) == na ? 1 : 0;
  EXPECT_GE(reportNa, 30);
}

// The conveyor's speed pattern page: its notes name only its own columns, it
// carries no run-on line and says what the table shows.
TEST_F(PrintedDocuments, TheConveyorsSpeedPattern) {
  Start();
  ChooseKind(5);
  ASSERT_EQ(Rec().PatternKind, 1);
  Calculate();
  ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
  PaperPreview preview;
  PrintAll(preview, "conveyor");
  const auto pattern = PageWith(PageTexts(preview), "[" + Msg(214) + "]");
  ASSERT_FALSE(pattern.empty());
  EXPECT_TRUE(Has(pattern, Text(1478)));
  EXPECT_TRUE(Has(pattern, Msg(1424)));
  EXPECT_FALSE(Has(pattern, Text(1527)));
  EXPECT_FALSE(Has(pattern, Text(1471)));
}

// The linear motor's report says where the energy its amplifier absorbs takes
// the regenerative power below 0, which then counts as 0.
TEST_F(PrintedDocuments, TheLinearMotorsRegenerativePower) {
  Start();
  ChooseKind(11);
  Calculate();
  ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
  ASSERT_EQ(MSIZCAL::gCalcResults[19], 0);
  ASSERT_GT(MSIZCAL::gCalcResults[64], 0);
  PaperPreview preview;
  PrintAll(preview, "linear_motor");
  // Its pages break where its items keep their captions and results.
  int inside = 0;
  EXPECT_EQ(testing_support::BadSheetBreaks(preview.pages, preview.metrics, Msg(1371), inside),
            std::vector<std::string>{});
  bool said = false;
  for (const auto& texts : PageTexts(preview))
    for (const std::string& t : texts) said = said || t.find(Text(1579)) != std::string::npos;
  EXPECT_TRUE(said);
}

}  // namespace
