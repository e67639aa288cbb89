#pragma once
// The one message-box routine every window uses, and the open and save boxes:
// all modal and centred on their owner.
#include <cstdint>
#include <string>

#include "platform/file_dialogs.h"
#include "platform/message_box.h"

namespace ComDialogs {

// Shows the box with the foreground flag added; returns the pressed button.
int ShowMessage(platform::WindowRef owner, const std::string& text, int32_t style,
                const std::string& title);

// Runs the open or save box the caller has set up; True when a file was
// confirmed (its path is then in dialog.FileName), False when cancelled.
bool ShowOpen(platform::WindowRef owner, platform::FileDialog& dialog);
bool ShowSave(platform::WindowRef owner, platform::FileDialog& dialog);

// As above, but the box comes back, with the refused name in it, until the
// name ends in one of the ";"-separated extensions or the user cancels. A
// name saved without any extension gets the list's first one (asked about
// again, in the box, when a file of that name is there).
bool ShowOpenChecked(platform::WindowRef owner, platform::FileDialog& dialog,
                     const std::string& extensions);
bool ShowSaveChecked(platform::WindowRef owner, platform::FileDialog& dialog,
                     const std::string& extensions);

}  // namespace ComDialogs
