// Numbers never pass through the C library's locale: Qt sets it from the
// desktop, where most of the world writes a decimal comma, while the program's
// own texts and files use ".". The number routines are held to that under a
// comma locale, and the sources to the conversions that cannot be.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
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

// The names declared double or float that a file can use anywhere: the
// members of records and classes (declarations that end in ";", "=" or "{"),
// and the functions that return such a value.
struct FloatingNames {
  std::set<std::string> members, functions;
  void Add(const FloatingNames& other) {
    members.insert(other.members.begin(), other.members.end());
    functions.insert(other.functions.begin(), other.functions.end());
  }
};

const std::regex& FloatingDeclaration() {
  static const std::regex kDecl(
      R"(\b(?:long\s+)?(?:double|float)\b\s*(?:const\b\s*)?[&*]?\s*([A-Za-z_]\w*)\s*([;,=)\[{(]))");
  return kDecl;
}

FloatingNames DeclaredFloating(const std::string& code) {
  FloatingNames names;
  for (auto it = std::sregex_iterator(code.begin(), code.end(), FloatingDeclaration());
       it != std::sregex_iterator(); ++it) {
    const std::string name = (*it)[1].str();
    const char end = (*it)[2].str()[0];
    if (end == '(')
      names.functions.insert(name);
    else if (end == ';' || end == '=' || end == '{')
      names.members.insert(name);
  }
  return names;
}

// The text between the parenthesis before `open` and its partner, strings
// and characters skipped; the rest of the code when it has no partner.
std::string Parenthesised(const std::string& code, std::size_t open) {
  int depth = 1;
  char quote = 0;
  for (std::size_t i = open; i < code.size(); ++i) {
    const char c = code[i];
    if (quote != 0) {
      if (c == '\\')
        ++i;
      else if (c == quote)
        quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '(') {
      ++depth;
    } else if (c == ')' && --depth == 0) {
      return code.substr(open, i - open);
    }
  }
  return code.substr(open);
}

// The arguments of a call, split at the commas outside brackets and strings.
std::vector<std::string> Arguments(const std::string& args) {
  std::vector<std::string> out(1);
  int depth = 0;
  char quote = 0;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const char c = args[i];
    if (quote != 0) {
      out.back() += c;
      if (c == '\\' && i + 1 < args.size())
        out.back() += args[++i];
      else if (c == quote)
        quote = 0;
      continue;
    }
    if (c == '"' || c == '\'') quote = c;
    if (c == '(' || c == '[' || c == '{') ++depth;
    if (c == ')' || c == ']' || c == '}') --depth;
    if (c == ',' && depth == 0)
      out.emplace_back();
    else
      out.back() += c;
  }
  return out;
}

// The part of the function around `at` that comes before it: its parameter
// list and body up to `at`, where its parameters and locals are declared.
// Empty outside a function.
std::string FunctionBefore(const std::string& code, std::size_t at) {
  const auto word = [&code](std::size_t end) {
    std::size_t b = end;
    while (b > 0 && (std::isalnum(static_cast<unsigned char>(code[b - 1])) || code[b - 1] == '_'))
      --b;
    return b;
  };
  const auto skipBlanks = [&code](std::size_t end) {
    while (end > 0 && std::isspace(static_cast<unsigned char>(code[end - 1]))) --end;
    return end;
  };
  std::size_t head = std::string::npos;  // the ")" before the function's body
  int depth = 0;
  for (std::size_t i = at; i-- > 0;) {
    if (code[i] == '}') ++depth;
    if (code[i] != '{') continue;
    if (depth > 0) {
      --depth;
      continue;
    }
    // An enclosing block: a function's or a statement's body goes on out to
    // the function; a class's or a namespace's ends the search.
    std::size_t end = skipBlanks(i);
    std::size_t begin = word(end);
    std::string before = code.substr(begin, end - begin);
    while (before == "const" || before == "noexcept" || before == "override" ||
           before == "mutable" || before == "final") {
      end = skipBlanks(begin);
      begin = word(end);
      before = code.substr(begin, end - begin);
    }
    if (before.empty() && end > 0 && code[end - 1] == ')') {
      head = end - 1;
      continue;
    }
    if (before == "else" || before == "do" || before == "try" ||
        (before.empty() && end > 0 && std::strchr("{};:=,(", code[end - 1]) != nullptr))
      continue;
    break;
  }
  if (head == std::string::npos) return {};
  depth = 0;
  for (std::size_t i = head + 1; i-- > 0;) {
    if (code[i] == ')') ++depth;
    if (code[i] == '(' && --depth == 0) return code.substr(i, at - i);
  }
  return code.substr(0, at);
}

// Whether `name` is declared in `scope` (a parameter or a local), and so is
// no member; `floating` tells whether it is declared double or float there.
bool DeclaredIn(const std::string& scope, const std::string& name, bool& floating) {
  floating = false;
  for (auto it = std::sregex_iterator(scope.begin(), scope.end(), FloatingDeclaration());
       it != std::sregex_iterator(); ++it)
    if ((*it)[1].str() == name && (*it)[2].str() != "(") floating = true;
  if (floating) return true;
  const std::regex declared(R"((\w+|>|\*|&)\s*[&*]?\s*\b)" + name + R"(\s*[;,=){(\[:])");
  for (auto it = std::sregex_iterator(scope.begin(), scope.end(), declared);
       it != std::sregex_iterator(); ++it) {
    const std::string type = (*it)[1].str();
    if (type != "return" && type != "case" && type != "else" && type != "throw" && type != "new" &&
        type != "delete")
      return true;
  }
  return false;
}

// Whether an argument of std::to_string is a floating value: a floating
// literal, a cast to double or float, a parameter or local declared floating
// in `scope`, a floating member, or a call of a function that returns one.
// What a call or an integral cast takes in is not looked at: its result is
// what is converted.
bool FloatingArgument(const std::string& arg, const std::string& scope,
                      const FloatingNames& names) {
  static const std::set<std::string> kMath = {
      "sqrt",  "pow",   "fabs",  "floor", "ceil", "round", "trunc", "exp",      "log",
      "log10", "sin",   "cos",   "tan",   "atan", "atan2", "hypot", "fmod",     "stod",
      "stof",  "ldexp", "frexp", "modf",  "cbrt", "asin",  "acos",  "nextafter"};
  static const std::regex kFloatingLiteral(
      R"((^|[^\w.])(\d+\.\d*|\.\d+|\d+[eE][-+]?\d+|\d+\.?\d*[fF]\b))");
  std::string top;  // the argument with the insides of calls and casts left out
  bool floating = false;
  for (std::size_t i = 0; i < arg.size();) {
    const char c = arg[i];
    if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
      std::size_t j = i;
      while (j < arg.size() && (std::isalnum(static_cast<unsigned char>(arg[j])) || arg[j] == '_'))
        ++j;
      const std::string name = arg.substr(i, j - i);
      std::size_t k = j;
      std::string castTo;
      if (name.find("_cast") != std::string::npos && k < arg.size() && arg[k] == '<') {
        const std::size_t close = arg.find('>', k);
        castTo = arg.substr(k + 1, close == std::string::npos ? 0 : close - k - 1);
        k = close == std::string::npos ? arg.size() : close + 1;
      }
      while (k < arg.size() && arg[k] == ' ') ++k;
      const bool member = !top.empty() && (top.back() == '.' || top.back() == '>');
      const bool qualified = !top.empty() && top.back() == ':';
      if (k < arg.size() && arg[k] == '(') {
        const std::string inside = Parenthesised(arg, k + 1);
        if (!castTo.empty())
          floating |= std::regex_search(castTo, std::regex(R"(\b(double|float)\b)"));
        else
          floating |= names.functions.count(name) != 0 || kMath.count(name) != 0 ||
                      name == "double" || name == "float";
        i = k + 1 + inside.size() + 1;
        top += name + "()";
        continue;
      }
      bool local = false;
      if (member || qualified)
        floating |= names.members.count(name) != 0;
      else if (DeclaredIn(scope, name, local))
        floating |= local;
      else
        floating |= names.members.count(name) != 0;  // a member of the class
      top += name;
      i = j;
      continue;
    }
    top += c;
    ++i;
  }
  return floating || std::regex_search(top, kFloatingLiteral);
}

// The line of a place in the code.
int LineOf(const std::string& code, std::size_t at) {
  return 1 + static_cast<int>(std::count(code.begin(), code.begin() + static_cast<long>(at), '\n'));
}

struct Conversion {
  int line = 0;
  std::string what;
};

// Every conversion through the locale in a program text whose comments are
// blanked out, with the floating names that other files declare (the
// members of the records). A statement may run over several lines, a format
// may be held in a named constant and a locale in an object.
std::vector<Conversion> LocaleConversionsIn(const std::string& code,
                                            const FloatingNames& elsewhere = {}) {
  std::vector<Conversion> found;
  const auto hit = [&](std::size_t at, const std::string& what) {
    found.push_back({LineOf(code, at), what});
  };
  // Readers and writers of the C library and streams, which take the
  // locale's decimal point whatever they are given.
  static const std::regex kCalls(
      R"(\b(strto(d|f|ld)|atof|stod|stof|stold|s?scanf|fscanf|v?sprintf|vsnprintf|vfprintf|)"
      R"(strfmon|(o|i)?stringstream|setprecision|put_money|get_money)\b)");
  for (auto it = std::sregex_iterator(code.begin(), code.end(), kCalls);
       it != std::sregex_iterator(); ++it)
    hit(static_cast<std::size_t>(it->position()), it->str());

  // std::to_string of a floating value writes the locale's decimal point.
  FloatingNames names = DeclaredFloating(code);
  names.Add(elsewhere);
  static const std::regex kToString(R"(\bto_string\s*\()");
  for (auto it = std::sregex_iterator(code.begin(), code.end(), kToString);
       it != std::sregex_iterator(); ++it) {
    const std::size_t open = static_cast<std::size_t>(it->position() + it->length());
    const std::size_t at = static_cast<std::size_t>(it->position());
    if (FloatingArgument(Parenthesised(code, open), FunctionBefore(code, at), names))
      hit(static_cast<std::size_t>(it->position()), "to_string of a floating value");
  }

  // printf and its kin with a floating conversion, wherever the format
  // stands: on a later line of the call or in a named constant. "%s" and
  // "%d" are the same in every locale; a format the scan cannot read counts.
  static const std::regex kFloating(R"(%[-+ #0]*(\d+|\*)?(\.(\d+|\*))?[lL]?[aAeEfFgG])");
  static const std::regex kConstant(
      R"(\b([A-Za-z_]\w*)\s*(?:\[\s*\d*\s*\])?\s*(?:=\s*\{?|\{)\s*((?:"(?:[^"\\]|\\.)*"\s*)+))");
  std::map<std::string, std::string> constants;
  for (auto it = std::sregex_iterator(code.begin(), code.end(), kConstant);
       it != std::sregex_iterator(); ++it)
    constants[(*it)[1].str()] = (*it)[2].str();
  static const std::regex kPrintf(R"(\b(s?n?printf|fprintf|dprintf)\s*\()");
  for (auto it = std::sregex_iterator(code.begin(), code.end(), kPrintf);
       it != std::sregex_iterator(); ++it) {
    const std::string name = (*it)[1].str();
    const std::size_t open = static_cast<std::size_t>(it->position() + it->length());
    const std::vector<std::string> args = Arguments(Parenthesised(code, open));
    const std::size_t formatAt = name == "printf" ? 0 : name == "snprintf" ? 2 : 1;
    std::string format = formatAt < args.size() ? args[formatAt] : std::string();
    format.erase(0, format.find_first_not_of(" \t\r\n"));
    format.erase(format.find_last_not_of(" \t\r\n") + 1);
    const auto constant = constants.find(format);
    if (constant != constants.end()) format = constant->second;
    if (format.empty() || format.front() != '"')
      hit(static_cast<std::size_t>(it->position()), name + " with a format it cannot read");
    else if (std::regex_search(format, kFloating))
      hit(static_cast<std::size_t>(it->position()), name + " with a floating format");
  }

  // A locale's number text in a window: the program shows its own. A date
  // or a time is no number.
  const auto numberText = [](const std::string& statement) {
    return statement.find("QDate") == std::string::npos &&
           statement.find("QTime") == std::string::npos;
  };
  static const std::regex kQtLocale(R"(QLocale[^;]*\b(toString|toDouble|toFloat)\s*\()");
  for (auto it = std::sregex_iterator(code.begin(), code.end(), kQtLocale);
       it != std::sregex_iterator(); ++it) {
    const std::size_t open = static_cast<std::size_t>(it->position() + it->length());
    if (numberText(it->str() + Parenthesised(code, open)))
      hit(static_cast<std::size_t>(it->position()), it->str());
  }
  static const std::regex kLocaleObject(
      R"(\bQLocale\s*(?:const\b\s*)?[&*]?\s*([A-Za-z_]\w*)\s*[;=({,)]|)"
      R"(\bauto\s*(?:const\b\s*)?[&*]?\s*([A-Za-z_]\w*)\s*=\s*QLocale\b)");
  std::set<std::string> locales;
  for (auto it = std::sregex_iterator(code.begin(), code.end(), kLocaleObject);
       it != std::sregex_iterator(); ++it)
    locales.insert((*it)[1].matched ? (*it)[1].str() : (*it)[2].str());
  for (const std::string& object : locales) {
    const std::regex use("\\b" + object + R"(\s*(\.|->)\s*(toString|toDouble|toFloat)\s*\()");
    for (auto it = std::sregex_iterator(code.begin(), code.end(), use);
         it != std::sregex_iterator(); ++it) {
      const std::size_t open = static_cast<std::size_t>(it->position() + it->length());
      if (numberText(Parenthesised(code, open)))
        hit(static_cast<std::size_t>(it->position()), "QLocale " + it->str());
    }
  }
  std::sort(found.begin(), found.end(),
            [](const Conversion& a, const Conversion& b) { return a.line < b.line; });
  return found;
}

// What in one line of code converts a number through the locale, or "".
std::string LocaleConversionIn(const std::string& line) {
  const std::vector<Conversion> found = LocaleConversionsIn(line);
  return found.empty() ? std::string() : found.front().what;
}

std::string Contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream whole;
  whole << in.rdbuf();
  return whole.str();
}

TEST(LocaleFree, NoSourceConvertsANumberThroughTheCLibrary) {
  const std::filesystem::path root = KALVE_SOURCE;
  ASSERT_TRUE(std::filesystem::is_directory(root)) << root;
  std::vector<std::filesystem::path> sources;
  FloatingNames members;  // of the headers, which other files use
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".cpp" && ext != ".h") continue;
    sources.push_back(entry.path());
    if (ext == ".h") members.Add(DeclaredFloating(WithoutComments(Contents(entry.path()))));
  }
  std::vector<std::string> found;
  for (const std::filesystem::path& path : sources)
    for (const Conversion& c : LocaleConversionsIn(WithoutComments(Contents(path)), members))
      found.push_back(std::filesystem::relative(path, root).string() + ":" +
                      std::to_string(c.line) + ": " + c.what);
  EXPECT_GT(sources.size(), 100u);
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
      {"text = std::to_string(2.5);", true},
      {"text = std::to_string(static_cast<double>(n));", true},
      {"text = std::to_string(std::sqrt(n));", true},
      {"std::snprintf(name, sizeof name, \".%lx-%x\", pid, n);", false},
      {"std::fprintf(stderr, \"%s\\n\", line.c_str());", false},
      {"QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat)", false},
      {"const double mstod = 1;", false},
      {"text = std::to_string(k + 1);", false},
      {"text = std::to_string(static_cast<int32_t>(value));", false},
      {"text = std::to_string(std::abs(exp10));", false},
  };
  for (const Case& c : cases) EXPECT_EQ(!LocaleConversionIn(c.line).empty(), c.hit) << c.line;
  EXPECT_EQ(WithoutComments("a; // strtod\nb /* atof */ c \"// kept\""), "a; \nb  c \"// kept\"");
}

// A source with each conversion that a line-by-line scan missed, and the
// same calls with what every locale writes alike: the scan names the lines
// of the first and none of the second.
TEST(LocaleFree, TheScanSeesConversionsOverSeveralLinesAndThroughNames) {
  const std::string fixture = R"(struct Reading {
  double Value = 0;
};
constexpr char kThreeDecimals[] = "%.3f";
constexpr char kCount[] = "%d";
std::string Show(double speed, const Reading& r, int count, const std::string& format) {
  std::string a = std::to_string(speed);
  std::string b = std::to_string(r.Value) + std::to_string(count);
  char buf[32];
  std::snprintf(buf, sizeof buf,
                "%.2f", speed);
  std::snprintf(buf, sizeof buf, kThreeDecimals, speed);
  std::snprintf(buf, sizeof buf, format.c_str(), speed);
  std::snprintf(buf, sizeof buf, kCount, count);
  std::snprintf(buf, sizeof buf,
                "%d items", count);
  QLocale here = QLocale::system();
  QString c = here.toString(speed, 'f', 3);
  QString d = here.toString(QDate::currentDate());
  QString e = QLocale::system()
                  .toString(speed);
  return a;
}
)";
  std::vector<int> lines;
  std::string what;
  for (const Conversion& c : LocaleConversionsIn(WithoutComments(fixture))) {
    lines.push_back(c.line);
    what += "\n  " + std::to_string(c.line) + ": " + c.what;
  }
  EXPECT_EQ(lines, (std::vector<int>{7, 8, 10, 12, 13, 18, 20})) << what;

  // A record's member declared in a header of its own.
  const FloatingNames header = DeclaredFloating("struct Axis { double Speed = 0; int Rows; };");
  const std::string use = "t = std::to_string(axis.Speed) + std::to_string(axis.Rows);";
  EXPECT_EQ(LocaleConversionsIn(use, header).size(), 1u);
  EXPECT_TRUE(LocaleConversionsIn(use).empty());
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
