#pragma once
// Language files, the numbered text list and the word replacement used while
// the linear servo motor is current.
#include <cstdint>
#include <string>
#include <vector>

struct LangEntry {
  int32_t Number = 0;
  std::string Text;
};

struct LinearTerm {
  std::string Label;
  std::string Find;
  std::string Replace;
};

namespace FileCtrls {

// Appends the (number + base, text) pairs of a language file whose number is
// above 0. Result: total entries, or -1 empty path, -2 no file, -3 cannot open,
// -4 read error (the entries of this file are dropped again).
int16_t ReadLangFile(const std::string& path, int32_t base, std::vector<LangEntry>& entries);

// Reads the word-replacement rows. Result: rows read, or -1 to -4 as above (the
// rows are empty after -3 and -4).
int16_t ReadLinearTerms(const std::string& path, std::vector<LinearTerm>& rows);

// A "." directly followed by a digit becomes the user's decimal separator.
std::string ToLocalDecimal(const std::string& text);
// Each "," from the first position up to the next-to-last becomes "."; the
// scan goes on two positions after it.
std::string ToFileDecimal(const std::string& text);

// A number field of a record (a value kept as text: a number, or a fraction
// a/b as the ratio keeps it) read from a file. A record keeps what the user
// typed, and "2," or "2." is a number where it was typed: each "." becomes
// the user's separator, and one that no digit follows goes, so that the
// field reads the value typed on either desktop. A line end in the field
// reads as the blank a save writes for it. A text that is no number is read
// as ToLocalDecimal reads it.
std::string ToLocalNumber(const std::string& text);
// The same field written to a file: each of the user's separators becomes
// ".", and one that no digit follows goes, so that every reader, an older
// one too, takes the number ("2," is written "2"). A text that is no number
// has each of its commas written as "." unless that would make a number of
// it, in which case it is written as it stands: what the program wrote reads
// and saves again as the same bytes, and saving never makes a number of a
// field that was none.
std::string ToFileNumber(const std::string& text);
// True when `text` is a number or a fraction of two with the user's decimal
// separator, as a number field keeps it.
bool IsLocalNumberField(const std::string& text);

}  // namespace FileCtrls

class CLangList {
 public:
  CLangList() { Clear(); }
  ~CLangList() { Clear(); }
  CLangList(const CLangList&) = delete;
  CLangList& operator=(const CLangList&) = delete;

  // The text of the first entry with this number; empty when none has it.
  std::string Strings(int16_t Index) const;
  // Appends a file's texts; True when the list then holds texts.
  bool loadLangFile(const std::string& FileName, int32_t BaseIndex);
  void Clear();
  int16_t count() const { return static_cast<int16_t>(entries_.size()); }

 private:
  std::vector<LangEntry> entries_;
};

namespace app {

// Texts of the boxes that say which file failed and why (language file
// "MESGCHR.CHR", read in the in-memory numbering).
inline constexpr int kFolderNotWritableText = 3170;  // the save's folder takes no file
inline constexpr int kDamagedFileText = 3171;        // what is wrong with a damaged file
inline constexpr int kIncompleteFileText = 3172;     // ... with one that ends early
inline constexpr int kPdfNotWrittenText = 3173;      // a PDF printout that was not written
inline constexpr int kPdfKeptText = 3174;            // ... and the file kept
inline constexpr int kOutputNotFoundText = 3175;     // a file's output the table lacks
inline constexpr int kMissingDataFileText = 3176;    // a data file gone while the program runs
inline constexpr int kFileNotOpenedText = 3177;      // an open given up in the value check
inline constexpr int kDiskFullText = 3180;           // a save the disk had no room for
// A PDF printout not written, by its cause: the folder takes no file, the
// disk is full, the file there is read-only, writing failed, the name or
// path is too long, the temporary folder it is painted in takes no file.
inline constexpr int kPdfFolderNotWritableText = 3181;
inline constexpr int kPdfDiskFullText = 3182;
inline constexpr int kPdfReadOnlyText = 3183;
inline constexpr int kPdfWriteFailedText = 3184;
inline constexpr int kPdfNameTooLongText = 3185;
inline constexpr int kPdfScratchFolderText = 3186;

// The status-bar text of a paste that a number box cannot hold whole
// (language file "ERRMESG.CHR").
inline constexpr int kPasteTooLongText = 2281;
// The status-bar text of a paste into a number box of more than one line or
// cell (language file "ERRMESG.CHR").
inline constexpr int kPasteNotOneValueText = 2282;

// Language text n of the project manager (its in-memory numbering, with the
// linear motor's word replacement); "" when the text is missing or no project
// manager is running.
std::string Text(int32_t n);

// The text of a box about a data file that could not be read: text 3018, the
// file on a line of its own, and why by the reader's code (-1 and -2 not
// found, -3 cannot be opened, anything else damaged or without rows).
std::string DataFileFailureText(const std::string& path, int code);

}  // namespace app

namespace QTNMAIN {

extern std::vector<LinearTerm> gLinearTerms;
extern bool gLinearTermsLoaded;
// The word replacement unread.
void ResetLinearTerms();

// Message n: the file is read again on every request (see the numbering in
// the implementation). A message file that cannot be read gives the text that
// names it as missing; a number that its file lacks gives the empty text.
std::string GetMsgText(int16_t n);
// The word replacement of the linear servo motor, read once per run.
std::string ApplyLinearTerms(const std::string& text);

int ByteLen(const std::string& text);
std::string LeftBytes(const std::string& text, int n);
std::string MidBytes(const std::string& text, int start, int length);

}  // namespace QTNMAIN
