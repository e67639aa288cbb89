// The parameter list of the main window: choosing a row, typing a value and
// its unit, and the check of the values of a file just read.
#include <cmath>
#include <cstdint>
#include <string>

#include "app/prj_manager.h"
#include "calc/state/calc_context.h"
#include "data/catalog_globals.h"
#include "data/mech_record.h"
#include "data/user_master.h"
#include "runtime/number_text.h"
#include "runtime/text.h"
#include "services/globals.h"
#include "ui/main/main_form.h"

namespace uimain {

namespace {

using QTNMAIN::gMechKind;

constexpr int kEnter = 13;
constexpr int kRightButton = 2;

// The parameters that take a value below 0, by kind; every other parameter
// refuses one.
bool NegativeAllowed(int16_t kind, int16_t param) {
  switch (kind) {
    case 0:
    case 2:
    case 11:
      return param == 2;
    case 1:
    case 6:
      return param == 3 || param == 14;
    case 3:
      return param == 0;
    case 10:
      return param >= 0 && param <= 2;
    default:
      return false;
  }
}

// One side of a fraction as the plain number text of its value.
std::string FractionPart(const std::string& text) {
  double value = 0;
  return rt::ParseLocaleNumber(rt::Trim(text), value) ? rt::NumberText(value) : rt::Trim(text);
}

}  // namespace

void MainForm::EntryError(int32_t n) {
  manager_->ErrorMessage(view_.Ref(), n, Text(1));
  txtDATSET_GotFocus();
}

void MainForm::ShowRowHint() {
  const CUserMaster& user = manager_->User();
  const int16_t row = static_cast<int16_t>(c_.lstDAT->SelectedIndex() - 1);
  const std::pair<const char*, int> hints[] = {
      {"&H0300", 3088}, {"&H0405", 3090}, {"&H0004", 3091}};
  for (const auto& [code, text] : hints) {
    if (user.GetUnitCnvListViewNo(code, row, -1) == row) {
      SetStatus(Text(text), rt::QBColor(9));
      return;
    }
  }
  if (c_.shpICHI->BorderColor() == rt::RGB(255, 0, 0)) SetStatus(Text(3095), rt::QBColor(9));
}

void MainForm::lstDAT_ItemClick(bool hints) {
  if (mUpdating != 0 || c_.lstDAT->ItemCount() == 0 || c_.lstDAT->SelectedIndex() <= 0) return;
  if (hints) SetStatus("", rt::kSysButtonFace);
  // While the unit panel is open a click hands it the row's value.
  if (mUnitCnvMode != 0) {
    TransferUnitCnvValue(static_cast<int16_t>(c_.lstDAT->SelectedIndex() - 1));
    return;
  }
  manager_->User().SetMechEditArea(*c_.lstDAT, *c_.lblDAT, *c_.txtDATSET, *c_.cmbSETU);
  if (mUpdating != 0 || !hints) return;
  ShowRowHint();
}

void MainForm::lstDAT_RowMovedByKey() {
  if (mUnitCnvMode != 0) return;
  lstDAT_ItemClick();
}

bool MainForm::lstDAT_KeyPress(int key) {
  if (mUpdating != 0) return false;
  controls::ListViewPort& list = *c_.lstDAT;
  if (mUnitCnvMode != 0) {
    // The row the arrows have reached takes the converted value.
    if ((key != kEnter && key != ' ') || list.SelectedIndex() <= 0) return false;
    TransferUnitCnvValue(static_cast<int16_t>(list.SelectedIndex() - 1));
    return true;
  }
  if (key == kEnter) {
    if (list.ItemCount() <= 0 || list.SelectedIndex() <= 0) return false;
    const int32_t next = list.SelectedIndex() >= list.ItemCount() ? 1 : list.SelectedIndex() + 1;
    list.SetSelectedIndex(next);
    lstDAT_ItemClick();
    return true;
  }
  const bool entry = (key >= '0' && key <= '9') || key == '.' || key == ',' || key == '-';
  controls::ValueBoxPort& box = *c_.txtDATSET;
  if (!entry || !box.Enabled() || !box.Visible()) return false;
  box.SetText(std::string(1, static_cast<char>(key)));
  mKeyEdit = -1;
  box.SetFocus();
  // The box takes the focus at once: its focus rule keeps the typed digit.
  txtDATSET_GotFocus();
  box.SetSelStart(1);
  return true;
}

void MainForm::lstDAT_DblClick() {
  OpenItemTool();
}

void MainForm::lstDAT_MouseUp(int button) {
  if (button == kRightButton) OpenItemTool();
}

void MainForm::lstDAT_GotFocus() {
  mKeyEdit = 0;
}

void MainForm::txtDATSET_GotFocus() {
  if (mKeyEdit != 0) {
    mKeyEdit = 0;
    return;
  }
  c_.txtDATSET->SelectAll();
}

bool MainForm::txtDATSET_KeyPress(int key) {
  if (key != kEnter) return false;
  controls::ValueBoxPort& box = *c_.txtDATSET;
  CUserMaster& user = manager_->User();
  if (!box.Enabled() || user.Loaded() != -1) return false;
  controls::ListViewPort& list = *c_.lstDAT;
  if (list.ItemCount() <= 0 || list.SelectedIndex() <= 0) return false;

  const int16_t row = static_cast<int16_t>(list.SelectedIndex() - 1);
  const std::string typed = rt::Trim(box.Text());
  if (typed.empty()) {
    if (OpenItemTool() != 0) return true;
    EntryError(2002);
    return true;
  }
  double value = 0;
  if (const int16_t error = manager_->Units().StrtoDblChk(typed, value); error != 0) {
    EntryError(error);
    return true;
  }
  std::string shown = typed;
  if (const auto slash = typed.find('/'); slash != std::string::npos) {
    shown = FractionPart(typed.substr(0, slash)) + "/" + FractionPart(typed.substr(slash + 1));
    // The number format can lengthen a side past what a fraction may hold
    // (",125" becomes "0,125"): the fraction the user typed is kept then,
    // since the row would refuse the longer one without a word.
    double again = 0;
    if (manager_->Units().StrtoDblChk(shown, again) != 0) shown = typed;
  }
  box.SetText(shown);

  const int16_t param = user.MechListIndexToItemNo(row);
  if (value < 0 && !NegativeAllowed(gMechKind, param)) {
    manager_->ErrorMessage(view_.Ref(), 2003, Text(1));
    EntryError(2194);
    return true;
  }
  if (gMechKind == 10) {
    // The base torque and the workpiece torque exclude each other.
    const MechRecord* r = Record();
    const auto other = [r](std::size_t k) { return r ? rt::LocaleVal(r->ParamText[k]) : 0.0; };
    if (value != 0 && ((row == 0 && other(1) != 0) || (row == 1 && other(0) != 0))) {
      EntryError(2162);
      return true;
    }
  }
  if (list.SubItem(list.SelectedIndex(), 2) != box.Text()) {
    UpdateResultValue(0);
    MSIZCAL::gFormulaStep = 0;
  }
  if (user.SetListItemsValueStr(list, row, rt::Trim(box.Text())) == 0) {
    txtDATSET_GotFocus();
    return true;
  }
  SetModified();
  MSIZCAL::gCurrentOver = 0;
  UpdateFormStatus();
  view_.FocusParameterList();
  lstDAT_GotFocus();
  lstDAT_KeyPress(kEnter);
  return true;
}

void MainForm::cmbSETU_Click() {
  controls::ComboPort& units = *c_.cmbSETU;
  CUserMaster& user = manager_->User();
  if (!units.Visible() || !units.Enabled() || units.ListCount() < 2 || units.ListIndex() < 0 ||
      user.Loaded() != -1)
    return;
  controls::ListViewPort& list = *c_.lstDAT;
  if (list.ItemCount() <= 0 || list.SelectedIndex() <= 0) return;
  const int16_t error = user.SetUnitsEditCode(list, *c_.txtDATSET, units);
  if (error != 0) {
    manager_->ErrorMessage(view_.Ref(), error, Text(1));
    return;
  }
  const int32_t selected = list.SelectedIndex();
  SetModified();
  UpdateMechView(-1);
  // The refresh rebuilds the list on its first row; the user goes on with the
  // row whose unit they changed.
  if (selected <= list.ItemCount() && list.SelectedIndex() != selected) {
    list.SetSelectedIndex(selected);
    lstDAT_ItemClick(false);
  }
  view_.FocusParameterList();
}

std::string MainForm::FileValueText(int16_t row, const std::string& shown) const {
  // A number out of range is shown in the row's unit, as the entry takes it;
  // a text that reads as no number has no value the row could show (it showed
  // 0.000), so it is shown as the file holds it.
  const CUserMaster& user = manager_->User();
  const int16_t k = user.MechListIndexToItemNo(row);
  const MechRecord* rec = Record();
  if (!rec || k < 0 || k >= 22) return shown;
  double number = 0;
  if (manager_->Units().StrtoDblChk(rec->ParamText[static_cast<std::size_t>(k)], number) == 0 &&
      std::isfinite(number))
    return shown;
  return user.LoadNotes().paramFileText[static_cast<std::size_t>(k)];
}

void MainForm::CheckLoadedValues() {
  if (mLoadState != 1) return;
  mLoadState = 2;
  CUserMaster& user = manager_->User();
  controls::ListViewPort& list = *c_.lstDAT;
  if (user.Loaded() != -1 || list.ItemCount() <= 0) {
    mLoadState = 0;
    return;
  }
  for (int32_t r = 0; r < list.ItemCount(); ++r) {
    const auto row = static_cast<int16_t>(r);
    if (user.CheckListItemValue(row) == 0) continue;
    list.SetSelectedIndex(r + 1);
    lstDAT_ItemClick();
    for (;;) {
      const int32_t item = r + 1;
      const std::string title = list.SubItem(item, 0) + "  " + list.SubItem(item, 1) + ":";
      std::string value = FileValueText(row, list.SubItem(item, 2));
      bool closed = false;
      if (!launchers_.ShowLoadCheckForm(view_.Ref(), title, list.SubItem(item, 3), value, closed)) {
        if (!closed) continue;
        // Asking again would never let the user out; the value cannot be
        // kept either, so the file is not taken.
        mLoadState = 0;
        if (opening_) throw OpenAbandoned{};
        return;
      }
      if (user.SetListItemsValueStr(list, row, value) != 0) break;
    }
    SetModified();
    UpdateFormStatus();
    lstDAT_ItemClick();
  }
  mLoadState = 0;
}

}  // namespace uimain
