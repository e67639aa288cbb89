/*
 * Runs the multi-axis regenerative option calculator's model. Load and InitControls choose an
 * amplifier line from the tool mode, then fill the captions, combo boxes and catalog tables; the
 * first Activate unlocks the form and applies the axis count. The user fills an eight-row axis
 * table through the row editor (cmdINDAT_Click, cmdCLEAR_Click). cmdKAICAL_Click passes the rows,
 * the voltage and the loaded unit and option tables to CalculateUnitRegen and keeps its texts in
 * mOption. mOption is the record the events change, and RefreshAxisTable copies it into the labels
 * after each change; mLocked stays true while set-up or row selection runs, so clicks raised
 * meanwhile do no work.
 */
#include "ui/select/multi_axis_option_form.h"

#include <algorithm>
#include <cmath>

#include "data/amp_master.h"
#include "data/catalog_files.h"
#include "data/catalogs.h"
#include "data/kdf_file.h"
#include "platform/file_dialogs.h"
#include "runtime/colour.h"
#include "runtime/number_text.h"
#include "runtime/text.h"
#include "services/com_dialogs.h"
#include "services/file_ctrls.h"
#include "services/globals.h"
#include "services/lang_texts.h"
#include "services/project.h"
#include "services/units_master.h"

namespace uiselect {

// Marks are replaced from the highest number down, so "%1" never eats the front of "%10". Each
// search resumes after the inserted value, so a value containing a mark is not rescanned. Example:
// "%1 W, %2 J" with {"5","7"} becomes "%1 W, 7 J", then "5 W, 7 J".
std::string Fill(std::string text, const std::vector<std::string>& values) {
  for (std::size_t i = values.size(); i-- > 0;) {
    const std::string mark = "%" + std::to_string(i + 1);
    for (std::size_t at = text.find(mark); at != std::string::npos;
         at = text.find(mark, at + values[i].size()))
      text.replace(at, mark.size(), values[i]);
  }
  return text;
}

namespace {

// Rows of the axis table; every per-row array in the record and the form has this many entries.
constexpr int16_t kRows = 8;

// A value formatted, read back and formatted again, as the table stores it.
std::string StoredText(double value, const char* pattern) {
  double back = 0;
  // The text goes through the locale parser so that the stored text is what the box would read
  // back, decimal separator included.
  rt::ParseLocaleNumber(rt::Format(value, pattern), back);
  return rt::Format(back, pattern);
}

// The line's set-up values.
struct LineSetup {
  // Text number of the window caption.
  int32_t caption;
  // Axis counts offered in cmbJIKU, in list order. The front becomes mFirstAxis; for lines other
  // than V5M the back bounds how many rows get a caption.
  std::vector<int16_t> axisCounts;
  // Whether cmbJIKU may be changed by the user.
  bool axisEnabled;
  int16_t minVolt, maxVolt, defaultVolt;
  // Passed to the calculation as limitVolt.
  double limitVolt;
  // Message numbers for a voltage out of range and for a failed import.
  int32_t voltErr, importErr;
  // Option table file name, relative to the project's data folder.
  const char* optionTable;
};

// `dc` only changes the V6W and V8W set-ups; V5M ignores it.
LineSetup SetupOf(AxisLine line, bool dc) {
  switch (line) {
    case AxisLine::V5M:
      return {1121, {4, 5, 6, 7, 8}, true, 170, 253, 230, 370, 2102, 2105, "QSZCV5M.RDT"};
    case AxisLine::V6W:
      if (dc) return {1168, {2}, false, 40, 56, 48, 66, 2259, 2260, "QSZC.RDT"};
      return {1157, {2}, false, 170, 253, 230, 370, 2102, 2250, "QSZC.RDT"};
    case AxisLine::V8W:
      if (dc) return {1172, {2}, true, 40, 56, 48, 66, 2259, 2270, "QSZC.RDT"};
      return {1167, {2, 3}, true, 170, 264, 240, 370, 2257, 2256, "QSZC.RDT"};
  }
  return {};
}

}  // namespace

// ---------------------------------------------------------------- ComboModel

void ComboModel::Clear() {
  items.clear();
  data.clear();
  // -1 means no selection, the same state SetListIndex gives for a bad position.
  index = -1;
}

void ComboModel::AddItem(const std::string& text, int32_t itemData) {
  items.push_back(text);
  data.push_back(itemData);
}

void ComboModel::SetListIndex(int32_t i) {
  // An out-of-range position clears the selection rather than clamping to the nearest line.
  index = (i >= 0 && i < ListCount()) ? i : -1;
}

std::string ComboModel::Text() const {
  return index >= 0 && index < ListCount() ? items[static_cast<std::size_t>(index)] : "";
}

int32_t ComboModel::ItemData(int32_t i) const {
  // A bad position gives 0, which is also the data of real items such as cmbGROUP's first line and
  // the 24V line.
  return i >= 0 && i < ListCount() ? data[static_cast<std::size_t>(i)] : 0;
}

int32_t ComboModel::ListIndexOf(const std::string& text) const {
  for (int32_t i = 0; i < ListCount(); ++i)
    if (items[static_cast<std::size_t>(i)] == text) return i;
  return -1;
}

// ----------------------------------------------------------------- set-up

MultiAxisOptionForm::MultiAxisOptionForm(app::ProjectPort& project, MultiAxisOptionView& view)
    : project_(project), view_(view) {}

std::string MultiAxisOptionForm::Langs(int32_t n) const {
  return project_.Langs(n);
}

void MultiAxisOptionForm::StatusText(const std::string& text) {
  // An empty text resets the status bar to the button-face colour; any other text is shown on
  // light red.
  project_.SetStatusBar(text, text.empty() ? rt::kSysButtonFace : rt::kLightRed);
}

void MultiAxisOptionForm::Load() {
  // Every window variable is reset before InitControls. mLocked stays true until the first
  // Activate, so handlers run during set-up only record selections.
  mLastRow = -1;
  mSelRow = -1;
  mLastFilledRow = -1;
  mLocked = true;
  mModified = false;
  mFileName.clear();
  mOption = FileCtrls::NewAxisOptionRecord();
  mFirstActivate = true;
  InitControls();
}

void MultiAxisOptionForm::InitControls() {
  const int16_t mode = QTNMAIN::gOptionToolMode;
  // Mode 0 is V6W, mode 2 is V8W, and any other mode is V5M.
  line_ = mode == 0 ? AxisLine::V6W : mode == 2 ? AxisLine::V8W : AxisLine::V5M;
  // The DC variant exists only for V6W and V8W with tool index 1.
  dc_ = line_ != AxisLine::V5M && QTNMAIN::gOptionToolIndex == 1;
  cmbPwrSp.Clear();
  cmbPwrSp.visible = false;

  const LineSetup s = SetupOf(line_, dc_);
  captions.window = Langs(s.caption);
  // Position p in cmbJIKU stands for mFirstAxis + p axes; for example, V5M starts at 4, so
  // position 2 is 6 axes.
  mFirstAxis = s.axisCounts.front();
  mMinVolt = s.minVolt;
  mMaxVolt = s.maxVolt;
  mLimitVolt = s.limitVolt;
  mVoltErrNo = s.voltErr;
  mImportErrNo = s.importErr;
  if (dc_) {
    cmbPwrSp.visible = true;
    cmbPwrSp.AddItem(" 24V", 0);
    cmbPwrSp.AddItem(" 48V", 1);
  }
  for (int16_t i = 0; i < kRows; ++i) {
    std::string& c = captions.optJIKU[static_cast<std::size_t>(i)];
    // V5M rows are numbered 1 to 8. Other lines caption only the rows below their largest axis
    // count: for V8W AC (back 3) rows 0 to 2 get texts 1159 to 1161 and the rest stay empty.
    if (line_ == AxisLine::V5M)
      c = "  " + std::to_string(i + 1);
    else
      c = i < s.axisCounts.back() ? " " + Langs(1159 + i) : "";
  }

  captions.menu = Langs(1122);
  for (int i = 0; i < 5; ++i) captions.mnuSub1[static_cast<std::size_t>(i)] = Langs(1124 + i);
  captions.fraKOSEI = Langs(1129);
  captions.fraKEKKA = Langs(dc_ ? 1169 : 1130);
  captions.fraHYOJI = Langs(1131);
  captions.fraHENSY = Langs(1132);
  captions.lblKOSEI = {Langs(dc_ ? 1170 : 1133), Langs(1134), Langs(1135)};
  cycleTip = Langs(1154);
  captions.lblKEKKA = {Langs(1136), Langs(1137), Langs(1138)};
  captions.lblHYOJI = {Langs(1139), Langs(1140), Langs(line_ == AxisLine::V5M ? 1141 : 1158),
                       Langs(1142), Langs(1143), Langs(1144),
                       Langs(1145)};
  cmdKAICAL = {1146, "60088", "", true};
  // cmdCLEAR keeps its current enabled state; LoadRowToEditor sets it from the selected row.
  cmdCLEAR = {1147, "60104", "60106", cmdCLEAR.enabled};
  cmdINDAT = {1148, "60076", "", true};
  cmdCLOSE = {1149, "60048", "", true};
  cmdFileRead = {1171, "60205", "", true};

  mTextNeeded = Langs(1150);
  mTextNotNeeded = Langs(1151);
  mTextNoOption = Langs(1152);
  mTextNoFit = Langs(1153);

  cmbJIKU.Clear();
  // Item data is the axis count itself.
  for (const int16_t n : s.axisCounts) cmbJIKU.AddItem("  " + std::to_string(n), n);
  txtDEN = std::to_string(s.defaultVolt);
  cmbGROUP.Clear();
  cmbGROUP.AddItem(mTextNotNeeded, 0);
  // Position equals group number: 0 is "not needed" and 1 to 8 are the groups. FindGroupItem and
  // cmdINDAT_Click rely on this.
  for (int g = 1; g <= 8; ++g) cmbGROUP.AddItem(" " + std::to_string(g), g);
  SetEditorDefaults();

  // V5M starts at its largest count (8 axes); the others start at their first.
  cmbJIKU.SetListIndex(line_ == AxisLine::V5M ? cmbJIKU.ListCount() - 1 : 0);
  cmbJIKU.enabled = s.axisEnabled;

  optJIKU.fill(0);
  // Row 0 is the selected row button until the user picks another.
  optJIKU[0] = 1;
  // Still locked here, so this also writes the axis count and the default voltage into mOption.
  RefreshAxisTable();

  cmbMOTA.Clear();
  cmbAMP.Clear();
  // On failure cmbMOTA and cmbAMP stay empty.
  if (!LoadCatalogData()) return;
  FillLists();
}

void MultiAxisOptionForm::SetEditorDefaults() {
  SetEditorValues();
  // Position 1 is group 1, not "not needed".
  cmbGROUP.SetListIndex(1);
}

// The editor's three values as they are offered, written as the boxes read
// them back: with the user's decimal separator.
void MultiAxisOptionForm::SetEditorValues() {
  txtENE = rt::Format(0, "0.000");
  txtPEAK = rt::Format(0, "0.0");
  txtCYCLE = rt::Format(1, "0.000");
}

std::string MultiAxisOptionForm::DrvUnitFile(int16_t supplySel) const {
  const std::string count = rt::Trim(cmbJIKU.Text());
  // Only DC models add a letter: "F" for supply 1 (48V) and "T" otherwise.
  const std::string volt = !dc_ ? "" : supplySel == 1 ? "F" : "T";
  if (line_ == AxisLine::V5M) return "QSV5M.ADT";
  if (line_ == AxisLine::V6W) return "QSV6W" + volt + ".ADT";
  // For example, V8W AC with 3 axes gives "QSV8W3.ADT", and V8W DC at 48V gives "QSV8W2F.ADT".
  return "QSV8W" + count + volt + ".ADT";
}

// Step 9 of the set-up; false when the lists must stay empty.
bool MultiAxisOptionForm::LoadCatalogData() {
  CAmpMaster& amps = *catalog::AmpIndex();
  const std::string folder = project_.DataPath();
  const LineSetup s = SetupOf(line_, dc_);
  if (line_ == AxisLine::V5M) {
    // A V5M failure returns without a message; the other lines show text 3018.
    if (!amps.InitQSV5M()) return false;
  } else if (!amps.InitMultiAxisAmp(rt::Trim(cmbJIKU.Text()), mOption.SupplySel)) {
    ComDialogs::ShowMessage(Owner(), Langs(3018), platform::MB_OK, captions.window);
    return false;
  }
  const int16_t options = FileCtrls::ReadRegenOptionFile(folder + s.optionTable, mOptions);
  const int16_t units =
      FileCtrls::ReadAmpDataFile(folder + DrvUnitFile(mOption.SupplySel), mDrvUnits);
  // mLastOption and mLastDrvUnit are indices of the last record, so a count of 0 gives -1.
  mLastOption = static_cast<int16_t>(options - 1);
  mLastDrvUnit = static_cast<int16_t>(units - 1);
  // A count below zero leaves the vector empty; that count is still passed to the failure text.
  mOptions.resize(static_cast<std::size_t>(std::max<int16_t>(options, 0)));
  mDrvUnits.resize(static_cast<std::size_t>(std::max<int16_t>(units, 0)));
  // A table with fewer than two records counts as unusable. When both fail, the option table is
  // the one named.
  if (options < 2 || units < 2) {
    // The box names the table that could not be used and what is wrong with it.
    const bool optionTable = options < 2;
    ComDialogs::ShowMessage(
        Owner(),
        app::DataFileFailureText(
            folder + (optionTable ? s.optionTable : DrvUnitFile(mOption.SupplySel)),
            optionTable ? options : units),
        platform::MB_OK | platform::MB_ICONEXCLAMATION, captions.window);
    return false;
  }
  return true;
}

void MultiAxisOptionForm::FillLists() {
  CAmpMaster& amps = *catalog::AmpIndex();
  cmbMOTA.Clear();
  cmbAMP.Clear();
  // The motor list gets a selection only when filling reported records and the list really holds
  // lines.
  if (amps.SetQSV5MMotorList(cmbMOTA) > 0 && cmbMOTA.ListCount() > 0) cmbMOTA.SetListIndex(0);
  if (amps.SetQSV5MDrvUnitList(cmbAMP) >= 1) cmbAMP.SetListIndex(0);
}

void MultiAxisOptionForm::Activate() {
  // Only the first activation does anything; later ones leave the form as it is.
  if (!mFirstActivate) return;
  mFirstActivate = false;
  mLocked = false;
  ResetEditFields();
  // Applying the axis count now, unlocked, sets which rows are visible and selects a row.
  cmbJIKU_Click(cmbJIKU.ListIndex());
  view_.CentreOnOwner();
  project_.SetStatusBar(Langs(dc_ ? 2262 : 2107), rt::QBColor(9));
  // Because the item found carries SupplySel, the click only selects that line; it returns before
  // reloading anything.
  if (dc_) cmbPwrSp_Click(setSelectItem(mOption.SupplySel));
  // The new window's empty table is what closing without a change keeps.
  KeepAsSaved();
}

int16_t MultiAxisOptionForm::setSelectItem(int16_t id) const {
  int16_t found = 0;
  // The last matching line wins, and 0 is returned when none matches.
  for (int32_t i = 0; i < cmbPwrSp.ListCount(); ++i)
    if (cmbPwrSp.ItemData(i) == id) found = static_cast<int16_t>(i);
  return found;
}

// -------------------------------------------------------------- axis table

void MultiAxisOptionForm::SetAxisRows(int16_t last) {
  // `last` is the index of the last visible row, 0 to 7; any other value changes nothing. For
  // example, 4 shows rows 0 to 4.
  if (last < 0 || last > 7) return;
  for (int16_t i = 0; i < kRows; ++i) rowVisible[static_cast<std::size_t>(i)] = i <= last;
  mLastRow = last;
  SelectAxisRow();
}

void MultiAxisOptionForm::SelectAxisRow() {
  mSelRow = -1;
  // Locked so that row-button clicks raised while choosing do not re-enter SelectAxisRow.
  mLocked = true;
  // The first pass looks for a set button among the leading visible rows, stopping at the first
  // hidden row. If none is set, the selection moves to row 0 and the second pass finds it,
  // provided row 0 is visible; otherwise mSelRow stays -1.
  for (int pass = 0; pass < 2 && mSelRow < 0; ++pass) {
    for (int16_t i = 0; i < kRows && rowVisible[static_cast<std::size_t>(i)]; ++i)
      if (optJIKU[static_cast<std::size_t>(i)] != 0) {
        mSelRow = i;
        break;
      }
    if (mSelRow < 0) {
      optJIKU.fill(0);
      optJIKU[0] = 1;
    }
  }
  mLocked = false;
  LoadRowToEditor(mSelRow);
}

void MultiAxisOptionForm::RefreshAxisTable() {
  if (mLocked) {
    // Only during set-up is the count taken from cmbJIKU (a missing selection counts as position
    // 0) and the voltage from txtDEN.
    mOption.AxisCount = std::to_string(mFirstAxis + std::max(cmbJIKU.ListIndex(), 0));
    mOption.SupplyVoltage = txtDEN;
  }
  lblCYTIM = mOption.UnitCycle;
  lblUMU = mOption.NeedText;
  lblRBPOW = mOption.RegenPower;
  lblQSZC = mOption.OptionModel;
  // Ends as the highest row with a motor, or -1; empty rows may lie below it.
  mLastFilledRow = -1;
  for (int16_t i = 0; i < kRows; ++i) {
    const auto r = static_cast<std::size_t>(i);
    auto& labels = rowLabels[r];
    labels[0] = mOption.Motor[r];
    if (!mOption.Motor[r].empty()) {
      mLastFilledRow = i;
      labels[1] = mOption.DriveUnit[r];
      // Numbers get a trailing space; a group of "0" is shown as the "not needed" text.
      labels[2] = mOption.Energy[r] + " ";
      labels[3] = mOption.PeakPct[r] + " ";
      labels[4] = mOption.CycleTime[r] + " ";
      labels[5] = mOption.Group[r] == "0" ? mTextNotNeeded : mOption.Group[r];
    } else {
      for (std::size_t c = 1; c < 6; ++c) labels[c].clear();
    }
  }
  LoadRowToEditor(mSelRow);
}

void MultiAxisOptionForm::LoadRowToEditor(int16_t row) {
  if (row < 0 || row >= kRows) return;
  const auto r = static_cast<std::size_t>(row);
  const bool filled = !mOption.Motor[r].empty();
  // Clearing is offered only for a row with a motor. An empty row leaves the editor's values as
  // they were.
  cmdCLEAR.enabled = filled;
  if (!filled) return;
  cmbMOTA.SetListIndex(FindMotorItem(mOption.Motor[r]));
  // Series id 0 skips FindDriveUnitItem's supply check. A motor or unit that is not found leaves
  // its box with no selection.
  cmbAMP.SetListIndex(FindDriveUnitItem(mOption.DriveUnit[r], 0));
  txtENE = mOption.Energy[r];
  txtPEAK = mOption.PeakPct[r];
  txtCYCLE = mOption.CycleTime[r];
  cmbGROUP.SetListIndex(FindGroupItem(mOption.Group[r]));
}

int32_t MultiAxisOptionForm::FindMotorItem(const std::string& text, std::string* matched) const {
  auto give = [&](int32_t i) {
    if (matched) *matched = i >= 0 ? cmbMOTA.items[static_cast<std::size_t>(i)] : "";
    return i;
  };
  // An exact line is preferred. Otherwise the first line that is a prefix of the text matches, so
  // an entry "ABC" matches "ABC-1"; an empty entry never matches.
  for (int32_t i = 0; i < cmbMOTA.ListCount(); ++i)
    if (cmbMOTA.items[static_cast<std::size_t>(i)] == text) return give(i);
  for (int32_t i = 0; i < cmbMOTA.ListCount(); ++i) {
    const std::string& entry = cmbMOTA.items[static_cast<std::size_t>(i)];
    if (!entry.empty() && text.compare(0, entry.size(), entry) == 0) return give(i);
  }
  return give(-1);
}

int32_t MultiAxisOptionForm::FindDriveUnitItem(const std::string& text, int16_t seriesId) const {
  // For DC models a nonzero series id must belong to the selected supply's pair of ids, or no line
  // is returned.
  if (dc_ && seriesId != 0) {
    const bool v48 = cmbPwrSp.ItemData(cmbPwrSp.ListIndex()) == 1;
    const bool fits = v48 ? (seriesId == 18 || seriesId == 25) : (seriesId == 19 || seriesId == 26);
    if (!fits) return -1;
  }
  for (int32_t i = 0; i < cmbAMP.ListCount(); ++i) {
    const std::string& entry = cmbAMP.items[static_cast<std::size_t>(i)];
    if (HoldsDrvUnit(text, entry)) return i;
  }
  return -1;
}

int32_t MultiAxisOptionForm::FindGroupItem(const std::string& text) const {
  // Both the "not needed" text and "0" give position 0; "1" to "8" give their own position, and
  // anything else gives -1.
  if (text == mTextNotNeeded) return 0;
  for (int32_t p = 0; p < cmbGROUP.ListCount(); ++p)
    if (std::to_string(p) == text) return p;
  return -1;
}

void MultiAxisOptionForm::ResetEditFields() {
  if (cmbMOTA.ListCount() > 0) cmbMOTA.SetListIndex(0);
  if (cmbAMP.ListCount() > 0) cmbAMP.SetListIndex(0);
  SetEditorValues();
  if (cmbGROUP.ListCount() > 0) cmbGROUP.SetListIndex(1);
}

void MultiAxisOptionForm::ClearResult() {
  // The four result labels are not touched here; RefreshAxisTable copies the emptied record into
  // them, so callers follow with it.
  lblABSORB.clear();
  mOption.UnitCycle.clear();
  mOption.NeedText.clear();
  mOption.RegenPower.clear();
  mOption.OptionModel.clear();
}

AxisRow MultiAxisOptionForm::RowOf(int16_t row) const {
  // No range check: callers pass 0 to 7.
  const auto r = static_cast<std::size_t>(row);
  return {mOption.Motor[r],   mOption.DriveUnit[r], mOption.Energy[r],
          mOption.PeakPct[r], mOption.CycleTime[r], mOption.Group[r]};
}

void MultiAxisOptionForm::EmptyRow(int16_t row) {
  const auto r = static_cast<std::size_t>(row);
  mOption.Motor[r].clear();
  mOption.DriveUnit[r].clear();
  mOption.Energy[r].clear();
  mOption.PeakPct[r].clear();
  mOption.CycleTime[r].clear();
  mOption.Group[r].clear();
}

bool MultiAxisOptionForm::TableHoldsAnything() const {
  for (int16_t i = 0; i < kRows; ++i)
    if (!mOption.Motor[static_cast<std::size_t>(i)].empty()) return true;
  // The voltage does not count, so a table with only a changed voltage is treated as empty.
  return !mOption.UnitCycle.empty() || !mOption.NeedText.empty() || !mOption.RegenPower.empty() ||
         !mOption.OptionModel.empty();
}

// ------------------------------------------------------------- text boxes

std::string* FieldTextOf(MultiAxisOptionForm& f, OptionField field) {
  // Only the four text boxes have text; for combo boxes and None the null result makes the callers
  // do nothing.
  switch (field) {
    case OptionField::txtDEN:
      return &f.txtDEN;
    case OptionField::txtENE:
      return &f.txtENE;
    case OptionField::txtPEAK:
      return &f.txtPEAK;
    case OptionField::txtCYCLE:
      return &f.txtCYCLE;
    default:
      return nullptr;
  }
}

void MultiAxisOptionForm::SetFieldText(OptionField field, const std::string& text) {
  std::string* t = FieldTextOf(*this, field);
  if (!t) return;
  if (field == OptionField::txtDEN && *t != text) {
    // The result holds for the voltage it was worked out at: another one
    // voids it, on the screen and on its printout. The voltage shown is
    // what a save keeps.
    ClearResult();
    lblCYTIM.clear();
    lblUMU.clear();
    lblRBPOW.clear();
    lblQSZC.clear();
    mModified = true;
  }
  *t = text;
}

std::string MultiAxisOptionForm::FieldText(OptionField field) const {
  // The cast only shares the lookup; the string is only read.
  if (const std::string* t = FieldTextOf(const_cast<MultiAxisOptionForm&>(*this), field)) return *t;
  return {};
}

bool MultiAxisOptionForm::CheckNumberInput(OptionField field, int32_t errNo, double min, double max,
                                           double& value) {
  std::string* text = FieldTextOf(*this, field);
  if (!text) return false;
  *text = rt::Trim(*text);
  int32_t shown = 0;
  // Text that is not numeric gets message 2002. A number outside [min, max] or not finite gets
  // `errNo`; `value` is still set then. Each failure shows the message and focuses the box.
  if (rt::IsNumeric(*text)) {
    value = project_.Units().StrtoDbl(*text);
    if (std::isfinite(value) && min <= value && value <= max) return true;
    shown = errNo;
  } else {
    shown = 2002;
  }
  project_.ErrorMessage(Owner(), shown, Langs(1121));
  view_.SetFocus(field);
  return false;
}

void MultiAxisOptionForm::EnterPressed(OptionField field) {
  switch (field) {
    case OptionField::cmbJIKU:
      return view_.SetFocus(OptionField::txtDEN);
    case OptionField::cmbMOTA:
      return view_.SetFocus(OptionField::cmbAMP);
    case OptionField::cmbAMP:
      return view_.SetFocus(OptionField::txtENE);
    case OptionField::txtENE:
      return view_.SetFocus(OptionField::txtPEAK);
    case OptionField::txtPEAK:
      return view_.SetFocus(OptionField::txtCYCLE);
    case OptionField::txtCYCLE:
      return view_.SetFocus(OptionField::cmbGROUP);
    case OptionField::txtDEN: {
      double v = 0;
      // The voltage must be valid before the focus moves on; on failure CheckNumberInput has
      // already focused txtDEN.
      if (!CheckNumberInput(OptionField::txtDEN, mVoltErrNo, mMinVolt, mMaxVolt, v)) return;
      StatusText("");
      return view_.SetFocus(OptionField::cmbMOTA);
    }
    default:
      return;
  }
}

// ---------------------------------------------------------------- events

void MultiAxisOptionForm::optJIKU_Click(int16_t row) {
  if (row < 0 || row >= kRows) return;
  optJIKU.fill(0);
  // The button is set even while locked, so set-up can choose a row without loading it into the
  // editor.
  optJIKU[static_cast<std::size_t>(row)] = 1;
  if (mLocked) return;
  StatusText("");
  SelectAxisRow();
}

void MultiAxisOptionForm::cmdINDAT_Click() {
  StatusText("");
  const int32_t motor = cmbMOTA.ListIndex();
  // The list leaves out motors that no unit serves: the line's motor entry
  // is the item's data, not its position.
  const bool fits = cmbAMP.ListIndex() >= 0 && motor >= 0 &&
                    catalog::AmpIndex()->IsQSV5MMotDrvUnit(
                        static_cast<int16_t>(cmbMOTA.ItemData(motor)), cmbAMP.Text());
  if (!fits) {
    project_.ErrorMessage(Owner(), line_ == AxisLine::V5M ? 2106 : 2252, Langs(1121));
    view_.SetFocus(OptionField::cmbMOTA);
    return;
  }
  double energy = 0, peak = 0, cycle = 0;
  // Numbers are checked in screen order and the first failure stops. Energy may be 0 to 999.999,
  // the peak 0 to 400, and the cycle 0.001 to 999.999, so no cycle is zero.
  if (!CheckNumberInput(OptionField::txtENE, 2103, 0, 999.999, energy)) return;
  if (!CheckNumberInput(OptionField::txtPEAK, 2110, 0, 400, peak)) return;
  if (!CheckNumberInput(OptionField::txtCYCLE, 2104, 0.001, 999.999, cycle)) return;
  if (mSelRow < 0 || mSelRow >= kRows) return;
  const auto r = static_cast<std::size_t>(mSelRow);
  mOption.Motor[r] = cmbMOTA.Text();
  mOption.DriveUnit[r] = cmbAMP.Text();
  mOption.Energy[r] = StoredText(energy, "##0.000");
  mOption.PeakPct[r] = StoredText(peak, "##0.0");
  mOption.CycleTime[r] = StoredText(cycle, "##0.000");
  // The group is stored as its position; no selection is stored as "0", which means not needed.
  mOption.Group[r] = std::to_string(std::max(cmbGROUP.ListIndex(), 0));
  mModified = true;
  // Any change to the table voids the last result.
  ClearResult();
  RefreshAxisTable();
}

void MultiAxisOptionForm::cmdCLEAR_Click() {
  if (mSelRow < 0 || mSelRow >= kRows) return;
  // An empty row has nothing to clear, so no question is asked.
  if (mOption.Motor[static_cast<std::size_t>(mSelRow)].empty()) return;
  const int answer = ComDialogs::ShowMessage(
      Owner(), Langs(3065), platform::MB_YESNO | platform::MB_ICONQUESTION, Langs(3066));
  if (answer != platform::IDYES) return;
  EmptyRow(mSelRow);
  ResetEditFields();
  mModified = true;
  ClearResult();
  RefreshAxisTable();
}

void MultiAxisOptionForm::cmbJIKU_Click(int32_t position) {
  cmbJIKU.SetListIndex(position);
  if (mLocked || cmbJIKU.ListIndex() < 0) return;
  // `n` is the index of the last row: with mFirstAxis 4, position 2 is 6 axes and gives n = 5.
  const auto n = static_cast<int16_t>(mFirstAxis + cmbJIKU.ListIndex() - 1);
  // V8W AC keeps a unit file per axis count, so another count reloads that file and empties the
  // table. On the first call mLastRow is -1, so it always loads.
  if (line_ == AxisLine::V8W && !dc_) {
    if (n != mLastRow) {
      ChangeSupplyVoltage("QSV8W" + rt::Trim(cmbJIKU.Text()) + ".ADT", mOption.SupplySel);
      mImportErrNo = rt::Trim(cmbJIKU.Text()) == "3" ? 2272 : 2256;
    }
  } else if (n < mLastRow && n < mLastFilledRow) {
    const int answer = ComDialogs::ShowMessage(
        Owner(), Langs(3068), platform::MB_YESNO | platform::MB_ICONQUESTION, Langs(3066));
    if (answer != platform::IDYES) {
      mLocked = true;
      // Locked so that restoring the previous position does not run this handler again.
      cmbJIKU.SetListIndex(mLastRow - mFirstAxis + 1);
      mLocked = false;
      return;
    }
    // Every row after the new last one is emptied, including hidden ones.
    for (int16_t i = static_cast<int16_t>(n + 1); i < kRows; ++i) EmptyRow(i);
    mModified = true;
    // The result was worked out for rows that are gone.
    ClearResult();
    RefreshAxisTable();
  }
  SetAxisRows(n);
}

void MultiAxisOptionForm::ApplySupplyValues(int16_t supplySel) {
  // Any selection other than 1 is treated as 24V.
  const bool v24 = supplySel != 1;
  mMinVolt = v24 ? 21 : 40;
  mMaxVolt = v24 ? 27 : 56;
  mLimitVolt = v24 ? 46 : 66;
  mVoltErrNo = v24 ? 2261 : 2259;
  txtDEN = v24 ? "24" : "48";
}

void MultiAxisOptionForm::cmbPwrSp_Click(int32_t position) {
  cmbPwrSp.SetListIndex(position);
  if (cmbPwrSp.ListIndex() < 0) return;
  const auto sel = static_cast<int16_t>(cmbPwrSp.ItemData(cmbPwrSp.ListIndex()));
  // Choosing the supply already in use changes nothing, so the table survives.
  if (sel == mOption.SupplySel) return;
  mOption.SupplySel = sel;
  // Limits and the default voltage change before the table is emptied and the units reloaded.
  ApplySupplyValues(sel);
  ChangeSupplyVoltage(DrvUnitFile(sel), sel);
}

void MultiAxisOptionForm::ChangeSupplyVoltage(const std::string& fileName, int16_t supplySel) {
  // Emptying the table also voids its result; an empty table loses nothing.
  if (TableHoldsAnything()) {
    ClearResult();
    mModified = true;
  }
  // Called here, the table is always emptied, whether or not it held anything.
  for (int16_t i = 0; i < kRows; ++i) EmptyRow(i);
  RefreshAxisTable();
  // The catalog is rebuilt for the current count and supply before the lists are refilled from it.
  // The option table is not read again.
  catalog::AmpIndex()->InitMultiAxisAmp(rt::Trim(cmbJIKU.Text()), supplySel);
  SetEditorDefaults();
  FillLists();
  const int16_t units = FileCtrls::ReadAmpDataFile(project_.DataPath() + fileName, mDrvUnits);
  mDrvUnits.resize(static_cast<std::size_t>(std::max<int16_t>(units, 0)));
  mLastDrvUnit = static_cast<int16_t>(units - 1);
}

// ----------------------------------------------------------- calculation

std::string MultiAxisOptionForm::RowName(int16_t row) const {
  const std::string caption =
      row >= 0 && row < kRows ? rt::Trim(captions.optJIKU[static_cast<std::size_t>(row)]) : "";
  // A row without a caption is named by its 1-based number, so row 3 is "4".
  return caption.empty() ? std::to_string(row + 1) : caption;
}

void MultiAxisOptionForm::ShowRowError(int32_t textNo, int16_t row, const std::string& motor) {
  std::string text = Langs(textNo);
  // Appended as " (row: motor)", or " (row)" when the motor is empty.
  if (row >= 0) text += " (" + RowName(row) + (motor.empty() ? "" : ": " + motor) + ")";
  project_.SetStatusBar(text, rt::kLightRed);
}

void MultiAxisOptionForm::cmdKAICAL_Click() {
  StatusText("");
  // The old result is voided and the record marked changed before the voltage is checked, so a
  // failed check still leaves no result.
  ClearResult();
  RefreshAxisTable();
  mModified = true;
  last_ = {};

  double volt = 0;
  if (!CheckNumberInput(OptionField::txtDEN, mVoltErrNo, mMinVolt, mMaxVolt, volt)) return;
  double shown = 0;
  // The voltage is rounded through the format and kept as a whole number, and the box shows that
  // stored value.
  rt::ParseLocaleNumber(rt::Format(volt, "###.0"), shown);
  mOption.SupplyVoltage = std::to_string(rt::CInt(shown));
  txtDEN = mOption.SupplyVoltage;

  UnitRegenInput in;
  in.line = line_;
  in.dcModel = dc_;
  in.supplySel = mOption.SupplySel;
  in.limitVolt = mLimitVolt;
  in.supplyVoltage = project_.Units().StrtoDbl(mOption.SupplyVoltage);
  in.lastRow = mLastRow;
  for (int16_t i = 0; i < kRows; ++i) in.rows[static_cast<std::size_t>(i)] = RowOf(i);
  // The line's file holds its rotary units; the linear units that the
  // multi-axis data adds are looked up there too, so that a linear axis
  // counts with its own unit's capacitance.
  in.drvUnits = mDrvUnits;
  const CAmpMaster& amps = *catalog::AmpIndex();
  for (int16_t u = 0; u < amps.QsDrvUnitCount(); ++u) {
    const CombRecord& unit = amps.QsDrvUnits()[static_cast<std::size_t>(u)];
    const bool listed = std::any_of(in.drvUnits.begin(), in.drvUnits.end(),
                                    [&unit](const CombRecord& d) { return d.Model == unit.Model; });
    // Units are matched by Model; those missing from the line's file are added for every line but
    // V5M.
    if (!listed && line_ != AxisLine::V5M) in.drvUnits.push_back(unit);
  }
  in.options = mOptions;
  const std::string folder = project_.DataPath();
  // Motor files are read from the project's data folder with the ".MDT" extension.
  const MotorSource motors = [&folder](const MotorFile& file, std::vector<MotorRecord>& rows) {
    // A file is read in its own layout; one without a kind of its own in the
    // current machine's.
    const int16_t kind = file.mechKind >= 0 ? file.mechKind : QTNMAIN::gMechKind;
    return FileCtrls::ReadMotDataFile(folder + file.stem + ".MDT", rows, kind);
  };
  last_ = CalculateUnitRegen(in, motors);
  const UnitRegenResult& r = last_;

  // Only a run that stops with None reaches the labels and the record. Every other stop shows its
  // message and leaves the result empty.
  switch (r.stop) {
    case RegenStop::None:
      break;
    case RegenStop::DifferentUnits:
      ComDialogs::ShowMessage(Owner(), Langs(3117), platform::MB_OK, Langs(3037));
      return;
    case RegenStop::NoRows:
      project_.ErrorMessage(Owner(), 2004, Langs(1121));
      return;
    case RegenStop::FileError:
      project_.ErrorFileMessage(Owner(), r.fileCode);
      return;
    default:
      // Remaining stops go to the status bar and name the row and its motor when the result gives
      // a row.
      ShowRowError(RegenStopText(r.stop), r.row,
                   r.row >= 0 ? mOption.Motor[static_cast<std::size_t>(r.row)] : "");
      return;
  }

  lblCYTIM = r.unitCycleText;
  lblRBPOW = r.powerText;
  switch (r.choice) {
    case RegenChoice::NotNeeded:
      lblUMU = mTextNotNeeded;
      lblQSZC = mTextNoOption;
      // What the unit takes itself: its built-in resistor's power, or the
      // energy its capacitors hold in each cycle.
      lblABSORB = r.builtin ? Fill(Langs(1155),
                                   {rt::NumberText(r.builtinPower), rt::NumberText(r.builtinPeak)})
                            : Fill(Langs(1156), {rt::Format(r.Ec, "##0.000")});
      break;
    case RegenChoice::Option:
      lblUMU = mTextNeeded;
      lblQSZC = r.optionName;
      break;
    case RegenChoice::NoFit:
      lblUMU = mTextNeeded;
      lblQSZC = mTextNoFit;
      break;
  }
  if (r.message != 0) {
    // The labels are drawn before the box so that the result is visible behind it.
    view_.LetPendingPaint();
    ComDialogs::ShowMessage(Owner(), Langs(r.message), platform::MB_ICONINFORMATION, Langs(3037));
  }
  // Copied into the record so that a refresh, a save or a printout shows this result.
  mOption.UnitCycle = r.unitCycleText;
  mOption.NeedText = lblUMU;
  mOption.RegenPower = r.powerText;
  mOption.OptionModel = lblQSZC;
  RefreshAxisTable();
}

// ------------------------------------------------------------------ menu

void MultiAxisOptionForm::mnuSub1_Click(int16_t index) {
  StatusText("");
  // Positions 0 to 3 map to import, open, save and print; any other index is ignored. The save's
  // result is not used here.
  switch (index) {
    case 0:
      return ReadSizingFile();
    case 1:
      return OpenOptionFile();
    case 2:
      SaveOptionFile();
      return;
    case 3:
      return PrintResult();
    default:
      return;
  }
}

bool MultiAxisOptionForm::QueryUnload() {
  return ConfirmSave();
}

void MultiAxisOptionForm::Unload(bool visible) {
  // The catalog's V5M data is cleared only when the window was shown.
  if (visible) catalog::AmpIndex()->ClearQSV5M();
}

}  // namespace uiselect
