#pragma once
// The desktop's viewers, the documents folder, the date and the decimal
// separator.
#include "platform/desktop.h"

namespace platform {

class QtDesktop final : public Desktop {
 public:
  bool OpenFile(const std::string& path) override;
  // Only http and https addresses are handed on.
  bool OpenUrl(const std::string& url) override;
  std::string DocumentsFolder() override;
  // The system locale's short date format.
  std::string ShortDate() override;
};

// At start, the program's decimal separator from the desktop's locale, by the
// runtime's rule: its own where that is "." or ",", "." for any other.
void TakeDesktopDecimalSeparator();

}  // namespace platform
