#pragma once
// Reduction-gear lookups of a motor model: the gear-kind flags of its gear
// list, the first entry of the record's gear kind, a gear-ratio entry with its
// inertia and efficiency, and the allowable inertia ratio of a gear kind.
#include <cstdint>
#include <string>
#include <vector>

#include "data/catalog_records.h"
#include "data/motor_options.h"  // gGearKindFlags, ParseGearKindFlags, GetGearRateOffset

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
