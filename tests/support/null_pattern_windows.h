#pragma once
// The pattern editors' windows doing nothing: a test that watches only a few
// of a window's calls derives from these and overrides those.
#include "ui/pattern/ichi_form.h"
#include "ui/pattern/speed_form.h"

namespace testing_support {

class NullIchiWindow : public editors::IchiWindowPort {
 public:
  platform::WindowRef Ref() override { return nullptr; }
  void FormChanged() override {}
  void PlaceOverOwner() override {}
  void Unload() override {}
  void ShowPaternForm() override {}
  void GraphChanged() override {}
  void PopupRowMenu() override {}
};

class NullSpeedWindow : public editors::SpeedWindowPort {
 public:
  platform::WindowRef Ref() override { return nullptr; }
  void FormChanged() override {}
  void PlaceOverOwner() override {}
  void Unload() override {}
  void GraphChanged() override {}
  void PopupRowMenu() override {}
  bool CancelHasFocus() override { return false; }
};

}  // namespace testing_support
