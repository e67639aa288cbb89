// The bookkeeping of the machine records: default data, opening a user data
// file in two phases, saving, and the caption and print title.
#include <exception>

#include "data/kdf_file.h"
#include "data/setup_state.h"
#include "data/user_master.h"
#include "runtime/index.h"
#include "runtime/number_text.h"
#include "runtime/read_once.h"
#include "runtime/text.h"
#include "services/globals.h"
#include "services/lang_texts.h"
#include "services/project.h"

namespace {

using app::Text;
using rt::U;

// Without a project the message is silently dropped.
void FileMessage(platform::WindowRef owner, int16_t code, const std::string& path) {
  if (app::ProjectPort* project = app::Project()) project->ErrorFileMessage(owner, code, path);
}

void KindMessage(platform::WindowRef owner) {
  if (app::Project())
    app::Project()->ErrorMessage(owner, 3035, app::Project()->Texts().Strings(3018));
}

// For example, m = 3 gives "INIDT3.KDF". Callers put DataPath in front of it.
std::string DefaultFileName(int16_t m) {
  return "INIDT" + std::to_string(m) + ".KDF";
}

// A record prepared for writing as machine m: its kind, the save kind of its
// multi-axis line, and the current-over flag. The flag of the current machine
// is the one on display; every other machine keeps its own.
MechRecord SaveCopy(int16_t m) {
  MechRecord copy = QTNMAIN::gMechData[U(m)];
  copy.MechKind = m;
  // gMultiAxisV5M is set to -1 by UpdateMechViewStatus when the amplifier text names QS-V5M. Such
  // a machine is saved with kind 2, and every other machine with kind 1.
  copy.SaveKind[0] = QTNMAIN::gMultiAxisV5M[U(m)] == -1 ? 2 : 1;
  if (m == QTNMAIN::gMechKind) copy.ResultCurrentOver = MSIZCAL::gCurrentOver == -1 ? "1" : "0";
  return copy;
}

bool IsSeparator(char c) {
  return c == '/' || c == '\\';
}

}  // namespace

// mMachItems has mCount + 1 entries, so Item(mCount) returns the trailing item. Accessors that
// must stay within the machines check m < mCount before calling this.
MachListItem* CUserMaster::Item(int16_t m) {
  if (m < 0 || U(m) >= mMachItems.size()) return nullptr;
  return &mMachItems[U(m)];
}

const MachListItem* CUserMaster::Item(int16_t m) const {
  if (m < 0 || U(m) >= mMachItems.size()) return nullptr;
  return &mMachItems[U(m)];
}

// Returns -1 only when at least one machine has data and a machine is current; otherwise it
// returns 0. Both save functions stop at 0.
int16_t CUserMaster::Loaded() const {
  bool any = false;
  for (int16_t m = 0; m < mCount; ++m)
    if (const MachListItem* item = Item(m); item && item->HasData != 0) any = true;
  return any && mCurMach >= 0 ? -1 : 0;
}

int16_t CUserMaster::ItemModify(int16_t m) const {
  // The m < mCount check keeps the trailing extra item out. Any index outside the machines reads
  // as unmodified.
  const MachListItem* item = m < mCount ? Item(m) : nullptr;
  return item ? item->Modified : 0;
}

void CUserMaster::ItemModify(int16_t m, int16_t value) {
  // Any nonzero value is stored as -1, so readers can test against 0.
  if (MachListItem* item = m < mCount ? Item(m) : nullptr) item->Modified = value != 0 ? -1 : 0;
}

// Returns -1 as soon as any machine is modified.
int16_t CUserMaster::Modify() const {
  for (int16_t m = 0; m < mCount; ++m)
    if (ItemModify(m) != 0) return -1;
  return 0;
}

// Only the current machine is marked. When mCurMach is -1 the call does nothing.
void CUserMaster::Modify(int16_t value) {
  if (MachListItem* item = mCurMach < mCount ? Item(mCurMach) : nullptr)
    item->Modified = value != 0 ? -1 : 0;
}

int16_t CUserMaster::ListCalcFlags(int16_t m) const {
  const MachListItem* item = m < mCount ? Item(m) : nullptr;
  // Returns -1 for an index that is not a machine, which keeps it apart from the 0 stored for a
  // machine that is not yet calculated.
  return item ? item->CalcValid : -1;
}

void CUserMaster::ListCalcFlags(int16_t m, int16_t value) {
  if (MachListItem* item = m < mCount ? Item(m) : nullptr) item->CalcValid = value;
}

int16_t CUserMaster::ListViewIndex(int16_t m) const {
  const MachListItem* item = m < mCount ? Item(m) : nullptr;
  return item ? item->ComboIndex : -1;
}

// There is no mCount check here, so index mCount reaches the trailing item.
std::string CUserMaster::FileName(int16_t mSel) const {
  const MachListItem* item = Item(mSel);
  return item ? item->FileName : std::string();
}

void CUserMaster::FileName(int16_t mSel, const std::string& value) {
  if (MachListItem* item = Item(mSel)) item->FileName = value;
}

void CUserMaster::RestoreMachItems(const std::vector<MachListItem>& items) {
  // The items are restored only when the size matches. Any pending open is dropped either way.
  if (items.size() == mMachItems.size()) mMachItems = items;
  mPendingFile.clear();
}

void CUserMaster::Clear() {
  ClearMechTable();
  mMechRows.assign(1, MechSetRow{});
  mMechList.assign(1, MechListItem{});
  ResetMechListModel();
  mSeriesStatus.assign(1, "");
  mResultStatus.assign(1, "");
}

void CUserMaster::ClearUserData() {
  ResetMechListModel();
}

// Every machine is first reset to a fresh record of its own kind, and then its default file is
// read over it. Of all read or kind errors, only the first is shown. A newMechSel that is already
// valid is kept; otherwise the first kind loaded is chosen. The result tells whether the selection
// names a machine.
bool CUserMaster::NewUserData(platform::WindowRef ownerForm, const std::string& DataPath,
                              int16_t& newMechSel) {
  mCurMach = -1;
  mCurCupGen = -1;
  mCurCtrlMode = -1;
  mOutPowerText.clear();
  mOutPowerValue = 0;
  QTNMAIN::gMechKind = -1;
  for (int16_t m = 0; m < mCount; ++m) {
    if (MachListItem* item = Item(m)) {
      item->FileName.clear();
      item->HasData = 0;
      item->Modified = 0;
      item->CalcValid = 0;
      item->HiddenRatioRow = -1;
      item->HiddenRow0117 = -1;
      item->HiddenRow0217 = -1;
    }
    QTNMAIN::gMechData[U(m)] = FileCtrls::NewMechRecord();
    QTNMAIN::gMechData[U(m)].MechKind = m;
  }
  bool shown = false;
  // Every default file looks into the same code tables: they are read from
  // the disk once for all of them.
  rt::ReadOnceScope readOnce;
  for (int16_t m = 0; m < mCount; ++m) {
    // Each default file is read into a record of its own, so that a short
    // file never takes over fields of the file read before it.
    MechRecord work = FileCtrls::NewMechRecord();
    const int16_t code = FileCtrls::ReadKdfFile(DataPath + DefaultFileName(m), 0, work);
    if (code != 0) {
      if (!shown) FileMessage(ownerForm, code, DataPath + DefaultFileName(m));
      shown = true;
      continue;
    }
    // The machine is taken from the kind stored in the file, not from m. If two files carry the
    // same kind, the later one wins, while newMechSel keeps the first.
    const int16_t k = work.MechKind;
    if (k < 0 || k >= mCount) {
      if (!shown) KindMessage(ownerForm);
      shown = true;
      continue;
    }
    MachListItem* item = Item(k);
    item->FileName.clear();
    item->HasData = -1;
    item->Modified = 0;
    QTNMAIN::gMechData[U(k)] = std::move(work);
    if (newMechSel < 0) newMechSel = k;
  }
  return newMechSel >= 0 && newMechSel < mCount;
}

// This is the first phase of an open. It returns 0 on failure, 1 when the target machine has
// unsaved changes, and 2 otherwise. Only after 1 or 2 does LoadUserData take the record over.
int16_t CUserMaster::LoadCheckUserData(platform::WindowRef ownerForm, const std::string& FileName) {
  const std::string trimmed = rt::Trim(FileName);
  // After trimming, a name ending in ".QTN" in any letter case is read with format flag 1; any
  // other name is read with flag 0.
  mPendingOld = trimmed.size() >= 4 && rt::UpperAscii(trimmed.substr(trimmed.size() - 4)) == ".QTN";
  mPendingFile.clear();
  try {
    MechRecord read = FileCtrls::NewMechRecord();
    int16_t code = FileCtrls::ReadKdfFile(FileName, mPendingOld ? 1 : 0, read, &mPendingNotes);
    // Kinds 8 and 9 are refused with code -12 even after a good read. They are also left out of
    // the machine combo.
    if (read.MechKind == 8 || read.MechKind == 9) code = -12;
    if (code != 0) {
      FileMessage(ownerForm, code, FileName);
      return 0;
    }
    if (read.MechKind < 0 || read.MechKind >= mCount) {
      KindMessage(ownerForm);
      return 0;
    }
    mPendingRecord = std::move(read);
    mPendingFile = FileName;
    return ItemModify(mPendingRecord.MechKind) != 0 ? 1 : 2;
  } catch (const std::exception&) {
    mPendingFile.clear();
    FileMessage(ownerForm, -4, FileName);
    return 0;
  }
}

int16_t CUserMaster::PendingMachine() const {
  return mPendingFile.empty() ? -1 : mPendingRecord.MechKind;
}

// This is the second phase. It takes over the record kept by the last successful LoadCheckUserData
// and returns false when there is none.
bool CUserMaster::LoadUserData(int16_t& newMechSel, bool& oldQtn) {
  newMechSel = -1;
  oldQtn = mPendingOld;
  mLoadNotes = {};
  const int16_t k = mPendingRecord.MechKind;
  if (mPendingFile.empty() || k < 0 || k >= mCount) return false;
  MachListItem* item = Item(k);
  item->FileName = mPendingFile;
  item->HasData = -1;
  item->Modified = 0;
  item->HiddenRatioRow = -1;
  item->HiddenRow0117 = -1;
  item->HiddenRow0217 = -1;
  item->CalcValid = 0;
  QTNMAIN::gMechData[U(k)] = mPendingRecord;
  // The current-over flag comes with the record that is taken over, and only
  // then: a refused or cancelled open leaves the shown state alone.
  double flag = 0;
  // Only a stored value of exactly 1 turns the flag on. "0", an empty value or text that does not
  // parse turns it off. gCurrentOverFromFile is only ever set here, never cleared.
  if (rt::ParseFileNumber(mPendingRecord.ResultCurrentOver, flag) && flag == 1) {
    MSIZCAL::gCurrentOver = -1;
    MSIZCAL::gCurrentOverFromFile = 1;
  } else {
    MSIZCAL::gCurrentOver = 0;
  }
  newMechSel = k;
  mLoadNotes = mPendingNotes;
  mPendingFile.clear();
  return true;
}

bool CUserMaster::SaveUserData(platform::WindowRef ownerForm, const std::string& FileName,
                               int16_t& saveMechSel) {
  if (Loaded() == 0) return false;
  // Only the machine on display, gMechKind, is saved. The caller learns which one through
  // saveMechSel.
  saveMechSel = QTNMAIN::gMechKind;
  const int16_t k = QTNMAIN::gMechKind;
  MachListItem* item = k < mCount ? Item(k) : nullptr;
  if (!item || item->HasData == 0) return false;
  MechRecord copy = SaveCopy(k);
  const int16_t code = FileCtrls::WriteKdfFile(FileName, copy);
  if (code != 0) {
    FileMessage(ownerForm, code, FileName);
    return false;
  }
  // The record that was written becomes the in-memory record, which also keeps its SaveKind and
  // current-over flag.
  if (copy.ResultCurrentOver == "1") MSIZCAL::gCurrentOverFromFile = 1;
  item->FileName = FileName;
  item->Modified = 0;
  QTNMAIN::gMechData[U(k)] = std::move(copy);
  return true;
}

std::string CUserMaster::GetCurrentKDFFileName() const {
  const MachListItem* item = mCurMach < mCount ? Item(mCurMach) : nullptr;
  if (!item) return {};
  std::string n = rt::Trim(item->FileName);
  // An empty name, or a machine without data, returns the trimmed name unchanged.
  if (n.empty() || item->HasData == 0) return n;
  // Only a dot in the file name itself starts an extension, not one in a
  // folder name.
  const auto dot = n.rfind('.');
  const auto sep = n.find_last_of("/\\");
  // For example, "/a/b.qtn" becomes "/a/b.kdf", and "C:\d.v1\setup" keeps "d.v1" whole and becomes
  // "C:\d.v1\setup.kdf".
  if (dot != std::string::npos && (sep == std::string::npos || dot > sep)) n.erase(dot);
  return n + ".kdf";
}

bool CUserMaster::SaveDefaultUserData(platform::WindowRef ownerForm, const std::string& DataPath,
                                      int16_t& nMechSel) {
  // Each machine that has data is written to its own default file, and only the first failure is
  // shown. A successful write clears the file name, because the data now lives in the default
  // file.
  if (Loaded() == 0) return false;
  nMechSel = QTNMAIN::gMechKind;
  bool all = true;
  for (int16_t m = 0; m < mCount; ++m) {
    MachListItem* item = Item(m);
    if (!item || item->HasData == 0) continue;
    MechRecord copy = SaveCopy(m);
    const int16_t code = FileCtrls::WriteKdfFile(DataPath + DefaultFileName(m), copy);
    if (code != 0) {
      if (all) FileMessage(ownerForm, code, DataPath + DefaultFileName(m));
      all = false;
      continue;
    }
    if (m == QTNMAIN::gMechKind && copy.ResultCurrentOver == "1") MSIZCAL::gCurrentOverFromFile = 1;
    item->FileName.clear();
    item->Modified = 0;
    QTNMAIN::gMechData[U(m)] = std::move(copy);
  }
  return all;
}

std::string CUserMaster::UserModeStatus() const {
  const MachListItem* item = mCurMach < mCount ? Item(mCurMach) : nullptr;
  // Without a current machine this returns Text(1). Otherwise it returns the name, the record
  // title and the file name, and the default file name stands in when none is set.
  if (!item) return Text(1);
  const std::string file = item->FileName.empty() ? DefaultFileName(mCurMach) : item->FileName;
  return item->Name + "   | " + QTNMAIN::gMechData[U(mCurMach)].Title + " | " + file;
}

std::string CUserMaster::PriTitle() const {
  const bool jp = app::Project() && app::Project()->Language() == "JP";
  // The limit is counted in bytes with ByteLen: 90 when the language is "JP", otherwise 98.
  const int limit = jp ? 90 : 98;
  const std::string s = UserModeStatus();
  if (QTNMAIN::ByteLen(s) <= limit) return s;
  const auto bar = s.rfind('|');
  const std::string head = bar == std::string::npos ? std::string() : s.substr(0, bar + 1);
  const std::string tail =
      bar == std::string::npos ? s : (bar + 2 <= s.size() ? s.substr(bar + 2) : std::string());
  bool hasFolder = false;
  for (char c : tail) hasFolder = hasFolder || IsSeparator(c);
  // When the part after the last bar has no folder separator, the status is simply cut to the
  // limit and "..." is added.
  if (!hasFolder) return QTNMAIN::LeftBytes(s, limit) + "...";
  // This slice starts at the last separator and keeps it. That separator lies in the tail, because
  // the tail follows the last bar.
  const std::string file = s.substr(s.find_last_of("/\\"));
  const std::string shortTitle = head + file.substr(1);
  const int room = limit - QTNMAIN::ByteLen(file);
  // For example, with limit 98, a 6-byte file part and a 40-byte head, room is 92. The result is
  // the first 92 bytes of s, then "...", then the file part.
  if (room > 0 && room >= QTNMAIN::ByteLen(head)) return QTNMAIN::LeftBytes(s, room) + "..." + file;
  if (QTNMAIN::ByteLen(shortTitle) <= limit) return shortTitle;
  return QTNMAIN::LeftBytes(shortTitle, limit) + "...";
}
