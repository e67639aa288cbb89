/*
 * FakeUi installs itself as the user interface for its lifetime and appends every message box to
 * boxes. It answers each box from one answers queue, oldest first, shared by owned and plain boxes
 * alike.
 */
#pragma once
// A user interface that records every box and answers from a script; an
// unscripted box gets its first button.
#include <deque>
#include <string>
#include <vector>

#include "platform/message_box.h"

namespace testing_support {

class FakeUi final : public platform::UserInterface {
 public:
  struct Box {
    platform::WindowRef owner;
    std::string text;
    int32_t style;
    std::string title;
    bool plain;
  };

  FakeUi() { platform::InstallUi(this); }
  ~FakeUi() override { platform::InstallUi(nullptr); }

  // Queues one answer; each box takes the oldest answer still queued.
  void Answer(int button) { answers.push_back(button); }

  int ShowMessage(platform::WindowRef owner, const std::string& text, int32_t style,
                  const std::string& title) override {
    boxes.push_back({owner, text, style, title, false});
    return Next(style);
  }
  int ShowPlainMessage(const std::string& text, int32_t style, const std::string& title) override {
    // A plain box has no owner, so it is recorded with a null owner and plain set to true.
    boxes.push_back({nullptr, text, style, title, true});
    return Next(style);
  }
  std::string WindowCaption(platform::WindowRef) override { return caption; }
  void SetBusyCursor(bool busy) override { busyCursor = busy; }
  void Beep() override { ++beeps; }

  std::vector<Box> boxes;
  std::deque<int> answers;
  std::string caption;
  bool busyCursor = false;
  int beeps = 0;

 private:
  int Next(int32_t style) {
    // An empty queue yields the first button the style offers, so a test needs to script only the
    // boxes whose answer matters.
    if (answers.empty()) return platform::FirstButtonOf(style);
    int a = answers.front();
    answers.pop_front();
    return a;
  }
};

}  // namespace testing_support
