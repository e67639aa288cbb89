#pragma once
// The user data file: one machine record as text. Files of the current type
// (".KDF", version "D6") are read and written; files of the older type
// (".QTN") are read. Catalog codes are stored in a numbering of their own,
// translated through the code tables of the record's own kind.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/mech_record.h"

namespace FileCtrls {

// The version text every written file carries.
inline constexpr const char* kKdfVersion = "D6";

// Writes the record. 0 written; -1 empty path; -6 the file cannot be created;
// -7 a failure while writing, or a record that cannot be written (a motor
// series whose rated-speed entry is outside 1 to 7). Everything is checked
// before the file is touched, and the file is replaced only by a complete new
// one, so a failed save keeps the file that was there.
// The current-over flag written is the record's own `ResultCurrentOver`
// ("1" when it reads as 1, else "0"). After a successful write the record
// holds that flag, and PrintNameNo is -1 when OutPowerMode is 1.
int16_t WriteKdfFile(const std::string& path, MechRecord& record);

// What a read record lost on its way in, for the caller to tell the user.
struct KdfReadNotes {
  // The file's output code is not in the output table (`outputTable`): the
  // record opens with no output chosen (OutPowerIndex -1).
  bool missingOutput = false;
  int16_t outputCode = 0;
  std::string outputTable;
  // The parameter texts as the file holds them, before the decimal point
  // became the user's separator: what a value that does not read as a number
  // is shown as.
  std::array<std::string, 22> paramFileText{};
};

// Reads one record. 0 read; -1 empty path; -2 no such file; -3 cannot open;
// -4 a read failure, or a file far larger than any machine file (refused
// before it is read, rt::kUserFileLimit); -5 incomplete (no items, or SaveKind(0) below 1);
// -11 the user refused a file of an unexpected version.
// The record is read into a fresh record: after 0, -5 and -11 the argument is
// what the file holds on top of the new-record defaults; after -1 to -3 only
// its MechKind is -1; after -4 it is a new record. The reader keeps the
// current-over flag in the record's `ResultCurrentOver` and changes no shared
// state: the caller that makes the record current takes the flag over.
int16_t ReadKdfFile(const std::string& path, int16_t isOlderType, MechRecord& record,
                    KdfReadNotes* notes = nullptr);

// The record's texts that the file keeps as numbers (values, inertia memo,
// result values, pattern), in the file's order.
std::vector<std::string*> NumberTexts(MechRecord& record);

// The fix-up after a successful read: the older type's kind, series codes and
// inertia memo move to the current numbering; colour texts that are not
// numbers become "0".
void FixLoadedRecord(MechRecord& record, int16_t isOlderType);

}  // namespace FileCtrls
