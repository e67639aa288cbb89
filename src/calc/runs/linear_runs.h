#pragma once
// The linear servo motor (kind 11) as the sizing runs hand it over: the
// automatic search and the check of the chosen motor, each returning -1 when
// the run goes on with its amplifier phase and 0 when it ended (the routine
// has reported why), and the regenerative power of the accepted motor.
#include <cstdint>
#include <string>

namespace MSIZCAL {

int16_t SelectLinearMotor(const std::string& motorFile, double& matchedOutput,
                          int16_t& primaryCode);
int16_t CheckLinearMotor(const std::string& motorFile, double& matchedOutput, int16_t& primaryCode);
void CalcLinearRegenPower(const double& regenPercent, const double& ec);

}  // namespace MSIZCAL
