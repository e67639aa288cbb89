#include <gtest/gtest.h>

#include "app/prj_manager.h"
#include "platform/page_canvas.h"
#include "platform/placement.h"
#include "support/fake_settings.h"
#include "support/recording_canvas.h"

namespace {

using platform::Point;
using platform::Rect;

const Rect kScreen{0, 0, 1024, 768};

TEST(CentreOnOwner, CentresAndKeepsTheBoxOnTheScreen) {
  struct Case {
    Rect owner;
    int w, h;
    Point expected;
  } cases[] = {
      {{100, 100, 401, 301}, 200, 100, {100 + 200 - 100, 100 + 150 - 50}},  // halves truncated
      {{-300, -200, 200, 100}, 300, 200, {0, 0}},                           // off the top left
      {{900, 700, 300, 200}, 300, 150, {1024 - 300, 768 - 150}},            // beyond the right
      {{0, 0, 100, 100}, 2000, 100, {0, 0}},                                // wider than the screen
  };
  for (const auto& c : cases) {
    const Point p = platform::CentreOnOwner(c.owner, c.w, c.h, kScreen);
    EXPECT_EQ(p.x, c.expected.x);
    EXPECT_EQ(p.y, c.expected.y);
  }
}

TEST(MoveWindowPlace, PlacesByStatusInTwips) {
  const Rect screen{0, 0, 15360, 11520};
  const Rect owner{1500, 1500, 9000, 6000};
  const Rect own{0, 0, 3000, 2001};
  struct Case {
    int16_t status;
    Point expected;
  } cases[] = {
      {0, {1500 + 3000, 1500 + 1999}},  // (6000 - 2001) / 2 halved towards zero
      {1, {1500, 1500 + 1999}},
      {2, {1500 + 6000, 1500 + 15 * (2001 / 15 - 120 - 5)}},
      {3, {1500 + 6000, 1500}},
  };
  for (const auto& c : cases) {
    const Point p = platform::MoveWindowPlace(owner, own, c.status, 120, screen);
    EXPECT_EQ(p.x, c.expected.x) << c.status;
    EXPECT_EQ(p.y, c.expected.y) << c.status;
  }
}

TEST(MoveWindowPlace, KeepsTheDialogOnTheScreen) {
  const Rect screen{0, 0, 15360, 11520};
  // Wider than the screen: left edge at 0.
  EXPECT_EQ(platform::MoveWindowPlace({0, 0, 9000, 6000}, {0, 0, 20000, 3000}, 0, 0, screen).x, 0);
  // Owner near the right edge: pushed left until its right edge meets the screen's.
  const Point p =
      platform::MoveWindowPlace({13000, 9000, 6000, 4000}, {0, 0, 4000, 3000}, 0, 0, screen);
  EXPECT_EQ(p.x, 15360 - 4000);
  EXPECT_EQ(p.y, 11520 - 3000);
}

TEST(PrtTextOrigin, AnchorsTheTextByItsCode) {
  struct Case {
    int32_t code;
    Point expected;
  } cases[] = {
      {0, {1000, 2000}},
      {4, {1000 - 150, 2000 - 50}},
      {8, {1000 - 300, 2000 - 100}},
      {2, {1000, 1900}},
      {6, {700, 2000}},
      {9, {1000, 2000}},  // unknown: like 0
      {-1, {1000, 2000}},
  };
  for (const auto& c : cases) {
    const Point p = platform::PrtTextOrigin(1000, 2000, 300, 100, c.code);
    EXPECT_EQ(p.x, c.expected.x) << c.code;
    EXPECT_EQ(p.y, c.expected.y) << c.code;
  }
  // Halves go to the even neighbour.
  EXPECT_EQ(platform::PrtTextOrigin(1000, 0, 301, 0, 3).x, 850);  // 849.5
  EXPECT_EQ(platform::PrtTextOrigin(1000, 0, 303, 0, 3).x, 848);  // 848.5
}

TEST(PrtTextRectOrigin, LeavesOnePercentOfTheFreeSpace) {
  // 10 000 twips wide, a text 2000 wide: right margin 80.
  Point p = platform::PrtTextRectOrigin(1000, 500, 11000, 1500, 2000, 200, 8);
  EXPECT_EQ(p.x, 11000 - 2000 - 80);
  EXPECT_EQ(p.y, 1500 - 200 - 8);
  p = platform::PrtTextRectOrigin(1000, 500, 11000, 1500, 2000, 200, 0);
  EXPECT_EQ(p.x, 1000 + 80);
  EXPECT_EQ(p.y, 500 + 8);
  p = platform::PrtTextRectOrigin(1000, 500, 11000, 1500, 2000, 200, 4);  // centre: no margin
  EXPECT_EQ(p.x, 1000 + 4000);
  EXPECT_EQ(p.y, 500 + 400);
  // A text larger than the rectangle starts at the edge and runs over it.
  p = platform::PrtTextRectOrigin(1000, 500, 2000, 600, 1500, 200, 8);
  EXPECT_EQ(p.x, 2000 - 1500);
  EXPECT_EQ(p.y, 600 - 200);
}

TEST(PrtDrawText, PrintsOnThePageBeingPrinted) {
  testing_support::FakeSettings settings;
  CPrjManager manager;
  testing_support::RecordingCanvas page(16000, 11000);
  page.metrics.charWidth = 100;
  page.metrics.lineHeight = 240;
  manager.PrtDrawText(0, 0, "nothing", 0);  // no print job: nothing happens
  platform::InstallPrinter(&page);
  manager.SetPrinterFont(false);
  EXPECT_EQ(page.Font().points, 9);
  manager.PrtDrawText(5000, 3000, "ABCD", 4);
  manager.PrtDrawTextRect(1000, 0, 11000, 1000, std::string(20, 'x'), 8);
  platform::InstallPrinter(nullptr);
  const auto texts = testing_support::TextsOf(page.Pages().at(0));
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].x, 5000 - 200);
  EXPECT_EQ(texts[0].y, 3000 - 120);
  EXPECT_EQ(texts[1].x, 11000 - 2000 - 80);
  EXPECT_EQ(texts[1].y, 1000 - 240 - 8);  // 1 % of 760, rounded
  // After a text the position is at the start of the next line.
  EXPECT_EQ(page.CurrentX(), 0);
  EXPECT_EQ(page.CurrentY(), 1000 - 8);
}

}  // namespace
