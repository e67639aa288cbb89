#pragma once
// The judgement warnings of the last run. With the mode "dsp" a warning whose
// flag is set shows its box and turns its judgement label of the result panel
// red, keeping the colour in the current record (the label is black first);
// with any other mode (the detailed report passes "prt") it prints its title
// and lines at x 900 on the open printer page instead.
#include <string>

namespace QTNMAIN {

// Inertia (or mass) ratio over the allowed ratio: label 7.
void ShowInertiaWarning(const std::string& mode);
// Peak torque ratio not acceptable: label 11.
void ShowTorqueRatioWarning(const std::string& mode);
// Effective load over its limit (the code in gJudgeWarn): label 15.
void ShowLoadWarning(const std::string& mode);
// Rms current over its limit: label 19.
void ShowCurrentWarning(const std::string& mode);
// Mean output power over the rated output: no label.
void ShowPowerWarning(const std::string& mode);
// Winding machines, a torque ratio over 100 %: labels 11 and 15.
void ShowOver100Warning(const std::string& mode);

// The warnings after a successful run in the calculate command's order:
// kinds 8 and 9 the winding warning; the others inertia, torque ratio and
// load, and after a check of a chosen output (`manual`) also current and
// power.
void ShowRunWarnings(bool manual);

}  // namespace QTNMAIN
