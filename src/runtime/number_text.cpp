#include "runtime/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

#include "runtime/fault.h"

namespace rt {
namespace {

char g_decimal_separator = '.';

struct Decimal {
  bool negative = false;
  std::string digits;  // without leading zeros, may be empty for 0
  int exponent = 0;    // value = 0.d1d2d3... * 10^exponent
};

// The value as at most 15 significant decimal digits, so that a value typed as
// 2.675 rounds as 2.675 and not as its binary neighbour.
Decimal ToDecimal(double value) {
  Decimal d;
  if (value == 0 || !std::isfinite(value)) return d;
  d.negative = value < 0;
  // The correctly rounded digits, as printf's "%.14e" gives them (the
  // conversion runs for every number a calculation writes down).
  char buf[64];
  const auto written =
      std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
  const std::string_view s(buf, static_cast<std::size_t>(written.ptr - buf));
  const std::size_t e = s.find('e');
  int exp10 = 0;
  std::from_chars(s.data() + e + (s[e + 1] == '+' ? 2 : 1), s.data() + s.size(), exp10);
  for (char c : s.substr(0, e))
    if (c >= '0' && c <= '9') d.digits += c;
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  d.exponent = exp10 + 1;
  if (d.digits.empty()) d = Decimal{};
  return d;
}

// Rounds a decimal at `frac` digits after the point, halves away from zero.
// Returns the integer digits and the fraction digits (exactly `frac` of them).
void RoundDecimal(const Decimal& d, int frac, std::string& int_digits, std::string& frac_digits) {
  // Lay out the digits as a fixed-point string with `frac` decimals.
  std::string all;  // integer digits followed by frac digits
  int int_len = d.exponent > 0 ? d.exponent : 0;
  for (int i = 0; i < int_len; ++i) {
    int k = i;
    all += k < static_cast<int>(d.digits.size()) ? d.digits[k] : '0';
  }
  bool round_up = false;
  for (int j = 0; j < frac + 1; ++j) {
    int k = d.exponent + j;  // the j-th digit after the point
    char c = (k >= 0 && k < static_cast<int>(d.digits.size())) ? d.digits[k] : '0';
    if (j < frac)
      all += c;
    else
      round_up = c >= '5';
  }
  if (round_up) {
    int i = static_cast<int>(all.size()) - 1;
    while (i >= 0) {
      if (all[i] == '9') {
        all[i] = '0';
        --i;
      } else {
        ++all[i];
        break;
      }
    }
    if (i < 0) {
      all.insert(all.begin(), '1');
      ++int_len;
    }
  }
  int_digits = all.substr(0, all.size() - frac);
  frac_digits = all.substr(all.size() - frac);
  std::size_t nz = int_digits.find_first_not_of('0');
  int_digits = nz == std::string::npos ? std::string() : int_digits.substr(nz);
}

std::string GroupThousands(const std::string& digits) {
  std::string out;
  int n = static_cast<int>(digits.size());
  char sep = g_decimal_separator == ',' ? '.' : ',';
  for (int i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += sep;
    out += digits[i];
  }
  return out;
}

struct NumberPattern {
  std::string prefix, suffix;
  int int_zeros = 0;   // '0' placeholders before the point
  int int_places = 0;  // all placeholders before the point
  bool has_point = false;
  int frac_places = 0;  // all placeholders after the point
  int frac_min = 0;     // placeholders up to the last '0' after the point
  bool grouping = false;
  bool scientific = false;
  bool exp_always_sign = false;
  int exp_min = 1;
};

NumberPattern ParsePattern(std::string_view p) {
  NumberPattern np;
  // only the first section; later sections (negative, zero) are not used
  auto semi = p.find(';');
  if (semi != std::string_view::npos) p = p.substr(0, semi);
  std::size_t i = 0;
  while (i < p.size() && p[i] != '0' && p[i] != '#' && p[i] != '.') np.prefix += p[i++];
  bool after_point = false;
  for (; i < p.size(); ++i) {
    char c = p[i];
    if (c == '0' || c == '#') {
      if (after_point) {
        ++np.frac_places;
        if (c == '0') np.frac_min = np.frac_places;
      } else {
        ++np.int_places;
        if (c == '0') ++np.int_zeros;
      }
    } else if (c == '.' && !after_point) {
      np.has_point = true;
      after_point = true;
    } else if (c == ',' && !after_point) {
      np.grouping = true;
    } else if ((c == 'E' || c == 'e') && i + 1 < p.size() && (p[i + 1] == '-' || p[i + 1] == '+')) {
      np.scientific = true;
      np.exp_always_sign = p[i + 1] == '+';
      int zeros = 0;
      std::size_t j = i + 2;
      for (; j < p.size() && (p[j] == '0' || p[j] == '#'); ++j)
        if (p[j] == '0') ++zeros;
      np.exp_min = zeros > 0 ? zeros : 1;
      np.suffix = std::string(p.substr(j));
      return np;
    } else {
      np.suffix = std::string(p.substr(i));
      break;
    }
  }
  return np;
}

std::string Assemble(const NumberPattern& np, bool negative, std::string int_digits,
                     std::string frac_digits) {
  while (static_cast<int>(frac_digits.size()) > np.frac_min && !frac_digits.empty() &&
         frac_digits.back() == '0')
    frac_digits.pop_back();
  while (static_cast<int>(int_digits.size()) < np.int_zeros) int_digits.insert(0, "0");
  if (np.grouping) int_digits = GroupThousands(int_digits);
  bool zero = int_digits.find_first_not_of("0,.") == std::string::npos &&
              frac_digits.find_first_not_of('0') == std::string::npos;
  std::string out;
  if (negative && !zero) out += '-';
  out += np.prefix;
  out += int_digits;
  if (np.has_point) {
    out += g_decimal_separator;
    out += frac_digits;
  }
  return out;
}

}  // namespace

char DecimalSeparator() {
  return g_decimal_separator;
}
void ResetNumberText() {
  g_decimal_separator = '.';
}

void SetDecimalSeparator(char sep) {
  g_decimal_separator = sep;
}

char DesktopDecimalSeparator(std::string_view desktops) {
  return desktops == "," ? ',' : '.';
}

std::string Format(double value, std::string_view pattern) {
  NumberPattern np = ParsePattern(pattern);
  if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Inf" : "-Inf");
  Decimal d = ToDecimal(value);
  if (!np.scientific) {
    std::string ip, fp;
    RoundDecimal(d, np.frac_places, ip, fp);
    return Assemble(np, d.negative, ip, fp) + np.suffix;
  }
  // Scientific: the mantissa keeps int_places digits before the point.
  int lead = np.int_places > 0 ? np.int_places : 1;
  int exp10 = 0;
  std::string ip, fp;
  if (!d.digits.empty()) {
    exp10 = d.exponent - lead;
    Decimal m = d;
    m.exponent = lead;
    RoundDecimal(m, np.frac_places, ip, fp);
    if (static_cast<int>(ip.size()) > lead) {  // rounding carried into a new digit
      ++exp10;
      Decimal carried;
      carried.negative = d.negative;
      carried.digits = ip + fp;
      while (!carried.digits.empty() && carried.digits.back() == '0') carried.digits.pop_back();
      carried.exponent = lead;
      RoundDecimal(carried, np.frac_places, ip, fp);
    }
  } else {
    RoundDecimal(d, np.frac_places, ip, fp);
  }
  std::string out = Assemble(np, d.negative, ip, fp);
  out += 'E';
  if (exp10 < 0)
    out += '-';
  else if (np.exp_always_sign)
    out += '+';
  std::string ed = std::to_string(std::abs(exp10));
  while (static_cast<int>(ed.size()) < np.exp_min) ed.insert(0, "0");
  return out + ed + np.suffix;
}

double RoundHalfEven(double value) {
  double r = std::round(value);  // halves away from zero
  if (std::fabs(value - std::trunc(value)) == 0.5) r = 2.0 * std::round(value / 2.0);
  return r;
}

namespace {
template <typename Int>
bool ToInteger(double value, Int& out) {
  static_assert(sizeof(Int) <= 4, "the limits must be exact as doubles");
  const double r = RoundHalfEven(value);
  // Written so that NaN fails too.
  if (!(r >= static_cast<double>(std::numeric_limits<Int>::min()) &&
        r <= static_cast<double>(std::numeric_limits<Int>::max())))
    return false;
  out = static_cast<Int>(r);
  return true;
}
}  // namespace

bool ToInt16(double value, int16_t& out) {
  return ToInteger(value, out);
}

bool ToInt32(double value, int32_t& out) {
  return ToInteger(value, out);
}

int16_t CInt(double value) {
  int16_t v = 0;
  if (!ToInt16(value, v)) Raise(kOverflow);
  return v;
}

int32_t CLng(double value) {
  int32_t v = 0;
  if (!ToInt32(value, v)) Raise(kOverflow);
  return v;
}

double RoundAt(double value, int digits) {
  if (std::isinf(value)) return value;
  Decimal d = ToDecimal(value);
  if (d.digits.empty()) return 0.0;
  // Rounding before the point is not offered, and no double has a digit
  // beyond 340 places.
  digits = std::clamp(digits, 0, 340);
  std::string ip, fp;
  RoundDecimal(d, digits, ip, fp);
  const std::string s = (ip.empty() ? std::string("0") : ip) + "." + fp + "0";
  double v = 0;
  const auto read = std::from_chars(s.data(), s.data() + s.size(), v);
  // The 15 digits of a value within about 1e-15 of the largest double may
  // round beyond it: the rounded number is then infinite, not 0.
  if (read.ec == std::errc::result_out_of_range)
    v = ip.empty() ? 0.0 : std::numeric_limits<double>::infinity();
  return d.negative ? -v : v;
}

namespace {
// A number is an optional sign, digits with at most one decimal separator
// (at least one digit in all) and an optional exponent with digits; blanks
// around it are allowed. The catalog files hold tens of thousands of them, so
// the common ones are converted without a copy: up to 15 digits with a power
// of ten up to 22 each way are an exact integer and an exact power, whose one
// IEEE multiplication or division is the correctly rounded value; any other
// goes to std::from_chars. Either way the value is the one the C library reads.
bool ParseWith(std::string_view text, char sep, double& value) {
  static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                            1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  std::size_t b = 0, e = text.size();
  while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
  while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
  const auto isDigit = [&text](std::size_t i) { return text[i] >= '0' && text[i] <= '9'; };
  std::size_t i = b;
  const bool plus = i < e && text[i] == '+';
  const bool minus = i < e && text[i] == '-';
  if (plus || minus) ++i;
  int digits = 0, fraction = 0;
  int firstSignificant = 0;  // the count of digits up to the first that is not 0
  std::uint64_t mantissa = 0;
  const auto take = [&](std::size_t at) {
    if (++digits <= 15) mantissa = mantissa * 10 + static_cast<unsigned>(text[at] - '0');
    if (firstSignificant == 0 && text[at] != '0') firstSignificant = digits;
  };
  while (i < e && isDigit(i)) take(i++);
  const int intDigits = digits;
  const std::size_t point = i;
  const bool hasPoint = i < e && text[i] == sep;
  if (hasPoint) {
    ++i;
    while (i < e && isDigit(i)) take(i++), ++fraction;
  }
  if (digits == 0) return false;
  int exponent = 0;
  bool smallExponent = true;
  if (i < e && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    const bool negative = i < e && text[i] == '-';
    if (i < e && (text[i] == '+' || text[i] == '-')) ++i;
    int ed = 0;
    for (; i < e && isDigit(i); ++i, ++ed) {
      // Beyond any double either way; kept only to tell large from small.
      if (exponent < 100000000) exponent = exponent * 10 + (text[i] - '0');
      if (exponent >= 1000) smallExponent = false;
    }
    if (ed == 0) return false;
    if (negative) exponent = -exponent;
  }
  if (i != e) return false;
  const int power = exponent - fraction;
  if (digits <= 15 && smallExponent && power >= -22 && power <= 22) {
    const auto m = static_cast<double>(mantissa);
    const double v = power < 0 ? m / kPowersOfTen[-power] : m * kPowersOfTen[power];
    value = minus ? -v : v;
    return true;
  }
  // The text as the C library reads it: "." for the separator.
  std::string_view number = text.substr(b, e - b);
  std::string copy;
  if (hasPoint && sep != '.') {
    copy.assign(number);
    copy[point - b] = '.';
    number = copy;
  }
  double v = 0;
  const char* last = number.data() + number.size();
  const auto [end, ec] = std::from_chars(number.data() + (plus ? 1 : 0), last, v);
  if (ec == std::errc() && end == last) {
    value = v;
    return true;
  }
  // Out of range: too large is no number, too small is zero (a subnormal is in
  // range and read above). The first significant digit's power of ten tells
  // which of the two it is.
  if (ec != std::errc::result_out_of_range || end != last) return false;
  if (firstSignificant != 0 && intDigits - firstSignificant + exponent >= 0) return false;
  value = minus ? -0.0 : 0.0;
  return true;
}
}  // namespace

bool ParseLocaleNumber(std::string_view text, double& value) {
  return ParseWith(text, g_decimal_separator, value);
}

bool IsNumeric(std::string_view text) {
  double v;
  return ParseLocaleNumber(text, v);
}

bool ParseFileNumber(std::string_view text, double& value) {
  std::size_t b = 0, e = text.size();
  while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
  while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
  std::string_view t = text.substr(b, e - b);
  if (t.empty()) {
    value = 0;
    return true;
  }
  if (t == "#TRUE#") {
    value = -1;
    return true;
  }
  if (t == "#FALSE#") {
    value = 0;
    return true;
  }
  if (t.size() > 2 && t[0] == '&' && (t[1] == 'H' || t[1] == 'h')) {
    unsigned long v = 0;
    auto r = std::from_chars(t.data() + 2, t.data() + t.size(), v, 16);
    if (r.ec != std::errc() || r.ptr != t.data() + t.size() || v > 0xFFFFFFFFul) return false;
    // Four hex digits or fewer are a 16-bit integer, as in the program's codes.
    if (t.size() - 2 <= 4)
      value = static_cast<int16_t>(static_cast<uint16_t>(v));
    else
      value = static_cast<int32_t>(static_cast<uint32_t>(v));
    return true;
  }
  return ParseWith(t, '.', value);
}

bool ParseCode16(std::string_view text, uint16_t& code) {
  double v = 0;
  int32_t n = 0;
  if (!ParseFileNumber(text, v) || !ToInt32(v, n) || n < -32768 || n > 65535) return false;
  code = static_cast<uint16_t>(n);
  return true;
}

namespace {
// The leading number of a text with `sep` as its decimal point, as Val reads it.
double LeadingNumber(std::string_view text, char sep) {
  std::string s;
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') s += c;
  std::size_t i = 0;
  std::string num;
  const bool negative = i < s.size() && s[i] == '-';
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  bool any = false;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') num += s[i++], any = true;
  if (i < s.size() && s[i] == sep) {
    num += '.';
    ++i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') num += s[i++], any = true;
  }
  if (!any) return 0.0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
    std::string ex = "e";
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ex += s[j++];
    bool ed = false;
    while (j < s.size() && s[j] >= '0' && s[j] <= '9') ex += s[j++], ed = true;
    if (ed) num += ex;
  }
  double v = 0;
  if (!ParseWith(num, '.', v)) v = std::numeric_limits<double>::infinity();
  return negative ? -v : v;
}
}  // namespace

double Val(std::string_view text) {
  return LeadingNumber(text, '.');
}

double LocaleVal(std::string_view text) {
  return LeadingNumber(text, g_decimal_separator);
}

std::string NumberText(double value, char sep) {
  if (sep == 0) sep = g_decimal_separator;
  if (value == 0) return "0";
  // As printf's "%.15G" writes it, but never in the C library's locale.
  char buf[64];
  const auto written = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
  std::string s(buf, written.ptr);
  for (char& c : s)
    if (c == 'e') c = 'E';
  // Drop trailing zeros of the mantissa.
  auto e = s.find('E');
  std::string mant = s.substr(0, e), ex = e == std::string::npos ? "" : s.substr(e);
  if (mant.find('.') != std::string::npos) {
    while (!mant.empty() && mant.back() == '0') mant.pop_back();
    if (!mant.empty() && mant.back() == '.') mant.pop_back();
  }
  if (!ex.empty()) {
    // E+05 -> E+5, keeping the sign
    std::string sign = ex.substr(1, 1);
    std::string digits = ex.substr(2);
    std::size_t nz = digits.find_first_not_of('0');
    digits = nz == std::string::npos ? "0" : digits.substr(nz);
    ex = "E" + sign + digits;
  }
  for (char& c : mant)
    if (c == '.') c = sep;
  return mant + ex;
}

}  // namespace rt
