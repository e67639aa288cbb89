#pragma once
// The desktop's clipboard as the core uses it: plain text put on it whole.
#include <string>

namespace platform {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // Empties the clipboard and puts the text on it as plain text.
  virtual void SetText(const std::string& text) = 0;
  // The plain text on the clipboard, "" when there is none.
  virtual std::string Text() = 0;
};

// The service in use; until one is installed nothing is copied.
Clipboard& ClipboardService();
void InstallClipboard(Clipboard* clipboard);

}  // namespace platform
