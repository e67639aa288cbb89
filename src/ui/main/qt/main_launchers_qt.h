#pragma once
// The launcher table the program starts with: the windows built so far, and
// stand-ins for the others.
#include "ui/main/main_launchers.h"

namespace uimain {

// The splash stays up for `splashTimeMs` (0: it closes at once).
MainLaunchers WindowLaunchers(int splashTimeMs = 5000);

}  // namespace uimain
