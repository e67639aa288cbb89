#pragma once
// Message boxes and small user-interface services the core asks for. The Qt
// layer implements them; tests install a fake that answers from a script.
#include <cstdint>
#include <string>

namespace platform {

// An owner window as the core passes it around: a typed handle that the core
// cannot look into (Window is never defined); only the platform layer turns it
// into its window and back (platform/qt/qt_user_interface.h).
struct Window;
using WindowRef = Window*;

// Standard message-box style flags and button results.
enum : int32_t {
  MB_OK = 0,
  MB_OKCANCEL = 1,
  MB_ABORTRETRYIGNORE = 2,
  MB_YESNOCANCEL = 3,
  MB_YESNO = 4,
  MB_RETRYCANCEL = 5,
  MB_ICONHAND = 16,
  MB_ICONQUESTION = 32,
  MB_ICONEXCLAMATION = 48,
  MB_ICONINFORMATION = 64,
  MB_DEFBUTTON2 = 256,
  MB_DEFBUTTON3 = 512,
  MB_SETFOREGROUND = 65536,
};
enum : int {
  IDOK = 1,
  IDCANCEL = 2,
  IDABORT = 3,
  IDRETRY = 4,
  IDIGNORE = 5,
  IDYES = 6,
  IDNO = 7,
};

class UserInterface {
 public:
  virtual ~UserInterface() = default;
  // A modal box centred on its owner; returns the pressed button's number.
  virtual int ShowMessage(WindowRef owner, const std::string& text, int32_t style,
                          const std::string& title) = 0;
  // The plain system box, not centred on any window.
  virtual int ShowPlainMessage(const std::string& text, int32_t style,
                               const std::string& title) = 0;
  // The caption of a window (the title a box takes when it has none).
  virtual std::string WindowCaption(WindowRef window) = 0;
  virtual void SetBusyCursor(bool busy) = 0;
  virtual void Beep() = 0;
};

// The interface in use. Until one is installed, a silent one that answers
// every box with its first button.
UserInterface& Ui();
void InstallUi(UserInterface* ui);

// The button a box of this style answers with when nobody presses one.
int FirstButtonOf(int32_t style);

}  // namespace platform
