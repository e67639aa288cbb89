// The standard page after a sizing of the shipped default machines: what the
// fill puts on the sheet, and what it leaves out by kind and state.
#include <gtest/gtest.h>

#include <algorithm>

#include "print/print_env.h"
#include "print/print_form.h"
#include "print/print_state.h"
#include "print/standard_page.h"
#include "runtime/fault.h"
#include "runtime/files.h"
#include "runtime/text.h"
#include "support/fake_owner.h"

namespace {

using testing_support::FindText;
using testing_support::PlacedText;
using testing_support::PrintEnv;
using testing_support::RecordingCanvas;
using testing_support::TextsOf;

class StandardPage : public PrintEnv {
 protected:
  // Fills the page as a print job does and draws it on `out`.
  std::unique_ptr<printing::frmprifrm1> Fill(RecordingCanvas& out) {
    auto page = std::make_unique<printing::frmprifrm1>(out, owner);
    page->Load();
    page->Sheet().Draw(out);
    return page;
  }
  // Prints the standard page through the print dialog.
  const platform::RecordedPage& PrintThroughTheDialog() {
    printing::PrintForm form(owner);
    form.Load();
    form.chkPRISEL = {0, 1, 0, 0};
    form.cmdOK_Click();
    EXPECT_TRUE(form.unloaded);
    EXPECT_EQ(printer.jobs.size(), 1u);
    return printer.jobs.at(0).pages.at(0);
  }
  // A text of the page inside the rectangle of the layout (in the frame
  // picture box at 720, 480).
  static bool Inside(const PlacedText& t, double x, double y, double w, double h) {
    return t.x >= 720 + x && t.x <= 720 + x + w && t.y >= 480 + y && t.y <= 480 + y + h;
  }
  const platform::WindowRef owner = testing_support::AnOwner();
};

TEST_F(StandardPage, AfterSizingTheDefaultBallScrewAxisOneSheetHoldsTheWholeSummary) {
  Calculate(0);
  Record(0).ResultPeakColor = "255";  // the peak torque over its limit
  User().UpdateResultStatus(1);
  // On Letter paper the layout fits the printable area and is drawn 1:1.
  printer.pageWidth = testing_support::kLetterWidth;
  printer.pageHeight = testing_support::kLetterHeight;
  const platform::RecordedPage& sheet = PrintThroughTheDialog();
  ASSERT_EQ(printer.jobs[0].pages.size(), 1u);
  const std::vector<PlacedText> texts = TextsOf(sheet);
  const std::string dump = testing_support::Dump(sheet);

  const PlacedText* head = FindText(texts, "[" + QTNMAIN::GetMsgText(213) + "]");
  ASSERT_NE(head, nullptr) << dump;
  EXPECT_EQ(head->x, 750);
  EXPECT_EQ(head->y, 120);
  EXPECT_NE(FindText(texts, "Page. 1"), nullptr);
  EXPECT_NE(FindText(texts, User().PriTitle()), nullptr) << dump;

  // The parameter rows as the main list shows them: name, symbol, value, unit.
  ASSERT_GT(User().MechListCount(), 3);
  for (int16_t r = 0; r < std::min<int16_t>(User().MechListCount(), 16); ++r) {
    const std::string name = rt::Trim(User().MechListStatus(0, r));
    const std::string symbol = name.substr(name.rfind(' ') + 1);
    const PlacedText* value = FindText(texts, User().MechListStatus(1, r));
    ASSERT_NE(value, nullptr) << "row " << r << "\n" << dump;
    EXPECT_TRUE(Inside(*value, 30 + 3000, 2990, 1140, 3855)) << r;
    EXPECT_NE(FindText(texts, rt::Trim(symbol.substr(0, symbol.find(':')))), nullptr) << r;
    if (!User().MechListStatus(2, r).empty()) {
      EXPECT_NE(FindText(texts, User().MechListStatus(2, r)), nullptr) << r;
    }
  }

  // The mechanism picture of kind 0 with its transmission.
  const auto pictures = testing_support::PicturesOf(sheet);
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(rt::LowerAscii(rt::FileNamePart(pictures[0].path)),
            "mchpic1" + std::to_string(Record(0).Transmission + 1) + "p.bmp");
  EXPECT_EQ(pictures[0].x, 720 + 5190);

  // Motor line, amplifier caption and model.
  const std::string motorLine = User().ResultStatus(0) + User().ResultStatus(1);
  EXPECT_NE(FindText(texts, motorLine), nullptr) << dump;
  std::string model, rest;
  Print::SplitAmpResult(User().ResultStatus(3), model, rest);
  const PlacedText* amp = FindText(texts, model);
  const PlacedText* ampCaption = FindText(texts, User().ResultStatus(2));
  ASSERT_NE(amp, nullptr) << dump;
  ASSERT_NE(ampCaption, nullptr) << dump;
  EXPECT_EQ(amp->y, ampCaption->y);
  EXPECT_GT(amp->x, ampCaption->x);

  // The result grid; the peak ratio over its limit is framed.
  const PlacedText* peakRatio = FindText(texts, User().ResultStatus(11));
  ASSERT_NE(peakRatio, nullptr) << dump;
  EXPECT_TRUE(Inside(*peakRatio, 5190 + 3800, 3960 + 1980, 1380, 210));
  const auto boxes = testing_support::BoxesOf(sheet);
  const auto framed = [&](double top) {
    return std::count_if(boxes.begin(), boxes.end(), [&](const platform::rec::Box& b) {
      return b.x1 == 720 + 5190 + 3800 && b.y1 == 480 + 3960 + top;
    });
  };
  EXPECT_EQ(framed(1980), 1);
  EXPECT_EQ(framed(1770), 0);
  EXPECT_EQ(framed(2190), 0);

  // Cautions and the settings block.
  EXPECT_NE(FindText(texts, QTNMAIN::GetMsgText(1421)), nullptr);
  EXPECT_NE(FindText(texts, QTNMAIN::GetMsgText(1331)), nullptr);
  EXPECT_NE(FindText(texts, User().SeriesStatus(1)), nullptr);
  EXPECT_NE(FindText(texts, "series label 8"), nullptr);

  // The graph: its lines inside the graph rectangle, inside its frame.
  EXPECT_EQ(graph.draws, 1);
  EXPECT_EQ(QTNMAIN::gGraphDivCount, 5);
  EXPECT_EQ(QTNMAIN::gPatternTime, 0);
  EXPECT_EQ(graph.patternKind, 0);
  EXPECT_EQ(graph.page, printing::GraphPage::Standard);
  EXPECT_EQ(QTNMAIN::gGraphSpeedUnit, Record(0).PosSpeedUnit);
  int black = 0, red = 0;
  for (const auto& l : testing_support::LinesOf(sheet)) {
    if (l.place.offsetX != 3000) continue;
    EXPECT_EQ(l.place.offsetY, 8610);
    EXPECT_EQ(l.place.clip.width, 5385);
    EXPECT_EQ(l.place.clip.height, 2625);
    EXPECT_GE(std::min(l.x1, l.x2), 0);
    if (l.colour == 0 && l.stroke.width == 15) ++black;
    if (l.colour == rt::RGB(255, 0, 0) && l.stroke.width == 30) ++red;
  }
  EXPECT_EQ(black, 3);
  EXPECT_EQ(red, 2);
  const bool frame = std::any_of(boxes.begin(), boxes.end(), [](const platform::rec::Box& b) {
    return b.x1 == 720 + 2265 && b.y1 == 480 + 8115 && b.x2 == 720 + 2265 + 5430;
  });
  EXPECT_TRUE(frame);
  EXPECT_NE(FindText(texts, "2000"), nullptr);
  EXPECT_NE(FindText(texts, Text(1316)), nullptr);
}

// A4 is narrower than the layout (its page number ends at 11515 twips): the
// page is drawn smaller as a whole, every part of it on the paper and in the
// layout's proportions.
TEST_F(StandardPage, OnA4TheWholePageIsDrawnSmallerToLieOnThePaper) {
  Calculate(0);
  User().UpdateResultStatus(1);
  const platform::RecordedPage& sheet = PrintThroughTheDialog();
  const auto pictures = testing_support::PicturesOf(sheet);
  ASSERT_EQ(pictures.size(), 1u);
  const double scale = pictures[0].x / (720 + 5190);
  EXPECT_NEAR(scale, testing_support::kPageWidth / (10660 + 855), 1e-9);
  EXPECT_NEAR(pictures[0].y, (480 + 270) * scale, 1e-6);
  EXPECT_NEAR(pictures[0].width, 5295 * scale, 1e-6);
  const std::vector<PlacedText> texts = TextsOf(sheet);
  const PlacedText* head = FindText(texts, "[" + QTNMAIN::GetMsgText(213) + "]");
  ASSERT_NE(head, nullptr);
  EXPECT_NEAR(head->x, 750 * scale, 1e-6);
  EXPECT_NEAR(head->font.points, 11 * scale, 1e-6);  // its own size, drawn smaller
  for (const auto& l : testing_support::LinesOf(sheet))
    EXPECT_LE(std::max(l.x1, l.x2) + l.place.offsetX, testing_support::kPageWidth);
  for (const auto& b : testing_support::BoxesOf(sheet))
    EXPECT_LE(std::max(b.x1, b.x2) + b.place.offsetX, testing_support::kPageWidth);
  for (const PlacedText& t : texts)
    EXPECT_LE(t.x + printer.metrics.TextWidth(t.font, t.text), testing_support::kPageWidth)
        << t.text;
}

TEST_F(StandardPage, AMissingPictureLeavesItsBoxEmptyAndTheRestIsPrinted) {
  Calculate(0);
  Record(0).Transmission = 3;  // no picture is drawn for it
  RecordingCanvas out;
  auto page = Fill(out);
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_TRUE(testing_support::PicturesOf(out.Pages()[0]).empty());
  EXPECT_EQ(page->lblResult[3]->Caption().empty(), false);
  EXPECT_FALSE(page->lblMain[11]->Caption().empty());
  EXPECT_EQ(graph.draws, 1);
  EXPECT_TRUE(page->Shape1->visible);
}

TEST_F(StandardPage, WindingMachinesPrintNoGraphAndKeepTheWorkingPattern) {
  Calculate(0);
  QTNMAIN::gMechKind = 8;
  Record(8).PosDist[0] = "123.000";
  QTNMAIN::gPosPattern.gPosDist[0] = 7;
  RecordingCanvas out;
  auto page = Fill(out);
  EXPECT_EQ(graph.draws, 0);
  EXPECT_FALSE(page->Shape1->visible);
  EXPECT_FALSE(page->Line2->visible);
  EXPECT_FALSE(page->Line3->visible);
  EXPECT_EQ(QTNMAIN::gPosPattern.gPosDist[0], 7);
  EXPECT_EQ(page->lblpri[1]->Caption(), "");
  EXPECT_EQ(page->lblpri[12]->Caption(), "");
  EXPECT_EQ(page->lblGRA[2]->Caption(), "");
  EXPECT_TRUE(ui.boxes.empty());
}

// The page has room for 16 parameter rows and shows no more. Every kind, in
// every transmission it offers, keeps within them (the largest already use
// 15), and the page shows each of its rows, the last one included.
TEST_F(StandardPage, EveryKindsParameterRowsFitThePage) {
  Calculate(0);
  int16_t most = 0;
  for (int16_t kind = 0; kind < 12; ++kind) {
    Show(kind);
    QTNMAIN::gMechKind = kind;
    ASSERT_GT(cupGen.ListCount(), 0) << "kind " << kind;
    for (int32_t t = 0; t < cupGen.ListCount(); ++t) {
      SCOPED_TRACE("kind " + std::to_string(kind) + ", transmission " + cupGen.ItemText(t));
      cupGen.index = t;
      TakeOver();
      User().SetMechListView(list);
      const int16_t count = User().MechListCount();
      ASSERT_GT(count, 0);
      EXPECT_LE(count, 16);
      most = std::max(most, count);
      RecordingCanvas out;
      auto page = Fill(out);
      const auto last = static_cast<std::size_t>(std::min<int16_t>(count, 16) - 1);
      const std::string name = rt::Trim(User().MechListStatus(0, static_cast<int16_t>(last)));
      EXPECT_EQ(page->lblName[last]->Caption(), rt::Trim(name.substr(0, name.rfind(' '))));
      EXPECT_EQ(page->lblData[last]->Caption(),
                User().MechListStatus(1, static_cast<int16_t>(last)));
      EXPECT_EQ(page->lblUnit[last]->Caption(),
                User().MechListStatus(2, static_cast<int16_t>(last)));
      if (last + 1 < 16) {
        EXPECT_EQ(page->lblName[last + 1]->Caption(), "");
      }
    }
  }
  EXPECT_EQ(most, 15);
}

TEST_F(StandardPage, TheLinearServoMotorShowsTheForceUnitAndLosesItsGearRows) {
  // The linear motor's own catalog is the main window's to load; its
  // results are written as the result display would.
  Calculate(0);
  ASSERT_TRUE(Show(11));
  QTNMAIN::gMechKind = 11;
  Record(11).PosPatternDone = 1;
  Record(11).SpdPatternDone = 1;
  Present(11);
  ASSERT_TRUE(User().UpdateResultStatus(1));
  RecordingCanvas out;
  auto page = Fill(out);
  std::string value, force;
  QTNMAIN::FormatResultValue(1, "&HF005", value, force, "SEL", 0);
  ASSERT_FALSE(force.empty());
  EXPECT_EQ(page->lblGRA[3]->Caption(), "[" + force + "]");
  EXPECT_EQ(page->lblpri[1]->Caption(), "");
  EXPECT_EQ(page->lblpri[11]->Caption(), "");
  EXPECT_EQ(page->lblpri[7]->Caption(), "");
  EXPECT_EQ(page->lblpri[8]->Caption(), "");
  EXPECT_EQ(page->lblpri[17]->Caption(), User().SeriesStatus(7));
  EXPECT_EQ(graph.draws, 1);
  EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(StandardPage, WithoutAShownResultTheInputsPrintWithoutAGraph) {
  Calculate(0);
  QTNMAIN::gResultShown = 0;
  Record(0).RespLevel = 3;
  Record(0).UserSettleTime = 0.125f;
  Record(0).PosDist[1] = "";
  QTNMAIN::gPosPattern.gRespLevel = 1;
  RecordingCanvas out;
  auto page = Fill(out);
  EXPECT_EQ(graph.draws, 0);
  EXPECT_FALSE(page->Shape1->visible);
  EXPECT_EQ(page->lblGRA[0]->Caption(), "");
  EXPECT_EQ(page->lblCare[2]->Caption(), QTNMAIN::GetMsgText(1423));
  // The working pattern is filled all the same; response level 3 keeps the
  // level and takes the record's own settling time.
  EXPECT_EQ(QTNMAIN::gPosPattern.gSettleTime, 0.125);
  EXPECT_EQ(QTNMAIN::gPosPattern.gRespLevel, 1);
  EXPECT_EQ(QTNMAIN::gPosPattern.gPosDist[1], 0);
  EXPECT_EQ(QTNMAIN::gPosPattern.gPosDist[0], rt::ToNumber(Record(0).PosDist[0]));
}

TEST_F(StandardPage, LegendAndSettingsFollowTheChoices) {
  Calculate(0);
  struct Case {
    const char* name;
    int16_t axis;
    int16_t unitSystem;
    int16_t speedUnit;  // the pattern's, in which the curve is drawn
    bool automatic;
    bool directDrive;
    const char* speedTitle;  // "1312" or "1327"
    std::string unit;
    std::string outputCaption;
  };
  const Case cases[] = {
      {"SI mm/s", 0, 0, 1, true, false, "1312", Text(1314), ""},
      {"inch ft/min", 0, 2, 2, false, false, "1312", "[" + Text(1468) + "]", Text(1335)},
      {"motor speed", 1, 2, 2, false, true, "1327", Text(1326), Text(1530)},
      // The gravitational system keeps metric lengths.
      {"gravitational m/min", 0, 1, 2, true, false, "1312", Text(1324), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTNMAIN::gGraphAxisChoice = c.axis;
    Record(0).UnitSystem = c.unitSystem;
    Record(0).PosSpeedUnit = c.speedUnit;
    Record(0).PosGraphUnit = c.speedUnit;
    QTNMAIN::gOutPowerAuto = c.automatic ? 1 : 0;
    printWindow.directDrive = c.directDrive;
    RecordingCanvas out;
    auto page = Fill(out);
    EXPECT_EQ(page->lblGRA[0]->Caption(), Text(std::stoi(c.speedTitle)));
    EXPECT_EQ(page->lblGRA[1]->Caption(), c.unit);
    EXPECT_EQ(page->lblGRA[1]->Left(), page->lblGRA[0]->Left() + page->lblGRA[0]->Width() + 100);
    // The torque axis names the unit its values are drawn in.
    EXPECT_EQ(page->lblGRA[3]->Caption(), c.unitSystem == 2   ? "[lbf·ft]"
                                          : c.unitSystem == 1 ? "[kgf·cm]"
                                                              : Text(1317));
    EXPECT_EQ(page->lblpri[4]->Caption(), c.outputCaption);
    EXPECT_EQ(QTNMAIN::gGraphSpeedUnit, c.axis == 1 ? 5 : c.speedUnit);
  }
}

// The settings block names the gear head as the option dialog and the main
// window name it, not by its place in the series.
TEST_F(StandardPage, TheGearHeadIsNamedAsTheDialogsNameIt) {
  Calculate(0);
  Record(0).MotorCode = (1 << 8) + 4 + 1;  // "RW-ZG", 3000 r/min
  Record(0).GearCode = 1;                  // its first gear kind, first ratio
  ASSERT_TRUE(Show(0));
  const std::string name = User().SeriesStatus(4);
  ASSERT_EQ(name, "General-purpose gear head");
  RecordingCanvas out;
  auto page = Fill(out);
  EXPECT_EQ(page->lblpri[7]->Caption(), name + Text(1580));
  EXPECT_EQ(page->lblpri[17]->Caption(), User().SeriesStatus(5));
  // Without a gear head the row is the reduction ratio's.
  Record(0).GearCode = 0;
  ASSERT_TRUE(Show(0));
  RecordingCanvas again;
  page = Fill(again);
  EXPECT_EQ(page->lblpri[7]->Caption(), QTNMAIN::GetMsgText(1338));
}

TEST_F(StandardPage, PageNumbersOffLeaveTheLabelEmptyAndTheCounterAlone) {
  Calculate(0);
  QTNMAIN::gPrintPageNumbers = 0;
  QTNMAIN::gPrintPageNo = 3;
  RecordingCanvas out;
  auto page = Fill(out);
  EXPECT_EQ(page->lblPageNo->Caption(), "");
  EXPECT_EQ(QTNMAIN::gPrintPageNo, 3);
  QTNMAIN::gPrintPageNumbers = 1;
  RecordingCanvas again;
  page = Fill(again);
  EXPECT_EQ(page->lblPageNo->Caption(), "Page. 3");
  EXPECT_EQ(QTNMAIN::gPrintPageNo, 4);
}

TEST_F(StandardPage, AFaultInTheFillIsReportedAndThePageKeepsWhatWasFilled) {
  Calculate(0);
  Record(0).PosTime[2] = "fast";
  RecordingCanvas out;
  auto page = Fill(out);
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, QTNMAIN::GetMsgText(452));
  EXPECT_EQ(ui.boxes[0].title, QTNMAIN::GetMsgText(435));
  EXPECT_EQ(ui.boxes[0].owner, owner);
  EXPECT_FALSE(page->lblMain[11]->Caption().empty());
  EXPECT_EQ(graph.draws, 0);
  EXPECT_FALSE(ui.busyCursor);
}

}  // namespace
