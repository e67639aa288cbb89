/*
 * Wraps the rt character helpers for 32-bit counts, giving an empty text for a count or start
 * below 1, and reads a locale number, which is 0 for any text that is not a whole number.
 */
#include "services/comfjpn.h"

#include "runtime/number_text.h"
#include "runtime/text.h"

namespace COMFJPN {

std::string LeftJ(const std::string& text, int32_t n) {
  return n <= 0 ? std::string() : rt::LeftChars(text, static_cast<std::size_t>(n));
}

int32_t LenJ(const std::string& text) {
  return static_cast<int32_t>(rt::CharCount(text));
}

std::string MidJ(const std::string& text, int32_t start, int32_t n) {
  if (start < 1 || n <= 0) return {};
  return rt::MidChars(text, static_cast<std::size_t>(start), static_cast<std::size_t>(n));
}

double ValJ(const std::string& text) {
  double v = 0;
  if (!rt::ParseLocaleNumber(text, v)) v = 0;
  return v;
}

}  // namespace COMFJPN
