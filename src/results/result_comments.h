#pragma once
// The comments under the amplifier and motor results, and the fixed warning of
// the result panel, in the texts of the running project manager.
#include <cstdint>
#include <string>

namespace QTNMAIN {

// The four lines of the result panel's warning.
std::string ResultWarningMessage();
// The comment under the amplifier result; it also sets the colour and
// boldness of the amplifier comment label.
std::string ResultComent(const std::string& AmpName, const std::string& EffData, int16_t Dispflg);
// The comment under the motor result; it also sets the colour and boldness
// of the motor comment label.
std::string ResultMotComent(int16_t Dispflg);

}  // namespace QTNMAIN
