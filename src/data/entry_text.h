#pragma once
// Text rules of catalog entries: motor-list entries of the amplifier index,
// rated-speed entries of the motor index, and the code in parentheses that a
// gear-ratio entry carries ("1/5(G105)<flange>").
#include <string>
#include <string_view>

#include "runtime/text.h"
#include "services/file_ctrls.h"

namespace catalog {

// An entry that is blank or "0" is no entry.
inline bool IsEmptyEntry(std::string_view entry) {
  const std::string t = rt::Trim(entry);
  return t.empty() || t == "0";
}

// A motor-list entry as it is compared: upper case, without the remark that
// starts at "[", without surrounding blanks.
inline std::string CleanMotorEntry(std::string_view entry) {
  return rt::Trim(FileCtrls::CutAt(rt::UpperAscii(rt::Trim(entry)), "["));
}

inline bool EndsWith(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

inline bool StartsWith(std::string_view s, std::string_view head) {
  return s.size() >= head.size() && s.substr(0, head.size()) == head;
}

// The text without the part from the first "(" to the first ")" after it; a
// text without "(" is taken whole, one without a ")" after its "(" loses
// everything from the "(".
inline std::string WithoutCode(const std::string& text) {
  const std::size_t open = text.find('(');
  if (open == std::string::npos) return text;
  const std::size_t close = text.find(')', open);
  if (close == std::string::npos) return text.substr(0, open);
  return text.substr(0, open) + text.substr(close + 1);
}

// The text without every copy of its code, the part from the first "(" to the
// first ")"; without a ")" after the "(", everything from the "(" goes.
inline std::string WithoutEveryCode(const std::string& text) {
  const std::size_t open = text.find('(');
  const std::size_t close = text.find(')');
  if (open == std::string::npos) return text;
  if (close == std::string::npos || close < open) return text.substr(0, open);
  return rt::ReplaceAll(text, text.substr(open, close - open + 1), "");
}

// A rated-speed entry names its own unit when it holds one ("2 m/s" of a
// linear series); a bare number ("3000") takes the unit of the list.
inline bool SpeedEntryNamesUnit(std::string_view entry) {
  return entry.find('/') != std::string_view::npos;
}

// A rated-speed entry as the lists and labels show it: the unit once.
inline std::string SpeedEntryText(const std::string& entry, const std::string& unit) {
  return SpeedEntryNamesUnit(entry) ? entry : entry + " " + unit;
}

// The text without its last character (a whole UTF-8 character).
inline std::string DropLastChar(std::string_view s) {
  if (s.empty()) return std::string();
  std::size_t n = s.size() - 1;
  while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
  return std::string(s.substr(0, n));
}

// The description of a series button: the series name, then each preview
// line up to the first blank one, every line on a line of its own.
template <typename Row>
std::string PreviewText(const Row& row) {
  std::string text = rt::Trim(row.SeriesName);
  for (std::size_t i = 0; i < 20; ++i) {
    const std::string& line = row.Preview[i];
    if (rt::Trim(line).empty()) break;
    if (!text.empty()) text += "\r\n";
    text += line;
  }
  return text;
}

}  // namespace catalog
