// The project manager's status bar and numbered error boxes.
#include "app/prj_manager.h"
#include "runtime/item_stream.h"
#include "runtime/text.h"
#include "services/com_dialogs.h"
#include "services/lang_texts.h"

// The fore colour follows the back colour: button text on the neutral face colour, and highlight
// text on any other colour, such as the light red of an error.
void CPrjManager::SetStatusBar(const std::string& Text, rt::Colour BackColor) {
  const rt::Colour fore =
      BackColor == rt::kSysButtonFace ? rt::kSysButtonText : rt::kSysHighlightText;
  if (app::StatusLinePort* line = app::TopStatusLine()) line->ShowStatusLine(Text, BackColor, fore);
  app::MainWindowPort* window = app::MainWindow();
  if (!window) return;
  // Outside JP, a text of 126 characters or more is shown at size 8 so that it fits, and a shorter
  // one at the form font size (9 unless settings change it); for JP the size is left as it is.
  if (language_ != "JP") window->SetStatusFontSize(rt::CharCount(Text) >= 126 ? 8 : formFontSize_);
  window->PrjManager_OnStatusMessage(Text, BackColor, fore);
}

void CPrjManager::ErrorMessage(platform::WindowRef ownerForm, int32_t ErrCode,
                               const std::string& Title) {
  // A number outside the int16_t range gets an empty text instead of a wrapped index into the
  // texts.
  const std::string text =
      (ErrCode >= -32768 && ErrCode <= 32767) ? langs_->Strings(static_cast<int16_t>(ErrCode)) : "";
  // Codes from 3000 up are boxed messages titled with the given title or else the owner window's
  // caption; a lower code, e.g. 2005, only paints its text on the status bar in light red.
  if (ErrCode >= 3000) {
    const std::string title = Title.empty() ? platform::Ui().WindowCaption(ownerForm) : Title;
    ComDialogs::ShowMessage(ownerForm, text, platform::MB_OK | platform::MB_ICONINFORMATION, title);
  } else {
    SetStatusBar(text, rt::kLightRed);
  }
}

void CPrjManager::ErrorFileMessage(platform::WindowRef ownerForm, int16_t ErrCode) {
  ErrorFileMessage(ownerForm, ErrCode, std::string());
}

void CPrjManager::ErrorFileMessage(platform::WindowRef ownerForm, int16_t ErrCode,
                                   const std::string& FileName) {
  // Each known code picks a message number, a box title (3018 unless changed) and, for -4 and -5,
  // a reason text; -6, for example, gives message 3016 under title 3008. An unknown code shows no
  // box at all.
  int message = 0, title = 3018, reason = 0;
  switch (ErrCode) {
    case -1:
    case -2:
      message = 3021;
      break;
    case -3:
      message = 3016;
      break;
    case -4:
      message = 3018;
      reason = app::kDamagedFileText;
      break;
    case -5:
      message = 3018;
      reason = app::kIncompleteFileText;
      break;
    case -6:
      message = 3016;
      title = 3008;
      break;
    case -7:
      message = 3030;
      title = 3008;
      break;
    case rt::kFolderNotWritable:
      message = app::kFolderNotWritableText;
      title = 3008;
      break;
    case rt::kDiskFull:
      message = app::kDiskFullText;
      title = 3008;
      break;
    case -12:
      message = 3115;
      break;
    default:
      return;
  }
  std::string text = langs_->Strings(static_cast<int16_t>(message));
  // The file on a line of its own, then what is wrong with it: the box says
  // what and where, not only that something failed.
  if (!rt::Trim(FileName).empty()) {
    text += "\r\n" + rt::Trim(FileName);
    if (reason != 0) text += "\r\n" + langs_->Strings(static_cast<int16_t>(reason));
  }
  ComDialogs::ShowMessage(ownerForm, text, platform::MB_OK | platform::MB_ICONEXCLAMATION,
                          langs_->Strings(static_cast<int16_t>(title)));
}

void CPrjManager::UpdateResultValue(int16_t Success) {
  // Any non-zero Success is passed on as 1.
  if (auto* window = app::MainWindow()) window->UpdateResultValue(Success != 0 ? 1 : 0);
}

void CPrjManager::EnabledCalcButton(bool Enabled) {
  if (auto* window = app::MainWindow()) window->EnabledCalcButton(Enabled);
}
