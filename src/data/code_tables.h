#pragma once
// The code tables of user files: output-power codes (the VOLCOMP table),
// amplifier series codes ("AMPCOMP.ADT") and motor series codes
// ("MOTCOMP.MDT"). The main window fills them; the user data file and the
// amplifier catalog read them.
#include <array>
#include <cstdint>
#include <string>

namespace QTNMAIN {

struct CompRow {
  std::string Name;
  int16_t MemCode = 0;  // value in memory: a series Id or an output list position
  int16_t FileCode = 0;
  int16_t Flag = 0;
  int16_t CommentType = 0;
};

extern std::array<CompRow, 51> gVolCompTable;
extern std::array<CompRow, 51> gAmpCompTable;
extern std::array<CompRow, 61> gMotCompTable;
extern int16_t gVolCompCount;
extern int16_t gAmpCompCount;
extern int16_t gMotCompCount;
extern std::string gVolCompFileName;
// The code tables unread.
void ResetCodeTables();

// The MemCode of the first output-power row flagged 1 (the default output);
// 0 when none.
int16_t GetDefaultVolCode();
// The index of the first amplifier code row whose MemCode equals code; 0 when
// none, so that an unknown series reads row 0.
int16_t FindAmpCompRow(int16_t code);

}  // namespace QTNMAIN
