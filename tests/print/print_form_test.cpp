// The print dialog's rules and its print job, with pages that say who they
// are, a recording printer and scripted boxes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "calc/state/calc_context.h"
#include "data/setup_env.h"
#include "print/print_form.h"
#include "print/print_pages.h"
#include "print/print_state.h"
#include "print/printer_module.h"
#include "runtime/fault.h"
#include "services/lang_texts.h"
#include "support/fake_owner.h"
#include "support/recording_canvas.h"
#include "support/temp_dir.h"

namespace {

using printing::PageId;

// A page that prints its name and its page number.
class NamedPage final : public printing::PrintPage {
 public:
  NamedPage(platform::PageCanvas& measure, std::string name, bool fail)
      : page_(measure), name_(std::move(name)), fail_(fail) {}
  // Load adds the page-number label first and hands it to TakePageNumber, then a label with the
  // page's name; with the fail flag set it raises a division-by-zero fault only after both labels
  // exist, so the fault leaves Load partway through a filled sheet.
  void Load() override {
    printing::Label& number = page_.AddLabel({10660, 120, 855, 300});
    printing::TakePageNumber(number);
    page_.AddLabel({1000, 1000, 4000, 300}).SetCaption(name_);
    if (fail_) rt::Raise(rt::kDivisionByZero, "page fault");
  }
  const printing::Page& Sheet() const override { return page_; }

 private:
  // The page keeps the measuring canvas it was given, so every label is measured on the canvas the
  // print job passed to the factory.
  printing::Page page_;
  std::string name_;
  bool fail_;
};

// Each test starts from record 0 of kind 0 shown, positioning pattern kind, a finished positioning
// pattern and a reset print state; each page id is then served by a NamedPage factory and the
// detailed report by a hook that prints two sheets.
class PrintDialogRules : public testing_support::SetupEnv {
 protected:
  void SetUp() override {
    SetupEnv::SetUp();
    ASSERT_TRUE(Show(0));
    QTNMAIN::gMechKind = 0;
    Record(0).PatternKind = 0;
    Record(0).PosPatternDone = 1;
    // The print state is reset here and again in TearDown, so a page counter or flag left by one
    // test never reaches the next.
    Print::ResetPrintState();
    const std::pair<PageId, const char*> pages[] = {
        {PageId::InquiryFirst, "inquiry 1"},
        {PageId::InquirySecond, "inquiry 2"},
        {PageId::Standard, "standard"},
        {PageId::PositioningPattern, "positioning pattern"},
        {PageId::SpeedPattern, "speed pattern"}};
    // The name is copied into a std::string captured by value, because each factory is called long
    // after this loop ends.
    for (const auto& [id, name] : pages) {
      const std::string n = name;
      // Each factory checks that it is handed the fixture's window and builds a page that fails
      // when its name equals `failing`; that name is read when the page is created, so a test can
      // set it before pressing OK.
      printing::InstallPage(id, [this, n](platform::PageCanvas& c, platform::WindowRef owner) {
        EXPECT_EQ(owner, self);
        return std::unique_ptr<printing::PrintPage>(
            std::make_unique<NamedPage>(c, n, n == failing));
      });
    }
    // The hook records the number it starts from and post-increments the caller's counter once per
    // sheet: a job whose fourth page is numbered 4 calls it with 5 and leaves the counter at 7.
    printing::InstallDetailedReport([this](platform::PageCanvas& c, int16_t& pageNo) {
      reportStart = pageNo;
      c.Print("report " + printing::PageNumberText(pageNo++));
      c.NewPage();
      c.Print("report " + printing::PageNumberText(pageNo++));
    });
  }
  void TearDown() override {
    printing::ResetPages();
    Print::ResetPrintState();
    SetupEnv::TearDown();
  }

  // The fax editor callback counts how often it is opened and returns faxStores, which stands for
  // whether the editor stored its data.
  printing::PrintForm Loaded() {
    printing::PrintForm form(self, [this](platform::WindowRef owner) {
      EXPECT_EQ(owner, self);
      ++faxOpened;
      return faxStores;
    });
    form.Load();
    return form;
  }
  // Tick unticks all four boxes, ticks the given indices (which must be 0 to 3, since std::array
  // indexing is unchecked) and fires box 0's click, so state that follows the boxes, such as the
  // fax button, is worked out again.
  static void Tick(printing::PrintForm& form, std::initializer_list<int> pages) {
    form.chkPRISEL = {0, 0, 0, 0};
    for (int p : pages) form.chkPRISEL[static_cast<std::size_t>(p)] = 1;
    form.chkPRISEL_Click(0);
  }
  // The names printed, sheet by sheet, and the page numbers on them.
  std::vector<std::string> Sheets(std::size_t job = 0) const {
    // Each recorded page becomes one string of its texts joined with '|', so a numbered sheet
    // reads "Page. 1|standard"; at() turns a job that was never printed into a test failure
    // instead of a bad read.
    std::vector<std::string> out;
    for (const auto& page : printer.jobs.at(job).pages) {
      std::string sheet;
      for (const auto& t : testing_support::TextsOf(page))
        sheet += (sheet.empty() ? "" : "|") + t.text;
      out.push_back(sheet);
    }
    return out;
  }

  const platform::WindowRef self = testing_support::AnOwner();
  int faxOpened = 0;
  bool faxStores = false;
  // An empty name matches no page, so by default no sheet fails.
  std::string failing;
  int16_t reportStart = 0;
  testing_support::FakePrintService printer;
  testing_support::TempDir dir;
};

// A fresh dialog ticks only box 0 with page numbers on, and the fax button follows box 0; Activate
// returns true the first time and false after that.
TEST_F(PrintDialogRules, AFreshDialogOffersTheInquirySheetAndPageNumbers) {
  printing::PrintForm form = Loaded();
  EXPECT_EQ(form.chkPRISEL, (std::array<int, 4>{1, 0, 0, 0}));
  EXPECT_EQ(form.chkPAGE, 1);
  EXPECT_TRUE(form.cmdFAXEnabled);
  EXPECT_EQ(form.resultUpdate, 0);
  EXPECT_TRUE(form.chkPRISELVisible[2]);
  form.chkPRISEL[0] = 0;
  form.chkPRISEL_Click(0);
  EXPECT_FALSE(form.cmdFAXEnabled);
  form.chkPRISEL[0] = 1;
  form.chkPRISEL_Click(0);
  EXPECT_TRUE(form.cmdFAXEnabled);
  EXPECT_TRUE(form.Activate());
  EXPECT_FALSE(form.Activate());
}

// With every factory removed, each box is available; installing an empty factory disables its box
// and unticks it, and the result shows InquiryFirst behind box 0 and Standard behind box 1.
TEST_F(PrintDialogRules, APageNobodyCanPrintCannotBeChosen) {
  // Every page of the dialog is built into the program.
  printing::ResetPages();
  printing::PrintForm built(self);
  built.Load();
  EXPECT_EQ(built.chkPRISELEnabled, (std::array<bool, 4>{true, true, true, true}));
  EXPECT_EQ(built.chkPRISEL, (std::array<int, 4>{1, 0, 0, 0}));
  // Without an editor to open, the inquiry sheet's button stays off.
  EXPECT_FALSE(built.cmdFAXEnabled);

  printing::InstallPage(PageId::InquiryFirst, {});
  printing::InstallPage(PageId::Standard, {});
  printing::PrintForm form(self);
  form.Load();
  EXPECT_EQ(form.chkPRISELEnabled, (std::array<bool, 4>{false, false, true, true}));
  EXPECT_EQ(form.chkPRISEL, (std::array<int, 4>{0, 0, 0, 0}));
  EXPECT_FALSE(form.cmdFAXEnabled);
}

// The first editor visit stores nothing and leaves resultUpdate at 0; after a visit that stores,
// even Quit reports -1 and prints nothing.
TEST_F(PrintDialogRules, TheEditorsStoredDataIsReportedEvenWhenTheDialogIsClosed) {
  printing::PrintForm form = Loaded();
  form.cmdFAX_Click();
  EXPECT_EQ(form.resultUpdate, 0);
  faxStores = true;
  form.cmdFAX_Click();
  EXPECT_EQ(faxOpened, 2);
  form.cmdQUIT_Click();
  EXPECT_TRUE(form.unloaded);
  EXPECT_EQ(form.resultUpdate, -1);
  EXPECT_TRUE(printer.choices.empty());
}

// Value 2 means greyed and counts as unticked: with nothing counted, message 1027 goes to the
// status line with one beep, and no box is shown.
TEST_F(PrintDialogRules, NothingTickedIsError127AndABeep) {
  printing::PrintForm form = Loaded();
  Tick(form, {});
  form.chkPRISEL[1] = 2;  // greyed counts as not chosen
  form.cmdOK_Click();
  EXPECT_EQ(window.status, QTNMAIN::GetMsgText(1027));
  EXPECT_FALSE(QTNMAIN::GetMsgText(1027).empty());
  EXPECT_EQ(ui.beeps, 1);
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_FALSE(form.unloaded);
  EXPECT_TRUE(printer.choices.empty());
}

// Without a shown result, OK asks question 501; Cancel keeps the dialog and leaves the results
// untouched, while OK clears them, loads the inputs and prints.
TEST_F(PrintDialogRules, WithoutAShownResultTheQuestionDecidesAndOkRefreshesTheInputs) {
  printing::PrintForm form = Loaded();
  Tick(form, {1});
  QTNMAIN::gResultShown = 0;
  MSIZCAL::gCalcDone = 0;
  MSIZCAL::gCalcResults[59] = 0;
  MSIZCAL::gCalcInputs[15] = 0;
  ui.Answer(platform::IDCANCEL);
  form.cmdOK_Click();
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_TRUE(ui.boxes[0].plain);
  EXPECT_EQ(ui.boxes[0].text, QTNMAIN::GetMsgText(501));
  EXPECT_EQ(ui.boxes[0].title, QTNMAIN::GetMsgText(475));
  EXPECT_EQ(ui.boxes[0].style, platform::MB_OKCANCEL | platform::MB_ICONQUESTION);
  EXPECT_FALSE(form.unloaded);
  EXPECT_TRUE(printer.choices.empty());
  EXPECT_EQ(MSIZCAL::gCalcResults[59], 0);

  ui.Answer(platform::IDOK);
  form.cmdOK_Click();
  EXPECT_EQ(ui.boxes.size(), 2u);
  // The results were cleared (element 59 holds g again), the inputs loaded
  // and the cycle time summed.
  EXPECT_EQ(MSIZCAL::gCalcResults[59], 9.8);
  EXPECT_GT(MSIZCAL::gCalcInputs[15], 0);
  EXPECT_TRUE(form.unloaded);
  EXPECT_EQ(Sheets(), (std::vector<std::string>{"Page. 1|standard"}));
}

// Two ticked pages that would each need the question still ask only once; boxes 0 and 2 give the
// first inquiry sheet and the pattern sheet.
TEST_F(PrintDialogRules, OnlyOneQuestionForPagesZeroAndTwoAndNoSecondInquiryPage) {
  printing::PrintForm form = Loaded();
  Tick(form, {0, 2});
  QTNMAIN::gResultShown = 0;
  Record(0).PosPatternDone = 0;
  ui.Answer(platform::IDOK);
  form.cmdOK_Click();
  EXPECT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(Sheets(),
            (std::vector<std::string>{"Page. 1|inquiry 1", "Page. 2|positioning pattern"}));
}

// The order of ticking does not matter: sheets come out inquiry, standard, pattern, report, and
// the report's numbering continues from the pages before it.
TEST_F(PrintDialogRules, TheFullJobPrintsInItsFixedOrderWithPageNumbers) {
  printing::PrintForm form = Loaded();
  Tick(form, {3, 2, 1, 0});
  QTNMAIN::gResultShown = 1;
  form.cmdOK_Click();
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_TRUE(form.unloaded);
  EXPECT_EQ(printer.choices.at(0).owner, self);
  EXPECT_EQ(Sheets(), (std::vector<std::string>{"Page. 1|inquiry 1", "Page. 2|inquiry 2",
                                                "Page. 3|standard", "Page. 4|positioning pattern",
                                                "report Page. 5", "report Page. 6"}));
  EXPECT_EQ(reportStart, 5);
  EXPECT_EQ(QTNMAIN::gPrintPageNo, 7);
  EXPECT_FALSE(ui.busyCursor);
  // The document is named after what it holds.
  EXPECT_EQ(printer.jobs.at(0).title,
            Text(1012) + ", " + Text(1013) + ", " + Text(1014) + ", " + Text(1015));
}

// PatternKind 1 selects the speed pattern page; an unfinished speed pattern asks, and Cancel
// prints nothing. Once the pattern is finished, OK asks nothing more.
TEST_F(PrintDialogRules, ASpeedPatternPrintsItsOwnPageAndAnIncompletePatternAsks) {
  printing::PrintForm form = Loaded();
  Tick(form, {2});
  QTNMAIN::gResultShown = 1;
  Record(0).PatternKind = 1;
  Record(0).SpdPatternDone = 0;
  ui.Answer(platform::IDCANCEL);
  form.cmdOK_Click();
  EXPECT_EQ(ui.boxes.size(), 1u);
  EXPECT_TRUE(printer.jobs.empty());
  Record(0).SpdPatternDone = 1;
  form.cmdOK_Click();
  EXPECT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(Sheets(), (std::vector<std::string>{"Page. 1|speed pattern"}));
  EXPECT_EQ(printer.jobs.at(0).title, Text(1014));
}

// Record 8 is copied from record 0 with its kind changed, and kind 8 hides box 2 from the dialog.
TEST_F(PrintDialogRules, WindingMachinesHaveNoPatternPageAndNoSecondInquiryPage) {
  QTNMAIN::gMechKind = 8;
  Record(8) = Record(0);
  Record(8).MechKind = 8;
  printing::PrintForm form = Loaded();
  EXPECT_FALSE(form.chkPRISELVisible[2]);
  Tick(form, {0, 1});
  QTNMAIN::gResultShown = 1;
  form.cmdOK_Click();
  EXPECT_EQ(Sheets(), (std::vector<std::string>{"Page. 1|inquiry 1", "Page. 2|standard"}));
  EXPECT_EQ(printer.jobs.at(0).title, Text(1012) + ", " + Text(1013));
}

// A cancelled printer choice keeps the dialog open and keeps its ticks as they were.
TEST_F(PrintDialogRules, ACancelledPrinterChoicePrintsNothingAndKeepsTheDialog) {
  printing::PrintForm form = Loaded();
  Tick(form, {1});
  QTNMAIN::gResultShown = 1;
  printer.answers.push_back(platform::PrinterChoice::Cancelled);
  form.cmdOK_Click();
  EXPECT_FALSE(form.unloaded);
  EXPECT_TRUE(printer.jobs.empty());
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_EQ(form.chkPRISEL, (std::array<int, 4>{0, 1, 0, 0}));
}

// With page numbers off, the global flag is cleared, the counter is never advanced and the sheets
// carry only their names.
TEST_F(PrintDialogRules, PageNumbersOffLeaveTheCounterAtOne) {
  printing::PrintForm form = Loaded();
  Tick(form, {0, 1});
  form.chkPAGE = 0;
  QTNMAIN::gResultShown = 1;
  form.cmdOK_Click();
  EXPECT_EQ(QTNMAIN::gPrintPageNumbers, 0);
  EXPECT_EQ(QTNMAIN::gPrintPageNo, 1);
  EXPECT_EQ(Sheets(), (std::vector<std::string>{"inquiry 1", "inquiry 2", "standard"}));
}

// A sheet that faults discards the whole job, shows box 506 titled 435 over the dialog and
// restores the cursor; the retry prints every sheet again, numbered from 1.
TEST_F(PrintDialogRules, AJobThatFailsPrintsNothingAndTheNextPrintsWhole) {
  printing::PrintForm form = Loaded();
  Tick(form, {0, 1, 3});
  QTNMAIN::gResultShown = 1;
  // The second sheet fails while it is drawn (its fill traps nothing).
  failing = "inquiry 2";
  form.cmdOK_Click();
  EXPECT_FALSE(form.unloaded);
  EXPECT_TRUE(printer.jobs.empty());
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, QTNMAIN::GetMsgText(506));
  EXPECT_EQ(ui.boxes[0].title, QTNMAIN::GetMsgText(435));
  EXPECT_EQ(ui.boxes[0].owner, self);
  EXPECT_FALSE(ui.busyCursor);
  failing.clear();
  form.cmdOK_Click();
  EXPECT_TRUE(form.unloaded);
  EXPECT_EQ(Sheets(),
            (std::vector<std::string>{"Page. 1|inquiry 1", "Page. 2|inquiry 2", "Page. 3|standard",
                                      "report Page. 4", "report Page. 5"}));
}

// When the printer refuses the output, the dialog stays open and box 506 reports it.
TEST_F(PrintDialogRules, APrinterThatRefusesTheJobIsReported) {
  printing::PrintForm form = Loaded();
  Tick(form, {1});
  QTNMAIN::gResultShown = 1;
  printer.failOutput = true;
  form.cmdOK_Click();
  EXPECT_FALSE(form.unloaded);
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, QTNMAIN::GetMsgText(506));
}

// A PDF file that could not be written whole is named, not the printer; the
// box says that the file there before was kept.
TEST_F(PrintDialogRules, APdfFileThatCouldNotBeWrittenIsNamedInTheBox) {
  printing::PrintForm form = Loaded();
  Tick(form, {1});
  QTNMAIN::gResultShown = 1;
  const std::string pdf = dir.Write("axis 3.pdf", "%PDF-1.4 kept\n%%EOF\n");
  printer.failOutput = true;
  printer.failFile = pdf;
  form.cmdOK_Click();
  EXPECT_FALSE(form.unloaded);
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_NE(ui.boxes[0].text, QTNMAIN::GetMsgText(506));
  // The box joins the not-written text, the file's path and the kept text with CRLF; masking the
  // style with 0xF0 compares only the icon bits.
  EXPECT_EQ(ui.boxes[0].text, app::Text(app::kPdfNotWrittenText) + "\r\n" + pdf + "\r\n" +
                                  app::Text(app::kPdfKeptText));
  EXPECT_EQ(ui.boxes[0].style & 0xF0, platform::MB_ICONEXCLAMATION);
  EXPECT_EQ(ui.boxes[0].owner, self);
  EXPECT_FALSE(app::Text(app::kPdfNotWrittenText).empty());
  EXPECT_FALSE(app::Text(app::kPdfKeptText).empty());
  // The next job's failure is the printer's again.
  printer.failOutput = true;
  printer.failFile.clear();
  form.cmdOK_Click();
  ASSERT_EQ(ui.boxes.size(), 2u);
  EXPECT_EQ(ui.boxes[1].text, QTNMAIN::GetMsgText(506));
}

// A parameter text that is not a number makes the preparation after the question fault, so the
// second box carries message 507 titled 435, and no printer is ever chosen.
TEST_F(PrintDialogRules, AFaultBeforeTheJobIsMessage507) {
  printing::PrintForm form = Loaded();
  Tick(form, {1});
  QTNMAIN::gResultShown = 0;
  Record(0).ParamText[0] = "not a number";
  ui.Answer(platform::IDOK);
  form.cmdOK_Click();
  ASSERT_EQ(ui.boxes.size(), 2u);
  EXPECT_EQ(ui.boxes[1].text, QTNMAIN::GetMsgText(507));
  EXPECT_EQ(ui.boxes[1].title, QTNMAIN::GetMsgText(435));
  EXPECT_FALSE(form.unloaded);
  EXPECT_TRUE(printer.choices.empty());
}

}  // namespace
