// The parameter-list model: the rows of the current machine's parameters,
// their shown values and units, entry with unit choice and range tests, and
// the lookups that route rows to the engineering tools.
#include "data/mech_record.h"
#include "data/mech_set.h"
#include "data/user_master.h"
#include "runtime/colour.h"
#include "runtime/index.h"
#include "runtime/number_text.h"
#include "runtime/text.h"
#include "services/globals.h"
#include "services/project.h"
#include "services/units_master.h"

// The row map keeps one trailing 0 past the shown rows, so the count test decides. With three
// shown rows, row 3 gives -1 even though mRowMap[3] exists.
int16_t CUserMaster::MechListIndexToItemNo(int16_t ListIndex) const {
  if (ListIndex < 0 || ListIndex >= mMechListCount ||
      static_cast<std::size_t>(ListIndex) >= mRowMap.size())
    return -1;
  return mRowMap[static_cast<std::size_t>(ListIndex)];
}

// Keeps mMechList's size and its ShownValue and ShownUnit texts; only the map, the count and the
// row fields from the table are emptied.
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

// The trailing 0 keeps the map one entry longer than the count, as SetMechListView leaves it.
// Parameter numbers are not checked here; MechListStatus and SelectedParam test them against
// mMechCount.
void CUserMaster::SetMechListMap(const std::vector<int16_t>& shownParams) {
  mRowMap = shownParams;
  mMechListCount = static_cast<int16_t>(shownParams.size());
  mRowMap.push_back(0);
}

namespace {

using rt::U;

// m indexes gMechData; mCurMach is -1 while no machine is chosen.
bool HasCurrentMachine(int16_t m) {
  return m >= 0 && m < QTNMAIN::kMechDataUpper;
}

// A quantity code text read as a signed 16-bit number; false when the text is
// not a number ("&H" hexadecimal texts are numbers).
bool CodeNumber(const std::string& code, int32_t& value) {
  double v = 0;
  const std::string t = rt::Trim(code);
  // ParseFileNumber only decides whether the text is a number; the value handed back comes from
  // ReadQuantityCode.
  if (t.empty() || !rt::ParseFileNumber(t, v)) return false;
  value = QTNMAIN::ReadQuantityCode(t).raw;
  return true;
}

// A 0 in a row the mechanism cannot work with (a screw lead of 0 moves
// nothing) is refused with the entry's text for a value not above 0, as the
// range test refuses an efficiency of 0.
bool RefusesZero(const MechListItem& item, double value) {
  // Only rows of type kNonZeroItem refuse 0. The refusal holds even when no project is installed
  // to show message 2003.
  if (item.ItemType != kNonZeroItem || value != 0) return false;
  if (app::ProjectPort* project = app::Project()) project->ErrorMessage(nullptr, 2003, "");
  return true;
}

}  // namespace

const MechListItem& CUserMaster::MechListEntry(int16_t k) const {
  // A static empty entry gives callers a reference to read for any k outside the model.
  static const MechListItem kNone{};
  if (k < 0 || U(k) >= mMechList.size()) return kNone;
  return mMechList[U(k)];
}

std::string CUserMaster::MechListStatus(int16_t column, int16_t row) const {
  const int16_t k = MechListIndexToItemNo(row);
  // A parameter number at or beyond mMechCount gives empty text, as does any column other than 0
  // to 2.
  if (k < 0 || k >= mMechCount || U(k) >= mMechList.size()) return {};
  const MechListItem& item = mMechList[U(k)];
  switch (column) {
    case 0:
      return item.Caption;
    case 1:
      return item.ShownValue;
    case 2:
      return item.ShownUnit;
    default:
      return {};
  }
}

int16_t CUserMaster::SelectedParam(const controls::ListViewPort& ListView) const {
  // The list view counts items from 1 and the model counts rows from 0. Selected item 3 maps
  // through row 2, and no selection (0) gives row -1 and so -1.
  const int32_t r = ListView.SelectedIndex() - 1;
  if (r < 0 || r >= mMechListCount) return -1;
  const int16_t k = MechListIndexToItemNo(static_cast<int16_t>(r));
  return k >= 0 && k < mMechCount ? k : int16_t{-1};
}

void CUserMaster::ShowListValue(int16_t k) {
  // No bounds test; every caller passes a k already checked against the model.
  MechListItem& item = mMechList[U(k)];
  std::string value, unit;
  QTNMAIN::FormatInputValue(k, value);
  QTNMAIN::GetInputUnitName(k, unit);
  item.ShownValue = rt::Trim(value);
  item.ShownUnit = rt::Trim(unit);
}

int16_t CUserMaster::SetMechListView(controls::ListViewPort& ListView) {
  ResetMechListModel();
  // ResetMechListModel leaves the shown texts, so they are cleared here; otherwise a row from the
  // previous machine would keep its old value.
  for (auto& item : mMechList) {
    item.ShownValue.clear();
    item.ShownUnit.clear();
  }
  ListView.Clear();
  const int16_t m = mCurMach;
  if (!HasCurrentMachine(m) || mMechCount < 1) return 0;
  MachListItem& mach = *Item(m);
  // Reset before the loop so a row hidden under the previous transmission is not still marked
  // hidden when the new choice shows it.
  mach.HiddenRatioRow = -1;
  mach.HiddenRow0117 = -1;
  mach.HiddenRow0217 = -1;
  mMechListCount = 0;
  // Room for every parameter plus the trailing entry; cut to the shown count at the end.
  mRowMap.assign(U(mMechCount) + 1, 0);
  const MechRecord& r = QTNMAIN::gMechData[U(m)];
  const int16_t t = mCurCupGen;
  for (int16_t k = 0; k < mMechCount; ++k) {
    // mMechRows holds the rows of all machines back to back, mMechCount each. With 10 parameters,
    // machine 2 starts at row 20.
    const int i = m * mMechCount + k;
    if (i >= mAllMechCount || U(i) >= mMechRows.size()) break;
    const MechSetRow& row = mMechRows[U(i)];
    std::string caption = rt::Trim(row.Caption);
    QTNMAIN::ReplaceInertiaSymbol(caption, row.UnitCode, "");
    const auto blank = caption.rfind(' ');
    // The symbol follows the last blank. A caption without one ends the loop, so no later row is
    // shown either.
    if (blank == std::string::npos) break;
    MechListItem& item = mMechList[U(k)];
    item.Slot = row.Slot;
    item.Caption = caption;
    item.ValueText = rt::Trim(r.ParamText[U(k)]);
    item.UnitChoice = r.ParamUnit[U(k)];
    item.ItemType = row.ItemType;
    item.UnitCode = rt::Trim(row.UnitCode);
    item.ShownValue.clear();
    item.ShownUnit.clear();

    bool hidden = false;
    // 0 and 3 show every row; 1 hides the &H1000 and &H0117 rows; 2 hides the &H0217 row; any
    // other value hides all rows. Hidden rows keep their model entry but get no map entry and no
    // shown value.
    switch (t) {
      case 0:
      case 3:
        break;
      case 1:
        if (item.UnitCode == "&H1000") {
          hidden = true;
          mach.HiddenRatioRow = k;
        } else if (item.UnitCode == "&H0117") {
          hidden = true;
          mach.HiddenRow0117 = k;
        }
        break;
      case 2:
        if (item.UnitCode == "&H0217") {
          hidden = true;
          mach.HiddenRow0217 = k;
        }
        break;
      default:
        hidden = true;
        break;
    }
    if (hidden) continue;
    ShowListValue(k);
    // The symbol runs from the last blank to the first colon: caption "Load mass M:" gives the
    // name "Load mass" and the symbol "M".
    std::string symbol = caption.substr(blank + 1);
    const auto colon = symbol.find(':');
    if (colon != std::string::npos) symbol.erase(colon);
    ListView.AddItem(rt::Trim(caption.substr(0, blank)),
                     {rt::Trim(symbol), item.ShownValue, item.ShownUnit});
    mRowMap[U(mMechListCount)] = k;
    ++mMechListCount;
  }
  mRowMap.resize(U(mMechListCount) + 1);
  if (ListView.ItemCount() == 0) {
    ListView.SetEnabled(false);
    return 0;
  }
  // Selecting item 1 lets SetMechEditArea fill the edit area for the first shown row.
  ListView.SetSelectedIndex(1);
  ListView.SetEnabled(true);
  return static_cast<int16_t>(ListView.ItemCount());
}

int16_t CUserMaster::SetMechEditArea(controls::ListViewPort& ListView, controls::TextPort& EditCap,
                                     controls::TextPort& EditBox, controls::ComboPort& UnitList) {
  const int16_t k = SelectedParam(ListView);
  if (k < 0 || !HasCurrentMachine(mCurMach)) return 0;
  EditCap.SetText(rt::Trim(mMechList[U(k)].Caption));
  // Takes the value as the list shows it (sub-item 2), already in the chosen unit.
  EditBox.SetText(rt::Trim(ListView.SubItem(ListView.SelectedIndex(), 2)));
  UnitList.SetEnabled(false);
  UnitList.Clear();
  const MechRecord& r = QTNMAIN::gMechData[U(mCurMach)];
  const QuantityCode c = QTNMAIN::ReadQuantityCode(QTNMAIN::MechSetOf(mCurMach, k).UnitCode);
  // Unit systems outside 0 to 2 fall back to system 0 for the name tables.
  const int s = r.UnitSystem >= 0 && r.UnitSystem <= 2 ? r.UnitSystem : 0;
  for (int choice = 0; choice < 2; ++choice) {
    std::string name;
    if (c.baseKind == 1) {
      if (c.sub >= 0 && c.sub < 6) name = QTNMAIN::gSubUnitNames[s][c.sub][choice];
    } else {
      name = QTNMAIN::gUnitNames[s][c.baseKind][choice];
    }
    // At most two unit choices; the first empty name stops the list, so a quantity with one unit
    // offers only that one.
    if (name.empty()) break;
    UnitList.AddItem(name, choice);
  }
  const bool any = UnitList.ListCount() > 0;
  UnitList.SetVisible(any);
  if (any) UnitList.SetListIndex(r.ParamUnit[U(k)]);
  // Enabled follows the visibility the port reports, so an empty unit list stays disabled.
  UnitList.SetEnabled(UnitList.Visible());
  return -1;
}

int16_t CUserMaster::SetUnitsEditCode(controls::ListViewPort& ListView, controls::TextPort& EditBox,
                                      controls::ComboPort& UnitList) {
  if (!HasCurrentMachine(mCurMach) || mMechCount <= 0) return 2001;
  const int16_t k = SelectedParam(ListView);
  if (k < 0) return 2001;
  MechRecord& r = QTNMAIN::gMechData[U(mCurMach)];
  const int32_t n = UnitList.ListIndex();
  // No line chosen, or the same unit again, changes nothing and leaves the modified mark alone.
  if (n < 0 || n == r.ParamUnit[U(k)]) return 0;
  r.ParamUnit[U(k)] = static_cast<int16_t>(n);
  MechListItem& item = mMechList[U(k)];
  const MechSetRow& row = QTNMAIN::MechSetOf(mCurMach, k);
  // Only the unit choice changes; the stored value is shown again in the new unit in the list and
  // the edit box.
  item.ValueText = rt::Trim(r.ParamText[U(k)]);
  item.UnitChoice = r.ParamUnit[U(k)];
  item.ItemType = row.ItemType;
  item.UnitCode = rt::Trim(row.UnitCode);
  ShowListValue(k);
  const int32_t selected = ListView.SelectedIndex();
  ListView.SetSubItem(selected, 2, item.ShownValue);
  ListView.SetSubItem(selected, 3, item.ShownUnit);
  EditBox.SetText(item.ShownValue);
  Modify(-1);
  return 0;
}

int16_t CUserMaster::SetListItemsValue(controls::ListViewPort& ListView, int16_t ItemViewIndex,
                                       double Value) {
  // Goes through the text path so both entries share the same parsing, range and zero checks.
  return SetListItemsValueStr(ListView, ItemViewIndex, rt::NumberText(Value));
}

int16_t CUserMaster::SetListItemsValueStr(controls::ListViewPort& ListView, int16_t ItemViewIndex,
                                          const std::string& Value) {
  if (!app::Project()) return 0;
  CUnitsMaster& units = app::Project()->Units();
  double number = 0;
  if (units.StrtoDblChk(Value, number) != 0) return 0;
  if (!HasCurrentMachine(mCurMach) || mMechCount <= 0) return 0;
  const int32_t r = ListView.SelectedIndex() - 1;
  // ItemViewIndex counts from 0, so it must be the selected item minus 1; a value for any other
  // row is dropped.
  if (r < 0 || r >= mMechListCount || r != ItemViewIndex) return 0;
  const int16_t k = SelectedParam(ListView);
  if (k < 0) return 0;
  MechListItem& item = mMechList[U(k)];
  std::string stored;
  // Ratio rows (&H1000) store the typed text; all others store the value converted by
  // ChangeInputDefaultValue for parameter k.
  if (item.UnitCode == "&H1000")
    stored = rt::Trim(Value);
  else
    stored = rt::NumberText(units.ChangeInputDefaultValue(number, k));
  // The range and zero tests run on the typed number before anything is written; a refusal returns
  // 0 with the record untouched.
  if (!units.CheckInputValueSize(number, item.UnitCode, false, ItemViewIndex)) return 0;
  if (RefusesZero(item, number)) return 0;
  QTNMAIN::gMechData[U(mCurMach)].ParamText[U(k)] = stored;
  item.ValueText = stored;
  ShowListValue(k);
  ListView.SetSubItem(ListView.SelectedIndex(), 2, item.ShownValue);
  ListView.SetSubItem(ListView.SelectedIndex(), 3, item.ShownUnit);
  Modify(-1);
  return -1;
}

// Returns 0 (no fault) when there is no project, no machine or no parameter behind the row; only a
// real value is judged.
int16_t CUserMaster::CheckListItemValue(int16_t ItemViewIndex) const {
  if (!HasCurrentMachine(mCurMach) || mMechCount <= 0 || !app::Project()) return 0;
  const int16_t k = MechListIndexToItemNo(ItemViewIndex);
  if (k < 0 || k >= mMechCount) return 0;
  const MechRecord& r = QTNMAIN::gMechData[U(mCurMach)];
  // An empty value is no value: the calculation would stop on it later
  // without naming the row, so the check asks for one now.
  const std::string stored = rt::Trim(r.ParamText[U(k)]);
  CUnitsMaster& units = app::Project()->Units();
  double number = 0;
  if (const int16_t n = units.StrtoDblChk(stored, number); n != 0) {
    // Unparsable text, the empty text included, shows language text n in light red in the status
    // bar.
    app::SetStatusBar(app::Project()->Langs(n), rt::kLightRed);
    return -1;
  }
  const MechListItem& item = mMechList[U(k)];
  if (item.UnitCode != "&H1000") {
    // The stored metric value as the SI system shows it in the row's unit.
    std::string text, unit;
    // Converts the stored value back into the row's unit so the range test sees the number the
    // user typed; unparsable output counts as 0.
    QTNMAIN::FormatResultValue(number, item.UnitCode, text, unit, "SI", r.ParamUnit[U(k)]);
    if (!rt::ParseLocaleNumber(rt::Trim(text), number)) number = 0;
  }
  if (!units.CheckInputValueSize(number, item.UnitCode, false, ItemViewIndex)) return -1;
  return RefusesZero(item, number) ? -1 : 0;
}

int16_t CUserMaster::GetUnitCnvListViewNo(const std::string& UnitCnv, int16_t CheckIndex,
                                          int32_t ChkBit) const {
  int32_t t = 0;
  // Returns a list row, not a parameter number; -1 when nothing is loaded, no row is shown or
  // UnitCnv is no number.
  if (Loaded() == 0 || mMechListCount <= 0 || !CodeNumber(UnitCnv, t)) return -1;
  const auto matches = [&](int16_t row) {
    const int16_t k = MechListIndexToItemNo(row);
    if (k < 0 || U(k) >= mMechList.size()) return false;
    int32_t c = 0;
    // Only the bits in ChkBit are compared: with mask 0x00FF, codes 0x0117 and 0x0217 both give
    // 0x17 and match.
    return CodeNumber(mMechList[U(k)].UnitCode, c) && (c & ChkBit) == (t & ChkBit);
  };
  // CheckIndex -1 searches all shown rows and returns the first match; any other index tests only
  // that row.
  if (CheckIndex == -1) {
    for (int16_t row = 0; row < mMechListCount; ++row)
      if (matches(row)) return row;
    return -1;
  }
  if (CheckIndex >= 0 && CheckIndex < mMechListCount && matches(CheckIndex)) return CheckIndex;
  return -1;
}

int16_t CUserMaster::GetInertiaUnitCnv(int16_t InertiaNo, int16_t CheckIndex) const {
  if (Loaded() == 0 || mMechListCount < 1 || InertiaNo < 0 || CheckIndex < 0 ||
      CheckIndex >= mMechListCount)
    return -1;
  const int16_t k = MechListIndexToItemNo(CheckIndex);
  if (k < 0 || U(k) >= mMechList.size()) return -1;
  const std::string& code = mMechList[U(k)].UnitCode;
  int32_t unused = 0;
  // The number is unused; this only refuses a code text that is not a number.
  if (!CodeNumber(code, unused)) return -1;
  bool allowed = false;
  // Each row code allows certain inertia tool numbers: &H0505 only 9, &H0117 only 4, &H0217 0 or
  // 1, the four other codes 0 to 9, any other code none.
  if (code == "&H0505")
    allowed = InertiaNo == 9;
  else if (code == "&H0117")
    allowed = InertiaNo == 4;
  else if (code == "&H0217")
    allowed = InertiaNo == 0 || InertiaNo == 1;
  else if (code == "&H0717" || code == "&H0417" || code == "&H0317" || code == "&H0017")
    allowed = InertiaNo <= 9;
  return allowed ? CheckIndex : int16_t{-1};
}
