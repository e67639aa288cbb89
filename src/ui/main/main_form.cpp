// The main window's start-up and shut-down, its setup panel, its state rules,
// its result panel and its document commands.
#include "ui/main/main_form.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "app/prj_manager.h"
#include "calc/load/calc_inputs.h"
#include "calc/runs/series_check.h"
#include "calc/state/calc_context.h"
#include "calc/state/pattern_state.h"
#include "calc/state/run_results.h"
#include "data/catalog_globals.h"
#include "data/catalog_links.h"
#include "data/code_table_files.h"
#include "data/mech_record.h"
#include "data/qso_file.h"
#include "data/setup_state.h"
#include "platform/desktop.h"
#include "platform/file_dialogs.h"
#include "print/print_state.h"
#include "results/graph_state.h"
#include "results/result_comments.h"
#include "results/result_copy_xml.h"
#include "results/result_presentation.h"
#include "runtime/fault.h"
#include "runtime/index.h"
#include "runtime/number_text.h"
#include "runtime/text.h"
#include "services/com_dialogs.h"
#include "services/file_ctrls.h"
#include "services/globals.h"
#include "services/lang_texts.h"
#include "tools/gear_calc.h"
#include "tools/inertia_calc.h"
#include "tools/tool_state.h"
#include "ui/main/calculate_checks.h"
#include "ui/main/main_state.h"
#include "ui/pattern/pattern_editor_state.h"

namespace QTNMAIN {

// One flag for each mechanism kind 0 to 12. It is set to 1 once the manual output list has been
// put on its default position for that kind, so later ticks of the manual option keep the user's
// position. New data and the reset clear it.
std::array<int16_t, 13> gManualOutInit{};
// Shift+Alt+F5 sets this to -1, which lets SetIrmsCheckVisible show the Irms box; each machine
// view refresh sets it back to 0.
int16_t gIrmsShow = 0;
// When this is -1, a machine view refresh for a given kind leaves MSIZCAL::gCurrentOver as it is;
// otherwise that value is cleared unless it was just read from a file.
int16_t gCurrentOverKeep = 0;
// 1 while INIFLAG.DAT exists in the data folder, which UpdateMenuStatus checks again each time. It
// keeps saves out of the recent-file list and hides the recent-file menu entries.
int16_t gNoRecentFiles = 0;

// Puts this file's globals and the power unit words back to their start values: no kind has had
// its manual default yet, the Irms box is hidden and recent files are allowed.
void ResetMainState() {
  gManualOutInit.fill(0);
  gPowerUnitSmall.clear();
  gPowerUnitLarge.clear();
  gIrmsShow = 0;
  gCurrentOverKeep = 0;
  gNoRecentFiles = 0;
}

}  // namespace QTNMAIN

namespace uimain {

namespace {

using QTNMAIN::gMechKind;

constexpr int kInPosAccuracy = 155;  // the positioning accuracy in gCalcInputs
// The number of recent-file entries that the manager keeps and the file menu shows.
constexpr int kRecentEntries = 4;
// Blanks that shift the chosen output to the right while the list only shows
// what the automatic run will replace (the greyed list lets them give way as
// far as the output would not show whole).
const std::string kAutoOutputShift(20, ' ');

// The text colour of the window, which a label takes when it has no colour of
// its own.
constexpr rt::Colour kTextColour = rt::kSysButtonText;

using rt::U;

bool HasEntries(const controls::ComboPort& list) {
  return list.ListCount() > 0;
}

// A judgement colour kept in the record as text: a whole number in the
// colour range, or the window's text colour for anything else (an empty or
// damaged text).
rt::Colour ColourOfText(const std::string& text) {
  double value = 0;
  // Only a number from 0 up to just below 32767.5 becomes a colour, rounded by CInt; e.g. "12.4"
  // gives 12, while "-1", "abc" or "" give the window's text colour.
  if (!rt::ParseLocaleNumber(text, value) || value < 0 || value >= 32767.5) return kTextColour;
  return static_cast<rt::Colour>(rt::CInt(value));
}

}  // namespace

// A list of the window whose selection, when code sets it, runs the list's
// Click handling as a user's choice does.
class MainForm::EventCombo final : public controls::ComboPort {
 public:
  // Each call goes straight to the wrapped port. Only SetListIndex adds the click callback, and it
  // runs even when the index does not change, so lstMODE_Click uses mLastModeIndex to tell a real
  // change.
  EventCombo(controls::ComboPort& port, std::function<void()> click)
      : port_(port), click_(std::move(click)) {}
  void Clear() override { port_.Clear(); }
  void AddItem(const std::string& text, int32_t itemData) override {
    port_.AddItem(text, itemData);
  }
  void SetListIndex(int32_t index) override {
    port_.SetListIndex(index);
    click_();
  }
  int32_t ListCount() const override { return port_.ListCount(); }
  int32_t ListIndex() const override { return port_.ListIndex(); }
  int32_t ItemData(int32_t index) const override { return port_.ItemData(index); }
  std::string ItemText(int32_t index) const override { return port_.ItemText(index); }
  void SetItemText(int32_t index, const std::string& text) override {
    port_.SetItemText(index, text);
  }
  void SetEnabled(bool enabled) override { port_.SetEnabled(enabled); }
  bool Enabled() const override { return port_.Enabled(); }
  void SetVisible(bool visible) override { port_.SetVisible(visible); }
  bool Visible() const override { return port_.Visible(); }

 private:
  controls::ComboPort& port_;
  std::function<void()> click_;
};

// An option button or check box whose value, when code changes it, runs the
// control's Click handling. The two output options untick each other.
class MainForm::EventToggle final : public controls::ToggleControlPort {
 public:
  EventToggle(controls::CheckPort& port, std::function<void()> click,
              controls::CheckPort* partner = nullptr)
      : port_(port), click_(std::move(click)), partner_(partner) {}
  void SetValue(int16_t value) override {
    const int16_t old = port_.Value();
    // When this one is ticked, the partner is cleared first through its plain port, so the pair
    // never shows two ticks and the partner's own click does not run. E.g. ticking optMAN while
    // optAUTO is ticked clears optAUTO and then runs only optMAN's click.
    if (value != 0 && partner_ && partner_->Value() != 0) partner_->SetValue(0);
    port_.SetValue(value);
    // An option button acts when it becomes ticked; a check box on every
    // change.
    if (value != old && (!partner_ || value != 0)) click_();
  }
  int16_t Value() const override { return port_.Value(); }
  void SetEnabled(bool enabled) override { port_.SetEnabled(enabled); }
  bool Enabled() const override { return port_.Enabled(); }

 private:
  controls::CheckPort& port_;
  std::function<void()> click_;
  controls::CheckPort* partner_;
};

// The four mode lists and the three toggles are wrapped, so list updates made through the wrappers
// run the same Click handling as a user's choice. The two output options are each other's
// partners.
MainForm::MainForm(MainWindowView& view, const MainControls& controls, const MainMenus& menus,
                   FormCtrls::Launchers launchers, ManagerFactory createManager)
    : view_(view),
      c_(controls),
      m_(menus),
      launchers_(std::move(launchers)),
      createManager_(std::move(createManager)) {
  // Without a factory the window creates a plain CPrjManager.
  if (!createManager_) createManager_ = [] { return std::make_unique<CPrjManager>(); };
  for (int i = 0; i < 4; ++i)
    modeEvents_[U(i)] =
        std::make_unique<EventCombo>(*c_.lstMODE[U(i)], [this, i] { lstMODE_Click(i); });
  autoEvents_ = std::make_unique<EventToggle>(
      *c_.optAUTO, [this] { optAUTO_Click(); }, c_.optMAN);
  manEvents_ = std::make_unique<EventToggle>(
      *c_.optMAN, [this] { optMAN_Click(); }, c_.optAUTO);
  ddEvents_ = std::make_unique<EventToggle>(*c_.chkDD, [this] { chkDD_Click(); });
}

// Only globals that still point at this window or its manager are cleared, so a window or manager
// installed later is left in place.
MainForm::~MainForm() {
  if (app::MainWindow() == this) app::InstallMainWindow(nullptr);
  if (manager_ && QTNMAIN::gPrjManager == manager_.get()) QTNMAIN::gPrjManager = nullptr;
}

// --- Helpers -------------------------------------------------------------------

std::string MainForm::Text(int32_t n) const {
  // Gives an empty string before Form_Load creates the manager and after Form_Unload drops it.
  return manager_ ? manager_->Langs(n) : std::string();
}

MechRecord* MainForm::Record() const {
  // The record of the current kind, or null while no kind is current (gMechKind is -1 after
  // ClearCalcData) or the kind lies outside the 13 records.
  return gMechKind >= 0 && gMechKind < 13 ? &QTNMAIN::gMechData[U(gMechKind)] : nullptr;
}

void MainForm::SetStatus(const std::string& text, rt::Colour back) {
  if (manager_) manager_->SetStatusBar(text, back);
}

// The call goes through the event wrapper, so lstMODE_Click runs as for a user's choice.
void MainForm::SetModeIndex(int index, int32_t position) {
  modeEvents_[U(index)]->SetListIndex(position);
}

// Sets the box without any wrapper and then runs its click handler by hand, only when the value
// changed. Boxes other than chkDD, chkICHI and ChkIrms get no handler.
void MainForm::SetCheck(controls::CheckPort& box, int16_t value) {
  const int16_t old = box.Value();
  box.SetValue(value);
  if (old == value) return;
  if (&box == c_.chkDD)
    chkDD_Click();
  else if (&box == c_.chkICHI)
    chkICHI_Click();
  else if (&box == c_.ChkIrms)
    ChkIrms_Click();
}

// The call goes through the toggle wrapper, so the other option is unticked and the chosen one's
// click runs.
void MainForm::TickOption(bool manual) {
  (manual ? manEvents_ : autoEvents_)->SetValue(1);
}

// --- Start-up and shut-down ------------------------------------------------------

void MainForm::Form_Load() {
  // mFirstActivate and mUpdating start at -1, which keeps the list and option clicks idle during
  // loading. The manager is created and published before the index files, captions and unit names
  // are read, because each of those goes through it.
  view_.MoveOffScreen();
  mFirstActivate = -1;
  mUpdating = -1;
  mUnitCnvMode = 0;
  mLoadState = 0;
  mKeyEdit = 0;
  QTNMAIN::gLinearTermsLoaded = false;

  manager_ = createManager_();
  QTNMAIN::gPrjManager = manager_.get();
  app::InstallMainWindow(this);

  // The help viewer needs no start here: the help command opens the file.
  mHelpCookie = 0;
  SetImgViewDropMode(1);
  LoadIndexFiles(gMechKind, c_.chkDD->Value());
  launchers_.ShowSplash();
  ClearCalcData();
  // Form_Activate reads this flag: 0 makes the first activation report a failed start and unload
  // the window.
  mDataReady = manager_->initPublicData(kRecentEntries) ? -1 : 0;
  SetLangCaptions();
  launchers_.CloseSplash();
  view_.FitToPanels();
  LoadUnitNameFiles();
  c_.lblLMShw->SetVisible(false);
  if (manager_->Language() == "US") c_.lblRESULT[24]->SetTop(c_.lblRESULT[24]->Top() + 2);

  // When the documents folder is known it becomes the working directory; a failure to change it is
  // dropped through the error_code overload, which does not throw.
  const std::string documents = platform::DesktopServices().DocumentsFolder();
  if (!documents.empty()) {
    std::error_code ignored;
    std::filesystem::current_path(documents, ignored);
  }
}

void MainForm::Form_Activate() {
  // The body runs once: mFirstActivate stays -1 only until the first activation, so later
  // activations return here.
  if (mFirstActivate == 0) return;
  mFirstActivate = 0;
  mToolFromList = 0;
  std::string error;
  QTNMAIN::IndexFileRead(gMechKind, c_.chkDD->Value(), error);
  if (!error.empty()) mLoadErrorText = error;
  UpdateRecentMenus();
  // From here on mUpdating is 0, so list and option clicks act.
  mUpdating = 0;

  if (mDataReady == 0) {
    // Fixed texts: the language files may be what could not be read. The
    // file that failed stands on the second line, so that the user knows
    // which one to prepare; the program then ends as a failed start.
    std::string text = "The necessary data for the program was not able to be read.\r";
    const std::string failed = manager_ ? manager_->FailedDataFile() : std::string();
    if (!failed.empty()) text += failed + "\r";
    text += "Could you please prepare all the data files and execute again.    ";
    platform::Ui().ShowPlainMessage(text, platform::MB_OK | platform::MB_ICONEXCLAMATION,
                                    "PXTUD6-KALVE402R");
    startFailed_ = true;
    view_.Unload();
    return;
  }

  view_.CentreOnScreen();
  // A new document is set up first. Then the patterns are loaded, the index files are read again
  // for the kind it made current, and the unit menu ticks the current record's system (0 without a
  // record).
  mnuNEWKDF_Click();
  QTNMAIN::LoadPosPattern();
  QTNMAIN::LoadSpeedPattern();
  error.clear();
  QTNMAIN::IndexFileRead(gMechKind, c_.chkDD->Value(), error);
  if (!error.empty()) mLoadErrorText = error;
  const MechRecord* r = Record();
  const int16_t system = r ? r->UnitSystem : int16_t{0};
  CheckUnitMenu(system);
  // Only the last load error recorded since Form_Load is shown, because each failed read replaces
  // the text.
  if (!mLoadErrorText.empty())
    ComDialogs::ShowMessage(view_.Ref(), mLoadErrorText, platform::MB_OK, view_.Caption());
}

// When mUnitCnvMode is 2 the window closes without the save question. Otherwise QuerySaveChanges
// returns 0 only on Cancel or a save that did not finish, and that keeps the window open.
bool MainForm::Form_QueryUnload() {
  if (mUnitCnvMode == 2) return true;
  return QuerySaveChanges(-1) == 0;
}

// The globals are cleared before the manager is released, because they would otherwise point at
// the freed manager; the other windows unload after it.
void MainForm::Form_Unload() {
  if (app::MainWindow() == this) app::InstallMainWindow(nullptr);
  if (QTNMAIN::gPrjManager == manager_.get()) QTNMAIN::gPrjManager = nullptr;
  manager_.reset();
  view_.UnloadOtherWindows();
}

// Shift and Alt must both be held, and other modifier bits are not checked. F5 asks
// SetIrmsCheckVisible to show the Irms box, which it does only under its own conditions; F9
// reveals the result copy entry. The result is true when the key was used.
bool MainForm::Form_KeyDown(int keyCode, int shift) {
  if ((shift & (kShiftMask | kAltMask)) != (kShiftMask | kAltMask)) return false;
  if (keyCode == kKeyF5) {
    QTNMAIN::gIrmsShow = -1;
    int16_t show = -1;
    SetIrmsCheckVisible(show);
    return true;
  }
  if (keyCode == kKeyF9) {
    m_.mnuRESULTCOPY->SetVisible(true);
    return true;
  }
  return false;
}

// Kind 11 uses the _LM index files and every other kind the plain ones. mDataReady then follows
// whether the manager loaded them, and it is 0 without a manager.
void MainForm::LoadIndexFiles(int16_t kind, int16_t dd) {
  QTNMAIN::gAmpIndexFileName = kind == 11 ? "AMPINDX_LM.ADT" : "AMPINDX.ADT";
  QTNMAIN::gMotIndexFileName = kind == 11 ? "MOTINDX_LM.MDT" : "MOTINDX.MDT";
  mDataReady = manager_ && manager_->IdxFlLdCl(dd) ? -1 : 0;
}

void MainForm::ClearCalcData() {
  // No machine is current until the records are read; the data folder and
  // the project manager, which the owner's reset would drop, stay.
  gMechKind = -1;
  QTNMAIN::ResetInertiaGroup();
  MSIZCAL::ResetRunResults();
  MSIZCAL::ResetSeriesCheck();
  MSIZCAL::ResetCalcContext();
  QTNMAIN::ResetResultPresentation();
  QTNMAIN::ClearOutputChoice();
  QTNMAIN::ClearAmp100V();
  QTNMAIN::ResetPatternEditorState();
  QTNMAIN::ClearPageNumbering();
  QTNMAIN::ResetPatternState();
  QTNMAIN::ClearGraphDivisions();
  QTNMAIN::ResetToolState();
  QTNMAIN::gManualOutInit.fill(0);
  MSIZCAL::ClearCalcResults();
}

// The function is called from Form_Load after the manager exists; pm dereferences manager_ without
// a check.
void MainForm::SetLangCaptions() {
  const CPrjManager& pm = *manager_;
  view_.ApplyFormFont();
  view_.SetCaption(Text(1));

  // Each pair is a menu entry and its language text number; mnuROPTION4[0] and mnuROPTION3[0] both
  // take text 154.
  const std::pair<controls::MenuEntryPort*, int> menus[] = {
      {m_.mnuFILE, 9},          {m_.mnuNEWKDF, 13},      {m_.mnuTITLE, 14},
      {m_.mnuLOADKDF, 15},      {m_.mnuSAVEKDF, 16},     {m_.mnuINITKDF, 17},
      {m_.mnuPRINT, 18},        {m_.mnuPRIMENU, 126},    {m_.mnuFAX, 121},
      {m_.mnuQUIT, 19},         {m_.mnuLASTMENU, 143},   {m_.mnuSIMULATOR, 10},
      {m_.mnuSIMSTART, 20},     {m_.mnuTOOLS, 11},       {m_.mnuCALINERTIA, 21},
      {m_.mnuINERTIAE[0], 44},  {m_.mnuINERTIAE[1], 45}, {m_.mnuINERTIAS[0], 96},
      {m_.mnuINERTIAS[1], 97},  {m_.mnuWEIGHT, 22},      {m_.mnuEFFICIENCY, 23},
      {m_.mnuFRICTION, 24},     {m_.mnuDECELERATE, 25},  {m_.mnuUNITEX, 26},
      {m_.mnuQSOPTION, 27},     {m_.mnuROPTION[0], 151}, {m_.mnuROPTION4[0], 154},
      {m_.mnuROPTION4[1], 157}, {m_.mnuROPTION[1], 145}, {m_.mnuROPTION3[0], 154},
      {m_.mnuROPTION3[1], 155}, {m_.mnuROPTION[2], 146}, {m_.mnuCATALOG, 28},
      {m_.mnuMIKI, 132},        {m_.mnuDISTANCE, 133},   {m_.mnuRESULTCOPY, 152},
      {m_.mnuHELP, 12},         {m_.mnuSHOWHELP, 29},    {m_.mnuWEBCONNECT, 153},
      {m_.mnuABOUT, 30},
  };
  for (const auto& [entry, number] : menus) entry->SetCaption(Text(number));
  // The seven inertia entries take texts 31 to 37, and the six unit entries take texts 38 to 43.
  for (int i = 0; i < 7; ++i) m_.mnuINERTIA[U(i)]->SetCaption(Text(31 + i));
  for (int i = 0; i < 6; ++i) m_.mnuUnits[U(i)]->SetCaption(Text(38 + i));
  m_.mnuRESULTCOPY->SetVisible(false);
  if (pm.Language() == "US") m_.mnuWEBCONNECT->SetVisible(false);
  // The unit-system menu shows only when the manager's unit setting is "1"; its middle entry is
  // hidden in every case.
  if (pm.Unit() != "1") {
    m_.mnuUnit->SetVisible(false);
  } else {
    m_.mnuUnit->SetCaption(Text(98));
    m_.mnuSIInch[0]->SetCaption(Text(99));
    m_.mnuSIInch[2]->SetCaption(Text(100));
  }
  m_.mnuSIInch[1]->SetVisible(false);

  // atoi gives 0 for a font setting that is not a number.
  const int big = std::atoi(pm.BigFont().c_str());
  for (int i = 0; i < 3; ++i) {
    c_.lblMAIN[U(i)]->SetFontSize(big);
    c_.lblMAIN[U(i)]->SetText(Text(46 + i));
  }
  for (int i = 0; i < 4; ++i) view_.SetListToolTip(i, Text(49 + i));
  c_.optAUTO->SetCaption(Text(53));
  c_.optMAN->SetCaption(Text(54));

  c_.cmdAMP->SetTextButtonCaption(Text(55), "60001", "60003");
  c_.cmdMOT->SetTextButtonCaption(Text(56), "60004", "60006");
  c_.cmdRES->SetTextButtonCaption(Text(58), "60011", "60013");
  c_.cmdGRAPH->SetTextButtonCaption(Text(59), "60014", "60016");
  c_.cmdPROCS->SetTextButtonCaption(Text(60), "60017", "60019");
  c_.shpICHI->SetBorderColor(c_.pnlFRAME[1]->BackColor());
  c_.lblWARN->SetText(QTNMAIN::ResultWarningMessage());
  c_.lblWARN->SetFontSize(std::atoi(pm.SmallFont().c_str()));

  c_.lblUCAL->SetText(Text(1111));
  c_.lblUCNV[0]->SetText(Text(1118));
  c_.lblUCNV[1]->SetText(Text(1119));
  c_.cmdUCNV[0]->SetTextButtonCaption(Text(1104), "60088", "");
  c_.cmdUCNV[1]->SetTextButtonCaption(Text(1105), "60071", "60073");
  c_.cmdUCNV[2]->SetTextButtonCaption(Text(1106), "60048", "");

  UpdateSeriesLabels();
  UpdateResultValue(0);

  c_.lblIMGMSG->SetText("");
  c_.lblDAT->SetText("");
  c_.txtDATSET->SetText("");
  c_.lstDAT->Clear();
  c_.cmbSETU->SetEnabled(false);
  c_.cmbSETU->SetVisible(false);
  c_.cmbSETU->Clear();
  UpdateOutPowerList();
  SetStatus(Text(2080), rt::kSysButtonFace);

  c_.chkICHI->SetCaption(Text(122));
  c_.lblIchi[0]->SetText(Text(123));
  c_.lblIchi[1]->SetText(Text(125));
  c_.txtICHI->SetVisible(false);
  c_.lblIchi[0]->SetVisible(false);
  c_.lblIchi[1]->SetVisible(false);

  QTNMAIN::gIrmsShow = 0;
  c_.ChkIrms->SetCaption(Text(140));
  // SetIrmsCheckVisible takes its argument by reference; 0 hides and unticks the box and clears
  // gIrmsShow.
  int16_t hide = 0;
  SetIrmsCheckVisible(hide);
  c_.chkDD->SetCaption(Text(147));
}

// A failure keeps its text for the box that Form_Activate shows; a success leaves any earlier
// error text in place.
void MainForm::LoadUnitNameFiles() {
  std::string error;
  if (!QTNMAIN::LoadUnitNameFiles(QTNMAIN::gDataDir, error)) mLoadErrorText = error;
}

// --- Setup panel ----------------------------------------------------------------

void MainForm::lstMODE_Click(int index) {
  // The position is recorded in mLastModeIndex every time, even while the list is disabled or
  // being updated, so the next click compares against what the list really shows.
  controls::ComboPort& list = *c_.lstMODE[U(index)];
  const int32_t position = list.ListIndex();
  const bool changed = position != mLastModeIndex[U(index)];
  mLastModeIndex[U(index)] = static_cast<int16_t>(position);
  if (!list.Enabled() || mUpdating != 0 || !changed) return;
  try {
    // The kind list (0) rebuilds everything for the new kind. The output list (3) only rechecks
    // the manual output. Lists 1 and 2 refresh the machine view, and list 2 also redoes the
    // accuracy box.
    if (index == 0) {
      KindChange();
    } else {
      SetModified();
      if (index == 3) {
        CheckManualOutPower();
      } else {
        UpdateMechView(-1);
        if (index == 2) AccuracyAfterModeChange();
      }
    }
    UpdateResultValue(0);
    MSIZCAL::gFormulaStep = 0;
    // After a kind change the view is refreshed for the new kind once the results are cleared,
    // with gMechKind already set by KindChange.
    if (index == 0) UpdateMechView(gMechKind);
  } catch (const rt::RuntimeFault&) {
    SetStatus("", rt::kSysButtonFace);
    platform::Ui().SetBusyCursor(false);
    ComDialogs::ShowMessage(view_.Ref(), Text(3052), platform::MB_OK | platform::MB_ICONINFORMATION,
                            Text(3035));
  }
}

void MainForm::KindChange() {
  controls::ComboPort& kinds = *c_.lstMODE[0];
  // The entry's own kind: with a kind that has no data the list is shorter,
  // and positions no longer name the kinds.
  const int16_t selected = HasEntries(kinds) && kinds.ListIndex() >= 0
                               ? static_cast<int16_t>(kinds.ItemData(kinds.ListIndex()))
                               : int16_t{-1};
  // The pattern time, the shown-result flag and the graph positions belong to the old kind, so
  // they are cleared before the kind changes.
  QTNMAIN::gPatternTime = 0;
  QTNMAIN::gResultShown = 0;
  QTNMAIN::gGraphXStart = 0;
  QTNMAIN::gGraphSavedStep = 0;
  gMechKind = selected;

  const MechRecord* r = Record();
  // The direct-drive index files are used when the new kind's record stores output mode 3.
  const int16_t dd = r && r->OutPowerMode == 3 ? 1 : 0;
  LoadIndexFiles(gMechKind, dd);
  std::string error;
  QTNMAIN::IndexFileRead(gMechKind, dd, error);
  if (!error.empty()) mLoadErrorText = error;

  SetPowerUnitWords();
  c_.lstMODE[3]->Clear();
  manager_->MotIndex().SetOutPowerList(*c_.lstMODE[3], QTNMAIN::gPowerUnitSmall,
                                       QTNMAIN::gPowerUnitLarge, 0);
  QTNMAIN::LoadPosPattern();
  QTNMAIN::LoadSpeedPattern();
  UpdateMechView(selected);
  UpdateOutPowerList();
  // Kind 11 takes the last entry of list 1 and hides that list.
  if (gMechKind == 11) {
    SetModeIndex(1, c_.lstMODE[1]->ListCount() - 1);
    c_.lstMODE[1]->SetVisible(false);
  }
  c_.cmdGRAPH->SetEnabled(false);
  c_.cmdPROCS->SetEnabled(false);
  CopyMenuChgEnabled(c_.cmdGRAPH->Enabled());
  // The unit caption and the accuracy box follow the new record; ShowChkIchiForMode then hides the
  // box for the current mode or kind where it does not apply.
  c_.lblIchi[0]->SetText(IchiUnitCaption());
  ShowAccuracyFromRecord();
  ShowChkIchiForMode();
}

std::string MainForm::IchiUnitCaption() const {
  const MechRecord* r = Record();
  // Without a record the caption is the one for unit system 0.
  if (!r) return Text(123);
  // Kind 4 keeps the accuracy in its own unit (degrees), whatever the unit
  // system, so its label never names a length.
  if (gMechKind == 4 || (gMechKind == 10 && r->ParamUnit[8] == 1)) return Text(124);
  // In other cases the unit system decides: system 0 gives text 123 and any other system text 127.
  return r->UnitSystem == 0 ? Text(123) : Text(127);
}

void MainForm::ShowAccuracyFromRecord() {
  // The box takes the record's value: one typed before and never stored is
  // dropped, and its record is unchanged by it.
  SettleTypedAcceleration();
  MechRecord* r = Record();
  if (r && r->PosAccuracyOn == 1) {
    SetCheck(*c_.chkICHI, 1);
    c_.txtICHI->SetVisible(true);
    c_.lblIchi[0]->SetVisible(true);
    c_.lblIchi[1]->SetVisible(true);
    c_.lblIchi[0]->SetText(IchiUnitCaption());
    c_.txtICHI->SetText(ShownAcceleration(*r, gMechKind));
    // The calculation input takes the stored metric value, not the text the box shows in inches.
    MSIZCAL::gCalcInputs[kInPosAccuracy] = rt::LocaleVal(r->PosAccuracy);
  } else {
    // SetCheck runs chkICHI_Click only on a change, so the visibility is set here as well, which
    // keeps it right when the box was already clear.
    SetCheck(*c_.chkICHI, 0);
    c_.txtICHI->SetVisible(false);
    c_.lblIchi[0]->SetVisible(false);
    c_.lblIchi[1]->SetVisible(false);
  }
}

void MainForm::ShowChkIchiForMode() {
  // The accuracy box exists only for control-mode position 0 and kinds other than 8 and 9. Hiding
  // it also unticks it, and through chkICHI_Click that clears the record's PosAccuracyOn and marks
  // the document modified.
  if (c_.lstMODE[2]->ListIndex() != 0 || gMechKind == 8 || gMechKind == 9) {
    SetCheck(*c_.chkICHI, 0);
    c_.chkICHI->SetVisible(false);
  } else {
    c_.chkICHI->SetVisible(true);
  }
}

// Follows the same rule as ShowChkIchiForMode, then shows the accuracy row from the record while
// the box is still ticked.
void MainForm::AccuracyAfterModeChange() {
  if (gMechKind != 8 && gMechKind != 9 && c_.lstMODE[2]->ListIndex() == 0) {
    c_.chkICHI->SetVisible(true);
  } else {
    SetCheck(*c_.chkICHI, 0);
    c_.chkICHI->SetVisible(false);
  }
  MechRecord* r = Record();
  if (c_.chkICHI->Value() != 0 && r) {
    c_.lblIchi[0]->SetVisible(true);
    c_.lblIchi[1]->SetVisible(true);
    c_.txtICHI->SetVisible(true);
    c_.lblIchi[0]->SetText(IchiUnitCaption());
    c_.txtICHI->SetText(ShownAcceleration(*r, gMechKind));
    MSIZCAL::gCalcInputs[kInPosAccuracy] = rt::LocaleVal(r->PosAccuracy);
  } else {
    c_.lblIchi[0]->SetVisible(false);
    c_.lblIchi[1]->SetVisible(false);
    c_.txtICHI->SetVisible(false);
  }
}

// This runs on the user's click and also through SetCheck when code changes the box.
void MainForm::chkICHI_Click() {
  MechRecord* r = Record();
  if (c_.chkICHI->Value() != 0) {
    c_.txtICHI->SetVisible(true);
    c_.lblIchi[0]->SetVisible(true);
    c_.lblIchi[1]->SetVisible(true);
    c_.lblIchi[0]->SetText(IchiUnitCaption());
    if (r) {
      c_.txtICHI->SetText(ShownAcceleration(*r, gMechKind));
      MSIZCAL::gCalcInputs[kInPosAccuracy] = rt::LocaleVal(r->PosAccuracy);
    }
    // Focus moves to the text so the value can be typed at once.
    c_.txtICHI->SetFocus();
  } else {
    c_.txtICHI->SetVisible(false);
    c_.lblIchi[0]->SetVisible(false);
    c_.lblIchi[1]->SetVisible(false);
  }
  const int16_t on = c_.chkICHI->Value() != 0 ? 1 : 0;
  // The switch is part of the record: a change must reach the save question.
  if (r && r->PosAccuracyOn != on) {
    QTNMAIN::KeepSolvedAcceleration(*r);
    r->PosAccuracyOn = on;
    SetModified();
  }
}

void MainForm::lstMODE_GotFocus(int index) {
  int number = 0;
  // Each list gives its own hint text: list 1 has another hint for kind 5, and list 2 has none for
  // kinds 8 and 9.
  switch (index) {
    case 0:
      number = 3081;
      break;
    case 1:
      number = gMechKind == 5 ? 3084 : 3083;
      break;
    case 2:
      number = gMechKind == 8 || gMechKind == 9 ? 0 : 3082;
      break;
    case 3:
      number = 3085;
      break;
    default:
      break;
  }
  if (number != 0) SetStatus(Text(number), rt::QBColor(9));
}

void MainForm::lstMODE_LostFocus(int) {
  SetStatus("", rt::kSysButtonFace);
}

void MainForm::optAUTO_Click() {
  // The click is ignored while lists are being filled (mUpdating) or while the option is disabled;
  // otherwise the change marks the document and voids the results.
  if (mUpdating != 0 || !c_.optAUTO->Enabled()) return;
  SetModified();
  UpdateMechView(-1);
  UpdateResultValue(0);
  MSIZCAL::gFormulaStep = 0;
}

void MainForm::optMAN_Click() {
  if (mUpdating != 0 || !c_.optMAN->Enabled()) return;
  SetModified();
  // The first tick for a kind puts the output list on the default output. Later ticks keep the
  // user's position until new data clears the flags.
  if (gMechKind >= 0 && gMechKind < 13 && QTNMAIN::gManualOutInit[U(gMechKind)] == 0) {
    SetModeIndex(3, QTNMAIN::GetDefaultVolCode());
    QTNMAIN::gManualOutInit[U(gMechKind)] = 1;
  }
  UpdateMechView(-1);
  CheckManualOutPower();
  UpdateResultValue(0);
  MSIZCAL::gFormulaStep = 0;
}

void MainForm::chkDD_Click() {
  // mechViewRuns_ counts machine view refreshes, so a refresh run anywhere inside
  // ChangeDirectDrive shows up here.
  const int runsBefore = mechViewRuns_;
  ChangeDirectDrive();
  // The record keeps its output choice (mode, position, direct drive) only
  // through the machine view's refresh. The option's Click gives that refresh
  // when the option changes; when it stays ticked, the user's change of the
  // box would otherwise be lost on saving, and the series labels and the state
  // rules would still show the old output.
  if (refreshDepth_ == 0 && mUpdating == 0 && mechViewRuns_ == runsBefore) UpdateMechView(-1);
}

void MainForm::ChangeDirectDrive() {
  // The index files are read for the new direct-drive state first; the output list is then rebuilt
  // from them.
  const int16_t dd = c_.chkDD->Value();
  std::string error;
  QTNMAIN::IndexFileRead(gMechKind, dd, error);
  if (!error.empty()) mLoadErrorText = error;
  LoadIndexFiles(gMechKind, dd);
  MechRecord* r = Record();
  // A record in direct-drive output mode 3 falls back to manual mode 2 when the box is cleared.
  if (r && r->OutPowerMode == 3 && dd == 0) r->OutPowerMode = 2;
  // The bitwise complement below stores a value that the current position cannot equal; e.g.
  // position 2 is stored as -3.
  controls::ComboPort& outputs = *c_.lstMODE[3];
  // The next Click of the output list must count as a change: its entries
  // now stand for other outputs even where the position stays.
  if (mLastModeIndex[3] == outputs.ListIndex())
    mLastModeIndex[3] = static_cast<int16_t>(~outputs.ListIndex());
  SetPowerUnitWords();
  outputs.Clear();
  const int16_t n = manager_->MotIndex().SetOutPowerList(outputs, QTNMAIN::gPowerUnitSmall,
                                                         QTNMAIN::gPowerUnitLarge, dd);
  // The click runs on the rebuilt list at once and counts as a change when the list is enabled and
  // no update is under way.
  lstMODE_Click(3);
  // An empty list leaves the options and the record as they are.
  if (n == 0) return;
  SetModeIndex(3, QTNMAIN::GetDefaultVolCode());
  if (!r) return;
  // Mode 2 is manual output. Mode 3 is manual output with direct drive ticked again (no click when
  // it is already ticked). Any other mode is automatic, on the first position unless the kind is
  // 11.
  if (r->OutPowerMode == 2) {
    // A stored position past the list is clamped to the last one; e.g. 9 on a six-entry list
    // becomes 5.
    if (r->OutPowerIndex >= outputs.ListCount())
      r->OutPowerIndex = static_cast<int16_t>(outputs.ListCount() - 1);
    SetModeIndex(3, r->OutPowerIndex);
    if (outputs.ListIndex() < 0) SetModeIndex(3, 0);
    TickOption(true);
  } else if (r->OutPowerMode == 3) {
    SetModeIndex(3, r->OutPowerIndex);
    if (outputs.ListIndex() < 0) SetModeIndex(3, 0);
    TickOption(true);
    ddEvents_->SetValue(1);
  } else {
    if (outputs.ListIndex() < 0 && gMechKind != 11) SetModeIndex(3, 0);
    TickOption(false);
  }
}

void MainForm::UpdateMechView(int16_t k) {
  // RefreshScope raises refreshDepth_ for this call, and chkDD_Click reads it to skip its own
  // refresh when the box changes inside one.
  const RefreshScope scope(refreshDepth_);
  ++mechViewRuns_;
  QTNMAIN::gIrmsShow = 0;
  // A given kind (k not -1) clears MSIZCAL::gCurrentOver unless the value was just read from a
  // file or gCurrentOverKeep is -1; the from-file mark lasts only until this call.
  if (k != -1 && MSIZCAL::gCurrentOverFromFile != 1 && QTNMAIN::gCurrentOverKeep != -1)
    MSIZCAL::gCurrentOver = 0;
  MSIZCAL::gCurrentOverFromFile = 0;

  CUserMaster& user = manager_->User();
  // Kinds 0 to 11 rebuild the four lists and the output options through the event wrappers with
  // mUpdating at -1, so the list and option handlers return at once; -1 and 12 skip the rebuild.
  if (k >= 0 && k < 12) {
    mUpdating = -1;
    user.UpdateMachineList(k, *modeEvents_[0]);
    user.UpdateCupGenList(k, *modeEvents_[1]);
    user.UpdateCtrlModeList(k, *modeEvents_[2]);
    user.UpdateMotorOutPower(k, *autoEvents_, *manEvents_, *modeEvents_[3], *ddEvents_);
    mUpdating = 0;
  }

  std::string outputText;
  double outputValue = 0;
  controls::ComboPort& outputs = *c_.lstMODE[3];
  // The output text names the ticked, enabled option, and for manual output also the chosen entry,
  // whose power value goes with it; with neither option it stays empty.
  if (c_.optAUTO->Value() != 0 && c_.optAUTO->Enabled()) {
    outputText = c_.optAUTO->Caption();
  } else if (c_.optMAN->Value() != 0 && c_.optMAN->Enabled()) {
    outputText = c_.optMAN->Caption();
    if (HasEntries(outputs) && outputs.ListIndex() >= 0) {
      outputText += " " + outputs.ItemText(outputs.ListIndex());
      outputValue = manager_->MotIndex().MotOutPowers(static_cast<int16_t>(outputs.ListIndex()));
    }
  }
  std::string picture, comment;
  // When UpdateMechViewStatus returns true, its picture and comment are shown and the parameter
  // list is rebuilt from the record.
  if (user.UpdateMechViewStatus(*c_.lstMODE[0], *c_.lstMODE[1], *c_.lstMODE[2],
                                c_.optAUTO->Value() != 0 && c_.optAUTO->Enabled(), outputText,
                                outputValue, picture, comment, c_.chkDD->Value())) {
    ShowMechPicture(picture, comment);
    user.SetMechListView(*c_.lstDAT);
  }
  UpdateFormStatus();
  // The steps below need the parameter list enabled; a selected row has its handling run again
  // with false.
  if (!c_.lstDAT->Enabled()) return;
  if (c_.lstDAT->SelectedIndex() > 0) lstDAT_ItemClick(false);
  // The winding kinds 8 and 9 hide the pattern and graph buttons and fix list 1 at position 2.
  // Other kinds show those buttons and hide list 1 only for kind 11.
  if (k == 8 || k == 9 || gMechKind == 8 || gMechKind == 9) {
    c_.cmdICHI->SetVisible(false);
    c_.cmdGRAPH->SetVisible(false);
    SetModeIndex(1, 2);
    c_.lstMODE[1]->SetVisible(false);
  } else {
    c_.cmdICHI->SetVisible(true);
    c_.cmdGRAPH->SetVisible(true);
    c_.lstMODE[1]->SetVisible(gMechKind != 11);
  }
}

void MainForm::UpdateOutPowerList() {
  // The output list is rebuilt from the index and the record's output choice is put back: mode 2
  // is manual without direct drive, mode 3 manual with direct drive, and any other mode automatic.
  const RefreshScope scope(refreshDepth_);
  controls::ComboPort& outputs = *c_.lstMODE[3];
  outputs.Clear();
  SetPowerUnitWords();
  const int16_t n = manager_->MotIndex().SetOutPowerList(
      outputs, QTNMAIN::gPowerUnitSmall, QTNMAIN::gPowerUnitLarge, c_.chkDD->Value());
  if (n == 0) return;
  MechRecord* r = Record();
  // Without a current kind or record, the first output and the automatic option are chosen.
  if (gMechKind == -1 || !r) {
    SetModeIndex(3, 0);
    TickOption(false);
    return;
  }
  // A damaged record's position beyond the list selects nothing.
  auto select = [&](int32_t position) {
    // A position past the list deselects (-1); e.g. a stored 7 on a five-entry list selects
    // nothing in mode 3, while mode 2 first clamps it to 4.
    SetModeIndex(3, position < outputs.ListCount() ? position : -1);
  };
  if (r->OutPowerMode == 2) {
    if (r->OutPowerIndex >= outputs.ListCount())
      r->OutPowerIndex = static_cast<int16_t>(outputs.ListCount() - 1);
    select(r->OutPowerIndex);
    TickOption(true);
    ddEvents_->SetValue(0);
  } else if (r->OutPowerMode == 3) {
    select(r->OutPowerIndex);
    TickOption(true);
    ddEvents_->SetValue(1);
  } else {
    // In automatic mode a position the list already holds is kept; only an empty selection takes
    // the record's position.
    if (outputs.ListIndex() < 0) select(r->OutPowerIndex);
    TickOption(false);
  }
}

void MainForm::SetPowerUnitWords() {
  // Kind 11 takes " N" and " kN", a ticked direct-drive box takes the language's words, and any
  // other case takes " W" and " kW". Each word starts with a blank to follow the number, and the
  // manual option's caption changes with them.
  if (gMechKind == 11) {
    QTNMAIN::gPowerUnitSmall = " N";
    QTNMAIN::gPowerUnitLarge = " kN";
    c_.optMAN->SetCaption(Text(144));
  } else if (c_.chkDD->Value() != 0) {
    QTNMAIN::gPowerUnitSmall = Text(149);
    QTNMAIN::gPowerUnitLarge = Text(150);
    c_.optMAN->SetCaption(Text(148));
  } else {
    QTNMAIN::gPowerUnitSmall = " W";
    QTNMAIN::gPowerUnitLarge = " kW";
    c_.optMAN->SetCaption(Text(54));
  }
}

void MainForm::ShowMechPicture(const std::string& pictureFile, const std::string& comment) {
  // Both controls are hidden and cleared before the new picture loads, so a comment from the
  // previous kind does not stay when the new one is empty.
  c_.pnlIMGVIEW->SetVisible(false);
  c_.pnlIMGVIEW->LoadPicture("");
  c_.lblIMGMSG->SetVisible(false);
  c_.lblIMGMSG->SetText("");
  if (!comment.empty()) c_.lblIMGMSG->SetText(comment);
  c_.pnlIMGVIEW->LoadPicture(pictureFile);
  c_.lblIMGMSG->SetVisible(true);
  c_.pnlIMGVIEW->SetVisible(true);
}

void MainForm::SetModified() {
  // Does nothing while no manager exists.
  if (manager_) manager_->User().Modify(-1);
}

// --- Window state rules -------------------------------------------------------------

void MainForm::UpdateFormStatus() {
  // The enabled states are worked out from the kind list outward. The kind list needs entries and
  // loaded data; lists 1 and 2 and the amplifier and motor buttons follow it; the options follow
  // list 1, and the output list needs manual output.
  const RefreshScope scope(refreshDepth_);
  CUserMaster& user = manager_->User();
  view_.SetCaption(user.PriTitle());
  auto& lst = c_.lstMODE;
  lst[0]->SetEnabled(HasEntries(*lst[0]) && user.Loaded() != 0);
  lst[1]->SetEnabled(HasEntries(*lst[1]) && lst[0]->Enabled());
  lst[2]->SetEnabled(HasEntries(*lst[2]) && lst[0]->Enabled());
  c_.optAUTO->SetEnabled(lst[1]->Enabled());
  c_.optMAN->SetEnabled(lst[1]->Enabled());
  // Kind 11 has no direct drive. For other kinds the box is usable only with manual output, and
  // automatic output clears it through the wrapper, which runs chkDD_Click.
  if (gMechKind == 11) {
    c_.chkDD->SetEnabled(false);
    ddEvents_->SetValue(0);
  } else {
    c_.chkDD->SetEnabled(c_.optMAN->Value() != 0);
    if (c_.optAUTO->Value() != 0) ddEvents_->SetValue(0);
  }
  const bool manual = c_.optMAN->Enabled() && c_.optMAN->Value() != 0;
  lst[3]->SetEnabled(HasEntries(*lst[3]) && manual);
  controls::ComboPort& outputs = *lst[3];
  // Under manual output every entry loses its leading blanks. Otherwise the selected entry gets
  // the 20-blank shift once; an entry that already starts with a blank is left as it is.
  if (HasEntries(outputs) && manual) {
    for (int32_t i = 0; i < outputs.ListCount(); ++i) {
      const std::string text = outputs.ItemText(i);
      const std::string trimmed = rt::TrimLeft(text);
      if (trimmed != text) outputs.SetItemText(i, trimmed);
    }
  } else if (outputs.ListIndex() >= 0) {
    const std::string text = outputs.ItemText(outputs.ListIndex());
    if (text.empty() || text[0] != ' ')
      outputs.SetItemText(outputs.ListIndex(), kAutoOutputShift + text);
  }
  c_.cmdAMP->SetEnabled(lst[0]->Enabled());
  c_.cmdMOT->SetEnabled(lst[0]->Enabled());
  // A series counts as chosen when series texts 3 and 1 are both non-empty.
  const bool seriesChosen = !user.SeriesStatus(3).empty() && !user.SeriesStatus(1).empty();

  MechRecord* r = Record();
  bool patternMissing = false;
  // Pattern kind 0 needs its positioning pattern solved and kind 1 its speed pattern; other
  // pattern kinds never count as missing here.
  if (lst[0]->Enabled() && lst[2]->Enabled() && r) {
    if (r->PatternKind == 0)
      patternMissing = r->PosPatternDone == 0;
    else if (r->PatternKind == 1)
      patternMissing = r->SpdPatternDone == 0;
  }
  c_.cmdICHI->SetEnabled(lst[0]->Enabled() && lst[2]->Enabled());
  // With the pattern button disabled both of the record's pattern marks are cleared, so a pattern
  // has to be solved again before a run.
  if (r && !c_.cmdICHI->Enabled()) {
    r->PosPatternDone = 0;
    r->SpdPatternDone = 0;
    patternMissing = true;
  }
  // The calculate button needs the pattern button, a chosen series, a solved pattern and the kind
  // list; when it is off the stored result motor is dropped.
  c_.cmdRES->SetEnabled(c_.cmdICHI->Enabled() && seriesChosen && !patternMissing &&
                        lst[0]->Enabled());
  if (r && !c_.cmdRES->Enabled()) r->ResultMotor.clear();

  const bool listOn = c_.lstDAT->ItemCount() > 0 && lst[1]->Enabled();
  c_.lstDAT->SetEnabled(listOn);
  c_.txtDATSET->SetEnabled(listOn);
  c_.cmbSETU->SetVisible(listOn);
  if (!listOn) c_.lblDAT->SetText("");

  UpdateMenuStatus();
  UpdateSeriesLabels();
  UpdateResultValue(2);
  // While mLoadState is 2 the loaded-value check and the pattern mark are skipped.
  if (mLoadState == 2) return;
  CheckLoadedValues();

  MarkPattern(patternMissing && c_.cmdICHI->Enabled());
}

// A missing pattern gives a red border and the hint on the status bar; otherwise the frame's back
// colour hides the border and the status bar is left alone.
void MainForm::MarkPattern(bool missing) {
  if (missing) {
    c_.cmdICHI->SetTextButtonCaption(Text(57), "60007", "60009");
    c_.shpICHI->SetBorderColor(rt::RGB(255, 0, 0));
    SetStatus(Text(3095), rt::QBColor(9));
  } else {
    c_.cmdICHI->SetTextButtonCaption(Text(57), "60010", "60009");
    c_.shpICHI->SetBorderColor(c_.pnlFRAME[1]->BackColor());
  }
  c_.shpICHI->Refresh();
}

void MainForm::UpdateMenuStatus() {
  // This is checked again on each state update: INIFLAG.DAT in the data folder turns the
  // recent-file list off.
  QTNMAIN::gNoRecentFiles = FileCtrls::FileExists(QTNMAIN::gDataDir + "INIFLAG.DAT") ? 1 : 0;
  // File commands and tools are usable only while mUnitCnvMode is 0; title, save and print also
  // need loaded data.
  const bool file = mUnitCnvMode == 0;
  const bool loaded = manager_ && manager_->User().Loaded() != 0;
  m_.mnuFILE->SetEnabled(file);
  m_.mnuSIMULATOR->SetEnabled(false);
  m_.mnuTOOLS->SetEnabled(true);
  for (auto* entry : {m_.mnuNEWKDF, m_.mnuLOADKDF, m_.mnuQUIT}) entry->SetEnabled(file);
  for (auto* entry : {m_.mnuTITLE, m_.mnuSAVEKDF, m_.mnuPRINT}) entry->SetEnabled(file && loaded);
  m_.mnuINITKDF->SetVisible(false);
  m_.mnuSIMSTART->SetEnabled(false);
  for (auto* entry : {m_.mnuCALINERTIA, m_.mnuWEIGHT, m_.mnuEFFICIENCY, m_.mnuFRICTION,
                      m_.mnuDECELERATE, m_.mnuQSOPTION, m_.mnuCATALOG, m_.mnuMIKI, m_.mnuDISTANCE})
    entry->SetEnabled(file);
  // The inertia entries follow the inertia menu, and its submenu entries follow the first inertia
  // entry.
  for (auto* entry : m_.mnuINERTIA) entry->SetEnabled(m_.mnuCALINERTIA->Enabled());
  for (auto* entry : m_.mnuINERTIAE) entry->SetEnabled(m_.mnuINERTIA[0]->Enabled());
  // The unit conversions stay reachable while the conversion panel is open.
  m_.mnuUNITEX->SetEnabled(m_.mnuTOOLS->Enabled());
  for (auto* entry : m_.mnuUnits) entry->SetEnabled(m_.mnuUNITEX->Enabled());
  m_.mnuUnit->SetEnabled(file);
}

// --- Result panel -------------------------------------------------------------------

void MainForm::UpdateResultValue(int16_t SuccessMode) {
  // SuccessMode is passed to the user master; mode 1 also calls ListCalcFlags(kind, -1) before the
  // flags are read.
  CUserMaster& user = manager_->User();
  const bool valid = user.UpdateResultStatus(SuccessMode);
  for (int i = 0; i < 25; ++i)
    c_.lblRESULT[U(i)]->SetText(user.ResultStatus(static_cast<int16_t>(i)));

  std::string amp;
  // Result label 3 keeps only the part that SplitResultText hands back in amp.
  QTNMAIN::SplitResultText(c_.lblRESULT[3]->Text(), amp);
  c_.lblRESULT[3]->SetText(amp);
  const int normal = std::atoi(manager_->FontSize().c_str());
  // When the result text runs to three lines (gResultTextThreeLines is -1), label 3 shrinks to 8
  // points for JP and 7 for other languages; otherwise it takes the manager's normal size.
  const int size =
      QTNMAIN::gResultTextThreeLines == -1 ? (manager_->Language() == "JP" ? 8 : 7) : normal;
  if (c_.lblRESULT[3]->FontSize() != size) c_.lblRESULT[3]->SetFontSize(size);

  std::array<rt::Colour, 4> colour{kTextColour, kTextColour, kTextColour, kTextColour};
  const MechRecord* r = Record();
  // Judgement colours come from the record only with loaded data, a valid status and a record;
  // otherwise all four stay the window's text colour and the graph button is off.
  if (user.Loaded() != 0 && valid && r) {
    if (SuccessMode == 1) user.ListCalcFlags(gMechKind, -1);
    c_.cmdGRAPH->SetEnabled(user.ListCalcFlags(gMechKind) != 0);
    colour[0] = ColourOfText(r->ResultInertiaColor);
    colour[1] = ColourOfText(r->ResultPeakColor);
    colour[2] = ColourOfText(r->ResultRmsColor);
    // The current colour counts only while gCurrentOver is -1; otherwise it is 0.
    colour[3] = MSIZCAL::gCurrentOver == -1 ? ColourOfText(r->ResultCurrentColor) : rt::Colour{0};
  } else {
    c_.cmdGRAPH->SetEnabled(false);
  }
  CopyMenuChgEnabled(c_.cmdGRAPH->Enabled());

  // The result counts as OK when the peak and rms colours are 0 and no judgement flag is set, and
  // a non-zero current colour spoils it only while current-over is active. E.g. colours {0,0,0,12}
  // with gCurrentOver -1 give not OK.
  bool ok = colour[1] == 0 && colour[2] == 0 && QTNMAIN::gJudgeAny == 0;
  if (colour[3] != 0 && MSIZCAL::gCurrentOver == -1) ok = false;
  c_.lblAmpCmt->SetText("");
  c_.lblMotCmt->SetText("");
  const std::string comment =
      QTNMAIN::ResultComent(c_.lblRESULT[3]->Text(), c_.lblRESULT[15]->Text(), ok ? 1 : 0);
  c_.lblAmpCmt->SetText(comment);
  // A comment that contains a line break is set at 8 points; a single line keeps the normal size.
  c_.lblAmpCmt->SetFontSize(comment.find("\r\n") != std::string::npos ? 8 : normal);
  c_.lblMotCmt->SetText(QTNMAIN::ResultMotComent(1));
  c_.cmdPROCS->SetEnabled(c_.cmdGRAPH->Enabled());

  c_.lblRESULT[7]->SetForeColor(colour[0]);
  c_.lblRESULT[11]->SetForeColor(colour[1]);
  c_.lblRESULT[15]->SetForeColor(colour[2]);
  c_.lblRESULT[19]->SetForeColor(MSIZCAL::gCurrentOver == -1 ? colour[3] : rt::Colour{0});
}

void MainForm::CopyMenuChgEnabled(bool dspflg) {
  // The result copy entry is offered only when a result is shown and the amplifier result label
  // contains the series text searched for here.
  m_.mnuRESULTCOPY->SetEnabled(dspflg &&
                               c_.lblRESULT[3]->Text().find("QS-V8") != std::string::npos);
}

// A show value of -1 asks for the box, which is granted only when the amplifier's comparison row
// has Flag 1, current-over is active and gIrmsShow is -1. When refused, show becomes 0 and the box
// is hidden, unticked and gIrmsShow cleared, as for a direct 0.
void MainForm::SetIrmsCheckVisible(int16_t& show) {
  if (show == -1) {
    const QTNMAIN::CompRow& row =
        QTNMAIN::gAmpCompTable[U(QTNMAIN::FindAmpCompRow(QTNMAIN::gAmpSeries.Id))];
    if (row.Flag == 1 && MSIZCAL::gCurrentOver == -1 && QTNMAIN::gIrmsShow == -1) {
      SetCheck(*c_.ChkIrms, 1);
      c_.ChkIrms->SetVisible(true);
      c_.ChkIrms->SetForeColor(rt::RGB(255, 255, 255));
    } else {
      show = 0;
    }
  }
  if (show == 0) {
    QTNMAIN::gIrmsShow = 0;
    SetCheck(*c_.ChkIrms, 0);
    c_.ChkIrms->SetVisible(false);
  }
}

void MainForm::ChkIrms_Click() {
  QTNMAIN::gIrmsCheck = c_.ChkIrms->Value() != 0 ? -1 : 0;
}

void MainForm::cmdGRAPH_Click() {
  launchers_.ShowGraphForm(view_.Ref());
}

void MainForm::cmdPROCS_Click() {
  launchers_.ShowCalcProcessForm(view_.Ref());
}

void MainForm::mnuRESULTCOPY_Click() {
  std::string model, option;
  // The shown amplifier name is split into model and option before the copy.
  QTNMAIN::SplitAmpResultName(QTNMAIN::gShownAmpName, model, option);
  launchers_.CopyResultXml(model, QTNMAIN::gShownMotorName, option);
}

void MainForm::UpdateSeriesLabels() {
  CUserMaster& user = manager_->User();
  CMotMaster& mot = manager_->MotIndex();
  const MechRecord* r = Record();
  double output = 0;
  // With the automatic option ticked or disabled, the output comes from the record's stored
  // position (0 without a record); otherwise it comes from the manual list's selection.
  if (!c_.optAUTO->Enabled() || c_.optAUTO->Value() != 0)
    output = r ? mot.MotOutPowers(r->OutPowerIndex) : 0;
  else
    output = mot.MotOutPowers(static_cast<int16_t>(c_.lstMODE[3]->ListIndex()));
  user.UpdateSeriesStatus(true, output);
  const bool linear = gMechKind == 11;
  for (int i = 4; i <= 6; ++i) c_.lblSERIES[U(i)]->SetVisible(!linear);
  c_.lblSERIES[7]->SetVisible(linear);
  // Kind 11 shows label 7 instead of labels 4 to 6 and moves label 8 down to 147.
  c_.lblSERIES[8]->SetTop(linear ? 147 : 134);
  for (int i = 0; i < 10; ++i)
    c_.lblSERIES[U(i)]->SetText(user.SeriesStatus(static_cast<int16_t>(i)));
  // Without a record, record 0 decides the torque label.
  const MechRecord& shown = r ? *r : QTNMAIN::gMechData[0];
  c_.lblSERIES[9]->SetVisible(shown.TorqueUp != 0);
  // The function ends by asking for the Irms box, which shows only under SetIrmsCheckVisible's
  // conditions.
  int16_t show = -1;
  SetIrmsCheckVisible(show);
}

// --- app::MainWindowPort ---------------------------------------------------------------

std::string MainForm::ResultLabelCaption(int index) const {
  // An index outside 0 to 24 gives an empty caption, and the setters below ignore it.
  return index >= 0 && index < 25 ? c_.lblRESULT[U(index)]->Text() : std::string();
}

void MainForm::SetResultLabelCaption(int index, const std::string& caption) {
  if (index >= 0 && index < 25) c_.lblRESULT[U(index)]->SetText(caption);
}

rt::Colour MainForm::ResultLabelForeColor(int index) const {
  return index >= 0 && index < 25 ? c_.lblRESULT[U(index)]->ForeColor() : rt::Colour{0};
}

void MainForm::SetResultCommentCaptions(const std::string& amp, const std::string& mot) {
  c_.lblAmpCmt->SetText(amp);
  c_.lblMotCmt->SetText(mot);
}

bool MainForm::DirectDriveTicked() const {
  // Direct drive counts only at value 1, and it is false before the box exists.
  return c_.chkDD && c_.chkDD->Value() == 1;
}

std::string MainForm::SeriesLabelCaption(int index) const {
  return index >= 0 && index < 10 && c_.lblSERIES[U(index)] ? c_.lblSERIES[U(index)]->Text()
                                                            : std::string();
}

void MainForm::PrjManager_OnStatusMessage(const std::string& MsgStr, rt::Colour bkColor,
                                          rt::Colour frColor) {
  // The message gets a leading blank; WriteToolValue strips it again when it puts a message back.
  c_.lblSTARTUS->SetText(" " + MsgStr);
  c_.pnlSTATUS->SetBackColor(bkColor);
  c_.pnlSTATUS->Refresh();
  c_.lblSTARTUS->SetForeColor(frColor);
  view_.LetPendingPaint();
}

void MainForm::SetStatusFontSize(int points) {
  c_.lblSTARTUS->SetFontSize(points);
}

void MainForm::EnabledCalcButton(bool Enabled) {
  c_.cmdRES->SetEnabled(Enabled);
  view_.LetPendingPaint();
}

void MainForm::SetResultLabelForeColor(int index, rt::Colour colour) {
  if (index >= 0 && index < 25) c_.lblRESULT[U(index)]->SetForeColor(colour);
}

void MainForm::SetIchiLabelCaption(int index, const std::string& caption) {
  if (index >= 0 && index < 2) c_.lblIchi[U(index)]->SetText(caption);
}

void MainForm::SetSeriesNoteCaption(const std::string& caption) {
  c_.lblMESSET->SetText(caption);
}

void MainForm::SetAmpCommentStyle(rt::Colour colour, bool bold) {
  c_.lblAmpCmt->SetForeColor(colour);
  c_.lblAmpCmt->SetBold(bold);
}

void MainForm::SetMotCommentStyle(rt::Colour colour, bool bold) {
  c_.lblMotCmt->SetForeColor(colour);
  c_.lblMotCmt->SetBold(bold);
}

// --- File commands ----------------------------------------------------------------------

int16_t MainForm::QuerySaveChanges(int16_t kind) {
  // Kind -1 asks about the whole document and any other kind about its own record. The result is
  // -1 to go on (nothing to save, No, or saved) and 0 to stop (Cancel or a save that did not
  // finish).
  CUserMaster& user = manager_->User();
  const bool needed = kind < 0 ? user.Modify() != 0 : user.ItemModify(kind) != 0;
  if (!needed) return -1;
  const int answer = ComDialogs::ShowMessage(
      view_.Ref(), Text(3019), platform::MB_YESNOCANCEL | platform::MB_ICONQUESTION, Text(3020));
  if (answer == platform::IDNO) return -1;
  if (answer != platform::IDYES) return 0;

  const int32_t remembered = c_.lstMODE[0]->ListIndex();
  int16_t result = 0;
  if (kind < 0) {
    // The current kind is saved first. If it saved or had nothing to save while the document is
    // still modified, each other modified kind with a place in the list is made current and saved,
    // stopping at the first save that does not finish.
    result = gMechKind >= 0 && user.ItemModify(gMechKind) != 0 ? SaveDataFileAs() : int16_t{-1};
    if (result == -1 && user.Modify() != 0) {
      for (int16_t m = 0; m < 13; ++m) {
        // A kind without a place in the list cannot become current, so it
        // cannot be saved from here.
        if (user.ItemModify(m) == 0 || user.ListViewIndex(m) < 0) continue;
        MakeKindCurrent(m);
        result = SaveDataFileAs();
        if (result == 0) break;
      }
    }
  } else if (user.ListViewIndex(kind) >= 0) {
    MakeKindCurrent(kind);
    result = SaveDataFileAs();
  }
  // The kind list is put back on the entry it showed before; through its click that is a kind
  // change.
  if (c_.lstMODE[0]->ListIndex() != remembered) {
    SetModeIndex(0, remembered);
    view_.LetPendingPaint();
  }
  return result;
}

void MainForm::MakeKindCurrent(int16_t kind) {
  // The change goes through the event list, so the kind change runs as for a user's choice, and
  // the pending paint shows it before the save dialog.
  SetModeIndex(0, manager_->User().ListViewIndex(kind));
  view_.LetPendingPaint();
}

// The result is 0 when the typed acceleration cannot be stored, the dialog is cancelled or the
// save fails, and -1 after a save.
int16_t MainForm::SaveDataFileAs() {
  CUserMaster& user = manager_->User();
  // The acceleration the box shows is what the user saves: taken as the
  // pattern button takes it (the pattern then counts as not solved with it,
  // unless it was), or the save waits until the box holds one it can take.
  if (!StoreTypedAcceleration()) return 0;
  platform::FileDialog dialog;
  dialog.Filter = "KDF files (*.KDF)|*.kdf|All files (*.*)|*.*";
  dialog.Flags = platform::OFN_OVERWRITEPROMPT | platform::OFN_HIDEREADONLY |
                 platform::OFN_PATHMUSTEXIST | platform::OFN_EXPLORER | platform::OFN_LONGNAMES;
  dialog.FileName = user.GetCurrentKDFFileName();
  if (!ComDialogs::ShowSaveChecked(view_.Ref(), dialog, ".KDF")) return 0;
  int16_t saved = -1;
  if (!user.SaveUserData(view_.Ref(), dialog.FileName, saved)) return 0;
  // The saved kind's trimmed title goes into the recent list with the file, unless INIFLAG.DAT
  // turned the list off.
  const std::string description =
      saved >= 0 && saved < 13 ? rt::Trim(QTNMAIN::gMechData[U(saved)].Title) : std::string();
  if (QTNMAIN::gNoRecentFiles == 0) manager_->SetLastKdfFile(dialog.FileName, description);
  UpdateRecentMenus();
  // The view is refreshed for the kind the save reports.
  UpdateMechView(saved);
  return -1;
}

void MainForm::UpdateRecentMenus() {
  std::array<bool, kRecentEntries> exists{};
  bool any = false;
  // Each of the four entries shows only when the manager fills it, and the heading and separator
  // show when any entry does.
  for (int i = 0; i < kRecentEntries; ++i) {
    exists[U(i)] = QTNMAIN::gNoRecentFiles == 0 &&
                   manager_->MakeLastKdfMenus(static_cast<int16_t>(i), *m_.mnuLAST[U(i)]);
    any = any || exists[U(i)];
  }
  m_.mnuLASTMENU->SetVisible(any);
  m_.mnuBAR->SetVisible(any);
  if (any)
    for (int i = 0; i < kRecentEntries; ++i) m_.mnuLAST[U(i)]->SetVisible(exists[U(i)]);
}

void MainForm::SetImgViewDropMode(int32_t mode) {
  mImgViewDropMode = mode;
  // Mode 1 makes the window a drop target; any other mode turns that off.
  view_.SetDropTarget(mode == 1);
}

void MainForm::mnuNEWKDF_Click() {
  // Cancel in the save question keeps the current document.
  if (QuerySaveChanges(-1) == 0) return;
  CUserMaster& user = manager_->User();
  int16_t selection = user.ListIndex();
  // Every record is replaced with its mark: nothing typed is kept.
  typed_ = {};
  user.NewUserData(view_.Ref(), manager_->DataPath(), selection);
  UpdateMechView(selection);
  c_.lblIchi[0]->SetText(IchiUnitCaption());
  ShowAccuracyFromRecord();
  ShowChkIchiForMode();
  // The unit system is taken from the new record, and each kind's manual-output default is allowed
  // again.
  TakeRecordUnitSystem();
  QTNMAIN::gManualOutInit.fill(0);
}

void MainForm::mnuINITKDF_Click() {
  const int answer = ComDialogs::ShowMessage(
      view_.Ref(), Text(3014), platform::MB_YESNO | platform::MB_ICONQUESTION, Text(3015));
  if (answer != platform::IDYES) return;
  // The acceleration the box shows is part of what is saved, as for Save As.
  if (!StoreTypedAcceleration()) return;
  CUserMaster& user = manager_->User();
  int16_t selection = gMechKind;
  user.SaveDefaultUserData(view_.Ref(), manager_->DataPath(), selection);
  UpdateMechView(selection);
}

void MainForm::mnuSAVEKDF_Click() {
  // Save runs only while Loaded() is -1. A runtime fault during the save clears the status bar and
  // the busy cursor and shows text 507.
  if (manager_->User().Loaded() != -1) return;
  try {
    SaveDataFileAs();
  } catch (const rt::RuntimeFault&) {
    SetStatus("", rt::kSysButtonFace);
    platform::Ui().SetBusyCursor(false);
    ComDialogs::ShowMessage(view_.Ref(), QTNMAIN::GetMsgText(507),
                            platform::MB_OK | platform::MB_ICONINFORMATION,
                            QTNMAIN::GetMsgText(435));
  }
}

void MainForm::mnuQUIT_Click() {
  view_.Unload();
}

void MainForm::CheckUnitMenu(int16_t system) {
  for (int i = 0; i < 3; ++i) m_.mnuSIInch[U(i)]->SetChecked(i == system);
}

void MainForm::mnuSIInch_Click(int index) {
  UnitSystemCommand(static_cast<int16_t>(index));
}

// --- Commands that open other windows -------------------------------------------------

void MainForm::mnuPRIMENU_Click() {
  if (launchers_.ShowPrintForm(view_.Ref()) == -1) {
    SetModified();
    UpdateFormStatus();
  }
}
void MainForm::mnuFAX_Click() {
  if (launchers_.ShowFaxForm(view_.Ref()) == -1) {
    SetModified();
    UpdateFormStatus();
  }
}
void MainForm::mnuINERTIAE_Click(int index) {
  OpenInertiaCalc(static_cast<int16_t>(index), mToolFromList);
}
void MainForm::mnuINERTIAS_Click(int index) {
  OpenInertiaCalc(static_cast<int16_t>(index + 2), mToolFromList);
}
void MainForm::mnuINERTIA_Click(int index) {
  // Entries 0 and 1 only open the submenus of calculators 0 and 1 and 2 and 3.
  if (index < 2) return;
  OpenInertiaCalc(static_cast<int16_t>(index + 2), mToolFromList);
}

// The calculator receives its kind, the record's unit system and the six memo texts of the
// calculator's group. It targets a parameter row only when a row is selected and GetInertiaUnitCnv
// accepts that row for this calculator.
void MainForm::OpenInertiaCalc(int16_t n, int16_t fromList) {
  InertiaCalcRequest request;
  request.InasyaKind = n;
  const std::size_t group = U(tools::InertiaGroup(n));
  CUserMaster& user = manager_->User();
  MechRecord* record = user.Loaded() != 0 ? Record() : nullptr;
  int16_t row = -1;
  if (record) {
    if (c_.lstDAT->ItemCount() > 0 && c_.lstDAT->SelectedIndex() > 0)
      row = static_cast<int16_t>(c_.lstDAT->SelectedIndex() - 1);
    request.UnitFlag = record->UnitSystem;
    for (std::size_t i = 0; i < 6; ++i) request.Memo[i] = record->InertiaMemo[group][i];
  }
  const bool fits = row >= 0 && user.GetInertiaUnitCnv(n, row) >= 0;
  const int16_t item = fits ? user.MechListIndexToItemNo(row) : int16_t{-1};
  if (fits && item >= 0) {
    request.SubStitute = fromList;
    // When opened from the list, the calculator starts on the row's stored ParamUnit value.
    if (fromList != 0) request.SelItemIndex = record->ParamUnit[U(item)];
  }
  double value = 0;
  const bool taken = launchers_.ShowInertiaForm(view_.Ref(), request, value);
  // Without loaded data nothing is written back, even when a value was taken.
  if (!record) return;
  // Only a calculator that changed its inputs or handed a value back changed
  // the record; a mere look asks no save question later.
  bool memoChanged = false;
  for (std::size_t i = 0; i < 6; ++i) {
    if (record->InertiaMemo[group][i] == request.Memo[i]) continue;
    record->InertiaMemo[group][i] = request.Memo[i];
    memoChanged = true;
  }
  // A taken value reaches the record only when a row fitted; e.g. a value taken with no row
  // selected only updates the memos.
  const bool handedBack = taken && fits;
  if (!memoChanged && !handedBack) return;
  SetModified();
  UpdateFormStatus();
  if (!handedBack) return;
  // The value goes through WriteToolValue, so it is checked as typed input would be.
  WriteToolValue(row, rt::NumberText(value));
}
void MainForm::mnuWEIGHT_Click() {
  launchers_.ShowDensityListForm(view_.Ref());
}
// The function picks the row a tool writes to: the selected row when it has the tool's code, or
// else the first row with that code, which then becomes selected and handled. The result is -1
// when no row fits or nothing is loaded.
int16_t MainForm::ToolTargetRow(const std::string& code) {
  CUserMaster& user = manager_->User();
  if (user.Loaded() == 0 || c_.lstDAT->ItemCount() <= 0) return -1;
  const int16_t selected = static_cast<int16_t>(c_.lstDAT->SelectedIndex() - 1);
  if (selected >= 0 && user.GetUnitCnvListViewNo(code, selected, -1) == selected) return selected;
  const int16_t row = user.GetUnitCnvListViewNo(code, -1, -1);
  if (row < 0) return -1;
  c_.lstDAT->SetSelectedIndex(row + 1);
  lstDAT_ItemClick();
  return row;
}

std::string MainForm::RowParamText(int16_t row) const {
  const MechRecord* r = Record();
  const int16_t item = manager_->User().MechListIndexToItemNo(row);
  // Only items 0 to 22 exist; any other item gives an empty text.
  return r && item >= 0 && item < 23 ? r->ParamText[U(item)] : std::string();
}

bool MainForm::RowValueChanged(int16_t row, const std::string& before) const {
  const std::string after = RowParamText(row);
  if (after == before) return false;
  // "0.100" read from a file and "0.1" from a tool are one value.
  double a = 0, b = 0;
  // Texts that are not both numbers count as changed whenever they differ.
  return !(rt::ParseLocaleNumber(after, a) && rt::ParseLocaleNumber(before, b) && a == b);
}

bool MainForm::WriteToolValue(int16_t row, const std::string& text) {
  const std::string before = RowParamText(row);
  // The row takes a tool's value as it takes a typed one, and refuses it in
  // the same words: a text it cannot read is named by the reader, which the
  // row itself leaves to its caller; a value out of range by the row.
  double value = 0;
  bool stored = false;
  // An error number from StrtoDblChk goes to the error box, and the row is not written.
  if (const int16_t error = manager_->Units().StrtoDblChk(text, value); error != 0)
    manager_->ErrorMessage(view_.Ref(), error, Text(1));
  else
    stored = manager_->User().SetListItemsValueStr(*c_.lstDAT, row, text) != 0;
  if (stored) {
    AfterToolWriteBack(row, before);
    return true;
  }
  // The steps after a write-back show the row's hint or the state's notes on
  // the status bar; the refusal must stay the last word there, or the tool's
  // Transfer would look done while the row keeps its old value.
  const std::string said = c_.lblSTARTUS->Text();
  // The status text and colour are saved before the refresh, and the leading blank that
  // PrjManager_OnStatusMessage adds is stripped before they are put back.
  const rt::Colour back = c_.pnlSTATUS->BackColor();
  SetModified();
  UpdateFormStatus();
  if (c_.lstDAT->SelectedIndex() > 0) lstDAT_ItemClick(false);
  if (c_.pnlFRAME[3]->Enabled() && c_.lstDAT->Enabled()) view_.FocusParameterList();
  SetStatus(said.rfind(' ', 0) == 0 ? said.substr(1) : said, back);
  return false;
}

void MainForm::AfterToolWriteBack(int16_t row, const std::string& before) {
  // A changed value voids the results as a typed one does, whoever wrote it.
  if (RowValueChanged(row, before)) {
    UpdateResultValue(0);
    MSIZCAL::gFormulaStep = 0;
  }
  SetModified();
  UpdateFormStatus();
  if (c_.lstDAT->SelectedIndex() > 0) lstDAT_ItemClick();
  if (c_.pnlFRAME[3]->Enabled() && c_.lstDAT->Enabled()) view_.FocusParameterList();
}

void MainForm::OpenCoefTable(bool friction) {
  // The friction and efficiency rows are found by their unit-conversion codes.
  const int16_t row = ToolTargetRow(friction ? "&H0400" : "&H0300");
  double value = 0;
  // The table opens even without a target row; a value comes back only when a row was found and
  // the table returned true.
  if (!launchers_.ShowToolForm(view_.Ref(), friction, row >= 0, value) || row < 0) return;
  WriteToolValue(row, rt::NumberText(value));
}

void MainForm::mnuEFFICIENCY_Click() {
  OpenCoefTable(false);
}
void MainForm::mnuFRICTION_Click() {
  OpenCoefTable(true);
}
void MainForm::mnuDECELERATE_Click() {
  const int16_t row = ToolTargetRow("&H1000");
  GearRatioResult ratio;
  if (!launchers_.ShowGearCalcForm(view_.Ref(), row >= 0, ratio) || row < 0) return;
  // The gear ratio is written as the row text that GearRatioRowText builds from numerator and
  // denominator.
  WriteToolValue(row, tools::GearRatioRowText(ratio.Numerator, ratio.Denominator));
}
void MainForm::mnuROPTION_Click(int index) {
  // Each click resets the tool index. Entry 2 opens the tool in mode 1, and for kind 11 a box
  // refuses it.
  QTNMAIN::gOptionToolIndex = 0;
  if (index != 2) return;  // the V8W and V6W entries only open their submenus
  if (gMechKind == 11) {
    ComDialogs::ShowMessage(view_.Ref(), Text(3111), platform::MB_OK, Text(1121));
    return;
  }
  QTNMAIN::gOptionToolMode = 1;
  launchers_.ShowMultiAxisOptionForm(view_.Ref());
}
void MainForm::mnuROPTION3_Click(int index) {
  // Entries of this submenu open mode 0 with their index; mnuROPTION4 opens mode 2 in the same
  // way.
  QTNMAIN::gOptionToolMode = 0;
  QTNMAIN::gOptionToolIndex = static_cast<int16_t>(index);
  launchers_.ShowMultiAxisOptionForm(view_.Ref());
}
void MainForm::mnuROPTION4_Click(int index) {
  QTNMAIN::gOptionToolMode = 2;
  QTNMAIN::gOptionToolIndex = static_cast<int16_t>(index);
  launchers_.ShowMultiAxisOptionForm(view_.Ref());
}
void MainForm::mnuCATALOG_Click() {
  launchers_.ShowCatalogForm(view_.Ref());
}
void MainForm::mnuMIKI_Click() {
  launchers_.ShowCouplingForm(view_.Ref());
}
void MainForm::mnuDISTANCE_Click() {
  launchers_.ShowDistanceForm(view_.Ref());
}
void MainForm::mnuWEBCONNECT_Click() {
  launchers_.ShowWebConnectForm(view_.Ref());
}
void MainForm::mnuABOUT_Click() {
  launchers_.ShowVersionForm(view_.Ref());
}

}  // namespace uimain
