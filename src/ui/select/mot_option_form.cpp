/*
 * Runs the motor option dialog over seven combo lists of a MotOptionView: speed (0), gear kind
 * (1), gear ratio (2), brake (3), cooling (4), thrust models (5) and torque-up (6). Preset copies
 * a SeriesSelection in, and Load resets the results. The first Activate then fills the lists in a
 * fixed chain: speed; brake and gear kinds from the motor data file; the ratios of the chosen
 * kind; then the thrust models. Each list is restored to the catalog's last chosen option.
 * listsFilling_ keeps ListClick from cascading until that chain ends; after it, a click on speed,
 * gear kind or cooling refills the lists that depend on it. ApplyClick writes the choices into the
 * result fields, and HandBack copies them out. Many steps read and write QTNMAIN globals shared
 * with the catalogs.
 */
#include "ui/select/mot_option_form.h"

#include <array>
#include <exception>
#include <vector>

#include "calc/state/calc_context.h"
#include "data/amp_master.h"
#include "data/catalog_files.h"
#include "data/catalog_globals.h"
#include "data/catalog_links.h"
#include "data/catalog_names.h"
#include "data/catalogs.h"
#include "data/mech_record.h"
#include "data/mot_master.h"
#include "data/motor_options.h"
#include "data/series_selection_current.h"
#include "data/setup_state.h"
#include "runtime/number_text.h"
#include "runtime/text.h"
#include "services/com_dialogs.h"
#include "services/globals.h"
#include "services/lang_texts.h"
#include "services/project.h"
#include "services/units_master.h"
#include "ui/select/motor_option_fields.h"

namespace uiselect {

// The cooling kind found for the selected motor, or -1 before a lookup or in automatic mode. Kind
// 1 removes the first cooling entry, so cooling indices are read with one added.
int16_t gOptionCoolingKind = 0;

void ResetMotOptionForm() {
  gOptionCoolingKind = 0;
}

// Checks a braked output against the three allowed outputs of the speed variant. It returns 220
// for a variant outside 0..2, 0 for no output or an allowed output, and 219 otherwise. Example:
// variant 1 passes output 11 and returns 219 for output 8.
int16_t BrakeOutputError(int16_t rpmVariant, double output) {
  static const std::array<std::array<double, 3>, 3> kAllowed{
      {{6, 8, 12}, {7, 11, 15}, {11, 15, 22}}};
  if (rpmVariant < 0 || rpmVariant > 2) return 220;
  if (output == 0) return 0;
  for (double allowed : kAllowed[static_cast<std::size_t>(rpmVariant)])
    if (output == allowed) return 0;
  return 219;
}

namespace {

// The catalogs of the running project manager; the dialog opens only while
// there is one.
CAmpMaster& Amp() {
  return *catalog::AmpIndex();
}
CMotMaster& Mot() {
  return *catalog::MotIndex();
}

bool LinearIndexLoaded() {
  const std::string& name = QTNMAIN::gMotIndexFileName;
  // The loaded motor index is the linear one when its file name ends in "LM.MDT", compared in
  // upper case. A name shorter than six characters never matches.
  return name.size() >= 6 && rt::UpperAscii(name.substr(name.size() - 6)) == "LM.MDT";
}

bool Automatic() {
  return catalog::CurrentOutPowerAuto();
}

std::string FirstWord(const std::string& text) {
  const std::string t = rt::Trim(text);
  // The first blank-separated word after trimming; a text with no blank is returned whole.
  return t.substr(0, t.find(' '));
}

std::string RemoveAll(std::string text, const std::string& what) {
  // Searches again from the start after each erase, so every occurrence goes, including ones the
  // erasing brings together.
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what))
    text.erase(at, what.size());
  return text;
}

template <typename Row>
bool HasOutput(const std::vector<Row>& rows, int16_t n, double output, double Row::*field) {
  for (int16_t i = 0; i < n; ++i)
    if (rows[static_cast<std::size_t>(i)].*field == output) return true;
  return false;
}

}  // namespace

MotOptionForm::MotOptionForm(MotOptionView& view) : view_(view) {}

int16_t MotOptionForm::SelectMotIndex() {
  return FormCtrls::gOptionDialogPositions.SelectMotIndex;
}

// The selection's amplifier and motor ids become list positions. A change of motor position clears
// the catalog's remembered options, so they do not carry over to another motor.
void MotOptionForm::Preset(const SeriesSelection& s) {
  MotOutPower = s.OutPower;
  SelectAmpIndex = Amp().GetAmpIdToDsp(s.AmpId);
  const int16_t motPos = Mot().GetMotIdToDsp(s.MotId);
  if (FormCtrls::gOptionDialogPositions.SelectMotIndex != motPos) Mot().ClearLastMotOption();
  FormCtrls::gOptionDialogPositions.SelectMotIndex = motPos;
  OptionsFrom(s, *this);
}

void MotOptionForm::HandBack(SeriesSelection& s) const {
  OptionsTo(*this, s);
}

// Result numbers start at -1 and the status at 0, the value CancelClick also leaves, so closing
// without Apply hands back no choice.
void MotOptionForm::Load() {
  MotOutPower = 0;
  firstActivate_ = true;
  listsFilling_ = true;
  resultStauts = 0;
  SelectAmpIndex = -1;
  resultMotRpmNo = resultMotGearDNo = resultMotGearRateNo = -1;
  resultMotBrkOpt = 0;
  InitControls();
}

// The lists are filled on the first activation only, after InitControls runs again; placing the
// window comes last.
void MotOptionForm::Activate() {
  if (!firstActivate_) return;
  firstActivate_ = false;
  InitControls();
  InitOptionLists();
  view_.PlaceAtOwnerBottomRight();
}

void MotOptionForm::InitControls() {
  view_.ApplyFormFont();
  view_.SetCaption(app::Text(1216));
  view_.SetButtonCaption(MotOptionView::kApplyButton, 1226, "60052");
  view_.SetButtonCaption(MotOptionView::kCancelButton, 1289, "60046");
  const std::array<std::pair<int, int32_t>, 5> labels{
      {{0, 1217}, {1, 1218}, {2, 1219}, {3, 1220}, {6, 1228}}};
  for (auto [n, text] : labels) view_.SetLabelCaption(n, app::Text(text));
  for (int n = 0; n <= 3; ++n) {
    view_.List(n).Clear();
    view_.List(n).SetEnabled(false);
  }
  // Lists 1, 2, 3 and 6 and their labels show only in the rotary layout and list 4 only in the
  // linear one; list 5 shows in both.
  const bool linear = LinearIndexLoaded();
  for (int n : {1, 2, 3, 6}) {
    view_.List(n).SetVisible(!linear);
    view_.SetLabelVisible(n, !linear);
  }
  view_.List(4).SetVisible(linear);
  view_.SetLabelVisible(4, linear);
  view_.List(5).SetVisible(true);
  view_.SetLabelVisible(5, true);
  view_.SetLabelCaption(5, app::Text(1521));
  if (linear) {
    view_.SetCaption(app::Text(1472));
    view_.SetLabelCaption(0, app::Text(1473));
    view_.SetLabelCaption(4, app::Text(1474));
    for (int n : {4, 5}) {
      view_.List(n).Clear();
      view_.List(n).SetEnabled(false);
    }
  }
  view_.ArrangeFor(linear);
}

// Reads the amplifier record into gAmpIndexRec and copies it into gAmpSeries, whose data file stem
// SetBrakeAndGearLists passes on. With no amplifier chosen it returns empty and leaves both
// records untouched.
std::string MotOptionForm::AmpSeriesName() {
  if (SelectAmpIndex < 0) return std::string();
  Amp().GetAmpIndxData(SelectAmpIndex);
  QTNMAIN::gAmpSeries = QTNMAIN::gAmpIndexRec;
  return QTNMAIN::gAmpSeries.SeriesName;
}

bool MotOptionForm::CompactAmp() {
  // rfind from position 0 only tests whether the amplifier series name starts with the prefix.
  return AmpSeriesName().rfind("QS-VR-A", 0) == 0;
}

// Runs the list's click handler, which does nothing while listsFilling_ is set. An index of -1
// clears the choice without a click.
void MotOptionForm::Select(int n, int32_t index) {
  view_.List(n).SetListIndex(index);
  if (index >= 0) ListClick(n);
}

// Rebuilds the list without one entry, keeping every other entry's text and data in order. An
// index outside the list removes nothing.
void MotOptionForm::RemoveEntry(int n, int32_t index) {
  controls::ComboPort& list = view_.List(n);
  std::vector<std::pair<std::string, int32_t>> kept;
  for (int32_t i = 0; i < list.ListCount(); ++i)
    if (i != index) kept.emplace_back(list.ItemText(i), list.ItemData(i));
  list.Clear();
  for (const auto& [text, data] : kept) list.AddItem(text, data);
}

std::string MotOptionForm::SelectedText(int n) {
  controls::ComboPort& list = view_.List(n);
  return list.ListIndex() >= 0 ? list.ItemText(list.ListIndex()) : std::string();
}

namespace {

// Copies the list's texts so FormCtrls::FindComboItem can look up the remembered text for list n;
// the result goes straight to Select.
int32_t MatchingEntry(controls::ComboPort& list, int16_t n, const std::string& text) {
  std::vector<std::string> items;
  for (int32_t i = 0; i < list.ListCount(); ++i) items.push_back(list.ItemText(i));
  return FormCtrls::FindComboItem(items, n, text);
}

}  // namespace

void MotOptionForm::InitOptionLists() {
  CMotMaster& mot = Mot();
  // Cooling is filled first in the linear layout because the thrust list later reads its index.
  // When the catalog gives no speeds, the method returns before clearing listsFilling_, so later
  // clicks do nothing.
  if (QTNMAIN::gMechKind == 11) SetCoolingList();
  controls::ComboPort& rpm = view_.List(0);
  rpm.Clear();
  const std::string unit = app::Text(QTNMAIN::gMechKind == 11 ? 1270 : 1266);
  if (mot.SetRpmDataList(MotOutPower, SelectAmpIndex, SelectMotIndex(), rpm, unit) <= 0) {
    rpm.Clear();
    return;
  }
  controls::ComboPort& gear = view_.List(1);
  gear.SetEnabled(true);
  gear.Clear();
  gear.AddItem(app::Text(1221), 0);
  // Every rebuild of the gear list starts with this entry at data 0, and noGearEntry_ records that
  // it is present.
  noGearEntry_ = true;
  gear.SetListIndex(0);
  rpm.SetEnabled(true);

  // In automatic mode the default speed position has 1 subtracted, so 1 becomes index 0. An
  // out-of-range position falls back to the first entry, and a remembered speed text overrides
  // either choice.
  int32_t pos = Automatic() ? QTNMAIN::gDefaultRpmPos - 1 : 0;
  if (pos < 0 || pos >= rpm.ListCount()) pos = 0;
  Select(0, pos);
  if (!mot.LastMotOption(0).empty()) Select(0, MatchingEntry(rpm, 0, mot.LastMotOption(0)));
  // The model lists follow the entry shown, whichever rule chose it.
  const auto shown = static_cast<std::size_t>(rpm.ListIndex());
  // gRpmItemMap turns a list position into the speed index that SetBrakeAndGearLists uses to name
  // the motor data file.
  if (shown < QTNMAIN::gRpmItemMap.size()) QTNMAIN::gSelRpmIndex = QTNMAIN::gRpmItemMap[shown];

  SetBrakeAndGearLists();
  view_.List(3).SetEnabled(true);
  Select(3, 0);
  if (gear.ListCount() > 0) Select(1, MatchingEntry(gear, 1, mot.LastMotOption(1)));
  // Clicks do nothing while listsFilling_ is set, so the ratio list for the restored gear kind is
  // built here explicitly.
  SetGearRateList(gear.ListIndex() + GearOffset());
  for (int n : {2, 3, 4}) {
    controls::ComboPort& list = view_.List(n);
    if (list.ListCount() > 0)
      Select(n, MatchingEntry(list, static_cast<int16_t>(n),
                              mot.LastMotOption(static_cast<int16_t>(n))));
  }
  // The thrust models depend on the final speed and cooling choices, so they are listed only after
  // those are settled.
  SetThrustList();
  if (view_.List(5).ListCount() > 0)
    Select(5, MatchingEntry(view_.List(5), 5, mot.LastMotOption(5)));
  listsFilling_ = false;
}

void MotOptionForm::SetBrakeAndGearLists() {
  CMotMaster& mot = Mot();
  QTNMAIN::gBrakeFixed = 0;
  // The rated speed is the last blank-separated word of the series text, read as a number.
  // Together with the series and the amplifier name it names the motor data file.
  const std::string t =
      rt::Trim(mot.GetMotSeriesNameRpmD(SelectMotIndex(), QTNMAIN::gSelRpmIndex, std::string()));
  const std::size_t blank = t.rfind(' ');
  const std::string speedText = blank == std::string::npos ? t : t.substr(blank + 1);
  int16_t ratedSpeed = 0;
  rt::ToInt16(rt::Val(speedText), ratedSpeed);
  mot.GetMotIndxData(SelectMotIndex());
  QTNMAIN::gMotSeries = QTNMAIN::gMotIndexRec;
  const std::string ampName = AmpSeriesName();
  std::string typeName;
  std::string fileName = MSIZCAL::GetMotListFileName(typeName, QTNMAIN::gMotSeries,
                                                     std::to_string(ratedSpeed), ampName) +
                         ".MDT";
  resultMotBrkOpt = 0;
  // Torque-up applies only outside the linear layout. It may switch fileName to the UP data file,
  // and the rows below are then read from that file.
  if (QTNMAIN::gMechKind != 11)
    SetTorqueUpList(fileName, SelectAmpIndex >= 0 ? QTNMAIN::gAmpSeries.DatFil : std::string());
  std::vector<MotorRecord> rows;
  const int16_t n =
      FileCtrls::ReadMotDataFile(QTNMAIN::gDataDir + fileName, rows, QTNMAIN::gMechKind);
  if (n <= 0) return;
  for (int16_t i = 0; i < n; ++i) {
    const MotorRecord& row = rows[static_cast<std::size_t>(i)];
    // When an output is selected, rows of another rated output are skipped; 0 takes every row. A
    // row with both brake flags set offers a brake, and one with only the second flag set forces
    // it (gBrakeFixed = 1). Each kept row's gear kind text goes through ParseGearKindFlags, whose
    // flags the gear list reads below.
    if (QTNMAIN::gSelMotPower != 0 && row.RatedOutput != QTNMAIN::gSelMotPower) continue;
    if (row.BrakeAvail[0] != 0 && row.BrakeAvail[1] != 0) {
      resultMotBrkOpt = 1;
    } else if (row.BrakeAvail[0] == 0 && row.BrakeAvail[1] != 0) {
      resultMotBrkOpt = 1;
      QTNMAIN::gBrakeFixed = 1;
    }
    std::string kinds = row.GearKindText;
    QTNMAIN::ParseGearKindFlags(kinds);
  }
  controls::ComboPort& brake = view_.List(3);
  // Filled only when empty. A forced brake leaves out the first text, and a motor without a brake
  // option gets only the first text.
  if (brake.ListCount() == 0) {
    if (QTNMAIN::gBrakeFixed != 1) brake.AddItem(app::Text(1224), 0);
    if (resultMotBrkOpt == 1) brake.AddItem(app::Text(1225), 0);
    brake.SetListIndex(0);
  }
  controls::ComboPort& gear = view_.List(1);
  int16_t k = 0;
  // Gear kinds are numbered from 1. Each set flag adds an entry whose data is the kind number,
  // named by the next gear name. Example: flags at 2 and 4 give entries with data 2 and 4, named
  // by gear names 0 and 1.
  for (int16_t i = 1; i <= QTNMAIN::GearKindFlagCount(); ++i) {
    if (QTNMAIN::gGearKindFlags[static_cast<std::size_t>(i)] == 0) continue;
    gear.AddItem(mot.GetMotGearName(SelectMotIndex(), k), i);
    ++k;
  }
  // For the compact amplifier with more than one gear kind, the no-gear entry is dropped and the
  // first kind chosen. Its ratios are listed at once, since the click may be held off.
  if (CompactAmp() && QTNMAIN::GearKindFlagCount() > 1 && noGearEntry_ && gear.ListCount() > 1) {
    RemoveEntry(1, 0);
    noGearEntry_ = false;
    Select(1, 0);
    SetGearRateList(0 + GearOffset());
  }
}

// The parameter is not read; the emptied list is refilled by SetBrakeAndGearLists.
void MotOptionForm::ResetBrakeList(int32_t /*p*/) {
  controls::ComboPort& brake = view_.List(3);
  brake.SetListIndex(-1);
  brake.Clear();
  resultMotBrkOpt = 0;
}

void MotOptionForm::ResetGearKindList(int32_t p) {
  controls::ComboPort& rpm = view_.List(0);
  controls::ComboPort& gear = view_.List(1);
  // A speed entry with non-negative data gets a fresh gear list holding only the no-gear entry.
  // Otherwise the gear list stays empty and the ratio list is cleared. The brake list is enabled
  // only in the first case.
  const int32_t d = p >= 0 ? rpm.ItemData(p) : -1;
  if (d >= 0) {
    gear.SetListIndex(-1);
    gear.Clear();
    gear.AddItem(app::Text(1221), 0);
    noGearEntry_ = true;
    Select(1, 0);
  } else {
    gear.Clear();
    noGearEntry_ = true;
    SetGearRateList(-1);
  }
  gear.SetEnabled(gear.ListCount() > 0);
  if (gear.ListCount() > 0 && gear.ListIndex() < 0) Select(1, 0);
  view_.List(3).SetEnabled(d >= 0);
}

void MotOptionForm::SetGearRateList(int32_t g) {
  controls::ComboPort& ratio = view_.List(2);
  controls::ComboPort& rpm = view_.List(0);
  ratio.Clear();
  // g is the gear list position with GearOffset added. A negative g or no chosen speed leaves the
  // ratio list empty and disabled.
  if (g >= 0 && rpm.ListIndex() >= 0)
    Mot().SetGearRateList(MotOutPower, static_cast<int16_t>(rpm.ItemData(rpm.ListIndex())), g,
                          ratio);
  ratio.SetEnabled(ratio.ListCount() > 0);
  if (ratio.ListCount() > 0) Select(2, 0);
}

void MotOptionForm::SetCoolingList() {
  // Stays -1 when the linear index is not loaded and in automatic mode. Otherwise, when two
  // entries remain, the kind found for the motor and output keeps only its matching entry.
  gOptionCoolingKind = -1;
  if (!LinearIndexLoaded()) return;
  controls::ComboPort& cooling = view_.List(4);
  cooling.Clear();
  std::array<std::string, 5> names{};
  Mot().SetCoolDataList(names);
  // Each non-empty name of the five slots becomes an entry whose data is its slot number.
  for (std::size_t i = 0; i < names.size(); ++i)
    if (!names[i].empty()) cooling.AddItem(names[i], static_cast<int32_t>(i));
  if (cooling.ListCount() == 0) return;
  cooling.SetEnabled(true);
  Select(4, 0);
  if (Automatic()) return;
  gOptionCoolingKind = QTNMAIN::FindMotDataKind(SelectMotIndex(), MotOutPower);
  if (cooling.ListCount() > 1) {
    if (gOptionCoolingKind == 0)
      RemoveEntry(4, 1);
    else if (gOptionCoolingKind == 1)
      RemoveEntry(4, 0);
  }
  Select(4, 0);
}

void MotOptionForm::SetThrustList() {
  controls::ComboPort& names = view_.List(5);
  names.SetEnabled(false);
  // In automatic mode the list is only disabled and keeps its entries.
  if (Automatic()) return;
  names.Clear();
  controls::ComboPort& rpm = view_.List(0);
  const int32_t speed = rpm.ListIndex() >= 0 ? rpm.ItemData(rpm.ListIndex()) : 0;
  int32_t cooling = 0;
  if (QTNMAIN::gMechKind == 11)
    cooling = view_.List(4).ListIndex() + (gOptionCoolingKind == 1 ? 1 : 0);
  std::vector<std::string> models;
  std::vector<int16_t> codes;
  const int16_t n =
      Mot().SetMotThrtDataList(catalog::CurrentOutPowerIndex(), static_cast<int16_t>(speed),
                               static_cast<int16_t>(cooling), models, codes);
  if (n <= 0) return;
  for (int16_t i = 0; i < n; ++i)
    if (!models[static_cast<std::size_t>(i)].empty())
      names.AddItem(models[static_cast<std::size_t>(i)], codes[static_cast<std::size_t>(i)]);
  if (names.ListCount() == 0) return;
  view_.SetLabelEnabled(5, true);
  names.SetEnabled(true);
  Select(5, 0);
}

void MotOptionForm::SetTorqueUpList(std::string& fileName, const std::string& ampStem) {
  controls::ComboPort& list = view_.List(6);
  list.Clear();
  list.SetEnabled(false);
  const MotSeriesRecord& series = QTNMAIN::gMotIndexRec;
  const std::string marker = rt::Trim(series.UpFlag);
  // The two torque-up texts are offered when the series' UpFlag has '1' at position i and
  // RpmEntries[i] starts with the same word as the chosen speed text.
  if (rt::Val(marker) != 0) {
    const std::string shown = FirstWord(SelectedText(0));
    for (std::size_t i = 0; i < 6; ++i) {
      if (FirstWord(series.RpmEntries[i]) != shown) continue;
      if (marker.size() > i && marker[i] == '1') {
        list.SetEnabled(true);
        list.AddItem(app::Text(1229), 0);
        list.AddItem(app::Text(1230), 1);
        list.SetListIndex(0);
        break;
      }
    }
  }
  const MechRecord* record = QTNMAIN::CurrentRecord();
  // Unless the record's output mode is 1, the selected output is looked up in the normal file and
  // in the UP file. stem is fileName without ".MDT" and without any "UP". The UP file is the motor
  // file, or an amplifier file named from ampStem with a final '1' or '4' dropped. An output found
  // in only one file keeps only that choice, and an UP-only output switches fileName to the UP
  // file.
  if (marker != "0" && record != nullptr && record->OutPowerMode != 1 && list.ListCount() > 0) {
    std::string stem = fileName;
    if (stem.size() >= 4 && rt::UpperAscii(stem.substr(stem.size() - 4)) == ".MDT")
      stem.erase(stem.size() - 4);
    stem = RemoveAll(stem, "UP");
    std::vector<MotorRecord> normal;
    const int16_t nNormal =
        FileCtrls::ReadMotDataFile(QTNMAIN::gDataDir + stem + ".MDT", normal, QTNMAIN::gMechKind);
    bool inUp = false;
    if (ampStem.empty()) {
      std::vector<MotorRecord> up;
      const int16_t nUp =
          FileCtrls::ReadMotDataFile(QTNMAIN::gDataDir + stem + "UP.MDT", up, QTNMAIN::gMechKind);
      inUp = HasOutput(up, nUp, QTNMAIN::gSelMotPower, &MotorRecord::RatedOutput);
    } else {
      std::string amp = ampStem;
      if (!amp.empty() && (amp.back() == '1' || amp.back() == '4')) amp.pop_back();
      std::vector<CombRecord> up;
      const int16_t nUp = FileCtrls::ReadAmpDataFile(QTNMAIN::gDataDir + amp + stem + "UP.ADT", up);
      inUp = HasOutput(up, nUp, QTNMAIN::gSelMotPower, &CombRecord::Output);
    }
    const bool inNormal =
        HasOutput(normal, nNormal, QTNMAIN::gSelMotPower, &MotorRecord::RatedOutput);
    if (inUp && !inNormal) {
      RemoveEntry(6, 0);
      fileName = stem + "UP.MDT";
      list.SetListIndex(0);
    } else if (inNormal && !inUp) {
      RemoveEntry(6, 1);
      list.SetListIndex(0);
    }
  }
  // A record asking for torque-up selects the second entry when both entries remain.
  if (record != nullptr && record->TorqueUp == 1 && list.ListCount() > 1) list.SetListIndex(1);
}

void MotOptionForm::ListClick(int n) {
  // Ignored while the lists are filling. A speed click refills the gear kinds first and updates
  // gSelRpmIndex, because the brake and gear lists read that index last.
  if (listsFilling_) return;
  switch (n) {
    case 0: {
      const int32_t p = view_.List(0).ListIndex();
      ResetGearKindList(p);
      if (p >= 0 && static_cast<std::size_t>(p) < QTNMAIN::gRpmItemMap.size())
        QTNMAIN::gSelRpmIndex = QTNMAIN::gRpmItemMap[static_cast<std::size_t>(p)];
      ResetBrakeList(p);
      if (QTNMAIN::gMechKind == 11) SetCoolingList();
      SetThrustList();
      SetBrakeAndGearLists();
      break;
    }
    case 1:
      SetGearRateList(view_.List(1).ListIndex() + GearOffset());
      break;
    case 4:
      SetThrustList();
      break;
    default:
      break;
  }
}

void MotOptionForm::ApplyClick() {
  controls::ComboPort& rpm = view_.List(0);
  controls::ComboPort& gear = view_.List(1);
  controls::ComboPort& ratio = view_.List(2);
  controls::ComboPort& brake = view_.List(3);
  controls::ComboPort& names = view_.List(5);
  // Adds one like SetThrustList does. A hidden, disabled or unselected thrust list hands back -1.
  resultMotCoolSel =
      static_cast<int16_t>(view_.List(4).ListIndex() + (gOptionCoolingKind == 1 ? 1 : 0));
  resultMotPriName = names.Visible() && names.Enabled() && names.ListIndex() >= 0
                         ? static_cast<int16_t>(names.ItemData(names.ListIndex()))
                         : int16_t{-1};

  // With mechanism kind 4, the ratio's place in gGearRateCodes is its list index plus the flags of
  // the kinds before the chosen one. Example: kind 3, ratio index 2 and flags of 1 for kinds 1 and
  // 2 give 4.
  if (QTNMAIN::gMechKind == 4 && ratio.ListCount() > 0 && ratio.ListIndex() >= 0) {
    const int32_t kind = gear.ListIndex() >= 0 ? gear.ItemData(gear.ListIndex()) : 0;
    int32_t e = ratio.ListIndex();
    for (int32_t i = 1; i < kind && i <= QTNMAIN::GearKindFlagCount(); ++i)
      e += QTNMAIN::gGearKindFlags[static_cast<std::size_t>(i)];
    std::string code = e >= 0 && e < static_cast<int32_t>(QTNMAIN::gGearRateCodes.size())
                           ? QTNMAIN::gGearRateCodes[static_cast<std::size_t>(e)]
                           : std::string();
    if (!code.empty()) {
      // The code text is trimmed before any '('. When the part before '/' is not 1, the user is
      // asked to confirm, and any answer but Yes keeps the dialog open with nothing handed back.
      code = rt::Trim(code.substr(0, code.find('(')));
      const std::size_t slash = code.find('/');
      if (slash != std::string::npos &&
          app::Project()->Units().StrtoDbl(code.substr(0, slash)) != 1 &&
          ComDialogs::ShowMessage(
              view_.Window(), app::Text(3096),
              platform::MB_YESNO | platform::MB_ICONQUESTION | platform::MB_DEFBUTTON2,
              view_.Caption()) != platform::IDYES)
        return;
    }
  }

  resultMotRpmNo = resultMotGearDNo = resultMotGearRateNo = 0;
  if (rpm.ListIndex() >= 0) {
    resultMotRpmNo = static_cast<int16_t>(rpm.ItemData(rpm.ListIndex()));
    QTNMAIN::gSpeedCode = rpm.ItemText(rpm.ListIndex());
    // Gear kind and ratio are read only past the no-gear entry at index 0. For the compact
    // amplifier, whose list lost that entry, index 0 is read below.
    if (gear.ListIndex() > 0) {
      resultMotGearDNo = static_cast<int16_t>(gear.ItemData(gear.ListIndex()));
      if (ratio.ListIndex() >= 0)
        resultMotGearRateNo = static_cast<int16_t>(ratio.ItemData(ratio.ListIndex()));
    }
    // An empty brake list hands back no brake: any other value reads "with
    // brake" in the record.
    resultMotBrkOpt = static_cast<int16_t>(brake.ListIndex() < 0 ? 0 : brake.ListIndex());
    // A fixed brake hands back the brake whatever the list shows.
    if (QTNMAIN::gBrakeFixed == 1) resultMotBrkOpt = 1;
  }
  if (CompactAmp() && gear.ListIndex() >= 0) {
    resultMotGearDNo = static_cast<int16_t>(gear.ItemData(gear.ListIndex()));
    if (ratio.ListIndex() >= 0)
      resultMotGearRateNo = static_cast<int16_t>(ratio.ItemData(ratio.ListIndex()));
  }
  // For one series, a braked choice is checked with the speed number as the variant; an error is
  // shown and keeps the dialog open.
  if (Mot().MotSNames(SelectMotIndex()) == "RJ-XGD" && resultMotBrkOpt == 1) {
    const int16_t error = BrakeOutputError(resultMotRpmNo, MotOutPower);
    if (error != 0) {
      QTNMAIN::ShowErrMsg(error);
      return;
    }
  }
  // The result is 1 only when list 6 shows the second text and that text is not empty. It goes
  // into the current record at once.
  resultMotTorqueUp = SelectedText(6) == app::Text(1230) && !app::Text(1230).empty() ? 1 : 0;
  if (MechRecord* r = QTNMAIN::CurrentRecord()) r->TorqueUp = resultMotTorqueUp;
  // -1 marks Apply; CancelClick and closing leave 0.
  resultStauts = -1;
  view_.Unload();
}

void MotOptionForm::CancelClick() {
  resultStauts = 0;
  view_.Unload();
}

void MotOptionForm::Unloaded() {
  // Runs once however often the window unloads. Without Apply, and with the index present, the
  // series text is read again for the saved speed index.
  if (unloaded_) return;
  unloaded_ = true;
  if (resultStauts != 0 || catalog::MotIndex() == nullptr) return;
  try {
    Mot().GetMotSeriesNameRpmD(SelectMotIndex(), QTNMAIN::gSelRpmIndexSaved, std::string());
  } catch (const std::exception&) {
    // The kept texts then stay as the dialog left them.
  }
}

}  // namespace uiselect
