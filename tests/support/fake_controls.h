/*
 * Records in public fields what the catalog writes into its list, picture-button and text-box
 * ports, so a test can read each control's last state without a widget.
 */
#pragma once
// Recording stand-ins for the combo boxes, picture buttons and description
// boxes that the catalog fills.
#include <string>
#include <utility>
#include <vector>

#include "platform/controls.h"

namespace testing_support {

class FakeList final : public controls::ListPort {
 public:
  // A cleared list also loses its selection: index goes back to -1, the value a fresh list starts
  // with.
  void Clear() override {
    lines.clear();
    data.clear();
    index = -1;
  }
  // lines and data always grow together, so entry i of each belongs to the same item.
  void AddItem(const std::string& text, int32_t itemData) override {
    lines.push_back(text);
    data.push_back(itemData);
  }
  void SetListIndex(int32_t i) override { index = i; }
  int32_t ListCount() const override { return static_cast<int32_t>(lines.size()); }

  std::vector<std::string> lines;
  std::vector<int32_t> data;
  int32_t index = -1;
};

class FakeButton final : public controls::PictureButtonPort {
 public:
  void SetTextButtonCaption(const std::string& c, const std::string& up,
                            const std::string& disabled) override {
    caption = c;
    upImage = up;
    disabledImage = disabled;
  }
  void SetEnabled(bool e) override { enabled = e; }

  // Starts as "untouched" so a test can tell a button the catalog never captioned from one given
  // an empty caption.
  std::string caption = "untouched";
  std::string upImage;
  std::string disabledImage;
  bool enabled = true;
};

class FakeTextBox final : public controls::TextBoxPort {
 public:
  void SetText(const std::string& t) override { text = t; }
  void SetSelStart(int32_t p) override { selStart = p; }

  // The same "untouched" marker as the button's caption, and a selStart of -1 shows that the
  // selection was never placed.
  std::string text = "untouched";
  int32_t selStart = -1;
};

}  // namespace testing_support
