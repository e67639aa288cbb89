/*
 * Turns 16-colour palette indexes and the program's colour numbers into RGB values from fixed
 * tables, with no call to the desktop; system colours always get the values of a light scheme.
 */
#include "runtime/colour.h"

namespace rt {

Colour QBColor(int index) {
  static constexpr Colour kPalette[16] = {
      RGB(0, 0, 0),       RGB(0, 0, 128),   RGB(0, 128, 0),   RGB(0, 128, 128),
      RGB(128, 0, 0),     RGB(128, 0, 128), RGB(128, 128, 0), RGB(192, 192, 192),
      RGB(128, 128, 128), RGB(0, 0, 255),   RGB(0, 255, 0),   RGB(0, 255, 255),
      RGB(255, 0, 0),     RGB(255, 0, 255), RGB(255, 255, 0), RGB(255, 255, 255)};
  // The mask keeps any int in range: 17 gives entry 1 (dark blue), -1 gives entry 15 (white).
  return kPalette[index & 15];
}

Colour ToRgb(Colour colour) {
  // Without the high bit the number is RGB already; the mask drops bits above blue, so 0x7F0000FF
  // gives 0xFF.
  if ((colour & 0x80000000u) == 0) return colour & 0xFFFFFFu;
  switch (colour) {
    case kSysHighlightText:
      return RGB(255, 255, 255);
    case kSysButtonFace:
      return RGB(240, 240, 240);
    case kSysButtonText:
      return RGB(0, 0, 0);
    case kSysWindowBackground:
      return RGB(255, 255, 255);
    case kSysWindowText:
      return RGB(0, 0, 0);
    case kSysHighlight:
      return RGB(0, 120, 215);
    default:
      return RGB(0, 0, 0);
  }
}

}  // namespace rt
