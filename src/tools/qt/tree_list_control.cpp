/*
 * Adapts a QTreeWidget to the list-view port with 1-based row numbers, where 0 means no row.
 * Clear, AddItem, SetSelectedIndex and SetSubItem run under a QSignalBlocker, so the tree emits no
 * signals for them.
 */
#include "tools/qt/tree_list_control.h"

#include <QSignalBlocker>

namespace tools {

void TreeListControl::Clear() {
  const QSignalBlocker block(tree_);
  tree_->clear();
}

void TreeListControl::AddItem(const std::string& text, const std::vector<std::string>& subItems) {
  const QSignalBlocker block(tree_);
  auto* item = new QTreeWidgetItem(tree_);
  item->setText(0, QString::fromStdString(text));
  for (std::size_t i = 0; i < subItems.size(); ++i)
    item->setText(static_cast<int>(i) + 1, QString::fromStdString(subItems[i]));
}

int32_t TreeListControl::ItemCount() const {
  return tree_->topLevelItemCount();
}

int32_t TreeListControl::SelectedIndex() const {
  QTreeWidgetItem* item = tree_->currentItem();
  // A current item that is not selected counts as no selection, so the result is 0 rather than its
  // row.
  if (!item || !item->isSelected()) return 0;
  return tree_->indexOfTopLevelItem(item) + 1;
}

void TreeListControl::SetSelectedIndex(int32_t index) {
  const QSignalBlocker block(tree_);
  // Index 0, a negative index or one past the last row clears both the selection and the current
  // item; e.g. index 3 on a two-row list selects nothing.
  QTreeWidgetItem* item = index >= 1 ? tree_->topLevelItem(index - 1) : nullptr;
  if (!item) {
    tree_->clearSelection();
    tree_->setCurrentItem(nullptr);
    return;
  }
  tree_->setCurrentItem(item);
  item->setSelected(true);
  tree_->scrollToItem(item);
}

std::string TreeListControl::SubItem(int32_t index, int32_t column) const {
  QTreeWidgetItem* item = index >= 1 ? tree_->topLevelItem(index - 1) : nullptr;
  // Column 0 holds the item's own text, so SubItem(r, 0) gives the row's main text; an unknown row
  // or column gives an empty string.
  if (!item || column < 0 || column >= tree_->columnCount()) return {};
  return item->text(column).toStdString();
}

void TreeListControl::SetSubItem(int32_t index, int32_t column, const std::string& text) {
  QTreeWidgetItem* item = index >= 1 ? tree_->topLevelItem(index - 1) : nullptr;
  if (!item || column < 0 || column >= tree_->columnCount()) return;
  const QSignalBlocker block(tree_);
  item->setText(column, QString::fromStdString(text));
}

void TreeListControl::SetEnabled(bool enabled) {
  tree_->setEnabled(enabled);
}

bool TreeListControl::Enabled() const {
  return tree_->isEnabled();
}

}  // namespace tools
