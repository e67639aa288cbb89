#pragma once
// The controls that the core fills and reads, as small interfaces: the core
// never sees a widget.
#include <cstdint>
#include <string>

#include "app/main_window_port.h"
#include "data/setup_ports.h"
#include "runtime/colour.h"

namespace controls {

using app::CaptionTarget;
using catalog::ComboPort;
using catalog::ListPort;
using catalog::ListViewPort;
using catalog::PictureButtonPort;
using catalog::TextBoxPort;
using catalog::TextPort;
using catalog::ToggleControlPort;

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

}  // namespace controls
