/*
 * Each fake stores what the code under test sets in public fields and answers reads from them. A
 * test can therefore fill a combo or list view, run the setup logic and inspect the outcome.
 * FakeCombo and FakeToggle also flag any change made while they were enabled.
 */
#pragma once
// Recording stand-ins for the setup panel's combo boxes, option buttons and
// check box, the edit area's label and box, and the parameter list view.
#include <string>
#include <vector>

#include "platform/controls.h"

namespace testing_support {

class FakeCombo final : public controls::ComboPort {
 public:
  void Clear() override {
    lines.clear();
    data.clear();
    // Clearing also drops the selection to -1, the index that means nothing is chosen.
    index = -1;
  }
  void AddItem(const std::string& text, int32_t itemData) override {
    lines.push_back(text);
    data.push_back(itemData);
  }
  void SetListIndex(int32_t i) override {
    // The index is stored without a range check. Once set, selectedWhileEnabled is never cleared,
    // not even by Clear.
    index = i;
    if (enabled) selectedWhileEnabled = true;
  }
  int32_t ListCount() const override { return static_cast<int32_t>(lines.size()); }
  int32_t ListIndex() const override { return index; }
  int32_t ItemData(int32_t i) const override {
    // Out-of-range reads give 0 or an empty text, and SetItemText ignores them, so asking for
    // index -1 yields 0.
    return i >= 0 && i < ListCount() ? data[static_cast<std::size_t>(i)] : 0;
  }
  std::string ItemText(int32_t i) const override {
    return i >= 0 && i < ListCount() ? lines[static_cast<std::size_t>(i)] : std::string();
  }
  void SetItemText(int32_t i, const std::string& text) override {
    if (i >= 0 && i < ListCount()) lines[static_cast<std::size_t>(i)] = text;
  }
  void SetEnabled(bool e) override { enabled = e; }
  bool Enabled() const override { return enabled; }
  void SetVisible(bool v) override { visible = v; }
  bool Visible() const override { return visible; }

  std::vector<std::string> lines;
  std::vector<int32_t> data;
  int32_t index = -1;
  bool enabled = true;
  bool visible = true;
  // A selection made while the box was enabled would reach the window's
  // click handler as if the user had chosen it.
  bool selectedWhileEnabled = false;
};

class FakeToggle final : public controls::ToggleControlPort {
 public:
  void SetValue(int16_t v) override {
    value = v;
    // setWhileEnabled stays set once raised, in the same way as the combo's flag.
    if (enabled) setWhileEnabled = true;
  }
  int16_t Value() const override { return value; }
  void SetEnabled(bool e) override { enabled = e; }
  bool Enabled() const override { return enabled; }

  int16_t value = 0;
  bool enabled = true;
  bool setWhileEnabled = false;
};

class FakeText final : public controls::TextPort {
 public:
  void SetText(const std::string& t) override { text = t; }
  std::string Text() const override { return text; }
  // The text starts as "untouched", so a test can tell a text set to empty from no call.
  std::string text = "untouched";
};

class FakeListView final : public controls::ListViewPort {
 public:
  void Clear() override {
    rows.clear();
    // Clearing resets the selection to 0, which lies outside the 1-based row range.
    selected = 0;
  }
  void AddItem(const std::string& text, const std::vector<std::string>& subItems) override {
    std::vector<std::string> row{text};
    // The row is the item text followed by its sub-items in order.
    row.insert(row.end(), subItems.begin(), subItems.end());
    rows.push_back(row);
  }
  int32_t ItemCount() const override { return static_cast<int32_t>(rows.size()); }
  int32_t SelectedIndex() const override { return selected; }
  void SetSelectedIndex(int32_t i) override { selected = i; }
  std::string SubItem(int32_t i, int32_t column) const override {
    // Rows are 1-based and columns run from 0 to 3, so SubItem(2, 2) reads rows[1][2], the second
    // row's value. Anything outside gives an empty text, and SetSubItem ignores it.
    if (i < 1 || i > ItemCount() || column < 0 || column > 3) return {};
    return rows[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(column)];
  }
  void SetSubItem(int32_t i, int32_t column, const std::string& t) override {
    if (i < 1 || i > ItemCount() || column < 0 || column > 3) return;
    rows[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(column)] = t;
  }
  void SetEnabled(bool e) override { enabled = e; }
  bool Enabled() const override { return enabled; }

  // Each row: text, symbol, value, unit.
  std::vector<std::vector<std::string>> rows;
  int32_t selected = 0;
  bool enabled = true;
};

}  // namespace testing_support
