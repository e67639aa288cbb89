#pragma once
// The main window's rules without its widgets: its state, the start-up and
// shut-down, the setup panel, the window state rules, the result panel and
// the document commands. The window (ui/main/qt/) owns the widgets, hands
// them in through the control ports and forwards its events here; tests hand
// in recording controls.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "calc/runs/run_calculation.h"
#include "platform/controls.h"
#include "platform/drop.h"
#include "platform/keys.h"
#include "platform/message_box.h"
#include "services/launchers.h"
#include "services/main_window_port.h"

class CPrjManager;
struct MechRecord;

namespace uimain {

// The popup menus of the window: the two load-inertia calculators of a
// mass row, every calculator of the Tools menu, the unit categories.
enum class MainPopup { InertiaPair, InertiaAll, UnitCategories };

// What the model asks of the window itself.
class MainWindowView {
 public:
  virtual ~MainWindowView() = default;
  // The window as owner of boxes and dialogs.
  virtual platform::WindowRef Ref() = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  virtual std::string Caption() const = 0;
  // Places the window beyond the screen, so that it is built unseen.
  virtual void MoveOffScreen() = 0;
  virtual void CentreOnScreen() = 0;
  // Sets the program's font on the window and its controls.
  virtual void ApplyFormFont() = 0;
  // Sizes the window to its panels and lays the parameter list and the unit
  // panel into theirs.
  virtual void FitToPanels() = 0;
  virtual void SetListToolTip(int index, const std::string& text) = 0;
  // Gives the parameter list the keyboard focus.
  virtual void FocusParameterList() = 0;
  // Shows a popup menu at the mouse and waits for it to close: the index of
  // the entry chosen (a calculator number, or a unit category), -1 when none.
  virtual int PopupMenu(MainPopup menu) = 0;
  // Whether files may be dropped on the picture view.
  virtual void SetDropTarget(bool on) = 0;
  // Closes the window; its close request runs QueryUnload and Unload.
  virtual void Unload() = 0;
  // Closes every other open window of the program.
  virtual void UnloadOtherWindows() = 0;
  // Lets the window repaint what changed (no user input is taken).
  virtual void LetPendingPaint() = 0;
};

// The controls of the window, by their names. Arrays are indexed as the
// window's control arrays.
struct MainControls {
  // Setup panel.
  std::array<controls::ComboPort*, 4> lstMODE{};
  controls::CheckPort* optAUTO = nullptr;
  controls::CheckPort* optMAN = nullptr;
  controls::CheckPort* chkDD = nullptr;
  controls::ButtonPort* cmdAMP = nullptr;
  controls::ButtonPort* cmdMOT = nullptr;
  controls::ButtonPort* cmdICHI = nullptr;
  controls::ButtonPort* cmdRES = nullptr;
  controls::FramePort* shpICHI = nullptr;
  std::array<controls::LabelPort*, 10> lblSERIES{};
  controls::LabelPort* lblMESSET = nullptr;
  controls::CheckPort* chkICHI = nullptr;
  controls::EditPort* txtICHI = nullptr;
  std::array<controls::LabelPort*, 2> lblIchi{};
  // Parameter panel.
  controls::ListViewPort* lstDAT = nullptr;
  controls::LabelPort* lblDAT = nullptr;
  controls::ValueBoxPort* txtDATSET = nullptr;
  controls::ComboPort* cmbSETU = nullptr;
  // Picture panel.
  controls::PicturePort* pnlIMGVIEW = nullptr;
  controls::LabelPort* lblIMGMSG = nullptr;
  // Result panel and its header.
  std::array<controls::LabelPort*, 25> lblRESULT{};
  controls::LabelPort* lblAmpCmt = nullptr;
  controls::LabelPort* lblMotCmt = nullptr;
  controls::LabelPort* lblWARN = nullptr;
  controls::ButtonPort* cmdGRAPH = nullptr;
  controls::ButtonPort* cmdPROCS = nullptr;
  controls::CheckPort* ChkIrms = nullptr;
  // Headers and panels.
  std::array<controls::LabelPort*, 3> lblMAIN{};
  controls::LabelPort* lblLMShw = nullptr;
  std::array<controls::FramePort*, 7> pnlFRAME{};
  // Unit-conversion panel.
  controls::PanelPort* pnlUCALPANEL = nullptr;
  controls::LabelPort* lblUCAL = nullptr;
  std::array<controls::LabelPort*, 2> lblUCNV{};
  std::array<controls::ComboPort*, 2> cmbUCNV{};
  std::array<controls::UpDownPort*, 2> spnUCNV{};
  std::array<controls::ValueBoxPort*, 2> txtUDAT{};
  std::array<controls::ButtonPort*, 3> cmdUCNV{};
  // Status bar.
  controls::FramePort* pnlSTATUS = nullptr;
  controls::LabelPort* lblSTARTUS = nullptr;
};

// The menu tree, by the entries' names.
struct MainMenus {
  controls::MenuEntryPort* mnuFILE = nullptr;
  controls::MenuEntryPort* mnuNEWKDF = nullptr;
  controls::MenuEntryPort* mnuTITLE = nullptr;
  controls::MenuEntryPort* mnuLOADKDF = nullptr;
  controls::MenuEntryPort* mnuSAVEKDF = nullptr;
  controls::MenuEntryPort* mnuINITKDF = nullptr;
  controls::MenuEntryPort* mnuPRINT = nullptr;
  controls::MenuEntryPort* mnuPRIMENU = nullptr;
  controls::MenuEntryPort* mnuFAX = nullptr;
  controls::MenuEntryPort* mnuQUIT = nullptr;
  controls::MenuEntryPort* mnuBAR = nullptr;
  controls::MenuEntryPort* mnuLASTMENU = nullptr;
  std::array<controls::MenuEntryPort*, 4> mnuLAST{};
  controls::MenuEntryPort* mnuUnit = nullptr;
  std::array<controls::MenuEntryPort*, 3> mnuSIInch{};
  controls::MenuEntryPort* mnuSIMULATOR = nullptr;
  controls::MenuEntryPort* mnuSIMSTART = nullptr;
  controls::MenuEntryPort* mnuTOOLS = nullptr;
  controls::MenuEntryPort* mnuCALINERTIA = nullptr;
  std::array<controls::MenuEntryPort*, 7> mnuINERTIA{};
  std::array<controls::MenuEntryPort*, 2> mnuINERTIAE{};
  std::array<controls::MenuEntryPort*, 2> mnuINERTIAS{};
  controls::MenuEntryPort* mnuWEIGHT = nullptr;
  controls::MenuEntryPort* mnuEFFICIENCY = nullptr;
  controls::MenuEntryPort* mnuFRICTION = nullptr;
  controls::MenuEntryPort* mnuDECELERATE = nullptr;
  controls::MenuEntryPort* mnuUNITEX = nullptr;
  std::array<controls::MenuEntryPort*, 6> mnuUnits{};
  controls::MenuEntryPort* mnuQSOPTION = nullptr;
  std::array<controls::MenuEntryPort*, 3> mnuROPTION{};
  std::array<controls::MenuEntryPort*, 2> mnuROPTION3{};
  std::array<controls::MenuEntryPort*, 2> mnuROPTION4{};
  controls::MenuEntryPort* mnuCATALOG = nullptr;
  controls::MenuEntryPort* mnuMIKI = nullptr;
  controls::MenuEntryPort* mnuDISTANCE = nullptr;
  controls::MenuEntryPort* mnuRESULTCOPY = nullptr;
  controls::MenuEntryPort* mnuHELP = nullptr;
  controls::MenuEntryPort* mnuSHOWHELP = nullptr;
  controls::MenuEntryPort* mnuWEBCONNECT = nullptr;
  controls::MenuEntryPort* mnuABOUT = nullptr;
};

// Key codes and shift flags of the window's key events.
inline constexpr int kKeyF5 = keys::kF5;
inline constexpr int kKeyF9 = keys::kF9;
inline constexpr int kShiftMask = keys::kShiftMask;
inline constexpr int kCtrlMask = keys::kCtrlMask;
inline constexpr int kAltMask = keys::kAltMask;

class MainForm final : public app::MainWindowPort {
 public:
  // Creates the project manager in the Load event; tests hand in one on their
  // data folder.
  using ManagerFactory = std::function<std::unique_ptr<CPrjManager>()>;

  MainForm(MainWindowView& view, const MainControls& controls, const MainMenus& menus,
           FormCtrls::Launchers launchers, ManagerFactory createManager = {});
  ~MainForm() override;
  MainForm(const MainForm&) = delete;
  MainForm& operator=(const MainForm&) = delete;

  // --- Window events ---------------------------------------------------------
  void Form_Load();
  void Form_Activate();
  // True once the first activation has ended the program for data it could
  // not read: the program then exits with a failure status.
  bool StartFailed() const { return startFailed_; }
  // True when the closing is cancelled.
  bool Form_QueryUnload();
  void Form_Unload();
  // True when the key was one of the hidden keys (it is then used up).
  bool Form_KeyDown(int keyCode, int shift);

  // --- Setup panel -------------------------------------------------------------
  void lstMODE_Click(int index);
  void lstMODE_GotFocus(int index);
  void lstMODE_LostFocus(int index);
  void optAUTO_Click();
  void optMAN_Click();
  void chkDD_Click();
  void chkICHI_Click();
  void cmdAMP_Click();
  void cmdMOT_Click();
  void cmdICHI_Click();
  void txtICHI_GotFocus();
  // The key code is set to 0 when the key was used up.
  void txtICHI_KeyPress(int& keyCode);
  // The user changed the text of the acceleration box.
  void txtICHI_Change();
  void cmdRES_Click();

  // --- Parameter list ------------------------------------------------------------
  // The row click. The machine view's refresh runs it without the status-bar
  // steps (`hints` False), so that its hint survives a refresh.
  void lstDAT_ItemClick(bool hints = true);
  // The arrows or another key moved the list to a row: a row click, except
  // while the unit panel waits for its row, which the user names with Enter
  // or Space (lstDAT_KeyPress) once the arrows have reached it.
  void lstDAT_RowMovedByKey();
  // Keys as character codes (13 Enter); True when the key was used up.
  bool lstDAT_KeyPress(int key);
  void lstDAT_DblClick();
  void lstDAT_MouseUp(int button);
  void lstDAT_GotFocus();
  void txtDATSET_GotFocus();
  bool txtDATSET_KeyPress(int key);
  void cmbSETU_Click();
  // Opens the tool of the selected row: -1 when the row offers one, else 0.
  int16_t OpenItemTool();

  // --- Unit-conversion panel -------------------------------------------------------
  // 0 closed, 1 open, 2 waiting for the row that takes the converted value.
  void SetUnitCnvMode(int16_t mode);
  // Hands the converted value to list row `row` (0-based) after asking.
  void TransferUnitCnvValue(int16_t row);
  void cmbUCNV_Click(int index);
  // The up-down arrows beside list `index` moved to their new value.
  void spnUCNV_Change(int index);
  void cmdUCNV_Click(int index);
  // Keys as character codes (13 Enter); True when the key was used up.
  bool txtUDAT_KeyPress(int index, int key);
  // A mouse button (2 the right one) released over the panel's title.
  void lblUCAL_MouseUp(int button);

  // --- Result panel ------------------------------------------------------------
  void cmdGRAPH_Click();
  void cmdPROCS_Click();
  void ChkIrms_Click();
  void mnuRESULTCOPY_Click();

  // --- Menus -------------------------------------------------------------------
  void mnuNEWKDF_Click();
  // The hidden entry that writes every machine's record as its default file.
  void mnuINITKDF_Click();
  void mnuSAVEKDF_Click();
  void mnuQUIT_Click();
  void mnuSIInch_Click(int index);
  void mnuLOADKDF_Click();
  void mnuTITLE_Click();
  void mnuLAST_Click(int index);
  // Files dropped on the picture view.
  void pnlIMGVIEW_OLEDragDrop(const platform::DropData& data);
  // Commands of other issues (printing, tools, unit panel): until they land
  // they say so.
  void mnuPRIMENU_Click();
  void mnuFAX_Click();
  // The load-inertia calculators of the Tools menu: entries i of mnuINERTIAE
  // open calculator i, of mnuINERTIAS and mnuINERTIA calculator i + 2.
  void mnuINERTIAE_Click(int index);
  void mnuINERTIAS_Click(int index);
  void mnuINERTIA_Click(int index);
  void mnuWEIGHT_Click();
  void mnuEFFICIENCY_Click();
  void mnuFRICTION_Click();
  void mnuDECELERATE_Click();
  void mnuUnits_Click(int index);
  void mnuROPTION_Click(int index);
  void mnuROPTION3_Click(int index);
  void mnuROPTION4_Click(int index);
  void mnuCATALOG_Click();
  void mnuMIKI_Click();
  void mnuDISTANCE_Click();
  void mnuSHOWHELP_Click();
  void mnuWEBCONNECT_Click();
  void mnuABOUT_Click();

  // --- Members other parts of the window use ---------------------------------
  void LoadIndexFiles(int16_t kind, int16_t dd);
  void ClearCalcData();
  void SetLangCaptions();
  void LoadUnitNameFiles();
  void UpdateMechView(int16_t k);
  void UpdateOutPowerList();
  void SetPowerUnitWords();
  void ShowMechPicture(const std::string& pictureFile, const std::string& comment);
  void SetModified();
  void UpdateFormStatus();
  void UpdateMenuStatus();
  void CopyMenuChgEnabled(bool dspflg);
  void SetIrmsCheckVisible(int16_t& show);
  void UpdateSeriesLabels();
  // -1 go on, 0 cancelled; a negative kind asks about all kinds.
  int16_t QuerySaveChanges(int16_t kind);
  // -1 when saved.
  int16_t SaveDataFileAs();
  void UpdateRecentMenus();
  void SetImgViewDropMode(int32_t mode);
  // -1 when a dropped file of this name may be opened, 0 refused (with its box).
  int16_t CheckDropFileType(const std::string& path);
  // Opens a user data file; a fault on the way puts everything back.
  void OpenDataFile(const std::string& path);
  // -1 when the file was read into the record of its kind.
  int16_t LoadDataFile(const std::string& path);
  void RefreshAfterLoad();
  // The catalog indexes, the output unit words and the output list of the
  // record of `kind`, as an open sets them up before it shows the kind.
  void ShowKindLists(int16_t kind);
  // The rms-current row shown (a run's or a file's) survives the next
  // refresh of the kind.
  void KeepCurrentOverRow();
  // After an open: the status bar names what the record lost on its way in.
  void ShowLoadNotes();
  void CheckUnitMenu(int16_t system);
  // Withdraws the series choices that do not offer the hand-chosen output.
  void CheckManualOutPower();
  // The series dialog for the amplifier (mode 0) or the motor series (-1).
  void SelectAmpMotSeries(int16_t mode);
  // The status-bar hint for a missing amplifier or motor series.
  void ShowSeriesHint();

  // The sizing run the calculate command starts inside the calculation's
  // trap (the selection runs unless a test hands in another; an empty one
  // restores them).
  using SizingRun = std::function<void(MSIZCAL::RunMode)>;
  void SetSizingRun(SizingRun run);
  // Validates the values of a file just read (the parameter-list issue).
  void CheckLoadedValues();
  // The value the load check shows for list row `row` as the file's own:
  // the row's shown value `shown`, or the file's text when that reads as no
  // number.
  std::string FileValueText(int16_t row, const std::string& shown) const;
  // Opens load-inertia calculator n with the saved inputs of its group; with
  // fromList -1 and a selected parameter row that fits the calculator, a
  // transferred result is written into that row.
  void OpenInertiaCalc(int16_t n, int16_t fromList);
  // The friction (True) or efficiency table; a value set there goes into the
  // row of its quantity (the selected one, else the first, which is then
  // selected).
  void OpenCoefTable(bool friction);

  // --- app::MainWindowPort -----------------------------------------------------
  std::string ResultLabelCaption(int index) const override;
  void SetResultLabelCaption(int index, const std::string& caption) override;
  void PrjManager_OnStatusMessage(const std::string& MsgStr, rt::Colour bkColor,
                                  rt::Colour frColor) override;
  void SetStatusFontSize(int points) override;
  void UpdateResultValue(int16_t SuccessMode) override;
  void EnabledCalcButton(bool Enabled) override;
  void SetResultLabelForeColor(int index, rt::Colour colour) override;
  rt::Colour ResultLabelForeColor(int index) const override;
  void SetIchiLabelCaption(int index, const std::string& caption) override;
  void SetSeriesNoteCaption(const std::string& caption) override;
  void SetAmpCommentStyle(rt::Colour colour, bool bold) override;
  void SetMotCommentStyle(rt::Colour colour, bool bold) override;
  void SetResultCommentCaptions(const std::string& amp, const std::string& mot) override;
  bool DirectDriveTicked() const override;
  std::string SeriesLabelCaption(int index) const override;

  // --- Window state --------------------------------------------------------------
  int16_t mFirstActivate = -1;
  int16_t mDataReady = 0;
  int16_t mUpdating = -1;
  int16_t mUnitCnvMode = 0;
  int16_t mLoadState = 0;
  int16_t mKeyEdit = 0;
  int16_t mToolFromList = 0;
  std::array<int16_t, 5> mLastModeIndex{};
  std::string mLoadErrorText;
  // The upper limit of the positioning accuracy's metric value, the same in
  // every unit system.
  double mIchiMax = 999999.999;
  int32_t mHelpCookie = 0;
  int32_t mImgViewDropMode = 0;

  const FormCtrls::Launchers& Launchers() const { return launchers_; }
  FormCtrls::Launchers& Launchers() { return launchers_; }
  CPrjManager* Manager() const { return manager_.get(); }

 private:
  class EventCombo;
  class EventToggle;

  std::string Text(int32_t n) const;
  MechRecord* Record() const;
  // Error n of the value entry (title text 1), the value text selected again.
  void EntryError(int32_t n);
  void ShowRowHint();
  // The open's backup: the state before the open command. After a fault it
  // puts the data back with the result panel cleared; after an open the user
  // gave up, the window shows everything as it was.
  struct OpenBackup;
  OpenBackup TakeOpenBackup() const;
  void RestoreOpenBackup(const OpenBackup& backup, bool givenUp);
  void RestoreOutputList(const OpenBackup& backup);
  void OpenDataFile(const std::string& path, const OpenBackup& backup);
  // The QTN notice of the open command and the drop.
  void ShowOlderTypeNotice(const std::string& text, const std::string& title);
  void ShowRefusedDropBox();
  // True while OpenDataFile runs; the load check's dialog closed by the user
  // then abandons the open (OpenAbandoned unwinds to it).
  struct OpenAbandoned {};
  bool opening_ = false;
  // The first activation found the data incomplete and ended the program.
  bool startFailed_ = false;
  // The open under way took a file over (its notes are to be shown).
  bool loadedNow_ = false;
  void SetStatus(const std::string& text, rt::Colour back);
  // The parameter row that takes a tool's value for quantity `code`: the
  // selected row when it has that code, else the first that has it, which is
  // then selected (its row-click rule runs); -1 when none.
  int16_t ToolTargetRow(const std::string& code);
  // The stored text of the parameter in list row `row`; "" when none.
  std::string RowParamText(int16_t row) const;
  // True when the value stored in row `row` is another than `before`.
  bool RowValueChanged(int16_t row, const std::string& before) const;
  // Stores a tool's value text into row `row` as a typed value is stored,
  // with the steps after a write-back; a text the row refuses leaves the row
  // as it was and its refusal on the status bar. True when stored.
  bool WriteToolValue(int16_t row, const std::string& text);
  // After a tool's value went into row `row`, whose stored text was `before`:
  // the results go when it changed, then record modified, state rules, the
  // row-click rule of the selected row.
  void AfterToolWriteBack(int16_t row, const std::string& before);
  // The unit panel's hint that it waits for a row.
  void ShowTransferHint();
  // The panel's source value box gets the focus with its text selected.
  void SelectUnitSource();
  // Runs a calculator popup of a parameter row with mToolFromList set.
  void RunInertiaPopup(MainPopup menu);

  // Sets a control from code and runs its Click handling, as a user's change
  // does.
  void SetModeIndex(int index, int32_t position);
  void SetCheck(controls::CheckPort& box, int16_t value);
  void TickOption(bool manual);

  void KindChange();
  // The pattern button's check of the accuracy entered; false when refused.
  bool StoreAccuracy(MechRecord& r);
  // An acceleration typed into the box and not yet stored marks its record
  // changed; this keeps the record as it was when the typing began and the
  // mark it had then.
  struct TypedAcceleration {
    int16_t kind = -1;
    int16_t wasModified = 0;
    std::unique_ptr<MechRecord> before;
  };
  TypedAcceleration typed_;
  // The typed acceleration is gone (the box shows a record's own value
  // again) or was taken as it stood: a record that is still as it was before
  // the typing gets its mark of then back.
  void SettleTypedAcceleration();
  // Before a save: the acceleration typed into the ticked box is stored as
  // the pattern button stores it; false when refused.
  bool StoreTypedAcceleration();
  // The pattern button's mark: red frame, its "enter" picture and the hint
  // in the status bar while the pattern is `missing`, else the plain button.
  void MarkPattern(bool missing);
  // What the calculate command shows after each branch's run.
  void PresentAutomaticRun();
  void PresentChosenOutputRun();
  void PresentSuccess(bool chosenOutput);
  std::string IchiUnitCaption() const;
  void ShowAccuracyFromRecord();
  void AccuracyAfterModeChange();
  void ShowChkIchiForMode();
  // Steps of the direct-drive box's Click.
  void ChangeDirectDrive();
  void MakeKindCurrent(int16_t kind);
  // The unit-system command with system `index`.
  void UnitSystemCommand(int16_t index);
  // The current record's unit system taken by every record, as an opened
  // file or New brings it: no switch, so nothing is refused or asked.
  void TakeRecordUnitSystem();

  // Counts the refreshes under way (machine view, output list, state rules),
  // so that a direct-drive change made by one of them does not start another.
  int refreshDepth_ = 0;
  int mechViewRuns_ = 0;
  struct RefreshScope {
    explicit RefreshScope(int& depth) : depth_(depth) { ++depth_; }
    ~RefreshScope() { --depth_; }
    RefreshScope(const RefreshScope&) = delete;
    RefreshScope& operator=(const RefreshScope&) = delete;
    int& depth_;
  };

  MainWindowView& view_;
  MainControls c_;
  MainMenus m_;
  FormCtrls::Launchers launchers_;
  ManagerFactory createManager_;
  std::unique_ptr<CPrjManager> manager_;
  std::array<std::unique_ptr<EventCombo>, 4> modeEvents_;
  std::unique_ptr<EventToggle> autoEvents_;
  std::unique_ptr<EventToggle> manEvents_;
  std::unique_ptr<EventToggle> ddEvents_;
  SizingRun sizingRun_ = MSIZCAL::RunSelection;
};

}  // namespace uimain
