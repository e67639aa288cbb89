// The inquiry sheet's two pages after a sizing of the shipped default
// machine: the cover with the sheet's texts and the summary, the graph page,
// their page numbers, and what they leave out by kind.
#include <gtest/gtest.h>

#include <filesystem>

#include "print/inquiry_pages.h"
#include "print/print_env.h"
#include "print/print_form.h"
#include "print/print_state.h"
#include "results/graph_state.h"
#include "runtime/item_stream.h"
#include "runtime/text.h"
#include "services/lang_texts.h"
#include "support/fake_owner.h"
#include "support/temp_dir.h"

namespace {

using testing_support::FindText;
using testing_support::PrintEnv;
using testing_support::RecordingCanvas;
using testing_support::TextsOf;

// Casts the number to int16_t before the lookup, so only message numbers in that range can be
// passed.
std::string Msg(int n) {
  return QTNMAIN::GetMsgText(static_cast<int16_t>(n));
}

class InquiryPages : public PrintEnv {
 protected:
  void SetUp() override {
    PrintEnv::SetUp();
    // The shipped default machine of kind 0 is sized before the record is edited, and the summary
    // captions checked below are compared with the status texts that follow from that sizing.
    Calculate(0);
    MechRecord& r = Record(0);
    r.FaxNo1 = "+1 555 0100";
    r.Company1 = "Acme, Inc.";
    // The blanks are there on purpose: the cover shows the name as "Ms. Lee " followed by message
    // 238, so the leading blanks are dropped.
    r.Name1 = "  Ms. Lee ";
    r.Name2 = "J. Doe";
    r.FaxTitle = "Axis 3";
    r.FaxComment = {"first", "second", "third", "fourth", "fifth"};
    r.ContNo = "DOC-7";
  }
  // Builds page P, loads its captions from the record and draws its sheet on the same canvas, so a
  // test can check both the labels and the drawn texts; the page is returned so its labels outlive
  // the call.
  template <typename P>
  std::unique_ptr<P> Fill(RecordingCanvas& out) {
    auto page = std::make_unique<P>(out, owner);
    page->Load();
    page->Sheet().Draw(out);
    return page;
  }
  // One job of the print dialog with the pages of `chosen`.
  const std::vector<platform::RecordedPage>& Print(std::array<int, 4> chosen, int pageNumbers = 1) {
    // Each call uses a fresh form. Chosen sets the four page boxes and pageNumbers sets the
    // page-number box. OK must close the form and start exactly one job, so a test calls this
    // once, and the pages come back by reference into the printer fake.
    printing::PrintForm form(owner);
    form.Load();
    form.chkPRISEL = chosen;
    form.chkPAGE = pageNumbers;
    form.cmdOK_Click();
    EXPECT_TRUE(form.unloaded);
    EXPECT_EQ(printer.jobs.size(), 1u);
    return printer.jobs.at(0).pages;
  }
  const platform::WindowRef owner = testing_support::AnOwner();
};

TEST_F(InquiryPages, TheCoverCarriesTheSheetAndTheSummary) {
  QTNMAIN::gPrintPageNumbers = 1;
  QTNMAIN::gPrintPageNo = 1;
  RecordingCanvas out;
  auto page = Fill<printing::frmprifrm2>(out);
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_EQ(page->lblPageNo->Caption(), "Page. 1");
  EXPECT_EQ(page->LblHead->Caption(), "[" + Msg(212) + "]");
  EXPECT_EQ(page->lblTitle->Caption(), User().PriTitle());
  EXPECT_FALSE(page->lblDate->Caption().empty());
  EXPECT_EQ(page->lblFax[0]->Caption(), Msg(222));
  EXPECT_EQ(page->lblFax[13]->Caption(), Msg(235));
  EXPECT_EQ(page->lblFaxNo1->Caption(), "+1 555 0100");
  EXPECT_EQ(page->lblCompany1->Caption(), "Acme, Inc.");
  EXPECT_EQ(page->lblName1->Caption(), "Ms. Lee " + Msg(238));
  EXPECT_EQ(page->lblName2->Caption(), "J. Doe");
  EXPECT_EQ(page->lblFaxName->Caption(), "Axis 3");
  EXPECT_EQ(page->lblComent[3]->Caption(), "fourth");
  EXPECT_EQ(page->lblCtrlno->Caption(), app::Text(1026));
  EXPECT_EQ(page->lblContNo->Caption(), "DOC-7");
  // The second number's caption lies under the caution box.
  EXPECT_FALSE(page->lblFax[4]->visible);
  // The summary as the standard page has it.
  EXPECT_EQ(page->lblpri[10]->Caption(), User().MachSetStatus(1));
  EXPECT_EQ(page->lblName[0]->Caption().empty(), false);
  EXPECT_EQ(page->lblData[0]->Caption(), User().MechListStatus(1, 0));
  EXPECT_EQ(page->lblMain[11]->Caption(), User().ResultStatus(9));
  EXPECT_EQ(page->lblCare[2]->Caption(), Msg(1423));
  // The mechanism picture from the shipped data folder reaches the drawn cover.
  EXPECT_FALSE(testing_support::PicturesOf(out.Pages()[0]).empty());
  const auto texts = TextsOf(out.Pages()[0]);
  EXPECT_NE(FindText(texts, "DOC-7"), nullptr);
  // Only four comment lines are on the cover, so the fifth is never drawn.
  EXPECT_EQ(FindText(texts, "fifth"), nullptr);

  // A blank recipient name prints nothing, not even the word after it.
  Record(0).Name1 = "   ";
  RecordingCanvas blank;
  EXPECT_EQ(Fill<printing::frmprifrm2>(blank)->lblName1->Caption(), "");
}

TEST_F(InquiryPages, TheGraphPageCarriesTheResultGraphAndTheDocumentNumber) {
  // The graph page takes number 2 and moves the shared counter on to 3; with a pattern time of 1.5
  // the load gives 5 divisions.
  QTNMAIN::gPrintPageNumbers = 1;
  QTNMAIN::gPrintPageNo = 2;
  QTNMAIN::gPatternTime = 1.5;
  RecordingCanvas out;
  auto page = Fill<printing::frmprifrm3>(out);
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_EQ(page->lblPageNo->Caption(), "Page. 2");
  EXPECT_EQ(QTNMAIN::gPrintPageNo, 3);
  EXPECT_EQ(QTNMAIN::gGraphDivCount, 5);
  EXPECT_EQ(page->lbltitle->Caption(), User().PriTitle());
  EXPECT_EQ(page->lblname->Caption(), Msg(226));
  EXPECT_EQ(page->lblContNo->Caption(), "DOC-7");
  EXPECT_EQ(page->lblGRA[0]->Caption(), app::Text(1312));
  EXPECT_EQ(page->lblGRA[2]->Caption(), app::Text(1316));
  EXPECT_EQ(page->lblGRA[3]->Caption(), app::Text(1317));
  // The graph fake counts draws: one, for the second inquiry page, with pattern kind 0.
  EXPECT_EQ(graph.draws, 1);
  EXPECT_EQ(graph.page, printing::GraphPage::InquirySecond);
  EXPECT_EQ(graph.patternKind, 0);
  EXPECT_EQ(page->Line5->colour, rt::RGB(255, 0, 0));
  EXPECT_FALSE(testing_support::LinesOf(out.Pages()[0]).empty());

  // No pattern, no graph.
  Record(0).PatternKind = 2;
  // With pattern kind 2 the load draws no graph, so the count stays at the earlier one.
  RecordingCanvas none;
  Fill<printing::frmprifrm3>(none);
  EXPECT_EQ(graph.draws, 1);
}

TEST_F(InquiryPages, TheJobNumbersTheInquiryPagesFirst) {
  // A finished positioning pattern adds its page, so with all four boxes checked there are at
  // least five pages, numbered 1 to 5 in print order.
  Record(0).PosPatternDone = 1;
  const auto& pages = Print({1, 1, 1, 1});
  ASSERT_GE(pages.size(), 5u);
  // The expected heading for each page index. The cover comes first, then the graph page at index
  // 1, which is checked below by message 226 and the document number, then the other three pages;
  // the last heading has two leading blanks.
  const std::vector<std::pair<std::size_t, std::string>> heads = {{0, "[" + Msg(212) + "]"},
                                                                  {2, "[" + Msg(213) + "]"},
                                                                  {3, "[" + Msg(214) + "]"},
                                                                  {4, "  [" + Msg(215) + "]"}};
  for (std::size_t i = 0; i < 5; ++i)
    EXPECT_NE(FindText(TextsOf(pages[i]), "Page. " + std::to_string(i + 1)), nullptr) << i;
  for (const auto& [i, head] : heads) EXPECT_NE(FindText(TextsOf(pages[i]), head), nullptr) << i;
  EXPECT_NE(FindText(TextsOf(pages[1]), Msg(226)), nullptr);
  EXPECT_NE(FindText(TextsOf(pages[1]), "DOC-7"), nullptr);
  EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(InquiryPages, WithoutPageNumbersTheLabelsStayEmpty) {
  // With only the first box checked and numbering off, the two inquiry pages print, no text starts
  // with "Page.", and the counter stays at 1.
  const auto& pages = Print({1, 0, 0, 0}, 0);
  ASSERT_EQ(pages.size(), 2u);
  for (const auto& page : pages)
    for (const auto& t : TextsOf(page)) EXPECT_EQ(t.text.rfind("Page.", 0), std::string::npos);
  EXPECT_EQ(QTNMAIN::gPrintPageNo, 1);
}

TEST_F(InquiryPages, WindingMachinesPrintTheCoverOnly) {
  // Kind 8 prints the cover alone and draws no graph, and some summary rows on its cover stay
  // blank.
  QTNMAIN::gMechKind = 8;
  const auto& pages = Print({1, 0, 0, 0});
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(graph.draws, 0);
  RecordingCanvas out;
  auto page = Fill<printing::frmprifrm2>(out);
  EXPECT_EQ(page->lblpri[1]->Caption(), "");
  EXPECT_EQ(page->lblpri[2]->Caption(), "");
  EXPECT_EQ(page->lblpri[12]->Caption(), "");
}

TEST_F(InquiryPages, TheLinearServoMotorShowsTheForceUnit) {
  ASSERT_TRUE(Show(11));
  QTNMAIN::gMechKind = 11;
  Present(11);
  ASSERT_TRUE(User().UpdateResultStatus(1));
  RecordingCanvas out;
  auto page = Fill<printing::frmprifrm3>(out);
  std::string value, force;
  // The force unit comes from the formatting call, so the test does not fix its text and only
  // needs it to be non-empty.
  QTNMAIN::FormatResultValue(1, "&HF005", value, force, "SEL", 0);
  ASSERT_FALSE(force.empty());
  EXPECT_EQ(page->lblGRA[3]->Caption(), "[" + force + "]");
  RecordingCanvas cover;
  auto first = Fill<printing::frmprifrm2>(cover);
  EXPECT_EQ(first->lblpri[7]->Caption(), "");
  EXPECT_EQ(first->lblpri[17]->Caption(), User().SeriesStatus(7));
  EXPECT_TRUE(ui.boxes.empty());
}

// Captions 226 to 235 have their commas turned into points; the two headings
// keep theirs. A data folder without the mechanism pictures leaves the
// picture box empty and the page goes on.
TEST_F(InquiryPages, CaptionCommasAndAMissingPicture) {
  testing_support::TempDir dir;
  // Copies only the .CHR files of the shipped data folder, so the new folder has the captions but
  // none of the pictures.
  for (const auto& entry : std::filesystem::directory_iterator(KALVE_SYSDATA)) {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() != ".CHR") continue;
    std::filesystem::copy_file(entry.path(), dir.Path() + name);
  }
  {
    std::string content;
    ASSERT_EQ(rt::ReadWholeFile(dir.Path() + "SUBFRM.CHR", content), 0);
    // Entry n sets lblFax[n - 22]. Entries 22 and 23 are the two headings, which keep their
    // commas; 27 is lblFax[5] and 35 is lblFax[13], and both get a point instead.
    content = rt::ReplaceAll(content, "22,\"To\"", "22,\"To, please\"");
    content = rt::ReplaceAll(content, "23,\"From\"", "23,\"From, with thanks\"");
    content = rt::ReplaceAll(content, "27,\"FAX No.\"", "27,\"FAX, No\"");
    content = rt::ReplaceAll(content, "35,\"Name\"", "35,\"Name, given\"");
    dir.Write("SUBFRM.CHR", content);
  }
  const std::string shipped = QTNMAIN::gDataDir;
  // The data folder is global, so it is put back right after the fill, before any expectation, and
  // later tests read the shipped files again.
  QTNMAIN::gDataDir = dir.Path();
  RecordingCanvas out;
  auto page = Fill<printing::frmprifrm2>(out);
  QTNMAIN::gDataDir = shipped;
  EXPECT_EQ(page->lblFax[0]->Caption(), "To, please");
  EXPECT_EQ(page->lblFax[1]->Caption(), "From, with thanks");
  EXPECT_EQ(page->lblFax[5]->Caption(), "FAX. No");
  EXPECT_EQ(page->lblFax[13]->Caption(), "Name. given");
  EXPECT_TRUE(ui.boxes.empty());
  // No picture is drawn, yet the summary captions are still filled, so the missing file does not
  // stop the load.
  EXPECT_TRUE(testing_support::PicturesOf(out.Pages()[0]).empty());
  EXPECT_FALSE(page->lblpri[10]->Caption().empty());
  EXPECT_FALSE(page->lblMain[11]->Caption().empty());
}

}  // namespace
