#include "data/address_file.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "runtime/item_stream.h"
#include "runtime/text.h"

namespace {

// Far above any address file (fifteen short texts): a larger file is not one.
constexpr std::uintmax_t kAddFileLimit = 1u << 20;

bool IsControl(unsigned char c) {
  return (c < 0x20 && c != '\t') || c == 0x7F;
}

// True when the text is well-formed UTF-8 (no overlong forms, surrogates or
// code points past U+10FFFF).
bool IsValidUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    std::size_t len = 0;
    char32_t cp = 0;
    if (c >= 0xC2 && c <= 0xDF) {
      len = 2;
      cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      len = 3;
      cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      len = 4;
      cp = c & 0x07;
    } else {
      return false;
    }
    if (i + len > s.size()) return false;
    for (std::size_t k = 1; k < len; ++k) {
      const auto b = static_cast<unsigned char>(s[i + k]);
      if ((b & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (b & 0x3F);
    }
    if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF))
      return false;
    i += len;
  }
  return true;
}

enum class Item { Read, End, Broken };

// The items of an address file, taken strictly: an item is a text between
// double quotes on one line, or a bare text without quotes, followed by a
// comma, a line end or the end of the file. Anything else is a damaged file,
// never a shorter or shifted text.
class AddItems {
 public:
  explicit AddItems(std::string_view text) : s_(text) {}

  Item Next(std::string& item) {
    item.clear();
    lineEndBefore_ = lineEndAfter_;
    lineEndAfter_ = false;
    // Blank lines between items are not items.
    for (;;) {
      SkipBlanks();
      if (pos_ >= s_.size()) return Item::End;
      if (s_[pos_] != '\r' && s_[pos_] != '\n') break;
      lineEndBefore_ = true;
      ++pos_;
    }
    if (s_[pos_] == '"') {
      const std::size_t close = s_.find_first_of("\"\r\n", pos_ + 1);
      if (close == std::string_view::npos || s_[close] != '"') return Item::Broken;
      item = s_.substr(pos_ + 1, close - pos_ - 1);
      pos_ = close + 1;
      SkipBlanks();
      if (pos_ < s_.size() && s_[pos_] != ',' && s_[pos_] != '\r' && s_[pos_] != '\n')
        return Item::Broken;
    } else {
      std::size_t end = s_.find_first_of(",\r\n", pos_);
      if (end == std::string_view::npos) end = s_.size();
      item = rt::Trim(s_.substr(pos_, end - pos_));
      pos_ = end;
      if (item.find('"') != std::string::npos) return Item::Broken;
    }
    // The separator: a comma (with a line end right after it) or a line end.
    if (pos_ < s_.size() && s_[pos_] == ',') {
      ++pos_;
      SkipBlanks();
    }
    const std::size_t before = pos_;
    if (pos_ < s_.size() && s_[pos_] == '\r') ++pos_;
    if (pos_ < s_.size() && s_[pos_] == '\n') ++pos_;
    lineEndAfter_ = pos_ != before;
    for (const char c : item)
      if (IsControl(static_cast<unsigned char>(c))) return Item::Broken;
    return IsValidUtf8(item) ? Item::Read : Item::Broken;
  }

  // True when a line end stands between the item last read and the one
  // before it.
  bool LineEndBefore() const { return lineEndBefore_; }

 private:
  void SkipBlanks() {
    while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t')) ++pos_;
  }

  std::string_view s_;
  std::size_t pos_ = 0;
  bool lineEndBefore_ = false;
  bool lineEndAfter_ = false;
};

// The items after which the seven lines of the file end (the last, 15, ends
// the file).
constexpr std::array<int16_t, 6> kLineEnds = {4, 10, 11, 12, 13, 14};

// Whether the line ends among the fifteen texts are those of an address
// file: its seven lines, all texts on one line, or one text a line. Another
// program's file (a machine or an option file) groups its items otherwise.
bool AddressLines(const std::array<bool, kFaxFieldCount + 1>& endBefore) {
  bool seven = true, every = true;
  for (int16_t n = 2; n <= kFaxFieldCount; ++n) {
    const bool formEnd = std::find(kLineEnds.begin(), kLineEnds.end(),
                                   static_cast<int16_t>(n - 1)) != kLineEnds.end();
    if (endBefore[static_cast<std::size_t>(n)] && !formEnd) seven = false;
    if (!endBefore[static_cast<std::size_t>(n)]) every = false;
  }
  return seven || every;
}

// A text as the file keeps it: what the reader would refuse (a control
// character) becomes a blank; quotes and line ends are the item writer's.
std::string Storable(const std::string& text) {
  std::string out = text;
  for (char& c : out)
    if (IsControl(static_cast<unsigned char>(c))) c = ' ';
  return out;
}

}  // namespace

std::string& FaxField(FaxSheetData& sheet, int16_t LineNo) {
  switch (LineNo) {
    case 1:
      return sheet.FaxNo1;
    case 2:
      return sheet.Company1;
    case 3:
      return sheet.Depamnt1;
    case 4:
      return sheet.Name1;
    case 5:
      return sheet.TelNo2;
    case 6:
      return sheet.FaxNo2;
    case 7:
      return sheet.Company2;
    case 8:
      return sheet.Depamnt2;
    case 9:
      return sheet.Name2;
    case 10:
      return sheet.Title;
    case 11:
    case 12:
    case 13:
    case 14:
      return sheet.Coment[static_cast<std::size_t>(LineNo - 11)];
    default:
      return sheet.ContNo;
  }
}

const std::string& FaxField(const FaxSheetData& sheet, int16_t LineNo) {
  return FaxField(const_cast<FaxSheetData&>(sheet), LineNo);
}

namespace FileCtrls {

int16_t ReadAddFile(const std::string& path, FaxSheetData& sheet) {
  sheet = {};
  const std::string name = rt::Trim(path);
  if (name.empty()) return -1;
  std::string content;
  const int rc = rt::ReadWholeFile(name, content, kAddFileLimit);
  if (rc == -2 || rc == -3) return static_cast<int16_t>(rc);
  if (rc != 0) return -4;
  AddItems items(content);
  FaxSheetData read;
  std::array<bool, kFaxFieldCount + 1> endBefore{};
  for (int16_t n = 1; n <= kFaxFieldCount; ++n) {
    if (items.Next(FaxField(read, n)) != Item::Read) return -4;
    endBefore[static_cast<std::size_t>(n)] = items.LineEndBefore();
  }
  if (!AddressLines(endBefore)) return -4;
  sheet = std::move(read);
  return 0;
}

int16_t WriteAddFile(const std::string& path, const FaxSheetData& sheet) {
  const std::string name = rt::Trim(path);
  if (name.empty()) return -1;
  // Seven lines: the recipient, the sender with the title, four comments,
  // the document number.
  rt::ItemWriter out;
  int16_t n = 1;
  for (const int16_t last : kLineEnds) {
    for (; n <= last; ++n) out.String(Storable(FaxField(sheet, n)));
    out.EndLine();
  }
  out.String(Storable(FaxField(sheet, kFaxFieldCount))).EndLine();
  return static_cast<int16_t>(rt::ReplaceFileSafely(name, out.Text()));
}

}  // namespace FileCtrls
