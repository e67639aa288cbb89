#pragma once
// Messages of the pattern editors. An editor's error is shown in the status
// bar like a calculation error, but it is not kept as the calculation's last
// error: the calculation sheet keeps printing the error of the last run.
#include <cstdint>
#include <string>

#include "platform/message_box.h"

namespace editors {

// Shows error n (text n of the error texts) in the status bar on light red
// and returns the text shown.
std::string ShowEditorError(int16_t n);

// The run-time trap of the editors' events (cells, buttons, the solver, the
// graph-unit lists): the status bar cleared, the normal pointer, and the box of the
// unexpected fault owned by the editor.
void ShowSolverFault(platform::WindowRef owner);

// The box of an editor whose load stopped on a fault: the same trap, and the
// note that only Cancel is left.
void ShowLoadFault(platform::WindowRef owner);

// The question before the Clear button empties the whole table: true when the
// user answers Yes.
bool ConfirmClearTable(platform::WindowRef owner);

}  // namespace editors
