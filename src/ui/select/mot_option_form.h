#pragma once
// The motor option dialog's rules without its widgets: the seven dependent
// lists (rated speed, gear kind, gear ratio, brake, cooling, print name,
// torque-up), filled from the motor catalog in their order, rebuilt when the
// user changes one they depend on, and the checks of Apply. The window
// (ui/select/qt/) owns the combo boxes and forwards the user's choices here.
#include <cstdint>
#include <string>

#include "platform/controls.h"
#include "platform/message_box.h"
#include "services/series_exchange.h"

namespace uiselect {

// What the rules ask of the window besides its seven lists.
class MotOptionView {
 public:
  virtual ~MotOptionView() = default;
  enum Button { kApplyButton, kCancelButton };
  static constexpr int kLists = 7;

  virtual platform::WindowRef Window() = 0;
  virtual void SetCaption(const std::string& text) = 0;
  virtual std::string Caption() const = 0;
  virtual void ApplyFormFont() = 0;
  virtual void SetButtonCaption(Button button, int32_t textNo, const std::string& picture) = 0;
  // lstOPTIONS(n): filled and selected through the port without its Click;
  // the rules run the Click themselves where a selection by program acts.
  virtual controls::ComboPort& List(int n) = 0;
  // lblCAPTION(n).
  virtual void SetLabelCaption(int n, const std::string& text) = 0;
  virtual void SetLabelVisible(int n, bool visible) = 0;
  virtual void SetLabelEnabled(int n, bool enabled) = 0;
  // The places of the list groups for a rotary or a linear motor series.
  virtual void ArrangeFor(bool linear) = 0;
  // At the owner's bottom right, kept on the screen.
  virtual void PlaceAtOwnerBottomRight() = 0;
  // Unloads the dialog; the window then calls MotOptionForm::Unloaded.
  virtual void Unload() = 0;
};

// The cooling variants that have a model of the manual output; kept between
// showings of the dialog, as its other state is not.
extern int16_t gOptionCoolingKind;
void ResetMotOptionForm();

// The brake rule of the large "RJ-XGD" motors: 0 when a braked motor of that
// rated-speed variant may have the output (0 = chosen automatically), else
// the calculation error to show (219 output not allowed, 220 variant without
// braked motors).
int16_t BrakeOutputError(int16_t rpmVariant, double output);

class MotOptionForm {
 public:
  explicit MotOptionForm(MotOptionView& view);

  double MotOutPower = 0;
  int16_t SelectAmpIndex = -1;
  int16_t resultMotRpmNo = -1;
  int16_t resultMotGearDNo = -1;
  int16_t resultMotGearRateNo = -1;
  int16_t resultMotBrkOpt = 0;
  int16_t resultMotCoolSel = 0;
  int16_t resultMotPriName = -1;
  int16_t resultMotTorqueUp = 0;
  int16_t resultStauts = 0;

  // The launcher's steps: the presets from the selection (the kept option
  // texts are forgotten when the series is not the one of the last showing),
  // and the seven options handed back after Apply.
  void Preset(const SeriesSelection& selection);
  void HandBack(SeriesSelection& selection) const;

  void Load();
  void Activate();
  // The user chose an entry of list n.
  void ListClick(int n);
  void ApplyClick();
  void CancelClick();
  void Unloaded();

  // The display position of the motor series the dialog works on; kept
  // between showings.
  static int16_t SelectMotIndex();
  bool ListsFilling() const { return listsFilling_; }

 private:
  void InitControls();
  void InitOptionLists();
  void SetBrakeAndGearLists();
  void ResetBrakeList(int32_t p);
  void ResetGearKindList(int32_t p);
  void SetGearRateList(int32_t g);
  void SetCoolingList();
  void SetThrustList();
  void SetTorqueUpList(std::string& fileName, const std::string& ampStem);
  // Selects an entry by program: its Click runs unless the lists are filling.
  void Select(int n, int32_t index);
  // Removes entry `index` of list n (the port has no removal of its own).
  void RemoveEntry(int n, int32_t index);
  std::string SelectedText(int n);
  // The amplifier series of SelectAmpIndex ("" without one), fetched into
  // gAmpSeries as the catalog rules expect it.
  std::string AmpSeriesName();
  bool CompactAmp();
  // The offset of a list-1 position to a gear position: 1 while list 1 has
  // no no-gear entry (the compact line's geared motors).
  int32_t GearOffset() const { return noGearEntry_ ? 0 : 1; }

  MotOptionView& view_;
  bool firstActivate_ = true;
  bool listsFilling_ = true;
  bool noGearEntry_ = true;
  bool unloaded_ = false;
};

}  // namespace uiselect
