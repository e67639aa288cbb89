#pragma once
// The control ports over Qt widgets: one set for every window. A window's
// model fills and reads its controls through these; the window keeps the
// widgets and forwards the user's actions to the model.
//
// Changes that the core makes do not reach the window's own handlers: lists
// are filled, selections and values set with the widget's signals blocked.
// Where a programmatic change must act as a click, the window calls its
// handler itself.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>
#include <QTreeWidget>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/controls.h"

namespace uiqt {

// A combo box whose lines carry item-data numbers.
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
  void SetItemText(int32_t index, const std::string& text) override;
  void SetEnabled(bool enabled) override;
  bool Enabled() const override;
  void SetVisible(bool visible) override;
  bool Visible() const override;
  QComboBox* Widget() const { return box_; }

 private:
  QComboBox* box_;
  // A list the rules disable only while they refill it keeps the focus of
  // the user who is choosing in it: where Qt moved the focus on disabling.
  QPointer<QWidget> focusMovedTo_;
};

// A tree widget used as a list view: one row per item, the item's text in
// column 0 and its sub-items in the columns after it; items count from 1.
// The list gets at least `columns` columns (the main window's four; a tool
// list passes 0 and keeps its own).
class ListViewControl final : public controls::ListViewPort {
 public:
  explicit ListViewControl(QTreeWidget* tree, int columns = 4) : tree_(tree) {
    if (tree_ && tree_->columnCount() < columns) tree_->setColumnCount(columns);
  }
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

// A picture button, or a text button while its pictures are missing. With
// `captionBeside` the caption is written beside the picture too.
class ButtonControl final : public controls::ButtonPort {
 public:
  explicit ButtonControl(QAbstractButton* button, bool captionBeside = false, int iconLimit = 0)
      : button_(button), captionBeside_(captionBeside), iconLimit_(iconLimit) {}
  void SetTextButtonCaption(const std::string& caption, const std::string& upImage,
                            const std::string& disabledImage) override;
  void SetEnabled(bool enabled) override;
  bool Enabled() const override;
  void SetVisible(bool visible) override;
  bool Visible() const override;
  void SetFocus() override;

 private:
  QAbstractButton* button_;
  bool captionBeside_;
  int iconLimit_;
};

// A label. Its text keeps the line ends it was given; CR LF breaks the
// shown lines.
class LabelControl : public controls::LabelPort {
 public:
  explicit LabelControl(QLabel* label) : label_(label) {}
  QLabel* Widget() const { return label_; }
  void SetText(const std::string& text) override;
  std::string Text() const override;
  void SetVisible(bool visible) override;
  bool Visible() const override;
  void SetForeColor(rt::Colour colour) override;
  rt::Colour ForeColor() const override { return foreColor_; }
  void SetFontSize(int points) override;
  int FontSize() const override;
  void SetBold(bool bold) override;
  void SetTop(int top) override;
  int Top() const override;

 private:
  QLabel* label_;
  rt::Colour foreColor_ = rt::kSysButtonText;
};

// An option button or a check box.
class ToggleControl final : public controls::CheckPort {
 public:
  explicit ToggleControl(QAbstractButton* button) : button_(button) {}
  void SetValue(int16_t value) override;
  int16_t Value() const override;
  void SetEnabled(bool enabled) override;
  bool Enabled() const override;
  void SetCaption(const std::string& caption) override;
  std::string Caption() const override;
  void SetVisible(bool visible) override;
  bool Visible() const override;
  void SetForeColor(rt::Colour colour) override;
  void SetFocus() override;

 private:
  QAbstractButton* button_;
};

// A one-line text box.
class EditControl final : public controls::ValueBoxPort {
 public:
  explicit EditControl(QLineEdit* edit) : edit_(edit) {}
  void SelectAll() override;
  void SetSelStart(int32_t position) override;
  QLineEdit* Widget() const { return edit_; }
  void SetText(const std::string& text) override;
  std::string Text() const override;
  void SetVisible(bool visible) override;
  bool Visible() const override;
  void SetEnabled(bool enabled) override;
  bool Enabled() const override;
  void SetFocus() override;

 private:
  QLineEdit* edit_;
};

// The text of a label or of a one-line text box, for a model that only sets
// and reads it.
class TextControl final : public controls::TextPort {
 public:
  explicit TextControl(QLabel* label) : label_(label) {}
  explicit TextControl(QLineEdit* edit) : edit_(edit) {}
  void SetText(const std::string& text) override;
  std::string Text() const override;

 private:
  LabelControl label_{nullptr};
  EditControl edit_{nullptr};
};

// A one-line caption that never runs past its edges: a text wider than the
// label (trailing blanks aside) is drawn whole in a smaller size of the
// label's font, never cut or elided.
class FittingLabel : public QLabel {
 public:
  using QLabel::QLabel;
  // The font the text is drawn in at the label's present width.
  QFont PaintFont() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// `text` without the blanks at its end, which show nothing.
QString WithoutTrailingBlanks(const QString& text);

// `text` as it is shown in `room` pixels of `f`: blanks at its end show
// nothing, and blanks in front of it are padding that moves it to the right
// or aligns it with its neighbours, never content to keep at the cost of the
// rest: as many of them go as the text would not fit with. Only a text too
// wide without them needs a smaller size.
QString WithoutSurplusPadding(const QString& text, const QFont& f, int room);

// A list box whose chosen item never runs past the box: blanks in front of
// the item are padding that gives way first, and a text still wider than the
// box's field is drawn whole in a smaller size of the box's font. A greyed
// box draws its item as large as an enabled one.
class FittingComboBox : public QComboBox {
 public:
  using QComboBox::QComboBox;
  // The chosen item as it is drawn at the box's present width.
  QString ShownText() const;
  // The font the chosen item is drawn in at the box's present width.
  QFont PaintFont() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A panel or frame shape drawn in its own colours (see ColourFrame).
class ColourFrame;
class FrameControl final : public controls::PanelPort {
 public:
  explicit FrameControl(ColourFrame* frame) : frame_(frame) {}
  void SetVisible(bool visible) override;
  bool Visible() const override;
  void SetBackColor(rt::Colour colour) override;
  rt::Colour BackColor() const override;
  void SetBorderColor(rt::Colour colour) override;
  rt::Colour BorderColor() const override;
  void SetEnabled(bool enabled) override;
  bool Enabled() const override;
  void Refresh() override;

 private:
  ColourFrame* frame_;
};

// A widget that fills itself with a back colour and draws a border in a
// border colour (none while the border colour equals the back colour of
// what lies beneath, which the owner decides).
class ColourFrame : public QWidget {
 public:
  explicit ColourFrame(QWidget* parent = nullptr, bool filled = true, int borderWidth = 0);
  void SetBack(rt::Colour colour);
  rt::Colour Back() const { return back_; }
  void SetBorder(rt::Colour colour);
  rt::Colour Border() const { return border_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  rt::Colour back_ = rt::RGB(255, 255, 255);
  rt::Colour border_ = 0;
  bool filled_;
  int borderWidth_;
};

// Up-down arrows (a spin box showing only its arrows).
class UpDownControl final : public controls::UpDownPort {
 public:
  explicit UpDownControl(QSpinBox* box) : box_(box) {}
  void SetRange(int32_t minimum, int32_t maximum) override;
  void SetValue(int32_t value) override;
  int32_t Value() const override;
  void SetEnabled(bool enabled) override;
  bool Enabled() const override;

 private:
  QSpinBox* box_;
};

// A picture box (app::PictureBox).
class PictureControl final : public controls::PicturePort {
 public:
  explicit PictureControl(QWidget* box) : box_(box) {}
  bool LoadPicture(const std::string& path) override;
  void SetVisible(bool visible) override;
  bool Visible() const override;

 private:
  QWidget* box_;
};

// A menu entry (an action of a menu, or the action that opens a submenu).
class MenuEntryControl final : public controls::MenuEntryPort {
 public:
  explicit MenuEntryControl(QAction* action) : action_(action) {}
  std::string Caption() const override;
  void SetCaption(const std::string& caption) override;
  void SetEnabled(bool enabled) override;
  bool Enabled() const override;
  void SetVisible(bool visible) override;
  bool Visible() const override;
  void SetChecked(bool checked) override;
  bool Checked() const override;

 private:
  QAction* action_;
};

// The text a label shows: CR LF breaks a line, a lone CR flows on.
QString ShownLines(const std::string& text);

}  // namespace uiqt
