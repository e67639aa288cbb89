#pragma once
// The clipboard of the desktop session.
#include "platform/clipboard.h"

namespace platform {

class QtClipboard final : public Clipboard {
 public:
  void SetText(const std::string& text) override;
  std::string Text() override;
};

}  // namespace platform
