#pragma once
// The controls that the core fills and reads, as small interfaces: the core
// never sees a widget. Windows implement them over their widgets (the shared
// Qt adapters are in app/qt/control_adapters.h); tests use recording fakes
// (tests/support/). A window that needs another kind of control adds its port
// here.
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/colour.h"

namespace controls {

// A combo box or list box.
class ListPort {
 public:
  virtual ~ListPort() = default;
  virtual void Clear() = 0;
  // Appends a line that carries an item-data number.
  virtual void AddItem(const std::string& text, int32_t itemData) = 0;
  // Selects a line; -1 selects none.
  virtual void SetListIndex(int32_t index) = 0;
  virtual int32_t ListCount() const = 0;
};

// A combo box whose lines carry item-data numbers, with its selection and state.
class ComboPort : public ListPort {
 public:
  // Selected line, -1 when none.
  virtual int32_t ListIndex() const = 0;
  virtual int32_t ItemData(int32_t index) const = 0;
  virtual std::string ItemText(int32_t index) const = 0;
  virtual void SetItemText(int32_t index, const std::string& text) = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual bool Enabled() const = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual bool Visible() const = 0;
};

// An option button or a check box: value 1 set (ticked), 0 clear.
class ToggleControlPort {
 public:
  virtual ~ToggleControlPort() = default;
  virtual void SetValue(int16_t value) = 0;
  virtual int16_t Value() const = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual bool Enabled() const = 0;
};

// A label or a text box whose text the core sets and reads.
class TextPort {
 public:
  virtual ~TextPort() = default;
  virtual void SetText(const std::string& text) = 0;
  virtual std::string Text() const = 0;
};

// A text box the core fills and places the caret in.
class TextBoxPort {
 public:
  virtual ~TextBoxPort() = default;
  virtual void SetText(const std::string& text) = 0;
  virtual void SetSelStart(int32_t position) = 0;
};

// A grid of text cells whose row 0 holds the column headings. Rows and
// columns count from 0; widths are in twips.
class GridPort {
 public:
  enum class Align { LeftCenter, CenterCenter, RightCenter };
  virtual ~GridPort() = default;
  virtual void SetCols(int32_t cols) = 0;
  virtual int32_t Cols() const = 0;
  // Grows or cuts the grid to `rows` rows, the heading row included; new
  // cells are empty.
  virtual void SetRows(int32_t rows) = 0;
  virtual int32_t Rows() const = 0;
  virtual void SetColWidth(int32_t col, int32_t twips) = 0;
  // Alignment of the data cells of a column; headings are always centred.
  virtual void SetColAlignment(int32_t col, Align align) = 0;
  virtual void SetTextMatrix(int32_t row, int32_t col, const std::string& text) = 0;
  virtual std::string TextMatrix(int32_t row, int32_t col) const = 0;
};

// A list view of items with a text and three sub-items (symbol, value, unit).
// Item indexes count from 1, as the window's list view does.
class ListViewPort {
 public:
  virtual ~ListViewPort() = default;
  virtual void Clear() = 0;
  virtual void AddItem(const std::string& text, const std::vector<std::string>& subItems) = 0;
  virtual int32_t ItemCount() const = 0;
  // Index of the selected item, 0 when none is selected.
  virtual int32_t SelectedIndex() const = 0;
  virtual void SetSelectedIndex(int32_t index) = 0;
  // Sub-item `column` (1 symbol, 2 value, 3 unit) of item `index`.
  virtual std::string SubItem(int32_t index, int32_t column) const = 0;
  virtual void SetSubItem(int32_t index, int32_t column, const std::string& text) = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual bool Enabled() const = 0;
};

// A picture button: upImage (disabledImage while disabled) with the caption
// as tool tip, or a text button with the caption when the picture file is
// missing.
class PictureButtonPort {
 public:
  virtual ~PictureButtonPort() = default;
  virtual void SetTextButtonCaption(const std::string& caption, const std::string& upImage,
                                    const std::string& disabledImage) = 0;
  virtual void SetEnabled(bool enabled) = 0;
};

// Anything with a caption the core sets: a menu entry, a label.
class CaptionTarget {
 public:
  virtual ~CaptionTarget() = default;
  virtual std::string Caption() const = 0;
  virtual void SetCaption(const std::string& caption) = 0;
};

// A command button with pictures (or its text when they are missing).
class ButtonPort : public PictureButtonPort {
 public:
  virtual bool Enabled() const = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual bool Visible() const = 0;
  virtual void SetFocus() = 0;
};

// A label: its text, colour, font size and vertical place (pixels in its
// panel).
class LabelPort : public TextPort {
 public:
  virtual void SetVisible(bool visible) = 0;
  virtual bool Visible() const = 0;
  virtual void SetForeColor(rt::Colour colour) = 0;
  virtual rt::Colour ForeColor() const = 0;
  virtual void SetFontSize(int points) = 0;
  virtual int FontSize() const = 0;
  virtual void SetBold(bool bold) = 0;
  virtual void SetTop(int top) = 0;
  virtual int Top() const = 0;
};

// An option button or a check box with a caption.
class CheckPort : public ToggleControlPort {
 public:
  virtual void SetCaption(const std::string& caption) = 0;
  virtual std::string Caption() const = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual bool Visible() const = 0;
  virtual void SetForeColor(rt::Colour colour) = 0;
  virtual void SetFocus() = 0;
};

// A one-line text box.
class EditPort : public TextPort {
 public:
  virtual void SetVisible(bool visible) = 0;
  virtual bool Visible() const = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual bool Enabled() const = 0;
  virtual void SetFocus() = 0;
};

// A value box that the core also selects the text of and places the caret in.
class ValueBoxPort : public EditPort {
 public:
  virtual void SelectAll() = 0;
  // The caret before character `position` (0 the start), nothing selected.
  virtual void SetSelStart(int32_t position) = 0;
};

// A panel or a frame drawn around other controls.
class FramePort {
 public:
  virtual ~FramePort() = default;
  virtual void SetBackColor(rt::Colour colour) = 0;
  virtual rt::Colour BackColor() const = 0;
  virtual void SetBorderColor(rt::Colour colour) = 0;
  virtual rt::Colour BorderColor() const = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual bool Enabled() const = 0;
  // Draws the frame again now.
  virtual void Refresh() = 0;
};

// A panel that code shows and hides.
class PanelPort : public FramePort {
 public:
  virtual void SetVisible(bool visible) = 0;
  virtual bool Visible() const = 0;
};

// Up-down arrows beside a list: a whole value between a minimum and a
// maximum that the arrows step. Setting it from code reports no change.
class UpDownPort {
 public:
  virtual ~UpDownPort() = default;
  virtual void SetRange(int32_t minimum, int32_t maximum) = 0;
  virtual void SetValue(int32_t value) = 0;
  virtual int32_t Value() const = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual bool Enabled() const = 0;
};

// A picture box showing one picture file.
class PicturePort {
 public:
  virtual ~PicturePort() = default;
  // Clears the picture, then loads the file; an empty or missing file leaves
  // it cleared. True when a picture was loaded.
  virtual bool LoadPicture(const std::string& path) = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual bool Visible() const = 0;
};

// A menu entry.
class MenuEntryPort : public CaptionTarget {
 public:
  virtual void SetEnabled(bool enabled) = 0;
  virtual bool Enabled() const = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual bool Visible() const = 0;
  virtual void SetChecked(bool checked) = 0;
  virtual bool Checked() const = 0;
};

// The whole grid control: a grid whose row 0 and column 0 are fixed
// (titles), with row heights (a row of height 0 is hidden), merging, word
// wrap, the current cell, visibility and enabling. Sizes are in twips. A cell
// text may hold carriage returns: it then shows as several lines where the
// grid wraps words. Merging: with merging on, equal neighbouring cells of a
// row whose row switch is on merge across, and equal neighbouring cells of a
// column whose column switch is on merge down.
class GridControlPort : public GridPort {
 public:
  // Empties every cell; the rows, columns and their sizes stay.
  virtual void Clear() = 0;
  virtual int32_t RowHeight(int32_t row) const = 0;
  virtual void SetRowHeight(int32_t row, int32_t twips) = 0;
  virtual int32_t ColWidth(int32_t col) const = 0;
  virtual void SetMergeCells(bool on) = 0;
  virtual void SetMergeRow(int32_t row, bool on) = 0;
  virtual void SetMergeCol(int32_t col, bool on) = 0;
  virtual void SetWordWrap(bool on) = 0;
  virtual void SetCurrentCell(int32_t row, int32_t col) = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual bool Visible() const = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual bool Enabled() const = 0;
};

}  // namespace controls
