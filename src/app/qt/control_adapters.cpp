/*
 * Adapts Qt widgets to the core's control ports, one small class per kind of control, each keeping
 * a widget pointer it does not own and forwarding calls to it. Indexes are checked first, so an
 * index out of range reads back as empty or 0 and writes nothing. Setters that would make the
 * widget emit signals run under a QSignalBlocker, so the window's handlers see only what the user
 * does. The fitting label and combo box share the trimming and font-shrinking helpers, so a text
 * too wide is drawn smaller instead of being cut; ColourFrame paints its own fill and border.
 */
#include "app/qt/control_adapters.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <cmath>
#include <memory>
#include <vector>

#include "app/prj_manager.h"
#include "app/qt/picture_box.h"
#include "app/qt/prj_widgets.h"
#include "platform/qt/qt_user_interface.h"
#include "services/globals.h"

namespace uiqt {

namespace {

QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

using platform::ToQColor;

}  // namespace

QString ShownLines(const std::string& text) {
  // CR LF (or LF) ends a line; a CR alone only separates the parts of a
  // text that flows on, as the label wraps it: the fixed warning's four
  // parts would not fit its four lines in every desktop font. Boxes keep
  // every CR as a line end (platform::ToQText).
  QString shown = Q(text);
  // The order matters: CR LF pairs become LF first, because replacing lone CRs first would turn
  // every CR LF into a blank plus a line end. "A\r\nB\rC" is shown as "A", then "B C".
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  shown.replace(QLatin1Char('\r'), QLatin1Char(' '));
  return shown;
}

// --- ComboBoxControl ------------------------------------------------------------

void ComboBoxControl::Clear() {
  const QSignalBlocker block(box_);
  box_->clear();
}
void ComboBoxControl::AddItem(const std::string& text, int32_t itemData) {
  const QSignalBlocker block(box_);
  // The current index is read before adding because adding to an empty box makes its first line
  // current; if nothing was chosen, nothing stays chosen, and an existing choice is kept.
  const int selected = box_->currentIndex();
  box_->addItem(Q(text), itemData);
  // Qt selects the first line it gets; the core's lists start with none.
  if (selected == -1) box_->setCurrentIndex(-1);
}
void ComboBoxControl::SetListIndex(int32_t index) {
  const QSignalBlocker block(box_);
  // An index outside 0 to count-1, e.g. 5 in a three-line list, clears the choice to -1 instead of
  // being handed to Qt.
  box_->setCurrentIndex(index >= 0 && index < box_->count() ? index : -1);
}
int32_t ComboBoxControl::ListCount() const {
  return box_->count();
}
int32_t ComboBoxControl::ListIndex() const {
  return box_->currentIndex();
}
int32_t ComboBoxControl::ItemData(int32_t index) const {
  // An index out of range gives 0, and so does a line whose data does not convert to a number.
  return index >= 0 && index < box_->count() ? box_->itemData(index).toInt() : 0;
}
std::string ComboBoxControl::ItemText(int32_t index) const {
  return index >= 0 && index < box_->count() ? box_->itemText(index).toStdString() : std::string();
}
void ComboBoxControl::SetItemText(int32_t index, const std::string& text) {
  const QSignalBlocker block(box_);
  if (index >= 0 && index < box_->count()) box_->setItemText(index, Q(text));
}
void ComboBoxControl::SetEnabled(bool enabled) {
  if (!enabled) {
    const bool focused = box_->hasFocus();
    box_->setEnabled(false);
    // Records where Qt moved the focus when disabling took it away; the QPointer turns null if
    // that widget is destroyed before the box is enabled again.
    if (focused) focusMovedTo_ = QApplication::focusWidget();
    return;
  }
  box_->setEnabled(true);
  // Given back only when nothing has chosen another place in the meantime.
  if (focusMovedTo_ && QApplication::focusWidget() == focusMovedTo_ && box_->isVisible())
    box_->setFocus(Qt::OtherFocusReason);
  // Cleared on every enable, so a focus move from an earlier disabling is never used a second
  // time.
  focusMovedTo_ = nullptr;
}
bool ComboBoxControl::Enabled() const {
  return box_->isEnabled();
}
void ComboBoxControl::SetVisible(bool visible) {
  box_->setVisible(visible);
}
bool ComboBoxControl::Visible() const {
  // isHidden reads only the widget's own flag, so a box that was never hidden counts as visible
  // even while its window is hidden.
  return !box_->isHidden();
}

// --- ListViewControl ------------------------------------------------------------

void ListViewControl::Clear() {
  const QSignalBlocker block(tree_);
  tree_->clear();
}
void ListViewControl::AddItem(const std::string& text, const std::vector<std::string>& subItems) {
  const QSignalBlocker block(tree_);
  QStringList columns{Q(text)};
  for (const std::string& sub : subItems) columns << Q(sub);
  tree_->addTopLevelItem(new QTreeWidgetItem(columns));
}
int32_t ListViewControl::ItemCount() const {
  return tree_->topLevelItemCount();
}
int32_t ListViewControl::SelectedIndex() const {
  QTreeWidgetItem* item = tree_->currentItem();
  // Items count from 1; 0 means no current item, or a current item that is not selected, as after
  // clearSelection.
  if (!item || !item->isSelected()) return 0;
  return tree_->indexOfTopLevelItem(item) + 1;
}
void ListViewControl::SetSelectedIndex(int32_t index) {
  const QSignalBlocker block(tree_);
  if (index < 1 || index > ItemCount()) {
    // No row is chosen then, not even the one the keyboard would act on.
    tree_->clearSelection();
    tree_->setCurrentItem(nullptr);
    return;
  }
  // The index has been checked against 1 to ItemCount, so the item exists.
  QTreeWidgetItem* item = tree_->topLevelItem(index - 1);
  tree_->setCurrentItem(item);
  item->setSelected(true);
  tree_->scrollToItem(item);
}
std::string ListViewControl::SubItem(int32_t index, int32_t column) const {
  // Rows count from 1 and columns from 0, column 0 being the item's own text; anything out of
  // range reads as empty.
  if (index < 1 || index > ItemCount() || column < 0 || column >= tree_->columnCount()) return {};
  return tree_->topLevelItem(index - 1)->text(column).toStdString();
}
void ListViewControl::SetSubItem(int32_t index, int32_t column, const std::string& text) {
  if (index < 1 || index > ItemCount() || column < 0 || column >= tree_->columnCount()) return;
  const QSignalBlocker block(tree_);
  tree_->topLevelItem(index - 1)->setText(column, Q(text));
}
void ListViewControl::SetEnabled(bool enabled) {
  tree_->setEnabled(enabled);
}
bool ListViewControl::Enabled() const {
  return tree_->isEnabled();
}

// --- ButtonControl --------------------------------------------------------------

void ButtonControl::SetTextButtonCaption(const std::string& caption, const std::string& upImage,
                                         const std::string& disabledImage) {
  // With a project manager the shared helper sets the caption and the pictures; without one only
  // the text is set. The checks below read whatever icon the helper left on the button.
  if (CPrjManager* pm = QTNMAIN::gPrjManager)
    app::SetTextButtonCaption(*pm, button_, caption, upImage, disabledImage);
  else
    button_->setText(Q(caption));
  const bool picture = !button_->icon().isNull();
  // An icon taller than the limit is scaled into a square of that size keeping its shape: 48x32
  // with a limit of 24 becomes 24x16, while a 64x16 icon is left alone.
  if (picture && iconLimit_ > 0) {
    QSize size = button_->iconSize();
    if (size.height() > iconLimit_)
      button_->setIconSize(size.scaled(iconLimit_, iconLimit_, Qt::KeepAspectRatio));
  }
  // Without captionBeside_ a picture button keeps only whatever text the helper gave it.
  if (picture && captionBeside_) button_->setText(Q(caption));
}
void ButtonControl::SetEnabled(bool enabled) {
  button_->setEnabled(enabled);
}
bool ButtonControl::Enabled() const {
  return button_->isEnabled();
}
void ButtonControl::SetVisible(bool visible) {
  button_->setVisible(visible);
}
bool ButtonControl::Visible() const {
  return !button_->isHidden();
}
void ButtonControl::SetFocus() {
  button_->setFocus();
}

// --- LabelControl ---------------------------------------------------------------

void LabelControl::SetText(const std::string& text) {
  // The text as given, CRs included, is kept in a property, so Text returns it rather than the
  // shown form made by ShownLines.
  label_->setProperty("kalveText", Q(text));
  label_->setText(ShownLines(text));
}
std::string LabelControl::Text() const {
  const QVariant kept = label_->property("kalveText");
  // A label never set through SetText has no such property and returns its widget's text.
  return kept.isValid() ? kept.toString().toStdString() : label_->text().toStdString();
}
void LabelControl::SetVisible(bool visible) {
  label_->setVisible(visible);
}
bool LabelControl::Visible() const {
  return !label_->isHidden();
}
void LabelControl::SetForeColor(rt::Colour colour) {
  // Kept so ForeColor can return the rt::Colour that was set; the palette holds only the converted
  // QColor.
  foreColor_ = colour;
  QPalette palette = label_->palette();
  palette.setColor(QPalette::WindowText, ToQColor(colour));
  label_->setPalette(palette);
}
void LabelControl::SetFontSize(int points) {
  QFont font = label_->font();
  font.setPointSize(points);
  label_->setFont(font);
}
int LabelControl::FontSize() const {
  return label_->font().pointSize();
}
void LabelControl::SetBold(bool bold) {
  QFont font = label_->font();
  font.setBold(bold);
  label_->setFont(font);
}
void LabelControl::SetTop(int top) {
  // Only the vertical position changes; the label keeps its x.
  label_->move(label_->x(), top);
}
int LabelControl::Top() const {
  return label_->y();
}

// --- ToggleControl ---------------------------------------------------------------

void ToggleControl::SetValue(int16_t value) {
  const bool on = value != 0;
  // Nothing is done when the button is already in that state, so its group is left untouched.
  if (button_->isChecked() == on) return;
  // Checking an option button clears the others of its group, which would
  // tell their handlers too.
  std::vector<std::unique_ptr<QSignalBlocker>> blocks;
  // The blockers live until the end of the function, so the button and every auto-exclusive
  // sibling under the same parent stay silent through the check change and the group switching.
  blocks.push_back(std::make_unique<QSignalBlocker>(button_));
  if (button_->autoExclusive() && button_->parentWidget())
    for (QAbstractButton* other : button_->parentWidget()->findChildren<QAbstractButton*>(
             QString(), Qt::FindDirectChildrenOnly))
      if (other != button_ && other->autoExclusive())
        blocks.push_back(std::make_unique<QSignalBlocker>(other));
  // An option button of a group cannot be cleared by itself: the group lets
  // go of it for a moment.
  const bool exclusive = button_->autoExclusive();
  if (!on && exclusive) button_->setAutoExclusive(false);
  button_->setChecked(on);
  // The group is turned back on, so the user's clicks stay exclusive.
  if (!on && exclusive) button_->setAutoExclusive(true);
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
void ToggleControl::SetCaption(const std::string& caption) {
  button_->setText(Q(caption));
}
std::string ToggleControl::Caption() const {
  return button_->text().toStdString();
}
void ToggleControl::SetVisible(bool visible) {
  button_->setVisible(visible);
}
bool ToggleControl::Visible() const {
  return !button_->isHidden();
}
void ToggleControl::SetForeColor(rt::Colour colour) {
  QPalette palette = button_->palette();
  // Both roles get the colour, so the caption takes it whichever of the two the style paints with.
  palette.setColor(QPalette::WindowText, ToQColor(colour));
  palette.setColor(QPalette::ButtonText, ToQColor(colour));
  button_->setPalette(palette);
}
void ToggleControl::SetFocus() {
  button_->setFocus();
}

// --- EditControl ----------------------------------------------------------------

void EditControl::SetText(const std::string& text) {
  // Blocked so that setting the text does not reach the window's change handlers.
  const QSignalBlocker block(edit_);
  edit_->setText(Q(text));
}
std::string EditControl::Text() const {
  return edit_->text().toStdString();
}
void EditControl::SetVisible(bool visible) {
  edit_->setVisible(visible);
}
bool EditControl::Visible() const {
  return !edit_->isHidden();
}
void EditControl::SetEnabled(bool enabled) {
  edit_->setEnabled(enabled);
}
bool EditControl::Enabled() const {
  return edit_->isEnabled();
}
void EditControl::SetFocus() {
  edit_->setFocus();
}
void EditControl::SelectAll() {
  edit_->selectAll();
}
void EditControl::SetSelStart(int32_t position) {
  edit_->setCursorPosition(position);
}

void UpDownControl::SetRange(int32_t minimum, int32_t maximum) {
  // A new range may pull the current value into it; the blocker keeps that change from reaching
  // the handlers.
  const QSignalBlocker block(box_);
  box_->setRange(minimum, maximum);
}
void UpDownControl::SetValue(int32_t value) {
  const QSignalBlocker block(box_);
  box_->setValue(value);
}
int32_t UpDownControl::Value() const {
  return box_->value();
}
void UpDownControl::SetEnabled(bool enabled) {
  box_->setEnabled(enabled);
}
bool UpDownControl::Enabled() const {
  return box_->isEnabled();
}

// --- TextControl ----------------------------------------------------------------

void TextControl::SetText(const std::string& text) {
  // Only the adapter built from the constructor argument has a widget; the other holds nullptr and
  // is skipped.
  if (label_.Widget()) label_.SetText(text);
  if (edit_.Widget()) edit_.SetText(text);
}
std::string TextControl::Text() const {
  // The label wins when there is one; with neither widget the text is empty.
  if (label_.Widget()) return label_.Text();
  return edit_.Widget() ? edit_.Text() : std::string();
}

// --- ColourFrame and FrameControl -----------------------------------------------

ColourFrame::ColourFrame(QWidget* parent, bool filled, int borderWidth)
    : QWidget(parent), filled_(filled), borderWidth_(borderWidth) {
  // A frame that draws only a border lets clicks through to the widgets beneath it.
  if (!filled_) setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ColourFrame::SetBack(rt::Colour colour) {
  // Only stored; the new colour shows at the next paint, e.g. through FrameControl::Refresh.
  back_ = colour;
}

void ColourFrame::SetBorder(rt::Colour colour) {
  border_ = colour;
}

QString WithoutTrailingBlanks(const QString& text) {
  qsizetype n = text.size();
  while (n > 0 && text.at(n - 1).isSpace()) --n;
  return text.left(n);
}

QString WithoutSurplusPadding(const QString& text, const QFont& f, int room) {
  const QString shown = WithoutTrailingBlanks(text);
  const QFontMetricsF metrics(f);
  qsizetype lead = 0;
  // Leading blanks go one at a time, and only while the rest is still wider than the room; ceil
  // counts a fractional advance as a whole pixel. If "  Speed" fits, "   Speed" loses one blank
  // only, and a text that fits keeps all its padding.
  while (lead < shown.size() && shown.at(lead).isSpace() &&
         std::ceil(metrics.horizontalAdvance(shown.mid(lead))) > room)
    ++lead;
  return shown.mid(lead);
}

// `f`, or a smaller size of it in which `shown` takes at most `room`
// pixels: half-point steps down to a size that is still legible; a
// pixel-sized font shrinks by whole pixels.
QFont FontToFit(QFont f, const QString& shown, int room) {
  // The font comes back unchanged for an empty text, for no room, or for a text that already fits.
  if (shown.isEmpty() || room <= 0 || QFontMetrics(f).horizontalAdvance(shown) <= room) return f;
  if (f.pointSizeF() > 0) {
    // From 9 points it tries 8.5, 8 and so on down to 5; if none fits, the last size tried is
    // returned anyway, so the text may still overflow. A font already below 5.5 points is not
    // changed.
    for (qreal size = f.pointSizeF() - 0.5; size >= 5; size -= 0.5) {
      f.setPointSizeF(size);
      if (QFontMetrics(f).horizontalAdvance(shown) <= room) break;
    }
  } else {
    // A font sized in pixels steps down one pixel at a time to 7 pixels, with the same last-size
    // rule.
    for (int size = f.pixelSize() - 1; size >= 7; --size) {
      f.setPixelSize(size);
      if (QFontMetrics(f).horizontalAdvance(shown) <= room) break;
    }
  }
  return f;
}

QFont FittingLabel::PaintFont() const {
  // The room is the contents width less the margin on both sides.
  return FontToFit(font(), WithoutTrailingBlanks(text()), contentsRect().width() - 2 * margin());
}

void FittingLabel::paintEvent(QPaintEvent* event) {
  const QFont f = PaintFont();
  // At the label's own font the usual QLabel painting is used; only a reduced font draws the text
  // here, inside the same margins.
  if (f == font()) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  painter.setFont(f);
  const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
  // visualAlignment swaps left and right for a right-to-left layout, as QLabel would.
  style()->drawItemText(&painter, area, QStyle::visualAlignment(layoutDirection(), alignment()),
                        palette(), isEnabled(), text(), foregroundRole());
}

namespace {

int FieldWidth(const QComboBox& box, const QStyleOptionComboBox& option) {
  // The width of the box's text field, without the frame and arrow, as the current style lays it
  // out.
  return box.style()
      ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &box)
      .width();
}

}  // namespace

QString FittingComboBox::ShownText() const {
  QStyleOptionComboBox option;
  initStyleOption(&option);
  return WithoutSurplusPadding(currentText(), font(), FieldWidth(*this, option));
}

QFont FittingComboBox::PaintFont() const {
  QStyleOptionComboBox option;
  initStyleOption(&option);
  return FontToFit(font(), ShownText(), FieldWidth(*this, option));
}

void FittingComboBox::paintEvent(QPaintEvent* event) {
  const QString shown = ShownText();
  const QFont f = PaintFont();
  // Editable boxes, and texts that need neither a smaller font nor less padding, are painted by Qt
  // as usual.
  if (isEditable() || (f == font() && shown == WithoutTrailingBlanks(currentText()))) {
    QComboBox::paintEvent(event);
    return;
  }
  // As the box draws itself, with the text pen of its state: greyed when
  // disabled, in the same size as when enabled.
  QStylePainter painter(this);
  painter.setPen(palette().color(QPalette::Text));
  QStyleOptionComboBox option;
  initStyleOption(&option);
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  painter.setFont(f);
  // The label is drawn with the reduced metrics and the trimmed text, so the style lays the item
  // out in the smaller font.
  option.fontMetrics = QFontMetrics(f);
  option.currentText = shown;
  painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void ColourFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // An unfilled frame leaves its background unpainted.
  if (filled_) painter.fillRect(rect(), ToQColor(back_));
  if (borderWidth_ > 0) {
    const QColor c = ToQColor(border_);
    const int w = borderWidth_;
    // Four bands w pixels thick along the top, bottom, left and right: with w = 2 on a 100x40
    // frame, 100x2 strips at y 0 and 38 and 2x40 strips at x 0 and 98.
    painter.fillRect(0, 0, width(), w, c);
    painter.fillRect(0, height() - w, width(), w, c);
    painter.fillRect(0, 0, w, height(), c);
    painter.fillRect(width() - w, 0, w, height(), c);
  }
}

void FrameControl::SetBackColor(rt::Colour colour) {
  frame_->SetBack(colour);
}
rt::Colour FrameControl::BackColor() const {
  return frame_->Back();
}
void FrameControl::SetBorderColor(rt::Colour colour) {
  frame_->SetBorder(colour);
}
rt::Colour FrameControl::BorderColor() const {
  return frame_->Border();
}
void FrameControl::SetEnabled(bool enabled) {
  frame_->setEnabled(enabled);
}
bool FrameControl::Enabled() const {
  return frame_->isEnabled();
}
void FrameControl::SetVisible(bool visible) {
  frame_->setVisible(visible);
}
bool FrameControl::Visible() const {
  return !frame_->isHidden();
}
void FrameControl::Refresh() {
  // A visible frame is repainted at once; a hidden one only gets an update queued.
  if (frame_->isVisible())
    frame_->repaint();
  else
    frame_->update();
}

// --- PictureControl -------------------------------------------------------------

bool PictureControl::LoadPicture(const std::string& path) {
  // An empty path counts as a failure whatever the loader returns.
  return FileCtrls::LoadPictureFile(box_, path) && !path.empty();
}
void PictureControl::SetVisible(bool visible) {
  box_->setVisible(visible);
}
bool PictureControl::Visible() const {
  return !box_->isHidden();
}

// --- MenuEntryControl -----------------------------------------------------------

std::string MenuEntryControl::Caption() const {
  return action_->text().toStdString();
}
void MenuEntryControl::SetCaption(const std::string& caption) {
  action_->setText(Q(caption));
}
void MenuEntryControl::SetEnabled(bool enabled) {
  action_->setEnabled(enabled);
}
bool MenuEntryControl::Enabled() const {
  return action_->isEnabled();
}
void MenuEntryControl::SetVisible(bool visible) {
  action_->setVisible(visible);
}
bool MenuEntryControl::Visible() const {
  return action_->isVisible();
}
void MenuEntryControl::SetChecked(bool checked) {
  // Made checkable first, because setChecked has no effect on an action that is not checkable.
  action_->setCheckable(true);
  action_->setChecked(checked);
}
bool MenuEntryControl::Checked() const {
  return action_->isChecked();
}

}  // namespace uiqt
