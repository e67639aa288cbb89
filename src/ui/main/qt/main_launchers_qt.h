#pragma once
// The launcher table the program starts with: every window over its own
// launcher.
#include "ui/main/main_launchers.h"

namespace uimain {

// The splash stays up for `splashTimeMs` (0: it closes at once).
MainLaunchers WindowLaunchers(int splashTimeMs = 5000);

}  // namespace uimain
