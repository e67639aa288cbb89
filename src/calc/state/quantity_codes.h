#pragma once
// Quantity codes of the formula texts. A number in a formula is shown in the
// record's unit of its quantity, which the code names; kPlainCode shows the
// bare number. Every step writes its texts with these, so that one quantity
// never reads in two units.
#include <string>

namespace MSIZCAL {

inline const std::string kPlainCode = "&H1000";
inline const std::string kRatioCode = "&HF001";
inline const std::string kMassCode = "&HF002";
inline const std::string kTimeCode = "&HF003";
inline const std::string kForceCode = "&HF005";
inline const std::string kTorqueCode = "&HF006";
inline const std::string kSpeedCode = "&HF00A";
inline const std::string kPowerCode = "&HF00C";
inline const std::string kFactorCode = "&HF00F";
inline const std::string kDiaCode = "&HF011";
inline const std::string kInertiaCode = "&HF017";
inline const std::string kLineSpeedCode = "&HF028";
inline const std::string kAccelCode = "&HF30F";
inline const std::string kEnergyCode = "&HF40F";
inline const std::string kLinSpeedCode = "&HF90F";
inline const std::string kCurrentCode = "&HFA0F";
inline const std::string kEfficiencyCode = "&HF300";
inline const std::string kEfficiencyPlainCode = "&H0300";
inline const std::string kLossFactorCode = "&H0400";

}  // namespace MSIZCAL
