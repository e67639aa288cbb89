#pragma once
// The sizing run of the winding machines (kinds 8 and 9): mode 0 chooses the
// output automatically, 1 checks the chosen one.
#include <cstdint>

namespace MSIZCAL {

void RunWindingSizing(int16_t mode);

}  // namespace MSIZCAL
