/*
 * A recursive-descent parser reads the text left to right with a single cursor. Expr handles + and
 * -, Term handles * and /, Unary takes leading signs, Power handles ^, and Primary reads numbers,
 * brackets and named functions. Each level returns no value on any failure, and Of accepts a
 * result only when the whole text was consumed.
 */
#pragma once
// Evaluates the arithmetic of a calculation formula text ("{(0.100*50.000*9.8
// *10.000)}/(2000*3.1416*0.900*1.000)", "SQRT{{((1.2)^2)*0.1+...}/2.3}"), so
// that a test can hold a formula's numbers against the result shown beside it.
// Brackets of any kind group; SQRT, ABS, Sin and Cos (degrees), tan-1
// (degrees) and |x| are known; "^" binds tighter than a sign. A text that is
// not such an expression gives no value.
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

namespace testing_support {

class FormulaEval {
 public:
  static std::optional<double> Of(const std::string& text) {
    std::string t;
    // Only spaces and carriage returns are dropped; a tab or newline stays in the text and ends
    // the parse with no value.
    for (char c : text)
      if (c != ' ' && c != '\r') t += c;
    FormulaEval e(t);
    const std::optional<double> v = e.Expr();
    // A parse that stops early fails: "2)" reads 2 but leaves ")" unread. By contrast,
    // "{(0.100*50.000*9.8*10.000)}/(2000*3.1416*0.900*1.000)" is consumed whole and gives 490 /
    // 5654.88, about 0.0866.
    if (!v || e.pos_ != e.s_.size()) return std::nullopt;
    return v;
  }

 private:
  explicit FormulaEval(std::string s) : s_(std::move(s)) {}

  bool Eat(const std::string& token) {
    if (s_.compare(pos_, token.size(), token) != 0) return false;
    pos_ += token.size();
    return true;
  }
  char Peek() const { return pos_ < s_.size() ? s_[pos_] : '\0'; }

  std::optional<double> Expr() {
    auto v = Term();
    while (v) {
      if (Eat("+")) {
        auto r = Term();
        if (!r) return std::nullopt;
        *v += *r;
      } else if (Peek() == '-') {
        ++pos_;
        auto r = Term();
        if (!r) return std::nullopt;
        *v -= *r;
      } else {
        break;
      }
    }
    return v;
  }
  std::optional<double> Term() {
    auto v = Unary();
    while (v) {
      if (Eat("*")) {
        auto r = Unary();
        if (!r) return std::nullopt;
        *v *= *r;
      } else if (Eat("/")) {
        auto r = Unary();
        // Division by zero gives no value rather than an infinity.
        if (!r || *r == 0) return std::nullopt;
        *v /= *r;
      } else {
        break;
      }
    }
    return v;
  }
  std::optional<double> Unary() {
    // The sign is taken before Power, so "-2^2" is -(2^2) = -4.
    if (Eat("-")) {
      auto v = Unary();
      if (v) *v = -*v;
      return v;
    }
    if (Eat("+")) return Unary();
    return Power();
  }
  std::optional<double> Power() {
    auto v = Primary();
    if (v && Eat("^")) {
      // The exponent is parsed by Unary, so it may carry its own sign and chains to the right:
      // 2^3^2 is 2^9 = 512, and 2^-1 is 0.5.
      auto e = Unary();
      if (!e) return std::nullopt;
      return std::pow(*v, *e);
    }
    return v;
  }
  std::optional<double> Group(char close) {
    auto v = Expr();
    if (!v || !Eat(std::string(1, close))) return std::nullopt;
    return v;
  }
  std::optional<double> Primary() {
    constexpr double kDeg = 3.14159265358979 / 180;
    if (Eat("SQRT")) {
      // A function takes a single Primary as its argument, so SQRT2^2 is (SQRT2)^2 = 2. A negative
      // argument gives no value.
      auto v = Primary();
      if (!v || *v < 0) return std::nullopt;
      return std::sqrt(*v);
    }
    if (Eat("ABS")) {
      auto v = Primary();
      if (v) *v = std::fabs(*v);
      return v;
    }
    if (Eat("Sin")) {
      auto v = Primary();
      if (v) *v = std::sin(*v * kDeg);
      return v;
    }
    if (Eat("Cos")) {
      auto v = Primary();
      if (v) *v = std::cos(*v * kDeg);
      return v;
    }
    // Angles are in degrees both ways: Sin30 gives 0.5, and tan-1 1 gives 45.
    if (Eat("tan-1")) {
      auto v = Primary();
      if (v) *v = std::atan(*v) / kDeg;
      return v;
    }
    if (Eat("(")) return Group(')');
    if (Eat("{")) return Group('}');
    if (Eat("[")) return Group(']');
    if (Eat("|")) {
      auto v = Group('|');
      if (v) *v = std::fabs(*v);
      return v;
    }
    const std::size_t start = pos_;
    while (std::isdigit(static_cast<unsigned char>(Peek())) || Peek() == '.') ++pos_;
    if (pos_ == start) return std::nullopt;
    return std::strtod(s_.substr(start, pos_ - start).c_str(), nullptr);
  }

  std::string s_;
  std::size_t pos_ = 0;
};

}  // namespace testing_support
