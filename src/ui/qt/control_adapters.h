#pragma once
// The control ports over Qt widgets, one set for every window. A window's
// model fills and reads its controls through these; the window keeps the
// widgets and forwards the user's actions to the model.
//
// Changes that the core makes do not reach the window's own handlers: lists
// are filled and values set with the widget's signals blocked. Where a
// programmatic change must act as a click, the window calls its handler
// itself.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/controls.h"

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QTreeWidget;

namespace uiqt {

// A QComboBox whose lines carry item-data numbers.
class ComboBoxControl final : public controls::ComboPort {
 public:
  explicit ComboBoxControl(QComboBox* box) : box_(box) {}
  void Clear() override;
  void AddItem(const std::string& text, int32_t itemData) override;
  void SetListIndex(int32_t index) override;
  int32_t ListCount() const override;
  int32_t ListIndex() const override;
  int32_t ItemData(int32_t index) const override;
  std::string ItemText(int32_t index) const override;
  void SetEnabled(bool enabled) override;
  bool Enabled() const override;
  void SetVisible(bool visible) override;
  // Whether the box itself is set visible, whatever its window shows.
  bool Visible() const override;

 private:
  QComboBox* box_;
};

// A QTreeWidget as a list view of four columns: text, symbol, value, unit.
// Items count from 1.
class ListViewControl final : public controls::ListViewPort {
 public:
  explicit ListViewControl(QTreeWidget* view);
  void Clear() override;
  void AddItem(const std::string& text, const std::vector<std::string>& subItems) override;
  int32_t ItemCount() const override;
  int32_t SelectedIndex() const override;
  void SetSelectedIndex(int32_t index) override;
  std::string SubItem(int32_t index, int32_t column) const override;
  void SetSubItem(int32_t index, int32_t column, const std::string& text) override;
  void SetEnabled(bool enabled) override;

 private:
  QTreeWidget* view_;
};

// A QLabel or a QLineEdit. A label shows the core's line breaks (CR, CR LF).
class TextControl final : public controls::TextPort {
 public:
  explicit TextControl(QLabel* label) : label_(label) {}
  explicit TextControl(QLineEdit* edit) : edit_(edit) {}
  void SetText(const std::string& text) override;
  std::string Text() const override;

 private:
  QLabel* label_ = nullptr;
  QLineEdit* edit_ = nullptr;
};

// A check box or an option button: 1 checked, 0 clear. An option button of an
// exclusive group can be cleared too, as the core clears one before it sets
// the other.
class ToggleControl final : public controls::ToggleControlPort {
 public:
  explicit ToggleControl(QAbstractButton* button) : button_(button) {}
  void SetValue(int16_t value) override;
  int16_t Value() const override;
  void SetEnabled(bool enabled) override;
  bool Enabled() const override;

 private:
  QAbstractButton* button_;
};

// A picture button of the data folder's pictures, or a text button when the
// picture is missing (the project manager's button caption).
class PictureButtonControl final : public controls::PictureButtonPort {
 public:
  explicit PictureButtonControl(QAbstractButton* button) : button_(button) {}
  void SetTextButtonCaption(const std::string& caption, const std::string& upImage,
                            const std::string& disabledImage) override;
  void SetEnabled(bool enabled) override;

 private:
  QAbstractButton* button_;
};

}  // namespace uiqt
