#pragma once
// The one message-box routine every window uses: modal, centred on its owner.
#include <cstdint>
#include <string>

#include "platform/message_box.h"

namespace ComDialogs {

// Shows the box with the foreground flag added; returns the pressed button.
int ShowMessage(platform::WindowRef owner, const std::string& text, int32_t style,
                const std::string& title);

}  // namespace ComDialogs
