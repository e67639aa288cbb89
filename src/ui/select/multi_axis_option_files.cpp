// The calculator's files: the import of a sizing result into an axis row, the
// option files and the save question.
#include <cmath>

#include "data/kdf_file.h"
#include "platform/file_dialogs.h"
#include "runtime/colour.h"
#include "runtime/files.h"
#include "runtime/number_text.h"
#include "runtime/text.h"
#include "services/com_dialogs.h"
#include "services/comfjpn.h"
#include "services/file_ctrls.h"
#include "services/project.h"
#include "services/units_master.h"
#include "ui/select/multi_axis_option_form.h"

namespace uiselect {
namespace {

constexpr int32_t kOpenFlags = platform::OFN_HIDEREADONLY | platform::OFN_PATHMUSTEXIST |
                               platform::OFN_FILEMUSTEXIST | platform::OFN_EXPLORER |
                               platform::OFN_LONGNAMES;
constexpr int32_t kSaveFlags = platform::OFN_OVERWRITEPROMPT | platform::OFN_HIDEREADONLY |
                               platform::OFN_PATHMUSTEXIST | platform::OFN_EXPLORER |
                               platform::OFN_LONGNAMES;
constexpr const char* kQsoFilter = "QSO files (*.QSO)|*.qso|All files (*.*)|*.*";

// The reader's selections, kept until the whole file has been read: a file
// that fails halfway must leave the window as it was.
class HeldSelections final : public OptionToolLists {
 public:
  void SetAxisCountPosition(int position) override {
    axisPosition = position;
    hasAxis = true;
  }
  void SelectSupplyByItemData(int16_t itemData) override {
    supply = itemData;
    hasSupply = true;
  }
  bool hasAxis = false;
  int axisPosition = 0;
  bool hasSupply = false;
  int16_t supply = 1;
};

// The value as the table stores it: formatted and read back.
double Stored(double value, const char* pattern) {
  double back = 0;
  rt::ParseLocaleNumber(rt::Format(value, pattern), back);
  return back;
}

// A number of the record (metric, with the user's decimal separator as the
// file reader leaves it); false when the text is not one.
bool RecordNumber(const std::string& text, double& value) {
  value = 0;
  return rt::ParseLocaleNumber(rt::Trim(text), value) && std::isfinite(value);
}

// The parameter row that holds the cycle time of an older file's kind.
std::size_t CycleParamOf(int16_t kind) {
  switch (kind) {
    case 0:
    case 6:
      return 16;
    case 1:
    case 4:
      return 17;
    case 2:
    case 5:
    case 7:
      return 14;
    case 3:
    case 10:
      return 11;
    default:
      return 0;
  }
}

}  // namespace

void MultiAxisOptionForm::ReadSizingFile() {
  if (mSelRow < 0 || mSelRow > 7) return;
  platform::FileDialog dialog;
  dialog.FileName.clear();
  dialog.Filter = "KDF or QTN files (*.KDF, *.QTN)|*.kdf;*.qtn|All files (*.*)|*.*";
  dialog.Flags = kOpenFlags;
  if (!ComDialogs::ShowOpenChecked(Owner(), dialog, ".KDF;.QTN")) return;
  const std::string path = dialog.FileName;
  MechRecord record = FileCtrls::NewMechRecord();
  const int16_t code =
      FileCtrls::ReadKdfFile(path, FileCtrls::HasExtension(path, ".QTN") ? 1 : 0, record);
  if (code != 0) {
    project_.ErrorFileMessage(Owner(), code, path);
    return;
  }
  ImportSizingData(record, path);
}

void MultiAxisOptionForm::ImportSizingData(const MechRecord& record, const std::string& fileName) {
  if (mSelRow < 0 || mSelRow > 7) return;
  bool fits = true;
  if (line_ == AxisLine::V5M) {
    fits = record.SaveKind[0] == 2;
  } else {
    const std::string series = line_ == AxisLine::V6W ? "QS-V6W" : "QS-V8W";
    fits = COMFJPN::LeftJ(record.ResultAmp, static_cast<int32_t>(series.size())) == series;
  }
  if (record.ResultMotor.empty()) fits = false;
  std::string motor, unit;
  if (FindMotorItem(FileCtrls::CutAt(record.ResultMotor, " "), &motor) < 0) fits = false;
  const auto seriesId = static_cast<int16_t>((record.AmpCode & 0xFF) - 1);
  const int32_t unitPos = FindDriveUnitItem(FileCtrls::CutAt(record.ResultAmp, " "), seriesId);
  if (unitPos < 0)
    fits = false;
  else
    unit = cmbAMP.items[static_cast<std::size_t>(unitPos)];
  if (!fits) {
    project_.ErrorMessage(Owner(), mImportErrNo, Langs(1121));
    return;
  }

  CUnitsMaster& units = project_.Units();
  const double energy = Stored(units.StrtoDbl(record.ResultRegen[0]), "##0.000");
  if (energy > 999.999 || energy < 0) {
    project_.ErrorMessage(Owner(), 2108, Langs(1121));
    return;
  }
  const double peak = Stored(units.StrtoDbl(FileCtrls::CutAt(record.ResultPeak[2], "%")), "##0.0");
  if (peak > 400 || peak < 0) {
    project_.ErrorMessage(Owner(), 2111, Langs(1121));
    return;
  }

  double cycle = 0;
  // The file's own extension decides, whatever its letter case.
  if (FileCtrls::HasExtension(fileName, ".KDF")) {
    for (std::size_t k = 0; k < 10; ++k) {
      if (record.PatternKind == 0) {
        const std::string& t = record.PosTime[k];
        const std::string& d = record.PosDwell[k];
        if (t.empty() || d.empty()) continue;
        double time = 0, dwell = 0;
        if (!RecordNumber(t, time) || !RecordNumber(d, dwell)) {
          project_.ErrorMessage(Owner(), 2109, Langs(1121));
          return;
        }
        cycle += time + dwell;
      } else {
        const std::string& t = record.SpdTime[k];
        if (t.empty()) continue;
        double time = 0;
        if (!RecordNumber(t, time)) {
          project_.ErrorMessage(Owner(), 2109, Langs(1121));
          return;
        }
        cycle += time;
      }
    }
  } else {
    cycle = units.StrtoDbl(record.ParamText[CycleParamOf(record.MechKind)]);
  }
  cycle = Stored(cycle, "##0.000");
  if (!(cycle <= 999.999)) {
    project_.ErrorMessage(Owner(), 2109, Langs(1121));
    return;
  }
  // A row without a cycle time would divide the unit's cycle by zero.
  if (cycle <= 0) {
    project_.ErrorMessage(Owner(), 2104, Langs(1121));
    return;
  }

  const auto r = static_cast<std::size_t>(mSelRow);
  mOption.Motor[r] = motor;
  mOption.DriveUnit[r] = unit;
  mOption.Energy[r] = rt::Format(energy, "##0.000");
  mOption.PeakPct[r] = rt::Format(peak, "##0.0");
  mOption.CycleTime[r] = rt::Format(cycle, "##0.000");
  mOption.Group[r] = "1";
  mModified = true;
  ClearResult();
  RefreshAxisTable();
}

void MultiAxisOptionForm::OpenOptionFile() {
  if (!ConfirmSave()) return;
  platform::FileDialog dialog;
  dialog.FileName = mFileName;
  dialog.Filter = kQsoFilter;
  dialog.Flags = kOpenFlags;
  if (!ComDialogs::ShowOpenChecked(Owner(), dialog, ".QSO")) return;
  const std::string path = dialog.FileName;

  MultiAxisOptionRecord read;
  HeldSelections held;
  const int16_t code = FileCtrls::ReadQsoFile(path, read, &held);
  if (code == -12) {
    project_.ErrorMessage(Owner(), 2251, Langs(1121));
    return;
  }
  if (code != 0) {
    project_.ErrorFileMessage(Owner(), code, path);
    return;
  }
  // Rows the editor could never have stored (no cycle time, a group that is
  // none of the nine) are refused before the window changes.
  for (int16_t i = 0; i < 8; ++i) {
    const auto r = static_cast<std::size_t>(i);
    if (read.Motor[r].empty()) continue;
    const AxisRow row{read.Motor[r],   read.DriveUnit[r], read.Energy[r],
                      read.PeakPct[r], read.CycleTime[r], read.Group[r]};
    if (const RegenStop why = CheckAxisRow(row); why != RegenStop::None) {
      ShowRowError(RegenStopText(why), i, read.Motor[r]);
      return;
    }
  }

  // What the reader selected while it read, applied now that the file is whole.
  if (held.hasAxis && held.axisPosition >= 0 && held.axisPosition < cmbJIKU.ListCount())
    cmbJIKU_Click(held.axisPosition);
  if (held.hasSupply && dc_) cmbPwrSp_Click(setSelectItem(held.supply));

  mOption = read;
  // One supply: the one the list shows, which the calculation then uses too
  // (a choice the list does not hold shows as its first supply).
  if (dc_ && cmbPwrSp.ListIndex() >= 0)
    mOption.SupplySel = static_cast<int16_t>(cmbPwrSp.ItemData(cmbPwrSp.ListIndex()));
  // The axis count below is tested against the file's own rows.
  mLastFilledRow = -1;
  for (int16_t i = 0; i < 8; ++i)
    if (!mOption.Motor[static_cast<std::size_t>(i)].empty()) mLastFilledRow = i;
  double count = 0;
  int32_t p = -1;
  if (rt::ParseLocaleNumber(rt::Trim(mOption.AxisCount), count) && std::isfinite(count) &&
      std::fabs(count) < 1000)
    p = static_cast<int32_t>(rt::CInt(count)) - mFirstAxis;
  if (p >= 0 && p < cmbJIKU.ListCount()) cmbJIKU_Click(p);

  txtDEN = mOption.SupplyVoltage;
  lblABSORB.clear();
  RefreshAxisTable();
  mFileName = path;
  mModified = true;
  captions.window = QTNMAIN::CaptionWithFile(captions.window, mFileName);
  // Opened and not changed, it is closed without a question.
  KeepAsSaved();
}

bool MultiAxisOptionForm::SaveOptionFile() {
  platform::FileDialog dialog;
  dialog.FileName = mFileName;
  dialog.Filter = kQsoFilter;
  dialog.Flags = kSaveFlags;
  if (!ComDialogs::ShowSaveChecked(Owner(), dialog, ".QSO")) return false;
  mOption = AsSaved();
  const int16_t code = FileCtrls::WriteQsoFile(dialog.FileName, mOption);
  if (code != 0) {
    project_.ErrorFileMessage(Owner(), code, dialog.FileName);
    return false;
  }
  mFileName = dialog.FileName;
  mModified = false;
  captions.window = QTNMAIN::CaptionWithFile(captions.window, mFileName);
  KeepAsSaved();
  return true;
}

MultiAxisOptionRecord MultiAxisOptionForm::AsSaved() const {
  MultiAxisOptionRecord r = mOption;
  r.AxisCount = rt::Trim(cmbJIKU.Text());
  // The voltage shown, typed or not yet calculated with, is the unit's.
  r.SupplyVoltage = rt::Trim(txtDEN);
  return r;
}

bool MultiAxisOptionForm::Changed() const {
  const MultiAxisOptionRecord now = AsSaved();
  const MultiAxisOptionRecord& was = saved_;
  return now.AxisCount != was.AxisCount || now.SupplyVoltage != was.SupplyVoltage ||
         now.UnitCycle != was.UnitCycle || now.NeedText != was.NeedText ||
         now.RegenPower != was.RegenPower || now.OptionModel != was.OptionModel ||
         now.AxisNo != was.AxisNo || now.Motor != was.Motor || now.DriveUnit != was.DriveUnit ||
         now.Energy != was.Energy || now.PeakPct != was.PeakPct || now.CycleTime != was.CycleTime ||
         now.Group != was.Group || now.SupplySel != was.SupplySel;
}

bool MultiAxisOptionForm::ConfirmSave() {
  // Asked only after a change, and of the file it concerns.
  if (!mModified || !Changed()) return true;
  const std::string question =
      mFileName.empty() ? Langs(1174) : Fill(Langs(1173), {rt::FileNamePart(mFileName)});
  const int answer = ComDialogs::ShowMessage(
      Owner(), question, platform::MB_YESNOCANCEL | platform::MB_ICONQUESTION, Langs(3020));
  if (answer == platform::IDNO) return true;
  if (answer != platform::IDYES) return false;
  return SaveOptionFile();
}

}  // namespace uiselect
