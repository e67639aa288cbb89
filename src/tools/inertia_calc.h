#pragma once
// The rules of the load-inertia calculator dialog: its input rows from the
// item table, the entry of values with their checks, the density list, the
// calculation with the conversion of its result into the display unit, and
// the saved inputs that go back into the machine record. The dialog's
// widgets implement the ports; tests use recording ones.
#include <cstdint>
#include <string>
#include <vector>

#include "data/tool_tables.h"
#include "platform/controls.h"
#include "platform/message_box.h"
#include "tools/inertia_formulas.h"

namespace QTNMAIN {
// The group (0 to 7) of the inertia calculator loaded last; -1 before any.
extern int16_t gInertiaGroup;
void ResetInertiaGroup();
}  // namespace QTNMAIN

namespace tools {

// The group of saved inputs that a calculator kind shares with its sibling:
// 0 for kinds 0 and 1, 1 for kinds 2 and 3, kind - 2 above.
int16_t InertiaGroup(int16_t kind);
// The saved input (0 to 5) that input row `row` of calculator `kind` uses.
int16_t InertiaSlot(int16_t kind, int16_t row);
// The row of calculator `kind` that may hold 0, or -1 when every row must be
// positive.
int16_t InertiaZeroRow(int16_t kind);
// True for a row whose quantity code marks a density (bits 8 to 11 are 6).
bool IsDensityCode(const std::string& code);
// The layout file of the calculation list for a kind and unit system.
std::string InertiaLayoutName(int16_t kind, int16_t unitFlag);

// The controls of the dialog other than its two lists.
class InertiaFormView {
 public:
  virtual ~InertiaFormView() = default;
  enum Button { kSetButton, kCalcButton, kListButton, kInputButton };

  // The window itself, owner of its messages.
  virtual platform::WindowRef Window() = 0;
  virtual void SetCaption(const std::string& text) = 0;
  // The calculator's picture; a missing file leaves the area empty.
  virtual void SetPicture(const std::string& path) = 0;
  // lblINA(0) heading, (1) label of the selected row, (2) result line.
  virtual void SetLabel(int index, const std::string& text) = 0;
  virtual void SetUnitLabel(const std::string& text) = 0;
  virtual void SetEntry(const std::string& text) = 0;
  virtual std::string Entry() const = 0;
  virtual void SetButtonEnabled(Button button, bool enabled) = 0;
  virtual bool ButtonEnabled(Button button) const = 0;

  // The area under the entry line: the density list under its heading, a
  // wrapped note in place of the list, or nothing.
  virtual void ShowDensityList(const std::string& heading) = 0;
  virtual void ShowDensityNote(const std::string& note) = 0;
  virtual void HideDensityArea() = 0;
  // A usable list keeps its selection visible and looks like the input list;
  // an unusable one is disabled and greyed.
  virtual void SetDensityListUsable(bool usable) = 0;
  virtual bool DensityListVisible() const = 0;

  // Focus moves; a typed first character leaves the caret after it.
  virtual void FocusInputList() = 0;
  virtual void FocusEntry() = 0;

  // The other windows the dialog opens, and its own closing.
  virtual void OpenDensityListForm() = 0;
  virtual void OpenCalcListForm(const std::string& text) = 0;
  virtual void Close() = 0;
};

class InertiaCalc {
 public:
  InertiaCalc(InertiaFormView& view, controls::ListViewPort& inputList,
              controls::ListViewPort& densityList);

  // Inputs, set by the launcher after loading.
  int16_t InasyaKind = -1;
  int16_t UnitFlag = 0;
  bool SubStitute = false;
  int16_t SelItemIndex = 0;
  std::string InaDataValue;
  // Outputs.
  double resultValue = 0;
  bool ResultStatus = false;

  // The load step: the window's fixed texts and initial states.
  void Load();
  // The first activation loads the rows; True when this was the first one
  // (the window then places itself over its owner).
  bool Activate();
  // Header texts of the density list (material, density, unit).
  std::vector<std::string> DensityHeaders() const;

  // Events.
  void RowSelected();
  void DensityClicked();
  void DensityDoubleClicked();
  void Set();
  void Calculate();
  void CalcList();
  void Input();
  // Enter in the input list; True when consumed.
  bool InputListEnter();
  // A key typed into one of the lists; True when it went to the entry box.
  bool ListCharacter(const std::string& ch, bool entryUsable);
  // The entry box got the focus: True when its whole text is to be selected.
  bool EntryFocused();
  // The window unloads: the shown values go into their saved inputs.
  void Unloading();
  // The saved input `slot` as a metric text for the machine record.
  std::string resultInaData(int16_t slot) const;

  // The state the formulas and the calculation list work on.
  const InertiaCalcResult& Result() const { return InaResult; }
  const std::string& CnvMode() const { return InaCnvMode; }
  int16_t ItemCount() const { return InaItemCount; }
  const std::vector<CalcItemDef>& Items() const { return InaItems; }
  const std::vector<double>& Values() const { return InaValues; }
  const std::vector<std::string>& DataItems() const { return InaDataItems; }
  int16_t DensityCount() const { return mDensityCount; }

  // The kind's formula on the rows as shown, as the Calculate button runs it.
  bool RunFormula(InertiaCalcResult& result);

 private:
  void LoadRows();
  void LoadDensityList();
  void DensityRule(bool usable);
  void SelectRow(int32_t item);
  void Message(int32_t number);
  void ClearResult();
  // The shown value of input row r read as its SI text.
  double RowValueSI(int16_t r) const;
  int16_t RowOfSlot(int16_t slot) const;

  InertiaFormView& view_;
  controls::ListViewPort& lstINADAT;
  controls::ListViewPort& lstHIJUU;

  bool FirstActivate = true;
  std::string InaCnvMode;
  std::vector<std::string> InaDataItems{std::string()};
  int16_t InaItemCount = 0;
  std::vector<CalcItemDef> InaItems{CalcItemDef{}};
  std::vector<double> InaValues{0.0};
  std::string ResultLabel;
  bool IdatKeyEntry = false;
  int16_t mDensityCount = 0;
  bool mDensityEnabled = true;
  InertiaCalcResult InaResult;
  // The result in the display unit at full precision; Input hands it back.
  double mShownValue = 0;
  // The value text each row showed when loaded, and the slots whose row the
  // user changed; the others go back as they came.
  std::vector<std::string> mLoadedShown;
  std::vector<bool> mSlotChanged;
};

}  // namespace tools
