#pragma once
// The desktop's viewers, the documents folder and the date.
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

}  // namespace platform
