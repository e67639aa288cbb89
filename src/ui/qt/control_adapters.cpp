/*
 * Implements the core's control ports over Qt widgets. Each adapter wraps one widget pointer that
 * it never creates, and turns the port's calls into widget calls. Calls that change a list, a
 * selection, a text or a check run under a QSignalBlocker, so the window's handlers do not fire;
 * enable and visibility calls go straight through. Combo indexes count from 0, with -1 for none,
 * while list-view indexes count from 1, with 0 for none. An index out of range reads as 0 or empty
 * text, and a write with one selects nothing or does nothing.
 */
#include "ui/qt/control_adapters.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVariant>
#include <memory>
#include <vector>

#include "app/globals.h"
#include "app/qt/prj_widgets.h"
#include "platform/qt/qt_user_interface.h"

namespace uiqt {

namespace {

std::string ToStd(const QString& s) {
  return s.toStdString();
}

}  // namespace

void ComboBoxControl::Clear() {
  const QSignalBlocker block(box_);
  box_->clear();
}

void ComboBoxControl::AddItem(const std::string& text, int32_t itemData) {
  const QSignalBlocker block(box_);
  // Read before addItem. It is -1 on an empty box, and only then does the reset below run, so a
  // line the core has already selected stays selected through later additions.
  const int selected = box_->currentIndex();
  box_->addItem(platform::ToQ(text), QVariant(itemData));
  // Qt selects the first line it gets; the core's lists start with none.
  if (selected == -1) box_->setCurrentIndex(-1);
}

void ComboBoxControl::SetListIndex(int32_t index) {
  const QSignalBlocker block(box_);
  // An index outside 0 to count-1, such as 5 on a three-line box, clears the selection instead of
  // reaching Qt.
  box_->setCurrentIndex(index >= 0 && index < box_->count() ? index : -1);
}

int32_t ComboBoxControl::ListCount() const {
  return box_->count();
}

int32_t ComboBoxControl::ListIndex() const {
  return box_->currentIndex();
}

int32_t ComboBoxControl::ItemData(int32_t index) const {
  return index >= 0 && index < box_->count() ? box_->itemData(index).toInt() : 0;
}

std::string ComboBoxControl::ItemText(int32_t index) const {
  return index >= 0 && index < box_->count() ? ToStd(box_->itemText(index)) : std::string();
}

void ComboBoxControl::SetEnabled(bool enabled) {
  box_->setEnabled(enabled);
}

bool ComboBoxControl::Enabled() const {
  return box_->isEnabled();
}

void ComboBoxControl::SetVisible(bool visible) {
  box_->setVisible(visible);
}

bool ComboBoxControl::Visible() const {
  return !box_->isHidden();
}

ListViewControl::ListViewControl(QTreeWidget* view) : view_(view) {
  // Widens the view to four columns so that columns 1 to 3 exist for AddItem and SetSubItem; a
  // view that already has more columns keeps them.
  if (view_->columnCount() < 4) view_->setColumnCount(4);
}

void ListViewControl::Clear() {
  const QSignalBlocker block(view_);
  view_->clear();
}

void ListViewControl::AddItem(const std::string& text, const std::vector<std::string>& subItems) {
  const QSignalBlocker block(view_);
  auto* item = new QTreeWidgetItem(view_);
  item->setText(0, platform::ToQ(text));
  // Only the first three sub-items are used, in columns 1 to 3; extra ones are dropped and missing
  // ones leave their columns empty.
  for (std::size_t c = 0; c < subItems.size() && c < 3; ++c)
    item->setText(static_cast<int>(c) + 1, platform::ToQ(subItems[c]));
}

int32_t ListViewControl::ItemCount() const {
  return view_->topLevelItemCount();
}

int32_t ListViewControl::SelectedIndex() const {
  const QList<QTreeWidgetItem*> selected = view_->selectedItems();
  // Turns Qt's 0-based row into the port's 1-based index, so row 2 gives 3. With several items
  // selected, only the first one selectedItems lists counts.
  return selected.isEmpty() ? 0 : view_->indexOfTopLevelItem(selected.first()) + 1;
}

void ListViewControl::SetSelectedIndex(int32_t index) {
  const QSignalBlocker block(view_);
  // An index of 0 or less gives a null item, so the view is left with no current item and no
  // selection; topLevelItem also gives null past the end.
  QTreeWidgetItem* item = index >= 1 ? view_->topLevelItem(index - 1) : nullptr;
  view_->clearSelection();
  view_->setCurrentItem(item);
  if (item) item->setSelected(true);
}

std::string ListViewControl::SubItem(int32_t index, int32_t column) const {
  const QTreeWidgetItem* item = index >= 1 ? view_->topLevelItem(index - 1) : nullptr;
  // Column 0 is the item's own text and columns 1 to 3 its sub-items, as AddItem filled them.
  if (!item || column < 0 || column > 3) return {};
  return ToStd(item->text(column));
}

void ListViewControl::SetSubItem(int32_t index, int32_t column, const std::string& text) {
  QTreeWidgetItem* item = index >= 1 ? view_->topLevelItem(index - 1) : nullptr;
  if (!item || column < 0 || column > 3) return;
  const QSignalBlocker block(view_);
  item->setText(column, platform::ToQ(text));
}

void ListViewControl::SetEnabled(bool enabled) {
  view_->setEnabled(enabled);
}

void TextControl::SetText(const std::string& text) {
  // Each constructor sets only one of the two pointers. The label gets ToQText and the edit gets
  // ToQ; only the edit's change is made with signals blocked.
  if (label_) label_->setText(platform::ToQText(text));
  if (edit_) {
    const QSignalBlocker block(edit_);
    edit_->setText(platform::ToQ(text));
  }
}

std::string TextControl::Text() const {
  // Reads the label when there is one, otherwise the edit, otherwise empty text.
  if (label_) return ToStd(label_->text());
  return edit_ ? ToStd(edit_->text()) : std::string();
}

void ToggleControl::SetValue(int16_t value) {
  // Checking an option button clears the others of its group, which would
  // tell their handlers too.
  std::vector<std::unique_ptr<QSignalBlocker>> blocks;
  // The blockers are held as unique_ptrs because a QSignalBlocker cannot be copied. All of them
  // stay alive until setChecked has run and unblock when the vector is destroyed at return.
  blocks.push_back(std::make_unique<QSignalBlocker>(button_));
  if (button_->autoExclusive() && button_->parentWidget())
    for (QAbstractButton* other : button_->parentWidget()->findChildren<QAbstractButton*>(
             QString(), Qt::FindDirectChildrenOnly))
      if (other != button_ && other->autoExclusive())
        blocks.push_back(std::make_unique<QSignalBlocker>(other));
  // The setting is saved so that exactly what was there is put back after the clear.
  const bool exclusive = button_->autoExclusive();
  // An exclusive option button refuses to be cleared on its own.
  if (value == 0 && exclusive) button_->setAutoExclusive(false);
  button_->setChecked(value != 0);
  // Once it is restored, the group may have no checked button until the core checks the other one.
  if (value == 0 && exclusive) button_->setAutoExclusive(true);
}

int16_t ToggleControl::Value() const {
  return button_->isChecked() ? 1 : 0;
}

void ToggleControl::SetEnabled(bool enabled) {
  button_->setEnabled(enabled);
}

bool ToggleControl::Enabled() const {
  return button_->isEnabled();
}

void PictureButtonControl::SetTextButtonCaption(const std::string& caption,
                                                const std::string& upImage,
                                                const std::string& disabledImage) {
  // With a project manager loaded, the caption and both image names go to
  // app::SetTextButtonCaption; without one, only the caption is set and the images are ignored.
  if (QTNMAIN::gPrjManager)
    app::SetTextButtonCaption(*QTNMAIN::gPrjManager, button_, caption, upImage, disabledImage);
  else
    button_->setText(platform::ToQ(caption));
}

void PictureButtonControl::SetEnabled(bool enabled) {
  button_->setEnabled(enabled);
}

}  // namespace uiqt
