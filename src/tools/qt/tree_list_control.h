#pragma once
// A list view port over a QTreeWidget: one item per row, the item's text in
// column 0 and its sub-items in the columns after it. Selections made through
// the port do not signal: the core runs its row handling itself.
#include <QTreeWidget>

#include "platform/controls.h"

namespace tools {

class TreeListControl final : public controls::ListViewPort {
 public:
  explicit TreeListControl(QTreeWidget* tree) : tree_(tree) {}

  void Clear() override;
  void AddItem(const std::string& text, const std::vector<std::string>& subItems) override;
  int32_t ItemCount() const override;
  int32_t SelectedIndex() const override;
  void SetSelectedIndex(int32_t index) override;
  std::string SubItem(int32_t index, int32_t column) const override;
  void SetSubItem(int32_t index, int32_t column, const std::string& text) override;
  void SetEnabled(bool enabled) override;
  bool Enabled() const override;

 private:
  QTreeWidget* tree_;
};

}  // namespace tools
