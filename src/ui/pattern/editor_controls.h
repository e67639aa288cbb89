#pragma once
// What both pattern editors share of their controls: the key codes their
// events take and the face of a picture button.
#include <cstdint>
#include <string>

namespace editors {

// Key codes of the editors' events.
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyEsc = 27;
inline constexpr int kKeyDelete = 46;
inline constexpr int kRightButton = 2;

// A caption of a picture button: tool-tip text, picture and disabled picture.
struct ButtonFace {
  int32_t text = 0;
  std::string picture;
  std::string disabledPicture;
};

}  // namespace editors
