/*
 * Holds the display-free rules of the small dialogs. MakeVersionTexts maps language texts and
 * fixed values onto the version box's labels. TitleEditor checks a title and asks for confirmation
 * before accepting a blank one. LoadCheck carries a value between the file and the entry and
 * judges the entry with a replaceable number test. WebLink decides which addresses go to the
 * desktop browser.
 */
#include "app/small_dialogs.h"
#include "services/lang_texts.h"

#include "app/prj_manager.h"
#include "calc/state/calc_context.h"
#include "platform/desktop.h"
#include "runtime/number_text.h"
#include "runtime/text.h"
#include "services/com_dialogs.h"
#include "services/globals.h"
#include "services/units_master.h"

namespace app {
namespace {

using app::Text;

void ClearStatusBar() {
  if (QTNMAIN::gPrjManager) QTNMAIN::gPrjManager->SetStatusBar("", rt::kSysButtonFace);
}

}  // namespace

VersionTexts MakeVersionTexts(const CPrjManager& m) {
  VersionTexts t;
  t.caption = m.Langs(1181);
  // Captions 0 to 4 take texts 1182 to 1186, and captions 6 to 8 take texts 1187 to 1189 (i = 6
  // gives 1187).
  for (int i = 0; i <= 4; ++i) t.lblCAPS[i] = m.Langs(1182 + i);
  t.lblCAPS[5] = m.Langs(5);
  for (int i = 6; i <= 8; ++i) t.lblCAPS[i] = m.Langs(1187 + i - 6);
  // The three texts are joined by carriage returns into one multi-line caption.
  t.lblCAPS[9] = m.Langs(1190) + "\r" + m.Langs(1191) + "\r" + m.Langs(1192);
  t.lblVALUE[0] = kModelNumber;
  t.lblVALUE[1] = kDocumentNumber;
  t.lblVALUE[2] = m.Langs(4) + " " + kDataVersion;
  t.lblVALUE[3] = m.UserCompany();
  t.lblVALUE[4] = m.UserName();
  t.closeText = m.Langs(1193);
  return t;
}

int TitleEditor::DataChk(const std::string& text) {
  if (text.find('"') != std::string::npos) {
    // On a refusal the status bar keeps error 225 instead of being cleared.
    QTNMAIN::ShowErrMsg(225);
    return 1;
  }
  // Passing clears any earlier error from the status bar.
  ClearStatusBar();
  return 0;
}

bool TitleEditor::Ok(platform::WindowRef owner, const std::string& entry,
                     const std::string& caption) {
  // strTitle takes the entry untrimmed before any check, so a refused entry is stored too.
  strTitle = entry;
  if (!rt::Trim(entry).empty()) {
    if (DataChk(entry) != 0) return false;
    resultNewTitle = true;
    return true;
  }
  const int answer = ComDialogs::ShowMessage(owner, Text(3022) + "\r" + Text(3023), 65572, caption);
  // Only a yes answer accepts the blank title; any other answer keeps the dialog open.
  if (answer != platform::IDYES) return false;
  resultNewTitle = true;
  return true;
}

int32_t NumberEntryCheck(const std::string& input) {
  // The same parser every typed value passes, so the dialog accepts exactly
  // what the parameter list accepts.
  double value = 0;
  // Without a project manager a temporary CUnitsMaster does the check.
  if (QTNMAIN::gPrjManager) return QTNMAIN::gPrjManager->Units().StrtoDblChk(input, value);
  CUnitsMaster units;
  return units.StrtoDblChk(input, value);
}

void LoadCheck::Activate() {
  // The caller leaves the file's value in resultValue; activation moves it to fileValue and
  // empties the entry.
  fileValue = resultValue;
  resultValue.clear();
}

bool LoadCheck::Ok(platform::WindowRef owner, const std::string& entry,
                   const std::string& caption) {
  // The trimmed entry is stored before the check, so a refused entry stays in resultValue.
  resultValue = rt::Trim(entry);
  const int32_t code = check_(resultValue);
  if (code != 0) {
    // Without a project manager a refusal is silent, but Ok still returns false.
    if (QTNMAIN::gPrjManager) QTNMAIN::gPrjManager->ErrorMessage(owner, code, caption);
    return false;
  }
  resultUpdate = true;
  return true;
}

bool WebLink::IsWebAddress(const std::string& address) {
  std::size_t rest = 0;
  if (rt::StartsWithNoCase(address, "http://"))
    rest = 7;
  else if (rt::StartsWithNoCase(address, "https://"))
    rest = 8;
  else
    return false;
  if (address.size() <= rest || address[rest] == '/') return false;
  // The scan covers the whole string, scheme included: a space, a control character or DEL refuses
  // it.
  for (unsigned char c : address)
    if (c <= ' ' || c == 0x7F) return false;
  return true;
}

bool WebLink::Open(platform::WindowRef owner, const std::string& address) {
  if (IsWebAddress(address) && platform::DesktopServices().OpenUrl(address)) return true;
  // The message repeats the address, whether it was refused or the desktop failed to open it.
  ComDialogs::ShowMessage(owner, Text(3118) + "\r" + address, platform::MB_ICONINFORMATION,
                          Text(1541));
  return false;
}

}  // namespace app
