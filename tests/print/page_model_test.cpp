// The page model: labels (wrapping, alignment, border, auto-size, italic),
// lines, boxes, pictures and graph areas on the recording canvas.
#include <gtest/gtest.h>

#include "print/page_model.h"
#include "print/print_pages.h"
#include "print/print_state.h"
#include "print/printer_module.h"
#include "support/recording_canvas.h"

namespace {

using testing_support::RecordingCanvas;
using testing_support::TextsOf;

class PageModel : public ::testing::Test {
 protected:
  void SetUp() override {
    canvas.metrics.charWidth = 100;
    canvas.metrics.lineHeight = 200;
  }
  // Draws on a new canvas with the same metrics, so the wrapping measured there matches, and
  // returns the first page's texts in drawing order.
  std::vector<testing_support::PlacedText> Drawn(const printing::Page& page) {
    RecordingCanvas out;
    out.metrics = canvas.metrics;
    page.Draw(out);
    return TextsOf(out.Pages().at(0));
  }
  RecordingCanvas canvas;
};

TEST_F(PageModel, LabelsAlignTheirLinesAndBreakAtBlanksToFitTheirWidth) {
  printing::Page page(canvas);
  struct Case {
    printing::Align align;
    const char* text;
    std::vector<std::pair<double, std::string>> lines;  // x of each line and its text
  };
  // The label is 1000 wide at x 1000. Right alignment stops 30 short of the edge, so "abc" (300)
  // starts at 1670. Centring "abcd" (400) leaves 300 on each side. Ten characters fill a line, so
  // "aa bb cc dd" breaks at the blank before dd, and "abcdefghijkl" is cut after j.
  const Case cases[] = {
      {printing::Align::Left, "abc", {{1000, "abc"}}},
      {printing::Align::Right, "abc", {{1000 + 1000 - 30 - 300, "abc"}}},
      {printing::Align::Center, "abcd", {{1000 + 300, "abcd"}}},
      {printing::Align::Left, "aa bb cc dd", {{1000, "aa bb cc"}, {1000, "dd"}}},
      {printing::Align::Left, "abcdefghijkl", {{1000, "abcdefghij"}, {1000, "kl"}}},
      {printing::Align::Right, "one\r\ntwo", {{1670, "one"}, {1670, "two"}}},
  };
  for (const Case& c : cases) {
    printing::Page p(canvas);
    printing::Label& l = p.AddLabel({1000, 500, 1000, 600}, c.align);
    l.SetCaption(c.text);
    const auto texts = Drawn(p);
    ASSERT_EQ(texts.size(), c.lines.size()) << c.text;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      EXPECT_EQ(texts[i].x, c.lines[i].first) << c.text;
      EXPECT_EQ(texts[i].text, c.lines[i].second) << c.text;
      EXPECT_EQ(texts[i].y, 500 + 200 * static_cast<double>(i)) << c.text;
      // Kept inside the label's rectangle.
      EXPECT_EQ(texts[i].clip.x, 1000);
      EXPECT_EQ(texts[i].clip.height, 600);
    }
  }
}

TEST_F(PageModel, AutoSizeLabelsTakeTheSizeOfTheirTextAndBordersFrameThem) {
  printing::Page page(canvas);
  printing::Label& caption = page.AddLabel({300, 400, 0, 0});
  // With auto-size on, the width follows the longest line and the height the line count:
  // "Amplifier: " has 11 characters and gives 1100 by 200, while "two" and "lines" give 500 by
  // 400.
  caption.SetAutoSize(true);
  caption.SetCaption("Amplifier: ");
  EXPECT_EQ(caption.Width(), 1100);
  EXPECT_EQ(caption.rect.height, 200);
  caption.SetCaption("two\r\nlines");
  EXPECT_EQ(caption.Width(), 500);
  EXPECT_EQ(caption.rect.height, 400);
  printing::Label& framed = page.AddLabel({2000, 400, 1500, 300}, printing::Align::Right);
  framed.border = true;
  framed.italic = true;
  framed.points = 7;
  framed.SetCaption("12.5 %");
  RecordingCanvas out;
  out.metrics = canvas.metrics;
  page.Draw(out);
  const auto boxes = testing_support::BoxesOf(out.Pages()[0]);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].x1, 2000);
  EXPECT_EQ(boxes[0].x2, 3500);
  EXPECT_EQ(boxes[0].y2, 700);
  const auto texts = TextsOf(out.Pages()[0]);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_TRUE(texts[2].font.italic);
  EXPECT_EQ(texts[2].font.points, 7);
  // Right-aligned inside the border.
  EXPECT_LT(texts[2].x + 600, 3500);
  EXPECT_GT(texts[2].x + 600, 3400);
}

TEST_F(PageModel, HiddenElementsAndEmptyPicturesDrawNothing) {
  printing::Page page(canvas);
  page.AddLine(0, 0, 100, 0, 60).visible = false;
  page.AddBox({0, 0, 10, 10}).visible = false;
  page.AddLabel({0, 0, 100, 100}).visible = false;
  printing::PagePicture& missing = page.AddPicture({0, 0, 100, 100});
  missing.path = "/no/such/picture.bmp";
  printing::GraphArea& graph = page.AddGraphArea({500, 500, 1000, 1000}, 1, 1);
  graph.list.Line(0, 0, 1, 1, 0);
  graph.visible = false;
  RecordingCanvas out;
  page.Draw(out);
  // Not even a clip op is recorded for the hidden graph area or for the picture whose file is
  // missing.
  EXPECT_TRUE(out.Pages()[0].ops.empty());
}

TEST_F(PageModel, DrawsPicturesGraphsBoxesLinesAndLabelsInThatOrder) {
  printing::Page page(canvas);
  page.AddLabel({0, 0, 1000, 200}).SetCaption("label");
  page.AddLine(0, 0, 100, 0, 60, 0x404040);
  page.AddBox({10, 20, 30, 40}, 15);
  printing::GraphArea& graph = page.AddGraphArea({500, 600, 1000, 2000}, 2, 4);
  graph.list.Line(0, 2, 2, 2, rt::RGB(255, 0, 0), gfx::LineStyle::Solid, 2);
  printing::PagePicture& picture = page.AddPicture({1, 2, 3, 4});
  picture.path = std::string(KALVE_SYSDATA) + "/KALVE40.BMP";
  RecordingCanvas out;
  page.Draw(out);
  const auto& ops = out.Pages()[0].ops;
  std::vector<std::size_t> kinds;
  // Kinds are the variant indexes of the ops. The drawing order goes by element type, not by the
  // order the elements were added, which here put the label first.
  for (const auto& op : ops) kinds.push_back(op.index());
  using platform::PageOp;
  const std::vector<std::size_t> expected = {
      3,        // picture
      4, 1, 5,  // graph area: its line inside an area
      2,        // box
      1,        // line
      4, 0, 5,  // label text inside its rectangle
  };
  EXPECT_EQ(kinds, expected);
  const auto lines = testing_support::LinesOf(out.Pages()[0]);
  // The area spans 2 by 4 units on 1000 by 2000, so y = 2 maps to 1000. The list's width 2 comes
  // out as 30, while the page line keeps its 60.
  EXPECT_EQ(lines[0].y1, 1000);  // half of the area's height
  EXPECT_EQ(lines[0].place.offsetX, 500);
  EXPECT_EQ(lines[0].stroke.width, 30);
  EXPECT_EQ(lines[1].stroke.width, 60);
  EXPECT_EQ(lines[1].colour, 0x404040u);
}

TEST(PageNumbers, TheWordAPointTheBlankOfTheSignAndTheNumber) {
  EXPECT_EQ(printing::PageNumberText(1), "Page. 1");
  EXPECT_EQ(printing::PageNumberText(12), "Page. 12");
  RecordingCanvas canvas;
  printing::Page page(canvas);
  printing::Label& number = page.AddLabel({10660, 120, 855, 300});
  QTNMAIN::gPrintPageNumbers = 0;
  QTNMAIN::gPrintPageNo = 4;
  // With numbers off, the label is emptied and the counter stays where it is; with numbers on, the
  // label takes the current number and the counter goes up by one.
  printing::TakePageNumber(number);
  EXPECT_EQ(number.Caption(), "");
  EXPECT_EQ(QTNMAIN::gPrintPageNo, 4);
  QTNMAIN::gPrintPageNumbers = 1;
  printing::TakePageNumber(number);
  EXPECT_EQ(number.Caption(), "Page. 4");
  EXPECT_EQ(QTNMAIN::gPrintPageNo, 5);
  // The counters are shared state, so they are reset for the tests that follow.
  Print::ResetPrintState();
}

}  // namespace
