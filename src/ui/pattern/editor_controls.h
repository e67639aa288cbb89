#pragma once
// What both pattern editors share of their controls: the key codes their
// events take and the face of a picture button.
#include <cstdint>
#include <string>

#include "platform/keys.h"

namespace editors {

// Key codes of the editors' events: Enter is 13 both as a key (KeyDown) and
// as the character it types (KeyPress); Esc and Delete are keys.
inline constexpr int kKeyEnter = keys::kReturn;
inline constexpr int kKeyEsc = keys::kEscape;
inline constexpr int kKeyDelete = keys::kDelete;
inline constexpr int kRightButton = 2;

// A caption of a picture button: tool-tip text, picture and disabled picture.
struct ButtonFace {
  int32_t text = 0;
  std::string picture;
  std::string disabledPicture;
};

}  // namespace editors
