#pragma once
// Text helpers. Texts are UTF-8; character operations count characters, and
// the byte operations count a double-width character (East Asian wide or
// full-width) as 2 columns and any other as 1, the width a fixed-pitch layout
// gives them. Cutting by bytes never splits a character.
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// Removes blanks (spaces) at both ends, or at one.
std::string Trim(std::string_view s);
std::string TrimLeft(std::string_view s);
std::string TrimRight(std::string_view s);

std::string UpperAscii(std::string_view s);
std::string LowerAscii(std::string_view s);
bool EqualsNoCase(std::string_view a, std::string_view b);
bool StartsWithNoCase(std::string_view s, std::string_view prefix);
// Position of `what` in `s` from `from` without regard to letter case; npos if none.
std::size_t FindNoCase(std::string_view s, std::string_view what, std::size_t from = 0);
// Replaces every non-overlapping occurrence, left to right; an empty `what`
// leaves the text as it is.
std::string ReplaceAll(std::string_view s, std::string_view what, std::string_view with);
// The same without regard to letter case; the replacement is inserted as written.
std::string ReplaceNoCase(std::string_view s, std::string_view what, std::string_view with);

// Splits UTF-8 into characters (an invalid byte is one character).
std::vector<std::string_view> Characters(std::string_view s);
std::size_t CharCount(std::string_view s);
std::string LeftChars(std::string_view s, std::size_t n);
// n characters from character `start` (1-based); to the end when n is npos.
std::string MidChars(std::string_view s, std::size_t start, std::size_t n = std::string::npos);

// Column width of one character: 2 for East Asian wide and full-width, else 1.
int CharWidth(std::string_view ch);
// The byte length of a text in columns.
int ByteLen(std::string_view s);
// The leading characters that the first n columns hold.
std::string LeftBytes(std::string_view s, int n);
// The whole text when start is 0; otherwise the characters from the one holding
// column `start` (1-based), `length` columns of them (to the end when 0).
std::string MidBytes(std::string_view s, int start, int length);

}  // namespace rt
