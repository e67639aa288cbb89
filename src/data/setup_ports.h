#pragma once
// The controls of the main window's setup panel, parameter list and result
// panel that the records manager fills and reads. The main window implements
// these over its widgets; tests use recording stand-ins.
#include <cstdint>
#include <string>
#include <vector>

#include "data/select_ports.h"
#include "runtime/colour.h"

namespace catalog {

// A combo box whose lines carry item-data numbers.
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

// A label or a text box whose text the records manager sets.
class TextPort {
 public:
  virtual ~TextPort() = default;
  virtual void SetText(const std::string& text) = 0;
  virtual std::string Text() const = 0;
};

// The parameter list view: items with a text and three sub-items (symbol,
// value, unit). Item indexes count from 1, as the window's list view does.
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

}  // namespace catalog
