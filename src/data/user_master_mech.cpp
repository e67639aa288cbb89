// The mechanism table load and the fixed part of the machine items.

#include "data/mech_record.h"
#include "data/user_master.h"
#include "services/globals.h"
#include "services/lang_texts.h"

namespace {

using app::Text;

// Returns an empty string for a negative index or one past the end instead of failing, so status
// lookups for indexes that have no caption yield "".
std::string At(const std::vector<std::string>& list, int16_t i) {
  if (i < 0 || static_cast<std::size_t>(i) >= list.size()) return {};
  return list[static_cast<std::size_t>(i)];
}

}  // namespace

// Both counts return to zero here, so a read that fails afterwards leaves the table reporting no
// rows.
void CUserMaster::ClearMechTable() {
  mMechRows.clear();
  mAllMechCount = 0;
  mMechCount = 0;
}

// The list model is reset before the read and again after mMechList is resized. When no row is
// read, the function returns false and leaves gMechSet as it was.
bool CUserMaster::loadMechFile(const std::string& DataPath) {
  ClearMechTable();
  ResetMechListModel();
  mAllMechCount = FileCtrls::ReadMechSetTable(DataPath + "MECHSET.TBL", mMechRows);
  if (mAllMechCount <= 0) return false;
  // Rows beyond kMechSetRows are read but not counted, so they are never copied into gMechSet.
  if (mAllMechCount > QTNMAIN::kMechSetRows) mAllMechCount = QTNMAIN::kMechSetRows;
  // Only the rows that were read are copied: a short table leaves the rows of
  // the missing kinds empty (slot 0, no caption), which ends their lists.
  for (std::size_t i = 0; i < QTNMAIN::gMechSet.size(); ++i)
    QTNMAIN::gMechSet[i] =
        i < static_cast<std::size_t>(mAllMechCount) ? mMechRows[i] : MechSetRow{};
  // Integer division gives one list entry per twelve counted rows. For example, 30 rows give 2,
  // and the list then holds 3 entries.
  mMechCount = static_cast<int16_t>(mAllMechCount / 12);
  mMechList.assign(static_cast<std::size_t>(mMechCount) + 1, MechListItem{});
  ResetMechListModel();
  return true;
}

void CUserMaster::InitStatusCaptions() {
  // mMachItems gets one more element than mCount. The loops below and the guarded accessors only
  // touch indexes 0 to mCount - 1.
  mCount = QTNMAIN::kMechDataUpper;
  mMachItems.assign(static_cast<std::size_t>(mCount) + 1, MachListItem{});
  mCurMach = -1;
  mCurCupGen = -1;
  mCurCtrlMode = -1;
  mOutPowerText.clear();
  mOutPowerValue = 0;
  for (int16_t m = 0; m < mCount; ++m) {
    MachListItem& item = mMachItems[static_cast<std::size_t>(m)];
    // Machine 11 takes Text(130) instead of the Text(74 + m) run that every other machine uses.
    item.Name = m == 11 ? Text(130) : Text(74 + m);
    item.PictureStem = "MCHPIC" + std::to_string(m + 1);
    item.CommentStem = "MCHCOME" + std::to_string(m + 1);
    // UpdateCtrlModeList reads these bits. A mask of 3 offers control modes 0 and 1. A mask of 4,
    // used for machines 8 and 9, offers only mode 2.
    item.ModeMask = (m == 8 || m == 9) ? 4 : 3;
    item.HasData = 0;
    item.Modified = 0;
    item.CalcValid = 0;
    item.FileName.clear();
    item.HiddenRatioRow = -1;
    item.HiddenRow0117 = -1;
    item.HiddenRow0217 = -1;
    item.ComboIndex = -1;
    item.GearText.clear();
  }
  // Both caption sets hold four entries, which matches the bound of 4 in CupGenCaption and
  // CtrlModeCaption. Control-mode slot 3 is empty.
  mCupGenCaptions = {Text(85), Text(86), Text(87), Text(131)};
  mCtrlModeCaptions = {Text(88), Text(89), Text(90), ""};
  // These arrays are sparse: only the listed indexes get text. Other indexes, and any index past
  // the end through At, give "".
  mSeriesStatus.assign(10, "");
  mSeriesStatus[0] = Text(62);
  mSeriesStatus[2] = Text(61);
  mResultStatus.assign(26, "");
  mResultStatus[0] = Text(63);
  mResultStatus[2] = Text(64);
  mResultStatus[4] = Text(65);
  mResultStatus[8] = Text(66);
  mResultStatus[12] = Text(67);
  mResultStatus[16] = Text(68);
  mResultStatus[24] = Text(156);
}

const MachListItem& CUserMaster::MachItem(int16_t m) const {
  // For an out-of-range m, callers get a reference to this default item instead of an error.
  static const MachListItem kNone{};
  if (m < 0 || static_cast<std::size_t>(m) >= mMachItems.size()) return kNone;
  return mMachItems[static_cast<std::size_t>(m)];
}

std::string CUserMaster::CupGenCaption(int16_t i) const {
  return i >= 0 && i < 4 ? mCupGenCaptions[static_cast<std::size_t>(i)] : std::string();
}

std::string CUserMaster::CtrlModeCaption(int16_t i) const {
  return i >= 0 && i < 4 ? mCtrlModeCaptions[static_cast<std::size_t>(i)] : std::string();
}

std::string CUserMaster::SeriesStatus(int16_t i) const {
  return At(mSeriesStatus, i);
}

std::string CUserMaster::ResultStatus(int16_t i) const {
  return At(mResultStatus, i);
}
