#pragma once
// A clipboard that keeps what was put on it and counts the copies.
#include <string>

#include "platform/clipboard.h"

namespace testing_support {

class FakeClipboard final : public platform::Clipboard {
 public:
  FakeClipboard() { platform::InstallClipboard(this); }
  ~FakeClipboard() override { platform::InstallClipboard(nullptr); }

  void SetText(const std::string& t) override {
    text = t;
    ++copies;
  }
  std::string Text() override { return text; }

  std::string text;
  int copies = 0;
};

}  // namespace testing_support
