#pragma once
// Reading the code tables of user files. The main window loads the shared
// tables for the current machine; the user data file reads and writes each
// record with a set of its own, so that opening one file never changes how
// another record is saved.
#include <cstdint>
#include <string>

#include "data/code_tables.h"

struct MechRecord;

namespace QTNMAIN {

// One complete set of the three code tables.
struct CodeTableSet {
  std::array<CompRow, 51> Vol{};
  std::array<CompRow, 51> Amp{};
  std::array<CompRow, 61> Mot{};
  int16_t VolCount = 0;
  int16_t AmpCount = 0;
  int16_t MotCount = 0;
  std::string VolFileName;
};

// The output-code table of a kind: the linear table for kind 11, else the
// direct-drive table when dd is 1, else the standard one.
std::string VolCompFileNameFor(int16_t kind, int16_t dd);
// Sets gVolCompFileName for the kind and flag.
void SetVolCompFileName(int16_t kind, int16_t dd);

// Reads the three tables of the data folder for the kind and flag. Every table
// starts empty; a table whose file is missing, has more rows than it holds or
// an item that is not a number stays empty (count 0), and its failure is added
// to errorText as one line. True when all three were read.
bool ReadCodeTables(const std::string& dataDir, int16_t kind, int16_t dd, CodeTableSet& set,
                    std::string& errorText);

// The tables that fit a record: its kind, and the direct-drive table when its
// output mode is 3.
bool ReadCodeTablesFor(const std::string& dataDir, const MechRecord& record, CodeTableSet& set,
                       std::string& errorText);

// The main window's load of the shared tables (gVolCompTable, gAmpCompTable,
// gMotCompTable and their counts) for a kind and direct-drive flag. The text
// of every failure goes to errorText (empty when all were read).
void IndexFileRead(int16_t Mflg, int16_t DDChkFlg, std::string& errorText);

}  // namespace QTNMAIN
