#pragma once
// The inputs of a calculation: the record's parameter and pattern texts as
// numbers, the working copies of its patterns, and the settling-time text.
#include <string>

struct MechRecord;

namespace MSIZCAL {

// Fills the input array from the current record's parameters (through the
// mechanism table), its positioning pattern and the split texts of the speed
// pattern's working copy. Entries it does not name keep their values. A text
// that is not a number raises a fault.
void LoadCalcInputs();

}  // namespace MSIZCAL

namespace QTNMAIN {

// The current record's positioning pattern into gPosPattern, in the display
// units of its unit system, with the settling time.
void LoadPosPattern();

// The current record's speed pattern into gSpdPattern, each segment split into
// its rise or fall and its acceleration, deceleration or constant-speed part.
void LoadSpeedPattern();

// False when the record's pattern carries its solved or checked mark but a
// row the calculation would take holds a time that is negative (or, for a
// speed segment, not above zero) or a value that is no finite number: such a
// mark cannot have come from the editors, and the run would turn the rows
// into wrong or undefined results.
bool PatternMarkHolds(const MechRecord& record);

// The settling time of the working positioning pattern, "0.000" right-aligned
// to 8 characters; copies the record's amplifier series row into gAmpSeries.
// A series without a gain for the level has no settling time: the text then
// names that (text 1291) and holds no number.
void GetSettleTimeText(std::string& text);

}  // namespace QTNMAIN
