// Numbers never pass through the C library's locale: Qt sets it from the
// desktop, where most of the world writes a decimal comma, while the program's
// own texts and files use ".". The number routines are held to that under a
// comma locale, and the sources to the conversions that cannot be.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/item_stream.h"
#include "runtime/number_text.h"
#include "support/comma_locale.h"

namespace {

using testing_support::CommaLocale;

// The program's text with its comments blanked out, strings kept.
std::string WithoutComments(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  enum { kCode, kLine, kBlock, kString, kChar } state = kCode;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    switch (state) {
      case kCode:
        if (c == '/' && next == '/') {
          state = kLine;
          continue;
        }
        if (c == '/' && next == '*') {
          state = kBlock;
          ++i;
          continue;
        }
        if (c == '"') state = kString;
        if (c == '\'') state = kChar;
        out += c;
        break;
      case kLine:
        if (c == '\n') {
          state = kCode;
          out += c;
        }
        break;
      case kBlock:
        if (c == '*' && next == '/') {
          state = kCode;
          ++i;
        } else if (c == '\n') {
          out += c;
        }
        break;
      case kString:
      case kChar:
        out += c;
        if (c == '\\' && next != '\0') {
          out += next;
          ++i;
        } else if ((state == kString && c == '"') || (state == kChar && c == '\'')) {
          state = kCode;
        }
        break;
    }
  }
  return out;
}

// What in a line of code converts a number through the locale, or "".
std::string LocaleConversionIn(const std::string& line) {
  // Readers and writers of the C library and streams, which take the
  // locale's decimal point whatever they are given.
  static const std::regex kCalls(
      R"(\b(strto(d|f|ld)|atof|stod|stof|stold|s?scanf|fscanf|v?sprintf|vsnprintf|vfprintf|)"
      R"(strfmon|(o|i)?stringstream|setprecision|put_money|get_money)\b)");
  std::smatch m;
  if (std::regex_search(line, m, kCalls)) return m.str();
  // printf and its kin with a floating conversion; "%s" and "%d" are the
  // same in every locale.
  static const std::regex kPrintf(R"(\b(s?n?printf|fprintf)\s*\()");
  static const std::regex kFloating(R"(%[-+ #0]*(\d+|\*)?(\.(\d+|\*))?[lL]?[aAeEfFgG])");
  if (std::regex_search(line, m, kPrintf) && std::regex_search(line, kFloating))
    return m.str() + " with a floating format";
  // A locale's number text in a window: the program shows its own.
  static const std::regex kQtLocale(R"(QLocale[^;]*\b(toString|toDouble|toFloat)\s*\()");
  if (std::regex_search(line, m, kQtLocale) && line.find("QDate") == std::string::npos)
    return m.str();
  return {};
}

TEST(LocaleFree, NoSourceConvertsANumberThroughTheCLibrary) {
  const std::filesystem::path root = KALVE_SOURCE;
  ASSERT_TRUE(std::filesystem::is_directory(root)) << root;
  int files = 0;
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".cpp" && ext != ".h") continue;
    ++files;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream whole;
    whole << in.rdbuf();
    std::istringstream lines(WithoutComments(whole.str()));
    std::string line;
    for (int n = 1; std::getline(lines, line); ++n) {
      const std::string hit = LocaleConversionIn(line);
      if (!hit.empty())
        found.push_back(std::filesystem::relative(entry.path(), root).string() + ":" +
                        std::to_string(n) + ": " + hit);
    }
  }
  EXPECT_GT(files, 100);
  std::string list;
  for (const std::string& f : found) list += "\n  " + f;
  EXPECT_TRUE(found.empty()) << "use std::from_chars / std::to_chars or the rt number routines:"
                             << list;
}

TEST(LocaleFree, TheScanKnowsEachConversion) {
  struct Case {
    const char* line;
    bool hit;
  };
  const Case cases[] = {
      {"return std::strtod(s.c_str(), nullptr);", true},
      {"double v = atof(text);", true},
      {"v = std::stod(text);", true},
      {"std::snprintf(buf, sizeof buf, \"%.15G\", value);", true},
      {"std::snprintf(buf, sizeof buf, \"%.*f\", d, value);", true},
      {"std::ostringstream out;", true},
      {"QLocale::system().toString(value, 'f', 3)", true},
      {"std::snprintf(name, sizeof name, \".%lx-%x\", pid, n);", false},
      {"std::fprintf(stderr, \"%s\\n\", line.c_str());", false},
      {"QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat)", false},
      {"const double mstod = 1;", false},
  };
  for (const Case& c : cases) EXPECT_EQ(!LocaleConversionIn(c.line).empty(), c.hit) << c.line;
  EXPECT_EQ(WithoutComments("a; // strtod\nb /* atof */ c \"// kept\""), "a; \nb  c \"// kept\"");
}

// The number routines give the same under a comma locale as under "C",
// whichever decimal separator the user has.
class UnderACommaLocale : public ::testing::TestWithParam<char> {
 protected:
  void SetUp() override { rt::SetDecimalSeparator(GetParam()); }
  void TearDown() override { rt::ResetNumberText(); }
  std::string Local(std::string text) const {
    for (char& c : text)
      if (c == '.') c = GetParam();
    return text;
  }
};

TEST_P(UnderACommaLocale, RoundsReadsAndWritesAsInTheCLocale) {
  CommaLocale comma;
  KALVE_REQUIRE_COMMA_LOCALE(comma);
  // Rounding keeps the decimals (the solved acceleration of a pattern).
  EXPECT_EQ(rt::RoundAt(1500.5, 3), 1500.5);
  EXPECT_EQ(rt::RoundAt(-2.0005, 3), -2.001);
  EXPECT_EQ(rt::RoundAt(0.0125, 3), 0.013);
  // Val reads "." and only "."; LocaleVal the user's separator.
  EXPECT_EQ(rt::Val("1.25 mm"), 1.25);
  EXPECT_EQ(rt::Val("-3.5E2x"), -350);
  EXPECT_EQ(rt::LocaleVal(Local("100.500")), 100.5);
  EXPECT_EQ(rt::LocaleVal(Local(" -0.25 ")), -0.25);
  // Plain number texts, as files and the calculator write them.
  EXPECT_EQ(rt::NumberText(1.5, '.'), "1.5");
  EXPECT_EQ(rt::NumberText(0.1 + 0.2, '.'), "0.3");
  EXPECT_EQ(rt::NumberText(1e20, '.'), "1E+20");
  EXPECT_EQ(rt::NumberText(-1.25e-7, '.'), "-1.25E-7");
  EXPECT_EQ(rt::NumberText(2.5), Local("2.5"));
  EXPECT_EQ(rt::Format(2.675, "0.00"), Local("2.68"));
  // Readers of files and of entries, the long way through from_chars too.
  double v = 0;
  ASSERT_TRUE(rt::ParseFileNumber("1.18", v));
  EXPECT_EQ(v, 1.18);
  ASSERT_TRUE(rt::ParseFileNumber("0.12345678901234567890", v));
  EXPECT_EQ(v, 0.12345678901234568);
  ASSERT_TRUE(rt::ParseFileNumber("1e-400", v));
  EXPECT_EQ(v, 0);
  EXPECT_FALSE(rt::ParseFileNumber("1e400", v));
  EXPECT_FALSE(rt::ParseFileNumber("1,5", v));
  ASSERT_TRUE(rt::ParseLocaleNumber(Local("1500.5"), v));
  EXPECT_EQ(v, 1500.5);
  ASSERT_TRUE(rt::ParseLocaleNumber(Local("3.14159265358979323846"), v));
  EXPECT_EQ(v, 3.141592653589793);
  // A file's numbers.
  rt::ItemWriter w;
  w.Number(1.5).Number(1234567.125).Single(0.25f).EndLine();
  EXPECT_EQ(w.Text(), "1.5,1234567.125,0.25\r\n");
}

std::string SeparatorName(const ::testing::TestParamInfo<char>& separator) {
  return separator.param == '.' ? "Point" : "Comma";
}

INSTANTIATE_TEST_SUITE_P(Separators, UnderACommaLocale, ::testing::Values('.', ','), SeparatorName);

TEST(ParseOutOfRange, TooLargeIsNoNumberTooSmallIsZero) {
  struct Case {
    const char* text;
    bool ok;
    double value;
  };
  const Case cases[] = {
      {"1e309", false, 0},
      {"-1e309", false, 0},
      {"123456789012345678e300", false, 0},
      {"1e-400", true, 0},
      {"-1e-400", true, -0.0},
      {"0.00000000000000000001e-320", true, 0},
      {"4.9e-324", true, 4.9e-324},
      {"1e99999999999", false, 0},
      {"1e-99999999999", true, 0},
      {"0e99999", true, 0},
  };
  for (const Case& c : cases) {
    double v = -7;
    EXPECT_EQ(rt::ParseFileNumber(c.text, v), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.text;
      EXPECT_EQ(std::signbit(v), std::signbit(c.value)) << c.text;
    }
  }
}

}  // namespace
