// The series selection dialog's rules on the shipped catalog and on a
// shortened copy: paging, the series that may be chosen, the click in both
// modes, clear and cancel, and what the launcher receives.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "data/catalog_globals.h"
#include "data/catalog_links.h"
#include "data/series_selection_current.h"
#include "select_env.h"
#include "services/lang_texts.h"
#include "ui/select/series_select_form.h"

namespace {

using testing_support::FakeOptionView;
using testing_support::FakeSeriesView;
using testing_support::SelectEnv;
using uiselect::SeriesSelectView;

// Drives the series selection form through a fake view, with no widgets, checking paging, which
// series are enabled, what a slot click does in amplifier mode (0) and motor mode (-1), and what
// clear and cancel leave behind. Each test starts a data folder, sets the current machine with
// Machine, opens the form with Open, then calls the form's click and scroll handlers and reads the
// fake view's recorded state. Result mirrors the launcher: the selection is copied back only when
// the status is nonzero.
class SeriesSelectForm : public SelectEnv {
 protected:
  // Opens the dialog as its launcher does: loaded, preset, first activated.
  void Open(int16_t mode, const SeriesSelection& s) {
    form = std::make_unique<uiselect::SeriesSelectForm>(view);
    view.form = form.get();
    form->Load();
    form->Preset(mode, s);
    form->Activate();
  }
  // The launcher's hand-back: the selection and change flag when the dialog
  // ended with a choice.
  int16_t Result(SeriesSelection& s, int16_t& changed) {
    // A status of 0 (cancelled) leaves s and changed untouched; the tests see -1 when the dialog
    // ended with a choice, including a confirmed clear followed by Cancel.
    if (form->resultStauts != 0) form->HandBack(s, changed);
    return form->resultStauts;
  }
  // The slot showing a series; -1 when it is not on the page.
  int Slot(const std::string& name) {
    // Hidden slots are skipped, so a caption left on a hidden button does not count.
    for (int k = 0; k < SeriesSelectView::kSlots; ++k)
      if (view.slotVisible[static_cast<std::size_t>(k)] &&
          view.slotButtons[static_cast<std::size_t>(k)].caption == name)
        return k;
    return -1;
  }
  // Pages until the series is shown and returns its slot.
  int Show(const std::string& name) {
    // Each forward page moves the top by five, clamped at the last series, so ten clicks reach
    // about the first fifty positions; the result stays -1 when the series never appears.
    for (int i = 0; i < 10 && Slot(name) < 0; ++i) form->PageClick(1);
    return Slot(name);
  }
  // A copy of the shipped folder whose amplifier index keeps its first n
  // series.
  std::string ShortAmplifierIndex(int n) {
    const std::string folder = Copy();
    std::istringstream in(Read(folder + "/AMPINDX.ADT"));
    std::string line, out;
    // Each series takes four lines of the index, so keeping 4*n lines leaves n series; the test
    // below asserts 12 for n = 12.
    for (int i = 0; i < 4 * n && std::getline(in, line); ++i) out += line + "\n";
    Write(folder + "/AMPINDX.ADT", out);
    return folder;
  }

  FakeSeriesView view;
  std::unique_ptr<uiselect::SeriesSelectForm> form;
};

TEST_F(SeriesSelectForm, OpensAtTheFirstSeriesThatMayBeChosen) {
  Start(ShortAmplifierIndex(12));
  ASSERT_EQ(Amp().count(), 12);
  // A motor series that only the amplifier series from position 6 on drive.
  std::string motor;
  int16_t first = -1;
  // Filters the amplifiers by motor m and looks for a motor whose first selectable amplifier sits
  // at position 6 or later, so the opening page cannot start at the top by chance.
  for (int16_t m = 0; m < Mot().count() && motor.empty(); ++m) {
    Amp().InitSelectAmp(0, m, -1);
    first = -1;
    for (int16_t p = 0; p < 12 && first < 0; ++p)
      if (QTNMAIN::IsSelectable(p)) first = p;
    if (first >= 6) motor = Mot().MotSNames(m);
  }
  ASSERT_FALSE(motor.empty()) << "no motor series driven only from position 6 on";
  SeriesSelection s = Machine("", motor, 0);
  Open(0, s);
  EXPECT_EQ(form->SeriesCount(), 12);
  EXPECT_TRUE(view.scrollEnabled);
  // Positions are zero-based and the scroll value one-based: a first selectable position of 6
  // opens with page top and scroll value 7.
  EXPECT_EQ(view.scrollValue, first + 1);
  EXPECT_EQ(form->PageTop(), first + 1);
  EXPECT_EQ(view.Shown().front(), Amp().AmpSNames(first));
  EXPECT_TRUE(view.slotButtons[0].enabled);
}

TEST_F(SeriesSelectForm, NextPageStopsAtTheLastSeries) {
  Start(ShortAmplifierIndex(12));
  Open(0, Machine("", "", 0));
  EXPECT_EQ(form->PageTop(), 1);
  EXPECT_FALSE(view.buttons[SeriesSelectView::kPrevPageButton]);
  EXPECT_TRUE(view.buttons[SeriesSelectView::kNextPageButton]);
  EXPECT_EQ(view.Shown().size(), 5u);
  // With the top at 11 of 12, only positions 11 and 12 fill the five slots.
  form->ScrollChange(11);
  EXPECT_EQ(view.Shown().size(), 2u);
  EXPECT_EQ(view.pageLabel, "11 / 12");
  // The next page clamps to the last series: 11 plus five would be 16, so the top stops at 12 with
  // one slot shown.
  form->PageClick(1);
  EXPECT_EQ(form->PageTop(), 12);
  EXPECT_EQ(view.scrollValue, 12);
  EXPECT_EQ(view.Shown(), std::vector<std::string>{Amp().AmpSNames(11)});
  EXPECT_FALSE(view.buttons[SeriesSelectView::kNextPageButton]);
  // Going back subtracts five and clamps at 1: 12 to 7, then 2, then 1.
  form->PageClick(0);
  EXPECT_EQ(form->PageTop(), 7);
  form->PageClick(0);
  form->PageClick(0);
  EXPECT_EQ(form->PageTop(), 1);
}

TEST_F(SeriesSelectForm, FiveSeriesOrFewerNeverScroll) {
  Start(ShortAmplifierIndex(5));
  Open(0, Machine("", "", 0.1));
  EXPECT_EQ(form->SeriesCount(), 5);
  EXPECT_FALSE(view.scrollEnabled);
  EXPECT_EQ(form->PageTop(), 1);
  EXPECT_FALSE(view.buttons[SeriesSelectView::kPrevPageButton]);
  EXPECT_FALSE(view.buttons[SeriesSelectView::kNextPageButton]);
  EXPECT_EQ(view.Shown().size(), 5u);
}

TEST_F(SeriesSelectForm, AmplifierModeGreysTheSeriesThatCannotDriveTheMotor) {
  Start();
  SeriesSelection s = Machine("QS-V8", "RW-ZL", 0);
  Open(0, s);
  std::vector<std::string> enabled, grey;
  // Six pages of five are walked; a series shown again near the clamped end is simply collected
  // twice.
  for (int i = 0; i < 6; ++i, form->PageClick(1)) {
    for (int k = 0; k < SeriesSelectView::kSlots; ++k) {
      const auto& b = view.slotButtons[static_cast<std::size_t>(k)];
      if (!view.slotVisible[static_cast<std::size_t>(k)]) continue;
      (b.enabled ? enabled : grey).push_back(b.caption);
    }
  }
  EXPECT_NE(std::find(enabled.begin(), enabled.end(), "QS-V8"), enabled.end());
  EXPECT_NE(std::find(grey.begin(), grey.end(), "QS-V5M"), grey.end());  // drives RW-ZLA only
  EXPECT_NE(std::find(grey.begin(), grey.end(), "QS-V8 (400V)"), grey.end());
  // Every greyed series really lists no RW-ZL entry.
  for (const std::string& name : grey) {
    // The index row itself is checked: no motor series entry of a greyed amplifier begins with the
    // text RW-ZL*.
    const AmpSeriesRecord& row = Amp().IndexRows()[static_cast<std::size_t>(AmpPos(name))];
    for (const std::string& entry : row.MotorSeries)
      EXPECT_NE(entry.rfind("RW-ZL*", 0), 0u) << name;
  }
  // The chosen series is framed in red on its page.
  view.frameColour = 0;
  // frameColour was reset so this check sees the colour painted by this redraw, not one left from
  // opening.
  form->ScrollChange(1);
  EXPECT_EQ(view.frameSlot, Slot("QS-V8"));
  EXPECT_EQ(view.frameColour, uiselect::kSelectionFrameColour);
}

TEST_F(SeriesSelectForm, AmplifierClickEndsTheDialogWithTheSeries) {
  Start();
  SeriesSelection s = Machine("QS-V8", "RW-ZL", 0);
  Open(0, s);
  // The page opens on the chosen QS-V8, and Show only pages forward from there.
  const int k = Show("QS-V6");
  ASSERT_GE(k, 0);
  form->ImageClick(k);
  EXPECT_TRUE(view.closed);
  int16_t changed = 0;
  // In amplifier mode the motor series is kept and only the amplifier id changes.
  ASSERT_EQ(Result(s, changed), -1);
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(s.AmpId, AmpId("QS-V6"));
  EXPECT_EQ(s.MotId, MotId("RW-ZL"));
  EXPECT_EQ(QTNMAIN::gAmpSeries.SeriesName, "QS-V6");
  EXPECT_EQ(QTNMAIN::gSelectDialogMotorMode, 0);
}

TEST_F(SeriesSelectForm, SeriesWithoutDataCannotBeChosen) {
  const std::string folder = Copy();
  // Without its data file the series stays in the index but has nothing to read when clicked.
  std::remove((folder + "/QSV6.ADT").c_str());
  Start(folder, 0, "US", false);
  SeriesSelection s = Machine("", "", 0);
  Open(0, s);
  form->ImageClick(Show("QS-V6"));
  EXPECT_FALSE(view.closed);
  // The message box carries the dialog's own caption as title, and the dialog stays open for
  // another choice.
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, app::Text(3018));
  EXPECT_EQ(ui.boxes[0].title, view.caption);
  form->CancelClick();
  EXPECT_EQ(form->resultStauts, 0);
}

TEST_F(SeriesSelectForm, MotorModeOpensTheOptionsAndEndsWhenApplied) {
  Start();
  SeriesSelection s = Machine("", "RW-ZL", 0);
  Open(-1, s);
  // The script runs inside the option dialog the click opens; applying there ends the series
  // dialog as well.
  view.optionScript = [this](FakeOptionView& v) {
    EXPECT_EQ(v.L(0).ListCount(), 2);
    v.Choose(0, Entry(v.L(0), "2000"));
    v.Choose(1, Entry(v.L(1), "Precision gear head"));
    v.form->ApplyClick();
  };
  form->ImageClick(Show("RW-ZG"));
  EXPECT_EQ(view.optionDialogs, 1);
  EXPECT_TRUE(view.closed);
  int16_t changed = 0;
  ASSERT_EQ(Result(s, changed), -1);
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(s.MotId, MotId("RW-ZG"));
  EXPECT_EQ(s.RpmNo, 1);
  EXPECT_EQ(s.GearDNo, 2);
  EXPECT_EQ(s.GearRateNo, 0);
}

TEST_F(SeriesSelectForm, CancelledOptionsKeepTheDialogAndTheRecord) {
  Start();
  SeriesSelection s = Machine("", "RN-YZ", 0, 1);
  Open(-1, s);
  // A cancelled option dialog makes no choice, so the frame must stay on this slot.
  const int before = view.frameSlot;
  view.optionScript = [](FakeOptionView& v) { v.form->CancelClick(); };
  form->ImageClick(Show("RW-ZG"));
  EXPECT_FALSE(view.closed);
  EXPECT_EQ(view.frameSlot, before);
  EXPECT_NE(view.frameColour, uiselect::kSelectionFrameColour);
  // While the dialog is open the other series is read without torque-up data;
  // the record gets its choice back when the dialog ends without one.
  EXPECT_EQ(Record().TorqueUp, 0);
  // Cancelling the series dialog gives the record back the torque-up choice it lost while the
  // dialog was open.
  form->CancelClick();
  EXPECT_EQ(form->resultStauts, 0);
  EXPECT_EQ(Record().TorqueUp, 1);
}

TEST_F(SeriesSelectForm, ClearConfirmedThenCancelHandsBackNoSeries) {
  Start();
  SeriesSelection s = Machine("QS-V8", "RW-ZL", 0.4, 1);
  Open(-1, s);
  EXPECT_TRUE(view.buttons[SeriesSelectView::kClearButton]);
  // The queued answer is taken by the next confirmation box, so this first clear is declined and
  // changes nothing.
  ui.Answer(platform::IDCANCEL);
  form->ClearClick();
  EXPECT_EQ(Record().TorqueUp, 1);
  EXPECT_TRUE(view.buttons[SeriesSelectView::kClearButton]);
  form->ClearClick();  // OK
  EXPECT_EQ(ui.boxes.back().text, app::Text(3128));
  EXPECT_EQ(ui.boxes.back().title, app::Text(3037));
  EXPECT_FALSE(view.buttons[SeriesSelectView::kClearButton]);
  EXPECT_FALSE(view.closed);
  form->CancelClick();
  int16_t changed = 0;
  // A confirmed clear counts as a choice: Cancel afterwards still returns -1, handing back no
  // series (ids -1) and a record without torque-up.
  ASSERT_EQ(Result(s, changed), -1);
  EXPECT_EQ(s.AmpId, -1);
  EXPECT_EQ(s.MotId, -1);
  EXPECT_EQ(Record().TorqueUp, 0);
}

TEST_F(SeriesSelectForm, NoSeriesAndAutomaticOutputEnablesEverySeries) {
  Start();
  Open(0, Machine("", "", 0));
  EXPECT_FALSE(view.buttons[SeriesSelectView::kClearButton]);
  // With no series and automatic output nothing filters the amplifiers, so every position is
  // selectable and the page opens at the top.
  for (int16_t p = 0; p < Amp().count(); ++p) EXPECT_TRUE(QTNMAIN::IsSelectable(p)) << p;
  EXPECT_EQ(form->PageTop(), 1);
}

TEST_F(SeriesSelectForm, SameSeriesAgainKeepsThePreviousOptions) {
  Start();
  SeriesSelection s = Machine("", "RW-ZG", 0);
  // The stored dialog position and last option for RW-ZG make picking the same series again
  // preselect the earlier option.
  FormCtrls::gOptionDialogPositions.SelectMotIndex = MotPos("RW-ZG");
  Mot().LastMotOption(0, "2000 " + app::Text(1266));
  Open(-1, s);
  int32_t shown = -1;
  view.optionScript = [&](FakeOptionView& v) {
    shown = v.L(0).index;
    v.form->CancelClick();
  };
  form->ImageClick(Show("RW-ZG"));
  // Entry 1 of the first list is the stored "2000" option, not the list's first entry.
  EXPECT_EQ(shown, 1);
}

}  // namespace
