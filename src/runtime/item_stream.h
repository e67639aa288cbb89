#pragma once
// The item stream of data and user files: items separated by commas or line
// ends, strings in double quotes. A reader that runs out of items reports a
// read error, so a truncated file never passes as a short one.
#include <cstdint>
#include <string>
#include <string_view>

namespace rt {

class ItemReader {
 public:
  ItemReader() = default;
  explicit ItemReader(std::string content);

  // True when only blanks and line ends remain.
  bool AtEnd();

  // The next item as text (quotes removed, unquoted items trimmed). False at
  // the end of the content.
  bool Next(std::string& item);
  bool ReadString(std::string& value) { return Next(value); }
  // Numeric items use "." as the decimal point; false on a text that is not a
  // number or does not fit the type.
  bool ReadDouble(double& value);
  bool ReadI16(int16_t& value);
  bool ReadI32(int32_t& value);

  // Drops the rest of the current line.
  void SkipLine();

 private:
  void SkipBlanks();
  std::string content_;
  std::size_t pos_ = 0;
};

// Writes items the way readers take them back: strings quoted, numbers plain
// with "." as the decimal point, items separated by commas, lines ending CRLF.
class ItemWriter {
 public:
  ItemWriter& String(std::string_view value);
  ItemWriter& Number(double value);
  ItemWriter& Int(long long value);
  ItemWriter& EndLine();
  const std::string& Text() const { return out_; }

 private:
  void Separate();
  std::string out_;
  bool line_started_ = false;
};

// Reads a whole file; strips a UTF-8 byte-order mark. Result codes as the
// table readers use them: 0 read, -2 no such file, -3 cannot open.
int ReadWholeFile(const std::string& path, std::string& content);
// Opens a data file as an item stream, with the result codes every table
// reader shares: 0 opened, -1 the path is empty (blanks ignored), -2 no such
// file, -3 cannot open.
int OpenItemFile(const std::string& path, ItemReader& reader);

// Writes a whole file; false when it cannot be written.
bool WriteWholeFile(const std::string& path, const std::string& content);

// Writes a file so that a failure never damages the file already there: the
// content goes to a temporary file beside it, which then replaces the old one.
// Result: 0 written, -6 the file cannot be created, -7 a failure while writing.
int ReplaceFileSafely(const std::string& path, const std::string& content);

}  // namespace rt
