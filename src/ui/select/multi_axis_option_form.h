#pragma once
// The rules of the multi-axis regenerative option calculator without its
// widgets: the set-up by amplifier line and model, the axis table with its
// row editor, the calculation, the option files, the import of a sizing
// result and the printout. The model keeps what its controls show; the
// window (ui/select/qt/) mirrors it after every event and hands the user's
// choices and typing back.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/catalog_records.h"
#include "data/mech_record.h"
#include "data/qso_file.h"
#include "platform/controls.h"
#include "platform/message_box.h"
#include "ui/select/multi_axis_regen.h"

namespace app {
class ProjectPort;
}

namespace uiselect {

// A text with "%1", "%2", ... in place of the values.
std::string Fill(std::string text, const std::vector<std::string>& values);

// A combo box as the model keeps it: lines with item data and a selection.
class ComboModel final : public controls::ListPort {
 public:
  void Clear() override;
  void AddItem(const std::string& text, int32_t itemData) override;
  void SetListIndex(int32_t index) override;
  int32_t ListCount() const override { return static_cast<int32_t>(items.size()); }

  int32_t ListIndex() const { return index; }
  // The selected line's text, "" when none.
  std::string Text() const;
  int32_t ItemData(int32_t i) const;
  // The first line with this text, -1 when none.
  int32_t ListIndexOf(const std::string& text) const;

  std::vector<std::string> items;
  std::vector<int32_t> data;
  int32_t index = -1;
  bool enabled = true;
  bool visible = true;
};

// The controls that take the focus or the Enter key.
enum class OptionField {
  None,
  cmbJIKU,
  cmbPwrSp,
  txtDEN,
  cmbMOTA,
  cmbAMP,
  txtENE,
  txtPEAK,
  txtCYCLE,
  cmbGROUP,
};

// What the rules ask of the window itself.
class MultiAxisOptionView {
 public:
  virtual ~MultiAxisOptionView() = default;
  virtual platform::WindowRef Window() = 0;
  // Gives a control the focus when it is visible and enabled.
  virtual void SetFocus(OptionField field) = 0;
  virtual void CentreOnOwner() = 0;
  // Shows the model's state now (before a box or a printout).
  virtual void LetPendingPaint() = 0;
};

// The texts the set-up gives the controls (the printout copies them).
struct OptionCaptions {
  std::string window;  // caption, with " | file" once a file is open or saved
  std::string menu;    // mnuMain(0)
  std::array<std::string, 5> mnuSub1{};
  std::string fraKOSEI, fraKEKKA, fraHYOJI, fraHENSY;
  std::array<std::string, 3> lblKOSEI{};
  std::array<std::string, 3> lblKEKKA{};
  std::array<std::string, 7> lblHYOJI{};
  std::array<std::string, 8> optJIKU{};
};

// A picture button as the set-up names it.
struct OptionButton {
  int32_t text = 0;
  std::string picture;
  std::string disabledPicture;
  bool enabled = true;
};

class MultiAxisOptionForm {
 public:
  MultiAxisOptionForm(app::ProjectPort& project, MultiAxisOptionView& view);

  // The load handler: reset and set-up for gOptionToolMode/gOptionToolIndex.
  void Load();
  // Every activation; the first one applies the axis count and places the window.
  void Activate();

  // Events. A *_Click(position) selects the line as the user did and runs
  // the control's Click handling.
  void optJIKU_Click(int16_t row);
  void cmbJIKU_Click(int32_t position);
  void cmbPwrSp_Click(int32_t position);
  // Choices that run no handler.
  void SelectMotor(int32_t position) { cmbMOTA.SetListIndex(position); }
  void SelectDriveUnit(int32_t position) { cmbAMP.SetListIndex(position); }
  void SelectGroup(int32_t position) { cmbGROUP.SetListIndex(position); }
  // The user's typing into a text box.
  void SetFieldText(OptionField field, const std::string& text);
  std::string FieldText(OptionField field) const;
  // Enter in a control: the focus moves on; in txtDEN the voltage is checked.
  void EnterPressed(OptionField field);

  void cmdINDAT_Click();
  void cmdCLEAR_Click();
  void cmdKAICAL_Click();
  // mnuSub1(0) to (3): import, open, save, print. Entry 4 (close) and
  // cmdCLOSE are the window's close, which asks QueryUnload.
  void mnuSub1_Click(int16_t index);
  void cmdFileRead_Click() { mnuSub1_Click(0); }

  // Before the window unloads: false keeps it open.
  bool QueryUnload();
  // The window unloads; `visible` when it was shown.
  void Unload(bool visible);

  // The position in cmbPwrSp of the last line whose item data is `id`; 0 when none.
  int16_t setSelectItem(int16_t id) const;

  // Part procedures, public for the tests.
  void ReadSizingFile();
  void ImportSizingData(const MechRecord& record, const std::string& fileName);
  void OpenOptionFile();
  bool SaveOptionFile();
  bool ConfirmSave();
  // Whether the table, its result or the voltage differ from what was last
  // opened or saved (or from the empty table of a new window).
  bool Changed() const;
  void PrintResult();
  void RefreshAxisTable();
  void ClearResult();
  int32_t FindMotorItem(const std::string& text, std::string* matched = nullptr) const;
  int32_t FindDriveUnitItem(const std::string& text, int16_t seriesId) const;
  int32_t FindGroupItem(const std::string& text) const;
  bool CheckNumberInput(OptionField field, int32_t errNo, double min, double max, double& value);

  // The controls' state.
  ComboModel cmbJIKU, cmbPwrSp, cmbMOTA, cmbAMP, cmbGROUP;
  std::string txtDEN, txtENE, txtPEAK, txtCYCLE;
  std::string lblCYTIM, lblUMU, lblRBPOW, lblQSZC;
  // Under a result of "not needed": how much the unit takes itself, so that
  // the power beside it can be judged; "" otherwise.
  std::string lblABSORB;
  // The tip of the cycle shown: what the power of a group is divided by.
  std::string cycleTip;
  std::array<int16_t, 8> optJIKU{};  // the row buttons' values
  std::array<bool, 8> rowVisible{};
  // lblMOTA, lblAMP, lblENE, lblPEAK, lblCYCLE, lblGROUP of each row.
  std::array<std::array<std::string, 6>, 8> rowLabels{};
  OptionButton cmdKAICAL, cmdCLEAR, cmdINDAT, cmdCLOSE, cmdFileRead;
  bool mnuPrintEnabled = true;
  OptionCaptions captions;

  // The window's variables.
  MultiAxisOptionRecord mOption;
  std::string mFileName;
  bool mModified = false;
  int16_t mSelRow = -1;
  int16_t mLastRow = -1;
  int16_t mLastFilledRow = -1;
  bool mLocked = true;
  bool mFirstActivate = true;
  std::string mTextNeeded, mTextNotNeeded, mTextNoOption, mTextNoFit;
  int16_t mFirstAxis = 0;
  std::vector<CombRecord> mDrvUnits;
  int16_t mLastDrvUnit = -1;
  std::vector<RegenOptionRecord> mOptions;
  int16_t mLastOption = -1;
  int16_t mMinVolt = 0, mMaxVolt = 0;
  int32_t mVoltErrNo = 0;
  int32_t mImportErrNo = 0;
  double mLimitVolt = 0;

  AxisLine Line() const { return line_; }
  bool DcModel() const { return dc_; }
  // The table's row as the calculation reads it.
  AxisRow RowOf(int16_t row) const;
  // The result of the last calculation (for the tests and the notes).
  const UnitRegenResult& LastResult() const { return last_; }

 private:
  void InitControls();
  bool LoadCatalogData();
  void FillLists();
  void ResetEditFields();
  void SetEditorDefaults();
  void SetEditorValues();
  void SetAxisRows(int16_t last);
  void SelectAxisRow();
  void LoadRowToEditor(int16_t row);
  void ChangeSupplyVoltage(const std::string& fileName, int16_t supplySel);
  void ApplySupplyValues(int16_t supplySel);
  void EmptyRow(int16_t row);
  bool TableHoldsAnything() const;
  // An error text in the status bar that names the axis row and its motor.
  void ShowRowError(int32_t textNo, int16_t row, const std::string& motor);
  std::string RowName(int16_t row) const;
  void StatusText(const std::string& text);
  // The record as a save would write it now.
  MultiAxisOptionRecord AsSaved() const;
  void KeepAsSaved() { saved_ = AsSaved(); }
  std::string Langs(int32_t n) const;
  std::string DrvUnitFile(int16_t supplySel) const;
  platform::WindowRef Owner() { return view_.Window(); }

  app::ProjectPort& project_;
  MultiAxisOptionView& view_;
  AxisLine line_ = AxisLine::V5M;
  bool dc_ = false;
  UnitRegenResult last_;
  MultiAxisOptionRecord saved_;
};

}  // namespace uiselect
