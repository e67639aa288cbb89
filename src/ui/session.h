#pragma once
// One session of the program. Every module that owns shared variables has one
// reset routine beside them; ResetSession calls them all. It lives at the top
// of the core, with the windows' logic, because only here every module's reset
// is in reach: the calculation's from app/ or data/ is not, and the windows'
// from calc/ is not (src/GLOBALS.md lists each shared variable, its owner and
// its writers).

// Every module's shared variables back to their start-of-program values, and
// the services the core installs into its lower layers put back to the
// program's own: the catalog's record source, the travel steps' gear-entry
// lookup and the records manager's motor preparation. The interfaces that
// their owners install and take down (the platform services, the main window)
// are left alone except the main window, which is taken down; so is the
// project manager pointer. The program calls it once at start-up; every test
// environment calls it before it builds its own state.
void ResetSession();
