#pragma once
// Colours are kept as the program's colour numbers: an RGB value with red in
// the low byte, or a system colour (high bit set) that the desktop scheme
// decides. One function turns either, or a 16-colour palette index, into RGB.
#include <cstdint>

namespace rt {

using Colour = uint32_t;

constexpr Colour RGB(int r, int g, int b) {
  return static_cast<Colour>(r & 0xFF) | (static_cast<Colour>(g & 0xFF) << 8) |
         (static_cast<Colour>(b & 0xFF) << 16);
}

inline constexpr Colour kSysHighlightText = 0x8000000E;
inline constexpr Colour kSysButtonFace = 0x8000000F;
inline constexpr Colour kSysButtonText = 0x80000012;
inline constexpr Colour kSysWindowBackground = 0x80000005;
inline constexpr Colour kSysWindowText = 0x80000008;
inline constexpr Colour kSysHighlight = 0x8000000D;
// Light red of the 16-colour palette: the error colour of the status bar.
inline constexpr Colour kLightRed = RGB(255, 0, 0);

// Colour `index` (0 to 15) of the 16-colour palette.
Colour QBColor(int index);
// The RGB value (red in the low byte) of a colour number; system colours take
// the values of a light desktop scheme.
Colour ToRgb(Colour colour);

}  // namespace rt
