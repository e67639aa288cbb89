// The recorded page: where texts go when they pass the bottom, areas,
// orientation per page, and the replay of a display list into a rectangle.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/display_list.h"
#include "platform/print_service.h"
#include "support/recording_canvas.h"

namespace {

using testing_support::RecordingCanvas;
using testing_support::TextsOf;

// The page is 1000 high with lines of 300, so the first three texts go at y 0, 300 and 600. "four"
// at 900 would end at 1200, so it moves to the top of a second page. Passing false keeps the line
// open, so "five" follows on the same line; it then ends the line, leaving CurrentY at 300.
TEST(RecordedPage, PrintPastTheBottomContinuesAtTheTopOfANewPage) {
  RecordingCanvas page(10000, 1000);
  page.metrics.lineHeight = 300;
  page.SetCurrentX(500);
  page.Print("one");
  page.Print("two");
  page.Print("three");  // 600 + 300 fits exactly
  page.SetCurrentX(700);
  page.Print("four", false);  // 900 + 300 does not fit
  page.Print("five");
  ASSERT_EQ(page.Pages().size(), 2u);
  const auto first = TextsOf(page.Pages()[0]);
  const auto second = TextsOf(page.Pages()[1]);
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first[2].y, 600);
  ASSERT_EQ(second.size(), 2u);
  // The text keeps its x; a text that keeps the line open is followed on it.
  EXPECT_EQ(second[0].x, 700);
  EXPECT_EQ(second[0].y, 0);
  EXPECT_EQ(second[1].x, 700 + page.TextWidth("four"));
  EXPECT_EQ(second[1].y, 0);
  EXPECT_EQ(page.CurrentY(), 300);
}

TEST(RecordedPage, AHighTextAtTheTopIsNotPushedToAnotherPage) {
  RecordingCanvas page(10000, 1000);
  page.metrics.lineHeight = 2000;
  page.Print("tall");
  EXPECT_EQ(page.Pages().size(), 1u);
}

// Offsets add up through nested areas: the inner text lands at 1000 + 10 and 2000 + 20, the deep
// one at 1000 + 2500 and 2000 + 500. Each clip is cut to the outer area, whose right edge at 4000
// and bottom at 3000 leave 500 by 500. After both pops, offsets are zero and the clip is the full
// page width again.
TEST(RecordedPage, AreasOffsetAndClipTheirContentsAndNest) {
  RecordingCanvas page(10000, 10000);
  page.PushArea(1000, 2000, 3000, 1000);
  page.TextAt(10, 20, "inner");
  page.PushArea(2500, 500, 2000, 2000);  // runs out of the outer area
  page.TextAt(0, 0, "deep");
  page.PopArea();
  page.PopArea();
  page.TextAt(5, 5, "outer");
  const auto texts = TextsOf(page.Pages()[0]);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].x, 1010);
  EXPECT_EQ(texts[0].y, 2020);
  EXPECT_EQ(texts[1].x, 3500);
  EXPECT_EQ(texts[1].y, 2500);
  EXPECT_EQ(texts[1].clip.x, 3500);
  EXPECT_EQ(texts[1].clip.width, 500);  // to the outer area's right edge at 4000
  EXPECT_EQ(texts[1].clip.height, 500);
  EXPECT_EQ(texts[2].x, 5);
  EXPECT_EQ(texts[2].clip.width, 10000);
}

// A change of orientation applies to the current page only while nothing is drawn on it, otherwise
// from the next page on. ScaleWidth swaps between 8000 and 11000 to match.
TEST(RecordedPage, OrientationIsChosenPerPage) {
  RecordingCanvas page(8000, 11000);
  page.SetOrientation(platform::PageOrientation::Landscape);  // nothing drawn yet: this page
  EXPECT_EQ(page.ScaleWidth(), 11000);
  page.TextAt(0, 0, "wide");
  page.SetOrientation(platform::PageOrientation::Portrait);  // from the next page
  EXPECT_EQ(page.ScaleWidth(), 11000);
  page.NewPage();
  EXPECT_EQ(page.ScaleWidth(), 8000);
  page.NewPage();
  ASSERT_EQ(page.Pages().size(), 3u);
  EXPECT_EQ(page.Pages()[0].orientation, platform::PageOrientation::Landscape);
  EXPECT_EQ(page.Pages()[1].orientation, platform::PageOrientation::Portrait);
  EXPECT_EQ(page.Pages()[2].orientation, platform::PageOrientation::Portrait);
}

// Replaying the recorded pages into a second canvas reproduces the font, the area offsets, the
// stroke and each page's orientation, and ends the second canvas.
TEST(RecordedPage, ReplayDrawsTheSamePagesAgain) {
  RecordingCanvas first;
  first.SetFont("Serif", 12);
  first.SetFontItalic(true);
  first.TextAt(100, 200, "A");
  first.PushArea(50, 50, 100, 100);
  first.Line(0, 0, 10, 10, rt::RGB(255, 0, 0), {30, true});
  first.PopArea();
  first.SetOrientation(platform::PageOrientation::Landscape);
  first.NewPage();
  first.Box(1, 2, 3, 4, 0, true);
  RecordingCanvas second;
  platform::Replay(first.Pages(), second);
  EXPECT_TRUE(second.Ended());
  ASSERT_EQ(second.Pages().size(), 2u);
  EXPECT_EQ(second.Pages()[1].orientation, platform::PageOrientation::Landscape);
  const auto texts = TextsOf(second.Pages()[0]);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].font.name, "Serif");
  EXPECT_TRUE(texts[0].font.italic);
  const auto lines = testing_support::LinesOf(second.Pages()[0]);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].place.offsetX, 50);
  EXPECT_EQ(lines[0].stroke, (platform::Stroke{30, true}));
  EXPECT_EQ(testing_support::BoxesOf(second.Pages()[1]).size(), 1u);
}

// A 1 by 1 list is stretched onto a 5385 by 2625 rectangle at (3000, 8610), so y 0.5 becomes
// 1312.5 and x 1 becomes 5385. A line with no width gets the thin paper stroke and width 2 the
// thick one. The line running past the edge is scaled, not cut (5385 × 1.6), leaving that to the
// area's clip. The text takes its size and colour from the list but keeps the canvas's font name.
TEST(DisplayListOnPaper, StretchesTheAreaOntoTheRectangleWithPaperLineWidths) {
  gfx::DisplayList list(1, 1);
  list.Line(0, 0.5, 1, 0.5, 0);
  list.Line(0.2, 0, 0.2, 1, rt::RGB(255, 0, 0), gfx::LineStyle::Solid, 2);
  list.Line(0.5, 0, 0.5, 1, rt::RGB(200, 200, 200), gfx::LineStyle::Dotted);
  list.Line(0.8, 0.25, 1.6, 0.25, 0);  // runs past the right edge
  list.Text(0.1, 0.1, "1500", rt::RGB(0, 0, 255), 7);
  RecordingCanvas page;
  page.SetFont("Sans", 9);
  gfx::Replay(list, page, 3000, 8610, 5385, 2625);
  const auto lines = testing_support::LinesOf(page.Pages()[0]);
  ASSERT_EQ(lines.size(), 4u);
  for (const auto& l : lines) {
    EXPECT_EQ(l.place.offsetX, 3000);
    EXPECT_EQ(l.place.offsetY, 8610);
    EXPECT_EQ(l.place.clip.width, 5385);
    EXPECT_EQ(l.place.clip.height, 2625);
  }
  EXPECT_DOUBLE_EQ(lines[0].y1, 2625 * 0.5);
  EXPECT_DOUBLE_EQ(lines[0].x2, 5385);
  EXPECT_EQ(lines[0].stroke, (platform::Stroke{gfx::kThinLineTwips, false}));
  EXPECT_EQ(lines[1].stroke, (platform::Stroke{gfx::kThickLineTwips, false}));
  EXPECT_EQ(lines[1].colour, rt::RGB(255, 0, 0));
  EXPECT_TRUE(lines[2].stroke.dotted);
  EXPECT_DOUBLE_EQ(lines[3].x2, 5385 * 1.6);
  const auto texts = TextsOf(page.Pages()[0]);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].font.points, 7);
  EXPECT_EQ(texts[0].font.colour, rt::RGB(0, 0, 255));
  EXPECT_EQ(texts[0].font.name, "Sans");
  // The canvas keeps the font it had.
  EXPECT_EQ(page.Font().points, 9);
  EXPECT_EQ(page.Font().colour, 0u);
}

// A list whose width is zero draws nothing; the page records no operations at all.
TEST(DisplayListOnPaper, AnAreaWithoutSizeDrawsNothing) {
  gfx::DisplayList list(0, 1);
  list.Line(0, 0, 1, 1, 0);
  RecordingCanvas page;
  gfx::Replay(list, page, 0, 0, 100, 100);
  EXPECT_TRUE(page.Pages()[0].ops.empty());
}

// While a job draws, Printer() is the job's canvas. A drawing that returns false is abandoned, and
// an exception passes out of RunJob with Printer() reset to null. A refused output fails without
// storing a job, so only the complete two-page job reaches the printer. The counter shows that
// only the first drawing ran its increment.
TEST(PrintJob, OnlyACompleteJobReachesThePrinter) {
  testing_support::FakePrintService printer;
  int drawn = 0;
  EXPECT_EQ(platform::Printing().RunJob("none",
                                        [&](platform::PageCanvas& c) {
                                          EXPECT_EQ(platform::Printer(), &c);
                                          c.TextAt(0, 0, "half");
                                          ++drawn;
                                          return false;
                                        }),
            platform::JobResult::Abandoned);
  EXPECT_THROW(platform::Printing().RunJob("fault",
                                           [&](platform::PageCanvas& c) -> bool {
                                             c.TextAt(0, 0, "half");
                                             c.NewPage();
                                             throw std::runtime_error("page 2");
                                           }),
               std::runtime_error);
  EXPECT_EQ(platform::Printer(), nullptr);
  printer.failOutput = true;
  EXPECT_EQ(platform::Printing().RunJob("refused",
                                        [&](platform::PageCanvas& c) {
                                          c.TextAt(0, 0, "whole");
                                          return true;
                                        }),
            platform::JobResult::Failed);
  EXPECT_TRUE(printer.jobs.empty());
  EXPECT_EQ(platform::Printing().RunJob("whole",
                                        [&](platform::PageCanvas& c) {
                                          c.TextAt(0, 0, "one");
                                          c.NewPage();
                                          c.TextAt(0, 0, "two");
                                          return true;
                                        }),
            platform::JobResult::Printed);
  ASSERT_EQ(printer.jobs.size(), 1u);
  EXPECT_EQ(printer.jobs[0].title, "whole");
  EXPECT_EQ(printer.jobs[0].pages.size(), 2u);
  EXPECT_EQ(drawn, 1);
}

// With no print service in place, choosing a printer and running a job both fail.
TEST(PrintJob, WithoutAPrintServiceThereIsNoPrinter) {
  EXPECT_EQ(platform::Printing().ChoosePrinter(nullptr, 64), platform::PrinterChoice::Failed);
  EXPECT_EQ(platform::Printing().RunJob("x", [](platform::PageCanvas&) { return true; }),
            platform::JobResult::Failed);
}

}  // namespace
