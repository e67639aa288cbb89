#pragma once
// Character operations that count characters, not bytes, for texts that may
// hold double-width characters.
#include <cstdint>
#include <string>

namespace COMFJPN {
std::string LeftJ(const std::string& text, int32_t n);
int32_t LenJ(const std::string& text);
// n characters from character `start` (1-based).
std::string MidJ(const std::string& text, int32_t start, int32_t n);
// The number of a text that the number parser accepts, by the user's locale.
double ValJ(const std::string& text);
}  // namespace COMFJPN
