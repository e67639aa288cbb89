#pragma once
// Open and save boxes that answer from a script: each answer is the file name
// the user picks, or nullopt for Cancel. Every box shown is recorded as the
// dialog record it was given.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_dialogs.h"

namespace testing_support {

class FakeFileDialogs final : public platform::FileDialogs {
 public:
  struct Shown {
    platform::WindowRef owner;
    platform::FileDialog dialog;
    bool save;
  };

  FakeFileDialogs() { platform::InstallFileDialogs(this); }
  ~FakeFileDialogs() override { platform::InstallFileDialogs(nullptr); }

  void Pick(const std::string& name) { answers.push_back(name); }
  void Cancel() { answers.push_back(std::nullopt); }

  bool ShowOpen(platform::WindowRef owner, platform::FileDialog& d) override {
    return Answer(owner, d, false);
  }
  bool ShowSave(platform::WindowRef owner, platform::FileDialog& d) override {
    return Answer(owner, d, true);
  }

  std::vector<Shown> shown;
  std::deque<std::optional<std::string>> answers;

 private:
  bool Answer(platform::WindowRef owner, platform::FileDialog& d, bool save) {
    shown.push_back({owner, d, save});
    if (answers.empty()) return false;
    const auto a = answers.front();
    answers.pop_front();
    if (!a) return false;
    d.FileName = *a;
    return true;
  }
};

}  // namespace testing_support
