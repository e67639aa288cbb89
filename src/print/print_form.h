#pragma once
// The rules of the print dialog: which pages are offered, the checks of OK
// against the calculation's state, the printer choice and the print job that
// prints the chosen pages in their fixed order. The dialog's widgets mirror
// this model after every event.
#include <array>
#include <cstdint>
#include <functional>

#include "platform/message_box.h"

namespace printing {

class PrintForm {
 public:
  // `self` is the dialog (owner of its boxes and of the printer choice);
  // `showFaxForm` opens the inquiry-sheet editor with the given owner and
  // returns True when the editor stored new data (empty: no editor yet).
  explicit PrintForm(platform::WindowRef self,
                     std::function<bool(platform::WindowRef)> showFaxForm = {});

  // Check-box values as the dialog shows them: 0 unticked, 1 ticked, 2 greyed.
  std::array<int, 4> chkPRISEL{};
  std::array<bool, 4> chkPRISELVisible{true, true, true, true};
  // A page that no part of the program can print yet cannot be chosen.
  std::array<bool, 4> chkPRISELEnabled{true, true, true, true};
  int chkPAGE = 0;
  bool cmdFAXEnabled = false;
  // True (-1) once the inquiry-sheet editor stored data; the launcher
  // returns it.
  int16_t resultUpdate = 0;
  bool mFirstActivate = true;
  // True once the dialog is to be unloaded.
  bool unloaded = false;

  // Runs pending window events; the print job calls it once before it
  // starts (empty: nothing to run).
  std::function<void()> processEvents;

  void Load();
  // True on the first activation only: the dialog then places itself.
  bool Activate();
  // After the user changed the value of chkPRISEL(index).
  void chkPRISEL_Click(int index);
  void cmdFAX_Click();
  void cmdQUIT_Click();
  void cmdOK_Click();

 private:
  bool Chosen(int index) const;
  // The question whether to print although results or pattern are not
  // current; True on OK.
  bool AskInputsOnly() const;
  void RunPrintJob(int16_t InputsOnly);

  platform::WindowRef self_;
  std::function<bool(platform::WindowRef)> showFaxForm_;
};

}  // namespace printing
