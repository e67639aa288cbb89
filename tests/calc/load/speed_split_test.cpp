// The split of a speed segment into its parts, which the calculation, the
// graphs and the printed pages read back as numbers.
#include "calc/load/speed_split.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "runtime/number_text.h"

namespace {

using QTNMAIN::SplitSpeedSegment;

struct SplitCase {
  double s, e, t;
  const char* rise;
  const char* fall;
  const char* acc;
  const char* dec;
  const char* cons;
};

TEST(SpeedSplit, EachSegmentFallsIntoOnePartOrCrossesStandstill) {
  const SplitCase cases[] = {
      // Through standstill: the time is shared by the two magnitudes.
      {100, -300, 2, "300", "100", "1.5", "0.5", ""},
      {-300, 100, 2, "100", "300", "0.5", "1.5", ""},
      // Standstill and constant speed keep their magnitude as the rise.
      {0, 0, 2, "0", "", "", "", "2"},
      {-250, -250, 1, "250", "", "", "", "1"},
      {1000, 1500, 1, "500", "", "1", "", ""},
      {1500, 1000, 1, "", "500", "", "1", ""},
      {-1000, -1500, 1, "500", "", "1", "", ""},
      {-1500, -1000, 1, "", "500", "", "1", ""},
      {0, 1000, 0.2, "1000", "", "0.2", "", ""},
      {0, -1000, 0.2, "1000", "", "0.2", "", ""},
      {1000, 0, 0.2, "", "1000", "", "0.2", ""},
      {-1000, 0, 0.2, "", "1000", "", "0.2", ""},
  };
  for (const SplitCase& c : cases) {
    const auto r = SplitSpeedSegment(c.s, c.e, c.t);
    SCOPED_TRACE(std::to_string(c.s) + " -> " + std::to_string(c.e));
    EXPECT_EQ(r.rise, c.rise);
    EXPECT_EQ(r.fall, c.fall);
    EXPECT_EQ(r.acc, c.acc);
    EXPECT_EQ(r.dec, c.dec);
    EXPECT_EQ(r.cons, c.cons);
  }
}

TEST(SpeedSplit, TextsCarryTheUsersDecimalSeparator) {
  rt::SetDecimalSeparator(',');
  const auto r = SplitSpeedSegment(100, -300, 2);
  rt::ResetNumberText();
  EXPECT_EQ(r.acc, "1,5");
  EXPECT_EQ(r.dec, "0,5");
  EXPECT_EQ(r.rise, "300");
}

// Read back as a reader does: an empty text is a part the segment lacks.
double Read(const std::string& text) {
  double v = 0;
  if (text.empty()) return 0;
  EXPECT_TRUE(rt::ParseLocaleNumber(text, v)) << text;
  EXPECT_GE(v, 0) << text;
  return v;
}

// Replays a segment from its texts alone: the fall first (towards
// standstill), then the rise (away from it); a constant segment holds its
// magnitude. Gives the start and end magnitudes and the time.
TEST(SpeedSplit, RandomSegmentsReplayFromTheirTexts) {
  std::mt19937 gen(20261214);
  std::uniform_real_distribution<double> speed(-5000, 5000);
  std::uniform_real_distribution<double> time(0.001, 9999.999);
  std::uniform_int_distribution<int> pick(0, 9);
  for (int n = 0; n < 20000; ++n) {
    // Speeds with three decimals as the cells keep them; some at 0 or equal.
    double s = std::round(speed(gen) * 1000) / 1000;
    double e = std::round(speed(gen) * 1000) / 1000;
    const int p = pick(gen);
    if (p == 0) s = 0;
    if (p == 1) e = 0;
    if (p == 2) e = s;
    const double t = std::round(time(gen) * 1000) / 1000;
    const auto r = SplitSpeedSegment(s, e, t);
    SCOPED_TRACE(std::to_string(s) + " -> " + std::to_string(e) + " in " + std::to_string(t));
    ASSERT_FALSE(r.rise.empty() && r.fall.empty());
    const double total = Read(r.acc) + Read(r.dec) + Read(r.cons);
    EXPECT_NEAR(total, t, 1e-9 * t);
    const double rise = Read(r.rise), fall = Read(r.fall);
    double from = 0, to = 0;
    if (!r.cons.empty()) {
      EXPECT_TRUE(r.acc.empty() && r.dec.empty() && r.fall.empty());
      from = to = rise;
    } else if (!r.rise.empty() && !r.fall.empty()) {
      // Down to standstill, then up the other way: the direction changes.
      from = fall, to = rise;
      EXPECT_LT(s * e, 0);
      // Each part lasts in proportion to its speed change.
      EXPECT_NEAR(Read(r.dec) * rise, Read(r.acc) * fall, 1e-6 * t * (rise + fall));
    } else if (!r.rise.empty()) {
      EXPECT_FALSE(r.acc.empty());
      from = std::fabs(s), to = from + rise;
    } else {
      EXPECT_FALSE(r.dec.empty());
      from = std::fabs(s), to = from - fall;
    }
    EXPECT_NEAR(from, std::fabs(s), 1e-9 * (1 + std::fabs(s)));
    EXPECT_NEAR(to, std::fabs(e), 1e-9 * (1 + std::fabs(e)));
    if (s * e < 0) {
      EXPECT_FALSE(r.fall.empty() || r.rise.empty());
    }
  }
}

}  // namespace
