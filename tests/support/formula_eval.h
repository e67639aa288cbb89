#pragma once
// Evaluates the arithmetic of a formula text ("+ - * / ^", round and curly
// brackets, numbers with "." or the given decimal separator), so that a test
// can hold a formula text against the value it claims.
#include <cctype>
#include <cmath>
#include <stdexcept>
#include <string>

namespace testing_support {

class FormulaEval {
 public:
  explicit FormulaEval(std::string text, char sep = '.') : s_(std::move(text)), sep_(sep) {}

  double Value() {
    pos_ = 0;
    const double v = Sum();
    Skip();
    if (pos_ != s_.size()) throw std::runtime_error("unexpected text at " + s_.substr(pos_));
    return v;
  }

 private:
  void Skip() {
    while (pos_ < s_.size() && s_[pos_] == ' ') ++pos_;
  }
  bool Eat(char c) {
    Skip();
    if (pos_ < s_.size() && s_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  double Sum() {
    double v = Product();
    for (;;) {
      if (Eat('+'))
        v += Product();
      else if (Eat('-'))
        v -= Product();
      else
        return v;
    }
  }
  double Product() {
    double v = Power();
    for (;;) {
      if (Eat('*'))
        v *= Power();
      else if (Eat('/'))
        v /= Power();
      else
        return v;
    }
  }
  double Power() {
    const double base = Atom();
    if (Eat('^')) return std::pow(base, Power());
    return base;
  }
  double Atom() {
    if (Eat('(')) {
      const double v = Sum();
      if (!Eat(')')) throw std::runtime_error("missing ) in " + s_);
      return v;
    }
    if (Eat('{')) {
      const double v = Sum();
      if (!Eat('}')) throw std::runtime_error("missing } in " + s_);
      return v;
    }
    if (Eat('-')) return -Atom();
    Skip();
    std::string number;
    while (pos_ < s_.size() &&
           (std::isdigit(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == sep_)) {
      number += s_[pos_] == sep_ ? '.' : s_[pos_];
      ++pos_;
    }
    if (number.empty()) throw std::runtime_error("number expected at " + s_.substr(pos_));
    return std::stod(number);
  }

  std::string s_;
  char sep_;
  std::size_t pos_ = 0;
};

}  // namespace testing_support
