#include "runtime/item_stream.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "runtime/files.h"
#include "runtime/number_text.h"
#include "runtime/text.h"

namespace rt {

ItemReader::ItemReader(std::string content) : content_(std::move(content)) {
  if (content_.compare(0, 3, "\xEF\xBB\xBF") == 0) pos_ = 3;
}

void ItemReader::SkipBlanks() {
  while (pos_ < content_.size() && (content_[pos_] == ' ' || content_[pos_] == '\t')) ++pos_;
}

bool ItemReader::AtEnd() {
  std::size_t p = pos_;
  while (p < content_.size()) {
    char c = content_[p];
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '\x1a') return false;
    ++p;
  }
  return true;
}

bool ItemReader::Next(std::string& item) {
  item.clear();
  // Blank lines between items are not items.
  for (;;) {
    SkipBlanks();
    if (pos_ >= content_.size()) return false;
    char c = content_[pos_];
    if (c == '\r' || c == '\n') {
      ++pos_;
      continue;
    }
    break;
  }
  if (AtEnd()) return false;
  if (content_[pos_] == '"') {
    ++pos_;
    std::size_t close = content_.find('"', pos_);
    if (close == std::string::npos) {  // an open quote runs to the end of the line
      std::size_t eol = content_.find_first_of("\r\n", pos_);
      if (eol == std::string::npos) eol = content_.size();
      item = content_.substr(pos_, eol - pos_);
      pos_ = eol;
    } else {
      item = content_.substr(pos_, close - pos_);
      pos_ = close + 1;
    }
    // Anything between the closing quote and the separator is dropped.
    while (pos_ < content_.size() && content_[pos_] != ',' && content_[pos_] != '\r' &&
           content_[pos_] != '\n')
      ++pos_;
  } else {
    std::size_t end = content_.find_first_of(",\r\n", pos_);
    if (end == std::string::npos) end = content_.size();
    item = content_.substr(pos_, end - pos_);
    pos_ = end;
    while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.pop_back();
  }
  // Consume the separator: a comma (with a line end right after it) or a line end.
  if (pos_ < content_.size() && content_[pos_] == ',') {
    ++pos_;
    SkipBlanks();
    if (pos_ < content_.size() && content_[pos_] == '\r') ++pos_;
    if (pos_ < content_.size() && content_[pos_] == '\n') ++pos_;
  } else {
    if (pos_ < content_.size() && content_[pos_] == '\r') ++pos_;
    if (pos_ < content_.size() && content_[pos_] == '\n') ++pos_;
  }
  return true;
}

bool ItemReader::ReadDouble(double& value) {
  std::string item;
  if (!Next(item)) return false;
  return ParseFileNumber(item, value);
}

bool ItemReader::ReadI16(int16_t& value) {
  double d;
  if (!ReadDouble(d)) return false;
  double r = RoundHalfEven(d);
  if (!(r >= -32768.0 && r <= 32767.0)) return false;
  value = static_cast<int16_t>(r);
  return true;
}

bool ItemReader::ReadI32(int32_t& value) {
  double d;
  if (!ReadDouble(d)) return false;
  double r = RoundHalfEven(d);
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) return false;
  value = static_cast<int32_t>(r);
  return true;
}

void ItemReader::SkipLine() {
  std::size_t eol = content_.find('\n', pos_);
  pos_ = eol == std::string::npos ? content_.size() : eol + 1;
}

void ItemWriter::Separate() {
  if (line_started_) out_ += ',';
  line_started_ = true;
}

ItemWriter& ItemWriter::String(std::string_view value) {
  Separate();
  out_ += '"';
  out_ += value;
  out_ += '"';
  return *this;
}

ItemWriter& ItemWriter::Number(double value) {
  Separate();
  out_ += NumberText(value, '.');
  return *this;
}

ItemWriter& ItemWriter::Int(long long value) {
  Separate();
  out_ += std::to_string(value);
  return *this;
}

ItemWriter& ItemWriter::EndLine() {
  out_ += "\r\n";
  line_started_ = false;
  return *this;
}

int ReadWholeFile(const std::string& path, std::string& content) {
  content.clear();
  std::string real = ResolvePath(path);
  if (!FileExists(real)) return -2;
  std::ifstream in(real, std::ios::binary);
  if (!in) return -3;
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return -3;
  content = ss.str();
  if (content.compare(0, 3, "\xEF\xBB\xBF") == 0) content.erase(0, 3);
  return 0;
}

int OpenItemFile(const std::string& path, ItemReader& reader) {
  if (Trim(path).empty()) return -1;
  std::string content;
  const int rc = ReadWholeFile(path, content);
  if (rc != 0) return rc;
  reader = ItemReader(std::move(content));
  return 0;
}

bool WriteWholeFile(const std::string& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out << content;
  out.flush();
  return static_cast<bool>(out);
}

int ReplaceFileSafely(const std::string& path, const std::string& content) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path target(path);
  if (fs::is_directory(target, ec)) return -6;
  const fs::path temp = target.string() + ".kalve-tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return -6;
    out << content;
    out.flush();
    if (!out) {
      out.close();
      fs::remove(temp, ec);
      return -7;
    }
  }
  fs::rename(temp, target, ec);
  if (ec) {
    fs::remove(temp, ec);
    return -7;
  }
  return 0;
}

}  // namespace rt
