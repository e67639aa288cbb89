// The detailed report on a recording printer after a sizing of the shipped
// default machine: layout by language, the rows and what they leave out, the
// wrapped notes, the second section's paging, messages or warnings, and an
// incomplete calculation sheet.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "calc/winding/winding_steps.h"
#include "print/detail_report.h"
#include "print/print_env.h"
#include "print/print_form.h"
#include "print/print_state.h"
#include "runtime/text.h"
#include "services/lang_texts.h"
#include "support/fake_owner.h"
#include "support/temp_dir.h"

namespace {

using testing_support::FindText;
using testing_support::PlacedText;
using testing_support::PrintEnv;
using testing_support::RecordingCanvas;
using testing_support::TextsOf;

std::string Msg(int n) {
  return QTNMAIN::GetMsgText(static_cast<int16_t>(n));
}

class DetailReport : public PrintEnv {
 protected:
  void TearDown() override {
    printing::InstallReportWarnings({});
    MSIZCAL::gCalcMessages.fill("");
    PrintEnv::TearDown();
  }
  // The report of the current result on a fresh recording printer.
  std::vector<PlacedText> Report(const std::string& language, int16_t firstPage = 1) {
    out = std::make_unique<RecordingCanvas>();
    int16_t pageNo = firstPage;
    printing::DetailReport(*out, language).DetailPri(pageNo);
    lastPage = pageNo;
    std::vector<PlacedText> all;
    for (const auto& page : out->Pages()) {
      const auto texts = TextsOf(page);
      all.insert(all.end(), texts.begin(), texts.end());
    }
    return all;
  }
  static bool Has(const std::vector<PlacedText>& texts, const std::string& text) {
    return FindText(texts, text) != nullptr;
  }
  std::unique_ptr<RecordingCanvas> out;
  int16_t lastPage = 0;
};

TEST_F(DetailReport, RulesAndSizesFollowTheLanguage) {
  Calculate(0);
  QTNMAIN::gPrintPageNumbers = 1;
  struct Case {
    std::string language;
    std::size_t single, doubled;
    double rule, body;
    double meaningX;
  };
  for (const Case& c : {Case{"JP", 80, 80, 10, 8, 1750}, Case{"US", 164, 95, 8, 7, 1850},
                        Case{"", 164, 95, 8, 7, 1850}}) {
    SCOPED_TRACE(c.language);
    const auto texts = Report(c.language);
    const std::string dump = testing_support::Dump(out->Pages().at(0));
    const auto head = std::find_if(texts.begin(), texts.end(), [](const PlacedText& t) {
      return t.text == "  [" + Msg(215) + "]";
    });
    ASSERT_NE(head, texts.end()) << dump;
    EXPECT_EQ(head->x, 900);
    EXPECT_EQ(head->y, 2);
    EXPECT_EQ(head->font.points, 9);
    const PlacedText* page = FindText(texts, "Page. 1");
    ASSERT_NE(page, nullptr) << dump;
    EXPECT_EQ(page->x, 10660);
    EXPECT_EQ(page->y, head->y);

    // A rule as long as the layout asks, but never past the printable width
    // (164 dashes of 8 points would run 4800 twips past it).
    const std::size_t fits = static_cast<std::size_t>((testing_support::kPageWidth - 900) /
                                                      out->metrics.TextWidth({"", c.rule}, "-"));
    const auto rule = std::find_if(texts.begin(), texts.end(), [&](const PlacedText& t) {
      return t.text == std::string(std::min(c.single, fits), '-');
    });
    ASSERT_NE(rule, texts.end()) << dump;
    EXPECT_EQ(rule->font.points, c.rule);
    // The column headings, then the double rule, then the first input row
    // with no rule between them.
    const auto doubled = std::find_if(texts.begin(), texts.end(), [&](const PlacedText& t) {
      return t.text == std::string(c.doubled, '=');
    });
    ASSERT_NE(doubled, texts.end()) << dump;
    EXPECT_EQ(doubled->font.points, c.rule);
    EXPECT_EQ((doubled - 1)->text, Text(1522));
    const PlacedText& symbol = *(doubled + 1);
    const PlacedText& meaning = *(doubled + 2);
    const PlacedText& value = *(doubled + 3);
    EXPECT_EQ(symbol.x, 900);
    EXPECT_EQ(symbol.text.substr(0, 3), "   ");
    EXPECT_EQ(symbol.font.points, c.body);
    EXPECT_EQ(meaning.x, c.meaningX);
    EXPECT_EQ(meaning.text[0], ':');
    EXPECT_EQ(value.x, 6500);
    EXPECT_GE(value.text.size(), 10u);
    EXPECT_EQ((doubled + 4)->y, symbol.y);  // the unit ends the row
    // Every later row has a single rule above it.
    EXPECT_EQ((doubled + 5)->text, std::string(std::min(c.single, fits), '-'));

    // Every page starts with its number and a heading: the pages the first
    // section runs over its own heading again; the second section starts a
    // page with its number directly above its heading, and ends with the
    // closing line.
    std::size_t numbered = 0;
    bool secondFound = false;
    for (std::size_t p = 0; p < out->Pages().size(); ++p) {
      const auto onPage = TextsOf(out->Pages()[p]);
      for (const PlacedText& t : onPage) numbered += t.text.rfind("Page.", 0) == 0 ? 1 : 0;
      ASSERT_GE(onPage.size(), 3u);
      const std::string number = "Page. " + std::to_string(p + 1);
      EXPECT_TRUE(onPage[0].text == number || onPage[1].text == number) << p << "\n" << dump;
      EXPECT_EQ(onPage[0].y, 2);
      const std::string heading = "  [" + Msg(215) + "]";
      const auto firstThree = [&](const std::string& text) {
        return std::any_of(onPage.begin(), onPage.begin() + 3,
                           [&](const PlacedText& t) { return t.text == text; });
      };
      EXPECT_TRUE(firstThree(heading) || firstThree(Msg(1371)) || firstThree(Msg(1294))) << p;
      if (p > 0 && !secondFound && onPage[1].text == Msg(1371)) {
        secondFound = true;
        EXPECT_EQ(onPage[0].text, number);
      }
    }
    EXPECT_TRUE(secondFound) << dump;
    EXPECT_EQ(numbered, static_cast<std::size_t>(lastPage - 1));
    EXPECT_EQ(texts.back().text, Msg(1302));
  }
}

TEST_F(DetailReport, ResultRowsLeftOutByUnitSystemAndMultiAxisLine) {
  Calculate(0);
  const auto si = Report("US");
  EXPECT_TRUE(Has(si, "   g"));
  EXPECT_TRUE(Has(si, "  *JM"));
  EXPECT_TRUE(Has(si, " **Irms"));
  for (const char* s : {"  *tp", "  *Ec", "  *PA"}) EXPECT_TRUE(Has(si, s)) << s;
  // The single rules (as long as the page allows).
  const auto rules = [](const std::vector<PlacedText>& t) {
    return std::count_if(t.begin(), t.end(), [](const PlacedText& p) {
      return p.text.size() > 20 && p.text.find_first_not_of('-') == std::string::npos;
    });
  };

  Record(0).UnitSystem = 2;
  const auto inch = Report("US");
  EXPECT_FALSE(Has(inch, "   g"));
  EXPECT_EQ(rules(inch), rules(si) - 1);
  Record(0).UnitSystem = 0;

  QTNMAIN::gMultiAxisV6W[0] = -1;
  const auto multi = Report("US");
  for (const char* s : {"  *tp", "  *Ec", "  *PA"}) EXPECT_FALSE(Has(multi, s)) << s;
  EXPECT_EQ(rules(multi), rules(si) - 3);
}

TEST_F(DetailReport, ANoteWithoutBlanksIsCutIntoPiecesThatKeepWideCharactersWhole) {
  Calculate(0);
  struct Case {
    std::string language;
    int16_t most;
    std::string text;
  };
  std::string wide = "a";
  for (int i = 0; i < 120; ++i) wide += "\xE3\x81\x82";  // a wide character, two columns
  for (const Case& c : {Case{"US", 164, std::string(400, 'x')}, Case{"JP", 80, wide},
                        Case{"JP", 80, std::string(79, 'y') + wide}}) {
    out = std::make_unique<RecordingCanvas>();
    out->metrics.charWidth = 60;
    printing::DetailReport report(*out, c.language);
    report.PrintWrappedText(std::string(128, '-'), "   " + c.text, 900, c.most);
    const auto texts = TextsOf(out->Pages().at(0));
    ASSERT_GE(texts.size(), 2u);
    std::string joined;
    for (const PlacedText& t : texts) {
      EXPECT_LE(QTNMAIN::ByteLen(t.text), c.most) << t.text;
      EXPECT_EQ(t.x, 900 + 3 * 60);  // the leading blanks become an indent
      joined += t.text;
    }
    EXPECT_EQ(joined, c.text);  // nothing lost, no character split
  }

  // Words are broken at the width of the reference line.
  out = std::make_unique<RecordingCanvas>();
  out->metrics.charWidth = 60;
  printing::DetailReport report(*out, "US");
  std::string words;
  for (int i = 0; i < 40; ++i) words += "word" + std::to_string(i) + " ";
  report.PrintWrappedText(std::string(40, '-'), words, 900, 164);
  const auto texts = TextsOf(out->Pages().at(0));
  ASSERT_GT(texts.size(), 5u);
  std::string joined;
  for (const PlacedText& t : texts) {
    EXPECT_LE(t.text.size(), 40u);
    joined += t.text + " ";
  }
  EXPECT_EQ(joined, words);
}

TEST_F(DetailReport, AContinuationPageRepeatsTheHeadingAndNumbersWithoutABlankFromTen) {
  Calculate(0);
  QTNMAIN::gPrintPageNumbers = 1;
  for (const std::string language : {"JP", "US"}) {
    for (int16_t start : {9, 10}) {
      out = std::make_unique<RecordingCanvas>();
      printing::DetailReport report(*out, language);
      const int16_t limit = report.LinesPerPage();
      int16_t lines = limit;
      int16_t pageNo = start;
      report.LineChk(lines, pageNo);
      EXPECT_EQ(lines, limit + 1);
      ASSERT_EQ(out->Pages().size(), 1u);
      report.LineChk(lines, pageNo);
      EXPECT_EQ(lines, 4);
      EXPECT_EQ(pageNo, start + 1);
      ASSERT_EQ(out->Pages().size(), 2u);
      const auto texts = TextsOf(out->Pages()[1]);
      ASSERT_EQ(texts.size(), 7u) << testing_support::Dump(out->Pages()[1]);
      EXPECT_EQ(texts[0].text, start == 9 ? "Page. 9" : "Page.10");
      EXPECT_EQ(texts[0].y, 2);
      EXPECT_EQ(texts[2].text, Msg(1294));
      EXPECT_EQ(texts[3].text, Msg(1371));
      EXPECT_EQ(texts[4].text, "(" + User().PriTitle() + ")");
      EXPECT_EQ(texts[5].text, Msg(1294));
    }
  }
  QTNMAIN::gPrintPageNumbers = 0;
  out = std::make_unique<RecordingCanvas>();
  printing::DetailReport report(*out, "US");
  int16_t lines = static_cast<int16_t>(report.LinesPerPage() + 1), pageNo = 3;
  report.LineChk(lines, pageNo);
  EXPECT_EQ(pageNo, 3);
  EXPECT_EQ(TextsOf(out->Pages()[1])[2].text, Msg(1294));
}

// The second section's pages hold what the page they print on holds: LineChk
// starts every page (none is started by the canvas running over its bottom),
// on A4, on the shorter Letter and on a half sheet alike; a page that holds
// fewer lines than the report's limit counts fewer.
TEST_F(DetailReport, LineChkStartsEveryPageBeforeThePageIsFull) {
  Calculate(0);
  QTNMAIN::gPrintPageNumbers = 1;
  std::vector<int16_t> limits;
  for (const double height : {testing_support::kPageHeight, testing_support::kLetterHeight,
                              testing_support::kPageHeight / 2}) {
    SCOPED_TRACE(height);
    out = std::make_unique<RecordingCanvas>(testing_support::kPageWidth, height);
    printing::DetailReport report(*out, "US");
    limits.push_back(report.LinesPerPage());
    int16_t lines = 0, pageNo = 1;
    for (int i = 0; i < 400; ++i) {
      report.LineChk(lines, pageNo);
      out->Print("line " + std::to_string(i));
    }
    ASSERT_GT(out->Pages().size(), 4u);
    EXPECT_EQ(pageNo, static_cast<int16_t>(out->Pages().size()));
    for (std::size_t p = 1; p < out->Pages().size(); ++p) {
      const auto texts = TextsOf(out->Pages()[p]);
      ASSERT_FALSE(texts.empty());
      // A continuation page writes no blank before a number from 10 on.
      EXPECT_EQ(texts[0].text, (p < 10 ? "Page. " : "Page.") + std::to_string(p)) << p;
      for (const PlacedText& t : texts)
        EXPECT_LE(t.y + out->metrics.TextHeight(t.font, t.text), height) << t.text;
    }
  }
  EXPECT_LE(limits[1], limits[0]);
  EXPECT_LT(limits[2], limits[1]);
}

TEST_F(DetailReport, AStoredRunErrorPrintsTheMessagesAndNoWarnings) {
  Calculate(0);
  std::vector<std::string> warned;
  printing::ReportWarnings w;
  w.inertia = [&](const std::string& mode) {
    warned.push_back("inertia " + mode);
    if (MSIZCAL::gJudgeInertia == 1) platform::Printer()->Print("inertia block");
  };
  w.power = [&](const std::string& mode) { warned.push_back("power " + mode); };
  printing::InstallReportWarnings(w);
  MSIZCAL::gJudgeInertia = 1;
  MSIZCAL::gCalcMessages = {"first message", "second message", "", "after the gap"};

  const auto failed = Report("US");
  EXPECT_TRUE(Has(failed, Msg(1367)));
  EXPECT_TRUE(Has(failed, "first message"));
  EXPECT_TRUE(Has(failed, "second message"));
  EXPECT_FALSE(Has(failed, "after the gap"));
  EXPECT_TRUE(warned.empty());
  EXPECT_EQ(failed.back().text, Msg(1302));

  MSIZCAL::gCalcMessages.fill("");
  platform::InstallPrinter(nullptr);
  out = std::make_unique<RecordingCanvas>();
  platform::InstallPrinter(out.get());
  int16_t pageNo = 1;
  printing::DetailReport(*out, "US").DetailPri(pageNo);
  platform::InstallPrinter(nullptr);
  EXPECT_EQ(warned, (std::vector<std::string>{"inertia prt", "power prt"}));
  const auto texts = TextsOf(out->Pages().back());
  EXPECT_TRUE(Has(texts, "inertia block"));
  EXPECT_FALSE(Has(texts, Msg(1367)));
  MSIZCAL::gJudgeInertia = 0;
}

TEST_F(DetailReport, ThePeakWarningIsTheReportsOwnBlock) {
  Calculate(0);
  MSIZCAL::gJudgePeakWarn = 1;
  MSIZCAL::gManualOutText = "1234.000";
  const auto texts = Report("US");
  EXPECT_TRUE(Has(texts, "***** " + Msg(1110) + " *****"));
  EXPECT_TRUE(Has(texts, Msg(1107) + "1234.000" + Msg(1108)));
  MSIZCAL::gJudgePeakWarn = 0;
}

// The program's report carries the result display's judgement warnings: each
// block whose flag is set, in the display's order, on the report's own page
// after the sheet and before the closing line, never on another printer.
TEST_F(DetailReport, AResultWithSeveralJudgementWarningsPrintsEachBlockOnTheReport) {
  Calculate(0);
  printing::InstallReportWarnings(printing::JudgementReportWarnings());
  MSIZCAL::gJudgeInertia = 1;
  MSIZCAL::gJudgeNG = 1;
  MSIZCAL::gJudgeWarn = 1;
  MSIZCAL::gJudgeCurrentNG = 1;
  MSIZCAL::gJudgePower = 1;
  const auto titled = [](const std::string& title) { return "***** " + title + " *****"; };
  const std::vector<std::string> titles = {titled(Msg(929)), titled(Msg(966)), titled(Msg(971)),
                                           titled(app::Text(2241)), titled(app::Text(2239))};
  const std::vector<std::string> lastLines = {Msg(949), Msg(970), Msg(974), app::Text(2245),
                                              app::Text(2074)};

  // Another canvas installed as the printer before the report starts.
  RecordingCanvas elsewhere;
  platform::InstallPrinter(&elsewhere);
  const auto texts = Report("US");
  EXPECT_EQ(platform::Printer(), &elsewhere);
  platform::InstallPrinter(nullptr);
  for (const auto& page : elsewhere.Pages()) EXPECT_TRUE(TextsOf(page).empty());

  const std::string dump = testing_support::Dump(out->Pages().back());
  // Where `text` first stands from `from` on (texts.size() when nowhere).
  const auto at = [&](const std::string& text, std::size_t from = 0) {
    const auto it = std::find_if(texts.begin() + static_cast<std::ptrdiff_t>(from), texts.end(),
                                 [&](const PlacedText& t) { return t.text == text; });
    return static_cast<std::size_t>(it - texts.begin());
  };
  std::size_t previous = at(Msg(1371));  // the heading of the calculation sheet
  ASSERT_LT(previous, texts.size()) << dump;
  for (std::size_t i = 0; i < titles.size(); ++i) {
    SCOPED_TRACE(titles[i]);
    const std::size_t title = at(titles[i], previous);
    ASSERT_LT(title, texts.size()) << dump;
    EXPECT_GT(title, previous);
    EXPECT_EQ(texts[title].x, 900);
    // The block's lines follow its title line by line.
    const std::size_t last = at(lastLines[i], title);
    ASSERT_LT(last, texts.size()) << dump;
    EXPECT_GT(last, title);
    for (std::size_t k = title + 1; k <= last; ++k) {
      EXPECT_EQ(texts[k].x, 900);
      EXPECT_EQ(texts[k].font, texts[title].font);
    }
    previous = last;
  }
  EXPECT_EQ(texts.back().text, Msg(1302));

  // Without a set flag, no block.
  MSIZCAL::gJudgeInertia = MSIZCAL::gJudgeNG = MSIZCAL::gJudgeWarn = 0;
  MSIZCAL::gJudgeCurrentNG = MSIZCAL::gJudgePower = 0;
  const auto clean = Report("US");
  for (const std::string& title : titles) EXPECT_FALSE(Has(clean, title)) << title;
}

// In a print job the blocks land on the job's report pages.
TEST_F(DetailReport, TheJudgementWarningsPrintInsideThePrintJob) {
  Calculate(0);
  MSIZCAL::gJudgeInertia = 1;
  MSIZCAL::gJudgePower = 1;
  printing::PrintForm form(testing_support::AnOwner());
  form.Load();
  form.chkPRISEL = {0, 0, 0, 1};
  form.cmdOK_Click();
  ASSERT_TRUE(form.unloaded);
  ASSERT_EQ(printer.jobs.size(), 1u);
  std::vector<PlacedText> texts;
  for (const auto& page : printer.jobs[0].pages) {
    const auto t = TextsOf(page);
    texts.insert(texts.end(), t.begin(), t.end());
  }
  EXPECT_TRUE(Has(texts, "***** " + Msg(929) + " *****"));
  EXPECT_TRUE(Has(texts, "***** " + app::Text(2239) + " *****"));
  EXPECT_FALSE(Has(texts, "***** " + Msg(966) + " *****"));
  EXPECT_EQ(texts.back().text, Msg(1302));
  EXPECT_EQ(platform::Printer(), nullptr);
  MSIZCAL::gJudgeInertia = 0;
  MSIZCAL::gJudgePower = 0;
}

TEST_F(DetailReport, FormulaTextsStayAsTheCalculationWroteThem) {
  Calculate(0);
  const auto before = MSIZCAL::gCalcFormulas;
  rt::SetDecimalSeparator(',');
  const auto texts = Report("US");
  rt::SetDecimalSeparator('.');
  EXPECT_EQ(MSIZCAL::gCalcFormulas, before);
  // The sheet itself shows the user's separator.
  const bool comma = std::any_of(texts.begin(), texts.end(), [](const PlacedText& t) {
    return t.text.find("= ") != std::string::npos && t.text.find(',') != std::string::npos;
  });
  EXPECT_TRUE(comma);
}

TEST_F(DetailReport, AnIncompleteSheetIsPrintedAsSuchAndTheReportEnds) {
  Calculate(0);
  // The data folder without the sheet layouts of kind 0.
  testing_support::TempDir dir;
  for (const auto& entry : std::filesystem::directory_iterator(KALVE_SYSDATA)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("PRICAL1", 0) == 0 || !entry.is_regular_file()) continue;
    const std::string ext = entry.path().extension().string();
    if (ext == ".BMP" || ext == ".bmp") continue;
    std::filesystem::copy_file(entry.path(), dir.Path() + name);
  }
  const std::string data = QTNMAIN::gDataDir;
  QTNMAIN::gDataDir = dir.Path();
  const auto texts = Report("US");
  QTNMAIN::gDataDir = data;
  ASSERT_FALSE(texts.empty());
  EXPECT_NE(texts.back().text.find("PRICAL1.PDT"), std::string::npos) << texts.back().text;
  EXPECT_FALSE(Has(texts, Msg(1302)) && texts.back().text == Msg(1302));
}

TEST_F(DetailReport, OneJobNumbersTheStandardPageThePatternPageAndTheReport) {
  Calculate(0);
  Record(0).PosPatternDone = 1;
  printing::PrintForm form(testing_support::AnOwner());
  form.Load();
  form.chkPRISEL = {0, 1, 1, 1};
  form.chkPAGE = 1;
  form.cmdOK_Click();
  ASSERT_TRUE(form.unloaded);
  ASSERT_EQ(printer.jobs.size(), 1u);
  const auto& pages = printer.jobs[0].pages;
  ASSERT_GE(pages.size(), 4u);
  EXPECT_NE(FindText(TextsOf(pages[0]), "Page. 1"), nullptr);
  EXPECT_NE(FindText(TextsOf(pages[1]), "Page. 2"), nullptr);
  EXPECT_NE(FindText(TextsOf(pages[1]), "[" + Msg(214) + "]"), nullptr);
  EXPECT_NE(FindText(TextsOf(pages[2]), "Page. 3"), nullptr);
  EXPECT_NE(FindText(TextsOf(pages[2]), "  [" + Msg(215) + "]"), nullptr);
  EXPECT_TRUE(ui.boxes.empty());
}

}  // namespace
