/*
 * Trims blanks, folds ASCII letter case for comparing, searching and replacing, and cuts UTF-8
 * text by characters or by display columns. CharLength alone decides where a character ends;
 * Characters, CharCount and the character and column cutters all step through a text with it, so
 * an invalid byte always counts as one character. CharWidth decodes a multi-byte character's code
 * point and checks it against fixed wide ranges. ByteLen, LeftBytes and MidBytes add up those
 * widths, so a cut never splits a character.
 */
#include "runtime/text.h"

#include <cstdint>

namespace rt {

std::string Trim(std::string_view s) {
  return TrimRight(TrimLeft(s));
}

std::string TrimLeft(std::string_view s) {
  // Only the space character counts as a blank, so tabs stay; an empty or all-blank text gives an
  // empty string.
  std::size_t b = s.find_first_not_of(' ');
  return b == std::string_view::npos ? std::string() : std::string(s.substr(b));
}

std::string TrimRight(std::string_view s) {
  std::size_t e = s.find_last_not_of(' ');
  return e == std::string_view::npos ? std::string() : std::string(s.substr(0, e + 1));
}

std::string UpperAscii(std::string_view s) {
  std::string r(s);
  for (char& c : r)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return r;
}

std::string LowerAscii(std::string_view s) {
  std::string r(s);
  for (char& c : r)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return r;
}

namespace {
// Only ASCII a to z is folded, so the bytes of a multi-byte character must match exactly.
char Fold(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
}  // namespace

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Fold(a[i]) != Fold(b[i])) return false;
  return true;
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && EqualsNoCase(s.substr(0, prefix.size()), prefix);
}

std::size_t FindNoCase(std::string_view s, std::string_view what, std::size_t from) {
  // An empty `what` matches at `from` itself, as long as `from` is no further than the end of the
  // text.
  if (what.empty()) return from <= s.size() ? from : std::string_view::npos;
  for (std::size_t i = from; i + what.size() <= s.size(); ++i)
    if (EqualsNoCase(s.substr(i, what.size()), what)) return i;
  return std::string_view::npos;
}

std::string ReplaceAll(std::string_view s, std::string_view what, std::string_view with) {
  if (what.empty()) return std::string(s);
  std::string out;
  std::size_t pos = 0;
  // The search resumes after the whole match, so matches never overlap: replacing "aa" in "aaa"
  // replaces once and keeps the last "a".
  for (std::size_t hit; (hit = s.find(what, pos)) != std::string_view::npos;
       pos = hit + what.size()) {
    out.append(s.substr(pos, hit - pos));
    out.append(with);
  }
  out.append(s.substr(pos));
  return out;
}

std::string ReplaceNoCase(std::string_view s, std::string_view what, std::string_view with) {
  if (what.empty()) return std::string(s);
  std::string out;
  std::size_t pos = 0;
  for (;;) {
    std::size_t hit = FindNoCase(s, what, pos);
    if (hit == std::string_view::npos) break;
    out.append(s.substr(pos, hit - pos));
    out.append(with);
    pos = hit + what.size();
  }
  out.append(s.substr(pos));
  return out;
}

namespace {
// The length in bytes of the character that starts at `i`: a whole UTF-8
// sequence, or one byte where the bytes are no such sequence.
std::size_t CharLength(std::string_view s, std::size_t i) {
  auto c = static_cast<unsigned char>(s[i]);
  std::size_t len = 1;
  // The lead byte gives the length: F0 to F7 gives four bytes, E0 to EF three, C0 to DF two, and
  // anything lower one.
  if (c >= 0xF0 && c < 0xF8)
    len = 4;
  else if (c >= 0xE0)
    len = 3;
  else if (c >= 0xC0)
    len = 2;
  // A lead byte from F8 up, or a sequence cut off by the end of the text, is one byte; so is a
  // lead byte whose following bytes are not all 10xxxxxx, and the next byte then starts a
  // character of its own.
  if (c >= 0xF8 || i + len > s.size()) len = 1;
  for (std::size_t k = 1; k < len; ++k)
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
  return len;
}
}  // namespace

std::vector<std::string_view> Characters(std::string_view s) {
  std::vector<std::string_view> out;
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t len = CharLength(s, i);
    out.push_back(s.substr(i, len));
    i += len;
  }
  return out;
}

std::size_t CharCount(std::string_view s) {
  // Every result line of a run is aligned by its count: no list is built.
  std::size_t n = 0;
  // Each step advances at least one byte, so the loop ends even on invalid bytes.
  for (std::size_t i = 0; i < s.size(); ++n) i += CharLength(s, i);
  return n;
}

std::string LeftChars(std::string_view s, std::size_t n) {
  return MidChars(s, 1, n);
}

std::string MidChars(std::string_view s, std::size_t start, std::size_t n) {
  auto chars = Characters(s);
  std::string out;
  // A start of 0 is taken as 1. For "abcde" with start 2 and n 3, the loop takes indices 1 to 3
  // and gives "bcd".
  if (start == 0) start = 1;
  for (std::size_t i = start - 1; i < chars.size() && (n == std::string::npos || i < start - 1 + n);
       ++i)
    out.append(chars[i]);
  return out;
}

namespace {
uint32_t CodePoint(std::string_view ch) {
  auto b = [&](std::size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(ch[i])); };
  switch (ch.size()) {
    case 2:
      return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
    case 3:
      return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    case 4:
      return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
    default:
      return b(0);
  }
}
}  // namespace

int CharWidth(std::string_view ch) {
  // A one-byte character, whether ASCII or an invalid byte, is always one column.
  if (ch.size() < 2) return 1;
  uint32_t cp = CodePoint(ch);
  bool wide = (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0x303E) ||
              (cp >= 0x3041 && cp <= 0x33FF) || (cp >= 0x3400 && cp <= 0x4DBF) ||
              (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0xA000 && cp <= 0xA4CF) ||
              (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) ||
              (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
              (cp >= 0xFFE0 && cp <= 0xFFE6) || (cp >= 0x20000 && cp <= 0x3FFFD);
  return wide ? 2 : 1;
}

int ByteLen(std::string_view s) {
  int n = 0;
  for (auto ch : Characters(s)) n += CharWidth(ch);
  return n;
}

std::string LeftBytes(std::string_view s, int n) {
  std::string out;
  int used = 0;
  for (auto ch : Characters(s)) {
    int w = CharWidth(ch);
    // Stops before the first character that would pass column n, so a wide character that
    // straddles the limit is left out: n 3 over two wide characters gives only the first.
    if (used + w > n) break;
    out.append(ch);
    used += w;
  }
  return out;
}

std::string MidBytes(std::string_view s, int start, int length) {
  // A start of 0 or below returns the whole text, whatever `length` is.
  if (start <= 0) return std::string(s);
  std::string out;
  int col = 0;  // columns before the current character
  int taken = 0;
  bool started = false;
  for (auto ch : Characters(s)) {
    int w = CharWidth(ch);
    // The cut begins at the character whose columns reach `start`: a wide character in columns 3
    // and 4 begins it for start 3 or 4.
    if (!started && col + w >= start) started = true;
    col += w;
    if (!started) continue;
    // A length of 0 or below runs to the end; a wide character that would pass the length ends the
    // cut, so the result can hold one column fewer than asked.
    if (length > 0 && taken + w > length) break;
    out.append(ch);
    taken += w;
  }
  return out;
}

}  // namespace rt
