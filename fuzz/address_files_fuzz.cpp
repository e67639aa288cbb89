// Address files (.ADD) of the inquiry sheet: any content reads to one of the
// reader's result codes; a failed read leaves no sheet behind, and a sheet
// that reads is written to a file that reads back to the same fifteen texts.
#include "data/address_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string path = fuzz::WriteScratch("input.ADD", fuzz::Text(data, size));
  FaxSheetData sheet;
  sheet.Title = "left from before";
  const int16_t rc = FileCtrls::ReadAddFile(path, sheet);
  fuzz::Require(rc == 0 || rc == -4, "an unknown result of the reader");
  if (rc != 0) {
    fuzz::Require(sheet == FaxSheetData{}, "a failed read leaves texts behind");
    return 0;
  }
  const std::string written = fuzz::Scratch() + "written.ADD";
  fuzz::Require(FileCtrls::WriteAddFile(written, sheet) == 0, "a sheet read cannot be written");
  FaxSheetData back;
  fuzz::Require(FileCtrls::ReadAddFile(written, back) == 0, "a written address file does not read");
  fuzz::Require(back == sheet, "a written address file reads back other texts");
  return 0;
}
