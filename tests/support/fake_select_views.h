/*
 * FakeOptionView and FakeSeriesView implement the two dialogs' views with arrays of recording
 * controls, and each keeps a pointer back to its form so that Unload can report Unloaded to it.
 * RunOptionDialog builds a form on a local FakeOptionView and calls Load, Preset and Activate in
 * that order. It then lets a script act as the user and copies the view out for inspection.
 * FakeSeriesView's ShowMotOptionForm goes through RunOptionDialog with its optionScript, so a
 * series test can script both dialogs and read lastOption afterwards.
 */
#pragma once
// Recording windows of the series selection and motor option dialogs, so
// that their rules run headless; the series dialog's view opens the option
// dialog's rules on a recording window too, and a script plays the user
// there.
#include <array>
#include <functional>
#include <string>

#include "support/fake_controls.h"
#include "support/fake_owner.h"
#include "support/fake_setup_controls.h"
#include "ui/select/mot_option_form.h"
#include "ui/select/series_select_form.h"

namespace testing_support {

class FakeOptionView final : public uiselect::MotOptionView {
 public:
  // Both views use AnOwner's handle as their window, so a box they raise can be matched against
  // it.
  platform::WindowRef Window() override { return AnOwner(); }
  void SetCaption(const std::string& text) override { caption = text; }
  std::string Caption() const override { return caption; }
  void ApplyFormFont() override {}
  void SetButtonCaption(Button, int32_t, const std::string&) override {}
  // n picks one of seven lists, and L returns the same list typed as a FakeCombo for tests.
  controls::ComboPort& List(int n) override { return lists[static_cast<std::size_t>(n)]; }
  void SetLabelCaption(int n, const std::string& text) override {
    labels[static_cast<std::size_t>(n)] = text;
  }
  void SetLabelVisible(int n, bool v) override { labelVisible[static_cast<std::size_t>(n)] = v; }
  void SetLabelEnabled(int, bool) override {}
  void ArrangeFor(bool isLinear) override { linear = isLinear; }
  void PlaceAtOwnerBottomRight() override { placed = true; }
  // closed is set on every call, and RunOptionDialog reads it to decide whether to cancel. The
  // form hears Unloaded only when one is linked.
  void Unload() override {
    closed = true;
    if (form) form->Unloaded();
  }

  FakeCombo& L(int n) { return lists[static_cast<std::size_t>(n)]; }
  // The user picks entry i of list n.
  void Choose(int n, int32_t i) {
    // The index is set before the click handler runs, so ListClick reads the new choice. If the
    // list is enabled, its selectedWhileEnabled flag is raised as well.
    L(n).SetListIndex(i);
    form->ListClick(n);
  }

  uiselect::MotOptionForm* form = nullptr;
  std::array<FakeCombo, 7> lists;
  std::array<std::string, 7> labels;
  std::array<bool, 7> labelVisible{true, true, true, true, true, true, true};
  std::string caption;
  bool linear = false;
  bool placed = false;
  bool closed = false;
};

// Opens the option dialog's rules as its launcher does, runs the script on
// the open dialog and hands back what the launcher would: True, with the
// options written into the selection, when it was applied.
inline bool RunOptionDialog(SeriesSelection& selection,
                            const std::function<void(FakeOptionView&)>& script,
                            FakeOptionView* seen = nullptr) {
  FakeOptionView view;
  uiselect::MotOptionForm form(view);
  view.form = &form;
  form.Load();
  form.Preset(selection);
  form.Activate();
  if (script) script(view);
  // CancelClick runs on a dialog that the script left open, so the result is read only after that.
  if (!view.closed) form.CancelClick();
  if (seen) {
    *seen = view;
    // The copy keeps the recorded controls, but its form pointer is cleared because the form is a
    // local of this function and is gone once it returns.
    seen->form = nullptr;
  }
  // When resultStauts is 0, the selection is never passed to HandBack and the call reports false;
  // any other value hands the options back into it.
  if (form.resultStauts == 0) return false;
  form.HandBack(selection);
  return true;
}

class FakeSeriesView final : public uiselect::SeriesSelectView {
 public:
  platform::WindowRef Window() override { return AnOwner(); }
  void SetCaption(const std::string& text) override { caption = text; }
  std::string Caption() const override { return caption; }
  void ApplyFormFont() override {}
  void SetButtonCaption(Button, int32_t, const std::string&, const std::string&) override {}
  // buttons has four entries, indexed by the Button value, and all start disabled.
  void SetButtonEnabled(Button b, bool e) override { buttons[b] = e; }
  bool ButtonEnabled(Button b) const override { return buttons[b]; }
  controls::PictureButtonPort& SlotButton(int k) override {
    return slotButtons[static_cast<std::size_t>(k)];
  }
  controls::TextBoxPort& SlotText(int k) override { return slotTexts[static_cast<std::size_t>(k)]; }
  void SetSlotVisible(int k, bool v) override { slotVisible[static_cast<std::size_t>(k)] = v; }
  bool SlotVisible(int k) const override { return slotVisible[static_cast<std::size_t>(k)]; }
  void SetFrameSlot(int k) override { frameSlot = k; }
  int FrameSlot() const override { return frameSlot; }
  void SetFrameColor(rt::Colour c) override { frameColour = c; }
  rt::Colour FrameColor() const override { return frameColour; }
  rt::Colour BoxBackColor() const override { return rt::RGB(255, 255, 255); }
  void SetScrollRange(int32_t minimum, int32_t maximum, int32_t, int32_t) override {
    // The range is kept non-empty and the current value is pulled into it: a range of 0 to -1
    // becomes 0 to 0, and a value of 7 with a range of 0 to 4 drops to 4. The last two arguments
    // are ignored.
    scrollMin = minimum;
    scrollMax = maximum < minimum ? minimum : maximum;
    if (scrollValue < scrollMin) scrollValue = scrollMin;
    if (scrollValue > scrollMax) scrollValue = scrollMax;
  }
  void SetScrollEnabled(bool e) override { scrollEnabled = e; }
  bool ScrollEnabled() const override { return scrollEnabled; }
  void SetScrollValue(int32_t v) override {
    // The value is clamped to the current range: with 0 to 4, setting 9 stores 4 and setting -1
    // stores 0.
    scrollValue = v < scrollMin ? scrollMin : (v > scrollMax ? scrollMax : v);
  }
  int32_t ScrollValue() const override { return scrollValue; }
  void SetPageLabel(const std::string& text) override { pageLabel = text; }
  void PlaceAtOwnerBottomRight() override { placed = true; }
  void Repaint() override {}
  bool ShowMotOptionForm(SeriesSelection& selection) override {
    // Each opening is counted and optionScript is replayed on a fresh option dialog. lastOption is
    // overwritten every time, so it shows only the latest dialog.
    ++optionDialogs;
    return RunOptionDialog(selection, optionScript, &lastOption);
  }
  void Unload() override {
    closed = true;
    if (form) form->Unloaded();
  }

  // The slots shown, as the series names their buttons carry.
  std::vector<std::string> Shown() const {
    std::vector<std::string> names;
    // Captions come in slot order, 0 to 4, and hidden slots are skipped.
    for (std::size_t k = 0; k < slotButtons.size(); ++k)
      if (slotVisible[k]) names.push_back(slotButtons[k].caption);
    return names;
  }

  uiselect::SeriesSelectForm* form = nullptr;
  std::function<void(FakeOptionView&)> optionScript;
  FakeOptionView lastOption;
  int optionDialogs = 0;
  std::string caption;
  std::array<bool, 4> buttons{};
  std::array<FakeButton, 5> slotButtons;
  std::array<FakeTextBox, 5> slotTexts;
  std::array<bool, 5> slotVisible{};
  int frameSlot = 0;
  rt::Colour frameColour = 0;
  int32_t scrollMin = 0;
  // The range starts at 0 to 32767, with value 0 and scrolling disabled, until the form sets its
  // own.
  int32_t scrollMax = 32767;
  int32_t scrollValue = 0;
  bool scrollEnabled = false;
  std::string pageLabel;
  bool placed = false;
  bool closed = false;
};

}  // namespace testing_support
