#pragma once
// Reduction-gear lookups of a motor model: the gear-kind flags of its gear
// list, the first entry of the record's gear kind, a gear-ratio entry with its
// inertia and efficiency, and the allowable inertia ratio of a gear kind.
#include <cstdint>
#include <string>
#include <vector>

#include "data/catalog_records.h"

namespace QTNMAIN {

// Element k (from 1) is the number of ratio entries of gear kind k in the
// model parsed last; 0 = kind not offered. Empty when no flags were parsed;
// element 0 is unused.
extern std::vector<int16_t> gGearKindFlags;

// Splits a text of two-digit counts into gGearKindFlags, flag 1 being the
// last pair. A text of odd length gets a leading "0" (also in the caller's
// variable); the empty text and "0" give no flags.
void ParseGearKindFlags(std::string& text);

// Position, in a motor's gear list, of the first entry of the current
// record's gear kind: the sum of the flags of the kinds before it, or of all
// flags when the kind is not offered; 0 without gear kind or flags. Gives
// back the record's gear-ratio number.
int16_t GetGearRateOffset(int16_t& ratioNo);

}  // namespace QTNMAIN

namespace MSIZCAL {

// Searches the motor's entries of the record's gear kind for the one whose
// text without its parenthesised code equals `wanted`. Every "*" of a visited
// entry is replaced in the motor record by the note word. Not found: inertia,
// efficiency 0 and an empty entry text. An entry without a code in
// parentheses raises a fault that names it.
void FindGearHeadData(MotorRecord& motor, double& inertia, double& efficiency,
                      std::string& entryText, const std::string& wanted, int16_t& position);

// Allowable inertia ratio of gear kind g for the motor series: the series
// value at the kind's position among the kinds the last parsed model offers;
// a kind not offered takes the position the count ends on. 0 for g = 0.
// Raises a fault that says so when the model offers no gear kind at all.
int16_t GetCheckedItemValue(int16_t g);

}  // namespace MSIZCAL
