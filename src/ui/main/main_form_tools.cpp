// The main window's tool commands: the tool of a parameter row and the help.
#include <cstdint>
#include <string>

#include "app/prj_manager.h"
#include "calc/state/calc_context.h"
#include "data/catalog_globals.h"
#include "runtime/text.h"
#include "services/file_ctrls.h"
#include "services/globals.h"
#include "services/units_master.h"
#include "ui/main/main_form.h"

namespace uimain {

// Gives each parameter row its tool, chosen by the numeric value of the unit code of the row's
// item: some codes open an inertia calculator directly, two pop up a menu of calculators, and
// others run the deceleration, efficiency or friction command. After the tool returns,
// OpenItemTool compares the row's shown value with the one it had before and voids the results if
// they differ. While a popup is open, mToolFromList is -1, and that value is handed to the
// calculator chosen; it is 0 again afterwards. The help command opens the table of contents of the
// program's help file.
void MainForm::RunInertiaPopup(MainPopup menu) {
  mToolFromList = -1;
  const int calculator = view_.PopupMenu(menu);
  // Calculator 9 (a force) has no menu entry; a popup never offers it.
  if (calculator >= 0 && calculator < 9)
    OpenInertiaCalc(static_cast<int16_t>(calculator), mToolFromList);
  mToolFromList = 0;
}

// Returns -1 when a tool ran and 0 when the row has none or nothing is selected;
// txtDATSET_KeyPress takes -1 on an empty entry as handled instead of reporting an error.
int16_t MainForm::OpenItemTool() {
  controls::ListViewPort& list = *c_.lstDAT;
  if (mUpdating != 0 || mUnitCnvMode != 0 || list.ItemCount() <= 0 || list.SelectedIndex() <= 0)
    return 0;
  // Kept so that a value the tool wrote into the row can be detected once the tool has returned.
  const std::string before = rt::Trim(list.SubItem(list.SelectedIndex(), 2));
  CUserMaster& user = manager_->User();
  const int16_t row = static_cast<int16_t>(list.SelectedIndex() - 1);
  const int16_t item = user.MechListIndexToItemNo(row);
  if (item < 0) return 0;
  // Codes compare as numbers: "&H217" is the same quantity as "&H0217".
  const int16_t code = QTNMAIN::ReadQuantityCode(user.MechListEntry(item).UnitCode).raw;
  auto is = [code](const char* text) { return code == QTNMAIN::ReadQuantityCode(text).raw; };

  if (is("&H0505")) {
    OpenInertiaCalc(9, -1);
  } else if (is("&H1000")) {
    mnuDECELERATE_Click();
  } else if (is("&H0117")) {
    OpenInertiaCalc(4, -1);
  } else if (is("&H0217")) {
    RunInertiaPopup(MainPopup::InertiaPair);
  } else if (is("&H0717") || is("&H0417") || is("&H0317") || is("&H0017")) {
    RunInertiaPopup(MainPopup::InertiaAll);
  } else if (is("&H0300")) {
    mnuEFFICIENCY_Click();
  } else if (is("&H0400")) {
    mnuFRICTION_Click();
  } else {
    return 0;
  }
  // A tool that left the value as it was keeps the results; a changed one clears them and the
  // formula step, as a typed entry does.
  if (list.SelectedIndex() > 0 && rt::Trim(list.SubItem(list.SelectedIndex(), 2)) != before) {
    UpdateResultValue(0);
    MSIZCAL::gFormulaStep = 0;
  }
  return -1;
}

void MainForm::mnuSHOWHELP_Click() {
  FileCtrls::ShowHtmlHelp(view_.Ref(), "helpfile.chm", FileCtrls::HH_DISPLAY_TOC, 0);
}

}  // namespace uimain
