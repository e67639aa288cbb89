#pragma once
// The rules of the inquiry-sheet editor frmFAX: the fifteen texts of the
// current record's sheet in boxes, the check that keeps double quotes out of
// them, the address files (open and save) and OK, which is the only way the
// editor changes the record. The window's widgets mirror this model.
#include <array>
#include <cstdint>
#include <string>

#include "data/address_file.h"
#include "platform/file_dialogs.h"
#include "platform/message_box.h"

namespace printing {

class FaxForm {
 public:
  // `self` is the editor window (owner of its boxes and file dialogs).
  explicit FaxForm(platform::WindowRef self);

  // The typing limit of the box of field n at index n - 1.
  static const std::array<int, kFaxFieldCount> kTypingLimits;
  // The field whose box Enter moves to from the box of `LineNo`.
  static int16_t NextField(int16_t LineNo);

  // The boxes' texts, field n at index n - 1 (txtFaxNo1 ... txtContNo).
  std::array<std::string, kFaxFieldCount> txt{};
  std::string caption;
  bool mnuSub2Enabled = true;
  // True once OK stored the sheet into the record.
  bool resultUpdate = false;
  bool mFirstActivate = true;
  // True once the window is to be unloaded.
  bool unloaded = false;
  std::string mFileName;
  int16_t mErrorLineNo = 0;
  // The exchange record of the address files.
  FaxSheetData sheet;
  platform::FileDialog comDialog;

  // The window loads: caption, and the boxes from the current record.
  void Load();
  // True on the first activation only: the window then places itself.
  bool Activate();

  // The field check: 1 when InData holds a double quote (error 225 in the
  // status bar, saving disabled), else 0 (leaving the field flagged last
  // clears the status bar and enables saving again).
  int16_t DataChk(const std::string& InData, int16_t LineNo);
  // The box of `LineNo` lost the focus: True when the focus must go back.
  bool BoxLeft(int16_t LineNo);

  void resetADDFile();
  int16_t loadADDFile();
  int16_t writeADDFile();
  void DataToControls();
  // The open and save commands of the menu.
  void OpenAddFile();
  bool SaveAddFile();

  // OK: stores the fifteen texts into the current record and unloads; 0 then.
  // A text that holds a double quote is refused first: its field number is
  // returned (the focus goes to that box) and nothing is stored.
  int16_t cmdOK_Click();
  // Cancel, the close command and the close box: nothing is stored.
  void cmdQUIT_Click();

 private:
  void ShowFileInCaption();
  platform::WindowRef self_;
};

}  // namespace printing
