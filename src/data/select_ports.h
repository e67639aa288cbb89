#pragma once
// The few controls that the catalog fills or prepares for the selection and
// option dialogs. The dialogs implement these over their widgets; tests use
// recording stand-ins, so the catalog rules run without a window.
#include <cstdint>
#include <string>

namespace catalog {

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

// A series picture button of the series selection dialog.
class PictureButtonPort {
 public:
  virtual ~PictureButtonPort() = default;
  // A picture button showing upImage (disabledImage while disabled) with the
  // caption as tool tip, or a text button with the caption when the picture
  // file is missing (the project manager's button-caption routine).
  virtual void SetTextButtonCaption(const std::string& caption, const std::string& upImage,
                                    const std::string& disabledImage) = 0;
  virtual void SetEnabled(bool enabled) = 0;
};

// The description box beside a picture button.
class TextBoxPort {
 public:
  virtual ~TextBoxPort() = default;
  virtual void SetText(const std::string& text) = 0;
  virtual void SetSelStart(int32_t position) = 0;
};

}  // namespace catalog
