#pragma once
// The winding machines keep their roll diameters in m and their line speeds
// in m/min; the parameter rows show and take them in the row's unit.
#include <cstdint>

namespace QTNMAIN {

// A number typed for parameter `item` of the current record, brought from
// the unit the row shows back into the unit the record stores: the exact
// inverse of FormatInputValue's conversion.
double InputToStored(int16_t item, double value);

}  // namespace QTNMAIN
