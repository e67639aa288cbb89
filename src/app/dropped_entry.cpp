/*
 * Trims blanks and line ends around pasted text. A drop also needs a non-empty entry within the
 * box's typing limit.
 */
#include "app/dropped_entry.h"

#include "runtime/text.h"

namespace app {

std::optional<std::string> PastedEntry(std::string_view text) {
  constexpr std::string_view kAround = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kAround);
  if (first == std::string_view::npos) return std::string();
  const std::string_view entry = text.substr(first, text.find_last_not_of(kAround) - first + 1);
  // A tab or line break left inside, as in "1\t2", means several cells or lines.
  if (entry.find_first_of("\t\r\n") != std::string_view::npos) return std::nullopt;
  return std::string(entry);
}

std::optional<std::string> DroppedEntry(std::string_view text, int typingLimit) {
  std::optional<std::string> entry = PastedEntry(text);
  if (!entry || entry->empty()) return std::nullopt;
  // A negative limit refuses every drop.
  if (typingLimit < 0 || rt::CharCount(*entry) > static_cast<std::size_t>(typingLimit))
    return std::nullopt;
  return entry;
}

}  // namespace app
