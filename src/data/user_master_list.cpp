// The parameter-list model's row map.
#include "data/user_master.h"

int16_t CUserMaster::MechListIndexToItemNo(int16_t ListIndex) const {
  if (ListIndex < 0 || ListIndex >= mMechListCount ||
      static_cast<std::size_t>(ListIndex) >= mRowMap.size())
    return -1;
  return mRowMap[static_cast<std::size_t>(ListIndex)];
}

void CUserMaster::ResetMechListModel() {
  mMechListCount = 0;
  mRowMap.assign(1, 0);
  for (auto& item : mMechList) {
    item.Slot = -1;
    item.UnitChoice = -1;
    item.ItemType = 0;
    item.Caption.clear();
    item.ValueText.clear();
    item.UnitCode.clear();
  }
}

void CUserMaster::SetMechListMap(const std::vector<int16_t>& shownParams) {
  mRowMap = shownParams;
  mMechListCount = static_cast<int16_t>(shownParams.size());
  mRowMap.push_back(0);
}
