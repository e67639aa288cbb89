#pragma once
// The user data class: the machine records' bookkeeping, the mechanism table
// and the machine items, the parameter-list model and the status texts. Each
// group of members lives in its own source file.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/mech_set.h"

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

 protected:
  // Empties the parameter-list model's rows.
  void ResetMechListModel();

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
