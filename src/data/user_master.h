#pragma once
// The user data class: the machine records' bookkeeping, the mechanism table
// and the machine items, the parameter-list model and the status texts. Each
// group of members lives in its own source file.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/kdf_file.h"
#include "data/mech_record.h"
#include "data/mech_set.h"
#include "platform/controls.h"
#include "platform/message_box.h"

// The records manager's entry for one machine.
struct MachListItem {
  std::string Name;
  std::string PictureStem;
  std::string CommentStem;
  int16_t ModeMask = 0;
  int16_t HasData = 0;  // truth values: -1 True, 0 False
  std::string FileName;
  int16_t Modified = 0;
  int16_t HiddenRatioRow = 0;
  int16_t HiddenRow0117 = 0;
  int16_t HiddenRow0217 = 0;
  int16_t CalcValid = 0;
  int16_t ComboIndex = 0;
  std::string GearText;
};

// One row of the parameter-list model.
struct MechListItem {
  int16_t Slot = -1;
  std::string Caption;
  std::string ValueText;
  int16_t UnitChoice = -1;
  int16_t ItemType = 0;
  std::string UnitCode;
  std::string ShownValue;
  std::string ShownUnit;
};

class CUserMaster {
 public:
  CUserMaster() = default;

  // Mechanism table and machine items (user_master_mech.cpp).
  bool loadMechFile(const std::string& DataPath);
  void InitStatusCaptions();
  int16_t MechCount() const { return mMechCount; }
  int16_t AllMechCount() const { return mAllMechCount; }
  int16_t count() const { return mCount; }
  // Empties the rows read from the table and its counts; part of Clear.
  void ClearMechTable();
  const std::vector<MechSetRow>& MechRows() const { return mMechRows; }
  const MachListItem& MachItem(int16_t m) const;
  std::string CupGenCaption(int16_t i) const;
  std::string CtrlModeCaption(int16_t i) const;
  std::string SeriesStatus(int16_t i) const;
  std::string ResultStatus(int16_t i) const;
  int16_t ListIndex() const { return mCurMach; }
  int16_t CurrentTransmission() const { return mCurCupGen; }
  int16_t CurrentCtrlMode() const { return mCurCtrlMode; }

  // Parameter-list model: the parameter number shown in list row ListIndex,
  // -1 when the row is not shown (user_master_list.cpp).
  int16_t MechListIndexToItemNo(int16_t ListIndex) const;
  int16_t MechListCount() const { return mMechListCount; }
  // Sets the rows shown: element r is the parameter number of list row r.
  void SetMechListMap(const std::vector<int16_t>& shownParams);
  // Column 0 caption, 1 shown value, 2 shown unit of list row `row`.
  std::string MechListStatus(int16_t column, int16_t row) const;
  // The model's entry of parameter k (an empty entry outside the model).
  const MechListItem& MechListEntry(int16_t k) const;
  int16_t SetMechListView(controls::ListViewPort& ListView);
  // Truth values -1 True, 0 False, as are the results below.
  int16_t SetMechEditArea(controls::ListViewPort& ListView, controls::TextPort& EditCap,
                          controls::TextPort& EditBox, controls::ComboPort& UnitList);
  // 0, or error number 2001.
  int16_t SetUnitsEditCode(controls::ListViewPort& ListView, controls::TextPort& EditBox,
                           controls::ComboPort& UnitList);
  int16_t SetListItemsValue(controls::ListViewPort& ListView, int16_t ItemViewIndex, double Value);
  int16_t SetListItemsValueStr(controls::ListViewPort& ListView, int16_t ItemViewIndex,
                               const std::string& Value);
  // -1 when the stored value of the row is bad, 0 otherwise.
  int16_t CheckListItemValue(int16_t ItemViewIndex) const;
  int16_t GetUnitCnvListViewNo(const std::string& UnitCnv, int16_t CheckIndex,
                               int32_t ChkBit) const;
  int16_t GetInertiaUnitCnv(int16_t InertiaNo, int16_t CheckIndex) const;

  // Setup choices (user_master_setup.cpp).
  void SetHideGearIndex(int16_t MechSelIndex);
  int16_t UpdateMachineList(int16_t SelIndex, controls::ComboPort& MachList);
  int16_t UpdateCupGenList(int16_t SelMachIndex, controls::ComboPort& CupGenList);
  int16_t UpdateCtrlModeList(int16_t SelMachIndex, controls::ComboPort& CtrlModeList);
  void UpdateMotorOutPower(int16_t SelMachIndex, controls::ToggleControlPort& AutoCalc,
                           controls::ToggleControlPort& ManCalc, controls::ComboPort& PwrList,
                           controls::ToggleControlPort& DDchk);
  bool UpdateMechViewStatus(controls::ComboPort& MachList, controls::ComboPort& CupGenList,
                            controls::ComboPort& CtrlModeList, bool OutPwrAutoMode,
                            std::string& OutPwr, double& OutPwrVal, std::string& ImgFile,
                            std::string& Comment, int16_t DDchk);
  bool MachOutPowerAuto() const;
  std::string MachSetStatus(int16_t i) const;

  // Series and result texts (user_master_status.cpp).
  bool UpdateSeriesStatus(bool Success, double MotOutPower);
  bool ComapreGearRate(double MotOutPower);
  bool UpdateResultStatus(int16_t SuccessMode);
  // The motor preparation with which the gear-ratio check loads the motor row
  // of a new output into gCurMotor: false when the series choice has a gap
  // (the preparation has reported it). The sizing calculation installs its
  // own at start-up (ResetSession); without one the check is a fault.
  static void InstallPrepareChosenMotor(std::function<bool()> prepare);

  // Machine records: defaults, the two-phase open, saving and the captions
  // (user_master_records.cpp). Truth values are -1 True and 0 False.
  int16_t Loaded() const;
  int16_t ItemModify(int16_t m) const;
  // Sets the modified mark of machine m; nothing when m is out of range.
  void ItemModify(int16_t m, int16_t value);
  int16_t Modify() const;
  void Modify(int16_t value);
  int16_t ListCalcFlags(int16_t m) const;
  void ListCalcFlags(int16_t m, int16_t value);
  int16_t ListViewIndex(int16_t m) const;
  std::string UserModeStatus() const;
  std::string PriTitle() const;
  bool NewUserData(platform::WindowRef ownerForm, const std::string& DataPath, int16_t& newMechSel);
  // 0 refused (the message was shown), 1 the target machine is modified, 2 it
  // is not.
  int16_t LoadCheckUserData(platform::WindowRef ownerForm, const std::string& FileName);
  // The machine that a successful load check will fill; -1 when none waits.
  int16_t PendingMachine() const;
  bool LoadUserData(int16_t& newMechSel, bool& oldQtn);
  // What the record taken over by the last LoadUserData lost on its way in
  // (an output the table does not hold), for the window to say.
  const FileCtrls::KdfReadNotes& LoadNotes() const { return mLoadNotes; }
  bool SaveUserData(platform::WindowRef ownerForm, const std::string& FileName,
                    int16_t& saveMechSel);
  std::string GetCurrentKDFFileName() const;
  bool SaveDefaultUserData(platform::WindowRef ownerForm, const std::string& DataPath,
                           int16_t& nMechSel);
  std::string FileName(int16_t mSel) const;
  void FileName(int16_t mSel, const std::string& value);
  // The per-kind bookkeeping (file names, loaded and modified flags), copied
  // aside before an open and put back when it fails; putting it back also
  // drops a file that waits to be taken over.
  const std::vector<MachListItem>& MachItems() const { return mMachItems; }
  void RestoreMachItems(const std::vector<MachListItem>& items);
  void Clear();
  void ClearUserData();

 protected:
  MachListItem* Item(int16_t m);
  const MachListItem* Item(int16_t m) const;
  MechRecord mPendingRecord;
  std::string mPendingFile;
  bool mPendingOld = false;
  FileCtrls::KdfReadNotes mPendingNotes;
  FileCtrls::KdfReadNotes mLoadNotes;

  // Empties the parameter-list model's rows.
  void ResetMechListModel();
  // The parameter number of the list view's selected row; -1 when none maps.
  int16_t SelectedParam(const controls::ListViewPort& ListView) const;
  // Fills ShownValue and ShownUnit of parameter k from the current record.
  void ShowListValue(int16_t k);

  int16_t mCount = 0;
  int16_t mAllMechCount = 0;
  int16_t mMechCount = 0;
  std::vector<MechSetRow> mMechRows;
  std::vector<MachListItem> mMachItems;
  std::array<std::string, 4> mCupGenCaptions{};
  std::array<std::string, 4> mCtrlModeCaptions{};
  std::vector<std::string> mSeriesStatus;
  std::vector<std::string> mResultStatus;
  int16_t mCurMach = -1;
  int16_t mCurCupGen = -1;
  int16_t mCurCtrlMode = -1;
  std::string mOutPowerText;
  double mOutPowerValue = 0;

  std::vector<MechListItem> mMechList;
  std::vector<int16_t> mRowMap{0};
  int16_t mMechListCount = 0;
};
