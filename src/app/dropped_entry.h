#pragma once
// A text dropped on an entry box or on a cell of a pattern editor, from
// another program or another control. A user drops a number to be the box's
// value, not to be put into the number already there: the text replaces the
// box's, as a typed entry would, or the box refuses it and the source is told
// so.
#include <optional>
#include <string>
#include <string_view>

namespace app {

// The entry a dropped text makes in a box that takes `typingLimit`
// characters: the text without the blanks and line ends around it. Nothing
// when the box cannot take it: an empty text, more than one line, or more
// than the user could type into the box.
std::optional<std::string> DroppedEntry(std::string_view text, int typingLimit);

// The entry a text pasted into a number box makes: as a dropped one, the text
// without the blanks and line ends around it (a spreadsheet copies a cell with
// a line break after its number), so that the number pasted is the number
// entered. Nothing when the text holds more than one line or cell. Whether the
// box can hold it is the caller's to tell.
std::optional<std::string> PastedEntry(std::string_view text);

}  // namespace app
