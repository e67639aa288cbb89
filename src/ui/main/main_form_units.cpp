// The main window's unit calculator (convert a value between two units of a
// category and hand it to a parameter row of the same unit) and the switch
// of every machine record between the SI and the inch system.
#include <cstdint>
#include <string>

#include "app/prj_manager.h"
#include "calc/state/calc_context.h"
#include "data/catalog_globals.h"
#include "data/mech_record.h"
#include "data/mech_set.h"
#include "runtime/index.h"
#include "runtime/text.h"
#include "services/com_dialogs.h"
#include "services/globals.h"
#include "services/lang_texts.h"
#include "services/units_master.h"
#include "ui/main/main_form.h"

namespace uimain {

namespace {

using QTNMAIN::gMechKind;

// The key code of Enter and the number of the right mouse button, as the event handlers receive
// them.
constexpr int kEnter = 13;
constexpr int kRightButton = 2;

using rt::U;

// The calculator fills the panel's two unit lists through this.
class ComboTarget final : public app::ListTarget {
 public:
  explicit ComboTarget(controls::ComboPort& combo) : combo_(combo) {}
  void Clear() override { combo_.Clear(); }
  // Each name is appended at the current end of the list, so the names keep the order the
  // calculator gives them.
  void AddItem(const std::string& text) override { combo_.AddItem(text, combo_.ListCount()); }
  void SetListIndex(int index) override { combo_.SetListIndex(index); }

 private:
  controls::ComboPort& combo_;
};

// How many unit names the unit system `system` offers for quantity `code`:
// the name variants counted up to the first empty one, at most two (a third
// variant is never offered by the switch).
int UnitChoices(int16_t system, const std::string& code) {
  // Only systems 0 to 2 are counted; any other system gives 0, and the caller then leaves the unit
  // choice as it is.
  if (system < 0 || system > 2) return 0;
  const QuantityCode q = QTNMAIN::ReadQuantityCode(code);
  int n = 0;
  for (int variant = 0; variant < 2; ++variant) {
    const std::string* name = nullptr;
    // Kind 1 quantities name their units through a sub-unit table indexed by q.sub, from 0 to 5; a
    // sub outside that range gives 0.
    if (q.baseKind == 1) {
      if (q.sub < 0 || q.sub >= 6) break;
      name = &QTNMAIN::gSubUnitNames[system][q.sub][variant];
    } else {
      name = &QTNMAIN::gUnitNames[system][q.baseKind][variant];
    }
    if (name->empty()) break;
    ++n;
  }
  return n;
}

}  // namespace

// Mode 0 means the panel is closed, 1 means converting, and 2 means waiting for a row to take the
// converted value. The transfer button is disabled on every call, and only a successful conversion
// enables it again.
void MainForm::SetUnitCnvMode(int16_t mode) {
  mUnitCnvMode = mode;
  UpdateMenuStatus();
  c_.pnlFRAME[1]->SetEnabled(mode == 0);
  c_.pnlFRAME[5]->SetEnabled(mode == 0);
  c_.pnlFRAME[3]->SetEnabled(mode == 0 || mode == 2);
  c_.cmdUCNV[1]->SetEnabled(false);
  const bool open = mode == 1 || mode == 2;
  for (int i = 0; i < 2; ++i) {
    c_.spnUCNV[U(i)]->SetEnabled(open);
    c_.cmbUCNV[U(i)]->SetEnabled(open);
  }
  // Closing hands every control back to UpdateFormStatus; an open mode disables the lists, the
  // buttons, the value entry and its unit box.
  if (mode == 0) {
    UpdateFormStatus();
    return;
  }
  for (auto* list : c_.lstMODE) list->SetEnabled(false);
  for (auto* button : {c_.cmdAMP, c_.cmdMOT, c_.cmdICHI, c_.cmdRES, c_.cmdGRAPH, c_.cmdPROCS})
    button->SetEnabled(false);
  c_.optAUTO->SetEnabled(false);
  c_.optMAN->SetEnabled(false);
  c_.txtDATSET->SetEnabled(false);
  c_.cmbSETU->SetEnabled(false);
  CopyMenuChgEnabled(false);
}

void MainForm::mnuUnits_Click(int index) {
  if (!m_.mnuUnits[U(index)]->Enabled()) return;
  // Drops on the picture are refused while the panel is open; closing it with button 2 sets mode 1
  // again.
  SetImgViewDropMode(0);
  SetUnitCnvMode(1);
  c_.pnlUCALPANEL->SetVisible(false);
  c_.cmdUCNV[1]->SetEnabled(false);
  // Category index 0 to 5 picks text 1112 to 1117 to follow text 1111.
  c_.lblUCAL->SetText(Text(1111) + Text(1112 + index));
  c_.txtUDAT[0]->SetText("");
  c_.txtUDAT[1]->SetText("");

  ComboTarget source(*c_.cmbUCNV[0]);
  ComboTarget target(*c_.cmbUCNV[1]);
  // When the calculator fills no lists, the panel stays hidden and the value boxes are left empty.
  if (manager_->Units().SetUnitsCnvList(static_cast<int16_t>(index), source, target) <= 0) return;
  for (int i = 0; i < 2; ++i) {
    controls::UpDownPort& arrows = *c_.spnUCNV[U(i)];
    const controls::ComboPort& list = *c_.cmbUCNV[U(i)];
    // The range runs one step past each end so that spnUCNV_Change can wrap. With 4 units, a value
    // of -1 becomes 3 and a value of 4 becomes 0.
    arrows.SetRange(-1, list.ListCount());
    arrows.SetValue(list.ListIndex());
  }
  c_.pnlUCALPANEL->SetVisible(true);
  c_.txtUDAT[0]->SetFocus();
}

void MainForm::cmbUCNV_Click(int) {
  SetStatus("", rt::kSysButtonFace);
  c_.cmdUCNV[1]->SetEnabled(false);
  c_.txtUDAT[1]->SetText("");
  SetUnitCnvMode(1);
}

void MainForm::spnUCNV_Change(int index) {
  controls::UpDownPort& arrows = *c_.spnUCNV[U(index)];
  controls::ComboPort& list = *c_.cmbUCNV[U(index)];
  const int32_t count = list.ListCount();
  int32_t value = arrows.Value();
  if (value < 0)
    value = count - 1;
  else if (value >= count)
    value = 0;
  arrows.SetValue(value);
  list.SetListIndex(value);
  // Choosing another unit drops the old result and disables the transfer, as a click in the list
  // does.
  cmbUCNV_Click(index);
  SetUnitCnvMode(1);
}

void MainForm::SelectUnitSource() {
  c_.txtUDAT[0]->SetFocus();
  c_.txtUDAT[0]->SelectAll();
}

void MainForm::ShowTransferHint() {
  SetStatus(Text(2081), rt::QBColor(9));
}

void MainForm::lblUCAL_MouseUp(int button) {
  if (button != kRightButton || !c_.pnlUCALPANEL->Visible()) return;
  const int category = view_.PopupMenu(MainPopup::UnitCategories);
  // The popup's entries map to the same category indices as the Units menu.
  if (category >= 0 && category < 6) mnuUnits_Click(category);
}

bool MainForm::txtUDAT_KeyPress(int index, int key) {
  // Only Enter in the source box converts; the result box does not react to keys.
  if (index != 0 || key != kEnter || !c_.pnlUCALPANEL->Visible()) return false;
  cmdUCNV_Click(0);
  return true;
}

void MainForm::cmdUCNV_Click(int index) {
  if (!c_.pnlUCALPANEL->Visible()) return;
  switch (index) {
    case 0: {
      SetUnitCnvMode(1);
      SetStatus("", rt::kSysButtonFace);
      std::string result;
      const int16_t code = manager_->Units().CalcUnitCnvMain(
          c_.txtUDAT[0]->Text(), static_cast<int16_t>(c_.cmbUCNV[0]->ListIndex()),
          static_cast<int16_t>(c_.cmbUCNV[1]->ListIndex()), result);
      // Either an error code or an empty result counts as a failure, and the error message is
      // shown with the code as it came back.
      if (code != 0 || result.empty()) {
        // A result cut short and ending in "..." is still shown so the user sees the partial
        // value; any other failed result is cleared.
        const bool cut = result.size() >= 3 && result.compare(result.size() - 3, 3, "...") == 0;
        c_.txtUDAT[1]->SetText(cut ? result : std::string());
        c_.cmdUCNV[1]->SetEnabled(false);
        manager_->ErrorMessage(view_.Ref(), code, Text(1));
        SelectUnitSource();
        return;
      }
      c_.txtUDAT[1]->SetText(result);
      // A result can be handed on only when the parameter list has rows to receive it.
      c_.cmdUCNV[1]->SetEnabled(c_.lstDAT->ItemCount() > 0);
      if (c_.cmdUCNV[1]->Enabled()) c_.cmdUCNV[1]->SetFocus();
      return;
    }
    case 1:
      // Mode 2 makes the next click, Enter or space on a row of the list go to
      // TransferUnitCnvValue instead of to the value editor.
      if (!c_.txtUDAT[1]->Text().empty() && c_.lstDAT->ItemCount() > 0) {
        ShowTransferHint();
        SetUnitCnvMode(2);
        if (c_.lstDAT->Enabled()) view_.FocusParameterList();
      } else {
        manager_->ErrorMessage(view_.Ref(), 3980, Text(1));
      }
      return;
    case 2:
      // Closing also resets the calculator, selects the current row again so that the editor shows
      // it, and allows drops on the picture again.
      manager_->Units().ResetUnitsCnv();
      c_.pnlUCALPANEL->SetVisible(false);
      SetUnitCnvMode(0);
      if (c_.lstDAT->ItemCount() > 0 && c_.lstDAT->SelectedIndex() > 0) lstDAT_ItemClick();
      SetStatus("", rt::kSysButtonFace);
      SetImgViewDropMode(1);
      return;
    default:
      return;
  }
}

void MainForm::TransferUnitCnvValue(int16_t row) {
  CUserMaster& user = manager_->User();
  const int16_t target = static_cast<int16_t>(c_.cmbUCNV[1]->ListIndex());
  const int16_t item = user.MechListIndexToItemNo(row);
  const bool selected = c_.lstDAT->ItemCount() > 0 && c_.lstDAT->SelectedIndex() > 0;
  bool answered = false;
  // The question is asked only when CheckUnitMach accepts the target unit for the row's item. In
  // every other case, and when the user answers No, the hint is shown again and the mode does not
  // change.
  if (target >= 0 && item >= 0 && selected &&
      manager_->Units().CheckUnitMach(view_.Ref(), item, target)) {
    const std::string name = c_.lstDAT->SubItem(c_.lstDAT->SelectedIndex(), 0);
    const std::string question = "[ " + rt::Trim(name) + " " + Text(3011) + "\r" + Text(3012);
    const int answer = ComDialogs::ShowMessage(
        view_.Ref(), question, platform::MB_YESNO | platform::MB_ICONQUESTION, Text(3013));
    if (answer == platform::IDYES) {
      answered = true;
      const std::string before = RowParamText(row);
      if (user.SetListItemsValueStr(*c_.lstDAT, row, c_.txtUDAT[1]->Text()) != 0) {
        // A changed value voids the results, as a typed one does.
        if (RowValueChanged(row, before)) {
          UpdateResultValue(0);
          MSIZCAL::gFormulaStep = 0;
        }
        SetModified();
        // lstDAT_ItemClick does nothing while a unit mode is set, so the mode is cleared first to
        // let the editor take the row's new value, and mode 1 is then set again for the next
        // conversion.
        SetUnitCnvMode(0);
        if (c_.lstDAT->SelectedIndex() > 0) lstDAT_ItemClick();
      }
      // Mode 1 is set again even when the row refuses the value, so the user goes back to the
      // source box either way.
      SetUnitCnvMode(1);
      SelectUnitSource();
    }
  }
  if (!answered) ShowTransferHint();
}

// --- The unit-system switch ------------------------------------------------------------

void MainForm::UnitSystemCommand(int16_t index) {
  MechRecord* r = Record();
  if (!r) {
    CheckUnitMenu(0);
    return;
  }
  // While an acceleration is given, the user cannot switch systems; a file being opened sets its
  // own system through TakeRecordUnitSystem.
  if (c_.chkICHI->Value() != 0) {
    platform::Ui().ShowPlainMessage(QTNMAIN::GetMsgText(510), platform::MB_OK,
                                    QTNMAIN::GetMsgText(437));
  } else if (index != r->UnitSystem) {
    UpdateResultValue(0);
    MSIZCAL::gFormulaStep = 0;
    c_.cmdPROCS->SetEnabled(false);
    c_.cmdGRAPH->SetEnabled(false);
    CopyMenuChgEnabled(false);
    r->UnitSystem = index;
    // Every record takes the new system below, so every record's rows keep
    // a unit the new system names; another kind would show none otherwise.
    for (int kind = 0; kind < 12; ++kind) {
      MechRecord& record = QTNMAIN::gMechData[U(kind)];
      for (int k = 0; k < QTNMAIN::kMechRowsPerKind; ++k) {
        const int n = UnitChoices(index, QTNMAIN::MechSetOf(kind, k).UnitCode);
        int16_t& choice = record.ParamUnit[U(k)];
        // A choice beyond what the new system offers takes its last unit. For example, with n = 2
        // a choice of 3 becomes 1; with n = 0 the choice stays as it was.
        if (n > 0 && choice > n - 1) choice = static_cast<int16_t>(n - 1);
      }
    }
    const controls::ComboPort& kinds = *c_.lstMODE[0];
    const int32_t position = kinds.ListIndex();
    // The view is rebuilt for the kind selected in the first mode list, found through its item
    // data, and falls back to gMechKind when nothing is selected.
    UpdateMechView(position >= 0 ? static_cast<int16_t>(kinds.ItemData(position)) : gMechKind);
    c_.lblIchi[0]->SetText(IchiUnitCaption());
  }
  // This also runs after a refused or unchanged switch, so records 0 to 11 always end up with the
  // system of the current record and the menu check matches it.
  for (int k = 0; k < 12; ++k) QTNMAIN::gMechData[U(k)].UnitSystem = r->UnitSystem;
  CheckUnitMenu(r->UnitSystem);
}

// Does the same spreading as the switch, but clamps no unit choice and keeps the results;
// OpenDataFile calls it after a file has been read.
void MainForm::TakeRecordUnitSystem() {
  const MechRecord* r = Record();
  if (!r) {
    CheckUnitMenu(0);
    return;
  }
  for (int k = 0; k < 12; ++k) QTNMAIN::gMechData[U(k)].UnitSystem = r->UnitSystem;
  CheckUnitMenu(r->UnitSystem);
}

}  // namespace uimain
