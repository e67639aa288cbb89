/*
 * Carries out the series selection rules against the abstract view and the amplifier and motor
 * catalogs. The window's constructor runs Load, and then the launcher runs Preset. The first
 * Activate builds the captions, the list and the page; after that, scroll, page, click, clear and
 * cancel events come in from the window. A picture click turns slot and page top into a display
 * index and asks the catalog for the series id. It then ends the dialog for an amplifier, or opens
 * the motor option dialog first for a motor. Unloaded settles resultStauts and the shared globals
 * before the launcher calls HandBack.
 */
#include "ui/select/series_select_form.h"

#include <exception>

#include "data/amp_master.h"
#include "data/catalog_globals.h"
#include "data/catalog_links.h"
#include "data/catalogs.h"
#include "data/mech_record.h"
#include "data/mot_master.h"
#include "data/motor_options.h"
#include "data/series_selection_current.h"
#include "runtime/text.h"
#include "services/com_dialogs.h"
#include "services/globals.h"
#include "services/lang_texts.h"
#include "services/project.h"
#include "ui/select/motor_option_fields.h"

namespace uiselect {
namespace {

// The catalogs of the running project manager; the dialog opens only while
// there is one.
CAmpMaster& Amp() {
  return *catalog::AmpIndex();
}
CMotMaster& Mot() {
  return *catalog::MotIndex();
}

}  // namespace

SeriesSelectForm::SeriesSelectForm(SeriesSelectView& view) : view_(view) {}

// Sets the exchange fields from the launcher's selection; the mode also goes to the shared
// gSelectDialogMotorMode, which Unloaded puts back to 0.
void SeriesSelectForm::Preset(int16_t mode, const SeriesSelection& s) {
  MotorSelectMode = mode;
  resultMotOutPower = s.OutPower;
  resultAmpIndex = s.AmpId;
  resultMotIndex = s.MotId;
  OptionsFrom(s, *this);
  QTNMAIN::gSelectDialogMotorMode = mode;
}

SeriesSelection SeriesSelectForm::Current() const {
  SeriesSelection s;
  s.OutPower = resultMotOutPower;
  s.AmpId = resultAmpIndex;
  s.MotId = resultMotIndex;
  OptionsTo(*this, s);
  return s;
}

// Current carries no NoMotor, so the caller's value is kept across the copy; changed gets chgflg,
// which is 1 when the last click chose another series or other options.
void SeriesSelectForm::HandBack(SeriesSelection& s, int16_t& changed) const {
  const int16_t noMotor = s.NoMotor;
  s = Current();
  s.NoMotor = noMotor;
  changed = chgflg;
}

// Runs from the window's constructor, before Preset, so Preset then sets the indexes cleared here;
// the page starts at 1.
void SeriesSelectForm::Load() {
  firstActivate_ = true;
  selectionCleared_ = false;
  pageTop_ = 1;
  seriesCount_ = 0;
  initialSelection_ = -1;
  resultStauts = 0;
  resultAmpIndex = resultMotIndex = resultMotRpmNo = resultMotGearDNo = -1;
  resultMotBrkOpt = 0;
  view_.ApplyFormFont();
}

// Only the first activation builds the page. With more than five series, the list scrolls to the
// first selectable one in data order: at display index 7 the scroll value is 8, so the slots show
// series 8 to 12. With five or fewer series, or none selectable, the page stays at its top.
void SeriesSelectForm::Activate() {
  if (!firstActivate_) return;
  firstActivate_ = false;
  InitControls();
  if (seriesCount_ <= SeriesSelectView::kSlots) return;
  for (int16_t p = 0; p < seriesCount_; ++p) {
    if (!QTNMAIN::IsSelectable(p)) continue;
    SetScroll(QTNMAIN::DataToDisplayIndex(p) + 1);
    return;
  }
}

void SeriesSelectForm::InitControls() {
  const bool motor = MotorSelectMode != 0;
  QTNMAIN::gSelectDialogMotorMode = MotorSelectMode;
  // The series marked on the page is the one that came in: the motor id in motor mode, otherwise
  // the amplifier id.
  initialSelection_ = motor ? resultMotIndex : resultAmpIndex;
  view_.SetCaption(app::Text(motor ? 1211 : 1201));
  view_.SetButtonCaption(SeriesSelectView::kClearButton, motor ? 1212 : 1202, "60026", "60028");
  view_.SetButtonCaption(SeriesSelectView::kPrevPageButton, motor ? 1213 : 1203, "60020", "60022");
  view_.SetButtonCaption(SeriesSelectView::kNextPageButton, motor ? 1214 : 1204, "60023", "60025");
  view_.SetButtonCaption(SeriesSelectView::kCancelButton, motor ? 1215 : 1205, "60031", "");
  view_.SetFrameColor(view_.BoxBackColor());
  // Clear has something to clear only when a series or an output power came in.
  view_.SetButtonEnabled(SeriesSelectView::kClearButton,
                         resultMotIndex >= 0 || resultAmpIndex >= 0 || resultMotOutPower != 0);
  InitSelectList();
  view_.PlaceAtOwnerBottomRight();
}

void SeriesSelectForm::InitSelectList() {
  CAmpMaster& amp = Amp();
  CMotMaster& mot = Mot();
  const bool motor = MotorSelectMode != 0;
  // One flag per catalog entry, all false, before the catalog counts the series to show.
  QTNMAIN::gSelectable.assign(static_cast<std::size_t>(motor ? mot.count() : amp.count()), false);
  if (motor)
    seriesCount_ =
        mot.InitSelectMotor(resultMotOutPower, amp.GetAmpIdToDsp(resultAmpIndex), resultMotRpmNo);
  else
    seriesCount_ =
        amp.InitSelectAmp(resultMotOutPower, mot.GetMotIdToDsp(resultMotIndex), resultMotRpmNo);
  // With no series the label reads 0 / 0 and no slot is filled.
  if (seriesCount_ <= 0) pageTop_ = 0;
  // Scroll values are 1-based series numbers, and a page step of 5 moves one page.
  view_.SetScrollRange(1, seriesCount_, SeriesSelectView::kSlots, 1);
  view_.SetScrollEnabled(seriesCount_ > SeriesSelectView::kSlots);
  ShowPage();
}

void SeriesSelectForm::ShowPage() {
  CAmpMaster& amp = Amp();
  CMotMaster& mot = Mot();
  const bool motor = MotorSelectMode != 0;
  // The display index of the incoming series, compared with each shown p to place the red frame.
  const int16_t a = QTNMAIN::IdToDisplayIndex(initialSelection_);
  view_.SetPageLabel(std::to_string(pageTop_) + " / " + std::to_string(seriesCount_));
  const bool scroll = view_.ScrollEnabled();
  // Previous needs a page top of 2 or more, Next a sixth series past the top: with top 8 of 10
  // series, 8 + 5 = 13 is past 10, so Next is off.
  view_.SetButtonEnabled(SeriesSelectView::kPrevPageButton, pageTop_ >= 2 && scroll);
  view_.SetButtonEnabled(SeriesSelectView::kNextPageButton,
                         pageTop_ + SeriesSelectView::kSlots <= seriesCount_ && scroll);
  // The frame is hidden first and turns red again only when the incoming series lies on this page.
  view_.SetFrameColor(view_.BoxBackColor());
  int k = 0;
  if (seriesCount_ > 0) {
    // p is the 0-based display index and the page top is 1-based: top 8 of 10 fills slots 0 to 2
    // with p 7 to 9, and the loop below hides slots 3 and 4.
    for (int p = pageTop_ - 1; p <= seriesCount_ - 1 && k < SeriesSelectView::kSlots; ++p, ++k) {
      view_.SetSlotVisible(k, false);
      const auto dsp = static_cast<int16_t>(p);
      if (motor) {
        mot.SetSelectPreview(dsp, view_.SlotButton(k), view_.SlotText(k));
      } else {
        // The motor series the option dialog last worked on, or the first.
        const int16_t m = FormCtrls::gOptionDialogPositions.SelectMotIndex;
        mot.GetMotIndxData(m < 0 ? int16_t{0} : m);
        amp.SetSelectPreview(dsp, view_.SlotButton(k), view_.SlotText(k), resultMotIndex,
                             resultMotGearDNo, rt::Trim(QTNMAIN::gMotIndexRec.GearNames[0]));
      }
      if (p == a) {
        view_.SetFrameSlot(k);
        view_.SetFrameColor(kSelectionFrameColour);
      }
      view_.SetSlotVisible(k, true);
    }
  }
  for (; k < SeriesSelectView::kSlots; ++k) view_.SetSlotVisible(k, false);
  view_.Repaint();
}

void SeriesSelectForm::SetScroll(int32_t value) {
  // The view raises no change when its value is set by program, so the form calls ScrollChange
  // with the value the bar actually took, which the range may have clamped; an unchanged value
  // redraws nothing.
  if (value == view_.ScrollValue()) return;
  view_.SetScrollValue(value);
  ScrollChange(view_.ScrollValue());
}

void SeriesSelectForm::PageClick(int index) {
  // Previous steps back five, floored at 1 (top 3 gives 1); Next steps on five, capped at the
  // series count (top 8 of 10 gives 10, with one series shown).
  if (index == 0) {
    if (pageTop_ > 1) {
      pageTop_ = static_cast<int16_t>(pageTop_ - SeriesSelectView::kSlots);
      if (pageTop_ <= 0) pageTop_ = 1;
    }
  } else if (pageTop_ < seriesCount_) {
    pageTop_ = static_cast<int16_t>(pageTop_ + SeriesSelectView::kSlots);
    if (pageTop_ > seriesCount_) pageTop_ = seriesCount_;
  }
  SetScroll(pageTop_);
}

void SeriesSelectForm::ScrollChange(int32_t value) {
  // Values outside 1 to the series count are ignored.
  if (value <= 0 || value > seriesCount_) return;
  pageTop_ = static_cast<int16_t>(value);
  ShowPage();
}

void SeriesSelectForm::ImageClick(int k) {
  try {
    // Cleared on each click, so changed reports only the click that ended the dialog.
    chgflg = 0;
    // Slot k on a page with top t is display index t + k - 1: top 6 and slot 2 give 7.
    const int p = pageTop_ + k - 1;
    if (p < 0 || p >= seriesCount_) return;
    if (MotorSelectMode != 0)
      ChooseMotor(static_cast<int16_t>(p), k);
    else
      ChooseAmp(static_cast<int16_t>(p));
  } catch (const std::exception&) {
    // A failure ends the click with a cleared status bar, a normal cursor and a message, and the
    // dialog stays open.
    app::SetStatusBar("", rt::kSysButtonFace);
    platform::Ui().SetBusyCursor(false);
    ComDialogs::ShowMessage(view_.Window(), QTNMAIN::GetMsgText(507),
                            platform::MB_OK | platform::MB_ICONINFORMATION,
                            QTNMAIN::GetMsgText(435));
  }
}

void SeriesSelectForm::SetRecordTorqueUp(int16_t value) {
  MechRecord* r = QTNMAIN::CurrentRecord();
  if (r == nullptr) return;
  // Only the first reset keeps the value, so Unloaded can restore what the record held when the
  // dialog opened.
  if (!keptTorqueUp_) keptTorqueUp_ = r->TorqueUp;
  r->TorqueUp = value;
}

void SeriesSelectForm::ChooseMotor(int16_t p, int k) {
  CMotMaster& mot = Mot();
  mot.ListIndex(p);
  int16_t id = mot.ListIndex();
  // Another series starts without torque-up data; the series' files are then
  // read again without them.
  if (id != resultMotIndex) SetRecordTorqueUp(0);
  mot.ListIndex(p);
  id = mot.ListIndex();
  // A negative id means the catalog has no data for this entry.
  if (id < 0) {
    ShowNoData();
    return;
  }
  if (id != resultMotIndex) chgflg = 1;
  resultMotIndex = id;
  SeriesSelection s = Current();
  // The frame moves to the clicked slot while the option dialog is open; if that dialog is not
  // applied, slot and colour go back.
  const int keptSlot = view_.FrameSlot();
  const rt::Colour keptColour = view_.FrameColor();
  view_.SetFrameSlot(k);
  view_.SetFrameColor(kSelectionFrameColour);
  // A series other than the incoming one does not take over the last motor options.
  if (p != QTNMAIN::IdToDisplayIndex(initialSelection_)) mot.ClearLastMotOption();
  if (!view_.ShowMotOptionForm(s)) {
    view_.SetFrameColor(keptColour);
    view_.SetFrameSlot(keptSlot);
    return;
  }
  // Applied options that differ from the incoming ones also count as a change; a resultStauts of
  // -1 marks a choice.
  if (OptionsDiffer(*this, s)) chgflg = 1;
  OptionsFrom(s, *this);
  resultStauts = -1;
  view_.Unload();
}

void SeriesSelectForm::ChooseAmp(int16_t p) {
  CAmpMaster& amp = Amp();
  amp.ListIndex(p);
  const int16_t id = amp.ListIndex();
  if (id < 0) {
    ShowNoData();
    return;
  }
  if (id != resultAmpIndex) chgflg = 1;
  resultAmpIndex = id;
  // The chosen series' index record is copied into gAmpSeries before the dialog ends.
  amp.GetAmpIndxData(amp.GetAmpIdToDsp(id));
  QTNMAIN::gAmpSeries = QTNMAIN::gAmpIndexRec;
  resultStauts = -1;
  view_.Unload();
}

void SeriesSelectForm::ShowNoData() {
  ComDialogs::ShowMessage(view_.Window(), app::Text(3018), platform::MB_OK, view_.Caption());
}

void SeriesSelectForm::ClearClick() {
  if (ComDialogs::ShowMessage(view_.Window(), app::Text(3128),
                              platform::MB_OKCANCEL | platform::MB_ICONINFORMATION,
                              app::Text(3037)) != platform::IDOK)
    return;
  // After OK the selection is emptied at once and the list is rebuilt without it; Unloaded later
  // turns the clear into a choice.
  view_.SetButtonEnabled(SeriesSelectView::kClearButton, false);
  selectionCleared_ = true;
  SetRecordTorqueUp(0);
  resultAmpIndex = -1;
  resultMotIndex = -1;
  InitSelectList();
}

void SeriesSelectForm::CancelClick() {
  view_.Unload();
}

void SeriesSelectForm::Unloaded() {
  // Runs once, whether it is reached from done or from the destructor.
  if (unloaded_) return;
  unloaded_ = true;
  // A cleared selection is handed back even when the dialog then closed by Cancel.
  if (selectionCleared_) resultStauts = -1;
  // A dialog that ends without a choice leaves the record as it found it.
  if (resultStauts == 0 && keptTorqueUp_) {
    if (MechRecord* r = QTNMAIN::CurrentRecord()) r->TorqueUp = *keptTorqueUp_;
  }
  if (CMotMaster* index = catalog::MotIndex()) {
    CMotMaster& mot = *index;
    // The five saved last motor options go back into the motor catalog, when one is loaded.
    for (int16_t i = 0; i < 5; ++i)
      mot.LastMotOption(i, QTNMAIN::gLastMotOptionSave[static_cast<std::size_t>(i)]);
  }
  QTNMAIN::gSelectDialogMotorMode = 0;
}

}  // namespace uiselect
