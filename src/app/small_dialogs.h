#pragma once
// The rules of the version box, the title editor, the load-check dialog and
// the web-link dialog, kept apart from their widgets so that they can be
// checked without a display. The widgets show what these decide.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/message_box.h"

class CPrjManager;

namespace app {

// Fixed values of the version box; they are no language texts.
inline constexpr const char* kModelNumber = "PXTUD6-KALVE402R";
inline constexpr const char* kDocumentNumber = "KTX-P52Q118";
inline constexpr const char* kDataVersion = "D6";

// Picture numbers of the dialog buttons.
inline constexpr const char* kPictureClose = "60048";
inline constexpr const char* kPictureOk = "60052";
inline constexpr const char* kPictureCancel = "60046";

struct VersionTexts {
  std::string caption;
  std::array<std::string, 10> lblCAPS;
  std::array<std::string, 5> lblVALUE;
  std::string closeText;
};
VersionTexts MakeVersionTexts(const CPrjManager& manager);

class TitleEditor {
 public:
  // 0 when the text may be a title; 1 when it holds a double quote, which the
  // user data file could not store (calculation error 225 on the status bar).
  static int DataChk(const std::string& text);

  // OK with the entry as typed; True when the dialog closes with a new title.
  // An empty (or blank) title is accepted only when the user confirms it.
  bool Ok(platform::WindowRef owner, const std::string& entry, const std::string& caption);

  std::string strTitle;
  bool resultNewTitle = false;
};

// The number test of the load-check entry: 0 or the text number of what is
// wrong (2002 not a number, 2004 bad denominator, 2193 a part too long).
using NumberCheck = std::function<int32_t(const std::string&)>;
int32_t NumberEntryCheck(const std::string& text);

class LoadCheck {
 public:
  explicit LoadCheck(NumberCheck check = NumberEntryCheck) : check_(std::move(check)) {}

  // First activation: the file's value moves to the read-only box.
  void Activate();
  // OK with the entry; True when the dialog closes with a value. A refused
  // entry is reported through the error message of its code.
  bool Ok(platform::WindowRef owner, const std::string& entry, const std::string& caption);

  std::string strValTitle;
  std::string strValUnits;
  std::string resultValue;
  std::string fileValue;
  bool resultUpdate = false;

 private:
  NumberCheck check_;
};

class WebLink {
 public:
  // Only addresses of web pages go to the desktop: "http://" or "https://"
  // followed by a host, without blanks or control characters.
  static bool IsWebAddress(const std::string& address);
  // Opens the address in the user's browser; any failure, and an address
  // that is no web page, is reported in a box on the owner. True when opened.
  static bool Open(platform::WindowRef owner, const std::string& address);
};

}  // namespace app
