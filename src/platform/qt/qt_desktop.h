#pragma once
// The desktop's viewers and the documents folder.
#include "platform/desktop.h"

namespace platform {

class QtDesktop final : public Desktop {
 public:
  bool OpenFile(const std::string& path) override;
  // Only http and https addresses are handed on.
  bool OpenUrl(const std::string& url) override;
  std::string DocumentsFolder() override;
};

}  // namespace platform
