#pragma once
// The series selection dialog's rules without its widgets: five picture
// buttons at a time over the amplifier or the motor catalog, the scrolling
// and paging, which series may be chosen, the click that ends the dialog (an
// amplifier series) or opens the motor option dialog (a motor series), the
// clear command and what is handed back. The window (ui/select/qt/) owns the
// widgets and forwards its events here; tests hand in a recording view.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/controls.h"
#include "platform/message_box.h"
#include "runtime/colour.h"
#include "services/series_exchange.h"

namespace uiselect {

// What the rules ask of the window.
class SeriesSelectView {
 public:
  virtual ~SeriesSelectView() = default;
  enum Button { kClearButton, kPrevPageButton, kNextPageButton, kCancelButton };
  static constexpr int kSlots = 5;

  virtual platform::WindowRef Window() = 0;
  virtual void SetCaption(const std::string& text) = 0;
  virtual std::string Caption() const = 0;
  virtual void ApplyFormFont() = 0;
  // A picture button: text `textNo` as tool tip (as caption when the picture
  // is missing); an empty disabled picture means none.
  virtual void SetButtonCaption(Button button, int32_t textNo, const std::string& picture,
                                const std::string& disabledPicture) = 0;
  virtual void SetButtonEnabled(Button button, bool enabled) = 0;
  virtual bool ButtonEnabled(Button button) const = 0;

  // Slot k (0 to 4): the series' picture button and its description box.
  virtual controls::PictureButtonPort& SlotButton(int k) = 0;
  virtual controls::TextBoxPort& SlotText(int k) = 0;
  virtual void SetSlotVisible(int k, bool visible) = 0;
  virtual bool SlotVisible(int k) const = 0;

  // The frame around the chosen series: the slot it stands at and its border
  // colour (the box's own colour hides it).
  virtual void SetFrameSlot(int k) = 0;
  virtual int FrameSlot() const = 0;
  virtual void SetFrameColor(rt::Colour colour) = 0;
  virtual rt::Colour FrameColor() const = 0;
  virtual rt::Colour BoxBackColor() const = 0;

  // The scroll bar. Setting its value by program raises no Change.
  virtual void SetScrollRange(int32_t minimum, int32_t maximum, int32_t largeChange,
                              int32_t smallChange) = 0;
  virtual void SetScrollEnabled(bool enabled) = 0;
  virtual bool ScrollEnabled() const = 0;
  virtual void SetScrollValue(int32_t value) = 0;
  virtual int32_t ScrollValue() const = 0;
  // The page label ("3 / 12"), in a frame that stays hidden.
  virtual void SetPageLabel(const std::string& text) = 0;

  // At the owner's bottom right, kept on the screen.
  virtual void PlaceAtOwnerBottomRight() = 0;
  virtual void Repaint() = 0;
  // The motor option dialog for the selection: True when applied, with the
  // seven options written back.
  virtual bool ShowMotOptionForm(SeriesSelection& selection) = 0;
  // Unloads the dialog; the window then calls SeriesSelectForm::Unloaded.
  virtual void Unload() = 0;
};

// The red of the frame around the chosen series.
inline constexpr rt::Colour kSelectionFrameColour = rt::RGB(255, 96, 96);

class SeriesSelectForm {
 public:
  explicit SeriesSelectForm(SeriesSelectView& view);

  // The exchange with the launcher (mode 0 amplifier, otherwise motor).
  int16_t MotorSelectMode = 0;
  double resultMotOutPower = 0;
  int16_t resultAmpIndex = -1;
  int16_t resultMotIndex = -1;
  int16_t resultMotRpmNo = -1;
  int16_t resultMotGearDNo = -1;
  int16_t resultMotGearRateNo = 0;
  int16_t resultMotBrkOpt = 0;
  int16_t resultMotCoolSel = 0;
  int16_t resultMotPriName = 0;
  int16_t resultMotTorqueUp = 0;
  int16_t chgflg = 0;
  int16_t resultStauts = 0;

  // The launcher's steps: the presets from the selection, and what it takes
  // back once the dialog ended with a choice (resultStauts non-zero).
  void Preset(int16_t mode, const SeriesSelection& selection);
  void HandBack(SeriesSelection& selection, int16_t& changed) const;

  void Load();
  void Activate();
  void ImageClick(int k);
  void ClearClick();
  void PageClick(int index);
  void ScrollChange(int32_t value);
  void CancelClick();
  // The window is unloading, by any route.
  void Unloaded();

  int16_t SeriesCount() const { return seriesCount_; }
  int16_t PageTop() const { return pageTop_; }
  bool SelectionCleared() const { return selectionCleared_; }

 private:
  // The selection as the public variables hold it.
  SeriesSelection Current() const;
  void InitControls();
  void InitSelectList();
  void ShowPage();
  void SetScroll(int32_t value);
  void ChooseMotor(int16_t p, int k);
  void ChooseAmp(int16_t p);
  void ShowNoData();
  void SetRecordTorqueUp(int16_t value);

  SeriesSelectView& view_;
  bool firstActivate_ = true;
  int16_t seriesCount_ = 0;
  int16_t pageTop_ = 1;
  bool selectionCleared_ = false;
  int16_t initialSelection_ = -1;
  bool unloaded_ = false;
  // The record's torque-up choice as it came in, while a click has reset it.
  std::optional<int16_t> keptTorqueUp_;
};

}  // namespace uiselect
