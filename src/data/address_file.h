#pragma once
// The address file (.ADD) of the inquiry sheet: the fifteen texts of a sheet
// kept apart from any machine record, so that recurring addresses need not be
// typed again. Seven lines of quoted items; the reader also takes them all on
// one line, or one a line.
#include <array>
#include <cstdint>
#include <string>

// The sheet's texts as the address file carries them. Coment has five
// elements; the fifth is never read, written or shown.
struct FaxSheetData {
  std::string FaxNo1;
  std::string Company1;
  std::string Depamnt1;
  std::string Name1;
  std::string TelNo2;
  std::string FaxNo2;
  std::string Company2;
  std::string Depamnt2;
  std::string Name2;
  std::string Title;
  std::array<std::string, 5> Coment{};
  std::string ContNo;

  bool operator==(const FaxSheetData&) const = default;
};

// The sheet's fields by their numbers 1 to 15 (the order of the file and of
// the editor's boxes): 11 to 14 are the comments 0 to 3, 15 the document
// number.
inline constexpr int16_t kFaxFieldCount = 15;
std::string& FaxField(FaxSheetData& sheet, int16_t LineNo);
const std::string& FaxField(const FaxSheetData& sheet, int16_t LineNo);

namespace FileCtrls {

// Reads the file at `path` (trimmed of blanks) into `sheet`, which is emptied
// first: 0 read, -1 no file name, -2 no such file, -3 the file cannot be
// opened, -4 the file is damaged (it ends before the fifteenth item, an item
// is broken, or a text is not well-formed or holds a control character) or is
// not an address file: its first fifteen items stand in lines other than the
// seven of the form, one line, or one item a line (a machine file or an
// option file renamed, say).
// On any failure the sheet is left empty. Items after the fifteenth are not
// read.
int16_t ReadAddFile(const std::string& path, FaxSheetData& sheet);

// Writes the sheet to `path` (trimmed of blanks) through rt::ReplaceFileSafely,
// so that a failure keeps the file already there: 0 written, -1 no file name,
// -6 the file cannot be created, -7 a failure while writing.
int16_t WriteAddFile(const std::string& path, const FaxSheetData& sheet);

}  // namespace FileCtrls
