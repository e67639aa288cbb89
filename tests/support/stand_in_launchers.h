#pragma once
// A launcher table for tests that drive the main window without its other
// windows: every launcher shows a box saying which window it stands in for,
// and the splash does nothing.
#include <string>

#include "services/launchers.h"

namespace testing_support {

// The box of a window the test does not open.
void ShowNotAvailable(platform::WindowRef owner, const std::string& what);

// Every launcher shows the "not available yet" box over its owner and hands
// nothing back; the speed-pattern editor's opens nothing and reports no
// change.
FormCtrls::Launchers StandInLaunchers();

}  // namespace testing_support
