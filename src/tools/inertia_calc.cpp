/*
 * Drives the load-inertia calculator dialog through an InertiaFormView and two list ports. Load
 * resets the state, and the first Activate builds the input rows from the CALWSET table and the
 * saved texts in InaDataValue, then builds the density list from DENCTBL. Set checks and converts
 * each entry into the selected row's value column. Calculate reads those shown texts back as SI,
 * runs the kind's formula and scales the result into the display system. Unloading and
 * resultInaData hand the rows back as saved texts per slot, keeping untouched rows as loaded; both
 * lists are 1-based, so row r sits at item r + 1.
 */
#include "tools/inertia_calc.h"

#include <algorithm>

#include "runtime/index.h"
#include "runtime/number_text.h"
#include "runtime/text.h"
#include "services/file_ctrls.h"
#include "services/globals.h"
#include "services/lang_texts.h"
#include "services/project.h"
#include "services/units_master.h"
#include "tools/inertia_calc_list.h"
#include "tools/tool_services.h"

namespace QTNMAIN {
// Stays -1 until LoadRows stores the group of the kind it loads; ResetInertiaGroup returns it to
// -1.
int16_t gInertiaGroup = -1;

void ResetInertiaGroup() {
  gInertiaGroup = -1;
}
}  // namespace QTNMAIN

namespace tools {
namespace {

CUnitsMaster* Units() {
  // Null when no project is open; callers then skip the unit conversions or fall back to plain
  // parsing.
  return app::Project() ? &app::Project()->Units() : nullptr;
}

double ToNumber(const std::string& text) {
  // With a project the units service parses the text; without one a locale parse is tried, and a
  // text it rejects counts as 0.
  if (CUnitsMaster* u = Units()) return u->StrtoDbl(text);
  double v = 0;
  return rt::ParseLocaleNumber(text, v) ? v : 0;
}

void ClearStatusBar() {
  app::SetStatusBar("", rt::kSysButtonFace);
}

bool ValidKind(int16_t kind) {
  // The same bound limits the item table's blocks and the formula table.
  return kind >= 0 && kind < kInertiaKinds;
}

using rt::U;

}  // namespace

int16_t InertiaGroup(int16_t kind) {
  // Kinds 0 and 1 share group 0 and kinds 2 and 3 share group 1; any higher kind k lands at k - 2,
  // so kind 5 is group 3. Negative kinds also give 0.
  if (kind <= 1) return 0;
  if (kind <= 3) return 1;
  return static_cast<int16_t>(kind - 2);
}

int16_t InertiaSlot(int16_t kind, int16_t row) {
  // Kind 1 row 2 reads slot 4, and kind 3 rows 2 and 3 read slots 3 and 5; every other row reads
  // the slot of its own number.
  if (kind == 1 && row == 2) return 4;
  if (kind == 3 && row == 2) return 3;
  if (kind == 3 && row == 3) return 5;
  return row;
}

// Set lets only this row take 0; kinds above 3 have no such row, so all their rows must be
// positive.
int16_t InertiaZeroRow(int16_t kind) {
  switch (kind) {
    case 0:
    case 1:
      return 1;
    case 2:
      return 3;
    case 3:
      return 2;
    default:
      return -1;
  }
}

bool IsDensityCode(const std::string& code) {
  const QuantityCode c = QTNMAIN::ReadQuantityCode(code);
  // A raw code of 0x0600 gives (0x0600 >> 8) & 0xF = 6, a density.
  return ((static_cast<uint16_t>(c.raw) >> 8) & 0xF) == 6;
}

std::string InertiaLayoutName(int16_t kind, int16_t unitFlag) {
  // Kind 3 gives "INACAL4M.PDT" in system 1, "INACAL4i.PDT" in system 2 and "INACAL4.PDT" for any
  // other flag.
  std::string name = "INACAL" + std::to_string(kind + 1);
  if (unitFlag == 1) name += "M";
  if (unitFlag == 2) name += "i";
  return name + ".PDT";
}

InertiaCalc::InertiaCalc(InertiaFormView& view, controls::ListViewPort& inputList,
                         controls::ListViewPort& densityList)
    : view_(view), lstINADAT(inputList), lstHIJUU(densityList) {}

void InertiaCalc::Load() {
  // The inputs InasyaKind and UnitFlag are reset too, so the launcher must set them after Load and
  // before the first Activate.
  InaCnvMode.clear();
  ResultLabel.clear();
  InaDataValue.clear();
  IdatKeyEntry = false;
  InaDataItems.assign(1, std::string());
  mSlotChanged.clear();
  mLoadedShown.clear();
  InasyaKind = -1;
  UnitFlag = 0;
  resultValue = 0;
  ResultStatus = false;

  view_.SetLabel(0, Text(1041));
  view_.SetLabel(1, "");
  view_.SetLabel(2, "");
  view_.SetUnitLabel("");
  view_.HideDensityArea();
  view_.SetEntry("");
  view_.SetButtonEnabled(InertiaFormView::kInputButton, false);
  view_.SetButtonEnabled(InertiaFormView::kListButton, false);
  // The next Activate builds the rows once from the inputs set after Load.
  FirstActivate = true;
}

std::vector<std::string> InertiaCalc::DensityHeaders() const {
  return {rt::Trim(Text(1062)), rt::Trim(FileCtrls::CutAt(Text(1063), "[")), ""};
}

bool InertiaCalc::Activate() {
  // Only the first activation loads; later ones leave the rows and the entry as the user left
  // them.
  if (!FirstActivate) return false;
  FirstActivate = false;
  LoadRows();
  RowSelected();
  return true;
}

void InertiaCalc::LoadRows() {
  const int16_t kind = InasyaKind;
  const int16_t group = InertiaGroup(kind);
  // Kept globally as the group loaded last.
  QTNMAIN::gInertiaGroup = group;
  view_.SetCaption(Text(107 + group));
  // Kind 9 has its own result label; Calculate reuses ResultLabel to rebuild the result line.
  ResultLabel = Text(kind == 9 ? 1048 : 1047);
  view_.SetLabel(2, ResultLabel);

  LoadDensityList();
  // While mDensityEnabled is still at its initial true, this call differs from it, so the list is
  // shown greyed unless the kind has a note or no density area.
  DensityRule(false);
  view_.SetPicture(DataPath() + "GD2PIC" + std::to_string(kind) + ".BMP");

  // The saved texts, one per slot, and one empty text more. They are split
  // before the item table is read, so that a missing table hands them back
  // unchanged instead of emptying them.
  InaDataItems.clear();
  std::string rest = rt::Trim(InaDataValue);
  for (;;) {
    const auto cr = rest.find('\r');
    if (cr == std::string::npos) {
      // The text after the last CR is the final saved item; "10\r20" gives "10" and "20", then the
      // extra empty text.
      InaDataItems.push_back(rest);
      break;
    }
    InaDataItems.push_back(rt::Trim(rest.substr(0, cr)));
    rest = rt::Trim(rest.substr(cr + 1));
  }
  InaDataItems.emplace_back();
  // One changed flag per saved text, all false until Unloading finds a row the user changed.
  mSlotChanged.assign(InaDataItems.size(), false);
  mLoadedShown.clear();

  lstINADAT.Clear();
  std::vector<CalcItemDef> table;
  const int16_t n = FileCtrls::ReadCalwSetTable(DataPath() + "CALWSET.TBL", table);
  // Without a table or a valid kind there are no rows, and InaItems and InaValues keep one empty
  // element. Their sizes therefore always stay one above the count.
  if (n <= 0 || !ValidKind(kind)) {
    InaItemCount = 0;
    InaItems.assign(1, CalcItemDef{});
    InaValues.assign(1, 0.0);
    return;
  }
  // The table holds ten equal blocks, one per kind: with 60 entries a block is 6 rows, and kind 2
  // takes entries 12 to 17.
  const int16_t block = static_cast<int16_t>(n / 10);
  InaItems.assign(U(block) + 1, CalcItemDef{});
  for (int i = 0; i < block; ++i) InaItems[U(i)] = table[U(kind * block + i)];
  InaItemCount = block;
  InaValues.assign(U(block) + 1, 0.0);
  // UnitFlag 0 converts with "SI"; any other flag passes an empty mode to the units service.
  InaCnvMode = UnitFlag == 0 ? "SI" : "";

  for (int16_t j = 0; j < block; ++j) {
    const std::string label = rt::Trim(InaItems[U(j)].Label);
    const auto blank = label.rfind(' ');
    // A label without a blank ends the kind's rows: the count stops at j, and both vectors are cut
    // back to j + 1 elements.
    if (blank == std::string::npos) {
      InaItemCount = j;
      InaItems.resize(U(j) + 1);
      InaValues.resize(U(j) + 1);
      break;
    }
    const int16_t slot = InertiaSlot(kind, j);
    // Rows past the last split text get an empty saved text; the bound size() - 1 keeps the
    // trailing empty element out.
    const std::string saved =
        j < static_cast<int>(InaDataItems.size()) - 1 && U(slot) < InaDataItems.size()
            ? InaDataItems[U(slot)]
            : std::string();
    std::string unit, display;
    // Without a project the display text stays empty, and the row's value reads as 0.
    if (CUnitsMaster* units = Units())
      display = units->ConvertValueUnits(saved, InaItems[U(j)].UnitCode, InaCnvMode, unit, -1);
    InaValues[U(j)] = ToNumber(display);
    // Unloading compares each row's shown text against this record to tell which rows the user
    // left alone.
    mLoadedShown.push_back(rt::Trim(display));
    // A label "Length L:x" shows "Length" in the first column and "L" as the symbol, which is the
    // text after the last blank cut at the first colon.
    std::string symbol = label.substr(blank + 1);
    if (const auto colon = symbol.find(':'); colon != std::string::npos)
      symbol = symbol.substr(0, colon);
    lstINADAT.AddItem(rt::Trim(label.substr(0, blank)), {rt::Trim(symbol), display, unit});
  }
  view_.SetButtonEnabled(InertiaFormView::kSetButton, InaItemCount > 0);
  // The list starts on its first row, ready for the first entry.
  if (lstINADAT.ItemCount() > 0) lstINADAT.SetSelectedIndex(1);
}

void InertiaCalc::LoadDensityList() {
  lstHIJUU.Clear();
  std::vector<DensityEntry> rows;
  const int16_t n = FileCtrls::ReadDensityTable(DataPath() + "DENCTBL.DAT", rows);
  // A failed read's negative count becomes 0, so no row is added.
  mDensityCount = std::max<int16_t>(n, 0);
  const bool inch = UnitFlag == 2;
  // The density's own unit name, as the calculator's density row spells it.
  std::string unit = QTNMAIN::gUnitNames[inch ? 2 : 0][11][0];
  // These fixed unit texts are used when the names table has no entry.
  if (unit.empty()) unit = inch ? "lb/in³" : "kg/cm³";
  for (int i = 0; i < mDensityCount; ++i) {
    const DensityEntry& row = rows[U(i)];
    // The inch column is used when UnitFlag is 2, and the metric column otherwise.
    lstHIJUU.AddItem(rt::Trim(row.DialogName),
                     {rt::Trim(inch ? row.DensityInch : row.DensityMetric), unit});
  }
}

void InertiaCalc::DensityRule(bool usable) {
  const int16_t kind = InasyaKind;
  // Kind 5 shows a fixed note in place of the list, and kinds 1, 3 and 9 have no density area; for
  // these kinds the usable flag is ignored.
  if (kind == 5) {
    view_.ShowDensityNote(FileCtrls::ToLocalDecimal(Text(1049)));
    return;
  }
  if (kind == 1 || kind == 3 || kind == 9) {
    view_.HideDensityArea();
    return;
  }
  // Acts only on a change, so moving between rows of the same sort keeps the list and its
  // selection as they are.
  if (usable == mDensityEnabled) return;
  if (lstHIJUU.ItemCount() > 0) {
    view_.ShowDensityList(Text(1061));
    // Showing the list again also reselects its first material.
    lstHIJUU.SetSelectedIndex(1);
  }
  mDensityEnabled = usable;
  view_.SetDensityListUsable(usable);
}

void InertiaCalc::RowSelected() {
  if (lstINADAT.ItemCount() <= 0) return;
  const int32_t item = lstINADAT.SelectedIndex();
  const int32_t row = item - 1;
  // No selection, or an item past the rows, leaves the labels and the entry as they are.
  if (item <= 0 || row >= InaItemCount) return;
  view_.SetLabel(1, rt::Trim(InaItems[U(row)].Label));
  view_.SetEntry(rt::Trim(lstINADAT.SubItem(item, 2)));
  view_.SetUnitLabel(rt::Trim(lstINADAT.SubItem(item, 3)));
  // Only a row whose unit code marks a density makes the density list usable.
  DensityRule(IsDensityCode(InaItems[U(row)].UnitCode));
}

void InertiaCalc::SelectRow(int32_t item) {
  lstINADAT.SetSelectedIndex(item);
  RowSelected();
}

void InertiaCalc::DensityClicked() {
  const int32_t item = lstHIJUU.SelectedIndex();
  // Only a visible, filled list with a selection can fill the entry.
  if (!view_.DensityListVisible() || lstHIJUU.ItemCount() <= 0 || item <= 0) return;
  view_.SetEntry(lstHIJUU.SubItem(item, 1));
}

void InertiaCalc::DensityDoubleClicked() {
  const int32_t item = lstHIJUU.SelectedIndex();
  if (!view_.DensityListVisible() || lstHIJUU.ItemCount() <= 0 || item <= 0) return;
  // A double-click applies the material only when the entry already holds its density, as the
  // first click of the pair leaves it.
  if (view_.Entry() == lstHIJUU.SubItem(item, 1)) Set();
}

void InertiaCalc::Message(int32_t number) {
  app::ErrorMessage(view_.Window(), number, "");
}

void InertiaCalc::ClearResult() {
  view_.SetButtonEnabled(InertiaFormView::kInputButton, false);
  view_.SetButtonEnabled(InertiaFormView::kListButton, false);
  view_.SetLabel(2, ResultLabel);
  InaResult.ResultText.clear();
  ClearStatusBar();
}

void InertiaCalc::Set() {
  // Every Set clears the shown result before the entry is read, refused or
  // not; a refusal's message then shows on the cleared status line.
  ClearResult();
  const int32_t item = lstINADAT.SelectedIndex();
  const int32_t row = item - 1;
  if (item <= 0 || row >= InaItemCount) {
    Message(2001);
    return;
  }
  const std::string entry = rt::Trim(view_.Entry());
  // The trimmed text is written back, so the entry shows exactly what is checked.
  view_.SetEntry(entry);
  const std::string& code = InaItems[U(row)].UnitCode;
  const bool zeroRow = InertiaZeroRow(InasyaKind) == row;
  // On a density row, an empty entry or "/" opens the density list form instead of being refused.
  if (entry.empty() || entry == "/") {
    if (IsDensityCode(code))
      view_.OpenDensityListForm();
    else
      Message(2002);
    return;
  }
  CUnitsMaster* units = Units();
  if (!units) return;
  double value = 0;
  // A nonzero result is the message number of the parse failure and is shown as it is.
  if (const int16_t n = units->StrtoDblChk(entry, value); n != 0) {
    Message(n);
    return;
  }
  // The zero row refuses only negatives; every other row needs a value above 0, and each case has
  // its own message.
  if (zeroRow ? value < 0 : value <= 0) {
    Message(zeroRow ? 2145 : 2003);
    return;
  }
  // The limits are the quantity's own: the calculator's rows are no rows of
  // the main window's parameter list, whose unit choices must not apply.
  if (!units->CheckInputValueSize(value, code, zeroRow, -1)) return;
  std::string unit;
  // The entry is turned into the row's shown text and unit for its code and the conversion mode.
  const std::string shown = units->ConvertValueUnits(entry, code, InaCnvMode, unit, 0);
  // A nonzero entry whose converted text reads 0 was rounded away. The entry then shows that text;
  // the zero row stores 0, and any other row is refused.
  if (units->StrtoDbl(shown) == 0 && value != 0) {
    view_.SetEntry(shown);
    if (!zeroRow) {
      Message(2003);
      return;
    }
    value = 0;
  }
  // RowValueSI later reads the list text for the formula, not this value.
  InaValues[U(row)] = value;
  lstINADAT.SetSubItem(item, 2, shown);
  view_.FocusInputList();
  // Selection moves on and wraps: with 3 rows, item 2 goes to 3 and item 3 goes back to 1.
  SelectRow(row + 1 >= InaItemCount ? 1 : row + 2);
}

double InertiaCalc::RowValueSI(int16_t r) const {
  const std::string shown = rt::Trim(lstINADAT.SubItem(r + 1, 2));
  const std::string& code = InaItems[U(r)].UnitCode;
  CUnitsMaster* units = Units();
  // Without a project, the shown number is converted by ConvertUnitNumber directly.
  if (!units) return QTNMAIN::ConvertUnitNumber(ToNumber(shown), code, InaCnvMode, 0, 1);
  // The shown value becomes its SI text, which is read back: the formulas
  // work with the precision of that text, the precision their texts print.
  std::string unit;
  return units->StrtoDbl(units->ConvertValueUnits(shown, code, InaCnvMode, unit, 1));
}

bool InertiaCalc::RunFormula(InertiaCalcResult& result) {
  if (!ValidKind(InasyaKind)) return false;
  const int need = InertiaInputCount(InasyaKind);
  // InaValues holds one element more than the rows. Fewer rows than the kind needs gives no result
  // and no message.
  if (static_cast<int>(InaValues.size()) - 1 < need) return false;
  std::vector<double> inputs;
  for (int16_t r = 0; r < need; ++r) inputs.push_back(RowValueSI(r));
  // Outcomes other than Done and BadInputs, such as TooFewRows, end without a message.
  switch (ComputeInertia(InasyaKind, inputs, UnitFlag, result)) {
    case InertiaOutcome::Done:
      return true;
    case InertiaOutcome::BadInputs:
      Message(2004);
      return false;
    default:
      return false;
  }
}

void InertiaCalc::Calculate() {
  ClearResult();
  // A failed formula leaves ResultText empty, so CalcList does nothing and the Input and List
  // buttons stay disabled.
  if (!RunFormula(InaResult)) {
    InaResult.ResultText.clear();
    return;
  }
  InaResult.PdtName = InertiaLayoutName(InasyaKind, UnitFlag);
  // The second unit is chosen only when SubStitute is set and SelItemIndex is 1.
  const int16_t second = SubStitute ? SelItemIndex : 0;
  double value = InaResult.Value;
  // A UnitFlag outside 0 to 2 is treated as system 0, both for the scaling and for the unit names.
  int system = UnitFlag >= 0 && UnitFlag <= 2 ? UnitFlag : 0;
  std::string unit;
  if (InasyaKind == 9) {
    // Kind 9's value is divided by 9.80665 in system 1 and multiplied by 0.22481 in system 2;
    // system 0 keeps it.
    if (system == 1) value /= 9.80665;
    if (system == 2) value *= 0.22481;
    unit = QTNMAIN::gUnitNames[system][5][0];
  } else {
    const bool secondUnit = second == 1 && system != 2;
    // Other kinds: system 1 multiplies by 4, and system 2 by 23.730232 / 10000, so 1.0 becomes
    // 0.0023730232. The second unit divides by 10000 once more, but never in system 2.
    if (system == 1) value *= 4;
    if (system == 2) value = value * 23.730232 / 10000;
    if (secondUnit) value /= 10000;
    unit = QTNMAIN::gUnitNames[system][7][secondUnit ? 1 : 0];
  }
  InaResult.Value = value;
  mShownValue = value;
  // An inch inertia keeps the digits the calculation list and the main
  // window keep.
  const bool inchInertia = InasyaKind != 9 && system == 2;
  InaResult.ResultText =
      rt::Format(value, inchInertia ? QTNMAIN::InchInertiaPattern(value) : "###0.000");
  // Right-aligned to ten characters, so results line up after the label.
  QTNMAIN::RightAlign(10, InaResult.ResultText);
  // The label is padded with five blanks for kind 9 and six for the others.
  view_.SetLabel(2, ResultLabel + std::string(InasyaKind == 9 ? 5 : 6, ' ') + InaResult.ResultText +
                        " " + unit);
  // Input is offered only when the launcher asked for a substitute value.
  view_.SetButtonEnabled(InertiaFormView::kInputButton, SubStitute);
  view_.SetButtonEnabled(InertiaFormView::kListButton, true);
}

void InertiaCalc::CalcList() {
  if (InaResult.ResultText.empty()) return;
  std::vector<CalcLayoutRow> layout;
  // The layout file name is set by Calculate; the empty ResultText check above makes sure a result
  // exists first.
  const int16_t n = FileCtrls::ReadInertiaCalcLayout(DataPath() + InaResult.PdtName, layout);
  if (n < 0) {
    // A negative count is a file error and is reported with the path; an empty layout opens
    // nothing.
    app::ErrorFileMessage(view_.Window(), n, DataPath() + InaResult.PdtName);
    return;
  }
  if (n == 0) return;
  // The layout is cut to the count the reader returned.
  layout.resize(U(n));
  view_.OpenCalcListForm(BuildInertiaCalcText(InaResult, layout, InaCnvMode));
}

void InertiaCalc::Input() {
  if (!view_.ButtonEnabled(InertiaFormView::kInputButton)) return;
  // The value at full precision in the display unit: the shown text has three
  // decimals, which would lose a small value in the second inertia unit.
  resultValue = mShownValue;
  // ResultStatus tells the launcher that resultValue holds a new value.
  ResultStatus = true;
  view_.Close();
}

bool InertiaCalc::InputListEnter() {
  const int32_t count = lstINADAT.ItemCount();
  const int32_t item = lstINADAT.SelectedIndex();
  if (count <= 0 || item <= 0) return false;
  // Enter moves to the next row, and the last row wraps to the first.
  SelectRow(item >= count ? 1 : item + 1);
  return true;
}

bool InertiaCalc::ListCharacter(const std::string& ch, bool entryUsable) {
  const bool digit = ch.size() == 1 && ch[0] >= '0' && ch[0] <= '9';
  // Only digits, '.' and ',' start an entry from the lists; every other key stays with the list.
  if (!digit && ch != "." && ch != ",") return false;
  if (!entryUsable) return false;
  view_.SetEntry(ch);
  // Set so that the focus event that follows does not select the whole entry and overwrite the
  // typed character.
  IdatKeyEntry = true;
  view_.FocusEntry();
  return true;
}

bool InertiaCalc::EntryFocused() {
  // The flag lasts for one focus event only; the next focus selects the whole text again.
  if (IdatKeyEntry) {
    IdatKeyEntry = false;
    return false;
  }
  return true;
}

void InertiaCalc::Unloading() {
  const int32_t n = lstINADAT.ItemCount();
  // Keeps at least one saved text per row, plus the trailing empty one.
  if (static_cast<int32_t>(InaDataItems.size()) - 1 < n) InaDataItems.resize(U(n) + 1);
  for (int32_t r = 0; r < n; ++r) {
    const int16_t slot = InertiaSlot(InasyaKind, static_cast<int16_t>(r));
    // Every slot in use stays below the last element, which resultInaData
    // never hands out.
    if (U(slot) + 1 >= InaDataItems.size()) InaDataItems.resize(U(slot) + 2);
    const std::string shown = rt::Trim(lstINADAT.SubItem(r + 1, 2));
    // A row shown as it was loaded keeps its saved text: its display form
    // (an empty text shown as 0.000, a value rounded to the display unit)
    // would change the record without a change by the user.
    if (U(r) < mLoadedShown.size() && shown == mLoadedShown[U(r)]) continue;
    // Changed rows store their shown text and are flagged, so resultInaData converts them back.
    InaDataItems[U(slot)] = shown;
    if (U(slot) >= mSlotChanged.size()) mSlotChanged.resize(U(slot) + 1, false);
    mSlotChanged[U(slot)] = true;
  }
}

int16_t InertiaCalc::RowOfSlot(int16_t slot) const {
  for (int16_t r = 0; r < InaItemCount; ++r)
    if (InertiaSlot(InasyaKind, r) == slot) return r;
  return -1;
}

std::string InertiaCalc::resultInaData(int16_t slot) const {
  // The last element is never a slot; any slot outside the texts gives an empty text.
  if (slot < 0 || slot >= static_cast<int>(InaDataItems.size()) - 1) return {};
  const std::string text = rt::Trim(InaDataItems[U(slot)]);
  const bool changed = U(slot) < mSlotChanged.size() && mSlotChanged[U(slot)];
  // Unchanged slots, and every slot in SI mode, return the saved text as stored.
  if (!changed || InaCnvMode == "SI") return text;
  CUnitsMaster* units = Units();
  double value = 0;
  // Text that does not parse, or the lack of a project, returns the text unconverted.
  if (!units || units->StrtoDblChk(text, value) != 0) return text;
  const int16_t row = RowOfSlot(slot);
  // A slot that no row uses returns the text unconverted.
  if (row < 0) return text;
  // The metric value at full precision, so that the shown value comes back
  // unchanged when the calculator opens again.
  return rt::NumberText(
      QTNMAIN::ConvertUnitNumber(value, InaItems[U(row)].UnitCode, InaCnvMode, 0, 1));
}

}  // namespace tools
