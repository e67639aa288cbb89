#pragma once
// The speed factor K and its step S of the solver's searches and factor rule:
// decimal fixed-point numbers with four places, kept as counts of 0.0001 so
// that K + S and K - S are exact and K meets S and 0 exactly.
#include <cstdint>

namespace editors {

class SearchFactor {
 public:
  static constexpr int64_t kOne = 10000;  // 1.0

  int64_t K() const { return k_; }
  int64_t S() const { return s_; }
  double Value() const { return static_cast<double>(k_) / kOne; }
  bool AtZero() const { return k_ == 0; }
  bool StepGone() const { return s_ == 0; }
  bool KNotAboveStep() const { return k_ <= s_; }

  void Reset() {
    k_ = kOne;
    s_ = kOne / 10;
  }
  void Up() { k_ += s_; }
  void Down() { k_ -= s_; }
  // S / 2 and S / 10, each rounded to the nearest 0.0001 with ties to even.
  void HalveStep() { s_ = DivideHalfEven(s_, 2); }
  void TenthStep() { s_ = DivideHalfEven(s_, 10); }

  static int64_t DivideHalfEven(int64_t value, int64_t divisor) {
    int64_t q = value / divisor;
    const int64_t twiceRest = 2 * (value % divisor);
    if (twiceRest > divisor || (twiceRest == divisor && q % 2 != 0)) ++q;
    return q;
  }

 private:
  int64_t k_ = kOne;
  int64_t s_ = kOne / 10;
};

}  // namespace editors
