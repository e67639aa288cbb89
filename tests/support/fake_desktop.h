#pragma once
// A desktop that records what it was asked to open and answers as told.
#include <string>
#include <vector>

#include "platform/desktop.h"

namespace testing_support {

class FakeDesktop final : public platform::Desktop {
 public:
  FakeDesktop() { platform::InstallDesktop(this); }
  ~FakeDesktop() override { platform::InstallDesktop(nullptr); }

  bool OpenFile(const std::string& path) override {
    files.push_back(path);
    return succeed;
  }
  bool OpenUrl(const std::string& url) override {
    urls.push_back(url);
    return succeed;
  }
  std::string DocumentsFolder() override { return documents; }

  std::vector<std::string> files;
  std::vector<std::string> urls;
  std::string documents;
  bool succeed = true;
};

}  // namespace testing_support
