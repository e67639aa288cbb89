#include "runtime/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/fault.h"

namespace {

struct SeparatorGuard {
  explicit SeparatorGuard(char sep) { rt::SetDecimalSeparator(sep); }
  ~SeparatorGuard() { rt::SetDecimalSeparator('.'); }
};

struct FormatCase {
  double value;
  const char* pattern;
  const char* expected;
};

class FormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTest, FormatsByPattern) {
  SeparatorGuard guard('.');
  const auto& c = GetParam();
  EXPECT_EQ(rt::Format(c.value, c.pattern), c.expected) << c.value << " " << c.pattern;
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, FormatTest,
    ::testing::Values(
        FormatCase{1.2345, "0.000", "1.235"},    // half rounds away from zero
        FormatCase{-1.2345, "0.000", "-1.235"},  // and away from zero when negative
        FormatCase{2.675, "0.00", "2.68"},       // decimal, not binary, halves
        FormatCase{0.0005, "0.000", "0.001"}, FormatCase{-0.0004, "0.000", "0.000"},
        FormatCase{12.5, "###0.000", "12.500"}, FormatCase{12345.6789, "###0.000", "12345.679"},
        FormatCase{0.5, "#.000", ".500"}, FormatCase{0, "#.000", ".000"}, FormatCase{0, "####", ""},
        FormatCase{2.5, "0", "3"}, FormatCase{-2.5, "0", "-3"}, FormatCase{1.5, "0.00##", "1.50"},
        FormatCase{1.23456, "0.00##", "1.2346"}, FormatCase{5, "#.###", "5."},
        FormatCase{999.9996, "0.000", "1000.000"}, FormatCase{1234567.0, "#,##0", "1,234,567"},
        FormatCase{0.00012, "0.#E-#", "1.2E-4"}, FormatCase{123456, "0.#E-#", "1.2E5"},
        FormatCase{9.96, "0.0E+0", "1.0E+1"}, FormatCase{9.96, "0.#E+0", "1.E+1"},
        FormatCase{1e-15, "0.000", "0.000"}, FormatCase{99999.999, "0.000##", "99999.999"}),
    [](const ::testing::TestParamInfo<FormatCase>& param) {
      return "case" + std::to_string(param.index);
    });

TEST(FormatSeparator, UsesTheUsersDecimalSeparator) {
  SeparatorGuard guard(',');
  EXPECT_EQ(rt::Format(1.5, "0.000"), "1,500");
  EXPECT_EQ(rt::Format(-0.25, "#.000"), "-,250");
  EXPECT_EQ(rt::NumberText(1.25), "1,25");
}

// What the program takes from the desktop's separator (UTF-8, as Qt gives
// it): only the two that files and the number rules know; with any other the
// numbers show and read as on a point desktop, never with a character the
// readers cannot take back (a separator outside Latin-1 once became a NUL).
TEST(DesktopSeparator, OnlyAPointOrACommaIsTaken) {
  const struct {
    const char* desktops;
    char taken;
  } cases[] = {
      {".", '.'},
      {",", ','},
      {"\xd9\xab", '.'},      // U+066B, Arabic and Persian desktops
      {"\xe2\x8e\x96", '.'},  // U+2396, the decimal separator key symbol
      {"\xc2\xb7", '.'},      // U+00B7, a middle dot inside Latin-1
      {"'", '.'},
      {"", '.'},
      {",,", '.'},
      {", ", '.'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.desktops);
    const char taken = rt::DesktopDecimalSeparator(c.desktops);
    EXPECT_EQ(taken, c.taken);
    // A number shown with it reads back as the same number.
    SeparatorGuard guard(taken);
    double back = 0;
    EXPECT_TRUE(rt::ParseLocaleNumber(rt::Format(1500.5, "0.000"), back));
    EXPECT_EQ(back, 1500.5);
  }
}

TEST(IntegerConversion, HalvesGoToEven) {
  struct {
    double in;
    int out;
  } cases[] = {{0.5, 0},   {1.5, 2},    {2.5, 2},    {-0.5, 0},       {-1.5, -2},
               {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {32767.4, 32767}};
  for (auto c : cases) EXPECT_EQ(rt::CInt(c.in), c.out) << c.in;
  EXPECT_THROW(rt::CInt(32767.5), rt::RuntimeFault);
  EXPECT_THROW(rt::CInt(-40000), rt::RuntimeFault);
  EXPECT_EQ(rt::CLng(100000.5), 100000);
}

TEST(IntegerConversion, ADamagedValueIsReportedNotConverted) {
  const double inf = std::numeric_limits<double>::infinity();
  struct {
    double in;
    bool fits16, fits32;
    int32_t out;
  } cases[] = {
      {2.5, true, true, 2},
      {-32768.4, true, true, -32768},
      {32767.5, false, true, 32768},  // rounds beyond 16 bits
      {-32768.6, false, true, -32769},
      {2147483647.4, false, true, 2147483647},
      {2147483647.5, false, false, 0},
      {-2147483648.5, false, true, INT32_MIN},  // halves to the even -2^31
      {1e30, false, false, 0},
      {-1e30, false, false, 0},
      {inf, false, false, 0},
      {std::nan(""), false, false, 0},
  };
  for (const auto& c : cases) {
    int16_t v16 = 99;
    int32_t v32 = 99;
    EXPECT_EQ(rt::ToInt16(c.in, v16), c.fits16) << c.in;
    EXPECT_EQ(rt::ToInt32(c.in, v32), c.fits32) << c.in;
    EXPECT_EQ(v16, c.fits16 ? c.out : 99) << c.in;
    EXPECT_EQ(v32, c.fits32 ? c.out : 99) << c.in;
  }
}

TEST(FileCodes, SixteenBitPatternsOnly) {
  struct {
    const char* text;
    bool ok;
    uint16_t code;
  } cases[] = {{"&H2F31", true, 0x2F31},
               {"&HF00B", true, 0xF00B},
               {"61451", true, 0xF00B},
               {"-4085", true, 0xF00B},
               {"", true, 0},
               {"65536", false, 0},
               {"-32769", false, 0},
               {"1E30", false, 0},
               {"&H10000", false, 0},
               {"x", false, 0}};
  for (const auto& c : cases) {
    uint16_t code = 7;
    EXPECT_EQ(rt::ParseCode16(c.text, code), c.ok) << c.text;
    EXPECT_EQ(code, c.ok ? c.code : 7) << c.text;
  }
}

TEST(RoundAt, RoundsHalvesAwayFromZero) {
  EXPECT_DOUBLE_EQ(rt::RoundAt(47.1238898, 3), 47.124);
  EXPECT_DOUBLE_EQ(rt::RoundAt(-0.0005, 3), -0.001);
  EXPECT_DOUBLE_EQ(rt::RoundAt(1.0005, 3), 1.001);
  EXPECT_DOUBLE_EQ(rt::RoundAt(1.5e3, -2), 1500);  // found by fuzzing: a count below 0
  EXPECT_DOUBLE_EQ(rt::RoundAt(2.5, -1), 3);
  EXPECT_DOUBLE_EQ(rt::RoundAt(0.1, 100000), 0.1);
}

// Fault mended: a value within about 1e-15 of the largest double rounded to
// 0. Its 15 digits round beyond the largest double, or to a number below it:
// the result is infinity with the value's sign, or that number, never 0.
TEST(RoundAt, NearTheLargestDoubleGivesInfinityOrTheRoundedValue) {
  constexpr double kMax = std::numeric_limits<double>::max();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const struct {
    double value, rounded;
  } cases[] = {
      {kMax, kInf},
      {-kMax, -kInf},
      {std::nextafter(kMax, 0.0), kInf},
      {-std::nextafter(kMax, 0.0), -kInf},
      {1.7976931348623139e308, 1.79769313486231e308},  // 1e-15 below the largest
      {1.79769313486231e308, 1.79769313486231e308},
      {-1.79769313486231e308, -1.79769313486231e308},
      {kInf, kInf},
      {-kInf, -kInf},
  };
  for (const auto& c : cases)
    for (const int digits : {0, 3, 10}) {
      EXPECT_EQ(rt::RoundAt(c.value, digits), c.rounded) << c.value << " at " << digits;
    }
  // Every double within 1e-15 of the largest, either way.
  for (const double sign : {1.0, -1.0}) {
    double v = sign * kMax;
    for (int step = 0; std::fabs(v) >= kMax * (1 - 1e-15); ++step) {
      const double r = rt::RoundAt(v, 3);
      EXPECT_NE(r, 0) << v;
      EXPECT_EQ(std::signbit(r), std::signbit(v)) << v;
      if (std::isfinite(r)) {
        EXPECT_LE(std::fabs(r - v), 5e-15 * std::fabs(v)) << v;
      }
      v = std::nextafter(v, 0.0);
    }
  }
}

TEST(LocaleNumbers, AcceptOnlyWholeNumbersWithTheUsersSeparator) {
  SeparatorGuard guard(',');
  double v = 0;
  EXPECT_TRUE(rt::ParseLocaleNumber(" 1,5 ", v));
  EXPECT_DOUBLE_EQ(v, 1.5);
  EXPECT_TRUE(rt::ParseLocaleNumber("-2,5E3", v));
  EXPECT_DOUBLE_EQ(v, -2500);
  EXPECT_FALSE(rt::IsNumeric("1.5"));  // a point is not this user's separator
  EXPECT_FALSE(rt::IsNumeric(""));
  EXPECT_FALSE(rt::IsNumeric("-"));
  EXPECT_FALSE(rt::IsNumeric("1,5x"));
  EXPECT_FALSE(rt::IsNumeric("1e"));
  EXPECT_TRUE(rt::IsNumeric(",5"));
}

TEST(FileNumbers, UseThePointWhateverTheLocale) {
  SeparatorGuard guard(',');
  double v = 0;
  EXPECT_TRUE(rt::ParseFileNumber("1.5", v));
  EXPECT_DOUBLE_EQ(v, 1.5);
  EXPECT_TRUE(rt::ParseFileNumber("&HF004", v));
  EXPECT_DOUBLE_EQ(v, static_cast<int16_t>(0xF004));
  EXPECT_TRUE(rt::ParseFileNumber("#TRUE#", v));
  EXPECT_DOUBLE_EQ(v, -1);
  EXPECT_TRUE(rt::ParseFileNumber("", v));
  EXPECT_DOUBLE_EQ(v, 0);
  EXPECT_FALSE(rt::ParseFileNumber("1,5", v));
  EXPECT_FALSE(rt::ParseFileNumber("abc", v));
}

// A number of a data file is the double the C library reads from it, to the
// last bit: halfway cases, long digit strings, the edges of the range, signs
// and separators at either end. Every shape in both the file's and a user's
// own separator.
TEST(FileNumbers, AreTheCLibrarysReadingToTheLastBit) {
  // Signs and separators at either end, halfway cases, long digit strings,
  // the edges of the range, and the powers where an exact conversion ends.
  std::vector<std::string> texts = {"  42.125\t", "1." + std::string(52, '0') + "11"};
  std::istringstream shapes(
      "0 -0 +7 -7 5. .5 -.5 +.25 007.500 1e3 1E+3 -2.5e-3 0.1 0.3 2.2250738585072014e-308 "
      "2.2250738585072011e-308 4.9e-324 2e-324 1e-400 1.7976931348623157e308 9007199254740993 "
      "9007199254740992.5 123456789012345678901234567890 0.000000000000000000000000000001234 "
      "3.14159265358979323846264338327950288 123456789012345 1234567890123456 0.123456789012345 "
      "1e22 1e23 9.99999999999999e22 5e-22 5e-23 123.456e-20 1e0001 7.5E+0 -0.0e5 0.000");
  for (std::string shape; shapes >> shape;) texts.push_back(shape);
  for (const std::string& text : texts) {
    const double expected = std::strtod(text.c_str(), nullptr);
    double v = -99;
    EXPECT_TRUE(rt::ParseFileNumber(text, v)) << text;
    EXPECT_EQ(std::memcmp(&v, &expected, sizeof v), 0) << text << " read as " << v;
    std::string local = text;
    if (const auto point = local.find('.'); point != std::string::npos) local[point] = ',';
    SeparatorGuard guard(',');
    v = -99;
    EXPECT_TRUE(rt::ParseLocaleNumber(local, v)) << local;
    EXPECT_EQ(std::memcmp(&v, &expected, sizeof v), 0) << local << " read as " << v;
  }
  // Texts of every length and power in the shape the data files write them.
  std::mt19937 random(20240611);
  for (int n = 0; n < 20000; ++n) {
    std::string text = random() % 4 == 0 ? "-" : "";
    const int whole = static_cast<int>(random() % 10), part = static_cast<int>(random() % 12);
    for (int d = 0; d < whole; ++d) text += static_cast<char>('0' + random() % 10);
    if (part > 0 || whole == 0) text += '.';
    for (int d = 0; d < part || (whole == 0 && d == 0); ++d)
      text += static_cast<char>('0' + random() % 10);
    if (random() % 3 == 0) text += "e" + std::to_string(static_cast<int>(random() % 61) - 30);
    const double expected = std::strtod(text.c_str(), nullptr);
    double v = -99;
    ASSERT_TRUE(rt::ParseFileNumber(text, v)) << text;
    ASSERT_EQ(std::memcmp(&v, &expected, sizeof v), 0) << text << " read as " << v;
  }
  double v = 0;
  for (const char* text : {"1e400", "-1e400", "1.8e308", "+-1", "1e", "e5", ".", "-", "1.2.3",
                           "0x10", "inf", "nan", "1 2", "1e5.5", "++1"})
    EXPECT_FALSE(rt::ParseFileNumber(text, v)) << text;
}

TEST(Val, TakesTheLeadingNumber) {
  EXPECT_DOUBLE_EQ(rt::Val("12.5 mm"), 12.5);
  EXPECT_DOUBLE_EQ(rt::Val(" 1 2 3"), 123);
  EXPECT_DOUBLE_EQ(rt::Val("x12"), 0);
  EXPECT_DOUBLE_EQ(rt::Val("-3e2"), -300);
}

TEST(NumberText, IsThePlainShortestText) {
  EXPECT_EQ(rt::NumberText(0.1, '.'), "0.1");
  EXPECT_EQ(rt::NumberText(-12, '.'), "-12");
  EXPECT_EQ(rt::NumberText(1.0 / 3.0, '.'), "0.333333333333333");
  EXPECT_EQ(rt::NumberText(1e20, '.'), "1E+20");
}

TEST(Faults, CheckedHelpersRaiseTheirNumbers) {
  try {
    rt::Div(1, 0);
    FAIL();
  } catch (const rt::RuntimeFault& f) {
    EXPECT_EQ(f.Number(), rt::kDivisionByZero);
  }
  try {
    rt::ToNumber("abc");
    FAIL();
  } catch (const rt::RuntimeFault& f) {
    EXPECT_EQ(f.Number(), rt::kTypeMismatch);
  }
  std::vector<int> v{1, 2};
  EXPECT_THROW(rt::At(v, 2), rt::RuntimeFault);
  EXPECT_THROW(rt::At(v, -1), rt::RuntimeFault);
  EXPECT_EQ(rt::At(v, 1), 2);
}

}  // namespace
