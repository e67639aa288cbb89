#pragma once
// A text dropped on a cell of a pattern editor, from another program or
// another control. A user drops a number to be the cell's value, not to be
// put into the number already there: the text replaces the cell's, as a typed
// entry would, or the cell refuses it and the source is told so.
#include <optional>
#include <string>
#include <string_view>

namespace editors {

// The entry a dropped text makes in a cell that takes `typingLimit`
// characters: the text without the blanks and line ends around it. Nothing
// when the cell cannot take it: an empty text, more than one line, or more
// than the user could type into the cell.
std::optional<std::string> DroppedEntry(std::string_view text, int typingLimit);

}  // namespace editors
