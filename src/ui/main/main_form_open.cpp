// Opening user data files: the Open command, the recent entries, a drop on
// the picture, the protected open that puts everything back when it fails,
// and the Title command.
#include <array>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/prj_manager.h"
#include "calc/load/calc_inputs.h"
#include "calc/state/calc_context.h"
#include "data/catalog_globals.h"
#include "data/code_table_files.h"
#include "data/mech_record.h"
#include "data/motor_options.h"
#include "data/setup_state.h"
#include "platform/file_dialogs.h"
#include "results/result_presentation.h"
#include "runtime/fault.h"
#include "runtime/index.h"
#include "runtime/text.h"
#include "services/com_dialogs.h"
#include "services/file_ctrls.h"
#include "services/globals.h"
#include "services/lang_texts.h"
#include "ui/main/main_form.h"
#include "ui/main/main_state.h"

namespace uimain {

namespace {

using QTNMAIN::gMechKind;

constexpr std::size_t kTitleChars = 24;

using rt::U;

// The last four characters of a path without its surrounding blanks.
std::string Ending(const std::string& path) {
  const std::string t = rt::Trim(path);
  return t.size() >= 4 ? t.substr(t.size() - 4) : t;
}

}  // namespace

struct MainForm::OpenBackup {
  std::array<MechRecord, 13> records;
  std::vector<MachListItem> items;
  CPrjManager::RecentList recent;
  int16_t kind = -1;
  std::array<int16_t, 13> manualOutInit{};
  int16_t currentOver = 0;
  int16_t currentOverFromFile = 0;
  int16_t judgeCurrentNG = 0;
  int16_t judgePower = 0;
  // What the window shows of the last run: its results stay the ones the
  // graph, the calculation sheet and the printout take.
  int16_t resultShown = 0;
  int16_t calcDone = 0;
  int16_t formulaStep = 0;
  int16_t judgeAny = 0;
  std::string gearNote;
  // The parameter row being edited and what its value box holds.
  int32_t selectedRow = 0;
  std::string entryText;
  // The output list as it showed: in the automatic mode its selection is
  // only what the next run replaces, and no record holds it.
  int32_t outputIndex = -1;
  std::vector<std::string> outputItems;
  // An acceleration typed and not yet stored, with the mark it gave its
  // record.
  std::string accelerationText;
  int16_t typedKind = -1;
  int16_t typedWasModified = 0;
  std::optional<MechRecord> typedBefore;
};

// --- Commands ------------------------------------------------------------------------

void MainForm::mnuLOADKDF_Click() {
  // An open given up shows what the command found, these flags included.
  const OpenBackup backup = TakeOpenBackup();
  QTNMAIN::gJudgeAny = 0;
  MSIZCAL::gCurrentOver = 0;
  platform::FileDialog dialog;
  dialog.Filter = "KDF or QTN files (*.KDF, *.QTN)|*.kdf;*.qtn|All files (*.*)|*.*";
  dialog.Flags = platform::OFN_HIDEREADONLY | platform::OFN_PATHMUSTEXIST |
                 platform::OFN_FILEMUSTEXIST | platform::OFN_EXPLORER | platform::OFN_LONGNAMES;
  if (!ComDialogs::ShowOpenChecked(view_.Ref(), dialog, ".KDF;.QTN")) return;
  // The exact-case test: a lower-case ending opens without the notice.
  if (Ending(dialog.FileName) == ".QTN")
    ShowOlderTypeNotice(QTNMAIN::GetMsgText(499) + "\r" + QTNMAIN::GetMsgText(502) + "\r",
                        QTNMAIN::GetMsgText(498));
  OpenDataFile(dialog.FileName, backup);
}

void MainForm::mnuLAST_Click(int index) {
  const std::string path = manager_->LastKdfFiles(static_cast<int16_t>(index));
  if (!path.empty()) OpenDataFile(path);
}

void MainForm::pnlIMGVIEW_OLEDragDrop(const platform::DropData& data) {
  if (mImgViewDropMode != 1) return;
  if (!data.HasFiles()) {
    ShowRefusedDropBox();
    return;
  }
  const std::string& path = data.files.front();
  if (CheckDropFileType(path) == -1) OpenDataFile(path);
}

int16_t MainForm::CheckDropFileType(const std::string& path) {
  const std::string ending = rt::UpperAscii(Ending(path));
  if (ending == ".KDF") return -1;
  if (ending == ".QTN") {
    ShowOlderTypeNotice(Text(3099) + "\r" + Text(3102) + "\r", Text(3098));
    return -1;
  }
  ShowRefusedDropBox();
  return 0;
}

void MainForm::ShowOlderTypeNotice(const std::string& text, const std::string& title) {
  ComDialogs::ShowMessage(view_.Ref(), text, platform::MB_OK | platform::MB_ICONINFORMATION, title);
}

void MainForm::ShowRefusedDropBox() {
  // Text 3031 ends in the first type's ".".
  ComDialogs::ShowMessage(
      view_.Ref(), Text(3031) + FileCtrls::ExtensionListText(".KDF;.QTN").substr(1) + Text(3032),
      platform::MB_OK | platform::MB_ICONINFORMATION, Text(3033));
}

void MainForm::mnuTITLE_Click() {
  if (manager_->User().Loaded() != -1) return;
  MechRecord* r = Record();
  if (!r) return;
  std::string title = rt::Trim(r->Title);
  if (!launchers_.ShowTitleForm(view_.Ref(), title)) return;
  r->Title = rt::LeftChars(rt::Trim(title), kTitleChars);
  SetModified();
  UpdateFormStatus();
}

// --- The protected open ---------------------------------------------------------------

MainForm::OpenBackup MainForm::TakeOpenBackup() const {
  OpenBackup b;
  b.records = QTNMAIN::gMechData;
  b.items = manager_->User().MachItems();
  b.recent = manager_->RecentFiles();
  b.kind = gMechKind;
  b.manualOutInit = QTNMAIN::gManualOutInit;
  b.currentOver = MSIZCAL::gCurrentOver;
  b.currentOverFromFile = MSIZCAL::gCurrentOverFromFile;
  b.judgeCurrentNG = MSIZCAL::gJudgeCurrentNG;
  b.judgePower = MSIZCAL::gJudgePower;
  b.resultShown = QTNMAIN::gResultShown;
  b.calcDone = MSIZCAL::gCalcDone;
  b.formulaStep = MSIZCAL::gFormulaStep;
  b.judgeAny = QTNMAIN::gJudgeAny;
  b.gearNote = QTNMAIN::gGearNote;
  b.selectedRow = c_.lstDAT->SelectedIndex();
  b.entryText = c_.txtDATSET->Text();
  const controls::ComboPort& outputs = *c_.lstMODE[3];
  b.outputIndex = outputs.ListIndex();
  for (int32_t i = 0; i < outputs.ListCount(); ++i) b.outputItems.push_back(outputs.ItemText(i));
  b.accelerationText = c_.txtICHI->Text();
  b.typedKind = typed_.kind;
  b.typedWasModified = typed_.wasModified;
  if (typed_.before) b.typedBefore = *typed_.before;
  return b;
}

void MainForm::RestoreOpenBackup(const OpenBackup& b, bool givenUp) {
  mLoadState = 0;
  QTNMAIN::gMechData = b.records;
  manager_->User().RestoreMachItems(b.items);
  manager_->RestoreRecentFiles(b.recent);
  gMechKind = b.kind;
  QTNMAIN::gManualOutInit = b.manualOutInit;
  MSIZCAL::gCurrentOver = b.currentOver;
  MSIZCAL::gCurrentOverFromFile = b.currentOverFromFile;
  MSIZCAL::gJudgeCurrentNG = b.judgeCurrentNG;
  MSIZCAL::gJudgePower = b.judgePower;
  if (givenUp) {
    QTNMAIN::gResultShown = b.resultShown;
    MSIZCAL::gCalcDone = b.calcDone;
    MSIZCAL::gFormulaStep = b.formulaStep;
    QTNMAIN::gJudgeAny = b.judgeAny;
    QTNMAIN::gGearNote = b.gearNote;
    // The refresh below would drop an acceleration typed before the open,
    // and give its record back its mark of then; both come back after it.
    typed_ = {};
  }
  mUpdating = 0;
  try {
    UpdateRecentMenus();
    if (givenUp) {
      // The window still shows the file's machine. It takes the record's
      // lists and options first, as an open does, so that the refresh below
      // changes no control in a way that reads as the user's choice and
      // clears the results.
      ShowKindLists(gMechKind);
      KeepCurrentOverRow();
      UpdateMechView(gMechKind);
    }
    RefreshAfterLoad();
    if (givenUp)
      KeepCurrentOverRow();
    else
      UpdateResultValue(0);
    UpdateMechView(gMechKind);
    if (givenUp) {
      controls::ListViewPort& list = *c_.lstDAT;
      if (b.selectedRow > 0 && b.selectedRow <= list.ItemCount() &&
          list.SelectedIndex() != b.selectedRow) {
        list.SetSelectedIndex(b.selectedRow);
        lstDAT_ItemClick(false);
      }
      c_.txtDATSET->SetText(b.entryText);
      RestoreOutputList(b);
      c_.txtICHI->SetText(b.accelerationText);
      typed_.kind = b.typedKind;
      typed_.wasModified = b.typedWasModified;
      if (b.typedBefore) typed_.before = std::make_unique<MechRecord>(*b.typedBefore);
      SetStatus(Text(app::kFileNotOpenedText), rt::kLightRed);
    }
  } catch (const std::exception&) {
    // The data are back; a window that cannot show them again stays as it is
    // rather than end the program.
  }
}

void MainForm::RestoreOutputList(const OpenBackup& b) {
  // The list was filled again for the same kind and output mode; a list of
  // another length is left as the refresh made it.
  controls::ComboPort& outputs = *c_.lstMODE[3];
  if (outputs.ListCount() != static_cast<int32_t>(b.outputItems.size())) return;
  for (int32_t i = 0; i < outputs.ListCount(); ++i)
    if (outputs.ItemText(i) != b.outputItems[U(i)]) outputs.SetItemText(i, b.outputItems[U(i)]);
  // Put back as shown, not chosen: the list's Click does not run.
  if (outputs.ListIndex() != b.outputIndex) outputs.SetListIndex(b.outputIndex);
}

void MainForm::OpenDataFile(const std::string& path) {
  OpenDataFile(path, TakeOpenBackup());
}

void MainForm::OpenDataFile(const std::string& path, const OpenBackup& backup) {
  opening_ = true;
  try {
    // What the status bar said was about the data shown before (a refused
    // entry, a hint); the open and the refresh after it say their own.
    SetStatus("", rt::kSysButtonFace);
    QTNMAIN::gGearNote.clear();
    QTNMAIN::gResultShown = 0;
    MSIZCAL::gCalcDone = 0;
    MSIZCAL::gFormulaStep = 0;
    LoadDataFile(path);
    RefreshAfterLoad();
    // The rms-current row the file brought (or the one shown when nothing was
    // read) survives this second refresh as it did the first; else a saved
    // red current judgement would vanish on opening its file.
    KeepCurrentOverRow();
    UpdateMechView(gMechKind);
    // The file brings its own unit system; the refusal of a switch while an
    // acceleration is given is for the user's switch, not for this.
    TakeRecordUnitSystem();
    ShowLoadNotes();
  } catch (const OpenAbandoned&) {
    opening_ = false;
    RestoreOpenBackup(backup, true);
    return;
  } catch (const std::exception&) {
    opening_ = false;
    SetStatus("", rt::kSysButtonFace);
    platform::Ui().SetBusyCursor(false);
    ComDialogs::ShowMessage(view_.Ref(), Text(3120) + "\r\n" + Text(3121),
                            platform::MB_OK | platform::MB_ICONEXCLAMATION, Text(3018));
    RestoreOpenBackup(backup, false);
    return;
  }
  opening_ = false;
}

void MainForm::ShowLoadNotes() {
  if (!loadedNow_) return;
  loadedNow_ = false;
  const FileCtrls::KdfReadNotes& notes = manager_->User().LoadNotes();
  if (!notes.missingOutput) return;
  // The record opened without its output: the status bar says which one the
  // output table lacks, so that the user chooses one knowingly.
  SetStatus(Text(app::kOutputNotFoundText) + " " + std::to_string(notes.outputCode) + " (" +
                notes.outputTable + ")",
            rt::kLightRed);
}

int16_t MainForm::LoadDataFile(const std::string& path) {
  CUserMaster& user = manager_->User();
  loadedNow_ = false;
  const int16_t check = user.LoadCheckUserData(view_.Ref(), path);
  if (check == 0) return 0;
  if (check == 1 && QuerySaveChanges(user.PendingMachine()) == 0) return 0;
  int16_t kind = -1;
  bool older = false;
  if (!user.LoadUserData(kind, older)) return 0;
  loadedNow_ = true;
  // The file replaced the record an acceleration may have been typed for,
  // and its mark with it.
  if (typed_.kind == kind) typed_ = {};

  const std::string description =
      kind >= 0 && kind < 13 ? rt::Trim(QTNMAIN::gMechData[U(kind)].Title) : std::string();
  if (QTNMAIN::gNoRecentFiles == 0) manager_->SetLastKdfFile(path, description);
  UpdateRecentMenus();
  mLoadState = 1;

  gMechKind = kind;
  MechRecord& r = QTNMAIN::gMechData[U(kind)];
  // A pattern marked solved or checked whose rows the editors would never
  // have passed is opened as one still to be set: its rows stay for the
  // editor, and Calculate waits until the editor has taken them.
  if (!QTNMAIN::PatternMarkHolds(r)) {
    r.PosPatternDone = 0;
    r.SpdPatternDone = 0;
  }
  ShowKindLists(kind);
  MSIZCAL::gJudgeCurrentNG = 0;
  MSIZCAL::gJudgePower = 0;

  // The file keeps the rated speed as its code plus one; the record keeps the
  // entry of the series' list plus one. A code the series does not list
  // leaves the entry unset, so that no other entry's speed is taken for it,
  // and the record keeps the code for the next save.
  r.KeptRpmCode = 0;
  const int16_t series = static_cast<int16_t>(static_cast<uint16_t>(r.MotorCode) & 0xFF);
  if (series != 0) {
    CMotMaster& mot = manager_->MotIndex();
    const int16_t position = mot.GetMotIdToDsp(static_cast<int16_t>(series - 1));
    const int code = ((static_cast<uint16_t>(r.MotorCode) >> 8) & 0xFF) - 1;
    int entry = -1;
    if (position >= 0 && code >= 0) {
      mot.GetMotIndxData(position);
      for (int n = 0; n < 6; ++n)
        if (QTNMAIN::gMotIndexRec.RpmCode[U(n)] == code) {
          entry = n;
          break;
        }
    }
    if (entry < 0 && code >= 0) r.KeptRpmCode = static_cast<int16_t>((code + 1) * 256 + series);
    r.MotorCode = static_cast<int16_t>((entry + 1) * 256 + series);
  }
  if (rt::Trim(r.DataVersion) == "C3" && r.AmpCode == 270) r.AmpCode = 271;
  if (r.OutPowerMode != 1) QTNMAIN::gManualOutInit[U(kind)] = 1;
  UpdateMechView(kind);
  // Only now is the file's kind the current one, which the mark goes to.
  if (older) SetModified();
  c_.lblIchi[0]->SetText(IchiUnitCaption());
  ShowAccuracyFromRecord();
  return -1;
}

void MainForm::ShowKindLists(int16_t kind) {
  if (kind < 0 || kind >= 13) return;
  const int16_t dd = QTNMAIN::gMechData[U(kind)].OutPowerMode == 3 ? 1 : 0;
  LoadIndexFiles(kind, dd);
  SetPowerUnitWords();
  c_.lstMODE[3]->Clear();
  manager_->MotIndex().SetOutPowerList(*c_.lstMODE[3], QTNMAIN::gPowerUnitSmall,
                                       QTNMAIN::gPowerUnitLarge, dd);
}

void MainForm::KeepCurrentOverRow() {
  if (MSIZCAL::gCurrentOver == -1) MSIZCAL::gCurrentOverFromFile = 1;
}

void MainForm::RefreshAfterLoad() {
  c_.lblIchi[0]->SetText(IchiUnitCaption());
  ShowAccuracyFromRecord();
  ShowChkIchiForMode();
  LoadIndexFiles(gMechKind, c_.chkDD->Value());
  std::string error;
  QTNMAIN::IndexFileRead(gMechKind, c_.chkDD->Value(), error);
  if (!error.empty()) mLoadErrorText = error;
  UpdateOutPowerList();
  if (gMechKind == 11) {
    SetModeIndex(1, c_.lstMODE[1]->ListCount() - 1);
    c_.lstMODE[1]->SetVisible(false);
  }
  QTNMAIN::LoadPosPattern();
  QTNMAIN::LoadSpeedPattern();
}

}  // namespace uimain
