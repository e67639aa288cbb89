/*
 * Keeps the fifteen sheet texts of the editor in `txt`, filled from the current record by Load and
 * written back to it only by cmdOK_Click. DataChk, BoxLeft and cmdOK_Click share `mErrorLineNo`
 * and `mnuSub2Enabled`: a quote in a field disables saving until that same field is checked clean.
 * The open and save commands move the texts between `txt` and the exchange record `sheet` through
 * the file dialog. `mFileName` carries the last file opened or saved into the next dialog and into
 * the caption.
 */
#include "print/fax_form.h"

#include "calc/state/calc_context.h"
#include "data/mech_record.h"
#include "runtime/colour.h"
#include "services/com_dialogs.h"
#include "services/file_ctrls.h"
#include "services/globals.h"
#include "services/lang_texts.h"
#include "services/project.h"

namespace printing {
namespace {

constexpr const char* kFilter = "ADD files (*.ADD)|*.add|All files (*.*)|*.*";
constexpr int32_t kOpenFlags = 0x281804;
constexpr int32_t kSaveFlags = 0x280806;
constexpr int16_t kQuoteError = 225;

// The record field that keeps field n of the sheet.
std::string& RecordField(MechRecord& r, int16_t LineNo) {
  // Fields 11 to 14 are the four comment lines, so field 12 gives FaxComment[1]. Any other number,
  // including 15, gives ContNo.
  switch (LineNo) {
    case 1:
      return r.FaxNo1;
    case 2:
      return r.Company1;
    case 3:
      return r.Depamnt1;
    case 4:
      return r.Name1;
    case 5:
      return r.TelNo2;
    case 6:
      return r.FaxNo2;
    case 7:
      return r.Company2;
    case 8:
      return r.Depamnt2;
    case 9:
      return r.Name2;
    case 10:
      return r.FaxTitle;
    case 11:
    case 12:
    case 13:
    case 14:
      return r.FaxComment[static_cast<std::size_t>(LineNo - 11)];
    default:
      return r.ContNo;
  }
}

// Callers pass only field numbers from 1 to kFaxFieldCount. The result is not checked.
std::size_t Index(int16_t LineNo) {
  return static_cast<std::size_t>(LineNo - 1);
}

}  // namespace

const std::array<int, kFaxFieldCount> FaxForm::kTypingLimits = {15, 20, 20, 20, 15, 15, 20, 20,
                                                                20, 50, 52, 52, 52, 52, 15};

// Enter cycles through the boxes: field 3 goes to 4, while the last field or an out-of-range
// number goes back to 1.
int16_t FaxForm::NextField(int16_t LineNo) {
  return static_cast<int16_t>(LineNo >= kFaxFieldCount || LineNo < 1 ? 1 : LineNo + 1);
}

FaxForm::FaxForm(platform::WindowRef self) : self_(self) {}

void FaxForm::Load() {
  mFirstActivate = true;
  resultUpdate = false;
  unloaded = false;
  mFileName.clear();
  mErrorLineNo = 0;
  mnuSub2Enabled = true;
  caption = app::Text(1021);
  txt = {};
  if (MechRecord* record = QTNMAIN::CurrentRecord())
    for (int16_t n = 1; n <= kFaxFieldCount; ++n) txt[Index(n)] = RecordField(*record, n);
}

bool FaxForm::Activate() {
  if (!mFirstActivate) return false;
  mFirstActivate = false;
  return true;
}

// Only a clean check of the field flagged last clears the flag. A clean check of another field
// leaves saving disabled.
int16_t FaxForm::DataChk(const std::string& InData, int16_t LineNo) {
  if (InData.find('"') != std::string::npos) {
    QTNMAIN::ShowErrMsg(kQuoteError);
    mErrorLineNo = LineNo;
    mnuSub2Enabled = false;
    return 1;
  }
  if (mErrorLineNo == LineNo) {
    app::SetStatusBar("", rt::kSysButtonFace);
    mnuSub2Enabled = true;
  }
  return 0;
}

bool FaxForm::BoxLeft(int16_t LineNo) {
  if (LineNo < 1 || LineNo > kFaxFieldCount) return false;
  return DataChk(txt[Index(LineNo)], LineNo) != 0;
}

void FaxForm::resetADDFile() {
  for (int16_t n = 1; n <= kFaxFieldCount; ++n) FaxField(sheet, n).clear();
}

// The exchange record is emptied first, so a field the read does not set stays empty and holds
// nothing from an earlier file.
int16_t FaxForm::loadADDFile() {
  resetADDFile();
  return FileCtrls::ReadAddFile(comDialog.FileName, sheet);
}

int16_t FaxForm::writeADDFile() {
  return FileCtrls::WriteAddFile(comDialog.FileName, sheet);
}

void FaxForm::DataToControls() {
  for (int16_t n = 1; n <= kFaxFieldCount; ++n) txt[Index(n)] = FaxField(sheet, n);
}

void FaxForm::ShowFileInCaption() {
  caption = QTNMAIN::CaptionWithFile(caption, mFileName);
}

void FaxForm::OpenAddFile() {
  comDialog.FileName = mFileName;
  comDialog.Filter = kFilter;
  comDialog.FilterIndex = 1;
  comDialog.Flags = kOpenFlags;
  if (!ComDialogs::ShowOpenChecked(self_, comDialog, ".ADD")) return;
  const int16_t rc = loadADDFile();
  // On a read failure the boxes, file name and caption keep their earlier values.
  if (rc != 0) {
    app::ErrorFileMessage(self_, rc, comDialog.FileName);
    return;
  }
  DataToControls();
  mFileName = comDialog.FileName;
  ShowFileInCaption();
}

bool FaxForm::SaveAddFile() {
  comDialog.FileName = mFileName;
  comDialog.Filter = kFilter;
  comDialog.FilterIndex = 1;
  comDialog.Flags = kSaveFlags;
  if (!ComDialogs::ShowSaveChecked(self_, comDialog, ".ADD")) return false;
  // The boxes are copied into the exchange record only after the dialog is accepted. A cancelled
  // save leaves `sheet` as it was.
  for (int16_t n = 1; n <= kFaxFieldCount; ++n) FaxField(sheet, n) = txt[Index(n)];
  const int16_t rc = writeADDFile();
  if (rc != 0) {
    app::ErrorFileMessage(self_, rc, comDialog.FileName);
    return false;
  }
  mFileName = comDialog.FileName;
  ShowFileInCaption();
  return true;
}

int16_t FaxForm::cmdOK_Click() {
  // A quote in a sheet text would end its item early in the files that keep
  // the sheet, so OK refuses what the focus check could not catch.
  for (int16_t n = 1; n <= kFaxFieldCount; ++n)
    if (DataChk(txt[Index(n)], n) != 0) return n;
  // Without a current record nothing is stored and `resultUpdate` stays false, but the window
  // still unloads.
  MechRecord* record = QTNMAIN::CurrentRecord();
  if (record)
    for (int16_t n = 1; n <= kFaxFieldCount; ++n) RecordField(*record, n) = txt[Index(n)];
  resultUpdate = record != nullptr;
  unloaded = true;
  return 0;
}

void FaxForm::cmdQUIT_Click() {
  unloaded = true;
}

}  // namespace printing
