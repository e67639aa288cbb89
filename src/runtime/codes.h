#pragma once
// The two bytes of a 16-bit record code (a series Id plus one in the low byte,
// a rated-speed entry or variant bits in the high byte).
#include <cstdint>

namespace rt {

inline int16_t LowByte(int16_t code) {
  return static_cast<int16_t>(static_cast<uint16_t>(code) & 0xFF);
}
inline int16_t HighByte(int16_t code) {
  return static_cast<int16_t>(static_cast<uint16_t>(code) >> 8);
}

}  // namespace rt
