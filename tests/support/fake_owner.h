#pragma once
// An owner window for the core's boxes in tests without widgets: a handle
// that is not null and that a recorded box can be compared with.
#include "platform/message_box.h"

namespace testing_support {

inline platform::WindowRef AnOwner() {
  static int window = 0;
  return reinterpret_cast<platform::WindowRef>(&window);
}

}  // namespace testing_support
