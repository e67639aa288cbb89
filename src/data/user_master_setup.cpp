// The setup panel: machine, transmission, control-mode and output controls
// filled from the machine records and read back into the current record.
#include <cctype>
#include <utility>

#include "data/catalog_links.h"
#include "data/catalogs.h"
#include "data/mech_record.h"
#include "data/mech_set.h"
#include "data/mot_master.h"
#include "data/setup_state.h"
#include "data/user_master.h"
#include "runtime/index.h"
#include "runtime/number_text.h"
#include "runtime/text.h"
#include "services/globals.h"
#include "services/lang_texts.h"
#include "services/project.h"

namespace {

using app::Text;
using rt::U;

// Returns true only when a row is selected and that row lies within the list.
bool InBox(const controls::ComboPort& box) {
  const int32_t i = box.ListIndex();
  return i >= 0 && i < box.ListCount();
}

bool IsDigitAt(const std::string& s, std::size_t i) {
  // The cast to unsigned char keeps std::isdigit defined for bytes above 127.
  return i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])) != 0;
}

}  // namespace

// The hidden ratio row gets the formatted one, and the two other hidden rows get the formatted
// zero. A row of -1, the reset value, or any row outside 0 to 21 is skipped.
void CUserMaster::SetHideGearIndex(int16_t MechSelIndex) {
  const MachListItem* item = MechSelIndex < mCount ? Item(MechSelIndex) : nullptr;
  if (!item) return;
  MechRecord& r = QTNMAIN::gMechData[U(MechSelIndex)];
  const std::string one = rt::Format(1, "0.000");
  const std::string zero = rt::Format(0, "0.000");
  if (item->HiddenRatioRow >= 0 && item->HiddenRatioRow <= 21)
    r.ParamText[U(item->HiddenRatioRow)] = one;
  if (item->HiddenRow0117 >= 0 && item->HiddenRow0117 <= 21)
    r.ParamText[U(item->HiddenRow0117)] = zero;
  if (item->HiddenRow0217 >= 0 && item->HiddenRow0217 <= 21)
    r.ParamText[U(item->HiddenRow0217)] = zero;
}

// The current machine, transmission and mode are reset, so the next UpdateMechViewStatus always
// counts as a change. When SelIndex is not listed, row 0 is selected. An empty combo stays
// disabled. The function returns the row count.
int16_t CUserMaster::UpdateMachineList(int16_t SelIndex, controls::ComboPort& MachList) {
  mCurMach = -1;
  mCurCupGen = -1;
  mCurCtrlMode = -1;
  mOutPowerText.clear();
  mOutPowerValue = 0;
  MachList.SetEnabled(false);
  MachList.Clear();
  int32_t selected = 0;
  for (int16_t i = 0; i < mCount; ++i) {
    MachListItem* item = Item(i);
    if (!item) continue;
    if (item->HasData == 0) {
      item->ComboIndex = -1;
      continue;
    }
    // Machines 8 and 9 with data are left out of the combo.
    if (i == 8 || i == 9) continue;
    MachList.AddItem(item->Name, i);
    item->ComboIndex = static_cast<int16_t>(MachList.ListCount() - 1);
    if (i == SelIndex) selected = item->ComboIndex;
  }
  const int32_t n = MachList.ListCount();
  if (n > 0) {
    MachList.SetListIndex(selected);
    MachList.SetEnabled(true);
  }
  return static_cast<int16_t>(n);
}

int16_t CUserMaster::UpdateCupGenList(int16_t SelMachIndex, controls::ComboPort& CupGenList) {
  mCurCupGen = -1;
  CupGenList.SetEnabled(false);
  CupGenList.Clear();
  const MachListItem* item = SelMachIndex < mCount ? Item(SelMachIndex) : nullptr;
  if (!item || item->HasData == 0) return 0;
  const int16_t chosen = QTNMAIN::gMechData[U(SelMachIndex)].Transmission;
  int32_t selected = 0;
  for (int16_t i = 0; i < 4; ++i) {
    // Machine 5 has no option 1, and option 3 is offered only for machine 11. For example, for
    // machine 5 with Transmission 2, the rows are options 0 and 2, so row 1 is selected.
    if (i == 1 && SelMachIndex == 5) continue;
    if (i == 3 && SelMachIndex != 11) continue;
    CupGenList.AddItem(CupGenCaption(i), i);
    if (i == chosen) selected = CupGenList.ListCount() - 1;
  }
  CupGenList.SetListIndex(selected);
  CupGenList.SetEnabled(true);
  return static_cast<int16_t>(CupGenList.ListCount());
}

int16_t CUserMaster::UpdateCtrlModeList(int16_t SelMachIndex, controls::ComboPort& CtrlModeList) {
  mCurCtrlMode = -1;
  CtrlModeList.SetEnabled(false);
  CtrlModeList.Clear();
  const MachListItem* item = SelMachIndex < mCount ? Item(SelMachIndex) : nullptr;
  if (!item || item->HasData == 0) return 0;
  const int16_t chosen = QTNMAIN::gMechData[U(SelMachIndex)].PatternKind;
  int32_t selected = 0;
  for (int16_t i = 0; i <= 2; ++i) {
    // The loop stops at mode 2, so mode 3 is never listed. A mask of 3 lists modes 0 and 1, and a
    // mask of 4 lists only mode 2.
    if ((item->ModeMask & (1 << i)) == 0) continue;
    CtrlModeList.AddItem(CtrlModeCaption(i), i);
    if (i == chosen) selected = CtrlModeList.ListCount() - 1;
  }
  const int32_t n = CtrlModeList.ListCount();
  if (n > 0) {
    CtrlModeList.SetListIndex(selected);
    CtrlModeList.SetEnabled(true);
  }
  return static_cast<int16_t>(n);
}

void CUserMaster::UpdateMotorOutPower(int16_t SelMachIndex, controls::ToggleControlPort& AutoCalc,
                                      controls::ToggleControlPort& ManCalc,
                                      controls::ComboPort& PwrList,
                                      controls::ToggleControlPort& DDchk) {
  mOutPowerText.clear();
  mOutPowerValue = 0;
  AutoCalc.SetEnabled(false);
  ManCalc.SetEnabled(false);
  PwrList.SetEnabled(false);
  const MachListItem* item = SelMachIndex < mCount ? Item(SelMachIndex) : nullptr;
  if (!item || item->HasData == 0) return;
  const MechRecord& r = QTNMAIN::gMechData[U(SelMachIndex)];
  const int16_t p = r.OutPowerMode;
  // Modes 2 and 3 are manual output, and mode 3 also ticks DDchk. Any other value, including 1,
  // shows automatic output. The stored index is applied only when it is within the list.
  if (p == 2 || p == 3) {
    if (r.OutPowerIndex >= 0 && r.OutPowerIndex < PwrList.ListCount())
      PwrList.SetListIndex(r.OutPowerIndex);
    AutoCalc.SetValue(0);
    ManCalc.SetValue(1);
    DDchk.SetValue(p == 3 ? 1 : 0);
  } else {
    ManCalc.SetValue(0);
    AutoCalc.SetValue(1);
  }
  AutoCalc.SetEnabled(true);
  ManCalc.SetEnabled(true);
  // The output list is enabled only while manual output is chosen.
  PwrList.SetEnabled(ManCalc.Value() != 0);
}

bool CUserMaster::UpdateMechViewStatus(controls::ComboPort& MachList,
                                       controls::ComboPort& CupGenList,
                                       controls::ComboPort& CtrlModeList, bool OutPwrAutoMode,
                                       std::string& OutPwr, double& OutPwrVal, std::string& ImgFile,
                                       std::string& Comment, int16_t DDchk) {
  ImgFile.clear();
  Comment.clear();
  mOutPowerText = OutPwr;
  mOutPowerValue = OutPwrVal;
  // The output text and value are stored before the combos are checked, so they are kept even when
  // the function returns false.
  if (!InBox(MachList) || !InBox(CupGenList) || !InBox(CtrlModeList)) return false;
  const auto k = static_cast<int16_t>(MachList.ItemData(MachList.ListIndex()));
  const auto t = static_cast<int16_t>(CupGenList.ItemData(CupGenList.ListIndex()));
  mCurCtrlMode = static_cast<int16_t>(CtrlModeList.ItemData(CtrlModeList.ListIndex()));
  // Item data come from the lists built here, so k is a machine; a list
  // filled by anyone else must still not reach past the records.
  if (k < 0 || k >= mCount) return false;
  MechRecord& r = QTNMAIN::gMechData[U(k)];
  QTNMAIN::gMechKind = k;
  QTNMAIN::gSelMotPower = OutPwrVal;
  CMotMaster* mot = catalog::MotIndex();
  if (OutPwrAutoMode) {
    QTNMAIN::gOutPowerAuto = 1;
    // In automatic mode the value comes from the motor catalog at the record's stored index, or 0
    // without a catalog. UpdateSeriesStatus then fills series status 1, which is read below.
    mOutPowerValue = mot ? mot->MotOutPowers(r.OutPowerIndex) : 0;
  } else {
    QTNMAIN::gOutPowerAuto = 0;
  }
  UpdateSeriesStatus(true, mOutPowerValue);

  const std::string amp = SeriesStatus(1);
  const auto has = [&amp](const char* word) {
    return rt::FindNoCase(amp, word) != std::string::npos;
  };
  // The amplifier caption is searched without regard to letter case. A flag of -1 marks a match,
  // and SaveCopy reads the QS-V5M flag when saving.
  QTNMAIN::gMultiAxisV5M[U(k)] = has("QS-V5M") ? -1 : 0;
  QTNMAIN::gMultiAxisV6W[U(k)] = has("QS-V6W") ? -1 : 0;
  QTNMAIN::gMultiAxisV8W[U(k)] = has("QS-V8W") ? -1 : 0;
  QTNMAIN::gAmp100V = has("(100V)") ? 1 : 0;

  // This uses the same encoding that UpdateMotorOutPower reads: 1 is automatic, 2 is manual, and 3
  // is manual with DDchk set to 1.
  r.OutPowerMode = OutPwrAutoMode ? 1 : (DDchk == 1 ? 3 : 2);
  r.Transmission = t;
  r.OutPowerIndex = mot ? mot->GetMotOutPowerIndex(mOutPowerValue) : int16_t{-1};
  CtrlModeList.SetVisible(true);
  r.PatternKind = mCurCtrlMode;

  // A change of control mode alone is still stored in the record. It returns false, though, and
  // the picture and comment are not reloaded.
  if (k == mCurMach && t == mCurCupGen) return false;
  mCurMach = k;
  mCurCupGen = t;
  const std::string dataPath = app::Project() ? app::Project()->DataPath() : "";
  const MachListItem& item = mMachItems[U(k)];
  // For example, machine 2 with transmission 1 gives "MCHPIC32.BMP" and the comment file
  // "MCHCOME3.CHR". If the comment cannot be read, Comment is left empty.
  ImgFile = dataPath + item.PictureStem + std::to_string(t + 1) + ".BMP";
  if (FileCtrls::ReadTextFile(dataPath + item.CommentStem + ".CHR", Comment) != 0) Comment.clear();
  return true;
}

bool CUserMaster::MachOutPowerAuto() const {
  return QTNMAIN::gOutPowerAuto == 1;
}

std::string CUserMaster::MachSetStatus(int16_t i) const {
  // The output text is the option's caption, then for a manual output a blank
  // and the output with its unit; a caption with blanks of its own stays
  // whole because no digit follows its blanks.
  const std::string& out = mOutPowerText;
  std::size_t p = out.find(' ');
  // For example, "Manual set 400 W" has its first blank before "s". The second search finds the
  // blank before "4", so case 7 gives "Manual set" and case 8 gives "400 W".
  if (p != std::string::npos && !IsDigitAt(out, p + 1)) p = out.find(' ', p + 1);
  switch (i) {
    case 0:
      return Text(49);
    case 1:
      return mCurMach >= 0 && mCurMach < mCount ? MachItem(mCurMach).Name : std::string();
    case 2:
      return Text(50);
    case 3:
      // Caption 3 is never returned here, because only transmissions 0 to 2 pass.
      return mCurCupGen >= 0 && mCurCupGen <= 2 ? CupGenCaption(mCurCupGen) : std::string();
    case 4:
      return Text(51);
    case 5:
      return mCurCtrlMode >= 0 && mCurCtrlMode <= 2 ? CtrlModeCaption(mCurCtrlMode) : std::string();
    case 6:
      return Text(52);
    case 7:
      return p == std::string::npos ? rt::Trim(out) : rt::Trim(out.substr(0, p));
    case 8:
      return p == std::string::npos ? std::string() : rt::Trim(out.substr(p + 1));
    default:
      return {};
  }
}
