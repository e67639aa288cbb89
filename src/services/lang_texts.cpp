#include "services/lang_texts.h"

#include <map>
#include <memory>

#include "runtime/files.h"
#include "runtime/item_stream.h"
#include "runtime/number_text.h"
#include "runtime/text.h"
#include "services/globals.h"
#include "services/project.h"

namespace FileCtrls {

int16_t ReadLangFile(const std::string& path, int32_t base, std::vector<LangEntry>& entries) {
  rt::ItemReader in;
  if (const int rc = rt::OpenItemFile(path, in); rc != 0) return static_cast<int16_t>(rc);
  const std::size_t before = entries.size();
  while (!in.AtEnd()) {
    int32_t number = 0;
    std::string text;
    if (!in.ReadI32(number) || !in.ReadString(text)) {
      entries.resize(before);
      return -4;
    }
    if (number <= 0) continue;
    // A number that the base carries beyond the range is a damaged entry.
    const int64_t numbered = int64_t{number} + base;
    if (entries.size() >= 32767 || numbered > INT32_MAX || numbered < INT32_MIN) {
      entries.resize(before);
      return -4;
    }
    entries.push_back({static_cast<int32_t>(numbered), std::move(text)});
  }
  return static_cast<int16_t>(entries.size());
}

int16_t ReadLinearTerms(const std::string& path, std::vector<LinearTerm>& rows) {
  rows.clear();
  rt::ItemReader in;
  if (const int rc = rt::OpenItemFile(path, in); rc != 0) return static_cast<int16_t>(rc);
  while (!in.AtEnd()) {
    LinearTerm row;
    if (!in.ReadString(row.Label) || !in.ReadString(row.Find) || !in.ReadString(row.Replace)) {
      rows.clear();
      return -4;
    }
    row.Label = rt::Trim(row.Label);
    row.Find = rt::Trim(row.Find);
    row.Replace = rt::Trim(row.Replace);
    rows.push_back(std::move(row));
  }
  return static_cast<int16_t>(rows.size());
}

std::string ToLocalDecimal(const std::string& text) {
  std::string out = text;
  const char sep = rt::DecimalSeparator();
  for (std::size_t i = 0; i + 1 < out.size(); ++i)
    if (out[i] == '.' && out[i + 1] >= '0' && out[i + 1] <= '9') out[i] = sep;
  return out;
}

std::string ToFileDecimal(const std::string& text) {
  std::string out = text;
  std::size_t pos = 0;
  while (out.size() >= 1 && pos + 1 <= out.size() - 1) {
    std::size_t hit = out.find(',', pos);
    if (hit == std::string::npos) break;
    out[hit] = '.';
    pos = hit + 2;
  }
  return out;
}

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// A number written with `sep` as its decimal separator, and nothing else.
bool IsNumberPart(const std::string& part, char sep) {
  const std::string t = rt::Trim(part);
  if (t.empty()) return false;
  for (const char c : t)
    if (!IsDigit(c) && c != sep && c != '+' && c != '-' && c != 'e' && c != 'E' && c != ' ' &&
        c != '\t')
      return false;
  double value = 0;
  return sep == rt::DecimalSeparator() ? rt::ParseLocaleNumber(t, value)
                                       : rt::ParseFileNumber(t, value);
}

// A number, or a fraction of two, as the number entry takes it.
bool IsNumberField(const std::string& text, char sep) {
  const std::string t = rt::Trim(text);
  const std::size_t slash = t.find('/');
  if (slash == std::string::npos) return IsNumberPart(t, sep);
  return slash > 0 && slash + 1 < t.size() && IsNumberPart(t.substr(0, slash), sep) &&
         IsNumberPart(t.substr(slash + 1), sep);
}

std::string WithSeparator(const std::string& text, char from, char to) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != from) {
      out += text[i];
    } else if (i + 1 < text.size() && IsDigit(text[i + 1])) {
      out += to;
    }
  }
  return out;
}

// A text item cannot hold a line end: the writer stores it as a blank, so a
// number field read with one is taken as the next save will write it.
std::string WithoutLineEnds(const std::string& text) {
  std::string out = text;
  for (char& c : out)
    if (c == '\r' || c == '\n') c = ' ';
  return out;
}

}  // namespace

bool IsLocalNumberField(const std::string& text) {
  return IsNumberField(text, rt::DecimalSeparator());
}

std::string ToLocalNumber(const std::string& text) {
  const std::string t = WithoutLineEnds(text);
  return IsNumberField(t, '.') ? WithSeparator(t, '.', rt::DecimalSeparator()) : ToLocalDecimal(t);
}

std::string ToFileNumber(const std::string& text) {
  const char sep = rt::DecimalSeparator();
  const std::string stored = rt::StorableText(text);
  if (IsNumberField(stored, sep)) return WithSeparator(stored, sep, '.');
  // Every comma of a text that is no number is written as a point, as on
  // every desktop, two in a row too: a comma left behind would turn into a
  // point at the next save, and the file would change each time it is saved.
  std::string written = stored;
  for (char& c : written)
    if (c == ',') c = '.';
  if (!IsNumberField(written, '.')) return written;
  // Points would make a number of it ("4," or "1,5" on a point desktop): it
  // keeps its commas, so that it opens as no number again. A text that opens
  // as a number however it is written (one with a point where a comma
  // desktop expects a comma, which no reading of a file leaves) is written
  // as the number it opens as.
  const std::string opened = ToLocalNumber(stored);
  return IsNumberField(opened, sep) ? WithSeparator(opened, sep, '.') : stored;
}

}  // namespace FileCtrls

std::string CLangList::Strings(int16_t Index) const {
  for (const auto& e : entries_)
    if (e.Number == Index) return e.Text;
  return {};
}

bool CLangList::loadLangFile(const std::string& FileName, int32_t BaseIndex) {
  return FileCtrls::ReadLangFile(FileName, BaseIndex, entries_) > 0;
}

void CLangList::Clear() {
  entries_.clear();
}

namespace app {

std::string Text(int32_t n) {
  const ProjectPort* project = Project();
  return project ? project->Langs(n) : std::string();
}

std::string DataFileFailureText(const std::string& path, int code) {
  const int why = code == -2 || code == -1 ? 3021 : code == -3 ? 3016 : kDamagedFileText;
  return Text(3018) + "\r\n" + path + "\r\n" + Text(why);
}

}  // namespace app

namespace QTNMAIN {

std::vector<LinearTerm> gLinearTerms;
bool gLinearTermsLoaded = false;

void ResetLinearTerms() {
  gLinearTerms.clear();
  gLinearTermsLoaded = false;
}

namespace {

// The file and the entry number that message n is looked up in; false for a
// number that no file covers.
bool MessageSource(int16_t n, const char*& file, int16_t& entry) {
  switch (n / 100) {  // truncates toward zero: -99 to -1 fall into range 0
    case 0:
    case 1:
      file = "mainfrm.chr";
      entry = n;
      return true;
    case 2:
    case 3:
      file = "subfrm.chr";
      entry = static_cast<int16_t>(n - 200);
      return true;
    case 4:
    case 5:
      file = "mesgchr.chr";
      entry = static_cast<int16_t>(n - 400);
      return true;
    case 9:
    case 10:
    case 11:
      file = "errmesg.chr";
      entry = static_cast<int16_t>(n - 900);
      return true;
    case 12:
    case 13:
    case 14:
      file = "subfrm.chr";
      entry = static_cast<int16_t>(n - 1000);
      return true;
    default:
      return false;
  }
}

}  // namespace

std::string GetMsgText(int16_t n) {
  const char* file = nullptr;
  int16_t entry = 0;
  if (!MessageSource(n, file, entry)) return {};
  std::shared_ptr<const std::string> content;
  if (rt::ReadWholeFile(gDataDir + file, content) != 0) {
    // The data folder has gone (or the file with it) while the program runs:
    // a box of this message names the file instead of showing nothing.
    const std::string missing = app::Text(app::kMissingDataFileText);
    return missing.empty() ? gDataDir + file : missing + " " + gDataDir + file;
  }
  // A message file is read again for each message, several times a run; the
  // entries of bytes already read are taken from what was found in them then.
  struct MessageFile {
    std::shared_ptr<const std::string> content;
    std::map<int16_t, std::string> entries;  // the first of each number
  };
  static std::map<std::string, MessageFile> read;
  MessageFile& known = read[gDataDir + file];
  if (known.content && known.content != content && *known.content == *content)
    known.content = content;
  if (known.content != content || known.entries.empty()) {
    known = MessageFile{content, {}};
    rt::ItemReader in(*content);
    while (!in.AtEnd()) {
      int16_t number = 0;
      std::string item;
      if (!in.ReadI16(number) || !in.ReadString(item)) break;
      known.entries.emplace(number, std::move(item));
    }
  }
  const auto it = known.entries.find(entry);
  const bool found = it != known.entries.end();
  std::string text = found ? it->second : std::string();
  if (!found) return {};
  if (gMechKind == 11) text = ApplyLinearTerms(text);
  return FileCtrls::ToLocalDecimal(text);
}

std::string ApplyLinearTerms(const std::string& text) {
  if (!gLinearTermsLoaded) {
    if (FileCtrls::ReadLinearTerms(gDataDir + "CHGLNR.CHR", gLinearTerms) < 0) return text;
    gLinearTermsLoaded = true;
  }
  std::string out = text;
  for (const auto& row : gLinearTerms) out = rt::ReplaceNoCase(out, row.Find, row.Replace);
  return out;
}

int ByteLen(const std::string& text) {
  return rt::ByteLen(text);
}
std::string LeftBytes(const std::string& text, int n) {
  return rt::LeftBytes(text, n);
}
std::string MidBytes(const std::string& text, int start, int length) {
  return rt::MidBytes(text, start, length);
}

}  // namespace QTNMAIN
